#pragma once
// Small library classes that carry data through component streams: ranged
// arrays of integers and doubles, an owning list of components that streams
// its items, a block of bytes, a progress-reporting stream wrapper, access
// to published properties by dotted path and a text file over a stream.
#include "Component.h"
#include "Exception.h"
#include "Persistent.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class TReader;
class TWriter;

TARSIL_EXCEPTION(EListError, Exception);          // an index outside a list
TARSIL_EXCEPTION(EPropertyError, Exception);      // a property of an unfitting kind
TARSIL_EXCEPTION(EStreamAdapterError, Exception); // "Brak strumienia"

// Items indexed from MinRng to MaxRng, fewer than 65536 of them: the
// storage of TIntList and TFloatList (instantiated for qint32 and double).
template <class T>
class TRangedItems {
public:
    using TChangeEvent = std::function<void(int index, T& value, bool)>;

    TRangedItems(qint32 minRng, qint32 maxRng, T initial);

    qint32 MinRng() const { return minRng_; }
    qint32 MaxRng() const { return maxRng_; }
    int GetCount() const { return int(qint64(maxRng_) - minRng_ + 1); }
    T GetItem(int index) const { return items_[Slot(index)]; }
    // OnChange(index, value, true) may change the value before it is stored.
    void SetItem(int index, T value);
    // Every item := value, without OnChange.
    void Fill(T value);
    T MaxValue() const;
    // Takes over range and items of source, each item through SetItem.
    template <class U>
    void Assign(const TRangedItems<U>& source)
    {
        if (source.GetCount() != GetCount())
            items_.assign(size_t(source.GetCount()), T());
        minRng_ = source.MinRng();
        maxRng_ = source.MaxRng();
        for (int i = minRng_; i <= maxRng_; ++i)
            SetItem(i, T(source.GetItem(i)));
    }
    // MinRng, MaxRng and the binary Items.
    void DefineProperties(TFiler* filer);

    TChangeEvent OnChange;

private:
    size_t Slot(int index) const;
    void ReadItems(QIODevice& stream);
    void WriteItems(QIODevice& stream) const;

    qint32 minRng_;
    qint32 maxRng_;
    std::vector<T> items_;
};

class TIntList : public TPersistent {
    Q_OBJECT
public:
    explicit TIntList(qint32 minRng = 0, qint32 maxRng = 0) : Items(minRng, maxRng, 0) {}

    qint32 MinRng() const { return Items.MinRng(); }
    qint32 MaxRng() const { return Items.MaxRng(); }
    int GetCount() const { return Items.GetCount(); }
    qint32 GetItem(int index) const { return Items.GetItem(index); }
    void SetItem(int index, qint32 value) { Items.SetItem(index, value); }
    void Fill(qint32 value) { Items.Fill(value); }

    void DefineProperties(TFiler* filer) override { Items.DefineProperties(filer); }
    void Assign(TPersistent* source) override;

    TRangedItems<qint32> Items; // OnChange lives here
};

class TFloatList : public TPersistent {
    Q_OBJECT
public:
    explicit TFloatList(qint32 minRng = 0, qint32 maxRng = 0) : Items(minRng, maxRng, 0.0) {}

    qint32 MinRng() const { return Items.MinRng(); }
    qint32 MaxRng() const { return Items.MaxRng(); }
    int GetCount() const { return Items.GetCount(); }
    double GetItem(int index) const { return Items.GetItem(index); }
    void SetItem(int index, double value) { Items.SetItem(index, value); }
    void Fill(double value) { Items.Fill(value); }
    // The largest item (the first of equal ones); 0 for an empty list.
    double MaxValue() const { return Items.MaxValue(); }

    void DefineProperties(TFiler* filer) override { Items.DefineProperties(filer); }
    void Assign(TPersistent* source) override;

    TRangedItems<double> Items; // OnChange lives here
};

// A list of components that can write its items as component streams.
class TComponentStreamableList {
public:
    TComponentStreamableList() = default;
    TComponentStreamableList(const TComponentStreamableList&) = delete;
    TComponentStreamableList& operator=(const TComponentStreamableList&) = delete;
    virtual ~TComponentStreamableList();

    int Count() const { return int(items_.size()); }
    // Grows with empty entries or shrinks through Delete.
    void SetCount(int count);
    bool OwnsObjects() const { return ownsObjects_; }
    void SetOwnsObjects(bool value) { ownsObjects_ = value; }

    virtual void Clear();
    virtual void SetItem(int index, TComponent* item);
    virtual TComponent* GetItem(int index) const;
    // Called for every item read by ReadData; nothing here.
    virtual void ItemLoaded(TComponent* item);

    int Add(TComponent* item);
    void Insert(int index, TComponent* item);
    // Frees the item when the list owns its items.
    void Delete(int index);
    int IndexOf(const TComponent* item) const { return int(items_.indexOf(item)); }
    // Takes the item out of the list without freeing it.
    TComponent* Extract(TComponent* item);
    void Exchange(int index1, int index2);
    void Sort(const std::function<int(TComponent*, TComponent*)>& compare);

