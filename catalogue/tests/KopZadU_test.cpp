// The pipeline task: flow and head loss, the liquid it holds, the ".kop"
// file and the contract of a host task that embeds it.
#include "ClassRegistry.h"
#include "StreamedCopy.h"
#include "ComponentStream.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "ZxMath.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Absolute limit for the head losses compared below. Against the worked loss of about 0.083 it
// still demands some eight significant digits.
constexpr double Tol = 1e-9;
// zeta 0.5, l 2, d 0.1 at Q 0.01 m3/s.
constexpr double WorkedDH = 0.0826268572006832;

TStdElem* LocalResistance(const QString& name, double zeta, double l, double d)
{
    auto* e = new TStdElem;
    e->SetNazwa(name);
    e->SetLambdaVal(zeta);
    e->Setl(l);
    e->Setd(d);
    return e;
}

// A flow owned by owner with a constant liquid it owns.
TCieczPlyw* ConstFlow(TComponent* owner, double Q, double Ni = 1e-6, double Ro = 1000)
{
    auto* flow = new TCieczPlyw(owner);
    // The flow owns the kind, not the task. The SetCieczRodz test relies on this when it expects
    // the flow's first kind to be freed on replacement.
    auto* kind = new TCieczConst(flow);
    kind->SetNi(Ni);
    kind->SetRo(Ro);
    flow->SetCiecz(kind);
    flow->SetQ(Q);
    return flow;
}

// A failure that is no EMathError: it leaves the list's sum.
class TFailingElem : public TElemAbstract {
public:
    // Claims a share in the head loss so that summing the list reaches dH() and its exception.
    int GetInfoState() const override { return eisHeadLoss; }
    double dH(TCieczPlyw*) override { throw Exception(QStringLiteral("awaria")); }
};

// A host task as the station modules build it: its own liquid flow and an
// embedded discharge pipeline that shares it.
class THostZad : public TZadanie {
    Q_OBJECT
public:
    Q_INVOKABLE explicit THostZad(TComponent* AOwner = nullptr) : TZadanie(AOwner)
    {
        auto* flow = new TCieczPlyw(this);
        flow->SetName(QStringLiteral("Plyw"));
        auto* water = new TCieczH2O(this);
        water->SetName(QStringLiteral("Woda"));
        flow->SetCiecz(water);
        flow->SetT(20);
        flow->SetQm3h(36);
        auto* kop = new TKopZad(this);
        kop->SetName(QStringLiteral("KopTlocz"));
        kop->SetFreeWithForm(false);
        kop->SetEdycjaCieczy(false);
        // Runs last because it looks both children up by the names set above. The counters are
        // also hooked up only now, so setting 20 and 36 leaves flowNotices at zero.
        Link();
    }
    // The children read from a stream take the names of those made above.
    void Loaded() override
    {
        // The pointers taken in the constructor must not outlive the children they named, so the
        // lookup is repeated after reading. The OnChange handlers are set again too, since lambdas
        // are not part of the stream.
        TZadanie::Loaded();
        Link();
    }
    TCieczPlyw* Plyw = nullptr;
    TKopZad* Kop = nullptr;
    // Counts notices from the shared flow itself, while kopChanges counts those the pipeline
    // sends. Keeping them apart shows which path a change took.
    int flowNotices = 0;
    int kopChanges = 0;

private:
    // Both children must exist under exactly these names: a failed lookup or cast gives null, and
    // the pointers are used at once. It is called from the constructor and from Loaded(), so it
    // has to bear being run twice on one host.
    void Link()
    {
        Plyw = qobject_cast<TCieczPlyw*>(FindComponent(QStringLiteral("Plyw")));
        Kop = qobject_cast<TKopZad*>(FindComponent(QStringLiteral("KopTlocz")));
        // The host takes the flow's OnChange for itself and passes the notice on to DataChanged().
        // The pipeline therefore has to learn of flow changes by some other way than this handler.
        Plyw->OnChange = [this](QObject* sender) {
            ++flowNotices;
            DataChanged(sender);
        };
        // The flow belongs to the host, so the pipeline only refers to it. The handler below is
        // set after this call, which keeps the attachment out of kopChanges.
        Kop->SetCiecz(Plyw);
        Kop->OnChange = [this](TKopZad*) { ++kopChanges; };
    }
};

// Constructed during static initialisation, ahead of the tests, so that the class is known by name
// when ReadComponent() meets a THostZad in a stream.
const TClassRegistration<THostZad> registerHost;

} // namespace

