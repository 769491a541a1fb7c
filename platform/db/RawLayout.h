#pragma once
// Where a dataset's fields lie in the raw records it reads them from
// (TDataSet::RawRecord), so that a record's bytes copied as they are give
// back the values later, decoded then as the fields would have decoded them.
#include "DbfValue.h"

#include <QVariant>
#include <optional>
#include <vector>

class TField;

class TRawLayout {
public:
    // The layout of fields of one dataset; none when a field is absent
    // (nullptr) or not read raw (a memo, a calculated field, a dataset
    // without raw records).
    static std::optional<TRawLayout> Of(const std::vector<TField*>& fields);

    int Count() const { return int(fields_.size()); }
    int RecordSize() const { return recordSize_; }
    // Field index's value in a copy of the record its dataset read.
    QVariant Value(const char* record, int index) const
    {
        const TDbfFieldDesc& f = fields_[size_t(index)];
        return DbfValue::Decode(f, record + f.offset);
    }

private:
    std::vector<TDbfFieldDesc> fields_;
    int recordSize_ = 0;
};
