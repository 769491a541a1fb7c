/*
 * Turns a component tree into a byte stream, depth first, through a memory buffer that goes to the
 * device in blocks. WriteRootComponent sets root_, which references are named against, and
 * WriteComponent then recurses through the children. WriteProperties leaves out defaults and lets
 * the object add its own data through DefineProperties. propPath_ carries the dotted prefix of
 * nested objects. After direct use of the other methods, call FlushBuffer to learn of device
 * errors, since the destructor drops them.
 */
#include "Writer.h"

#include "Component.h"
#include "Cp1250.h"
#include "Extended.h"
#include "PropInfo.h"
#include "StreamNumbers.h"
#include "SysUtils.h"

#include <QBuffer>
#include <QMetaEnum>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {
constexpr qsizetype FlushThreshold = 64 * 1024;

[[noreturn]] void WriteError(const QString& detail)
{
    throw EWriteError(QStringLiteral("Błąd zapisu strumienia: %1").arg(detail));
}

bool IsAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Dates from 0001-01-01 to 9999-12-31 as days since 1899-12-30; a time of
// day before the base date is subtracted, so the first day goes down to -693594.
constexpr double MinStreamDate = -693594.0;
// 2958465 is 9999-12-31, so the excluded bound is the start of the next day and leaves room for
// that day's time.
constexpr double MaxStreamDate = 2958466.0;

bool IsStreamDateInRange(double value)
{
    // Both comparisons are false for NaN, so it counts as out of range.
    return value > MinStreamDate && value < MaxStreamDate;
}

bool IsSingleBit(int value)
{
    // Subtracting 1 clears the only bit of a power of two: 4 & 3 is 0, but 6 & 5 is 4.
    return value != 0 && (value & (value - 1)) == 0;
}
} // namespace

TWriter::TWriter(QIODevice& stream) : TFiler(stream) {}

TWriter::~TWriter()
{
    try {
        FlushBuffer();
    } catch (const EWriteError&) {
    }
}

void TWriter::FlushBuffer()
{
    if (used_ == 0)
        return;
    // Emptied before the write, so that bytes of a failed write are not sent again by the
    // destructor.
    const qsizetype pending = std::exchange(used_, 0);
    if (stream_.write(buffer_.constData(), pending) != pending)
        WriteError(stream_.errorString());
}

void TWriter::Write(const void* buffer, qint64 count)
{
    if (count <= 0)
        return;
    if (used_ + count > FlushThreshold)
        FlushBuffer();
    // With a count this large, pending bytes were flushed above, so going straight to the device
    // keeps the order.
    if (count >= FlushThreshold) {
        if (stream_.write(static_cast<const char*>(buffer), count) != count)
            WriteError(stream_.errorString());
        return;
    }
    // The buffer grows as the stream does, up to the flush size.
    if (used_ + count > buffer_.size()) {
        // Doubles from 256 unless more is needed: with 250 of 256 bytes used, 1000 more give 1250.
        // The flush above keeps clamp's lower limit within its upper one.
        const qsizetype grown = std::max<qsizetype>(2 * buffer_.size(), 256);
        buffer_.resize(std::clamp<qsizetype>(grown, used_ + count, FlushThreshold));
    }
    memcpy(buffer_.data() + used_, buffer, size_t(count));
    used_ += count;
}

void TWriter::WriteValue(TValueType value)
{
    const auto tag = static_cast<char>(value);
    Write(&tag, 1);
}

void TWriter::WriteInt32(qint32 value)
{
    const qint32 le = qToLittleEndian(value);
    Write(&le, 4);
}

