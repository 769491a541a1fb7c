/*
 * Scrolls a grey child widget that paints one page of the attached printer. The child keeps no
 * page itself: at each paint it asks the preview for the printer and the page number, so a change
 * needs only an update. Both fitting modes work the zoom out again when the control is resized or
 * a printer is set, while a zoom given as a number stays.
 */
#include "QRPreview.h"

#include "QRPrinter.h"
#include "QRPrintable.h"

#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {
constexpr int Gap = 10;   // grey border around the page, screen pixels
}

// The grey area with the white page on it.
class TQRPreviewPage : public QWidget {
public:
    explicit TQRPreviewPage(TQRPreview* preview) : QWidget(preview), preview_(preview) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::gray);
        const QRect page = rect().adjusted(Gap, Gap, -Gap, -Gap);
        p.fillRect(page, Qt::white);
        // With no printer set, or one already destroyed (the QPointer is null then), the sheet
        // stays white.
        if (TQRPrinter* printer = preview_->QRPrinter())
            printer->PaintPage(p, preview_->PageNumber(), page);
    }

private:
    TQRPreview* preview_;
};

TQRPreview::TQRPreview(QWidget* parent) : QScrollArea(parent), page_(new TQRPreviewPage(this))
{
    setAlignment(Qt::AlignCenter);
    setWidget(page_);
    ApplyZoom(100);
}

void TQRPreview::SetQRPrinter(TQRPrinter* printer)
{
    // Without this the former printer would go on repainting the preview and passing its page
    // signals through it.
    if (printer_)
        printer_->disconnect(this);
    printer_ = printer;
    if (printer) {
        connect(printer, &TQRPrinter::PageAvailable, this, [this](int n) {
            page_->update();
            Q_EMIT PageAvailable(n);
        });
        connect(printer, &TQRPrinter::PreviewClosed, this, [this] { SetQRPrinter(nullptr); });
    }
    pageNumber_ = 1;
    FitZoom();
    page_->update();
}

int TQRPreview::PageCount() const { return printer_ ? printer_->PageCount() : 0; }

void TQRPreview::SetPageNumber(int pageNumber)
{
    // With no pages the upper bound is still 1, as std::clamp needs a range that is not reversed.
    pageNumber_ = std::clamp(pageNumber, 1, std::max(1, PageCount()));
    page_->update();
}

QSize TQRPreview::PageSize(int zoom) const
{
    // Without a printer an A4 sheet is assumed: 2100 x 2970 tenths of a millimetre give 794 x 1123
    // pixels at zoom 100.
    const QSizeF paper = printer_ ? printer_->PaperSize() : QSizeF(2100, 2970);
    const double scale = zoom / 100.0;
    return QSize(int(std::lround(QRMm10ToScreenPx(paper.width()) * scale)),
                 int(std::lround(QRMm10ToScreenPx(paper.height()) * scale)));
}

void TQRPreview::ApplyZoom(int percent)
{
    zoom_ = std::max(1, percent);
    // The border is added outside the paper and paintEvent takes the same Gap off again, so both
    // must change together.
    page_->resize(PageSize(zoom_) + QSize(2 * Gap, 2 * Gap));
    page_->update();
}

void TQRPreview::SetZoom(int percent)
{
    state_ = qrZoomOther;
    ApplyZoom(percent);
}

void TQRPreview::ZoomToFit()
{
    state_ = qrZoomToFit;
    FitZoom();
}

void TQRPreview::ZoomToWidth()
{
    state_ = qrZoomToWidth;
    FitZoom();
}

void TQRPreview::FitZoom()
{
    if (state_ == qrZoomOther)
        return;
    const QSize page100 = PageSize(100);
    const QSize room = viewport()->size() - QSize(2 * Gap, 2 * Gap);
    double scale = double(room.width()) / page100.width();
    if (state_ == qrZoomToFit)
        scale = std::min(scale, double(room.height()) / page100.height());
    // Cut, not rounded, so that the page stays within the room: 600 pixels for a 794-pixel page
    // give 75. A control smaller than its borders gives a negative value, which ApplyZoom raises
    // to 1.
    ApplyZoom(int(scale * 100));
}

void TQRPreview::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    FitZoom();
}
