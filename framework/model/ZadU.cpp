/*
 * Keeps a task in step with its file, its window and the idle queue. Reading and saving both end
 * in TakeFile, which records the name, the file stamp and the stream bytes; Modified later
 * compares a fresh stream with those bytes, and the file checks compare a fresh stamp with the
 * recorded one. Windows come from factories looked up along the task's base classes, so a factory
 * must be registered before GetForm can use it. A task given to QueueFree is deleted in an idle
 * pass in which CanFree agrees.
 */
#include "ZadU.h"
#include "SaveFile.h"
#include "Exception.h"

#include "ApplicationIdle.h"
#include "ClassRegistry.h"
#include "ComponentStream.h"
#include "KeptZeros.h"
#include "Zx_Class.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <utility>

namespace {

const TClassRegistration<TZadanie> registerZadanie;

QHash<const QMetaObject*, TZadFormFactory>& FormFactories()
{
    // Built on first use, so registrations made by static objects elsewhere find it ready whatever
    // the order of initialisation.
    static QHash<const QMetaObject*, TZadFormFactory> factories;
    return factories;
}

// Holds the task weakly: a task freed some other way (with its owner)
// before the idle pass just ends the entry.
class TFreeZadanieNode : public TIdleAskProcNode {
public:
    explicit TFreeZadanieNode(TZadanie* task) : task_(task) {}
    void Run() override
    {
        TIdleAskProcNode::Run();
        // Done belongs to this node, not to the task, so it outlives the deletion. While CanFree
        // refuses, it stays false.
        if (task_)
            FreeZadanieOnIdle(Done, task_);
        else
            Done = true;
    }

private:
    QPointer<TZadanie> task_;
};

void OpenForReading(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można otworzyć pliku %1").arg(file.fileName()));
}

} // namespace

IZadFormView::~IZadFormView() = default;

void RegisterZadForm(const QMetaObject* taskClass, TZadFormFactory factory)
{
    // A second registration for the same class replaces the first.
    FormFactories().insert(taskClass, std::move(factory));
}

namespace {

// The nearest registration along the task class's bases; nullptr for none.
const TZadFormFactory* FindZadForm(const QMetaObject* taskClass)
{
    for (const QMetaObject* meta = taskClass; meta; meta = meta->superClass()) {
        // The result points into the hash, so it must be used before another registration can move
        // the entries.
        const auto found = FormFactories().constFind(meta);
        if (found != FormFactories().constEnd())
            return &*found;
    }
    return nullptr;
}

} // namespace

bool IsWithoutZadForm(const QMetaObject* taskClass)
{
    const TZadFormFactory* factory = FindZadForm(taskClass);
    // Two cases look alike but differ: no registration at all answers false, a registered empty
    // factory answers true.
    return factory && !*factory;
}

TZadanie::TZadanie(TComponent* AOwner) : TZadComponent(AOwner) {}

TZadanie::~TZadanie()
{
    // Done here, while the task's own members still exist for the window to use. If the window is
    // already gone, the QPointer is null and the delete does nothing.
    delete form_.data();
}

QObject* TZadanie::GetForm()
{
    // The pointer turns null when the window is destroyed, so the next call creates a new one.
    if (!form_)
        CreateForm();
    return form_;
}

void TZadanie::CreateForm()
{
    // metaObject() is virtual and gives the actual class of the task, so a descendant finds its
    // own registration first.
    const TZadFormFactory* factory = FindZadForm(metaObject());
    if (factory && *factory)
        SetForm((*factory)(this));
}

bool TZadanie::CanFree()
{
    return true;
}

void TZadanie::Changed()
{
    if (IsUpdating())
        return;
    MarkChanged();
    RefreshForm();
}

void TZadanie::DataChanged(QObject*)
{
    Changed();
}

void TZadanie::RefreshForm()
{
    // The window is stored as a plain QObject; one that does not implement IZadFormView, or no
    // window, is passed over.
    if (auto* view = dynamic_cast<IZadFormView*>(form_.data()))
        view->RefreshView();
}

void TZadanie::SetFloatField(double& field, double value)
{
    if (field == value)
        return;
    field = value;
    MarkChanged();
}

void TZadanie::MarkChanged()
{
    // With a kept stream the mark stays clear, so a value changed from 5 to 8 and back to 5 does
    // not leave the task modified.
    if (keptStream_.isEmpty())
        marked_ = true;
}

bool TZadanie::Modified() const
{
    // A mark answers at once; otherwise each call writes the whole task to memory to compare it.
    if (marked_)
        return true;
    if (keptStream_.isEmpty())
        return false;
    try {
        return Stream() != keptStream_;
    } catch (const Exception&) {
        return true; // a task that cannot be written now is not what was kept
    }
}

void TZadanie::SetModified(bool value)
{
    if (value)
        marked_ = true;
    else if (keptStream_.isEmpty())
        marked_ = false;
    else
        TakeAsUnchanged();
}

void TZadanie::TakeAsUnchanged()
{
    marked_ = false;
    // Once this is not empty, MarkChanged no longer sets the mark and Modified relies on the
    // comparison.
    keptStream_ = Stream();
}

QByteArray TZadanie::Stream() const
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    WriteComponent(bytes, const_cast<TZadanie*>(this));
    return bytes.data();
}

