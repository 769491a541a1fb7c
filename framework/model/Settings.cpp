/*
 * Fills and releases the global settings. InitSettings first drops the objects of an earlier call,
 * then sets the folders, loads JVW.INI and derives BaseDir and VersionText from what is ready by
 * then. ReleaseSettings writes the INI text back before both objects are deleted and their
 * pointers nulled.
 */
#include "Settings.h"

#include "IniFile.h"
#include "SysUtils.h"
#include "zx_sys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString ProgramDir;
QString PicturesDir;
QString JvwIniPath;
TIniFile* JvwIni = nullptr;
QSettings* SettingsRegistry = nullptr;
QString BaseDir;
QString VersionText;
QString BaseKindList;

namespace {

// "??" (or no value) names the program folder; the stored folder may use
// Windows separators and ends without its final one.
QString ReadBaseDir()
{
    QString dir = JvwIni->ReadString(QStringLiteral("Producenci"), QStringLiteral("DefaultPath"), QStringLiteral("??"));
    if (dir == u"??")
        dir = ProgramDir;
    dir.replace(u'\\', u'/');
    if (dir.endsWith(u'/'))
        dir.chop(1);
    return dir;
}

QString MakeVersionText()
{
    int major = 0, minor = 0, release = 0, build = 0;
    GetExeVersion(major, minor, release, build);
    return Format("%d.%d.%d %s %s  (kompilacja %d)", major, minor, release, QString(), QString(), build);
}

void ReleaseObjects()
{
    delete JvwIni;
    JvwIni = nullptr;
    delete SettingsRegistry;
    SettingsRegistry = nullptr;
}

} // namespace

bool DockedPresentation()
{
    return SettingsRegistry && SettingsRegistry->value(QStringLiteral("Settings/DockedPresentation"), false).toBool();
}

void SetDockedPresentation(bool docked)
{
    if (SettingsRegistry)
        SettingsRegistry->setValue(QStringLiteral("Settings/DockedPresentation"), docked);
}

void InitSettings(const QString& programDir)
{
    // Changes still held in an earlier JvwIni are dropped here, since only ReleaseSettings writes
    // them.
    ReleaseObjects();
    SettingsRegistry = new QSettings(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("VUX"), QStringLiteral("Tarsil"));
    ProgramDir = QDir(programDir).absolutePath() + u'/';
    PicturesDir = Format("%sbmp/", ProgramDir);
    JvwIniPath = ProgramDir + QStringLiteral("JVW.INI");
    // Tested before loading, so a missing file, or a folder of that name, raises IniException. The
    // per-user settings and folders are already set then, while JvwIni stays null.
    if (!QFileInfo(JvwIniPath).isFile())
        throw IniException(QString());
    try {
        JvwIni = new TIniFile(JvwIniPath);
    } catch (const EInOutError&) {
        throw IniException(QString()); // unreadable counts as missing
    }
    // Needs both JvwIni and ProgramDir, which is the fallback folder.
    BaseDir = ReadBaseDir();
    VersionText = MakeVersionText();
}

void InitSettings()
{
    InitSettings(QCoreApplication::applicationDirPath());
}

void ReleaseSettings()
{
    // The destructor runs after UpdateFile, on return as well as on an exception, so both objects
    // are deleted either way.
    struct Release {
        ~Release() { ReleaseObjects(); }
    } release; // also when writing fails
    if (JvwIni)
        JvwIni->UpdateFile();
}
