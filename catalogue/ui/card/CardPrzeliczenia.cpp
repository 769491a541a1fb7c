/*
 * Redraws a pump's H, P and ETA curves for another speed, impeller diameter or liquid, and saves
 * the changed pump under a new name. The card's own curve data stays the reference, a clone of it
 * (work_) takes the new speed and diameter, and where liquids are allowed a viscous curve
 * (liquid_) over that clone is what gets drawn. Edits, the liquid choice and the fit buttons lead
 * to Recalculate, which moves the field values into these objects, then adjusts the scales and
 * repaints. Prepare creates the curve objects and may refuse the pump, so work_ can stay null and
 * the handlers that use it check for that.
 */
#include "card/CardPrzeliczenia.h"

#include "buffer/SavePmpAsToUserFrm.h"

#include "card/CardData.h"
#include "card/CardDiagram.h"
#include "card/CardRows.h"
#include "card/ColorPairs.h"
#include "card/FormPompy.h"
#include "overlays/PntDiagFun.h"
#include "CieczeFrm.h"
#include "curvekinds/FuncCharData.h"
#include "curvekinds/FuncDiagFun.h"
#include "databases/DBNameDuplError.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "Exception.h"
#include "Field.h"
#include "FreqFormU.h"
#include "NumberEdit.h"
#include "hydraulics/CieczPrzelU.h"
#include "hydraulics/Ciecze.h"
#include "pump/Pompa.h"
#include "pump/PumpCardRules.h"
#include "pump/RegTools.h"
#include "SysUtils.h"
#include "Table.h"
#include "ZxMath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The values are row indexes of PrzelCieczeCombo, so they must keep the order in which
// CreateLiquidGroup adds the items.
enum { itemOwnLiquid, itemWater, itemFromTable };
// Row indexes of LepkMetodaCombo; Recalculate tests for methodTrevaski and takes the NY method for
// every other index.
enum { methodNY, methodTrevaski };

TEditN* NewFloatEdit(QWidget* parent, const char* name, int precision)
{
    // Range and reactions are not set here: the group that asks for the edit adds them afterwards.
    auto* edit = new TEditN(parent);
    edit->setObjectName(QLatin1String(name));
    edit->SetEditType(TEditN::etFloat);
    edit->SetPrecision(precision);
    edit->setMaximumWidth(110);
    return edit;
}

QToolButton* NewToolButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

// A density [kg/m3] and a kinematic viscosity [cSt] no liquid reaches.
constexpr double kMaxDensity = 25000;
constexpr double kMaxViscosity = 1e6;

// The edit's number (whole while nobody typed into it), 0 when its field
// cannot take what it holds.
double ValueOf(const TEditN* edit)
{
    double value = 0;
    // The held number comes first, so a value set by code is read back without the rounding of its
    // text. Typed text is parsed against the field's range, and the 0 for a failure is what the
    // speed, diameter and fit checks take as no value.
    return HeldNumber(edit, value) || ReadNumberField(edit->text(), NumberFieldOf(edit), value) ? value : 0;
}

// Shown with the decimals given, held whole.
void SetValue(TEditN* edit, double value, int decimals)
{
    // With 0 decimals a fitted speed of 1456.7 appears as 1457, while the next recalculation still
    // works with 1456.7.
    ShowNumber(edit, value, FixedFloat(value, decimals));
}

} // namespace

