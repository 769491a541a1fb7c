/*
 * Holds the streamable containers and the stream helpers around them: arrays indexed over a range,
 * a list of components, a block of raw bytes, a device wrapper that reports progress, and line
 * text over a stream. The containers hand read and write callbacks to a filer, so loading and
 * saving share one definition each, and bad data surfaces as exceptions. A separate group of
 * functions walks dotted paths through properties and owned objects to read or write one property.
 * Streams passed to the wrapper or the text are not deleted here, and they must stay alive while
 * in use.
 */
#include "Zx_Class.h"
#include "SaveFile.h"

#include "ComponentStream.h"
#include "Cp1250.h"
#include "PropInfo.h"
#include "StreamNumbers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDevice>
#include <QtEndian>
#include <algorithm>

// ---- ranged arrays ----

namespace {
constexpr qint64 MaxRangedCount = 65535;

// A count of 0 is a valid, empty range; 65535 passes and 65536 throws. The limits are passed in
// only for the message.
void CheckRange(qint64 count, qint32 minRng, qint32 maxRng)
{
    if (count < 0 || count > MaxRangedCount)
        throw EListError(QStringLiteral("Niepoprawny zakres listy (%1..%2)").arg(minRng).arg(maxRng));
}
} // namespace

template <class T>
TRangedItems<T>::TRangedItems(qint32 minRng, qint32 maxRng, T initial) : minRng_(minRng), maxRng_(maxRng)
{
    // Must run before the allocation: a negative count cast to size_t would become a huge size.
    CheckRange(GetCount(), minRng, maxRng);
    items_.assign(size_t(GetCount()), initial);
}

template <class T>
size_t TRangedItems<T>::Slot(int index) const
{
    // Subtracts in 64 bits so that extreme limits cannot overflow. With minRng_ = -2, index 0
    // gives slot 2, and index -3 gives -1, which throws.
    const qint64 slot = qint64(index) - minRng_;
    if (slot < 0 || slot >= qint64(items_.size()))
        throw EListError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(index));
    return size_t(slot);
}

template <class T>
void TRangedItems<T>::SetItem(int index, T value)
{
    // Checked first, so OnChange is not called for an index outside the range.
    const size_t slot = Slot(index);
    // The handler runs before the store: it still finds the old item in the array, and if it
    // throws, the item keeps its old value.
    if (OnChange)
        OnChange(index, value, true);
    items_[slot] = value;
}

template <class T>
void TRangedItems<T>::Fill(T value)
{
    std::fill(items_.begin(), items_.end(), value);
}

template <class T>
T TRangedItems<T>::MaxValue() const
{
    // max_element returns the end iterator for an empty array, which must not be dereferenced, so
    // an empty range yields T(), that is 0.
    return items_.empty() ? T() : *std::max_element(items_.begin(), items_.end());
}

template <class T>
void TRangedItems<T>::ReadItems(QIODevice& stream)
{
    const QByteArray bytes = stream.readAll();
    // Integer division drops a partial item, hence the separate remainder test below: 10 bytes of
    // qint32 give count 2 with 2 bytes left over, and are refused.
    const qint64 count = bytes.size() / qint64(sizeof(T));
    // Streams written by the program always match their range; anything
    // else would leave items the range cannot reach.
    if (bytes.size() % qint64(sizeof(T)) != 0 || count != GetCount())
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: liczba elementów nie zgadza się z zakresem %1..%2")
                             .arg(minRng_)
                             .arg(maxRng_));
    // Decoded into a local vector and moved in at the end, so an exception on the way leaves
    // items_ as it was.
    std::vector<T> items(static_cast<size_t>(count));
    for (qint64 i = 0; i < count; ++i) {
        items[size_t(i)] = qFromLittleEndian<T>(bytes.constData() + i * qint64(sizeof(T)));
        if constexpr (std::is_floating_point_v<T>)
            FiniteStreamValue(items[size_t(i)]);
    }
    items_ = std::move(items);
}

