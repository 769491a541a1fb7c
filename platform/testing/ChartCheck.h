#pragma once
// What a chart's painting writes, and whether a reader can read its axes:
// a paint device that records every text with the device rectangle it
// fills (and draws nothing), and a check of a chart's titles and scales
// against its plot frame.
#include "SysUtils.h"
#include "TypedNumber.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>
#include <vector>

struct TPaintedText {
    QString Text;
    QRectF Rect; // device rectangle (rotated texts: their bounding box)
};

class TTextRecorder : public QPaintDevice {
public:
    explicit TTextRecorder(QSize size) : size_(size), engine_(this) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<TPaintedText>& Texts() const { return texts_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TTextRecorder* owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& s) override
        {
            if (s.state() & DirtyTransform)
                transform_ = s.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF& p, const QTextItem& ti) override
        {
            const QRectF local(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent());
            owner_->texts_.push_back({ti.text(), transform_.mapRect(local)});
        }
        Type type() const override { return User; }

    private:
        TTextRecorder* owner_;
        QTransform transform_;
    };

    QSize size_;
    mutable Engine engine_;
    std::vector<TPaintedText> texts_;
};

// The texts paint writes on a device of the given size.
inline std::vector<TPaintedText> PaintedTexts(QSize size, const std::function<void(QPainter&)>& paint)
{
    TTextRecorder device(size);
    {
        QPainter painter(&device);
        paint(painter);
    }
    return device.Texts();
}

// A scale text: a number as the charts print it.
inline bool IsScaleText(const QString& text)
{
    bool ok = false;
    QString(text).replace(',', '.').trimmed().toDouble(&ok);
    return ok;
}

// Frames are found by mappings that may round a pixel differently.
constexpr double kFrameSlackPx = 1.5;

// The scale texts whose rectangles lie where near says.
template <class Near> std::vector<TPaintedText> ScaleTextsAt(const std::vector<TPaintedText>& texts, Near near)
{
    std::vector<TPaintedText> scale;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(scale),
                 [&](const TPaintedText& t) { return IsScaleText(t.Text) && near(t.Rect); });
    return scale;
}

// The scale texts of the bottom axis (hanging under the frame), of the top
// axis (standing on it) and of the left axis (starting left of the frame,
// level with it).
inline std::vector<TPaintedText> BottomScale(const std::vector<TPaintedText>& texts, const QRectF& frame)
{
    return ScaleTextsAt(texts, [&](const QRectF& r) {
        return r.top() >= frame.bottom() - r.height() / 2 && r.top() < frame.bottom() + 2 * r.height()
               && r.right() > frame.left() && r.left() < frame.right();
    });
}

inline std::vector<TPaintedText> TopScale(const std::vector<TPaintedText>& texts, const QRectF& frame)
{
    return ScaleTextsAt(texts, [&](const QRectF& r) {
        return r.bottom() <= frame.top() + r.height() / 2 && r.bottom() > frame.top() - 2 * r.height()
               && r.right() > frame.left() && r.left() < frame.right();
    });
}

inline std::vector<TPaintedText> LeftScale(const std::vector<TPaintedText>& texts, const QRectF& frame)
{
    return ScaleTextsAt(texts, [&](const QRectF& r) {
        return r.left() < frame.left() && r.top() < frame.bottom() - r.height() / 2
               && r.center().y() >= frame.top() - r.height() / 2;
    });
}

// The scale texts of an axis written in a column of its own, level with
// the frame: those whose rectangles lie between the device x from and to
// (charts with several scales each side).
inline std::vector<TPaintedText> ColumnScale(const std::vector<TPaintedText>& texts, const QRectF& frame, double from,
                                             double to)
{
    return ScaleTextsAt(texts, [&](const QRectF& r) {
        return r.left() >= from && r.right() <= to && r.top() < frame.bottom() - r.height() / 2
               && r.center().y() >= frame.top() - r.height() / 2;
    });
}

// Smallest text a reader reads on screen [px].
constexpr double kReadableTextPx = 7;

enum class TAxisEdge { Bottom, Left, Top, Right };

inline const char* AxisName(TAxisEdge edge)
{
    switch (edge) {
    case TAxisEdge::Bottom: return "bottom axis";
    case TAxisEdge::Left: return "left axis";
    case TAxisEdge::Top: return "top axis";
    case TAxisEdge::Right: return "right axis";
    }
    return "";
}

// Whether a scale text of the axis lies across the frame line it belongs by.
inline bool AcrossItsFrameLine(const QRectF& text, const QRectF& frame, TAxisEdge edge)
{
    const auto across = [](double from, double to, double line) {
        return from < line - kFrameSlackPx && to > line + kFrameSlackPx;
    };
    switch (edge) {
    case TAxisEdge::Bottom: return across(text.top(), text.bottom(), frame.bottom());
    case TAxisEdge::Top: return across(text.top(), text.bottom(), frame.top());
    case TAxisEdge::Left: return across(text.left(), text.right(), frame.left());
    case TAxisEdge::Right: return across(text.left(), text.right(), frame.right());
    }
    return false;
}

