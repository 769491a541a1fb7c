// Reads a component stream (a task file, a pump, a dataset) from arbitrary
// bytes, then the same bytes as a pump list (".lpm"): any input must end in
// a component or an EFilerError/Exception, never a crash or a huge allocation.
#include "FuzzComponent.h"
#include "pump/PumpList.h"

#include <QBuffer>
#include <cstdint>

namespace {

// The Sub property has no setter, so a reader can only fill the object that the item already
// holds.
class TFuzzSub : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER Count)

public:
    int Count = 0;
};

// Carries properties of many value types, so that input naming this class can reach the reader's
// conversion for them; the public fields are the storage behind the properties.
class TFuzzItem : public TComponent {
    Q_OBJECT
public:
    enum TMode { mdOff, mdOn };
    Q_ENUM(TMode)
    enum TOption { opA = 1, opB = 2 };
    Q_DECLARE_FLAGS(TOptions, TOption)
    Q_FLAG(TOptions)

private:
    Q_PROPERTY(int Number MEMBER Number)
    Q_PROPERTY(bool Active MEMBER Active)
    Q_PROPERTY(TMode Mode MEMBER Mode)
    Q_PROPERTY(TOptions Options READ GetOptions WRITE SetOptions)
    Q_PROPERTY(double Value MEMBER Value)
    Q_PROPERTY(float Ratio MEMBER Ratio)
    Q_PROPERTY(qint64 Big MEMBER Big)
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(QDateTime When MEMBER When)
    Q_PROPERTY(TFuzzSub* Sub READ GetSub)
    Q_PROPERTY(TFuzzItem* Link MEMBER Link)

public:
    Q_INVOKABLE explicit TFuzzItem(TComponent* owner = nullptr) : TComponent(owner) {}

    int Number = 0;
    bool Active = false;
    TMode Mode = mdOff;
    TOptions Options;
    double Value = 0;
    float Ratio = 0;
    qint64 Big = 0;
    QString Text;
    QDateTime When;
    // Held by value, so GetSub never returns null and the object is destroyed with its item.
    TFuzzSub Sub;
    TFuzzItem* Link = nullptr;
    QByteArray Blob;
    QList<QString> Names;

    TOptions GetOptions() const { return Options; }
    void SetOptions(TOptions v) { Options = v; }
    TFuzzSub* GetSub() { return &Sub; }

    // These entries serve reading only: their write callbacks are empty. Reading Blob replaces the
    // bytes held, while reading Names adds to the list.
    void DefineProperties(TFiler* filer) override
    {
        filer->DefineBinaryProperty(
            "Blob", [this](QIODevice& s) { Blob = s.readAll(); }, {}, false);
        filer->DefineProperty(
            "Names",
            [this](TReader& r) {
                r.ReadListBegin();
                while (!r.EndOfList())
                    Names.append(r.ReadString());
                r.ReadListEnd();
            },
            {}, false);
        filer->DefineProperty("Skipped", [](TReader& r) { r.SkipValue(); }, {}, false);
    }
};

// Constants at namespace scope, so both classes are registered before the first input arrives.
const TClassRegistration<TComponent> registerComponent;
const TClassRegistration<TFuzzItem> registerItem;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // QBuffer works on the array itself without copying it, so bytes must outlive the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadFuzzComponent(buffer);
    // The first read may stop anywhere, also through an exception, so the position goes back to
    // the start for the list.
    buffer.seek(0);
    try {
        TPumpList list;
        list.LoadFromStream(buffer);
    } catch (const Exception&) {
    }
    return 0;
}

#include "stream_fuzz.moc"
