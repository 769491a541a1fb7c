#pragma once
// Reads binary component streams back: creates the components by their
// registered class names, sets their properties, hands self-defined
// properties to DefineProperties and calls Loaded once all is read.
// A damaged stream raises EReadError (EClassNotFound for an unknown class).
#include "Filer.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>

class TPersistent;

class TReader : public TFiler {
public:
    explicit TReader(QIODevice& stream);
    // Gives the bytes read ahead back to a seekable stream, so that it
    // stands just after what was read.
    ~TReader() override;

    void DefineProperty(const QString& name, const TReaderProc& readData, const TWriterProc& writeData,
                        bool hasData) override;
    void DefineBinaryProperty(const QString& name, const TStreamProc& readData, const TStreamProc& writeData,
                              bool hasData) override;

    // Raw bytes without a tag; a short stream raises EReadError.
    void Read(void* buffer, qint64 count);
    // Passes over bytes when the stream goes on with exactly them and they
    // are already read ahead; otherwise reads nothing and gives false.
    bool SkipIfNext(const QByteArray& bytes);
    // Keeps a copy of the bytes read from BeginRecording to EndRecording;
    // empty when a byte peeked at straddles either end.
    void BeginRecording();
    QByteArray EndRecording();
    // count raw bytes, taken in pieces so a false count allocates nothing.
    QByteArray ReadBytes(qint64 count);

    TValueType ReadValue();
    TValueType NextValue();
    bool EndOfList();
    QString ReadStr(); // short string without a tag

    qint32 ReadInteger();     // tags 2 to 4
    qint64 ReadInt64();       // tags 2 to 4 and 19
    double ReadFloat();       // tag 5 or an integer
    float ReadSingle();       // tag 15 or an integer
    double ReadCurrency();    // tag 16 or an integer
    double ReadDate();        // tag 17 or an integer
    QString ReadString();     // tags 6, 12, 18, 20
    bool ReadBoolean();       // tags 8, 9
    QString ReadIdent();      // tag 7; 0, 8, 9, 13 as "Null", "False", "True", "nil"
    QStringList ReadSet();    // tag 11
    void ReadListBegin();
    void ReadListEnd();
    void SkipValue();
    void ReadSignature();

    // Reads one component stream (with its signature). Without root a new
    // component of the stream's class is created with owner; with root the
    // stream is read into it.
    TComponent* ReadRootComponent(TComponent* root = nullptr, TComponent* owner = nullptr);

    [[noreturn]] void ReadError(const QString& detail) const;

private:
    struct Fixup {
        QPointer<QObject> Instance;
        QMetaProperty Property;
        QString Name;
    };

    // Bytes read ahead from a seekable stream, to save a device call per value.
    qint64 Buffered() const { return ahead_.size() - aheadPos_; }
    bool FillAhead();
    void ReadUnrecorded(char* out, qint64 count);
    quint8 ReadByte();
    qint32 ReadInt32();
    qint32 ReadCount();
    void SkipBytes(qint64 count);
    void EnterLevel();
    void ReadPrefix();
    const TComponentClass& ReadClass();
    TComponent* ReadComponent(TComponent* owner);
    TComponent* ResolveReference(const QString& name) const;
    void AbandonLoading();
    void ReadComponentData(TComponent* component);
    void ReadProperty(TPersistent* instance);
    void ReadPropValue(TPersistent* instance, const QMetaProperty& prop, const QString& fullName);
    void ReadObjectValue(TPersistent* instance, const QMetaProperty& prop, const QString& fullName);
    qint64 ReadSetValue(const QMetaEnum& e, const QString& fullName);
    void StartLoading(TComponent* component);
    void FinishLoading();
    void ResolveFixups();

    QByteArray ahead_;
    qsizetype aheadPos_ = 0;
    int peek_ = -1;
    bool recording_ = false;
    bool recordSpoilt_ = false;
    QByteArray record_;
    int depth_ = 0;
    QString propName_;
    QList<QPointer<TComponent>> loaded_;
    QList<Fixup> fixups_;
};