// This object is a child of the tab and goes with it; the card is kept by reference and has to
// outlive it.
TCardPrzeliczenia::TCardPrzeliczenia(TFormPompy& card, QWidget* tab) : QObject(tab), card_(card)
{
    // The pump group's rows need more height than a card with variants leaves.
    QWidget* page = NewScrolledPage(tab, "PrzeliczeniaScrollBox");
    // The diagram comes first because the check boxes of the curve groups are bound to the curve
    // functions created here.
    CreateDiagram(page);
    QGroupBox* pump = CreatePumpGroup(page);
    QGroupBox* liquid = CreateLiquidGroup(page);
    QGroupBox* converted = CreateCurveGroup(page, "gbPrzeliczone", QStringLiteral("Charakterystyki przeliczone"), true);
    QGroupBox* original = CreateCurveGroup(page, "gbOryginalne", QStringLiteral("Charakterystyki oryginalne"), false);
    PrzelKomunikMemo = new QPlainTextEdit(page);
    PrzelKomunikMemo->setObjectName(QStringLiteral("PrzelKomunikMemo"));
    PrzelKomunikMemo->setReadOnly(true);
    PrzelKomunikMemo->setStyleSheet(QStringLiteral("color: red"));
    PrzelKomunikMemo->setMaximumHeight(70);

    // The diagram over the two curve groups and the messages, the pump's and
    // the liquid's groups beside them at the right: the page is as high as
    // the taller of the two sides, not of both stacked.
    auto* below = new QHBoxLayout;
    below->addWidget(converted);
    below->addWidget(original);
    below->addWidget(PrzelKomunikMemo, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(PrzeliczDiag, 1);
    left->addLayout(below);
    auto* right = new QVBoxLayout;
    right->addWidget(pump);
    right->addWidget(liquid);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // Comes last, since it fills the labels, edits and check boxes created above.
    Prepare();
}

TCardPrzeliczenia::~TCardPrzeliczenia() = default;

void TCardPrzeliczenia::CreateDiagram(QWidget* page)
{
    PrzeliczDiag = new TDiagram(page);
    PrzeliczDiag->setObjectName(QStringLiteral("PrzeliczDiag"));
    SetupCardDiagram(PrzeliczDiag, 10, 85, 10, 90, 4);
    PrzHFun = NewCardCurve(&components_, PrzeliczDiag, QColor(0, 0xB5, 0), 8);
    PrzPFun = NewCardCurve(&components_, PrzeliczDiag, QColor(0xFF, 0x87, 0x1A), 92);
    PrzEtaFun = NewCardCurve(&components_, PrzeliczDiag, QColor(0xEE, 0x00, 0xEE), 99);
    PrzHFunOrg = NewCardCurve(&components_, PrzeliczDiag, Qt::darkGreen, -1);
    // Original and converted curves of one quantity share a scale, so their heights can be
    // compared directly. AdjustScales therefore sets the H and P maximum on the converted function
    // alone.
    PrzHFunOrg->SetFunScale(PrzHFun);
    PrzPFunOrg = NewCardCurve(&components_, PrzeliczDiag, Qt::red, -1);
    PrzPFunOrg->SetFunScale(PrzPFun);
    PrzEtaFunOrg = NewCardCurve(&components_, PrzeliczDiag, QColor(128, 0, 128), -1);
    PrzEtaFunOrg->SetFunScale(PrzEtaFun);
    PrzP_MotFun = NewCardCurve(&components_, PrzeliczDiag, Qt::red, -1, 0.25);
    PrzP_MotFun->SetFunScale(PrzPFun);
    // The argument is ignored, which makes the curve a horizontal line at M.M_PZN on the P scale.
    // The field is read on each call, so no copy of it has to be kept up to date.
    PrzP_MotFun->OnValue = [this](double, double& y) { y = CardFieldNumber(card_.DB(), QStringLiteral("M.M_PZN")); };
    PrzHFunPktDop = NewCardCurve(&components_, PrzeliczDiag, Qt::red, -1);
    PrzHFunPktDop->SetFunScale(PrzHFun);
    // Stays off until UpdateFitPoint finds a valid point to mark.
    PrzHFunPktDop->SetIsOn(false);
    NewCardLabel(&components_, PrzeliczDiag, QStringLiteral("H[m]"), 5, 97);
    // The font follows the chart's height: on a narrow card "P[kW]" at 85 % ran into "ETA".
    NewCardLabel(&components_, PrzeliczDiag, QStringLiteral("P[kW]"), 76, 97);
    NewCardLabel(&components_, PrzeliczDiag, QStringLiteral("ETA"), 92, 97);
    NewCardLabel(&components_, PrzeliczDiag, QStringLiteral("Q[m3/h]"), 45, 6);
    auto* copy = new QAction(QStringLiteral("Kopiuj"), PrzeliczDiag);
    connect(copy, &QAction::triggered, PrzeliczDiag, [this] { PrzeliczDiag->CopyToClipboard(); });
    auto* popup = new QMenu(PrzeliczDiag);
    popup->addAction(copy);
    PrzeliczDiag->SetPopupMenu(popup);
}

QGroupBox* TCardPrzeliczenia::CreatePumpGroup(QWidget* page)
{
    auto* group = new QGroupBox(QStringLiteral("Parametry pompy"), page);
    group->setObjectName(QStringLiteral("gbParametryPompy"));
    SaveToUserBtn = new QPushButton(QStringLiteral("Zapis do bazy"), group);
    SaveToUserBtn->setObjectName(QStringLiteral("SaveToUserBtn"));
    SaveToUserBtn->setToolTip(QStringLiteral("Zapis pompy przeliczonej do bazy użytkownika"));
    NomObrLab = new QLabel(group);
    FreqCalcBtn = NewToolButton(group, "FreqCalcBtn", QStringLiteral("f"), QStringLiteral("Kalkulator obroty - częstotliwość"));
    sbtnPrzelObrDopas = NewToolButton(group, "sbtnPrzelObrDopas", QStringLiteral("Dopasuj"), {});
    // UpdateFitPoint enables it once Q and H are both above zero and the pump allows another
    // speed.
    sbtnPrzelObrDopas->setEnabled(false);
    PrzObrWymEd = NewFloatEdit(group, "PrzObrWymEd", 0);
    NomSredLab = new QLabel(group);
    // A placeholder: Prepare replaces it with the pump's own limits when the diameter may change.
    ZakresSredLab = new QLabel(QStringLiteral("(80 - 1000)"), group);
    sbtnPrzelSrednDopas = NewToolButton(group, "sbtnPrzelSrednDopas", QStringLiteral("Dopasuj"), {});
    PrzSredWymEd = NewFloatEdit(group, "PrzSredWymEd", 1);
    edCharPrzelDopasQ = NewFloatEdit(group, "edCharPrzelDopasQ", 2);
    edCharPrzelDopasH = NewFloatEdit(group, "edCharPrzelDopasH", 2);
    // The limits of the pump's own diameters and liquids are checked on accepting, with their own words.
    SetNumberField(PrzObrWymEd, {QStringLiteral("Obroty [obr/min]"), 0, FieldRange::kSpeed});
    SetNumberField(PrzSredWymEd, {QStringLiteral("Średnica [mm]"), 0, FieldRange::kDiameter});
    SetNumberField(edCharPrzelDopasQ, {QStringLiteral("Dopasuj na Q [m3/h]"), 0, FieldRange::kFlow});
    SetNumberField(edCharPrzelDopasH, {QStringLiteral("Dopasuj na H [m]"), 0, FieldRange::kHeight});

    auto* grid = new QGridLayout(group);
    grid->addWidget(SaveToUserBtn, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Obroty"), group), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("[obr/min]"), group), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nominalne"), group), 2, 0);
    grid->addWidget(NomObrLab, 2, 1);
    grid->addWidget(FreqCalcBtn, 2, 2);
    grid->addWidget(PrzObrWymEd, 3, 0, 1, 2);
    grid->addWidget(sbtnPrzelObrDopas, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("Średnica"), group), 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("[mm]"), group), 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nominalna"), group), 5, 0);
    grid->addWidget(NomSredLab, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Zakres"), group), 6, 0);
    grid->addWidget(ZakresSredLab, 6, 1);
    grid->addWidget(PrzSredWymEd, 7, 0, 1, 2);
    grid->addWidget(sbtnPrzelSrednDopas, 7, 2);
    grid->addWidget(new QLabel(QStringLiteral("Dopasuj na"), group), 8, 0);
    grid->addWidget(new QLabel(QStringLiteral("Q"), group), 9, 0);
    grid->addWidget(edCharPrzelDopasQ, 9, 1);
    grid->addWidget(new QLabel(QStringLiteral("[m3/h]"), group), 9, 2);
    grid->addWidget(new QLabel(QStringLiteral("H"), group), 10, 0);
    grid->addWidget(edCharPrzelDopasH, 10, 1);
    grid->addWidget(new QLabel(QStringLiteral("[m]"), group), 10, 2);

    connect(SaveToUserBtn, &QPushButton::clicked, this, [this] { SaveToUserBtnClick(); });
    connect(FreqCalcBtn, &QToolButton::clicked, this, [this] { FreqCalcBtnClick(); });
    connect(sbtnPrzelObrDopas, &QToolButton::clicked, this, [this] { sbtnPrzelObrDopasClick(); });
    connect(sbtnPrzelSrednDopas, &QToolButton::clicked, this, [this] { sbtnPrzelSrednDopasClick(); });
    // Any speed the field itself takes is accepted, while the diameter handler below can refuse a
    // value.
    PrzObrWymEd->OnAccept = [this](QObject*, bool&) { Recalculate(); };
    PrzSredWymEd->OnAccept = [this](QObject*, bool& accept) { accept = PrzSredWymEdAccept(); };
    // These two react to each change of the text, not to accepting: the marker and the fit buttons
    // follow the typing, and no curve is recalculated.
    for (TEditN* edit : {edCharPrzelDopasQ, edCharPrzelDopasH})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateFitPoint(); });
    return group;
}

