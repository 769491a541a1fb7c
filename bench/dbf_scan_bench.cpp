// Scan of a catalogue-sized dBase table (100,000 rows, 40 fields) reading
// every field, beside a plain read of the same file's bytes. The table's
// image is not kept after it closes, so every scan reads the file, as the
// first one of a process does; the scan prints its time over the read's.
#include "DbfFile.h"
#include "Table.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kRows = 100000;

std::vector<TFieldDef> Defs()
{
    std::vector<TFieldDef> defs;
    for (int i = 0; i < 10; ++i)
        defs.push_back({QStringLiteral("C%1").arg(i), ftString, 8 + 2 * i});
    for (int i = 0; i < 10; ++i)
        defs.push_back({QStringLiteral("F%1").arg(i), ftFloat, 12, 2 + i % 3});
    for (int i = 0; i < 10; ++i)
        defs.push_back({QStringLiteral("I%1").arg(i), ftInteger});
    for (int i = 0; i < 4; ++i)
        defs.push_back({QStringLiteral("N%1").arg(i), ftFloat, 16, 6});
    for (int i = 0; i < 3; ++i)
        defs.push_back({QStringLiteral("L%1").arg(i), ftBoolean});
    for (int i = 0; i < 3; ++i)
        defs.push_back({QStringLiteral("D%1").arg(i), ftDate});
    return defs;
}

QVariant SampleValue(const TDbfFieldDesc& f, int row, int col)
{
    switch (f.type) {
    case 'C': return QStringLiteral("Pompa ż%1-%2").arg(row).arg(col).left(f.length - 1);
    case 'N': return f.decimals ? QVariant((row % 997) * 1.25 + col) : QVariant(row * 7 + col);
    case 'L': return (row + col) % 2 == 0;
    default: return QDate(2000, 1, 1).addDays(row % 5000 + col);
    }
}

// Written in one go: posting 100,000 records one by one would take longer
// than the benchmark itself.
QString MakeTable(const QString& folder)
{
    const QString path = folder + QStringLiteral("/SCAN.DBF");
    TTable t;
    t.SetTableName(path);
    for (const TFieldDef& d : Defs())
        t.FieldDefs().Add(d);
    t.CreateTable();
    std::vector<TDbfFieldDesc> fields;
    {
        TDbfFile file(path);
        fields = file.Fields();
    }
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    QByteArray bytes = f.readAll();
    bytes.chop(1);   // end mark
    const int recordSize = qFromLittleEndian<quint16>(bytes.constData() + 10);
    QByteArray record(recordSize, ' ');
    for (int row = 0; row < kRows; ++row) {
        for (size_t c = 0; c < fields.size(); ++c)
            DbfValue::Encode(fields[c], SampleValue(fields[c], row, int(c)), record.data() + fields[c].offset);
        bytes += record;
    }
    bytes += '\x1A';
    qToLittleEndian<quint32>(kRows, bytes.data() + 4);
    f.seek(0);
    f.write(bytes);
    return path;
}

const QString& TablePath()
{
    static QTemporaryDir dir;
    static const QString path = MakeTable(dir.path());
    TDbfFile::SetKeptImageBudget(0);
    return path;
}

double plainReadSeconds = 0;

// The mean seconds of one iteration of body.
template <class F>
double Timed(benchmark::State& state, F body)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return state.iterations() ? total / double(state.iterations()) : 0;
}

void BM_PlainRead(benchmark::State& state)
{
    const QString& path = TablePath();
    plainReadSeconds = Timed(state, [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    });
}

// Opens the table and reads every field of every row.
void Scan(const QString& path)
{
    TTable t;
    t.SetTableName(path);
    t.Open();
    std::vector<TField*> fields;
    for (int i = 0; i < t.FieldCount(); ++i)
        fields.push_back(t.Fields(i));
    double sum = 0;
    qsizetype chars = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        for (TField* f : fields) {
            switch (f->DataType()) {
            case ftString: chars += f->AsString().size(); break;
            case ftBoolean: sum += f->AsBoolean(); break;
            case ftDate: sum += f->AsDateTime().date().day(); break;
            default: sum += f->AsFloat();
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
}

void BM_TableScan(benchmark::State& state)
{
    const QString& path = TablePath();
    const double seconds = Timed(state, [&] { Scan(path); });
    state.counters["rows"] = kRows;
    if (plainReadSeconds > 0)
        state.counters["x_plain_read"] = seconds / plainReadSeconds;
}

// The same scan over the file's image kept in memory: the field reading alone.
void BM_FieldScan(benchmark::State& state)
{
    const QString& path = TablePath();
    TTable holder;   // its image serves the scans' opens
    holder.SetTableName(path);
    holder.Open();
    for (auto _ : state)
        Scan(path);
}

// Opening and moving through every record without reading a field.
void BM_TableWalk(benchmark::State& state)
{
    const QString& path = TablePath();
    for (auto _ : state) {
        TTable t;
        t.SetTableName(path);
        t.Open();
        int rows = 0;
        for (t.First(); !t.Eof(); t.Next())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldScan)->Unit(benchmark::kMillisecond);
