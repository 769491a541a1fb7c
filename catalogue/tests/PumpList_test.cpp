// The pump list: references to its pumps, order by score, its stream
// ("*.lpm": a count and one component stream per pump) and the view link.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "ComponentStream.h"
#include "DataSet.h"
#include "Field.h"
#include "databases/DBPompy.h"
#include "databases/DBPompyCopy.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "PumpModelFixture.h"
#include "Settings.h"
#include "Filer.h"
#include "FullDisk.h"
#include "SaveFile.h"
#include "ZadU.h"
#include "curvekinds/PompCharData.h"
#include "pump/PompWorkParam.h"
#include "pump/Pompa.h"
#include "pump/PumpList.h"

#include <QBuffer>
#include <QPointer>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The pump has no owner. It lives as long as something holds a reference to it, so a test hands it
// straight to a list, which frees it when the last reference goes.
TPompa* NewPump(const QString& name, double score)
{
    auto* pump = new TPompa;
    pump->SetName(name);
    pump->WDobroci = score;
    return pump;
}

QStringList Names(const TPumpList& list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
        names << list.GetPompa(i)->Name();
    return names;
}

QByteArray Saved(const TPumpList& list)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    list.SaveToStream(buffer);
    return buffer.data();
}

// The bytes are taken by value because QBuffer needs a modifiable array that outlives it. Errors
// of LoadFromStream pass through to the caller.
void Load(TPumpList& list, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    list.LoadFromStream(buffer);
}

// The count that opens a saved list: four bytes, lowest first, so 2 becomes 02 00 00 00 on any
// machine.
QByteArray Count32(qint32 n)
{
    const qint32 le = qToLittleEndian(n);
    return QByteArray(reinterpret_cast<const char*>(&le), 4);
}

// Records what the list asks of its view.
class TRecordingView : public TPumpListView {
public:
    // Calls are kept as plain text with the pump's name read at once, so the record stays valid
    // after the pump is freed. The list must therefore report a pump while it is still alive.
    void InsertItem(int index, TPompa* pump) override { calls << QStringLiteral("ins %1 %2").arg(index).arg(pump->Name()); }
    void DeleteItemOf(TPompa* pump) override { calls << "del " + pump->Name(); }
    void Fill(const TPumpList& list) override { calls << QStringLiteral("fill %1").arg(list.Count()); }
    void Unbound() override { calls << "unbound"; }
    QStringList calls;
};

TEST(PumpListTest, SortedListKeepsDescendingScoresAndEqualScoresInArrivalOrder)
{
    TPumpList list;
    list.SetSorted(true);
    list.Add(NewPump("A", 0.5));
    list.Add(NewPump("B", 0.7));
    list.Add(NewPump("C", 0.7));
    list.Add(NewPump("D", 0.6));
    EXPECT_EQ(Names(list), QStringList({"B", "C", "D", "A"}));
    // With scores 0.7, 0.7, 0.6, 0.5 the position for another 0.7 is 2, behind its equals, which
    // is what keeps arrival order. A score above all gives 0 and one below all gives 4, the count.
    EXPECT_EQ(list.FindInsertPos(0.7), 2);
    EXPECT_EQ(list.FindInsertPos(1.0), 0);
    EXPECT_EQ(list.FindInsertPos(0.1), 4);
}

TEST(PumpListTest, UnsortedListKeepsOrderAndAppendsViewItems)
{
    TRecordingView view;
    TPumpList list;
    list.Add(NewPump("A", 0.5));
    list.SetListView(&view);
    list.Add(NewPump("B", 0.9));
    list.Delete(0);
    EXPECT_EQ(Names(list), QStringList({"B"}));
    // Setting the view fills it at once with the one pump held. An unsorted Add passes -1, meaning
    // append, and a deletion names the pump rather than its index.
    EXPECT_EQ(view.calls, QStringList({"fill 1", "ins -1 B", "del A"}));
    // Stands for a view announcing that it is going away. The list forgets it without calling it
    // back, so neither this nor the later Add of C lengthens the record of three calls.
    list.ListViewNotification(&view);
    EXPECT_EQ(list.View(), nullptr);
    list.SetSorted(true);
    list.Add(NewPump("C", 1.0));
    EXPECT_EQ(view.calls.size(), 3);   // the freed view is left alone
}

