/*
 * Builds the group box where the user sets the angle, diameter and ordinate of three inflow pipes,
 * beside a plan in which the pipes can be turned. The constructor creates the widgets and connects
 * them; user edits go straight into the live task's fields, and Refresh carries the task back into
 * the widgets. Switching an inflow or choosing a diameter passes through Changed, which
 * recalculates before committing, while a typed angle is committed without a recalculation. The
 * edit handlers do nothing while the form is updating or has no live task.
 */
#include "DorvInflowsPanel.h"

#include "DorvDataTab.h"
#include "DorvTables.h"
#include "InflowPlan.h"
#include "NumberEdit.h"
#include "PPS_DorvZad.h"
#include "StationFormParts.h"
#include "StationRoutines.h"
#include "StationUiRoutines.h"
#include "SysUtils.h"
#include "WQ_Dane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Pointers into the task let one index both read and write a pipe's angle; they are valid only as
// long as the task lives, so callers fetch them anew each time.
std::array<qint32*, 3> Angles(TPPS_DorvZad& t)
{
    return {&t.Kat1, &t.Kat2, &t.Kat3};
}

// The values are positions in the diameter combo boxes, not diameters; Refresh takes a negative
// one as no choice to show.
std::array<qint32*, 3> Sizes(TPPS_DorvZad& t)
{
    return {&t.Drd1Item, &t.Drd2Item, &t.Drd3Item};
}

QLineEdit* SmallEdit(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(44);
    return e;
}

} // namespace

TDorvInflowsPanel::TDorvInflowsPanel(TDaneDorvent* form) : QGroupBox(QStringLiteral("Dopływy"), form), form_(form)
{
    setObjectName(QStringLiteral("PanDoplyw"));
    setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    auto* grid = new QGridLayout(this);
    // Narrow, so the panel keeps to the window's right column.
    grid->setContentsMargins(2, 4, 2, 4);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(2);
    Plan = new TInflowPlan(this);
    LoadProducerBitmap(Plan->Background, QStringLiteral("DoplywPodKatem.bmp"), QStringLiteral("DORVN"));
    grid->addWidget(Plan, 0, 0, 1, 4);
    const char* const heads[] = {"Kąt", "Średnica", "Rzędna"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(heads[c]), this), 1, c + 1);
    // Caption, background and text colour of each row's check box.
    const struct {
        const char* caption;
        const char* colours;
    } rows[] = {{"Dopływ 1", "background: blue; color: white; font-weight: bold;"},
                {"Dopływ 2", "background: yellow; color: black; font-weight: bold;"},
                {"Dopływ 3", "background: red; color: white; font-weight: bold;"}};
    for (int i = 0; i < 3; ++i) {
        const size_t k = size_t(i);
        CheckDopl[k] = new QCheckBox(QString::fromUtf8(rows[i].caption), this);
        CheckDopl[k]->setStyleSheet(QStringLiteral("QCheckBox { %1 }").arg(QLatin1String(rows[i].colours)));
        EditKat[k] = SmallEdit(this, QStringLiteral("EditKat%1").arg(i + 1));
        SetNumberField(EditKat[k], {QStringLiteral("Kąt: %1 [°]").arg(QString::fromUtf8(rows[i].caption)),
                                    -FieldRange::kAngle, FieldRange::kAngle});
        // As wide as its widest angle needs, leaving the room to the ordinate.
        EditKat[k]->setFixedWidth(EditWidthFor(EditKat[k], QString::number(-FieldRange::kAngle)));
        // The eight entries follow the order of the diameter table, so the chosen index can be
        // stored in the task as it is. Metres become whole millimetres, for example 0.2 gives
        // "200", and qRound absorbs the floating-point error of the product.
        cbDrd[k] = new QComboBox(this);
        cbDrd[k]->setMaximumWidth(50);
        cbDrd[k]->setObjectName(QStringLiteral("cbDrd%1").arg(i + 1));
        for (int d = 0; d < 8; ++d)
            cbDrd[k]->addItem(QString::number(qRound(DorvTables::InflowDiameter(d) * 1000)));
        EditRzDop[k] = SmallEdit(this, QStringLiteral("EditRzDop%1").arg(i + 1));
        // Inflow 1 at the bottom, inflow 3 at the top.
        const int row = 4 - i;
        // Grid rows 0 and 1 hold the plan and the column heads, so i = 0, 1, 2 lands on rows 4, 3,
        // 2.
        grid->addWidget(CheckDopl[k], row, 0);
        grid->addWidget(EditKat[k], row, 1);
        // Inflow 1 gets a read-only edit in the diameter column. Its combo box still exists and
        // keeps its handler, but stays out of this grid. EditDrd1 is created inside the condition,
        // so just once, when i is 0.
        grid->addWidget(i == 0 ? static_cast<QWidget*>(EditDrd1 = SmallEdit(this, QStringLiteral("EditDrd1")))
                               : cbDrd[k],
                        row, 2);
        grid->addWidget(EditRzDop[k], row, 3);
        connect(EditKat[k], &QLineEdit::editingFinished, this, [this, i] { AngleExit(i); });
        // The activated signal comes from the user's choice and not from setCurrentIndex, so
        // Refresh does not set off a recalculation. Choosing the same entry again is dropped for
        // the same reason: nothing has changed.
        connect(cbDrd[k], &QComboBox::activated, this, [this, i](int index) {
            if (form_->IsUpdating() || !form_->HasLiveTask() || *Sizes(*form_->Task())[size_t(i)] == index)
                return;
            *Sizes(*form_->Task())[size_t(i)] = index;
            Changed();
        });
    }
    cbDrd[0]->setToolTip(QStringLiteral("Średnica dolnego rurociągu dopływowego"));
    cbDrd[1]->setToolTip(QStringLiteral("Średnica górnego rurociągu dopływowego"));
    // The ordinate of inflow 1 gets no number range here, unlike those of the other two.
    for (int i : {1, 2}) {
        SetNumberField(EditRzDop[size_t(i)], {QStringLiteral("Rzędna: Dopływ %1 [m]").arg(i + 1), -FieldRange::kOrdinate,
                                              FieldRange::kOrdinate});
        WidenForNumberField(EditRzDop[size_t(i)]);
    }
    EditDrd1->setReadOnly(true);
    StationForm::Colour(EditDrd1, StationForm::Aqua());
    // Inflow 1 cannot be switched off: its box is checked and disabled, and Refresh treats the row
    // as active whatever the task holds.
    CheckDopl[0]->setChecked(true);
    CheckDopl[0]->setEnabled(false);
    for (int i : {1, 2})
        connect(CheckDopl[size_t(i)], &QCheckBox::clicked, this, [this, i](bool on) {
            if (form_->IsUpdating() || !form_->HasLiveTask())
                return;
            (i == 1 ? form_->Task()->CzyDopl2 : form_->Task()->CzyDopl3) = on;
            Changed();
        });
    // While a pipe is being turned, the task and the edit follow it in whole degrees. The task
    // keeps the rounded angle and the edit shows it converted by InflowAngleShown.
    Plan->AngleDragged = [this](int pipe, double angle) {
        if (!form_->HasLiveTask())
            return;
        *Angles(*form_->Task())[size_t(pipe)] = qRound(angle);
        EditKat[size_t(pipe)]->setText(QString::number(InflowAngleShown(qRound(angle))));
    };
}

