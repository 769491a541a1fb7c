/*
 * Shares one scan of the sample makers across a suite and finds pumps by name, either as a
 * database row or in a task's search results. The suite set-up constructs saved_ before scanning,
 * and the tear-down releases it.
 */
#include "VelmSample.h"

#include "databases/DBPompy.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"

#include <QDir>

std::unique_ptr<TSavedMakers> VelmSampleTest::saved_;
TIniFile VelmSampleTest::settings_(QString{});

namespace {

QString Folder() { return QStringLiteral(TARSIL_BINARY_DIR "/data"); }

} // namespace

void VelmSampleTest::SetUpTestSuite()
{
    saved_ = std::make_unique<TSavedMakers>();
    ScanSampleMakers(Folder(), &settings_);
}

void VelmSampleTest::TearDownTestSuite() { saved_.reset(); }

void VelmSampleTest::SetUp()
{
    // A skip raised in SetUp keeps the test body from running without its data.
    if (!QDir(Folder()).exists())
        GTEST_SKIP() << "no sample data folder";
}

std::unique_ptr<TDBPompy> VelmSampleTest::VelmRow(const QString& name)
{
    auto db = std::make_unique<TDBPompy>(nullptr, Producenci.FindProducent(QStringLiteral("VELMR")));
    TDataSet* a = db->GetA();
    // The empty body leaves the cursor on the first match, or at Eof when no name matches.
    for (a->First(); !a->Eof() && a->FieldByName(QStringLiteral("NAZWA"))->AsString() != name; a->Next()) {}
    EXPECT_FALSE(a->Eof()) << name.toStdString();
    db->Prepare();
    return db;
}

bool ChoosePump(TStudZbiorVelmAbstrZad& task, const QString& name)
{
    // The loop reads the list of found pumps, so the search comes first.
    task.Search();
    for (int i = 0; i < task.GetPompaCount(); ++i)
        if (task.GetPompa(i)->GetNazwa() == name) {
            task.SetNumerWybranejPompy(i);
            return true;
        }
    return false;
}

QStringList FoundNames(TStudZbiorVelmAbstrZad& task)
{
    QStringList names;
    for (int i = 0; i < task.GetPompaCount(); ++i)
        names << task.GetPompa(i)->GetNazwa();
    // Sorted, so a comparison does not depend on the order of the search results.
    names.sort();
    return names;
}
