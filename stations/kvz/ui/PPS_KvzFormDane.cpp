// The data tab of the Kvz window: inflow, levels, heads and ordinates with
// the tank and outlet pictures, and the inflow, discharge and settings
// panels.
#include "PPS_KvzForm.h"

#include "FlowUnits.h"
#include "KatGlyph.h"
#include "KvzDataSketch.h"
#include "PullOutPanel.h"
#include "StationFormParts.h"
#include "StationRoutines.h"
#include "SysUtils.h"
#include "TypedNumber.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

using StationForm::Aqua;
using StationForm::Colour;
using StationForm::Editable;

// The warning colour of MarkFields: a value outside its limits, or a pipe velocity under 0.8 m/s.
const QColor kRed(255, 0, 0);
// The sketch with the side column of flows and heads beside it; the
// panels come out below and over the sketch.
constexpr int kDanePageWidth = 1000;
// Wide enough for the fittings' names ("Rura PE 110").
constexpr int kElementComboWidth = 110;

// Runs its action on a click (or a double click) of the watched label.
class TClickAction : public QObject {
public:
    // The watched label is the parent, so the filter needs no other owner and is destroyed along
    // with the label. Nothing has to keep the pointer that new returns.
    TClickAction(QWidget* target, QEvent::Type type, std::function<void()> action)
        : QObject(target), type_(type), action_(std::move(action))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Compares the exact event type, so one class serves both the release on the tank picture
        // and the double clicks on the pipe and outlet pictures.
        if (e->type() == type_)
            action_();
        // Returning false lets the label and other filters still receive the event; returning true
        // would swallow it.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

// Makes an edit without a parent; the caller places it in a layout or calls setParent. The name is
// read as Latin-1 and must stay plain ASCII, while the hint is UTF-8 because it holds Polish
// letters.
QLineEdit* NewEdit(const char* name, const char* hint)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setToolTip(QString::fromUtf8(hint));
    e->setMaximumWidth(64);
    return e;
}

// A row of caption and edit in the grid's columns col, col + 1.
QLabel* AddRow(QGridLayout* g, int row, int col, const QString& caption, QWidget* field)
{
    // The caption is returned so that callers can keep it where its text changes later, as
    // FillUnitLabels does with the flow units and ShowTankPicture with LabGdna. Rows with a fixed
    // caption ignore the result.
    auto* l = new QLabel(caption);
    l->setBuddy(field);
    g->addWidget(l, row, col);
    g->addWidget(field, row, col + 1);
    return l;
}

// ComboChanged stores the chosen index, not the diameter, in the task. The order of kDrd is
// therefore part of the data: inserting or reordering items would give the stored indices another
// meaning.
QComboBox* DiameterCombo(const char* name)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    c->addItems(StationForm::kDrd);
    return c;
}

} // namespace

// Builds the controls first and binds them last: BindDane and the click actions use the pointers
// that the three Build methods set, so they must come after them. Every action reads GetTask()
// when it runs, which lets the page be built before a task is set.
QWidget* TPPS_KvzForm::BuildDane()
{
    auto* scroll = new QScrollArea;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabDane"));
    TloDaneKvz = new TKvzSketchBox(page);
    BuildSketchFields();
    BuildSideColumn(page);
    BuildPanels(page);
    scroll->setWidget(page);

    new TClickAction(TankImage, QEvent::MouseButtonRelease, [this] {
        // The tank can be picked by hand in manual mode only; under automatic design the click
        // does nothing. The refresh follows the dialog whatever its outcome.
        if (GetTask() && !GetTask()->AutomatycznyDoborZbiornika) {
            DialogZbiornik();
            RefreshView();
        }
    });
    new TClickAction(RuraImage, QEvent::MouseButtonDblClick, [this] {
        if (GetTask())
            SetSiphon(!GetTask()->CzyLewar);
    });
    new TClickAction(OutletImage, QEvent::MouseButtonDblClick, [this] {
        if (GetTask())
            SetStudnia(!GetTask()->CzyStudnia);
    });
    BindDane();
    return scroll;
}

