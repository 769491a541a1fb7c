/*
 * Converts between the variants a dataset holds and the types callers ask for. A typed read first
 * tries the field's bytes in the dataset's current raw record, which works only when rawType_
 * suits the request and RawRecord() gives a pointer; otherwise it goes through the dataset. The
 * methods ending in Of convert a variant they are given and do not touch the record. A write runs
 * the other way: SetValue passes the value through Convert, which brings it to the field's type or
 * throws, and then hands it to the dataset.
 */
#include "Field.h"

#include "Cp1250.h"
#include "DataSet.h"
#include "DbfValue.h"
#include "SysUtils.h"
#include "TypedNumber.h"

#include <cmath>

namespace {

QString FloatText(double v)
{
    return FloatToStr(v);
}

bool IsDateType(TFieldType t) { return t == ftDate || t == ftDateTime || t == ftTime || t == ftTimeStamp; }

bool IsIntegerType(TFieldType t)
{
    // ftLargeint counts as an integer here, but Convert deals with it earlier because
    // StoredInteger holds no more than an int.
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftAutoInc || t == ftLargeint;
}

// A point or a comma, whatever the user's settings are.
double ToFloat(const QString& text)
{
    double v = 0;
    if (!TryStrToFloatTyped(text, v))
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną liczbą").arg(text));
    return v;
}

// Stored dates and times carry no zone; they are kept as UTC so that no
// local-time rule shifts them (and no zone look-up slows a scan).
QDateTime Naive(const QDate& d, const QTime& t = QTime(0, 0)) { return QDateTime(d, t, Qt::UTC); }

QDateTime ToDateTime(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return Naive(v.toDate());
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // A time alone needs a date to become a QDateTime; 30 December 1899 is day zero of the
    // platform's date-time values.
    if (v.typeId() == QMetaType::QTime)
        return Naive(QDate(1899, 12, 30), v.toTime());
    const QString text = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A text that does not read as a date with time gets a second try as a plain date at midnight.
    // An empty text fails both and throws.
    if (!dt.isValid())
        dt = Naive(QDate::fromString(text, Qt::ISODate));
    if (!dt.isValid())
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną datą").arg(text));
    return dt;
}

// rounded (v already rounded) as an int; EConvertError when it does not fit one.
int CheckedInteger(double rounded, double v)
{
    int i = 0;
    // The range is tested on the rounded value, while the message shows the number as it was
    // given.
    if (!DbfValue::TruncateToInt(rounded, i))
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(FloatText(v)));
    return i;
}

// Read as the platform reads a float as an integer: halves to even.
int RoundedInteger(double v) { return CheckedInteger(std::nearbyint(v), v); }

// Written with halves away from zero, as every number a table stores.
int StoredInteger(double v) { return CheckedInteger(std::round(v), v); }

} // namespace

// Precision is left at 0; a definition that needs decimals goes in through the overload taking a
// whole TFieldDef.
void TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    defs_.push_back(TFieldDef{name, type, size, 0, required});
}

// With duplicate names the first definition wins; -1 means none was found.
int TFieldDefs::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const TFieldDef* TFieldDefs::Find(const QString& name) const
{
    const int i = IndexOf(name);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("Nie znaleziono pola '%1'").arg(name));
    // The pointer leads into the vector, so a later Add, Delete or Clear can leave it dangling.
    return &defs_[size_t(i)];
}

// The indexes and the raw layout keep their defaults here. While rawType_ is 0 every read goes
// through the dataset, and while defIndex_ is -1 FieldNo() gives 0.
TField::TField(TDataSet* dataSet, const QString& name, TFieldType type, int size, TFieldKind kind)
    : dataSet_(dataSet), name_(name), type_(type), size_(size), kind_(kind)
{
}

// It does not return, so the switch cases that call it cannot run on into their default branch.
void TField::CannotAccess(const char* type) const
{
    throw EDatabaseError(QStringLiteral("Pola '%1' nie można odczytać jako %2").arg(name_, QString::fromUtf8(type)));
}

QVariant TField::Value() const { return dataSet_->GetFieldValue(*this); }

bool TField::IsNull() const { return Value().isNull(); }

