/*
 * Shows one motor on a tabbed card and produces its data sheet on demand. SetMotor takes a
 * reference and calls ShowMotor, which fills the fields, scales the curves, fetches the drawing,
 * loads the description and sets the state of the document button. Curves and drawing are not
 * copied into their widgets: the callbacks read motor_ and drawing_ when painting, so a change
 * needs a repaint. Database trouble in these steps is caught, leaving the part concerned empty or
 * disabled while the card still opens. The report refers back to the card, so ClosePreview must
 * run before the motor is released.
 */
#include "motors/MotorFormU.h"

#include "card/CardData.h"
#include "card/CardDiagram.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "Exception.h"
#include "Field.h"
#include "makers/BaseInfo.h"
#include "makers/Producent.h"
#include "motors/DBMotors.h"
#include "motors/MotorElektr.h"
#include "motors/MotRapU.h"
#include "ObjView.h"
#include "PaintBox.h"
#include "PodgladRaportU.h"
#include "PompDXF.h"
#include "RysFrm.h"
#include "SysUtils.h"
#include "Table.h"
#include "XanTools.h"
#include "zx_sys.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Runs while static objects are initialised and hands over a factory, so code that opens a card
// need not know TMotorForm. An owner that is not a widget gives a form without a parent.
const bool registerMotorForm = [] {
    RegisterMotorForm([](TMotorElektr* motor, QObject* owner, bool mdiChild) -> QObject* {
        auto* form = new TMotorForm(qobject_cast<QWidget*>(owner));
        form->SetMotor(motor);
        if (mdiChild)
            ShowAsMdiChild(form);
        return form;
    });
    return true;
}();

