/*
 * Lays out the data page of the Dorv station form, a schematic with number edits standing on it,
 * clickable pictures and four movable panels, and ties them to the task. The constructor creates
 * the widgets before binding them, because the bindings look edits up by name. A typed value goes
 * through its setter and follow-up, which recalculates the levels or runs the automatic design
 * again, and the form hears of it through EditCommitted. Refresh goes the other way and fills
 * edits, colours, pictures and panels from the task.
 */
#include "DorvDataTab.h"

#include "DorvInflowsPanel.h"
#include "DorvMovablePanels.h"
#include "DorvPipelinePanel.h"
#include "DorvRisersPanel.h"
#include "DorvSchematic.h"
#include "NumberEdit.h"
#include "PPS_DorvZad.h"
#include "PrzeplywFoTV.h"
#include "SectionLines.h"
#include "StationFormParts.h"
#include "StationUiRoutines.h"
#include "SysUtils.h"
#include "WQ_Dane.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Siblings created later lie above earlier ones, so the order of creation here is also the
// stacking order. The inflow, riser and pipeline panels must exist before BuildPanels places them
// and BindInputs binds the inflow ordinates.
TDorvDataTab::TDorvDataTab(TDaneDorvent* form) : QWidget(form), form_(form)
{
    // The schematic lies over the pictures and behind the edits, which stand on its lines.
    BuildPictures();
    Schemat = new TDorvSchematic(this);
    // The required duty's raised bevel lies under its edits.
    BevelParam = new QFrame(this);
    BevelParam->setObjectName(QStringLiteral("BevelParam"));
    BevelParam->setFrameStyle(QFrame::Panel | QFrame::Raised);
    BevelParam->setLineWidth(2);
    BevelParam->setGeometry(566, 255, 186, 77);
    auto* wymagane = new QLabel(QStringLiteral("Wymagane parametry"), this);
    wymagane->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    wymagane->adjustSize();
    // Centred on the bevel, which starts at 566 and is 186 wide: a caption 126 wide goes to 566 +
    // 30 = 596.
    wymagane->move(566 + (186 - wymagane->width()) / 2, 257);
    // Where each edit stands on the schematic, its caption and the caption's side, and the
    // values it takes (the caption with its unit and the range).
    enum TSide { Left, Right, Above };
    using namespace FieldRange;
    // The side reaches AddEdit as an int, where 0 is left, 1 is right and anything else is above,
    // so the order of TSide must match. An ampersand in a caption marks the access key that jumps
    // to the edit.
    const struct {
        int x, y;
        const char *name, *caption;
        TSide side;
        const char* hint;
        const char* field;
        double min, max;
    } edits[] = {
        {40, 238, "Qs", "Qs", Left, "Maksymalny godzinowy dopływ ścieków", "Qs [m3/h]", 0, kFlow},
        {40, 258, "QsLs", "[l/s]", Right, "", "Qs [l/s]", 0, kFlow},
        {289, 136, "Rz_terenu", "Rz &terenu", Above, "Rzędna terenu", "Rz terenu [m]", -kOrdinate, kOrdinate},
        {28, 128, "Rz_pokrywy", " Rz pokrywy", Above, "", "Rz pokrywy [m]", -kOrdinate, kOrdinate},
        {384, 266, "Rz_dopl", "Rz dopływu", Right, "Rzędna dna króćca dopływu", "Rz dopływu [m]", -kOrdinate,
         kOrdinate},
        {384, 228, "Rz_tlocz", "Rz tlocz", Right, "Rzędna osi króćca tłocznego", "Rz tłocz [m]", -kOrdinate,
         kOrdinate},
        {663, 129, "Rz_kolt", "Rz odb", Above, "Rzędna wylotu rurociągu tłocznego", "Rz odb [m]", -kOrdinate,
         kOrdinate},
        {560, 90, "Pzt", "P kol [MPa]", Above, "Ciśnienie w kolektorze tłocznym", "P kol [MPa]", 0, kPressureMPa},
        {620, 90, "Rz_TloMax", "Rz lewara", Above, "", "Rz lewara [m]", -kOrdinate, kOrdinate},
        {310, 293, "Hdop", "H dopl [m]=", Left, "", "H dopl [m]", 0, kHeight},
        {384, 291, "Rz_alarm", "Rz Alarm", Right, "", "Rz Alarm [m]", -kOrdinate, kOrdinate},
        {310, 318, "HAlarm", "&HAlarm[m]=", Left, "Wysokość alarmowa", "HAlarm [m]", 0, kHeight},
        {384, 316, "Rz_max", "Rz Max", Right, "Rzedna górnego poziomu sciekow", "Rz Max [m]", -kOrdinate, kOrdinate},
        {310, 343, "HRet", "H&Ret [m] =", Left, "Wysokość retencyjna", "HRet [m]", 0, kHeight},
        {384, 341, "Rz_min", "Rz Min", Right, "Rzedna dolnego poziomu sciekow", "Rz Min [m]", -kOrdinate, kOrdinate},
        {310, 368, "Hmin", "H&Min [m] =", Left, "Minimalny poziom cieczy", "HMin [m]", 0, kHeight},
        {384, 366, "Rz_dna", "Rz dna zbiornika", Right, "Rzedna dna zbiornika", "Rz dna [m]", -kOrdinate, kOrdinate},
        {600, 275, "Qwp", "Qwp [m3/h] =", Right, "Wymagana wydajność pompowni", "Qwp [m3/h]", 0, kFlow},
        {20, 200, "Hzb", "H zbior [m]", Above, "Wysokość zbiornika", "", 0, 0},
        {601, 324, "Qw", "Qw [m3/h]=", Right, "Wymagana wydajność pompy", "", 0, 0},
        {600, 299, "Hw", "Hw [m] =", Right, "Wymagana wysokość podnoszenia", "", 0, 0},
        {670, 225, "Hg", "Hg [m]=", Above, "Geometryczna wysokość podnoszenia", "", 0, 0},
        {480, 161, "Hst", "Hst [m] =", Right, "Wysokość strat ciśnienia na tloczeniu", "", 0, 0},
        {670, 90, "H_lewar", "H lewara", Above, "", "", 0, 0},
        {545, 376, "RzPosad", "Rz posadowienia", Right, "", "", 0, 0},
        {195, 212, "StrPionu", "Opory pionu", Right, "", "", 0, 0},
    };
    for (const auto& e : edits) {
        QLineEdit* edit = AddEdit(QPoint(e.x, e.y), QString::fromLatin1(e.name), QString::fromUtf8(e.caption),
                                  int(e.side), QString::fromUtf8(e.hint));
        if (*e.field) // the others only show values
            SetNumberField(edit, {QString::fromUtf8(e.field), e.min, e.max});
    }
    captions_.value(QStringLiteral("Qwp"))->setToolTip(Edit("Qwp")->toolTip());
    // This edit has no binding: Refresh writes the chosen riser loss into it. RefreshEdits
    // therefore never reaches it, and its read-only state and colour are set here once.
    Edit("StrPionu")->setReadOnly(true);
    StationForm::Colour(Edit("StrPionu"), StationForm::Aqua());
    AddCaption(Edit("Qs"), QStringLiteral("[m3/h]"));
    for (const char* required : {"Qw", "Hw"}) {
        QLabel* caption = captions_.value(QLatin1String(required));
        caption->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
        // Bold text is wider than the size AddEdit measured, so the label would be cut off without
        // measuring again.
        caption->adjustSize();
    }
    LGruboscDna = new QLabel(this);
    LGruboscDna->setObjectName(QStringLiteral("LGruboscDna"));
    LGruboscDna->setGeometry(SlabThicknessPlace(QSize(40, 16)));
    auto* version = new QLabel(QStringLiteral("Wersja 7.0.1"), this);
    version->setObjectName(QStringLiteral("LabVersja"));
    version->move(370, 8); // in the free top row, right of the panels' buttons
    LabNazwaZbiornika = new QLabel(this);
    QFont bold = LabNazwaZbiornika->font();
    bold.setBold(true);
    LabNazwaZbiornika->setFont(bold);
    LabNazwaZbiornika->setGeometry(120, 386, 185, 18); // above the settings panel, left of HMin
    BQs = new QPushButton(QStringLiteral("K"), this);
    BQs->setObjectName(QStringLiteral("BQs"));
    BQs->setToolTip(QStringLiteral("Kalkulator dopływów"));
    BQs->setGeometry(40, 219, 40, 18);
    connect(BQs, &QPushButton::clicked, this, &TDorvDataTab::EstimateQs);
    Doplywy = new TDorvInflowsPanel(form);
    // Inflow 1's diameter is chosen on the schematic, at the inflow.
    QComboBox* cbDrd1 = Doplywy->cbDrd[0];
    // Only the Qt parent changes, so the geometry below counts from this tab; the panel keeps its
    // pointer to the box.
    cbDrd1->setParent(this);
    cbDrd1->setGeometry(50, 312, 52, 20);
    Piony = new TDorvRisersPanel(form);
    Rurociag = new TDorvPipelinePanel(form);
    Rurociag->WlaczKOP->setParent(this);
    Rurociag->WlaczKOP->setGeometry(440, 182, 60, 22);
    BuildPanels();
    BindInputs();
    BindLevels();
    BindDisplays();
    // The schematic and the panels at home, whole: a smaller page scrolls.
    const QRect laid = childrenRect();
    // QRect::right() is the last pixel inside the rectangle, so a layout ending at pixel 999 needs
    // a width of 1000.
    setMinimumSize(laid.right() + 1, laid.bottom() + 1);
}

