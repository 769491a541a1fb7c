/*
 * Lays out the report page on which a station's data, its tank, its pump and its discharge
 * elements are printed. Build creates a chain of bands, from the detail band through the pump band
 * to three element bands for one, two and three pumps running. Many of the values are given as
 * functions that read the task through the pointer passed to Build, so the page can be built
 * before the data is final. Prepare is meant for each generation: it refreshes the host and
 * enables the element bands that the number of pumps calls for.
 */
#include "DorvReportPage.h"

#include "StationReportRows.h"

#include "PodgladRaportU.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRShape.h"
#include "RaportPustyU.h"
#include "SysUtils.h"

#include <algorithm>

using namespace StationReport;

namespace DorvReportPage {

namespace {

using T = TPPS_DorvZad;
using TTask = QPointer<T>;

constexpr TSides AllSides{true, true, true, true};
constexpr int RowStep = 14;
constexpr int HeadingPointSize = 10; // section headings, bold blue
// A value ends at 218 + 70 = 288, four pixels before its unit.
const TColumnLayout StationColumn{.captionLeft = 6, .valueLeft = 218, .valueWidth = 70, .unitLeft = 292,
                                  .headingBold = true, .rowStep = RowStep, .headingStep = 18,
                                  .headingPointSize = HeadingPointSize};
// The station column moved right by 352 pixels, which puts it beyond the dividing line at 345.
const TColumnLayout TankColumn{.captionLeft = 358, .valueLeft = 570, .valueWidth = 70, .unitLeft = 644,
                               .headingBold = true, .rowStep = RowStep, .headingStep = 18,
                               .headingPointSize = HeadingPointSize};

// The host is captured by pointer for the filling time, so it must outlive the rows. The tank's
// name row has no value here, because BuildDetail prints the name itself in a wider field.
std::vector<TDataRow> TankRows(const TTask* z, const TDorvReportHost* host)
{
    const TTaskValues<T> of{z};
    std::vector<TDataRow> rows{{"Zbiornik", {}, {}, true}, {"Nazwa zbiornika", {}, {}}};
    for (TDataRow& row : TankLevelRows(z))
        rows.push_back(std::move(row));
    // The task is tested when the function runs, since the pointer may have become null after the
    // page was built.
    const auto filling = [z, host] { return *z ? FillingTime(*host, (*z)->Wyniki().TNap1V) : QString(); };
    rows.insert(rows.end(), {
        {"Wysokość retencyjna (robocza)", of([](T& t) { return t.HRet; }), "[ m ] "},
        {"Objętość retencyjna", of([](T& t) { return t.GetVret(); }), "[ m3 ]"},
        {"Czas napełniania", filling, "[ min ] "},
        {"Liczba pomp", of([](T& t) { return t.Li_Pomp; }, "0"), "[ - ]"},
        {"Dopuszczalna liczba włączeń", of([](T& t) { return t.GetAllowedStarts(); }, "0.00 "), "[ 1/h ] "},
    });
    return rows;
}

// Both groups go into one list, so the required data follow the nominal data directly, however
// many rows those have.
std::vector<TDataRow> PumpRows(const TTask* z)
{
    const TFlowText flow = M3hFlow(QStringLiteral("[m3/h]"));
    std::vector<TDataRow> rows{{"Nominalne parametry pompy", {}, {}, true}};
    for (TDataRow& row : NominalRows(z, flow))
        rows.push_back(std::move(row));
    rows.push_back({"Wymagane parametry pompy", {}, {}, true});
    for (TDataRow& row : RequiredRows(z, flow))
        rows.push_back(std::move(row));
    return rows;
}

std::vector<TResultRow> ResultRows(const TTask* z)
{
    // The namespace is spelled out because this wrapper has the same name as the function it
    // calls.
    return StationReport::ResultRows(
        TaskResults<T>(z, M3hFlow(QStringLiteral("[m3/h]")), QStringLiteral("Zużycie jednostkowe energii")));
}

void BuildHeader(TRaportPusty& report, const TDorvPageLayout& layout, const TTask* z)
{
    report.QRLogoFirmyTr->SetBounds(0, 4, 229, 57);
    report.QRAdresFirmy->SetBounds(417, 4, 277, 53);
    StationReport::BuildHeader(report,
                               {layout.title, layout.titleTop, layout.projectTop, layout.projectLeft, layout.lineTop},
                               [z] { return ProjectName(*z); });
}

// Child bands are linked by their parent, and the order of the links decides the order on the
// page.
TQRBand* Child(TRaportPusty& report, TQRBand* parent, int height)
{
    auto* band = new TQRBand(&report, rbChild, height);
    band->SetParentBand(parent);
    return band;
}

TQRBand* BuildDetail(TRaportPusty& report, const TDorvPageLayout& layout, const TTask* z,
                     const TDorvReportHost* host)
{
    auto* band = new TQRBand(&report, rbDetail, 262);
    // The top side is left open, unlike in the pump band, which is framed all round.
    FrameBand(band, BandWidth, {.left = true, .right = true, .bottom = true});
    (new TQRShape(band, qrsVertLine))->SetBounds(345, 0, 1, 262);
    std::vector<TDataRow> station{{"Dane przepompowni", {}, {}, true}};
    for (TDataRow& row : StationRows(z, M3hFlow(QStringLiteral("[ m3/h ] "))))
        station.push_back(std::move(row));
    // Each builder returns the height at which the next rows start, so the rows of inflows 2 and 3
    // follow the station's data whatever its length. The tank column starts again from 4.
    int top = BuildDataColumn(band, StationColumn, 4, station);
    top = BuildInflowRows(band, StationColumn, top, 2, z, layout.hideAbsentInflows);
    BuildInflowRows(band, StationColumn, top, 3, z, layout.hideAbsentInflows);
    BuildDataColumn(band, TankColumn, 4, TankRows(z, host));
    // The tank's name is left-aligned after its caption.
    Value(band, 506, 4 + TankColumn.headingStep, 180, [z] { return *z ? (*z)->GetNazwaZbiornika() : QString(); },
          Qt::AlignLeft);
    return band;
}

// The pump's type over the band; its nominal and required data left of
// the split, the results of the installed pumps right of it.
TQRBand* BuildPump(TRaportPusty& report, TQRBand* parent, const TDorvPageLayout& layout, const TTask* z)
{
    TQRBand* band = Child(report, parent, 200);
    FrameBand(band, BandWidth, AllSides);
    Text(band, 180, 1, QStringLiteral("Typ pompy:"), 12, false, Qt::blue);
    Emphasize(Value(band, 316, 1, 370, TTaskValues<T>{z}.PumpName(), Qt::AlignLeft), 12, false, Qt::blue);
    Line(band, qrsHorLine, 0, 20, BandWidth, 1);
    Line(band, qrsVertLine, layout.pumpSplit, 20, 1, band->Height() - 20);
    // The columns are measured back from the split. With a split at 340 the values run from 207 to
    // 277 and the units start at 285, so moving the split moves them along.
    BuildDataColumn(band, {.captionLeft = 6, .valueLeft = layout.pumpSplit - 133, .valueWidth = 70,
                           .unitLeft = layout.pumpSplit - 55, .headingBold = true, .rowStep = 16, .headingStep = 22,
                           .headingPointSize = HeadingPointSize},
                    26, PumpRows(z));
    // The three result columns start at 385, 465 and 545; the last one ends at 615, clear of the
    // units at 640. A column is shown when at least that many pumps are installed, so with two
    // pumps the third stays out.
    const TResultsLayout results{.heading = QStringLiteral("Rzeczywiste parametry pracy"),
                                 .captionLeft = layout.resultsLeft, .headingBold = true, .firstColumn = 385,
                                 .columnStep = 80, .headingPointSize = HeadingPointSize, .columnsTop = 43,
                                 .rowStep = 15, .valueWidth = 70, .unitLeft = 640, .headingLeft = 435,
                                 .headingTop = 25, .valueAlign = Qt::AlignHCenter,
                                 .shown = [z](int n) { return *z && (*z)->Li_Pomp >= n; }};
    BuildResultsBand(band, results, 3, 0, ResultRows(z));
    return band;
}

// Where the element band of n pumps running puts its parts: the first
// carries the section heading, the others start that much higher, a
// little below their top so a table that begins a page stands clear of
// the page header.
TElementBandLayout ElementLayout(int n)
{
    // For one pump the flow line stands at 26 and the rows at 62; for two or three they stand at 4
    // and 40, as there is no heading to leave room for.
    const int shift = n == 1 ? 0 : -22;
    TElementBandLayout layout;
    layout.heading = n == 1 ? QStringLiteral("Elementy układu tłocznego") : QString();
    layout.headingPointSize = HeadingPointSize;
    layout.headingBold = true;
    layout.flowTop = 26 + shift;
    layout.captionsTop = 46 + shift;
    layout.rowsTop = 62 + shift;
    layout.rowsHeight = 76;
    return layout;
}

// A task that is gone gives an empty table. Otherwise n, from 1 to 3, picks both the riser's
// results and the duty flow for that many pumps running, so the riser's row belongs to the same
// case as the pipeline's.
TElementTable ElementsOf(T* task, int n)
{
    if (!task)
        return {};
    const TDorvWyniki& w = task->Wyniki();
    const TDorvRiser& pion = w.pion[size_t(n - 1)];
    // The riser's diameter is turned from metres into millimetres, so 0.1 is given as 100.00.
    const TRiserRow riser{task->TypPioStr,
                          FormatOrBrak([task] { return task->GetPionDw() * 1000; }, QStringLiteral("0.00")), n, pion.H,
                          pion.V};
    return ElementTable(task->StoredKopTlocz(), DutyValue(w, n, &TDutyRecord::Qc), riser, 0);
}

} // namespace

double DutyValue(const TDorvWyniki& w, int n, double TDutyRecord::*field)
{
    // The records are counted from zero, so n must lie between 1 and 3. Passing the field as a
    // member pointer lets one test of found() serve whichever value is asked for.
    const TDutyRecord& record = w.pump[size_t(n - 1)];
    return record.found() ? record.*field : -1;
}

// The bands keep functions that use task and host later, so both must live as long as the report
// does.
TDorvPageBands Build(TRaportPusty& report, const TDorvPageLayout& layout, const QPointer<TPPS_DorvZad>* task,
                     const TDorvReportHost* host)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    report.SetFont(font);
    TDorvPageBands bands;
    BuildHeader(report, layout, task);
    bands.TytulZbiornika = BuildDetail(report, layout, task, host);
    bands.ChildBandPompa = BuildPump(report, bands.TytulZbiornika, layout, task);
    TQRBand* parent = bands.ChildBandPompa;
    const char* const titles[] = {"Pracuje 1 pompa", "Pracują 2 pompy", "Pracują 3 pompy"};
    for (int n = 1; n <= 3; ++n) {
        const TElementBandLayout elements = ElementLayout(n);
        // The heights fit ElementLayout: the rows end at 62 + 76 = 138 of 142 with the heading and
        // at 40 + 76 = 116 of 116 without it. A change to one needs a change to the other.
        TQRBand* band = Child(report, parent, n == 1 ? 142 : 116);
        BuildElementBand(band, [task, n] { return ElementsOf(*task, n); }, elements);
        Emphasize(Text(band, 480, elements.flowTop, QString::fromUtf8(titles[n - 1])), 0, true);
        // The new band becomes the parent of the next, which keeps the tables in the order of one,
        // two and three pumps.
        bands.Elementy[size_t(n - 1)] = parent = band;
    }
    return bands;
}

void Prepare(const TDorvPageBands& bands, TPPS_DorvZad* task, const TDorvReportHost& host)
{
    // The refresh comes first, since it may change the number of pumps read below.
    if (host.refresh)
        host.refresh();
    // The count is held between 1 and 3, so 0 or a missing task still leaves the first table and 5
    // gives three. The loop sets all three bands, so one disabled by an earlier generation is
    // enabled again when needed.
    const int pumps = task ? std::clamp(int(task->Li_Pomp), 1, 3) : 1;
    for (int n = 1; n <= 3; ++n)
        bands.Elementy[size_t(n - 1)]->SetEnabled(n <= pumps);
}

} // namespace DorvReportPage
