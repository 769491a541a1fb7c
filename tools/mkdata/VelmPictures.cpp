/*
 * Paints small installation schematics with QPainter and adds them as BMP files to the maker
 * VELMR, leaving other makers untouched. Schematic builds each picture in layers: the ground, then
 * a well or a lower tank, then the pipe to a pressure tank or an open tank. The source painters
 * return the riser's top, which is where the pipe starts. The helpers share one painter and the
 * constants for the picture's size and ground line, so the order of calls decides what covers
 * what.
 */
#include "VelmPictures.h"

#include "Pictures.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kW = 520, kH = 400;
constexpr int kGroundY = 210; // the ground's surface
const QColor kGround(150, 110, 70), kWater(80, 140, 220), kSteel(90, 110, 140), kPump(60, 60, 70);

void Ground(QPainter& p)
{
    p.fillRect(0, kGroundY, kW, kH - kGroundY, kGround.lighter(150));
    p.setPen(QPen(kGround, 3));
    p.drawLine(0, kGroundY, kW, kGroundY);
}

// The casing down to the bottom, the water in it and the pump near the
// bottom; returns the riser's top.
QPoint Well(QPainter& p)
{
    // With these constants the casing spans y 200 to 379, its water starts at y 250, and the riser
    // runs from the pump at y 320 up to y 180.
    const QRect casing(70, kGroundY - 10, 40, kH - kGroundY - 10);
    p.fillRect(casing, Qt::white);
    p.fillRect(casing.adjusted(0, 50, 0, 0), kWater);
    p.setPen(QPen(kSteel, 3));
    p.drawLine(casing.topLeft(), casing.bottomLeft());
    p.drawLine(casing.topRight(), casing.bottomRight());
    p.setPen(QPen(kWater.darker(130), 1, Qt::DashLine));
    p.drawLine(0, kGroundY + 30, 60, kGroundY + 50); // the cone of depression
    p.drawLine(120, kGroundY + 50, 180, kGroundY + 30);
    p.fillRect(QRect(80, kH - 80, 20, 55), kPump);
    p.setPen(QPen(kSteel, 4));
    p.drawLine(90, kH - 80, 90, kGroundY - 30);
    return {90, kGroundY - 30};
}

// A lower tank in the ground with its water and the pump unit standing on
// its bottom; returns the riser's top.
QPoint LowerTank(QPainter& p)
{
    const QRect tank(30, kGroundY - 10, 140, kH - kGroundY - 10);
    p.fillRect(tank, Qt::white);
    p.fillRect(tank.adjusted(0, 60, 0, 0), kWater);
    p.setPen(QPen(Qt::darkGray, 4));
    p.drawRect(tank);
    // The pump's rectangle covers y 319 to 374, which leaves it just above the tank's bottom at
    // 379.
    p.fillRect(QRect(85, tank.bottom() - 60, 30, 56), kPump);
    p.setPen(QPen(kSteel, 4));
    p.drawLine(100, tank.bottom() - 60, 100, kGroundY - 30);
    return {100, kGroundY - 30};
}

// Expects the pipe at kGroundY - 30: the stub climbs from there, y 180, to the tank's underside at
// y 170.
void PressureTank(QPainter& p, int x)
{
    p.setPen(QPen(kSteel, 3));
    p.drawLine(x, kGroundY - 30, x, kGroundY - 40);
    p.setBrush(QColor(200, 210, 230));
    p.drawRoundedRect(QRect(x - 35, kGroundY - 150, 70, 110), 30, 20);
    p.fillRect(QRect(x - 30, kGroundY - 85, 60, 40), kWater);
    // The brush is painter state, so it is cleared here, or a later drawRect would come out
    // filled.
    p.setBrush(Qt::NoBrush);
}

// Draws three sides only, so the top stays open for the outlet. The tank stands on y 180, with
// water from y 100 down.
void OpenTank(QPainter& p, int x)
{
    const QRect tank(x, kGroundY - 150, 130, 120);
    p.fillRect(tank.adjusted(0, 40, 0, 0), kWater);
    p.setPen(QPen(Qt::darkGray, 4));
    p.drawLine(tank.topLeft(), tank.bottomLeft());
    p.drawLine(tank.bottomLeft(), tank.bottomRight());
    p.drawLine(tank.bottomRight(), tank.topRight());
    p.setPen(QPen(Qt::red, 1, Qt::DashLine)); // the switching levels
    p.drawLine(tank.left(), tank.top() + 30, tank.right(), tank.top() + 30);
    p.drawLine(tank.left(), tank.bottom() - 25, tank.right(), tank.bottom() - 25);
}

QImage Schematic(bool well, bool pressureTank)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(QColor(235, 245, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Ground(p);
    // Choosing the source also draws it, so this must follow Ground, which would otherwise paint
    // over the well or tank.
    const QPoint riser = well ? Well(p) : LowerTank(p);
    p.setPen(QPen(kSteel, 4));
    if (pressureTank) {
        // The tee with the tank on it, the delivery main on to the right.
        p.drawLine(riser, QPoint(kW - 10, riser.y()));
        // The arrowhead of the main, its tip at the pipe's end (510, 180).
        p.drawLine(kW - 24, riser.y() - 8, kW - 10, riser.y());
        p.drawLine(kW - 24, riser.y() + 8, kW - 10, riser.y());
        PressureTank(p, 320);
    } else {
        // The pipe rises to y 20, crosses to x 400 and drops to y 50, ten pixels above the open
        // tank's rim at y 60.
        p.drawLine(riser, QPoint(riser.x(), kGroundY - 190));
        p.drawLine(QPoint(riser.x(), kGroundY - 190), QPoint(400, kGroundY - 190));
        p.drawLine(QPoint(400, kGroundY - 190), QPoint(400, kGroundY - 160)); // the outlet over the tank
        OpenTank(p, 340);
    }
    return img;
}

} // namespace

namespace VelmPictures {

void AddToMaker(MakerFiles& files)
{
    if (files.ident != QLatin1String("VELMR"))
        return;
    const struct {
        const char* name;
        bool well, pressureTank;
    } sets[] = {{"VelmStudZbCisn.bmp", true, true},
                {"VelmStudZbOtw.bmp", true, false},
                {"VelmZbZbCisn.bmp", false, true},
                {"VelmZbZbOtw.bmp", false, false}};
    for (const auto& s : sets)
        files.files << qMakePair(QStringLiteral("img/") + QLatin1String(s.name),
                                 Pictures::Bmp(Schematic(s.well, s.pressureTank)));
}

} // namespace VelmPictures
