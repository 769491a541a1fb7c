/*
 * Turns a plan into a sewer network inside one update of the task: it first counts the stations
 * upstream of every node, then adds the pipes outwards from the root, sized by those counts, with
 * pumps where the plan has a station.
 */
#include "SewerBuild.h"

#include "CurvePump.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

void AddStraightPipe(TSiecZbRura& pipe, double length, double d)
{
    auto* elem = new TColWElem;
    elem->SetNazwa(QStringLiteral("Rura"));
    elem->Setl(length);
    elem->Setd(d);
    elem->Setk(0.0001);
    pipe.Kop()->ElList()->Add(elem);
    pipe.Kop()->Changed();
}

void AddTestPumps(TSiecZbPompow& station, int n)
{
    // Only a template, destroyed on return; the station must hold copies.
    const std::unique_ptr<TPompa> pump(MakeCurvePump(QStringLiteral("TEST 40/20"), 20, 40));
    for (int i = 0; i < n; ++i)
        station.AddPump(pump.get());
}

void BuildSewerNetwork(TSiecZbZad& task, const SewerPlan& plan)
{
    task.BeginUpdate();
    task.SetPlanWys(plan.Height);
    task.SetPlanSzer(plan.Width);
    // Pipes sized for about 0.5 m/s: DN 200 per station upstream, by area.
    std::vector<int> stations(plan.Nodes.size(), 0);
    // Needs a plan with at least the root, and outlets numbered below their nodes: going
    // backwards, a node's count is complete before it is passed on to its outlet.
    for (size_t i = plan.Nodes.size() - 1; i > 0; --i) {
        stations[i] += plan.Nodes[i].Station ? 1 : 0;
        stations[size_t(plan.Nodes[i].Outlet)] += stations[i];
    }
    std::vector<TSiecZbWezel*> nodes{task.Root()};
    task.Root()->X = plan.Nodes.front().X;
    task.Root()->Y = plan.Nodes.front().Y;
    task.Root()->SetRzedna(plan.Nodes.front().Z);
    for (size_t i = 1; i < plan.Nodes.size(); ++i) {
        const SewerPlanNode& n = plan.Nodes[i];
        TSiecZbRura* pipe = task.AddBranch(nodes[size_t(n.Outlet)], n.X, n.Y);
        // Area grows with the count: two stations give 0.2 * sqrt(2) = 0.283 m. A pipe with none
        // upstream still gets 0.2 m.
        AddStraightPipe(*pipe, n.PipeLength, 0.2 * std::sqrt(std::max(1, stations[i])));
        pipe->Inlet()->SetRzedna(n.Z);
        nodes.push_back(pipe->Inlet());
        if (n.Station)
            AddTestPumps(*task.AddStation(pipe->Inlet()), 2);
    }
    task.SetCisnKol_m(15);
    task.EndUpdate();
}
