// The Halv universal system's network: a new task, numbering of added
// units, the task file with three units, the "BaseUnitList" checks and
// pasting a pipeline from one pipe onto another.
#include "HalvUniSample.h"
#include "PPZ_HalvZad.h"

#include "ElementOfLoss.h"
#include "ComponentStream.h"
#include "Filer.h"
#include "hydraulics/ElemUnit.h"
#include "Reader.h"
#include "Writer.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <memory>

namespace {

int ElementCount(TPPZRura* rura)
{
    return rura->GetKop()->ElList()->GetCount();
}

// A "BaseUnitList" body: the count, then each item's size and bytes.
QByteArray UnitListBytes(qint32 count, const QList<QByteArray>& items, qint32 sizeExtra = 0)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before the buffer's bytes are taken, so nothing it
        // does at its end can come after the copy.
        TWriter writer(buffer);
        writer.WriteInteger(count);
        for (const QByteArray& item : items) {
            // sizeExtra is added to the written size only, not to the bytes that follow. With 100,
            // an item of n bytes claims n + 100, and a reader that trusts the size runs past the
            // end of the data.
            writer.WriteInteger(item.size() + sizeExtra);
            writer.Write(item.constData(), item.size());
        }
    }
    return buffer.data();
}

QByteArray ComponentBytes(TComponent* component)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteComponent(buffer, component);
    return buffer.data();
}

} // namespace

TEST(PPZ_HalvZad, NewTaskHasOneEmptyUnitAndDefaultTanks)
{
    TPPZ_HalvZad task;
    ASSERT_EQ(task.UnitCount(), 1);
    TBasePumpUnit* unit = task.Unit(0);
    EXPECT_EQ(unit->GetRurS()->GetNazwa(), "R1_1");
    EXPECT_EQ(unit->GetRurT()->GetNazwa(), "R3_1");
    EXPECT_EQ(unit->GetW1()->Nazwa, "W1_1");
    EXPECT_EQ(unit->GetW2()->Nazwa, "W2_1");
    EXPECT_EQ(unit->sNazwa, "Ssanie 1");
    EXPECT_EQ(unit->tNazwa, "Tłoczenie 1");
    EXPECT_TRUE(unit->GetPompU()->Open);
    EXPECT_EQ(unit->GetPompU()->GetPompa(), nullptr);
    EXPECT_DOUBLE_EQ(unit->RzPompy, 0.5);
    EXPECT_TRUE(unit->Selected);
    EXPECT_DOUBLE_EQ(task.GetZbiornikS()->RzLu, 1.0);
    EXPECT_DOUBLE_EQ(task.GetZbiornikT()->RzLu, 10.0);
    EXPECT_DOUBLE_EQ(task.Rz_odniesienia, 0);
    EXPECT_EQ(task.Montaz, TPPZ_HalvZad::mBrak);
    // SelectedUnitNo counts units from 1 while Unit() counts from 0, so number 1 here is Unit(0).
    EXPECT_EQ(task.SelectedUnitNo, 1);
    EXPECT_EQ(task.SelectedElement, -1);
    EXPECT_TRUE(task.ResultsStale);
    EXPECT_EQ(task.GetRurT45A()->GetNazwa(), "R5A");
    EXPECT_EQ(task.GetRurT34()->GetKop()->Name(), "KopR4");
    EXPECT_EQ(unit->GetRurS()->GetKop()->Name(), "KopRurS");
}

TEST(PPZ_HalvZad, AddedUnitsAreNumberedInOrderWithoutBlank)
{
    TPPZ_HalvZad task;
    task.AddUnit();
    task.AddUnit();
    // The first unit's captions have a blank before the number and the added ones have none. Names
    // of pipes and nodes take index + 1 after the underscore, so index 2 gives R1_3 and W2_3.
    const struct {
        int index;
        const char *s, *t, *r1, *w2;
    } cases[] = {{0, "Ssanie 1", "Tłoczenie 1", "R1_1", "W2_1"},
                 {1, "Ssanie2", "Tłoczenie2", "R1_2", "W2_2"},
                 {2, "Ssanie3", "Tłoczenie3", "R1_3", "W2_3"}};
    for (const auto& c : cases) {
        TBasePumpUnit* unit = task.Unit(c.index);
        // The captions hold letters outside ASCII, so the table's bytes are turned into a QString
        // explicitly as UTF-8 before they are compared.
        EXPECT_EQ(unit->sNazwa, QString::fromUtf8(c.s));
        EXPECT_EQ(unit->tNazwa, QString::fromUtf8(c.t));
        EXPECT_EQ(unit->GetRurS()->GetNazwa(), c.r1);
        EXPECT_EQ(unit->GetW2()->Name(), c.w2);
    }
    // Three units exist by now and the seven passes for i = 3 to 9 bring them to ten. The next
    // AddUnit has to return nullptr, so callers must check its result.
    for (int i = 3; i < 10; ++i)
        EXPECT_NE(task.AddUnit(), nullptr);
    EXPECT_EQ(task.AddUnit(), nullptr) << "ten units at most";
}