TEST(KopZad, NewTaskHasNoFlowNoLossAndWritesOnlyItsOwnData)
{
    TKopZad kop;
    EXPECT_EQ(kop.GetQ(), 0);
    EXPECT_EQ(kop.GetdH(), 0);
    EXPECT_TRUE(kop.EdycjaCieczy());
    EXPECT_EQ(kop.ElList()->GetCount(), 0);
    // Without a flow object the plain loss is 0, but asking for the loss at a given flow is an
    // error, as there is nothing to set that flow on.
    EXPECT_THROW(kop.dHAtQ(10), Exception);

    const QByteArray bytes = StreamedBytes(&kop);
    // The name "EdycjaCieczy" itself contains "Ciecz", followed by a "y". The search for the
    // liquid reference further down therefore includes the byte after the name; the bare word
    // would match here every time.
    EXPECT_TRUE(bytes.contains("EdycjaCieczy"));
    EXPECT_TRUE(bytes.contains("ElList"));
    EXPECT_FALSE(bytes.contains("Ciecz\x07")); // no liquid reference
    EXPECT_FALSE(bytes.contains("Opis"));
    kop.SetOpis(QStringLiteral("Tłoczny"));
    EXPECT_TRUE(StreamedBytes(&kop).contains("Opis"));
}

TEST(KopZad, FlowWithoutLiquidIsStoredSilentlyUntilAFlowComes)
{
    TKopZad kop;
    int changes = 0;
    kop.OnChange = [&](TKopZad*) { ++changes; };
    // 36 m3/h / 3600 = 0.01 m3/s, kept in the task itself. With no flow attached it neither
    // notifies nor marks the task as modified.
    kop.SetQm3h(36);
    EXPECT_NEAR(kop.GetQ(), 0.01, 1e-15);
    EXPECT_NEAR(kop.GetQm3h(), 36, 1e-12);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(kop.Modified());

    TCieczPlyw* flow = ConstFlow(nullptr, 0.02);
    std::unique_ptr<TCieczPlyw> keep(flow);
    // The flow's own 0.02 wins over the 0.01 stored earlier. From here SetQ() writes through to
    // the flow, and attaching it counts as one change.
    kop.SetCiecz(flow);
    EXPECT_EQ(kop.GetQ(), 0.02);
    EXPECT_EQ(changes, 1);
    kop.SetQ(0.03);
    EXPECT_EQ(flow->GetQ(), 0.03);
    EXPECT_EQ(changes, 2);
    kop.SetQ(0.03); // unchanged: no notification
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(kop.SetCiecz(nullptr), Exception);
}

TEST(KopZad, HeadLossOfTheWorkedElementAndAtOtherFlows)
{
    TKopZad kop;
    kop.SetCiecz(ConstFlow(&kop, 0.01));
    kop.ElList()->Add(LocalResistance(QStringLiteral("Kolano"), 0.5, 2, 0.1));
    EXPECT_NEAR(kop.GetdH(), WorkedDH, Tol);
    // Clears the mark left by the set-up, so the later check sees only what dHAtQ() does. That
    // call takes m3/h: 72 / 3600 = 0.02 m3/s, twice the current flow, hence four times the loss,
    // about 0.3305.
    kop.SetModified(false);
    // dH grows with Q squared; the flow and the modified flag come back.
    EXPECT_NEAR(kop.dHAtQ(72), 4 * WorkedDH, Tol);
    EXPECT_EQ(kop.GetQ(), 0.01);
    EXPECT_FALSE(kop.Modified());
}

TEST(KopZad, FailingElementIsReportedAndLeftOutOfTheTotal)
{
    TKopZad kop;
    kop.SetCiecz(ConstFlow(&kop, 0.01));
    kop.ElList()->Add(LocalResistance(QStringLiteral("Kolano"), 0.5, 2, 0.1));
    // A zero diameter leaves no area to divide the flow by. Such an arithmetic failure stays with
    // its element, unlike the one TFailingElem raises.
    kop.ElList()->Add(LocalResistance(QStringLiteral("Bez średnicy"), 0.5, 2, 0));
    auto* dummy = new TDummyElem;
    dummy->Setd(0); // takes part in nothing, so it cannot fail
    kop.ElList()->Add(dummy);
    EXPECT_NEAR(kop.GetdH(), WorkedDH, Tol);
    // The indices count from 0, so 1 is the element without a diameter. The dummy at index 2 also
    // has d 0 but is not listed.
    EXPECT_EQ(kop.FailedElems(), QList<int>{1});
}

