#include "DorvReportPage.h"

#include "StationReport.h"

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
const TColumnLayout StationColumn{.captionLeft = 6, .valueLeft = 218, .valueWidth = 70, .unitLeft = 292,
                                  .headingBold = true, .rowStep = RowStep};
const TColumnLayout TankColumn{.captionLeft = 358, .valueLeft = 570, .valueWidth = 70, .unitLeft = 644,
                               .headingBold = true, .rowStep = RowStep};

std::vector<TDataRow> StationRows(const TTask* z)
{
    const TTaskValues<T> of{z};
    return {
        {"Dane przepompowni", {}, {}, true},
        {"Maksymalny dopływ ścieków", of([](T& t) { return t.Qs; }), "[ m3/h ] "},
        {"Rzędna terenu", of([](T& t) { return t.Rz_terenu; }), "[ m ] "},
        {"Konstrukcja", [z] { return *z ? Konstrukcja(**z) : QString(); }, {}},
        {"Rzędna rurociągu tłocznego", of([](T& t) { return t.Rz_tlocz; }), "[ m ] "},
        {"Rzędna odbiornika", of([](T& t) { return t.Rz_kolt; }), "[ m ] "},
        {"Ciśnienie w odbiorniku (kolektorze)", of([](T& t) { return t.Pzt; }), "[ MPa ] "},
        {"Średnica rurociągu dopływowego 1", of([](T& t) { return t.GetDrd1() * 1000; }, "0"), "[ mm ] "},
        {"Rzędna dna rurociągu dopływowego 1", of([](T& t) { return t.Rz_dopl; }), "[ m ] "},
        {"Kąt rurociągu dopływowego 1", of([](T& t) { return t.Kat1; }, "0"), "[ ° ]"},
    };
}

// The three rows of the second or third inflow. Absent, the full report
// prints "Brak" and two empty values; the short report prints none of
// its nine labels.
int BuildInflowRows(TQRBand* band, int top, int index, const TTask* z, bool hideAbsent)
{
    bool T::*present = index == 2 ? &T::CzyDopl2 : &T::CzyDopl3;
    const auto has = [z, present] { return *z && (**z).*present; };
    const TTaskValues<T> of{z};
    const struct {
        QString caption;
        std::function<QString()> value;
        QString absent, unit;
    } rows[] = {
        {QStringLiteral("Średnica rurociągu dopływowego %1").arg(index),
         of([index](T& t) { return (index == 2 ? t.GetDrd2() : t.GetDrd3()) * 1000; }, "0"),
         QStringLiteral("Brak"), QStringLiteral("[ mm ]")},
        {QStringLiteral("Rzędna dna rurociągu dopływowego %1").arg(index),
         of([index](T& t) { return index == 2 ? t.Rz_dopl2 : t.Rz_dopl3; }), {}, QStringLiteral("[ m ]")},
        {QStringLiteral("Kąt rurociągu dopływowego %1").arg(index),
         of([index](T& t) { return index == 2 ? t.Kat2 : t.Kat3; }, "0"), {}, QStringLiteral("[ ° ]")},
    };
    for (const auto& row : rows) {
        const auto shown = [has, hideAbsent](const QString& text) { return has() || !hideAbsent ? text : QString(); };
        Value(band, StationColumn.captionLeft, top, 210, [shown, c = row.caption] { return shown(c); }, Qt::AlignLeft);
        Value(band, StationColumn.valueLeft, top, StationColumn.valueWidth,
              [has, hideAbsent, row] { return has() ? row.value() : hideAbsent ? QString() : row.absent; });
        Value(band, StationColumn.unitLeft, top, 50, [shown, u = row.unit] { return shown(u); }, Qt::AlignLeft);
        top += RowStep;
    }
    return top;
}

std::vector<TDataRow> TankRows(const TTask* z, const TDorvReportHost* host)
{
    const TTaskValues<T> of{z};
    return {
        {"Zbiornik", {}, {}, true},
        {"Nazwa zbiornika", {}, {}},
        {"Rzędna pokrywy zbiornika", of([](T& t) { return t.GetRz_pokrywy(); }), "[ m ] "},
        {"Rzędna posadowienia zbiornika", of([](T& t) { return t.GetRz_posadowienia(); }), "[ m ] "},
        {"Wysokość zbiornika", of([](T& t) { return t.Hzb; }), "[ m ] "},
        {"Średnica zbiornika", of([](T& t) { return t.GetDzb(); }), "[ m ] "},
        {"Rzędna alarmowa", of([](T& t) { return t.Rz_alarm; }), "[ m ]"},
        {"Rzędna górnego poziomu ścieków", of([](T& t) { return t.Rz_max; }), "[ m ] "},
        {"Rzędna dolnego poziomu ścieków", of([](T& t) { return t.Rz_min; }), "[ m ] "},
        {"Rzędna dna zbiornika", of([](T& t) { return t.Rz_dna; }), "[ m ] "},
        {"Zapas alarmowy", of([](T& t) { return t.HAlarm; }), "[ m ] "},
        {"Wysokość retencyjna (robocza)", of([](T& t) { return t.HRet; }), "[ m ] "},
        {"Objętość retencyjna", of([](T& t) { return t.GetVret(); }), "[ m3 ]"},
        {"Czas napełniania", [z, host] { return *z ? FillingTime(**z, *host) : QString(); }, "[ min ] "},
        {"Liczba pomp", of([](T& t) { return t.Li_Pomp; }, "0"), "[ - ]"},
        {"Dopuszczalna liczba włączeń", of([](T& t) { return t.GetAllowedStarts(); }, "0.00 "), "[ 1/h ] "},
    };
}

