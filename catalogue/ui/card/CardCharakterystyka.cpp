/*
 * Runs the curve page of the pump card: a chart of head, power, NPSH and efficiency, boxes that
 * switch the curves, a calculator for one flow and a context menu. The constructor builds the
 * chart, the panel and the menu, then calls Setup(), which fills the curves from the card's data
 * and disables boxes with nothing to show. Later changes arrive through ShowFlowUnit(),
 * DutyPointChanged(), MotorChanged() and SetEtaAgrBlocked(), each redoing only its own part. Four
 * curves have a vertical scale of their own; the others borrow one of these and move with it.
 */
#include "card/CardCharakterystyka.h"

#include "card/CardData.h"
#include "card/CardDiagram.h"
#include "card/CardScaleDrag.h"
#include "card/CardSilnik.h"
#include "card/ColorPairs.h"
#include "card/FormPompy.h"
#include "card/PntNominalFun.h"
#include "curvekinds/FuncCharData.h"
#include "CustomPmpCharViewer.h"
#include "curvekinds/FuncDiagFun.h"
#include "DiagFunDrawer.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "Exception.h"
#include "FlowUnits.h"
#include "IPumpCharSel.h"
#include "NumberEdit.h"
#include "pump/Pompa.h"
#include "pump/PumpCardRules.h"
#include "SysUtils.h"
#include "WPmpCharViewer.h"
#include "zx_sys.h"

#include <QCheckBox>
#include <memory>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Null when the card has no data or data of another kind. The calculator, the curve export and the
// connections viewer all depend on this test.
TFuncCharData* FuncData(TFormPompy& card) { return qobject_cast<TFuncCharData*>(card.CharData()); }

} // namespace

TCardCharakterystyka::TCardCharakterystyka(TFormPompy& card, QWidget* page) : QObject(page), card_(card)
{
    Pairs = new TColorPairs(this);
    // The order matters: the boxes made in CreatePanel() capture the curves by pointer, so the
    // curves must exist by then, and Setup() uses the chart and the boxes together.
    CreateDiagram(page);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(Diagram, 1);
    layout->addWidget(CreatePanel(page));
    CreatePopup();
    Setup();
}

void TCardCharakterystyka::CreateDiagram(QWidget* page)
{
    Diagram = new TDiagram(page);
    Diagram->setObjectName(QStringLiteral("Diagram"));
    SetupCardDiagram(Diagram, 20, 80, 10, 90, 4);
    HFun = NewCardCurve(&components_, Diagram, Qt::darkGreen, 18);
    PFun = NewCardCurve(&components_, Diagram, Qt::red, 88);
    NPSHFun = NewCardCurve(&components_, Diagram, QColor(128, 128, 0), 8);
    ETAFun = NewCardCurve(&components_, Diagram, QColor(128, 0, 128), 98);
    for (TDiagFunction* fn : {HFun, PFun, NPSHFun})
        fn->SetDecYScale(1);
    ETAFun->SetDecYScale(0);
    ETAFun->SetYScala(100);
    for (TDiagFunction* fn : {HFun, PFun, NPSHFun, ETAFun})
        fn->SetAutoDecYScale(true);
    CharSelFun = NewCardCurve(&components_, Diagram, Qt::red, -1);
    // The pipeline curve and the nominal point are heads, so they are drawn on the H scale and
    // stay in place against the H curve when that scale changes.
    CharSelFun->SetFunScale(HFun);
    PunktNomFun = NewCardCurve(&components_, Diagram, Qt::green, -1);
    PunktNomFun->SetFunScale(HFun);
    NominalPoint = new TPntNominalFun(&components_);
    // The point keeps one drawer for good; Setup() only writes new coordinates into it.
    PunktNomFun->SetDrawer(NominalPoint);
    P_MotFun = NewCardCurve(&components_, Diagram, Qt::red, -1, 0.25);
    P_MotFun->SetFunScale(PFun);
    // The same value for every flow gives a horizontal line at the motor's rated power. It is read
    // from the database at each call, so it follows a change of the motor record.
    P_MotFun->OnValue = [this](double, double& y) { y = CardFieldNumber(card_.DB(), QStringLiteral("M.M_PZN")); };
    EtaAgrFun = NewCardCurve(&components_, Diagram, Qt::blue, -1);
    EtaAgrFun->SetFunScale(ETAFun);
    EtaAgrFun->OnValue = [this](double q, double& y) { y = card_.Pompa() ? card_.Pompa()->GetETAAgr(q) : 0; };

    // Apart enough that on a narrow card the two do not run together.
    NewCardLabel(&components_, Diagram, QStringLiteral("H[m]"), 17, 98);
    NewCardLabel(&components_, Diagram, QStringLiteral("NPSH[m]"), 0.5, 98);
    // The font follows the chart's height: on a narrow card "P[kW]" at 82 % ran into "Eta".
    NewCardLabel(&components_, Diagram, QStringLiteral("P[kW]"), 76, 98);
    NewCardLabel(&components_, Diagram, QStringLiteral("Eta"), 92, 98);
    QDescr = NewCardLabel(&components_, Diagram, QStringLiteral("Q ") + GetFlowUnitLabel(), 45, 6);
    NewCardLabel(&components_, Diagram, card_.PumpName(), 33, 98);
}