// Lays the fields over the drawing at fixed pixel positions in the coordinates of TloDaneKvz, with
// no layout. Moving a level line in the drawing means moving the numbers here as well, since
// nothing ties the two together.
void TPPS_KvzForm::BuildSketchFields()
{
    QWidget* s = TloDaneKvz;
    QFont small = s->font();
    small.setPointSizeF(8);
    s->setFont(small);
    // Makes an empty picture label. Its image is loaded later by the Show methods and stretched to
    // the rectangle, so the rectangle, not the bitmap, sets the size on the sketch.
    const auto picture = [s](const char* name, const char* hint, const QRect& r) {
        auto* l = new QLabel(s);
        l->setObjectName(QLatin1String(name));
        l->setToolTip(QString::fromUtf8(hint));
        l->setGeometry(r);
        l->setScaledContents(true);
        return l;
    };
    TankImage = picture("TankImage", "Wybór zbiornika (dobór ręczny)", {100, 140, 120, 228});
    RuraImage = picture("RuraImage", "Tłoczenie proste lub lewarowe (dwuklik zmienia)", {460, 128, 135, 82});
    OutletImage = picture("OutletImage", "Wylot do studni lub kolektora (dwuklik zmienia)", {596, 190, 80, 110});
    Chmury = {picture("Chmura1", "Wody deszczowe", {95, 8, 90, 50}), picture("Chmura2", "Wody deszczowe", {160, 62, 90, 50})};
    // The edits sit by their lines; each caption says the unit.
    const auto edit = [s](QLineEdit*& e, const char* name, const char* hint, const QRect& r) {
        e = NewEdit(name, hint);
        e->setParent(s);
        // Lifts the 64-pixel limit set by NewEdit, so that the rectangle alone decides the width.
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        e->setGeometry(r);
    };
    // Places a caption by its top left corner or, when rightAligned, by its top right corner. In
    // the second case the text grows to the left and keeps its distance from the edit beside it.
    const auto caption = [s](const QString& text, QPoint at, bool rightAligned = false) {
        auto* l = new QLabel(text, s);
        // Must come before the move: the right-aligned case subtracts the label's width, which
        // fits the text only after adjustSize.
        l->adjustSize();
        l->move(rightAligned ? at - QPoint(l->width(), 0) : at);
        // A caption on a dimension line breaks it.
        l->setAutoFillBackground(true);
        return l;
    };
    // The usual size of an edit on the sketch. The edit lambda has a parameter of the same name,
    // but the rectangles passed to it use this size.
    const QSize e(54, 19);
    edit(EditQs, "EditQs", "Maksymalny godzinowy dopływ ścieków", {{2, 234}, e});
    LabQsJedn = caption(QStringLiteral("Qs [m3/h]"), {2, 218});
    ComboDrd = DiameterCombo("ComboDrd");
    ComboDrd->setParent(s);
    ComboDrd->setToolTip(QStringLiteral("Średnica rurociągu dopływowego"));
    ComboDrd->setGeometry(2, 282, 62, 20);
    caption(QStringLiteral("Drd [mm]"), {2, 267});
    edit(EditRz_terenu, "EditRz_terenu", "Rzędna terenu", {{2, 138}, e});
    caption(QStringLiteral("Rz terenu [m]"), {2, 122});
    edit(EditH2, "EditH2", "Wysokość włazu nad terenem", {{44, 196}, QSize(50, 19)});
    caption(QStringLiteral("H2 [m]"), {2, 198});
    // Hdop, Halarm, HRet, Hmin between their level lines.
    const struct {
        QLineEdit*& edit;
        const char *name, *hint, *caption;
        int top;
    } chain[] = {{EditHnapl, "EditHnapl", "Wysokość napływu", "Hnapł [m]", 267},
                 {EditHAlarm, "EditHAlarm", "Wysokość alarmowa", "Halarm [m]", 288},
                 {EditHRet, "EditHRet", "Wysokość retencyjna", "HRet [m]", 314},
                 {EditHmin, "EditHmin", "Minimalny poziom cieczy", "Hmin [m]", 345}};
    // The table holds references to the member pointers, so the call to edit fills the members
    // themselves. Captions sit 2 pixels lower than their edits to line up with the typed text.
    for (const auto& c : chain) {
        edit(c.edit, c.name, c.hint, {{316, c.top}, e});
        caption(QString::fromUtf8(c.caption), {224, c.top + 2});
    }
    // Ordinates right of their level arrows, captions above the lines.
    const struct {
        QLineEdit*& edit;
        const char *name, *hint, *caption;
        int line;
    } levels[] = {{EditRz_tlocz, "EditRz_tlocz", "Rzędna osi króćca tłocznego", "Rz tłocz [m]", 232},
                  {EditRz_dopl, "EditRz_dopl", "Rzędna dna króćca dopływu", "Rz dopływu [m]", 266},
                  {EditRzAlarm, "EditRzAlarm", "Rzędna poziomu alarmowego", "Rz alarm [m]", 287},
                  {EditRz_max, "EditRz_max", "Rzędna poziomu załączenia pompy", "Rz max [m]", 308},
                  {EditRz_min, "EditRz_min", "Rzędna poziomu wyłączenia pompy", "Rz min [m]", 340},
                  {EditRz_dna, "EditRz_dna", "Rzędna dna zbiornika", "Rz dna [m]", 368}};
    // An edit is 19 pixels high and starts 10 above its line, so it is centred on it: for the line
    // at 232 it covers 222 to 240. The caption starts at x 484, 2 pixels past the edit's right end
    // (428 + 54), and at y 216.
    for (const auto& l : levels) {
        edit(l.edit, l.name, l.hint, {{428, l.line - 10}, e});
        caption(QString::fromUtf8(l.caption), {484, l.line - 16});
    }
    edit(EditRz_posadowienia, "EditRz_posadowienia", "Rzędna posadowienia zbiornika", {{428, 379}, e});
    LabRzPosadowienia = caption(QStringLiteral("Rz posadowienia [m]"), {426, 381}, true);
    edit(EditLtlocz, "EditLtlocz", "Długość rurociągu tłocznego", {{420, 6}, QSize(50, 19)});
    caption(QStringLiteral("L tłocz [m]"), {418, 8}, true);
    edit(EditDoLewara, "EditDoLewara", "Długość rurociągu do lewara", {{395, 26}, QSize(44, 19)});
    LabDoLewara = caption(QStringLiteral("Do lewara [m]"), {393, 28}, true);
    edit(EditZaLewarem, "EditZaLewarem", "Długość rurociągu za lewarem", {{545, 26}, QSize(44, 19)});
    LabZaLewarem = caption(QStringLiteral("Za lewarem [m]"), {543, 28}, true);
    edit(EditRzMax, "EditRzMax", "Rzędna szczytu lewara", {{660, 102}, e});
    LabRzMax = caption(QStringLiteral("Rz max [m]"), {660, 86});
    edit(EditHmax, "EditHmax", "Wysokość lewara nad wylotem", {{680, 126}, QSize(50, 19)});
    LabHmax = caption(QStringLiteral("H max [m]"), {678, 128}, true);
    edit(EditRz_kol, "EditRz_kol", "Rzędna wylotu rurociągu tłocznego", {{676, 164}, e});
    caption(QStringLiteral("Rz wylotu [m]"), {674, 166}, true);
    edit(EditHg, "EditHg", "Geometryczna wysokość podnoszenia", {{680, 200}, QSize(50, 19)});
    caption(QStringLiteral("Hg [m]"), {682, 186});
    edit(EditPzt, "EditPzt", "Ciśnienie w kolektorze tłocznym", {{680, 260}, e});
    LabPzt = caption(QStringLiteral("Pkt [MPa]"), {680, 244});
    edit(EditZamarz, "EditZamarz", "Rurociąg tłoczny powyżej głębokości przemarzania", {{300, 190}, QSize(50, 19)});
    LabZamarz = caption(QStringLiteral("Przykrycie [m]"), {300, 174});
}

// Fills the strip from x 758 to 994, to the right of the sketch and inside kDanePageWidth. The
// captions of the flows and of the bottom thickness are kept in members because their texts change
// with the flow unit and the tank type.
void TPPS_KvzForm::BuildSideColumn(QWidget* page)
{
    NazwaZbiornika = new QLabel(page);
    NazwaZbiornika->setObjectName(QStringLiteral("NazwaZbiornika"));
    NazwaZbiornika->setFrameShape(QFrame::Panel);
    NazwaZbiornika->setAlignment(Qt::AlignCenter);
    NazwaZbiornika->setGeometry(758, 4, 236, 22);
    LabDaneOznacz = new QLabel(page);
    LabDaneOznacz->setObjectName(QStringLiteral("LabDaneOznacz"));
    LabDaneOznacz->setGeometry(758, 30, 236, 18);
    LabSterReczne = new QLabel(QStringLiteral(" Sterowanie ręczne "), page);
    LabSterReczne->setStyleSheet(QStringLiteral("color: red;"));
    LabSterReczne->setGeometry(758, 50, 236, 18);
    auto* dane = new QGroupBox(QStringLiteral("Wydajność i wysokości"), page);
    auto* g = new QGridLayout(dane);
    int row = 0;
    EditQwp = NewEdit("EditQwp", "Wymagana wydajność pompowni");
    LabQwpJed = AddRow(g, row++, 0, QStringLiteral("Qwp [m3/h]"), EditQwp);
    EditQw = NewEdit("EditQw", "Wymagana wydajność pompy");
    LabQwJed = AddRow(g, row++, 0, QStringLiteral("Qw [m3/h]"), EditQw);
    EditHw = NewEdit("EditHw", "Wymagana wysokość podnoszenia");
    AddRow(g, row++, 0, QStringLiteral("Hw [m]"), EditHw);
    EditHst = NewEdit("EditHst", "Wysokość strat ciśnienia na tłoczeniu");
    AddRow(g, row++, 0, QStringLiteral("Hst [m]"), EditHst);
    EditHsw = NewEdit("EditHsw", "Straty w pionie tłocznym");
    AddRow(g, row++, 0, QStringLiteral("Hsw [m]"), EditHsw);
    EditHgeo = NewEdit("EditHgeo", "Geometryczna wysokość podnoszenia");
    AddRow(g, row++, 0, QStringLiteral("Hg [m]"), EditHgeo);
    EditHZbior = NewEdit("EditHZbior", "Wysokość zbiornika");
    AddRow(g, row++, 0, QStringLiteral("Hzb [m]"), EditHZbior);
    EditGdna = NewEdit("EditGdna", "Grubość dna zbiornika");
    LabGdna = AddRow(g, row++, 0, QStringLiteral("G dna [m]"), EditGdna);
    // The group box is not in a layout of the page, so it takes its height from its own grid. This
    // has to stay after the last AddRow, or the later rows would not be counted.
    dane->setGeometry(758, 72, 236, dane->sizeHint().height());
}

