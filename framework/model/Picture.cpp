#include "Picture.h"

#include "JpegImage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Qt's readers are given a bound too, so a damaged header cannot ask for
// an arbitrary amount of memory.
QImage ReadWithQt(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > MaxJpegSide || size.height() > MaxJpegSide
            || qint64(size.width()) * size.height() > MaxJpegPixels))
        throw EInvalidGraphic(QStringLiteral("Obraz za duży (%1x%2)").arg(size.width()).arg(size.height()));
    QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic(QStringLiteral("Błędny obraz %1: %2").arg(QLatin1String(format), reader.errorString()));
    return image;
}

} // namespace

void TPicture::SetImage(const QImage& image)
{
    image_ = image;
    kind_ = image.isNull() ? pkNone : pkBitmap;
}

void TPicture::Clear()
{
    image_ = QImage();
    kind_ = pkNone;
}

TPicture::TKind TPicture::KindOfExt(const QString& ext)
{
    const QString e = ext.toUpper();
    if (e == ".BMP")
        return pkBitmap;
    if (e == ".JPG" || e == ".JPEG")
        return pkJpeg;
    if (e == ".GIF")
        return pkGif;
    if (e == ".PNG")
        return pkPng;
    return pkNone;
}

bool TPicture::IsMetafileExt(const QString& ext)
{
    const QString e = ext.toUpper();
    return e == ".WMF" || e == ".EMF";
}

void TPicture::LoadFromBytes(const QString& ext, const QByteArray& bytes)
{
    Clear();
    if (IsMetafileExt(ext))
        throw EInvalidGraphic(QStringLiteral("Metapliki (%1) nie są obsługiwane").arg(ext.toUpper()));
    const TKind kind = KindOfExt(ext);
    switch (kind) {
    case pkBitmap: image_ = ReadWithQt(bytes, "BMP"); break;
    case pkJpeg: image_ = DecodeJpeg(bytes); break;
    case pkGif: image_ = ReadWithQt(bytes, "GIF"); break;
    case pkPng: image_ = ReadWithQt(bytes, "PNG"); break;
    case pkNone:
        throw EInvalidGraphic(QStringLiteral("Nieznany rodzaj obrazu %1").arg(ext));
    }
    kind_ = kind;
}

void TPicture::LoadFromStream(const QString& ext, QIODevice& stream)
{
    LoadFromBytes(ext, stream.readAll());
}

void TPicture::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można otworzyć pliku %1").arg(fileName));
    LoadFromStream("." + QFileInfo(fileName).suffix(), file);
}

QByteArray TPicture::SaveToBytes() const
{
    if (image_.isNull())
        return {};
    if (kind_ == pkJpeg)
        return EncodeJpeg(image_);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image_.save(&buffer, kind_ == pkBitmap ? "BMP" : "PNG");
    return bytes;
}
