#include "SewerNetwork.h"

#include "Rng.h"
#include "dxf/DXFDraws.h"

#include <QDir>

#include <algorithm>

namespace {

// The element count while the tree grows; a node with no node upstream
// (a leaf) will carry a station.
struct Growth {
    std::vector<int> children;
    int leaves = 0;
    int total = 1; // the collector

    // What adding a node under parent adds: node and pipe, and a station
    // unless the parent was a leaf whose station moves up to the new node.
    int Cost(int parent) const { return children[size_t(parent)] == 0 && parent != 0 ? 2 : 3; }
};

} // namespace

SewerPlan GenerateSewerPlan(int elementCount, quint64 seed)
{
    Rng rng(seed);
    SewerPlan plan;
    plan.Nodes.push_back({-1, 0, 0, 0, 0, false});
    Growth g;
    g.children.push_back(0);
    while (true) {
        // Lengthen the newest branch or fork any older node.
        const int last = int(plan.Nodes.size()) - 1;
        const int parent = rng.chance(0.5) ? last : rng.range(0, last);
        if (g.total + g.Cost(parent) > elementCount)
            break;
        g.total += g.Cost(parent);
        ++g.children[size_t(parent)];
        const SewerPlanNode& p = plan.Nodes[size_t(parent)];
        const double side = g.children[size_t(parent)] % 2 ? 1 : -1;
        plan.Nodes.push_back({parent, p.X + rng.uniform(5, 15), p.Y + side * rng.uniform(0, 10),
                              std::clamp(p.Z + rng.uniform(-0.2, 0.4), 0.0, 10.0), rng.uniform(20, 200), false});
        g.children.push_back(0);
    }
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t i = 0; i < plan.Nodes.size(); ++i) {
        SewerPlanNode& n = plan.Nodes[i];
        n.Station = i > 0 && g.children[i] == 0;
        minX = std::min(minX, n.X), maxX = std::max(maxX, n.X);
        minY = std::min(minY, n.Y), maxY = std::max(maxY, n.Y);
    }
    // The collector in the plan's lower middle, the tree around it.
    for (SewerPlanNode& n : plan.Nodes) {
        n.X += 10 - minX;
        n.Y += 10 - minY;
    }
    plan.Width = maxX - minX + 20;
    plan.Height = maxY - minY + 20;
    return plan;
}

int SewerPlanElementCount(const SewerPlan& plan)
{
    int count = 1;
    for (size_t i = 1; i < plan.Nodes.size(); ++i)
        count += plan.Nodes[i].Station ? 3 : 2;
    return count;
}

void WriteSewerMap(const QString& appDir)
{
    TDXFDrawing map;
    const double x0 = 5000, y0 = 7000, w = 600, h = 400;
    map.ExtMinX = x0, map.ExtMinY = y0, map.ExtMaxX = x0 + w, map.ExtMaxY = y0 + h;
    // Streets: two each way, both kerbs.
    for (const double x : {150.0, 420.0})
        for (const double side : {-6.0, 6.0})
            map.AddLine(x0 + x + side, y0, x0 + x + side, y0 + h);
    for (const double y : {120.0, 300.0})
        for (const double side : {-6.0, 6.0})
            map.AddLine(x0, y0 + y + side, x0 + w, y0 + y + side);
    // Building blocks between the streets.
    Rng rng(33);
    for (int i = 0; i < 24; ++i) {
        const double bx = x0 + rng.uniform(10, w - 40), by = y0 + rng.uniform(10, h - 30);
        const double bw = rng.uniform(12, 30), bh = rng.uniform(10, 20);
        map.AddLine(bx, by, bx + bw, by);
        map.AddLine(bx + bw, by, bx + bw, by + bh);
        map.AddLine(bx + bw, by + bh, bx, by + bh);
        map.AddLine(bx, by + bh, bx, by);
    }
    map.AddText(QStringLiteral("Osiedle"), x0 + 20, y0 + h - 20, 8, 0);
    QDir(appDir).mkpath(QStringLiteral("Archiwum"));
    map.SaveToFile(QDir(appDir).filePath(QStringLiteral("Archiwum/Mapa_sieci.dxf")));
}