// Registers one edit twice: with bound_, which fills it and commits typed values, and in rules_,
// from which RefreshEdits takes its read-only state and colour.
void TDorvDataTab::Bind(TDorvEdit e)
{
    // Counts the characters after the dot: "0.00" gives 4 - 1 - 1 = 2 and "0.000" gives 3. The sum
    // relies on the format having a dot.
    const int decimals = int(e.format.size()) - int(e.format.indexOf(u'.')) - 1;
    // Display-only edits are read-only: the shared commit leaves them alone.
    const auto set = e.set ? e.set : [](double) {};
    // The callback stays quiet while the form is updating or has no live task, so filling the
    // edits from the task is not reported as an edit.
    bound_.Bind(e.edit, e.get, set, decimals, e.followUp, [this] {
        if (!form_->IsUpdating() && form_->HasLiveTask())
            form_->EditCommitted();
    });
    // Moved last, because the lines above still read the members of e.
    rules_.push_back(std::move(e));
}

// Fills the values first, then sets the state of each edit from its rule. Both depend on the
// current task, so this has to run after any change to it.
void TDorvDataTab::RefreshEdits()
{
    bound_.Fill();
    for (const TDorvEdit& e : rules_) {
        // Without a setter an edit is never editable; with a setter but no condition it always is.
        const bool editable = e.set && (!e.editable || e.editable());
        e.edit->setReadOnly(!editable);
        const bool warn = e.warning && e.warning();
        // A warning wins over the other colours, so a read-only edit can turn red too.
        StationForm::Colour(e.edit, warn ? QColor(Qt::red) : editable ? QColor(Qt::white) : StationForm::Aqua());
    }
}

