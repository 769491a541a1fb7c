#pragma once
// Whether a painted text runs into the rest of a picture: the same picture is
// painted with the text and without it; the text's ink is what differs.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

// The box of the pixels where two pictures of one size differ: the ink of
// what one has and the other lacks.
inline QRect DifferingBox(const QImage& one, const QImage& other)
{
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// True when the text's box, one pixel wider on each side, holds ink the
// picture has without the text.
inline bool TextMeetsOtherInk(const QImage& withText, const QImage& withoutText)
{
    const QImage b = withoutText.convertToFormat(QImage::Format_RGB32);
    const QRect text = DifferingBox(withText, b);
    const QRgb paper = qRgb(255, 255, 255);
    const QRect box = text.adjusted(-1, -1, 1, 1) & b.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (b.pixel(x, y) != paper)
                return true;
    return false;
}

// The diagram painted on white at the given size.
template <class Diagram> QImage PaintedDiagram(Diagram& diagram, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    diagram.PaintTo(painter, image.rect(), false);
    return image;
}

// Whether the diagram's caption of this text runs into the rest of the diagram.
template <class Caption, class Diagram>
bool CaptionMeetsOtherInk(Diagram& diagram, const QString& text, const QSize& size)
{
    for (int i = 0; i < diagram.ItemCount(); ++i) {
        auto* caption = dynamic_cast<Caption*>(diagram.GetItem(i));
        if (!caption || caption->Text() != text)
            continue;
        const QImage with = PaintedDiagram(diagram, size);
        caption->SetText(QString());
        const QImage without = PaintedDiagram(diagram, size);
        caption->SetText(text);
        return TextMeetsOtherInk(with, without);
    }
    ADD_FAILURE() << "no caption " << text.toStdString();
    return true;
}
