#pragma once
// A memory stream on a blob field of the current record. Written bytes
// become the field's value when the stream is destroyed.
#include "DbTypes.h"

#include <QBuffer>

class TField;

class TBlobStream : public QBuffer {
public:
    TBlobStream(TField* field, TBlobStreamMode mode);
    ~TBlobStream() override;

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    TField* field_;
    QByteArray bytes_;
    bool modified_ = false;
};
