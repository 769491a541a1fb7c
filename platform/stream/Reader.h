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

    void DefineProperty(const QString& name, const TReaderProc& readData, const TWriterProc& writeData,
                        bool hasData) override;
    void DefineBinaryProperty(const QString& name, const TStreamProc& readData, const TStreamProc& writeData,
                              bool hasData) override;

    // Raw bytes without a tag; a short stream raises EReadError.
    void Read(void* buffer, qint64 count);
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

    int peek_ = -1;
    int depth_ = 0;
    QString propName_;
    QList<QPointer<TComponent>> loaded_;
    QList<Fixup> fixups_;
};
