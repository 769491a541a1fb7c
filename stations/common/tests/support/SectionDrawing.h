#pragma once
// A tank section as it is drawn, for checking where its texts stand: the
// drawing's own lines and texts and those of each inserted block where the
// insert puts them (stretched to their heights, turned in a plan).
// Millimetres.
#include "SpecDrawData.h"
#include "dxf/DXFDraws.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

struct TWorldLine {
    double x1, y1, x2, y2;
};

// Where a text's letters stand: along the baseline, about 0.7 of a height a
// letter, and one height across it (the capitals).
struct TWorldText {
    QString text;
    double left, bottom, right, top;
    double height;

    bool CrossedBy(const TWorldLine& l) const
    {
        // Clip the line to the box; a piece inside crosses the letters.
        double t0 = 0, t1 = 1;
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        for (const auto& [p, q] : {std::pair{-dx, l.x1 - left}, std::pair{dx, right - l.x1},
                                   std::pair{-dy, l.y1 - bottom}, std::pair{dy, top - l.y1}}) {
            if (p == 0 && q <= 0)
                return false;
            if (p < 0)
                t0 = std::max(t0, q / p);
            else if (p > 0)
                t1 = std::min(t1, q / p);
        }
        return t0 < t1;
    }
    bool Overlaps(const TWorldText& o) const
    {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

struct TWorldDrawing {
    std::vector<TWorldLine> lines;
    std::vector<TWorldText> texts;  // horizontal ones: names
    std::vector<TWorldText> values; // turned a quarter: dimension values
};

inline TWorldDrawing DrawnSection(const TDXFDrawing& d)
{
    TWorldDrawing w;
    const auto take = [&w](const TDXFEntitieContainer& items, const std::function<QPointF(double, double)>& at,
                           double textScale, double turn = 0) {
        for (auto* n = items.Items.First(); n; n = items.Items.Next(n)) {
            const TDXFItem* item = n->Item.get();
            if (const auto* l = dynamic_cast<const TDXFLine*>(item)) {
                const QPointF a = at(l->GetX(1), l->GetY(1)), b = at(l->GetX(2), l->GetY(2));
                w.lines.push_back({a.x(), a.y(), b.x(), b.y()});
            } else if (const auto* t = dynamic_cast<const TDXFText*>(item)) {
                const QPointF p = at(t->GetX(1), t->GetY(1));
                const double h = t->Height * textScale, length = 0.7 * h * t->Text.size();
                const double start = t->HorzJust == 1 ? -length / 2 : t->HorzJust == 2 ? -length : 0;
                const double rotation = std::fmod(std::fmod(t->Rotation + turn, 360) + 360, 360);
                if (rotation == 0)
                    w.texts.push_back({t->Text, p.x() + start, p.y(), p.x() + start + length, p.y() + h, h});
                else if (rotation == 90)
                    w.values.push_back({t->Text, p.x() - h, p.y() + start, p.x(), p.y() + start + length, h});
            }
        }
    };
    take(d, [](double x, double y) { return QPointF(x, y); }, 1);
    for (auto* n = d.Items.First(); n; n = d.Items.Next(n))
        if (const auto* i = dynamic_cast<const TDXFInsert*>(n->Item.get()))
            if (const TDXFBlock* b = d.FindBlock(i->BlockName)) {
                const double a = i->Rotation * M_PI / 180, c = std::cos(a), s = std::sin(a);
                take(*b, [i, b, c, s](double x, double y) {
                    const double u = i->ScaleX * (x - b->BaseX), v = i->ScaleY * (y - b->BaseY);
                    return QPointF(i->GetX(1) + u * c - v * s, i->GetY(1) + u * s + v * c);
                }, std::abs(i->ScaleY), i->Rotation);
            }
    return w;
}

// The top of the drawn stack over its outer bottom [mm]: the highest line of
// the inserted elements.
inline double DrawnStackTop(const TDXFDrawing& d)
{
    double top = 0;
    for (auto* n = d.Items.First(); n; n = d.Items.Next(n))
        if (const auto* i = dynamic_cast<const TDXFInsert*>(n->Item.get()))
            if (const TDXFBlock* b = d.FindBlock(i->BlockName))
                for (auto* m = b->Items.First(); m; m = b->Items.Next(m))
                    if (const auto* l = dynamic_cast<const TDXFLine*>(m->Item.get()))
                        for (int k : {1, 2})
                            top = std::max(top, i->GetY(1) + i->ScaleY * (l->GetY(k) - b->BaseY));
    return top;
}

// No line crosses a name or a dimension value, no two texts overlap and the
// drawing's extents hold every line and text.
inline void ExpectTextsClearAndHeld(const TDXFDrawing& d)
{
    const TWorldDrawing w = DrawnSection(d);
    std::vector<TWorldText> all = w.texts;
    all.insert(all.end(), w.values.begin(), w.values.end());
    const auto held = [&d](double x, double y) {
        return x >= d.ExtMinX && x <= d.ExtMaxX && y >= d.ExtMinY && y <= d.ExtMaxY;
    };
    for (size_t i = 0; i < all.size(); ++i) {
        const TWorldText& t = all[i];
        for (const TWorldLine& l : w.lines)
            EXPECT_FALSE(t.CrossedBy(l)) << t.text.toStdString() << " crossed by the line from (" << l.x1 << ", "
                                         << l.y1 << ") to (" << l.x2 << ", " << l.y2 << ")";
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(t.Overlaps(all[j])) << t.text.toStdString() << " / " << all[j].text.toStdString();
        EXPECT_TRUE(held(t.left, t.bottom) && held(t.right, t.top))
            << t.text.toStdString() << " past the drawing's extents";
    }
    for (const TWorldLine& l : w.lines)
        EXPECT_TRUE(held(l.x1, l.y1) && held(l.x2, l.y2))
            << "the line from (" << l.x1 << ", " << l.y1 << ") to (" << l.x2 << ", " << l.y2
            << ") past the drawing's extents";
}

// How far a point lies from the text's letters.
inline double DistanceToText(const TWorldText& t, double x, double y)
{
    const double dx = std::max({t.left - x, 0.0, x - t.right}), dy = std::max({t.bottom - y, 0.0, y - t.top});
    return std::hypot(dx, dy);
}

// Whether two segments cross at a point inside both (meeting at an end does
// not count).
inline bool SegmentsCross(const TWorldLine& a, const TWorldLine& b)
{
    const auto side = [](const TWorldLine& l, double x, double y) {
        return (l.x2 - l.x1) * (y - l.y1) - (l.y2 - l.y1) * (x - l.x1);
    };
    constexpr double kTouch = 1e-6;
    const double a1 = side(b, a.x1, a.y1), a2 = side(b, a.x2, a.y2);
    const double b1 = side(a, b.x1, b.y1), b2 = side(a, b.x2, b.y2);
    return ((a1 > kTouch && a2 < -kTouch) || (a1 < -kTouch && a2 > kTouch))
           && ((b1 > kTouch && b2 < -kTouch) || (b1 < -kTouch && b2 > kTouch));
}

// Each level's name reads as its own, as a reader takes it: either it stands
// on its line (the line under the text, the text's foot within about a
// height above it, no other level's line between them) or a leader joins
// it to its line (a line from its level's line reaching the text's box),
// leaders crossing no other leader; the names read in the order of their
// levels, a higher level's name higher (levels of one height keep no
// order). Levels: the name and the height of its line.
inline void ExpectLevelNamesInOrder(const TDXFDrawing& d, const std::vector<std::pair<QString, double>>& levels)
{
    constexpr double kSameLevel = 0.01, kOn = 1e-6;
    const TWorldDrawing w = DrawnSection(d);
    const auto nameOf = [&w](const QString& name) -> const TWorldText* {
        const auto it = std::find_if(w.texts.begin(), w.texts.end(), [&name](const TWorldText& t) {
            return t.text == name;
        });
        return it == w.texts.end() ? nullptr : &*it;
    };
    const auto atLevel = [](const TWorldLine& l, double y) {
        return std::abs(l.y1 - y) < kOn && std::abs(l.y2 - y) < kOn;
    };
    const auto lineUnder = [&](const TWorldText& t, double y) {
        return std::any_of(w.lines.begin(), w.lines.end(), [&](const TWorldLine& l) {
            return atLevel(l, y) && std::min(l.x1, l.x2) < t.right && std::max(l.x1, l.x2) > t.left;
        });
    };
    const auto onLine = [&](const TWorldText& t, double y) {
        return lineUnder(t, y) && t.bottom > y && t.bottom <= y + 1.5 * t.height
               && std::none_of(levels.begin(), levels.end(), [&](const auto& other) {
                      return other.second > y + kSameLevel && other.second < t.bottom && lineUnder(t, other.second);
                  });
    };
    std::vector<TWorldLine> leaders;
    // A line from a point of a line at the level (its end, or where the
    // leader leaves it) to the text's box.
    const auto leaderTo = [&](const TWorldText& t, double y) -> const TWorldLine* {
        const auto onLevelLine = [&](double x, double ly) {
            return std::abs(ly - y) < kOn && std::any_of(w.lines.begin(), w.lines.end(), [&](const TWorldLine& l) {
                       return atLevel(l, y) && x >= std::min(l.x1, l.x2) - kOn && x <= std::max(l.x1, l.x2) + kOn;
                   });
        };
        for (const TWorldLine& k : w.lines)
            if ((onLevelLine(k.x1, k.y1) && DistanceToText(t, k.x2, k.y2) <= 0.5 * t.height)
                || (onLevelLine(k.x2, k.y2) && DistanceToText(t, k.x1, k.y1) <= 0.5 * t.height))
                return &k;
        return nullptr;
    };
    for (const auto& [name, y] : levels) {
        const TWorldText* t = nameOf(name);
        ASSERT_NE(t, nullptr) << name.toStdString();
        if (!onLine(*t, y)) {
            const TWorldLine* leader = leaderTo(*t, y);
            EXPECT_NE(leader, nullptr) << name.toStdString() << " stands away from its line, joined to it by nothing";
            if (leader)
                leaders.push_back(*leader);
        }
        for (const auto& [other, otherY] : levels)
            if (otherY > y + kSameLevel)
                EXPECT_LT(t->bottom, nameOf(other)->bottom)
                    << name.toStdString() << " stands above " << other.toStdString();
    }
    for (size_t i = 0; i < leaders.size(); ++i)
        for (size_t j = i + 1; j < leaders.size(); ++j)
            EXPECT_FALSE(SegmentsCross(leaders[i], leaders[j])) << "two leaders cross";
}

// The drawing printed `widthMm` wide at 600 dots an inch, with the pens it
// prints with: beside every dimension value (turned a quarter, left of its
// line) white paper parts the value's digits from its dimension line on
// each row across the value, as on screen.
inline void ExpectValuesClearOfTheirLinesInPrint(const TDXFDrawing& d, double widthMm)
{
    constexpr double kDpi = 600;
    const int w = int(widthMm / 25.4 * kDpi);
    const int h = int(w * (d.ExtMaxY - d.ExtMinY) / (d.ExtMaxX - d.ExtMinX));
    QImage paper(w, h, QImage::Format_RGB32);
    paper.setDotsPerMeterX(qRound(kDpi / 0.0254));
    paper.setDotsPerMeterY(qRound(kDpi / 0.0254));
    paper.fill(Qt::white);
    TSpecDrawData context;
    context.SetMapping(d.GetExtents(), QRect(0, 0, w, h));
    {
        QPainter painter(&paper);
        context.Canvas = &painter;
        context.Printing = true;
        d.Draw(context);
        context.Canvas = nullptr;
    }
    const auto ink = [&paper](int x, int y) { return (paper.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
    const TWorldDrawing world = DrawnSection(d);
    int values = 0;
    for (const TWorldText& v : world.values) {
        // Its dimension line: the vertical line right of its foot, within a height.
        const auto line = std::find_if(world.lines.begin(), world.lines.end(), [&v](const TWorldLine& l) {
            const double middle = (v.bottom + v.top) / 2;
            return l.x1 == l.x2 && l.x1 > v.right && l.x1 < v.right + v.height
                   && std::min(l.y1, l.y2) < middle && std::max(l.y1, l.y2) > middle;
        });
        if (line == world.lines.end())
            continue;
        ++values;
        double lineX, top, footX, bottom;
        context.WorldToDevF(line->x1, v.top, lineX, top);
        context.WorldToDevF(v.right, v.bottom, footX, bottom);
        const double tall = bottom - top;
        int touching = 0; // rows where the line's ink runs on into the digits' foot
        for (int y = int(top + 0.2 * tall); y < int(bottom - 0.2 * tall); ++y) {
            int x = int(std::lround(lineX));
            while (x > 0 && ink(x, y))
                --x;
            touching += x < footX;
        }
        EXPECT_EQ(touching, 0) << v.text.toStdString() << " touches its dimension line on paper";
    }
    EXPECT_GT(values, 0);
}
