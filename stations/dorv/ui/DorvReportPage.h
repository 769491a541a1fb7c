#pragma once
// The first page both Dorv reports print: header, station and tank data,
// the chosen pump with the results of one to three pumps and the discharge
// elements with the riser first, one table per number of pumps running.
#include "PPS_DorvZad.h"

#include <QPointer>
#include <functional>

class QPainter;
class QRect;
class TQRBand;
class TRaportPusty;

// What the report asks of the window that hosts it; every hook may be empty
// (a report built from a task alone).
struct TDorvReportHost {
    // Brings the window's starts chart, results and tank tabs up to date.
    std::function<void()> refresh;
    // The text of the window's filling-time label.
    std::function<QString()> fillingTime;
    // The window's head and power diagrams.
    std::function<void(const QRect& area, QPainter& canvas)> paintHead, paintPower;
};

struct TDorvPageLayout {
    QString title;         // header task line
    int titleTop, projectTop, projectLeft, lineTop;
    bool hideAbsentInflows; // the short report leaves an absent inflow's rows empty
};

struct TDorvPageBands {
    TQRBand* TytulZbiornika = nullptr;
    TQRBand* ChildBandPompa = nullptr;
    std::array<TQRBand*, 3> Wyniki{}; // results of the installed pumps: one enabled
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
// "Nieprzejazdowa" for a tank under a green area, else "Przejazdowa".
QString Konstrukcja(const TPPS_DorvZad& task);
// The filling time shown by the window, else the task's first band at Qs.
QString FillingTime(const TPPS_DorvZad& task, const TDorvReportHost& host);

} // namespace DorvReportPage
