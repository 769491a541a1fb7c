/*
 * Rebuilds a tree of components from a tagged byte stream. ReadRootComponent checks the signature,
 * finds or creates the root and reads its properties, then its children recursively. References
 * between components are kept as names and set only when the whole tree exists; after that the
 * components are told that they are loaded. Input comes from a single peeked byte first, then from
 * a block read ahead, then from the device, and code that takes bytes has to keep to that order.
 * Malformed input ends in an exception.
 */
#include "Reader.h"

#include "Component.h"
#include "Cp1250.h"
#include "Extended.h"
#include "PropInfo.h"
#include "StreamNumbers.h"
#include "Writer.h"

#include <QBuffer>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
// Nesting of children, lists and dotted paths; far above any real stream,
// low enough that a crafted one cannot exhaust the stack.
constexpr int MaxDepth = 64;
// Both the size of a block read ahead and the step by which ReadBytes grows its result.
constexpr qint64 ChunkSize = 64 * 1024;

// Counts one nesting level while it lives, so the depth falls back also when an exception leaves
// the scope.
class LevelGuard {
public:
    explicit LevelGuard(int& depth) : depth_(depth) { ++depth_; }
    ~LevelGuard() { --depth_; }
    LevelGuard(const LevelGuard&) = delete;
    LevelGuard& operator=(const LevelGuard&) = delete;

private:
    int& depth_;
};

bool IsIntegerTag(TValueType t)
{
    return t == vaInt8 || t == vaInt16 || t == vaInt32 || t == vaInt64;
}
} // namespace

TReader::TReader(QIODevice& stream) : TFiler(stream) {}

// Gives back what was read ahead but not used, so the next user of the device goes on right behind
// the last byte taken: with 1000 bytes fetched and 300 used, the position moves back by 700.
TReader::~TReader()
{
    if (Buffered() > 0)
        stream_.seek(stream_.pos() - Buffered());
}

// Overwrites the buffer, so it may be called only when the buffer is used up. A sequential device
// is never read ahead, because the destructor could not seek back on it.
bool TReader::FillAhead()
{
    if (stream_.isSequential())
        return false;
    const qint64 want = std::clamp<qint64>(stream_.bytesAvailable(), 1, ChunkSize);
    ahead_.resize(want);
    const qint64 got = stream_.read(ahead_.data(), want);
    ahead_.resize(std::max<qint64>(got, 0));
    aheadPos_ = 0;
    return got > 0;
}

void TReader::ReadError(const QString& detail) const
{
    throw EReadError(QStringLiteral("Błąd odczytu strumienia: %1").arg(detail));
}

void TReader::Read(void* buffer, qint64 count)
{
    if (count <= 0)
        return;
    auto* out = static_cast<char*>(buffer);
    ReadUnrecorded(out, count);
    if (recording_)
        record_.append(out, count);
}

// Needs a count of at least 1, which Read ensures, because a peeked byte is stored without asking.
// Once the buffer is empty, a want of a whole chunk or more goes straight to the device: with 100
// bytes buffered and 70000 wanted, 100 are copied and the other 69900 are read directly.
void TReader::ReadUnrecorded(char* out, qint64 count)
{
    if (peek_ >= 0) {
        *out++ = static_cast<char>(peek_);
        peek_ = -1;
        --count;
    }
    while (count > 0) {
        if (const qint64 piece = std::min(count, Buffered()); piece > 0) {
            memcpy(out, ahead_.constData() + aheadPos_, size_t(piece));
            aheadPos_ += piece;
            out += piece;
            count -= piece;
        } else if (count >= ChunkSize || !FillAhead()) {
            if (stream_.read(out, count) != count)
                ReadError(QStringLiteral("nieoczekiwany koniec danych"));
            return;
        }
    }
}

// Compares only with bytes already read ahead, so false may also mean that too few of them are
// there; nothing is taken then. It goes past Read, which fills the record, and therefore declines
// while recording.
bool TReader::SkipIfNext(const QByteArray& bytes)
{
    if (peek_ >= 0 || recording_ || Buffered() < bytes.size()
        || memcmp(ahead_.constData() + aheadPos_, bytes.constData(), size_t(bytes.size())) != 0)
        return false;
    aheadPos_ += bytes.size();
    return true;
}

