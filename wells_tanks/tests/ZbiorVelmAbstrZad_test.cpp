// The tank sets: units for tanks only, the NPSH in the tank, the volumes,
// and half-hour runs of both simulations with their switching rules.
#include "ZbiorVelmCisnZad.h"
#include "ZbiorVelmOtwZad.h"
#include "Stud_ZbCisnVelmZad.h"
#include "Stud_ZbOtwVelmZad.h"
#include "VelmSample.h"

#include "pump/Pompa.h"

namespace {

// Remembers every pump that reaches the duty-point test.
class TWatchedTank : public TZbiorVelmOtwZad {
public:
    bool AcceptPompa(TPompa* pompa) override
    {
        Judged << pompa->GetNazwa();
        return TZbiorVelmOtwZad::AcceptPompa(pompa);
    }
    QStringList Judged;
};

// Index of the first record from which on the pump delivers, or -1.
template <class Vals>
int FirstDelivering(const QList<const Vals*>& records)
{
    for (int i = 0; i < records.size(); ++i)
        if (records[i]->QPompy > 0)
            return i;
    return -1;
}

} // namespace

TEST(ZbiorVelmAbstrZad, TankVolumesAndDerivedDepths)
{
    TZbiorVelmOtwZad task;
    task.SetA_zb2(2);
    task.SetB_zb2(2);
    task.SetPozZ2min(1);
    task.SetPozZ2max(3);
    EXPECT_EQ(task.GetVUzyteczna2(), 8);
    EXPECT_EQ(task.GetVZb2(), 12);
    task.SetA_zb1(2);
    task.SetB_zb1(3);
    task.SetPozZ1min(1);
    task.SetPozZ1max(2.5);
    EXPECT_EQ(task.GetVZb1(), 15);
    EXPECT_EQ(task.GetVUzyteczna1(), 9);
    task.SetRz_ter(100);
    task.SetZ_pompy(4);
    task.SetHg_s(2);
    task.SetHg_t(15);
    EXPECT_EQ(task.Rz_pompy, 96);
    EXPECT_EQ(task.GetRz_cieczy(), 98);
    EXPECT_EQ(task.Rz_kolT, 115);
    EXPECT_EQ(task.GetHgeo(), 17);
    EXPECT_FALSE(task.IsStudnia());
    EXPECT_TRUE(task.NeedsPlaszcz());
}

using VelmTank = VelmSampleTest;

TEST_F(VelmTank, OnlyTankUnitsReachTheDutyPoint)
{
    TWatchedTank task;
    SetTank(task);
    task.Search();
    EXPECT_EQ(FoundNames(task), (QStringList{"VZH 6-4", "VZH 8-4"}));
    EXPECT_FALSE(task.Judged.isEmpty());
    // The tank units are the VZH sizes; "VZH 6-4S" is a unit of another kind.
    for (const QString& name : task.Judged)
        EXPECT_TRUE(name.startsWith(QLatin1String("VZH ")) && !name.endsWith(u'S')) << name.toStdString();
}

TEST_F(VelmTank, LowLevelControlTakesTheNpshAtItsLevelAtAnyFlow)
{
    TZbiorVelmOtwZad task;
    SetTank(task);
    task.Search();
    ASSERT_EQ(task.GetPompaCount(), 2);
    task.SetHg_s(1.5);
    task.SetPozZ1max(2);
    const double atLevel = task.CalcNPSHu(100 - 2 - 96, task.Pbar);
    const double atSurface = task.CalcNPSHu(98.5 - 96, task.Pbar);
    for (int i = 0; i < 2; ++i) {
        task.SetSterZb1(true);
        EXPECT_DOUBLE_EQ(task.GetNPSHu(task.GetPompa(i)), atLevel) << i;
        task.SetSterZb1(false);
        EXPECT_DOUBLE_EQ(task.GetNPSHu(task.GetPompa(i)), atSurface) << i;
    }
    EXPECT_NE(task.GetPompa(0)->Qr, task.GetPompa(1)->Qr);
}

TEST_F(VelmTank, PressureVariantStartsAtTheCutInPressureItself)
{
    TZbiorVelmCisnZad task;
    SetTank(task);
    ASSERT_TRUE(ChoosePump(task, "VZH 6-4"));
    task.SetRz_Troj(115);
    task.SetPozZ1min(2);
    task.SetPozZ1max(3);
    task.SetP0_ZbCisn_MPa(0.25);
    task.SetP_ZalCisn_MPa(0.25);
    task.SetP_WylCisn_MPa(0.4);
    const auto records = RunWindow<TZbiorVelmCisnSymVals>(*task.GetSymul());
    ASSERT_EQ(records.size(), 901);
    ASSERT_EQ(records[15]->PZbior, records[15]->PMin);
    EXPECT_EQ(FirstDelivering(records), 15);
    EXPECT_EQ(records[15]->Time, 30);
    EXPECT_FALSE(records[15]->AlarmQ);
    EXPECT_EQ(records[15]->PozZ1min, -2);
}

