#include "StartsChart.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Rows of ink under the grid's bottom line, in bands split by blank rows.
std::vector<std::pair<int, int>> InkBandsBelowGrid(const QImage& image, int gridBottom)
{
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = gridBottom + 2; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != qRgb(255, 255, 255);
        if (ink && !inBand)
            bands.push_back({y, y});
        if (ink)
            bands.back().second = y;
        inBand = ink;
    }
    return bands;
}

} // namespace

TEST(StartsChart, InflowTitleAndTheOriginsOneZeroStandClearOfTheScaleDigits)
{
    TStartsChartSpec spec;
    spec.qs = 10;
    QImage image(kStartsChartSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        PaintStartsChart(p, spec);
    }
    const auto bands = InkBandsBelowGrid(image, spec.axes.bottom);
    ASSERT_EQ(bands.size(), 2u) << "the scale's digits and \"Napływ %\" run together";
    EXPECT_LT(bands[1].second, kStartsChartSize.height() - 1) << "\"Napływ %\" is cut at the picture's bottom";
    // One 0 at the origin: nothing under the grid left of the inflow scale's 0.
    for (int y = spec.axes.bottom + 2; y < bands[0].second; ++y)
        for (int x = 0; x < 44; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << "ink at " << x << ", " << y;
}