void TReader::BeginRecording()
{
    record_.clear();
    recording_ = true;
    recordSpoilt_ = peek_ >= 0;   // that byte was read before
}

QByteArray TReader::EndRecording()
{
    recording_ = false;
    const bool spoilt = recordSpoilt_ || peek_ >= 0;   // a byte read past the end
    return spoilt ? QByteArray() : std::exchange(record_, QByteArray());
}

// Grows piece by piece instead of believing count: a damaged length of 2 GB in a short stream
// fails at the first piece that cannot be filled, before the whole size is allocated.
QByteArray TReader::ReadBytes(qint64 count)
{
    if (count < 0)
        ReadError(QStringLiteral("ujemna długość danych"));
    QByteArray result;
    while (result.size() < count) {
        const qint64 piece = std::min(ChunkSize, count - result.size());
        const qsizetype old = result.size();
        result.resize(old + piece);
        Read(result.data() + old, piece);
    }
    return result;
}

// Reads instead of seeking, which works on sequential devices too and throws when the skip runs
// past the end.
void TReader::SkipBytes(qint64 count)
{
    char scratch[4096];
    while (count > 0) {
        const qint64 piece = std::min<qint64>(count, sizeof scratch);
        Read(scratch, piece);
        count -= piece;
    }
}

quint8 TReader::ReadByte()
{
    quint8 b = 0;
    Read(&b, 1);
    return b;
}

qint32 TReader::ReadInt32()
{
    qint32 v = 0;
    Read(&v, 4);
    return qFromLittleEndian(v);
}

qint32 TReader::ReadCount()
{
    const qint32 count = ReadInt32();
    if (count < 0)
        ReadError(QStringLiteral("ujemna długość danych"));
    return count;
}

// A tag above vaLast is refused before the cast, so a switch over the result meets only declared
// tags.
TValueType TReader::ReadValue()
{
    const quint8 tag = ReadByte();
    if (tag > vaLast)
        ReadError(QStringLiteral("niepoprawny znacznik wartości %1").arg(tag));
    return static_cast<TValueType>(tag);
}

// Looks at the next byte without using it up: repeated calls return the same byte, and the next
// Read delivers it first.
TValueType TReader::NextValue()
{
    // Not checked here: before a child the byte may start its class name.
    if (peek_ < 0)
        peek_ = ReadByte();
    return static_cast<TValueType>(peek_);
}

// The null is only looked at. ReadListEnd has to take it after the loop, or the next value would
// begin with it.
bool TReader::EndOfList()
{
    return NextValue() == vaNull;
}

// One length byte and then the text, with no value tag before it, so at most 255 bytes.
QString TReader::ReadStr()
{
    const quint8 length = ReadByte();
    if (peek_ < 0 && !recording_ && Buffered() >= length) {   // straight from the bytes read ahead
        const char* text = ahead_.constData() + aheadPos_;
        aheadPos_ += length;
        return Cp1250::decode(text, length);
    }
    return Cp1250::decode(ReadBytes(length));
}

// Narrow forms keep their sign: the byte FF after vaInt8 gives -1. A vaInt64 value is refused, as
// it might not fit the result.
qint32 TReader::ReadInteger()
{
    switch (ReadValue()) {
    case vaInt8:
        return static_cast<qint8>(ReadByte());
    case vaInt16: {
        qint16 v = 0;
        Read(&v, 2);
        return qFromLittleEndian(v);
    }
    case vaInt32:
        return ReadInt32();
    default:
        ReadError(QStringLiteral("oczekiwano liczby całkowitej"));
    }
}

// The tag is only peeked at first, so for the narrower forms ReadInteger still finds it.
qint64 TReader::ReadInt64()
{
    if (NextValue() != vaInt64)
        return ReadInteger();
    ReadValue();
    qint64 v = 0;
    Read(&v, 8);
    return qFromLittleEndian(v);
}

double TReader::ReadFloat()
{
    if (NextValue() != vaExtended) {
        // Whole numbers are accepted for a floating-point value; the check comes first so that
        // another tag is reported as a missing float, not as a missing integer.
        if (!IsIntegerTag(NextValue()))
            ReadError(QStringLiteral("oczekiwano liczby zmiennoprzecinkowej"));
        return double(ReadInt64());
    }
    ReadValue();
    TExtendedBytes bytes{};
    Read(bytes.data(), qint64(bytes.size()));
    return FiniteStreamValue(ExtendedToDouble(bytes));
}