TEST(PumpListTest, SortedListInsertsViewItemsAtTheirPlace)
{
    // Both views are declared outside the list's scope so that they outlive it and can record the
    // call made by its destructor.
    TRecordingView view, other;
    {
        TPumpList list;
        list.SetSorted(true);
        list.SetListView(&view);
        list.Add(NewPump("A", 0.5));
        list.Add(NewPump("B", 0.9));
        // A goes to 0 in the empty list; B, with 0.9 against 0.5, also goes to 0 and pushes A
        // down.
        EXPECT_EQ(view.calls, QStringList({"fill 0", "ins 0 A", "ins 0 B"}));
        list.SetListView(&other);
        EXPECT_EQ(view.calls.last(), "unbound");
        EXPECT_EQ(other.calls, QStringList({"fill 2"}));
    }
    EXPECT_EQ(other.calls.last(), "unbound");   // the list is gone
}

TEST(PumpListTest, PumpsAreHeldByReference)
{
    // The instance count covers the whole process, so the tests compare it with a starting value
    // instead of with zero.
    const int live = TPompa::PumpInstanceCount();
    QPointer<TPompa> shared = NewPump("S", 0.5);
    {
        TPumpList first, second;
        first.Add(shared);
        second.Add(shared);
        // Two lists hold the same pump. Clearing one drops one reference and the pump lives on;
        // the deletion from the other drops the last and frees it.
        first.Clear();
        EXPECT_FALSE(shared.isNull());
        second.Delete(0);
        EXPECT_TRUE(shared.isNull());
        second.Add(NewPump("T", 0.1));
        // Declared after the lists, the owner is destroyed before them. The second list is cleared
        // first, so it holds no pointer to the owned pump by then.
        TComponent owner;
        auto* owned = new TPompa(&owner);
        second.Add(owned);
        second.Clear();
        // Clear has freed T, which had no owner, but not the owned pump, so one more than at the
        // start is still alive. Losing the last reference frees ownerless pumps alone.
        EXPECT_EQ(TPompa::PumpInstanceCount(), live + 1);   // the owner frees its pump
    }
    EXPECT_EQ(TPompa::PumpInstanceCount(), live);
}

TEST(PumpListTest, AddCopyHoldsItsOwnCopyOfTheRows)
{
    const TSavedMakers saved;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    TIniFile settings{QString()};
    JvwIni = &settings;
    WritePumpModelMaker(dir.path(), "PL1");
    ScanMakers(dir.path(), Producenci);
    const int live = TPompa::PumpInstanceCount();
    {
        // The database is declared before the pump built from it, so it is destroyed after the
        // pump.
        TDBPompy db(nullptr, Producenci.FindProducent("PL1"));
        // The A table is put on its first row before the pump is created; the name PA expected
        // below comes from that row.
        db.GetA()->First();
        db.Prepare();
        std::unique_ptr<TPompa> original(CreatePumpFromDB(nullptr, &db));
        TPumpList list;
        list.AddCopy(original.get());
        ASSERT_EQ(list.Count(), 1);
        // The list holds a second pump with its own database copy, while the original stays with
        // the unique_ptr. Both must be gone for the instance count to return to its start.
        EXPECT_NE(list.GetPompa(0), original.get());
        EXPECT_TRUE(list.GetPompa(0)->HasDBCopy());
        EXPECT_EQ(list.GetPompa(0)->GetNazwa(), "PA");
    }
    EXPECT_EQ(TPompa::PumpInstanceCount(), live);
}

TEST(PumpListTest, AddCopyOfAPumpWithoutDatabaseAddsNothingInsteadOfCrashing)
{
    TPumpList list;
    TPompa bare;
    list.AddCopy(&bare);
    EXPECT_EQ(list.Count(), 0);
}

TEST(PumpListTest, WrittenListReadsBackTheSame)
{
    const int live = TPompa::PumpInstanceCount();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("bufor.lpm");
    {
        TPumpList list;
        list.Add(NewPump("P1", 0.25));
        list.Add(NewPump("P2", 0.75));
        // All the numbers used here are exact in binary, so they can be compared with plain
        // equality after the round trip.
        list.GetPompa(1)->Qr = 12.5;
        list.GetPompa(1)->Hr = 26;
        list.SaveToFile(file);
        EXPECT_EQ(Saved(list).left(4), Count32(2));

        TPumpList back;
        // A pump already in the list shows that loading replaces the contents instead of adding to
        // them.
        back.Add(NewPump("old", 1));
        back.SetSorted(true);
        QStringList loaded;
        back.OnPompaLoaded = [&](TPompa* p) { loaded << p->Name(); };
        back.LoadFromFile(file);
        // The callback runs in stream order, P1 then P2, although the sorted list ends up as P2,
        // P1. Code in the callback can't take the loading order for the list order.
        EXPECT_EQ(loaded, QStringList({"P1", "P2"}));
        EXPECT_EQ(Names(back), QStringList({"P2", "P1"}));   // loaded in score order
        EXPECT_EQ(back.GetPompa(0)->WDobroci, 0.75);
        EXPECT_EQ(back.GetPompa(0)->Qr, 12.5);
        EXPECT_EQ(back.GetPompa(0)->Hr, 26);
        EXPECT_EQ(back.GetPompa(1)->WDobroci, 0.25);
        // Two pumps in each of the two lists make four.
        EXPECT_EQ(TPompa::PumpInstanceCount(), live + 4);   // "old" was released
    }
    EXPECT_EQ(TPompa::PumpInstanceCount(), live);
}

