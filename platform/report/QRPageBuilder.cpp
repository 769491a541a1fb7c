/*
 * Lays bands out from top to bottom and records each page as a picture for the printer. Run sets
 * the order; body bands go through PrintBody, which may turn the page, while headers and footers
 * go through PrintFixed, which cannot. All share the cursor y_ in design pixels. The painter is
 * open only between StartPage and EndPage, so bands must print between them.
 */
#include "QRPageBuilder.h"

#include "QRBand.h"
#include "QRPrinter.h"
#include "QuickRep.h"

#include <cmath>

namespace {
int ToPx(double mm10) { return int(std::lround(QRMm10ToScreenPx(mm10))); }
}

TQRPageBuilder::TQRPageBuilder(TQuickRep& report, TQRPrinter& printer) : report_(report), printer_(printer)
{
    const TQRPage& page = report.Page();
    const QSizeF paper = page.PaperSize();
    left_ = ToPx(page.LeftMargin);
    width_ = ToPx(paper.width() - page.LeftMargin - page.RightMargin);
    pageWidth_ = ToPx(paper.width());
    pageHeight_ = ToPx(paper.height());
    // Room for the footer is reserved once, from the bands enabled now; a footer resized later
    // does not move this limit.
    bodyBottom_ = pageHeight_ - ToPx(page.BottomMargin) - FooterHeight();
    ctx_.Canvas = &painter_;
    ctx_.Dpi = TQRPrinter::RecordDpi;
    ctx_.ReportTitle = report.ReportTitle();
}

void TQRPageBuilder::Run()
{
    printer_.BeginDocument(report_.Page().PaperSize());
    StartPage();
    // The first page's column titles stand under the title, over their rows.
    PrintBands(rbTitle);
    PrintColumnHeaders();
    // The handler is asked before each record, so a first answer of false prints no detail at all.
    // Without a handler the detail bands print once.
    if (report_.OnNeedData) {
        for (;;) {
            bool more = false;
            report_.OnNeedData(more);
            if (!more)
                break;
            PrintBands(rbDetail);
        }
    } else {
        PrintBands(rbDetail);
    }
    PrintBands(rbSummary);
    EndPage(true);
    printer_.EndDocument();
}

QList<TQRBand*> TQRPageBuilder::BandsOf(TQRBandType type) const
{
    QList<TQRBand*> bands;
    for (TQRBand* band : report_.Bands())
        if (band->BandType() == type)
            bands << band;
    return bands;
}

void TQRPageBuilder::PrintBands(TQRBandType type)
{
    for (TQRBand* band : BandsOf(type))
        PrintChain(band, true);
}

void TQRPageBuilder::PrintChain(TQRBand* band, bool body)
{
    if (band->Enabled()) {
        bool print = true;
        if (band->BeforePrint)
            band->BeforePrint(print);
        if (print) {
            if (body)
                PrintBody(band);
            else
                PrintFixed(band);
        }
    }
    // Children follow even if the band was disabled or skipped, and may have children of their
    // own. ParentBand links must not form a loop, or the recursion would not end.
    for (TQRBand* child : BandsOf(rbChild))
        if (child->ParentBand() == band)
            PrintChain(child, body);
}

void TQRPageBuilder::PrintBody(TQRBand* band)
{
    // A band that does not fit on an empty page is printed anyway (cut at
    // the page's end) rather than starting pages without end.
    const bool full = y_ + band->Height() > bodyBottom_;
    // A band may end exactly at the limit: with bodyBottom_ 1000 and y_ 960 a height of 40 fits
    // and 41 turns the page. NewPage moves y_, so the position is read only afterwards.
    if (!bodyEmpty_ && (band->ForceNewPage() || full))
        NewPage();
    PrintAt(band, y_);
    y_ += band->Height();
    bodyEmpty_ = false;
}

void TQRPageBuilder::PrintFixed(TQRBand* band)
{
    PrintAt(band, y_);
    // bodyEmpty_ is left alone: a page with only headers still counts as empty.
    y_ += band->Height();
}

void TQRPageBuilder::PrintAt(TQRBand* band, int y) { band->Print(ctx_, left_, y, width_); }

// Counts the same chain PrintChain walks, but without asking BeforePrint, so a band skipped there
// still has its room.
int TQRPageBuilder::ChainHeight(TQRBand* band) const
{
    int height = band->Enabled() ? band->Height() : 0;
    for (TQRBand* child : BandsOf(rbChild))
        if (child->ParentBand() == band)
            height += ChainHeight(child);
    return height;
}

int TQRPageBuilder::FooterHeight() const
{
    int height = 0;
    for (TQRBand* band : BandsOf(rbPageFooter))
        height += ChainHeight(band);
    return height;
}

void TQRPageBuilder::StartPage()
{
    picture_ = QPicture();
    picture_.setBoundingRect(QRect(0, 0, ctx_.XPos(pageWidth_), ctx_.YPos(pageHeight_)));
    painter_.begin(&picture_);
    // The page is added to the printer only in EndPage, so the count does not include it yet.
    ctx_.PageNumber = printer_.PageCount() + 1;
    if (report_.OnStartPage)
        report_.OnStartPage();
    y_ = ToPx(report_.Page().TopMargin);
    bodyEmpty_ = true;
    if (ctx_.PageNumber > 1 || report_.Options().FirstPageHeader)
        for (TQRBand* band : BandsOf(rbPageHeader))
            PrintChain(band, false);
}

void TQRPageBuilder::PrintColumnHeaders()
{
    for (TQRBand* band : BandsOf(rbColumnHeader))
        PrintChain(band, false);
}

void TQRPageBuilder::EndPage(bool last)
{
    if (!last || report_.Options().LastPageFooter) {
        // The footer stands at the reserved place, however little the body filled.
        y_ = bodyBottom_;
        for (TQRBand* band : BandsOf(rbPageFooter))
            PrintChain(band, false);
    }
    if (report_.OnEndPage)
        report_.OnEndPage();
    // The recording is complete only once the painter has ended, so this precedes AddPage.
    painter_.end();
    printer_.AddPage(picture_);
}

void TQRPageBuilder::NewPage()
{
    EndPage(false);
    StartPage();
    PrintColumnHeaders();
}
