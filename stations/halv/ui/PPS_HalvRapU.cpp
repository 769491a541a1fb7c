/*
 * Lays out the printed report of one Halv task as a chain of bands: station and tank data, pump,
 * pipeline elements for one to three running pumps, diagrams and the tank picture. The constructor
 * builds them in that order because each child band names an earlier one as its parent. Values are
 * mostly passed as functions that read the task through a guarded pointer, which turns null when
 * the task is deleted. At generation time the OnNeedData handler refreshes the host, enables the
 * element bands for the pump count and loads the picture.
 */
#include "PPS_HalvRapU.h"

#include "HalvTables.h"
#include "PPS_HalvZad.h"
#include "StationReportRows.h"
#include "StationUiRoutines.h"

#include "Picture.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "SysUtils.h"

#include <QFontMetrics>
#include <algorithm>

using namespace StationReport;

namespace {

using T = TPPS_HalvZad;
using TTask = QPointer<T>;

constexpr char Maker[] = "HALV";
// Split is the x of the line between the two columns: the left one has its units at 292, the right
// one starts at 358. FirstRow lies below the rule drawn at 24.
constexpr int BandWidth = 698, Split = 345, FirstRow = 33, RowStep = 14;
const TColumnLayout StationColumn{.captionLeft = 6, .valueLeft = 218, .valueWidth = 70, .unitLeft = 292,
                                  .rowStep = RowStep};
// The value ends at 490 + 150 = 640, 4 px before its unit, as in the left column, where 218 + 70 =
// 288 and the unit stands at 292.
const TColumnLayout TankColumn{.captionLeft = 358, .valueLeft = 490, .valueWidth = 150, .unitLeft = 644,
                               .rowStep = RowStep};

// A section heading centred over [left, right).
void Heading(TQRBand* band, int left, int right, int top, const QString& text)
{
    TQRLabel* label = Text(band, left, top, text, 10, true, Qt::blue);
    // The label starts at left and spans the whole range, so centring works within it: from 345 to
    // 698 it is 353 wide.
    label->SetWidth(right - left);
    label->SetAlignment(Qt::AlignHCenter);
}

// A value of the second or third retention band; "Brak" below that many pumps.
std::function<QString()> FromPumps(const TTask* z, int pumps, std::function<double(T&)> value)
{
    // Holds the address of the report's pointer rather than a copy of the task's, so the pump
    // count is read at each call. With one pump, a row for 2 gives "Brak"; with two it gives the
    // value.
    return [z, pumps, text = TTaskValues<T>{z}(std::move(value))] {
        return *z && (*z)->Li_Pomp < pumps ? QStringLiteral("Brak") : text();
    };
}

// The element band of n pumps running: the first carries the section
// heading, the others start that much higher.
TElementBandLayout ElementLayout(int n)
{
    // Bands 2 and 3 have no heading and start 24 px higher: rows at 86 instead of 110.
    // BuildElements makes them 24 px lower to match, 248 against 272, so 12 px stay free under the
    // rows in either case.
    const int shift = n == 1 ? 0 : -24;
    TElementBandLayout layout;
    layout.heading = n == 1 ? QStringLiteral("ELEMENTY UKŁADU TŁOCZNEGO") : QString();
    layout.headingLeft = 240;
    layout.headingPointSize = 10;
    layout.headingBold = true;
    layout.flowCaption = QStringLiteral("WYDAJNOŚĆ OBLICZENIOWA Q =");
    layout.flowTop = 36 + shift;
    layout.captionsTop = 88 + shift;
    layout.rowsTop = 110 + shift;
    layout.rowsHeight = 150;
    // Pairs of left edge and width with 8 px between columns; the last ends at 564 + 130 = 694,
    // inside the band's 698.
    layout.columns = {{{4, 24}, {36, 232}, {276, 48}, {332, 128}, {468, 88}, {564, 130}}};
    layout.ruled = true;
    layout.width = BandWidth;
    return layout;
}

} // namespace

TPPS_HalvRap::TPPS_HalvRap(TPPS_HalvZad& task, QWidget* window, QObject* owner, TReportHost host)
    : TRaportPusty(owner), zad_(&task), window_(window), host_(std::move(host))
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    SetFont(font);
    BuildHeader();
    BuildData();
    BuildPump();
    BuildElements();
    BuildDiagramPage();
    BuildPicture();
    // The engine asks twice per generation: details, then no more.
    OnNeedData = [this, first = true](bool& more) mutable {
        if (first)
            QRLabelFormPompaNeedData();
        // The first call answers true and clears the flag, the second answers false and sets it
        // again, so the next generation starts afresh.
        more = first;
        first = !first;
    };
}

