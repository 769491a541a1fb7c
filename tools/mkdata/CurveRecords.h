#pragma once
// Curve records of the H tables in each stored kind: "LZ" and "SZ" point
// tables, "P3" parabolas through three flows, "B4" Bezier outlines, and the
// "SZ" function tables of motors and liquids.
#include "PumpPhysics.h"
#include "TableData.h"

#include <vector>

namespace CurveRecords {

// H_MET, N_PT and 4N points: flows, heads, powers, NPSH. Also H_QMin/H_QMax.
void PutPointTable(TableData::Row& row, const QString& kind, const CurvePoints& c);

// "P3": the fit flows q0 (H_QMin), qMid (PT1) and q1 (H_QMax).
void PutParabolas(TableData::Row& row, const PumpModel& m, double q0, double qMid, double q1);

// "B4": N segments, 8N fields.
void PutOutline(TableData::Row& row, const std::vector<BezierSegment>& segments);

// "SZ" table of K functions over one axis: (K + 1) N fields.
void PutFunctionTable(TableData::Row& row, const std::vector<double>& x,
                      const std::vector<std::vector<double>>& functions);

} // namespace CurveRecords
