/*
 * Builds the controls of one open tank from a table of texts, getters and setters, so the lower
 * and upper tanks share the same code. The constructor makes a data group, a second pair of level
 * edits with the control check box, and a results panel. Accepted edits look up the form's current
 * task and call the table's setters; Fill reads the getters and writes the fields again.
 * Separately, the chosen pump's length is compared with the lower tank's length to warn of a unit
 * that does not fit.
 */
#include "VelmOpenTank.h"

#include "EditN.h"
#include "StudZbiorVelmAbstrForm.h"
#include "NumberField.h"
#include "VelmPanels.h"
#include "ZbiorVelmOtwZad.h"
#include "databases/DBPompy.h"
#include "pump/Pompa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>

#include <memory>

namespace {

// The cast is unchecked: kVelmUpperTank may only be used in a window whose task is a
// TZbiorVelmOtwZad, as TankOf tests for the base class alone.
TZbiorVelmOtwZad& Upper(TZbiorVelmAbstrZad& task) { return static_cast<TZbiorVelmOtwZad&>(task); }

} // namespace

// The values are positional and must follow the member order of TVelmTankDef. The first, the
// number, ends the object names, as in EditNDanAzb1. The getters and setters capture nothing and
// receive the task at each call, so one table can serve several windows.
const TVelmTankDef kVelmLowerTank{
    "1",
    "Zbiornik dolny ( Z1 )",
    {"Qz1 [m3/h]", "Natężenie dopływu do zbiornika ", [](TZbiorVelmAbstrZad& t) { return t.Qz1; },
     [](TZbiorVelmAbstrZad& t, double v) { t.SetQz1(v); }},
    {"A [m]", "Długość zbiornika [m]", [](TZbiorVelmAbstrZad& t) { return t.A_zb1; },
     [](TZbiorVelmAbstrZad& t, double v) { t.SetA_zb1(v); }},
    {"B [m]", "Szerokość zbiornika [m]", [](TZbiorVelmAbstrZad& t) { return t.B_zb1; },
     [](TZbiorVelmAbstrZad& t, double v) { t.SetB_zb1(v); }},
    {"Z1 max", "Poziom wyłączenia pompy [m]", [](TZbiorVelmAbstrZad& t) { return t.PozZ1max; },
     [](TZbiorVelmAbstrZad& t, double v) { t.SetPozZ1max(v); }},
    {"Z1 min", "Poziom załączenia pompy [m]", [](TZbiorVelmAbstrZad& t) { return t.PozZ1min; },
     [](TZbiorVelmAbstrZad& t, double v) { t.SetPozZ1min(v); }},
    "Zb 1",
    "Zmax [m]",
    "Zmin [m]",
    "",
    "Poziom wyłączenia pompy [m]",
    "Poziom załączenia pompy [m]",
    [](TZbiorVelmAbstrZad& t) { return t.SterZb1; },
    [](TZbiorVelmAbstrZad& t, bool v) { t.SetSterZb1(v); },
    [](TZbiorVelmAbstrZad& t) { return t.GetVZb1(); },
    [](TZbiorVelmAbstrZad& t) { return t.GetVUzyteczna1(); },
};

// The window shows the upper tank's A as the width and B as the length.
const TVelmTankDef kVelmUpperTank{
    "2",
    "Zbiornik górny ( Z2 )",
    {"Qz2 [m3/h]", "Natężenie wypływu ze zbiornika [m3/h]", [](TZbiorVelmAbstrZad& t) { return Upper(t).Qz2; },
     [](TZbiorVelmAbstrZad& t, double v) { Upper(t).SetQz2(v); }},
    {"A [m]", "Szerokość zbiornika [m]", [](TZbiorVelmAbstrZad& t) { return Upper(t).A_zb2; },
     [](TZbiorVelmAbstrZad& t, double v) { Upper(t).SetA_zb2(v); }},
    {"B [m]", "Długość zbiornika [m]", [](TZbiorVelmAbstrZad& t) { return Upper(t).B_zb2; },
     [](TZbiorVelmAbstrZad& t, double v) { Upper(t).SetB_zb2(v); }},
    {"Z2 max", "Maksymalny poziom cieczy w zbiorniku [m]", [](TZbiorVelmAbstrZad& t) { return Upper(t).PozZ2max; },
     [](TZbiorVelmAbstrZad& t, double v) { Upper(t).SetPozZ2max(v); }},
    {"Z2 min", "Minimalny poziom cieczy w zbiorniku [m]", [](TZbiorVelmAbstrZad& t) { return Upper(t).PozZ2min; },
     [](TZbiorVelmAbstrZad& t, double v) { Upper(t).SetPozZ2min(v); }},
    "Zb 2",
    "Zmax [m]",
    "Zmin [m]",
    "",
    "Maksymalny poziom cieczy w zbiorniku [m]",
    "Minimalny poziom cieczy w zbiorniku [m]",
    [](TZbiorVelmAbstrZad& t) { return Upper(t).SterZb2; },
    [](TZbiorVelmAbstrZad& t, bool v) { Upper(t).SetSterZb2(v); },
    [](TZbiorVelmAbstrZad& t) { return Upper(t).GetVZb2(); },
    [](TZbiorVelmAbstrZad& t) { return Upper(t).GetVUzyteczna2(); },
};

