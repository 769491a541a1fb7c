#pragma once
// A test suite's main window started on the generated sample data: a copy
// of the build's JVW.INI in a temporary program folder, the start-up
// sequence run once for the suite. Tests are skipped when the build has
// not written the sample data.
#include <QStringList>
#include <gtest/gtest.h>

class QTemporaryDir;
class TInitForm;
class TTarsilGlowneOkno;

class SampleMainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // Skips without sample data; messages of the main window are collected.
    void SetUp() override;
    // Closes every child window unasked (their tasks count as saved) and
    // lets the closed tasks go.
    static void CloseChildWindows();

    static QTemporaryDir* program;
    static TTarsilGlowneOkno* window;
    static TInitForm* initForm;
    QStringList messages;
};
