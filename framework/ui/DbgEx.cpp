/*
 * Keeps the row selected in a table view and the dataset's current record in step, fits the
 * columns to titles and values, and passes mouse and key events to optional hooks. A row picked in
 * the view goes to the model's GotoRow; the model's CurrentRowChanged comes back through
 * FollowDataSet, and following_ stops it from going round again. A model reset lays the columns
 * out anew. Mouse hooks run after the view's own handling, the key hook before it.
 */
#include "DbgEx.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

int HeaderTitleWidth(const QHeaderView* header, int section)
{
    const QAbstractItemModel* model = header->model();
    if (!model)
        return 0;
    const QString title = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    // The sections of the selected rows' columns are drawn in bold.
    QFont font = header->font();
    font.setBold(font.bold() || header->highlightSections());
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QString& line : title.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int width = widest + 2 * margin + 2;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section) {
        // The arrow takes its room from the title's, as much as the style says.
        QStyleOptionHeader option;
        option.initFrom(header);
        option.state |= header->orientation() == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None;
        option.orientation = header->orientation();
        option.sortIndicator = QStyleOptionHeader::SortDown;
        option.rect = QRect(0, 0, width, header->height());
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        // The style's label rectangle lacks the arrow's room, which is added here: width 66,
        // margin 4 and label 42 give 66 - 8 - 42 = 16 more, so 82.
        width += width - 2 * margin - label.width();
    }
    return width;
}

TDBGridEx::TDBGridEx(QWidget* parent) : QTableView(parent), model_(new TDBGridModel(this))
{
    // setModel installs a new selection model, so the connection to selectionModel() below has to
    // come after it.
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    connect(model_, &TDBGridModel::CurrentRowChanged, this, &TDBGridEx::FollowDataSet);
    connect(model_, &QAbstractItemModel::modelReset, this, &TDBGridEx::ApplyColumnLayout);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // While FollowDataSet moves the selection the change came from the dataset, and
                // must not be sent back as a GotoRow.
                if (!following_ && current.isValid())
                    model_->GotoRow(current.row());
            });
}

void TDBGridEx::SetColumns(const std::vector<TDBGridColumn>& columns)
{
    model_->SetColumns(columns);
    ApplyColumnLayout();
}

void TDBGridEx::ApplyColumnLayout()
{
    const auto& columns = model_->Columns();
    // No text cut: a column is at least as wide as its title and its values.
    resizeColumnsToContents();
    for (size_t i = 0; i < columns.size(); ++i) {
        const int fitted = columnWidth(int(i));
        setColumnWidth(int(i), std::max({columns[i].Width, fitted, HeaderTitleWidth(horizontalHeader(), int(i))}));
        setColumnHidden(int(i), !columns[i].Visible);
    }
    // Runs after the hiding, since hidden columns don't count. With a stretch column set it fits
    // to the contents again, replacing the widths just given.
    FitColumns();
}

void TDBGridEx::SetFitColumns(int stretch)
{
    fitStretch_ = stretch;
    FitColumns();
}

void TDBGridEx::FitColumns()
{
    if (fitStretch_ < 0)
        return;
    // Starting from the content widths takes back the spare room added by the last fit, which
    // would otherwise count as used.
    resizeColumnsToContents();
    int used = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!isColumnHidden(c))
            used += columnWidth(c);
    // A viewport of 500 with 380 used gives the stretch column 120 more; columns wider than the
    // viewport are not shrunk.
    const int spare = viewport()->width() - used;
    if (spare > 0 && fitStretch_ < model_->columnCount() && !isColumnHidden(fitStretch_))
        setColumnWidth(fitStretch_, columnWidth(fitStretch_) + spare);
}

void TDBGridEx::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    FitColumns();
}

void TDBGridEx::FollowDataSet(int row)
{
    const QScopedValueRollback<bool> following(following_, true);
    if (row < 0) {
        clearSelection();
        return;
    }
    const QModelIndex current = currentIndex();
    // Keeps the column of the current cell, so following the dataset moves the selection by rows
    // alone.
    setCurrentIndex(model_->index(row, current.isValid() ? current.column() : 0));
    scrollTo(currentIndex());
}

TDBGridEx::TGridCoord TDBGridEx::MouseCoord(int x, int y) const
{
    const QPoint inViewport = viewport()->mapFrom(this, QPoint(x, y));
    TGridCoord coord;
    coord.X = columnAt(inViewport.x());
    // With a 24 pixel header at the grid's top, y 10 lies 14 above the viewport and gives 0, while
    // y 30 falls in the first row and gives 1.
    if (y >= horizontalHeader()->mapTo(this, QPoint(0, 0)).y() && inViewport.y() < 0)
        coord.Y = 0;
    else if (const int row = rowAt(inViewport.y()); row >= 0)
        coord.Y = row + 1;
    return coord;
}

QPoint TDBGridEx::GridPoint(const QMouseEvent* e) const
{
    // Mouse events arrive in viewport coordinates; the hooks and MouseCoord work in the grid's.
    return viewport()->mapTo(this, e->position().toPoint());
}

void TDBGridEx::mousePressEvent(QMouseEvent* e)
{
    QTableView::mousePressEvent(e);
    const QPoint p = GridPoint(e);
    if (OnMouseDown && MouseCoord(p.x(), p.y()).Y > 0)
        OnMouseDown(this, e->button(), e->modifiers(), p.x(), p.y());
}

void TDBGridEx::mouseMoveEvent(QMouseEvent* e)
{
    QTableView::mouseMoveEvent(e);
    const QPoint p = GridPoint(e);
    // Qt reports no button for a move, even during a drag.
    if (OnMouseMove)
        OnMouseMove(this, e->button(), e->modifiers(), p.x(), p.y());
}

void TDBGridEx::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    const QPoint p = GridPoint(e);
    if (OnMouseUp)
        OnMouseUp(this, e->button(), e->modifiers(), p.x(), p.y());
}

void TDBGridEx::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    const QPoint p = GridPoint(e);
    if (OnDblClick && MouseCoord(p.x(), p.y()).Y > 0)
        OnDblClick(this);
}

void TDBGridEx::keyPressEvent(QKeyEvent* e)
{
    // Keys without text, such as the arrows, bypass the hook.
    if (OnKeyPress && !e->text().isEmpty()) {
        QChar key = e->text().at(0);
        OnKeyPress(this, key);
        if (key.isNull())
            return;
    }
    QTableView::keyPressEvent(e);
}
