#pragma once
// A sewer collecting network of about N elements for tests and benchmarks:
// a branching tree of nodes joined by pipes, a pumping station on every
// leaf. Plain data, the same on every machine for a seed; the sewer
// network's tests build the task from it.
#include <QtGlobal>
#include <vector>

struct SewerPlanNode {
    int Outlet = -1;        // index of the node downstream; -1 for the collector
    double X = 0, Y = 0;    // plan position [m]
    double Z = 0;           // elevation [m]
    double PipeLength = 0;  // of the pipe into the outlet [m]
    bool Station = false;   // a two-pump station hangs on the node
};

struct SewerPlan {
    std::vector<SewerPlanNode> Nodes; // the collector first, every node after its outlet
    double Width = 0, Height = 0;     // the plan around them [m]
};

// Nodes, pipes and stations together: at most elementCount, and never
// fewer than elementCount - 2 (for elementCount >= 1).
SewerPlan GenerateSewerPlan(int elementCount, quint64 seed = 1);
int SewerPlanElementCount(const SewerPlan& plan);

class QString;
// A background map for the network editor: streets and building blocks of
// a small estate as DXF, 600 m by 400 m, at map coordinates near
// (5000, 7000), written to "Archiwum/Mapa_sieci.dxf" in appDir.
void WriteSewerMap(const QString& appDir);
