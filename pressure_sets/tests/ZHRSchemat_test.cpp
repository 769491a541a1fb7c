// The pressure-set schematic read back from its picture: the suction
// branches of the pumps and the room the drawing takes.
#include "ZHRSchemat.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

bool IsPipe(const QColor& c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; }

QImage Drawn(QPoint origin, const TZHRSchematState& s, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawZHRSchemat(p, origin, s);
    return image;
}

// Middle rows of the pipe runs crossing column x between the rows from and to.
QList<int> PipeRows(const QImage& image, int x, int from, int to)
{
    const auto pipe = [&](int y) { return y >= from && y <= to && IsPipe(image.pixelColor(x, y)); };
    QList<int> rows;
    int top = from;
    for (int y = from; y <= to; ++y) {
        top = pipe(y) && !pipe(y - 1) ? y : top;
        if (pipe(y) && !pipe(y + 1))
            rows << (top + y) / 2;
    }
    return rows;
}

} // namespace

// Each further pump's suction branch lies 10 px higher and meets the
// collector 20 px further left.
TEST(ZHRSchemat, EachFurtherPumpsSuctionBranchLiesHigherAndReachesFurtherLeft)
{
    TZHRSchematState s;
    s.Pumps = 4;
    const QPoint o(300, 220);
    const QImage image = Drawn(o, s, QSize(700, 420));
    // Left of the first pump's pipe every branch passes, the first one lowest.
    const QList<int> rows = PipeRows(image, o.x() - 8, o.y() + 30, o.y() + 90);
    ASSERT_EQ(rows.size(), s.Pumps);
    for (int k = 0; k < s.Pumps; ++k) {
        const int y = rows[s.Pumps - 1 - k];   // the rows run downwards
        EXPECT_NEAR(y, rows.last() - 10 * k, 1) << k;
        if (k == s.Pumps - 1)
            break;   // the last branch goes on to the source
        int x = o.x() - 8;
        while (IsPipe(image.pixelColor(x - 1, y)))
            --x;
        EXPECT_NEAR(x, o.x() - 30 - 20 * k, 3) << k;
    }
}

// The drawing stays inside the area it names, and the origin moves right
// only as far as the branches of more pumps need.
TEST(ZHRSchemat, DrawingStaysInsideItsBoundsAndItsOriginMakesRoomForMorePumps)
{
    const struct {
        int pumps;
        double hzs;
        int originX;
    } cases[] = {{1, 0, 210}, {3, 2, 210}, {4, -2, 230}, {6, 1, 270}, {10, -1, 350}};
    for (const auto& c : cases) {
        TZHRSchematState s;
        s.Pumps = c.pumps;
        s.Hzs = c.hzs;
        const QPoint origin = ZHRSchematOrigin(QPoint(210, 220), s, 10);
        EXPECT_EQ(origin, QPoint(c.originX, 220)) << c.pumps;
        const QRect bounds = ZHRSchematBounds(origin, s);
        EXPECT_GE(bounds.left(), 9) << c.pumps;
        const QImage image = Drawn(origin, s, QSize(bounds.right() + 40, bounds.bottom() + 40));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                    ASSERT_TRUE(bounds.contains(x, y)) << c.pumps << " pumps: ink at " << x << ',' << y;
                }
    }
}