void TPPS_HalvRap::BuildHeader()
{
    StationReport::BuildHeader(*this,
                               {QStringLiteral("ZADANIE: Przepompownia ścieków Typ HALVORN'"), 72, 94, 94, 68},
                               [this] { return ProjectName(zad_); });
    TQRLabel* firm = Text(Naglowek, 12, 20, QStringLiteral("HALVORN Polska"), 18, true);
    // The width is measured from the caption in its own font, because the address and the logo are
    // placed from this label's right edge.
    firm->SetWidth(QFontMetrics(firm->Font()).horizontalAdvance(firm->Caption()) + 4);
    // Right of the firm's name the maker's address at the size it is drawn
    // for (small print stays readable), then the logo up to the right edge.
    constexpr int kGap = 8, kRight = 691;
    const QRect address(firm->BoundsRect().right() + kGap, 8, 240, 56);
    QRAdresFirmy->SetBounds(address.left(), address.top(), address.width(), address.height());
    // The logo takes what is left up to 691, so a longer firm name narrows it. With the address at
    // 260, its right() is 499, the logo starts at 507 and is 184 wide.
    const int logoLeft = address.right() + kGap;
    QRLogoFirmyTr->SetBounds(logoLeft, 14, kRight - logoLeft, 43);
}

void TPPS_HalvRap::BuildData()
{
    TytulZbiornika = new TQRBand(this, rbDetail, 513);
    TQRBand* band = TytulZbiornika;
    FrameBand(band, BandWidth, {.left = true, .right = true, .bottom = true});
    Line(band, qrsVertLine, Split, 0, 1, band->Height());
    Heading(band, 0, Split, 4, QStringLiteral("DANE PRZEPOMPOWNI"));
    Heading(band, Split, BandWidth, 4, QStringLiteral("DANE ZBIORNIKA"));
    Line(band, qrsHorLine, 0, 24, BandWidth, 1);
    // The returned top is where the next block begins, so the rows for two and three pumps follow
    // on without fixed positions.
    int top = BuildDataColumn(band, StationColumn, FirstRow, StationRows(&zad_, UserFlow()));
    top = BuildInflowRows(band, StationColumn, top, 2, &zad_, false);
    BuildInflowRows(band, StationColumn, top, 3, &zad_, false);
    // The tank column and the cabinet are drawn into this same band, so both need TytulZbiornika
    // to exist.
    BuildTankColumn();
    BuildCabinet();
}

void TPPS_HalvRap::BuildTankColumn()
{
    const TTask* z = &zad_;
    const TTaskValues<T> of{z};
    std::vector<TDataRow> rows{
        {"Nazwa zbiornika", [z] { return *z ? (*z)->GetNazwaZbiornika() : QString(); }, {}},
        {"Materiał zbiornika", {}, {}},
    };
    for (TDataRow& row : TankLevelRows(z))
        rows.push_back(std::move(row));
    // The filling time is worked out when the row is read, from the results as they are then;
    // without a task the text is empty.
    const auto filling = [this] { return zad_ ? FillingTime(host_, zad_->Wyniki().TNap1) : QString(); };
    // Retention heights 2 and 3 are differences of neighbouring maximum levels: HMax1 of 1.2 and
    // HMax2 of 1.5 give 0.3. They read "Brak" when the station has fewer pumps.
    rows.insert(rows.end(), {
        {"Wysokość retencyjna 1 (podstawowa)", of([](T& t) { return t.HRet; }), "[ m ] "},
        {"Objętość retencyjna 1 (podstawowa)", of([](T& t) { return t.GetVret1(); }), "[ m3 ]"},
        {"Czas napełniania 1", filling, "[ min ] "},
        {"Wysokość retencyjna 2", FromPumps(z, 2, [](T& t) { return t.HMax2 - t.HMax1; }), "[ m ]"},
        {"Objętość retencyjna 2", FromPumps(z, 2, [](T& t) { return t.GetVret2(); }), "[ m3 ]"},
        {"Wysokość retencyjna 3", FromPumps(z, 3, [](T& t) { return t.HMax3 - t.HMax2; }), "[ m ]"},
        {"Objętość retencyjna 3", FromPumps(z, 3, [](T& t) { return t.GetVret3(); }), "[ m3 ]"},
        {"Liczba pomp", of([](T& t) { return t.Li_Pomp; }, "0"), "[ - ]"},
        {"Dopuszczalna liczba włączeń", of([](T& t) { return t.GetAllowedStarts(); }, "0.00 "), "[ 1/h ] "},
    });
    // The column has to end above the cabinet's line at 368. From 33 at 14 px a row, 23 rows end
    // at 355, which leaves 12 for TankLevelRows beside the 11 listed here.
    BuildDataColumn(TytulZbiornika, TankColumn, FirstRow, rows);
}

