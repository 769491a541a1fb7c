// Streamable lists, byte blocks, the progress adapter, property paths and
// text over a stream.
#include "ComponentStream.h"
#include "StreamedCopy.h"
#include "Zx_Class.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The two lists and the byte block are members held by value and published through READ-only
// pointers, so the reader has to fill the existing objects in place. The MEMBER properties are
// plain values that it can set directly.
class TProfileTask : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TFloatList* Qs READ GetQs)
    Q_PROPERTY(TIntList* Starts READ GetStarts)
    Q_PROPERTY(TBinData* CursorData READ GetCursorData)
    Q_PROPERTY(int Number MEMBER Number)
    Q_PROPERTY(QString Opis MEMBER Opis)
    Q_PROPERTY(double Hg MEMBER Hg)

public:
    // Q_INVOKABLE puts the constructor in the meta-object, so an instance can be made at run time
    // from the class alone.
    Q_INVOKABLE explicit TProfileTask(TComponent* owner = nullptr) : TComponent(owner) {}
    TFloatList* GetQs() { return &Qs; }
    TIntList* GetStarts() { return &Starts; }
    TBinData* GetCursorData() { return &CursorData; }

    TFloatList Qs{0, 0};
    // An upper bound one below the lower one makes an empty range: 0 to -1 holds no items.
    TIntList Starts{0, -1};
    TBinData CursorData;
    int Number = 0;
    QString Opis;
    double Hg = 0;
};

// An owner that streams a component list as its own property.
class TListOwner : public TComponent {
    Q_OBJECT
public:
    // Ownership is set here, so tasks added by a test and tasks read from a stream both belong to
    // the list.
    Q_INVOKABLE explicit TListOwner(TComponent* owner = nullptr) : TComponent(owner) { List.SetOwnsObjects(true); }

    class TLoggingList : public TComponentStreamableList {
    public:
        // Keeps the pointers in call order, so a test can compare them with the list's own items.
        void ItemLoaded(TComponent* item) override { Loaded.append(item); }
        QList<TComponent*> Loaded;
    } List;

    // The list is no Qt property, so it reaches the stream only through this pair of callbacks.
    // Both work on the same List, and the name must stay the same for old and new bytes to match.
    void DefineProperties(TFiler* filer) override
    {
        filer->DefineProperty("LiDzialek", [this](TReader& r) { List.ReadData(r); },
                              [this](TWriter& w) { List.WriteData(w); }, true);
    }
};

// These objects are built before the tests run. Reading creates components from the class name
// found in the stream, and a name it does not know ends in EClassNotFound.
const TClassRegistration<TProfileTask> ProfileTaskRegistration;
const TClassRegistration<TListOwner> registerOwner;

TEST(FloatList, PublishedListStreamsAsDottedPropertiesAndComesBack)
{
    TProfileTask task;
    // Replaces the initial range 0 to 0 with 24 slots numbered 1 to 24.
    task.Qs.Items = TRangedItems<double>(1, 24, 0.0);
    // Multiples of one half are exact in binary, so the values read back can be compared with
    // EXPECT_EQ.
    for (int h = 1; h <= 24; ++h)
        task.Qs.SetItem(h, h * 0.5);
    const QByteArray bytes = StreamedBytes(&task);
    // The bounds follow 02 as single bytes, 01 and 18 (24). The items follow 0A as one block with
    // a four-byte length, low byte first: 24 doubles of 8 bytes are 192, or C0.
    EXPECT_TRUE(bytes.contains(ShortStr("Qs.MinRng") + QByteArray::fromHex("0201") + ShortStr("Qs.MaxRng")
                               + QByteArray::fromHex("0218") + ShortStr("Qs.Items") + QByteArray::fromHex("0AC0000000")));
    // The empty list is still written: its upper bound -1 is the signed byte FF, and its block has
    // length 0.
    EXPECT_TRUE(bytes.contains(ShortStr("Starts.MinRng") + QByteArray::fromHex("0200") + ShortStr("Starts.MaxRng")
                               + QByteArray::fromHex("02FF") + ShortStr("Starts.Items") + QByteArray::fromHex("0A00000000")));

    auto back = ReadStreamedAs<TProfileTask>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Qs.MinRng(), 1);
    EXPECT_EQ(back->Qs.MaxRng(), 24);
    for (int h = 1; h <= 24; ++h)
        EXPECT_EQ(back->Qs.GetItem(h), h * 0.5);
    EXPECT_EQ(back->Qs.MaxValue(), 12.0);
    EXPECT_EQ(back->Starts.GetCount(), 0);
}