// Asked from the form at each call and not kept, so the bindings follow the form's current task.
// EstimateQs tests the result for null; the rules below use it directly and need a task to be
// there.
TPPS_DorvZad* TDorvDataTab::Task() const
{
    return form_->Task();
}

namespace {

// Keeps a caption right of its edit while the edit grows to show its whole
// number (and back when it shrinks).
class TCaptionAtRightEdge : public QObject {
public:
    // The caption is the parent, so the filter is deleted with it and needs no owner elsewhere.
    TCaptionAtRightEdge(QLineEdit* edit, QLabel* caption) : QObject(caption), edit_(edit), caption_(caption)
    {
        edit->installEventFilter(this);
        Follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move)
            Follow();
        // False lets the edit handle the event as well; the filter only watches.
        return false;
    }

private:
    // Gives the same place as AddEdit's right side: an edit at x 384, 52 wide, has its last pixel
    // at 435, and 435 + 3 = 384 + 54.
    void Follow() { caption_->move(edit_->geometry().right() + 3, edit_->y() + 2); }

    QLineEdit* edit_;
    QLabel* caption_;
};

} // namespace

// Creates an edit with its caption and enters both under the same name, the key that Edit,
// ShowEdit and the bindings use later. The name must be unique, since a second entry would replace
// the first in both maps.
QLineEdit* TDorvDataTab::AddEdit(QPoint at, const QString& name, const QString& label, int side, const QString& hint)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("Edit") + name);
    edit->setGeometry(QRect(at, QSize(52, 20)));
    edit->setToolTip(hint);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(edit); // an access key reaches its edit
    QFont small = caption->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    caption->setFont(small);
    // Measured after the font is set, since the places left of and above the edit depend on the
    // caption's final size.
    caption->adjustSize();
    const QSize size = caption->size();
    // Left of the edit, right of it, or above it.
    const QPoint place = side == 0   ? QPoint(at.x() - size.width() - 2, at.y() + 2)
                         : side == 1 ? QPoint(at.x() + 54, at.y() + 2)
                                     : QPoint(at.x(), at.y() - size.height());
    caption->move(place);
    if (side == 1)
        new TCaptionAtRightEdge(edit, caption);
    edits_.insert(name, edit);
    captions_.insert(name, caption);
    return edit;
}

// Adds a further caption, such as a unit, right of an edit that came from AddEdit: its font is
// taken from the caption found under the edit's name. The new label is not entered in captions_,
// so ShowEdit does not hide or show it.
void TDorvDataTab::AddCaption(QLineEdit* edit, const QString& text)
{
    auto* caption = new QLabel(text, this);
    caption->setFont(captions_.value(edits_.key(edit))->font());
    caption->adjustSize();
    new TCaptionAtRightEdge(edit, caption);
}

// Gives null for a name that AddEdit never entered.
QLineEdit* TDorvDataTab::Edit(const QString& name) const
{
    return edits_.value(name);
}

// Tank types are told apart by the start of their name. A "Bet" tank gets the extra betRule in
// ManualLevels and has fewer editable levels in BindLevels.
bool TDorvDataTab::IsBet() const
{
    return Task()->TypZbStr.startsWith(QLatin1String("Bet"));
}

bool TDorvDataTab::Manual() const
{
    return !Task()->AutomatycznyDoborZbiornika;
}

// The common follow-up of the inputs. In automatic design the old results are cleared and the
// station is designed anew; in manual design the user's tank stays and only its levels and build
// are worked out again.
void TDorvDataTab::RecalcAfterEdit()
{
    TPPS_DorvZad* t = Task();
    if (t->AutomatycznyDoborZbiornika) {
        t->ClearResults();
        t->AutoDesign();
    } else {
        t->RecalcLevels();
        t->RebuildTank();
    }
}

// Writes Qs outside the bindings, so it has to recalculate and report the edit itself. When
// EstimateInflow returns false, neither happens.
void TDorvDataTab::EstimateQs()
{
    TPPS_DorvZad* t = Task();
    if (!t || !EstimateInflow(Edit("Qs"), t->Przeplyw(), t->Qs))
        return;
    RecalcAfterEdit();
    form_->EditCommitted();
}

// Ends a change made in manual design. betRule adjusts heights for a "Bet" tank only and must run
// before RecalcLevels, so that the levels are worked out from the adjusted values; it may be
// empty.
void TDorvDataTab::ManualLevels(const std::function<void()>& betRule)
{
    if (IsBet() && betRule)
        betRule();
    Task()->RecalcLevels();
    Task()->RebuildTank();
}

