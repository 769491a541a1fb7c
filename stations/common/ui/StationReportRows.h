#pragma once
// Rows the Halv and Dorv reports print alike. Their tasks name these values
// the same, so one template reads either; values are read when the bands
// print, from the report's own task pointer.
#include "RuraDop.h"
#include "StationReport.h"

#include "QRBand.h"
#include "QRLabel.h"
#include "SysUtils.h"

namespace StationReport {

// The station column from the inflow to the first inflow pipe's angle.
// Angles print as the window shows them.
template <class T>
std::vector<TDataRow> StationRows(const QPointer<T>* z, const TFlowText& flow)
{
    const TTaskValues<T> of{z};
    return {
        {"Maksymalny dopływ ścieków", of([c = flow.convert](T& t) { return c(t.Qs); }, flow.mask), flow.unit},
        {"Rzędna terenu", of([](T& t) { return t.Rz_terenu; }), "[ m ] "},
        {"Konstrukcja", [z] { return *z ? Konstrukcja((*z)->CzyTeren) : QString(); }, {}},
        {"Rzędna rurociągu tłocznego", of([](T& t) { return t.Rz_tlocz; }), "[ m ] "},
        {"Rzędna odbiornika", of([](T& t) { return t.Rz_kolt; }), "[ m ] "},
        {"Ciśnienie w odbiorniku (kolektorze)", of([](T& t) { return t.Pzt; }), "[ MPa ] "},
        {"Średnica rurociągu dopływowego 1", of([](T& t) { return t.GetDrd1() * 1000; }, "0"), "[ mm ] "},
        {"Rzędna dna rurociągu dopływowego 1", of([](T& t) { return t.Rz_dopl; }), "[ m ] "},
        {"Kąt rurociągu dopływowego 1", of([](T& t) { return InflowAngleShown(t.Kat1); }, "0"), "[ ° ]"},
    };
}

// The three rows of the second or third inflow pipe. Absent, they print
// "Brak" and two empty values, or with hideAbsent none of their labels.
template <class T>
int BuildInflowRows(TQRBand* band, const TColumnLayout& column, int top, int index, const QPointer<T>* z,
                    bool hideAbsent)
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
         of([index](T& t) { return InflowAngleShown(index == 2 ? t.Kat2 : t.Kat3); }, "0"), {}, QStringLiteral("[ ° ]")},
    };
    for (const auto& row : rows) {
        const auto shown = [has, hideAbsent](const QString& text) { return has() || !hideAbsent ? text : QString(); };
        Value(band, column.captionLeft, top, 210, [shown, c = row.caption] { return shown(c); }, Qt::AlignLeft);
        Value(band, column.valueLeft, top, column.valueWidth,
              [has, hideAbsent, row] { return has() ? row.value() : hideAbsent ? QString() : row.absent; });
        Value(band, column.unitLeft, top, 50, [shown, u = row.unit] { return shown(u); }, Qt::AlignLeft);
        top += column.rowStep;
    }
    return top;
}

// The tank column from the cover elevation to the alarm reserve.
template <class T>
std::vector<TDataRow> TankLevelRows(const QPointer<T>* z)
{
    const TTaskValues<T> of{z};
    return {
        {"Rzędna pokrywy zbiornika", of([](T& t) { return t.GetRz_pokrywy(); }), "[ m ] "},
        {"Rzędna posadowienia zbiornika", of([](T& t) { return t.GetRz_posadowienia(); }), "[ m ] "},
        {"Wysokość zbiornika", of([](T& t) { return t.Hzb; }), "[ m ] "},
        {"Średnica zbiornika", of([](T& t) { return t.GetDzb(); }), "[ m ] "},
        {"Rzędna alarmowa", of([](T& t) { return t.Rz_alarm; }), "[ m ]"},
        {"Rzędna górnego poziomu ścieków", of([](T& t) { return t.Rz_max; }), "[ m ] "},
        {"Rzędna dolnego poziomu ścieków", of([](T& t) { return t.Rz_min; }), "[ m ] "},
        {"Rzędna dna zbiornika", of([](T& t) { return t.Rz_dna; }), "[ m ] "},
        {"Zapas alarmowy", of([](T& t) { return t.HAlarm; }), "[ m ] "},
    };
}

