#include "ZadFrmU.h"

#include "MdiContents.h"
#include "FileDialogCompleter.h"
#include "FlowUnits.h"
#include "MenuMerge.h"
#include "MessageEvent.h"
#include "ProgramIcons.h"
#include "ProjectName.h"
#include "Settings.h"
#include "XanDataMU.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>

namespace {
const QStringList kPlaceProperties{QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("Width"),
                                   QStringLiteral("Height")};
const QString kPlacePaths = QStringLiteral("$TOP$LEFT$WIDTH$HEIGHT$");
} // namespace

TSaveQuestion ZapiszQuestion(const TZadanie& task)
{
    if (task.FileName().isEmpty())
        return {QStringLiteral("Czy chcesz zapisac zmiany ?"), QStringLiteral("Zapisz  jako")};
    return {QStringLiteral("Czy chcesz zapisac zmiany ?"),
            QStringLiteral("Zapisz - ") + QFileInfo(task.FileName()).fileName()};
}

TZadForm::TZadForm(QWidget* parent) : TVuxForm(parent)
{
    setObjectName(QStringLiteral("ZadForm"));
    setWindowTitle(QStringLiteral("Zadanie"));
    setWindowIcon(TaskIcon());
    resize(338, 302);

    Saver = new TFormSaver;
    Saver->SetParentSaver(TarslDataModule ? TarslDataModule->FormSaver : nullptr);
    Saver->SetProperties(kPlaceProperties);
    Saver->SetComponent(this);
    Saver->OnLoadProperty = [this](TFormSaver* sender, const QString& path, QVariant& value, TPropKind kind,
                                   bool& allow) { SaverLoadProperty(sender, path, value, kind, allow); };

    SaveZadDialog = new QFileDialog(this);
    SaveZadDialog->setObjectName(QStringLiteral("SaveZadDialog"));
    SaveZadDialog->setAcceptMode(QFileDialog::AcceptSave);
    CloseCompleterWithDialog(SaveZadDialog);
    SaveZadDialog->setDefaultSuffix(QStringLiteral("tbz"));
    SaveZadDialog->setNameFilter(QStringLiteral("Pliki zadań (*.tbz)"));
    SaveZadDialog->setWindowTitle(QStringLiteral("Zapisz jako"));
    AskYesNoCancel = [this](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        this);
        if (AskingEveryWindow)
            box.setInformativeText(WindowOfQuestion());
        return box.exec();
    };
    FormCreate();
}

TZadForm::~TZadForm()
{
    SavePlace();
    delete Saver;
}

void TZadForm::FormCreate()
{
    SaveZadDialog->setDirectory(ProgramDir + QStringLiteral("Archiwum"));
}

void TZadForm::CreatePlikMenu(const std::function<void()>& zapisz, const std::function<void()>& zapiszJako,
                              const QString& zapiszJakoCaption)
{
    WQ_MainMenu = new QMenu(QStringLiteral("Plik"), this);
    WQ_MainMenu->setObjectName(QStringLiteral("WQ_MainMenu"));
    SetMenuGroupIndex(WQ_MainMenu, 6);
    QAction* save = WQ_MainMenu->addAction(QStringLiteral("Zapisz"), this, [this, zapisz] {
        CommitTypedText(this);
        zapisz();
    });
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    WQ_MainMenu->addAction(zapiszJakoCaption, this, [this, zapiszJako] {
        CommitTypedText(this);
        zapiszJako();
    });
    WQ_MainMenu->addSeparator();
    QAction* close = WQ_MainMenu->addAction(QStringLiteral("Zamknij"), this, [this] { Frame()->close(); });
    close->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
}

void TZadForm::showEvent(QShowEvent* e)
{
    TVuxForm::showEvent(e);
    if (placeLoaded_)
        return;
    placeLoaded_ = true;
    // The place is kept under the window's name; a window class that gave
    // itself none takes its class's, so that windows of different classes
    // never open at each other's place.
    if (objectName() == u"ZadForm" && metaObject() != &TZadForm::staticMetaObject)
        setObjectName(QString::fromLatin1(metaObject()->className()).mid(1));
    Saver->Load();
}

void TZadForm::SetZadanie(TZadanie* task)
{
    zadanie_ = task;
    if (!IsUpdating())
        RefreshView();
}

void TZadForm::ClearRaport() {}

void TZadForm::RefreshView()
{
    TVuxForm::RefreshView();
}

void TZadForm::FormClose(QObject* sender, TCloseAction& action)
{
    TVuxForm::FormClose(sender, action);
    if (action != caFree || !zadanie_ || !zadanie_->FreeWithForm())
        return;
    if (zadanie_->GetForm() != static_cast<QObject*>(this))
        return;
    zadanie_->QueueFree();
    action = caNone;
}

