#pragma once
// The generated pictures: maker icons, logos and address blocks, pump
// photos (JPEG through libjpeg), characteristic pictures, the program's
// default pump picture and background. Drawn without anti-aliasing and
// without system fonts, so the bytes are the same on every machine.
#include "PumpPhysics.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <vector>

namespace Pictures {

QByteArray Bmp(const QImage& image);

QImage MakerIcon(const QString& ident, const QColor& color);
QImage Logo(const QString& name, const QColor& color);
QImage AddressBlock(const QStringList& lines);
QImage PumpPhoto(const QString& seriesKey, const QColor& color, int shape);
QImage Characteristic(const std::vector<PumpModel>& models);
QImage DefaultPump();
QImage Background();
QImage GroupPicture(const QString& caption, const QColor& color);

QColor MakerColor(quint64 seed);
// The colour as the description switches hold it (0x00BBGGRR).
int ColorRef(const QColor& color);

} // namespace Pictures