float TReader::ReadSingle()
{
    if (NextValue() != vaSingle)
        return float(ReadInt64());
    ReadValue();
    float v = 0;
    Read(&v, 4);
    return float(FiniteStreamValue(qFromLittleEndian(v)));
}

double TReader::ReadCurrency()
{
    if (NextValue() != vaCurrency)
        return double(ReadInt64());
    ReadValue();
    qint64 v = 0;
    Read(&v, 8);
    // Stored as a count of ten-thousandths: 12345 gives 1.2345.
    return double(qFromLittleEndian(v)) / 10000.0;
}

double TReader::ReadDate()
{
    if (NextValue() != vaDate)
        return double(ReadInt64());
    ReadValue();
    double v = 0;
    Read(&v, 8);
    return qFromLittleEndian(v);
}

QString TReader::ReadString()
{
    switch (ReadValue()) {
    case vaString:
        return ReadStr();
    case vaLString:
        return Cp1250::decode(ReadBytes(ReadCount()));
    case vaUTF8String:
        return QString::fromUtf8(ReadBytes(ReadCount()));
    case vaWString: {
        // The count is in UTF-16 units. It is widened before doubling, because a count of 2^30 or
        // more would overflow 32 bits.
        const QByteArray bytes = ReadBytes(qint64(ReadCount()) * 2);
        QString result(bytes.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < result.size(); ++i)
            result[i] = QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * i));
        return result;
    }
    default:
        ReadError(QStringLiteral("oczekiwano tekstu"));
    }
}

bool TReader::ReadBoolean()
{
    const TValueType v = ReadValue();
    if (v != vaTrue && v != vaFalse)
        ReadError(QStringLiteral("oczekiwano wartości logicznej"));
    return v == vaTrue;
}

// Constants with a tag of their own come back as names, so callers compare text whichever way the
// constant was written.
QString TReader::ReadIdent()
{
    switch (ReadValue()) {
    case vaIdent:
        return ReadStr();
    case vaNull:
        return QStringLiteral("Null");
    case vaFalse:
        return QStringLiteral("False");
    case vaTrue:
        return QStringLiteral("True");
    case vaNil:
        return QStringLiteral("nil");
    default:
        ReadError(QStringLiteral("oczekiwano identyfikatora"));
    }
}

// The members are bare names without tags; an empty name ends the set.
QStringList TReader::ReadSet()
{
    if (ReadValue() != vaSet)
        ReadError(QStringLiteral("oczekiwano zbioru"));
    QStringList members;
    for (QString name = ReadStr(); !name.isEmpty(); name = ReadStr())
        members.append(name);
    return members;
}

void TReader::ReadListBegin()
{
    if (ReadValue() != vaList)
        ReadError(QStringLiteral("oczekiwano początku listy"));
}

void TReader::ReadListEnd()
{
    if (ReadValue() != vaNull)
        ReadError(QStringLiteral("oczekiwano końca listy"));
}

// Call it after a LevelGuard has counted the level, so that the guard undoes the count when this
// throws. Depth 64 still passes, 65 does not.
void TReader::EnterLevel()
{
    if (depth_ > MaxDepth)
        ReadError(QStringLiteral("zbyt głębokie zagnieżdżenie"));
}

// Every case must use up exactly the bytes its value occupies; one byte off and the next tag would
// be taken from the middle of data.
void TReader::SkipValue()
{
    const LevelGuard guard(depth_);
    EnterLevel();
    switch (ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
        break;
    case vaList:
        while (!EndOfList())
            SkipValue();
        ReadListEnd();
        break;
    case vaInt8:
        SkipBytes(1);
        break;
    case vaInt16:
        SkipBytes(2);
        break;
    case vaInt32:
    case vaSingle:
        SkipBytes(4);
        break;
    case vaExtended:
        SkipBytes(10);
        break;
    case vaCurrency:
    case vaDate:
    case vaInt64:
        SkipBytes(8);
        break;
    case vaString:
    case vaIdent:
        SkipBytes(ReadByte());
        break;
    case vaBinary:
    case vaLString:
    case vaUTF8String:
        SkipBytes(ReadCount());
        break;
    case vaWString:
        SkipBytes(qint64(ReadCount()) * 2);
        break;
    case vaSet:
        for (quint8 length = ReadByte(); length != 0; length = ReadByte())
            SkipBytes(length);
        break;
    case vaCollection:
        // Each item is an optional integer followed by a list of name and value pairs. One null
        // ends the item, a further one the collection.
        while (!EndOfList()) {
            if (IsIntegerTag(NextValue()))
                ReadInt64();
            ReadListBegin();
            while (!EndOfList()) {
                ReadStr();
                SkipValue();
            }
            ReadListEnd();
        }
        ReadListEnd();
        break;
    }
}

