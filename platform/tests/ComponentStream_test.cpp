// Binary component streams: exact bytes, round trips of every value tag,
// lenient reading and damaged streams.
#include "ComponentStream.h"
#include "Component.h"
#include "Cp1250.h"
#include "Extended.h"
#include "StreamedCopy.h"

#include <QBuffer>
#include <QPointer>
#include <QtEndian>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

// A sub-object published as a property: streamed with a dotted prefix.
class TStreamSub : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER Count)
    Q_CLASSINFO("default:Count", "0")

public:
    int Count = 0;
    QString Extra;

    // Extra is no Qt property, so it is streamed through this pair of callbacks. The last argument
    // leaves it out while it is empty. Inside TStreamItem the name gets the prefix of the owning
    // property and becomes Sub.Extra.
    void DefineProperties(TFiler* filer) override
    {
        filer->DefineProperty(
            "Extra", [this](TReader& r) { Extra = r.ReadString(); },
            [this](TWriter& w) { w.WriteString(Extra); }, !Extra.isEmpty());
    }
};

// Has one property for each kind of value the tests stream. The order of the Q_PROPERTY lines is
// the order in the written bytes, so moving one changes what ItemBytesFollowTheValueTable expects.
// Number declares no default on purpose and is therefore written even when it is 0.
class TStreamItem : public TComponent {
    Q_OBJECT
public:
    enum TMode { mdOff, mdSlow, mdFast };
    Q_ENUM(TMode)
    enum TOption { opA = 1, opB = 2, opC = 4 };
    Q_DECLARE_FLAGS(TOptions, TOption)
    Q_FLAG(TOptions)

private:
    Q_PROPERTY(int Number MEMBER Number)
    Q_PROPERTY(int Level MEMBER Level)
    Q_PROPERTY(bool Active MEMBER Active)
    Q_PROPERTY(TMode Mode MEMBER Mode)
    Q_PROPERTY(TOptions Options READ GetOptions WRITE SetOptions)
    Q_PROPERTY(double Value MEMBER Value)
    Q_PROPERTY(float Ratio MEMBER Ratio)
    Q_PROPERTY(qint64 Big MEMBER Big)
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(QDateTime When MEMBER When)
    Q_PROPERTY(TStreamSub* Sub READ GetSub)
    Q_PROPERTY(TStreamItem* Link MEMBER Link)
    Q_PROPERTY(QString Hidden MEMBER Hidden STORED false)
    Q_CLASSINFO("default:Level", "5")
    Q_CLASSINFO("default:Active", "false")
    Q_CLASSINFO("default:Mode", "mdOff")
    Q_CLASSINFO("default:Options", "0")
    Q_CLASSINFO("default:Big", "0")

public:
    Q_INVOKABLE explicit TStreamItem(TComponent* owner = nullptr) : TComponent(owner) {}

    int Number = 0;
    // Must equal the declared default. A value equal to the default is not written, so after
    // reading it is whatever the constructor set; with a different number here a round trip would
    // change Level.
    int Level = 5;
    bool Active = false;
    TMode Mode = mdOff;
    TOptions Options;
    double Value = 0;
    float Ratio = 0;
    qint64 Big = 0;
    QString Text;
    QDateTime When;
    // Held by value and published without a WRITE function: reading fills this object in place
    // through dotted names such as Sub.Count and does not replace it.
    TStreamSub Sub;
    TStreamItem* Link = nullptr;
    // Declared STORED false, so its text must not reach the stream.
    QString Hidden;
    QByteArray Blob;
    QList<int> Numbers;
    QList<QString> Events; // what happened while loading, in order

    TOptions GetOptions() const { return Options; }
    void SetOptions(TOptions v) { Options = v; }
    TStreamSub* GetSub() { return &Sub; }

