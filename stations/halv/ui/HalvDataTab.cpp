/*
 * Builds the station's data tab as value edits laid over the drawn section and keeps them in step
 * with the task. AddEdit joins an edit to a getter, a setter and a rule; EditExit sends a typed
 * value through them, and Refresh copies the task back into the widgets. Filling widgets emits
 * some of the same signals as a user's choice, so the handlers this can reach return early while
 * form_->Refreshing is set. The task holds flows in m3/h, and they are converted where they meet
 * an edit.
 */
#include "HalvDataTab.h"

#include "FlowUnits.h"
#include "HalvSection.h"
#include "HalvTables.h"
#include "InflowPlan.h"
#include "PathResolver.h"
#include "PipelineWindow.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "PrzeplywFoTV.h"
#include "PrzeplywKategorie.h"
#include "PullOutPanel.h"
#include "SectionLines.h"
#include "Settings.h"
#include "StationFormParts.h"
#include "StationRoutines.h"
#include "StationUiRoutines.h"
#include "SysUtils.h"
#include "hydraulics/KopZadU.h"
#include "NumberEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using Z = TPPS_HalvZad;

// The tank's type is recognised by the start of its name. Concrete tanks follow their own rules
// below: changing one level leaves the others in place as far as possible.
bool Concrete(const Z& z)
{
    return z.TypZbStr.startsWith(QLatin1String("Bet"));
}

bool ConcreteOrPe(const Z& z)
{
    return Concrete(z) || z.TypZbStr.startsWith(QLatin1String("PE"));
}

// Used when the tank is chosen automatically: the old results are dropped first, and the design
// then starts from the new input.
void Redesign(Z& z)
{
    z.ClearResults();
    z.AutoDesign();
}

// Used when the tank is designed by hand. The rules change heights such as Hdop or HRet, and this
// then brings the elevations and the tank into line with them, in that order.
void Relevel(Z& z)
{
    z.RecalcLevels();
    z.RebuildTank();
}

const QSize kEdit(48, 18); // an elevation of three digits and two decimals

// The values an edit of the schematic takes, named by its caption with the
// unit: ordinates either side of 0, the collector's pressure, heights and
// flows from 0.
TNumberField FieldOf(const QString& name, QString caption, bool flow)
{
    using namespace FieldRange;
    // Turns a label into a field name by dropping the shortcut mark and the equals sign:
    // "&HAlarm[m]=" becomes "HAlarm[m]". A caption without a unit gets one, so "Rz &terenu"
    // becomes "Rz terenu [m]".
    caption.remove(u'&');
    caption.remove(u'=');
    caption = caption.trimmed();
    if (flow)
        return FlowField(caption);
    if (name == u"EditPzt")
        return {caption, 0, kPressureMPa};
    if (!caption.contains(u'['))
        caption += QStringLiteral(" [m]");
    // The second prefix covers Edit_Rz_lewar. Elevations may be negative; the heights that fall
    // through to the last line may not.
    if (name.startsWith(u"EditRz") || name.startsWith(u"Edit_Rz"))
        return {caption, -kOrdinate, kOrdinate};
    return {caption, 0, kHeight};
}

} // namespace

// The order matters: the edits and buttons are children of Section, so it comes first;
// CreatePanels moves Section; and the space taken by the children is measured after everything has
// its place.
THalvDataTab::THalvDataTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QVBoxLayout(page);
    // The tab scrolls when the window is smaller than the section.
    auto* scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setMinimumSize(1060, 740);
    Section = new THalvSection(content);
    QFont small = Section->font();
    small.setPointSize(7);
    Section->setFont(small);
    AddEdits();
    AddButtons();
    CreatePanels(content);
    // Room for the panels where they come out, their toggles whole.
    const QRect panels = content->childrenRect();
    // QRect::right() and bottom() name the last pixel inside, so one is added to get a size: a
    // right edge of 1099 needs a width of 1100. The size set above remains the lower limit.
    content->setMinimumSize(content->minimumSize().expandedTo(QSize(panels.right() + 1, panels.bottom() + 1)));
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    // The pictures are plain labels, so their clicks are picked up in eventFilter.
    for (QLabel* picture : {Section->Image_Studnia, Section->Image_kolT, Section->Image_Prost, Section->Image_Lewar,
                            Section->ZbiornikImage})
        picture->installEventFilter(this);
}