void TZadanie::QueueFree()
{
    // The flag is never cleared, so no second node can come to delete the same task.
    if (freeQueued_)
        return;
    freeQueued_ = true;
    InstallApplicationIdle()->AddNode(new TFreeZadanieNode(this));
}

void FreeZadanieOnIdle(bool& done, TZadanie* task)
{
    done = false;
    if (!task->CanFree())
        return;
    // Set before the delete; the caller's flag must not live inside the task.
    done = true;
    delete task; // destructors do not throw, so nothing is left to swallow
}

namespace {

TReplaceChangedFileQuestion& ReplaceChangedFileQuestion()
{
    static TReplaceChangedFileQuestion question;
    return question;
}

} // namespace

TReplaceChangedFileQuestion RegisterReplaceChangedFileQuestion(TReplaceChangedFileQuestion question)
{
    return std::exchange(ReplaceChangedFileQuestion(), std::move(question));
}

void TZadanie::TakeFile(const QString& AFileName, const QByteArray& bytes)
{
    fileName_ = AFileName;
    // Must be taken after the file was read or written: an older stamp would make the task's own
    // save look like another program's change.
    fileStamp_ = StampOf(AFileName);
    fileCanonicalPath_ = QFileInfo(AFileName).canonicalFilePath();
    marked_ = false;
    keptStream_ = bytes;
}

bool TZadanie::FileChangedSinceRead() const
{
    if (fileName_.isEmpty())
        return false;
    const TFileStamp now = StampOf(fileName_);
    // A negative size means no file, which is left to FileGoneSinceRead.
    return now.size >= 0 && !(now == fileStamp_);
}

bool TZadanie::FileGoneSinceRead() const
{
    return !fileName_.isEmpty() && StampOf(fileName_).size < 0;
}

bool TZadanie::IsReadName(const QString& fileName) const
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    // Both tests are needed: once the file is gone its canonical path is empty and only the name
    // can match, while a link has another name and matches by canonical path alone.
    return QFileInfo(fileName).absoluteFilePath() == QFileInfo(fileName_).absoluteFilePath()
        || (!canonical.isEmpty() && canonical == fileCanonicalPath_);
}

bool TZadanie::HoldsFile(const QString& fileName) const
{
    if (fileName_.isEmpty())
        return false;
    const TFileStamp wanted = StampOf(fileName);
    if (wanted.size < 0)
        return false;
    // The name it read, or a link to it: its file, changed behind it or not.
    if (QFileInfo(fileName).canonicalFilePath() == fileCanonicalPath_)
        return true;
    // Another name of the file it read (a hard link), while its own name
    // still leads there: a file moved away from that name, or a new file
    // given the number of a removed one, is not its file.
    return wanted.IsSameFile(fileStamp_) && StampOf(fileName_).IsSameFile(fileStamp_);
}

void TZadanie::SaveToFile(const QString& AFileName)
{
    // Saving under another name asks nothing here, even if a file is already there.
    if (!fileName_.isEmpty() && IsReadName(AFileName)) {
        const bool gone = FileGoneSinceRead();
        if (gone || FileChangedSinceRead()) {
            const TReplaceChangedFileQuestion& ask = ReplaceChangedFileQuestion();
            if (!ask || !ask(AFileName, gone))
                throw EInOutError(
                    QStringLiteral("Nie zapisano zadania: plik %1 %2 inny program od chwili jego wczytania")
                        .arg(AFileName, gone ? QStringLiteral("przeniósł lub usunął") : QStringLiteral("zmienił")));
        }
    }
    QByteArray bytes;
    SaveFileWith(AFileName, [this, &bytes](QIODevice& stream) {
        // Kept outside the callback so that TakeFile compares later against exactly the bytes
        // written, without writing the task a second time.
        bytes = Stream();
        stream.write(bytes);
    });
    // Not reached when the save throws, so the name, stamp and kept stream still describe the
    // previous file.
    TakeFile(AFileName, bytes);
}

void TZadanie::Save()
{
    if (!fileName_.isEmpty())
        SaveToFile(fileName_);
}

TZadanie* TZadanie::ReadTask(QIODevice& stream, const QString& AFileName)
{
    TComponent* root = nullptr;
    ReadFileContent(AFileName, [&] { root = ReadComponent(stream); });
    auto* task = qobject_cast<TZadanie*>(root);
    if (!task) {
        // Copied before the delete, since the message needs it after root is gone.
        const QString className = QString::fromLatin1(root->metaObject()->className());
        delete root;
        throw EReadError(QStringLiteral("Plik %1 nie zawiera zadania (%2)").arg(AFileName, className));
    }
    // The kept stream is written anew from the task, not copied from the file: a file that holds
    // the same task in other bytes would otherwise make it look modified at once.
    task->TakeFile(AFileName, task->Stream());
    return task;
}

TZadanie* TZadanie::LoadFromFile(const QString& AFileName)
{
    QFile file(AFileName);
    OpenForReading(file);
    return ReadTask(file, AFileName);
}

TZadanie* TZadanie::LoadFromFileProgress(const QString& AFileName, const TZadProgressEvent& OnProgress)
{
    QFile file(AFileName);
    OpenForReading(file);
    // Declared after the file it wraps, so it is destroyed first.
    TStreamProgressAdapter adapter(&file);
    adapter.OnProgress = OnProgress;
    return ReadTask(adapter, AFileName);
}

void TZadanie::DefineKeptZeros(TFiler* filer)
{
    DefineZeroProps(filer, this, KeptZeroProps());
}