QGroupBox* TCardPrzeliczenia::CreateLiquidGroup(QWidget* page)
{
    auto* group = new QGroupBox(QStringLiteral("Parametry cieczy"), page);
    group->setObjectName(QStringLiteral("gbParametryCieczy"));
    PrzCieczTempEd = NewFloatEdit(group, "PrzCieczTempEd", 1);
    // A start value only; PrepareLiquid replaces it with the temperature of the liquid it creates.
    SetValue(PrzCieczTempEd, 10, 1);
    PrzelCieczeCombo = new QComboBox(group);
    PrzelCieczeCombo->setObjectName(QStringLiteral("PrzelCieczeCombo"));
    // The text of the second row is more than a caption: PrzelCieczeComboChange uses it as the
    // NAZWA key when it looks the liquid up in the table.
    PrzelCieczeCombo->addItems({QStringLiteral("<ciecz własna>"), QStringLiteral("Woda"),
                                QStringLiteral("<wybór cieczy z bazy>")});
    PrzGestEd = NewFloatEdit(group, "PrzGestEd", 1);
    PrzLepEd = NewFloatEdit(group, "PrzLepEd", 3);
    SetNumberField(PrzCieczTempEd, {QStringLiteral("Temp [°C]"), FieldRange::kLiquidTemperatureMin,
                                    FieldRange::kLiquidTemperatureMax});
    SetNumberField(PrzGestEd, {QStringLiteral("Gęstość [kg/m3]"), 0, kMaxDensity, true});
    SetNumberField(PrzLepEd, {QStringLiteral("Lepkość [cSt]"), 0, kMaxViscosity, true});
    LepkMetodaCombo = new QComboBox(group);
    LepkMetodaCombo->setObjectName(QStringLiteral("LepkMetodaCombo"));
    LepkMetodaCombo->addItems({QStringLiteral("wg Instytutu Hydrauliki NY"), QStringLiteral("wg Trevaskiego")});
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("&Temp [°C]"), PrzCieczTempEd);
    form->addRow(PrzelCieczeCombo);
    form->addRow(QStringLiteral("Gęstość [kg/m3]"), PrzGestEd);
    form->addRow(QStringLiteral("Lepkość [cSt]"), PrzLepEd);
    form->addRow(LepkMetodaCombo);

    PrzCieczTempEd->OnAccept = [this](QObject*, bool& accept) { accept = PrzCieczTempEdAccept(); };
    PrzGestEd->OnAccept = [this](QObject*, bool&) { Recalculate(); };
    PrzLepEd->OnAccept = [this](QObject*, bool&) { Recalculate(); };
    // QComboBox emits activated only for a choice made by the user, so the setCurrentIndex calls
    // in PrepareLiquid and PrzelCieczeComboChange do not start the handler again.
    connect(PrzelCieczeCombo, &QComboBox::activated, this, [this] { PrzelCieczeComboChange(); });
    connect(LepkMetodaCombo, &QComboBox::activated, this, [this] { Recalculate(); });
    return group;
}

