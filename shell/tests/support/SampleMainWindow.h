#pragma once
// A test suite's main window started on the generated sample data: a copy
// of the build's JVW.INI in a temporary program folder, the start-up
// sequence run once for the suite. Tests are skipped when the build has
// not written the sample data.
#include <QSize>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class QTemporaryDir;
class TInitForm;
class TSavedMakers;
class TPompa;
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

    static TSavedMakers* saved;
    static QTemporaryDir* program;
    static TTarsilGlowneOkno* window;
    static TInitForm* initForm;
    QStringList messages;
};

// The main window at the size a 1600 x 1000 screen gives it, while this
// lives: child windows open at their own sizes as a user gets them.
class TUserScreenSize {
public:
    explicit TUserScreenSize(TTarsilGlowneOkno* window);
    ~TUserScreenSize();
    TUserScreenSize(const TUserScreenSize&) = delete;
    TUserScreenSize& operator=(const TUserScreenSize&) = delete;

private:
    TTarsilGlowneOkno* window_;
    QSize saved_;
};

// Marks the tasks of window's task windows saved, so that closing them
// asks nothing: text typed and not left goes with its window untaken.
void ForgetTaskChanges(TTarsilGlowneOkno* window);

// The pump of that name in the scanned sample maker, made as the program
// makes it (its class by OBJ_ID), the caller's to free; nullptr when the
// row is missing or its class is unknown.
TPompa* SamplePump(const QString& maker, const QString& name);

// What the main window asks its help viewer while this lives (the viewer
// comes back afterwards): the last help file and context.
class THelpRequests {
public:
    explicit THelpRequests(TTarsilGlowneOkno* window);
    ~THelpRequests();
    THelpRequests(const THelpRequests&) = delete;
    THelpRequests& operator=(const THelpRequests&) = delete;
    // "Pomoc" (F1) of the help menu.
    void AskHelp();

    QString path;
    int context = 0;

private:
    TTarsilGlowneOkno* window_;
    std::function<bool(const QString&, int, int)> saved_;
};
