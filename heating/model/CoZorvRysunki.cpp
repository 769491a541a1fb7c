/*
 * Draws two schematic pictures of a heating circuit with QPainter: the installation with an open
 * or closed expansion vessel and its heights, and a row of radiators with numbered sections below.
 * Both painters share the small symbol and dimension helpers and draw pumps and radiators after
 * their pipes, so that the filled shapes cover the lines. The helpers leave pen and brush changed;
 * the painters set their own again before drawing on and restore the caller's state at the end.
 * Coordinates are fixed pixels, with y growing downwards.
 */
#include "CoZorvRysunki.h"

#include "SysUtils.h"

#include <QPainter>

namespace {

const QColor kSupply(200, 30, 30);
const QColor kReturn(30, 60, 200);
const QColor kRadiator(170, 170, 170);

// Boiler at the left of the circuit.
void Boiler(QPainter& p, const QRect& r)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(230, 200, 120));
    p.drawRect(r);
    p.setBrush(QColor(240, 120, 40));
    p.drawEllipse(r.center() + QPoint(0, r.height() / 4), 8, 8);
}

// The body is 28 by 40 pixels. For a centre x of 100 its left edge is 86 and the ribs fall at 93,
// 100 and 107.
void Radiator(QPainter& p, const QPoint& bottomCentre, bool last)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(last ? Qt::red : kRadiator);
    const QRect r(bottomCentre - QPoint(14, 40), QSize(28, 40));
    p.drawRect(r);
    for (int x = r.left() + 7; x < r.right(); x += 7)
        p.drawLine(x, r.top() + 3, x, r.bottom() - 3);
}

void Pump(QPainter& p, const QPoint& c)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 10, 10);
    p.setBrush(Qt::blue);
    p.drawPolygon(QPolygon({c + QPoint(-6, 6), c + QPoint(0, -7), c + QPoint(6, 6)}));
}

// A vertical dimension arrow between y1 and y2 at x, named at its middle.
void VDimension(QPainter& p, int x, int y1, int y2, const QString& name)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(x, y1, x, y2);
    for (int y : {y1, y2}) {
        // d turns each arrowhead towards the other end: from 280 to 24, the strokes at 280 run to
        // 274 and those at 24 run to 30.
        const int d = y == y1 ? (y2 > y1 ? 1 : -1) : (y2 > y1 ? -1 : 1);
        p.drawLine(x, y, x - 3, y + 6 * d);
        p.drawLine(x, y, x + 3, y + 6 * d);
    }
    p.drawText(QPoint(x + 5, (y1 + y2) / 2 + 4), name);
}

// A horizontal dimension line between x1 and x2 at y, named above its middle.
void HDimension(QPainter& p, int x1, int x2, int y, const QString& name)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(x1, y, x2, y);
    for (int x : {x1, x2})
        p.drawLine(x, y - 4, x, y + 4);
    const int w = p.fontMetrics().horizontalAdvance(name);
    p.drawText(QPoint((x1 + x2 - w) / 2, y - 3), name);
}

// Levels of the installation drawing.
constexpr int kBase = 280;      // reference level (boiler's foot)
constexpr int kSupplyY = 70;    // supply line
constexpr int kReturnY = 250;   // return line

} // namespace

// The points lie to the right of the vessel that PaintCoInstalacja draws, so they must move with
// it. The open variant has one point only; the second stays at (0, 0).
TCoInstalacjaAnchors CoInstalacjaAnchors(bool zamkniete)
{
    if (zamkniete)
        return {QPoint(330, 262), QPoint(330, 292)};
    return {QPoint(300, 4), QPoint()};
}