    // These two come after the declared properties in the stream, Blob first. Blob is read with
    // readAll, which relies on the device handed over ending where the blob ends; otherwise it
    // would swallow Numbers behind it.
    void DefineProperties(TFiler* filer) override
    {
        TComponent::DefineProperties(filer);
        filer->DefineBinaryProperty(
            "Blob", [this](QIODevice& s) { Blob = s.readAll(); }, [this](QIODevice& s) { s.write(Blob); },
            !Blob.isEmpty());
        filer->DefineProperty("Numbers", [this](TReader& r) { ReadNumbers(r); },
                              [this](TWriter& w) { WriteNumbers(w); }, !Numbers.isEmpty());
    }
    // Offers its named components as children. An unnamed one is left out of the stream, which the
    // round trip test uses to check that it does not come back.
    void GetChildren(const TGetChildProc& proc, TComponent* root) override
    {
        TComponent::GetChildren(proc, root);
        for (int i = 0; i < ComponentCount(); ++i)
            if (!Components(i)->Name().isEmpty())
                proc(Components(i));
    }
    void Loaded() override
    {
        // Noted before the base call, so the entry shows the state Loaded was entered with,
        // whatever the base does to it.
        Events.append(ComponentState().testFlag(csLoading) ? "Loaded while loading" : "Loaded");
        TComponent::Loaded();
    }

private:
    // Reads what WriteNumbers wrote: a list start, integers up to the end mark, then the mark
    // itself. ReadListEnd has to consume that mark, or the reader would take it for the end of the
    // component's properties. Numbers are appended, so a list that already holds some keeps them.
    void ReadNumbers(TReader& r)
    {
        r.ReadListBegin();
        while (!r.EndOfList())
            Numbers.append(r.ReadInteger());
        r.ReadListEnd();
    }
    void WriteNumbers(TWriter& w)
    {
        // The list carries no count; its end mark is what stops the loop in ReadNumbers. {1, -129}
        // becomes 01, 0201, 037FFF, 00.
        w.WriteListBegin();
        for (int n : Numbers)
            w.WriteInteger(n);
        w.WriteListEnd();
    }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TStreamItem::TOptions)

// Whether Note is written is each object's own answer.
class TStreamNote : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Note MEMBER Note)
    Q_PROPERTY(int Level MEMBER Level)
    Q_CLASSINFO("stored:Note", "IsNoteStored")
    Q_CLASSINFO("default:Level", "3")

public:
    using TComponent::TComponent;
    // Named as text in the class info "stored:Note". Q_INVOKABLE makes it reachable by that name
    // through the meta-object, so renaming it here alone breaks the link without a compile error.
    Q_INVOKABLE bool IsNoteStored() const { return Keep; }

    QString Note = QStringLiteral("x");
    int Level = 3;
    // The answer IsNoteStored gives. Note itself holds "x" in all cases, so its presence in the
    // bytes depends on this flag and not on its value.
    bool Keep = false;
};

// Reading finds a class by the name in the stream, so the classes read below are registered before
// the tests run. TStreamNote is written but not read back and has no registration.
const TClassRegistration<TComponent> registerComponent;
const TClassRegistration<TStreamItem> registerItem;

// Hex bytes of the expected streams.
QByteArray H(const char* hex)
{
    // fromHex skips characters that are not hex digits, so the bytes can be grouped with spaces.
    return QByteArray::fromHex(hex);
}

// QBuffer needs an array it may change, hence the copy. Without an owner the result belongs to the
// caller; with one it belongs to that owner.
TComponent* Read(const QByteArray& bytes, TComponent* owner = nullptr)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadComponent(buffer, owner);
}

std::unique_ptr<TStreamItem> ReadItem(const QByteArray& bytes)
{
    // A root of another class is deleted here and gives a null pointer, so callers check the
    // result before using it.
    TComponent* c = Read(bytes);
    auto* item = qobject_cast<TStreamItem*>(c);
    if (!item)
        delete c;
    return std::unique_ptr<TStreamItem>(item);
}

TEST(ComponentStream, PlainComponentBytes)
{
    TComponent c;
    c.SetName("Abc");
    c.SetTag(5);
    // After the signature come the class name and the component's name, then Tag as 02 (one-byte
    // integer) and 05. The first 00 ends the properties, the second the list of children.
    EXPECT_EQ(StreamedBytes(&c), "TPF0" + ShortStr("TComponent") + ShortStr("Abc") + ShortStr("Tag") + H("0205") + H("00") + H("00"));
    c.SetTag(0); // the declared default is not written
    EXPECT_EQ(StreamedBytes(&c), "TPF0" + ShortStr("TComponent") + ShortStr("Abc") + H("0000"));
}