// The selected pump's nominal flow, head, power and speed.
template <class T>
std::vector<TDataRow> NominalRows(const QPointer<T>* z, const TFlowText& flow)
{
    const TTaskValues<T> of{z};
    const auto speed = [z] {
        TPompa* pump = *z ? (*z)->GetSelectedPompa() : nullptr;
        return pump ? FormatFloat(QStringLiteral("0"), pump->GetN()) : QString();
    };
    return {
        {"Wydajność ", of.Pump([c = flow.convert](T&, TPompa& p) { return c(p.GetQn()); }, flow.mask), flow.unit},
        {"Podnoszenie ", of.Pump([](T&, TPompa& p) { return p.GetHn(); }), "[m]"},
        {"Moc ", of.Pump([](T&, TPompa& p) { return p.GetPn(); }), "[kW]"},
        {"Obroty pompy", speed, "[obr/min]"},
    };
}

// The required duty point.
template <class T>
std::vector<TDataRow> RequiredRows(const QPointer<T>* z, const TFlowText& flow)
{
    const TTaskValues<T> of{z};
    return {
        {"Wydajność ", of([c = flow.convert](T& t) { return c(t.GetQw()); }, flow.mask), flow.unit},
        {"Podnoszenie ", of([](T& t) { return t.GetHw(); }), "[m]"},
    };
}

// The results of the task's one to three pumps, with the pumping times and
// starts its window shows.
template <class T>
TResultSource TaskResults(const QPointer<T>* z, const TFlowText& flow, const QString& energyCaption)
{
    return {
        .record = [z](int n) -> const TDutyRecord* { return *z ? &(*z)->Wyniki().pump[size_t(n - 1)] : nullptr; },
        .hours = [z](int n) { return (*z)->Wyniki().PumpingHours(n); },
        .starts = [z](int n) {
            const T& t = **z;
            return n == 1 ? t.GetMaxStarts1() : n == 2 ? t.GetMaxStarts2() : t.GetMaxStarts3();
        },
        .flow = flow,
        .energyCaption = energyCaption,
    };
}

// The right column of the diagram page: the pump's name, its nominal and
// required data, one pump's duty (one: its record, nullptr without one)
// and from motorTop the motor, under headings of headingPointSize.
template <class T>
void BuildDiagramColumn(TQRBand* band, const QPointer<T>* z, const TFlowText& flow,
                        std::function<const TDutyRecord*()> one, int motorTop, int headingPointSize)
{
    Text(band, 540, 8, QStringLiteral("Typ pompy:"), 10, true, Qt::blue);
    Value(band, 472, 26, 220, TTaskValues<T>{z}.PumpName(), Qt::AlignHCenter);
    const TTaskValues<T> of{z};
    const auto duty = [z, one](double TDutyRecord::*field, std::function<double(double)> convert,
                               const QString& mask = QStringLiteral("0.00")) {
        return [z, one, field, convert, mask]() -> QString {
            if (!*z)
                return {};
            const TDutyRecord* r = one();
            return ResultText(r && r->found() ? convert(r->*field) : kNotApplicable, mask);
        };
    };
    const auto same = [](double v) { return v; };
    // The values end at 640, clear of the longest caption ("Wysokość
    // podnoszenia", about 112 pixels in 8 points), before the units at 647.
    const TColumnLayout right{.captionLeft = 472, .valueLeft = 580, .valueWidth = 60, .unitLeft = 647,
                              .headingBold = true, .rowStep = 16, .headingStep = 22,
                              .headingPointSize = headingPointSize};
    BuildDataColumn(band, right, 48,
                    {
                        {"Nominalne parametry pompy", {}, {}, true},
                        {"Wydajność ", of.Pump([c = flow.convert](T&, TPompa& p) { return c(p.GetQn()); }, flow.mask),
                         flow.unit},
                        {"Wysokość podnoszenia", of.Pump([](T&, TPompa& p) { return p.GetHn(); }), "[m]"},
                        {"Wymagane parametry pompy", {}, {}, true},
                        {"Wydajność ", of([c = flow.convert](T& t) { return c(t.GetQw()); }, flow.mask), flow.unit},
                        {"Wysokość podnoszenia", of([](T& t) { return t.GetHw(); }), "[m]"},
                        {"Rzeczywiste parametry pracy", {}, {}, true},
                        {"Wydajność pompy", duty(&TDutyRecord::Q, flow.convert, flow.mask), flow.unit},
                        {"Wysokość podnoszenia", duty(&TDutyRecord::H, same), "[m]"},
                        {"Moc pobierana z sieci", duty(&TDutyRecord::Pel, same), "[kW]"},
                        {"Sprawność agregatu", duty(&TDutyRecord::EtaA, same), "[ - ]"},
                    });
    BuildDataColumn(band, right, motorTop,
                    MotorRows([z]() -> TPompa* { return *z ? (*z)->GetSelectedPompa() : nullptr; },
                              of([](T& t) { return t.GetMotorEta(); })));
}

} // namespace StationReport