QCheckBox* TCardCharakterystyka::NewBox(QWidget* parent, const char* name, const QString& caption,
                                        const QString& hint, TDiagFunction* fn)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(hint);
    // Ticked before the signal is connected, so making a box neither touches its curve nor drops
    // the report.
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, [this, fn](bool on) {
        fn->SetIsOn(on);
        card_.DropReport();
    });
    return box;
}

QWidget* TCardCharakterystyka::CreatePanel(QWidget* page)
{
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("CharCtrlScroll"));
    auto* column = new QVBoxLayout(panel);
    CalcPanel = new QWidget(panel);
    CalcPanel->setObjectName(QStringLiteral("CalcPanel"));
    // Each value with its unit: the flow is typed in m3/h whatever unit
    // the chart's axis shows.
    auto* grid = new QGridLayout(CalcPanel);
    const auto row = [this, grid](const QString& caption, QLineEdit* edit, const QString& unit) {
        // An empty QGridLayout already reports one row, so row 0 stays empty and the five fields
        // take rows 1 to 5.
        const int r = grid->rowCount();
        auto* label = new QLabel(caption, CalcPanel);
        label->setBuddy(edit);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(new QLabel(unit, CalcPanel), r, 2);
    };
    CalcQEd = new TEditN(CalcPanel);
    CalcQEd->setObjectName(QStringLiteral("CalcQEd"));
    CalcQEd->SetEditType(TEditN::etFloat);
    CalcQEd->SetPrecision(3);
    // Left empty, the calculator asks nothing and shows nothing.
    SetNumberField(CalcQEd, {QStringLiteral("Q [m3/h]"), 0, FieldRange::kFlow, false, {}, true});
    row(QStringLiteral("&Q = "), CalcQEd, QStringLiteral("[m3/h]"));
    const auto readOnly = [this, row](const QString& caption, const QString& unit) {
        auto* edit = new QLineEdit(CalcPanel);
        edit->setReadOnly(true);
        row(caption, edit, unit);
        return edit;
    };
    CalcHEd = readOnly(QStringLiteral("H ="), QStringLiteral("[m]"));
    CalcPEd = readOnly(QStringLiteral("P ="), QStringLiteral("[kW]"));
    CalcNPSHEd = readOnly(QStringLiteral("NPSH"), QStringLiteral("[m]"));
    CalcEtaEd = readOnly(QStringLiteral("Eta ="), QStringLiteral("[-]"));
    // Connected once the four result fields exist, because the handler writes to them.
    connect(CalcQEd, &QLineEdit::textChanged, this, [this] { CalcQEdChange(); });
    column->addWidget(CalcPanel);

    cbPunktNom = NewBox(panel, "cbPunktNom", QStringLiteral("H/Q Nominal"), QStringLiteral("Punkt nominalny"), PunktNomFun);
    cbCharSel = NewBox(panel, "cbCharSel", QStringLiteral("Rurociąg"), QStringLiteral("Charakterystyka rurociągu"), CharSelFun);
    cbEta = NewBox(panel, "cbEta", QStringLiteral("Eta"), QStringLiteral("Sprawność pompy"), ETAFun);
    cbNPSH = NewBox(panel, "cbNPSH", QStringLiteral("NPSH"), {}, NPSHFun);
    cbP = NewBox(panel, "cbP", QStringLiteral("P"), QStringLiteral("Moc pompy"), PFun);
    cbH = NewBox(panel, "cbH", QStringLiteral("H"), QStringLiteral("Wysokość podnoszenia"), HFun);
    cbP_Mot = NewBox(panel, "cbP_Mot", QStringLiteral("Pzn"), QStringLiteral("Moc znamionowa silnika"), P_MotFun);
    cbEtaAgr = NewBox(panel, "cbEtaAgr", QStringLiteral("Eta agr"), QStringLiteral("Sprawnaść agregatu"), EtaAgrFun);
    // The box is already connected, so clearing it also switches the unit efficiency curve off:
    // that curve is shown only on request.
    cbEtaAgr->setChecked(false);
    for (QCheckBox* box : {cbPunktNom, cbCharSel, cbEta, cbNPSH, cbP, cbH, cbP_Mot, cbEtaAgr})
        column->addWidget(box);
    column->addStretch(1);
    return panel;
}

