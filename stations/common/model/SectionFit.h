#pragma once
// A tank section drawn to be read where it is shown: its texts built high
// enough that, the drawing fitted into its box, each is at least as high as
// the box asks (the window's own labels on screen, about 2 mm on paper).
// A larger text takes room of its own in the drawing (dimension columns,
// names beside their lines), so the drawing is built again for the text
// height its box asks until it holds.
#include <QSizeF>
#include <functional>

class TDXFDrawing;

// Where a drawing is shown: the box it is fitted into and the least height
// a text must have there, in the device's units (pixels, dots).
struct TReadableBox {
    QSizeF size;
    double leastText = 0;

    bool operator==(const TReadableBox& o) const { return size == o.size && leastText == o.leastText; }
};

// Device units a millimetre of the drawing takes when its extents are
// fitted into a box of that size keeping their proportions; 0 for a box or
// extents of no size.
double FitScale(const TDXFDrawing& d, const QSizeF& box);

// The height of the lowest text the drawing draws, its inserted blocks'
// texts as their inserts scale them [mm]; 0 without texts.
double LeastTextHeight(const TDXFDrawing& d);

// The section's builder: builds the drawing with every text at least
// leastText high [mm] (0: as the drawing's own rule sizes them) and gives
// it, or nullptr when there is nothing to draw.
using TSectionBuild = std::function<TDXFDrawing*(double leastText)>;

// The drawing whose texts reach the box's least height. current, built for
// a least text height of asked, is given as it stands when it draws
// something and its texts reach that height and are no larger than they
// need (or are as the drawing's own rule sizes them); otherwise the drawing
// is built again for the height the box asks until its texts reach it.
TDXFDrawing* FitTextsToBox(TDXFDrawing* current, double asked, const TReadableBox& box, const TSectionBuild& build);

// Whether there is a drawing and it holds something.
bool DrawsSomething(const TDXFDrawing* d);

// A view's or a print's source of the section: the drawing made readable
// in the box, or nullptr when there is none.
using TSectionSource = std::function<TDXFDrawing*(const TReadableBox&)>;

// FitTextsToBox for a tank that keeps its least text height in LeastText,
// the box its drawing was made readable in in FittedBox (cleared by every
// BuildDrawing) and, where it lays its drawing out by the box's shape, the
// box it builds for in BuiltFor; it builds its drawing by BuildDrawing. A
// drawing made readable in that box already (and not emptied since) is
// given as it is.
template <class Tank> TDXFDrawing* ReadableDrawing(Tank& tank, const TReadableBox& box)
{
    if (DrawsSomething(tank.Drawing()) && tank.FittedBox == box)
        return tank.Drawing();
    TDXFDrawing* d = FitTextsToBox(tank.Drawing(), tank.LeastText, box, [&tank, &box](double leastText) {
        tank.LeastText = leastText;
        if constexpr (requires { tank.BuiltFor; })
            tank.BuiltFor = box;
        tank.BuildDrawing();
        return tank.Drawing();
    });
    tank.FittedBox = box;
    return d;
}
