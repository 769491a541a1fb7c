/*
 * Builds the printed report of a pump station: a title, the required data, the real working data
 * and two bands with a column per pump. The constructor lays out the bands once, with values given
 * as functions that read the task when they are called. The pump columns are instead stored as
 * text in PumpLines, which FillPumpMemos renews from OnNeedData before the single record is
 * printed; FillBand then turns those lines into table rows and fits the band's height.
 */
#include "RaportUNI.h"

#include "PPZ_HalvZad.h"
#include "StationReport.h"

#include "QRBand.h"
#include "QRLabel.h"
#include "QRTable.h"
#include "SysUtils.h"

#include <optional>

using namespace StationReport;

namespace {

constexpr int kWidth = 698;
constexpr int kMemoTop = 6;
constexpr int kMemoHeight = 196;
constexpr int kLegendWidth = 168;
// Integer division: (698 - 168 - 8) / 5 gives 104 per unit column.
constexpr int kMemoWidth = (kWidth - kLegendWidth - 8) / 5;
constexpr int kUnitsPerBand = 5;
const TColumnLayout kColumn{.captionLeft = 10, .valueLeft = 330, .valueWidth = 90, .unitLeft = 430};

QString Num(double v, const char* mask = "0.00")
{
    return FormatFloat(QString::fromLatin1(mask), v);
}

// No value prints as "brak", which keeps a missing result apart from a real 0.00.
QString Result(std::optional<double> v)
{
    return v ? Num(*v) : QStringLiteral("brak");
}

// Rows are matched to UnitLines by position alone: the two blanks stand beside the heading and its
// rule, and the rest must keep the order of the lines added there.
QStringList Legend()
{
    return {QString(),
            QString(),
            QStringLiteral(" Typ pompy"),
            QStringLiteral(" Stan pracy pompy"),
            QStringLiteral(" Wydajność [m3/h]"),
            QStringLiteral(" Wysokość podnoszenia [m]"),
            QStringLiteral(" Moc pobierana z sieci [kW]"),
            QStringLiteral(" Wymagane NPSHr [m]"),
            QStringLiteral(" Dyspozycyjne NPSHa [m]"),
            QStringLiteral(" Sprawność [-]"),
            QStringLiteral(" Straty na ssaniu [m]"),
            QStringLiteral(" Straty na tłoczeniu [m]")};
}

QStringList Heading(int k)
{
    return {QStringLiteral("    Pompa %1").arg(k), QStringLiteral("--------------------")};
}

// A unit without a pump yields just the two heading lines; FillBand pads the missing rows with
// blanks.
QStringList UnitLines(TBasePumpUnit* u, int k)
{
    QStringList lines = Heading(k);
    TPPZPompa* h = u->GetPompU();
    TPompa* p = h->GetPompa();
    if (!p)
        return lines;
    lines << p->GetNazwa() << (h->Open ? QStringLiteral("Otwarta") : QStringLiteral("Zamknięta"));
    // The legend lists every result but the specific energy.
    const TBasePumpUnit::TResults results = u->Results();
    // Stops before the last result, so nine results give eight lines. Writing i + 1 on the left
    // also keeps an empty set from wrapping below zero.
    for (size_t i = 0; i + 1 < results.size(); ++i)
        lines << Result(results[i]);
    return lines;
}

} // namespace

