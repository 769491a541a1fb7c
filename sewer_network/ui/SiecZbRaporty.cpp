// The four reports of a calculated network.
#include "ProjectName.h"
#include "SiecZbRapBase.h"

#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"

#include "SysUtils.h"
#include "ZxMath.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "pump/Pompa.h"

#include <QFileInfo>
#include <cmath>

namespace {

// The number of decimals in the mask sets the printed precision. The masks used here are plain
// ASCII, which reading them as Latin-1 leaves unchanged.
QString F(const char* mask, double value)
{
    return FormatFloat(QString::fromLatin1(mask), value);
}

// Picks the elements that are of type T or derive from it, in the task's own order, which becomes
// the order of the printed rows. The pointers are borrowed, so the list must not outlive the
// task's elements. With no match it is empty and the loops over it add no rows.
template <class T>
QList<T*> ElementsOf(const TSiecZbZad& task)
{
    QList<T*> out;
    for (int i = 0; i < task.GetElementCount(); ++i)
        if (auto* e = qobject_cast<T*>(task.GetElement(i)))
            out.append(e);
    return out;
}

// "Sieć zbiorcza": the system's parameters and the pipes' losses.
class TSiecZbRap1 : public TSiecZbRapBase {
public:
    // The four lefts match the widest row built below, the losses table; the parameter rows fill
    // three cells or fewer.
    TSiecZbRap1() : TSiecZbRapBase(QStringLiteral("Zadanie: Sieć zbiorcza"), {0, 300, 420, 540}) {}

protected:
    QList<QStringList> BuildRows() const override
    {
        // The task is dereferenced without a test, so SetTask must have been called before the
        // rows are asked for.
        const TSiecZbZad& t = *Task();
        const double q = t.CollectorFlow();
        const double input = t.TotalPowerInput();
        // An input near zero would make the quotient meaningless or infinite, so the efficiency is
        // then printed as 0.
        const double efficiency = IsNearZero(input) ? 0 : t.TotalHydraulicPower() / input;
        QList<QStringList> rows{
            {QStringLiteral("Plik: ") + ProjectName(&t)},
            {QStringLiteral("Parametry układu")},
            {QStringLiteral("Rzędna odniesienia"), F("0.00", t.RzOdn()), QStringLiteral("[m]")},
            {QStringLiteral("Rzędna wylotu"), F("0.00", t.Root()->Rzedna()), QStringLiteral("[m]")},
            {QStringLiteral("Ciśnienie w kolektorze"), F("0.000", t.CollectorPressurePa() / 1e6), QStringLiteral("[MPa]")},
            {QStringLiteral("Przepływ całkowity"), F("0.00", q), QStringLiteral("[m3/h]")},
            {QStringLiteral("Sprawność sieci"), F("0.000", efficiency), QStringLiteral("[-]")},
            {QStringLiteral("Jednostkowe zużycie energii"), q > 0 ? F("0.0000", input / q) : QStringLiteral("??"),
             QStringLiteral("[kWh/m3]")},
            {},
            {QStringLiteral("Opory"), QStringLiteral("Qr [m3/h]"), QStringLiteral("dH [m]"), QStringLiteral("J [-]")},
        };
        for (TSiecZbRura* pipe : ElementsOf<TSiecZbRura>(t)) {
            // The loss is worked out again from the resistance elements at the flow stored in the
            // pipe, so the row is only as current as that flow.
            const double dh = pipe->Kop()->dHAtQ(pipe->Q);
            const double length = pipe->PipeLength();
            rows.append({pipe->Nazwa(), F("0.00", pipe->Q), F("0.00", dh),
                         length > 1e-15 ? F("0.0000", dh / length) : QStringLiteral("??")});
        }
        return rows;
    }
};

// Every pipe's resistance elements.
class TSiecZbRapOporyDetale : public TSiecZbRapBase {
public:
    TSiecZbRapOporyDetale()
        : TSiecZbRapBase(QStringLiteral("Opory rur"), {0, 30, 250, 310, 420, 490, 570})
    {
    }

protected:
    QList<QStringList> BuildRows() const override
    {
        QList<QStringList> rows;
        // Each pipe makes its own block: a row with its name, the column titles, then one row for
        // each resistance element, numbered from 1 within the pipe.
        for (TSiecZbRura* pipe : ElementsOf<TSiecZbRura>(*Task())) {
            rows.append({pipe->Nazwa()});
            rows.append({QStringLiteral("Lp"), QStringLiteral("Nazwa"), QStringLiteral("Ile"),
                         QStringLiteral("Średnica [mm]"), QStringLiteral("V [m/s]"), QStringLiteral("Opór [m]"),
                         QStringLiteral("Liczba Rejnoldsa")});
            // The liquid may be null. The loss and Reynolds cells test it through their known
            // flag, so the functions that use it are then not run.
            TCieczPlyw* flow = pipe->Kop()->Ciecz();
            const TElemList* list = pipe->Kop()->ElList();
            for (int i = 0; i < list->GetCount(); ++i) {
                TElemAbstract* e = list->GetElem(i);
                // The info state is a set of bits telling which values this element can supply;
                // asking for the others is avoided below.
                const bool diameter = e->GetInfoState() & eisDiameter;
                const bool counted = e->GetInfoState() & eisHeadLoss;
                // A value the element cannot give, or whose calculation fails: "b/d".
                const auto value = [](bool known, const char* mask, const std::function<double()>& f) {
                    // Tested before f is called, so f may rely on whatever the flag stands for,
                    // such as a liquid that is not null.
                    if (!known)
                        return QStringLiteral("b/d");
                    // The calculation is handed over as a function so that it runs inside this
                    // try. Passed as a finished number, it would throw while the row is being
                    // built and lose the whole report. Only Exception is caught; other types pass
                    // on.
                    try {
                        return F(mask, f());
                    } catch (const Exception&) {
                        return QStringLiteral("b/d");
                    }
                };
                // Flow in m3/s over the pipe's cross-section. For 36 m3/h and d = 0.1 m that is
                // 0.01 / 0.00785, about 1.27 m/s. The Reynolds cell uses it again: 1.27 * 0.1 /
                // 0.000001 is about 127000.
                const auto velocity = [&] { return CheckedDivide(pipe->Q / 3600, M_PI * e->d() * e->d() / 4); };
                rows.append({QString::number(i + 1), e->Nazwa(), F("0.0", e->l()),
                             value(diameter, "0.0", [&] { return e->d() * 1000; }),
                             value(diameter, "0.00", velocity),
                             value(counted && flow, "0.00", [&] { return e->dH(flow); }),
                             value(diameter && flow, "0", [&] { return velocity() * e->d() / flow->GetNi(); })});
            }
        }
        return rows;
    }
};

// "Węzły": every node but the station nodes.
class TSiecZbRapTrojniki : public TSiecZbRapBase {
public:
    TSiecZbRapTrojniki() : TSiecZbRapBase(QStringLiteral("Węzły"), {0, 250, 400, 550}) {}

protected:
    QList<QStringList> BuildRows() const override
    {
        QList<QStringList> rows{{QString(), QStringLiteral("Rzędna [m]"), QStringLiteral("H cisn [m]"),
                                 QStringLiteral("wzgl H cisn [m]")}};
        // Station nodes are left out here because the pumping stations have a report of their own,
        // which prints their level and pressure.
        for (TSiecZbWezel* node : ElementsOf<TSiecZbWezel>(*Task()))
            if (!node->IsStationNode())
                rows.append({node->Nazwa(), F("0.00", node->Rzedna()), F("0.00", node->H),
                             F("0.00", node->PressureHead())});
        return rows;
    }
};

// "Pompownie": every station with its pumps and their duty points, each
// pump marked "[X]" when on, "[  ]" when off.
const QString kOn = QStringLiteral("[X]"), kOff = QStringLiteral("[  ]");
// Index of the switch cell in the pump rows built below. CellColour looks for the mark there, so
// the two must change together.
constexpr int kSwitchColumn = 2;

class TSiecZbRapPompow : public TSiecZbRapBase {
public:
    TSiecZbRapPompow() : TSiecZbRapBase(QStringLiteral("Pompownie"), {0, 30, 260, 320, 420, 520, 620}) {}

protected:
    QList<QStringList> BuildRows() const override
    {
        QList<QStringList> rows;
        const double rho = Task()->Density();
        for (TSiecZbPompow* station : ElementsOf<TSiecZbPompow>(*Task())) {
            rows.append({station->Nazwa()});
            rows.append({QStringLiteral("Rzędna cieczy [m]"), F("0.00", station->LiquidLevel())});
            rows.append({QStringLiteral("Rzędna ciśn. za pompownią [m]"), F("0.00", station->H)});
            rows.append({QString(), QStringLiteral("Nazwa"), QStringLiteral("Zał"), QStringLiteral("Qr [m3/h]"),
                         QStringLiteral("Hr [m]"), QStringLiteral("P [kW]"), QStringLiteral("h [-]")});
            // Both are gathered from the pumps that are on: the power is summed, while the head is
            // simply that of the last such pump, since heads of pumps side by side do not add up.
            // With all pumps off both stay 0.
            double hr = 0, power = 0;
            for (int i = 0; i < station->PumpCount(); ++i) {
                const TPompa* pump = station->GetPump(i);
                const bool on = station->IsPumpOn(i);
                if (on) {
                    hr = pump->Hr;
                    power += pump->Pr;
                }
                rows.append({QString::number(i + 1), pump->GetNazwa(), on ? kOn : kOff,
                             F("0.00", pump->Qr), F("0.00", pump->Hr), F("0.00", pump->Pr), F("0.000", pump->GetETAr())});
            }
            // Hydraulic power over shaft power, both in watts: 36 m3/h at 10 m with density 1000
            // is 981 W, and against 2 kW gives 0.4905. Zero power gives 0 instead of a division.
            const double h = IsNearZero(power) ? 0 : station->Q / 3600 * hr * 9.81 * rho / (1000 * power);
            rows.append({QString(), QStringLiteral("Pompownia"), QString(), F("0.00", station->Q), F("0.00", hr),
                         F("0.00", power), F("0.000", h)});
        }
        return rows;
    }

public:
    // A pump that is off shows its mark greyed, as a disabled box.
    QColor CellColour(const QStringList& row, int column) const override
    {
        // Only the off mark matches, so titles and the station's total row stay black. Shorter
        // rows are no problem, as value() gives an empty string past the end.
        return column == kSwitchColumn && row.value(column) == kOff ? QColor(128, 128, 128) : QColor(Qt::black);
    }
};

} // namespace

// The order of the calls fixes the order of the pages in the joined document.
std::vector<std::unique_ptr<TSiecZbRapBase>> CreateSiecZbReports(TSiecZbZad* task)
{
    std::vector<std::unique_ptr<TSiecZbRapBase>> reports;
    reports.push_back(std::make_unique<TSiecZbRap1>());
    reports.push_back(std::make_unique<TSiecZbRapOporyDetale>());
    reports.push_back(std::make_unique<TSiecZbRapTrojniki>());
    reports.push_back(std::make_unique<TSiecZbRapPompow>());
    // The reports keep the bare pointer and read the task when they build rows, so it must outlive
    // them.
    for (auto& r : reports)
        r->SetTask(task);
    return reports;
}