void TCardCharakterystyka::CreatePopup()
{
    pmnuDiagram = new QMenu(Diagram);
    pmnuDiagram->setObjectName(QStringLiteral("pmnuDiagram"));
    mnuDodaj = pmnuDiagram->addAction(QStringLiteral("Dodaj działkę"), this, [this] { sbtnDiagKonfPlusClick(); });
    mnuUsun = pmnuDiagram->addAction(QStringLiteral("Usuń działkę"), this, [this] { sbtnDiagKonfMinusClick(); });
    mnuDiagOpisyCharakterystyk = pmnuDiagram->addAction(QStringLiteral("Opisy charakterystyk"), this,
                                                        [this] { mnuDiagOpisyCharakterystykClick(); });
    mnuDiagOpisyCharakterystyk->setCheckable(true);
    mnuDiagOpisyCharakterystyk->setChecked(true);
    pmnuDiagram->addSeparator();
    mnuKopiuj = pmnuDiagram->addAction(QStringLiteral("Kopiuj"), Diagram, [this] { Diagram->CopyToClipboard(); });
    mnuZapisz = pmnuDiagram->addAction(QStringLiteral("Zapisz jako..."), this, [this] { CharSaveAsBtnClick(); });
    mnuDiagEksport = pmnuDiagram->addMenu(QStringLiteral("Eksport krzywych"));
    mnuDiagEksport->addAction(QStringLiteral("H"), this, [this] { ExportCurve(QStringLiteral("H")); });
    mnuDiagEksport->addAction(QStringLiteral("ETA"), this, [this] { ExportCurve(QStringLiteral("ETA")); });
    // Decided once, when the menu is built, from the kind of data the card has at that moment.
    mnuDiagEksport->menuAction()->setVisible(FuncData(card_) != nullptr);
    mnu4Pola = pmnuDiagram->addAction(QStringLiteral("4 pola..."), this, [this] { mnu4PolaClick(); });
    mnuPolaczenia = pmnuDiagram->addAction(QStringLiteral("Połączenia..."), this, [this] { mnuPolaczeniaClick(); });
    mnuPolaczenia->setVisible(FuncData(card_) != nullptr);
    // A double click opens the same viewer as the menu entry, and does nothing on a card whose
    // entry is hidden.
    connect(Diagram, &TDiagram::OnDblClick, this, [this] { mnuPolaczeniaClick(); });
    Diagram->SetPopupMenu(pmnuDiagram);
    // NPSH's scale is grabbed only while its curve can be shown.
    ScaleDrag = new TCardScaleDrag(Diagram, [this] {
        QList<TDiagFun*> scales{HFun, PFun, ETAFun};
        // The list is put together at each call, so it follows the present state of the NPSH box.
        if (!cbNPSH->isHidden() && cbNPSH->isEnabled())
            scales << NPSHFun;
        return scales;
    });
}

