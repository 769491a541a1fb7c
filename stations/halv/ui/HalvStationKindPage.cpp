/*
 * Draws three small station sketches in code and offers them as a page of clickable choices. The
 * helpers each paint one part at given pixel positions, and StationKindPicture combines them by
 * station kind. The page builds a caption and an image for each kind, and a click on either passes
 * that kind's value to the choose function. Since later parts cover earlier ones, the order of the
 * calls in each sketch matters.
 */
#include "HalvStationKindPage.h"

#include "ClickLabel.h"
#include "PPS_HalvZad.h"

#include <QGridLayout>
#include <QPainter>

namespace {

// All sketches share this size and the ground line at y = 55; depths below are measured down from
// it.
constexpr int kWidth = 220, kHeight = 170, kGround = 55;
const QColor kSoil(235, 220, 185), kConcrete(190, 185, 175), kWater(90, 150, 225), kPump(60, 60, 60);

void Ground(QPainter& p)
{
    p.fillRect(0, kGround, kWidth, kHeight - kGround, kSoil);
    p.setPen(QPen(QColor(120, 90, 50), 2));
    p.drawLine(0, kGround, kWidth, kGround);
}

// A tank section from left to right, its cover at the ground, water up to
// a third of its depth and n pumps on the bottom.
void Tank(QPainter& p, int left, int right, int bottom, int pumps)
{
    p.setPen(QPen(Qt::black, 1));
    // The water is inset by 5 pixels a side to leave room for the walls. With the bottom at 160
    // the depth is 105, so the water is 35 high and starts at y = 125.
    p.fillRect(left + 5, bottom - (bottom - kGround) / 3, right - left - 10, (bottom - kGround) / 3, kWater);
    p.setBrush(kConcrete);
    p.drawRect(left, kGround - 6, 5, bottom - kGround + 6);
    p.drawRect(right - 5, kGround - 6, 5, bottom - kGround + 6);
    p.drawRect(left, bottom, right - left, 6);
    p.drawRect(left, kGround - 6, right - left, 6);
    p.setBrush(kPump);
    for (int i = 1; i <= pumps; ++i) {
        // Spaces the pumps evenly between the walls. For a tank from 65 to 155 with two pumps the
        // centres are 65 + 90 / 3 = 95 and 65 + 180 / 3 = 125.
        const int x = left + i * (right - left) / (pumps + 1);
        p.drawRect(x - 6, bottom - 20, 12, 20);
    }
}

void Pipe(QPainter& p, int x1, int x2, int y)
{
    // Leaves its thick grey pen in the painter, so whatever is drawn next has to set its own, as
    // Tank and ValveChamber do.
    p.setPen(QPen(QColor(110, 110, 110), 5));
    p.drawLine(x1, y, x2, y);
}

void House(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(240, 230, 200));
    p.drawRect(15, 20, 70, kGround - 20);
    p.setBrush(QColor(170, 60, 40));
    const QPoint roof[] = {{8, 22}, {50, 0}, {92, 22}};
    p.drawPolygon(roof, 3);
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(30, 30, 14, 12);
}

// Two gate valves in a chamber beside the tank.
void ValveChamber(QPainter& p, int left, int right, int bottom, int pipeY)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kConcrete);
    p.drawRect(left, kGround - 6, right - left, bottom - kGround + 6);
    p.setBrush(Qt::white);
    // The white inside leaves a 5 pixel wall at the sides and bottom and a 6 pixel cover above the
    // ground line.
    p.drawRect(left + 5, kGround, right - left - 10, bottom - kGround - 5);
    Pipe(p, left, right, pipeY);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    // The valves stand at one and two thirds of the width: for a chamber from 125 to 195, at x =
    // 148 and 171 after integer division.
    for (int x : {left + (right - left) / 3, left + 2 * (right - left) / 3}) {
        // The corners are listed crosswise, so the outline crosses itself at the pipe and fills as
        // two triangles touching at their tips.
        const QPoint bowTie[] = {{x - 6, pipeY - 6}, {x + 6, pipeY + 6}, {x + 6, pipeY - 6}, {x - 6, pipeY + 6}};
        p.drawPolygon(bowTie, 4);
    }
}

} // namespace

QImage StationKindPicture(int montaz)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Ground(p);
    switch (montaz) {
    case TPPS_HalvZad::mPrzydom:
        House(p);
        // Runs 5 pixels into the tank's place; the tank is drawn afterwards and its wall covers
        // the pipe's end.
        Pipe(p, 50, 140, 80);
        Tank(p, 135, 185, 150, 1);
        break;
    case TPPS_HalvZad::mSciekowa:
        Pipe(p, 0, 70, 95);
        Pipe(p, 150, kWidth, 80);
        Tank(p, 65, 155, 160, 2);
        break;
    // Takes mZKomora and also any value without a case of its own.
    default:
        Pipe(p, 0, 40, 95);
        Tank(p, 35, 115, 160, 2);
        ValveChamber(p, 125, 195, 120, 80);
        // Drawn after the tank and the chamber, so it shows across the tank wall from x = 110 and
        // joins the chamber's own pipe at 125.
        Pipe(p, 110, 125, 80);
        Pipe(p, 195, kWidth, 80);
        break;
    }
    return img;
}

THalvStationKindPage::THalvStationKindPage(std::function<void(int montaz)> choose, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheetMontStart"));
    // Each row holds the address of the member pointers to fill, so one loop can build the widgets
    // and still set the named members.
    const struct {
        QLabel** label;
        const char* name;
        const char* caption;
        QLabel** image;
        const char* imageName;
        int montaz;
    } kinds[] = {{&LabMontPrzydom, "LabMontPrzydom", "Przepompownia przydomowa", &Image6, "Image6", TPPS_HalvZad::mPrzydom},
                 {&LabMontSciekowa, "LabMontSciekowa", "Przepompownia ściekowa", &Image4, "Image4", TPPS_HalvZad::mSciekowa},
                 {&LabMontZKomora, "LabMontZKomora", "Przepompownia z komorą zasuw", &Image5, "Image5",
                  TPPS_HalvZad::mZKomora}};
    auto* grid = new QGridLayout(this);
    int column = 0;
    for (const auto& k : kinds) {
        // The click handler holds copies of the value and of choose, because the table and the
        // parameter are gone once the constructor returns.
        const int montaz = k.montaz;
        const auto onClick = [choose, montaz] { choose(montaz); };
        auto* label = new TClickLabel(this, onClick);
        label->setObjectName(QString::fromLatin1(k.name));
        label->setText(QString::fromUtf8(k.caption));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        auto* image = new TClickLabel(this, onClick);
        image->setObjectName(QString::fromLatin1(k.imageName));
        image->setFrameShape(QFrame::Box);
        image->setPixmap(QPixmap::fromImage(StationKindPicture(montaz)));
        image->setCursor(Qt::PointingHandCursor);
        label->setCursor(Qt::PointingHandCursor);
        grid->addWidget(label, 0, column, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(image, 1, column, Qt::AlignHCenter | Qt::AlignTop);
        *k.label = label;
        *k.image = image;
        ++column;
    }
}
