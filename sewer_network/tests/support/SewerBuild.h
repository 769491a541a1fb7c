#pragma once
// Networks for the tests: from a generated plan, or small ones by hand.
#include "SewerNetwork.h"

class TSiecZbPompow;
class TSiecZbRura;
class TSiecZbZad;

// Every node of the plan with its pipe (one Colebrook pipe of the plan's
// length, DN 200 per station upstream by area), a station of two equal
// pumps on every leaf and 15 m of pressure in the collector, which the
// stations' curves reach.
void BuildSewerNetwork(TSiecZbZad& task, const SewerPlan& plan);
// A straight pipe of that length and inner diameter [m] in the pipe's list.
void AddStraightPipe(TSiecZbRura& pipe, double length, double d);
// Adds n pumps of the test curve (H0 20 m, QMax 40 m3/h) to the station.
void AddTestPumps(TSiecZbPompow& station, int n);