TCardCharakterystyka::~TCardCharakterystyka()
{
    // The viewers are created without a parent, so they are deleted here. A QPointer turns null if
    // its viewer was destroyed earlier, and deleting null does nothing.
    delete viewer4Pola_;
    delete viewerPolaczenia_;
}

// Each viewer is made once, hides on close and shows the card's pump.
template <class TViewer>
TViewer* TCardCharakterystyka::ShowViewer(QPointer<TViewer>& viewer)
{
    // Noted before the viewer is created, because the pointer can no longer tell a first showing
    // from a later one afterwards.
    const bool made = viewer.isNull();
    if (made) {
        viewer = new TViewer;
        // Closing only hides the window, so the next call finds the same object and shows it
        // again.
        viewer->SetDefaultCloseAction(TVuxForm::caHide);
    }
    // Set on every call and before showing, so a reopened viewer does not appear with an earlier
    // pump.
    viewer->SetPompa(card_.Pompa());
    if (made)
        ShowAsMdiChild(viewer);
    else
        viewer->show();
    return viewer;
}

TCustomPmpCharViewer* TCardCharakterystyka::mnu4PolaClick() { return ShowViewer(viewer4Pola_); }

TWPmpCharViewer* TCardCharakterystyka::mnuPolaczeniaClick()
{
    return FuncData(card_) ? ShowViewer(viewerPolaczenia_) : nullptr;
}

void TCardCharakterystyka::Disable(QCheckBox* box)
{
    // Cleared before it is disabled: the change from ticked to clear runs the box's handler, which
    // switches the curve off.
    box->setChecked(false);
    box->setEnabled(false);
}

void TCardCharakterystyka::Bind(TDiagFunction* fn, QCheckBox* box, const QString& name, bool decideOn)
{
    if (decideOn) {
        // A curve without a drawer got no data in Setup(), so its box is cleared and disabled.
        const bool on = fn->Drawer() != nullptr;
        box->setChecked(on);
        box->setEnabled(on);
        // Set directly as well, since a box that already has the wanted state sends no signal.
        fn->SetIsOn(on);
    }
    Pairs->Add(fn, box, name);
}

void TCardCharakterystyka::Setup()
{
    TDBPompy* db = card_.DB();
    // The options come first, because the steps below read the result back through isHidden().
    cbEtaAgr->setVisible(CardOption(db, QStringLiteral("FormPompy_cbEtaAgr")));
    cbP_Mot->setVisible(CardOption(db, QStringLiteral("FormPompy_cbP_Mot")));
    cbPunktNom->setVisible(CardOption(db, QStringLiteral("FormPompy_cbPunktNom")));
    ShowFlowUnit();
    TPompa* pump = card_.Pompa();
    TPompCharData* data = card_.CharData();
    if (!data) {
        // Without data there is nothing to calculate or draw, so the curves stay without drawers
        // and the calculator is hidden.
        for (QCheckBox* box : {cbH, cbP, cbNPSH, cbEta, cbP_Mot, cbEtaAgr})
            Disable(box);
        CalcPanel->hide();
        return;
    }
    CalcPanel->setVisible(FuncData(card_) != nullptr);
    data->CreateDiagFun(QStringLiteral("H"), HFun);
    data->CreateDiagFun(QStringLiteral("P"), PFun);
    data->CreateDiagFun(QStringLiteral("NPSH"), NPSHFun);
    data->CreateDiagFun(QStringLiteral("ETA"), ETAFun);
    // A pump without a duty point selection leaves CharSelFun without a drawer, and the last
    // Bind() below then disables its box.
    if (IPumpCharSel* sel = pump->GetCharSel())
        sel->CreateDiagFun(CharSelFun);
    // isHidden() tells what setVisible() decided above; isVisible() would also be false whenever
    // the page itself is not on screen.
    const bool motorData = pump->HasMotorElectricData() && !cbEtaAgr->isHidden();
    EtaAgrFun->SetIsOn(motorData && cbEtaAgr->isChecked());
    if (motorData) {
        // This curve is computed through OnValue, so it is limited by hand to the flows the pump's
        // data covers.
        EtaAgrFun->SetMinXRDraw(data->GetQMin());
        EtaAgrFun->SetMaxXRDraw(data->GetQMax());
        EtaAgrFun->SetWholeRng(false);
    }
    Bind(HFun, cbH, QStringLiteral("H"));
    Bind(PFun, cbP, QStringLiteral("P"));
    Bind(NPSHFun, cbNPSH, QStringLiteral("NPSH"));
    Bind(ETAFun, cbEta, QStringLiteral("ETA"));
    // Passing false keeps Bind() from judging by the drawer: this curve has none and would be
    // switched off. Whether its box is enabled depends on the motor's data instead.
    Bind(EtaAgrFun, cbEtaAgr, QStringLiteral("EtaAgr"), false);
    cbEtaAgr->setEnabled(motorData);
    // The rated power line needs a motor record; without one, or with the box hidden by its
    // option, the curve is not paired at all.
    if (!db || !db->GetM() || cbP_Mot->isHidden())
        Disable(cbP_Mot);
    else
        Pairs->Add(P_MotFun, cbP_Mot, QStringLiteral("P_Mot"));
    NominalPoint->X = pump->GetQn();
    NominalPoint->Y = pump->GetHn();
    PunktNomFun->SetIsOn(cbPunktNom->isChecked());
    Pairs->Add(PunktNomFun, cbPunktNom, QStringLiteral("PktNom"));
    Bind(CharSelFun, cbCharSel, QStringLiteral("CharSel"));
}