TEST(PPZ_HalvZad, RenamingAPipeKeepsItsPipelineName)
{
    TPPZ_HalvZad task;
    TPPZRura* rura = task.Unit(0)->GetRurT();
    // The pipe's name is the user's text. The name of its pipeline is a separate one and must not
    // follow it.
    rura->SetNazwa(QStringLiteral("Tłoczny"));
    EXPECT_EQ(rura->GetNazwa(), "Tłoczny");
    EXPECT_EQ(rura->GetKop()->Name(), "KopRurT");
}

TEST(PPZ_HalvZad, PastedPipelineIsIndependentAndPastingOntoItselfKeepsIt)
{
    TPPZ_HalvZad task;
    TPPZRura* source = task.GetRurT34();
    TPPZRura* target = task.Unit(0)->GetRurT();
    // A loss of 2.0 at a flow of 10, which is why LossAt(10) is expected to give 2.0 after
    // pasting.
    source->GetKop()->ElList()->Add(ElementOfLoss(2.0, 10));
    // Pasting brings over the elements only. The target's pipeline keeps its own name and still
    // belongs to its unit.
    target->CopyKopFrom(source->GetKop());
    EXPECT_EQ(target->GetKop()->Name(), "KopRurT");
    EXPECT_EQ(target->GetKop()->Owner(), task.Unit(0));
    EXPECT_NEAR(target->LossAt(10), 2.0, 1e-9);
    // Each side is now changed in turn to show that no elements are shared: the source grows to
    // two while the target keeps one, then the target loses its only element and the source still
    // has two.
    source->GetKop()->ElList()->Add(ElementOfLoss(1.0, 10));
    EXPECT_EQ(ElementCount(target), 1);
    target->GetKop()->ElList()->Delete(0);
    EXPECT_EQ(ElementCount(source), 2);

    // Here source and target are the same pipeline. A copy that emptied the target before reading
    // the source would lose both elements; the loss must stay 2.0 + 1.0 = 3.0.
    source->CopyKopFrom(source->GetKop());
    EXPECT_EQ(ElementCount(source), 2);
    EXPECT_EQ(source->GetKop()->Name(), "KopR4");
    EXPECT_NEAR(source->LossAt(10), 3.0, 1e-9);
}

TEST(PPZ_HalvZad, UsersZerosReadBackAsZerosNotAsDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zera.tbz"));
    {
        TPPZ_HalvZad task;
        task.AddUnit();
        // These values are set to zero while their neighbours are left alone. After loading,
        // Unit(1) must give 0 and Unit(0) its default 0.5, so a zero taken for "not stored" would
        // show up as a default.
        task.SetTemp(0);
        task.Qw_pompow = 0;
        task.Unit(1)->RzPompy = 0;
        task.GetZbiornikS()->RzLu = 0;
        task.SaveToFile(path);
    }
    std::unique_ptr<TZadanie> loaded(TZadanie::LoadFromFile(path));
    // LoadFromFile gives back the base type. The cast yields nullptr for a task of another kind,
    // and the assertion stops the test before that pointer is used.
    auto* task = qobject_cast<TPPZ_HalvZad*>(loaded.get());
    ASSERT_NE(task, nullptr);
    EXPECT_DOUBLE_EQ(task->GetTemp(), 0);
    EXPECT_DOUBLE_EQ(task->Qw_pompow, 0);
    EXPECT_DOUBLE_EQ(task->Pbar, 1013);
    EXPECT_DOUBLE_EQ(task->Unit(0)->RzPompy, 0.5);
    EXPECT_DOUBLE_EQ(task->Unit(1)->RzPompy, 0);
    EXPECT_DOUBLE_EQ(task->GetZbiornikS()->RzLu, 0);
    EXPECT_DOUBLE_EQ(task->GetZbiornikT()->RzLu, 10);
}

