#pragma once
// Field definitions and fields of a dataset. A field reads and writes its
// value through its dataset, which decodes it only when it is read.
#include "DbTypes.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

class TDataSet;

struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;        // characters of a string; digits of a dBase number (0: default)
    int Precision = 0;   // decimals of a dBase number
    bool Required = false;
};

// Field definitions in table order; names compared without regard to case.
class TFieldDefs {
public:
    void Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    void Add(const TFieldDef& def) { defs_.push_back(def); }
    void Clear() { defs_.clear(); }
    void Delete(int index) { defs_.erase(defs_.begin() + index); }
    int Count() const { return int(defs_.size()); }
    TFieldDef& Items(int index) { return defs_.at(size_t(index)); }
    const TFieldDef& Items(int index) const { return defs_.at(size_t(index)); }
    int IndexOf(const QString& name) const;
    const TFieldDef* Find(const QString& name) const;   // EDatabaseError when absent

private:
    std::vector<TFieldDef> defs_;
};

class TField {
public:
    TField(TDataSet* dataSet, const QString& name, TFieldType type, int size, TFieldKind kind);

    TDataSet* DataSet() const { return dataSet_; }
    const QString& FieldName() const { return name_; }
    TFieldType DataType() const { return type_; }
    int Size() const { return size_; }
    TFieldKind FieldKind() const { return kind_; }
    bool IsBlob() const { return IsBlobType(type_); }
    int Index() const { return index_; }
    int FieldNo() const { return defIndex_ + 1; }   // 0 for a calculated field

    QString DisplayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void SetDisplayLabel(const QString& label) { label_ = label; }
    QString DisplayName() const { return DisplayLabel(); }
    const QString& EditFormat() const { return editFormat_; }
    void SetEditFormat(const QString& format) { editFormat_ = format; }
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format) { displayFormat_ = format; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Reading: no value reads as empty, 0, false or an invalid date.
    bool IsNull() const;
    QVariant Value() const;
    QString AsString() const;
    // AsString().isEmpty(), without making the text where the bytes show it.
    bool IsEmptyText() const;
    int AsInteger() const;
    double AsFloat() const;
    // AsFloat of a number field straight from rec, its data set's RawRecord()
    // (for a run of fields of one record); false for a field of other bytes.
    bool RawFloat(const char* rec, double& value) const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;   // a blob's bytes as stored
    // The text a grid shows: numbers through DisplayFormat when it is set.
    QString DisplayText() const;

    // Writing (edit, insert or key state); values are converted to the
    // field's type at once (EConvertError for a text that is no number).
    void SetValue(const QVariant& value);
    void SetAsString(const QString& value) { SetValue(value); }
    void SetAsInteger(int value) { SetValue(value); }
    void SetAsFloat(double value) { SetValue(value); }
    void SetAsBoolean(bool value) { SetValue(value); }
    void SetAsDateTime(const QDateTime& value) { SetValue(value); }
    void Clear() { SetValue(QVariant()); }

    QVariant Convert(const QVariant& value) const;
    double AsFloatOf(const QVariant& value) const;
    QString AsStringOf(const QVariant& value) const;
    QDateTime AsDateTimeOf(const QVariant& value) const;

private:
    friend class TDataSet;
    friend class TRawLayout;
    [[noreturn]] void CannotAccess(const char* type) const;
    int RawInteger(const char* p) const;

    TDataSet* dataSet_;
    QString name_;
    TFieldType type_;
    int size_;
    TFieldKind kind_;
    int index_ = -1;
    int defIndex_ = -1;
    QString label_, editFormat_, displayFormat_;
    bool readOnly_ = false;
    bool visible_ = true;
    char rawType_ = 0;   // dBase type of the bytes at rawOffset_ in a raw record; 0: none
    int rawOffset_ = 0;
    int rawLength_ = 0;
};