// The type is tested before the record is asked for, so a field without character bytes goes
// straight to the dataset.
QString TField::AsString() const
{
    if (rawType_ == 'C')
        if (const char* rec = dataSet_->RawRecord())
            return DbfValue::DecodeText(rec + rawOffset_, rawLength_);
    return dataSet_->GetFieldString(*this);
}

bool TField::IsEmptyText() const
{
    if (rawType_ == 'C')
        if (const char* rec = dataSet_->RawRecord())
            return DbfValue::IsBlankText(rec + rawOffset_, rawLength_);
    return AsString().isEmpty();
}

// Dates come out in ISO form and byte arrays are decoded as code page 1250. An unset variant gives
// an empty text.
QString TField::AsStringOf(const QVariant& v) const
{
    switch (v.typeId()) {
    case QMetaType::QString: return qvariant_cast<QString>(v);
    case QMetaType::UnknownType: return {};
    case QMetaType::Double: return FloatText(v.toDouble());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return v.toDateTime().toString(Qt::ISODate);
    case QMetaType::QByteArray: return Cp1250::decode(v.toByteArray());
    default: return v.toString();
    }
}

double TField::AsFloat() const
{
    if (rawType_ == 'N' || rawType_ == 'F') {
        if (const char* rec = dataSet_->RawRecord()) {
            double v = 0;
            // The result can be ignored: the type was checked above, and a blank number leaves v
            // at 0.
            RawFloat(rec, v);
            return v;
        }
    }
    return dataSet_->GetFieldFloat(*this);
}

bool TField::RawFloat(const char* rec, double& value) const
{
    if (rawType_ != 'N' && rawType_ != 'F')
        return false;
    // A blank or unreadable number still counts as read, with value 0. False means only that the
    // field is of another type, and then value is left as it was.
    if (!DbfValue::ParseNumber(rec + rawOffset_, rawLength_, value))
        value = 0;
    return true;
}

double TField::AsFloatOf(const QVariant& v) const
{
    switch (v.typeId()) {
    case QMetaType::Double: return qvariant_cast<double>(v);
    case QMetaType::Int: return qvariant_cast<int>(v);
    case QMetaType::UnknownType: return 0;
    // Text must be a number, with a point or a comma; an empty text is passed to the same parser
    // and not taken as null.
    case QMetaType::QString: return ToFloat(v.toString());
    case QMetaType::Bool: case QMetaType::QDate: case QMetaType::QDateTime: case QMetaType::QByteArray:
        CannotAccess("liczbę");
    default: return v.toDouble();
    }
}

int TField::AsInteger() const
{
    // Other field types go through Value() even over numeric bytes, as RawInteger only follows the
    // rules of these two.
    if ((rawType_ == 'N' || rawType_ == 'F') && (type_ == ftInteger || type_ == ftFloat))
        if (const char* rec = dataSet_->RawRecord())
            return RawInteger(rec + rawOffset_);
    const QVariant v = Value();
    switch (v.typeId()) {
    case QMetaType::Int: return qvariant_cast<int>(v);
    case QMetaType::UnknownType: return 0;
    case QMetaType::Double: return RoundedInteger(v.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        // Text is read strictly as a whole number, so "12.5" throws here although AsFloatOf
        // accepts it.
        const int i = v.toString().trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(v.toString()));
        return i;
    }
    case QMetaType::Bool: case QMetaType::QDate: case QMetaType::QDateTime: case QMetaType::QByteArray:
        CannotAccess("liczbę całkowitą");
    default: return v.toInt();
    }
}

// As the decoded value converts: a whole-number field's value cut to an
// int (a larger one is read as a float), a float rounded.
int TField::RawInteger(const char* p) const
{
    double v = 0;
    if (!DbfValue::ParseNumber(p, rawLength_, v))
        return 0;
    int i = 0;
    // For 2.7 an ftInteger field over N bytes gives 2, while an ftFloat field falls through to
    // rounding and gives 3. A value too large for an int also falls through, and RoundedInteger
    // then throws.
    if (type_ == ftInteger && rawType_ == 'N' && DbfValue::TruncateToInt(v, i))
        return i;
    return RoundedInteger(v);
}

