#include "HeatingData.h"

#include "OutputFiles.h"
#include "Pictures.h"
#include "PixelFont.h"

#include <QDir>
#include <QPainter>
#include <QPolygon>

namespace {

SeriesSpec Circulation(const QString& key, const QString& caption)
{
    SeriesSpec s;
    s.key = key;
    s.caption = caption;
    s.outlets = {15, 20, 25};
    s.impellers = {40, 50, 65};
    s.speeds = {2900, 1450};
    s.etaLow = 0.3;
    s.etaHigh = 0.5;
    s.konstr = QStringLiteral("/inline/w_zam/");
    s.zastosowania = QStringLiteral("/co/");
    s.grupa = QStringLiteral("/GRZEW/");
    s.tMin = 2;
    s.tMax = 110;
    s.area = QStringLiteral("GRZEW");
    s.keyBits = {"2", "10"};
    return s;
}

// Circulation pumps for houses and small buildings: a size for every 7 % of
// impeller, so that at any flow from 0.2 to 9 m3/h the heads of
// neighbouring sizes lie within the search's tolerance of 10 % (the slow
// speed serves the low heads of small houses).
SeriesSpec Households()
{
    SeriesSpec s = Circulation(QStringLiteral("ZCD"), QStringLiteral("Pompy obiegowe c.o. do domów i małych budynków ZCD"));
    s.outlets = {15, 20, 25, 32};
    s.impellers = {40, 43, 46, 49, 53, 57, 61, 65, 70, 75, 80};
    return s;
}

QImage Canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// A house of n segments on a ground line; segment `red` is the one meant.
QImage House(int segments, int meant)
{
    QImage img = Canvas(160, 100);
    QPainter p(&img);
    const int w = 140 / segments;
    for (int i = 0; i < segments; ++i) {
        const int x = 10 + i * w;
        p.setPen(Qt::black);
        p.setBrush(i == meant ? QColor(200, 60, 40) : QColor(190, 190, 190));
        p.drawRect(x, 45, w - 2, 45);
        p.setBrush(QColor(120, 60, 30));
        p.drawPolygon(QPolygon({QPoint(x - 2, 45), QPoint(x + w / 2, 15), QPoint(x + w, 45)}));
        p.setBrush(QColor(170, 210, 250));
        p.drawRect(x + w / 4, 58, w / 4, 14);
    }
    p.drawLine(0, 90, 160, 90);
    return img;
}

// A wall section: brick, then `layers` insulation layers of growing width.
QImage Wall(int layers)
{
    QImage img = Canvas(160, 100);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(QColor(180, 80, 60));
    p.drawRect(30, 10, 50, 80);
    for (int y = 20; y < 90; y += 10)
        p.drawLine(30, y, 80, y);
    p.setBrush(QColor(250, 240, 120));
    if (layers > 0)
        p.drawRect(80, 10, 10 * layers, 80);
    p.end();
    PixelFont::Draw(img, 4, 4, QString::number(layers + 1), Qt::black, 2);
    return img;
}

// The country as a polygon split into five climate zones, each one flat
// colour, with black boundaries one pixel wide between them.
QImage ZoneMap()
{
    QImage img = Canvas(300, 260);
    const QPolygon country({QPoint(20, 60), QPoint(90, 20), QPoint(200, 15), QPoint(280, 40), QPoint(285, 150),
                            QPoint(250, 230), QPoint(160, 245), QPoint(60, 225), QPoint(15, 150)});
    struct Zone {
        int x0, x1;
        QColor color;
    };
    const Zone zones[] = {{0, 90, Qt::red}, {90, 160, Qt::yellow}, {160, 220, Qt::cyan}, {220, 300, Qt::blue}};
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setClipRegion(QRegion(country));
    for (const Zone& z : zones)
        p.fillRect(z.x0, 0, z.x1 - z.x0, 260, z.color);
    // The mountains in the south.
    p.fillRect(120, 215, 90, 45, QColor(0, 0, 128));
    p.setPen(Qt::black);
    for (const Zone& z : zones)
        p.drawLine(z.x0, 0, z.x0, 260);
    p.drawLine(120, 215, 210, 215);
    p.drawLine(120, 215, 120, 260);
    p.drawLine(210, 215, 210, 260);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(country);
    return img;
}

} // namespace

namespace HeatingData {

QList<SeriesSpec> ZorvSeries()
{
    SeriesSpec hot = Circulation(QStringLiteral("ZCW"), QStringLiteral("Pompy do wody gorącej ZCW"));
    hot.outlets = {20, 25};
    hot.impellers = {50, 65};
    hot.tMin = 30;
    hot.tMax = 130;
    return {Circulation(QStringLiteral("ZCO"), QStringLiteral("Pompy obiegowe c.o. ZCO")), hot, Households()};
}

SeriesSpec OvrDecoySeries() { return Circulation(QStringLiteral("OVC"), QStringLiteral("Pompy obiegowe OVC")); }

void WritePictures(const QString& appDir)
{
    const QDir app(appDir);
    const auto write = [&](const QString& name, const QImage& image) {
        OutputFiles::WriteFile(app.filePath(QStringLiteral("bmp/") + name), Pictures::Bmp(image));
    };
    write(QStringLiteral("dom1.bmp"), House(1, 0));
    write(QStringLiteral("dom2.bmp"), House(2, 1));
    write(QStringLiteral("dom3.bmp"), House(3, 1));
    for (int i = 0; i < 4; ++i)
        write(QStringLiteral("sciana%1.bmp").arg(i + 1), Wall(i));
    write(QStringLiteral("strefy.bmp"), ZoneMap());
}

} // namespace HeatingData