// Adds one row to edits_. The getter reads the task, the setter stores a new value, and the rule
// then adjusts whatever depends on it, given the old ground elevation, H2 and Hdop. The mode
// decides when the edit can be typed in, and flow marks a value that is shown in the user's flow
// unit.
void THalvDataTab::AddEdit(const char* name, const char* caption, const char* hint, TPlace at,
                           std::function<double(Z&)> get, std::function<void(Z&, double)> set,
                           std::function<void(Z&, const TOld&)> rule, TMode mode, bool flow, const char* format)
{
    auto* label = new QLabel(QString::fromUtf8(caption), Section);
    auto* edit = new QLineEdit(Section);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(QString::fromUtf8(hint));
    edit->setGeometry(QRect(QPoint(at.x, at.y), kEdit));
    label->setBuddy(edit);
    label->adjustSize();
    // Room for the widest flow unit the label takes.
    const int w = label->width() + (flow ? label->fontMetrics().horizontalAdvance(QStringLiteral(" [m3/min]")) : 0);
    // A left caption ends 2 pixels before the edit, so it needs the reserved width w and not just
    // the current text width. The last case, used when no side is given, puts the caption above.
    const QPoint labelAt = at.caption == Left    ? QPoint(at.x - w - 2, at.y + 2)
                           : at.caption == Right ? QPoint(at.x + kEdit.width() + 3, at.y + 2)
                           : at.caption == Below ? QPoint(at.x, at.y + kEdit.height())
                                                 : QPoint(at.x, at.y - label->height());
    label->move(labelAt);
    label->resize(w, label->height());
    edits_.push_back(
        {edit, label, std::move(get), std::move(set), std::move(rule), mode, flow, format, at.caption == Left});
    // A displayed value can be selected and copied, never typed over.
    edit->setReadOnly(mode == Display);
    // Never and Display edits get neither a number field nor a handler, so their values change
    // through Refresh alone.
    if (mode != Never && mode != Display) {
        SetNumberField(edit, [name = QString::fromLatin1(name), caption = QString::fromUtf8(caption), flow] {
            return FieldOf(name, caption, flow);
        });
        // The handler keeps the edit's pointer and looks its row up later. A reference into edits_
        // would break when a further row makes the list reallocate.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { EditExit(edit); });
    }
}