TEST(PumpListTest, DamagedStreamRaisesAndLeaksNothing)
{
    const int live = TPompa::PumpInstanceCount();
    TPumpList source;
    source.Add(NewPump("P1", 0.25));
    source.Add(NewPump("P2", 0.75));
    const QByteArray good = Saved(source);
    // A component that streams properly but is no pump, for the case where the stream is well
    // formed and the class is wrong.
    TPompWorkParam notAPump;
    QBuffer other;
    other.open(QIODevice::WriteOnly);
    WriteComponent(other, &notAPump);

    struct Case {
        const char* what;
        QByteArray bytes;
        int pumpsBefore;
    };
    // Three of four bytes make the short count. The huge count is the largest 32-bit value, so
    // reading has to stop at the first pump it can't find. Cutting ten bytes off the end leaves P1
    // whole and P2 broken, hence one pump is still expected in the list.
    const Case cases[] = {
        {"empty", QByteArray(), 0},
        {"short count", Count32(2).left(3), 0},
        {"negative count", Count32(-1), 0},
        {"huge count, no pumps", Count32(0x7fffffff), 0},
        {"second pump cut", good.left(good.size() - 10), 1},
        {"not a pump", Count32(1) + other.data(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPumpList list;
        EXPECT_THROW(Load(list, c.bytes), EReadError);
        // LoadFromStream keeps the pumps read before the error. LoadFromFile differs: with the
        // same cut it leaves the old contents untouched, as DamagedFileLeavesTheListAsItWas
        // checks.
        EXPECT_EQ(list.Count(), c.pumpsBefore);
    }
    source.Clear();
    // A pump half read when the error struck must have been freed too, or the count would stay
    // above its start.
    EXPECT_EQ(TPompa::PumpInstanceCount(), live);
}

// A short string of a component stream.
QByteArray S(const char* text)
{
    // One length byte and then the text without a terminator, so "DB" becomes 02 44 42. One byte
    // limits the text to 255 characters.
    return char(qstrlen(text)) + QByteArray(text);
}

// A pump named P whose "DB" property holds the given stream.
QByteArray PumpWithDB(const QByteArray& db)
{
    // After the property name come a type byte, a four-byte size and the raw stream. The two zeros
    // at the end close the property list and the child list. There is no "TPF0" signature here,
    // because a pump nested in a task has none; the list case adds it itself.
    const qint32 size = qToLittleEndian(qint32(db.size()));
    return S("TPompa") + S("P") + S("DB") + '\x0A' + QByteArray(reinterpret_cast<const char*>(&size), 4) + db +
           QByteArray(2, '\0');
}

class PumpListMakerTest : public TMakerPumpsTest {
protected:
    PumpListMakerTest() : TMakerPumpsTest(QStringLiteral("PLD"), &WritePumpModelMaker) {}
};

// Before, a pump whose database copy had no tables (or lacked the pump's
// fields) was dereferenced through a null table while it was read.
TEST_F(PumpListMakerTest, DamagedDatabaseCopyRaisesAReadErrorInsteadOfCrashing)
{
    const int live = TPompa::PumpInstanceCount();
    QByteArray real;
    {
        std::unique_ptr<TPompa> original = Pump("PA");
        TPumpList list;
        list.AddCopy(original.get());
        real = Saved(list);
    }
    // Without this check a stream lacking the name would pass through the replacement unchanged,
    // and the case would test an undamaged list.
    ASSERT_TRUE(real.contains("NAZWA"));
    QByteArray renamed = real;
    // The new name has the same length as the old, so every length and size stored in the stream
    // stays right and the field name is the sole damage.
    renamed.replace("NAZWA", "NAZWX");
    // A complete component of the copy's class with neither properties nor children, so it can be
    // created but has no tables.
    const QByteArray emptyCopy = "TPF0" + S("TDBPompyCopy") + S("DB") + QByteArray(2, '\0');

    struct Case {
        const char* what;
        QByteArray bytes;
        bool task;
        const char* message;
    };
    const Case cases[] = {
        {"list: copy without tables", Count32(1) + "TPF0" + PumpWithDB(emptyCopy), false, "nie zawiera tabeli pomp"},
        {"list: copy without the pump's name field", renamed, false,
         "uszkodzona kopia bazy pomp: Nie znaleziono pola 'NAZWA'"},
        {"task: pump with a copy without tables",
         "TPF0" + S("TZadanie") + S("Z") + '\0' + PumpWithDB(emptyCopy) + '\0', true, "nie zawiera tabeli pomp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir_.filePath("damaged");
        SaveFileBytes(file, c.bytes);
        TPumpList list;
        // An absent error is noted with ADD_FAILURE, which lets the remaining cases run.
        try {
            if (c.task)
                delete TZadanie::LoadFromFile(file);
            else
                list.LoadFromFile(file);
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            // The file named as damaged first, the cause after it, in Polish.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Plik %1 jest uszkodzony: ").arg(file))) << e.what();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << e.what();
        }
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(TPompa::PumpInstanceCount(), live);
    }
    TPumpList back;
    // The undamaged stream still loads, so the errors above come from the damage and not from the
    // way the stream was made.
    Load(back, real);
    EXPECT_EQ(back.GetPompa(0)->GetNazwa(), "PA");
}

// Guards the mend: a ".lpm" list read back gave blank numbers as 0.
TEST_F(PumpListMakerTest, BlankNumbersOfAPumpStayBlankInAListReadBack)
{
    std::unique_ptr<TPompa> original = Pump("PA");
    TPumpList list;
    list.AddCopy(original.get());
    // This is the database copy that belongs to the list's pump, so the edit below changes its
    // rows and not those of the maker.
    auto* mine = qobject_cast<TDBPompyCopy*>(list.GetPompa(0)->GetDB());
    ASSERT_NE(mine, nullptr);
    TDataSet* a = mine->GetMA();
    ASSERT_NE(a, nullptr);
    a->Edit();
    // Clear makes the field null, which is different from 0. Edit has to come before it and Post
    // after it for the row to be changed.
    a->FieldByName(QStringLiteral("NPSHn"))->Clear();
    a->Post();
    // A filled number from the same row serves as a control: reading back must keep it as well as
    // the blank.
    const double qn = a->FieldByName(QStringLiteral("Qn"))->AsFloat();
    const QString file = dir_.filePath("lista.lpm");
    list.SaveToFile(file);
    TPumpList back;
    back.LoadFromFile(file);
    ASSERT_EQ(back.Count(), 1);
    auto* copy = qobject_cast<TDBPompyCopy*>(back.GetPompa(0)->GetDB());
    ASSERT_NE(copy, nullptr);
    TDataSet* read = copy->GetMA();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->FieldByName(QStringLiteral("NPSHn"))->IsNull());
    EXPECT_DOUBLE_EQ(read->FieldByName(QStringLiteral("Qn"))->AsFloat(), qn);
}

QByteArray DoubleBytes(double value)
{
    char b[8];
    qToLittleEndian(value, b);
    return QByteArray(b, 8);
}

// Puts value in place of the stored number of a float field of table that
// occurs once in bytes; false when there is none.
bool ReplaceStoredNumber(QByteArray& bytes, TDataSet* table, double value)
{
    // Nulls and zeros are skipped; eight zero bytes could turn up elsewhere in a stream. The
    // number must occur exactly once, so the replacement surely hits the field, and eight bytes
    // replace eight, so stored sizes hold. The table's cursor moves, and the bytes stay as they
    // were when false is returned.
    for (table->First(); !table->Eof(); table->Next())
        for (int i = 0; i < table->FieldCount(); ++i) {
            const TField* f = table->Fields(i);
            if (f->DataType() != ftFloat || f->IsNull() || f->AsFloat() == 0)
                continue;
            const QByteArray stored = DoubleBytes(f->AsFloat());
            if (bytes.count(stored) == 1) {
                bytes.replace(stored, DoubleBytes(value));
                return true;
            }
        }
    return false;
}

// Guards the mend: NaN or infinity in a pump's stored rows opened without a
// word (the found pumps showed "NAN") and NaN in its curve rows was saved
// again into a file that could not be opened. The task's own numbers are
// refused so already.
TEST_F(PumpListMakerTest, NonFiniteNumberInAStoredPumpCopyIsADamagedFile)
{
    const int live = TPompa::PumpInstanceCount();
    std::unique_ptr<TPompa> original = Pump("PA");
    TPumpList source;
    source.AddCopy(original.get());
    auto* copy = qobject_cast<TDBPompyCopy*>(source.GetPompa(0)->GetDB());
    ASSERT_NE(copy, nullptr);
    TDataSet* a = copy->GetMA();
    TDataSet* h = copy->GetMH();
    ASSERT_TRUE(a && h && h->RecordCount() > 0);
    const QByteArray list = Saved(source);
    // The same pump inside a task: the list's pump stream without its count.
    const QByteArray task = "TPF0" + S("TZadanie") + S("Z") + '\0' + list.mid(8) + '\0';
    const QString file = dir_.filePath("zadanie.tbz");
    SaveFileBytes(file, task);
    delete TZadanie::LoadFromFile(file);   // whole, it opens

    // Two tables, three bad values and two containers give twelve rounds.
    for (const bool inCurves : {false, true})
        for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL})
            for (const bool inTask : {true, false}) {
                SCOPED_TRACE(::testing::Message() << (inCurves ? "curve table " : "pump table ") << bad
                                                  << (inTask ? " in a task" : " in a list"));
                // Each round starts from a whole copy, so exactly one number is bad.
                QByteArray bytes = inTask ? task : list;
                // Should no number be unique in the bytes, the test stops here instead of loading
                // an undamaged file.
                ASSERT_TRUE(ReplaceStoredNumber(bytes, inCurves ? h : a, bad));
                SaveFileBytes(file, bytes);
                TPumpList read;
                try {
                    if (inTask)
                        delete TZadanie::LoadFromFile(file);
                    else
                        read.LoadFromFile(file);
                    ADD_FAILURE() << "no error";
                } catch (const EReadError& e) {
                    EXPECT_EQ(e.Message(), QStringLiteral("Plik %1 jest uszkodzony: Błąd odczytu strumienia: liczba "
                                                          "nieskończona lub nieokreślona (NaN)")
                                               .arg(file));
                }
                EXPECT_EQ(read.Count(), 0);
            }
    // The list's pump and the original are both released before counting. The copy and table
    // pointers taken from the list's pump must not be used after this.
    source.Clear();
    original.reset();
    EXPECT_EQ(TPompa::PumpInstanceCount(), live);
}