namespace {

TZbiorVelmAbstrZad* TankOf(TStudZbiorVelmAbstrForm* form)
{
    // Null when the form's task is not of this class; the edit handlers dereference the result, so
    // they need such a task to be set before an edit is accepted.
    return qobject_cast<TZbiorVelmAbstrZad*>(form->GetVelmZad());
}

// A level edit: refused below 0 or out of order with the tank's other
// level (range gives the bounds), else through the task's setter.
TEditN* LevelEdit(TStudZbiorVelmAbstrForm* form, QWidget* parent, const QString& name, const TVelmTankSet& set,
                  const TVelmLevelRange& range)
{
    // The handler needs the edit that MakeVelmEdit is about to return, so it shares a holder that
    // is filled once the call is done. A reference to a local pointer would dangle when this
    // function returns.
    auto edit = std::make_shared<TEditN*>(nullptr);
    *edit = MakeVelmEdit(form, parent, name.toLatin1().constData(), kVelmDigits8, [form, set, range, edit](double v) {
        TZbiorVelmAbstrZad& task = *TankOf(form);
        // The bounds come from the task at each edit: with levels 0.5 and 2, a minimum of 2.5 is
        // refused and the task keeps 0.5.
        if (!TStudZbiorVelmAbstrForm::CheckLevel(*edit, v, range.Lower(task), range.Upper(task)))
            return false;
        set(task, v);
        return true;
    });
    return *edit;
}

} // namespace

TVelmOpenTank::TVelmOpenTank(TStudZbiorVelmAbstrForm* form, const TVelmTankDef& def, QWidget* dataParent,
                             QGridLayout* sterGrid, int sterRow, QWidget* resultsParent)
    : Def(def), Group(new QGroupBox(QString::fromUtf8(def.Caption), dataParent))
{
    const QString n = QLatin1String(def.Number);
    Group->setObjectName(QStringLiteral("GroupZb") + n);
    auto* grid = new QGridLayout(Group);
    // The lower level from 0 to the upper one, the upper from the lower up.
    const TVelmLevelRange maxRange{def.Min.Get, [](TZbiorVelmAbstrZad&) { return FieldRange::kHeight; }};
    // Both ranges are locals, which is enough because the handler made in LevelEdit captures a
    // copy.
    const TVelmLevelRange minRange{[](TZbiorVelmAbstrZad&) { return 0.0; }, def.Max.Get};
    EditA = AddField(form, grid, 0, def.A, QStringLiteral("EditNDanAzb") + n, nullptr);
    EditB = AddField(form, grid, 1, def.B, QStringLiteral("EditNDanBzb") + n, nullptr);
    TVelmTankField flow = def.Flow;
    // The flow setter is wrapped so that an accepted flow is also reported through OnFlowAccepted,
    // after the task has the new value. The callback is tested at each edit, so it can be assigned
    // after construction. The handler holds this, so the object must outlive the edit's use.
    flow.Set = [this, set = def.Flow.Set](TZbiorVelmAbstrZad& t, double v) {
        set(t, v);
        if (OnFlowAccepted)
            OnFlowAccepted();
    };
    EditQ = AddField(form, grid, 2, flow, QStringLiteral("EditNDanQz") + n, nullptr);
    EditMax = AddField(form, grid, 3, def.Max, QStringLiteral("EditNDanZ%1max").arg(n), &maxRange);
    EditMin = AddField(form, grid, 4, def.Min, QStringLiteral("EditNDanZ%1min").arg(n), &minRange);

    QWidget* ster = sterGrid->parentWidget();
    CheckSter = new QCheckBox(QString::fromUtf8(def.SterCaption), ster);
    CheckSter->setObjectName(QStringLiteral("CheckSterZ") + n);
    // A second pair of edits for the same two levels, with the same setters and bounds. Neither
    // pair writes to the other here; the one not edited shows the new level once Fill runs.
    EditSterMax = LevelEdit(form, ster, QStringLiteral("EditNSterZ%1max").arg(n), def.Max.Set, maxRange);
    EditSterMax->setToolTip(QString::fromUtf8(def.SterMaxHint));
    EditSterMin = LevelEdit(form, ster, QStringLiteral("EditNSterZ%1min").arg(n), def.Min.Set, minRange);
    EditSterMin->setToolTip(QString::fromUtf8(def.SterMinHint));
    sterGrid->addWidget(CheckSter, sterRow, 0);
    sterGrid->addWidget(VelmYellowLabel(QString::fromUtf8(def.SterMaxLabel), ster), sterRow, 1);
    sterGrid->addWidget(EditSterMax, sterRow, 2);
    sterGrid->addWidget(VelmYellowLabel(QString::fromUtf8(def.SterMinLabel), ster), sterRow, 3);
    sterGrid->addWidget(EditSterMin, sterRow, 4);
    if (*def.SterUnit)
        sterGrid->addWidget(VelmYellowLabel(QString::fromUtf8(def.SterUnit), ster), sterRow, 5);
    Control = new TVelmTankControl(CheckSter, {EditQ, EditB, EditA, EditMin, EditMax, EditSterMax, EditSterMin},
                                   {EditQ, EditA, EditB}, [form, set = def.SetSter](bool on) {
                                       // A tick set while the form is updating is not written to
                                       // the task.
                                       if (TZbiorVelmAbstrZad* task = TankOf(form); task && !form->IsUpdating())
                                           set(*task, on);
                                   });

    Panel = new TVelmPanel(QString::fromUtf8(def.Caption), resultsParent);
    Panel->setObjectName(QStringLiteral("PanelWynZb") + n);
    const auto result = [this, &n](const char* label, const char* name) {
        return Panel->AddField(QString::fromUtf8(label), (QLatin1String(name) + n).toLatin1().constData());
    };
    EditWynA = result("Wymiar A [m]", "EditWynAzb");
    EditWynB = result("Wymiar B [m]", "EditWynBzb");
    EditWynMax = result("Poziom Max [m]", "EditWynMaxZb");
    EditWynMin = result("Poziom Min [m]", "EditWynMinZb");
    EditWynV = result("V max [m3]", "EditWynVZb");
    EditWynVRet = result("V ret [m3]", "EditWynVRetZb");
}

