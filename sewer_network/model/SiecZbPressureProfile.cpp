#include "SiecZbPressureProfile.h"

#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"

#include "ScalableDrawUnit.h"
#include "SpecDrawData.h"
#include "SysUtils.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <vector>

void TSiecZbPressureProfile::Build(const TSiecZbPompow& station)
{
    points_.clear();
    total_ = maxZ_ = maxP_ = maxZP_ = 0;
    rzOdn_ = station.Task()->RzOdn();
    std::vector<const TSiecZbWezel*> path; // station node first
    for (const TSiecZbWezel* node = station.Outlet(); node;
         node = node->OutflowPipe() ? node->OutflowPipe()->Outlet() : nullptr)
        path.push_back(node);
    for (auto it = path.crbegin(); it != path.crend(); ++it) {
        const TSiecZbWezel& node = **it;
        TSiecZbProfilePoint p{&node, node.Nazwa(), node.Rzedna(), node.PressureHead(), 0};
        maxZ_ = std::max(maxZ_, p.Z);
        maxP_ = std::max(maxP_, p.P);
        maxZP_ = std::max(maxZP_, p.Z + p.P);
        points_.append(p);
    }
    if (points_.isEmpty())
        return;
    points_.last().Label = station.Nazwa();
    for (qsizetype k = 1; k < points_.size(); ++k) {
        total_ += points_[k].Node->OutflowPipe()->PipeLength();
        points_[k].S = total_;
    }
}

namespace {

void Pen(TSpecDrawData& dd, double mm, int minPixels)
{
    TScalableDrawUnit u;
    u.SetDefaultVal(mm);
    u.SetDefUnit(duMM);
    u.SetMin(minPixels);
    u.SetMinUnit(duPixel);
    u.SetCheckMin(true);
    dd.Canvas->setPen(QPen(Qt::black, dd.UnitToPixels(u)));
}

} // namespace

void TSiecZbPressureProfile::Paint(QPainter& painter, const QRect& rect) const
{
    painter.save();
    const QRect chart(rect.left() + rect.width() / 10, rect.top() + rect.height() / 10, rect.width() * 8 / 10,
                      rect.height() * 8 / 10);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(chart.topLeft(), chart.bottomLeft());
    painter.drawLine(chart.bottomLeft(), chart.bottomRight());
    painter.drawLine(chart.bottomRight(), chart.topRight());
    const double sMax = total_ > 0 ? total_ : 1;
    const double zTop = maxZP_ > 0 ? maxZP_ : 1;
    TSpecDrawData dd;
    dd.Canvas = &painter;
    dd.SetMapping({0, zTop, sMax, rzOdn_}, chart);
    Pen(dd, 0.25, 1);
    for (qsizetype k = 1; k < points_.size(); ++k)
        dd.Line(points_[k - 1].S, points_[k - 1].Z, points_[k].S, points_[k].Z);
    Pen(dd, 0.45, 1);
    for (qsizetype k = 1; k < points_.size(); ++k)
        dd.Line(points_[k - 1].S, points_[k - 1].Z + points_[k - 1].P, points_[k].S, points_[k].Z + points_[k].P);
    Pen(dd, 0.07, 1);
    for (qsizetype k = 1; k < points_.size(); ++k)
        dd.Line(points_[k].S, rzOdn_, points_[k].S, zTop);
    PaintTexts(painter, rect, sMax);
    painter.restore();
}

void TSiecZbPressureProfile::PaintTexts(QPainter& painter, const QRect& rect, double sMax) const
{
    // Three rows under the chart: names, pressure line, axis.
    const double bottoms[] = {0.93, 0.963, 0.996};
    int top = rect.top() + rect.height() * 9 / 10;
    for (int row = 0; row < 3; ++row) {
        const int bottom = rect.top() + int(rect.height() * bottoms[row]);
        const QRect band(rect.left() + rect.width() / 10, top + 1, rect.width() * 8 / 10, std::max(1, bottom - top - 1));
        TSpecDrawData dd;
        dd.Canvas = &painter;
        dd.SetMapping({0, 10, sMax, 0}, band);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(4, band.height() * 9 / 10));
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const TSiecZbProfilePoint& p : points_) {
            const QString text = row == 0   ? p.Label
                                 : row == 1 ? FormatFloat(QStringLiteral("0.0"), p.Z + p.P)
                                            : FormatFloat(QStringLiteral("0.0"), p.Z);
            dd.TextOut(text, 2, p.S, 10, 0, 0);
        }
        top = bottom;
    }
}
