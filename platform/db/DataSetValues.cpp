// Reading and writing field values of TDataSet, calculated fields.
#include "DataSet.h"

#include "Cp1250.h"

QVariant TDataSet::GetFieldValue(const TField& field) const
{
    if (!Active())
        return {};
    if (field.FieldKind() != fkData) {
        const int key = inspectId_ >= 0 ? inspectId_ : (state_ == dsBrowse ? CurrentId() : -3);
        if (calcId_ != key || key == -3)
            CalculateFields();
        return size_t(field.index_) < calcValues_.size() ? calcValues_[size_t(field.index_)] : QVariant();
    }
    const size_t def = size_t(field.defIndex_);
    if (inspectId_ >= 0)
        return ReadValue(inspectId_, int(def));
    if (state_ == dsInsert || state_ == dsSetKey || (state_ == dsEdit && assigned_[def]))
        return buffer_[def];
    const int id = CurrentId();
    return id < 0 ? QVariant() : ReadValue(id, int(def));
}

QByteArray TDataSet::GetFieldBytes(const TField& field) const
{
    const size_t def = size_t(field.defIndex_);
    const bool buffered = field.FieldKind() != fkData || (inspectId_ < 0 && state_ != dsBrowse
                                                          && (state_ != dsEdit || assigned_[def]));
    if (buffered) {
        const QVariant v = GetFieldValue(field);
        return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : Cp1250::encode(v.toString());
    }
    const int id = inspectId_ >= 0 ? inspectId_ : CurrentId();
    return id < 0 || !Active() ? QByteArray() : ReadBlob(id, int(def));
}

bool TDataSet::ReadNumber(int, int, double&) const { return false; }

double TDataSet::GetFieldFloat(const TField& field) const
{
    const int id = ReadingId();
    double value = 0;
    if (field.FieldKind() == fkData && id >= 0 && ReadNumber(id, field.defIndex_, value))
        return value;
    return field.AsFloatOf(GetFieldValue(field));
}

bool TDataSet::ReadText(int, int, QString&) const { return false; }

QString TDataSet::GetFieldString(const TField& field) const
{
    const int id = ReadingId();
    QString value;
    if (field.FieldKind() == fkData && id >= 0 && ReadText(id, field.defIndex_, value))
        return value;
    return field.AsStringOf(GetFieldValue(field));
}

bool TDataSet::ReadDate(int, int, QDate&) const { return false; }

QDateTime TDataSet::GetFieldDateTime(const TField& field) const
{
    const int id = ReadingId();
    QDate value;
    if (field.FieldKind() == fkData && id >= 0 && ReadDate(id, field.defIndex_, value))
        return value.isValid() ? QDateTime(value, QTime(0, 0), Qt::UTC) : QDateTime();
    return field.AsDateTimeOf(GetFieldValue(field));
}

QByteArray TDataSet::ReadBlob(int id, int def) const
{
    const QVariant v = ReadValue(id, def);
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : Cp1250::encode(v.toString());
}

void TDataSet::CalculateFields() const
{
    if (calculating_)
        return;
    calcId_ = inspectId_ >= 0 ? inspectId_ : (state_ == dsBrowse ? CurrentId() : -3);
    calcValues_.assign(fields_.size(), QVariant());
    if (!OnCalcFields || (calcId_ < 0 && state_ == dsBrowse))
        return;
    calculating_ = true;
    try {
        OnCalcFields(const_cast<TDataSet*>(this));
    } catch (...) {
        calculating_ = false;
        throw;
    }
    calculating_ = false;
}

void TDataSet::SetFieldValue(const TField& field, const QVariant& value)
{
    if (field.FieldKind() != fkData) {
        if (!calculating_)
            throw EDatabaseError(QStringLiteral("Pola '%1' nie można zmieniać").arg(field.FieldName()));
        calcValues_[size_t(field.index_)] = value;
        return;
    }
    if (field.ReadOnly() && state_ != dsSetKey)
        throw EDatabaseError(QStringLiteral("Pola '%1' nie można zmieniać").arg(field.FieldName()));
    if (state_ != dsEdit && state_ != dsInsert && state_ != dsSetKey)
        throw EDatabaseError(QStringLiteral("Zbiór danych nie jest w trybie edycji ani dopisywania"));
    buffer_[size_t(field.defIndex_)] = value;
    assigned_[size_t(field.defIndex_)] = true;
    calcId_ = -2;
    Notify();
}

