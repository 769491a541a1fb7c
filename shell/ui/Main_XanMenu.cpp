// The main window's actions, tool bars and menus.
#include "Aboutfrm.h"
#include "AktProdPompForm.h"
#include "buffer/PmpBufFrm.h"
#include "CieczeFrm.h"
#include "ExceptionBox.h"
#include "FileDialogCompleter.h"
#include "HelpRouting.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "MenuMerge.h"
#include "Optform.h"
#include "overlay/PrzeglCharSkladU.h"
#include "PathResolver.h"
#include "PrinterSetupDialog.h"
#include "ProgramIcons.h"
#include "QRPrinter.h"
#include "Settings.h"
#include "TaskLauncher.h"
#include "ToolBarToggle.h"
#include "VuxFormU.h"
#include "ZadFrmU.h"

#include "HelpContext.h"
#include <QApplication>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>

namespace {

// The one hint serves both as tool tip and as status line text. The parent given here owns the
// action.
QAction* MakeAction(QObject* parent, const char* name, const QString& caption, const QString& hint,
                    QStyle::StandardPixmap icon)
{
    auto* action = new QAction(QApplication::style()->standardIcon(icon), caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

// Bars join the top area in the order they are made, and the user can move them only to the top or
// the left edge.
QToolBar* MakeToolBar(QMainWindow* window, const char* name)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::LeftToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

// Makes the menu without placing it: the parent only owns it, and the caller still has to add it
// to the menu bar or to another menu.
QMenu* MakeMenu(QWidget* parent, const char* name, const QString& title)
{
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// An entry that does what the Part asks: nothing.
void AddInert(QMenu* menu, const QString& caption)
{
    menu->addAction(caption);
}

} // namespace

// Has to run before the tool bars and menus are built, since both add these actions, and after
// MdiClient exists, because the close action is connected straight to it.
void TTarsilGlowneOkno::CreateActions()
{
    ShowBufPomp = MakeAction(this, "ShowBufPomp", QStringLiteral("Bufor Pomp"), QStringLiteral("POkaż okno bufora pomp"),
                             QStyle::SP_DirOpenIcon);
    ShowSkladChar = MakeAction(this, "ShowSkladChar", QStringLiteral("Nakładarka charakterystyk"),
                               QStringLiteral("Nakładanie charakterystyk różnych pomp"), QStyle::SP_FileDialogDetailedView);
    actnPrint = MakeAction(this, "actnPrint", QStringLiteral("Drukuj"), QStringLiteral("Drukuj"), QStyle::SP_FileIcon);
    // Replaces the standard icon that MakeAction had to be given.
    actnPrint->setIcon(PrinterIcon());
    actnCloseW = MakeAction(this, "actnCloseW", QStringLiteral("Zamknij"), QStringLiteral("Zamknij bieżące okno"),
                            QStyle::SP_DialogCloseButton);
    actnExit = MakeAction(this, "actnExit", QStringLiteral("Zakończ"), QStringLiteral("Wyjście z programu"),
                          QStyle::SP_TitleBarCloseButton);
    // The buffer window comes from the program block.
    ShowBufPomp->setEnabled(false);
    // Each trigger makes a new overlay window, so several can be open side by side.
    connect(ShowSkladChar, &QAction::triggered, this, [this] {
        auto* overlay = new TPrzeglCharSklad;
        ShowFormOnTop(overlay);
        // The four diagrams and the lists need room.
        const QSize client = MdiClient->viewport()->size();
        // Sized after ShowFormOnTop, which gives the overlay the MDI frame being resized here. The
        // size is capped by the area: a 1200 x 700 viewport gives 960 x 640, an 800 x 600 one
        // gives 800 x 600.
        overlay->MdiSubWindow()->setGeometry(0, 0, qMin(client.width(), 960), qMin(client.height(), 640));
    });
    connect(ShowBufPomp, &QAction::triggered, this, [this] {
        if (pmpBuforForm_)
            ShowFormOnTop(pmpBuforForm_);
    });
    connect(actnPrint, &QAction::triggered, this, [this] {
        // The child is looked up at the moment of the click, and without one the action does
        // nothing.
        QWidget* child = ActiveChildForm();
        if (!child)
            return;
        // Every report prints on the set-up's printer; without one, say so.
        if (const QString problem = QRPrinterProblem(QRProgramPrinter()); !problem.isEmpty())
            ShowMessage(problem + QStringLiteral(".\nWybierz drukarkę lub „Drukuj do pliku (PDF)” w „Opcje > Ustawienia drukarki”."));
        else
            FormPrint(child);
    });
    connect(actnCloseW, &QAction::triggered, MdiClient, &QMdiArea::closeActiveSubWindow);
    // Leaving goes through close(), so closeEvent still has its say and can keep the window open.
    connect(actnExit, &QAction::triggered, this, &QWidget::close);
}

void TTarsilGlowneOkno::CreateToolBars()
{
    tlbarPodstawowy = MakeToolBar(this, "tlbarPodstawowy");
    tlbarPodstawowy->addAction(actnPrint);
    tlbarPodstawowy->addAction(actnCloseW);
    tlbarPro = MakeToolBar(this, "tlbarPro");
    tlbarPro->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbarPro->addAction(ShowBufPomp);
    tlbarPro->addAction(ShowSkladChar);
    // Must follow the adding of ShowBufPomp to tlbarPro: the bar makes the button at that point,
    // and without a button WatchBufferButton returns without making it a drop target.
    WatchBufferButton();
    // Stays empty here; the makers' buttons come once the makers are read, and "Blokada baz pomp"
    // is handed this same bar.
    tlbarProducenci = MakeToolBar(this, "tlbarProducenci");
    tlbarProducenci->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbarRight = MakeToolBar(this, "tlbarRight");
    // The exit button stays at the right end of the row.
    auto* spacer = new QWidget(tlbarRight);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The expanding spacer takes up the free width of the bar and so pushes the action added after
    // it to the far end.
    tlbarRight->addWidget(spacer);
    tlbarRight->addAction(actnExit);
    auto* toggle = new TToolBarToggle(this);
    for (QToolBar* bar : {tlbarPodstawowy, tlbarPro, tlbarProducenci, tlbarRight})
        toggle->Watch(bar);
}

// Each step appends its menus to the menu bar, so the order of the calls is the order the user
// sees, from "Bazy Danych" on the left to "Pomoc" on the right. CreateActions has to come first,
// because the tools menu reuses its actions.
void TTarsilGlowneOkno::CreateMenus()
{
    CreateDatabaseMenu();
    CreateTaskMenu();
    CreateToolsMenus();
    CreateWindowMenu();
    CreateHelpMenu();
}

void TTarsilGlowneOkno::MergeChildMenu()
{
    // Only a task window has a menu to merge; with another kind of child, or none, menu is null
    // and the earlier merge is just undone.
    auto* form = qobject_cast<TZadForm*>(ActiveChildForm());
    QMenu* menu = form ? form->WQ_MainMenu : nullptr;
    // Activating the same window again leaves the menu bar alone instead of taking its menu out
    // and putting it back.
    if (menu == mergedMenu_)
        return;
    // mergedMenu_ turns null by itself when the window owning the menu is destroyed, so a menu
    // that is gone is never passed to UnmergeMenu.
    if (mergedMenu_)
        UnmergeMenu(menuBar(), mergedMenu_);
    mergedMenu_ = menu;
    if (menu)
        MergeMenu(menuBar(), menu);
}

void TTarsilGlowneOkno::CreateDatabaseMenu()
{
    mnuBazyDanych = MakeMenu(this, "mnuBazyDanych", QStringLiteral("&Bazy Danych"));
    // The submenus are children of mnuBazyDanych because addMenu below only shows them there and
    // does not take ownership.
    mnuPompy = MakeMenu(mnuBazyDanych, "mnuPompy", QStringLiteral("Pompy"));
    mnuSilniki = MakeMenu(mnuBazyDanych, "mnuSilniki", QStringLiteral("Silniki"));
    mnuArm = MakeMenu(mnuBazyDanych, "mnuArm", QStringLiteral("Arm"));
    mnuBazyDanych->addMenu(mnuPompy);
    mnuBazyDanych->addMenu(mnuSilniki);
    mnuBazyDanych->addMenu(mnuArm);
    mnuCiecze = mnuBazyDanych->addAction(QStringLiteral("Ciecze"), this, [this] {
        if (cieczeForm_)
            cieczeForm_->Execute();
    });
    // Disabled until SetCieczeForm supplies a window, and disabled again if it is given null.
    mnuCiecze->setEnabled(false);
    mnuTarsil = MakeMenu(this, "mnuTarsil", QStringLiteral("Tarsil"));
    // Made empty; FillFilterMenu adds the groups.
    mnuDoborAktywny = MakeMenu(this, "mnuDoborAktywny", QStringLiteral("Dobór aktywny"));
    menuBar()->addMenu(mnuBazyDanych);
    menuBar()->addMenu(mnuTarsil);
    menuBar()->addMenu(mnuDoborAktywny);
}

void TTarsilGlowneOkno::CreateTaskMenu()
{
    mnuZadania = MakeMenu(this, "mnuZadania", QStringLiteral("Zadania"));
    // Builds one task entry: the class name and the default values travel inside the TTaskAction,
    // and NewTask reads them from the entry when it is triggered. The menu owns the entry. A new
    // kind of task needs only another line below, with the class name spelt exactly as the task is
    // registered.
    const auto task = [this](QMenu* menu, const QString& caption, const char* cls, TTaskDefaults defaults = {}) {
        auto* entry = new TTaskAction(caption, QString::fromLatin1(cls), std::move(defaults), menu);
        connect(entry, &QAction::triggered, this, [this, entry] { NewTask(entry); });
        menu->addAction(entry);
    };
    QMenu* pumps = mnuZadania->addMenu(QStringLiteral("Dobór pomp"));
    // The braces hold property names with starting values, so a new task of this entry begins with
    // Qw and Hw at 10, Hg at 0 and SprawdzajNPSH off. Entries without braces set no defaults.
    task(pumps, QStringLiteral("Punkt pracy"), "TStdZadSzukPomp",
         {{"Qw", 10.0}, {"Hw", 10.0}, {"Hg", 0.0}, {"SprawdzajNPSH", false}});
    task(pumps, QStringLiteral("Uniwersalny układ pompowy"), "TUNIZad");
    task(pumps, QStringLiteral("Układ  CO - ZORV"), "TCoZorvZad");
    task(pumps, QStringLiteral("Zestaw hydroforowy - VELM"), "TZHRVelmZad");
    task(pumps, QStringLiteral("Zestaw hydroforowy  - ZORV"), "TZHRZad");
    QMenu* wells = pumps->addMenu(QStringLiteral("Studnia/Zbiornik - VELM"));
    task(wells, QStringLiteral("Studnia -> Zbiornik ciśnieniowy"), "TStud_ZbCisnVelmZad");
    task(wells, QStringLiteral("Studnia -> Zbiornik otwarty"), "TStud_ZbOtwVelmZad");
    task(wells, QStringLiteral("Zbiornik-> Zbiornik ciśnieniowy"), "TZbiorVelmCisnZad");
    task(wells, QStringLiteral("Zbiornik-> Zbiornik otwarty"), "TZbiorVelmOtwZad");
    task(pumps, QStringLiteral("KOP"), "TKopZad");
    task(pumps, QStringLiteral("Dobór pomp z dopasowaniem"), "TStoczYorvZad");
    task(pumps, QStringLiteral("Uniwersalny układ pompowy HALVORN"), "TPPZ_HalvZad");

    QMenu* stations = mnuZadania->addMenu(QStringLiteral("Dobór przepompowni"));
    task(stations, QStringLiteral("Przepompownia DORVENT"), "TPPS_DorvZad");
    // This entry and the next create the same class and differ only in the RodzajPPS default,
    // "ppsSciek" here and "ppsDeszcz" there.
    task(stations, QStringLiteral("Przepompownia ścieków KESTROL typ QZK"), "TPPS_KvzZad", {{"RodzajPPS", "ppsSciek"}});
    task(stations, QStringLiteral("Przepompownia wód deszczowych KESTROL typ QZJ"), "TPPS_KvzZad",
         {{"RodzajPPS", "ppsDeszcz"}});
    task(stations, QStringLiteral("Przepompownia SEDRIN"), "TPPS_SedvZad");
    task(stations, QStringLiteral("Przepompownia PELVON"), "TPPS_PelvZad");
    task(stations, QStringLiteral("Przepompownia HALVORN"), "TPPS_HalvZad");

    QMenu* advanced = mnuZadania->addMenu(QStringLiteral("Zaawansowane"));
    task(advanced, QStringLiteral("Sieć zbiorcza"), "TSiecZbZad");

    mnuOtworz = mnuZadania->addAction(QStringLiteral("Otwórz"), this, &TTarsilGlowneOkno::OtworzClick);
    AddInert(mnuZadania, QStringLiteral("Arm"));
    // Entries come alive as soon as their module has registered its task.
    connect(mnuZadania, &QMenu::aboutToShow, this, [this] {
        UpdateTaskActions(mnuZadania);
        // LoadTaskFile is a public member that can be set or replaced at run time, so it is tested
        // at each opening of the menu rather than once.
        mnuOtworz->setEnabled(bool(LoadTaskFile));
    });
    mnuOtworz->setEnabled(false);
    menuBar()->addMenu(mnuZadania);
}

void TTarsilGlowneOkno::CreateToolsMenus()
{
    mnuNarzedzia = MakeMenu(this, "mnuNarzedzia", QStringLiteral("Narzędzia"));
    // These are the same action objects as on tlbarPro, so when SetPmpBuforForm enables or
    // disables ShowBufPomp, the button and this entry change together.
    mnuNarzedzia->addAction(ShowBufPomp);
    mnuNarzedzia->addAction(ShowSkladChar);
    // The handler dereferences aktProdPompForm_ without a test. It relies on the entry being
    // enabled only while that pointer is set, which the line after it and SetAktProdPompForm keep
    // true together.
    mnuBlokadaBazPomp = mnuNarzedzia->addAction(QStringLiteral("Blokada baz pomp"), this, [this] {
        EditActiveProducers(*aktProdPompForm_, tlbarProducenci);
    });
    mnuBlokadaBazPomp->setEnabled(false);
    // The window behind it ("Zestawienie charakterystyk") is made by nothing.
    AddInert(mnuNarzedzia, QStringLiteral("Wiele charakterystyk"));
    mnuZamienniki = MakeMenu(this, "mnuZamienniki", QStringLiteral("Zamienniki"));
    mnuZamienniki->addAction(QStringLiteral("ZORV"), this, &TTarsilGlowneOkno::ShowZamienniki);
    mnuInformacje = MakeMenu(this, "mnuInformacje", QStringLiteral("&Informacje"));
    mnuOpcje = MakeMenu(this, "mnuOpcje", QStringLiteral("&Opcje"));
    mnuOpcje->addAction(QStringLiteral("Ustawienia drukarki"), this, &TTarsilGlowneOkno::UstawieniaDrukarkiClick);
    mnuUstawieniaProgramu = mnuOpcje->addAction(QStringLiteral("Ustawienia programu"), this,
                                                &TTarsilGlowneOkno::UstawieniaProgramuClick);
    mnuUstawieniaProgramu->setEnabled(false);
    menuBar()->addMenu(mnuNarzedzia);
    menuBar()->addMenu(mnuZamienniki);
    // addMenu returns the menu's title action, and hiding that keeps the whole menu out of the bar
    // while mnuInformacje remains usable from code.
    menuBar()->addMenu(mnuInformacje)->setVisible(false);
    menuBar()->addMenu(mnuOpcje);
}

void TTarsilGlowneOkno::CreateWindowMenu()
{
    mnuOkno = MakeMenu(this, "mnuOkno", QStringLiteral("Okno"));
    // These two must stay the first entries of the menu, since FillWindowMenu keeps exactly the
    // first two by position and deletes the rest. A further fixed entry means changing its start
    // index too.
    mnuOkno->addAction(QStringLiteral("Kaskada"), MdiClient, &TMdiClient::CascadeSubWindows);
    mnuOkno->addAction(QStringLiteral("Kafle"), MdiClient, &TMdiClient::TileSubWindows);
    connect(mnuOkno, &QMenu::aboutToShow, this, &TTarsilGlowneOkno::FillWindowMenu);
    FillWindowMenu();
    menuBar()->addMenu(mnuOkno);
}

// Cascade and tile stay as made (and as translated), then one entry per
// child window, made afresh.
void TTarsilGlowneOkno::FillWindowMenu()
{
    // actions() returns a copy of the list, so entries can be removed from the menu while the loop
    // walks it.
    const QList<QAction*> entries = mnuOkno->actions();
    // Starts after the two fixed entries and also clears the old separator. removeAction only
    // detaches an action, hence the delete, without which old entries would pile up as children of
    // the menu.
    for (qsizetype i = 2; i < entries.size(); ++i) {
        mnuOkno->removeAction(entries[i]);
        delete entries[i];
    }
    // A child whose window hid itself on closing is no window to turn to.
    QList<QMdiSubWindow*> windows = MdiClient->subWindowList();
    // Done before the separator is considered, so that a menu with only hidden children ends after
    // the two fixed entries.
    windows.removeIf([](const QMdiSubWindow* sub) { return sub->isHidden(); });
    if (!windows.isEmpty())
        mnuOkno->addSeparator();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        // The number comes first as the keyboard mnemonic: the first window, titled "KOP", reads
        // "&1 KOP". The title is put in last, so a percent sign in it is not taken for a
        // placeholder.
        QAction* entry = mnuOkno->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
        entry->setCheckable(true);
        // currentSubWindow, unlike activeSubWindow, still names the child when the application
        // itself is not the active one.
        entry->setChecked(sub == MdiClient->currentSubWindow());
        // The captured window pointer is taken from the list of this filling; aboutToShow remakes
        // the entries before the menu is shown again.
        connect(entry, &QAction::triggered, MdiClient, [this, sub] { MdiClient->setActiveSubWindow(sub); });
    }
}

void TTarsilGlowneOkno::CreateHelpMenu()
{
    mnuPomoc = MakeMenu(this, "mnuPomoc", QStringLiteral("&Pomoc"));
    // The help file is set before the request because ApplicationHelpContext falls back on it when
    // no module help file takes the context. A context of zero or less becomes 15, the contents: 0
    // asks for 15, while 40 stays 40.
    const auto askHelp = [this](int context) {
        ApplicationHelpFile = ResolvePath(ProgramDir, QStringLiteral("hlp\\Tarsil.HLP"));
        ApplicationHelpContext(context > 0 ? context : 15);
    };
    // Module dialogs reach it through the application's help.
    SetApplicationHelp(askHelp);
    // The program's help at its contents, whichever window is active.
    QAction* help = mnuPomoc->addAction(QStringLiteral("Pomoc"), this, [askHelp] { askHelp(15); });
    help->setShortcut(Qt::Key_F1);
    // The entry is made with its handler but hidden at once, so the user does not see it in the
    // menu.
    mnuPomoc->addAction(QStringLiteral("Przewodnik"), this, [this] {
        ShowHelp(QStringLiteral("hlp\\Przewodnik.HLP"), HELP_CONTEXT, 0);
    })->setVisible(false);
    mnuPomoc->addAction(QStringLiteral("O programie..."), this, &TTarsilGlowneOkno::OProgramieClick);
    menuBar()->addMenu(mnuPomoc);
}

void TTarsilGlowneOkno::OtworzClick()
{
    QFileDialog dialog(this);
    dialog.setNameFilter(QStringLiteral("Plik zadań (*.tbz)"));
    dialog.setDefaultSuffix(QStringLiteral("tbz"));
    // The folder name is joined on directly, so ProgramDir has to end with a separator.
    dialog.setDirectory(ProgramDir + QStringLiteral("Archiwum"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Its name completer's pop-up, left open, would swallow the main
    // window's activation while the task loads.
    CloseCompleterWithDialog(&dialog);
    // A cancelled dialog, or one accepted with nothing selected, opens nothing; this also guards
    // constFirst below, which needs a non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Reading a task file raises on failure. The exception is turned into a message here because
    // it must not leave a slot and travel through Qt's event loop.
    try {
        OpenTaskFile(dialog.selectedFiles().constFirst());
    } catch (const std::exception& e) {
        ShowExceptionBox(this, e);
    }
}

void TTarsilGlowneOkno::OProgramieClick()
{
    TAboutBox about(this);
    about.exec();
}

// The dialog works on the very printer object that the print action checks, so a choice made here
// counts from the next print on.
void TTarsilGlowneOkno::UstawieniaDrukarkiClick()
{
    // The printer every report prints on.
    TPrinterSetupDialog dialog(&QRProgramPrinter(), this);
    dialog.exec();
}

// Keeps a plain pointer and does not delete the form it replaces. Whoever destroys the form should
// pass null first, which also disables the menu entry.
void TTarsilGlowneOkno::SetOptionsForm(TOptionsForm* form)
{
    optionsForm_ = form;
    mnuUstawieniaProgramu->setEnabled(form != nullptr);
}

void TTarsilGlowneOkno::SetCieczeForm(TCieczeForm* form)
{
    cieczeForm_ = form;
    mnuCiecze->setEnabled(form != nullptr);
}

// Pointer and enabled state change together here; the "Blokada baz pomp" handler depends on that,
// as it uses the form untested.
void TTarsilGlowneOkno::SetAktProdPompForm(TAktProdPompForm* form)
{
    aktProdPompForm_ = form;
    mnuBlokadaBazPomp->setEnabled(form != nullptr);
}

void TTarsilGlowneOkno::UstawieniaProgramuClick()
{
    if (optionsForm_)
        optionsForm_->exec();
}