// The levels form a chain downwards from the inflow: Rz_dopl less Hdop is the alarm level, less
// HAlarm the start level, less HRet the stop level, less Hmin the tank floor. With 98.5 and
// heights 1.5, 0.1, 0.5 and 0.4 the levels are 97, 96.9, 96.4 and 96. Most rules here decide which
// height absorbs a change to one of these values.
void THalvDataTab::AddEdits()
{
    const auto none = [](Z&, const TOld&) {};
    const auto update = [](Z& z, const TOld&) { z.Update(); };
    const auto readOnly = [](Z&, double) {};
    AddEdit("EditRz_terenu", "Rz &terenu", "Rzędna terenu", {289, 136}, [](Z& z) { return z.Rz_terenu; },
            [](Z& z, double v) { z.Rz_terenu = v; },
            [](Z& z, const TOld& o) {
                // Off the road the cover keeps its elevation when the ground moves, but does not
                // sink below it: a cover at 100.2 has H2 0.1 over ground at 100.1, and 0 over
                // ground at 100.5. In a road H2 is fixed at -0.12.
                z.SetH2(z.CzyTeren ? std::max(0.0, o.rzTerenu + o.h2 - z.Rz_terenu) : -0.12);
                if (z.AutomatycznyDoborZbiornika)
                    return Redesign(z);
                // A concrete tank moves with the ground: raising it from 100 to 100.5 shortens an
                // Hdop of 1.5 to 1.0.
                if (Concrete(z))
                    z.Hdop = o.hdop - z.Rz_terenu + o.rzTerenu;
                Relevel(z);
            },
            Always);
    AddEdit("EditRz_pokrywy", " Rz pokrywy", "Rzędna pokrywy zbiornika", {28, 122},
            [](Z& z) { return z.GetRz_pokrywy(); },
            [](Z& z, double v) {
                // Off the road the cover must be at ground level or above; in a road it must lie
                // at least 0.12 m below, each with a 0.001 margin for rounding. With ground at
                // 100, a typed 99.9 off the road changes nothing and EditExit restores the old
                // text. In a road 99.8 gives H2 -0.2, while 99.95 falls back to -0.12.
                if (z.CzyTeren ? v >= z.Rz_terenu - 0.001 : v <= z.Rz_terenu - 0.119)
                    z.SetH2(v - z.Rz_terenu);
                else if (!z.CzyTeren)
                    z.SetH2(-0.12);
            },
            [](Z& z, const TOld& o) {
                if (z.AutomatycznyDoborZbiornika)
                    return Redesign(z);
                // Raising the cover shortens Hdop by the same amount, as RoadPosition does for a
                // concrete tank.
                if (Concrete(z))
                    z.Hdop = o.hdop - z.GetH2() + o.h2;
                Relevel(z);
            },
            Always);
    AddEdit("EditRz_napl", "Rz dopływu", "Rzędna dna króćca dopływu", {384, 266, Right},
            [](Z& z) { return z.Rz_dopl; }, [](Z& z, double v) { z.Rz_dopl = v; },
            [](Z& z, const TOld&) {
                if (z.AutomatycznyDoborZbiornika)
                    return Redesign(z);
                // The alarm level stays and Hdop takes up the difference: an inflow at 98.7 over
                // an alarm level of 97 gives 1.7. Other tanks keep Hdop.
                if (ConcreteOrPe(z))
                    z.Hdop = z.Rz_dopl - z.Rz_alarm;
                Relevel(z);
            },
            Always);
    AddEdit("EditRz_alarm", "Rz Alarm", "Rzędna alarmowa", {384, 291, Right}, [](Z& z) { return z.Rz_alarm; },
            [](Z& z, double v) { z.Rz_alarm = v; },
            [](Z& z, const TOld&) {
                z.Hdop = z.Rz_dopl - z.Rz_alarm;
                // With concrete the height below the alarm level also adapts, so the start level
                // stays where it was. Other tanks keep HAlarm. The start and stop rules below
                // repeat this one step further down.
                if (Concrete(z))
                    z.HAlarm = z.Rz_alarm - z.Rz_max;
                Relevel(z);
            },
            Manual);
    AddEdit("EditRz_max", "Rz START", "Rzędna włączenia pompy", {384, 316, Right}, [](Z& z) { return z.Rz_max; },
            [](Z& z, double v) { z.Rz_max = v; },
            [](Z& z, const TOld&) {
                z.HAlarm = z.Rz_alarm - z.Rz_max;
                if (Concrete(z))
                    z.HRet = z.Rz_max - z.Rz_min;
                Relevel(z);
            },
            Manual);
    AddEdit("EditRz_min", "Rz STOP", "Rzędna wyłączenia pompy", {384, 341, Right}, [](Z& z) { return z.Rz_min; },
            [](Z& z, double v) { z.Rz_min = v; },
            [](Z& z, const TOld&) {
                z.HRet = z.Rz_max - z.Rz_min;
                if (Concrete(z))
                    z.SetHmin(z.Rz_min - z.Rz_dna);
                Relevel(z);
            },
            Manual);
    AddEdit("EditRz_dna", "Rz dna zbiornika", "Rzedna dna zbiornika", {384, 366, Right},
            [](Z& z) { return z.Rz_dna; }, [](Z& z, double v) { z.Rz_dna = v; },
            [](Z& z, const TOld&) {
                z.SetHmin(z.Rz_min - z.Rz_dna);
                Relevel(z);
            },
            ManualNotConcrete);
    AddEdit("EditRzPosad", "Rz posadowienia", "Rzędna posadownienia zbiornika", {520, 376},
            [](Z& z) { return z.GetRz_posadowienia(); }, readOnly, none, Never);
    AddEdit("EditHdopl", "H dopl [m]=", "Wysokość dopływu", {310, 293, Left}, [](Z& z) { return z.Hdop; },
            [](Z& z, double v) { z.Hdop = v; }, [](Z& z, const TOld&) { Relevel(z); }, ManualNotConcrete);
    AddEdit("EditHAlarm", "&HAlarm[m]=", "Wysokość alarmowa", {310, 318, Left}, [](Z& z) { return z.HAlarm; },
            [](Z& z, double v) { z.HAlarm = v; },
            [](Z& z, const TOld&) {
                // A larger HAlarm is taken out of Hdop, so the start level does not move: with the
                // inflow at 98.5 and start at 96.9, raising HAlarm from 0.1 to 0.2 reduces Hdop
                // from 1.5 to 1.4. The rules for HRet and Hmin do the same, holding the stop level
                // and the floor.
                if (ConcreteOrPe(z))
                    z.Hdop = z.Rz_dopl - z.Rz_max - z.HAlarm;
                Relevel(z);
            },
            Manual);
    AddEdit("EditHRet", "H&Ret [m] =", "Wysokość retencyjna", {310, 343, Left}, [](Z& z) { return z.HRet; },
            [](Z& z, double v) { z.HRet = v; },
            [](Z& z, const TOld&) {
                if (ConcreteOrPe(z))
                    z.Hdop = z.Rz_dopl - z.Rz_min - z.HAlarm - z.HRet;
                Relevel(z);
            },
            Manual);
    AddEdit("EditHmin", "H&Min [m] =", "Minimalny poziom cieczy", {310, 368, Left},
            [](Z& z) { return z.GetHmin(); }, [](Z& z, double v) { z.SetHmin(v); },
            [](Z& z, const TOld&) {
                if (ConcreteOrPe(z))
                    z.Hdop = z.Rz_dopl - z.Rz_dna - z.HAlarm - z.HRet - z.GetHmin();
                Relevel(z);
            },
            Manual);
    AddEdit("EditHZbior", "H zb [m]", "Całkowita wysokość zbiornika", {20, 200}, [](Z& z) { return z.Hzb; },
            readOnly, none, Never);
    // Under its edit: right of it the caption of a flow unit would run into
    // the inflow's dimension line and the tank.
    AddEdit("EditQs", "Qs", "Maksymalny godzinowy dopływ ścieków", {40, 243, Below}, [](Z& z) { return z.Qs; },
            [](Z& z, double v) { z.Qs = v; }, update, Always, true);
    AddEdit("EditQwp", "Qwp", "Wymagana wydajność pompowni", {600, 275, Left}, [](Z& z) { return z.Qwp; },
            [](Z& z, double v) {
                // Qwp is in m3/h and the pipeline takes m3/s, hence the division: 36 m3/h is 0.01
                // m3/s. A pipeline that is not stored yet is left alone.
                z.Qwp = v;
                // The pipeline carries the typed flow, which a reactivation takes back from it.
                if (z.IsKopTloczStored())
                    z.GetKopTlocz()->SetQ(v / 3600);
            },
            [](Z& z, const TOld&) { z.SetQw(z.GetQwPompy()); }, Manual, true);
    AddEdit("EditQw", "Qw", "Wymagana wydajność pompy", {601, 324, Left}, [](Z& z) { return z.GetQw(); }, readOnly,
            none, Never, true);
    AddEdit("EditHw", "Hw [m]", "Wymagana wysokość podnoszenia", {600, 299, Left}, [](Z& z) { return z.GetHw(); },
            readOnly, none, Never);
    AddEdit("EditHg", "Hg [m]=", "Geometryczna wysokość podnoszenia", {670, 225}, [](Z& z) { return z.GetHg(); },
            readOnly, none, Never);
    AddEdit("EditHgeo", "Hg [m]", "Geometryczna wysokość podnoszenia", {670, 262},
            [](Z& z) { return z.GetHg(); }, readOnly, none, Display);
    AddEdit("EditHst", "Hst [m]", "Wysokość strat w rurociągu poza przepomopownią", {480, 161},
            [](Z& z) { return z.GetHst(); }, readOnly, none, Never);
    // Right of its edit, on the ground: above it the tank's wall runs through the caption.
    AddEdit("EditHpion", "Hsw [m]", "Wysokość strat w rurociągu wewnątrz przepompowni", {195, 212, Right},
            [](Z& z) { return z.GetHstWew(); }, readOnly, none, Display);
    AddEdit("EditPzt", "P kol [MPa]", "Ciśnienie w kolektorze tłocznym", {560, 90}, [](Z& z) { return z.Pzt; },
            [](Z& z, double v) { z.Pzt = v; }, update, Always, false, "0.000");
    AddEdit("EditRz_kol", "Rz kolektora", "Rzędna wylotu rurociągu tłocznego", {663, 129},
            [](Z& z) { return z.Rz_kolt; }, [](Z& z, double v) { z.Rz_kolt = v; },
            [](Z& z, const TOld&) {
                // The geometric head runs from the start level to the pipeline's outlet, 106 -
                // 96.9 = 9.1 m for example, and is set before Update uses it.
                z.SetHg(z.Rz_kolt - z.Rz_max);
                z.Update();
            },
            Always);
    AddEdit("EditRz_tlocz", "Rz zadł", "Rzędna zagłębienie przewodu tłocznego", {384, 228, Right},
            [](Z& z) { return z.Rz_tlocz; }, [](Z& z, double v) { z.Rz_tlocz = v; }, update, Always);
    AddEdit("Edit_Rz_lewar", "Rz lewara", "Rzędna lewara", {620, 52}, [](Z& z) { return z.Rz_TloMax; },
            [](Z& z, double v) { z.Rz_TloMax = v; }, update, Always);
    AddEdit("Edit_H_lewar", "H lewara", "Wysokość przewyższenia lewara", {680, 52},
            [](Z& z) { return z.GetHLewar(); }, readOnly, none, Never);
}

