#pragma once
// The data grid of the browsers: the records of a data source in rows
// below a title row, the current record following the selected row and
// back, and the mouse and key events the browsers hook. Cell rows count
// from the title row (0); columns from the first data column (0).
#include "DBGridModel.h"

#include <QTableView>
#include <functional>

class QHeaderView;

// The width a header section needs to show its whole title, beside its
// sort arrow when it shows one.
int HeaderTitleWidth(const QHeaderView* header, int section);

class TDBGridEx : public QTableView {
    Q_OBJECT
public:
    struct TGridCoord {
        int X = -1; // column, -1 outside the columns
        int Y = -1; // row: 0 the title row, -1 below the rows
    };
    using TMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button,
                                           Qt::KeyboardModifiers shift, int x, int y)>;

    explicit TDBGridEx(QWidget* parent = nullptr);

    TDataSource* DataSource() const { return model_->DataSource(); }
    void SetDataSource(TDataSource* source) { model_->SetDataSource(source); }
    void SetColumns(const std::vector<TDBGridColumn>& columns);
    const std::vector<TDBGridColumn>& Columns() const { return model_->Columns(); }
    TDBGridModel* GridModel() const { return model_; }
    // Columns as wide as their titles and values, fitted again whenever the
    // records or the grid's size change; what the view has to spare widens
    // column stretch. -1 (the default) keeps the widths of the columns.
    void SetFitColumns(int stretch);

    // The cell under a point of the grid (the header included).
    TGridCoord MouseCoord(int x, int y) const;

    // Points are in the grid's own coordinates. OnMouseDown is called only
    // below the title row, after the grid's own handling.
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    std::function<void(QObject* sender)> OnDblClick;
    // Called before the grid's own handling; setting key to 0 swallows it.
    std::function<void(QObject* sender, QChar& key)> OnKeyPress;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPoint GridPoint(const QMouseEvent* e) const;
    void ApplyColumnLayout();
    void FitColumns();
    void FollowDataSet(int row);

    TDBGridModel* model_;
    bool following_ = false;
    int fitStretch_ = -1;
};