void TReader::ReadSignature()
{
    char signature[sizeof FilerSignature] = {};
    Read(signature, sizeof signature);
    if (!std::equal(std::begin(signature), std::end(signature), std::begin(FilerSignature)))
        ReadError(QStringLiteral("niepoprawny format strumienia"));
}

// Called back from the instance's DefineProperties, possibly for several names; only the one
// waiting in propName_ is read. Clearing it first tells ReadProperty that the property was found
// and keeps a second definition of the same name from reading again.
void TReader::DefineProperty(const QString& name, const TReaderProc& readData, const TWriterProc&, bool)
{
    if (!readData || propName_.isEmpty() || name.compare(propName_, Qt::CaseInsensitive) != 0)
        return;
    propName_.clear();
    readData(*this);
}

void TReader::DefineBinaryProperty(const QString& name, const TStreamProc& readData, const TStreamProc&, bool)
{
    if (!readData || propName_.isEmpty() || name.compare(propName_, Qt::CaseInsensitive) != 0)
        return;
    propName_.clear();
    if (ReadValue() != vaBinary)
        ReadError(QStringLiteral("oczekiwano danych binarnych właściwości %1").arg(name));
    // The whole block is taken from the stream first, so readData cannot run past its end, and
    // what it leaves unread does not disturb the values that follow.
    QByteArray bytes = ReadBytes(ReadCount());
    QBuffer data(&bytes);
    data.open(QIODevice::ReadOnly);
    readData(data);
}

qint64 TReader::ReadSetValue(const QMetaEnum& e, const QString& fullName)
{
    qint64 value = 0;
    for (const QString& member : ReadSet()) {
        bool ok = false;
        // An unknown name yields -1 and spoils value, which does not matter as the check below
        // throws.
        value |= e.keyToValue(member.toLatin1().constData(), &ok);
        if (!ok)
            ReadError(QStringLiteral("niepoprawna wartość właściwości %1").arg(fullName));
    }
    return value;
}

// Returns an empty optional for an unknown name, since any int, -1 included, can be a real
// enumerator.
static std::optional<int> EnumValue(const QMetaEnum& e, const QString& name)
{
    for (int i = 0; i < e.keyCount(); ++i)
        if (name.compare(QLatin1String(e.key(i)), Qt::CaseInsensitive) == 0)
            return e.value(i);
    return std::nullopt;
}

// Takes only references to components, written as an identifier. Other sub-objects are reached
// through dotted property names in ReadProperty.
void TReader::ReadObjectValue(TPersistent* instance, const QMetaProperty& prop, const QString& fullName)
{
    const QMetaObject* target = prop.metaType().metaObject();
    if (!target || !target->inherits(&TComponent::staticMetaObject) || !prop.isWritable())
        ReadError(QStringLiteral("niepoprawna wartość właściwości %1").arg(fullName));
    const QString name = ReadIdent();
    if (name == u"nil")
        SetObjectProp(instance, prop, nullptr);
    else
        fixups_.append({instance, prop, name}); // the component may come later in the stream
}