void THalvDataTab::AddButtons()
{
    cbDrd1 = new QComboBox(Section);
    cbDrd1->setObjectName(QStringLiteral("cbDrd1"));
    cbDrd1->setToolTip(QStringLiteral("Średnica przewodu grawitacyjnego"));
    // The position in the list is what Drd1Item holds, so the order is part of the stored data.
    // The combo boxes of inflows 2 and 3 list the same diameters.
    for (int d : {160, 200, 250, 315, 400, 500, 630})
        cbDrd1->addItem(QString::number(d));
    cbDrd1->setGeometry(50, 312, 54, 20);
    auto* label = new QLabel(QStringLiteral("&Ddop [mm]"), Section);
    label->setBuddy(cbDrd1);
    label->adjustSize();
    label->move(50, 312 - label->height());
    connect(cbDrd1, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Besides the refresh, an index equal to the stored one is ignored, so nothing is
        // recalculated without a real change.
        if (form_->Refreshing || !form_->HasLiveTask() || index == form_->GetHalvZad()->Drd1Item)
            return;
        form_->GetHalvZad()->Drd1Item = index;
        form_->GetHalvZad()->Update();
        form_->RefreshView();
    });
    WlaczKOP = new QPushButton(QStringLiteral("OPORY"), Section);
    WlaczKOP->setObjectName(QStringLiteral("WlaczKOP"));
    WlaczKOP->setGeometry(440, 182, 50, 22);
    connect(WlaczKOP, &QPushButton::clicked, this, &THalvDataTab::WlaczKOPClick);
    BQs = new QPushButton(QStringLiteral("K"), Section);
    BQs->setObjectName(QStringLiteral("BQs"));
    BQs->setToolTip(QStringLiteral("Kalkulator dopływów"));
    BQs->setGeometry(40, 221, 22, 20);
    connect(BQs, &QPushButton::clicked, this, &THalvDataTab::BQsClick);
    LabMontaz = new QLabel(Section);
    LabMontaz->setObjectName(QStringLiteral("LabMontaz"));
    LabMontaz->setGeometry(110, 4, 260, 18);
    QFont bold = LabMontaz->font();
    bold.setBold(true);
    bold.setPointSize(9);
    LabMontaz->setFont(bold);
    LabNazwaZbiornika = new QLabel(Section);
    LabNazwaZbiornika->setObjectName(QStringLiteral("LabNazwaZbiornika"));
    LabNazwaZbiornika->setFont(bold);
    LGruboscDna = new QLabel(Section);
    LGruboscDna->setObjectName(QStringLiteral("LGruboscDna"));
    LGruboscDna->setGeometry(SlabThicknessPlace(QSize(40, 14)));
}