// A line box holds the font's descent, which digits leave empty: scale
// texts whose boxes overlap by at most this much still read apart [px].
constexpr double kLineBoxOverlapPx = 1;

inline bool RunInto(const QRectF& a, const QRectF& b)
{
    const QRectF both = a.intersected(b);
    return both.width() > kLineBoxOverlapPx && both.height() > kLineBoxOverlapPx;
}

// Scale texts side by side keep half their height apart: closer, two
// numbers read as one.
constexpr double kScaleGapPerHeight = 0.5;

inline bool SideBySideTooClose(const QRectF& a, const QRectF& b)
{
    const double gap = kScaleGapPerHeight * std::min(a.height(), b.height()) - kFrameSlackPx;
    return a.top() < b.bottom() && b.top() < a.bottom() && a.adjusted(-gap, 0, gap, 0).intersects(b);
}

// At least three readable, distinct scale texts that keep apart from each
// other and off their axis' frame line.
inline void ExpectReadableScale(const std::vector<TPaintedText>& scale, const QRectF& frame, TAxisEdge edge)
{
    const char* axis = AxisName(edge);
    EXPECT_GE(scale.size(), 3u) << axis << ": fewer than three scale texts";
    QStringList seen;
    for (size_t i = 0; i < scale.size(); ++i) {
        const TPaintedText& a = scale[i];
        EXPECT_GE(a.Rect.height(), kReadableTextPx) << axis << ": \"" << a.Text.toStdString() << "\" too small";
        EXPECT_FALSE(seen.contains(a.Text)) << axis << ": \"" << a.Text.toStdString() << "\" twice";
        seen << a.Text;
        EXPECT_FALSE(AcrossItsFrameLine(a.Rect, frame, edge))
            << axis << ": \"" << a.Text.toStdString() << "\" across the frame (text " << a.Rect.left() << ".."
            << a.Rect.right() << ", " << a.Rect.top() << ".." << a.Rect.bottom() << "; frame " << frame.left() << ".."
            << frame.right() << ", " << frame.top() << ".." << frame.bottom() << ")";
        for (size_t j = i + 1; j < scale.size(); ++j) {
            EXPECT_FALSE(RunInto(a.Rect, scale[j].Rect))
                << axis << ": \"" << a.Text.toStdString() << "\" runs into \"" << scale[j].Text.toStdString() << "\"";
            EXPECT_FALSE((edge == TAxisEdge::Bottom || edge == TAxisEdge::Top) && SideBySideTooClose(a.Rect, scale[j].Rect))
                << axis << ": \"" << a.Text.toStdString() << "\" touches \"" << scale[j].Text.toStdString() << "\"";
        }
    }
}

// The scale's numbers stand at even steps, each read to a fraction of its
// step: a label rounded to a tenth reads cells of 0,125 as 0,9 0,8 0,6.
inline void ExpectEvenSteps(std::vector<TPaintedText> scale, const char* axis)
{
    std::sort(scale.begin(), scale.end(), [](const TPaintedText& a, const TPaintedText& b) {
        return a.Rect.center().y() + a.Rect.center().x() < b.Rect.center().y() + b.Rect.center().x();
    });
    std::vector<double> values;
    int decimals = 0;
    for (const TPaintedText& t : scale) {
        const QString text = t.Text.trimmed();
        double v = 0;
        if (!TryStrToFloatTyped(text, v))
            continue;
        values.push_back(v);
        const qsizetype sep = std::max(text.indexOf(u','), text.indexOf(u'.'));
        decimals = std::max(decimals, sep < 0 ? 0 : int(text.size() - sep - 1));
    }
    ASSERT_GE(values.size(), 3u) << axis;
    const double unit = std::pow(10.0, -decimals);
    const double step = (values.back() - values.front()) / double(values.size() - 1);
    EXPECT_LE(unit, std::fabs(step) / 4 + 1e-12) << axis << ": steps of " << step << " read to " << decimals << " decimals";
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], values.front() + double(i) * step, unit / 2 + 1e-9) << axis << ": uneven step at " << values[i];
}

