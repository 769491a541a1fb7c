#pragma once
// The list of pumps that searches, the pump buffer and the views keep. It
// holds each owner-less pump by one reference (AddRef when kept, Release
// when dropped), can keep its pumps in descending order of score, shows
// them in a bound list view and is streamed as a 32-bit count followed by
// one component stream per pump (task files, "*.lpm" files).
#include <QIODevice>
#include <QList>
#include <QString>
#include <functional>

class TPompa;
class TPumpList;

// A list view bound to a pump list (implemented by the windows).
class TPumpListView {
public:
    virtual ~TPumpListView() = default;
    // Shows pump at index; index -1 appends an item.
    virtual void InsertItem(int index, TPompa* pump) = 0;
    // Removes the item that shows pump (the whole view is searched).
    virtual void DeleteItemOf(TPompa* pump) = 0;
    // Refills the view from list (columns and items).
    virtual void Fill(const TPumpList& list) = 0;
    // The list no longer uses this view (it is freed or bound to another).
    virtual void Unbound() = 0;
};

class TPumpList {
public:
    TPumpList() = default;
    TPumpList(const TPumpList&) = delete;
    TPumpList& operator=(const TPumpList&) = delete;
    virtual ~TPumpList();

    virtual void Clear();
    virtual void Add(TPompa* pump);
    // Adds a copy of pump (its Clone); nothing for a pump that has no copy.
    virtual void AddCopy(TPompa* pump);
    virtual void Delete(int index);
    // The bound view is being freed.
    virtual void ListViewNotification(TPumpListView* view);

    int Count() const { return int(items_.size()); }
    TPompa* GetPompa(int index) const { return items_.at(index); }
    const QList<TPompa*>& Pumps() const { return items_; }
    int IndexOf(TPompa* pump) const { return int(items_.indexOf(pump)); }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool flag) { sorted_ = flag; }
    // Index at which a pump with score is inserted: after every pump with
    // the same or a higher score.
    int FindInsertPos(double score) const;
    TPumpListView* View() const { return view_; }
    void SetListView(TPumpListView* view);
    // Orders the list by compare (a three-way comparison of two pumps:
    // 1, -1 or 0); equal pumps keep their order. A bound view is refilled.
    void Sort(const std::function<int(TPompa*, TPompa*)>& compare);

    // Whether pumps were added or deleted since the list was read from or
    // written to its file (a list never read counts from its start).
    bool Changed() const { return changed_; }

    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;
    // Replaces the pumps by those of the file; a file that cannot be read
    // leaves the list as it was. Both leave the list unchanged.
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName);
    void DoPompaLoaded(TPompa* pump);

    // Called for each pump read from a stream, before it is added.
    std::function<void(TPompa*)> OnPompaLoaded;

private:
    QList<TPompa*> items_;
    TPumpListView* view_ = nullptr;
    bool sorted_ = false;
    bool changed_ = false;
};
