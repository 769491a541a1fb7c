#pragma once
// Writes components as binary component streams: the signature, then per
// component its class name, name, stored properties and streamed children.
#include "Filer.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaProperty>
#include <QStringList>
#include <optional>

class TPersistent;

class TWriter : public TFiler {
public:
    explicit TWriter(QIODevice& stream);
    ~TWriter() override; // flushes what is left, ignoring errors

    void DefineProperty(const QString& name, const TReaderProc& readData, const TWriterProc& writeData,
                        bool hasData) override;
    void DefineBinaryProperty(const QString& name, const TStreamProc& readData, const TStreamProc& writeData,
                              bool hasData) override;

    // Raw bytes without a tag.
    void Write(const void* buffer, qint64 count);
    void WriteValue(TValueType value);
    // Short string without a tag: a length byte and at most 255 bytes.
    void WriteStr(const QString& text);

    void WriteInteger(qint64 value); // the smallest integer tag that holds it
    void WriteFloat(double value);
    void WriteSingle(float value);
    void WriteCurrency(double value);
    // Days since 1899-12-30, time as fraction; EWriteError outside
    // 0001-01-01 .. 9999-12-31.
    void WriteDate(double value);
    void WriteString(const QString& value);
    void WriteBoolean(bool value);
    void WriteIdent(const QString& ident);
    void WriteSet(const QStringList& members);
    void WriteListBegin();
    void WriteListEnd();
    void WriteSignature();

    void WriteComponent(TComponent* component);
    // Signature and the whole tree of root; flushes.
    void WriteRootComponent(TComponent* root);
    void FlushBuffer();

private:
    void WriteInt32(qint32 value);
    void WriteProperties(TPersistent* instance);
    void WriteProperty(TPersistent* instance, const QMetaProperty& prop, std::optional<qint64> ordDefault);
    void WriteOrdProperty(TPersistent* instance, const QMetaProperty& prop, std::optional<qint64> def);
    void WriteObjectProperty(TPersistent* instance, const QMetaProperty& prop);
    void WritePropName(const char* name);
    QString ReferenceName(TComponent* component) const;

    QByteArray buffer_;   // its first used_ bytes wait to be written
    qsizetype used_ = 0;
    QString propPath_;
};

double DateTimeToStreamDate(const QDateTime& value);
// EReadError for a value outside 0001-01-01 .. 9999-12-31 (or NaN).
QDateTime StreamDateToDateTime(double value);
