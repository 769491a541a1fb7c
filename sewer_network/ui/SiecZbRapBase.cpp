#include "SiecZbRapBase.h"

#include "QRBand.h"
#include "QRLabel.h"
#include "QRPrinter.h"

#include <QPainter>
#include <QPicture>

TSiecZbRapBase::TSiecZbRapBase(const QString& title, QList<int> lefts, QObject* owner) : TRaportPusty(owner)
{
    SetReportTitle(title);
    TytulNaPustym->SetHeight(30);
    auto* caption = new TQRLabel(TytulNaPustym, title);
    caption->SetBounds(0, 6, 700, 17);
    TytulNaPustym->BeforePrint = [this](bool&) {
        rows_ = BuildRows();
        current_ = -1;
    };
    auto* detail = new TQRBand(this, rbDetail, 18);
    lefts.append(718);
    for (qsizetype c = 0; c + 1 < lefts.size(); ++c) {
        auto* cell = new TQRLabel(detail);
        cell->SetBounds(lefts[c], 1, lefts[c + 1] - lefts[c] - 4, 16);
        cell->SetAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        cell->OnPrint = [this, c, cell](QString& text) {
            const QStringList row = current_ >= 0 && current_ < rows_.size() ? rows_[current_] : QStringList();
            text = row.value(int(c));
            cell->SetTextColor(CellColour(row, int(c)));
        };
    }
    OnNeedData = [this](bool& more) {
        more = current_ + 1 < rows_.size();
        if (more)
            ++current_;
    };
}

QColor TSiecZbRapBase::CellColour(const QStringList&, int) const { return Qt::black; }

std::unique_ptr<TQRPrinter> JoinSiecZbReports(const std::vector<std::unique_ptr<TSiecZbRapBase>>& reports,
                                              const QString& title)
{
    auto joined = std::make_unique<TQRPrinter>();
    joined->SetTitle(title);
    bool begun = false;
    // The maker's header heads the first page of the whole document only.
    bool headerDue = true;
    for (const auto& report : reports) {
        report->Naglowek->BeforePrint = [&headerDue](bool& print) {
            print = headerDue;
            headerDue = false;
        };
        report->Generate();
        report->Naglowek->BeforePrint = nullptr; // headerDue lives only here
        TQRPrinter* pages = report->QRPrinter();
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
            painter.end();
            joined->AddPage(page);
        }
    }
    if (begun)
        joined->EndDocument();
    return joined;
}
