/*
 * Paints tank cross-sections as SVG bytes and adds them to a maker's files under "img/" names.
 * Both entry points hand a list of picture pairs to one helper, which renders each pair empty and
 * then full. The two pictures of a pair differ only in the title and the fill of the inner space,
 * so part of one can be shown above part of the other without the walls shifting. The tank kind
 * decides wall colour, wall thickness and cover shape; the other dimensions are fixed.
 */
#include "StationMetafiles.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>

namespace StationMetafiles {

namespace {

constexpr int kWidth = 200, kHeight = 500;
// The simulation maps level 0 to about 94 % of the panel's height.
constexpr int kInnerBottom = 465, kSlabBottom = 490, kCoverTop = 20, kCoverBottom = 38;
const QColor kWater(90, 150, 225), kGround(150, 120, 80);

struct TLook {
    QColor wall;
    int thickness; // wall thickness [units]
    bool cone;     // a reducing cone under the cover instead of a flat slab
};

TLook LookOf(TTankKind kind)
{
    switch (kind) {
    case TTankKind::Concrete: return {QColor(190, 180, 160), 16, true};
    case TTankKind::PolymerConcrete: return {QColor(140, 140, 140), 12, false};
    case TTankKind::Polyethylene: return {QColor(40, 40, 40), 6, true};
    case TTankKind::Laminate: return {QColor(0, 150, 80), 8, false};
    }
    // Reached only for a value outside the enumerators; with no default label, a compiler can
    // still warn when a new kind has no case.
    return {Qt::gray, 10, false};
}

// Walls are added outside the inner space, which stays 140 wide (x 30 to 170) for every kind, so a
// thickness must stay below 30. Concrete at 16 puts the outer faces at x 14 and 186 and leaves a
// ground strip of 14 on each side.
void PaintSection(QPainter& p, const TLook& look, bool full)
{
    const int t = look.thickness, left = 30, right = kWidth - 30;
    p.fillRect(0, kCoverBottom + 10, left - t, 4, kGround); // ground line either side
    p.fillRect(right + t, kCoverBottom + 10, kWidth - right - t, 4, kGround);
    const QRectF inner(left, kCoverBottom, right - left, kInnerBottom - kCoverBottom);
    // The fill comes first so that the black outlines drawn next lie over its edges.
    p.fillRect(inner, full ? kWater : QColor(Qt::white));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(look.wall);
    p.drawRect(QRectF(left - t, kCoverBottom, t, kSlabBottom - kCoverBottom)); // walls
    p.drawRect(QRectF(right, kCoverBottom, t, kSlabBottom - kCoverBottom));
    p.drawRect(QRectF(left - t, kInnerBottom, right - left + 2 * t, kSlabBottom - kInnerBottom)); // bottom slab
    if (look.cone) {
        const QPointF cover[] = {QPointF(left - t, kCoverBottom), {70, kCoverTop}, {130, kCoverTop}, QPointF(right + t, kCoverBottom)};
        p.drawPolygon(cover, 4);
    } else {
        p.drawRect(QRectF(left - t, kCoverTop, right - left + 2 * t, kCoverBottom - kCoverTop));
    }
    p.setBrush(Qt::white); // the manhole
    p.drawRect(QRectF(85, kCoverTop - 8, 30, 8));
}

} // namespace

QByteArray TankSection(TTankKind kind, bool full)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kWidth, kHeight));
    svg.setViewBox(QRect(0, 0, kWidth, kHeight));
    svg.setTitle(full ? QStringLiteral("Zbiornik pełny") : QStringLiteral("Zbiornik pusty"));
    QPainter p(&svg);
    QFont font; // the generator writes the painter's font, which must have a size
    font.setPointSize(8);
    p.setFont(font);
    PaintSection(p, LookOf(kind), full);
    // The generator completes the SVG when painting ends, so the painter is ended before bytes is
    // returned.
    p.end();
    return bytes;
}

namespace {

struct TTankPictures {
    const char* empty;
    const char* full;
    TTankKind kind;
};

// Nothing here checks for a name that is already present.
void AddTankPictures(MakerFiles& files, std::initializer_list<TTankPictures> pictures)
{
    for (const TTankPictures& t : pictures) {
        files.files << qMakePair(QStringLiteral("img/") + QLatin1String(t.empty), TankSection(t.kind, false));
        files.files << qMakePair(QStringLiteral("img/") + QLatin1String(t.full), TankSection(t.kind, true));
    }
}

// The Dorv pictures the Halv simulation also loads under its own key.
constexpr TTankPictures kPolymerConcrete{"ZbDorvBpus.svg", "ZbDorvBpel.svg", TTankKind::PolymerConcrete};
constexpr TTankPictures kLaminate{"ZbDorvPpus.svg", "ZbDorvPpel.svg", TTankKind::Laminate};

} // namespace

void AddHalvTankPictures(MakerFiles& files)
{
    AddTankPictures(files, {{"ZbHalvBetPus.svg", "ZbHalvBetPel.svg", TTankKind::Concrete},
                            {"ZBHalvPElsPus.svg", "ZBHalvPElsPel.svg", TTankKind::Polyethylene},
                            kPolymerConcrete, kLaminate});
}

void AddDorvTankPictures(MakerFiles& files)
{
    AddTankPictures(files, {{"ZbDorvBetPus.svg", "ZbDorvBetPel.svg", TTankKind::Concrete}, kPolymerConcrete,
                            kLaminate});
}

} // namespace StationMetafiles
