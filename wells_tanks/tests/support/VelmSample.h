#pragma once
// The generated sample makers for the Velm tests, the Velm pump database
// positioned on a named row, the set-ups of the four tasks the tests share
// and a half-hour run read back as its records.
#include "SavedMakers.h"
#include "IniFile.h"
#include "StudZbVelmSymul.h"
#include "VelmSetups.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

class TDBPompy;
class TStudZbiorVelmAbstrZad;

class VelmSampleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The Velm pump database on the row of that name.
    static std::unique_ptr<TDBPompy> VelmRow(const QString& name);

    static std::unique_ptr<TSavedMakers> saved_;
    static TIniFile settings_;
};

// Searches and chooses the found pump of that name; false when not found.
bool ChoosePump(TStudZbiorVelmAbstrZad& task, const QString& name);
// The names of the found pumps.
QStringList FoundNames(TStudZbiorVelmAbstrZad& task);

// One run from time 0 to the end of the window, without the timer.
template <class Vals>
QList<const Vals*> RunWindow(TStudZbVelmSymul& sym)
{
    sym.Start();
    while (sym.IsRunning())
        sym.Step();
    QList<const Vals*> records;
    for (auto* n = sym.GetNodes().First(); n; n = sym.GetNodes().Next(n))
        records << static_cast<const Vals*>(n->Values.get());
    return records;
}
