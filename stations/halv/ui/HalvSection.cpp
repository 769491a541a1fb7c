/*
 * Draws the station's section as stacked picture labels with a transparent overlay of dimension
 * lines on top. Refresh turns the task into a THalvSectionShape and a pair of file names, loads
 * and shows the matching pictures, then asks the overlay to repaint. The overlay paints from the
 * stored shape, not from the task, so a change in the task shows only after the next Refresh.
 * Pictures and lines share one fixed 753 x 421 pixel grid, so moving a picture means moving the
 * lines drawn over it.
 */
#include "HalvSection.h"

#include "PPS_HalvZad.h"
#include "SectionLines.h"
#include "StationUiRoutines.h"
#include "XanTools.h"

#include <QLabel>
#include <QPainter>

namespace {

const QString kKey = QStringLiteral("HALV");

struct TTankPictures {
    const char* prefix;
    const char* top[2];    // outside the road, in the road
    // Null where the tank has no picture for that number of pumps, as with three pumps in the two
    // polyethylene rows.
    const char* bottom[3]; // 1, 2, 3 pumps
};

// First matching prefix wins: "PEL" before "PE".
const TTankPictures kTankPictures[] = {
    {"PEL", {"ZbHalvPE.Gora.Otwarta.bmp", "ZbHalvPE.Gora.Ciag.bmp"},
     {"ZbHalvPE.Dol.1.pompa.bmp", "ZbHalvPE.Dol.2.pompy.bmp", nullptr}},
    {"PE", {"ZbHalvNURV.Gora.Otwarta.bmp", "ZbHalvNURV.Gora.Ciag.bmp"},
     {"ZbHalvNURV.Dol.1.pompa.bmp", "ZbHalvNURV.Dol.2.pompy.bmp", nullptr}},
    {"Bet", {"ZbHalvBET.Gora.Otwarta.bmp", "ZbHalvBET.Gora.Ciag.bmp"},
     {"ZbHalvBET.Dol.1.pompa.bmp", "ZbHalvBET.Dol.2.pompy.bmp", "ZbHalvBET.Dol.3.pompy.bmp"}},
    {"PB", {"ZbHalvPOLI.Gora.Otwarta.bmp", "ZbHalvPOLI.Gora.Ciag.bmp"},
     {"ZbHalvPOLI.Dol.1.pompa.bmp", "ZbHalvPOLI.Dol.2.pompy.bmp", "ZbHalvPOLI.Dol.3.pompy.bmp"}},
    {"Lam", {"ZbHalvLAM.Gora.Otwarta.bmp", "ZbHalvLAM.Gora.Ciag.bmp"},
     {"ZbHalvLAM.Dol.1.pompa.bmp", "ZbHalvLAM.Dol.2.pompa.bmp", "ZbHalvLAM.Dol.3.pompy.bmp"}},
};

// Lets a whole group of lines be written as one list of {x1, y1, x2, y2}, drawn with the painter's
// current pen.
void Lines(QPainter& p, std::initializer_list<QLine> lines)
{
    for (const QLine& l : lines)
        p.drawLine(l);
}

// Paints the lines over the pictures; mouse clicks go through to them.
class TLinesOverlay : public QWidget {
public:
    TLinesOverlay(std::function<void(QPainter&)> paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint))
    {
        setObjectName(QStringLiteral("TloTabDane"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // The painter is new at each paint event, so the paint function has to set its own pen and
    // brush.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paint_(p);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// The tank type is tested before the road, so a polyethylene tank gets the line at y = 160
// wherever it stands. Other tanks get it at 150 outside the road and at 170 in it.
void PaintCover(QPainter& p, const THalvSectionShape& s)
{
    if (s.polyethylene) {
        Lines(p, {{10, 160, 120, 160}, {15, 160, 15, 166}});
        DrawArrowHeadUp(p, 15, 160);
    } else if (s.outsideRoad) {
        Lines(p, {{10, 150, 120, 150}, {15, 150, 15, 166}});
        DrawArrowHeadUp(p, 15, 150);
        DrawArrowLeft(p, 23, 150);
    } else {
        Lines(p, {{10, 170, 120, 170}});
        DrawArrowHeadUp(p, 15, 170);
        DrawArrowLeft(p, 23, 170);
    }
}

// Lines common to all tank types and layouts; those that depend on the shape are drawn by the
// other paint functions.
void PaintLevels(QPainter& p)
{
    Lines(p, {{240, 160, 320, 160}, {15, 209, 20, 209}, {420, 177, 450, 177}, {100, 290, 120, 290},
              {100, 275, 120, 275}, {115, 235, 115, 305}, {115, 235, 95, 235}});
    DrawArrowLeft(p, 284, 160);
    DrawArrowHeadLeft(p, 420, 177);
    DrawArrowHeadUp(p, 115, 290);
    DrawArrowHeadDown(p, 115, 275);
    // The inflow arrow.
    p.save();
    p.setPen(QPen(Qt::blue, 2));
    p.setBrush(Qt::blue);
    p.drawLine(20, 282, 50, 282);
    const QPoint tip[] = {{50, 282}, {40, 285}, {40, 279}};
    p.drawPolygon(tip, 3);
    // Brings back the black pen and brush; without it the remaining dimension lines would come out
    // blue.
    p.restore();
    Lines(p, {{320, 252, 390, 252}, {240, 289, 390, 289}, {240, 314, 390, 314}, {240, 339, 745, 339},
              {240, 364, 390, 364}, {240, 389, 390, 389}, {360, 289, 360, 385}});
    // The level at y = 289 is left out here because its arrow stands at the other end, at x = 102.
    for (int y : {252, 314, 339, 364, 389})
        DrawArrowLeft(p, 380, y);
    DrawArrowRight(p, 102, 289);
    // The two loops close a chain of four dimensions on the vertical at x = 360. Each has an up
    // arrow at its upper level and a down arrow at its lower one: 289 to 314, 314 to 339, 339 to
    // 364 and 364 to 389. Inner levels therefore get both arrows.
    for (int y : {289, 314, 339, 364})
        DrawArrowHeadUp(p, 360, y);
    for (int y : {314, 339, 364, 389})
        DrawArrowHeadDown(p, 360, y);
    // One tall dimension at x = 740 from y = 151 down to 339. It meets the 339 level line, which
    // is the only one of that group drawn as far as x = 745.
    Lines(p, {{650, 151, 740, 151}, {740, 151, 740, 339}, {735, 234, 740, 234}});
    DrawArrowLeft(p, 689, 151);
    DrawArrowHeadUp(p, 740, 151);
    DrawArrowHeadDown(p, 740, 339);
}

} // namespace

// Copies what the lines need out of the task, so painting later doesn't have to reach for it. The
// prefix "PE" also takes in "PEL", and toPipeline is simply the opposite of CzyStudnia.
THalvSectionShape THalvSectionShape::Of(const TPPS_HalvZad& z)
{
    THalvSectionShape s;
    s.polyethylene = z.TypZbStr.startsWith(QLatin1String("PE"));
    s.outsideRoad = z.CzyTeren;
    s.foundation = z.TypZbStr.startsWith(QLatin1String("Bet")) || z.TypZbStr.startsWith(QLatin1String("Pol"));
    s.siphon = z.CzyLewar;
    s.toPipeline = !z.CzyStudnia;
    return s;
}

void PaintHalvSection(QPainter& p, const THalvSectionShape& s)
{
    // Set before any part is drawn, since the parts rely on the black pen and brush being in
    // place.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    PaintCover(p, s);
    PaintSectionBottom(p, s.foundation);
    PaintLevels(p);
    if (s.siphon) {
        // The vertical at x = 740 ends at y = 151, where the tall dimension of PaintLevels begins,
        // so the two read as one line.
        Lines(p, {{500, 110, 745, 110}, {740, 90, 740, 151}});
        DrawArrowLeft(p, 590, 110);
        DrawArrowHeadDown(p, 740, 110);
    }
    if (s.toPipeline) {
        Lines(p, {{665, 80, 650, 100}, {650, 100, 650, 120}});
        DrawArrowHeadDown(p, 650, 120);
    }
}

// A type starting with "PEL", in the road and with three pumps, gives "ZbHalvPE.Gora.Ciag.bmp" for
// the top and an empty bottom, as that row has no third picture.
THalvSectionPictures HalvSectionPictures(const QString& typZbStr, bool outsideRoad, int pumps)
{
    for (const TTankPictures& t : kTankPictures) {
        if (!typZbStr.startsWith(QLatin1String(t.prefix)))
            continue;
        // The range check comes before the index: a pump count of 0 or 4 gives an empty name
        // instead of reading outside the array.
        const char* bottom = pumps >= 1 && pumps <= 3 ? t.bottom[pumps - 1] : nullptr;
        return {QString::fromLatin1(t.top[outsideRoad ? 0 : 1]), bottom ? QString::fromLatin1(bottom) : QString()};
    }
    // An unknown tank type gives two empty names, and Refresh then keeps the pictures already
    // shown.
    return {};
}

// Child widgets stack in the order they are created, so the ground comes first and the overlay
// last. Image_Prost and Image_Lewar share one rectangle, as do Image_Studnia and Image_kolT;
// Refresh shows one of each pair.
THalvSection::THalvSection(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SectionHalv"));
    setFixedSize(753, 421);
    ImageGrunt = AddPicture("ImageGrunt", {0, 0, 753, 421}, "GruntHalv3.bmp");
    // Starts without a picture; Refresh loads the top that fits the tank and the road.
    ImagSzosa = AddPicture("ImagSzosa", {120, 95, 120, 70}, nullptr);
    ZbiornikImage = AddPicture("ZbiornikImage", {120, 165, 120, 235}, "lam1.bmp");
    Image_Prost = AddPicture("Image_Prost", {400, 90, 150, 120}, "ProstHalv.bmp");
    Image_Lewar = AddPicture("Image_Lewar", {400, 90, 150, 120}, "LewarHalv.bmp");
    Image_Studnia = AddPicture("Image_Studnia", {550, 120, 100, 90}, "StudniaHalv.bmp");
    Image_kolT = AddPicture("Image_kolT", {550, 120, 100, 90}, "KolTHalv.bmp");
    ImagStudZawory = AddPicture("ImagStudZawory", {250, 112, 60, 45}, "Mala.studzienkaHalv.bmp");
    ImageDomek = AddPicture("ImageDomek", {20, 40, 80, 70}, "DomekHalv.bmp");
    for (QLabel* hand : {Image_Prost, Image_Lewar, Image_Studnia, Image_kolT})
        hand->setCursor(Qt::PointingHandCursor);
    TloTabDane = new TLinesOverlay(
        [this](QPainter& p) {
            // Before the first Refresh the shape holds only defaults, so no lines are drawn.
            if (live_)
                PaintHalvSection(p, shape_);
        },
        this);
    TloTabDane->setGeometry(rect());
}

QLabel* THalvSection::AddPicture(const char* name, const QRect& place, const char* file)
{
    auto* image = new QLabel(this);
    // Picture finds the label by this object name, so renaming one here breaks lookups by the old
    // name.
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(place);
    image->setScaledContents(true);
    if (file)
        LoadProducerImage(image, QString::fromLatin1(file), QStringLiteral("Halv"));
    return image;
}

// Returns null when no label has the name.
QLabel* THalvSection::Picture(const QString& name) const
{
    return findChild<QLabel*>(name);
}

void THalvSection::Refresh(const TPPS_HalvZad& z)
{
    live_ = true;
    shape_ = THalvSectionShape::Of(z);
    const THalvSectionPictures files = HalvSectionPictures(z.TypZbStr, z.CzyTeren, z.Li_Pomp);
    // A file the data folder lacks leaves the picture as it was.
    if (!files.top.isEmpty())
        LoadProducerImage(ImagSzosa, files.top, kKey);
    if (!files.bottom.isEmpty())
        LoadProducerImage(ZbiornikImage, files.bottom, kKey);
    Image_Studnia->setVisible(z.CzyStudnia);
    Image_kolT->setVisible(!z.CzyStudnia);
    Image_Lewar->setVisible(z.CzyLewar);
    Image_Prost->setVisible(!z.CzyLewar);
    // The house and the valve well each belong to one kind of station; any other Montaz hides
    // both.
    ImageDomek->setVisible(z.Montaz == TPPS_HalvZad::mPrzydom);
    ImagStudZawory->setVisible(z.Montaz == TPPS_HalvZad::mZKomora);
    TloTabDane->update();
}
