#pragma once
// One line of text. The text is not clipped to the control: it starts at
// the left edge, ends at the right edge or is centred, as aligned.
#include "QRPrintable.h"

#include <functional>

class TQRLabel : public TQRPrintable {
    Q_OBJECT
public:
    explicit TQRLabel(TQRBand* band, const QString& caption = {});

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment) { alignment_ = alignment; }
    QColor TextColor() const { return textColor_; }
    void SetTextColor(const QColor& color) { textColor_ = color; }

    // May change the printed text (the caption at first).
    std::function<void(QString& value)> OnPrint;

    void Print(TQRPrintContext& ctx, int ofsX, int ofsY) override;

protected:
    // The text printed when the caption is not the text.
    virtual QString PrintedText(const TQRPrintContext& ctx) const;
    void PrintText(TQRPrintContext& ctx, int ofsX, int ofsY, const QString& text, int flags);

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QColor textColor_ = Qt::black;
};
