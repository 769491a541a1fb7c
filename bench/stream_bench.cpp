// Writing and reading a component stream of a task-sized tree: a root with
// many children, each with a dozen properties and a binary block.
#include "ComponentStream.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

// Points is left out of the Q_PROPERTY list because it travels as a binary block through
// DefineProperties; the other fields are reachable through Qt's meta-object.
class TBenchItem : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Number MEMBER Number)
    Q_PROPERTY(int Count MEMBER Count)
    Q_PROPERTY(bool Active MEMBER Active)
    Q_PROPERTY(double Qw MEMBER Qw)
    Q_PROPERTY(double Hw MEMBER Hw)
    Q_PROPERTY(double Hg MEMBER Hg)
    Q_PROPERTY(double Temp MEMBER Temp)
    Q_PROPERTY(QString Opis MEMBER Opis)
    Q_PROPERTY(QString Typ MEMBER Typ)

public:
    Q_INVOKABLE explicit TBenchItem(TComponent* owner = nullptr) : TComponent(owner) {}

    int Number = 0, Count = 0;
    bool Active = false;
    double Qw = 0, Hw = 0, Hg = 0, Temp = 0;
    QString Opis, Typ;
    QByteArray Points;

    // Reading replaces Points with everything left in the given stream. The last argument is false
    // for an empty array.
    void DefineProperties(TFiler* filer) override
    {
        filer->DefineBinaryProperty(
            "Points", [this](QIODevice& s) { Points = s.readAll(); }, [this](QIODevice& s) { s.write(Points); },
            !Points.isEmpty());
    }
    // The children are simply the owned components, in index order, so an item joins the tree by
    // being constructed with its parent as owner.
    void GetChildren(const TGetChildProc& proc, TComponent*) override
    {
        for (int i = 0; i < ComponentCount(); ++i)
            proc(Components(i));
    }
};

const TClassRegistration<TBenchItem> registerItem;

void Fill(TBenchItem* item, int i)
{
    item->Number = i * 1000;
    item->Count = i;
    item->Active = i % 2 == 0;
    item->Qw = 10.5 + i;
    item->Hw = 32.25;
    item->Hg = -1.5;
    item->Temp = 20;
    item->Opis = QString::fromUtf8("Pompa zatapialna nr %1").arg(i);
    item->Typ = QStringLiteral("TYP-%1").arg(i);
    // 192 equal bytes: item 3 gets bytes of value 3. The root's bytes are zero, but its array is
    // still not empty.
    item->Points = QByteArray(192, char(i));
}

std::unique_ptr<TBenchItem> MakeTree(int children)
{
    auto root = std::make_unique<TBenchItem>();
    root->SetName("Zadanie");
    Fill(root.get(), 0);
    // Starts at 1 because the root was filled with 0, so MakeTree(10) builds 11 items. The root
    // owns the children and frees them with itself.
    for (int i = 1; i <= children; ++i) {
        auto* child = new TBenchItem(root.get());
        child->SetName(QStringLiteral("Pompa%1").arg(i));
        Fill(child, i);
    }
    return root;
}

void BM_WriteComponent(benchmark::State& state)
{
    const auto root = MakeTree(int(state.range(0)));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteComponent(buffer, root.get());
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

void BM_ReadComponent(benchmark::State& state)
{
    const auto root = MakeTree(int(state.range(0)));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    WriteComponent(out, root.get());
    QByteArray bytes = out.data();
    for (auto _ : state) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        // Frees the tree just loaded, so memory does not grow with the passes; the destruction is
        // part of the measured time.
        delete ReadComponent(in);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_WriteComponent)->Arg(10)->Arg(200);
BENCHMARK(BM_ReadComponent)->Arg(10)->Arg(200);

#include "stream_bench.moc"
