/*
 * Draws the sample data's pictures in code, so no image files are needed as input. Each function
 * fills a canvas, paints shapes with QPainter, ends the painter and then writes text with
 * PixelFont. The results are plain QImages, and Bmp encodes them in memory for storing in a table
 * or file. Sizes and positions are fixed pixel values that depend on each other, so moving one
 * shape usually means moving its neighbours.
 */
#include "Pictures.h"

#include "PixelFont.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The fill is needed because a new QImage has undefined pixels.
QImage Canvas(int w, int h, const QColor& fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Text wider than the image gets a negative x and so starts beyond the left edge; callers keep it
// short.
void Centered(QImage& img, int y, const QString& text, const QColor& color, int scale)
{
    PixelFont::Draw(img, (img.width() - PixelFont::Width(text, scale)) / 2, y, text, color, scale);
}

} // namespace

namespace Pictures {

QByteArray Bmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 has no alpha channel, so the stored picture has plain colours only.
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

QColor MakerColor(quint64 seed)
{
    static const QColor palette[] = {QColor(0, 84, 166), QColor(178, 34, 34), QColor(0, 128, 96),
                                     QColor(204, 102, 0), QColor(102, 51, 153), QColor(0, 139, 139),
                                     QColor(139, 69, 19), QColor(70, 90, 110)};
    // The remainder makes every seed a valid index: seed 9 gives entry 1. Makers whose seeds
    // differ by a multiple of eight share a colour.
    return palette[seed % (sizeof(palette) / sizeof(palette[0]))];
}

// Packs the colour with red in the lowest byte, as a Windows COLORREF does, which is the reverse
// of the usual RGB order. The colour (0, 84, 166) gives 10900480.
int ColorRef(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QImage MakerIcon(const QString& ident, const QColor& color)
{
    QImage img = Canvas(32, 32, Qt::white);
    QPainter p(&img);
    p.fillRect(2, 2, 28, 28, color);
    p.end();
    Centered(img, 12, ident.left(3), Qt::white, 1);
    return img;
}

QImage Logo(const QString& name, const QColor& color)
{
    QImage img = Canvas(240, 60, Qt::white);
    QPainter p(&img);
    p.fillRect(0, 0, 56, 60, color);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    // Together with the smaller disc below this makes a ring: both are centred on (28, 30), with
    // radii 18 and 8.
    p.drawEllipse(10, 12, 36, 36);
    p.setBrush(color);
    p.drawEllipse(20, 22, 16, 16);
    p.end();
    // The first word is drawn large and the rest small beneath it. Both are cut to a fixed length
    // to limit their width.
    const QString first = name.section(u' ', 0, 0);
    PixelFont::Draw(img, 66, 14, first.left(14), color, 2);
    PixelFont::Draw(img, 66, 38, name.section(u' ', 1).left(28), Qt::darkGray, 1);
    return img;
}

QImage AddressBlock(const QStringList& lines)
{
    // Height follows the line count at 11 pixels each, so three lines give 45. An empty list still
    // gets the height of one line.
    QImage img = Canvas(240, 12 + 11 * int(std::max<qsizetype>(1, lines.size())), Qt::white);
    for (int i = 0; i < lines.size(); ++i)
        PixelFont::Draw(img, 6, 6 + 11 * i, lines[i].left(38), Qt::black, 1);
    return img;
}

// A pump seen from the side: motor, casing and pipe stubs; shape varies it.
QImage PumpPhoto(const QString& seriesKey, const QColor& color, int shape)
{
    QImage img = Canvas(160, 120, QColor(235, 238, 242));
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(color);
    // shape should not be negative. It lowers the motor by 0, 2 or 4 pixels, and the flange, drawn
    // afterwards, covers the overlap. Odd shapes also get a flatter casing and a side inlet.
    p.drawRect(52, 14 + shape % 3 * 2, 56, 48);             // motor
    p.setBrush(color.darker(130));
    p.drawRect(48, 62, 64, 8);                               // flange
    p.setBrush(QColor(150, 150, 155));
    p.drawEllipse(40, 66, 80, 36 - shape % 2 * 6);           // casing
    p.drawRect(112, 78, 26, 12);                             // outlet
    if (shape % 2 == 0)
        p.drawRect(70, 100, 20, 12);                         // inlet from below
    else
        p.drawRect(22, 78, 20, 12);                          // inlet from the side
    p.setPen(QPen(Qt::white, 1));
    for (int y = 20; y < 58; y += 6)
        p.drawLine(56, y, 104, y);                           // cooling ribs
    p.end();
    PixelFont::Draw(img, 4, 4, seriesKey, Qt::black, 1);
    return img;
}

QImage Characteristic(const std::vector<PumpModel>& models)
{
    QImage img = Canvas(240, 160, Qt::white);
    // The tiny start values keep the divisions below defined when all the curves are zero.
    double qMax = 1e-9, hMax = 1e-9;
    // The largest flow and head over all models set one common scale, so the curves can be
    // compared with each other.
    for (const PumpModel& m : models) {
        qMax = std::max(qMax, m.CurveQMax());
        hMax = std::max(hMax, m.H0());
    }
    QPainter p(&img);
    const QRect plot(24, 8, 208, 136);
    p.setPen(QColor(210, 210, 210));
    for (int i = 0; i <= 4; ++i) {
        p.drawLine(plot.left(), plot.top() + plot.height() * i / 4, plot.right(), plot.top() + plot.height() * i / 4);
        p.drawLine(plot.left() + plot.width() * i / 4, plot.top(), plot.left() + plot.width() * i / 4, plot.bottom());
    }
    p.setPen(QPen(QColor(0, 70, 160), 2));
    for (const PumpModel& m : models) {
        QPainterPath path;
        for (int i = 0; i <= 20; ++i) {
            const double q = m.CurveQMax() * i / 20.0;
            // Image y grows downwards, so the head is subtracted from the bottom edge. Each curve
            // is 20 straight segments up to its own largest flow, and a smaller pump ends before
            // the right edge.
            const QPointF pt(plot.left() + plot.width() * q / qMax, plot.bottom() - plot.height() * m.H(q) / hMax);
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.drawPath(path);
    }
    p.setPen(Qt::black);
    p.drawRect(plot);
    p.end();
    PixelFont::Draw(img, 2, 8, "H", Qt::black, 1);
    PixelFont::Draw(img, 226, 150, "Q", Qt::black, 1);
    return img;
}

QImage DefaultPump()
{
    QImage img = PumpPhoto(QString(), QColor(90, 110, 140), 0);
    // 160 by 120 and 64 by 48 have the same proportions, so ignoring the aspect ratio distorts
    // nothing.
    return img.scaled(64, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage Background()
{
    QImage img = Canvas(480, 320, QColor(214, 226, 240));
    QPainter p(&img);
    // Eight bands of 40 rows fill the 320 rows from the bottom up, each darker than the one below.
    // The top band reaches (158, 184, 219).
    for (int i = 0; i < 8; ++i)
        p.fillRect(0, 320 - 40 * (i + 1), 480, 40, QColor(214 - 8 * i, 226 - 6 * i, 240 - 3 * i));
    p.setPen(QPen(QColor(255, 255, 255), 3));
    for (int i = 0; i < 6; ++i)
        p.drawArc(QRect(-200 + 60 * i, 140 - 20 * i, 900, 400), 20 * 16, 140 * 16);
    p.end();
    Centered(img, 120, "TARSIL", QColor(20, 50, 100), 6);
    Centered(img, 180, "DOBOR POMP", QColor(20, 50, 100), 2);
    return img;
}

QImage GroupPicture(const QString& caption, const QColor& color)
{
    QImage img = PumpPhoto(QString(), color, 1);
    QPainter p(&img);
    // The white strip ends at row 12, above the motor, which starts at row 16 for shape 1.
    p.fillRect(0, 0, 160, 12, Qt::white);
    p.end();
    PixelFont::Draw(img, 2, 3, caption.left(26), Qt::black, 1);
    return img;
}

} // namespace Pictures
