#pragma once
// The first page both Dorv reports print: header, station and tank data,
// the chosen pump with the results of one to three pumps and the discharge
// elements with the riser first, one table per number of pumps running.
#include "PPS_DorvZad.h"
#include "StationReport.h"

#include <QPointer>
#include <functional>

class QPainter;
class QRect;
class TQRBand;
class TRaportPusty;

using TDorvReportHost = StationReport::TReportHost;

struct TDorvPageLayout {
    QString title;         // header task line
    int titleTop, projectTop, projectLeft, lineTop;
    bool hideAbsentInflows; // the short report leaves an absent inflow's rows empty
    // The pump band's line between the pump's data and the results, and
    // where the results' captions start.
    int pumpSplit, resultsLeft;
};

struct TDorvPageBands {
    TQRBand* TytulZbiornika = nullptr;
    TQRBand* ChildBandPompa = nullptr; // the pump's data and the results of the installed pumps
    std::array<TQRBand*, 3> Elementy{};
};

namespace DorvReportPage {

constexpr int BandWidth = 698;

// Sets the report's font and builds the page's bands on it; task points at the report's own pointer.
TDorvPageBands Build(TRaportPusty& report, const TDorvPageLayout& layout, const QPointer<TPPS_DorvZad>* task,
                     const TDorvReportHost* host);
// Per generation: the bands of the installed pumps and the window's refresh.
void Prepare(const TDorvPageBands& bands, TPPS_DorvZad* task, const TDorvReportHost& host);
// A field of n pumps' duty record; -1 ("brak") for every field when they
// have no duty point, whatever the record kept from an earlier pump.
double DutyValue(const TDorvWyniki& w, int n, double TDutyRecord::*field);

} // namespace DorvReportPage