TEST(ComponentStream, ItemBytesFollowTheValueTable)
{
    TStreamItem item;
    item.SetName("I1");
    // 300 is 0x012C and does not fit one byte, so it is written as tag 03 with the low byte first:
    // 2C 01.
    item.Number = 300;
    item.Level = 5;         // default: skipped
    item.Active = true;
    item.Mode = TStreamItem::mdFast;
    // A set is written as the names of its members, closed by an empty name: 0B, "opA", "opC", 00.
    item.Options = TStreamItem::opA | TStreamItem::opC;
    // Written as a ten-byte extended number. 0.1 is 1.6 times 2 to the -4, so the exponent is
    // 16383 - 4 = 0x3FFB, stored as FB 3F at the end. The 53 bits of the double leave the lowest
    // 11 mantissa bits zero, hence the leading 00 D0.
    item.Value = 0.1;
    item.Big = 0x100000000LL;
    // Four characters take 7 bytes in UTF-8, less than the 8 of UTF-16, so the text goes out as
    // UTF-8 under tag 14.
    item.Text = QString::fromUtf8("Żółw");
    // -40000 lies below the 16-bit limit of -32768 and takes four bytes: 0xFFFF63C0, stored as C0
    // 63 FF FF.
    item.Sub.Count = -40000;
    item.Sub.Extra = "x";
    item.Hidden = "never";
    item.Blob = "AB";
    item.Numbers = {1, -129};
    // Declared properties come first, then those from DefineProperties. Level is missing because
    // it has its default, Hidden because it is not stored, and Ratio, When and Link because they
    // are zero, null and nil.
    const QByteArray expected = "TPF0" + ShortStr("TStreamItem") + ShortStr("I1")
        + ShortStr("Number") + H("032C01")
        + ShortStr("Active") + H("09")
        + ShortStr("Mode") + H("07") + ShortStr("mdFast")
        + ShortStr("Options") + H("0B") + ShortStr("opA") + ShortStr("opC") + H("00")
        + ShortStr("Value") + H("05 00D0CCCCCCCCCCCC FB3F")
        + ShortStr("Big") + H("13 0000000001000000")
        + ShortStr("Text") + H("14 07000000") + QByteArray("Żółw")
        + ShortStr("Sub.Count") + H("04 C063FFFF")
        + ShortStr("Sub.Extra") + H("06 01") + "x"
        + ShortStr("Blob") + H("0A 02000000") + "AB"
        + ShortStr("Numbers") + H("01 0201 037FFF 00")
        + H("00") + H("00");
    // Compared as spaced hex so that a failure prints readable bytes.
    EXPECT_EQ(StreamedBytes(&item).toHex(' '), expected.toHex(' '));
}

// The stored methods and defaults of a class hold for every object of it,
// each object asked again, however many were written before.
TEST(ComponentStream, StoredMethodAndDefaultAreAskedOfEachObjectWritten)
{
    // The bytes of Note when it is stored: tag 06, length 1, "x".
    const auto noteBytes = ShortStr("Note") + H("06 01") + "x";
    const struct {
        bool keep;
        int level;
        QByteArray props;
    } cases[] = {
        {true, 3, noteBytes},
        {false, 3, {}},
        {true, 4, noteBytes + ShortStr("Level") + H("0204")},
        {false, 0, ShortStr("Level") + H("0200")},
    };
    // The second pass repeats the rows after objects of both answers have been written. Had the
    // first object's answer been kept for the whole class, a row with the other answer would fail.
    // Level 0 is written because the declared default is 3, not zero.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : cases) {
            TStreamNote note;
            note.Keep = c.keep;
            note.Level = c.level;
            EXPECT_EQ(StreamedBytes(&note).toHex(' '),
                      ("TPF0" + ShortStr("TStreamNote") + ShortStr("") + c.props + H("0000")).toHex(' '))
                << c.keep << " " << c.level;
        }
}

TEST(ComponentStream, ZeroFloatsEmptyStringsAndNilAreNotWritten)
{
    TStreamItem item;
    item.Number = 0; // no default declared: always written
    // Value, Ratio, Text, When and Link declare no default either, yet are left out while zero,
    // empty or nil. Number is an integer without a default and stays.
    EXPECT_EQ(StreamedBytes(&item), "TPF0" + ShortStr("TStreamItem") + ShortStr("") + ShortStr("Number") + H("0200") + H("0000"));
}