// Runs after the new terrain is already in the task, hence the old one as a parameter. H2 is the
// cover's height over the terrain. With CzyTeren set, terrain 100 and H2 0.2 put the cover at
// 100.2: a new terrain of 100.15 gives H2 0.05, while 101 would bury the cover, so H2 becomes 0.
// Without CzyTeren H2 is fixed at -0.12.
void TDorvDataTab::TerrainChanged(double oldTerrain)
{
    TPPS_DorvZad* t = Task();
    const double oldHdop = t->Hdop, oldH2 = t->H2;
    if (!t->CzyTeren)
        t->H2 = -0.12;
    else if (oldH2 + oldTerrain >= t->Rz_terenu)
        t->H2 = oldH2 + oldTerrain - t->Rz_terenu; // the cover keeps its level
    else
        t->H2 = 0;
    // Automatic design starts afresh and returns, so Hdop is adjusted in manual design only.
    // There, for a "Bet" tank, a rise of the terrain from 100 to 100.5 takes Hdop from 1.2 to 0.7.
    if (t->AutomatycznyDoborZbiornika) {
        t->ClearResults();
        t->AutoDesign();
        return;
    }
    // A concrete stack keeps its height: the free height above the inflow takes the change.
    ManualLevels([&] { t->Hdop = oldHdop - t->Rz_terenu + oldTerrain; });
}

// Turns a typed cover level into H2, the height over the terrain, then recalculates by itself; its
// binding therefore has no follow-up.
void TDorvDataTab::CoverEdited(double cover)
{
    TPPS_DorvZad* t = Task();
    const double oldHdop = t->Hdop, oldH2 = t->H2;
    if (t->CzyTeren) {
        // With CzyTeren set the cover may not lie below the terrain. A lower value is dropped
        // before anything in the task changes; the millimetre allows for rounding.
        if (cover < t->Rz_terenu - 0.001)
            return;
        t->H2 = cover - t->Rz_terenu;
    } else {
        // Here the cover lies at least 0.12 below the terrain. With terrain 100 a cover of 99.9 is
        // above 99.881 and gives -0.12, while 99.5 is kept as -0.5.
        t->H2 = cover > t->Rz_terenu - 0.119 ? -0.12 : cover - t->Rz_terenu;
    }
    if (t->AutomatycznyDoborZbiornika) {
        t->ClearResults();
        t->AutoDesign();
        return;
    }
    // Keeps the sum of Hdop and H2 for a "Bet" tank: when H2 goes from 0.2 to 0.5, an Hdop of 1.0
    // becomes 0.7.
    ManualLevels([&] { t->Hdop = oldHdop - t->H2 + oldH2; });
}

void TDorvDataTab::BindInputs()
{
    // Makes the getter and setter of a plain task field. Both ask Task() when called, so they hold
    // no pointer to a particular task.
    const auto member = [this](double TPPS_DorvZad::*field) {
        return std::pair<std::function<double()>, std::function<void(double)>>{
            [this, field] { return Task()->*field; }, [this, field](double v) { Task()->*field = v; }};
    };
    const auto bind = [&](const char* name, double TPPS_DorvZad::*field, std::function<void()> followUp,
                          std::function<bool()> editable = {}, const QString& format = QStringLiteral("0.00"),
                          std::function<bool()> warning = {}) {
        auto [get, set] = member(field);
        Bind({Edit(QString::fromLatin1(name)), get, set, format, std::move(followUp), std::move(editable),
              std::move(warning)});
    };
    const auto recalc = [this] { RecalcAfterEdit(); };
    bind("Qs", &TPPS_DorvZad::Qs, recalc);
    // A second view of Qs with no field of its own: 20 m3/h shows as 5.56 l/s, and 10 l/s typed
    // here stores 36 m3/h.
    Bind({Edit("QsLs"), [this] { return Task()->Qs / 3.6; }, [this](double v) { Task()->Qs = v * 3.6; },
                   QStringLiteral("0.00"), recalc});
    // The terrain and cover rules keep the cover level (non-traffic) or the road's (drive-over).
    auto terrain = std::make_shared<double>(0);
    // The setter keeps the old terrain for the follow-up, which needs both levels, so it must run
    // first. The value is shared because both closures outlive this method.
    Bind({Edit("Rz_terenu"), [this] { return Task()->Rz_terenu; },
                   [this, terrain](double v) {
                       *terrain = Task()->Rz_terenu;
                       Task()->Rz_terenu = v;
                   },
                   QStringLiteral("0.00"), [this, terrain] { TerrainChanged(*terrain); }});
    Bind({Edit("Rz_pokrywy"), [this] { return Task()->GetRz_pokrywy(); },
                   [this](double v) { CoverEdited(v); }, QStringLiteral("0.00")});
    // In manual design the follow-up does not use RecalcAfterEdit, because a "Bet" tank must first
    // take the new Hdop: an inflow at 97.5 over an alarm level of 96.9 gives 0.6.
    bind("Rz_dopl", &TPPS_DorvZad::Rz_dopl, [this] {
        if (!Manual())
            return RecalcAfterEdit();
        ManualLevels([this] { Task()->Hdop = Task()->Rz_dopl - Task()->Rz_alarm; });
    });
    bind("Rz_tlocz", &TPPS_DorvZad::Rz_tlocz, recalc, {}, QStringLiteral("0.00"), [this] {
        // Not deep enough for the frost, or too near the alarm level.
        const TPPS_DorvZad* t = Task();
        // The 0.0001 absorbs rounding, so a depth exactly at the limit does not warn.
        return t->Rz_terenu - t->Rz_tlocz + 0.0001 < t->H_Zamar || t->Rz_tlocz - t->Rz_alarm + 0.0001 < t->MinRoznicaTlocz;
    });
    // Hgt is derived from the new ordinate before the recalculation: 104 over an Rz_min of 96
    // gives 8.
    bind("Rz_kolt", &TPPS_DorvZad::Rz_kolt, [this] {
        Task()->Hgt = Task()->Rz_kolt - Task()->Rz_min;
        RecalcAfterEdit();
    });
    bind("Pzt", &TPPS_DorvZad::Pzt, recalc, [this] { return !Task()->CzyStudnia; }, QStringLiteral("0.000"));
    bind("Rz_TloMax", &TPPS_DorvZad::Rz_TloMax, recalc, [this] { return Task()->CzyLewar; });
    // A new Qwp only resets the pump flow through SetQw; tank and levels are left alone. It is
    // typed in manual design only and turns red at zero or below.
    bind("Qwp", &TPPS_DorvZad::Qwp, [this] { Task()->SetQw(Task()->GetQwPompy()); }, [this] { return Manual(); },
         QStringLiteral("0.00"), [this] { return Task()->Qwp <= 0; });
    // The ordinates of the inflows panel: inflows 2 and 3 typed there,
    // inflow 1's shown from the schematic's edit.
    Bind({Doplywy->EditRzDop[1], [this] { return Task()->Rz_dopl2; }, [this](double v) { Task()->Rz_dopl2 = v; },
          QStringLiteral("0.00"), recalc, [this] { return Task()->CzyDopl2; }});
    Bind({Doplywy->EditRzDop[2], [this] { return Task()->Rz_dopl3; }, [this](double v) { Task()->Rz_dopl3 = v; },
          QStringLiteral("0.00"), recalc, [this] { return Task()->CzyDopl3; }});
    // No setter is given, so this edit stays read-only and repeats the value typed into Rz_dopl.
    TDorvEdit first;
    first.edit = Doplywy->EditRzDop[0];
    first.get = [this] { return Task()->Rz_dopl; };
    Bind(std::move(first));
}

