// The Pelv task on the generated sample data: the search takes only the
// Pelvon pumps on a guide-rail coupling, a chosen pump gives the results of
// one to three pumps and its riser and tank, and a pump model without tanks
// is reported. Skipped when the build has not written the folder.
#include "PPS_PelvZad.h"

#include "databases/DBPompy.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "pump/Pompa.h"
#include "Settings.h"
#include "Zx_DB.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

void ScanSampleMakers(const QString& dir)
{
    const QDir root(dir);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir sub(root.filePath(folder));
        for (const QString& name : sub.entryList({QStringLiteral("*.vux")}, QDir::Files))
            Producenci.AddProducent(
                TProducent::CreateFromIni(std::make_unique<TIniFile>(sub.filePath(name)), &Producenci, sub.path()));
    }
}

class PelvSample : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        JvwIni = &settings_;
        if (Producenci.Count() == 0 && QDir(Folder()).exists())
            ScanSampleMakers(Folder());
    }
    static void TearDownTestSuite() { JvwIni = nullptr; }
    static QString Folder() { return QStringLiteral(TARSIL_BINARY_DIR "/data"); }

    void SetUp() override
    {
        if (!QDir(Folder()).exists())
            GTEST_SKIP() << "no sample data folder";
        task_.Rz_terenu = 100;
        task_.Rz_dopl = 97;
        task_.Rz_tlocz = 98;
        task_.Rz_kolt = 104;
        task_.WspHst = 0.01;
        task_.Qs = 15;
        task_.AutoDesign(true);
        task_.Search();
        ASSERT_EQ(task_.State, zspsWyniki);
    }

    // A found pump whose model the pump-model table does not list; the
    // search is repeated for larger inflows until one turns up.
    int FindPumpWithoutTanks()
    {
        task_.SetRegNZezw(true); // the PVR pumps are speed-regulated
        for (double qs : {15.0, 40.0, 80.0, 120.0}) {
            task_.Qs = qs;
            task_.AutoDesign(true);
            task_.Search();
            for (int i = 0; i < task_.GetPompaCount(); ++i)
                if (PelvRules::FindZbiornikForPump(task_.GetPompa(i)->GetNazwa(), 2).isEmpty())
                    return i;
        }
        return -1;
    }

    static TIniFile settings_;
    TPPS_PelvZad task_;
};

TIniFile PelvSample::settings_{QString()};

} // namespace

TEST_F(PelvSample, SearchTakesOnlyCoupledPelvonPumps)
{
    ASSERT_GT(task_.GetPompaCount(), 0);
    for (int i = 0; i < task_.GetPompaCount(); ++i) {
        TPompa* pump = task_.GetPompa(i);
        EXPECT_EQ(pump->Producent()->GetIdent(), "PELVON");
        EXPECT_EQ(GetFieldStr(pump->GetDB()->GetA(), "ID7", {}).trimmed(), "Zaczep");
        EXPECT_NE(pump->GetNazwa(), "PVS 65-200/4"); // decoys
        EXPECT_NE(pump->GetNazwa(), "PVS 80-160/4");
    }
}

TEST_F(PelvSample, ChosenPumpGivesThreeColumnsRiserAndItsTank)
{
    int index = -1;
    for (int i = 0; i < task_.GetPompaCount() && index < 0; ++i)
        if (!PelvRules::FindZbiornikForPump(task_.GetPompa(i)->GetNazwa(), 2).isEmpty())
            index = i;
    ASSERT_GE(index, 0);
    task_.SetNumerWybranejPompy(index);
    const TPelvWyniki& w = task_.Wyniki();
    ASSERT_TRUE(w.duty[0].found());
    EXPECT_GE(w.Qr(1), task_.Qwp * 0.999);
    for (int n = 1; n <= 3; ++n)
        if (w.duty[size_t(n - 1)].found()) {
            EXPECT_NEAR(w.Qc(n), n * w.Qr(n), 1e-9);
            EXPECT_NEAR(w.Qpio[size_t(n - 1)], w.Qr(n), 1e-12);
        }
    const TPompa* pump = task_.GetSelectedPompa();
    EXPECT_EQ(task_.TypZbStr, PelvRules::FindZbiornikForPump(pump->GetNazwa(), 2));
    const double parn2 = GetFieldFloat(pump->GetDB()->GetG(), "PARN2", -1);
    EXPECT_EQ(task_.PionPos, PelvRules::PionPosForDn(parn2));
    EXPECT_GT(task_.HMinDB, 0);
    EXPECT_NEAR(task_.GetQw(), 1.2 * task_.Qs, 1e-9); // restored after the duty points
    EXPECT_TRUE(task_.IsZbiornikOK());
    // The pump outline stands in the tank.
    int outlines = 0;
    for (TPPS_PelvEl* el : task_.Zbiornik()->Elements)
        outlines += dynamic_cast<TPPSPelvElPompa*>(el) != nullptr;
    EXPECT_EQ(outlines, 1);
}

TEST_F(PelvSample, PumpModelWithoutTanksIsReportedInManualDesign)
{
    const int index = FindPumpWithoutTanks();
    ASSERT_GE(index, 0);
    task_.AutomatycznyDoborZbiornika = false;
    task_.SetNumerWybranejPompy(index);
    try {
        task_.IsZbiornikOK();
        FAIL() << "no error";
    } catch (const EPelvZbiornikError& e) {
        EXPECT_EQ(e.Message(), "Do pompy nie przypisano zbiornika");
    }
}