TEST(ComponentStream, WritingAndReadingEveryKindOfPropertyRoundTrips)
{
    TStreamItem item;
    item.SetName("Root");
    item.SetTag(-7);
    // Spelled as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    item.Number = -2147483647 - 1;
    // Zero differs from the default of 5, so it has to be written; if it were skipped, the copy
    // would come back with 5.
    item.Level = 0;
    item.Active = true;
    item.Mode = TStreamItem::mdSlow;
    item.Options = TStreamItem::opB;
    item.Value = -2.5;
    item.Ratio = 0.25f;
    item.Big = -0x7000000000000000LL;
    item.Text = QString::fromUtf8("日本"); // UTF-8 not shorter than twice the length: UTF-16
    item.When = QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30, 500));
    item.Sub.Count = 3;
    item.Blob = QByteArray(1000, 'z');
    // Values on both sides of the limits where the integer tag changes: 127 takes one byte, 128
    // two, 32767 two, 32768 and -32769 four.
    item.Numbers = {0, 127, 128, 32767, 32768, -32769};
    auto* child = new TStreamItem(&item);
    child->SetName("Child");
    child->Text = QString(300, 'a'); // long ASCII: tag 12
    item.Link = child;                // written before the child exists in the stream
    auto* grandChild = new TStreamItem(child);
    grandChild->SetName("Grand");
    // A reference upwards, from the innermost component to the root, which was created before it.
    grandChild->Link = &item;
    auto* unnamed = new TStreamItem(&item); // not a streamed child here
    unnamed->Number = 1;

    auto back = ReadItem(StreamedBytes(&item));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name(), "Root");
    EXPECT_EQ(back->Tag(), -7);
    EXPECT_EQ(back->Number, item.Number);
    EXPECT_EQ(back->Level, 0);
    EXPECT_TRUE(back->Active);
    EXPECT_EQ(back->Mode, TStreamItem::mdSlow);
    EXPECT_EQ(back->Options, TStreamItem::TOptions(TStreamItem::opB));
    EXPECT_EQ(back->Value, -2.5);
    EXPECT_EQ(back->Ratio, 0.25f);
    EXPECT_EQ(back->Big, item.Big);
    EXPECT_EQ(back->Text, item.Text);
    EXPECT_EQ(back->When, item.When);
    EXPECT_EQ(back->Sub.Count, 3);
    EXPECT_EQ(back->Blob, item.Blob);
    EXPECT_EQ(back->Numbers, item.Numbers);
    EXPECT_TRUE(back->Hidden.isEmpty());
    // One child and not two: the unnamed item was not written.
    ASSERT_EQ(back->ComponentCount(), 1);
    auto* backChild = qobject_cast<TStreamItem*>(back->Components(0));
    ASSERT_TRUE(backChild);
    EXPECT_EQ(backChild->Name(), "Child");
    EXPECT_EQ(backChild->Text, child->Text);
    EXPECT_EQ(back->Link, backChild);
    ASSERT_EQ(backChild->ComponentCount(), 1);
    auto* backGrand = qobject_cast<TStreamItem*>(backChild->Components(0));
    ASSERT_TRUE(backGrand);
    EXPECT_EQ(backGrand->Owner(), backChild);
    // The reference must lead to the copy's own root, not to the item that was written.
    EXPECT_EQ(backGrand->Link, back.get());
    // Loaded comes once per component, after everything was read
    EXPECT_EQ(back->Events, QList<QString>({"Loaded while loading"}));
    EXPECT_FALSE(back->ComponentState().testFlag(csLoading));
    EXPECT_FALSE(backGrand->ComponentState().testFlag(csLoading));
}

TEST(ComponentStream, ReadingCreatesTheRootUnderTheGivenOwner)
{
    TComponent owner;
    TStreamItem item;
    item.SetName("P1");
    // The copy belongs to owner and is freed with it, so it is not deleted here.
    TComponent* back = Read(StreamedBytes(&item), &owner);
    EXPECT_EQ(back->Owner(), &owner);
    EXPECT_EQ(owner.FindComponent("P1"), back);
}

TEST(ComponentStream, ReadComponentIntoFillsAnExistingInstance)
{
    TStreamItem item;
    item.Number = 42;
    QByteArray bytes = StreamedBytes(&item);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TStreamItem target;
    // No component is created: the root's values go into the target passed in, which stays with
    // the caller.
    ReadComponentInto(buffer, &target);
    EXPECT_EQ(target.Number, 42);
}

TEST(ComponentStream, ConsecutiveStreamsOnOneDeviceReadOneAfterAnother)
{
    TStreamItem a, b;
    a.Number = 1;
    b.Number = 2;
    // The bytes after the second component show that reading stops at its end and takes nothing
    // beyond it.
    QByteArray bytes = StreamedBytes(&a) + StreamedBytes(&b) + "tail";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TComponent> first(ReadComponent(buffer));
    EXPECT_EQ(buffer.pos(), StreamedBytes(&a).size());   // what was read ahead is given back
    std::unique_ptr<TComponent> second(ReadComponent(buffer));
    EXPECT_EQ(qobject_cast<TStreamItem*>(first.get())->Number, 1);
    EXPECT_EQ(qobject_cast<TStreamItem*>(second.get())->Number, 2);
    EXPECT_EQ(buffer.readAll(), "tail");
}

