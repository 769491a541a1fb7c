/*
 * Builds the raw layout of a list of fields, or none as soon as one field cannot be read raw.
 */
#include "RawLayout.h"

#include "DataSet.h"

std::optional<TRawLayout> TRawLayout::Of(const std::vector<TField*>& fields)
{
    TRawLayout layout;
    const TDataSet* dataSet = fields.empty() || !fields[0] ? nullptr : fields[0]->DataSet();
    for (const TField* f : fields) {
        if (!f || f->DataSet() != dataSet || !f->rawType_ || f->FieldKind() != fkData)
            return std::nullopt;
        const int decimals = dataSet->FieldDefs().Items(f->FieldNo() - 1).Precision;
        layout.fields_.push_back({f->FieldName(), f->rawType_, f->rawOffset_, f->rawLength_, decimals});
    }
    layout.recordSize_ = dataSet ? dataSet->RawRecordSize() : 0;
    // An empty list ends here too, since its null dataSet gives size 0.
    if (layout.recordSize_ <= 0)
        return std::nullopt;
    return layout;
}