// The flag selects both the curve functions and the check box members to fill. It has to run once
// with each value before DrawCurves, which uses all six boxes.
QGroupBox* TCardPrzeliczenia::CreateCurveGroup(QWidget* page, const char* name, const QString& caption, bool converted)
{
    auto* group = new QGroupBox(caption, page);
    group->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(group);
    const auto box = [&](const char* boxName, const QString& text, TDiagFunction* fn) {
        auto* check = new QCheckBox(text, group);
        check->setObjectName(QLatin1String(boxName));
        // Checked before the connection is made, so building the box does not yet switch the
        // curve.
        check->setChecked(true);
        // With the function as context the connection ends when the function is destroyed, and the
        // captured pointer is not used after that. Boxes changed by code, as in DrawCurves, pass
        // through here too.
        connect(check, &QCheckBox::toggled, fn, [fn](bool on) { fn->SetIsOn(on); });
        row->addWidget(check);
        return check;
    };
    if (converted) {
        HPrzelChk = box("HPrzelChk", QStringLiteral("H"), PrzHFun);
        PPrzelChk = box("PPrzelChk", QStringLiteral("P"), PrzPFun);
        EtaPrzelChk = box("EtaPrzelChk", QStringLiteral("Eta"), PrzEtaFun);
    } else {
        HOrygChk = box("HOrygChk", QStringLiteral("H"), PrzHFunOrg);
        POrygChk = box("POrygChk", QStringLiteral("P"), PrzPFunOrg);
        EtaOrygChk = box("EtaOrygChk", QStringLiteral("Eta"), PrzEtaFunOrg);
    }
    return group;
}

// Both permissions are required, because Recalculate works with density and viscosity together.
bool TCardPrzeliczenia::LiquidAllowed() const
{
    const TPompa* pump = card_.Pompa();
    return pump && pump->CanRecalcViscous() && pump->CanRecalcDensity();
}

bool TCardPrzeliczenia::SpeedAllowed() const { return card_.Pompa() && card_.Pompa()->CanRecalcSpeed(); }

bool TCardPrzeliczenia::DiameterAllowed() const { return card_.Pompa() && card_.Pompa()->CanRecalcDiameter(); }

// One allowed conversion is enough to show the page, but the curve data must also be a
// TFuncCharData, as Prepare clones it as that type. A pump that allows only one of viscosity and
// density gets the page with its liquid fields disabled.
bool TCardPrzeliczenia::PageAllowed() const
{
    const TPompa* pump = card_.Pompa();
    if (!pump || !qobject_cast<TFuncCharData*>(card_.CharData()))
        return false;
    return pump->CanRecalcViscous() || pump->CanRecalcDensity() || SpeedAllowed() || DiameterAllowed();
}

TFuncCharData* TCardPrzeliczenia::Work() const { return work_; }
TCieczRodzaj* TCardPrzeliczenia::Liquid() const { return ciecz_; }

TFuncCharData* TCardPrzeliczenia::Converted() const
{
    // The cast gives both branches one type. The result is null while neither curve exists, which
    // AdjustScales and Fit check for.
    return liquid_ ? static_cast<TFuncCharData*>(liquid_.data()) : work_.data();
}