// The motor's database positioned on it with its detail tables linked, or nullptr.
std::unique_ptr<TDBMotors> PositionedDB(const TMotorElektr& motor)
{
    // Returns nullptr alike for a motor without a maker, one not found in the tables and a
    // database error; callers need just one test.
    if (!motor.Producent())
        return nullptr;
    try {
        auto db = std::make_unique<TDBMotors>(nullptr, motor.Producent());
        if (!motor.LocateInDB(db.get()))
            return nullptr;
        db->LinkVariants();
        return db;
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace

TMotorForm::TMotorForm(QWidget* owner) : TVuxForm(owner)
{
    // A widget with a parent would otherwise be drawn inside it; the flag keeps the card a window
    // of its own while the owner still deletes it.
    if (owner)
        setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Silnik"));
    resize(640, 480);
    ShowMessage = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    OpenDocument = [](const QString& path) {
        // A target starting with http, in either case, is opened as a web address and anything
        // else as a file path, which fromLocalFile turns into a proper URL.
        QDesktopServices::openUrl(path.startsWith(QLatin1String("http"), Qt::CaseInsensitive) ? QUrl(path)
                                                                                              : QUrl::fromLocalFile(path));
    };
    Zakladki = new QTabWidget(this);
    Zakladki->setObjectName(QStringLiteral("Zakladki"));
    (new QVBoxLayout(this))->addWidget(Zakladki);
    CreateDataTab();
    CreateCurvesTab();
    CreateDrawingTab();
    CreateDescriptionTab();
    TabRaport = new QWidget(Zakladki);
    TabRaport->setObjectName(QStringLiteral("TabRaport"));
    PanelDoWst = new QWidget(TabRaport);
    PanelDoWst->setObjectName(QStringLiteral("PanelDoWst"));
    (new QVBoxLayout(TabRaport))->addWidget(PanelDoWst);
    Zakladki->addTab(TabRaport, QStringLiteral("Raport"));
    Zakladki->setCurrentWidget(TabDane);
    // The data sheet is built on the first visit to its tab, so opening a card does not pay for
    // it.
    connect(Zakladki, &QTabWidget::currentChanged, this, [this] {
        if (Zakladki->currentWidget() == TabRaport)
            ShowReport();
    });
    // The first %s takes the maker's short name and the second the motor's name: ABC and S1 give
    // "[ABC] Silnik: S1".
    captionSzablon_ = QStringLiteral("[%s] Silnik: %s");
}

TMotorForm::~TMotorForm()
{
    // The preview and report go while the motor is still held, since the report holds a pointer to
    // this card.
    ClosePreview();
    TMotorObject::SafeRelease(motor_);
}

TRaportMotoru* TMotorForm::Report() const { return report_; }

void TMotorForm::CreateDataTab()
{
    TabDane = new QWidget(Zakladki);
    TabDane->setObjectName(QStringLiteral("TabDane"));
    auto* form = new QFormLayout(TabDane);
    form->addRow(new QLabel(QStringLiteral("Podstawowe dane silnika "), TabDane));
    // Creates one read-only row and returns its field; rows appear in the order of the calls
    // below.
    const auto edit = [&](const char* name, const QString& caption) {
        auto* e = new QLineEdit(TabDane);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        form->addRow(caption, e);
        return e;
    };
    edTypSilnika = edit("edTypSilnika", QStringLiteral("Typ silnika"));
    edNapZnam = edit("edNapZnam", QStringLiteral("Napięcie znamionowe  U - [ V ]"));
    edMocZnam = edit("edMocZnam", QStringLiteral("Moc znamionowa   P - [ kW ]"));
    edPradZnam = edit("edPradZnam", QStringLiteral("Prąd znamionowy  I - [ A ]"));
    edSprawn = edit("edSprawn", QStringLiteral("Sprawność [ - ]"));
    edIP = edit("edIP", QStringLiteral("Stopień ochrony IP"));
    edKlasaIzol = edit("edKlasaIzol", QStringLiteral("Klasa izolacji"));
    edObroty = edit("edObroty", QStringLiteral("Obroty znamionowe  n - [ obr./min ]"));
    edCosFi = edit("edCosFi", QStringLiteral("Współczynnik mocy cos( fi ) - [ - ]"));
    edMasa = edit("edMasa", QStringLiteral("Masa  m - [ kg ]"));
    edMomentBezwl = edit("edMomentBezwl", QStringLiteral("Moment bezwładności J [ kg m2 ]"));
    edFreq = edit("edFreq", QStringLiteral("Częstotliwość znamionowa [ Hz ]"));
    Zakladki->addTab(TabDane, QStringLiteral("Dane"));
}

void TMotorForm::CreateCurvesTab()
{
    TabCharakterystyki = new QWidget(Zakladki);
    TabCharakterystyki->setObjectName(QStringLiteral("TabCharakterystyki"));
    Diagram = new TDiagram(TabCharakterystyki);
    Diagram->setObjectName(QStringLiteral("Diagram"));
    SetupCardDiagram(Diagram, 20, 80, 10, 90, 4);
    const auto curve = [this](const QColor& colour, double column, const QString& label, double x) {
        TDiagFunction* fn = NewCardCurve(&components_, Diagram, colour, column);
        // A provisional range, from a tenth to nine tenths of the axis: with a maximum of 50 the
        // curve runs from 5 to 45. ShowCurves replaces it with the range of the motor's own curve.
        fn->SetWholeRng(false);
        fn->SetMinXRDraw(0.1 * Diagram->GetMaxXR());
        fn->SetMaxXRDraw(0.9 * Diagram->GetMaxXR());
        NewCardLabel(&components_, Diagram, label, x, 98);
        return fn;
    };
    funI = curve(Qt::red, 8, QStringLiteral("I [A]"), 2);
    funCosFi = curve(Qt::blue, 18, QStringLiteral("cos(fi) [-]"), 12);
    // Power factor and efficiency are ratios, so their scale ends at 1 for every motor; current
    // and speed are rescaled in ShowCurves.
    funCosFi->SetMaxYR(1);
    funN = curve(Qt::darkGreen, 98, QStringLiteral("N [obr/min]"), 88);
    // The speed title, longest, ends at the chart's right edge: the
    // efficiency title stands clear left of it.
    funEta = curve(QColor(128, 0, 0), 88, QStringLiteral("Eta [-]"), 76);
    funEta->SetMaxYR(1);
    NewCardLabel(&components_, Diagram, QStringLiteral("P [kW]"), 45, 6);
    // The callbacks look up motor_ at each call, so they stay valid when SetMotor replaces the
    // motor, and give 0 while there is none.
    funI->OnValue = [this](double p, double& y) { y = motor_ ? motor_->GetI(p) : 0; };
    funCosFi->OnValue = [this](double p, double& y) { y = motor_ ? motor_->GetCosFi(p) : 0; };
    funN->OnValue = [this](double p, double& y) { y = motor_ ? motor_->GetN(p) : 0; };
    funEta->OnValue = [this](double p, double& y) { y = motor_ ? motor_->GetETA(p) : 0; };
    (new QVBoxLayout(TabCharakterystyki))->addWidget(Diagram);
    Zakladki->addTab(TabCharakterystyki, QStringLiteral("Charakterystyki"));
}

void TMotorForm::CreateDrawingTab()
{
    TabRysunek = new QWidget(Zakladki);
    TabRysunek->setObjectName(QStringLiteral("TabRysunek"));
    paintRysunek = new TPaintBox(TabRysunek);
    paintRysunek->setObjectName(QStringLiteral("paintRysunek"));
    paintRysunek->setAutoFillBackground(true);
    paintRysunek->setStyleSheet(QStringLiteral("background: white"));
    // Paints whatever drawing_ holds at that moment, and nothing when it is null.
    paintRysunek->OnPaint = [this](QPainter& canvas) {
        if (drawing_)
            drawing_->PaintTo(canvas, paintRysunek->rect(), false, true);
    };
    ZoomBtn = new QToolButton(TabRysunek);
    ZoomBtn->setObjectName(QStringLiteral("ZoomBtn"));
    ZoomBtn->setText(QStringLiteral("Powiększ"));
    connect(ZoomBtn, &QToolButton::clicked, this, [this] { ZoomBtnClick(); });
    auto* layout = new QVBoxLayout(TabRysunek);
    layout->addWidget(ZoomBtn, 0, Qt::AlignLeft);
    layout->addWidget(paintRysunek, 1);
    Zakladki->addTab(TabRysunek, QStringLiteral("Rysunek"));
}

void TMotorForm::CreateDescriptionTab()
{
    TabOpis = new QWidget(Zakladki);
    TabOpis->setObjectName(QStringLiteral("TabOpis"));
    obvOpis = new TObjectView(TabOpis);
    obvOpis->setObjectName(QStringLiteral("obvOpis"));
    btnInfo = new QPushButton(QStringLiteral("Dodatkowe\ninformacje"), TabOpis);
    btnInfo->setObjectName(QStringLiteral("btnInfo"));
    connect(btnInfo, &QPushButton::clicked, this, [this] { btnInfoClick(); });
    auto* layout = new QVBoxLayout(TabOpis);
    layout->addWidget(obvOpis, 1);
    layout->addWidget(btnInfo, 0, Qt::AlignLeft);
    Zakladki->addTab(TabOpis, QStringLiteral("Opis"));
}

void TMotorForm::SetMotor(TMotorElektr* motor)
{
    // The new reference is taken before the old one is released. If the same motor is set again
    // and the card holds its last reference, the reverse order would destroy it before use.
    if (motor)
        motor->AddRef();
    TMotorObject::SafeRelease(motor_);
    motor_ = motor;
    ShowMotor();
}

void TMotorForm::SetCaptionSzablon(const QString& value)
{
    captionSzablon_ = value;
    // Without a motor the template is just stored; ShowMotor applies it later.
    if (motor_)
        UpdateCaption();
}

QString MotorValueText(const TMotorObject& motor, const char* field, const QString& text)
{
    // A value missing from the table thus shows as an empty field, not as a zero that looks like
    // real data.
    return motor.IsBlank(QLatin1String(field)) ? QString() : text;
}

void TMotorForm::UpdateCaption()
{
    // Needs motor_ to be set, which both callers check. A motor without a maker leaves the first
    // placeholder empty.
    const QString maker = motor_->Producent() ? motor_->Producent()->GetShortName() : QString();
    setWindowTitle(Format(captionSzablon_, maker, motor_->GetNazwa()));
}

void TMotorForm::ShowMotor()
{
    if (!motor_)
        return;
    UpdateCaption();
    edTypSilnika->setText(motor_->GetNazwa());
    // Ties each field to its table column, which decides whether it is blank, and to its number of
    // decimals. The moment of inertia gets six, since a small value such as 0.0012 would vanish
    // with two.
    const struct {
        QLineEdit* edit;
        const char* field;
        double value;
        int decimals;
    } numbers[] = {{edNapZnam, "NAP", motor_->GetNAP(), 2},         {edMocZnam, "M_PZN", motor_->GetM_PZN(), 2},
                   {edPradZnam, "PRAD", motor_->GetPRAD(), 2},      {edSprawn, "ETAn", motor_->GetETAn(), 3},
                   {edObroty, "M_NZN", motor_->GetM_NZN(), 2},      {edCosFi, "COSF", motor_->GetCOSF(), 2},
                   {edMasa, "MASA", motor_->GetMasa(), 2},          {edMomentBezwl, "J", motor_->GetJ(), 6},
                   {edFreq, "FREK", motor_->GetFREK(), 2}};
    for (const auto& n : numbers)
        n.edit->setText(MotorValueText(*motor_, n.field, FixedFloat(n.value, n.decimals)));
    edIP->setText(motor_->GetIP());
    edKlasaIzol->setText(motor_->GetKlasa());
    ShowCurves();
    try {
        drawing_ = motor_->GetDrawing();
    } catch (const Exception&) {
        drawing_.reset();   // a motor outside any motor database has no drawing
    }
    // OnPaint reads drawing_, so the box must be repainted whether a drawing was found or not.
    paintRysunek->update();
    LoadDescription();
    UpdateInfoButton();
}

void TMotorForm::ShowCurves()
{
    const auto span = [](TDiagFunction* fn, const TRealFunctObject* curve) {
        fn->SetMinXRDraw(curve->XMin);
        fn->SetMaxXRDraw(curve->XMax);
    };
    // The current curve sets the load axis for the whole chart. Its range also serves the
    // efficiency, which has no curve object of its own here.
    if (const TRealFunctObject* i = motor_->FunI()) {
        Diagram->SetMaxXR(i->XMax);
        funI->AdjustMaxYR(i->YMax);
        span(funI, i);
        span(funEta, i);
    }
    // Just the range is set here, as the vertical scale of this curve is fixed at 1.
    if (const TRealFunctObject* cosFi = motor_->FunCosFi())
        span(funCosFi, cosFi);
    if (const TRealFunctObject* n = motor_->FunN()) {
        funN->AdjustMaxYR(n->YMax);
        span(funN, n);
    }
    // Repaints even when no curve was found, since the callbacks now answer for another motor.
    Diagram->Repaint();
}

void TMotorForm::LoadDescription()
{
    obvOpis->Clear();
    try {
        TDBMotors db(nullptr, motor_->Producent());
        TDataSet* a = db.GetA();
        // Name and type id are matched together, so a name found under two types still leads to
        // the right row.
        if (!a || !a->Locate(QStringLiteral("NAZWA;TYP_ID"), {motor_->GetNazwa(), motor_->GetID(0)}))
            return;
        db.LinkVariants();
        TTable* t = db.GetT();
        TTable* b = db.GetB();
        // The description is reached in two steps: the OPIS value in T is the key of a row in B. A
        // missing table, row, field or key leaves the view cleared.
        if (t && b && !t->IsEmpty() && t->FindField(QStringLiteral("OPIS"))
            && b->FindKey({t->FieldByName(QStringLiteral("OPIS"))->AsString()}))
            LoadObjectViewFromTable(obvOpis, b);
    } catch (const Exception&) {
        obvOpis->Clear();   // no description rather than no card
    }
}

void TMotorForm::UpdateInfoButton()
{
    const TBaseInfo* info = motor_->Producent() ? motor_->Producent()->GetBaseInfo(QStringLiteral("MOTORS")) : nullptr;
    const bool hasKey = info && !info->Ini().ReadString(QStringLiteral("FILES"), QStringLiteral("Links"), {}).isEmpty();
    // Two levels: the button is hidden when the maker's settings name no Links file, and shown but
    // disabled when this motor has no matching row there.
    btnInfo->setVisible(hasKey);
    if (!hasKey)
        return;
    const auto db = PositionedDB(*motor_);
    std::unique_ptr<TTable> links(info->OpenTable(QStringLiteral("Links"), nullptr));
    try {
        if (links)
            links->Open();
        btnInfo->setEnabled(db && links && LocateByIDs(db->GetA(), links.get(), 4));
    } catch (const Exception&) {
        btnInfo->setEnabled(false);
    }
}

QString TMotorForm::InfoTarget(QString& lastTried) const
{
    // Cleared first so that a return before the first attempt cannot hand back a stale path;
    // btnInfoClick puts this text in its message.
    lastTried.clear();
    const TBaseInfo* info = motor_ && motor_->Producent() ? motor_->Producent()->GetBaseInfo(QStringLiteral("MOTORS"))
                                                          : nullptr;
    const auto db = motor_ ? PositionedDB(*motor_) : nullptr;
    std::unique_ptr<TTable> links(info ? info->OpenTable(QStringLiteral("Links"), nullptr) : nullptr);
    // A database here implies both a motor and a maker, and a table implies info, so the code
    // below uses them without further tests.
    if (!db || !links)
        return {};
    try {
        links->Open();
        if (!LocateByIDs(db->GetA(), links.get(), 5))
            return {};
        const QString link = links->FieldByName(QStringLiteral("LINK"))->AsString().trimmed();
        const QString paths = QStringLiteral("PATHS");
        const QStringList values{info->Ini().ReadString(paths, QStringLiteral("HtmlPath"), {}),
                                 info->Ini().ReadString(paths, QStringLiteral("HtmlMot"), {})};
        QStringList drives = GetCDRomDrives().split(u';', Qt::SkipEmptyParts);
        // The empty entry makes the loop run once.
        if (drives.isEmpty())
            drives << QString();   // links that name no disc still resolve
        for (const QString& drive : drives) {
            // Values pair with names by position: the drive for CD_TARSL, then the two paths read
            // above.
            lastTried = ExpandPercentVars(link, {QStringLiteral("CD_TARSL"), QStringLiteral("HtmlPath"), QStringLiteral("HtmlMot")},
                                          QStringList{drive} + values);
            // The first drive that yields a target wins. With drives D: and E: and no hit on
            // either, lastTried ends as the attempt for E:.
            if (const QString target = SafeDocumentTarget(lastTried, motor_->Producent()->GetDir()); !target.isEmpty())
                return target;
        }
    } catch (const Exception&) {
    }
    // Reached when no drive gave a target or a table failed; lastTried keeps the last path formed,
    // if there was one.
    return {};
}

void TMotorForm::btnInfoClick()
{
    QString lastTried;
    const QString target = InfoTarget(lastTried);
    if (!target.isEmpty())
        OpenDocument(target);
    else
        ShowMessage(Format("Nie ma pliku %s.%sBrak płyty CD lub niewłaściwa płyta", lastTried, QStringLiteral("\n")));
}

QWidget* TMotorForm::ZoomBtnClick()
{
    // Without a drawing no window opens and the caller gets nullptr.
    return drawing_ && motor_ ? ShowRysForm(this, drawing_.get(), motor_->GetNazwa()) : nullptr;
}

void TMotorForm::ShowReport()
{
    // Later visits to the tab find report_ set and keep the existing sheet. Both pointers are
    // QPointers, so they turn null if the objects are deleted elsewhere.
    if (report_ || !motor_)
        return;
    report_ = new TRaportMotoru(this);
    report_->SetReportTitle(Format("Silnik: %s", motor_->GetNazwa()));
    // A plain pointer receives the result, as a QPointer cannot be passed where a reference to a
    // raw pointer is expected.
    TPodgladRaport* preview = nullptr;
    EmbedRaportPreview(this, report_, PanelDoWst, preview);
    preview_ = preview;
}

void TMotorForm::ClosePreview()
{
    // Both FormClose and the destructor come here. The flag is never cleared, so a nested or
    // second call returns at once.
    if (closingPreview_)
        return;
    closingPreview_ = true;
    if (preview_) {
        // The preview goes before the report it displays. Should closing already delete it,
        // preview_ is null and the delete does nothing.
        preview_->ClosePreview();
        delete preview_;
    }
    delete report_;
}

void TMotorForm::FormClose(QObject* sender, TCloseAction& action)
{
    // The preview is taken down before the base class acts on the close.
    ClosePreview();
    TVuxForm::FormClose(sender, action);
}