void TReader::ReadPropValue(TPersistent* instance, const QMetaProperty& prop, const QString& fullName)
{
    const auto invalid = [&] { ReadError(QStringLiteral("niepoprawna wartość właściwości %1").arg(fullName)); };
    const TPropKind kind = PropKind(prop);
    // Object properties are let through here because ReadObjectValue makes its own check for
    // writing.
    if (kind != TPropKind::Class && !prop.isWritable())
        invalid();
    switch (kind) {
    case TPropKind::Integer: {
        const int id = prop.metaType().id();
        // Only the 64-bit types accept a vaInt64 value; for the others ReadInteger throws rather
        // than cut it.
        const bool wide = id == QMetaType::LongLong || id == QMetaType::ULongLong;
        SetOrdProp(instance, prop, wide ? ReadInt64() : ReadInteger());
        break;
    }
    case TPropKind::Boolean: {
        const QString ident = ReadIdent();
        if (ident != u"False" && ident != u"True")
            invalid();
        SetOrdProp(instance, prop, ident == u"True");
        break;
    }
    case TPropKind::Enumeration: {
        const std::optional<int> value = EnumValue(prop.enumerator(), ReadIdent());
        if (!value)
            invalid();
        SetOrdProp(instance, prop, *value);
        break;
    }
    case TPropKind::Set:
        SetOrdProp(instance, prop, ReadSetValue(prop.enumerator(), fullName));
        break;
    case TPropKind::Float:
        prop.write(instance, ReadFloat());
        break;
    case TPropKind::Single:
        prop.write(instance, ReadSingle());
        break;
    case TPropKind::DateTime:
        prop.write(instance, StreamDateToDateTime(ReadDate()));
        break;
    case TPropKind::String:
        prop.write(instance, ReadString());
        break;
    case TPropKind::Class:
        ReadObjectValue(instance, prop, fullName);
        break;
    case TPropKind::Unknown:
        invalid();
    }
}

namespace {

// The published property of a name, looked up once per class and name: a
// long list repeats the same few names in every item.
QMetaProperty KnownProperty(const QMetaObject* meta, const QString& name)
{
    constexpr qsizetype kMostNames = 4096;   // a damaged stream's names do not pile up
    // One table per thread, so no lock is needed.
    thread_local QHash<std::pair<const QMetaObject*, QString>, QMetaProperty> known;
    const std::pair key(meta, name);
    if (const auto at = known.constFind(key); at != known.cend())
        return *at;
    if (known.size() >= kMostNames)
        known.clear();
    // Names without a published property are kept as well, as invalid entries, so those served by
    // DefineProperties are not searched for again. The result is a copy, which a later clear
    // cannot invalidate.
    return *known.insert(key, FindPublishedProperty(meta, name));
}

} // namespace

// Walks a dotted name down to the object that holds the last part: for "Font.Size" it fetches the
// object in Font and reads Size into it. A published property takes precedence over one of the
// same name from DefineProperties.
void TReader::ReadProperty(TPersistent* instance)
{
    const QString fullName = ReadStr();
    const QStringList parts = fullName.contains(u'.') ? fullName.split(u'.') : QStringList{fullName};
    const auto missing = [&] { ReadError(QStringLiteral("właściwość %1 nie istnieje").arg(fullName)); };
    if (parts.size() > MaxDepth)
        missing();
    TPersistent* target = instance;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QMetaProperty prop = KnownProperty(target->metaObject(), parts[i]);
        QObject* sub = prop.isValid() && PropKind(prop) == TPropKind::Class ? GetObjectProp(target, prop) : nullptr;
        target = qobject_cast<TPersistent*>(sub);
        // A path may lead only through existing sub-objects that are not components; components
        // are streamed on their own.
        if (!target || qobject_cast<TComponent*>(sub))
            missing();
    }
    const QString& name = parts.last();
    // An empty propName_ means "already read" further down, so an empty name would pass as found
    // with its value still in the stream.
    if (name.isEmpty())
        missing();
    const QMetaProperty prop = KnownProperty(target->metaObject(), name);
    if (prop.isValid()) {
        ReadPropValue(target, prop, fullName);
        return;
    }
    propName_ = name;
    target->DefineProperties(this);
    if (!propName_.isEmpty()) {
        propName_.clear();
        missing();
    }
}

// Lists components as they are met, a parent before its children. FinishLoading and AbandonLoading
// work from this list.
void TReader::StartLoading(TComponent* component)
{
    component->SetComponentState(TComponentState(csLoading) | csReading);
    loaded_.append(component);
}