// Wraps property bytes in a root item named X and adds the 00 that ends the properties. The
// default children are an empty list; a caller who passes children must add the closing 00 too, or
// leave it out to get a damaged stream.
QByteArray ItemWith(const QByteArray& properties, const QByteArray& children = H("00"))
{
    return "TPF0" + ShortStr("TStreamItem") + ShortStr("X") + properties + H("00") + children;
}

TEST(ComponentStream, ReadingIsLenient)
{
    struct Case {
        const char* what;
        QByteArray props;
        std::function<bool(const TStreamItem&)> check;
    };
    // The values are worked out by hand: FE as a signed byte is -2; the eight-byte integer has bit
    // 32 set, which is 4294967296; A3 F3 B3 are Ł, ó and ł in code page 1250; 7A 01 is the UTF-16
    // unit 0x017A, ź. A reference to a name that is not found stays nil and does not fail the
    // read.
    const Case cases[] = {
        {"int from tag 4", ShortStr("Number") + H("04 05000000"), [](auto& i) { return i.Number == 5; }},
        {"float from int8", ShortStr("Value") + H("02 FE"), [](auto& i) { return i.Value == -2.0; }},
        {"float from int64", ShortStr("Value") + H("13 0000000001000000"),
         [](auto& i) { return i.Value == 4294967296.0; }},
        {"code page 1250 short string", ShortStr("Text") + H("06 03 A3F3B3"),
         [](auto& i) { return i.Text == QString::fromUtf8("Łół"); }},
        {"long string", ShortStr("Text") + H("0C 02000000") + "ab", [](auto& i) { return i.Text == "ab"; }},
        {"UTF-16 string", ShortStr("Text") + H("12 01000000 7A01"), [](auto& i) { return i.Text == QString::fromUtf8("ź"); }},
        {"Boolean as identifier", ShortStr("Active") + H("07") + ShortStr("True"), [](auto& i) { return i.Active; }},
        {"enumeration name in other letters", ShortStr("Mode") + H("07") + ShortStr("MDFAST"),
         [](auto& i) { return i.Mode == TStreamItem::mdFast; }},
        {"property name in other letters", ShortStr("number") + H("0207"), [](auto& i) { return i.Number == 7; }},
        {"nil reference", ShortStr("Link") + H("0D"), [](auto& i) { return i.Link == nullptr; }},
        {"reference to nothing", ShortStr("Link") + H("07") + ShortStr("Nobody"), [](auto& i) { return i.Link == nullptr; }},
        {"name property", ShortStr("Name") + H("06") + ShortStr("Other"), [](auto& i) { return i.Name() == "Other"; }},
    };
    for (const Case& c : cases) {
        auto item = ReadItem(ItemWith(c.props));
        ASSERT_TRUE(item) << c.what;
        EXPECT_TRUE(c.check(*item)) << c.what;
    }
}

TEST(ComponentStream, PrefixBytesAreAccepted)
{
    // F2 and F7 have the bit of value 2 set and are followed by an integer value, here 3 and 1; F1
    // and F4 stand alone.
    for (const QByteArray& prefix : {H("F1"), H("F2 0203"), H("F4"), H("F7 0201")}) {
        const QByteArray child = prefix + ShortStr("TStreamItem") + ShortStr("C") + H("00 00");
        // The two zeros in child close its own properties and children; the one added here closes
        // the root's children.
        auto item = ReadItem(ItemWith({}, child + H("00")));
        ASSERT_TRUE(item) << prefix.toHex().constData();
        EXPECT_EQ(item->ComponentCount(), 1);
        // The root's prefix belongs between the signature and the class name, so mid(4) cuts the
        // signature off and it is put in front again.
        auto root = ReadItem("TPF0" + prefix + ItemWith({}).mid(4));
        EXPECT_TRUE(root) << prefix.toHex().constData();
    }
}

