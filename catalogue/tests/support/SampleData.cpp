/*
 * Sets up the global settings, hooks and makers' list for tests on generated sample data; the
 * hooks go in once, the makers only when absent.
 */
#include "SampleData.h"

#include "CatalogueFixture.h"
#include "IniFile.h"
#include "areas/ObszCharMgrU.h"
#include "makers/Producenci.h"
#include "search/FiltryPomp.h"
#include "SavedMakers.h"
#include "Settings.h"

#include <QDir>

bool ScanSampleData()
{
    const QString folder = QStringLiteral(TARSIL_BINARY_DIR "/data");
    if (!QDir(folder).exists())
        return false;
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    static TIniFile settings{QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI")};
    // Set on every call, as a TSavedMakers guard may have nulled it since.
    JvwIni = &settings;
    static const bool hooked = [] {
        FiltryPomp().Load(settings);
        HookFilterGroups();
        HookWorkingAreas();
        return true;
    }();
    if (!HasMakersOf(folder))
        ScanMakers(folder, Producenci);
    return hooked;
}
