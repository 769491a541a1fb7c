#pragma once
// A task window showing a table over an ordered list of column keys: each
// cell asks the window for its text whenever it is painted, so the table
// always shows the task as it is. Moving a column moves its key.
#include "ZadFrmU.h"

#include <QStringList>

class QTableView;
class TZadGridModel;

class TZadGridForm : public TZadForm {
    Q_OBJECT
public:
    explicit TZadGridForm(QWidget* parent = nullptr);
    // The grid asks the window for its texts no more: a window freed while
    // shown is hidden after its own parts are gone, and its grid lays out
    // its header once more while it goes.
    ~TZadGridForm() override;

    // Alignment: 0 left, 1 right, 2 centred.
    virtual void GetCellText(const QString& key, int row, int& align, QString& text) const;
    virtual void GetHeaderText(const QString& key, int& align, QString& text) const;
    virtual int GetRowCount() const { return 0; }
    void RefreshView() override;

    QTableView* Grid;
    QStringList Keys;

protected:
    // Esc closes the table, as it closes a dialog: the table only shows.
    void keyPressEvent(QKeyEvent* e) override;
    // Adds the keys; called by each table's constructor.
    virtual void SetupColumns() {}
    // The rows or columns changed.
    void ResetGrid();

private:
    TZadGridModel* model_;
};
