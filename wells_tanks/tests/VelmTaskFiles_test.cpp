// The task files of the four sets: every property reads back as written
// (zeros too where the constructor sets another value), the pipelines, the
// chosen pump and its chosen motor; a damaged file is a read error.
#include "Stud_ZbCisnVelmZad.h"
#include "Stud_ZbOtwVelmZad.h"
#include "ZbiorVelmCisnZad.h"
#include "ZbiorVelmOtwZad.h"
#include "VelmSample.h"

#include "ClassRegistry.h"
#include "ElementOfLoss.h"
#include "Filer.h"
#include "PropInfo.h"
#include "databases/DBPompy.h"
#include "pump/Pompa.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// One row drives a whole round trip: the class to create, the pump and motor to choose in it, and
// the rated power expected after reading.
struct Case {
    const char* className;
    const char* pump;      // a pump with two motors
    const char* motor;     // its second motor
    double pn;             // rated power of that motor [kW]
};

const Case kCases[] = {
    {"TStud_ZbCisnVelmZad", "VGL 6-10", "V4-3.0", 3.0},
    {"TStud_ZbOtwVelmZad", "VGL 6-10", "V4-3.0", 3.0},
    {"TZbiorVelmCisnZad", "VZH 8-4", "V6-3.0", 3.0},
    {"TZbiorVelmOtwZad", "VZH 8-4", "V6-3.0", 3.0},
};

// Goes through the class registry by name, so one loop can serve all four sets. The cast gives
// null for an object of another type; the returned pointer owns the task.
std::unique_ptr<TStudZbiorVelmAbstrZad> Create(const char* className)
{
    return std::unique_ptr<TStudZbiorVelmAbstrZad>(
        qobject_cast<TStudZbiorVelmAbstrZad*>(CreateComponent(QString::fromLatin1(className))));
}

// Data of every kind: the duty point of the two-motor pump, its second
// motor, pipelines, tanks, and zeros where the constructor sets others.
void Fill(TStudZbiorVelmAbstrZad& task, const Case& c)
{
    if (auto* well = qobject_cast<TStudVelmAbstrZad*>(&task)) {
        SetWell(*well);
        well->SetQw(8);
        well->SetS_wod_praw(3);
        well->SetQ_wod_praw(6);
        well->SetDStudComboPos(3);
    } else {
        auto* tank = qobject_cast<TZbiorVelmAbstrZad*>(&task);
        SetTank(*tank);
        tank->SetA_zb1(2);
        tank->SetB_zb1(1.5);
        tank->SetQz1(3);
        tank->SetPozZ1min(1.5);
        tank->SetPozZ1max(2.5);
        tank->SetSterZb1(true);
    }
    ASSERT_TRUE(ChoosePump(task, c.pump)) << c.className;
    // The variants table's current row decides the motor: Locate moves it to the second one, then
    // ReadSilnik takes that row into the task. The assert after it proves the choice was taken.
    TTable* variants = task.GetWybranaPompa()->GetDB()->MotorVariants();
    ASSERT_NE(variants, nullptr);
    ASSERT_TRUE(variants->Locate(QStringLiteral("M_ID"), {QString::fromLatin1(c.motor)}));
    task.ReadSilnik();
    ASSERT_EQ(task.WybranySilnik, c.motor);
    // One known loss, 2.0 at a flow of 8, so the reading test can expect exactly one element and
    // dHAtQ(8) = 2.0.
    task.GetKopT()->ElList()->Add(ElementOfLoss(2.0, 8));
    task.SetK_energii(0);
    task.SetP0_ZbCisn_MPa(0.15);
    // Only the pressure sets fill this second pipeline; the reading test expects it to be stored
    // for them alone.
    if (task.IsZbCisn()) {
        task.GetKop_ZaZb()->ElList()->Add(ElementOfLoss(1.0, 8));
        task.SetP_ZalCisn_MPa(0.2);
        task.SetP_WylCisn_MPa(0.35);
        task.SetD_ZbCisn(0);
        task.SetZbiornikComboPos(0);
        task.SetRz_Troj(101);
    }
    if (auto* well = qobject_cast<TStudVelmAbstrZad*>(&task)) {
        well->SetProcLuzuStudni(0);
        well->SetKGruntuComboPos(0);
    }
    // The two open sets name their upper tank's values differently (Qz here, Qz2 below), so each
    // needs its own branch.
    if (auto* open = qobject_cast<TStud_ZbOtwVelmZad*>(&task)) {
        open->SetQz(2);
        open->SetA_zb(3);
        open->SetB_zb(2);
        open->SetPoziomMin(0.5);
        open->SetPoziomMax(1.8);
        open->SetSterZb2(true);
    }
    if (auto* open = qobject_cast<TZbiorVelmOtwZad*>(&task)) {
        open->SetQz2(2);
        open->SetA_zb2(3);
        open->SetB_zb2(2);
        open->SetPozZ2min(0.5);
        open->SetPozZ2max(1.8);
        open->SetSterZb2(true);
    }
}

} // namespace

