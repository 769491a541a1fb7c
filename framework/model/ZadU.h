#pragma once
// The base of every design task: it owns its sub-objects and its window,
// is saved to a task file (*.tbz, one component stream) and read back, and
// frees itself on an idle pass after its window has been closed.
//
// Task windows are widgets and live in ui libraries, which a task cannot
// include; a window class registers itself for its task class
// (RegisterZadForm, or TZadFormRegistration in ZadFrmU.h) and GetForm
// creates it through that registration.
#include "FileStamp.h"
#include "ZadComponent.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class TFiler;

class TZadanie;

// What a task asks of its window; TZadForm answers it.
class IZadFormView {
public:
    virtual ~IZadFormView();
    virtual void RefreshView() = 0;
};

// Creates the window of a task, already bound to it (the caller owns it).
using TZadFormFactory = std::function<QObject*(TZadanie* task)>;
// The window of tasks of taskClass and of its descendants that register
// none of their own.
// An empty factory: tasks of that class (and of descendants without their
// own) have no window, not even their bases' one.
void RegisterZadForm(const QMetaObject* taskClass, TZadFormFactory factory);
// Tasks of taskClass were registered as having no window (an empty factory
// is the nearest registration).
bool IsWithoutZadForm(const QMetaObject* taskClass);

// Asked before a task is written over its own file when another program
// has changed or replaced that file since the task read or wrote it, or
// moved or removed it (gone): true writes it all the same. A window sets it at start-up; without
// it, or with false, nothing is written and the save raises EInOutError.
using TReplaceChangedFileQuestion = std::function<bool(const QString& fileName, bool gone)>;
// Sets the question; gives back the one it replaces.
TReplaceChangedFileQuestion RegisterReplaceChangedFileQuestion(TReplaceChangedFileQuestion question);

// Progress while a task file is read: sender, bytes read, file size.
using TZadProgressEvent = std::function<void(QObject* sender, qint64 position, qint64 size)>;

