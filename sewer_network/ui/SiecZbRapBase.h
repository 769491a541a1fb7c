#pragma once
// The printed results of a calculated network: four report pages (main
// report, pipe resistance details, junctions, pumping stations), each a
// table whose rows are read from the task when the report is generated,
// under the logo and address of the maker of the network's pumps.
#include "PodgladRaportU.h"
#include "RaportPustyU.h"

#include <QColor>
#include <QStringList>
#include <memory>
#include <vector>

class QPrinter;
class TQRLabel;
class TSiecZbZad;

class TSiecZbRapBase : public TRaportPusty {
    Q_OBJECT
public:
    // Column lefts in design pixels (the page is 718 wide); the last column
    // runs to the right edge.
    TSiecZbRapBase(const QString& title, QList<int> lefts, QObject* owner = nullptr);

    void SetTask(TSiecZbZad* task) { task_ = task; }
    TSiecZbZad* Task() const { return task_; }
    // The rows as the report prints them now.
    QList<QStringList> Rows() const { return BuildRows(); }
    // The colour a cell of a row prints in; black unless a report says.
    virtual QColor CellColour(const QStringList& row, int column) const;
    // The pictures of the maker of the network's first pump.
    void OpenPicturesTable(TTable*& table, bool& ownsTable) override;

protected:
    virtual QList<QStringList> BuildRows() const = 0;

private:
    QStringList CurrentRow() const;

    TSiecZbZad* task_ = nullptr;
    QList<QStringList> rows_;
    int current_ = -1;
};

// The four reports of the network, in the order of the composite report.
std::vector<std::unique_ptr<TSiecZbRapBase>> CreateSiecZbReports(TSiecZbZad* task);
// Generates the reports and joins their pages into one document titled
// title, its first page under the maker's page header: shown in the
// preview, or written as PDF with a file name.
class TQRPrinter;
std::unique_ptr<TQRPrinter> JoinSiecZbReports(const std::vector<std::unique_ptr<TSiecZbRapBase>>& reports,
                                              const QString& title);