TEST(ComponentStream, SkipValuePassesOverEveryTag)
{
    // One value for each tag from 0 to vaLast, in order, so the loop can use its counter as the
    // expected tag. The 0E value nests two items: the first has an integer in front and one
    // property, the second is empty, and a last 00 closes the whole. FF at the end is a marker and
    // no value.
    QByteArray bytes = H("00 01 02 7F 00 02 01 03 3412 04 78563412")
        + H("05 00000000000000800040") + H("06 02") + "ab" + H("07 01") + "c" + H("08 09")
        + H("0A 03000000 010203") + H("0B 01") + "a" + H("00") + H("0C 01000000") + "x" + H("0D")
        + H("0E 0201 01") + ShortStr("Tag") + H("0203 00 01 00 00") + H("0F 0000803F") + H("10 1027000000000000")
        + H("11 0000000000000000") + H("12 01000000 4100") + H("13 0100000000000000") + H("14 01000000") + "u"
        + H("FF");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(buffer);
    for (int tag = 0; tag <= vaLast; ++tag) {
        // NextValue looks at the tag without taking it, so SkipValue still finds it. Skipping a
        // byte too many or too few shows up as a wrong tag in the next round.
        ASSERT_EQ(reader.NextValue(), tag);
        reader.SkipValue();
    }
    quint8 last = 0;
    reader.Read(&last, 1);
    // The marker is the next byte, so the last value was skipped to its exact end as well.
    EXPECT_EQ(last, 0xFF);
}

TEST(ComponentStream, ValueCallsRoundTripWithTheirTags)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        TWriter w(buffer);
        // Pairs around each limit: WriteInteger must pick the narrowest tag that holds the value,
        // so 127 takes one byte and 128 two.
        for (qint64 v : {-128LL, 127LL, -129LL, 128LL, -32768LL, 32767LL, -32769LL, 32768LL, -2147483648LL,
                         2147483647LL, 2147483648LL})
            w.WriteInteger(v);
        w.WriteFloat(1e300);
        w.WriteSingle(-1.5f);
        w.WriteCurrency(12.3456);
        w.WriteDate(45000.5);
        // 255 is the longest text a length byte can count; with 256 the writer has to change to
        // the long string tag.
        w.WriteString(QString(255, 'a'));
        w.WriteString(QString(256, 'b'));
        w.WriteString(QString());
        w.WriteBoolean(false);
        // These two names become bare tags without text, while caFree is written as an ordinary
        // identifier. ReadIdent turns the tags back into the names.
        w.WriteIdent("nil");
        w.WriteIdent("Null");
        w.WriteIdent("caFree");
        w.WriteSet({"a", "b"});
    }
    const QByteArray& bytes = buffer.data();
    EXPECT_EQ(bytes.left(2), H("0280"));
    // -128 and 127 take two bytes each, so -129 starts at offset 4.
    EXPECT_EQ(bytes.mid(4, 3), H("037FFF"));
    buffer.seek(0);
    TReader r(buffer);
    const QList<QPair<qint64, int>> ints = {{-128, vaInt8},        {127, vaInt8},         {-129, vaInt16},
                                            {128, vaInt16},         {-32768, vaInt16},     {32767, vaInt16},
                                            {-32769, vaInt32},      {32768, vaInt32},      {-2147483648LL, vaInt32},
                                            {2147483647LL, vaInt32}, {2147483648LL, vaInt64}};
    for (const auto& [value, tag] : ints) {
        EXPECT_EQ(r.NextValue(), tag) << value;
        // One read call accepts every integer width, so the tag has to be checked before it
        // consumes the value.
        EXPECT_EQ(r.ReadInt64(), value);
    }
    EXPECT_EQ(r.ReadFloat(), 1e300);
    EXPECT_EQ(r.ReadSingle(), -1.5f);
    // A currency is stored as a whole number of ten-thousandths, here 123456, so the division on
    // reading may differ in the last bit and the comparison allows for that.
    EXPECT_DOUBLE_EQ(r.ReadCurrency(), 12.3456);
    EXPECT_EQ(r.ReadDate(), 45000.5);
    EXPECT_EQ(r.NextValue(), vaString);
    EXPECT_EQ(r.ReadString(), QString(255, 'a'));
    EXPECT_EQ(r.NextValue(), vaLString);
    EXPECT_EQ(r.ReadString(), QString(256, 'b'));
    EXPECT_EQ(r.ReadString(), QString());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_EQ(r.NextValue(), vaNil);
    EXPECT_EQ(r.ReadIdent(), "nil");
    EXPECT_EQ(r.NextValue(), vaNull);
    EXPECT_EQ(r.ReadIdent(), "Null");
    EXPECT_EQ(r.ReadIdent(), "caFree");
    EXPECT_EQ(r.ReadSet(), QStringList({"a", "b"}));
    EXPECT_THROW(r.ReadInteger(), EReadError); // nothing left
}