// The recalculation comes first, so that the commit meets a task whose results already match the
// edit.
void TDorvInflowsPanel::Changed()
{
    form_->DataTab->RecalcAfterEdit();
    form_->EditCommitted();
}

void TDorvInflowsPanel::AngleExit(int pipe)
{
    if (form_->IsUpdating() || !form_->HasLiveTask())
        return;
    // A rejected entry leaves the task and the plan as they were.
    double typed = 0;
    if (!AcceptNumberEdit(EditKat[size_t(pipe)], typed))
        return;
    qint32* kat = Angles(*form_->Task())[size_t(pipe)];
    // Compare in the stored form, not the shown one. Leaving the field without changing it also
    // ends in editingFinished, and must not count as an edit.
    const qint32 stored = InflowAngleStored(typed);
    if (stored == *kat)
        return;
    *kat = stored;
    Plan->Pipe(pipe).SetAngle(stored);
    form_->EditCommitted();
}

// Needs an existing task, which it dereferences at once. The setters used here do not raise the
// signals the constructor connected, so showing the task does not write back to it.
void TDorvInflowsPanel::Refresh()
{
    TPPS_DorvZad& t = *form_->Task();
    CheckDopl[1]->setChecked(t.CzyDopl2);
    CheckDopl[2]->setChecked(t.CzyDopl3);
    const bool active[] = {true, t.CzyDopl2, t.CzyDopl3};
    for (int i = 0; i < 3; ++i) {
        const qint32 kat = *Angles(t)[size_t(i)];
        EditKat[size_t(i)]->setText(QString::number(InflowAngleShown(kat)));
        EditKat[size_t(i)]->setEnabled(active[i]);
        cbDrd[size_t(i)]->setEnabled(active[i]);
        const qint32 size = *Sizes(t)[size_t(i)];
        // Without a stored choice the combo box keeps the entry it had.
        if (size >= 0)
            cbDrd[size_t(i)]->setCurrentIndex(size);
        // A pipe under the mouse keeps the plan's own angle, or a refresh in the middle of a drag
        // would pull it away from the pointer.
        if (Plan->Dragged() != i)
            Plan->Pipe(i).Angle = kat;
    }
    EditDrd1->setText(FormatFloat("000", t.GetDrd1() * 1000));
    Plan->SetActive(t.CzyDopl2, t.CzyDopl3);
    Plan->update();
}
