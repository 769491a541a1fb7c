#pragma once
// The generated sample data for the Halv universal system tests: makers
// scanned into Producenci and pumps of the maker HALV taken from it.
#include "IniFile.h"

#include <QString>
#include <gtest/gtest.h>

class TPompa;

class HalvUniSampleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static QString Folder();

    static TIniFile settings_;
};

// A pump on its own copy of the rows: the index-th HALV pump with curves of
// Q (no OBJ_ID) among the makers scanned; nullptr when there are not that
// many.
TPompa* SampleHalvPump(int index = 0);
