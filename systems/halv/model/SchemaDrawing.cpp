#include "SchemaDrawing.h"

#include <QFontMetrics>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

// How far a label may move from its own place [px]: about one row up or
// down, and along its pipe.
constexpr int kReachX = 40, kReachY = 24;
// Covering a symbol counts as covering this many pixels of pipe more.
constexpr int kSymbolCost = 100000;

// Pixels of a picture that pass a test, as a summed-area table, to count
// them in a box.
class TPixelTable {
public:
    template <class Test>
    TPixelTable(const QImage& picture, Test test)
        : w_(picture.width()), h_(picture.height()), sum_(size_t(w_ + 1) * size_t(h_ + 1), 0)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < h_; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            int row = 0;
            for (int x = 0; x < w_; ++x) {
                row += test(line[x] | 0xFF000000u);
                At(x + 1, y + 1) = At(x + 1, y) + row;
            }
        }
    }

    // The count in a box inside the picture; -1 for a box that leaves it.
    int Count(const QRect& box) const
    {
        if (box.left() < 0 || box.top() < 0 || box.right() >= w_ || box.bottom() >= h_)
            return -1;
        const int x0 = box.left(), y0 = box.top(), x1 = box.right() + 1, y1 = box.bottom() + 1;
        return At(x1, y1) - At(x0, y1) - At(x1, y0) + At(x0, y0);
    }

private:
    int& At(int x, int y) { return sum_[size_t(y) * size_t(w_ + 1) + size_t(x)]; }
    int At(int x, int y) const { return sum_[size_t(y) * size_t(w_ + 1) + size_t(x)]; }

    int w_, h_;
    std::vector<int> sum_;
};

constexpr QRgb kPaper = 0xFFFFFFFFu, kLine = 0xFF000000u;

// Moves of a label from its own place, nearest first.
const std::vector<QPoint>& Moves()
{
    static const std::vector<QPoint> moves = [] {
        std::vector<QPoint> v;
        for (int dy = -kReachY; dy <= kReachY; ++dy)
            for (int dx = -kReachX; dx <= kReachX; ++dx)
                v.emplace_back(dx, dy);
        std::stable_sort(v.begin(), v.end(), [](const QPoint& a, const QPoint& b) {
            return QPoint::dotProduct(a, a) < QPoint::dotProduct(b, b);
        });
        return v;
    }();
    return moves;
}

} // namespace

void SchemaText(QPainter& painter, int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFontMetrics fm = painter.fontMetrics();
    painter.drawText(x, y + fm.ascent(), text);
}

void TSchemaLabels::Add(QList<TSchemaLabel>& list, int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFontMetrics fm = painter_.fontMetrics();
    list.append({text, QPoint(x, y), fm.tightBoundingRect(text).translated(x, y + fm.ascent())});
}

QList<TSchemaLabel> TSchemaLabels::Write(const QImage& drawing)
{
    // Pipes are drawn black; symbols (nodes, tanks, pumps, the marker) have
    // colour in them or at their edges.
    const TPixelTable ink(drawing, [](QRgb c) { return c != kPaper; });
    const TPixelTable colour(drawing, [](QRgb c) { return c != kPaper && c != kLine; });
    QList<TSchemaLabel> written;
    for (TSchemaLabel label : nodes_ + pipes_) {
        // The nearest place clear of the drawing; else the one that covers
        // the least of the pipes and no symbol; else the least of anything.
        // Never over another label.
        QPoint best;
        int bestCost = std::numeric_limits<int>::max(), covered = 0;
        for (const QPoint& move : Moves()) {
            const QRect room = label.ink.translated(move).adjusted(-1, -1, 1, 1);
            const int under = ink.Count(room);
            if (under < 0 || std::any_of(written.cbegin(), written.cend(), [&](const TSchemaLabel& other) {
                    return other.ink.intersects(room);
                }))
                continue;
            const int symbols = colour.Count(room.adjusted(-2, -2, 2, 2));
            const int cost = symbols != 0 ? under + kSymbolCost : under;
            if (cost >= bestCost)
                continue;
            best = move;
            bestCost = cost;
            covered = under;
            if (cost == 0)
                break;
        }
        label.at += best;
        label.ink.translate(best);
        if (covered != 0) // the drawing gives way under the text
            painter_.fillRect(label.ink.adjusted(-1, -1, 1, 1), Qt::white);
        SchemaText(painter_, label.at.x(), label.at.y(), label.text);
        written << label;
    }
    return written;
}

QPen SchemaPen(bool selected)
{
    return QPen(Qt::black, selected ? 4 : 2);
}