std::vector<TDataRow> PumpRows(const TTask* z)
{
    const TTaskValues<T> of{z};
    const auto speed = [z] {
        TPompa* pump = *z ? (*z)->GetSelectedPompa() : nullptr;
        return pump ? FormatFloat(QStringLiteral("0"), pump->GetN()) : QString();
    };
    return {
        {"Nominalne parametry pompy", {}, {}, true},
        {"Wydajność ", of.Pump([](T&, TPompa& p) { return p.GetQn(); }), "[m3/h]"},
        {"Podnoszenie ", of.Pump([](T&, TPompa& p) { return p.GetHn(); }), "[m]"},
        {"Moc ", of.Pump([](T&, TPompa& p) { return p.GetPn(); }), "[kW]"},
        {"Obroty pompy", speed, "[obr/min]"},
        {"Wymagane parametry pompy", {}, {}, true},
        {"Wydajność ", of([](T& t) { return t.GetQw(); }), "[m3/h]"},
        {"Podnoszenie ", of([](T& t) { return t.GetHw(); }), "[m]"},
    };
}

// -1 ("brak") for a time or count that does not apply.
double Positive(double v) { return v > 0 ? v : -1; }

std::vector<TResultRow> ResultRows(const TTask* z)
{
    const auto duty = [z](double TDutyRecord::*field) {
        return [z, field](int n) { return *z ? DutyValue((*z)->Wyniki(), n, field) : -1.0; };
    };
    const auto time = [z](int n) {
        if (!*z)
            return -1.0;
        const TDorvWyniki& w = (*z)->Wyniki();
        const double hours[] = {w.TOpr1V, w.TOpr2, w.TOpr3};
        return w.pump[size_t(n - 1)].found() && hours[n - 1] > 0 ? hours[n - 1] * 60 : -1.0;
    };
    const auto starts = [z](int n) {
        if (!*z)
            return -1.0;
        const T& t = **z;
        if (!t.Wyniki().pump[size_t(n - 1)].found())
            return -1.0;
        return Positive(n == 1 ? t.GetMaxStarts1() : n == 2 ? t.GetMaxStarts2() : t.GetMaxStarts3());
    };
    return {
        {QStringLiteral("Wydajność pompowni"), duty(&TDutyRecord::Qc), "0.00", "[m3/h]"},
        {QStringLiteral("Wydajność pompy"), duty(&TDutyRecord::Q), "0.00", "[m3/h]"},
        {QStringLiteral("Wysokość podnoszenia"), duty(&TDutyRecord::H), "0.00", "[m]"},
        {QStringLiteral("Moc pobierana z sieci"), duty(&TDutyRecord::Pel), "0.00", "[kW]"},
        {QStringLiteral("Sprawność agregatu"), duty(&TDutyRecord::EtaA), "0.00", "[ - ]"},
        {QStringLiteral("Czas pompowania"), time, "0.00 ", "[min]"},
        {QStringLiteral("Liczba włączeń"), starts, "0.00 ", "[1/h]"},
        {QStringLiteral("Zużycie jednostkowe energii"), duty(&TDutyRecord::Ejed), "0.0000 ", "[kWh/m3]"},
        {QStringLiteral("Koszt jednostkowy"), duty(&TDutyRecord::Kjed), "0.0000 ", "[zł/m3]"},
    };
}

QFont HeaderFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(11);
    return font;
}

void BuildHeader(TRaportPusty& report, const TDorvPageLayout& layout, const TTask* z)
{
    TQRBand* header = report.Naglowek;
    header->SetHeight(121);
    report.QRLogoFirmyTr->SetBounds(0, 4, 229, 57);
    report.QRAdresFirmy->SetBounds(417, 4, 277, 53);
    FrameBand(header, BandWidth, AllSides);
    (new TQRShape(header, qrsHorLine))->SetBounds(0, layout.lineTop, BandWidth, 1);
    Text(header, 0, layout.titleTop, layout.title)->SetWidth(BandWidth);
    Text(header, 0, layout.projectTop, layout.title.startsWith(u' ') ? QStringLiteral("   PROJEKT:")
                                                                     : QStringLiteral("PROJEKT:"));
    for (TQRPrintable* label : header->findChildren<TQRLabel*>())
        label->SetFont(HeaderFont());
    Value(header, layout.projectLeft, layout.projectTop, 590, [z] { return ProjectName(*z); }, Qt::AlignLeft)
        ->SetFont(HeaderFont());
    report.TytulNaPustym->SetHeight(0);
}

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
    FrameBand(band, BandWidth, {.left = true, .right = true, .bottom = true});
    (new TQRShape(band, qrsVertLine))->SetBounds(345, 0, 1, 262);
    int top = BuildDataColumn(band, StationColumn, 4, StationRows(z));
    top = BuildInflowRows(band, top, 2, z, layout.hideAbsentInflows);
    BuildInflowRows(band, top, 3, z, layout.hideAbsentInflows);
    BuildDataColumn(band, TankColumn, 4, TankRows(z, host));
    // The tank's name is left-aligned after its caption.
    Value(band, 506, 4 + TankColumn.headingStep, 180, [z] { return *z ? (*z)->GetNazwaZbiornika() : QString(); },
          Qt::AlignLeft);
    return band;
}