// Binds the levels of the tank, which appear both as ordinates and as the heights between them.
// After an edit the matching height or ordinate has to be brought into line, or the two columns
// would disagree. All of these edits are open in manual design only.
void TDorvDataTab::BindLevels()
{
    const auto manual = [this] { return Manual(); };
    // Hdop and Rz_dna are closed for a "Bet" tank, where the other level edits reach Hdop through
    // their rules.
    const auto manualNotBet = [this] { return Manual() && !IsBet(); };
    // The order in the follow-up matters: before derives the height that a typed ordinate implies,
    // then ManualLevels applies betRule and recalculates from both.
    const auto level = [&](const char* name, std::function<double()> get, std::function<void(double)> set,
                           std::function<void()> before, std::function<void()> betRule, std::function<bool()> editable,
                           std::function<bool()> warning = {}) {
        Bind({Edit(QString::fromLatin1(name)), std::move(get), std::move(set), QStringLiteral("0.00"),
                 [this, before, betRule] {
                     // Calling an empty std::function throws, and several levels pass none.
                     if (before)
                         before();
                     ManualLevels(betRule);
                 },
                 std::move(editable), std::move(warning)});
    };
    TDorvDataTab* self = this;
    const auto t = [self] { return self->Task(); };
    level("Hdop", [t] { return t()->Hdop; }, [t](double v) { t()->Hdop = v; }, {}, {}, manualNotBet,
          [t] { return t()->Hdop < 0; });
    // With the inflow at 97.5 an alarm level of 97.0 gives Hdop 0.5. For a "Bet" tank HAlarm
    // follows as well: over an Rz_max of 96.8 it becomes 0.2.
    level("Rz_alarm", [t] { return t()->Rz_alarm; }, [t](double v) { t()->Rz_alarm = v; },
          [t] { t()->Hdop = t()->Rz_dopl - t()->Rz_alarm; }, [t] { t()->HAlarm = t()->Rz_alarm - t()->Rz_max; },
          manual);
    // The limit lies just under 0.15, so 0.15 itself does not warn and 0.14 does.
    level("HAlarm", [t] { return t()->HAlarm; }, [t](double v) { t()->HAlarm = v; }, {},
          [t] { t()->Hdop = t()->Rz_dopl - t()->Rz_max - t()->HAlarm; }, manual,
          [t] { return t()->HAlarm < 0.149; });
    level("Rz_max", [t] { return t()->Rz_max; }, [t](double v) { t()->Rz_max = v; },
          [t] { t()->HAlarm = t()->Rz_alarm - t()->Rz_max; }, [t] { t()->HRet = t()->Rz_max - t()->Rz_min; }, manual);
    // The least height depends on the number of pumps: 0.3 is accepted for one pump but turns red
    // for two.
    level("HRet", [t] { return t()->HRet; }, [t](double v) { t()->HRet = v; }, {},
          [t] { t()->Hdop = t()->Rz_dopl - t()->Rz_min - t()->HAlarm - t()->HRet; }, manual,
          [t] { return t()->HRet < (t()->Li_Pomp == 1 ? 0.299 : 0.399); });
    level("Rz_min", [t] { return t()->Rz_min; }, [t](double v) { t()->Rz_min = v; },
          [t] { t()->HRet = t()->Rz_max - t()->Rz_min; }, [t] { t()->SetHmin(t()->Rz_min - t()->Rz_dna); }, manual);
    // For a "Bet" tank Hdop is what remains between inflow and bottom once the other heights are
    // taken off: 97.5 - 95 - 0.2 - 0.5 - 0.8 = 1.0.
    level("Hmin", [t] { return t()->GetHmin(); }, [t](double v) { t()->SetHmin(v); }, {},
          [t] { t()->Hdop = t()->Rz_dopl - t()->Rz_dna - t()->HAlarm - t()->HRet - t()->GetHmin(); }, manual,
          [t] { return t()->GetHmin() < t()->GetHMinZal(); });
    // Moving the bottom changes Hmin while Rz_min stays. No rule for a "Bet" tank is needed, since
    // the edit is read-only there.
    level("Rz_dna", [t] { return t()->Rz_dna; }, [t](double v) { t()->Rz_dna = v; },
          [t] { t()->SetHmin(t()->Rz_min - t()->Rz_dna); }, {}, manualNotBet);
}

