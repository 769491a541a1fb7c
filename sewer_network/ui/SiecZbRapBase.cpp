/*
 * Prints a report as a table with one detail band per row, and joins several such reports into one
 * document. Printing the title builds the rows, OnNeedData then steps through them, and the detail
 * band puts the current row into its cells.
 */
#include "SiecZbRapBase.h"

#include "QRBand.h"
#include "QRLabel.h"
#include "QRPrinter.h"
#include "QRTable.h"
#include "SiecZbPompow.h"
#include "SiecZbZad.h"
#include "databases/DBPompy.h"
#include "pump/Pompa.h"

#include <QPainter>
#include <QPicture>
#include <algorithm>

TSiecZbRapBase::TSiecZbRapBase(const QString& title, QList<int> lefts, QObject* owner) : TRaportPusty(owner)
{
    SetReportTitle(title);
    TytulNaPustym->SetHeight(30);
    auto* caption = new TQRLabel(TytulNaPustym, title);
    caption->SetBounds(0, 6, 700, 17);
    // Building the rows here gives each run fresh data and rewinds to before the first row.
    TytulNaPustym->BeforePrint = [this](bool&) {
        rows_ = BuildRows();
        current_ = -1;
    };
    auto* detail = new TQRBand(this, rbDetail, 18);
    // The right edge closes the last column. Lefts of 0 and 300 give widths 300 - 0 - 4 = 296 and
    // 718 - 300 - 4 = 414, with 4 left as a gap.
    lefts.append(718);
    std::vector<TQRColumn> columns;
    for (qsizetype c = 0; c + 1 < lefts.size(); ++c)
        columns.push_back({lefts[c], lefts[c + 1] - lefts[c] - 4, c == 0 ? Qt::AlignLeft : Qt::AlignRight});
    // One row per band: a caption or a heading takes the room its row leaves
    // empty, a long name wraps in its column and the band grows with it.
    auto* cells = new TQRTable(detail);
    cells->SetBounds(0, 1, 718, 16);
    cells->SetColumns(std::move(columns));
    cells->SetSpread(true);
    cells->CellColor = [this](int, int column) {
        return CellColour(CurrentRow(), column);
    };
    // The row must be set before the height is read. A 16-high table needs 1 + 16 + 1 = 18, the
    // minimum; one of 32 makes the band 34.
    detail->BeforePrint = [this, detail, cells](bool&) {
        cells->SetRows({CurrentRow()});
        detail->SetHeight(std::max(18, cells->Top() + cells->Height() + 1));
    };
    // Advances only when another row exists, so an empty report prints no detail band.
    OnNeedData = [this](bool& more) {
        more = current_ + 1 < rows_.size();
        if (more)
            ++current_;
    };
}

QStringList TSiecZbRapBase::CurrentRow() const
{
    return current_ >= 0 && current_ < rows_.size() ? rows_[current_] : QStringList();
}

QColor TSiecZbRapBase::CellColour(const QStringList&, int) const { return Qt::black; }

// Takes the table of the first pump that has one, skipping empty pump slots. It belongs to the
// pump database, so ownsTable stays false; without a task or a match the table stays null.
void TSiecZbRapBase::OpenPicturesTable(TTable*& table, bool& ownsTable)
{
    table = nullptr;
    ownsTable = false;
    for (int i = 0; task_ && !table && i < task_->GetElementCount(); ++i)
        if (auto* station = qobject_cast<TSiecZbPompow*>(task_->GetElement(i)))
            for (int k = 0; !table && k < station->PumpCount(); ++k)
                if (TDBPompy* db = station->GetPump(k) ? station->GetPump(k)->GetDB() : nullptr)
                    table = db->GetB();
}

std::unique_ptr<TQRPrinter> JoinSiecZbReports(const std::vector<std::unique_ptr<TSiecZbRapBase>>& reports,
                                              const QString& title)
{
    auto joined = std::make_unique<TQRPrinter>();
    joined->SetTitle(title);
    bool begun = false;
    for (const auto& report : reports) {
        report->Prepare();
        // The maker's logo and address head the document's first page only.
        const bool first = &report == &reports.front();
        report->Naglowek->SetEnabled(first);
        int headers = 0;
        // Holds a reference to this pass's counter, so it is removed after Generate, before the
        // counter goes out of scope.
        report->Naglowek->BeforePrint = [&headers](bool& print) { print = headers++ == 0; };
        report->Generate();
        report->Naglowek->BeforePrint = nullptr;
        TQRPrinter* pages = report->QRPrinter();
        // The joined document takes the first report's paper, while each report is drawn at its
        // own size. An inch is 254 tenths of a millimetre, so a width of 2100 becomes 8.27 times
        // RecordDpi.
        const QSizeF paper = pages->PaperSize();
        if (!begun) {
            joined->BeginDocument(paper);
            begun = true;
        }
        // Pages are recorded at RecordDpi over paper given in 0.1 mm.
        const QRectF target(0, 0, paper.width() / 254 * TQRPrinter::RecordDpi,
                            paper.height() / 254 * TQRPrinter::RecordDpi);
        for (int p = 1; p <= pages->PageCount(); ++p) {
            QPicture page;
            QPainter painter(&page);
            pages->PaintPage(painter, p, target);
            // The picture is complete only once its painter has ended, so this comes before
            // AddPage.
            painter.end();
            joined->AddPage(page);
        }
    }
    // With no reports nothing was begun, and the result is a printer with just its title.
    if (begun)
        joined->EndDocument();
    return joined;
}
