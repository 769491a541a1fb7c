#include "SampleData.h"

#include "CatalogueFixture.h"
#include "IniFile.h"
#include "areas/ObszCharMgrU.h"
#include "makers/Producenci.h"
#include "search/FiltryPomp.h"
#include "Settings.h"

#include <QDir>

bool ScanSampleData()
{
    static bool scanned = false;
    const QString folder = QStringLiteral(TARSIL_BINARY_DIR "/data");
    if (!QDir(folder).exists())
        return false;
    if (scanned)
        return true;
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    static TIniFile settings{QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI")};
    JvwIni = &settings;
    FiltryPomp().Load(settings);
    HookFilterGroups();
    HookWorkingAreas();
    ScanMakers(folder, Producenci);
    scanned = true;
    return true;
}
