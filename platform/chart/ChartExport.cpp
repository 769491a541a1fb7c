#include "ChartExport.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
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
    p.end();
    return buffer.data();
}

QImage ChartToImage(const QSize& size, const TChartPaint& paint)
{
    QImage img(size, QImage::Format_RGB32);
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
    QGuiApplication::clipboard()->setMimeData(mime);
}

bool SaveChartToFile(const QString& fileName, const QSize& size, const TChartPaint& paint)
{
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (suffix == "svg") {
        file.write(ChartToSvg(size, paint));
    } else {
        QImageWriter writer(&file, suffix.isEmpty() ? QByteArray("bmp") : suffix);
        if (!writer.write(ChartToImage(size, paint))) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

QString ChartFileFilter()
{
    return QStringLiteral("Rysunek SVG (*.svg);;Bitmapa (*.bmp);;Obraz PNG (*.png)");
}