TEST(KopZad, DHAtQRestoresTheFlowWhenTheCalculationFails)
{
    TKopZad kop;
    TCieczPlyw* flow = ConstFlow(&kop, 0.01);
    kop.SetCiecz(flow);
    kop.ElList()->Add(new TFailingElem);
    kop.SetModified(false);
    // The exception leaves the sum and passes through dHAtQ(), which must put the flow back on
    // that path as well. A lock left behind would silence later changes, hence the IsUpdating()
    // check.
    EXPECT_THROW(kop.dHAtQ(100), Exception);
    EXPECT_EQ(flow->GetQ(), 0.01);
    EXPECT_FALSE(kop.Modified());
    EXPECT_FALSE(kop.IsUpdating());
}

TEST(KopZad, OwnedLiquidIsNamedAndReportsToTheTask)
{
    TKopZad kop;
    int changes = 0;
    kop.OnChange = [&](TKopZad*) { ++changes; };
    TCieczPlyw* first = ConstFlow(&kop, 0.01);
    kop.SetCiecz(first);
    EXPECT_EQ(first->Name(), "Ciecz");
    // Attaching the flow has already notified once, so the count restarts and the next notice can
    // come only from the temperature.
    changes = 0;
    first->SetT(30);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(kop.Modified());

    // A second owned flow replaces the first, which is freed.
    QPointer<TCieczPlyw> old(first);
    TCieczPlyw* second = ConstFlow(&kop, 0.02);
    kop.SetCiecz(second);
    // A QPointer turns null when its object is destroyed, so the release can be checked without
    // touching freed memory.
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(second->Name(), "Ciecz");
}

TEST(KopZad, SetCieczRodzNamesFreesAndPassesTheKind)
{
    TKopZad kop;
    TCieczPlyw* flow = ConstFlow(&kop, 0.01);
    kop.SetCiecz(flow);
    QPointer<TCieczRodzaj> flowsKind(flow->Ciecz());

    auto* water = new TCieczH2O(&kop);
    kop.SetCieczRodz(water);
    EXPECT_EQ(water->Name(), "CieczRodz");
    EXPECT_EQ(flow->Ciecz(), water);
    EXPECT_EQ(kop.GetCieczRodz(), water);
    // Two owners are covered: this kind belonged to the flow, while the water replaced below
    // belongs to the task. Both are freed when another kind takes their place.
    EXPECT_TRUE(flowsKind.isNull()); // it was the flow's own

    QPointer<TCieczRodzaj> held(water);
    auto* other = new TCieczConst(&kop);
    kop.SetCieczRodz(other);
    EXPECT_TRUE(held.isNull());
    EXPECT_EQ(other->Name(), "CieczRodz");
    EXPECT_EQ(flow->Ciecz(), other);

    // A kind somebody else owns is neither renamed nor freed later.
    TCieczConst foreign;
    foreign.SetName(QStringLiteral("Obca"));
    kop.SetCieczRodz(&foreign);
    EXPECT_EQ(foreign.Name(), "Obca");
    // Takes the stack object out of the task before the scope ends. It was declared after kop and
    // so is destroyed first; had the task freed it, the name check below would read a dead object.
    kop.SetCieczRodz(new TCieczConst(&kop));
    EXPECT_EQ(foreign.Name(), "Obca");
}

TEST(KopZad, StreamedChildrenFollowTheStoredFlags)
{
    TKopZad kop;
    TCieczPlyw* flow = ConstFlow(&kop, 0.01);
    kop.SetCiecz(flow);
    auto* kind = new TCieczH2O(&kop);
    kop.SetCieczRodz(kind);
    auto* extra = new TComponent(&kop);
    extra->SetName(QStringLiteral("Inny"));
    struct Case {
        bool ciecz, rodz;
    };
    // Tries all four flag pairs, as each flag must govern its own child alone. The unrelated
    // component is streamed whatever the flags say.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        kop.SetCieczStored(c.ciecz);
        kop.SetCieczRodzStored(c.rodz);
        EXPECT_EQ(kop.IsStreamedChild(flow), c.ciecz);
        EXPECT_EQ(kop.IsStreamedChild(kind), c.rodz);
        EXPECT_TRUE(kop.IsStreamedChild(extra));
    }
}

