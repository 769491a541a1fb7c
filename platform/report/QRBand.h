#pragma once
// A horizontal strip of a report page: its kind decides where and how often
// it prints; its controls are printed in the order they were created.
#include "QRPrintable.h"

#include <QColor>
#include <QObject>
#include <QList>
#include <functional>

class TQuickRep;

enum TQRBandType {
    rbTitle,          // once, at the start of the report
    rbPageHeader,     // at the top of each page
    rbColumnHeader,   // under the page header
    rbDetail,         // once per record
    rbSummary,        // once, after the last record
    rbPageFooter,     // at the bottom of each page
    rbChild           // right after its ParentBand
};

class TQRBand : public QObject {
    Q_OBJECT
public:
    // The band belongs to report (its QObject parent); height in design pixels.
    TQRBand(TQuickRep* report, TQRBandType type, int height);

    TQuickRep* Report() const;
    TQRBandType BandType() const { return type_; }
    int Height() const { return height_; }
    void SetHeight(int value) { height_ = value; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    QColor Color() const { return color_; }
    void SetColor(const QColor& value) { color_ = value; }
    // Lines on the chosen edges, drawn at the height the band prints at, so
    // that they follow a band that grows with its content; FrameWidth in
    // design pixels, 0 for the width the band prints at.
    TQRFrame& Frame() { return frame_; }
    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width) { frameWidth_ = width; }
    // The band starts a new page unless it would be the first on its page.
    bool ForceNewPage() const { return forceNewPage_; }
    void SetForceNewPage(bool value) { forceNewPage_ = value; }
    // A child band prints right after this parent (whether or not the
    // parent itself is enabled).
    TQRBand* ParentBand() const { return parentBand_; }
    void SetParentBand(TQRBand* parent) { parentBand_ = parent; }

    QList<TQRPrintable*> Controls() const;

    // Called before printing; clearing the flag skips the band this time.
    std::function<void(bool& printBand)> BeforePrint;

    // Paints the background and every enabled control with the band's top
    // left corner at ofsX, ofsY (design pixels from the paper's corner).
    void Print(TQRPrintContext& ctx, int ofsX, int ofsY, int width);

private:
    void PrintFrame(TQRPrintContext& ctx, int ofsX, int ofsY, int width) const;

    TQRBandType type_;
    int height_;
    bool enabled_ = true;
    QColor color_ = Qt::white;
    TQRFrame frame_;
    int frameWidth_ = 0;
    bool forceNewPage_ = false;
    TQRBand* parentBand_ = nullptr;
};