template <class T>
void TRangedItems<T>::WriteItems(QIODevice& stream) const
{
    // May stay uninitialized because the loop writes each byte of it. Values are stored
    // little-endian with no count in front; ReadItems derives the count from the size.
    QByteArray bytes(qsizetype(items_.size() * sizeof(T)), Qt::Uninitialized);
    for (size_t i = 0; i < items_.size(); ++i) {
        if constexpr (std::is_floating_point_v<T>)
            FiniteStreamValueToWrite(items_[i]);
        qToLittleEndian<T>(items_[i], bytes.data() + i * sizeof(T));
    }
    stream.write(bytes);
}

template <class T>
void TRangedItems<T>::DefineProperties(TFiler* filer)
{
    // The limits must stay ahead of Items: ReadItems compares the number of items with the range,
    // which has to be loaded by then.
    filer->DefineProperty(
        "MinRng", [this](TReader& r) { minRng_ = r.ReadInteger(); },
        [this](TWriter& w) { w.WriteInteger(minRng_); }, true);
    filer->DefineProperty(
        "MaxRng", [this](TReader& r) { maxRng_ = r.ReadInteger(); },
        [this](TWriter& w) { w.WriteInteger(maxRng_); }, true);
    filer->DefineBinaryProperty(
        "Items", [this](QIODevice& s) { ReadItems(s); }, [this](QIODevice& s) { WriteItems(s); }, true);
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here. A new item type needs its own line.
template class TRangedItems<qint32>;
template class TRangedItems<double>;

void TIntList::Assign(TPersistent* source)
{
    if (auto* ints = qobject_cast<TIntList*>(source))
        Items.Assign(ints->Items);
    else
        TPersistent::Assign(source);
}

void TFloatList::Assign(TPersistent* source)
{
    // Integers are accepted too, since each qint32 fits a double exactly. The reverse is not
    // offered: TIntList passes a TFloatList on to the base class.
    if (auto* ints = qobject_cast<TIntList*>(source))
        Items.Assign(ints->Items);
    else if (auto* floats = qobject_cast<TFloatList*>(source))
        Items.Assign(floats->Items);
    else
        TPersistent::Assign(source);
}

// ---- component list ----

TComponentStreamableList::~TComponentStreamableList()
{
    if (ownsObjects_)
        qDeleteAll(items_);
}

void TComponentStreamableList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(index));
}

void TComponentStreamableList::SetCount(int count)
{
    if (count < 0)
        throw EListError(QStringLiteral("Niepoprawna liczba elementów listy (%1)").arg(count));
    // Shrinking goes through Delete, so owned items are destroyed. Growing adds null slots, which
    // must be filled before the list is saved, because CheckedItem refuses them.
    while (Count() > count)
        Delete(Count() - 1);
    while (Count() < count)
        items_.append(nullptr);
}

void TComponentStreamableList::Clear()
{
    // Runs from the end, so no remaining item shifts and each index stays valid.
    for (int i = Count() - 1; i >= 0; --i)
        Delete(i);
}

void TComponentStreamableList::SetItem(int index, TComponent* item)
{
    CheckIndex(index);
    // Storing the pointer already in the slot must not delete it, or the list would keep a
    // dangling pointer.
    if (ownsObjects_ && items_[index] != item)
        delete items_[index];
    items_[index] = item;
}

TComponent* TComponentStreamableList::GetItem(int index) const
{
    CheckIndex(index);
    return items_[index];
}

// Empty hook; ReadData calls it for each item once the item is in the list.
void TComponentStreamableList::ItemLoaded(TComponent*) {}

int TComponentStreamableList::Add(TComponent* item)
{
    items_.append(item);
    return Count() - 1;
}

void TComponentStreamableList::Insert(int index, TComponent* item)
{
    // Unlike CheckIndex this admits index == Count(), which appends.
    if (index < 0 || index > Count())
        throw EListError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(index));
    items_.insert(index, item);
}

void TComponentStreamableList::Delete(int index)
{
    CheckIndex(index);
    // Taken out before it is destroyed, so code run by the item's destructor no longer finds it in
    // the list.
    TComponent* item = items_.takeAt(index);
    if (ownsObjects_)
        delete item;
}

