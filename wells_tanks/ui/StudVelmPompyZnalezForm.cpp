/*
 * Lists the pumps found for a well set, lets the user sort them by a double click on a header and
 * choose one for the task. The task owns the order and the chosen number; this window changes them
 * through SortPompy and SetNumerWybranejPompy and then calls RefreshView. The header and the row
 * delegate keep no state of their own but ask the form while painting. A new sort or choice
 * therefore shows only after the repaint that RefreshView requests.
 */
#include "StudVelmPompyZnalezForm.h"

#include "StudZbiorVelmAbstrZad.h"
#include "pump/Pompa.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

// Shared by all windows of this type: 1 sorts ascending, -1 descending. The constructor sets it
// back to 1.
int TStudVelmPompyZnalezForm::SortDir = 1;

namespace {

constexpr int kPanelHeight = 121;
constexpr int kArrowSize = 10;
constexpr int kArrowTop = 3;
constexpr int kCellPadding = 8;

// The red arrow of the sorted column: down for ascending, up for descending.
class TVelmHeader : public QHeaderView {
public:
    explicit TVelmHeader(TStudVelmPompyZnalezForm* form) : QHeaderView(Qt::Horizontal), form_(form) {}

protected:
    // The base painting is wrapped in save and restore so that its painter changes do not reach
    // the arrow. Column 0 never gets an arrow, which matches GridDblClick refusing to sort by it.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        if (logicalIndex != form_->SortCol || form_->SortCol <= 0)
            return;
        // The arrow sits at the section's right edge: with right 99 and top 0 it spans x 89 to 99
        // and y 3 to 13, its tip at x 94.
        const int right = rect.right(), left = right - kArrowSize, mid = right - kArrowSize / 2;
        const int top = rect.top() + kArrowTop, base = top + kArrowSize;
        const QPolygon arrow = TStudVelmPompyZnalezForm::SortDir > 0
                                   ? QPolygon({QPoint(left, top), QPoint(right, top), QPoint(mid, base)})
                                   : QPolygon({QPoint(left, base), QPoint(right, base), QPoint(mid, top)});
        painter->save();
        painter->setPen(Qt::red);
        painter->setBrush(Qt::red);
        painter->drawPolygon(arrow);
        painter->restore();
    }

private:
    TStudVelmPompyZnalezForm* form_;
};

// Rows coloured by the permitted flow, the chosen pump in bold.
class TVelmRowDelegate : public QStyledItemDelegate {
public:
    explicit TVelmRowDelegate(TStudVelmPompyZnalezForm* form) : QStyledItemDelegate(form), form_(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = index.row();
        // Both palette roles are set because a selected row is drawn with HighlightedText;
        // otherwise the over-limit colour would vanish on selection.
        option->palette.setColor(QPalette::Text, form_->RowTextColor(row, false));
        option->palette.setColor(QPalette::HighlightedText, form_->RowTextColor(row, true));
        option->font.setBold(form_->IsRowBold(row));
        // The metrics must follow the bold font, or the text would be measured with the narrower
        // normal one.
        option->fontMetrics = QFontMetrics(option->font);
    }

private:
    TStudVelmPompyZnalezForm* form_;
};

// Reduces a comparison of any size to dir, -dir or 0: with c = -7 and dir = -1 the result is 1.
int Signed(int c, int dir) { return c > 0 ? dir : c < 0 ? -dir : 0; }

int CompareNames(TPompa* a, TPompa* b, int dir)
{
    return Signed(QString::compare(a->GetNazwa(), b->GetNazwa(), Qt::CaseSensitive), dir);
}

using TKey = double (*)(TPompa*);

