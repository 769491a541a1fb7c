#include "SectionFit.h"

#include "dxf/DXFDraws.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// A text this much over what its box needs was built for another box.
constexpr double kLarger = 1.3;
// Built a little over what the box needs, so that the drawing grown by the
// larger texts still holds.
constexpr double kRoom = 1.04;
// Builds at most: a drawing whose room grows as fast as its texts never
// holds in a box too small for it.
constexpr int kBuilds = 8;

// Texts needing more than this many times their height are not grown.
constexpr double kFarthest = 30;

// A build whose texts show at least this share of the largest any build
// showed is as good: the least asking of such builds is taken.
constexpr double kNearly = 0.9;

// A build: the height asked of it and the height its texts need in the box.
struct TAsking {
    double asked = 0, need = 0;
};

// The drawing's room grows about in step with its texts, so the next asking
// is where the line through the last two builds meets what they need; none
// (0) where the room grows as fast as the texts or faster. The first build
// asked for (before.asked 0) tells no growth: the next asks what it needs.
double NextAsking(const TAsking& before, const TAsking& now)
{
    const double growth =
        before.asked > 0 && now.asked > before.asked ? (now.need - before.need) / (now.asked - before.asked) : 0;
    if (growth >= 1)
        return 0;
    if (growth <= 0)
        return now.need * kRoom;
    return std::max(now.need, (now.need - growth * now.asked) / (1 - growth)) * kRoom;
}

double LeastIn(const TDXFEntitieContainer& items, double scale)
{
    double least = std::numeric_limits<double>::infinity();
    for (const TDXFItemNode* n = items.Items.First(); n; n = items.Items.Next(n))
        if (const auto* text = dynamic_cast<const TDXFText*>(n->Item.get()); text && !text->Text.trimmed().isEmpty())
            least = std::min(least, text->Height * scale);
    return least;
}

} // namespace

double FitScale(const TDXFDrawing& d, const QSizeF& box)
{
    const double w = d.ExtMaxX - d.ExtMinX, h = d.ExtMaxY - d.ExtMinY;
    if (w <= 0 || h <= 0 || box.isEmpty())
        return 0;
    return std::min(box.width() / w, box.height() / h);
}

double LeastTextHeight(const TDXFDrawing& d)
{
    double least = LeastIn(d, 1);
    for (const TDXFItemNode* n = d.Items.First(); n; n = d.Items.Next(n))
        if (const auto* insert = dynamic_cast<const TDXFInsert*>(n->Item.get()))
            if (const TDXFBlock* block = d.FindBlock(insert->BlockName))
                least = std::min(least, LeastIn(*block, std::min(std::abs(insert->ScaleX), std::abs(insert->ScaleY))));
    return std::isfinite(least) ? least : 0;
}

bool DrawsSomething(const TDXFDrawing* d)
{
    return d && d->Items.First();
}

TDXFDrawing* FitTextsToBox(TDXFDrawing* current, double asked, const TReadableBox& box, const TSectionBuild& build)
{
    // A tank emptied by an assembly draws again when it is shown.
    TDXFDrawing* d = DrawsSomething(current) ? current : build(asked);
    TAsking before;
    std::vector<std::pair<double, double>> shown; // each build's asking and its texts' height in the box
    bool reached = false;
    for (int i = 1; d; ++i) {
        const double scale = FitScale(*d, box.size), have = LeastTextHeight(*d);
        if (scale <= 0 || have <= 0 || box.leastText <= 0)
            return d;
        const double need = box.leastText / scale;
        const bool reaches = have >= need * (1 - 1e-9);
        reached = reaches;
        // Its own rule's texts (larger than asked) are never made smaller.
        if (reaches && (asked == 0 || have <= kLarger * need || have > kRoom * asked))
            return d;
        // A drawing whose texts would have to grow past all measure (levels
        // hundreds of metres apart) stays as it is: building it again and
        // again only keeps the window waiting.
        if (need > kFarthest * have)
            break;
        if (!reaches)
            shown.emplace_back(asked, have * scale);
        // Larger than it needs (built for another box): as large as it needs.
        const TAsking now{std::max(asked, have), need};
        const double next = reaches ? need * kRoom : NextAsking(before, now);
        if (i == kBuilds || (!reaches && next == 0))
            break;
        before = reaches ? TAsking() : now;
        asked = next;
        d = build(asked);
    }
    // It holds but is larger than it needs when the builds ran out; else it
    // never holds: the least asking whose texts showed nearly as large as
    // any build showed them (past it the room grows with the texts and the
    // tank dwindles between them).
    if (!d || reached || shown.empty())
        return d;
    const double largest = std::max_element(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->second;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& [a, h] : shown)
        if (h >= kNearly * largest)
            best = std::min(best, a);
    return best != asked ? build(best) : d;
}