TEST_F(VelmTank, OpenVariantStartsAtTheFirstStepAfter30Seconds)
{
    TZbiorVelmOtwZad task;
    SetTank(task);
    ASSERT_TRUE(ChoosePump(task, "VZH 6-4"));
    task.SetPozZ1min(1.5);
    task.SetPozZ1max(3);
    task.SetA_zb2(2);
    task.SetB_zb2(2);
    task.SetPozZ2min(1);
    task.SetPozZ2max(3);
    const auto records = RunWindow<TZbiorVelmOtwSymVals>(*task.GetSymul());
    ASSERT_EQ(FirstDelivering(records), 15);
    EXPECT_EQ(records[15]->Time, 30);
    EXPECT_NEAR(records[15]->HPompy, 16.5, 0.1);
    EXPECT_GT(records.back()->Poziom2, 1);
    EXPECT_EQ(records.back()->PozZ2max, 3);
    EXPECT_TRUE(records.back()->ZanurzenieOK);
}

// Stopped below PozZ1max, the pump waits for the surface to come back to
// PozZ1min instead of chattering at the low level.
TEST_F(VelmTank, PumpStoppedByLowLevelRestartsOnlyAtTheUpperLevel)
{
    TZbiorVelmOtwZad task;
    SetTank(task);
    ASSERT_TRUE(ChoosePump(task, "VZH 6-4"));
    SetSuctionTank(task);
    task.SetPozZ2min(1); // an open tank without area keeps its level: always "low"
    const auto records = RunWindow<TZbiorVelmOtwSymVals>(*task.GetSymul());
    int stops = 0, restarts = 0;
    for (int i = 16; i < records.size(); ++i) {
        const double depthBefore = -records[i - 1]->Poziom1;
        if (records[i - 1]->QPompy > 0 && records[i]->QPompy == 0) {
            ++stops;
            EXPECT_GT(depthBefore, 2.5) << records[i]->Time;
        } else if (records[i - 1]->QPompy == 0 && records[i]->QPompy > 0) {
            ++restarts;
            EXPECT_LE(depthBefore, 2.0) << records[i]->Time;
            EXPECT_GT(-records[i - 2]->Poziom1, 2.0) << records[i]->Time;
        }
    }
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(restarts, 1);
}

// Guards the sample data: the tank tasks found no pump at ordinary duty
// points, so their choice, simulation and report could not be used. Every
// Velm task finds several pumps at ordinary flows, against an open tank and
// a pressure tank.
TEST_F(VelmTank, EveryVelmTaskFindsSeveralPumpsAtOrdinaryFlows)
{
    TStud_ZbCisnVelmZad wellToPressure;
    TStud_ZbOtwVelmZad wellToOpen;
    TZbiorVelmCisnZad tankToPressure;
    TZbiorVelmOtwZad tankToOpen;
    TZbiorVelmOtwZad tankToHigherTank;
    for (TStudVelmAbstrZad* well : {static_cast<TStudVelmAbstrZad*>(&wellToPressure), static_cast<TStudVelmAbstrZad*>(&wellToOpen)})
        SetWell(*well);
    for (TZbiorVelmAbstrZad* tank : {static_cast<TZbiorVelmAbstrZad*>(&tankToPressure), static_cast<TZbiorVelmAbstrZad*>(&tankToOpen),
                                     static_cast<TZbiorVelmAbstrZad*>(&tankToHigherTank)})
        SetTank(*tank);
    tankToPressure.SetP_kolT_MPa(0.3);
    tankToHigherTank.SetRz_kolT(140);
    const QList<double> flows{2, 3, 5, 7.5, 10};
    const struct {
        const char* name;
        TStudZbiorVelmAbstrZad* task;
        QList<double> flows; // m3/h
    } tasks[] = {{"well to pressure tank", &wellToPressure, flows},
                 {"well to open tank", &wellToOpen, flows},
                 {"tank to pressure tank", &tankToPressure, flows},
                 {"tank to open tank", &tankToOpen, {2, 3, 5, 7.5}},
                 {"tank to a tank 40 m up", &tankToHigherTank, flows}};
    for (const auto& t : tasks)
        for (const double q : t.flows) {
            t.task->SetQw(q);
            t.task->Search();
            EXPECT_GE(t.task->GetPompaCount(), 2) << t.name << " at " << q << " m3/h";
        }
}
