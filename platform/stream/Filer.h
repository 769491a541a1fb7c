#pragma once
// Common part of the component stream reader and writer: the value tags,
// the errors and the hook through which a class streams properties of its
// own (TPersistent::DefineProperties).
#include "ClassRegistry.h"
#include "Exception.h"

#include <QIODevice>
#include <QString>
#include <functional>

class TComponent;
class TReader;
class TWriter;

// One tag byte before every value of a component stream.
enum TValueType : quint8 {
    vaNull = 0,      // end of a list
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,  // 80-bit floating-point number
    vaString = 6,    // short ASCII string
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,  // long ASCII string
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,  // UTF-16
    vaInt64 = 19,
    vaUTF8String = 20,
};
constexpr int vaLast = vaUTF8String;

TARSIL_EXCEPTION(EReadError, EFilerError);
TARSIL_EXCEPTION(EWriteError, EFilerError);

using TReaderProc = std::function<void(TReader&)>;
using TWriterProc = std::function<void(TWriter&)>;
using TStreamProc = std::function<void(QIODevice&)>;

class TFiler {
public:
    explicit TFiler(QIODevice& stream) : stream_(stream) {}
    TFiler(const TFiler&) = delete;
    TFiler& operator=(const TFiler&) = delete;
    virtual ~TFiler() = default;

    QIODevice& Stream() const { return stream_; }
    // The component whose stream is read or written.
    TComponent* Root() const { return root_; }

    // A property streamed as values of the stream. The writer calls
    // writeData when hasData; the reader calls readData when the stream
    // holds the property. Either procedure may be empty.
    virtual void DefineProperty(const QString& name, const TReaderProc& readData, const TWriterProc& writeData,
                                bool hasData) = 0;
    // A property streamed as one block of bytes (tag 10).
    virtual void DefineBinaryProperty(const QString& name, const TStreamProc& readData,
                                      const TStreamProc& writeData, bool hasData) = 0;

protected:
    QIODevice& stream_;
    TComponent* root_ = nullptr;
};

// Signature at the start of every component stream.
inline constexpr char FilerSignature[4] = {'T', 'P', 'F', '0'};
