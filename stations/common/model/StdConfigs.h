#pragma once
// The maker's standard station configurations (its TANKS table): a pump is
// looked up step by step with its pump count, tank type and riser size, so
// that the first missing key names why the configuration is not standard.
#include <QString>

struct TStdConfigKey {
    QString pump;     // TYP_POMPY
    int pumps = 1;    // LICZ_POMP
    QString tank;     // TYP_ZB
    int riserMm = 0;  // PRZYLACZE
};

struct TStdConfigAnswer {
    bool found = false;
    bool tableMissing = false; // the maker has no TANKS base or no file of it
    QString reason; // why not; empty when the maker's table file is missing
    int row = -1;   // record number of the match
};

// The TANKS table file of the maker; empty (reason set) without that base.
QString StdConfigsPath(const QString& producerKey, QString* reason);
TStdConfigAnswer FindStdConfig(const QString& producerKey, const TStdConfigKey& key);
