#pragma once
// Base of everything printed on a report band. Positions and sizes are
// design pixels (a 96-dpi screen), relative to the band; printing maps them
// to the device of the page being recorded.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <cmath>

class QPainter;
class TQRBand;

// Design pixels per inch and tenths of a millimetre per inch.
inline constexpr double QRScreenDpi = 96.0;
inline constexpr double QRMm10PerInch = 254.0;

inline double QRMm10ToScreenPx(double mm10) { return mm10 * QRScreenDpi / QRMm10PerInch; }

// The canvas of the page being printed, with the conversions from design
// pixels (measured from the paper's top-left corner) to device pixels.
struct TQRPrintContext {
    QPainter* Canvas = nullptr;
    double Dpi = 600;          // device pixels per inch
    int PageNumber = 0;        // 1-based
    QString ReportTitle;

    int XPos(double px) const { return int(std::lround(px * Dpi / QRScreenDpi)); }
    int YPos(double px) const { return XPos(px); }
    // Device pixels per tenth of a millimetre.
    double XFactor() const { return Dpi / QRMm10PerInch; }
    double YFactor() const { return XFactor(); }
    // A design-pixel font size as device pixels.
    QFont DeviceFont(const QFont& designFont) const;
};

// Which sides of a control get a line when it is printed.
struct TQRFrame {
    bool DrawLeft = false, DrawTop = false, DrawRight = false, DrawBottom = false;
    QColor Color = Qt::black;
    int Width = 1;   // design pixels
    bool Any() const { return DrawLeft || DrawTop || DrawRight || DrawBottom; }
};

class TQRPrintable : public QObject {
    Q_OBJECT
public:
    // The control belongs to band (its QObject parent) and prints in the
    // order the controls were created.
    explicit TQRPrintable(TQRBand* band);

    TQRBand* Band() const;
    int Left() const { return rect_.left(); }
    int Top() const { return rect_.top(); }
    int Width() const { return rect_.width(); }
    int Height() const { return rect_.height(); }
    QRect BoundsRect() const { return rect_; }
    void SetBounds(int left, int top, int width, int height) { rect_ = QRect(left, top, width, height); }
    void SetLeft(int v) { rect_.moveLeft(v); }
    void SetTop(int v) { rect_.moveTop(v); }
    void SetWidth(int v) { rect_.setWidth(v); }
    void SetHeight(int v) { rect_.setHeight(v); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    TQRFrame& Frame() { return frame_; }

    // The report's font until a font of its own is set; sizes in design
    // pixels (QFont::pixelSize) or points.
    QFont Font() const;
    void SetFont(const QFont& font);

    // Prints the control on a band placed at ofsX, ofsY (design pixels from
    // the paper's corner). The base prints the frame; controls print their
    // content first and then call it.
    virtual void Print(TQRPrintContext& ctx, int ofsX, int ofsY);

protected:
    // The control's area on the device.
    QRect PrintRect(const TQRPrintContext& ctx, int ofsX, int ofsY) const;

private:
    QRect rect_{0, 0, 65, 17};
    bool enabled_ = true;
    TQRFrame frame_;
    QFont font_;
    bool parentFont_ = true;
};
