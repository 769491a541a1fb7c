/*
 * Stores consumer category rows in a task stream and computes the inflow of a row. A row with an
 * empty FormId is reckoned from its own demand, while a coded row goes through NaplywCurveIndex to
 * a built-in curve; neither way reads the stored Q. Rows are streamed without field names, so
 * WriteData and ReadData must keep the same order.
 */
#include "TablicaRec.h"

#include "Filer.h"
#include "Reader.h"
#include "SysUtils.h"
#include "Writer.h"

#include <array>

namespace {

// Position plus one is the index NaplywCurveIndex hands out, so reordering entries changes it.
const std::array<TNaplywCurve, 5> kCurves{{
    {"HALVR_HOT", 1000, 12.31, 0.1673, -0.00007901},
    {"HALVR_SZP", 1000, 0.9311, 0.1036, -0.00002448},
    {"HALVR_BUDH", 1400, 9.265, 0.0572, -0.00002068},
    {"HALVR_BUDB", 2000, 1.952, 0.0215, -0.000003733},
    {"HALVR_DOM", 200, 4.585, 0.1036, -0.0002567},
}};

// 1000 litres per m3 times 24 hours per day.
constexpr double kLitresPerDayToM3PerHour = 1.0 / 24000.0;

} // namespace

TTablicaRec::TTablicaRec(QString nazwa, QString formId, QString jednostka, double zapotrzebowanie, double nDobowe,
                         double nGodzinowe)
    : Nazwa(std::move(nazwa)), FormId(std::move(formId)), Jednostka(std::move(jednostka)),
      Zapotrzebowanie(zapotrzebowanie), NDobowe(nDobowe), NGodzinowe(nGodzinowe)
{
}

void TTablicaRec::WriteData(TWriter& writer) const
{
    writer.WriteString(Nazwa);
    writer.WriteString(FormId);
    writer.WriteString(Jednostka);
    writer.WriteFloat(Zapotrzebowanie);
    writer.WriteFloat(NDobowe);
    writer.WriteFloat(NGodzinowe);
    writer.WriteFloat(Q);
    writer.WriteInteger(Ilosc);
}

std::unique_ptr<TTablicaRec> TTablicaRec::ReadData(TReader& reader)
{
    auto row = std::make_unique<TTablicaRec>();
    row->Nazwa = reader.ReadString();
    row->FormId = reader.ReadString();
    row->Jednostka = reader.ReadString();
    row->Zapotrzebowanie = reader.ReadFloat();
    row->NDobowe = reader.ReadFloat();
    row->NGodzinowe = reader.ReadFloat();
    row->Q = reader.ReadFloat();
    row->Ilosc = reader.ReadInteger();
    return row;
}

void WritePrzeplyw(TWriter& writer, const TTablicaRecList& rows)
{
    writer.WriteInteger(qint64(rows.size()));
    for (const auto& row : rows)
        row->WriteData(writer);
}

TTablicaRecList ReadPrzeplyw(TReader& reader)
{
    const qint32 count = reader.ReadInteger();
    // Without this test a negative count would pass for an empty list, because the loop below
    // would not run.
    if (count < 0)
        reader.ReadError(QStringLiteral("Przeplyw"));
    TTablicaRecList rows;
    for (qint32 i = 0; i < count; ++i)
        rows.push_back(TTablicaRec::ReadData(reader));
    return rows;
}

void DefinePrzeplyw(TFiler* filer, TTablicaRecList& rows)
{
    // Both callbacks hold a reference to rows, so the list must outlive the filer's use of them.
    filer->DefineProperty(
        QStringLiteral("Przeplyw"), [&rows](TReader& r) { rows = ReadPrzeplyw(r); },
        [&rows](TWriter& w) { WritePrzeplyw(w, rows); }, true);
}

int NaplywCurveIndex(const QString& formId)
{
    for (size_t i = 0; i < kCurves.size(); ++i)
        if (formId == QLatin1String(kCurves[i].formId))
            return int(i) + 1;
    return -1;
}

const TNaplywCurve& NaplywCurve(int index)
{
    // Index 0 or -1 wraps to a huge size_t and at() throws, as it does above 5.
    return kCurves.at(size_t(index - 1));
}

double RowInflow(const TTablicaRec& row, double n)
{
    // A demand of 120 with NGodzinowe 2 and n = 100 gives 24000 l/day, which is 1 m3/h.
    if (row.FormId.isEmpty())
        return row.Zapotrzebowanie * row.NGodzinowe * n * kLitresPerDayToM3PerHour;
    const int index = NaplywCurveIndex(row.FormId);
    // An unknown code must stop here with zero inflow, before its -1 reaches at().
    return index < 0 ? 0.0 : NaplywCurve(index).Q(n);
}

TIloscCheck CheckIlosc(int curveIndex, int n)
{
    if (curveIndex < 1)
        return {n, std::nullopt};
    const double nMax = NaplywCurve(curveIndex).nMax;
    // On curve 5 a count of 200 passes unchanged; 201 comes back as 200 with the message.
    if (n <= nMax)
        return {n, std::nullopt};
    const int limit = int(Round(nMax));
    return {limit, QStringLiteral("Maksymalna ilość %1").arg(limit)};
}
