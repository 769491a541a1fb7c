// Where the vertical dimensions of a tank drawing write their values.
#include "DxfDimensions.h"
#include "support/SectionDrawing.h"

#include "dxf/DXFDraws.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

enum class TPlace { between, below, above };

struct TOneValue {
    double middle; // of the value along its line
    bool crossed;  // by a line of the drawing (an arrow head's barbs)
    bool joined;   // its dimension line runs beside it
};

TOneValue WriteOne(const TDimStyle& style, double y1, double y2, const std::vector<double>& linesAcross = {})
{
    TVertDimensions dims(style);
    dims.Add(y1, y2, 0, 100);
    for (double y : linesAcross) // other dimensions whose extension lines pass the value's place
        dims.Add(y, y + 5000, -1000, 100);
    TDXFDrawing d;
    dims.WriteTo(d);
    const TWorldDrawing w = DrawnSection(d);
    const TWorldText& value = w.values.front();
    const double middle = (value.bottom + value.top) / 2;
    bool crossed = false, joined = false;
    for (const TWorldLine& l : w.lines) {
        crossed = crossed || value.CrossedBy(l);
        joined = joined || (l.x1 == 0 && l.x2 == 0 && std::min(l.y1, l.y2) <= value.bottom
                            && std::max(l.y1, l.y2) >= value.top);
    }
    return {middle, crossed, joined};
}

} // namespace

// Guards the mend: a "250" between arrow heads two text heights long had
// their barbs across its digits. A value stands between its arrow heads
// only where it fits there clear of them; else outside, where it stands
// nearest: below the step, or above it where a line passes below. A value
// pushed away past other dimensions' extension lines stood beside nothing
// of its own: outside its arrow heads it stands beside its dimension line
// drawn on past the head.
TEST(VertDimensions, AValueStandsBetweenItsArrowHeadsOnlyWhereItFitsClearOfThem)
{
    const double th = 40;
    const TDimStyle longArrows{2 * th, th, 0.4 * th, 0.2 * th}, drawingArrows = TDimStyle::FromUnit(th);
    const struct {
        const char* what;
        TDimStyle style;
        double y1, y2;
        std::vector<double> linesAcross;
        TPlace where;
    } cases[] = {
        {"250 between long arrow heads", longArrows, 150, 400, {}, TPlace::below},
        {"250 with a line below it", longArrows, 150, 400, {50}, TPlace::above},
        {"600 between long arrow heads", longArrows, 150, 750, {}, TPlace::between},
        {"250 between short arrow heads", drawingArrows, 150, 400, {}, TPlace::between},
        {"100 under lines just above and below", longArrows, 150, 250, {30, 270, 300}, TPlace::below},
        {"100 over lines close below", longArrows, 150, 250, {60, 100, 130, 270}, TPlace::above},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TOneValue v = WriteOne(c.style, c.y1, c.y2, c.linesAcross);
        EXPECT_FALSE(v.crossed);
        EXPECT_TRUE(v.joined);
        switch (c.where) {
        case TPlace::between:
            EXPECT_GT(v.middle, c.y1);
            EXPECT_LT(v.middle, c.y2);
            break;
        case TPlace::below:
            EXPECT_LT(v.middle, c.y1);
            break;
        case TPlace::above:
            EXPECT_GT(v.middle, c.y2);
            break;
        }
    }
}
