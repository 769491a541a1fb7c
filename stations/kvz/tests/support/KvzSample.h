#pragma once
// The generated sample data folder for the Kvz tests: the makers scanned
// into Producenci, the data folder as BaseDir, and a sewage task on shared
// elevations.
#include "IniFile.h"
#include "PPS_KvzZad.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TDBPompy;
class TPNElem;
class TPompa;
class TProducent;

// Ground 100, inflow 1 at 98, discharge leaving at 99 to a well at 104,
// Qs 10 m3/h of sewage.
void SetKvzStation(TPPS_KvzZad& task);
// A smooth pipe of a friction formula, l and d in metres.
TPNElem* Pipe(const QString& name, double l, double d);

class KvzSampleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static QString Folder();
    void SetUp() override;

    // Designs, searches and chooses the first pump found whose name passes
    // accept; false when there is none.
    bool ChoosePump(const std::function<bool(const TPompa&)>& accept = {});
    // Designs, then adds the pump of the maker's row named name to the
    // found list, chooses it and works out the levels and duty points.
    bool ChooseByName(const QString& name);
    // Calls fn with the maker's pump table on each row in turn.
    void ForEachRow(const std::function<void(TDBPompy&)>& fn);
    static TProducent* Kestrol();

    std::unique_ptr<TPPS_KvzZad> task_;

private:
    static TIniFile settings_;
};