// Each test gets a fresh fixture and with it an empty directory, which QTemporaryDir removes again
// at the end.
class KopFileTest : public ::testing::Test {
protected:
    // A pipeline of every kind the window offers, with its own water.
    static std::unique_ptr<TKopZad> SamplePipeline()
    {
        auto kop = std::make_unique<TKopZad>();
        // Set while there is no flow yet, so the task holds the value and the water created next
        // has to take it over. The round trip expects 54 m3/h back.
        kop->SetQm3h(54);
        kop->CreateOwnWater(35);
        auto* pipe = new TColWElem;
        pipe->SetNazwa(QStringLiteral("Rura stalowa"));
        pipe->Setd(0.1);
        pipe->Setl(120);
        pipe->Setk(0.0002);
        kop->ElList()->Add(pipe);
        kop->ElList()->Add(LocalResistance(QStringLiteral("Zawór zwrotny"), 2.5, 1, 0.1));
        auto* fitting = new TElement;
        fitting->SetNazwa(QStringLiteral("Kolano 90°"));
        fitting->Setd(0.08);
        fitting->Setl(3);
        fitting->SetLambdaVal(0.35);
        kop->ElList()->Add(fitting);
        auto* dummy = new TDummyElem;
        dummy->SetNazwa(QStringLiteral("Trójnik"));
        dummy->Setl(2);
        kop->ElList()->Add(dummy);
        return kop;
    }
    QTemporaryDir dir;
};

TEST_F(KopFileTest, WrittenAndReadBackKeepsElementsAndLiquid)
{
    auto kop = SamplePipeline();
    const double dH = kop->GetdH();
    ASSERT_GT(dH, 0);
    const QString file = dir.filePath(QStringLiteral("tloczny.kop"));
    kop->SaveToFile(file);

    // LoadFromFile() returns the base class and the caller owns the result. The cast pointer is
    // only a view of it.
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
    auto* back = qobject_cast<TKopZad*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->Modified());
    EXPECT_EQ(back->FileName(), file);
    ASSERT_NE(back->Ciecz(), nullptr);
    // The value passes through m3/s, 54 / 3600 = 0.015, so it is compared with a tolerance; the
    // temperature is compared exactly.
    EXPECT_NEAR(back->GetQm3h(), 54, 1e-9);
    EXPECT_EQ(back->Ciecz()->GetT(), 35);
    EXPECT_TRUE(back->IsCieczStored()); // saved again, it keeps its liquid
    EXPECT_TRUE(back->IsCieczRodzStored());
    EXPECT_EQ(back->GetCieczRodz()->GetNazwa(), "Woda");

    ASSERT_EQ(back->ElList()->GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        TElemAbstract* a = kop->ElList()->GetElem(i);
        TElemAbstract* b = back->ElList()->GetElem(i);
        EXPECT_EQ(a->ClassName(), b->ClassName()) << i;
        EXPECT_EQ(a->Nazwa(), b->Nazwa()) << i;
        EXPECT_EQ(a->d(), b->d()) << i;
        EXPECT_EQ(a->l(), b->l()) << i;
    }
    EXPECT_EQ(qobject_cast<TFormula*>(back->ElList()->GetElem(0))->k(), 0.0002);
    EXPECT_EQ(qobject_cast<TElement*>(back->ElList()->GetElem(1))->LambdaVal(), 2.5);
    EXPECT_EQ(qobject_cast<TElement*>(back->ElList()->GetElem(2))->LambdaVal(), 0.35);
    EXPECT_NEAR(back->GetdH(), dH, Tol);
    // The flow read back still reports to its task.
    back->Ciecz()->SetT(40);
    EXPECT_TRUE(back->Modified());
}

TEST_F(KopFileTest, DamagedFilesRaiseAndLeaveNoTask)
{
    auto kop = SamplePipeline();
    const QString good = dir.filePath(QStringLiteral("dobry.kop"));
    kop->SaveToFile(good);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();

    struct Case {
        const char* what;
        QByteArray data;
    };
    const Case cases[] = {
        {"truncated", bytes.left(bytes.size() / 2)},
        {"no signature", bytes.mid(4)},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".kop"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.data);
        // Closing flushes the data. Otherwise the loader could meet an incomplete file and the
        // cases would no longer differ as intended.
        out.close();
        // If loading unexpectedly succeeds, the delete frees the task and the case is reported as
        // a failure without a leak.
        EXPECT_THROW(delete TZadanie::LoadFromFile(path), Exception) << c.what;
    }
}