// Creates the three pull-out panels, gives each its shown and hidden place, and sizes the page
// around them. The contents go in before the placing because the panels are measured by
// adjustSize.
void TPPS_KvzForm::BuildPanels(QWidget* page)
{
    PanDoplyw = new TPullOutPanel(QStringLiteral("PanDoplyw"), QStringLiteral("Dopływy"), QStringLiteral("Dopływy"), page);
    PanDoplyw->Content()->addWidget(BuildInflows());
    PanTlocz = new TPullOutPanel(QStringLiteral("PanTlocz"), QStringLiteral("Tłoczenie"), QStringLiteral("Tłoczenie"), page);
    PanTlocz->Content()->addWidget(BuildDischarge());
    PanUstaw = new TPullOutPanel(QStringLiteral("PanUstaw"), QString(), QStringLiteral("Ustawienia"), page);
    PanUstaw->Content()->addWidget(BuildSettings());
    // Hidden, the toggle buttons stand one under another at the tab's edge.
    // Shown, the three stand in a row under the sketch: the inflows beside
    // the settings, not over them nor over the sketch's levels.
    const struct {
        TPullOutPanel* panel;
        QPoint shown;
        int hiddenTop;
    } places[] = {{PanTlocz, {0, 400}, 24}, {PanUstaw, {359, 400}, 48}, {PanDoplyw, {541, 400}, 0}};
    // The order of the table matters: PanUstaw must be sized and moved before PanDoplyw, whose
    // place is worked out from the right edge of PanUstaw.
    for (const auto& p : places) {
        p.panel->adjustSize();
        // PanDoplyw stands at x 541 or 4 pixels past the right edge of PanUstaw, whichever is
        // further right. If wider fonts push that edge to 600, the panel moves to 604 instead of
        // covering the settings.
        const QPoint shown(p.panel == PanDoplyw ? std::max(p.shown.x(), PanUstaw->geometry().right() + 4) : p.shown.x(),
                           p.shown.y());
        p.panel->SetPlaces(shown, p.hiddenTop);
        p.panel->move(shown);
    }
    // The page reaches to the panels shown.
    QRect all(0, 0, kDanePageWidth, 0);
    // The starting rectangle has no height but is 1000 wide, so Qt does not treat it as null and
    // the union keeps its width. The page is thus at least 1003 pixels wide (999 + 4), and wider
    // if a panel reaches further.
    for (const auto& p : places)
        all |= p.panel->geometry();
    page->setFixedSize(all.right() + 4, all.bottom() + 4);
}

// Builds one grid row for each inflow, then rows for the Rozdzielnica and Wentylacja positions.
// The values are filled by ShowInflows and by the bindings of BindDane; here only the two inflow
// check boxes and the angle button are connected.
QWidget* TPPS_KvzForm::BuildInflows()
{
    auto* box = new QWidget;
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Kąt [°]")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Średnica [mm]")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Rzędna [m]")), 0, 3);
    auto* dolny = new QCheckBox(QStringLiteral("Dolny 1"));
    // Inflow 1 cannot be switched off: its box is ticked and disabled, and it has no flag in the
    // task as CzyDopl2 and CzyDopl3 are for the others.
    dolny->setChecked(true);
    dolny->setEnabled(false);
    g->addWidget(dolny, 1, 0);
    EditKat1 = NewEdit("EditKat1", "Kąt dopływu 1");
    EditDrd1 = NewEdit("EditDrd1", "Średnica dopływu 1");
    EditRzDop1 = NewEdit("EditRzDop1", "Rzędna dna króćca dopływu 1");
    // Both only mirror the main inflow. Its diameter is chosen in ComboDrd and its ordinate typed
    // in EditRz_dopl on the sketch.
    EditDrd1->setReadOnly(true);
    EditRzDop1->setReadOnly(true);
    g->addWidget(EditKat1, 1, 1);
    g->addWidget(EditDrd1, 1, 2);
    g->addWidget(EditRzDop1, 1, 3);
    CheckDopl2 = new QCheckBox(QStringLiteral("Górny 2"));
    CheckDopl2->setObjectName(QStringLiteral("CheckDopl2"));
    CheckDopl3 = new QCheckBox(QStringLiteral("Górny 3"));
    CheckDopl3->setObjectName(QStringLiteral("CheckDopl3"));
    EditKat2 = NewEdit("EditKat2", "Kąt dopływu 2");
    EditKat3 = NewEdit("EditKat3", "Kąt dopływu 3");
    cbDrd2 = DiameterCombo("cbDrd2");
    cbDrd3 = DiameterCombo("cbDrd3");
    EditRzDop2 = NewEdit("EditRzDop2", "Rzędna dna króćca dopływu 2");
    EditRzDop3 = NewEdit("EditRzDop3", "Rzędna dna króćca dopływu 3");
    g->addWidget(CheckDopl2, 2, 0);
    g->addWidget(EditKat2, 2, 1);
    g->addWidget(cbDrd2, 2, 2);
    g->addWidget(EditRzDop2, 2, 3);
    g->addWidget(CheckDopl3, 3, 0);
    g->addWidget(EditKat3, 3, 1);
    g->addWidget(cbDrd3, 3, 2);
    g->addWidget(EditRzDop3, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Rozdzielnica")), 4, 0);
    EditKatRozdziel = NewEdit("EditKatRozdziel", "Kąt położenia rozdzielnicy");
    g->addWidget(EditKatRozdziel, 4, 1);
    EditLrozdziel = NewEdit("EditLrozdziel", "Odległość rozdzielnicy [m]");
    g->addWidget(EditLrozdziel, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("Wentylacja")), 5, 0);
    EditKatWentyl = NewEdit("EditKatWentyl", "Kąt położenia wentylacji");
    g->addWidget(EditKatWentyl, 5, 1);
    EditLwentyl = NewEdit("EditLwentyl", "Odległość wentylacji [m]");
    g->addWidget(EditLwentyl, 5, 3);
    g->addWidget(new QLabel(QStringLiteral("Odległość [m]")), 6, 3);
    sbKat = new QPushButton;
    sbKat->setObjectName(QStringLiteral("sbKat"));
    sbKat->setToolTip(QStringLiteral("Kąty dopływu"));
    sbKat->setFixedSize(64, 64);
    sbKat->setIconSize(QSize(60, 60));
    // The button spans grid rows 1 to 3, beside the three inflows whose angles its icon shows.
    g->addWidget(sbKat, 1, 4, 3, 1);
    connect(sbKat, &QPushButton::clicked, this, [this] {
        if (GetTask())
            SbKatClick();
    });
    // Ties a check box to a flag of the task. The clicked signal comes from the user alone, so the
    // setChecked calls of ShowInflows do not write the task again.
    const auto flag = [this](QCheckBox* box, bool TPPS_KvzZad::*field) {
        connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
            GetTask()->*field = on;
            Committed();
        });
    };
    flag(CheckDopl2, &TPPS_KvzZad::CzyDopl2);
    flag(CheckDopl3, &TPPS_KvzZad::CzyDopl3);
    return box;
}

