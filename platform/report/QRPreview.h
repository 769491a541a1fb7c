#pragma once
// Shows one page of a report's pages at a zoom (100 = the paper's size on
// a 96-dpi screen), scrolled when larger than the control.
#include <QPointer>
#include <QScrollArea>

class TQRPrinter;
class TQRPreviewPage;

enum TQRZoomState { qrZoomToFit, qrZoomToWidth, qrZoomOther };

class TQRPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit TQRPreview(QWidget* parent = nullptr);

    TQRPrinter* QRPrinter() const { return printer_; }
    // The preview lets go of the printer when the printer closes its previews.
    void SetQRPrinter(TQRPrinter* printer);

    int Zoom() const { return zoom_; }
    // At least 1.
    void SetZoom(int percent);
    void ZoomToFit();
    void ZoomToWidth();
    TQRZoomState ZoomState() const { return state_; }

    int PageCount() const;
    int PageNumber() const { return pageNumber_; }
    // Kept within 1 .. PageCount.
    void SetPageNumber(int pageNumber);

Q_SIGNALS:
    void PageAvailable(int pageNumber);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize PageSize(int zoom) const;
    void ApplyZoom(int percent);
    void FitZoom();

    QPointer<TQRPrinter> printer_;
    TQRPreviewPage* page_;
    int zoom_ = 100;
    int pageNumber_ = 1;
    TQRZoomState state_ = qrZoomOther;
};
