/*
 * Draws the station pictures with plain rectangles and ellipses and writes them as BMP files under
 * "bmp/" in the program folder. WriteProgramFolder loops over four shell colours, builds each file
 * name from a stem and a suffix, and gets the images from the picture functions, which keep no
 * state between calls. The well and the collector share one frame, with the ground strip on top
 * and a callback for the rest.
 */
#include "StationPictures.h"

#include "OutputFiles.h"
#include "Pictures.h"

#include <QDir>
#include <QPainter>
#include <functional>

namespace {

const QColor kWater(80, 140, 220);
const QColor kGround(150, 110, 70);

QImage Blank(int w, int h)
{
    // A new QImage has undefined pixels, so the fill is needed before anything is drawn.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Where the discharge ends: the ground on top, the drawing under it.
QImage Outlet(const std::function<void(QPainter&)>& draw)
{
    QImage img = Blank(140, 230);
    QPainter p(&img);
    p.fillRect(0, 0, 140, 14, kGround);
    p.setPen(QPen(Qt::black, 2));
    draw(p);
    return img;
}

} // namespace

namespace StationPictures {

QImage TankPicture(const QColor& shell, int pumps, bool water)
{
    QImage img = Blank(150, 250);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(shell);
    p.drawRect(20, 10, 110, 230);
    p.setBrush(Qt::white);
    p.drawRect(28, 18, 94, 214);
    // Water starts at y 120 and is inset by one pixel from the inner rectangle, which leaves the
    // outline visible.
    if (water)
        p.fillRect(29, 120, 93, 111, kWater);
    p.setBrush(Qt::darkGray);
    for (int i = 0; i < pumps; ++i) {
        // Pumps are spread evenly over the inner width of 94: one pump is centred at x 75, two at
        // 59 and 90. They are drawn after the water, so they stand in front of it.
        const int x = 28 + (i + 1) * 94 / (pumps + 1);
        p.drawRect(x - 8, 200, 16, 28);
    }
    return img;
}

QImage PipesPicture(const QColor& pipe)
{
    QImage img = Blank(350, 110);
    QPainter p(&img);
    p.fillRect(0, 0, 350, 14, kGround);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(pipe);
    // An outlined rectangle covers one pixel more than its width, so 349 ends on the last column
    // of the 350.
    p.drawRect(0, 20, 349, 10);  // discharge pipe at the outlet's height
    p.drawRect(0, 90, 60, 10);   // inflow stub
    return img;
}

QImage WellPicture()
{
    return Outlet([](QPainter& p) {
        p.setBrush(QColor(200, 190, 160));
        p.drawRect(40, 14, 60, 200);
        p.setBrush(Qt::white);
        p.drawRect(48, 14, 44, 192);
        p.fillRect(49, 150, 43, 55, kWater);
    });
}

QImage CollectorPicture()
{
    return Outlet([](QPainter& p) {
        p.setBrush(QColor(90, 110, 140));
        p.drawRect(0, 20, 139, 18); // the pressure main
        // Centred at y 29, the middle of the main (20 to 38).
        p.drawEllipse(QRect(60, 16, 26, 26));
    });
}

void WriteProgramFolder(const QString& appDir)
{
    const QDir app(appDir);
    const auto write = [&](const QString& name, const QImage& img) {
        OutputFiles::WriteFile(app.filePath("bmp/" + name), Pictures::Bmp(img));
    };
    const QColor bb(200, 190, 160), bs(180, 180, 170), pol(150, 150, 150), stal(90, 110, 140);
    const std::pair<const char*, QColor> kinds[] = {{"BB", bb}, {"BS", bs}, {"Pol", pol}, {"St", stal}};
    for (const auto& [kind, color] : kinds) {
        const QString stem = QStringLiteral("ZSedv") + QLatin1String(kind);
        write(stem + "pel.bmp", TankPicture(color, 0, true));
        write(stem + "pus.bmp", TankPicture(color, 0, false));
        for (int n = 1; n <= 2; ++n)
            write(stem + QString::number(n) + ".bmp", TankPicture(color, n, false));
        // The "St" kind gets no small picture. 48 x 80 keeps the 150 x 250 proportions (both 0.6),
        // so nothing is distorted.
        if (stem != QLatin1String("ZSedvSt"))
            write(stem + "min.bmp", TankPicture(color, 0, false).scaled(48, 80));
    }
    // The smallest concrete tank has a picture of its own.
    for (int n = 1; n <= 2; ++n)
        write(QStringLiteral("ZSedvBBx%1.bmp").arg(n), TankPicture(bb.darker(115), n, false));
    write("SedvTlo.bmp", PipesPicture(QColor(90, 110, 140)));
    write("PelvTlo.bmp", PipesPicture(QColor(60, 140, 90)));
    write("SedvStuTlo.bmp", WellPicture());
    write("SedvKolTlo.bmp", CollectorPicture());
}

} // namespace StationPictures