// Finds an edit by the name given to AddEdit and returns null for any other. Names used in the
// calls must therefore match those in AddEdits letter for letter.
QLineEdit* THalvDataTab::Edit(const QString& name) const
{
    for (const TValueEdit& e : edits_)
        if (e.edit->objectName() == name)
            return e.edit;
    return nullptr;
}

// Takes a typed value in steps: accept it as a number, convert it, compare it with the task, store
// it, apply the rule and show the result. The order keeps a rejected or unchanged entry from
// reaching the task.
void THalvDataTab::EditExit(QLineEdit* edit)
{
    if (form_->Refreshing || !form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    for (const TValueEdit& e : edits_) {
        if (e.edit != edit)
            continue;
        double v = 0;
        if (!AcceptNumberEdit(edit, v))
            return;
        // The getter returns m3/h, so the typed flow is converted before the comparison; comparing
        // first would mix units.
        if (e.flow)
            v = FlowUnitToM3h(v);
        // editingFinished also comes when the user just passes through an edit. Without this test
        // that would recalculate the station and could discard an automatic design.
        if (!DiffersFromHeld(v, e.get(z)))
            return;
        // The rule runs after the setter, when the previous ground elevation and cover height may
        // already be overwritten, so they are kept here.
        const TOld old{z.Rz_terenu, z.GetH2(), z.Hdop};
        const double held = e.get(z);
        e.set(z, v);
        if (e.get(z) == held) {
            // The value's own rule refused it: the stored value shows again.
            form_->RefreshView();
            return;
        }
        e.rule(z, old);
        form_->RefreshView();
        return;
    }
}

// Opens the pipeline window for the design flow. Without a positive flow there is nothing to
// calculate, and if ShowKopTlocz returns false the design and the view are left as they are.
void THalvDataTab::WlaczKOPClick()
{
    if (!form_->HasLiveTask() || form_->GetHalvZad()->Qwp <= 0)
        return;
    Z& z = *form_->GetHalvZad();
    TPipelineWindowSetup setup;
    setup.liquidEditing = true;
    if (!z.ShowKopTlocz([&](TKopZad& kop) { return ShowPipelineWindow(kop, z.Qwp, setup); }))
        return;
    if (z.AutomatycznyDoborZbiornika) {
        // In automatic design the required flow rules: it is put back into the pipeline in m3/s
        // before the tank and levels are designed again, so a flow changed in the window does not
        // remain.
        z.GetKopTlocz()->SetQ(z.Qwp / 3600);
        Redesign(z);
    } else {
        // The flow set in the pipeline window becomes the design flow.
        z.Qwp = z.GetKopTlocz()->GetQ() * 3600;
    }
    form_->RefreshView();
}

void THalvDataTab::BQsClick()
{
    if (!form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    TFormNaplywSciekow dialog(Edit(QStringLiteral("EditQs")),
                              ResolvePath(PrzeplywDataFolder(ProgramDir), QStringLiteral("Przeplyw.dbf")), form_);
    dialog.SetRows(z.Przeplyw(), z.Qs);
    // RunInflowDialog, when set, takes the place of the modal exec, so that the dialog can be
    // driven from code. The result counts if it was accepted and something was changed.
    if ((RunInflowDialog ? RunInflowDialog(dialog) : dialog.exec()) != QDialog::Accepted || !dialog.Changed())
        return;
    // The sum reaches the task at once: the edit would otherwise hold m3/h
    // in the user's flow unit until the next refresh.
    z.Qs = dialog.Total();
    z.Przeplyw() = dialog.TakeRows();
    z.Update();
    form_->RefreshView();
}

// Gives the pictures their clicks. It returns false in every case, so the labels still receive the
// event. Double clicks are included because Qt reports the second of two quick presses that way.
bool THalvDataTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    for (const auto& [picture, radio] : smallPictures_)
        if (watched == picture) {
            // Checking the button is enough: its toggled signal carries the choice to the task, as
            // if the button itself had been clicked.
            radio->setChecked(true);
            return false;
        }
    // The large pictures have no button of their own; a click switches to the other choice of the
    // pair.
    if (watched == Section->Image_Studnia || watched == Section->Image_kolT)
        (RadioStudnia->isChecked() ? RadioRurociag : RadioStudnia)->setChecked(true);
    else if (watched == Section->Image_Prost || watched == Section->Image_Lewar)
        (RadioLewar->isChecked() ? RadioProsty : RadioLewar)->setChecked(true);
    else if (watched == Section->ZbiornikImage && form_->HasLiveTask()
             && !form_->GetHalvZad()->AutomatycznyDoborZbiornika) {
        // The tank can be picked by hand only while it is not chosen automatically.
        form_->DialogZbiornik();
        form_->RefreshView();
    }
    return false;
}

void THalvDataTab::ShowFlowCaption(const TValueEdit& e)
{
    const QRect was = e.label->geometry();
    // Keeps the first word of the caption and appends the current unit, so repeated refreshes
    // replace the unit and do not add another.
    e.label->setText(e.label->text().section(u' ', 0, 0) + u' ' + GetFlowUnitLabel());
    // The width can grow but does not shrink, which keeps captions from jumping when the unit
    // changes.
    const int w = std::max(was.width(), e.label->sizeHint().width());
    // A caption left of its edit grows to the left and keeps its right edge: at x 500 and 60 wide
    // it ends at 559, and 80 wide it starts at 480 and still ends at 559.
    e.label->setGeometry(e.captionLeft ? was.right() + 1 - w : was.x(), was.y(), w, was.height());
}

// Needs a live task, as it reads from it at once. Setting the combo box and the radio buttons
// emits their change signals, so form_->Refreshing has to be set by the caller while this runs.
void THalvDataTab::Refresh()
{
    Z& z = *form_->GetHalvZad();
    for (const TValueEdit& e : edits_) {
        const double v = e.get(z);
        // ShowNumber receives the value as well as its rounded text, with both in the user's unit
        // for a flow.
        if (e.flow)
            ShowNumber(e.edit, M3hToFlowUnit(v), FlowResultText(v));
        else
            ShowNumber(e.edit, v, FormatFloat(QString::fromLatin1(e.format), v));
        if (e.flow)
            ShowFlowCaption(e);
    }
    cbDrd1->setCurrentIndex(z.Drd1Item);
    RadioTeren->setChecked(z.CzyTeren);
    RadioJezdnia->setChecked(!z.CzyTeren);
    RadioStudnia->setChecked(z.CzyStudnia);
    RadioRurociag->setChecked(!z.CzyStudnia);
    RadioLewar->setChecked(z.CzyLewar);
    RadioProsty->setChecked(!z.CzyLewar);
    RefreshStates(z);
    RefreshSectionControls(z);
    RefreshRisers(z);
    RefreshInflows(z);
}

// The caption goes with its edit, so hiding a value leaves no stray label on the section.
void THalvDataTab::SetShown(const char* name, bool shown)
{
    for (const TValueEdit& e : edits_)
        if (e.edit->objectName() == QLatin1String(name)) {
            e.edit->setVisible(shown);
            e.label->setVisible(shown);
        }
}

// Sets what can be typed, what is in sight and which values are marked. The colours are laid in
// two passes, white or aqua for each edit first and red for the doubtful ones after, so red wins.
void THalvDataTab::RefreshStates(Z& z)
{
    const bool automat = z.AutomatycznyDoborZbiornika;
    for (const TValueEdit& e : edits_) {
        bool enabled = e.mode == Always || e.mode == Display;
        if (e.mode == Manual)
            enabled = !automat;
        else if (e.mode == ManualNotConcrete)
            enabled = !automat && !Concrete(z);
        e.edit->setEnabled(enabled);
        const bool typed = enabled && e.mode != Display;
        StationForm::Colour(e.edit, typed ? QColor(Qt::white) : StationForm::Aqua());
    }
    SetShown("EditQw", !automat && z.Li_Pomp > 2);
    SetShown("EditPzt", !z.CzyStudnia);
    SetShown("Edit_Rz_lewar", z.CzyLewar);
    SetShown("Edit_H_lewar", z.CzyLewar);
    // The small offsets keep rounding from marking a value right at its limit: an HAlarm of 0.1
    // passes and 0.09 turns red, and an HRet of 0.25 passes. The tank height is tested as "not
    // within range", so a height that is not a number is marked too.
    const struct {
        const char* edit;
        bool red;
    } marks[] = {{"EditHAlarm", z.HAlarm < 0.099},
                 {"EditHRet", z.HRet < 0.249},
                 {"EditHmin", z.GetHmin() < z.GetHMinZal()},
                 {"EditHZbior", !(z.Hzb >= 0 && z.Hzb <= z.GetStdTankHeight() + 0.001)},
                 {"EditHw", z.GetHw() <= 0},
                 {"EditQwp", z.Qwp <= 0},
                 {"EditRz_tlocz", z.Rz_terenu - z.Rz_tlocz + 0.0001 < z.H_Zamar}};
    for (const auto& m : marks)
        if (m.red)
            StationForm::Colour(Edit(QString::fromLatin1(m.edit)), QColor(Qt::red));
    // An automatic design picks the riser itself, so the buttons then just show its choice.
    for (QRadioButton* r : RiserButtons)
        r->setEnabled(!automat);
    LabNazwaZbiornika->setStyleSheet(z.TypZb < 0 ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

// The controls the section's lines move, hide or show.
void THalvDataTab::RefreshSectionControls(Z& z)
{
    const THalvSectionShape shape = THalvSectionShape::Of(z);
    SetShown("EditRz_pokrywy", !shape.polyethylene);
    QLineEdit* cover = Edit(QStringLiteral("EditRz_pokrywy"));
    // In a road the cover lies below the ground, so its edit is drawn 20 pixels lower. 122 is also
    // the position given in AddEdits.
    cover->move(cover->x(), shape.outsideRoad ? 122 : 142);
    // The caption was placed once by AddEdit and has to follow the edit to stay right above it.
    for (const TValueEdit& e : edits_)
        if (e.edit == cover)
            e.label->move(e.label->x(), cover->y() - e.label->height());
    SetShown("EditRzPosad", shape.foundation);
    LGruboscDna->setVisible(shape.foundation);
    LGruboscDna->setText(FormatFloat("0.00", z.GetGr_dna()));
    // Indexed directly by Montaz, so the texts must stay in the order of its values.
    static const char* const kinds[] = {"Przepompownia dowolna", "Przepompownia przydomowa", "Przepompownia ściekowa",
                                        "Przepompownia z komorą zasuw"};
    LabMontaz->setText(QString::fromUtf8(kinds[z.Montaz]));
    LabNazwaZbiornika->setText(z.GetNazwaZbiornika());
    // The size is adjusted to the new name first, because the centring below uses the width: a
    // name 100 pixels wide starts at 130 and is centred on 180.
    LabNazwaZbiornika->adjustSize();
    LabNazwaZbiornika->move(180 - qRound(LabNazwaZbiornika->width() / 2.0), 403);
    Section->Refresh(z);
}
