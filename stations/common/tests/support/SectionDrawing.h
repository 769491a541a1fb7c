#pragma once
// A tank section as it is drawn, for checking where its texts stand: the
// drawing's own lines and texts and those of each inserted block where the
// insert puts them (our elements are stretched to their heights, never
// turned). Millimetres.
#include "dxf/DXFDraws.h"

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
                           double textScale) {
        for (auto* n = items.Items.First(); n; n = items.Items.Next(n)) {
            const TDXFItem* item = n->Item.get();
            if (const auto* l = dynamic_cast<const TDXFLine*>(item)) {
                const QPointF a = at(l->GetX(1), l->GetY(1)), b = at(l->GetX(2), l->GetY(2));
                w.lines.push_back({a.x(), a.y(), b.x(), b.y()});
            } else if (const auto* t = dynamic_cast<const TDXFText*>(item)) {
                const QPointF p = at(t->GetX(1), t->GetY(1));
                const double h = t->Height * textScale, length = 0.7 * h * t->Text.size();
                const double start = t->HorzJust == 1 ? -length / 2 : t->HorzJust == 2 ? -length : 0;
                if (t->Rotation == 0)
                    w.texts.push_back({t->Text, p.x() + start, p.y(), p.x() + start + length, p.y() + h, h});
                else if (t->Rotation == 90)
                    w.values.push_back({t->Text, p.x() - h, p.y() + start, p.x(), p.y() + start + length, h});
            }
        }
    };
    take(d, [](double x, double y) { return QPointF(x, y); }, 1);
    for (auto* n = d.Items.First(); n; n = d.Items.Next(n))
        if (const auto* i = dynamic_cast<const TDXFInsert*>(n->Item.get()))
            if (const TDXFBlock* b = d.FindBlock(i->BlockName)) {
                EXPECT_EQ(i->Rotation, 0);
                take(*b, [i, b](double x, double y) {
                    return QPointF(i->GetX(1) + i->ScaleX * (x - b->BaseX), i->GetY(1) + i->ScaleY * (y - b->BaseY));
                }, std::abs(i->ScaleY));
            }
    return w;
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

// Each level's name stands next to its line: above it, within three
// heights, and with no other level's line passing between them; the names
// read in the order of their levels, a higher level's name higher.
// Levels: the name and the height of its line.
inline void ExpectLevelNamesInOrder(const TDXFDrawing& d, const std::vector<std::pair<QString, double>>& levels)
{
    const TWorldDrawing w = DrawnSection(d);
    const auto nameOf = [&w](const QString& name) -> const TWorldText* {
        const auto it = std::find_if(w.texts.begin(), w.texts.end(), [&name](const TWorldText& t) {
            return t.text == name;
        });
        return it == w.texts.end() ? nullptr : &*it;
    };
    const auto lineUnder = [&w](const TWorldText& t, double y) {
        return std::any_of(w.lines.begin(), w.lines.end(), [&t, y](const TWorldLine& l) {
            return std::abs(l.y1 - y) < 1e-6 && std::abs(l.y2 - y) < 1e-6
                   && std::min(l.x1, l.x2) < t.right && std::max(l.x1, l.x2) > t.left;
        });
    };
    for (const auto& [name, y] : levels) {
        const TWorldText* t = nameOf(name);
        ASSERT_NE(t, nullptr) << name.toStdString();
        EXPECT_GT(t->bottom, y) << name.toStdString() << " stands below its level";
        EXPECT_LE(t->bottom, y + 3 * t->height) << name.toStdString() << " stands far above its level";
        for (const auto& [other, otherY] : levels) {
            if (otherY > y && otherY < t->bottom && lineUnder(*t, otherY))
                ADD_FAILURE() << name.toStdString() << " stands over the line of " << other.toStdString();
            if (otherY > y)
                EXPECT_LT(t->bottom, nameOf(other)->bottom)
                    << name.toStdString() << " stands above " << other.toStdString();
        }
    }
}
