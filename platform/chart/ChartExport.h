#pragma once
// A chart painted by a function, offered as SVG and as a bitmap: to the
// clipboard (both at once) or to a file.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>

class QPainter;

using TChartPaint = std::function<void(QPainter&)>;

QByteArray ChartToSvg(const QSize& size, const TChartPaint& paint);
QImage ChartToImage(const QSize& size, const TChartPaint& paint);
void CopyChartToClipboard(const QSize& size, const TChartPaint& paint);
// Writes the chart to fileName: SVG for ".svg", else a bitmap in the
// suffix's format (".bmp", ".png"). EInOutError when writing fails; the old
// file stays whole.
void SaveChartToFile(const QString& fileName, const QSize& size, const TChartPaint& paint);
// The same as SVG whatever the suffix.
void SaveChartAsSvg(const QString& fileName, const QSize& size, const TChartPaint& paint);
