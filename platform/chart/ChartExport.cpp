/*
 * Runs a paint function against either an SVG generator or a raster image and hands the result to
 * the clipboard or to a file. Both file routes end in the SaveFile helpers, and the suffix of the
 * name picks the route.
 */
#include "ChartExport.h"

#include "SaveFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

QByteArray ChartToSvg(const QSize& size, const TChartPaint& paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter p(&svg);
    paint(p);
    // The generator writes its document when painting ends, so the buffer must not be read before
    // this.
    p.end();
    return buffer.data();
}

QImage ChartToImage(const QSize& size, const TChartPaint& paint)
{
    QImage img(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels; the paint function draws over white.
    img.fill(Qt::white);
    QPainter p(&img);
    paint(p);
    return img;
}

void CopyChartToClipboard(const QSize& size, const TChartPaint& paint)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/svg+xml"), ChartToSvg(size, paint));
    mime->setImageData(ChartToImage(size, paint));
    // The clipboard takes ownership of mime.
    QGuiApplication::clipboard()->setMimeData(mime);
}

void SaveChartToFile(const QString& fileName, const QSize& size, const TChartPaint& paint)
{
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (suffix == "svg")
        return SaveChartAsSvg(fileName, size, paint);
    // "Plot.PNG" gives "png"; a name without a suffix is written as BMP.
    const QByteArray format = suffix.isEmpty() ? QByteArray("bmp") : suffix;
    SaveFileWith(fileName, [&](QIODevice& out) {
        QImageWriter writer(&out, format);
        if (!writer.write(ChartToImage(size, paint)))
            throw EInOutError(QStringLiteral("Nie można zapisać pliku %1: nieobsługiwany rodzaj obrazu \"%2\"")
                                  .arg(QDir::toNativeSeparators(fileName), QString::fromLatin1(format)));
    });
}

void SaveChartAsSvg(const QString& fileName, const QSize& size, const TChartPaint& paint)
{
    SaveFileBytes(fileName, ChartToSvg(size, paint));
}