// Builds a row for the riser and one for each of three pipes: choice, count or length, velocity
// and loss. Users change the combo boxes and the pipe lengths; the other edits show results filled
// by ShowPipes.
QWidget* TPPS_KvzForm::BuildDischarge()
{
    auto* box = new QWidget;
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Element")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Ilość / L [m]")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("v [m/s]")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Opory [m]")), 0, 3);
    CBoxPion = new QComboBox;
    CBoxPion->setObjectName(QStringLiteral("CBoxPion"));
    CBoxPion->setToolTip(QStringLiteral("Pion tłoczny"));
    // Default items for when the fittings table gives none. The position counts: ShowPipes selects
    // item GetTypPio() - 1, so type 3 is the item at index 2, "80".
    CBoxPion->addItems({"50", "65", "80", "100", "125", "150", "200"});
    CBoxPion->setMinimumWidth(kElementComboWidth);
    g->addWidget(CBoxPion, 1, 0);
    EditPionIlosc = NewEdit("EditPionIlosc", "Liczba pracujących pionów");
    EditPionPred = NewEdit("EditPionPred", "Prędkość w pionie");
    EditPionOpor = NewEdit("EditPionOpor", "Straty w pionie");
    g->addWidget(EditPionIlosc, 1, 1);
    g->addWidget(EditPionPred, 1, 2);
    g->addWidget(EditPionOpor, 1, 3);
    for (int i = 0; i < 3; ++i) {
        auto* c = new QComboBox;
        c->setObjectName(QStringLiteral("CBoxRura%1").arg(i + 1));
        c->setToolTip(QStringLiteral("Rura %1 rurociągu tłocznego").arg(i + 1));
        c->addItems({"50", "65", "80", "100", "125", "150", "200", "250", "300", "400", "450"});
        c->setMinimumWidth(kElementComboWidth);
        CBoxRura[size_t(i)] = c;
        // Pipes are numbered from 1 in object names and in the task's methods, but from 0 in the
        // arrays. The joined name is a temporary that lives until the statement ends, long enough
        // because NewEdit stores a copy of it.
        const QByteArray n = QByteArray::number(i + 1);
        EditRuraIlosc[size_t(i)] = NewEdit(("EditRuraIlosc" + n).constData(), "Długość rury");
        EditRuraPred[size_t(i)] = NewEdit(("EditRuraPred" + n).constData(), "Prędkość w rurze");
        EditRuraOpor[size_t(i)] = NewEdit(("EditRuraOpor" + n).constData(), "Straty w rurze");
        g->addWidget(c, i + 2, 0);
        g->addWidget(EditRuraIlosc[size_t(i)], i + 2, 1);
        g->addWidget(EditRuraPred[size_t(i)], i + 2, 2);
        g->addWidget(EditRuraOpor[size_t(i)], i + 2, 3);
        // Uses activated, which is sent for the user's choice and not for setCurrentIndex, so
        // refilling the combo box in ShowPipes does not choose a pipe again. The number i is
        // captured by value and passed on counted from 1.
        connect(c, qOverload<int>(&QComboBox::activated), this, [this, i](int index) { ChoosePipe(i + 1, index); });
    }
    // The three length edits are left out on purpose: they take input, and MarkFields decides
    // whether each one does.
    for (QLineEdit* e : {EditPionIlosc, EditPionPred, EditPionOpor, EditRuraPred[0], EditRuraPred[1], EditRuraPred[2],
                         EditRuraOpor[0], EditRuraOpor[1], EditRuraOpor[2]})
        e->setReadOnly(true);
    connect(CBoxPion, qOverload<int>(&QComboBox::activated), this, [this](int index) { ChooseRiser(index); });
    auto* buttons = new QHBoxLayout;
    SpeedBut1rura = new QPushButton(QStringLiteral("1 rurociąg"));
    SpeedBut2rury = new QPushButton(QStringLiteral("2 rurociągi"));
    SpeedBut1rura->setToolTip(QStringLiteral("Pojedynczy rurociąg tłoczny"));
    SpeedBut2rury->setToolTip(QStringLiteral("Podwójny rurociąg tłoczny"));
    for (QPushButton* b : {SpeedBut1rura, SpeedBut2rury}) {
        b->setCheckable(true);
        buttons->addWidget(b);
    }
    connect(SpeedBut1rura, &QPushButton::clicked, this, [this] { SetSingleDischarge(true); });
    connect(SpeedBut2rury, &QPushButton::clicked, this, [this] { SetSingleDischarge(false); });
    WlaczKOP = new QPushButton(QStringLiteral("OPORY"));
    WlaczKOP->setObjectName(QStringLiteral("WlaczKOP"));
    WlaczKOP->setToolTip(QStringLiteral("Rurociąg tłoczny i jego opory"));
    connect(WlaczKOP, &QPushButton::clicked, this, [this] { OporyClick(); });
    buttons->addWidget(WlaczKOP);
    g->addLayout(buttons, 5, 0, 1, 4);
    return box;
}

// The two buttons are opposites of one flag: outside the traffic path is CzyTeren true, inside it
// false. Typing H2 sets the same flag through its binding in BindDane.
QWidget* TPPS_KvzForm::BuildSettings()
{
    QGroupBox* box = StationForm::ChoicePair(nullptr, "Położenie przepompowni", RBPozaCiagiem,
                                             "Poza ciągiem komunikacyjnym", RBWCiagu, "W ciągu komunikacyjnym");
    connect(RBPozaCiagiem, &QRadioButton::clicked, this, [this] { SetTeren(true); });
    connect(RBWCiagu, &QRadioButton::clicked, this, [this] { SetTeren(false); });
    return box;
}

// The common case of an editable number: it is read from and written to a plain field of the task
// in the unit shown. The followUp derives whatever else depends on the new value; pass nullptr if
// nothing does. Values reached through accessors are bound directly with edits_.Bind.
void TPPS_KvzForm::Bind(QLineEdit* e, const TNumberField& number, double TPPS_KvzZad::*field, int decimals,
                        std::function<void()> followUp)
{
    SetNumberField(e, number);
    edits_.Bind(
        e, [this, field] { return GetTask()->*field; }, [this, field](double v) { GetTask()->*field = v; }, decimals,
        std::move(followUp), [this] { Committed(); });
}