// Runs from the constructor and again from PageShown until it has succeeded once. A refused pump
// leaves prepared_ false and hides the tab.
void TCardPrzeliczenia::Prepare()
{
    if (!PageAllowed()) {
        card_.TabPrzeliczenia->setEnabled(false);
        card_.SetPageVisible(card_.TabPrzeliczenia, false);
        return;
    }
    auto* source = qobject_cast<TFuncCharData*>(card_.CharData());
    // New speeds and diameters go into the clone, while card_.CharData() remains the original that
    // is drawn beside it and supplies the nominal speed to the frequency calculator.
    work_ = qobject_cast<TFuncCharData*>(source->Clone(&components_));
    if (LiquidAllowed())
        liquid_ = new TPompCieczCharData(&components_, nullptr, work_);
    NomSredLab->setText(FormatFloat(QStringLiteral("0"), work_->GetD2()));
    const bool speed = SpeedAllowed(), diameter = DiameterAllowed();
    if (speed) {
        NomObrLab->setText(FormatFloat(QStringLiteral("0"), work_->GetN()));
        SetValue(PrzObrWymEd, work_->GetN(), 0);
    }
    // A disabled field also tells Recalculate to leave the clone's speed alone; the diameter field
    // below works the same way.
    PrzObrWymEd->setEnabled(speed);
    if (diameter) {
        TDBPompy* db = card_.DB();
        // H.H_DD2 is the lower limit and H.H_D2 the upper. Both are cut to whole numbers as in
        // PrzSredWymEdAccept, so the label and the check agree.
        ZakresSredLab->setText(Format("(%d - %d)", int(CardFieldNumber(db, QStringLiteral("H.H_DD2"))),
                                      int(CardFieldNumber(db, QStringLiteral("H.H_D2")))));
        SetValue(PrzSredWymEd, work_->GetD2(), 1);
    }
    PrzSredWymEd->setEnabled(diameter);
    sbtnPrzelSrednDopas->setEnabled(false);
    // Has to follow the creation of liquid_, since Converted decides which curves get drawn, and
    // to precede PrepareLiquid, whose recalculation ends in ShowConverted and looks at the drawers
    // made here.
    DrawCurves();
    if (LiquidAllowed())
        PrepareLiquid();
    else
        for (QWidget* w : std::initializer_list<QWidget*>{PrzelCieczeCombo, PrzCieczTempEd, PrzGestEd, PrzLepEd, LepkMetodaCombo})
            w->setEnabled(false);
    prepared_ = true;
}

void TCardPrzeliczenia::DrawCurves()
{
    PrzeliczDiag->SetMinXR(0);
    PrzeliczDiag->AdjustXScale(10, Converted()->GetQMax());
    TPompCharData* original = card_.CharData();
    // Both tables and kinds keep the order H, P, ETA, because the loop below uses one index for
    // all three.
    const std::pair<TDiagFunction*, QCheckBox*> orig[] = {{PrzHFunOrg, HOrygChk}, {PrzPFunOrg, POrygChk}, {PrzEtaFunOrg, EtaOrygChk}};
    const std::pair<TDiagFunction*, QCheckBox*> conv[] = {{PrzHFun, HPrzelChk}, {PrzPFun, PPrzelChk}, {PrzEtaFun, EtaPrzelChk}};
    const QString kinds[] = {QStringLiteral("H"), QStringLiteral("P"), QStringLiteral("ETA")};
    for (int i = 0; i < 3; ++i) {
        original->CreateDiagFun(kinds[i], orig[i].first);
        // A converted curve in one width: the allowed range is the pump's own.
        if (auto* drawer = qobject_cast<TFuncDiagFun*>(Converted()->CreateDiagFun(kinds[i], conv[i].first)))
            drawer->SetThick(false);
        for (const auto& [fn, box] : {orig[i], conv[i]}) {
            // A function left without a drawer is switched off, and its box is unchecked and
            // disabled, so the user cannot turn on a curve that has nothing to draw.
            const bool on = fn->Drawer() != nullptr;
            fn->SetIsOn(on);
            box->setChecked(on);
            box->setEnabled(on);
            // The box takes the colour of its curve and so serves as the legend.
            TColorPairs::Paint(box, fn->GetColor());
        }
    }
    // UpdateFitPoint fills in the coordinates, and takes a null marker as the sign that the page
    // has not been prepared.
    fitMarker_ = new TPntDiagFun(&components_);
    PrzHFunPktDop->SetDrawer(fitMarker_);
}

void TCardPrzeliczenia::PrepareLiquid()
{
    try {
        cieczeForm_ = new TCieczeForm(&card_);
    } catch (const Exception&) {
        cieczeForm_ = nullptr;   // without the liquids table only water and own liquids remain
    }
    PrzelCieczeCombo->setCurrentIndex(itemWater);
    // A built-in water is set first, because the combo handler called below ends in Recalculate
    // and needs a liquid. If the table has an entry for the selected row, the handler replaces
    // this water with it; otherwise this one stays in use.
    plyw_ = CreateCieczPlywH2O(&components_, 10, 10);
    SetValue(PrzCieczTempEd, plyw_->GetT(), 1);
    ciecz_ = plyw_->Ciecz();
    liquid_->SetCieczRodzaj(ciecz_);
    PrzelCieczeComboChange();
}