// Control is freed here; Group and CheckSter belong to their Qt parents.
TVelmOpenTank::~TVelmOpenTank() { delete Control; }

TEditN* TVelmOpenTank::AddField(TStudZbiorVelmAbstrForm* form, QGridLayout* grid, int row,
                                const TVelmTankField& field, const QString& name, const TVelmLevelRange* range)
{
    TEditN* edit = range ? LevelEdit(form, Group, name, field.Set, *range)
                         : MakeVelmEdit(form, Group, name.toLatin1().constData(), kVelmDigits8,
                                        [form, set = field.Set](double v) {
                                            set(*TankOf(form), v);
                                            return true;
                                        });
    edit->setToolTip(QString::fromUtf8(field.Hint));
    auto* label = new QLabel(QString::fromUtf8(field.Label), Group);
    label->setToolTip(edit->toolTip());
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

void TVelmOpenTank::Fill(TZbiorVelmAbstrZad& task)
{
    // Each level goes to three places: the data edit, the control edit and the results panel. Fill
    // opens no update of its own, so the caller decides whether the tick handler stays silent.
    EditA->SetValue(Def.A.Get(task));
    EditB->SetValue(Def.B.Get(task));
    EditQ->SetValue(Def.Flow.Get(task));
    EditMax->SetValue(Def.Max.Get(task));
    EditMin->SetValue(Def.Min.Get(task));
    EditSterMax->SetValue(Def.Max.Get(task));
    EditSterMin->SetValue(Def.Min.Get(task));
    Control->Fill(Def.GetSter(task));
    ShowFixed2(EditWynA, Def.A.Get(task));
    ShowFixed2(EditWynB, Def.B.Get(task));
    ShowFixed2(EditWynMax, Def.Max.Get(task));
    ShowFixed2(EditWynMin, Def.Min.Get(task));
    ShowFixed2(EditWynV, Def.V(task));
    ShowFixed2(EditWynVRet, Def.VRet(task));
}

double ChosenUnitLength(TZbiorVelmAbstrZad& task)
{
    TPompa* pompa = task.GetWybranaPompa();
    TDBPompy* db = pompa ? pompa->GetDB() : nullptr;
    // The stored PARN2 is divided by 1000 for the comparison with A_zb1 in metres: 1450 gives
    // 1.45. No pump or no database gives 0.
    return db ? TStudZbiorVelmAbstrZad::RowValue(db->GetG(), QStringLiteral("PARN2")) / 1000 : 0;
}

bool ShowUnitLengthWarning(QWidget* parent, TZbiorVelmAbstrZad& task)
{
    // Equal lengths pass: 1.5 against 1.5 shows nothing, 1.6 against 1.5 warns. A length of 0 does
    // not exceed a tank of zero or more either.
    if (!task.GetWybranaPompa() || ChosenUnitLength(task) <= task.A_zb1)
        return false;
    QMessageBox::warning(parent, QStringLiteral("Uwaga"),
                         QStringLiteral("Wymagany płaszcz przyspieszający opływ wody wzdłuż silnika\n"
                                        "Długość agregatu większa od długości zbiornika"));
    return true;
}
