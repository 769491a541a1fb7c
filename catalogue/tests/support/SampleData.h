#pragma once
// The generated sample data folder scanned into the makers' list unless it
// is in already, with the filter-group and working-area hooks in place and
// the program's JVW.INI as the settings file. False when the build has not
// written the folder.
bool ScanSampleData();