// Like Bind, but for flows, which the task keeps in m3/h while the edit works in the program's
// flow unit. If that unit were l/s, typing 10 would store 36. The lambda keeps the bare name
// pointer, so pass a string literal or something else that outlives the form.
void TPPS_KvzForm::BindFlow(QLineEdit* e, const char* name, double TPPS_KvzZad::*field,
                            std::function<void()> followUp)
{
    // The field description is given as a function, not as a value, because its content depends on
    // the flow unit, which can change while the window is open.
    SetNumberField(e, [name] { return FlowField(QString::fromLatin1(name)); });
    edits_.Bind(
        e, [this, field] { return M3hToFlowUnit(GetTask()->*field); },
        [this, field](double v) { GetTask()->*field = FlowUnitToM3h(v); }, 2, std::move(followUp),
        [this] { Committed(); });
    edits_.ShowAsFlow(e);
}

// Binds a result: the edit is filled from get but is read-only, and its setter does nothing. Use
// it for values the task computes, so that no typed text can reach them.
void TPPS_KvzForm::Show(QLineEdit* e, int decimals, std::function<double()> get)
{
    e->setReadOnly(true);
    edits_.Bind(e, std::move(get), [](double) {}, decimals, nullptr, nullptr);
}

// Handles the whole edit itself instead of going through edits_, so the text must be filled
// elsewhere; ShowInflows does that. Every path that gets past the first check ends in RefreshView
// or Committed, which leaves no unaccepted text standing.
void TPPS_KvzForm::BindStrict(QLineEdit* e, const TNumberField& number, double TPPS_KvzZad::*field, int decimals)
{
    SetNumberField(e, number);
    connect(e, &QLineEdit::editingFinished, this, [this, e, field, decimals] {
        // editingFinished also arrives when the edit merely loses focus. The disabled check
        // matters because ShowInflows writes "brak" into switched-off fields, which must not be
        // parsed as a number.
        if (IsUpdating() || !GetTask() || e->isReadOnly() || !e->isEnabled())
            return;
        double typed = 0;
        // A refused text is replaced by the task's value through the refresh, and the task stays
        // as it was.
        if (!AcceptNumberEdit(e, typed)) {
            RefreshView();
            return;
        }
        const double scale = std::pow(10.0, decimals);
        // Rounds to the decimals kept. With decimals 0, 45.3 becomes 45; under the default
        // rounding mode halves go to the even neighbour, so 44.5 gives 44 and 45.5 gives 46.
        const double v = std::nearbyint(typed * scale) / scale;
        // No change after rounding, so nothing is committed. The refresh is still needed: with 45
        // stored and "45.3" typed, the edit has to go back to 45.
        if (v == GetTask()->*field) {
            RefreshView();
            return;
        }
        GetTask()->*field = v;
        Committed();
    });
}

// Writes a diameter choice to the task, then recalculates before Committed, so that the results
// belong to the new diameter.
void TPPS_KvzForm::ComboChanged(QComboBox* combo, qint32 TPPS_KvzZad::*field)
{
    TPPS_KvzZad* t = GetTask();
    // currentIndexChanged is also sent when code fills the combo box, so a refresh must be ignored
    // here or it would start a calculation of its own. An empty choice (-1) and the value already
    // stored are skipped too.
    if (!t || IsUpdating() || combo->currentIndex() < 0 || combo->currentIndex() == t->*field)
        return;
    t->*field = combo->currentIndex();
    Recalculate();
    Committed();
}

