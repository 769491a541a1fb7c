// Scale texts of an axis keep inside the diagram and apart from each other.
#include "AxisLabels.h"

#include <gtest/gtest.h>

namespace {

// Labels w wide and h high, their left edges at xs, tops at ys.
std::vector<TAxisLabel> Row(const std::vector<double>& xs, const std::vector<double>& ys, double w, double h)
{
    std::vector<TAxisLabel> labels;
    for (size_t i = 0; i < xs.size(); ++i)
        labels.push_back({QString::number(i), QRectF(xs[i], ys[i], w, h)});
    return labels;
}

QStringList Texts(const std::vector<TAxisLabel>& labels)
{
    QStringList texts;
    for (const TAxisLabel& l : labels)
        texts << l.Text;
    return texts;
}

} // namespace

// Guards the mend: a power axis right-aligned near the diagram's left edge
// read "50 ... 00" for 0.50 ... 0.00, and crowded labels ran together.
TEST(AxisLabels, LabelsMoveInsideTheDiagramAndThinWhereTheyWouldOverlap)
{
    const QRectF bounds(0, 0, 200, 100);
    struct Case {
        const char* what;
        std::vector<TAxisLabel> labels;
        QStringList kept;
    };
    const Case cases[] = {
        {"apart", Row({10, 60, 110}, {80, 80, 80}, 30, 12), {"0", "1", "2"}},
        {"cut at the left", Row({-20, -20, -20}, {10, 40, 70}, 30, 12), {"0", "1", "2"}},
        {"cut at the right and bottom", Row({180}, {95}, 30, 12), {"0"}},
        {"every second fits", Row({0, 20, 40, 60, 80}, {80, 80, 80, 80, 80}, 30, 12), {"0", "2", "4"}},
        {"every third fits", Row({0, 12, 24, 36, 48, 60, 72}, {80, 80, 80, 80, 80, 80, 80}, 30, 12),
         {"0", "3", "6"}},
        {"side by side half their height apart", Row({0, 36, 72}, {80, 80, 80}, 30, 12), {"0", "1", "2"}},
        {"side by side closer than half their height", Row({0, 35, 70}, {80, 80, 80}, 30, 12), {"0", "2"}},
        {"a Y axis, rows closer than the font", Row({0, 0, 0, 0}, {0, 8, 16, 24}, 20, 12), {"0", "2"}},
        {"wider than the diagram", Row({-50}, {0}, 300, 12), {"0"}},
    };
    for (const Case& c : cases) {
        const std::vector<TAxisLabel> fitted = FitAxisLabels(c.labels, bounds);
        EXPECT_EQ(Texts(fitted), c.kept) << c.what;
        for (size_t i = 0; i < fitted.size(); ++i) {
            const QRectF& r = fitted[i].Rect;
            EXPECT_GE(r.left(), bounds.left()) << c.what;
            EXPECT_GE(r.top(), bounds.top()) << c.what;
            if (r.width() <= bounds.width())
                EXPECT_LE(r.right(), bounds.right()) << c.what;
            EXPECT_LE(r.bottom(), bounds.bottom()) << c.what;
            if (i > 0)
                EXPECT_FALSE(fitted[i - 1].Rect.intersects(r)) << c.what;
        }
    }
}
