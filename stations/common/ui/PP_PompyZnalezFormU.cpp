/*
 * Ties the list of found pumps to the station task behind it. The task holds the choice as an
 * index and the form reads it from there each time, keeping no copy of its own. Choosing and
 * sorting set that index through WybierzPompe and then call RefreshView, which renews the label;
 * the delegate asks RowStyle while it paints. The task is reached through GetPPZad, which answers
 * null when none is bound and throws when it is of another kind.
 */
#include "PP_PompyZnalezFormU.h"

#include "PP_ZadU.h"
#include "pump/Pompa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Paints the rows by the station's rules: red below the least flow (also
// when selected), bold for the chosen pump.
class TStationRowDelegate : public QStyledItemDelegate {
public:
    explicit TStationRowDelegate(TPP_PompyZnalezForm* form) : QStyledItemDelegate(form), form_(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const TFoundPumpStyle style = form_->RowStyle(index.row());
        if (style.tooSmall) {
            option->palette.setColor(QPalette::Text, form_->TooSmallColor);
            option->palette.setColor(QPalette::HighlightedText, form_->TooSmallColor);
        }
        option->font.setBold(style.chosen);
    }

private:
    // Also the delegate's QObject parent, which deletes it.
    TPP_PompyZnalezForm* form_;
};

void MakeBold(QPushButton* button)
{
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
}

} // namespace

TPP_PompyZnalezForm::TPP_PompyZnalezForm(QWidget* parent) : TPompyZnalezFrm(parent)
{
    ButWybierz = AddListButton(QStringLiteral("Wybierz pompę"));
    MakeBold(ButWybierz);
    ButWybierz->setObjectName(QStringLiteral("ButWybierz"));
    ButPokaz = AddListButton(QStringLiteral("Pokaż pompę"));
    MakeBold(ButPokaz);
    ButPokaz->setObjectName(QStringLiteral("ButPokaz"));
    Panel1 = new QWidget(ProgressPanel);
    Panel1->setAutoFillBackground(true);
    QPalette yellow = Panel1->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    Panel1->setPalette(yellow);
    LWybranaPompa = new QLabel(Panel1);
    LWybranaPompa->setAlignment(Qt::AlignCenter);
    QFont bold = LWybranaPompa->font();
    bold.setBold(true);
    LWybranaPompa->setFont(bold);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(2, 0, 2, 0);
    panelLayout->addWidget(LWybranaPompa);
    // Row 3 of the base window's grid takes the three widgets; with a layout of another kind they
    // stay unplaced.
    if (auto* grid = qobject_cast<QGridLayout*>(ProgressLayout())) {
        grid->addWidget(ButWybierz, 3, 0);
        grid->addWidget(Panel1, 3, 1, 1, 2);
        grid->addWidget(ButPokaz, 3, 3);
    }
    // The selector names the class because a bare background rule would spread to every child
    // widget.
    setStyleSheet(QStringLiteral("TPP_PompyZnalezForm { background: #a6caf0; }")); // sky blue
    Grid->setItemDelegate(new TStationRowDelegate(this));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(ButWybierz, &QPushButton::clicked, this, &TPP_PompyZnalezForm::ButWybierzClick);
    connect(ButPokaz, &QPushButton::clicked, this, &TPP_PompyZnalezForm::ButPokazClick);
}

TPP_PompyZnalezForm* TPP_PompyZnalezForm::CreateInPanel(QWidget* panel)
{
    auto* form = new TPP_PompyZnalezForm(panel);
    // Drops any window type so that the form can lie inside the panel. Changing the flags may hide
    // a widget, so show() has to come after this.
    form->setWindowFlags(Qt::Widget);
    // A widget can hold only one layout, so one already on the panel is used again.
    auto* layout = panel->layout() ? panel->layout() : new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    form->show();
    return form;
}

TPP_Zad* TPP_PompyZnalezForm::GetPPZad() const
{
    if (!Zadanie())
        return nullptr;
    auto* task = qobject_cast<TPP_Zad*>(Zadanie());
    if (!task)
        throw Exception(QStringLiteral("Zadanie okna pomp znalezionych nie jest zadaniem przepompowni."));
    return task;
}

TPompa* TPP_PompyZnalezForm::GetSelectedPompa() const
{
    const TPP_Zad* task = GetPPZad();
    return task ? task->GetSelectedPompa() : nullptr;
}

void TPP_PompyZnalezForm::WybierzPompe(int index)
{
    if (TPP_Zad* task = GetPPZad())
        task->SetNumerWybranejPompy(index);
}

void TPP_PompyZnalezForm::RefreshView()
{
    TPompyZnalezFrm::RefreshView();
    LWybranaPompa->setText(ChosenPumpLabel(GetPPZad()));
}

TFoundPumpStyle TPP_PompyZnalezForm::RowStyle(int index) const
{
    TPP_Zad* task = GetPPZad();
    // An index with no pump behind it gets the default style, so the delegate may ask about any
    // row.
    if (!task || index < 0 || index >= task->GetPompaCount())
        return {};
    return FoundPumpStyle(*task, index);
}

void TPP_PompyZnalezForm::ButWybierzClick()
{
    // The top row of the selection; none chosen clears the choice.
    const QModelIndexList rows = Grid->selectionModel()->selectedRows();
    // selectedRows promises no order, so the least row is searched for: 4, 2, 7 gives 2. With
    // nothing selected, -1 goes on to the task.
    int top = -1;
    for (const QModelIndex& i : rows)
        if (top < 0 || i.row() < top)
            top = i.row();
    WybierzPompe(top);
    RefreshView();
}

void TPP_PompyZnalezForm::SortujButtonClick()
{
    TPP_Zad* task = GetPPZad();
    // Sorting moves the pumps under a fixed index, so the pump itself is remembered. If it stood
    // at 4 and the sort brings it to 0, the loop below finds the same pointer at 0 and sets that
    // index.
    TPompa* chosen = task ? task->GetSelectedPompa() : nullptr;
    TPompyZnalezFrm::SortujButtonClick();
    if (!chosen)
        return;
    for (int i = 0; i < task->GetPompaCount(); ++i)
        if (task->GetPompa(i) == chosen && i != task->GetNumerWybranejPompy())
            WybierzPompe(i);
    RefreshView();
}