// Removes the first occurrence without deleting it, even in an owning list; the caller then holds
// the object. Null means that the item was not in the list.
TComponent* TComponentStreamableList::Extract(TComponent* item)
{
    return items_.removeOne(item) ? item : nullptr;
}

void TComponentStreamableList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    items_.swapItemsAt(index1, index2);
}

// compare returns a negative number when its first argument belongs in front. The sort is stable,
// so items that compare as 0 keep their order.
void TComponentStreamableList::Sort(const std::function<int(TComponent*, TComponent*)>& compare)
{
    std::stable_sort(items_.begin(), items_.end(), [&](TComponent* a, TComponent* b) { return compare(a, b) < 0; });
}

void TComponentStreamableList::Store(int index, TComponent* item)
{
    // The list grows with each item read, never ahead of the data.
    if (index >= Count())
        items_.append(nullptr);
    SetItem(index, item);
}

static TComponent* CheckedItem(TComponent* item)
{
    if (!item)
        throw EWriteError(QStringLiteral("Błąd zapisu strumienia: pusty element listy"));
    return item;
}

// Layout: a 4-byte little-endian count, then the components back to back with no lengths.
// WriteData uses another layout, so the two are not interchangeable.
void TComponentStreamableList::SaveToStream(QIODevice& stream) const
{
    const qint32 count = qToLittleEndian(qint32(Count()));
    if (stream.write(reinterpret_cast<const char*>(&count), 4) != 4)
        throw EWriteError(QStringLiteral("Błąd zapisu strumienia: %1").arg(stream.errorString()));
    for (TComponent* item : items_)
        WriteComponent(stream, CheckedItem(item));
}

void TComponentStreamableList::LoadFromStream(QIODevice& stream)
{
    qint32 count = 0;
    if (stream.read(reinterpret_cast<char*>(&count), 4) != 4)
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: nieoczekiwany koniec danych"));
    count = qFromLittleEndian(count);
    if (count < 0)
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: ujemna liczba elementów"));
    // Drops only the surplus; the loop then replaces the rest slot by slot. With 5 items held and
    // 3 in the stream, items 4 and 3 go first, then 0 to 2 are replaced, and owned old ones are
    // deleted. An exception midway leaves new items followed by old ones.
    if (count < Count())
        SetCount(count);
    for (int i = 0; i < count; ++i)
        Store(i, ReadComponent(stream));
}

void TComponentStreamableList::WriteData(TWriter& writer) const
{
    writer.WriteInteger(Count());
    for (TComponent* item : items_) {
        // The length is written ahead of the component and is known only once it has been written,
        // so each item goes through a buffer of its own.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteComponent(buffer, CheckedItem(item));
        writer.WriteInteger(buffer.size());
        writer.Write(buffer.data().constData(), buffer.size());
    }
}

void TComponentStreamableList::ReadData(TReader& reader)
{
    const qint32 count = reader.ReadInteger();
    if (count < 0)
        reader.ReadError(QStringLiteral("ujemna liczba elementów"));
    if (count < Count())
        SetCount(count);
    for (int i = 0; i < count; ++i) {
        // The component is read from its own block of bytes, so its reading cannot run into the
        // next item.
        QByteArray bytes = reader.ReadBytes(reader.ReadInteger());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TComponent* item = ReadComponent(buffer);
        Store(i, item);
        ItemLoaded(item);
    }
}

// ---- bytes ----

void TBinData::Allocate(qint32 size)
{
    // Earlier contents are discarded, not resized; a zero or negative size gives an empty block.
    data_ = size > 0 ? QByteArray(size, '\0') : QByteArray();
}

void TBinData::Clear()
{
    data_.clear();
}

void TBinData::WriteData(QIODevice& stream) const
{
    if (stream.write(data_) != data_.size())
        throw EWriteError(QStringLiteral("Błąd zapisu strumienia: %1").arg(stream.errorString()));
}