TQRBand* BuildPump(TRaportPusty& report, TQRBand* parent, const TTask* z)
{
    TQRBand* band = Child(report, parent, 200);
    FrameBand(band, BandWidth, AllSides);
    Text(band, 180, 1, QStringLiteral("Typ pompy:"), 12, false, Qt::blue);
    Emphasize(Value(band, 316, 1, 370, TTaskValues<T>{z}.PumpName(), Qt::AlignLeft), 12, false, Qt::blue);
    (new TQRShape(band, qrsHorLine))->SetBounds(0, 20, BandWidth, 1);
    BuildDataColumn(band, {.captionLeft = 6, .valueLeft = 380, .valueWidth = 70, .unitLeft = 460,
                           .headingBold = true, .rowStep = 16, .headingStep = 22},
                    26, PumpRows(z));
    return band;
}

TElementTable ElementsOf(T* task, int n)
{
    if (!task)
        return {};
    const TDorvWyniki& w = task->Wyniki();
    TElementTable table = ElementTable(*task->GetKopTlocz(), DutyValue(w, n, &TDutyRecord::Qc));
    const TDorvRiser& pion = w.pion[size_t(n - 1)];
    const auto f = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    table.lp.prepend(QStringLiteral("0"));
    table.name.prepend(task->TypPioStr);
    table.count.prepend(QString::number(n));
    table.diameter.prepend(FormatOrBrak([task] { return task->GetPionDw() * 1000; }, QStringLiteral("0.00")));
    table.loss.prepend(f(pion.H));
    table.velocity.prepend(f(pion.V));
    return table;
}

} // namespace

double DutyValue(const TDorvWyniki& w, int n, double TDutyRecord::*field)
{
    const TDutyRecord& record = w.pump[size_t(n - 1)];
    return record.found() ? record.*field : -1;
}

QString Konstrukcja(const TPPS_DorvZad& task)
{
    return task.CzyTeren ? QStringLiteral("Nieprzejazdowa") : QStringLiteral("Przejazdowa");
}

QString FillingTime(const TPPS_DorvZad& task, const TDorvReportHost& host)
{
    if (host.fillingTime)
        return host.fillingTime();
    return ResultText(Positive(task.Wyniki().TNap1V * 60), QStringLiteral("0.00 "));
}

TDorvPageBands Build(TRaportPusty& report, const TDorvPageLayout& layout, const QPointer<TPPS_DorvZad>* task,
                     const TDorvReportHost* host)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    report.SetFont(font);
    TDorvPageBands bands;
    BuildHeader(report, layout, task);
    bands.TytulZbiornika = BuildDetail(report, layout, task, host);
    bands.ChildBandPompa = BuildPump(report, bands.TytulZbiornika, task);
    TQRBand* parent = bands.ChildBandPompa;
    const TResultsLayout results{.heading = QStringLiteral("Rzeczywiste parametry pracy"), .captionLeft = 6,
                                 .headingBold = true, .firstColumn = 389, .columnStep = 80};
    for (int n = 1; n <= 3; ++n) {
        TQRBand* band = Child(report, parent, 180);
        FrameBand(band, BandWidth, AllSides);
        BuildResultsBand(band, results, n, 0, ResultRows(task));
        bands.Wyniki[size_t(n - 1)] = parent = band;
    }
    const char* const titles[] = {"Pracuje 1 pompa", "Pracują 2 pompy", "Pracują 3 pompy"};
    for (int n = 1; n <= 3; ++n) {
        TQRBand* band = Child(report, parent, 190);
        BuildElementBand(band, [task, n] { return ElementsOf(*task, n); });
        Emphasize(Text(band, 480, 44, QString::fromUtf8(titles[n - 1])), 0, true);
        bands.Elementy[size_t(n - 1)] = parent = band;
    }
    return bands;
}

void Prepare(const TDorvPageBands& bands, TPPS_DorvZad* task, const TDorvReportHost& host)
{
    if (host.refresh)
        host.refresh();
    const int pumps = task ? std::clamp(int(task->Li_Pomp), 1, 3) : 1;
    for (int n = 1; n <= 3; ++n) {
        bands.Wyniki[size_t(n - 1)]->SetEnabled(n == pumps);
        bands.Elementy[size_t(n - 1)]->SetEnabled(n <= pumps);
    }
}

} // namespace DorvReportPage
