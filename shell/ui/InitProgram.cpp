/*
 * Runs the start-up steps behind the start-up window, and reads the settings they depend on.
 * InitProgram shows the window, has LoadAll do the loading, then waits on the window if it is
 * still showing. LoadAll reads through JvwIni, so the settings must be in place before InitProgram
 * is called.
 */
#include "InitProgram.h"

#include "areas/ObszCharMgrU.h"
#include "IniFile.h"
#include "IniFrmUn.h"
#include "Jednostka.h"
#include "ProducerScan.h"
#include "makers/Producenci.h"
#include "search/FiltryPomp.h"
#include "Settings.h"
#include "TextTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QLibraryInfo>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <memory>

QString ApplicationHelpFile;

namespace {

void LoadAll(TInitForm& initForm)
{
    const QString language = JvwIni->ReadString(QStringLiteral("Opcje"), QStringLiteral("Język"), QStringLiteral("PL"));
    LoadLanguage(language);
    LoadQtTranslations(language);
    LoadUnits(*JvwIni);
    ApplicationHelpFile = ProgramDir + QStringLiteral("hlp/Tarsil.chm");
    QCoreApplication::processEvents();
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    // The descriptions read by the scan mark filter groups and register areas.
    FiltryPomp().Load(*JvwIni);
    HookFilterGroups();
    HookWorkingAreas();
    TScanFeedback feedback;
    // Each maker the scan reports becomes a line in the start-up window at once.
    feedback.Added = [&initForm](TProducent* maker) { initForm.AddProducer(maker); };
    feedback.ProcessMessages = [] { QCoreApplication::processEvents(); };
    ScanProducers(BaseDir, Producenci, feedback);
}

} // namespace

bool LoadQtTranslations(const QString& languageCode)
{
    // The pointer turns null when the application deletes its translator, so a later call does not
    // delete it again.
    static QPointer<QTranslator> loaded; // the application owns it
    if (loaded) {
        // The former translator goes before the new one is tried, so a failed load leaves neither
        // installed.
        QCoreApplication::removeTranslator(loaded);
        delete loaded;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + languageCode.toLower(),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    loaded = translator.release();
    loaded->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(loaded);
    return true;
}

void InitProgram(TInitForm& initForm)
{
    initForm.SetCursor(Qt::WaitCursor);
    // Loading lets events run, so an enabled button could hide the window halfway through.
    initForm.OKBtn->setEnabled(false);
    initForm.show();
    try {
        LoadAll(initForm);
    } catch (const std::exception&) {
        initForm.hide();
        initForm.SetCursor(Qt::ArrowCursor);
        return;
    }
    initForm.OKBtn->setEnabled(true);
    // Read only after the loading, so a tick changed meanwhile counts.
    if (!initForm.WaitCheck->isChecked())
        initForm.hide();
    initForm.SetCursor(Qt::ArrowCursor);
    // Ends when "Ok" hides the window, but also when the window loses activation.
    // WaitForMoreEvents sleeps between events instead of spinning.
    while (initForm.isVisible() && initForm.isActiveWindow())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Exceptions of types other than the two caught here pass on to the caller.
bool StartSettings(const QString& programDir, const std::function<void(const QString&)>& report)
{
    try {
        InitSettings(programDir);
        return true;
    } catch (const IniException&) {
        report(QStringLiteral("Aplikacja źle zainstalowana"));
        return false;
    } catch (const Exception& e) {
        report(e.Message()); // a JVW.INI that cannot be read
        return false;
    }
}