// Googletest does not allow TEST and TEST_F under one suite name, so the tests that need the
// sample makers get a fixture name of their own.
class PPZ_HalvZadFile : public HalvUniSampleTest {};

TEST_F(PPZ_HalvZadFile, ThreeUnitsReadBackInOrderWithPumpsPipelinesAndLevels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("uklad.tbz"));
    QStringList pumpNames;
    {
        TPPZ_HalvZad task;
        task.Montaz = TPPZ_HalvZad::mSuchPoz;
        task.LiRurTlocz = TPPZ_HalvZad::tDwieR;
        task.AddUnit();
        task.AddUnit();
        for (int i = 0; i < 3; ++i) {
            TBasePumpUnit* unit = task.Unit(i);
            TPompa* pump = SampleHalvPump(i);
            ASSERT_NE(pump, nullptr);
            // The unit takes the pump over: after loading, too, the pump's Owner() is expected to
            // be its unit.
            unit->GetPompU()->SetPompa(pump);
            pumpNames << pump->GetNazwa();
            // Gives 0.25, 0.5 and 0.75, so units read back in the wrong order would be noticed.
            unit->RzPompy = 0.25 * (i + 1);
            // Unit i gets i + 1 elements, each losing 1.0 at a flow of 10. Units 0, 1 and 2
            // therefore lose 1, 2 and 3, and both the element count and the loss tell them apart
            // after loading.
            for (int k = 0; k <= i; ++k)
                unit->GetRurT()->GetKop()->ElList()->Add(ElementOfLoss(1.0, 10));
        }
        // Closing the middle unit leaves two of three on. The check of GetQw() at the end depends
        // on this, as the flow is shared by the open units and not by all three.
        task.Unit(1)->GetPompU()->Open = false;
        task.GetZbiornikT()->RzLu = 12.5;
        task.GetRurT56()->GetKop()->ElList()->Add(ElementOfLoss(0.5, 10));
        // The selection is moved off its defaults on purpose. The loaded task must show 1 and -1
        // again, which proves that the selection is not restored from the file.
        task.SelectedUnitNo = 3;
        task.SelectedElement = 5;
        task.SaveToFile(path);
    }
    std::unique_ptr<TZadanie> loaded(TZadanie::LoadFromFile(path));
    auto* task = qobject_cast<TPPZ_HalvZad*>(loaded.get());
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(task->UnitCount(), 3);
    for (int i = 0; i < 3; ++i) {
        TBasePumpUnit* unit = task->Unit(i);
        SCOPED_TRACE(i);
        ASSERT_NE(unit->GetPompU()->GetPompa(), nullptr);
        EXPECT_EQ(unit->GetPompU()->GetPompa()->GetNazwa(), pumpNames[i]);
        EXPECT_EQ(unit->GetPompU()->GetPompa()->Owner(), unit);
        EXPECT_DOUBLE_EQ(unit->RzPompy, 0.25 * (i + 1));
        EXPECT_EQ(ElementCount(unit->GetRurT()), i + 1);
        EXPECT_EQ(unit->GetW1()->Nazwa, QStringLiteral("W1_%1").arg(i + 1));
        EXPECT_EQ(unit->GetPompU()->Open, i != 1);
        EXPECT_NEAR(unit->DeliveryLossAt(10), i + 1.0, 1e-9) << "the pipeline has its liquid";
    }
    EXPECT_EQ(task->Montaz, TPPZ_HalvZad::mSuchPoz);
    EXPECT_EQ(task->LiRurTlocz, TPPZ_HalvZad::tDwieR);
    EXPECT_DOUBLE_EQ(task->GetZbiornikT()->RzLu, 12.5);
    EXPECT_NEAR(task->LossR6At(10), 0.5, 1e-9);
    EXPECT_EQ(task->SelectedUnitNo, 1);
    EXPECT_EQ(task->SelectedElement, -1);
    EXPECT_FALSE(task->ResultsStale) << "the results the file does not keep are worked out again";
    EXPECT_GT(task->Qr_pompow, 0);
    EXPECT_DOUBLE_EQ(task->GetQw(), 5) << "two pumps on share the station's flow";
}