// The numeric keys of columns 3 to 8.
const TKey kKeys[] = {
    [](TPompa* p) { return p->GetQn(); },          [](TPompa* p) { return p->GetHn(); },
    [](TPompa* p) { return p->GetPn(); },          [](TPompa* p) { return double(p->GetN()); },
    [](TPompa* p) { return p->GetMasa(); },        [](TPompa* p) { return p->WDobroci; },
};
constexpr int kNameCol = 2;
// Subtracted from the column number to index kKeys, so the keys must stand in the order of the
// columns: column 5 gives index 2, GetPn().
constexpr int kFirstKeyCol = 3;

} // namespace

TStudVelmPompyZnalezForm::TStudVelmPompyZnalezForm(QWidget* parent) : TPompyZnalezFrm(parent)
{
    setObjectName(QStringLiteral("StudVelmPompyZnalezForm"));
    SortDir = 1;
    SelectedColor = QApplication::palette().color(QPalette::HighlightedText);
    ProgressPanel->setFixedHeight(kPanelHeight);
    WybierzBtn = AddListButton(QStringLiteral("Wybierz pompę"));
    WybierzBtn->setObjectName(QStringLiteral("WybierzBtn"));
    LWybranaPompa = new QLabel(ProgressPanel);
    LWybranaPompa->setObjectName(QStringLiteral("LWybranaPompa"));
    LWybranaPompa->setStyleSheet(QStringLiteral("background: yellow"));
    connect(WybierzBtn, &QPushButton::clicked, this, &TStudVelmPompyZnalezForm::WybierzBtnClick);
    // The cast is unchecked: the base window's progress layout has to be a grid, with row 3 free
    // for the button and the chosen pump's name.
    auto* grid = static_cast<QGridLayout*>(ProgressLayout());
    grid->addWidget(WybierzBtn, 3, 0);
    grid->addWidget(LWybranaPompa, 3, 1, 1, 3);

    // The own header sorts and draws the arrow; the column set-up lives in
    // the header, so it is made again.
    auto* header = new TVelmHeader(this);
    Grid->setHorizontalHeader(header);
    // A header made by hand is not clickable by default, unlike the one a table view makes for
    // itself.
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    // Width 0 has to remain possible, since FitColumns takes it as the sign of a hidden column.
    header->setMinimumSectionSize(0);
    SetupColumns();
    connect(header, &QHeaderView::sectionDoubleClicked, this, &TStudVelmPompyZnalezForm::GridDblClick);
    Grid->setItemDelegate(new TVelmRowDelegate(this));
}

// Uses the panel's layout if there is one, because a widget can hold only one. The panel is the
// form's parent and deletes it.
TStudVelmPompyZnalezForm* TStudVelmPompyZnalezForm::CreateInPanel(QWidget* panel)
{
    auto* form = new TStudVelmPompyZnalezForm(panel);
    auto* layout = panel->layout() ? panel->layout() : new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    form->show();
    return form;
}

TStudZbiorVelmAbstrZad* TStudVelmPompyZnalezForm::GetVelmZad() const
{
    return qobject_cast<TStudZbiorVelmAbstrZad*>(Zadanie());
}

// The base refresh comes first so that FitColumns measures the new rows. Qt's own sort indicator
// is switched off in favour of the header's arrow. The explicit repaints are needed because
// colours, bold type and the arrow depend on the task and the form, not only on the model's data.
void TStudVelmPompyZnalezForm::RefreshView()
{
    TPompyZnalezFrm::RefreshView();
    Grid->horizontalHeader()->setSortIndicatorShown(false);
    TStudZbiorVelmAbstrZad* task = GetVelmZad();
    TPompa* chosen = task ? task->GetWybranaPompa() : nullptr;
    LWybranaPompa->setText(chosen ? QStringLiteral("Wybrana pompa: %1").arg(chosen->GetNazwa()) : QString());
    FitColumns();
    Grid->viewport()->update();
    Grid->horizontalHeader()->viewport()->update();
}