void TBinData::SaveToFile(const QString& fileName) const
{
    SaveFileBytes(fileName, data_);
}

void TBinData::ReadData(QIODevice& stream)
{
    Clear();
    // Takes everything from the current position to the end, so the block has no length of its own
    // in the stream.
    data_ = stream.readAll();
}

void TBinData::DefineProperties(TFiler* filer)
{
    TPersistent::DefineProperties(filer);
    filer->DefineBinaryProperty(
        "Data", [this](QIODevice& s) { ReadData(s); }, [this](QIODevice& s) { WriteData(s); }, !IsEmpty());
}

void TBinData::AssignTo(TPersistent* dest)
{
    if (auto* bin = qobject_cast<TBinData*>(dest)) {
        bin->Clear();
        // QByteArray shares its data implicitly; the bytes are copied only when one side changes
        // them.
        bin->data_ = data_;
    }
}

// ---- progress adapter ----

TStreamProgressAdapter::TStreamProgressAdapter(QIODevice* stream) : stream_(stream)
{
    // Opens only the adapter, in the direction of the wrapped stream. The mask drops flags such as
    // Text, which would otherwise convert line ends a second time on top of the wrapped stream.
    if (stream_ && stream_->isOpen())
        QIODevice::open(stream_->openMode() & (ReadWrite | Append));
}

QIODevice& TStreamProgressAdapter::Inner() const
{
    if (!stream_)
        throw EStreamAdapterError(QStringLiteral("Brak strumienia"));
    return *stream_;
}

bool TStreamProgressAdapter::open(OpenMode mode)
{
    // Called only for its check: without a stream it throws. The wrapped stream itself is not
    // opened here.
    Inner();
    return QIODevice::open(mode);
}

bool TStreamProgressAdapter::isSequential() const
{
    return Inner().isSequential();
}

qint64 TStreamProgressAdapter::size() const
{
    return Inner().size();
}

bool TStreamProgressAdapter::seek(qint64 pos)
{
    // Both positions have to move together. The wrapped stream goes first; if it refuses, the
    // adapter's own position is left alone.
    return Inner().seek(pos) && QIODevice::seek(pos);
}

void TStreamProgressAdapter::SetSize(qint64 size)
{
    QIODevice& inner = Inner();
    if (auto* file = qobject_cast<QFileDevice*>(&inner))
        file->resize(size);
    else if (auto* buffer = qobject_cast<QBuffer*>(&inner))
        buffer->buffer().resize(size);
}

qint64 TStreamProgressAdapter::readData(char* data, qint64 maxSize)
{
    const qint64 n = Inner().read(data, maxSize);
    // Reported after each read, also a failed or empty one. QIODevice reads ahead into its own
    // buffer, so the position given to OnProgress can be ahead of what the caller has consumed.
    DoProgress();
    return n;
}

qint64 TStreamProgressAdapter::writeData(const char* data, qint64 maxSize)
{
    return Inner().write(data, maxSize);
}

void TStreamProgressAdapter::DoProgress()
{
    if (OnProgress)
        OnProgress(this, Inner().pos(), Inner().size());
    // Runs even without an OnProgress handler, so event handlers may execute in the middle of a
    // read.
    ProcessOneMessage();
}

// ---- property paths ----