// Each of a scale's texts (grouping separators allowed) reads the value of
// its own line to a twentieth of the step between lines, so that neighbours
// read apart and each reads its own value: a flow axis in m3/s written to
// the hundredths that suit l/s reads 0,00 0,00 0,01, one in steps of 2,5 l/s
// written whole reads 3 5 8.
inline void ExpectScaleReadsItsValues(const QStringList& texts, const std::vector<double>& values, const char* axis)
{
    ASSERT_GE(texts.size(), 3) << axis << ": fewer than three scale texts";
    ASSERT_EQ(size_t(texts.size()), values.size()) << axis;
    double step = 0;
    for (size_t k = 1; k < values.size(); ++k)
        step = k == 1 ? std::fabs(values[k] - values[0]) : std::min(step, std::fabs(values[k] - values[k - 1]));
    ASSERT_GT(step, 0) << axis;
    for (size_t k = 0; k < values.size(); ++k) {
        QString text = texts[qsizetype(k)];
        text.remove(FormatSettings().ThousandSeparator).remove(u'\u00a0').remove(u' ');
        double read = 0;
        EXPECT_TRUE(TryStrToFloatTyped(text, read)) << axis << ": \"" << texts[qsizetype(k)].toStdString() << "\"";
        EXPECT_LE(std::fabs(read - values[k]), step / 20 + 1e-12)
            << axis << ": \"" << texts[qsizetype(k)].toStdString() << "\" for " << values[k] << " (step " << step << ")";
    }
}

// No text of one scale runs into a text of the other.
inline void ExpectScalesApart(const std::vector<TPaintedText>& one, const std::vector<TPaintedText>& other)
{
    for (const TPaintedText& a : one)
        for (const TPaintedText& b : other)
            EXPECT_FALSE(RunInto(a.Rect, b.Rect))
                << "\"" << a.Text.toStdString() << "\" runs into \"" << b.Text.toStdString() << "\" of the other axis";
}

// Each title shown, clear of the other titles.
inline void ExpectTitles(const std::vector<TPaintedText>& texts, const QStringList& titles)
{
    std::vector<QRectF> shown;
    for (const QString& title : titles) {
        const auto t = std::find_if(texts.begin(), texts.end(), [&](const TPaintedText& t) { return t.Text == title; });
        EXPECT_TRUE(t != texts.end()) << "no title \"" << title.toStdString() << "\"";
        if (t == texts.end())
            continue;
        for (const QRectF& other : shown)
            EXPECT_FALSE(t->Rect.intersects(other)) << "title \"" << title.toStdString() << "\" overlaps another";
        shown.push_back(t->Rect);
    }
}

// The chart shows its titles and at least three readable scale texts on
// its bottom and on its left axis.
inline void ExpectReadableChart(const std::vector<TPaintedText>& texts, const QRectF& frame, const QStringList& titles)
{
    ExpectTitles(texts, titles);
    const std::vector<TPaintedText> bottom = BottomScale(texts, frame), left = LeftScale(texts, frame);
    ExpectReadableScale(bottom, frame, TAxisEdge::Bottom);
    ExpectReadableScale(left, frame, TAxisEdge::Left);
    ExpectScalesApart(bottom, left);
}

// A scale written in a column of its own (charts with several scales each
// side): its texts between from and to [% of the device width].
struct TColumnScale {
    double from, to;
    TAxisEdge edge;
};

// The chart shows its titles, its bottom scale and each of its column
// scales readable.
inline void ExpectReadableColumnChart(const std::vector<TPaintedText>& texts, const QRectF& frame, double width,
                                      const QStringList& titles, const std::vector<TColumnScale>& scales)
{
    ExpectTitles(texts, titles);
    ExpectReadableScale(BottomScale(texts, frame), frame, TAxisEdge::Bottom);
    for (const TColumnScale& s : scales) {
        SCOPED_TRACE(s.to);
        ExpectReadableScale(ColumnScale(texts, frame, width * s.from / 100, width * s.to / 100), frame, s.edge);
    }
}

// As ExpectReadableChart, for a bottom axis of two rows of scale texts (as
// percentages and the flows they stand for), the first row's firstRow
// texts painted first: each row readable, neither running into the other.
inline void ExpectReadableChartOfTwoBottomRows(const std::vector<TPaintedText>& texts, const QRectF& frame,
                                               size_t firstRow, const QStringList& titles)
{
    ExpectTitles(texts, titles);
    const std::vector<TPaintedText> bottom = BottomScale(texts, frame);
    const auto split = bottom.begin() + std::ptrdiff_t(std::min(firstRow, bottom.size()));
    const std::vector<TPaintedText> first(bottom.begin(), split), second(split, bottom.end());
    ExpectReadableScale(first, frame, TAxisEdge::Bottom);
    ExpectReadableScale(second, frame, TAxisEdge::Bottom);
    for (const TPaintedText& a : first)
        for (const TPaintedText& b : second)
            EXPECT_FALSE(RunInto(a.Rect, b.Rect))
                << "bottom axis: \"" << a.Text.toStdString() << "\" runs into \"" << b.Text.toStdString()
                << "\" of the next row";
    ExpectReadableScale(LeftScale(texts, frame), frame, TAxisEdge::Left);
}