TEST(ComponentStream, DamagedStreamsRaiseReadErrors)
{
    const QByteArray good = ItemWith(ShortStr("Number") + H("0201"));
    // 200 components, each the child of the one before: class, empty name, end of properties. The
    // 200 zeros then close the lists of children, so the stream is complete and the depth alone
    // must make it fail.
    const QByteArray deep = [] {
        QByteArray nested;
        for (int i = 0; i < 200; ++i)
            nested += ShortStr("TComponent") + ShortStr("") + H("00");
        return "TPF0" + nested + QByteArray(200, '\0');
    }();
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each row departs from a readable item in one way. FFFFFF7F is a length of 2147483647 with
    // hardly a byte behind it, and FFFFFFFF is -1. In the last row Numbers lacks its end mark, so
    // it takes the 00 that ends the properties; the next 00 then ends the properties and the list
    // of children has no end.
    const Case cases[] = {
        {"empty", {}},
        {"wrong signature", "TPF1" + good.mid(4)},
        {"only the signature", "TPF0"},
        {"cut in the class name", good.left(8)},
        {"cut before the end of children", good.left(good.size() - 1)},
        {"unknown class", "TPF0" + ShortStr("TNobody") + ShortStr("") + H("0000")},
        {"unknown property", ItemWith(ShortStr("Nothing") + H("0201"))},
        {"tag beyond the table", ItemWith(ShortStr("Number") + H("55"))},
        {"string for an integer", ItemWith(ShortStr("Number") + H("06 01") + "1")},
        {"integer for a string", ItemWith(ShortStr("Text") + H("0201"))},
        {"unknown enumeration name", ItemWith(ShortStr("Mode") + H("07") + ShortStr("mdNone"))},
        {"unknown set member", ItemWith(ShortStr("Options") + H("0B") + ShortStr("opZ") + H("00"))},
        {"Boolean other than False or True", ItemWith(ShortStr("Active") + H("07") + ShortStr("Yes"))},
        {"huge binary length", ItemWith(ShortStr("Blob") + H("0A FFFFFF7F 00"))},
        {"negative string length", ItemWith(ShortStr("Text") + H("0C FFFFFFFF"))},
        {"huge UTF-16 length", ItemWith(ShortStr("Text") + H("12 FFFFFF7F 4100"))},
        {"binary property given an integer", ItemWith(ShortStr("Blob") + H("0201"))},
        {"path through a plain property", ItemWith(ShortStr("Number.Count") + H("0201"))},
        {"path through a reference", ItemWith(ShortStr("Link.Number") + H("0201"))},
        {"empty path part", ItemWith(ShortStr("Sub.") + H("0201"))},
        {"sub-object without a value", ItemWith(ShortStr("Sub") + H("0201"))},
        {"children nested too deep", deep},
        {"defined property reading past its list", ItemWith(ShortStr("Numbers") + H("01 0201"))},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Read(c.bytes), EFilerError) << c.what;
    }
}

// Before, a date beyond the calendar or NaN was cast to an integer number of
// days (undefined behaviour) on reading, and written unchecked.
TEST(ComponentStream, StreamDatesOutsideTheCalendarRaiseInsteadOfOverflowing)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double days;
        bool valid;
    };
    // Days count from 30 December 1899. 2958465 is 31 December 9999, so 2958465.999 still falls on
    // the last day and 2958466 is past it. At the other end the whole part is the day, so
    // -693593.5 is noon on 1 January of year 1 and -693594 is the day before it.
    const Case cases[] = {
        {std::nan(""), false}, {inf, false},       {-inf, false},       {1e300, false},
        {-1e18, false},        {2958466, false},   {-693594, false},    {2958465.999, true},
        {-693593.5, true},     {0.25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        QByteArray days(8, '\0');
        qToLittleEndian(c.days, days.data());
        // Tag 11 with the eight bytes of a double, low byte first, put together by hand because
        // the writer refuses the bad values.
        const QByteArray stream = ItemWith(ShortStr("When") + H("11") + days);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        TWriter writer(out);
        if (c.valid) {
            EXPECT_TRUE(ReadItem(stream)->When.isValid());
            EXPECT_NO_THROW(writer.WriteDate(c.days));
        } else {
            EXPECT_THROW(Read(stream), EReadError);
            EXPECT_THROW(writer.WriteDate(c.days), EWriteError);
        }
    }
    TStreamItem item;
    // A valid date for Qt but one day past the stream's range, so the check must also hold when a
    // property is written and not just in WriteDate.
    item.When = QDateTime(QDate(10000, 1, 1), QTime(0, 0));
    EXPECT_THROW(StreamedBytes(&item), EWriteError);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    TWriter writer(out);
    // Scaled by 10000 this is 1e19, above the 64-bit limit of about 9.22e18. The -9.2e14 below
    // becomes -9.2e18 and still fits.
    EXPECT_THROW(writer.WriteCurrency(1e15), EWriteError);
    EXPECT_THROW(writer.WriteCurrency(std::nan("")), EWriteError);
    EXPECT_NO_THROW(writer.WriteCurrency(-9.2e14));
}