void TCardCharakterystyka::ShowFlowUnit()
{
    TPompa* pump = card_.Pompa();
    // The curves are kept in m3/h and the axis is scaled to the chosen unit. For l/s, one unit is
    // 3.6 m3/h, the factor is 1 / 3.6, and 36 m3/h reads as 10.
    Diagram->SetXJednostki(1 / FlowUnitToM3h(1));
    // Without a pump the axis still needs a range, so 10 stands in for the greatest flow.
    Diagram->AdjustXScale(10, pump ? pump->GetH_QMax() : 10);
    QDescr->SetText(QStringLiteral("Q ") + GetFlowUnitLabel());
}

void TCardCharakterystyka::DutyPointChanged()
{
    TPompa* pump = card_.Pompa();
    IPumpCharSel* sel = pump ? pump->GetCharSel() : nullptr;
    if (!sel)
        return;
    // The drawer holds the duty point it was made with.
    std::unique_ptr<TDiagFunDrawer> older(CharSelFun->Drawer());
    // The new drawer takes over the curve first; the old one is deleted when the method returns.
    sel->CreateDiagFun(CharSelFun);
    Diagram->update();
}

void TCardCharakterystyka::MotorChanged()
{
    TPompCharData* data = card_.CharData();
    TDBPompy* db = card_.DB();
    if (!data || !db || !db->GetM())
        return;
    try {
        // The scale has to hold both the pump's greatest power and the motor's rated power line:
        // with 7.2 and 7.5 kW it is set for 7.5.
        PFun->AdjustMaxYR(qMax(data->GetPMax(), CardFieldNumber(db, QStringLiteral("M.M_PZN"))));
    } catch (const Exception&) {
        // A kind without a power range keeps its scale.
    }
    // Another motor may have or lack the data for unit efficiency, so the box is judged again with
    // the block last asked for.
    SetEtaAgrBlocked(etaAgrBlocked_);
}

void TCardCharakterystyka::SetEtaAgrBlocked(bool blocked)
{
    // Remembered so that MotorChanged() can repeat the decision without lifting the block.
    etaAgrBlocked_ = blocked;
    TPompa* pump = card_.Pompa();
    const bool motorData = pump && pump->HasMotorElectricData() && !cbEtaAgr->isHidden();
    // A motor of another maker's database has its own card: no unit efficiency here.
    const bool ownMotor = !card_.Silnik || card_.Silnik->bbtnProdSiln->isHidden();
    cbEtaAgr->setEnabled(motorData && ownMotor && !blocked);
    // Disabling a box sends no toggled signal, so the curve is switched here. The tick is left
    // alone, and the curve returns by itself once the block is lifted.
    EtaAgrFun->SetIsOn(cbEtaAgr->isEnabled() && cbEtaAgr->isChecked());
}