void TPPS_HalvRap::BuildCabinet()
{
    TQRBand* band = TytulZbiornika;
    Line(band, qrsHorLine, Split, 368, BandWidth - Split, 1);
    Heading(band, Split, BandWidth, 377, QStringLiteral("SZAFA STERUJĄCO-ZASILAJĄCA"));
    Line(band, qrsHorLine, Split, 400, BandWidth - Split, 1);
    // Turns a text field of the task into a row function, which gives an empty string once the
    // task is gone.
    const auto text = [this](QString T::*field) {
        return [this, field] { return zad_ ? (*zad_).*field : QString(); };
    };
    // Six rows from 406 end at 490, within the band's height of 513.
    BuildDataColumn(band, TankColumn, 406,
                    {
                        {"Typ", [this] {
                             if (!zad_)
                                 return QString();
                             // Only the type is replaced by "brak" when empty; the other cabinet
                             // rows then stay blank.
                             return zad_->Sterownik.isEmpty() ? QStringLiteral("brak") : zad_->Sterownik;
                         }, {}},
                        {"Zasilanie", text(&T::Sterownik_Zas), {}},
                        {"Prąd maksymalny ", text(&T::Sterownik_Imax), "[ A ]"},
                        {"Prąd minimalny", text(&T::Sterownik_Imin), "[ A ]"},
                        {"Rodzaj czujnika poziomu", text(&T::Sterownik_Czuj), {}},
                        {"Sposób montażu", text(&T::Sterownik_Mont), {}},
                    });
}

void TPPS_HalvRap::BuildPump()
{
    ChildBandPompa = new TQRBand(this, rbChild, 207);
    ChildBandPompa->SetParentBand(TytulZbiornika);
    TQRBand* band = ChildBandPompa;
    FrameBand(band, BandWidth, {true, true, true, true});
    Line(band, qrsVertLine, Split, 0, 1, band->Height());
    Line(band, qrsHorLine, 0, 20, BandWidth, 1);
    // This line and the next cover the left half only and enclose the heading of the required
    // values at 118, leaving the right half free for the results.
    Line(band, qrsHorLine, 0, 112, Split, 1);
    Line(band, qrsHorLine, 0, 140, Split, 1);
    Text(band, 6, 3, QStringLiteral("NOMINALNE PARAMETRY POMPY"), 10, true, Qt::blue);
    Text(band, 6, 32, QStringLiteral("Typ pompy:"));
    Value(band, 68, 32, 270, TTaskValues<T>{&zad_}.PumpName(), Qt::AlignLeft);
    const TColumnLayout left{.captionLeft = 6, .valueLeft = 97, .valueWidth = 45, .unitLeft = 147, .rowStep = 16};
    const TFlowText flow = UserFlow();
    // From 48 at 16 px a row, four rows just reach the line at 112.
    BuildDataColumn(band, left, 48, NominalRows(&zad_, flow));
    Text(band, 6, 118, QStringLiteral("WYMAGANE PARAMETRY POMPY"), 10, true, Qt::blue);
    std::vector<TDataRow> required = RequiredRows(&zad_, flow);
    // The geometric head of the duty point, as the data tab shows it.
    required.push_back({"Geom. wys. podn.", TTaskValues<T>{&zad_}([](T& t) { return t.GetHg(); }), "[m]"});
    BuildDataColumn(band, left, 146, required);

    const TTask* z = &zad_;
    // The three value columns start at 488, 543 and 598; the last ends at 643, before the units at
    // 650. Column n shows only if the station has at least n pumps, and none shows without a task.
    const TResultsLayout results{.heading = QStringLiteral("RZECZYWISTE PARAMETRY POMPY"), .captionLeft = 361,
                                 .headingBold = true, .firstColumn = 488, .columnStep = 55,
                                 .headingPointSize = 10, .columnsTop = 26, .rowStep = 16, .valueWidth = 45,
                                 .unitLeft = 650, .shown = [z](int n) { return *z && (*z)->Li_Pomp >= n; }};
    BuildResultsBand(band, results, 3, 0,
                     ResultRows(TaskResults<T>(z, flow, QStringLiteral("Zużycie jed. energii"))));
}