bool TField::AsBoolean() const
{
    if (rawType_ == 'L')
        if (const char* rec = dataSet_->RawRecord())
            return DbfValue::IsTrue(*(rec + rawOffset_));
    const QVariant v = Value();
    switch (v.typeId()) {
    case QMetaType::UnknownType: return false;
    case QMetaType::QString: {
        const QString s = v.toString().trimmed().toUpper();
        return s.startsWith(u'T') || s.startsWith(u'Y');
    }
    case QMetaType::Bool: return qvariant_cast<bool>(v);
    case QMetaType::QDate: case QMetaType::QDateTime: case QMetaType::QByteArray:
        CannotAccess("wartość logiczną");
    default: return v.toBool();
    }
}

QDateTime TField::AsDateTime() const
{
    if (rawType_ == 'D') {
        if (const char* rec = dataSet_->RawRecord()) {
            const QDate d = DbfValue::DecodeDate(rec + rawOffset_);
            // The date is built as midnight UTC, like those from Naive, so both paths give
            // comparable values.
            return d.isValid() ? QDateTime(d, QTime(0, 0), Qt::UTC) : QDateTime();
        }
    }
    return dataSet_->GetFieldDateTime(*this);
}

QDateTime TField::AsDateTimeOf(const QVariant& v) const
{
    // Null is tested first so that a blank field gives an invalid date even when its type would be
    // refused below.
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Bool || v.typeId() == QMetaType::QByteArray || IsNumericType(type_))
        CannotAccess("datę i czas");
    return ToDateTime(v);
}

QString TField::DisplayText() const
{
    // The null test keeps a blank number blank; AsFloat would turn it into a formatted 0. It
    // stands last so that the value is fetched only when a format could apply.
    if (displayFormat_.isEmpty() || !IsNumericType(type_) || IsNull())
        return AsString();
    return FormatFloat(displayFormat_, AsFloat());
}

QByteArray TField::AsBytes() const { return dataSet_->GetFieldBytes(*this); }

QVariant TField::Convert(const QVariant& value) const
{
    // An unset variant marks a cleared field whatever its type, which is how Clear() works.
    if (!value.isValid() || value.isNull())
        return {};
    if (type_ == ftString || type_ == ftFixedChar || type_ == ftWideString || type_ == ftMemo || type_ == ftFmtMemo)
        return value.typeId() == QMetaType::QByteArray ? value : QVariant(value.toString());
    // Memo types were taken as text above, so only the other blob types arrive here; their text is
    // stored as code page 1250 bytes.
    if (IsBlobType(type_))
        return value.typeId() == QMetaType::QString ? QVariant(Cp1250::encode(value.toString())) : QVariant(value.toByteArray());
    // A text stores true only when it begins with T in either case, so the "True" made by
    // AsStringOf comes back as true.
    if (type_ == ftBoolean)
        return value.typeId() == QMetaType::QString
                   ? QVariant(value.toString().trimmed().toUpper().startsWith(u'T'))
                   : QVariant(value.toBool());
    if (type_ == ftLargeint) {
        bool ok = false;
        const qlonglong i = value.typeId() == QMetaType::QString ? value.toString().trimmed().toLongLong(&ok)
                                                                 : value.toLongLong(&ok);
        // A whole number is taken directly because a double would lose digits: 9007199254740993
        // would become 9007199254740992. Only what does not read as one goes through a float, so
        // the text "12.6" is stored as 13.
        return ok ? QVariant(i) : QVariant(qlonglong(std::llround(ToFloat(value.toString()))));
    }
    // Halves move away from zero: 2.5 is stored as 3 and -2.5 as -3. The narrower types are
    // checked here only against the range of an int.
    if (IsIntegerType(type_))
        return StoredInteger(value.typeId() == QMetaType::QString ? ToFloat(value.toString()) : value.toDouble());
    if (IsNumericType(type_))
        return value.typeId() == QMetaType::QString ? QVariant(ToFloat(value.toString())) : QVariant(value.toDouble());
    if (type_ == ftDate)
        return ToDateTime(value).date();
    if (type_ == ftTime)
        return ToDateTime(value).time();
    // Only ftDateTime and ftTimeStamp are left for this test, and they keep both date and time.
    if (IsDateType(type_))
        return ToDateTime(value);
    return value;
}

// Convert runs before the dataset is called, so a value that cannot be converted throws with
// nothing written.
void TField::SetValue(const QVariant& value) { dataSet_->SetFieldValue(*this, Convert(value)); }
