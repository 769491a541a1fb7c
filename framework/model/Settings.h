#pragma once
// Program-wide settings every part reads: where the program and its data
// live, the settings file JVW.INI held in memory, the per-user settings and
// the version text. Set up once before the first window, released after the
// last one.
#include "Exception.h"

#include <QString>

class TIniFile;
class QSettings;

// JVW.INI missing or unreadable; carries no message, the start-up reports it.
TARSIL_EXCEPTION(IniException, Exception);

extern QString ProgramDir;   // folder of the program file, ending with "/"
extern QString PicturesDir;  // ProgramDir + "bmp/"
extern QString JvwIniPath;   // ProgramDir + "JVW.INI"
// JVW.INI in memory: every read and write of the run goes here; it reaches
// the disk only in ReleaseSettings.
extern TIniFile* JvwIni;
// The per-user key "\Software\VUX\Tarsil" (child groups "Forms", "Settings").
extern QSettings* SettingsRegistry;
extern QString BaseDir;      // the makers' data folder, without its final separator
extern QString VersionText;
extern QString BaseKindList; // "/PUMPS/PIPES/MOTORS/TANKS/", set by the start-up

// Whether pump and motor cards open beside their browser in one host
// window; kept under "Settings" in the per-user settings
// (DockedPresentation), false by default and without per-user settings.
bool DockedPresentation();
void SetDockedPresentation(bool docked);

// Opens the per-user settings, fixes the folders, reads JVW.INI from
// programDir (IniException when it is missing or unreadable) and builds
// the version text.
void InitSettings(const QString& programDir);
// The same for the folder of the running program.
void InitSettings();
// Writes JvwIni back to JVW.INI (through a temporary file, so a failure
// never leaves it half-written) and closes the per-user settings.
void ReleaseSettings();