// Puts another liquid into both plyw_ and liquid_ and brings the fields in line with it. Null, or
// the liquid already in use, changes nothing.
void TCardPrzeliczenia::SetLiquid(TCieczRodzaj* kind)
{
    if (!kind || kind == ciecz_)
        return;
    TCieczRodzaj* old = ciecz_;
    plyw_->SetCiecz(kind);
    ciecz_ = kind;
    // A replaced liquid is deleted here if it has no owner or belongs to plyw_; one with a
    // different owner is left to that owner.
    if (old && (!old->Owner() || old->Owner() == plyw_))
        delete old;
    // An own liquid starts from the values the fields show at that moment, which are those of the
    // liquid used before it. The viscosity field is in cSt and SetNi takes m2/s, so 10 cSt is
    // passed as 0.00001.
    if (auto* constant = qobject_cast<TCieczConst*>(kind)) {
        constant->SetRo(ValueOf(PrzGestEd));
        constant->SetNi(ValueOf(PrzLepEd) / 1e6);
    } else {
        const double t = ValueOf(PrzCieczTempEd);
        // The temperature is moved into the new liquid's range: with limits of 0 and 100, a field
        // holding 120 becomes 100. The result is written back, so the field and plyw_ agree.
        const double kept = qBound(kind->GetTMin(), t, kind->GetTMax());
        if (kept != t)
            SetValue(PrzCieczTempEd, kept, 1);
        plyw_->SetT(kept);
    }
    // This only assigns the liquid; the curves follow with the Recalculate at the end of
    // PrzelCieczeComboChange.
    liquid_->SetCieczRodzaj(kind);
    ShowLiquidProperties();
}

void TCardPrzeliczenia::ShowLiquidProperties()
{
    if (!ciecz_)
        return;
    SetValue(PrzGestEd, ciecz_->GetRo(), 1);
    // The reverse of the conversion in SetLiquid: 0.000001 m2/s is shown as 1.000 cSt.
    SetValue(PrzLepEd, ciecz_->GetNi() * 1e6, 3);
}

void TCardPrzeliczenia::PrzelCieczeComboChange()
{
    const int item = PrzelCieczeCombo->currentIndex();
    // An own liquid is described by density and viscosity, any other by its temperature, from
    // which those two follow. The editable fields change over accordingly.
    PrzGestEd->setEnabled(item == itemOwnLiquid);
    PrzLepEd->setEnabled(item == itemOwnLiquid);
    PrzCieczTempEd->setEnabled(item != itemOwnLiquid);
    if (item == itemOwnLiquid) {
        SetLiquid(new TCieczConst);
    } else if (item == itemWater && cieczeForm_) {
        try {
            if (cieczeForm_->CieczeTab->Locate(QStringLiteral("NAZWA"), {PrzelCieczeCombo->itemText(itemWater)}))
                SetLiquid(cieczeForm_->CreateCiecz(nullptr));
        } catch (const Exception&) {
            // The water the page started with stays.
        }
    } else if (item == itemFromTable && cieczeForm_ && cieczeForm_->Execute()) {
        SetLiquid(cieczeForm_->CreateCiecz(nullptr));
        // The picked liquid takes over the second row together with its name. Choosing that row
        // again later, for instance after an own liquid, finds the same liquid in the table by
        // this text.
        PrzelCieczeCombo->setItemText(itemWater, ciecz_->GetNazwa());
        PrzelCieczeCombo->setCurrentIndex(itemWater);
    }
    Recalculate();
}

bool TCardPrzeliczenia::PrzCieczTempEdAccept()
{
    if (!ciecz_)
        return false;
    const double t = ValueOf(PrzCieczTempEd);
    // The limits belong to the current liquid, so a temperature accepted for one liquid can be
    // refused for another. Both ends of the range are allowed.
    if (t < ciecz_->GetTMin() || t > ciecz_->GetTMax()) {
        card_.ShowMessage(Format("Dopuszczalny zakres temperatur %0.0f - %0.0f °C", ciecz_->GetTMin(), ciecz_->GetTMax()));
        // plyw_ still has the temperature last used, as a refused one never gets to Recalculate
        // from here.
        SetValue(PrzCieczTempEd, plyw_->GetT(), 1);
        return false;
    }
    Recalculate();
    ShowLiquidProperties();
    return true;
}

bool TCardPrzeliczenia::PrzSredWymEdAccept()
{
    TDBPompy* db = card_.DB();
    const int lo = int(CardFieldNumber(db, QStringLiteral("H.H_DD2")));
    const int hi = int(CardFieldNumber(db, QStringLiteral("H.H_D2")));
    const double d = ValueOf(PrzSredWymEd);
    // Both limits are allowed: with 200 and 250, a diameter of 200 passes and 199.9 is refused.
    // Text that cannot be read arrives as 0 and falls below any positive lower limit.
    if (d < lo || d > hi) {
        card_.ShowMessage(Format("Dopuszczalna średnica %.1d - %.1d", lo, hi));
        // Goes back to the diameter the working curve has now, which after an earlier change is
        // not the nominal one.
        SetValue(PrzSredWymEd, work_ ? work_->GetD2() : 0, 1);
        return false;
    }
    Recalculate();
    return true;
}

