#include "DxfDimensions.h"

#include "dxf/DXFDraws.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Advance of one digit in text heights as the drawings' Arial renders it
// (a cell of 1.5 heights), rounded up so that the length covers the ink.
constexpr double kDigitAdvance = 0.8;
// How far an arrow head's barbs spread on each side of its line, in
// lengths of the head (as TDXFDrawing::AddArrowHead draws them).
constexpr double kArrowBarb = 0.2;

// The extension line from a measured point to a little past the line.
double PastLine(double from, double line, double extend)
{
    return line + (line < from ? -extend : extend);
}

// The lowest bottom from `bottom` up for a text of this length that keeps
// `clear` from every line (sorted heights); a text placed exactly `clear`
// from a line keeps it, whatever the rounding.
constexpr double kRounding = 1e-6; // mm

double LowestFreeBottom(const std::vector<double>& lines, double bottom, double length, double clear)
{
    for (double y : lines)
        if (y > bottom - clear + kRounding && y < bottom + length + clear - kRounding)
            bottom = y + clear;
    return bottom;
}

// The highest bottom from `bottom` down for such a text.
double HighestFreeBottom(const std::vector<double>& lines, double bottom, double length, double clear)
{
    for (auto y = lines.rbegin(); y != lines.rend(); ++y)
        if (*y > bottom - clear + kRounding && *y < bottom + length + clear - kRounding)
            bottom = *y - clear - length;
    return bottom;
}

double ValueLength(double height, double lo, double hi)
{
    return DimTextLength(height, QString::number(std::llround(hi - lo)));
}

} // namespace

FormatArg DimValue(double value)
{
    // Whole numbers through "%d": the float path of Format is not needed here.
    return qint64(std::llround(value));
}

double DimTextLength(double height, const QString& text)
{
    return int(text.size()) * kDigitAdvance * height;
}

void AddHorzDimension(TDXFDrawing& d, const TDimStyle& s, double x1, double x2, double y, double fromY1,
                      double fromY2)
{
    d.AddLine(x1, fromY1, x1, PastLine(fromY1, y, s.extend));
    d.AddLine(x2, fromY2, x2, PastLine(fromY2, y, s.extend));
    d.AddLine(x1, y, x2, y);
    d.AddArrowHead(x1, y, x2 >= x1 ? 0 : 180, s.arrow);
    d.AddArrowHead(x2, y, x2 >= x1 ? 180 : 0, s.arrow);
    d.AddTextFmtCentered(QStringLiteral("%d"), {DimValue(std::abs(x2 - x1))}, (x1 + x2) / 2, y + s.gap, s.text, 0);
}

void TVertDimensions::Add(double y1, double fromX1, double y2, double fromX2, double x)
{
    dims_.push_back({y1, y2, x, fromX1, fromX2});
}

void TVertDimensions::WriteTo(TDXFDrawing& d) const
{
    const std::vector<double> centres = PlaceValues();
    for (size_t i = 0; i < dims_.size(); ++i) {
        const TDim& m = dims_[i];
        d.AddLine(m.fromX1, m.y1, PastLine(m.fromX1, m.x, s_.extend), m.y1);
        d.AddLine(m.fromX2, m.y2, PastLine(m.fromX2, m.x, s_.extend), m.y2);
        d.AddLine(m.x, m.y1, m.x, m.y2);
        d.AddArrowHead(m.x, m.y1, m.y2 >= m.y1 ? 90 : 270, s_.arrow);
        d.AddArrowHead(m.x, m.y2, m.y2 >= m.y1 ? 270 : 90, s_.arrow);
        // A value outside its arrow heads stands beside the dimension line
        // drawn on past the head.
        const double lo = std::min(m.y1, m.y2), hi = std::max(m.y1, m.y2);
        const double half = ValueLength(s_.text, lo, hi) / 2;
        if (centres[i] - half >= hi)
            d.AddLine(m.x, hi, m.x, centres[i] + half);
        else if (centres[i] + half <= lo)
            d.AddLine(m.x, lo, m.x, centres[i] - half);
        d.AddTextFmtCentered(QStringLiteral("%d"), {DimValue(std::abs(m.y2 - m.y1))}, m.x - s_.gap, centres[i],
                             s_.text, 90);
    }
}

double TVertDimensions::ArrowReach() const
{
    return kArrowBarb * s_.arrow > s_.gap ? s_.arrow : 0;
}

std::vector<double> TVertDimensions::PlaceValues() const
{
    std::vector<double> centres(dims_.size());
    std::vector<double> done;
    for (const TDim& m : dims_)
        if (std::find(done.begin(), done.end(), m.x) == done.end()) {
            PlaceLine(m.x, centres);
            done.push_back(m.x);
        }
    return centres;
}

void TVertDimensions::PlaceLine(double x, std::vector<double>& centres) const
{
    std::vector<size_t> steps;
    for (size_t i = 0; i < dims_.size(); ++i)
        if (dims_[i].x == x)
            steps.push_back(i);
    const auto low = [this](size_t i) { return std::min(dims_[i].y1, dims_[i].y2); };
    std::stable_sort(steps.begin(), steps.end(), [&](size_t a, size_t b) { return low(a) < low(b); });
    const std::vector<double> lines = LinesAcrossText(x);
    const double clear = s_.gap, apart = s_.text / 2; // from lines; between values, a space
    double floor = -std::numeric_limits<double>::infinity(); // above the value placed last
    for (size_t i : steps) {
        const double lo = low(i), hi = std::max(dims_[i].y1, dims_[i].y2);
        const double length = ValueLength(s_.text, lo, hi);
        // Between the arrow heads where it fits there clear of the lines,
        // else outside them where it stands nearest its step: above it, or
        // below the lowest step, the values of a line in the order of their
        // steps; clear of the heads' barbs where a step is shorter than
        // its heads and they reach past its other end.
        const double room = clear + ArrowReach();
        double bottom = LowestFreeBottom(lines, std::max(floor, (lo + hi - length) / 2), length, clear);
        if (bottom < lo + room - kRounding || bottom + length + room > hi + kRounding) {
            const double top = std::max(hi, lo + ArrowReach()), foot = std::min(lo, hi - ArrowReach());
            const double above = LowestFreeBottom(lines, std::max(floor, top + clear), length, clear);
            const double below = HighestFreeBottom(lines, foot - clear - length, length, clear);
            bottom = i == steps.front() && lo - (below + length) <= above - hi ? below : above;
        }
        centres[i] = bottom + length / 2;
        floor = bottom + length + apart;
    }
}

std::vector<double> TVertDimensions::LinesAcrossText(double x) const
{
    const double textRight = x - s_.gap, textLeft = textRight - s_.text;
    std::vector<double> lines;
    const auto add = [&](double fromX, double lineX, double y) {
        const double end = PastLine(fromX, lineX, s_.extend);
        if (std::min(fromX, end) < textRight && std::max(fromX, end) > textLeft)
            lines.push_back(y);
    };
    for (const TDim& m : dims_) {
        add(m.fromX1, m.x, m.y1);
        add(m.fromX2, m.x, m.y2);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}