// Binds results that are shown but never typed: with no setter in the rule, RefreshEdits keeps
// them read-only. Hzb turns red when negative or above the standard tank height, Hw when not
// positive.
void TDorvDataTab::BindDisplays()
{
    const auto show = [this](const char* name, std::function<double()> get, std::function<bool()> warning = {}) {
        TDorvEdit e;
        e.edit = Edit(QString::fromLatin1(name));
        e.get = std::move(get);
        e.warning = std::move(warning);
        Bind(std::move(e));
    };
    show("Hzb", [this] { return Task()->Hzb; },
         [this] { return Task()->Hzb < 0 || Task()->Hzb > Task()->GetStdTankHeight(); });
    show("Qw", [this] { return Task()->GetQw(); });
    show("Hw", [this] { return Task()->GetHw(); }, [this] { return Task()->GetHw() <= 0; });
    show("Hg", [this] { return Task()->GetHg(); });
    show("Hst", [this] { return Task()->GetHst(); });
    show("H_lewar", [this] { return Task()->GetHLewar(); });
    show("RzPosad", [this] { return Task()->GetRz_posadowienia(); });
}

QWidget* TDorvDataTab::BuildSettingsPanel()
{
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("PanNastawy"));
    // Small captions keep the three groups within the panel's width.
    QFont small = panel->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    panel->setFont(small);
    auto* h = new QHBoxLayout(panel);
    // A choice: its icon beside its radio button and caption; a click on the
    // icon checks the radio button.
    const auto choice = [this](QGridLayout* g, int row, QRadioButton*& radio, const char* caption, const char* icon) {
        QWidget* box = g->parentWidget();
        radio = new QRadioButton(QString::fromUtf8(caption), box);
        // The click handler outlives this call, so it captures a copy of the pointer and not the
        // reference parameter.
        QRadioButton* r = radio;
        QLabel* picture = StationForm::ClickablePanel(QString(), [this, r] {
            if (!r->isChecked() && r->isEnabled())
                r->click();
        });
        picture->setParent(box);
        // The name is the icon's file name up to the dot: ico_lewar.bmp gives ico_lewar.
        picture->setObjectName(QString::fromLatin1(icon).section(u'.', 0, 0));
        picture->setFrameShape(QFrame::NoFrame);
        picture->setMinimumWidth(0);
        picture->setFixedSize(50, 50);
        picture->setScaledContents(true);
        picture->setCursor(Qt::PointingHandCursor);
        LoadProducerImage(picture, QString::fromLatin1(icon), QStringLiteral("DORVN"));
        g->addWidget(picture, row, 0);
        g->addWidget(radio, row, 1);
    };
    // The two radio buttons share a parent box, which makes them exclude each other. It is
    // therefore enough to connect one of each pair below.
    const auto group = [&](const char* title, QRadioButton*& first, const char* a, const char* iconA,
                           QRadioButton*& second, const char* b, const char* iconB) {
        auto* box = new QGroupBox(QString::fromUtf8(title), panel);
        auto* g = new QGridLayout(box);
        g->setContentsMargins(2, 0, 2, 0);
        g->setSpacing(1);
        choice(g, 0, first, a, iconA);
        choice(g, 1, second, b, iconB);
        h->addWidget(box);
    };
    group("Konstrukcja", RBTeren, "Nieprzejazdowa", "ico_otwarty.bmp", RBPrzejazd, "Przejazdowa", "ico_przejazd.bmp");
    group("Profil tłoczenia", RadioProste, "Tłoczenie\nproste", "ico_prosty.bmp", RadioLewar, "Tłoczenie\nz lewarem",
          "ico_lewar.bmp");
    group("Odbiornik", RBStudnia, "Studzienka\nrozprężna", "ico_studzienka.bmp", RBKolektor, "Kolektor\nciśnieniowy",
          "ico_kolektor.bmp");
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(2);
    h->addSpacing(14); // the hide button
    // toggled also fires when Refresh calls setChecked, not just on a click. The guard keeps
    // changes made while the form is updating from being written back to the task.
    const auto onToggle = [this](QAbstractButton* button, std::function<void(bool)> change) {
        connect(button, &QAbstractButton::toggled, this, [this, change](bool on) {
            if (form_->IsUpdating() || !form_->HasLiveTask())
                return;
            change(on);
            form_->EditCommitted();
        });
    };
    // Off means that RBPrzejazd was chosen. H2 takes its starting value for the new kind, and for
    // a "Bet" tank in manual design Hdop takes up the difference: Hdop 1.0 with H2 0.2 becomes
    // 1.32 when H2 drops to -0.12.
    onToggle(RBTeren, [this](bool on) {
        TPPS_DorvZad* t = Task();
        const double oldHdop = t->Hdop, oldH2 = t->H2;
        t->CzyTeren = on;
        t->H2 = on ? 0.2 : -0.12;
        if (t->AutomatycznyDoborZbiornika)
            RecalcAfterEdit();
        else
            ManualLevels([&] { t->Hdop = oldH2 + oldHdop - t->H2; });
    });
    // The receiver and the profile change what the schematic shows and asks
    // for; the design stays as it is.
    onToggle(RBStudnia, [this](bool on) { Task()->CzyStudnia = on; });
    onToggle(RadioLewar, [this](bool on) { Task()->CzyLewar = on; });
    return panel;
}