class VelmTaskFiles : public VelmSampleTest {
protected:
    // Made anew for each test and removed with its files when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(VelmTaskFiles, EveryTaskReadsBackAsWritten)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.className);
        const auto task = Create(c.className);
        ASSERT_NE(task, nullptr);
        Fill(*task, c);
        if (HasFatalFailure())
            return;
        const QString file = dir_.filePath(QStringLiteral("%1.tbz").arg(c.className));
        task->SaveToFile(file);
        // The loader returns the base type, so the class of the object read is checked as well as
        // its values.
        std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
        auto* back = qobject_cast<TStudZbiorVelmAbstrZad*>(read.get());
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(back->metaObject()->className(), c.className);
        // Class properties are left out, as they hold objects belonging to each task; the pump and
        // the pipelines are compared by their contents below.
        for (const QMetaProperty& prop : PublishedProperties(task->metaObject()))
            if (PropKind(prop) != TPropKind::Class)
                EXPECT_EQ(prop.read(back), prop.read(task.get())) << prop.name();
        EXPECT_EQ(back->K_energii, 0);
        EXPECT_EQ(back->Qw, task->Qw);
        ASSERT_NE(back->GetWybranaPompa(), nullptr);
        EXPECT_EQ(back->GetWybranaPompa()->GetNazwa(), c.pump);
        EXPECT_EQ(back->WybranySilnik, c.motor);
        // Compared with the table's own figure, not with the written task, so a power wrong in
        // both would still show.
        EXPECT_EQ(back->PnSilnika, c.pn);
        EXPECT_EQ(back->DSilnika, task->DSilnika);
        ASSERT_TRUE(back->IsKopTStored());
        EXPECT_EQ(back->GetKopT()->ElList()->GetCount(), 1);
        EXPECT_NEAR(back->GetKopT()->dHAtQ(8), 2.0, 1e-9);
        EXPECT_EQ(back->IsKop_ZaZbStored(), task->IsZbCisn());
        EXPECT_DOUBLE_EQ(back->GetHw(), task->GetHw());
    }
}

TEST_F(VelmTaskFiles, DamagedFileIsAReadError)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.className);
        const auto task = Create(c.className);
        Fill(*task, c);
        if (HasFatalFailure())
            return;
        const QString file = dir_.filePath(QStringLiteral("uszkodzony.tbz"));
        task->SaveToFile(file);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Keeps the first two thirds, rounded down: 100 bytes become 66. ReadWrite opens without
        // emptying the file, so what remains is a genuine beginning of a task.
        ASSERT_TRUE(f.resize(f.size() * 2 / 3));
        f.close();
        // The unique_ptr frees the task should the load succeed after all and the expectation
        // fail.
        EXPECT_THROW(std::unique_ptr<TZadanie>(TZadanie::LoadFromFile(file)), EReadError);
    }
}
