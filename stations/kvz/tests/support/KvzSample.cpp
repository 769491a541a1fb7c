/*
 * Gives the Kvz tests a task backed by a data folder under the build tree. The suite setup fills
 * shared globals and scans the makers; each test then gets a new task in task_, which the pump
 * choosers design, fill and pick from by index. Without the folder a test is skipped before task_
 * is made, so the helpers count on SetUp having run to its end.
 */
#include "KvzSample.h"

#include "databases/DBPompy.h"
#include "hydraulics/ElemUnit.h"
#include "makers/Producenci.h"
#include "ProducerScan.h"
#include "pump/Pompa.h"
#include "Settings.h"
#include "Zx_DB.h"

#include <QDir>

TIniFile KvzSampleTest::settings_(QString{});

QString KvzSampleTest::Folder()
{
    return QStringLiteral(TARSIL_BINARY_DIR "/data");
}

void KvzSampleTest::SetUpTestSuite()
{
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    JvwIni = &settings_;
    BaseDir = Folder();
    // The maker list is global, so a later suite in the same process finds it filled and does not
    // scan again.
    if (Producenci.Count() == 0 && QDir(Folder()).exists())
        ScanProducers(Folder(), Producenci);
}

void KvzSampleTest::TearDownTestSuite()
{
    // Only the settings pointer is cleared; Producenci, BaseKindList and BaseDir keep their
    // values.
    JvwIni = nullptr;
}

void KvzSampleTest::SetUp()
{
    if (!QDir(Folder()).exists())
        GTEST_SKIP() << "no sample data folder";
    BaseDir = Folder();
    task_ = std::make_unique<TPPS_KvzZad>();
    SetKvzStation(*task_);
}

void SetKvzStation(TPPS_KvzZad& task)
{
    task.Rz_terenu = 100;
    task.Rz_dopl = 98;
    task.Rz_tlocz = 99;
    task.Rz_kolt = 104;
    task.WspHst = 0.01;
    task.Qs = 10;
}

bool KvzSampleTest::ChoosePump(const std::function<bool(const TPompa&)>& accept)
{
    task_->AutoDesign();
    task_->Search();
    // An empty accept takes index 0 when the search found a pump.
    for (int i = 0; i < task_->GetPompaCount(); ++i)
        if (!accept || accept(*task_->GetPompa(i))) {
            task_->SetNumerWybranejPompy(i);
            task_->CalcLevels();
            return true;
        }
    return false;
}

TProducent* KvzSampleTest::Kestrol()
{
    return Producenci.FindProducent(QStringLiteral("KESTR"));
}

void KvzSampleTest::ForEachRow(const std::function<void(TDBPompy&)>& fn)
{
    TDBPompy db(task_.get(), Kestrol());
    for (db.GetA()->First(); !db.Eof(); db.Next()) {
        db.Prepare();
        fn(db);
    }
}

bool KvzSampleTest::ChooseByName(const QString& name)
{
    task_->AutoDesign();
    bool found = false;
    ForEachRow([&](TDBPompy& db) {
        // ForEachRow cannot stop early, so the rows after a match are passed over here; of several
        // rows with one name the first wins.
        if (found || GetFieldStr(db.GetA(), QStringLiteral("NAZWA"), {}).trimmed() != name)
            return;
        task_->AddPompa(task_->CreatePompa(&db), &db);
        // Relies on the new pump standing last: with three pumps after the add, index 2 is chosen.
        task_->SetNumerWybranejPompy(task_->GetPompaCount() - 1);
        found = true;
    });
    if (found)
        task_->CalcLevels();
    return found;
}

TPNElem* Pipe(const QString& name, double l, double d)
{
    auto* e = new TPNElem;
    e->SetNazwa(name);
    e->Setl(l);
    e->Setd(d);
    e->Setk(0.00001);
    return e;
}