// Places the four panels and gives each a button in the top row. The left and top pointers lead to
// fields of the form that hold the panel's position, so the form must outlive Panels.
void TDorvDataTab::BuildPanels()
{
    Panels = new TDorvMovablePanels(this);
    const struct {
        QWidget* panel;
        QSize size;
        QPoint home, hidden;
        int *left, *top;
        const char *name, *caption;
        QPoint at;
        int width;
    } panels[] = {
        {BuildSettingsPanel(), {481, 135}, {0, 405}, {-505, -1250}, &form_->PanNastawy_Left, &form_->PanNastawy_Top,
         "BBUstawienia", "Ustawienia", {2, 2}, 76},
        {Doplywy, {242, 343}, {755, 155}, {-142, -3180}, &form_->PanDoplyw_Left, &form_->PanDoplyw_Top, "BBDoplywy",
         "Dopływy", {80, 2}, 76},
        {Piony, {242, 153}, {755, 0}, {-27, -1150}, &form_->panPionyDost_Left, &form_->panPionyDost_Top, "BBPiony",
         "Piony", {158, 2}, 76},
        {Rurociag, {270, 135}, {482, 405}, {45, -320}, &form_->PanelRura_Left, &form_->PanelRura_Top, "BBRurociag",
         "Rurociąg tłoczny", {237, 2}, 118},
    };
    for (const auto& p : panels) {
        // The inflow, riser and pipeline panels were created on the form; from here their
        // positions count from this tab.
        p.panel->setParent(this);
        // Sky blue over the schematic.
        p.panel->setStyleSheet(p.panel->styleSheet()
                               + QStringLiteral(" #%1 { background-color: rgb(166, 202, 240); }").arg(p.panel->objectName()));
        // Our controls may need more room than the panel had.
        p.panel->resize(p.size.expandedTo(p.panel->sizeHint()));
        // A panel grown so still ends left of the column of the inflows and risers.
        constexpr int kRightColumn = 755;
        const QPoint home = p.home;
        // The pipeline panel starts at 482, so a width of 300 would reach 782; it is cut to 755 -
        // 482 = 273.
        if (home.x() < kRightColumn && home.x() + p.panel->width() > kRightColumn)
            p.panel->resize(kRightColumn - home.x(), p.panel->height());
        auto* show = new QPushButton(QString::fromUtf8(p.caption), this);
        show->setObjectName(QString::fromLatin1(p.name));
        show->setGeometry(QRect(p.at, QSize(p.width, 24)));
        Panels->Add(p.panel, home, p.hidden, *p.left, *p.top, show);
    }
}

// Brings the whole page in line with the task, which must exist. The edits come first, and the
// riser loss last, because it is read from a panel refreshed just before.
void TDorvDataTab::Refresh()
{
    TPPS_DorvZad* t = Task();
    RefreshEdits();
    LabNazwaZbiornika->setText(t->GetNazwaZbiornika());
    (t->CzyTeren ? RBTeren : RBPrzejazd)->setChecked(true);
    (t->CzyStudnia ? RBStudnia : RBKolektor)->setChecked(true);
    (t->CzyLewar ? RadioLewar : RadioProste)->setChecked(true);
    // In manual design a "Lam" tank cannot be switched to drive-over; the icon beside the button
    // honours this as well, since it checks isEnabled.
    RBPrzejazd->setEnabled(!Manual() || !t->TypZbStr.startsWith(QLatin1String("Lam")));
    const bool betOrPol = IsBet() || t->TypZbStr.startsWith(QLatin1String("Pol"));
    ShowEdit("Qw", Manual() && t->Li_Pomp > 2);
    ShowEdit("Pzt", !t->CzyStudnia);
    ShowEdit("Rz_TloMax", t->CzyLewar);
    ShowEdit("H_lewar", t->CzyLewar);
    ShowEdit("RzPosad", betOrPol);
    LGruboscDna->setVisible(betOrPol);
    LGruboscDna->setText(FormatFloat(QStringLiteral("0.00"), t->GetGr_dna()));
    // Three pumps show the flow of one; the bevel grows to hold it.
    BevelParam->resize(BevelParam->width(), Manual() && t->Li_Pomp > 2 ? 100 : 77);
    QPalette name = LabNazwaZbiornika->palette();
    // A negative TypZb turns the tank's name red.
    name.setColor(QPalette::WindowText, t->TypZb < 0 ? Qt::red : Qt::black);
    LabNazwaZbiornika->setPalette(name);
    // The cover of a drive-over station lies lower in the schematic.
    const int coverTop = t->CzyTeren ? 128 : 148;
    // The caption moves with the edit and keeps its lower edge on the edit's top: for a top of 148
    // a caption 16 high goes to 132.
    Edit("Rz_pokrywy")->move(28, coverTop);
    captions_.value(QStringLiteral("Rz_pokrywy"))->move(28, coverTop - captions_.value(QStringLiteral("Rz_pokrywy"))->height());
    // Passes on the bevel's geometry, so it has to come after the bevel's resize above.
    Schemat->SetKind({t->CzyTeren, betOrPol, t->CzyLewar, t->CzyStudnia, BevelParam->geometry()});
    RefreshPictures();
    Doplywy->Refresh();
    Piony->Refresh();
    Rurociag->Refresh();
    // An empty loss leaves the text already in the edit.
    const QString riserLoss = Piony->ChosenLoss();
    if (!riserLoss.isEmpty())
        Edit("StrPionu")->setText(riserLoss);
}

