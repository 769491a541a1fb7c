#pragma once
// JPEG pictures of the makers' picture records, decoded and encoded with
// libjpeg directly (Qt's own JPEG plug-in is not relied on).
#include <QByteArray>
#include <QImage>

// The picture in bytes; EInvalidGraphic when they hold no JPEG picture or
// one larger than MaxJpegPixels.
QImage DecodeJpeg(const QByteArray& bytes);
// The picture as JPEG bytes, quality 0..100.
QByteArray EncodeJpeg(const QImage& image, int quality = 90);

// Larger pictures are refused before anything is allocated for them.
constexpr qint64 MaxJpegSide = 16384;
constexpr qint64 MaxJpegPixels = qint64(64) * 1024 * 1024;
