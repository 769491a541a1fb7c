/*
 * Paints small schematic pictures in memory and appends them, encoded as BMP, to the maker's file
 * list under "img/". Three drawing functions take the variant as parameters and return a finished
 * image, and one table of calls at the end pairs each file name with its variant. Nothing is
 * written to disk here.
 */
#include "HalvSystemPictures.h"

#include "Pictures.h"

#include <QImage>
#include <QPainter>

namespace {

// Decides where the pump sits, which motor shape is drawn and whether there is a suction pipe.
enum class TMount { Submersible, DryVertical, DryHorizontal };

// A pump symbol: a volute with its outlet; empty, only its outline.
QImage PumpSymbol(bool full, bool selected)
{
    QImage img(50, 30, QImage::Format_RGB32);
    img.fill(selected ? QColor(255, 255, 160) : Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(full ? QColor(20, 60, 160) : Qt::gray, 2));
    p.setBrush(full ? QColor(70, 130, 220) : Qt::NoBrush);
    p.drawEllipse(QPoint(22, 17), 11, 11);
    // The outlet starts at the volute's centre line and covers y 4 to 11, overlapping the circle's
    // top at y 6, so the two shapes join.
    p.drawRect(22, 4, 20, 7);
    return img;
}

// The installation: a suction tank, the pump as mounted, the delivery pipe
// rising to the upper tank; size w x h.
QImage Installation(TMount mount, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 300 x 200 grid. At 220 x 160 the factors are 0.73 and 0.8, so
    // the pump's circle comes out slightly taller than wide.
    const double sx = w / 300.0, sy = h / 200.0;
    p.scale(sx, sy);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(170, 210, 255));
    p.drawRect(10, 120, 90, 70);   // suction tank
    p.drawRect(220, 20, 70, 50);   // delivery tank
    p.setBrush(QColor(70, 130, 220));
    QPoint pump;
    switch (mount) {
    case TMount::Submersible:
        pump = {55, 170};
        break;
    case TMount::DryVertical:
        pump = {140, 150};
        p.drawRect(130, 160, 20, 30);  // upright motor stand
        break;
    case TMount::DryHorizontal:
        pump = {140, 170};
        p.drawRect(155, 162, 35, 16);  // motor beside the pump
        break;
    }
    p.drawEllipse(pump, 12, 12);
    p.setPen(QPen(QColor(40, 40, 40), 4));
    // The submersible pump at (55, 170) already stands inside the suction tank. For the dry ones
    // the pipe runs from inside the tank to the circle's left edge, x = 140 - 12 = 128.
    if (mount != TMount::Submersible)
        p.drawLine(90, 175, pump.x() - 12, pump.y());  // suction pipe
    // The riser starts at the circle's top and turns at y 45, the middle of the delivery tank's
    // left side (20 to 70).
    p.drawLine(pump.x(), pump.y() - 12, pump.x(), 45);
    p.drawLine(pump.x(), 45, 220, 45);
    return img;
}

// Two parallel delivery pipes with their joints.
QImage DoublePipe()
{
    QImage img(120, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.drawLine(10, 12, 110, 12);
    p.drawLine(10, 28, 110, 28);
    p.drawLine(10, 12, 10, 28);
    p.drawLine(110, 12, 110, 28);
    return img;
}

} // namespace

namespace HalvSystemPictures {

// Does not look at the maker's ident, so the caller decides which folder gets the pictures.
void AddToMaker(MakerFiles& files)
{
    const auto add = [&files](const char* name, const QImage& img) {
        files.files << qMakePair(QStringLiteral("img/") + QLatin1String(name), Pictures::Bmp(img));
    };
    add("PumpImage.bmp", PumpSymbol(true, false));
    add("PumpImageS.bmp", PumpSymbol(true, true));
    add("PumpImagePusta.bmp", PumpSymbol(false, false));
    add("PumpImagePustaS.bmp", PumpSymbol(false, true));
    add("miniatura.zatapialna.bmp", Installation(TMount::Submersible, 220, 160));
    add("miniatura.pionowa.bmp", Installation(TMount::DryVertical, 220, 160));
    add("miniatura.pozioma.bmp", Installation(TMount::DryHorizontal, 220, 160));
    add("ImagAutozlacze.bmp", Installation(TMount::Submersible, 300, 200));
    add("ImagSuchyPion.bmp", Installation(TMount::DryVertical, 300, 200));
    add("ImagSuchyPozom.bmp", Installation(TMount::DryHorizontal, 300, 200));
    add("RuraPodwojna.bmp", DoublePipe());
}

} // namespace HalvSystemPictures