TEST(FloatList, ItemsThatDoNotMatchTheRangeAreARreadError)
{
    TProfileTask task;
    task.Qs.Items = TRangedItems<double>(1, 24, 0.0);
    QByteArray bytes = StreamedBytes(&task);
    // Raises the upper bound from 24 to 25 and leaves the block alone. The range 1 to 25 would
    // need 200 bytes, but 192 follow. The edit keeps the stream's length, so nothing else in it is
    // disturbed.
    bytes.replace(ShortStr("Qs.MaxRng") + QByteArray::fromHex("0218"), ShortStr("Qs.MaxRng") + QByteArray::fromHex("0219"));
    EXPECT_THROW(ReadStreamedAs<TProfileTask>(bytes), EReadError);
}

TEST(FloatList, AssignFromIntListConvertsAndCallsOnChangePerItem)
{
    TIntList ints(0, 1);
    ints.SetItem(0, -1);
    ints.SetItem(1, 7);
    // Starts on a range unlike the source's, so the checks below show that Assign takes over the
    // bounds as well as the values.
    TFloatList floats(5, 5);
    int changes = 0;
    // The value comes by reference, before it is final. Assign calls the handler once for each of
    // the two items, with true as the third argument.
    floats.Items.OnChange = [&](int, double& value, bool third) {
        ++changes;
        EXPECT_TRUE(third);
        value = value; // the handler may change it
    };
    floats.Assign(&ints);
    EXPECT_EQ(floats.MinRng(), 0);
    EXPECT_EQ(floats.MaxRng(), 1);
    EXPECT_EQ(floats.GetItem(0), -1.0);
    EXPECT_EQ(floats.GetItem(1), 7.0);
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(ints.Assign(&floats), EConvertError); // an int list takes no doubles
}

TEST(RangedList, OnChangeMayAlterTheStoredValueAndFillSkipsIt)
{
    // Indexes are positions within the range, not offsets from zero, so -2 is the first item and 2
    // the last.
    TIntList list(-2, 2);
    // Multiplying by ten tells the two paths apart: SetItem stores 3 as 30, while Fill stores 4
    // unchanged.
    list.Items.OnChange = [](int, qint32& value, bool) { value *= 10; };
    list.SetItem(-2, 3);
    EXPECT_EQ(list.GetItem(-2), 30);
    list.Fill(4);
    EXPECT_EQ(list.GetItem(2), 4);
    EXPECT_THROW(list.GetItem(3), EListError);
    // This range would hold 70001 items, and the constructor itself refuses it.
    EXPECT_THROW(TIntList(0, 70000), EListError);
}

TEST(BinData, EmptyBlockWritesNothingAndFullOneRoundTrips)
{
    TProfileTask task;
    // An empty block leaves out even its property name, so reading back finds nothing to set and
    // the new object keeps its empty block.
    EXPECT_FALSE(StreamedBytes(&task).contains("CursorData"));
    auto empty = ReadStreamedAs<TProfileTask>(StreamedBytes(&task));
    EXPECT_TRUE(empty->CursorData.IsEmpty());

    task.CursorData.Allocate(326);
    const QByteArray bytes = StreamedBytes(&task);
    // 326 is 0146 in hexadecimal, so the four length bytes after 0A are 46 01 00 00.
    EXPECT_TRUE(bytes.contains(ShortStr("CursorData.Data") + QByteArray::fromHex("0A46010000")));
    auto back = ReadStreamedAs<TProfileTask>(bytes);
    EXPECT_EQ(back->CursorData.Size(), 326);

    TBinData copy;
    copy.Assign(&back->CursorData);
    EXPECT_EQ(copy.Bytes(), back->CursorData.Bytes());
    TIntList other;
    EXPECT_NO_THROW(other.Assign(&back->CursorData)); // another destination is left alone
}