// Guards the mend: every task opened with its results stale, so a task
// calculated and saved read "Zmieniono dane" when opened again. Only a task
// that cannot be calculated opens so now.
TEST_F(PPZ_HalvZadFile, ATaskWithAUnitWithoutItsPumpOpensWithStaleResults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("uklad.tbz"));
    {
        TPPZ_HalvZad task;
        task.AddUnit();
        TPompa* pump = SampleHalvPump(0);
        ASSERT_NE(pump, nullptr);
        // Only the first unit gets a pump. The added one stays empty, and that alone must make
        // CanCalculate() false.
        task.Unit(0)->GetPompU()->SetPompa(pump);
        task.SaveToFile(path);
    }
    std::unique_ptr<TZadanie> loaded(TZadanie::LoadFromFile(path));
    auto* task = qobject_cast<TPPZ_HalvZad*>(loaded.get());
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->CanCalculate());
    EXPECT_TRUE(task->ResultsStale);
}

TEST_F(PPZ_HalvZadFile, PumpPicturesComeFromTheMakerFolderWhateverTheKeysCase)
{
    TPPZ_HalvZad task;
    // A QImage that could not be loaded is null and measures 0 by 0, so the size is enough to show
    // that each picture was found.
    for (const QImage* image : {&task.PumpImage, &task.PumpImageS, &task.PumpImagePusta, &task.PumpImagePustaS})
        EXPECT_EQ(image->size(), QSize(50, 30));
}

TEST(PPZ_HalvZad, UnitListReadRefusesBadCountsItemsAndSizes)
{
    TPPZ_HalvZad owner;
    TBasePumpUnit unit;
    TWezel node;
    const QByteArray unitBytes = ComponentBytes(&unit);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"no unit", UnitListBytes(0, {})},
                 {"eleven units", UnitListBytes(11, QList<QByteArray>(11, unitBytes))},
                 {"a node instead of a unit", UnitListBytes(1, {ComponentBytes(&node)})},
                 {"a size past the end", UnitListBytes(1, {unitBytes}, 100)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // QBuffer needs a byte array it may change, and the table is const, so each case works on
        // its own copy.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(buffer);
        TBaseUnitList list(&owner);
        EXPECT_THROW(list.ReadUnits(reader), EReadError);
        // A refused read must leave the list empty, even where the bytes held units that could be
        // read.
        EXPECT_EQ(list.Count(), 0);
    }
    QByteArray good = UnitListBytes(2, {unitBytes, unitBytes});
    QBuffer buffer(&good);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(buffer);
    TBaseUnitList list(&owner);
    list.ReadUnits(reader);
    ASSERT_EQ(list.Count(), 2);
    // Units read from the stream belong to the owner given to the list, not to the list itself.
    EXPECT_EQ(list.GetUnit(1)->Owner(), &owner);
}

TEST(PPZ_HalvZad, AFileWhosePartNamesNoComponentFailsToOpenInsteadOfCrashing)
{
    // A reference to a name no component has is read as nil.
    const struct {
        // The first byte of named and unknown is the length of the name after it. Both strings of
        // a row are equally long, so the swap moves no other byte and only the name becomes wrong.
        const char *part, *named, *unknown;
    } cases[] = {
        {"RurT34", "\x02R4", "\x02R9"},
        {"RurT45B", "\x07RurT45B", "\x07RurT46B"},
        {"W4", "\x02W4", "\x02W9"},
        {"ZbiornikT", "\x03Zt6", "\x03Zt9"},
    };
    TPPZ_HalvZad task;
    const QByteArray bytes = ComponentBytes(&task);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        // Builds the bytes that lead up to the value: the length of the property's name, the name
        // and one more byte. For W4 that is 2, 'W', '4', 7. Searching for this together with the
        // old name finds the reference and not another place where the name occurs.
        const QByteArray property = QByteArray(1, char(qstrlen(c.part))) + c.part + '\x07';
        QByteArray damaged = bytes;
        const qsizetype at = damaged.indexOf(property + c.named);
        // indexOf gives -1 when the bytes are not found. Without this stop the replacement would
        // land at a wrong offset and the test would check some other damage.
        ASSERT_GE(at, 0);
        damaged.replace(at + property.size(), qstrlen(c.named), c.unknown);
        QBuffer buffer(&damaged);
        buffer.open(QIODevice::ReadOnly);
        try {
            // The delete matters only if the read wrongly succeeds: the component is freed before
            // FAIL ends the test.
            delete ReadComponent(buffer);
            FAIL() << "read without error";
        } catch (const EReadError& e) {
            // The message must end with the name of the part that lacks its component, so the user
            // can tell which reference is broken.
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral("brak elementu układu ") + c.part))
                << e.Message().toStdString();
        }
    }
}
