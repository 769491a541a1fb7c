#pragma once
// A colour switch of a simulation tab as the window draws it.
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>

struct TShownSwitch {
    QColor ground;   // beside the caption, at the switch's right end
    int captionDots; // pixels of the caption's place near the caption colour asked for
};

inline TShownSwitch ShownSwitch(QCheckBox* box, const QColor& caption)
{
    const QImage img = box->grab().toImage();
    QStyleOptionButton opt;
    opt.initFrom(box);
    opt.text = box->text();
    const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box) & img.rect();
    int dots = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            dots += std::abs(c.red() - caption.red()) + std::abs(c.green() - caption.green())
                      + std::abs(c.blue() - caption.blue())
                    < 96;
        }
    return {img.pixelColor(img.width() - 2, img.height() / 2), dots};
}