TEST(PumpListTest, SaveOnAFullDiskKeepsTheOldListAndRaises)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bufor.lpm");
    TPumpList list;
    list.Add(NewPump("P1", 0.25));
    ExpectFullDiskKeepsOldFile(path, [&] { list.SaveToFile(path); });
}

TEST(PumpListTest, MissingFileIsAClearError)
{
    QTemporaryDir dir;
    TPumpList list;
    try {
        // The file was not created. The error is EInOutError and not the EReadError of a damaged
        // file, so callers can tell the two apart, and its text must name the file.
        list.LoadFromFile(dir.filePath("brak.lpm"));
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains("brak.lpm"));
    }
}

} // namespace

// Guards the mend: reading a damaged list file used to empty the list first
// and leave it half filled.
TEST(PumpListTest, DamagedFileLeavesTheListAsItWas)
{
    const int live = TPompa::PumpInstanceCount();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TPumpList source;
    source.Add(NewPump("P1", 0.25));
    source.Add(NewPump("P2", 0.75));
    const QByteArray good = Saved(source);
    // The first case claims five pumps in front of the two really there. In the last, plain text
    // stands where the count belongs, so its first four letters are read as a number.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"count above the pumps held", Count32(5) + good.mid(4)},
        {"second pump cut", good.left(good.size() - 10)},
        {"not a list", QByteArray("lista pomp")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath(QStringLiteral("zla.lpm"));
        WriteBytes(file, c.bytes);
        TPumpList list;
        list.Add(NewPump("old", 1));
        EXPECT_THROW(list.LoadFromFile(file), EReadError);
        // The old pump must survive, so the file has to be read completely before the list's
        // contents are replaced.
        EXPECT_EQ(Names(list), QStringList({"old"}));
    }
    source.Clear();
    EXPECT_EQ(TPompa::PumpInstanceCount(), live);
}
