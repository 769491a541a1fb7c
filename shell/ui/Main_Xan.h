#pragma once
// The program's MDI frame window: menus, tool bars, status line and the
// background picture; it opens the design tasks and catalogue windows, asks
// the active child window to print, routes help requests to the module help
// files and keeps its own placement. It owns every task its menus create.
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QToolBar;
class TComponent;
class TZadanie;
class TInitForm;
class TMdiClient;
class TAktProdPompForm;
class TCieczeForm;
class TArmStructForm;
class TFPompyIBrwPomp;
class TMotStructForm;
class TPmpBuforForm;
class TPompPrzeglForm;
class TPompPrzeglFormNoMDI;
class TStructForm;
class TProducent;
class TOptionsForm;
class TTaskAction;

// Reads a task file, reporting progress (sender, position, size); the
// caller owns the task. Raises on failure, leaving no task behind.
using TStreamProgress = std::function<void(QObject* sender, qint64 position, qint64 size)>;
using TTaskFileLoader = std::function<TComponent*(const QString& fileName, const TStreamProgress& onProgress)>;
// Shows a help file at a context; false when it cannot.
using THelpViewer = std::function<bool(const QString& path, int command, int context)>;

class TTarsilGlowneOkno : public QMainWindow {
    Q_OBJECT
public:
    explicit TTarsilGlowneOkno(QWidget* parent = nullptr);
    // Frees the tasks still alive, and their windows with them.
    ~TTarsilGlowneOkno() override;

    // The post-initialisation, run once by the program block: the start-up
    // sequence, idle queue, background, maker menus and tool bar, placement.
    void AfterInit(TInitForm* initForm);
    // The same for the program's start: the window shows at once, disabled
    // (it refuses to close) while the makers load behind the start-up
    // window; their menus and tool bar are filled when all are read.
    void ShowAndInit(TInitForm& initForm);
    // The application's help handler: true when a module help file took
    // the request; callHelp tells the application to use its own file.
    bool AppHelp(int command, int context, bool& callHelp);
    // Placement into JVW.INI (section TarsilGlowneOkno), the tool bars into
    // the per-user settings, the language into JVW.INI.
    void SavePlacement();
    // Refreshes the window's texts from the language table; nothing yet.
    virtual void UpdateTexts();

    // The enabled state of the print and close actions, from the active
    // child window.
    void UpdateActions();
    // Shows the active child's own menu (a task window's WQ_MainMenu) in the
    // menu bar and takes away the one of the child active before.
    void MergeChildMenu();
    // The window of the active MDI child, or nullptr.
    QWidget* ActiveChildForm() const;
    // Shows a window as an MDI child of this window.
    void ShowForm(QWidget* form);
    // The same for the window of a task just made or opened, which counts
    // as unchanged.
    void ShowTaskForm(QWidget* form);
    // The same, for windows pumps are dragged into: they come forward while
    // a drag lasts.
    void ShowFormOnTop(QWidget* form);
    // The owner of the tasks created from the menus.
    TComponent* Tasks() const { return tasks_; }
    // Creates the task of the entry, sets its defaults and shows its window.
    void NewTask(TTaskAction* entry);
    // The window of an open task read from or saved to the file fileName
    // leads to, under that name or another (a link), or nullptr.
    QWidget* OpenWindowOfFile(const QString& fileName) const;
    // Reads a task file with the progress window and shows its task; a file
    // a window has open already brings that window forward, unless another
    // program changed the file since and the user reads it again: then that
    // window closes first (asking about its own changes).
    void OpenTaskFile(const QString& fileName);
    // "Dobór aktywny": one entry per active filter group.
    void FillFilterMenu();
    // Opens the filter of the group the sending entry names.
    void FilterMenuClick(QObject* sender);

    void SetOptionsForm(TOptionsForm* form);
    // The fittings structure window (at most one) for maker.
    void OpenArmStruct(TProducent* maker);
    // A motor structure window of maker (the "Silniki" entries).
    TMotStructForm* OpenMotStruct(TProducent* maker);
    // The active-databases dialog that "Blokada baz pomp" opens.
    void SetAktProdPompForm(TAktProdPompForm* form);
    // The program-wide liquids window that "Ciecze" shows.
    void SetCieczeForm(TCieczeForm* form);
    // The pump buffer window (hidden) that "Bufor Pomp" shows.
    void SetPmpBuforForm(TPmpBuforForm* form);
    TPmpBuforForm* PmpBuforForm() const { return pmpBuforForm_; }

    // The catalogue structure window (at most one) in mode "STRUCTURE" or
    // "GRUPY" for maker.
    void ShowStructForm(TProducent* maker, const QString& mode);
    TStructForm* StructForm() const;
    // The pump table browser, made on the first request.
    TPompPrzeglForm* EnsureBrowser();
    TPompPrzeglFormNoMDI* Browser() const;
    // Opens the card of the browser's current row: its own maximised window,
    // or beside the browser in the two-pane host (docked presentation).
    void ShowPumpCardFromBrowser();
    QWidget* PumpCard() const { return card_; }
    TFPompyIBrwPomp* BrowserHost() const;
    // Whether cards open beside the browser (the program's setting).
    bool DockedPresentation() const;
    void SetDockedPresentation(bool docked);
    // The replacement structure window of the maker whose key is "ZORV".
    void ShowZamienniki();
    // Help at a context of the application: a module help file when the
    // context belongs to one (AppHelp), else the application's own file.
    void ApplicationHelpContext(int context);

