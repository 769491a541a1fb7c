#pragma once
// The unit in which flows are shown and entered. The pump model keeps every
// flow in m3/h; a value is converted only at the window's edge.
#include "NumberField.h"

#include <QString>
#include <QStringList>
#include <vector>

class QObject;

// 0 "[l/s]", 1 "[m3/h]", 2 "[l/min]", 3 "[m3/min]", 4 "[m3/s]"; any other
// value behaves as m3/h.
extern quint8 FlowUnit;

// Sent to every descendant window of a window after the flow unit changed
// (wParam 1, lParam 1); a window showing flows redraws its values.
constexpr int WM_UNITSCHANGED = 1033; // WM_USER + 9

double M3hToFlowUnit(double q);
double FlowUnitToM3h(double q);
// A flow in m3/h as text in the current unit, rounded to the decimals that
// give every unit about the same step (0.01 l/s, 0.01 m3/h, 0.1 l/min,
// 0.0001 m3/min, 0.00001 m3/s), trailing zeros dropped: what an edit shows.
QString FlowToStr(double qM3h);
// The same with every one of those decimals shown: a flow among results,
// in lists, tables and reports, and what a flow edit shows.
QString FlowResultText(double qM3h);
// The decimals and the mask of that text ("0.00" in l/s and m3/h,
// "0.00000" in m3/s), for a table column or a report that formats the flow
// itself.
int FlowResultDecimals();
QString FlowResultMask();
// The flow in the current unit, rounded as FlowResultText shows it.
double FlowResultValue(double qM3h);
// With a decimal fewer: a flow a drawing writes small.
QString FlowLabelText(double qM3h);
// The scale texts of a flow axis whose lines stand at flows (in the unit
// the axis shows, ascending): each written with mask ("0.00", "#,##0") and
// with as many more decimals as bring every text within a twentieth of a
// step of its own flow, so that the scale reads in every unit (the l/s
// mask writes a scale in m3/s as 0,00 0,00 0,01).
QStringList FlowAxisTexts(const std::vector<double>& flows, const QString& mask);
// The label of the current unit, brackets included.
QString GetFlowUnitLabel();
// The number field of a flow edit named name ("Qs"): its caption in the
// current unit, from 0 to FieldRange::kFlow of that unit.
TNumberField FlowField(const QString& name);
// Sends WM_UNITSCHANGED to every descendant window of window (children,
// their children and so on).
void BroadcastUnitsChanged(QObject* window);
// Makes unit the flow unit; when it changed, every window of the program
// that holds window (the top of its owner chain and all its descendants)
// is told, so that each shows its flows again in the new unit.
void ChangeFlowUnit(quint8 unit, QObject* window);
