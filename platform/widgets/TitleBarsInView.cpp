#include "TitleBarsInView.h"

#include "MdiContents.h"
#include "PlaceBeside.h"
#include "WindowFrames.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <tuple>

using namespace WindowPlacing;

namespace {

// The pieces [from, to) of a child's title bar, at height y, that show past
// the children in front of it.
struct TTitleInView {
    int y = 0;
    QList<std::pair<int, int>> pieces;
};

QList<std::pair<int, int>> Without(const QList<std::pair<int, int>>& pieces, int from, int to)
{
    QList<std::pair<int, int>> left;
    for (const auto& [a, b] : pieces) {
        if (a < std::min(b, from))
            left.append({a, std::min(b, from)});
        if (std::max(a, to) < b)
            left.append({std::max(a, to), b});
    }
    return left;
}

// The title bars of children, listed from the back to the front, as far as
// they show.
QList<TTitleInView> TitlesInView(const QList<QRect>& stacked, int title)
{
    QList<TTitleInView> titles;
    for (qsizetype i = 0; i < stacked.size(); ++i) {
        TTitleInView t{stacked[i].top() + title / 2, {{stacked[i].left(), stacked[i].right() + 1}}};
        for (qsizetype j = i + 1; j < stacked.size(); ++j)
            if (stacked[j].top() <= t.y && stacked[j].bottom() >= t.y)
                t.pieces = Without(t.pieces, stacked[j].left(), stacked[j].right() + 1);
        titles << t;
    }
    return titles;
}

// How many of the title bars r, in front of them, leaves too little of in
// view to be taken.
constexpr int kTitleInView = 60;
int HiddenTitles(const QRect& r, const QList<TTitleInView>& titles)
{
    return int(std::count_if(titles.begin(), titles.end(), [&r](const TTitleInView& t) {
        const auto pieces = r.top() <= t.y && r.bottom() >= t.y ? Without(t.pieces, r.left(), r.right() + 1) : t.pieces;
        return std::none_of(pieces.begin(), pieces.end(),
                            [](const std::pair<int, int>& p) { return p.second - p.first >= kTitleInView; });
    }));
}

// The captions of children, listed from the back to the front, each with
// where it stands in that order, that no child in front of them covers:
// what the user reads to tell them apart.
QList<std::pair<QRect, int>> CaptionsInView(const QList<QRect>& stacked, const QList<QRect>& captions)
{
    QList<std::pair<QRect, int>> shown;
    for (qsizetype i = 0; i < stacked.size(); ++i)
        if (std::none_of(stacked.begin() + i + 1, stacked.end(),
                         [&caption = captions[i]](const QRect& above) { return above.intersects(caption); }))
            shown.append({captions[i], int(i)});
    return shown;
}

// How many of captions r covers, then how far in front those lie (the
// caption of one further in front weighs more than those of all behind it).
std::pair<int, qint64> CoveredCaptions(const QRect& r, const QList<std::pair<QRect, int>>& captions)
{
    std::pair<int, qint64> covered{0, 0};
    for (const auto& [caption, order] : captions)
        if (r.intersects(caption)) {
            ++covered.first;
            covered.second += qint64(1) << std::min(order, 62);
        }
    return covered;
}

// placed stepped on from the child in front (the last of stacked) by a
// title bar down and to the right, else down and to the left, as
// "Kaskada" steps: that child's title bar stays whole. Null where neither
// step lies inside area or off the places of the children.
QRect CascadedOff(const QRect& placed, const QList<QRect>& stacked, const QRect& area, int title)
{
    for (const QPoint by : {QPoint(title, title), QPoint(-title, title)})
        if (const QRect r(stacked.last().topLeft() + by, placed.size()); area.contains(r) && !StandsOn(r, stacked))
            return r;
    return {};
}

// A child's frame at placed moved, inside area, off the places of the
// children before it (stacked, from the back, each with where its frame
// draws its caption), then where it hides their title bars least, then
// covers none of their captions in view (a child of which nothing but the
// "Okno" menu names it seems never to have opened; a strip of title bar
// without its caption does not name it either), and there covers least of
// them; placed where it hides and covers none and stands where none
// stands. Where every place covers a caption, it steps on from the child
// in front as "Kaskada" does where the area has room for the step and the
// step hides no more title bars, else covers the fewest captions, those of
// children furthest back.
QRect OffTitleBars(const QRect& placed, const QList<QRect>& stacked, const QList<QRect>& captions, const QRect& area,
                   int title)
{
    const QList<TTitleInView> titles = TitlesInView(stacked, title);
    const QList<std::pair<QRect, int>> shownCaptions = CaptionsInView(stacked, captions);
    const auto score = [&](const QRect& r) {
        return std::tuple{StandsOn(r, stacked), HiddenTitles(r, titles), CoveredCaptions(r, shownCaptions),
                          CoveredOfAll(r, stacked)};
    };
    auto bestScore = score(placed);
    if (!std::get<0>(bestScore) && std::get<1>(bestScore) == 0 && std::get<2>(bestScore).first == 0)
        return placed;
    constexpr int kStep = 8;
    QRect best = placed;
    for (int y = area.top(); y + placed.height() <= area.bottom() + 1; y += kStep)
        for (int x = area.left(); x + placed.width() <= area.right() + 1; x += kStep) {
            const QRect r(QPoint(x, y), placed.size());
            if (const auto s = score(r); s < bestScore) {
                best = r;
                bestScore = s;
            }
        }
    if (std::get<2>(bestScore).first == 0)
        return best;
    const QRect cascaded = CascadedOff(placed, stacked, area, title);
    return !cascaded.isNull() && HiddenTitles(cascaded, titles) <= std::get<1>(bestScore) ? cascaded : best;
}

} // namespace

namespace WindowPlacing {

void KeepTitleBarsInView(QMdiSubWindow* sub)
{
    QMdiArea* area = sub->mdiArea();
    if (!area || !sub->isVisible() || !IsNormal(sub))
        return;
    QList<QRect> stacked;
    QList<QRect> captions;
    for (const QMdiSubWindow* other : area->subWindowList(QMdiArea::StackingOrder))
        if (other != sub && other->isVisible() && IsNormal(other)) {
            stacked << other->geometry();
            captions << CaptionPlace(other);
        }
    const QRect placed =
        OffTitleBars(sub->geometry(), stacked, captions, area->viewport()->rect(), TitleBarHeight(sub));
    if (placed != sub->geometry())
        sub->setGeometry(placed);
}

} // namespace WindowPlacing
