#pragma once
// The station schematics of the Kvz report: the picture of each variant
// (pump count, position in or outside a traffic path, siphon) and where the
// report's value labels sit on it, in pixels of the report's schematic band.
// The sample data generator draws each picture's lines at these same
// places, so the values sit on their dimension and level lines.
#include <QString>

#include <array>
#include <vector>

namespace KvzSchematic {

// The value labels of the schematic.
enum TMark {
    RzPokr, H2, RzTer, RzKol, Rura, Rura2, Rura3, RzTlo, Lrury, Pkt, RysHz, PozTlo, Halarm, Hret1, Hret2, Hret3,
    Dno, Hmin, Posad, Pompa, LiPomp, RysDw, Drd1, RzDop, PozDop, RzDop2, Drd2, KatNapl2, RzDop3, Drd3, KatNapl3,
    KatNapl1, KatRozdziel, KatWentyl, LRozdziel, LWentyl, RzLew, LLew, MarkCount
};

// The report's object names of the labels, by mark.
inline constexpr std::array<const char*, MarkCount> Names{
    "QRLabRzPokr", "QRLabH2",      "QRLabRzTer",  "QRLabRzKol",       "QRLabRura",      "QRLabRura2",
    "QRLabRura3",  "QRLabRzTlo",   "QRLabLrury",  "QRLabPkt",         "QRLRysHz",       "QRLabPozTlo",
    "QRLabHalarm", "QRLabHret1",   "QRLabHret2",  "QRLabHret3",       "QRLabDno",       "QRLabHmin",
    "QRLabPosad",  "QRLRusPompa",  "QRLabLiPomp", "QRLRysDw",         "QRLabDrd1",      "QRLabRzDop",
    "QRLabPozDop", "QRLabel122",   "QRLabel124",  "QRLabel133",       "QRLabel134",     "QRLabel135",
    "QRLabel136",  "QRLabKatNapl1", "QRLabKatRozdziel", "QRLabKatWentyl", "QRLabLRozdziel", "QRLabLWentyl",
    "QRLabRzLew",  "QRLabLLew"};

struct TPlace {
    TMark mark;
    int left, top;
};

// The picture's frame in the band; the pictures are drawn at this size, so
// a place in the band is the same place on the picture less the frame's
// corner.
inline constexpr int FrameLeft = 40, FrameTop = 0, FrameWidth = 616, FrameHeight = 850;
// The labels' width and the height of their text line above its line.
inline constexpr int LabelWidth = 60, LabelHeight = 12;

// One pump outside a traffic path; every other variant starts from it. The
// marks this picture does not show have their places on the others.
inline constexpr TPlace BasePlaces[] = {
    {RzPokr, 440, 146},  {H2, 470, 184},      {RzTer, 410, 176},   {RzKol, 550, 249},  {Rura, 420, 267},
    {Rura2, 420, 253},   {Rura3, 420, 239},   {RzTlo, 460, 285},   {Lrury, 412, 329},  {Pkt, 600, 319},
    {RysHz, 204, 320},   {PozTlo, 526, 385},  {Halarm, 426, 416},  {Hret1, 426, 442},  {Hret2, 426, 429},
    {Hret3, 426, 416},   {Dno, 416, 486},     {Hmin, 426, 462},    {Posad, 515, 493},  {Pompa, 258, 262},
    {LiPomp, 258, 278},  {RysDw, 277, 529},   {Drd1, 150, 367},    {RzDop, 151, 389},  {PozDop, 76, 458},
    {Drd2, 150, 279},    {RzDop2, 151, 301},  {Drd3, 150, 323},    {RzDop3, 151, 345}, {KatNapl2, 420, 690},
    {KatNapl3, 120, 690}, {KatRozdziel, 272, 801}, {KatNapl1, 267, 771}, {KatWentyl, 272, 586},
    {LRozdziel, 162, 733}, {LWentyl, 222, 620}, {RzLew, 590, 204},  {LLew, 470, 345}};
// In a traffic path the plan's labels make room for the ventilation and
// the distribution cabinet.
inline constexpr TPlace TrafficPlaces[] = {{KatRozdziel, 200, 752}, {KatNapl1, 276, 798}};
// Two and three pumps of a rain-water station: one retention band per pump
// between the switch-off level and the alarm reserve.
inline constexpr TPlace TwoPumpPlaces[] = {{Halarm, 426, 394}, {Hret2, 426, 418}};
inline constexpr TPlace ThreePumpPlaces[] = {{Halarm, 426, 372}, {Hret3, 426, 395}, {Hret2, 426, 418}};

// What a value measures, written on its dimension line between the two
// edges of the drawing it measures: a length over its horizontal line, a
// height beside its vertical one; a level, a diameter, an angle or a name
// stands on a short line of its own.
enum TMeasure { NoMeasure, Length, Height };

inline TMeasure Measure(TMark mark)
{
    switch (mark) {
    case Lrury:
    case RysDw:
    case LLew:
    case LRozdziel:
    case LWentyl:
        return Length;
    case H2:
    case RysHz:
    case PozTlo:
    case PozDop:
    case Halarm:
    case Hret1:
    case Hret2:
    case Hret3:
    case Hmin:
        return Height;
    default:
        return NoMeasure;
    }
}

// A length's line runs just under its value's text line; a height's this
// far left of its value.
inline constexpr int HeightLineGap = 4;
inline double LengthLineY(const TPlace& place) { return place.top + LabelHeight + 1; }
inline double HeightLineX(const TPlace& place) { return place.left - HeightLineGap; }

// Whether the variant shows the mark: the ventilation and the cabinet in a
// traffic path, the siphon with one, a retention band per pump.
inline bool Shown(TMark mark, int pumps, bool traffic, bool siphon)
{
    switch (mark) {
    case LWentyl:
    case LRozdziel:
    case KatWentyl:
        return traffic;
    case RzLew:
    case LLew:
        return siphon;
    case Hret2:
        return pumps == 2 || pumps == 3;
    case Hret3:
        return pumps == 3;
    default:
        return true;
    }
}

// The picture's name without its extension: "PW1_T", "PW2_P_L", "PW3.T.L"...
inline QString BaseName(int pumps, bool traffic, bool siphon)
{
    const QChar sep = pumps == 3 ? u'.' : u'_';
    QString name = QStringLiteral("PW%1").arg(pumps) + sep + (traffic ? u'P' : u'T');
    if (siphon)
        name += sep + QStringLiteral("L");
    return name;
}

// Where each label of the variant sits; every mark has a place.
inline std::array<TPlace, MarkCount> Places(int pumps, bool traffic)
{
    std::array<TPlace, MarkCount> places{};
    const auto put = [&places](const auto& list) {
        for (const TPlace& p : list)
            places[p.mark] = p;
    };
    put(BasePlaces);
    if (traffic)
        put(TrafficPlaces);
    if (pumps == 2)
        put(TwoPumpPlaces);
    if (pumps == 3)
        put(ThreePumpPlaces);
    return places;
}

} // namespace KvzSchematic
