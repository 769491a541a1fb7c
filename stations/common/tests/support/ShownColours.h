#pragma once
// The colours a simulation tab's switch or clock shows as the window draws it.
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>

struct TShownColours {
    QColor ground; // at the right end, beside the text
    int textDots;  // pixels of the text's place near the text colour asked for
};

// Pixels of area in img whose channels differ from colour by less than 96 in all.
inline int DotsNear(const QImage& img, const QRect& area, const QColor& colour)
{
    int dots = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            dots += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                      + std::abs(c.blue() - colour.blue())
                    < 96;
        }
    return dots;
}

inline TShownColours ShownSwitch(QCheckBox* box, const QColor& caption)
{
    const QImage img = box->grab().toImage();
    QStyleOptionButton opt;
    opt.initFrom(box);
    opt.text = box->text();
    const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box) & img.rect();
    return {img.pixelColor(img.width() - 2, img.height() / 2), DotsNear(img, text, caption)};
}

// The clock at the size it asks for (a test window may squeeze the options' column).
inline TShownColours ShownClock(QLabel* clock, const QColor& digits)
{
    clock->resize(clock->sizeHint().expandedTo(clock->size()));
    const QImage img = clock->grab().toImage();
    return {img.pixelColor(img.width() - 2, img.height() / 2), DotsNear(img, img.rect(), digits)};
}