void TWriter::WriteStr(const QString& text)
{
    if (text.size() <= 255 && IsAscii(text)) {   // names mostly: each character is its byte
        char bytes[256];
        bytes[0] = char(text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            bytes[i + 1] = char(text[i].unicode());
        // Cp1250 matches ASCII below 0x80, so the encoding below would give the same bytes.
        Write(bytes, text.size() + 1);
        return;
    }
    const QByteArray bytes = Cp1250::encode(text);
    if (bytes.size() > 255)
        WriteError(QStringLiteral("nazwa dłuższa niż 255 znaków: %1").arg(text.left(40)));
    const auto length = static_cast<char>(bytes.size());
    Write(&length, 1);
    Write(bytes.constData(), bytes.size());
}

// Takes the narrowest tag: 100 needs one byte, 200 is past 127 and needs two, C8 00.
void TWriter::WriteInteger(qint64 value)
{
    if (value >= -128 && value <= 127) {
        WriteValue(vaInt8);
        const auto v = static_cast<qint8>(value);
        Write(&v, 1);
    } else if (value >= -32768 && value <= 32767) {
        WriteValue(vaInt16);
        const qint16 v = qToLittleEndian(static_cast<qint16>(value));
        Write(&v, 2);
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        WriteValue(vaInt32);
        WriteInt32(static_cast<qint32>(value));
    } else {
        WriteValue(vaInt64);
        const qint64 v = qToLittleEndian(value);
        Write(&v, 8);
    }
}

void TWriter::WriteFloat(double value)
{
    FiniteStreamValueToWrite(value);
    WriteValue(vaExtended);
    const TExtendedBytes bytes = DoubleToExtended(value);
    Write(bytes.data(), qint64(bytes.size()));
}

void TWriter::WriteSingle(float value)
{
    FiniteStreamValueToWrite(value);
    WriteValue(vaSingle);
    const float v = qToLittleEndian(value);
    Write(&v, 4);
}

void TWriter::WriteCurrency(double value)
{
    // Beyond 64 bits of ten-thousandths (and NaN) the conversion is undefined.
    if (!(std::fabs(value * 10000.0) < 9223372036854775808.0))
        WriteError(QStringLiteral("kwota poza zakresem: %1").arg(FloatToStr(value)));
    WriteValue(vaCurrency);
    // Fixed point with four decimals: 12.34 is stored as 123400, and further digits are rounded
    // away.
    const qint64 v = qToLittleEndian(static_cast<qint64>(std::llround(value * 10000.0)));
    Write(&v, 8);
}

void TWriter::WriteDate(double value)
{
    if (!IsStreamDateInRange(value))
        WriteError(QStringLiteral("data poza zakresem: %1").arg(FloatToStr(value)));
    WriteValue(vaDate);
    const double v = qToLittleEndian(value);
    Write(&v, 8);
}

void TWriter::WriteString(const QString& value)
{
    if (IsAscii(value)) {
        const QByteArray bytes = value.toLatin1();
        if (bytes.size() <= 255) {
            WriteValue(vaString);
            const auto length = static_cast<char>(bytes.size());
            Write(&length, 1);
        } else {
            WriteValue(vaLString);
            WriteInt32(qint32(bytes.size()));
        }
        Write(bytes.constData(), bytes.size());
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    // UTF-8 is taken only when shorter than UTF-16: "żółw" is 7 bytes against 8, but "€" is 3
    // against 2 and goes wide, as does a tie.
    if (utf8.size() < 2 * value.size()) {
        WriteValue(vaUTF8String);
        WriteInt32(qint32(utf8.size()));
        Write(utf8.constData(), utf8.size());
        return;
    }
    WriteValue(vaWString);
    WriteInt32(qint32(value.size()));
    for (QChar c : value) {
        const quint16 unit = qToLittleEndian(c.unicode());
        Write(&unit, 2);
    }
}

void TWriter::WriteBoolean(bool value)
{
    WriteValue(value ? vaTrue : vaFalse);
}

// These four names shrink to a bare tag whatever their case, so "TRUE" comes back as "True".
void TWriter::WriteIdent(const QString& ident)
{
    if (ident.compare(u"False", Qt::CaseInsensitive) == 0)
        WriteValue(vaFalse);
    else if (ident.compare(u"True", Qt::CaseInsensitive) == 0)
        WriteValue(vaTrue);
    else if (ident.compare(u"Null", Qt::CaseInsensitive) == 0)
        WriteValue(vaNull);
    else if (ident.compare(u"nil", Qt::CaseInsensitive) == 0)
        WriteValue(vaNil);
    else {
        WriteValue(vaIdent);
        WriteStr(ident);
    }
}

void TWriter::WriteSet(const QStringList& members)
{
    WriteValue(vaSet);
    for (const QString& m : members)
        WriteStr(m);
    // An empty string, a single zero byte, ends the set, so no member name may be empty.
    WriteStr(QString());
}

void TWriter::WriteListBegin()
{
    WriteValue(vaList);
}

void TWriter::WriteListEnd()
{
    // This tag is 0, the same byte as the length of an empty name, so it can stand where a name
    // would begin.
    WriteValue(vaNull);
}

void TWriter::WriteSignature()
{
    Write(FilerSignature, sizeof FilerSignature);
}

void TWriter::DefineProperty(const QString& name, const TReaderProc&, const TWriterProc& writeData, bool hasData)
{
    if (!hasData || !writeData)
        return;
    WriteStr(propPath_ + name);
    writeData(*this);
}

void TWriter::DefineBinaryProperty(const QString& name, const TStreamProc&, const TStreamProc& writeData,
                                   bool hasData)
{
    if (!hasData || !writeData)
        return;
    // Gathered in memory first, because the byte count precedes the data and is checked before the
    // name goes out.
    QBuffer data;
    data.open(QIODevice::WriteOnly);
    writeData(data);
    const QByteArray& bytes = data.data();
    if (bytes.size() > INT32_MAX)
        WriteError(QStringLiteral("właściwość %1 za duża").arg(name));
    WriteStr(propPath_ + name);
    WriteValue(vaBinary);
    WriteInt32(qint32(bytes.size()));
    Write(bytes.constData(), bytes.size());
}

void TWriter::WritePropName(const char* name)
{
    WriteStr(propPath_ + QLatin1String(name));
}

void TWriter::WriteOrdProperty(TPersistent* instance, const QMetaProperty& prop, std::optional<qint64> def)
{
    // Left out only when equal to the declared default; with no default even 0 is written.
    const qint64 value = GetOrdProp(instance, prop);
    if (def && *def == value)
        return;
    const TPropKind kind = PropKind(prop);
    if (kind == TPropKind::Enumeration) {
        const char* key = prop.enumerator().valueToKey(int(value));
        if (!key)
            WriteError(QStringLiteral("niepoprawna wartość właściwości %1").arg(QLatin1String(prop.name())));
        WritePropName(prop.name());
        WriteIdent(QLatin1String(key));
        return;
    }
    WritePropName(prop.name());
    if (kind == TPropKind::Boolean) {
        WriteBoolean(value != 0);
    } else if (kind == TPropKind::Set) {
        const QMetaEnum e = prop.enumerator();
        QStringList members;
        // With A = 1, B = 2 and AB = 3, the value 3 gives A and B; AB is passed over, as it would
        // repeat them.
        for (int i = 0; i < e.keyCount(); ++i)
            if (IsSingleBit(e.value(i)) && (value & e.value(i)))
                members.append(QLatin1String(e.key(i)));
        WriteSet(members);
    } else {
        WriteInteger(value);
    }
}

// Climbs the owners to build a dotted path from below root_: P1 owned by Frame owned by the root
// gives "Frame.P1". Empty when a link is unnamed or the chain ends before root_, and the caller
// then skips the property.
QString TWriter::ReferenceName(TComponent* component) const
{
    if (component == root_)
        return component->Name();
    QStringList path;
    for (TComponent* c = component; c && c != root_; c = c->Owner()) {
        if (c->Name().isEmpty() || !c->Owner())
            return {};
        path.prepend(c->Name());
    }
    return path.join(u'.');
}

void TWriter::WriteObjectProperty(TPersistent* instance, const QMetaProperty& prop)
{
    QObject* value = GetObjectProp(instance, prop);
    // A TComponent is a TPersistent too, so this test must come first: components are referred to
    // by name, other objects are written in place.
    if (auto* component = qobject_cast<TComponent*>(value)) {
        const QString name = ReferenceName(component);
        if (name.isEmpty())
            return; // unnamed or outside this stream: nothing to refer to
        WritePropName(prop.name());
        WriteIdent(name);
    } else if (auto* sub = qobject_cast<TPersistent*>(value)) {
        const QString saved = propPath_;
        // Inner properties join the enclosing component's list under dotted names, such as
        // Font.Size, and deeper levels extend the prefix. The object itself gets no entry.
        propPath_ += QLatin1String(prop.name()) + u'.';
        WriteProperties(sub);
        propPath_ = saved;
    }
}

void TWriter::WriteProperty(TPersistent* instance, const QMetaProperty& prop, std::optional<qint64> ordDefault)
{
    switch (PropKind(prop)) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
        WriteOrdProperty(instance, prop, ordDefault);
        break;
    case TPropKind::Float: {
        const double value = prop.read(instance).toDouble();
        // Zero is left out, so loading restores it only where a new object starts with it. NaN
        // differs from 0 and makes WriteFloat raise.
        if (value != 0) {
            WritePropName(prop.name());
            WriteFloat(value);
        }
        break;
    }
    case TPropKind::Single: {
        const float value = prop.read(instance).toFloat();
        if (value != 0) {
            WritePropName(prop.name());
            WriteSingle(value);
        }
        break;
    }
    case TPropKind::DateTime: {
        const QDateTime value = prop.read(instance).toDateTime();
        // An invalid date and midnight of 1899-12-30 both come to 0 and are left out.
        const double days = value.isValid() ? DateTimeToStreamDate(value) : 0;
        if (days != 0) {
            WritePropName(prop.name());
            WriteDate(days);
        }
        break;
    }
    case TPropKind::String: {
        const QString value = prop.read(instance).toString();
        if (!value.isEmpty()) {
            WritePropName(prop.name());
            WriteString(value);
        }
        break;
    }
    case TPropKind::Class:
        WriteObjectProperty(instance, prop);
        break;
    case TPropKind::Unknown:
        WriteError(QStringLiteral("właściwość %1 typu %2 nie może być zapisana (oznacz ją STORED false)")
                       .arg(QLatin1String(prop.name()), QLatin1String(prop.typeName())));
    }
}

namespace {

// A class's stored properties with what its class information says of them,
// worked out once per class: looked up for every object, the class
// information cost more than writing a long list of pumps itself.
struct TStoredProp {
    QMetaProperty Prop;
    bool AskObject;                  // a "stored:" method decides per object
    std::optional<qint64> Default;   // of an ordinal property
};

const std::vector<TStoredProp>& StoredProps(const QMetaObject* meta)
{
    // One cache per thread needs no lock. References to map elements survive insertions, which
    // WriteProperties relies on: nested objects may add classes while it walks a vector.
    thread_local std::unordered_map<const QMetaObject*, std::vector<TStoredProp>> known;
    auto [at, added] = known.try_emplace(meta);
    if (added)
        for (const QMetaProperty& prop : PublishedProperties(meta))
            if (prop.isStored())
                at->second.push_back({prop, meta->indexOfClassInfo((QByteArray("stored:") + prop.name()).constData()) >= 0,
                                      OrdPropDefault(meta, prop)});
    return at->second;
}

} // namespace

void TWriter::WriteProperties(TPersistent* instance)
{
    for (const TStoredProp& stored : StoredProps(instance->metaObject()))
        if (!stored.AskObject || IsStoredProp(instance, stored.Prop))
            WriteProperty(instance, stored.Prop, stored.Default);
    // Runs while propPath_ still has the prefix, so self-defined properties of a nested object get
    // dotted names too.
    instance->DefineProperties(this);
}

void TWriter::WriteComponent(TComponent* component)
{
    const bool wasWriting = component->ComponentState().testFlag(csWriting);
    component->SetComponentState(csWriting);
    const QString savedPath = std::exchange(propPath_, QString());
    WriteStr(component->ClassName());
    WriteStr(component->Name());
    WriteProperties(component);
    // Ends the properties; the second mark ends the children. A TPump named P1 with neither takes
    // 11 bytes: 6 for the class, 3 for the name, two zeros.
    WriteListEnd();
    component->GetChildren([this](TComponent* child) { WriteComponent(child); }, root_);
    WriteListEnd();
    propPath_ = savedPath;
    component->SetComponentState(csWriting, wasWriting);
}

void TWriter::WriteRootComponent(TComponent* root)
{
    root_ = root;
    WriteSignature();
    WriteComponent(root);
    FlushBuffer();
}

static const QDate StreamDateBase(1899, 12, 30);

double DateTimeToStreamDate(const QDateTime& value)
{
    const double days = double(StreamDateBase.daysTo(value.date()));
    const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
    // The time moves away from zero on both sides: 1900-01-01 06:00 is 2.25, while 1899-12-29
    // 06:00 is -1.25, not -0.75.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime StreamDateToDateTime(double value)
{
    if (!IsStreamDateInRange(value))
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: data poza zakresem: %1").arg(FloatToStr(value)));
    // Truncating toward zero undoes the sign rule of DateTimeToStreamDate: -1.25 splits into day
    // -1 and 0.25, which is 06:00.
    const double days = std::trunc(value);
    const auto msecs = static_cast<int>(std::llround(std::fabs(value - days) * 86400000.0));
    // A fraction just under 1 can round to 86400000 ms, which is no valid time of day, so it is
    // held at 23:59:59.999.
    return QDateTime(StreamDateBase.addDays(qint64(days)), QTime::fromMSecsSinceStartOfDay(std::min(msecs, 86399999)));
}
