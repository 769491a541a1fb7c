#pragma once
// A 5x7 pixel font for the texts on generated pictures: drawing with the
// system's fonts would make the pictures depend on the machine.
#include <QColor>
#include <QImage>
#include <QString>

namespace PixelFont {

// Draws text with its top-left corner at (x, y), each font pixel a
// scale x scale block. Letters are shown in capitals; Polish letters
// without their marks; unknown characters as blanks.
void Draw(QImage& image, int x, int y, const QString& text, const QColor& color, int scale = 1);

// Width in pixels of text drawn at scale.
int Width(const QString& text, int scale = 1);

} // namespace PixelFont