void TCardCharakterystyka::ChangeDivisions(bool add)
{
    const int cells = Diagram->GetYCells();
    for (TDiagFunction* fn : {HFun, PFun, NPSHFun, ETAFun}) {
        // Each scale grows or shrinks by the worth of one cell, so the values per cell stay the
        // same. A scale of 0 to 50 in 5 cells has 10 per cell; adding a cell makes its top 60.
        const double cell = (fn->GetMaxYR() - fn->GetMinYR()) / cells;
        fn->SetMaxYR(fn->GetMaxYR() + (add ? cell : -cell));
    }
    // The cell count changes only after the loop, because all four scales are divided by the old
    // count.
    Diagram->SetYCells(add ? YCellsAfterAdding(cells) : YCellsAfterRemoving(cells));
    Diagram->Repaint();
}

void TCardCharakterystyka::sbtnDiagKonfPlusClick() { ChangeDivisions(true); }

void TCardCharakterystyka::sbtnDiagKonfMinusClick() { ChangeDivisions(false); }

void TCardCharakterystyka::CalcQEdChange()
{
    TFuncCharData* data = FuncData(card_);
    if (!data)
        return;
    // Left empty, typed as far as a sign, refused or past the curve's end,
    // no value is shown: an old one would read as this flow's, and the
    // curve beyond its end is no pump's.
    double q = 0;
    // The flow is compared with the curve's end only after it was read successfully. With an end
    // at 50, a flow of 50 still gives values and 50.1 clears them.
    if (CalcQEd->text().trimmed().isEmpty() || !ReadNumberField(CalcQEd->text(), NumberFieldOf(CalcQEd), q)
        || q > data->GetQMax()) {
        for (QLineEdit* result : {CalcHEd, CalcPEd, CalcNPSHEd, CalcEtaEd})
            result->clear();
        return;
    }
    CalcHEd->setText(FormatFloat(QStringLiteral("0.00"), data->GetH(q)));
    CalcPEd->setText(FormatFloat(QStringLiteral("0.00"), data->GetP(q)));
    CalcNPSHEd->setText(FormatFloat(QStringLiteral("0.00"), data->GetNPSH(q)));
    // Efficiency is a fraction, so it gets a third decimal: 0.756 would otherwise read 0.76.
    CalcEtaEd->setText(FormatFloat(QStringLiteral("0.000"), data->GetETA(q)));
}

void TCardCharakterystyka::mnuDiagOpisyCharakterystykClick()
{
    const bool on = !mnuDiagOpisyCharakterystyk->isChecked();
    mnuDiagOpisyCharakterystyk->setChecked(on);
    // Only drawers of this kind have labels; a curve with no drawer, or with another kind, is
    // passed over.
    for (TDiagFunction* fn : {HFun, PFun, NPSHFun, ETAFun})
        if (auto* drawer = qobject_cast<TFuncDiagFun*>(fn->Drawer()))
            drawer->SetLabelFlag(on);
    Diagram->Repaint();
}

void TCardCharakterystyka::CharSaveAsBtnClick()
{
    const QString file = card_.AskSaveFileName(SafeFileName(card_.PumpName()) + QStringLiteral(".svg"),
                                               QStringLiteral("Rysunek SVG (*.svg)"));
    // An empty name means that no file was chosen, and nothing is written.
    if (!file.isEmpty())
        SaveCardDiagram(Diagram, file, 640, 480);
}

void TCardCharakterystyka::ExportCurve(const QString& kind)
{
    // The suffix gives the two exports of one pump different suggested names, so the second does
    // not propose to replace the first.
    const QString suffix = kind == u"H" ? QStringLiteral(" (H)") : QStringLiteral(" (Eta)");
    const QString file = card_.AskSaveFileName(SafeFileName(card_.PumpName()) + suffix + QStringLiteral(".crv"),
                                               QStringLiteral("Krzywe Epanet (*.crv);;Wszystkie pliki (*.*)"));
    if (!file.isEmpty() && card_.Pompa())
        card_.Pompa()->ExportEPANETCurve(file, kind, 20);
}

void TCardCharakterystyka::Print()
{
    // The chart on the page itself is handed over, not a separate one built for printing.
    PrintCardDiagram(Diagram, Format("Charakterystyka: %s", card_.PumpName()));
}
