/*
 * Shows velocity and loss for each riser diameter and lets the user pick one. The row index ties
 * everything together: it selects the diameter, the edits, the radio button and the code kept in
 * the task's TypPioStr. Refresh carries values from the task to the widgets; a click goes the
 * other way through Choose, which stores the code, recalculates and commits.
 */
#include "DorvRisersPanel.h"

#include "DorvDataTab.h"
#include "PPS_DorvZad.h"
#include "StationFormParts.h"
#include "SysUtils.h"
#include "WQ_Dane.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The widest diameter must stay last, because RowOfCode falls back to the last row; the length
// must match kRows.
constexpr int kDiameters[TDorvRisersPanel::kRows] = {50, 65, 80, 100, 125, 150, 200};

QString RiserCode(int row)
{
    return QStringLiteral("Pion%1").arg(kDiameters[row]);
}

// Any code the table does not know falls to the widest riser.
int RowOfCode(const QString& code)
{
    // The last row is left out as it is the fallback anyway: "Pion125" gives 4, while "Pion200"
    // and an empty code both give 6.
    for (int row = 0; row < TDorvRisersPanel::kRows - 1; ++row)
        if (code == RiserCode(row))
            return row;
    return TDorvRisersPanel::kRows - 1;
}

QLineEdit* DisplayEdit(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedSize(56, 16);
    StationForm::Colour(e, StationForm::Aqua());
    return e;
}

} // namespace

TDorvRisersPanel::TDorvRisersPanel(TDaneDorvent* form) : QGroupBox(QStringLiteral("Piony tłoczne"), form), form_(form)
{
    setObjectName(QStringLiteral("panPionyDost"));
    setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(4, 2, 18, 2);
    const char* const heads[] = {"Średnica [ mm ]", "Prędkość [ m/s ]", "Opory [ m ]"};
    for (int c = 0; c < 3; ++c) {
        auto* head = new QLabel(QString::fromUtf8(heads[c]), this);
        head->setWordWrap(true);
        QFont small = head->font();
        small.setPointSizeF(small.pointSizeF() * 0.75);
        head->setFont(small);
        grid->addWidget(head, 0, c);
    }
    for (int row = 0; row < kRows; ++row) {
        EditP[size_t(row)] = DisplayEdit(this);
        EditP[size_t(row)]->setText(QStringLiteral("Pion %1").arg(kDiameters[row]));
        EditP[size_t(row)]->setFixedWidth(62); // "Pion 200" whole
        EditV[size_t(row)] = DisplayEdit(this);
        EditV[size_t(row)]->setObjectName(QStringLiteral("EditV%1").arg(kDiameters[row]));
        EditS[size_t(row)] = DisplayEdit(this);
        // Radio buttons with the same parent exclude each other in Qt, so no button group is
        // needed.
        RBut[size_t(row)] = new QRadioButton(this);
        RBut[size_t(row)]->setObjectName(QStringLiteral("RBut%1").arg(kDiameters[row]));
        grid->addWidget(EditP[size_t(row)], row + 1, 0);
        grid->addWidget(EditV[size_t(row)], row + 1, 1);
        grid->addWidget(EditS[size_t(row)], row + 1, 2);
        grid->addWidget(RBut[size_t(row)], row + 1, 3);
        // The clicked signal comes from the user only, not from setChecked, so the tick set in
        // Refresh does not run Choose.
        connect(RBut[size_t(row)], &QRadioButton::clicked, this, [this, row] { Choose(row); });
    }
}

// Needs a task, as the pointer is used without a test.
void TDorvRisersPanel::Refresh()
{
    TPPS_DorvZad* t = form_->Task();
    const double qw = t->GetQw();
    const bool manual = !t->AutomatycznyDoborZbiornika;
    for (int row = 0; row < kRows; ++row) {
        const double v = t->CalcVelocity(qw, kDiameters[row]);
        // One limit serves all the diameters. With a limit of 0.8, a velocity of 0.79 is too slow
        // and 0.80 is accepted.
        const bool tooSlow = t->VMaxPion200 > v;
        EditV[size_t(row)]->setText(FormatFloat(QStringLiteral("0.00"), v));
        EditS[size_t(row)]->setText(FormatFloat(QStringLiteral("0.00"), t->CalcRiserLoss(qw, kDiameters[row])));
        StationForm::Colour(EditV[size_t(row)], tooSlow ? QColor(Qt::red) : StationForm::Aqua());
        RBut[size_t(row)]->setEnabled(manual && !tooSlow);
    }
    // The task's riser is ticked even when its button is disabled, so the choice made by the
    // automatic design is visible too.
    RBut[size_t(RowOfCode(t->TypPioStr))]->setChecked(true);
}

QString TDorvRisersPanel::ChosenLoss() const
{
    // Returns the text written by the last Refresh, so that must have run first. Unlike RowOfCode,
    // an unknown code does not fall to the widest riser here.
    for (int row = 0; row < kRows; ++row)
        if (form_->Task()->TypPioStr == RiserCode(row))
            return EditS[size_t(row)]->text();
    return {};
}

void TDorvRisersPanel::Choose(int row)
{
    if (form_->IsUpdating() || !form_->HasLiveTask())
        return;
    // The code is stored before the recalculation so that it works with the new riser, and the
    // edit is committed last.
    form_->Task()->TypPioStr = RiserCode(row);
    form_->DataTab->RecalcAfterEdit();
    form_->EditCommitted();
}
