#pragma once
// The generated sample data folder for the Halv tests: the makers scanned
// into Producenci, JVW.INI settings and the data folder as BaseDir.
#include "IniFile.h"

#include <QString>
#include <gtest/gtest.h>

class TPPS_HalvZad;

// The elevations, inflow and manual sewage design the sample tests share.
void SetSewageStation(TPPS_HalvZad& task);

class HalvSampleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static QString Folder();
    void SetUp() override;

    static TIniFile settings_;
};