// Brings the curve objects in line with all fields at once, whichever of them changed, so handlers
// need not say what is new. Without liquid_ only work_ changes, and it is then the curve being
// drawn.
void TCardPrzeliczenia::Recalculate()
{
    if (!work_)
        return;
    try {
        // A disabled field, or one that reads as 0, leaves the clone's present value in place.
        if (PrzObrWymEd->isEnabled() && ValueOf(PrzObrWymEd) > 0)
            work_->SetN(ValueOf(PrzObrWymEd));
        if (PrzSredWymEd->isEnabled() && ValueOf(PrzSredWymEd) > 0)
            work_->SetD2(ValueOf(PrzSredWymEd));
        // Everything the viscous conversion depends on is set before its own Recalculate: the
        // nominal point, the temperature, the liquid's values and the method.
        if (liquid_ && plyw_) {
            TPompa* pump = card_.Pompa();
            liquid_->Qn = pump ? pump->GetQn() : 0;
            liquid_->Hn = pump ? pump->GetHn() : 0;
            // The temperature goes in before the properties are shown, since the density and
            // viscosity of a table liquid are read for it.
            plyw_->SetT(ValueOf(PrzCieczTempEd));
            if (auto* constant = qobject_cast<TCieczConst*>(ciecz_.data())) {
                constant->SetNi(ValueOf(PrzLepEd) / 1e6);
                constant->SetRo(ValueOf(PrzGestEd));
            } else {
                ShowLiquidProperties();
            }
            liquid_->Metoda = LepkMetodaCombo->currentIndex() == methodTrevaski ? TPompCieczCharData::MetodaTrevaski
                                                                                : TPompCieczCharData::MetodaNY;
            liquid_->Recalculate();
            // Replaces whatever an earlier run or exception left in the box, and is shown for
            // valid results as well.
            PrzelKomunikMemo->setPlainText(liquid_->Komunikat);
            ShowConverted(liquid_->Valid());
        }
    } catch (const Exception& e) {
        // A failed conversion ends as a message on the page. Scaling and repainting still follow,
        // with the values that were set before the failure.
        PrzelKomunikMemo->setPlainText(e.Message());
    }
    AdjustScales();
    PrzeliczDiag->Repaint();
}

// A recalculation without a result draws no converted curve.
void TCardPrzeliczenia::ShowConverted(bool valid)
{
    for (const auto& [fn, box] : {std::pair{PrzHFun, HPrzelChk}, {PrzPFun, PPrzelChk}, {PrzEtaFun, EtaPrzelChk}}) {
        const bool drawn = valid && fn->Drawer() != nullptr;
        // The box is disabled but keeps its check mark, so the user's choice takes effect again as
        // soon as a later recalculation is valid.
        box->setEnabled(drawn);
        fn->SetIsOn(drawn && box->isChecked());
    }
}

void TCardPrzeliczenia::AdjustScales()
{
    const TFuncCharData* c = Converted();
    const TPompCharData* o = card_.CharData();
    if (!c || !o)
        return;
    // The larger maximum counts, so neither set of curves is cut off: 96 for the converted and 120
    // for the original flow give 120.
    PrzeliczDiag->AdjustMaxXR(qMax(c->GetQMax(), o->GetQMax()));
    PrzHFun->AdjustMaxYR(qMax(c->GetHMax(), o->GetHMax()));
    double p = qMax(c->GetPMax(), o->GetPMax());
    if (card_.DB() && card_.DB()->GetM())
        p = qMax(p, CardFieldNumber(card_.DB(), QStringLiteral("M.M_PZN")));
    PrzPFun->AdjustMaxYR(p);
}

void TCardPrzeliczenia::PageShown()
{
    if (!prepared_)
        Prepare();
    // Repeated at each showing, because the card's data may have changed while another page was in
    // front. It returns at once if the page was refused.
    AdjustScales();
    UpdateFitPoint();
}

void TCardPrzeliczenia::SetFitPoint(double q, double h)
{
    SetValue(edCharPrzelDopasQ, q, 2);
    SetValue(edCharPrzelDopasH, h, 2);
    // Called directly because textChanged stays silent when the text does not change: 12.342
    // followed by 12.341 both read 12.34, yet the held values differ.
    UpdateFitPoint();
}

bool TCardPrzeliczenia::FitPointValid() const
{
    // Strictly above zero, which also excludes text that cannot be read, as ValueOf returns 0 for
    // it.
    return ValueOf(edCharPrzelDopasQ) > 0 && ValueOf(edCharPrzelDopasH) > 0 && edCharPrzelDopasQ->isEnabled()
        && edCharPrzelDopasH->isEnabled();
}

void TCardPrzeliczenia::UpdateFitPoint()
{
    const bool valid = FitPointValid();
    // The marker needs only a valid point, while each button also needs the pump's permission for
    // its kind of change.
    sbtnPrzelObrDopas->setEnabled(valid && SpeedAllowed());
    sbtnPrzelSrednDopas->setEnabled(valid && DiameterAllowed());
    PrzHFunPktDop->SetIsOn(valid && fitMarker_);
    if (fitMarker_) {
        fitMarker_->X = ValueOf(edCharPrzelDopasQ);
        fitMarker_->Y = ValueOf(edCharPrzelDopasH);
    }
    PrzeliczDiag->Repaint();
}