bool TZadForm::IsPlacePath(const QString& path)
{
    return kPlacePaths.contains(u'$' + path.toUpper() + u'$');
}

void TZadForm::SaverLoadProperty(TFormSaver*, const QString& path, QVariant&, TPropKind, bool& allow)
{
    if (!IsPlacePath(path))
        return;
    if (Frame()->isMaximized())
        allow = false;
    else
        HoldSavedPlace(Frame()); // the user's own place holds
}

void TZadForm::SaverSaveProperty(TFormSaver*, const QString& path, QVariant&, TPropKind, bool& allow)
{
    if (!HasNormalPlace() && IsPlacePath(path))
        allow = false;
}

// The saver never asks before storing a value, so the window asks itself
// for each of its properties.
void TZadForm::SavePlace()
{
    if (!placeLoaded_ || Frame()->isMinimized())
        return; // never shown: no place of the user's to keep; an icon's is none
    // Inside a panel, or freed with its MDI frame (which is no frame any
    // more by then), it has no place of its own: its place inside the
    // frame is not the window's.
    if (!isWindow() && !MdiSubWindow())
        return;
    for (const QString& path : Saver->Properties()) {
        QVariant value;
        bool allow = true;
        SaverSaveProperty(Saver, path, value, Saver->GetPropKind(path), allow);
        if (allow)
            Saver->SaveProperty(path);
    }
}

bool TZadForm::CloseQuery()
{
    CommitTypedText(this);
    if (!HasUnsavedChanges())
        return true;
    bool canClose = true;
    AskSaveChanges(canClose);
    return canClose;
}

bool TZadForm::CloseQueryThen(const std::function<bool()>& mayCloseNow)
{
    if (!TZadForm::CloseQuery())
        return false;
    if (mayCloseNow())
        return true;
    closeAnswered_ = true;
    return false;
}

void TZadForm::TakeAsUnchanged()
{
    if (zadanie_)
        zadanie_->TakeAsUnchanged();
}

bool TZadForm::HasUnsavedChanges() const
{
    return !closeAnswered_ && zadanie_ && zadanie_->FreeWithForm() &&
        zadanie_->Form() == static_cast<const QObject*>(this) && Modified();
}

bool TZadForm::AskSaveChanges(bool& canClose)
{
    canClose = true;
    if (!zadanie_)
        return false;
    const TSaveQuestion question = SaveQuestion();
    switch (AskYesNoCancel(question.Text, question.Caption)) {
    case QMessageBox::No:
        return false;
    case QMessageBox::Yes:
        break;
    default:
        canClose = false;
        return false;
    }
    SaveChanges();
    // A cancelled save dialog keeps the window and the work.
    canClose = !Modified();
    return canClose;
}

QString TZadForm::WindowOfQuestion() const
{
    QMdiSubWindow* sub = MdiSubWindow();
    if (!sub || !sub->mdiArea())
        return windowTitle();
    // As the "Okno" menu lists the window.
    const int number = int(sub->mdiArea()->subWindowList().indexOf(sub)) + 1;
    return QStringLiteral("Okno %1: %2").arg(number).arg(sub->windowTitle());
}

TSaveQuestion TZadForm::SaveQuestion() const
{
    // A task never saved has no file to name the question after: it is
    // called as everywhere else, not left to the window manager's default.
    const QString file = zadanie_->FileName();
    return {QStringLiteral("Zachować zmiany?"), file.isEmpty() ? UnnamedProject() : file};
}

void TZadForm::SaveChanges()
{
    if (!zadanie_->FileName().isEmpty())
        zadanie_->Save();
    else
        SaveByDialog();
}

bool TZadForm::SaveByDialog()
{
    if (!zadanie_ || SaveZadDialog->exec() != QDialog::Accepted || SaveZadDialog->selectedFiles().isEmpty())
        return false;
    zadanie_->SaveToFile(SaveZadDialog->selectedFiles().constFirst());
    return true;
}

void TZadForm::FormActivate() {}

bool TZadForm::event(QEvent* e)
{
    // A window closed by hiding, kept for later, keeps its place now.
    if (e->type() == QEvent::Hide)
        SavePlace();
    if (e->type() == QEvent::ParentChange)
        if (auto* sub = MdiFrameOf(this))
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &TZadForm::FormActivate, Qt::UniqueConnection);
    // The flow unit changed in some window: this one shows its task's flows
    // again in the new unit.
    if (e->type() == TMessageEvent::TypeOf(WM_UNITSCHANGED)) {
        if (zadanie_)
            RefreshView();
        return true;
    }
    return TVuxForm::event(e);
}