TEST(BinData, SaveToFileWritesTheBytes)
{
    QTemporaryDir dir;
    TBinData data;
    data.Allocate(3);
    const QString name = dir.filePath("cur.tmp");
    data.SaveToFile(name);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(3, '\0'));
    // Saving does not create missing folders; the failure reaches the caller as an exception.
    EXPECT_THROW(data.SaveToFile(dir.filePath("no/such/folder/x")), EInOutError);
}

TEST(ComponentStreamableList, RawFormRoundTripsAndKeepsOrder)
{
    TComponentStreamableList list;
    list.SetOwnsObjects(true);
    for (int i = 0; i < 3; ++i) {
        // Made without an owner, because the list is to free it.
        auto* t = new TProfileTask;
        t->Number = i + 1;
        list.Add(t);
    }
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    list.SaveToStream(buffer);
    // The raw form is a four-byte count, low byte first, and then the items, each a component
    // stream of its own that opens with TPF0.
    EXPECT_EQ(buffer.data().left(8), QByteArray::fromHex("03000000") + "TPF0");

    // Writing left the position at the end, so it has to go back before the load.
    buffer.seek(0);
    TComponentStreamableList back;
    back.SetOwnsObjects(true);
    back.LoadFromStream(buffer);
    ASSERT_EQ(back.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(qobject_cast<TProfileTask*>(back.GetItem(i))->Number, i + 1);
    // Belonging to the list is separate from having an owner component. Loaded items have no
    // owner, which is why SetOwnsObjects comes before the load.
    EXPECT_EQ(back.GetItem(0)->Owner(), nullptr);
}

TEST(ComponentStreamableList, UnknownClassFailsKeepingTheItemsReadSoFar)
{
    TComponentStreamableList list;
    list.SetOwnsObjects(true);
    list.Add(new TProfileTask);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    list.SaveToStream(buffer);
    QByteArray bytes = buffer.data();
    bytes[0] = 2; // promise two items
    // A second item made by hand: signature, class name, empty component name, then two zero bytes
    // that close its property list and its child list. Only the class name is wrong.
    bytes += "TPF0" + ShortStr("TNieznana") + ShortStr("") + QByteArray(2, '\0');
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TComponentStreamableList back;
    back.SetOwnsObjects(true);
    EXPECT_THROW(back.LoadFromStream(in), EClassNotFound);
    // A failed load is not rolled back. The first item stays in the list, so a caller that catches
    // the error must expect a partly filled list.
    EXPECT_EQ(back.Count(), 1);
}

TEST(ComponentStreamableList, HugeCountInADamagedStreamAllocatesNothing)
{
    // Low byte first, this count is 2147483647, the largest signed 32-bit value, and no item
    // follows. The load must fail on the missing data and not reserve room for what the count
    // promises.
    QByteArray bytes = QByteArray::fromHex("FFFFFF7F");
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TComponentStreamableList list;
    EXPECT_THROW(list.LoadFromStream(in), EReadError);
    EXPECT_EQ(list.Count(), 0);
}

TEST(ComponentStreamableList, DefinedPropertyFormCallsItemLoaded)
{
    TListOwner owner;
    auto* a = new TProfileTask;
    a->Opis = "a";
    owner.List.Add(a);
    auto* b = new TProfileTask;
    b->Opis = "b";
    owner.List.Add(b);
    const QByteArray bytes = StreamedBytes(&owner);
    const qsizetype at = bytes.indexOf(ShortStr("LiDzialek"));
    // Stops here if the name is absent, since the offset below would otherwise be counted from -1.
    ASSERT_GE(at, 0);
    // The name takes 10 bytes, one for its length and nine letters, so the value starts at offset
    // 10: the marker 02, then the count 2.
    EXPECT_EQ(bytes.mid(at + 10, 2), QByteArray::fromHex("0202")); // count as an integer value

    auto back = ReadStreamedAs<TListOwner>(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->List.Count(), 2);
    EXPECT_EQ(qobject_cast<TProfileTask*>(back->List.GetItem(1))->Opis, "b");
    // Compares pointers, so ItemLoaded must have received the very objects the list holds, once
    // each and in list order.
    EXPECT_EQ(back->List.Loaded, QList<TComponent*>({back->List.GetItem(0), back->List.GetItem(1)}));

    TListOwner empty;
    auto emptyBack = ReadStreamedAs<TListOwner>(StreamedBytes(&empty));
    EXPECT_EQ(emptyBack->List.Count(), 0);
    EXPECT_TRUE(emptyBack->List.Loaded.isEmpty());
}

TEST(ComponentStreamableList, OwningListFreesWhatItDeletesOrReplaces)
{
    TComponentStreamableList list;
    list.SetOwnsObjects(true);
    // A QPointer turns null when its object is destroyed, so the checks can see a deletion without
    // touching freed memory.
    QPointer<TComponent> first(new TComponent), second(new TComponent), third(new TComponent);
    list.Add(first);
    list.Add(second);
    // Replacing keeps the positions: third is now at 0 and second is still at 1, which Delete(1)
    // relies on.
    list.SetItem(0, third);
    EXPECT_TRUE(first.isNull());
    list.Delete(1);
    EXPECT_TRUE(second.isNull());
    list.Clear();
    EXPECT_TRUE(third.isNull());
    EXPECT_THROW(list.GetItem(0), EListError);
}

TEST(StreamProgressAdapter, ReadingThroughItReportsProgressToTheEnd)
{
    TProfileTask task;
    task.CursorData.Allocate(100000);
    QByteArray bytes = StreamedBytes(&task);
    QBuffer inner(&bytes);
    inner.open(QIODevice::ReadOnly);
    TStreamProgressAdapter adapter(&inner);
    QList<qint64> positions;
    // Captures by reference are fine here because adapter, bytes and positions all outlive the
    // read.
    adapter.OnProgress = [&](QObject* sender, qint64 position, qint64 size) {
        EXPECT_EQ(sender, &adapter);
        EXPECT_EQ(size, bytes.size());
        positions.append(position);
    };
    std::unique_ptr<TComponent> back(ReadComponent(adapter));
    ASSERT_TRUE(back);
    ASSERT_FALSE(positions.isEmpty());
    // Equal neighbours pass, so a position may be reported twice, but it may not go back.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(positions.last(), bytes.size());
}

TEST(StreamProgressAdapter, WithoutAStreamEveryOperationFails)
{
    TStreamProgressAdapter adapter(nullptr);
    // Written out by hand because the message is checked as well as the type. FAIL covers the case
    // where nothing is thrown.
    try {
        adapter.size();
        FAIL();
    } catch (const EStreamAdapterError& e) {
        EXPECT_EQ(e.Message(), "Brak strumienia");
    }
    EXPECT_THROW(adapter.open(QIODevice::ReadOnly), EStreamAdapterError);
    EXPECT_THROW(adapter.seek(0), EStreamAdapterError);
    EXPECT_THROW(adapter.SetSize(0), EStreamAdapterError);
}

TEST(PropPath, ResolvesThroughObjectPropertiesAndOwnedComponents)
{
    TProfileTask root;
    auto* child = new TProfileTask(&root);
    child->SetName("Pompa");
    child->Number = 12;

    QObject* obj = nullptr;
    QString path = "Qs.MinRng";
    // Both the object and the path are changed: the object becomes the one that holds the last
    // property, and the path shrinks to that property's name.
    ResolvePropPath(&root, obj, path);
    EXPECT_EQ(obj, &root.Qs);
    EXPECT_EQ(path, "MinRng");

    // The call above cut the path down, so it needs a full value again. This time the first part
    // is the name of an owned component, not a property.
    path = "Pompa.Number";
    ResolvePropPath(&root, obj, path);
    EXPECT_EQ(obj, child);
    EXPECT_EQ(path, "Number");

    EXPECT_TRUE(PropPathExists(&root, "Pompa.Number"));
    EXPECT_FALSE(PropPathExists(&root, "Pompa.Nothing"));
    // A path that ends on an object property does not count as existing, although Qs.MinRng does
    // resolve.
    EXPECT_FALSE(PropPathExists(&root, "Qs"));
    EXPECT_EQ(GetOrdPropByPath(&root, "Pompa.Number"), 12);
    // A path that leads nowhere reads as zero or an empty string instead of raising an error.
    EXPECT_EQ(GetOrdPropByPath(&root, "Nikt.Number"), 0);
    EXPECT_EQ(GetStrPropByPath(&root, "Nikt.Opis"), "");
    EXPECT_EQ(GetFloatPropByPath(&root, "Hg"), 0.0);

    SetOrdPropByPath(&root, "Pompa.Number", 5);
    SetStrPropByPath(&root, "Pompa.Opis", "x");
    SetFloatPropByPath(&root, "Pompa.Hg", 2.5);
    // Without a dot the property is looked up on the root itself.
    SetVariantPropByPath(&root, "Number", QVariant(3));
    SetOrdPropByPath(&root, "Nikt.Number", 1); // nothing happens
    EXPECT_EQ(child->Number, 5);
    EXPECT_EQ(child->Opis, "x");
    EXPECT_EQ(GetFloatPropByPath(&root, "Pompa.Hg"), 2.5);
    EXPECT_EQ(root.Number, 3);
    // A wrong type is treated more strictly than a missing path: reading an integer property as a
    // string raises an error.
    EXPECT_THROW(GetStrPropByPath(&root, "Number"), EPropertyError);
}

TEST(StreamText, ReadsLinesOfEveryEndAndWritesCrLf)
{
    // Mixes the three line ends, CR LF, LF and CR, and holds Łół as one byte per letter.
    QByteArray bytes = "0\r\nSECTION\nHEADER\r" + QByteArray::fromHex("A3F3B3") + "\r\n";
    // The long line must come back in one piece, and the last one must be read although no line
    // end follows it.
    bytes += QByteArray(20000, 'x') + "\nend";
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TStreamText text;
    AssignStreamText(text, in);
    const QStringList expected = {"0", "SECTION", "HEADER", QString::fromUtf8("Łół"), QString(20000, 'x'), "end"};
    QStringList lines;
    while (!text.Eof())
        lines << text.ReadLn();
    EXPECT_EQ(lines, expected);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        // The writer is destroyed before the bytes are compared, so the check does not depend on
        // whether it holds text back.
        TStreamText w;
        AssignStreamText(w, out);
        w.WriteLn(QString::fromUtf8("Żuraw"));
        w.Write("1.5");
    }
    // Ż is written as the single byte AF. WriteLn adds CR LF, Write adds nothing.
    EXPECT_EQ(out.data(), QByteArray::fromHex("AF") + "uraw\r\n1.5");
}

TEST(Helpers, AllStringsInAndFreeObjectsAndClear)
{
    // An empty first list is contained in anything. Otherwise case is ignored and extra strings in
    // the second list do no harm.
    EXPECT_TRUE(AllStringsIn({}, {}));
    EXPECT_TRUE(AllStringsIn({"ab", "CD"}, {"cd", "AB", "x"}));
    EXPECT_FALSE(AllStringsIn({"ab", "zz"}, {"ab"}));

    QPointer<QObject> a(new QObject), b(new QObject);
    // The entry without an object has to be passed over without trouble.
    QList<QPair<QString, QObject*>> strings = {{"a", a}, {"b", b}, {"c", nullptr}};
    FreeObjectsAndClear(strings);
    EXPECT_TRUE(strings.isEmpty());
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

} // namespace

#include "Zx_Class_test.moc"