    // How task files are read (TZadanie::LoadFromFileProgress unless
    // replaced); "Otwórz" is disabled while it is not set.
    TTaskFileLoader LoadTaskFile;
    THelpViewer HelpViewer;
    // Messages to the user (a message box; tests replace it).
    std::function<void(const QString& text)> ShowMessage;
    // Questions to the user, true for "Tak" (a message box; tests replace it).
    std::function<bool(const QString& text)> AskYesNo;

    TMdiClient* MdiClient;
    QStatusBar* StatusLine;
    QToolBar* tlbarPodstawowy;
    QToolBar* tlbarPro;
    QToolBar* tlbarRight;
    QToolBar* tlbarProducenci;

    QAction* ShowBufPomp;
    QAction* ShowSkladChar;
    QAction* actnPrint;
    QAction* actnCloseW;
    QAction* actnExit;

    QMenu* mnuBazyDanych;
    QMenu* mnuPompy;
    QMenu* mnuSilniki;
    QMenu* mnuArm;
    QMenu* mnuTarsil;
    QMenu* mnuDoborAktywny;
    QMenu* mnuZadania;
    QMenu* mnuNarzedzia;
    QMenu* mnuZamienniki;
    QMenu* mnuInformacje;
    QMenu* mnuOpcje;
    QMenu* mnuOkno;
    QMenu* mnuPomoc;
    QAction* mnuOtworz;
    QAction* mnuUstawieniaProgramu;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Ctrl+F4 closes the active child, as "Zamknij" of a task window's
    // "Plik" does; a window without that menu takes it here.
    void keyPressEvent(QKeyEvent* e) override;

private:
    const TZadanie* OpenTaskOfFile(const QString& fileName) const;
    // Whether the user reads fileName again over the task's window, which
    // then has closed: only when another program changed the file since.
    bool ReadAgainOverWindow(const TZadanie* task, const QString& fileName);
    // Each child window in turn, brought to the front, asks its close
    // question; false when one of them stays open.
    bool ChildrenMayClose();
    void JoinMaximizedTitle();
    void CreateActions();
    void CreateToolBars();
    void CreateMenus();
    void CreateDatabaseMenu();
    void CreateTaskMenu();
    void CreateToolsMenus();
    void CreateWindowMenu();
    void CreateHelpMenu();
    void FillWindowMenu();
    void FillMakers();
    void AfterMakers();
    void LoadBackground();
    void LoadPlacement();
    QRect OnScreen(QRect placement) const;
    void LoadToolBars();
    void SaveToolBars();
    void OtworzClick();
    void ShowHelp(const QString& fileName, int command, int context);
    void OProgramieClick();
    void UstawieniaDrukarkiClick();
    void UstawieniaProgramuClick();
    void WatchBufferButton();
    bool BufferButtonEvent(QEvent* e);
    void FreeCard();
    void CloseCard();
    // A browser that no window holds goes with the main window.
    void FreeFloatingBrowser();
    void CardGone();
    void CloseHost();
    void ReturnBrowser();
    void PlaceStructForm(TStructForm* form);
    void RaiseDropTargets(bool dragging);

    bool eventFilter(QObject* watched, QEvent* e) override;

    TComponent* tasks_;
    bool loadingMakers_ = false;
    TOptionsForm* optionsForm_ = nullptr;
    TAktProdPompForm* aktProdPompForm_ = nullptr;
    TCieczeForm* cieczeForm_ = nullptr;
    QAction* mnuCiecze = nullptr;
    QPointer<TArmStructForm> armStructForm_; // forgotten when it closes
    QAction* mnuBlokadaBazPomp = nullptr;
    TPmpBuforForm* pmpBuforForm_ = nullptr;
    QPointer<TStructForm> structForm_;
    QPointer<TPompPrzeglFormNoMDI> browser_;
    QPointer<QWidget> card_;
    QPointer<TFPompyIBrwPomp> host_;
    bool keepMaximized_ = false;  // the window was maximised when the card came
    QPointer<QMdiSubWindow> cardFrame_;  // of a card on its own
    bool closingCard_ = false;    // the main window frees the card itself
    bool hostClosing_ = false;
    bool cardPending_ = false;    // a row move waits to replace the card
    QPointer<QMenu> mergedMenu_; // gone with its window
    QList<QPointer<QMdiSubWindow>> keptOnTop_;
    QList<QPointer<QMdiSubWindow>> stackedBeforeDrag_; // bottom to top
    std::function<void(bool)> dragHookBefore_;        // back when this window goes
    std::function<void(const QString&)> printedHookBefore_;   // likewise
    std::function<bool(const QString&, bool)> replaceQuestionBefore_; // likewise
};