void TPPS_HalvRap::BuildElements()
{
    const char* const titles[] = {"Pracuje 1 pompa", "Pracują 2 pompy", "Pracują 3 pompy"};
    TQRBand* parent = ChildBandPompa;
    for (int n = 1; n <= 3; ++n) {
        auto* band = new TQRBand(this, rbChild, n == 1 ? 272 : 248);
        band->SetParentBand(parent);
        // Only the first element band opens a new page; the other two follow it.
        band->SetForceNewPage(n == 1);
        const TElementBandLayout layout = ElementLayout(n);
        BuildElementBand(band, [this, n]() -> TElementTable {
            if (!zad_)
                return {};
            // The riser array counts from 0 while Qc takes the number of running pumps, so two
            // pumps use pion[1] and Qc(2).
            const THalvRiser& pion = zad_->Wyniki().pion[size_t(n - 1)];
            const TRiserRow riser{zad_->TypPioStr,
                                  FormatOrBrak([this] { return zad_->GetPionDw() * 1000; }, QStringLiteral("0.00")),
                                  n, pion.H, pion.V};
            return ElementTable(zad_->StoredKopTlocz(), zad_->Wyniki().Qc(n), riser, 1);
        }, layout);
        TQRLabel* title = Text(band, 180, layout.flowTop + 22, QString::fromUtf8(titles[n - 1]), 0, true);
        title->SetWidth(200);
        title->SetAlignment(Qt::AlignHCenter);
        // Keeps the band for later switching and makes it the parent of the next, so the bands
        // print in the order 1, 2, 3.
        ChildBandElementy[size_t(n - 1)] = parent = band;
    }
}

void TPPS_HalvRap::BuildDiagramPage()
{
    ChildBandCharakterystyki = new TQRBand(this, rbChild, 900);
    ChildBandCharakterystyki->SetParentBand(ChildBandElementy[2]);
    ChildBandCharakterystyki->SetForceNewPage(true);
    BuildDiagramBoxes(ChildBandCharakterystyki, &host_, 455);
    // The diagram column takes the first pump record, or null when the task is gone.
    BuildDiagramColumn<T>(ChildBandCharakterystyki, &zad_, UserFlow(), [this]() -> const TDutyRecord* {
        return zad_ ? &zad_->Wyniki().pump[0] : nullptr;
    }, 379, 10);
}

void TPPS_HalvRap::BuildPicture()
{
    QRChildBandZbiornik = new TQRBand(this, rbChild, 864);
    QRChildBandZbiornik->SetParentBand(ChildBandCharakterystyki);
    Pompownia = new TQRImage(QRChildBandZbiornik);
    Pompownia->SetBounds(98, 56, 537, 561);
    const TTaskValues<T> of{&zad_};
    // The positions are in band coordinates and all lie on the picture, which covers 98 to 635
    // across and 56 to 617 down. If the picture moves, they must move by the same amount.
    const struct {
        int left, top;
        std::function<double(T&)> value;
    } marks[] = {{173, 122, [](T& t) { return t.Rz_terenu + t.GetH2(); }}, {541, 141, [](T& t) { return t.Rz_terenu; }},
                 {173, 278, [](T& t) { return t.Rz_tlocz; }},                {103, 320, [](T& t) { return t.Hzb; }},
                 {541, 325, [](T& t) { return t.Rz_terenu - t.Rz_dna; }},    {491, 345, [](T& t) { return t.Rz_dopl; }},
                 {154, 392, [](T& t) { return t.Rz_tlocz - t.Rz_dna; }},     {433, 402, [](T& t) { return t.Rz_min; }},
                 {486, 402, [](T& t) { return t.Hdop; }},                    {431, 460, [](T& t) { return t.GetHmin(); }}};
    for (const auto& m : marks)
        Value(QRChildBandZbiornik, m.left, m.top, 60, of(m.value), Qt::AlignLeft);
}

void TPPS_HalvRap::QRLabelFormPompaNeedData()
{
    // The host refreshes first, so that the pump count and tank type below are the current ones.
    if (host_.refresh)
        host_.refresh();
    // Kept within 1 to 3 to match the three element bands; a count of 0, or no task, is treated as
    // one pump.
    const int pumps = zad_ ? std::clamp(int(zad_->Li_Pomp), 1, 3) : 1;
    // Band 1 is never switched off. The others are set both ways, so a report generated again
    // after a change from one pump to three gets them back.
    for (int n = 2; n <= 3; ++n)
        ChildBandElementy[size_t(n - 1)]->SetEnabled(n <= pumps);
    TPicture picture;
    const QString file = zad_ ? HalvTables::StationPicture(zad_->TypZbStr) : QString();
    if (!file.isEmpty())
        LoadProducerPicture(picture, file, QString::fromLatin1(Maker));
    // Set even when no file was found, so an empty picture replaces the one from an earlier
    // generation.
    Pompownia->SetPicture(picture.Image());
}
