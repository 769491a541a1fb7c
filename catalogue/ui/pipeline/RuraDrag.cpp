// The pipeline window's drag and drop: a row of the fittings grid or of
// the formula grid dropped onto the element grid is added as a double
// click adds it.
#include "pipeline/r_opor.h"

#include "DbgEx.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

namespace {
// The private format shared by both ends of the drag. Its data is either "db", meaning the current
// row of the fittings table, or the prefix with a row number, such as "formula:3".
const QString kElementSource = QStringLiteral("application/x-tarsil-element-source");
const QByteArray kFromDB = "db";
const QByteArray kFormulaPrefix = "formula:";
}

void TRura::BuildDragDrop()
{
    // Item views receive mouse and drop events on their viewports, so the filter goes there and
    // not on the grids. All three grids must have been built.
    for (QWidget* source : {Siatka->viewport(), SiatkaFormul->viewport()})
        source->installEventFilter(this);
    SiatkaO->viewport()->setAcceptDrops(true);
    SiatkaO->viewport()->installEventFilter(this);
}

// Handles both ends of the drag as well as the totals' resizing. A press on a source grid is
// remembered, a long enough move starts the drag, and a drop on the element grid queues the
// adding. What isn't consumed goes on to TZadForm.
bool TRura::eventFilter(QObject* watched, QEvent* e)
{
    // the totals follow the panel's width once its layout has set it
    if (watched == SumPanel && e->type() == QEvent::Resize) {
        PlaceSumEdits();
        return false;
    }
    const bool fromDB = watched == Siatka->viewport();
    const bool fromFormulas = watched == SiatkaFormul->viewport();
    if ((fromDB || fromFormulas) && e->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(e);
        if (press->button() == Qt::LeftButton)
            dragStart_ = press->position().toPoint();
    } else if ((fromDB || fromFormulas) && e->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(e);
        // The distance is the sum of both directions: with a threshold of 10 pixels, 6 across and
        // 4 down are enough.
        if ((move->buttons() & Qt::LeftButton) && dragStart_
            && (move->position().toPoint() - *dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared first, so one press starts at most one drag.
            dragStart_.reset();
            // The database row needs no number, as the table's current row is used. Below the last
            // formula rowAt gives -1 and nothing is dragged.
            const int row = fromFormulas ? SiatkaFormul->rowAt(move->position().toPoint().y()) : 0;
            if (fromDB ? TableHasRows() : row >= 0)
                StartDrag(fromDB ? kFromDB : kFormulaPrefix + QByteArray::number(row));
            return true;
        }
    } else if (watched == SiatkaO->viewport() && (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove)) {
        auto* enter = static_cast<QDragMoveEvent*>(e);
        // Data in other formats is not accepted, so it can't be dropped here.
        if (enter->mimeData()->hasFormat(kElementSource))
            enter->acceptProposedAction();
        return true;
    } else if (watched == SiatkaO->viewport() && e->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(e);
        const QByteArray source = drop->mimeData()->data(kElementSource);
        if (!source.isEmpty()) {
            drop->acceptProposedAction();
            // the editor opens once the drag has ended
            QTimer::singleShot(0, this, [this, source] { DropElement(source); });
        }
        return true;
    }
    return TZadForm::eventFilter(watched, e);
}

void TRura::StartDrag(const QByteArray& source)
{
    // The drag object takes over the data, and Qt deletes the drag object itself after exec.
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(kElementSource, source);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

// Carries out a queued drop through the same methods as a double click. For "formula:3" the part
// after the prefix gives row 3; an unknown source returns false.
bool TRura::DropElement(const QByteArray& source)
{
    if (source == kFromDB) {
        AddFromDB();
        return true;
    }
    if (source.startsWith(kFormulaPrefix)) {
        AddFormula(source.mid(kFormulaPrefix.size()).toInt());
        return true;
    }
    return false;
}
