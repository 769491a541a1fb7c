#pragma once
// The text documents beside a maker's tables: dimension drawings (DXF, with
// «#FIELD» texts that the pump card fills from the dimension record), PDF
// drawings and HTML pages of the series.
#include <QByteArray>
#include <QString>

namespace Documents {

// A pump outline with dimension lines; the numbers are texts "#DIM_L",
// "#DIM_H", "#DIM_B", "#WYLOT", "#WLOT" and "#MASA". With baseFrame the
// pump stands on a base frame (the unit drawing).
QByteArray DimensionDrawing(const QString& title, bool baseFrame);

// A motor outline with dimension lines; its texts "#DIM_L", "#DIM_H" and
// "#MASA" name fields every sample motor has.
QByteArray MotorDrawing(const QString& title);

// A one-page PDF with the series name and an outline.
QByteArray SeriesPdf(const QString& title, const QString& caption);

// An RTF document (code page 1250) with a bold title and the text's lines.
QByteArray RichText(const QString& title, const QString& text);

// A small HTML page about the series (UTF-8).
QByteArray SeriesHtml(const QString& maker, const QString& title, const QString& caption);

} // namespace Documents