class TZadanie : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(QString Opis READ Opis WRITE SetOpis)
public:
    Q_INVOKABLE explicit TZadanie(TComponent* AOwner = nullptr);
    // Frees the window first, then the owned sub-objects.
    ~TZadanie() override;

    QString Opis() const { return opis_; }
    void SetOpis(const QString& value) { opis_ = value; }

    QString FileName() const { return fileName_; }
    // Another program changed or replaced the task's file since the task
    // read or wrote it (false for a task without a file, or whose file is
    // gone).
    bool FileChangedSinceRead() const;
    // Another program moved or removed the task's file since the task read
    // or wrote it: its name leads to no file.
    bool FileGoneSinceRead() const;
    // The file fileName leads to is the one the task read or wrote: the
    // name it read (or a link to it), its file rewritten since or not; or
    // another name of the file it read while its own name still leads
    // there (a hard link). A file moved away from the name it read, or a
    // new file given a removed file's number, is not its file.
    bool HoldsFile(const QString& fileName) const;
    // Whether a save would write something else than the task as it was
    // read, last saved or taken as unchanged: its stream now against the
    // stream kept then. A task that keeps none (one another task embeds,
    // or one made outside a window) answers by its marks. A mark of
    // MarkChanged() holds until the task is saved or taken as
    // unchanged.
    bool Modified() const;
    // true marks the task changed whatever its stream says; false clears
    // the mark and, where a stream is kept, takes the task as unchanged.
    void SetModified(bool value);
    // A change: the stream tells it where the task keeps one; a task that
    // keeps none is marked.
    void MarkChanged();
    // The task as it is now is what it holds unchanged: its stream is kept
    // to be compared with, and its mark cleared.
    void TakeAsUnchanged();
    // The task's component stream, as a save writes it.
    QByteArray Stream() const;
    // While it lives, what is done to the task leaves its mark as it was:
    // for calculations that only look and put back what they moved.
    class TKeptMark {
    public:
        explicit TKeptMark(TZadanie& task) : task_(task), marked_(task.marked_) {}
        ~TKeptMark() { task_.marked_ = marked_; }
        TKeptMark(const TKeptMark&) = delete;
        TKeptMark& operator=(const TKeptMark&) = delete;

    private:
        TZadanie& task_;
        bool marked_;
    };
    // False for a task another task embeds: closing its window keeps it.
    bool FreeWithForm() const { return freeWithForm_; }
    void SetFreeWithForm(bool value) { freeWithForm_ = value; }
    bool FreeQueued() const { return freeQueued_; }
    qint32 UpdateCount() const { return updateCount_; }

    // The window, nullptr until GetForm has created it and again after it
    // has been freed.
    QObject* Form() const { return form_; }
    // The window, created on the first call (nullptr for a task without a
    // window). The only way windows reach a task's window.
    Q_INVOKABLE QObject* GetForm();

    // Whether the task may be freed now.
    virtual bool CanFree();
    // The task's data changed: unless updating, a refresh (and a mark for a
    // task that keeps no stream to compare with).
    virtual void Changed();
    // The change handler a task gives to the data objects it owns.
    void DataChanged(QObject* sender);
    // Refills the window from the task, when it has one.
    void RefreshForm();

    // The update lock; EndUpdate does not refresh, callers that changed
    // several values call Changed or RefreshForm afterwards.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() { --updateCount_; }
    bool IsUpdating() const { return updateCount_ > 0; }

    // For property setters: assigns, marking a task that keeps no stream
    // when the value differs; no refresh.
    void SetFloatField(double& field, double value);

    // Frees the task on a later idle pass, once CanFree answers true. A
    // second call does nothing.
    void QueueFree();

    // Writes the task through a temporary file renamed over the old one, so
    // a failing save keeps the previous file; then the task is taken as
    // unchanged and FileName set. On failure the task stays as it was.
    // Written under the name it read (or through a link to it) where
    // another program changed, moved or removed that file since, it asks first
    // (RegisterReplaceChangedFileQuestion).
    void SaveToFile(const QString& AFileName);
    // SaveToFile(FileName) when the task has a file name.
    void Save();
    // Reads a task file. The root must be a task (EReadError otherwise,
    // like a damaged stream or an unregistered class); no task is left
    // behind on failure. The caller owns the result.
    static TZadanie* LoadFromFile(const QString& AFileName);
    // As LoadFromFile, reporting progress while the file is read.
    static TZadanie* LoadFromFileProgress(const QString& AFileName, const TZadProgressEvent& OnProgress);

protected:
    // Float properties whose constructor value is not 0: a user's 0 for
    // them is kept in the task file ("Zera"), since the stream leaves
    // zeros out and they would read back as the constructor's value.
    virtual QStringList KeptZeroProps() const { return {}; }
    // Defines "Zera"; a task calls it from DefineProperties after the
    // definitions of its bases.
    void DefineKeptZeros(TFiler* filer);

    // Creates the window, binds it and stores it in Form; here through the
    // window registered for the task's class, so a base task has none.
    virtual void CreateForm();
    // Stores the task's window; the task owns it.
    void SetForm(QObject* form) { form_ = form; }
    // The task now holds what that file holds: named after it, unchanged,
    // bytes its stream as it stands.
    void TakeFile(const QString& AFileName, const QByteArray& bytes);

private:
    // fileName is the name the task read, or leads where that name led.
    bool IsReadName(const QString& fileName) const;
    static TZadanie* ReadTask(QIODevice& stream, const QString& AFileName);

    QString opis_;
    QString fileName_;
    TFileStamp fileStamp_;      // the file as read or written
    QString fileCanonicalPath_; // where its name led then
    QByteArray keptStream_; // empty: none kept
    bool marked_ = false;
    bool freeWithForm_ = true;
    bool freeQueued_ = false;
    qint32 updateCount_ = 0;
    QPointer<QObject> form_;
};

// The idle-queue entry of QueueFree: done once the task could be freed
// (and is), or is gone already.
void FreeZadanieOnIdle(bool& done, TZadanie* task);
