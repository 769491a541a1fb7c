/*
 * Buffers a blob field's bytes in memory and puts them back into the field on destruction if
 * anything was written. TDataSet::CreateBlobStream checks the dataset and field state first, then
 * builds the stream.
 */
#include "BlobStream.h"

#include "DataSet.h"

TBlobStream::TBlobStream(TField* field, TBlobStreamMode mode) : field_(field)
{
    if (mode == bmWrite)
        field->Clear();   // the stored blob is dropped at once
    else
        bytes_ = field->AsBytes();
    setBuffer(&bytes_);
    // ReadWrite does not truncate, so modes other than bmRead and bmWrite start with the existing
    // bytes.
    open(mode == bmRead ? QIODevice::ReadOnly : QIODevice::ReadWrite);
}

TBlobStream::~TBlobStream()
{
    if (!modified_)
        return;
    try {
        field_->SetValue(bytes_);
    } catch (const std::exception&) {
        // A destructor cannot report; the caller checked the state when it
        // created the stream.
    }
}

qint64 TBlobStream::writeData(const char* data, qint64 len)
{
    // Without a write the destructor leaves the field alone, though bmWrite has already cleared
    // it.
    modified_ = true;
    return QBuffer::writeData(data, len);
}

std::unique_ptr<QIODevice> TDataSet::CreateBlobStream(TField* field, TBlobStreamMode mode)
{
    CheckActive();
    if (mode != bmRead) {
        if (field->ReadOnly())
            throw EDatabaseError(QStringLiteral("Field %1 is readonly.").arg(field->DisplayName()));
        if (State() != dsEdit && State() != dsInsert)
            throw EDatabaseError(QStringLiteral("Dataset is not in edit mode."));
    }
    return std::make_unique<TBlobStream>(field, mode);
}