TEST(KopZad, ElListOfAnotherClassKeepsTheCurrentList)
{
    TKopZad kop;
    kop.ElList()->Add(LocalResistance(QStringLiteral("Kolano"), 0.5, 2, 0.1));
    TElemList* list = kop.ElList();
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    TCieczH2O notAList;
    WriteComponent(b, &notAList);
    // Writing leaves the position at the end, so without the rewind the read would fail for lack
    // of data and not because of the class.
    b.seek(0);
    EXPECT_THROW(kop.ReadElList(b), EReadError);
    // The same pointer, not just an equal list: the class read must be refused before the current
    // list is given up.
    EXPECT_EQ(kop.ElList(), list);
    EXPECT_EQ(kop.ElList()->GetCount(), 1);
}

TEST_F(KopFileTest, CopyIsMadeInMemoryAndIsIndependent)
{
    auto kop = SamplePipeline();
    // A copy made through a file in the working directory would show as an extra name in the
    // second listing.
    const QStringList before = QDir(QDir::currentPath()).entryList(QDir::Files);
    std::unique_ptr<TKopZad> copy(kop->Copy());
    EXPECT_EQ(QDir(QDir::currentPath()).entryList(QDir::Files), before);
    ASSERT_EQ(copy->ElList()->GetCount(), 4);
    EXPECT_NE(copy->ElList(), kop->ElList());
    EXPECT_NEAR(copy->GetdH(), kop->GetdH(), Tol);
    copy->ElList()->Delete(0);
    EXPECT_EQ(kop->ElList()->GetCount(), 4);
}

TEST(KopZadHost, EmbeddedPipelineSharesTheHostsLiquid)
{
    THostZad host;
    TKopZad* kop = host.Kop;
    EXPECT_EQ(host.Plyw->Name(), "Plyw"); // not owned: keeps its name
    EXPECT_FALSE(kop->IsCieczStored());
    EXPECT_FALSE(kop->EdycjaCieczy());
    EXPECT_NEAR(kop->GetQm3h(), 36, 1e-9);

    kop->ElList()->Add(LocalResistance(QStringLiteral("Kolano"), 0.5, 2, 0.1));
    // Adding to the list does not notify by itself: the count is 1 after both the Add() and this
    // call.
    kop->Changed(); // as the window does after an edit
    EXPECT_EQ(host.kopChanges, 1);
    EXPECT_NEAR(kop->GetdH(), WorkedDH, Tol); // 36 m3/h = 0.01 m3/s

    host.SetModified(false);
    kop->SetModified(false);
    host.flowNotices = 0;
    host.kopChanges = 0;
    const double at72 = kop->dHAtQ(72);
    EXPECT_NEAR(at72, 4 * kop->GetdH(), 1e-9);
    EXPECT_NEAR(host.Plyw->GetQm3h(), 36, 1e-9);
    EXPECT_FALSE(kop->Modified());
    EXPECT_FALSE(host.Modified());
    EXPECT_EQ(host.flowNotices, 0); // a passing evaluation is no change
    EXPECT_EQ(host.kopChanges, 0);

    // One assignment gives one notice on each path: the shared flow tells the host, and the
    // pipeline reports its own change.
    kop->SetQm3h(54);
    EXPECT_NEAR(host.Plyw->GetQm3h(), 54, 1e-9);
    EXPECT_EQ(host.flowNotices, 1);
    EXPECT_EQ(host.kopChanges, 1);

    // Inside the task's update lock nothing reaches the host.
    kop->BeginUpdate();
    kop->Changed();
    // Ending the lock does not send the suppressed notice later, so the count stays at 1.
    kop->EndUpdate();
    EXPECT_EQ(host.kopChanges, 1);
}

TEST(KopZadHost, HostStreamCarriesThePipelineWithoutTheSharedLiquid)
{
    THostZad host;
    host.Kop->ElList()->Add(LocalResistance(QStringLiteral("Kolano"), 0.5, 2, 0.1));
    QByteArray bytes = StreamedBytes(&host);
    // The class name is written once per streamed flow, so a pipeline that also stored the shared
    // liquid would make this 2.
    EXPECT_EQ(bytes.count("TCieczPlyw"), 1); // only the host's own flow

    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    std::unique_ptr<TComponent> read(ReadComponent(b));
    auto* backHost = qobject_cast<THostZad*>(read.get());
    ASSERT_NE(backHost, nullptr);
    THostZad& back = *backHost;
    ASSERT_EQ(back.Kop->ElList()->GetCount(), 1);
    // Shows that Loaded() joined the children that were read: the pipeline refers to the new
    // host's flow.
    EXPECT_EQ(back.Kop->Ciecz(), back.Plyw);
    EXPECT_NEAR(back.Kop->GetdH(), host.Kop->GetdH(), Tol);
}

#include "KopZadU_test.moc"
