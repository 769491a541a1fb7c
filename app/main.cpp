// The program block: the settings first (without JVW.INI nothing starts),
// then the data modules, the main window and the start-up windows in their
// order, the start-up sequence, and the message loop. JVW.INI is written
// back only when the loop ends normally.
#include "Aboutfrm.h"
#include "AktProdPompForm.h"
#include "CieczeFrm.h"
#include "CursorsData.h"
#include "ExceptionBox.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "buffer/PmpBufFrm.h"
#include "Optform.h"
#include "ProcessMemory.h"
#include "ProgramTitle.h"
#include "ProgramIcons.h"
#include "SaveFile.h"
#include "WholeText.h"
#include "Settings.h"
#include "XanDataMU.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

namespace {

// An exception no operation caught ends in a message box with its text;
// nothing is thrown through the event loop.
class TTarsilApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* e) override
    {
        try {
            return QApplication::notify(receiver, e);
        } catch (const std::exception& ex) {
            ShowExceptionBox(activeWindow(), ex);
            return false;
        }
    }
};

void ReportInstallError(const QString& message)
{
    QMessageBox::critical(nullptr, ProgramTitle(), message);
}

int RunProgram(TTarsilApplication& app)
{
    TCursorsData cursors;
    TTarslDataModule dataModule;
    // Declared in reverse order of destruction: the main window goes
    // first, the start-up window (which stores its choice) after it.
    std::unique_ptr<TInitForm> initForm;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TCieczeForm> cieczeForm;
    std::unique_ptr<TAktProdPompForm> aktProdPompForm;
    std::unique_ptr<TPmpBuforForm> pmpBuforForm;
    std::unique_ptr<TOptionsForm> optionsForm;
    auto mainWindow = std::make_unique<TTarsilGlowneOkno>();
    initForm = std::make_unique<TInitForm>();
    aboutBox = std::make_unique<TAboutBox>();
    mainWindow->ShowAndInit(*initForm);
    // Without its liquids table the program still runs; "Ciecze" stays off.
    try {
        cieczeForm = std::make_unique<TCieczeForm>();
        mainWindow->SetCieczeForm(cieczeForm.get());
    } catch (const std::exception& e) {
        ShowExceptionBox(mainWindow.get(), e);
    }
    aktProdPompForm = std::make_unique<TAktProdPompForm>();
    aktProdPompForm->FillProducers();
    mainWindow->SetAktProdPompForm(aktProdPompForm.get());
    pmpBuforForm = std::make_unique<TPmpBuforForm>();
    mainWindow->SetPmpBuforForm(pmpBuforForm.get());
    optionsForm = std::make_unique<TOptionsForm>(initForm.get(), mainWindow.get());
    mainWindow->SetOptionsForm(optionsForm.get());
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    ProcessMemory::Configure();
    IgnoreFileSizeSignal();
    TTarsilApplication app(argc, argv);
    app.setWindowIcon(TarsilIcon()); // every window without its own shows it
    ShowWholeTexts(&app);
    if (!StartSettings(QCoreApplication::applicationDirPath(), &ReportInstallError))
        return 1;
    try {
        const int result = RunProgram(app);
        ReleaseSettings();
        return result;
    } catch (const std::exception& e) {
        ShowExceptionBox(nullptr, e);
        return 1;
    }
}