    // A 32-bit count, then one complete component stream per item.
    void SaveToStream(QIODevice& stream) const;
    void LoadFromStream(QIODevice& stream);
    // The form inside an owner's defined property: the count, then per item
    // its byte size as an integer value and that many raw bytes.
    void WriteData(TWriter& writer) const;
    void ReadData(TReader& reader);

private:
    void CheckIndex(int index) const;
    void Store(int index, TComponent* item);

    QList<TComponent*> items_;
    bool ownsObjects_ = false;
};

// One string attached to list and tree items.
class TStringObj {
public:
    explicit TStringObj(QString text) : Text(std::move(text)) {}
    virtual ~TStringObj() = default;
    QString Text;
};

// A block of bytes streamed as the binary property Data (only when not empty).
class TBinData : public TPersistent {
    Q_OBJECT
public:
    TBinData() = default;

    const char* Data() const { return data_.isEmpty() ? nullptr : data_.constData(); }
    qint32 Size() const { return qint32(data_.size()); }
    const QByteArray& Bytes() const { return data_; }
    // A zeroed block of size bytes; none for size <= 0.
    void Allocate(qint32 size);
    virtual void Clear();
    bool IsEmpty() const { return data_.isEmpty(); }
    void WriteData(QIODevice& stream) const;
    // Writes the bytes to the file (through a temporary file).
    void SaveToFile(const QString& fileName) const;
    // The rest of the stream becomes the block.
    void ReadData(QIODevice& stream);

    void DefineProperties(TFiler* filer) override;

protected:
    void AssignTo(TPersistent* dest) override;

private:
    QByteArray data_;
};

// Passes everything to an inner device; each read reports progress and lets
// one round of pending events run, so a window stays responsive while a
// task file loads. Opened in the inner device's mode on construction.
class TStreamProgressAdapter : public QIODevice {
    Q_OBJECT
public:
    explicit TStreamProgressAdapter(QIODevice* stream);

    std::function<void(QObject* sender, qint64 position, qint64 size)> OnProgress;

    QIODevice* Stream() const { return stream_; }
    bool open(OpenMode mode) override;
    bool isSequential() const override;
    qint64 size() const override;
    bool seek(qint64 pos) override;
    // Resizes a file or buffer underneath.
    void SetSize(qint64 size);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QIODevice& Inner() const;
    void DoProgress();

    QIODevice* stream_;
};

// Published properties by dotted path ("Saver.Key", "Qs.MinRng").
// Walks the leading parts through class-typed published properties or
// owned components; obj ends at the last object reached, path keeps the
// parts not consumed.
void ResolvePropPath(QObject* root, QObject*& obj, QString& path);
bool PropPathExists(QObject* root, const QString& path);
// Empty values when the property does not exist; EPropertyError when its
// kind does not fit.
QString GetStrPropByPath(QObject* root, const QString& path);
qint64 GetOrdPropByPath(QObject* root, const QString& path);
double GetFloatPropByPath(QObject* root, const QString& path);
// Nothing when the property does not exist.
void SetStrPropByPath(QObject* root, const QString& path, const QString& value);
void SetOrdPropByPath(QObject* root, const QString& path, qint64 value);
void SetFloatPropByPath(QObject* root, const QString& path, double value);
void SetVariantPropByPath(QObject* root, const QString& path, const QVariant& value);

// A text file over a stream: line reading and writing in code page 1250,
// through a 16384-byte buffer.
class TStreamText {
public:
    TStreamText() = default;
    TStreamText(const TStreamText&) = delete;
    TStreamText& operator=(const TStreamText&) = delete;
    ~TStreamText(); // flushes what was written

    void Bind(QIODevice* stream);
    bool Eof();
    // One line without its end (CR LF, LF or CR).
    QString ReadLn();
    void Write(const QString& text);
    void WriteLn(const QString& text = QString());
    void Flush();
    // Flushes and unbinds.
    void Close();

private:
    bool FillBuffer();

    QIODevice* stream_ = nullptr;
    QByteArray readBuffer_;
    QByteArray writeBuffer_;
    qsizetype readPos_ = 0;
};

// Binds the text file f to stream (the platform's AssignStream).
void AssignStreamText(TStreamText& f, QIODevice& stream);

// Deletes the object of every entry (the second of each pair), then clears.
template <class List>
void FreeObjectsAndClear(List& strings)
{
    for (auto& entry : strings) {
        delete entry.second;
        entry.second = nullptr;
    }
    strings.clear();
}

// Whether every string of a is in b (letter case ignored); true for empty a.
bool AllStringsIn(const QStringList& a, const QStringList& b);
// Lets the pending events of the thread run once.
void ProcessOneMessage();