namespace {
QObject* OwnedByName(QObject* obj, const QString& name)
{
    // For a component the answer of FindComponent is final; the QObject children are searched only
    // for other objects.
    if (auto* component = qobject_cast<TComponent*>(obj))
        return component->FindComponent(name);
    // A window owns its controls as QObject children.
    for (QObject* child : obj->children())
        if (!child->objectName().isEmpty() && child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    return nullptr;
}

QObject* NextOnPath(QObject* obj, const QString& part)
{
    // A published object property wins over an owned object of the same name. If that property
    // holds null the step fails, with no second try by name. A property of another kind does not
    // block the search by name.
    const QMetaProperty prop = FindPublishedProperty(obj->metaObject(), part);
    if (prop.isValid() && PropKind(prop) == TPropKind::Class)
        return GetObjectProp(obj, prop);
    return OwnedByName(obj, part);
}

// The object and property the path names; invalid when there is none.
QMetaProperty PropAtPath(QObject* root, const QString& path, QObject*& obj)
{
    QString rest = path;
    ResolvePropPath(root, obj, rest);
    // Exactly one name must be left over. An empty rest means the path ended at an object, and a
    // dot in it means that an earlier step could not be resolved.
    if (!obj || rest.isEmpty() || rest.contains(u'.'))
        return {};
    return FindPublishedProperty(obj->metaObject(), rest);
}

[[noreturn]] void KindError(const QMetaProperty& prop)
{
    throw EPropertyError(QStringLiteral("Niepoprawny typ właściwości %1").arg(QLatin1String(prop.name())));
}

bool IsOrdinal(TPropKind kind)
{
    return kind == TPropKind::Integer || kind == TPropKind::Boolean || kind == TPropKind::Enumeration
        || kind == TPropKind::Set;
}

bool IsFloat(TPropKind kind)
{
    return kind == TPropKind::Float || kind == TPropKind::Single;
}
} // namespace

// Follows the path as far as it leads to objects. On return obj is the last object reached and
// path the part not consumed: for "A.B.C", where A and B are objects and C is a number, obj is B
// and path is "C". A null root gives a null obj and leaves path unchanged.
void ResolvePropPath(QObject* root, QObject*& obj, QString& path)
{
    obj = root;
    while (obj && !path.isEmpty()) {
        const qsizetype dot = path.indexOf(u'.');
        const QString part = dot < 0 ? path : path.left(dot);
        QObject* next = NextOnPath(obj, part);
        if (!next)
            return;
        obj = next;
        path = dot < 0 ? QString() : path.mid(dot + 1);
    }
}

bool PropPathExists(QObject* root, const QString& path)
{
    QObject* obj = nullptr;
    return PropAtPath(root, path, obj).isValid();
}

// The getters return an empty value or 0 for a path that names no property, and throw
// EPropertyError when the property is of another kind. Use PropPathExists to tell a missing
// property from an empty one.
QString GetStrPropByPath(QObject* root, const QString& path)
{
    QObject* obj = nullptr;
    const QMetaProperty prop = PropAtPath(root, path, obj);
    if (!prop.isValid())
        return {};
    if (PropKind(prop) != TPropKind::String)
        KindError(prop);
    return prop.read(obj).toString();
}

qint64 GetOrdPropByPath(QObject* root, const QString& path)
{
    QObject* obj = nullptr;
    const QMetaProperty prop = PropAtPath(root, path, obj);
    if (!prop.isValid())
        return 0;
    if (!IsOrdinal(PropKind(prop)))
        KindError(prop);
    return GetOrdProp(obj, prop);
}

double GetFloatPropByPath(QObject* root, const QString& path)
{
    QObject* obj = nullptr;
    const QMetaProperty prop = PropAtPath(root, path, obj);
    if (!prop.isValid())
        return 0.0;
    if (!IsFloat(PropKind(prop)))
        KindError(prop);
    return prop.read(obj).toDouble();
}

// The setters ignore a path that names no property, but a property of the wrong kind throws before
// anything is written.
void SetStrPropByPath(QObject* root, const QString& path, const QString& value)
{
    QObject* obj = nullptr;
    const QMetaProperty prop = PropAtPath(root, path, obj);
    if (!prop.isValid())
        return;
    if (PropKind(prop) != TPropKind::String)
        KindError(prop);
    prop.write(obj, value);
}

void SetOrdPropByPath(QObject* root, const QString& path, qint64 value)
{
    QObject* obj = nullptr;
    const QMetaProperty prop = PropAtPath(root, path, obj);
    if (!prop.isValid())
        return;
    if (!IsOrdinal(PropKind(prop)))
        KindError(prop);
    SetOrdProp(obj, prop, value);
}

void SetFloatPropByPath(QObject* root, const QString& path, double value)
{
    QObject* obj = nullptr;
    const QMetaProperty prop = PropAtPath(root, path, obj);
    if (!prop.isValid())
        return;
    if (!IsFloat(PropKind(prop)))
        KindError(prop);
    prop.write(obj, value);
}

void SetVariantPropByPath(QObject* root, const QString& path, const QVariant& value)
{
    QObject* obj = nullptr;
    const QMetaProperty prop = PropAtPath(root, path, obj);
    // There is no check of the kind beforehand: QMetaProperty::write tries to convert the variant,
    // and its refusal is reported as a wrong type.
    if (prop.isValid() && !prop.write(obj, value))
        KindError(prop);
}

// ---- text over a stream ----

namespace {
constexpr qint64 TextBufferSize = 16384;
}

TStreamText::~TStreamText()
{
    // An exception leaving a destructor would end the program, so a write error is lost here. Call
    // Close or Flush first to learn of it.
    try {
        Flush();
    } catch (const Exception&) {
    }
}

void TStreamText::Bind(QIODevice* stream)
{
    // Pending text goes to the old stream before the new one takes its place. Text written while
    // no stream was bound is discarded, so bind before writing.
    Close();
    stream_ = stream;
}

// True when at least one unread byte is in the buffer. The old block is replaced only once it is
// used up, so readPos_ always refers to the current one.
bool TStreamText::FillBuffer()
{
    if (readPos_ < readBuffer_.size())
        return true;
    if (!stream_)
        return false;
    readBuffer_ = stream_->read(TextBufferSize);
    readPos_ = 0;
    return !readBuffer_.isEmpty();
}

bool TStreamText::Eof()
{
    return !FillBuffer();
}

// Accepts LF, CR and CR LF as line ends, so "a\r\nb" gives "a" and "b". At the end of the data it
// returns an empty string, just as for an empty line; test Eof first.
QString TStreamText::ReadLn()
{
    QByteArray line;
    while (FillBuffer()) {
        const char c = readBuffer_.at(readPos_++);
        if (c == '\n')
            break;
        if (c == '\r') {
            // The CR may be the last byte of a block, so the next block is loaded before looking
            // for the LF. Without that, the LF would count as an extra empty line.
            if (FillBuffer() && readBuffer_.at(readPos_) == '\n')
                ++readPos_;
            break;
        }
        line.append(c);
    }
    return Cp1250::decode(line);
}

void TStreamText::Write(const QString& text)
{
    // Encoded at once and held as bytes; the stream sees nothing until 16384 bytes have gathered
    // or Flush is called.
    writeBuffer_.append(Cp1250::encode(text));
    if (writeBuffer_.size() >= TextBufferSize)
        Flush();
}

void TStreamText::WriteLn(const QString& text)
{
    Write(text + QStringLiteral("\r\n"));
}

void TStreamText::Flush()
{
    if (!stream_ || writeBuffer_.isEmpty())
        return;
    // The buffer is emptied before the write, so after a failure a later Flush or the destructor
    // does not send the same bytes again.
    const QByteArray pending = std::exchange(writeBuffer_, QByteArray());
    if (stream_->write(pending) != pending.size())
        throw EInOutError(QStringLiteral("Błąd zapisu: %1").arg(stream_->errorString()));
}

void TStreamText::Close()
{
    // Must come first, while stream_ is still set. If it throws, the stream stays bound.
    Flush();
    stream_ = nullptr;
    readBuffer_.clear();
    writeBuffer_.clear();
    readPos_ = 0;
}

void AssignStreamText(TStreamText& f, QIODevice& stream)
{
    f.Bind(&stream);
}

// ---- helpers ----

bool AllStringsIn(const QStringList& a, const QStringList& b)
{
    // Ignores case and repeats: "A", "a" are both found in a list holding only "a". An empty first
    // list gives true.
    return std::all_of(a.cbegin(), a.cend(), [&](const QString& s) { return b.contains(s, Qt::CaseInsensitive); });
}

void ProcessOneMessage()
{
    // Delivers pending events, not just a single one. Their handlers run before this returns, so
    // callers must expect state to change across the call.
    QCoreApplication::processEvents();
}