// Shown columns grow to their header with room for the arrow, and to their
// cells in bold; a column hidden at width 0 stays hidden.
void TStudVelmPompyZnalezForm::FitColumns()
{
    const QFontMetrics headerMetrics(Grid->horizontalHeader()->font());
    QFont bold = Grid->font();
    bold.setBold(true);
    const QFontMetrics cellMetrics(bold);
    const QAbstractItemModel* model = Grid->model();
    for (int col = 0; col < ColumnCount(); ++col) {
        if (Grid->columnWidth(col) == 0)
            continue;
        // Room is kept for twice the arrow and padding: a caption 40 wide needs 40 + 2 * (10 + 8)
        // = 76.
        int needed = headerMetrics.horizontalAdvance(model->headerData(col, Qt::Horizontal).toString()) + 2 * (kArrowSize + kCellPadding);
        for (int row = 0; row < model->rowCount(); ++row)
            needed = qMax(needed, cellMetrics.horizontalAdvance(model->index(row, col).data().toString()) + kCellPadding);
        // Columns only grow here, so a width the user has enlarged is kept.
        if (Grid->columnWidth(col) < needed)
            Grid->setColumnWidth(col, needed);
    }
}

// The over-limit colour wins over the selection colour. A pump whose Qr equals the limit exactly
// is still drawn as usual, and so is a row without a pump or task.
QColor TStudVelmPompyZnalezForm::RowTextColor(int row, bool selected) const
{
    TStudZbiorVelmAbstrZad* task = GetVelmZad();
    TPompa* pump = GetPompa(row);
    if (task && pump && pump->Qr > task->GetQMaxUjecia())
        return OverLimitColor;
    return selected ? SelectedColor : NormalColor;
}

bool TStudVelmPompyZnalezForm::IsRowBold(int row) const
{
    TStudZbiorVelmAbstrZad* task = GetVelmZad();
    return task && GetPompa(row) && row == task->GetNumerWybranejPompy();
}

// Without a current row, -1 is stored as the number. The warning callback is optional and runs
// only if a pump was really chosen and the task needs a "Plaszcz"; the refresh follows in either
// case.
void TStudVelmPompyZnalezForm::WybierzBtnClick()
{
    TStudZbiorVelmAbstrZad* task = GetVelmZad();
    if (!task)
        return;
    const QModelIndex current = Grid->currentIndex();
    task->SetNumerWybranejPompy(current.isValid() ? current.row() : -1);
    if (task->GetWybranaPompa() && task->NeedsPlaszcz() && OnShowWarnings)
        OnShowWarnings();
    RefreshView();
}

// Returns an empty function for a column without a key, which GridDblClick tests before sorting.
// The direction is copied into the comparator, so a later change of SortDir does not affect one
// already made.
TPompaCompare TStudVelmPompyZnalezForm::SortCompare(int col) const
{
    const int dir = SortDir;
    if (col == kNameCol)
        return [dir](TPompa* a, TPompa* b) { return CompareNames(a, b, dir); };
    const int k = col - kFirstKeyCol;
    if (k < 0 || k >= int(std::size(kKeys)))
        return {};
    const TKey key = kKeys[k];
    return [dir, key](TPompa* a, TPompa* b) {
        const double ka = key(a), kb = key(b);
        // Equal keys fall back to the name in the same direction, so a descending sort reverses
        // the names within a tie as well.
        return ka != kb ? (ka > kb ? dir : -dir) : CompareNames(a, b, dir);
    };
}

void TStudVelmPompyZnalezForm::GridDblClick(int col)
{
    TStudZbiorVelmAbstrZad* task = GetVelmZad();
    if (col <= 0 || !task)
        return;
    // The flip has to come before SortCompare, which copies the direction. Only a repeated double
    // click on the same column reverses it; another column takes over the present direction.
    if (col == SortCol)
        SortDir = -SortDir;
    if (const TPompaCompare compare = SortCompare(col))
        task->SortPompy(compare);
    SortCol = col;
    RefreshView();
}