// The layout is properties, a null, children, a null. csReading ends with the component's own
// properties, while csLoading stays until the whole tree is finished.
void TReader::ReadComponentData(TComponent* component)
{
    while (!EndOfList())
        ReadProperty(component);
    ReadListEnd();
    component->SetComponentState(csReading, false);
    TComponent* childOwner = component->GetChildOwner();
    // Children without a special owner go to the root, where ResolveReference starts its search.
    if (!childOwner)
        childOwner = root_;
    while (!EndOfList())
        ReadComponent(childOwner);
    ReadListEnd();
}

// The prefix is optional and recognised by four high bits: F2 is a prefix with a position after
// it, while 07 is already the length of a seven-letter class name. A class name must therefore be
// shorter than 240 bytes.
void TReader::ReadPrefix()
{
    const quint8 first = ReadByte();
    if ((first & 0xF0) != 0xF0) {
        peek_ = first; // no prefix: the byte starts the class name
        return;
    }
    if (first & 0x02)
        ReadInteger(); // child position, not kept here
}

const TComponentClass& TReader::ReadClass()
{
    const QString className = ReadStr();
    const TComponentClass* cls = GetClass(className);
    if (!cls)
        throw EClassNotFound(QStringLiteral("Błąd odczytu strumienia: nie znaleziono klasy %1").arg(className));
    return *cls;
}

TComponent* TReader::ReadComponent(TComponent* owner)
{
    const LevelGuard guard(depth_);
    EnterLevel();
    ReadPrefix();
    const TComponentClass& cls = ReadClass();
    const QString name = ReadStr();
    TComponent* component = cls.Create(owner);
    // Listed before the name is set, so a failure in SetName or later finds the component in the
    // list for AbandonLoading.
    StartLoading(component);
    component->SetName(name);
    ReadComponentData(component);
    return component;
}

// The root's own name is tried first, then the name is followed as a path from the root:
// "Panel.Edit" looks for Panel in the root and for Edit in Panel. The first part not found gives
// null.
TComponent* TReader::ResolveReference(const QString& name) const
{
    if (name.compare(root_->Name(), Qt::CaseInsensitive) == 0)
        return root_;
    TComponent* c = root_;
    for (const QString& part : name.split(u'.')) {
        c = c->FindComponent(part);
        if (!c)
            return nullptr;
    }
    return c;
}

void TReader::ResolveFixups()
{
    // A name that names nothing in this stream leaves the reference empty.
    for (const Fixup& f : std::as_const(fixups_))
        if (f.Instance)
            SetObjectProp(f.Instance, f.Property, ResolveReference(f.Name));
    fixups_.clear();
}

// Two passes, so that while any Loaded runs the components after it still count as loading. The
// list is moved out first, which keeps it unchanged under the loops, and the guarded pointers
// cover a component destroyed by another's Loaded.
void TReader::FinishLoading()
{
    const QList<QPointer<TComponent>> loaded = std::exchange(loaded_, {});
    for (const QPointer<TComponent>& c : loaded)
        if (c)
            c->Loaded();
    for (const QPointer<TComponent>& c : loaded)
        if (c)
            c->SetComponentState(TComponentState(csLoading) | csReading, false);
}

// Resets the components still listed without calling Loaded, and drops the references that wait to
// be set.
void TReader::AbandonLoading()
{
    for (const QPointer<TComponent>& c : std::as_const(loaded_))
        if (c)
            c->SetComponentState(TComponentState(csLoading) | csReading, false);
    loaded_.clear();
    fixups_.clear();
}

// Errors in the signature, prefix or class come before the try block, when there is nothing to
// undo. The class name is looked up even when root is given, so an unregistered one throws in that
// case too.
TComponent* TReader::ReadRootComponent(TComponent* root, TComponent* owner)
{
    ReadSignature();
    ReadPrefix();
    const TComponentClass& cls = ReadClass();
    const QString name = ReadStr();
    const bool created = root == nullptr;
    if (created)
        root = cls.Create(owner);
    root_ = root;
    try {
        const LevelGuard guard(depth_);
        StartLoading(root);
        root->SetName(name);
        ReadComponentData(root);
        // References are set before Loaded is called, so a component can already use them there.
        ResolveFixups();
        FinishLoading();
    } catch (...) {
        AbandonLoading();
        // Only a root created here is deleted; a caller's instance survives with the properties
        // read so far.
        if (created)
            delete root;
        root_ = nullptr;
        throw;
    }
    return root;
}