// Runs before BuildPanels, so the radio buttons used by the click handlers do not exist yet. The
// handlers look them up only when clicked. The paired pictures share one rectangle, and
// RefreshPictures shows one of each pair.
void TDorvDataTab::BuildPictures()
{
    const auto picture = [this](const QRect& at, const char* file, std::function<void()> click = {}) {
        QLabel* label = click ? StationForm::ClickablePanel(QString(), std::move(click)) : new QLabel;
        label->setParent(this);
        label->setFrameShape(QFrame::NoFrame);
        label->setMinimumWidth(0);
        label->setGeometry(at);
        label->setScaledContents(true);
        if (click)
            label->setCursor(Qt::PointingHandCursor);
        LoadProducerImage(label, QString::fromLatin1(file), QStringLiteral("DORVN"));
        return label;
    };
    ImageGrunt = picture({0, 0, 753, 421}, "Grunt.bmp");
    ImagSzosa = picture({76, 110, 198, 83}, "klapa_pol.bmp");
    // In manual design a click on the tank chooses another tank.
    ZbiornikImage = picture({120, 150, 120, 248}, "lam1.bmp", [this] {
        // Checked at the moment of the click, since design mode and task can change after the
        // picture is built.
        if (form_->HasLiveTask() && Manual()) {
            form_->DialogZbiornik();
            form_->RefreshView();
        }
    });
    // A click on a picture chooses the other of its two kinds.
    Image_Prost = picture({400, 90, 150, 120}, "Prost.bmp", [this] { RadioLewar->click(); });
    Image_Lewar = picture({400, 90, 150, 120}, "Lewar.bmp", [this] { RadioProste->click(); });
    Image_Studnia = picture({550, 120, 100, 90}, "Studnia.bmp", [this] { RBKolektor->click(); });
    Image_kolT = picture({550, 120, 100, 90}, "KolT.bmp", [this] { RBStudnia->click(); });
}

// Chooses pictures by the first three letters of the tank type. For another type, or a pump count
// outside 1 to 3, the tank picture loaded last stays.
void TDorvDataTab::RefreshPictures()
{
    TPPS_DorvZad* t = Task();
    const QString kind = t->TypZbStr.left(3);
    if (t->Li_Pomp >= 1 && t->Li_Pomp <= 3 && (kind == QLatin1String("Lam") || kind == QLatin1String("Pol")
                                                || kind == QLatin1String("Bet"))) {
        // Only the "Lam" files have a lower-case stem: two pumps give lam2.bmp, but Pol2.bmp or
        // Bet2.bmp for the others.
        const QString stem = kind == QLatin1String("Lam") ? QStringLiteral("lam") : kind;
        LoadProducerImage(ZbiornikImage, stem + QString::number(t->Li_Pomp) + QStringLiteral(".bmp"),
                          QStringLiteral("DORVN"));
    }
    const bool covered = kind == QLatin1String("Pol") || kind == QLatin1String("Bet");
    if (covered)
        LoadProducerImage(ImagSzosa, kind == QLatin1String("Pol") ? QStringLiteral("klapa_pol.bmp")
                                                                   : QStringLiteral("klapa_bet.bmp"),
                          QStringLiteral("DORVN"));
    // The road lies over a drive-over tank with a cover of its own.
    ImagSzosa->setVisible(covered && !t->CzyTeren);
    Image_Studnia->setVisible(t->CzyStudnia);
    Image_kolT->setVisible(!t->CzyStudnia);
    Image_Lewar->setVisible(t->CzyLewar);
    Image_Prost->setVisible(!t->CzyLewar);
    // Follows the same condition as the click handler, so the hand appears only where a click can
    // choose a tank.
    ZbiornikImage->setCursor(Manual() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Shows or hides an edit together with its caption. The name must have been entered by AddEdit, as
// both lookups are used without a null check.
void TDorvDataTab::ShowEdit(const char* name, bool on)
{
    const QString key = QString::fromLatin1(name);
    edits_.value(key)->setVisible(on);
    captions_.value(key)->setVisible(on);
}
