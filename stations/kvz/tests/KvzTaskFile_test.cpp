// The Kvz task file: a task with its pump, riser and discharge pipeline
// reads back equal, user zeros stay zero, an older file's single inflow
// angle sets inflow 1, an unreadable riser leaves the task without one.
#include "KvzSample.h"

#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "PropInfo.h"
#include "pump/Pompa.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using KvzTaskFile = KvzSampleTest;

// LoadFromFile hands back a plain TZadanie, so the cast decides who owns it. When it succeeds,
// read lets go and the returned pointer takes over; when it fails, read still deletes what was
// loaded and the caller gets null, so a caller asserts the result before using it.
std::unique_ptr<TPPS_KvzZad> SaveAndLoad(TPPS_KvzZad& task, const QString& path)
{
    task.SaveToFile(path);
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(path));
    auto* kvz = qobject_cast<TPPS_KvzZad*>(read.get());
    if (kvz)
        read.release();
    return std::unique_ptr<TPPS_KvzZad>(kvz);
}

// Replaces the bytes from by to in the file, exactly once.
void PatchFile(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // A count other than 1 stops here with the file untouched, since replace would change each
    // match it finds. The assertion leaves this helper alone, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(bytes.count(from), 1);
    bytes.replace(from, to);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The diameter is in metres: 0.08 is the 80 mm of the name, and GetPionDw is expected to give the
// same 0.08 back.
TStdElem* Riser()
{
    auto* e = new TStdElem;
    e->SetNazwa(QStringLiteral("Pion DN80"));
    e->Setd(0.08);
    e->Setl(1);
    e->SetLambdaVal(4);
    return e;
}

} // namespace

TEST_F(KvzTaskFile, TaskWithPumpRiserAndPipelineReadsBackEqual)
{
    ASSERT_TRUE(ChoosePump());
    task_->SetPionElem(Riser());
    auto* pipe = new TPNElem;
    pipe->SetNazwa(QStringLiteral("Rura PE 110"));
    pipe->Setl(120);
    pipe->Setd(0.0968);
    task_->GetKopTlocz()->ElList()->Add(pipe);
    task_->RodzajPPS = TPPS_KvzZad::ppsDeszcz;
    task_->KatNapl_1 = 0;
    task_->H2 = 0;
    task_->LRozdziel = 0;
    task_->RysZ_CzyRysPozMin = false;
    task_->CzyDopl3 = true;
    task_->TypDrd3 = 5;
    task_->SetTypPio(9); // only stored
    QTemporaryDir dir;
    const std::unique_ptr<TPPS_KvzZad> read = SaveAndLoad(*task_, dir.filePath(QStringLiteral("kvz.tbz")));
    ASSERT_TRUE(read);
    // Going through the meta-object covers a property published later without a change here.
    // Properties of kind Class are skipped; the riser, the pipe and the pump are compared by their
    // own values below.
    for (const QMetaProperty& prop : PublishedProperties(&TPPS_KvzZad::staticMetaObject)) {
        if (PropKind(prop) == TPropKind::Class)
            continue;
        EXPECT_EQ(prop.read(read.get()), prop.read(task_.get())) << prop.name();
    }
    EXPECT_DOUBLE_EQ(read->KatNapl_1, 0) << "a user's zero stays zero";
    EXPECT_EQ(read->GetPionNazwa(), "Pion DN80");
    EXPECT_DOUBLE_EQ(read->GetPionDw(), 0.08);
    EXPECT_EQ(read->GetRuraNazwa(1), "Rura PE 110");
    EXPECT_DOUBLE_EQ(read->GetTloczDlug(), 120);
    ASSERT_NE(read->GetSelectedPompa(), nullptr);
    EXPECT_EQ(read->GetSelectedPompa()->GetNazwa(), task_->GetSelectedPompa()->GetNazwa());
}

TEST_F(KvzTaskFile, OlderFileWithOneInflowAngleSetsInflowOne)
{
    task_->KatNapl_1 = 123;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stary.tbz"));
    task_->SaveToFile(path);
    // The older name of the property, its length byte first.
    ASSERT_NO_FATAL_FAILURE(PatchFile(path, QByteArray("\x09KatNapl_1"), QByteArray("\x07KatNapl")));
    // The file no longer holds KatNapl_1 as a property, so 123 has to arrive through KatNapl. Nine
    // characters became seven, hence the new length byte.
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(path));
    auto* kvz = qobject_cast<TPPS_KvzZad*>(read.get());
    ASSERT_NE(kvz, nullptr);
    EXPECT_DOUBLE_EQ(kvz->KatNapl_1, 123);
}

TEST_F(KvzTaskFile, UnreadableRiserLeavesTheTaskWithoutOne)
{
    // The riser must be the one TStdElem in the file, or the count in PatchFile fails.
    task_->SetPionElem(Riser());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pion.tbz"));
    task_->SaveToFile(path);
    // The riser's class becomes one nobody registered (same length).
    ASSERT_NO_FATAL_FAILURE(PatchFile(path, "TStdElem", "TXyzElem"));
    // An unknown class may cost the riser, not the whole file: the load still has to give a
    // station, and its riser values then read 0.
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(path));
    auto* kvz = qobject_cast<TPPS_KvzZad*>(read.get());
    ASSERT_NE(kvz, nullptr);
    EXPECT_EQ(kvz->PionElem(), nullptr);
    EXPECT_DOUBLE_EQ(kvz->GetPionDw(), 0);
    EXPECT_DOUBLE_EQ(kvz->GetPionWsp(), 0);
}