TRaportUNI::TRaportUNI(TPPZ_HalvZad* task, QWidget* window, QObject* owner)
    : TRaportPusty(owner), zad_(task), window_(window)
{
    SetReportTitle(QStringLiteral("Uniwersalny uk"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    SetFont(font);
    // The order matters: BuildData creates Rzeczywiste, which is the parent of the first pump
    // band, and that band in turn is the parent of the second.
    BuildTitle();
    BuildData();
    PompyBand1 = new TQRBand(this, rbChild, kMemoHeight + 2 * kMemoTop);
    PompyBand1->SetParentBand(Rzeczywiste);
    BuildPumpBand(PompyBand1, 0);
    PompyBand2 = new TQRBand(this, rbChild, kMemoHeight + 2 * kMemoTop);
    PompyBand2->SetParentBand(PompyBand1);
    BuildPumpBand(PompyBand2, 5);
    // One record per run. A call with more_ set fills the pump tables, reports data and clears the
    // flag; the next call reports the end and sets it again, ready for another preview or print.
    OnNeedData = [this](bool& moreData) {
        if (!more_) {
            more_ = true;
            moreData = false;
            return;
        }
        FillPumpMemos();
        moreData = true;
        more_ = false;
    };
}

void TRaportUNI::BuildTitle()
{
    // Under the base's logo and address: the task and its project, clear of
    // the frame line of the data bands below.
    constexpr int Indent = 8;
    TytulNaPustym->SetHeight(48);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(11);
    Text(TytulNaPustym, Indent, 4, QStringLiteral("ZADANIE: Uniwersalny Układ Pomp Zatapialnych"))->SetWidth(kWidth - Indent);
    Text(TytulNaPustym, Indent, 24, QStringLiteral("PROJEKT:"));
    // Reaches every label on the band at this moment; the project name is added afterwards and so
    // gets its font separately.
    for (TQRLabel* label : TytulNaPustym->findChildren<TQRLabel*>())
        label->SetFont(font);
    Value(TytulNaPustym, Indent + 86, 24, 590, [this] { return ProjectName(zad_); }, Qt::AlignLeft)->SetFont(font);
}

void TRaportUNI::BuildData()
{
    // Wraps a reader of the task into a text function. The task is tested at each call, so a
    // report without one shows empty fields instead of reading through null.
    const auto of = [this](std::function<double(TPPZ_HalvZad&)> value, const char* mask = "0.00") {
        return [this, value = std::move(value), mask] { return zad_ ? Num(value(*zad_), mask) : QString(); };
    };
    // A result of the last calculation: "brak" unless it is current.
    const auto result = [this](std::function<double(TPPZ_HalvZad&)> value) {
        return [this, value = std::move(value)] {
            if (!zad_)
                return QString();
            // value is called only when the results are current, so outdated figures are never
            // formatted.
            return Result(zad_->HasCurrentResults() ? std::optional<double>(value(*zad_)) : std::nullopt);
        };
    };
    using Z = TPPZ_HalvZad;
    // The height allows for the ten rows listed below; a row added there needs the factor raised
    // too, as does the factor 4 of the next band.
    Wymagane = new TQRBand(this, rbDetail, 30 + 10 * kColumn.rowStep);
    FrameBand(Wymagane, kWidth, {.left = true, .right = true, .bottom = true});
    Text(Wymagane, 10, 4, QStringLiteral("Wymagane parametry pompowni"), 10, true, Qt::blue);
    BuildDataColumn(Wymagane, kColumn, 26,
                    {
                        {"Wymagana wydajność pompowni", of([](Z& z) { return z.Qw_pompow; }), "[m3/h]"},
                        {"Temperatura", of([](Z& z) { return z.GetTemp(); }, "0.0"), "[°C]"},
                        {"Ciśnienie barometryczne", of([](Z& z) { return z.Pbar; }, "0"), "[hPa]"},
                        {"Rzędna lustra na ssaniu", of([](Z& z) { return z.GetZbiornikS()->RzLu; }), "[m]"},
                        {"Ciśnienienie w zbiorniku ssawnym", of([](Z& z) { return z.Pzs; }), "[MPa]"},
                        {"Rzędna lustra na tłoczeniu", of([](Z& z) { return z.GetZbiornikT()->RzLu; }), "[m]"},
                        {"Ciśnienienie w zbiorniku tłocznym", of([](Z& z) { return z.Pzt; }), "[MPa]"},
                        {"Liczba pomp w pompowni", of([](Z& z) { return z.UnitCount(); }), {}},
                        {"Liczba włączonych pomp", of([](Z& z) { return z.ActivePumpCount(); }), {}},
                        {"Geometryczna wysokość podnoszenia", of([](Z& z) { return z.GetHg(); }), "[m]"},
                    });
    Rzeczywiste = new TQRBand(this, rbChild, 30 + 4 * kColumn.rowStep);
    Rzeczywiste->SetParentBand(Wymagane);
    FrameBand(Rzeczywiste, kWidth, {.left = true, .right = true, .bottom = true});
    Text(Rzeczywiste, 10, 4, QStringLiteral("Rzeczywiste parametry pracy pompwni"), 10, true, Qt::blue);
    BuildDataColumn(Rzeczywiste, kColumn, 26,
                    {
                        {"Rzeczywista wydajność układu", result([](Z& z) { return z.Qr_pompow; }), "[m3/h]"},
                        {"Starty na odcinku 3-4", result([](Z& z) { return z.LossR4(); }), "[m]"},
                        {"Starty na odcinku 4-5", result([](Z& z) { return z.LossR5(); }), "[m]"},
                        {"Starty na odcinku 5-6", result([](Z& z) { return z.LossR6(); }), "[m]"},
                    });
    // Results worked out for other pumps than the units hold now, or none.
    Value(Rzeczywiste, 330, 4, kWidth - 340, [this] {
        // Empty without a task as well, since there is then nothing to calculate.
        return zad_ && !zad_->HasCurrentResults()
                   ? QStringLiteral("Brak aktualnych wyników: oblicz zadanie")
                   : QString();
    }, Qt::AlignLeft);
}

// first is the zero-based number of the band's first unit and has to be a multiple of five: 5
// selects table 1 and the headings "Pompa 6" to "Pompa 10". The band must already be stored in
// PompyBand1 or PompyBand2, because FillBand at the end resizes it through those members and not
// through the argument.
void TRaportUNI::BuildPumpBand(TQRBand* band, int first)
{
    FrameBand(band, kWidth, {.left = true, .right = true, .bottom = true});
    // The legend and a column per unit, a row per line: a long pump name
    // wraps in its column and the lines under it move down in every column.
    std::vector<TQRColumn> columns{{0, kLegendWidth}};
    // Each column leaves a gap of 4: the second unit starts at 168 + 4 + 104 = 276 and is 100
    // wide. The fifth ends at 688, inside the table's width of 690.
    for (int i = 0; i < kUnitsPerBand; ++i)
        columns.push_back({kLegendWidth + 4 + i * kMemoWidth, kMemoWidth - 4});
    auto* table = new TQRTable(band);
    table->SetBounds(4, kMemoTop, kWidth - 8, kMemoHeight);
    table->SetColumns(std::move(columns));
    table->SetMinHeight(kMemoHeight);
    PumpTables[size_t(first / kUnitsPerBand)] = table;
    for (int i = 0; i < kUnitsPerBand; ++i)
        PumpLines[size_t(first + i)] = Heading(first + i + 1);
    FillBand(first / kUnitsPerBand);
}

// Turns the per-unit lists into rows across the units, one for each legend line. In band 1 the
// column i = 2 is unit index 7, so it shows "Pompa 8".
void TRaportUNI::FillBand(int index)
{
    const QStringList legend = Legend();
    QList<QStringList> rows;
    for (int line = 0; line < legend.size(); ++line) {
        QStringList row{legend[line]};
        for (int i = 0; i < kUnitsPerBand; ++i) {
            const int k = index * kUnitsPerBand + i;
            // value() returns an empty string past the end of a list, which is what lets a unit
            // without a pump have fewer lines than the legend.
            row << (UnitShown(k) ? PumpLines[size_t(k)].value(line) : QString());
        }
        rows << row;
    }
    TQRTable* table = PumpTables[size_t(index)];
    table->SetRows(rows);
    TQRBand* band = index == 0 ? PompyBand1 : PompyBand2;
    // Measured after SetRows, since wrapped pump names can make the table taller than its minimum.
    band->SetHeight(table->Top() + table->Height() + kMemoTop);
}

// Index 0 counts as shown even with no task or no units, so the first band keeps one heading.
bool TRaportUNI::UnitShown(int k) const
{
    return k == 0 || (zad_ && k < zad_->UnitCount());
}

void TRaportUNI::FillPumpMemos()
{
    const int n = zad_ ? zad_->UnitCount() : 0;
    // Five units fit in the first band, so the second is enabled from the sixth on.
    PompyBand2->SetEnabled(n > kUnitsPerBand);
    // Every slot is rewritten, those past the unit count with a bare heading, so no lines of a
    // removed unit survive from an earlier run.
    for (int k = 0; k < int(PumpLines.size()); ++k)
        PumpLines[size_t(k)] = k < n ? UnitLines(zad_->Unit(k), k + 1) : Heading(k + 1);
    FillBand(0);
    FillBand(1);
}