// Lays a regulation curve through the wanted point and looks for its crossing with the converted H
// curve. On success q1 and h1 hold that crossing.
bool TCardPrzeliczenia::FindOnRegulation(bool speed, double& q1, double& h1)
{
    const double q = ValueOf(edCharPrzelDopasQ), h = ValueOf(edCharPrzelDopasH);
    // The two branches have different classes, so the casts to the common base are what lets the
    // conditional compile.
    TQHRegFunc* curve = speed ? static_cast<TQHRegFunc*>(TRegNFunct::CreateAt(q, h))
                              : static_cast<TQHRegFunc*>(TRegDFunct::CreateAt(q, h));
    auto* sel = new TPmpRegCharSelPomoc(q, h, curve);
    // Our own reference keeps sel alive through the search, even if FindWorkPoint takes and drops
    // one. After the Release it must not be used.
    sel->AddRef();
    const bool found = Converted()->FindWorkPoint(sel, q1, h1);
    sel->Release();
    return found;
}

// Computes the speed or diameter at which the curve should pass through the wanted point, from
// that point and the one found on the present curve.
void TCardPrzeliczenia::Fit(bool speed)
{
    if (!work_ || !Converted())
        return;
    double q1 = 0, h1 = 0;
    // Without a crossing the field and the curves stay as they are.
    if (!FindOnRegulation(speed, q1, h1))
        return;
    const double q = ValueOf(edCharPrzelDopasQ), h = ValueOf(edCharPrzelDopasH);
    try {
        // The base is the working curve's present speed or diameter, not the nominal one, because
        // the crossing was found on the curve as it is now. Repeated fits therefore build on each
        // other.
        if (speed)
            SetValue(PrzObrWymEd, FitSpeed(work_->GetN(), q, h, q1, h1), 0);
        else
            SetValue(PrzSredWymEd, FitDiameter(work_->GetD2(), q, h, q1, h1), 1);
    } catch (const EMathError&) {
        return;   // neither ratio has a value: nothing changes
    }
    Recalculate();
}

void TCardPrzeliczenia::sbtnPrzelObrDopasClick() { Fit(true); }

void TCardPrzeliczenia::sbtnPrzelSrednDopasClick() { Fit(false); }

void TCardPrzeliczenia::FreqCalcBtnClick()
{
    // The nominal speed comes from the card's original curves, since the speed of work_ may
    // already have been changed on this page.
    const TPompCharData* data = card_.CharData();
    if (!data || data->GetN() == 0)
        return;
    TFreqCalcForm calc(&card_);
    calc.SetObrNom(data->GetN());
    calc.SetCzestNom(50);
    calc.SetObrWym(ValueOf(PrzObrWymEd));
    if (!calc.Execute())
        return;
    SetValue(PrzObrWymEd, calc.ObrWym, 0);
    Recalculate();
}

// Saves a clone of the pump, so the one on the card keeps its name and values. The name is asked
// for until the save succeeds, the user gives up or another error occurs.
void TCardPrzeliczenia::SaveToUserBtnClick()
{
    TPompa* pump = card_.Pompa();
    TPompa* copy = nullptr;
    try {
        // A missing pump or working curve gives null, which is reported after the try block.
        copy = work_ && pump ? pump->Clone() : nullptr;
        if (copy) {
            // Only the diameter and speed are carried over; the liquid chosen on the page does not
            // become part of the saved pump.
            if (DiameterAllowed())
                copy->GetCharData()->SetD2(work_->GetD2());
            if (SpeedAllowed())
                copy->GetCharData()->SetN(work_->GetN());
            // Has to follow both setters, so that it writes the converted values.
            copy->WriteBackToDB();
        }
    } catch (const Exception& e) {
        // If Clone itself threw, copy is still null and the delete does nothing. No reference has
        // been taken yet, so the clone is deleted directly instead of released.
        delete copy;
        card_.ShowMessage(e.Message());
        return;
    }
    if (!copy) {
        card_.ShowMessage(QStringLiteral("Nie można stworzyć kopii pompy"));
        return;
    }
    // From here on the clone lives by its reference count. The loop is left through breaks, which
    // lead to the Release at the end.
    copy->AddRef();
    TSavePmpAsToUserFrm dialog(&card_);
    for (;;) {
        // After a duplicate name the dialog opens with the rejected name, ready to be edited.
        dialog.SetName(copy->GetNazwa());
        if (!dialog.Execute())
            break;
        copy->SetNazwa(dialog.GetName());
        try {
            copy->SaveToUserDB();
            break;
        } catch (const EDBNameDuplError&) {
            // Yes goes round the loop to ask for another name, No leaves without saving. This
            // handler must stay ahead of the general one, which ends the loop after any error.
            if (!card_.AskYesNo(QStringLiteral("UWAGA"),
                                QStringLiteral("Istnieje już pompa o tej nazwie\rW bazie użytkownika pompy muszą mieć "
                                               "nazwy unikalne\rCzy chcesz zmienić nazwę?")))
                break;
        } catch (const Exception& e) {
            card_.ShowMessage(e.Message());
            break;
        }
    }
    copy->Release();
}

void TCardPrzeliczenia::Print()
{
    PrintCardDiagram(PrzeliczDiag, Format("Charakterystyka: %s", card_.PumpName()));
}
