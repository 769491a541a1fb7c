#pragma once
// The generated sample data folder, scanned once per test program with the
// filter-group and working-area hooks in place and the program's JVW.INI as
// the settings file. False when the build has not written the folder.
bool ScanSampleData();