// Connects the edits and diameter combo boxes of the tab to the task. Levels are kept twice, as
// ordinates and as the heights between them, so a handler that changes an ordinate first derives
// the heights next to it and then recalculates. Keep that order, or the calculation would run on
// the old heights.
void TPPS_KvzForm::BindDane()
{
    const auto recalc = [this] { Recalculate(); };
    // For inputs that bear on the discharge side as well as the levels: the riser is built again
    // after the recalculation, from the state that leaves behind. The plain recalc is for inputs
    // that leave the riser alone.
    const auto recalcRiser = [this] {
        Recalculate();
        Riser();
    };
    BindFlow(EditQs, "Qs", &TPPS_KvzZad::Qs, recalcRiser);
    BindFlow(EditQwp, "Qwp", &TPPS_KvzZad::Qwp, nullptr);
    // Qw goes through GetQw and SetQw rather than a plain field, so BindFlow cannot be used and
    // its steps are repeated here with the accessors.
    SetNumberField(EditQw, [] { return FlowField(QStringLiteral("Qw")); });
    edits_.Bind(
        EditQw, [this] { return M3hToFlowUnit(GetTask()->GetQw()); },
        [this](double v) { GetTask()->SetQw(FlowUnitToM3h(v)); }, 2, nullptr, [this] { Committed(); });
    edits_.ShowAsFlow(EditQw);
    for (QLineEdit* e : {EditQwp, EditQw})
        WidenForNumberField(e);
    Show(EditHw, 2, [this] { return GetTask()->GetHw(); });
    Show(EditHst, 2, [this] { return GetTask()->GetHst(); });
    // The geometric head appears twice, on the sketch and in the side column. Both edits read the
    // same GetHg and so agree after a refresh.
    Show(EditHg, 2, [this] { return GetTask()->GetHg(); });
    Show(EditHgeo, 2, [this] { return GetTask()->GetHg(); });
    Show(EditHsw, 2, [this] { return GetTask()->GetHstWew(); });
    // The height is measured down from the tank's top, and Hdop takes what is left below the
    // inflow. With terrain 100.00, H2 0.25 and Hzb 5.00 the underside is at 95.25. Adding a bottom
    // of 0.15, Hmin 0.40, HRet 0.50 and Halarm 0.20 gives 96.50, so an inflow at 97.50 leaves Hdop
    // 1.00. A negative result is stored as it is, and MarkFields shows it red.
    Bind(EditHZbior, {"Hzb [m]", 0, FieldRange::kHeight}, &TPPS_KvzZad::Hzb, 2, [this] {
        TPPS_KvzZad* t = GetTask();
        t->Hdop = t->Rz_dopl - (t->GetGr_dna() + (t->Rz_terenu + t->H2 - t->Hzb) + t->GetHmin() + t->HRet + t->Halarm);
    });
    Bind(EditRz_terenu, {"Rz terenu [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_terenu, 2, recalcRiser);
    // Below the terrain in a traffic path (the position stores -0.25 there).
    Bind(EditH2, {"H2 [m]", -FieldRange::kHeight, FieldRange::kHeight}, &TPPS_KvzZad::H2, 2, [this] {
        // The sign of H2 decides the position: 0.25 means outside the traffic path, while 0 and
        // below count as inside it. The flag is set before the recalculation, which then sees both
        // values in step.
        GetTask()->CzyTeren = GetTask()->H2 > 0;
        Recalculate();
    });
    SetNumberField(EditHmin, {QStringLiteral("Hmin [m]"), 0, FieldRange::kHeight});
    // Hmin is set through SetHmin, and the recalculation sits in the setter itself instead of a
    // followUp.
    edits_.Bind(
        EditHmin, [this] { return GetTask()->GetHmin(); },
        [this](double v) {
            GetTask()->SetHmin(v);
            Recalculate();
        },
        2, nullptr, [this] { Committed(); });
    Bind(EditHRet, {"HRet [m]", 0, FieldRange::kHeight}, &TPPS_KvzZad::HRet, 2, recalc);
    Bind(EditHAlarm, {"Halarm [m]", 0, FieldRange::kHeight}, &TPPS_KvzZad::Halarm, 2, recalc);
    Bind(EditHnapl, {"Hnapł [m]", 0, FieldRange::kHeight}, &TPPS_KvzZad::Hdop, 2, recalc);
    // Moving the bottom keeps Hmin, HRet and Halarm and lets Hdop absorb the change. With the
    // inflow at 97.50 and those heights adding up to 1.10, a bottom at 95.40 gives Hdop 1.00 and
    // one at 95.60 gives 0.80.
    Bind(EditRz_dna, {"Rz dna [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_dna, 2, [this] {
        TPPS_KvzZad* t = GetTask();
        t->Hdop = t->Rz_dopl - (t->Rz_dna + t->GetHmin() + t->HRet + t->Halarm);
        Recalculate();
    });
    // The switch-off level changes the retention height alone: with Rz_max 96.30, moving Rz_min
    // from 95.80 to 95.90 turns HRet from 0.50 into 0.40. Hmin is not derived here.
    Bind(EditRz_min, {"Rz min [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_min, 2, [this] {
        GetTask()->HRet = GetTask()->Rz_max - GetTask()->Rz_min;
        Recalculate();
    });
    // The switch-on level lies between two heights, so what one gains the other loses. With the
    // alarm at 96.50 and Rz_min at 95.80, lowering Rz_max from 96.30 to 96.20 changes Halarm from
    // 0.20 to 0.30 and HRet from 0.50 to 0.40; their sum stays 0.70.
    Bind(EditRz_max, {"Rz max [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_max, 2, [this] {
        TPPS_KvzZad* t = GetTask();
        t->Halarm = t->Rz_alarm - t->Rz_max;
        t->HRet = t->Rz_max - t->Rz_min;
        Recalculate();
    });
    // The alarm level divides the space between the inflow and Rz_max. With these at 97.50 and
    // 96.30, an alarm at 96.60 gives Hdop 0.90 and Halarm 0.30. An alarm above the inflow makes
    // Hdop negative, which MarkFields shows red.
    Bind(EditRzAlarm, {"Rz alarm [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_alarm, 2, [this] {
        TPPS_KvzZad* t = GetTask();
        t->Hdop = t->Rz_dopl - t->Rz_alarm;
        t->Halarm = t->Rz_alarm - t->Rz_max;
        Recalculate();
    });
    Bind(EditRz_dopl, {"Rz dopływu [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_dopl, 2, recalcRiser);
    Bind(EditRz_tlocz, {"Rz tłocz [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_tlocz, 2, recalcRiser);
    Bind(EditRz_kol, {"Rz wylotu [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_kolt, 2, recalcRiser);
    Bind(EditPzt, {"Pkt [MPa]", 0, FieldRange::kPressureMPa}, &TPPS_KvzZad::Pzt, 3, recalcRiser);
    // A steel tank shows its foundation's height here, read only.
    SetNumberField(EditGdna, {QStringLiteral("G dna [m]"), 0, FieldRange::kHeight});
    // The getter switches on the tank type but the setter always writes the bottom thickness.
    // ShowTankPicture disables the edit for steel tanks, which keeps a foundation height from
    // being typed into Gr_dna; keep the two conditions alike.
    edits_.Bind(
        EditGdna, [this] { return GetTask()->TypZbStr.startsWith(QLatin1String("Stal")) ? GetTask()->FundGrub
                                                                                        : GetTask()->GetGr_dna(); },
        [this](double v) {
            GetTask()->SetGr_dna(v);
            Recalculate();
        },
        2, nullptr, [this] { Committed(); });
    Bind(EditRzMax, {"Rz lewara [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_TloMax, 2, recalc);
    Bind(EditDoLewara, {"Do lewara [m]", 0, FieldRange::kLength}, &TPPS_KvzZad::DoLewara, 0, recalc);
    Show(EditZaLewarem, 0, [this] { return GetTask()->LengthAfterSiphon(); });
    Show(EditLtlocz, 0, [this] { return GetTask()->GetTloczDlug(); });
    Show(EditRz_posadowienia, 2, [this] { return GetTask()->FoundationLevel(); });
    Show(EditHmax, 2, [this] { return GetTask()->SiphonExtraHead(); });
    // The soil cover over the discharge pipe, terrain minus pipe axis: 100.00 and 98.80 give 1.20.
    // MarkFields shows this edit only when the cover is below the required minimum.
    Show(EditZamarz, 2, [this] { return GetTask()->Rz_terenu - GetTask()->Rz_tlocz; });
    // Inflows.
    Show(EditDrd1, 0, [this] { return GetTask()->GetInflowD1() * 1000; });
    Show(EditRzDop1, 2, [this] { return GetTask()->Rz_dopl; });
    Bind(EditRzDop2, {"Rzędna dopływu 2 [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_dopl2, 2, recalc);
    Bind(EditRzDop3, {"Rzędna dopływu 3 [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_dopl3, 2, recalc);
    for (QLineEdit* e : {EditRzDop2, EditRzDop3})
        WidenForNumberField(e);
    // The angles and distances below go through BindStrict, not edits_, so adding one here also
    // needs a line in ShowInflows to fill its text.
    BindStrict(EditKat1, {"Kąt dopływu 1 [°]", -FieldRange::kAngle, FieldRange::kAngle}, &TPPS_KvzZad::KatNapl_1, 0);
    BindStrict(EditKat2, {"Kąt dopływu 2 [°]", -FieldRange::kAngle, FieldRange::kAngle}, &TPPS_KvzZad::KatNapl_2, 0);
    BindStrict(EditKat3, {"Kąt dopływu 3 [°]", -FieldRange::kAngle, FieldRange::kAngle}, &TPPS_KvzZad::KatNapl_3, 0);
    BindStrict(EditKatRozdziel, {"Kąt rozdzielnicy [°]", -FieldRange::kAngle, FieldRange::kAngle}, &TPPS_KvzZad::KatRozdziel, 0);
    BindStrict(EditKatWentyl, {"Kąt wentylacji [°]", -FieldRange::kAngle, FieldRange::kAngle}, &TPPS_KvzZad::KatWentyl, 0);
    BindStrict(EditLrozdziel, {"Odległość rozdzielnicy [m]", 0, FieldRange::kLength}, &TPPS_KvzZad::LRozdziel, 2);
    BindStrict(EditLwentyl, {"Odległość wentylacji [m]", 0, FieldRange::kLength}, &TPPS_KvzZad::LWentyl, 2);
    // Pipe lengths.
    for (int i = 0; i < 3; ++i) {
        SetNumberField(EditRuraIlosc[size_t(i)],
                       {QStringLiteral("Długość rury %1 [m]").arg(i + 1), 0, FieldRange::kLength});
        edits_.Bind(
            EditRuraIlosc[size_t(i)], [this, i] { return GetTask()->GetRuraL(i + 1); },
            [this, i](double v) {
                TPPS_KvzZad* t = GetTask();
                // Turns the pipe's number into its position in the discharge element list. A
                // negative position means the discharge has no such pipe; the length is then
                // dropped before the list is touched.
                const int at = t->PipeIndex(i + 1);
                if (at < 0)
                    return;
                t->GetKopTlocz()->ElList()->GetElem(at)->Setl(v);
                Recalculate();
                Riser();
            },
            0, nullptr, [this] { Committed(); });
    }
    const auto combo = [this](QComboBox* c, qint32 TPPS_KvzZad::*field) {
        // The signal also fires for changes made by code; ComboChanged sorts those out with its
        // IsUpdating check.
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, c, field] { ComboChanged(c, field); });
    };
    combo(ComboDrd, &TPPS_KvzZad::TypDrd);
    combo(cbDrd2, &TPPS_KvzZad::TypDrd2);
    combo(cbDrd3, &TPPS_KvzZad::TypDrd3);
}

// Fills the inflow panel from the task: check boxes, angles and distances, and which fields can be
// used. The angle and distance texts have to be set here because BindStrict does not register
// those edits for refilling.
void TPPS_KvzForm::ShowInflows()
{
    const TPPS_KvzZad* t = GetTask();
    CheckDopl2->setChecked(t->CzyDopl2);
    CheckDopl3->setChecked(t->CzyDopl3);
    // A switched-off inflow keeps its values in the task; its fields are just disabled and greyed.
    // Ticking the box again brings them back as they were.
    const auto inflow = [](bool on, std::initializer_list<QWidget*> fields) {
        for (QWidget* w : fields) {
            w->setEnabled(on);
            Colour(w, on ? QColor() : QColor(240, 240, 240));
        }
    };
    inflow(t->CzyDopl2, {EditKat2, cbDrd2, EditRzDop2});
    inflow(t->CzyDopl3, {EditKat3, cbDrd3, EditRzDop3});
    const QString none = QStringLiteral("brak");
    const auto angle = [&](double a) { return FormatFloat(QStringLiteral("0.##"), a); };
    EditKat1->setText(angle(t->KatNapl_1));
    EditKat2->setText(angle(t->KatNapl_2));
    EditKat3->setText(angle(t->KatNapl_3));
    EditKatRozdziel->setText(angle(t->KatRozdziel));
    // Outside a traffic path the ventilation and distances do not apply.
    for (QLineEdit* e : {EditKatWentyl, EditLrozdziel, EditLwentyl})
        e->setEnabled(!t->CzyTeren);
    // The word "brak" replaces the text only. The stored angle and distances stay in the task and
    // show again when the station is put back into a traffic path.
    EditKatWentyl->setText(t->CzyTeren ? none : angle(t->KatWentyl));
    EditLrozdziel->setText(t->CzyTeren ? none : FormatFloat(QStringLiteral("0.00"), t->LRozdziel));
    EditLwentyl->setText(t->CzyTeren ? none : FormatFloat(QStringLiteral("0.00"), t->LWentyl));
}

// Shows the outlet as a well or a collector; the pressure edit and its caption belong to the
// collector alone.
void TPPS_KvzForm::ShowOutletKind()
{
    TPPS_KvzZad* t = GetTask();
    LoadProducerImage(OutletImage, t->CzyStudnia ? QStringLiteral("studnia.bmp") : QStringLiteral("KolT.bmp"),
                      QStringLiteral("KESTR"));
    EditPzt->setVisible(!t->CzyStudnia);
    LabPzt->setVisible(!t->CzyStudnia);
    // This refresh also writes the task: with a well the collector pressure becomes 0. A pressure
    // typed earlier is therefore not restored when the outlet is switched back to a collector.
    if (t->CzyStudnia)
        t->Pzt = 0;
}

// Picks the picture of the straight or siphon discharge and shows the siphon's fields only with a
// siphon. Hiding them leaves their values in the task untouched.
void TPPS_KvzForm::ShowDischargeKind()
{
    const TPPS_KvzZad* t = GetTask();
    LoadProducerImage(RuraImage, t->CzyLewar ? QStringLiteral("RuraTloLewar.bmp") : QStringLiteral("RuraTloProsta.bmp"),
                      QStringLiteral("KESTR"));
    for (QWidget* w : std::initializer_list<QWidget*>{EditHmax, EditRzMax, LabRzMax, LabHmax, EditDoLewara,
                                                      LabDoLewara, EditZaLewarem, LabZaLewarem})
        w->setVisible(t->CzyLewar);
}

// Shows the tank's picture, name and station code, and adapts the bottom fields to the tank's
// material. The material is read from the type text: one beginning with "Stal", in that exact
// case, counts as steel.
void TPPS_KvzForm::ShowTankPicture()
{
    const TPPS_KvzZad* t = GetTask();
    // Pictures are asked for with one to three pumps. For any other count the previous picture
    // stays.
    if (t->Li_Pomp >= 1 && t->Li_Pomp <= 3) {
        const bool stal = t->TypZbStr.startsWith(QLatin1String("Stal"));
        const QString n = QString::number(t->Li_Pomp);
        // The file name is put together from material, pump count and position. A steel tank with
        // 2 pumps in a traffic path gives "Zb_KVZ2przejazd.bmp"; a tank not of steel outside it
        // gives "ZB_KvzPoli2.bmp".
        const QString name = (stal ? QStringLiteral("Zb_KVZ") : QStringLiteral("ZB_KvzPoli")) + n +
                             (t->CzyTeren ? QString() : QStringLiteral("przejazd")) + QStringLiteral(".bmp");
        LoadProducerImage(TankImage, name, QStringLiteral("KESTR"));
    }
    NazwaZbiornika->setText(t->GetNazwaZbiornika());
    LabDaneOznacz->setText(t->GetStationCode());
    // Steel tanks stand on a foundation slab: its height shows in place of the bottom.
    const bool stal = t->TypZbStr.startsWith(QLatin1String("Stal"));
    EditGdna->setEnabled(!stal);
    Colour(EditGdna, stal ? Aqua() : QColor());
    LabGdna->setText(stal ? QStringLiteral("H fun [m]") : QStringLiteral("G dna [m]"));
    EditRz_posadowienia->setVisible(!stal);
    LabRzPosadowienia->setVisible(!stal);
}

// Fills the discharge panel. The riser is selected by its type number and each pipe by its name,
// then counts, velocities and losses are written as text.
void TPPS_KvzForm::ShowPipes()
{
    TPPS_KvzZad* t = GetTask();
    // First choice by name, when nothing is selected or no riser records were loaded. A valid type
    // number just below overrides it, so the name decides only if that number is out of range.
    if (CBoxPion->currentIndex() < 0 || RiserRecords() == 0)
        CBoxPion->setCurrentText(t->GetPionNazwa());
    // Types count from 1 and combo box items from 0. A type of 0 gives -1, which the range check
    // drops, so the current selection stays.
    const int pion = t->GetTypPio() - 1;
    if (pion >= 0 && pion < CBoxPion->count())
        CBoxPion->setCurrentIndex(pion);
    EditPionIlosc->setText(FormatFloat(QStringLiteral("0"), t->GetPionLiczba()));
    EditPionOpor->setText(FormatFloat(QStringLiteral("0.00"), t->RiserLoss()));
    EditPionPred->setText(FormatFloat(QStringLiteral("0.00"), t->RiserVelocity()));
    for (int i = 0; i < 3; ++i) {
        QComboBox* c = CBoxRura[size_t(i)];
        // GetRuraL(i) is the length of the pipe before this one, since pipes count from 1. Pipe 2
        // can be chosen once pipe 1 has a length above 0, and pipe 3 once pipe 2 has; the first is
        // open from the start.
        c->setEnabled(i == 0 || t->GetRuraL(i) > 0);
        // findText looks for the whole name with matching case and returns -1 if it is not listed.
        // The selection is then cleared, not left on the previous pipe.
        const int at = c->findText(t->GetRuraNazwa(i + 1));
        if (at >= 0)
            c->setCurrentIndex(at);
        else
            c->setCurrentIndex(-1);
        // Qt shows the placeholder while nothing is selected, so a pipe missing from the list
        // still appears by its name.
        c->setPlaceholderText(t->GetRuraNazwa(i + 1));
        EditRuraPred[size_t(i)]->setText(FormatFloat(QStringLiteral("0.00"), t->GetRuraVelocity(i + 1)));
        EditRuraOpor[size_t(i)]->setText(FormatFloat(QStringLiteral("0.00"), t->GetRuraLoss(i + 1)));
    }
}

// Sets which fields can be edited and colours the doubtful ones. It goes from general to
// particular: first the editable state, then the red marks, and the sketch last, because that
// reads a visibility decided here.
void TPPS_KvzForm::MarkFields()
{
    TPPS_KvzZad* t = GetTask();
    const bool automatic = t->AutomatycznyDoborZbiornika;
    // In automatic mode the design sets these levels and flows, so they are locked; in manual mode
    // they are input.
    for (QLineEdit* e : {EditHnapl, EditHAlarm, EditHRet, EditHmin, EditHZbior, EditRz_dna, EditRz_min, EditRz_max,
                         EditRzAlarm, EditQwp, EditQw})
        Editable(e, !automatic);
    CBoxPion->setEnabled(!automatic);
    Colour(CBoxPion, automatic ? Aqua() : QColor());
    Editable(EditHw, false);
    for (QLineEdit* e : {EditHst, EditHg, EditHgeo, EditHsw, EditZaLewarem, EditLtlocz, EditRz_posadowienia, EditHmax,
                         EditZamarz, EditDrd1, EditRzDop1, EditPionIlosc, EditPionOpor, EditRuraOpor[0],
                         EditRuraOpor[1], EditRuraOpor[2]})
        Editable(e, false);
    // Only adds the warning and does not take it back, so it has to run after the Editable calls
    // for the same fields. The limits differ in kind: a Hdop of 0 passes, while a Qw, Qwp or Hw of
    // 0 is already marked.
    const auto red = [](QLineEdit* e, bool bad) {
        if (bad)
            Colour(e, kRed);
    };
    red(EditHnapl, t->Hdop < 0);
    red(EditHAlarm, t->Halarm < t->MinHRet);
    red(EditHRet, t->HRet < t->MinHRet);
    red(EditHmin, t->GetHmin() < t->GetHMinZalecane());
    red(EditHZbior, t->Hzb < 0 || t->Hzb > t->MaxHzb);
    red(EditHw, t->GetHw() <= 0);
    red(EditQwp, t->Qwp <= 0);
    red(EditQw, t->GetQw() <= 0);
    // The small addition keeps rounding noise from raising the warning at the limit. Were the
    // minimum 1.00, terrain 100.00 and pipe 99.00 give 1.0001 and pass, while a pipe at 99.01
    // gives 0.9901 and counts as shallow.
    const bool shallow = t->Rz_terenu - t->Rz_tlocz + 0.0001 < t->MinPrzykrycie;
    EditZamarz->setVisible(shallow);
    LabZamarz->setVisible(shallow);
    // A length can be typed only for a pipe present in the discharge list. The setter in BindDane
    // drops a length for a missing pipe by the same PipeIndex test.
    for (int i = 0; i < 3; ++i)
        Editable(EditRuraIlosc[size_t(i)], t->PipeIndex(i + 1) >= 0);
    // Velocities are results, so the edit is locked here. Below 0.8 m/s it turns red; exactly 0.8
    // still gets the normal read-only colour.
    const auto speed = [](QLineEdit* e, double v) {
        e->setReadOnly(true);
        Colour(e, v < 0.8 ? kRed : Aqua());
    };
    speed(EditPionPred, t->RiserVelocity());
    for (int i = 0; i < 3; ++i)
        speed(EditRuraPred[size_t(i)], t->GetRuraVelocity(i + 1));
    // EditMzb stands on the tank tab, not on this one, so that tab must be built before MarkFields
    // runs.
    Colour(EditMzb, t->Masa_Zb > 0 ? QColor() : kRed);
    ShowSketch();
}

// Hands the drawing the state it depends on. It asks isHidden and not isVisible, because isVisible
// is also false while the tab or window is not on screen, which would lose the shallow mark.
// MarkFields must have set the visibility of EditZamarz before.
void TPPS_KvzForm::ShowSketch()
{
    const TPPS_KvzZad* t = GetTask();
    TloDaneKvz->SetSketch({.studnia = t->CzyStudnia,
                           .lewar = t->CzyLewar,
                           .teren = t->CzyTeren,
                           .stal = t->TypZbStr.startsWith(QLatin1String("Stal")),
                           .shallow = !EditZamarz->isHidden()});
}

// Writes the current flow unit into the captions and passes it on to the simulation tab and the
// unit radios. It changes texts only; the stored flows stay in m3/h. It can run without a task, in
// which case LabQwJedn gets the bare unit.
void TPPS_KvzForm::FillUnitLabels()
{
    const QString unit = GetFlowUnitLabel();
    LabQsJedn->setText(QStringLiteral("Qs ") + unit);
    LabQsJedn->adjustSize(); // placed on the sketch: whole in every unit
    LabQwpJed->setText(QStringLiteral("Qwp ") + unit);
    LabQwJed->setText(QStringLiteral("Qw ") + unit);
    if (GetTask())
        ShowDutyPoint(); // the number with its unit, not the label alone
    else
        LabQwJedn->setText(unit);
    Symulacja->ShowFlowUnit(unit);
    ShowFlowUnitChoice();
}

// Draws the inflow directions as the icon of the angle button: blue for inflow 1, yellow for 2,
// green for 3. Subtracting from 360 reverses the sense of rotation, so a task angle of 90 is
// passed as 270.
void TPPS_KvzForm::DrawAngleGlyph()
{
    const TPPS_KvzZad* t = GetTask();
    // The task's angles run clockwise; the glyph's counter-clockwise.
    std::vector<TKatArrow> arrows{{QColor(0, 0, 255), 360 - t->KatNapl_1}};
    // Switched-off inflows get no arrow, although their angles remain in the task.
    if (t->CzyDopl2)
        arrows.push_back({QColor(255, 255, 0), 360 - t->KatNapl_2});
    if (t->CzyDopl3)
        arrows.push_back({QColor(0, 255, 0), 360 - t->KatNapl_3});
    // The image is drawn at the button's full side, 64 pixels, and Qt scales it down to the
    // 60-pixel icon size set in BuildInflows.
    const int side = std::max(sbKat->width(), sbKat->height());
    sbKat->setIcon(QPixmap::fromImage(KatGlyph(side, arrows)));
}
