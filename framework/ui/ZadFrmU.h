#pragma once
// The base of every task window: binds its task, queues the task for
// freeing when the window is closed, keeps its normal place in the
// per-user settings, and asks whether to save a changed task.
#include "FormSaverU.h"
#include "VuxFormU.h"
#include "ZadU.h"

#include <functional>

class QFileDialog;
class QMenu;

// What a window asks before its changed task goes: the text and the caption.
struct TSaveQuestion {
    QString Text;
    QString Caption;
};
// The design windows' question: "Czy chcesz zapisac zmiany ?" under
// "Zapisz - " and the task's file name, or "Zapisz  jako" without a file.
TSaveQuestion ZapiszQuestion(const TZadanie& task);

class TZadForm : public TVuxForm, public IZadFormView {
    Q_OBJECT
public:
    explicit TZadForm(QWidget* parent = nullptr);
    // Stores Top, Left, Width and Height of the window's normal place.
    ~TZadForm() override;

    TZadanie* Zadanie() const { return zadanie_; }
    // Binds the task and, unless IsUpdating, refreshes the window.
    virtual void SetZadanie(TZadanie* task);
    // Drops a report the window has built, so it is built again.
    virtual void ClearRaport();
    void RefreshView() override;
    // Runs each time the window becomes the active MDI child (the task may
    // have changed in another window meanwhile); nothing here.
    virtual void FormActivate();

    // The refresh lock: held while RefreshView fills the controls, so that
    // their change events neither write back into the task nor refresh.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() { --updateCount_; }
    bool IsUpdating() const { return updateCount_ > 0; }

    // A freed window of a task freed with its window queues the task and
    // stays until the task frees it on an idle pass.
    void FormClose(QObject* sender, TCloseAction& action) override;
    // Saver events: the place of a maximised window is not restored; its
    // normal place is stored (none when it never had one).
    void SaverLoadProperty(TFormSaver* sender, const QString& path, QVariant& value, TPropKind kind, bool& allow);
    void SaverSaveProperty(TFormSaver* sender, const QString& path, QVariant& value, TPropKind kind, bool& allow);

    // The close question of every task window and of the program's exit:
    // asks when HasUnsavedChanges; false keeps the window open.
    bool CloseQuery() override;
    // The window's own task, freed with it, changed: a save would write
    // something else than the task as read, saved or made.
    virtual bool HasUnsavedChanges() const;
    // The task changed since it was read, saved or made (TZadanie::Modified).
    bool Modified() const { return zadanie_ && zadanie_->Modified(); }
    // Asks SaveQuestion (Yes / No / Cancel) and saves on Yes through
    // SaveChanges. canClose is false when the question or the save dialog
    // was cancelled; true when the task was saved.
    bool AskSaveChanges(bool& canClose);
    // "Zachować zmiany?" under the task's file name.
    virtual TSaveQuestion SaveQuestion() const;
    // The window a close question is about, as the main window's "Okno"
    // menu lists it ("Okno 2: " and its caption): the questions of the
    // program's exit, one per changed task, tell their tasks apart.
    QString WindowOfQuestion() const;
    // Set while the program asks about every changed task in turn (on
    // leaving): each close question then names its window under it; the
    // question of one window the user closes stands alone.
    static inline bool AskingEveryWindow = false;
    // The window's "Zapisz": to the task's file, else through SaveByDialog.
    virtual void SaveChanges();
    // SaveZadDialog, then the task written to the chosen file; false when
    // the dialog was cancelled. A failing save raises as SaveToFile does.
    bool SaveByDialog();

    // The task as just made or opened: what the window did to it while it
    // first filled its controls is no change of the user's.
    void TakeAsUnchanged();
    // The close question's box, so tests can answer it.
    std::function<int(const QString& text, const QString& caption)> AskYesNoCancel;

    TFormSaver* Saver;
    QFileDialog* SaveZadDialog;
    // The window's own menu, shown in the main window's menu bar while the
    // window is the active child; nullptr when it has none.
    QMenu* WQ_MainMenu = nullptr;

protected:
    // WQ_MainMenu of the design windows: "Plik" (group index 6) with
    // "Zapisz" (Ctrl+S), "Zapisz jako", a separator and "Zamknij" (Ctrl+F4).
    void CreatePlikMenu(const std::function<void()>& zapisz, const std::function<void()>& zapiszJako,
                        const QString& zapiszJakoCaption = QStringLiteral("Zapisz jako"));
    // CloseQuery, then mayCloseNow: when that refuses, the window closes
    // by itself later (a simulation ends its run first) and that close asks
    // no second time.
    bool CloseQueryThen(const std::function<bool()>& mayCloseNow);

    // The save dialog starts in "Archiwum" beside the program. Descendants
    // do their own creation after it, in their constructors.
    void FormCreate();
    // The place is loaded when the window is first shown: only then does
    // an MDI child have its frame.
    void showEvent(QShowEvent* e) override;
    // Hidden, the window keeps its place; a changed flow unit refreshes it.
    bool event(QEvent* e) override;

private:
    // A place property (Top, Left, Width, Height).
    static bool IsPlacePath(const QString& path);
    void SavePlace();

    TZadanie* zadanie_ = nullptr;
    int updateCount_ = 0;
    bool placeLoaded_ = false;
    bool closeAnswered_ = false;
};

// Registers TForm as the window of tasks of class TTask:
//   static const TZadFormRegistration<TKopZad, TKopForm> registerKopForm;
template <class TTask, class TForm>
struct TZadFormRegistration {
    TZadFormRegistration()
    {
        RegisterZadForm(&TTask::staticMetaObject, [](TZadanie* task) -> QObject* {
            auto* form = new TForm;
            form->SetZadanie(task);
            return form;
        });
    }
};
