#pragma once
// "Napływ Ścieków": the estimation of a station's inflow from the consumer
// categories of "Przeplyw.dbf". The user moves categories into the grid,
// gives their counts and gets the summed inflow [m3/h], which OK hands to
// the edit that opened the dialog. The dialog owns its rows until the
// caller takes them.
#include "PrzeplywKategorie.h"

#include <QDialog>
#include <QIcon>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TFormNaplywSciekow : public QDialog {
    Q_OBJECT
public:
    // Loads the tree from tablePath (the table's error passes on).
    TFormNaplywSciekow(QLineEdit* ownerEdit, const QString& tablePath, QWidget* parent = nullptr);
    ~TFormNaplywSciekow() override;

    // The rows a task keeps and its inflow, shown as the starting total.
    void SetRows(const TTablicaRecList& rows, double qs);
    // The rows of the grid, for the task after OK.
    TTablicaRecList TakeRows();
    double Total() const { return total_; }
    // Whether the grid's rows or the sum shown differ from those SetRows gave.
    bool Changed() const;

    // Adds the selected category through its details dialog (a row of its
    // own, so a category added twice gives two independent rows).
    void DodajClick();
    // Edits the row of grid row index (from 0).
    void EditRow(int index);
    // Removes the selected grid rows.
    void DeleteSelectedRows();
    void AutoSizeColumns();
    // The tree's pictures (a selected node shows its picture selected).
    enum class TNodePicture { ClosedGroup, OpenGroup, DemandCategory, CodedCategory };
    QIcon NodePicture(TNodePicture picture) const;
    // What to do with a details dialog before it runs (tests drive it here).
    std::function<int(QDialog& details)> RunDetails;

    QTreeWidget* TreeView1;
    QSplitter* Splitter1;
    QTableWidget* StringGrid1;
    QLabel* Naplyw;
    QPushButton* OK;
    QPushButton* Anuluj;
    QPushButton* Ok2;
    QPushButton* Dodaj;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A category dragged from the tree and dropped on the grid is added.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void AddNodes(QTreeWidgetItem* parent, const std::vector<std::unique_ptr<TPrzeplywNode>>& nodes);
    TTablicaRec* SelectedCategory() const;
    void FillGridRow(int index);
    void ShowRows();
    void ShowTotal();
    int ExecDetails(QDialog& details);

    QLineEdit* ownerEdit_;
    std::vector<std::unique_ptr<TPrzeplywNode>> tree_;
    TTablicaRecList rows_;
    TTablicaRecList given_;
    QString givenTotal_;
    double total_ = 0;
};

// "K" of the Halv and Dorv data tabs: the estimate over a task's rows and
// inflow qs [m3/h] from "Przeplyw.dbf" of the data folder, opened from
// qsEdit. OK after a change of the rows replaces the rows (the task takes
// them over) and sets qs to the dialog's sum; false when cancelled or
// nothing changed, leaving both as they were.
bool EstimateInflow(QLineEdit* qsEdit, TTablicaRecList& rows, double& qs);
