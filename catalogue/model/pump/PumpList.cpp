/*
 * Keeps pumps in an array, holding one reference to each, and reports changes to at most one bound
 * view. Add takes the reference, while Delete and Clear give it back. Single insertions and
 * deletions are passed on one by one; binding, sorting and loading a file refill the view. The
 * changed flag is raised by adding and removing, not by sorting, and falls after a successful file
 * save or load.
 */
#include "pump/PumpList.h"
#include "SaveFile.h"

#include "ComponentStream.h"
#include "Filer.h"
#include "curvekinds/PompCharData.h"
#include "pump/Pompa.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <memory>

TPumpList::~TPumpList()
{
    // Inside a destructor this virtual call runs TPumpList's own Clear, not an override.
    Clear();
    if (view_)
        view_->Unbound();
}

void TPumpList::Clear()
{
    // Clearing an empty list leaves the flag as it was.
    changed_ = changed_ || !items_.isEmpty();
    // One pump that fails to go must not keep the others alive.
    for (TPompa*& pump : items_) {
        try {
            pump->Release();
        } catch (...) {
        }
        pump = nullptr;
    }
    items_.clear();
}

// A binary search that needs the items in descending score already; SetSorted reorders nothing.
// For scores 9, 7, 7, 4 and a new 7, the middle steps 2 and 3 end at index 3, behind its equals.
int TPumpList::FindInsertPos(double score) const
{
    int lo = 0, hi = Count();
    while (hi > lo) {
        const int mid = lo + (hi - lo) / 2;
        if (items_.at(mid)->WDobroci >= score)
            lo = mid + 1;
        else
            hi = mid;
    }
    return hi;
}

void TPumpList::Add(TPompa* pump)
{
    int index = -1;
    if (sorted_) {
        index = FindInsertPos(pump->WDobroci);
        items_.insert(index, pump);
    } else {
        items_.append(pump);
    }
    pump->AddRef();
    changed_ = true;
    if (view_)
        view_->InsertItem(index, pump);
}

void TPumpList::AddCopy(TPompa* pump)
{
    // A pump without a database has no rows to copy: nothing to add.
    if (TPompa* copy = pump->Clone())
        Add(copy);
}

void TPumpList::Delete(int index)
{
    TPompa* pump = items_.takeAt(index);
    changed_ = true;
    // The view is told before Release, which may free the pump it has to find.
    if (view_)
        view_->DeleteItemOf(pump);
    pump->Release();
}

void TPumpList::ListViewNotification(TPumpListView* view)
{
    // A notification from a view that is no longer bound must not detach the current one.
    if (view == view_)
        view_ = nullptr;
}

void TPumpList::SetListView(TPumpListView* view)
{
    if (view_ && view_ != view)
        view_->Unbound();
    view_ = view;
    if (view_)
        view_->Fill(*this);
}

void TPumpList::Sort(const std::function<int(TPompa*, TPompa*)>& compare)
{
    std::stable_sort(items_.begin(), items_.end(), [&](TPompa* a, TPompa* b) { return compare(a, b) < 0; });
    if (view_)
        view_->Fill(*this);
}

void TPumpList::DoPompaLoaded(TPompa* pump)
{
    if (OnPompaLoaded)
        OnPompaLoaded(pump);
}

void TPumpList::SaveToStream(QIODevice& stream) const
{
    // The count is little-endian on every machine, matching LoadFromStream.
    const qint32 count = qToLittleEndian(qint32(Count()));
    if (stream.write(reinterpret_cast<const char*>(&count), 4) != 4)
        throw EWriteError(QStringLiteral("Błąd zapisu strumienia: %1").arg(stream.errorString()));
    for (TPompa* pump : items_)
        WriteComponent(stream, pump);
}

void TPumpList::LoadFromStream(QIODevice& stream)
{
    Clear();
    qint32 count = 0;
    if (stream.read(reinterpret_cast<char*>(&count), 4) != 4)
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: nieoczekiwany koniec danych"));
    count = qFromLittleEndian(count);
    if (count < 0)
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: ujemna liczba elementów"));
    // Nothing is reserved by count: a damaged count ends at the stream's end.
    for (qint32 i = 0; i < count; ++i) {
        // The pointer frees the component when it is no pump or the callback throws.
        std::unique_ptr<TComponent> read(ReadComponent(stream));
        auto* pump = qobject_cast<TPompa*>(read.get());
        if (!pump)
            throw EReadError(QStringLiteral("Błąd odczytu strumienia: element listy nie jest pompą"));
        // The callback runs before Add, so a score it sets counts for the sorted position.
        DoPompaLoaded(pump);
        read.release();
        Add(pump);
    }
}

void TPumpList::SaveToFile(const QString& fileName)
{
    SaveFileWith(fileName, [this](QIODevice& stream) { SaveToStream(stream); });
    // Reached only when saving raised no error, so a failed save leaves the flag as it was.
    changed_ = false;
}

void TPumpList::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można otworzyć pliku %1").arg(fileName));
    // The file is read aside first: a damaged file leaves this list as it was.
    TPumpList read;
    // The callback runs while reading; the later Add calls do not repeat it.
    read.OnPompaLoaded = OnPompaLoaded;
    ReadFileContent(fileName, [&] { read.LoadFromStream(file); });
    Clear();
    TPumpListView* view = view_;
    // With the view detached, Add inserts nothing into it and one Fill at the end shows the whole
    // list. Both lists hold the pumps meanwhile, and the temporary one drops its references on
    // return.
    view_ = nullptr;
    for (int i = 0; i < read.Count(); ++i)
        Add(read.GetPompa(i));
    view_ = view;
    changed_ = false;
    if (view_)
        view_->Fill(*this);
}