void PaintCoInstalacja(QPainter& p, bool zamkniete)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The foot, 150 + 130 = 280, must equal kBase, from which Hn and Hp are measured.
    const QRect boiler(30, 150, 70, 130);
    // Supply up from the boiler, across the top and down to the radiators.
    p.setPen(QPen(kSupply, 4));
    p.drawLine(65, boiler.top(), 65, kSupplyY);
    p.drawLine(65, kSupplyY, 430, kSupplyY);
    p.setPen(QPen(kReturn, 4));
    p.drawLine(100, kReturnY, 430, kReturnY);
    const int radiators[] = {220, 310, 400};
    for (int i = 0; i < 3; ++i) {
        const int x = radiators[i];
        p.setPen(QPen(kSupply, 3));
        // 170 is the radiator's top edge, its bottom 210 less the height 40; the return leaves at
        // its right side, x + 14.
        p.drawLine(x, kSupplyY, x, 170);
        p.setPen(QPen(kReturn, 3));
        p.drawLine(x + 14, 195, x + 14, kReturnY);
        Radiator(p, QPoint(x, 210), i == 2);
    }
    Boiler(p, boiler);
    Pump(p, QPoint(150, kReturnY));
    // Expansion vessel: open above the circuit, closed below it on the return.
    p.setPen(QPen(Qt::black, 2));
    // Upper end of Hn: the middle of the closed vessel (265 + 20 = 285) or the water surface in
    // the open one (24).
    int vesselLevel = 0;
    if (zamkniete) {
        p.setPen(QPen(kReturn, 3));
        p.drawLine(260, kReturnY, 260, 265);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(220, 60, 60));
        p.drawEllipse(QRect(240, 265, 40, 40));
        vesselLevel = 285;
    } else {
        p.setPen(QPen(kSupply, 3));
        p.drawLine(180, kSupplyY, 180, 40);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(160, 10, 50, 30));
        p.fillRect(QRect(161, 24, 49, 16), QColor(120, 180, 240));
        vesselLevel = 24;
    }
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(10, kBase, 510, kBase);
    VDimension(p, 470, kBase, vesselLevel, QStringLiteral("Hn"));
    VDimension(p, 130, kBase, kReturnY, QStringLiteral("Hp"));
    // Hg runs from the boiler's middle to the radiators' middle, 190, halfway between 170 and 210.
    VDimension(p, 440, boiler.center().y(), 190, QStringLiteral("Hg"));
    p.restore();
}

// The height follows the dimension lines of PaintCoUklad: with 5 sections it is 270 and the last
// line lies at 250, leaving 20 pixels below.
QSize CoUkladSize(int sections) { return {640, 170 + 20 * sections}; }

void PaintCoUklad(QPainter& p, const QVector<double>& shares, bool percents)
{
    const int n = int(shares.size());
    const auto radiatorX = [](int i) { return 150 + 50 * i; };
    // Entry 0 of shares has no radiator, so n entries give n - 1 radiators. The lower bound of 1
    // keeps the circuit 155 pixels long, from 45 to 200, even when shares is empty.
    const int lastX = radiatorX(std::max(1, n - 1));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    Boiler(p, QRect(20, 70, 50, 80));
    p.setPen(QPen(kSupply, 3));
    p.drawLine(45, 70, 45, 40);
    p.drawLine(45, 40, lastX, 40);
    p.setPen(QPen(kReturn, 3));
    p.drawLine(70, 140, lastX + 14, 140);
    Pump(p, QPoint(100, 140));
    for (int i = 1; i < n; ++i) {
        const int x = radiatorX(i);
        p.setPen(QPen(kSupply, 2));
        p.drawLine(x, 40, x, 80);
        p.setPen(QPen(kReturn, 2));
        p.drawLine(x + 14, 120, x + 14, 140);
        Radiator(p, QPoint(x, 120), i == n - 1);
        if (!percents)
            continue;
        p.setPen(Qt::black);
        const bool last = i == n - 1;
        // Shares are printed as they come, so they must already be percentages. With 100, 70, 30
        // the first radiator shows 70% and below it the drop of 30; the last shows only 30%.
        p.drawText(QPoint(x - 16, 14), FormatFloat(QStringLiteral("0"), shares[i]) + QLatin1Char('%'));
        if (!last)
            p.drawText(QPoint(x - 8, 30), FormatFloat(QStringLiteral("0"), shares[i - 1] - shares[i]));
    }
    // Dimension lines: section 0 the whole circuit, section i up to its radiator.
    int y = 170;
    HDimension(p, 45, lastX, y, QStringLiteral("Działka 0"));
    for (int i = 1; i < n; ++i) {
        y += 20;
        // Section 1 starts at the boiler's riser, x 45, and later ones at the previous radiator:
        // section 2 spans 200 to 250 at y 210.
        HDimension(p, i == 1 ? 45 : radiatorX(i - 1), radiatorX(i), y, QStringLiteral("Działka %1").arg(i));
    }
    p.restore();
}