TEST(ComponentStream, NanAndInfinityAreNeitherReadNorWritten)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double v : {std::nan(""), inf, -inf}) {
        SCOPED_TRACE(v);
        // The bytes are built here because the writer refuses such values, as the second half of
        // the loop checks.
        const TExtendedBytes ext = DoubleToExtended(v);
        QByteArray single(4, '\0');
        qToLittleEndian(float(v), single.data());
        for (const QByteArray& prop :
             {ShortStr("Value") + H("05") + QByteArray(reinterpret_cast<const char*>(ext.data()), 10),
              ShortStr("Ratio") + H("0F") + single}) {
            try {
                // Should the read succeed by mistake, delete frees the component and the failure
                // is noted without ending the loop.
                delete Read(ItemWith(prop));
                ADD_FAILURE() << "read";
            } catch (const EReadError& e) {
                // Just the end is compared, since the message starts differently from one case to
                // the next.
                EXPECT_TRUE(e.Message().endsWith(QStringLiteral("liczba nieskończona lub nieokreślona (NaN)")))
                    << e.Message().toStdString();
            }
        }
        TStreamItem item;
        item.Value = v;
        EXPECT_THROW(StreamedBytes(&item), EWriteError);
        // Put back to zero so that the second error can come from Ratio alone.
        item.Value = 0;
        item.Ratio = float(v);
        EXPECT_THROW(StreamedBytes(&item), EWriteError);
    }
    // An extended number beyond the range of double is no number either.
    TExtendedBytes huge = DoubleToExtended(1);
    // The last two bytes hold sign and exponent: 0x7F00 is 32512, less 16383 gives 2 to the 16129,
    // while a double ends below 2 to the 1024. It is not the pattern of infinity, so the range
    // itself has to be checked.
    huge[9] = 0x7F;
    huge[8] = 0x00;
    EXPECT_THROW(delete Read(ItemWith(ShortStr("Value") + H("05") +
                                      QByteArray(reinterpret_cast<const char*>(huge.data()), 10))),
                 EReadError);
}

TEST(ComponentStream, AFailedReadFreesWhatItCreated)
{
    // Static because the member functions of a local class cannot use the function's automatic
    // variables.
    static int alive = 0;
    // Has no Q_OBJECT, so its meta-object is that of TStreamItem and it can stand in under the
    // same class name in the streams.
    struct TCounted : TStreamItem {
        TCounted() { ++alive; }
        ~TCounted() override { --alive; }
    };
    // Replaces the registration of TStreamItem, so that reading creates objects that are counted.
    // The factory must insert the new component into its owner itself, since TCounted takes no
    // owner.
    RegisterComponentClass({&TStreamItem::staticMetaObject, [](TComponent* o) -> TComponent* {
                                auto* c = new TCounted;
                                if (o)
                                    o->InsertComponent(c);
                                return c;
                            }});
    const QByteArray child = ShortStr("TStreamItem") + ShortStr("C") + H("00 00");
    // The root and child C have been created when the unknown class name stops the read, so both
    // have to be freed, which brings the count back to 0.
    EXPECT_THROW(Read(ItemWith({}, child + ShortStr("TNobody"))), EFilerError);
    EXPECT_EQ(alive, 0);
    // Puts the plain class back; otherwise later tests would go on creating counted objects.
    RegisterClass<TStreamItem>();
}

TEST(ComponentStream, DuplicateChildNamesFailInAPlainComponent)
{
    const QByteArray child = ShortStr("TStreamItem") + ShortStr("C") + H("00 00");
    // Both children would belong to the same root, where a name may occur once, so naming the
    // second one C raises a component error and not a read error.
    EXPECT_THROW(Read(ItemWith({}, child + child + H("00"))), EComponentError);
}

TEST(ComponentStream, ReadAndWriteErrorsAreClear)
{
    try {
        Read(ItemWith(ShortStr("Nothing") + H("0201")));
        FAIL();
    } catch (const EReadError& e) {
        // The whole text is compared, with the property's name as the stream spells it.
        EXPECT_EQ(e.Message(), QString::fromUtf8("Błąd odczytu strumienia: właściwość Nothing nie istnieje"));
    }
    QBuffer closed; // not open: writing fails
    TStreamItem item;
    EXPECT_THROW(WriteComponent(closed, &item), EWriteError);
}

} // namespace

#include "ComponentStream_test.moc"
