// Every pump of the generated sample data folder through the pump model:
// the class registry, every stored curve kind and the pump's stream. Skipped
// when the build has not written the folder.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "ComponentStream.h"
#include "databases/DBPompy.h"
#include "curvekinds/FuncCharData.h"
#include "IPumpCharSel.h"
#include "pump/Pompa.h"
#include "pump/PompaReg.h"
#include "pump/RegCharData.h"
#include "makers/Producenci.h"
#include "Settings.h"
#include "DutyPointSel.h"

#include <QBuffer>
#include <QDir>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Classes this program does not register here: pressure sets (another
// unit's) and the sample's pump of a class no unit knows.
const QSet<QString> kClassesOfOtherUnits = {"ZHR", "REG_X"};
const QSet<QString> kRegulatedClasses = {"REG_D", "REG_N", "REG_K"};

// The curve kinds of the current pump's records, each loaded once.
void LoadCurveRecords(TDBPompy& db, QSet<QString>& kinds)
{
    for (db.FirstH(); !db.EofH(); db.NextH()) {
        const QString kind = db.GetH()->FieldByName("H_MET")->AsString().trimmed().toUpper();
        std::unique_ptr<TPompCharData> data(CreateCharDataOfKind(kind, nullptr));
        if (!data)
            continue;
        data->LoadFromDataSet(db.GetH());
        kinds.insert(kind);
        if (auto* f = qobject_cast<TFuncCharData*>(data.get())) {
            const double mid = (f->GetQMin() + f->GetQMax()) / 2;
            EXPECT_TRUE(std::isfinite(f->GetH(mid))) << kind.toStdString();
            EXPECT_GT(f->GetHMax(), 0) << kind.toStdString();
        } else {
            EXPECT_GT(data->GetQMax(), 0) << kind.toStdString();
        }
    }
}

// A regulated pump: its family loads, and a duty point a little below the
// middle of its highest member is placed between two members (or rejected
// by the outline) with a regulation value inside the family's.
void CheckRegulatedPump(TPompa* pump, const QString& key, int& adjusted)
{
    ASSERT_NE(qobject_cast<TPompaReg*>(pump), nullptr) << key.toStdString();
    auto* family = qobject_cast<TRegCharData*>(pump->GetCharData());
    ASSERT_NE(family, nullptr) << key.toStdString();
    family->EnsureMembers();
    ASSERT_GE(family->GetCurveCount(), 2) << key.toStdString();
    const int last = family->GetCurveCount() - 1;
    TSZCharData* top = family->GetCurve(last);
    const double q = (top->GetQMin() + top->GetQMax()) / 2;
    auto* sel = new TDutyPointSel(q, 0.95 * top->GetH(q));
    sel->AddRef();
    double qr = 0, hr = 0;
    if (pump->FindWorkPoint(sel, qr, hr)) {
        EXPECT_GE(family->GetAdjustedR(), family->GetRegValue(0) - 1e-6) << key.toStdString();
        EXPECT_LE(family->GetAdjustedR(), family->GetRegValue(last) + 1e-6) << key.toStdString();
        EXPECT_GT(pump->Pr, 0) << key.toStdString();
        ++adjusted;
    }
    sel->Release();
}

TEST(SampleDataPumpsTest, EveryPumpOfTheSampleMakers)
{
    const QString folder = QStringLiteral(TARSIL_BINARY_DIR "/data");
    if (!QDir(folder).exists())
        GTEST_SKIP() << "no sample data folder";
    const TSavedMakers saved;
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    ScanMakers(folder, Producenci);
    QSet<QString> kinds;
    int plain = 0, streamed = 0, regulated = 0, adjusted = 0;
    for (int i = 0; i < Producenci.Count(); ++i) {
        TProducent* maker = Producenci.GetProducent(i);
        if (!maker->GetBaseInfo("PUMPS"))
            continue;
        TDBPompy db(nullptr, maker);
        bool streamOne = true;
        for (db.GetA()->First(); !db.Eof(); db.Next()) {
            std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, &db));
            const QString key = db.GetA()->FieldByName("OBJ_ID")->AsString().trimmed().toUpper();
            LoadCurveRecords(db, kinds);
            if (kRegulatedClasses.contains(key)) {
                CheckRegulatedPump(pump.get(), key, adjusted);
                ++regulated;
                continue;
            }
            if (kClassesOfOtherUnits.contains(key)) {
                EXPECT_EQ(pump, nullptr) << key.toStdString();
                continue;
            }
            ASSERT_NE(pump, nullptr) << key.toStdString();
            ++plain;
            if (!streamOne || !qobject_cast<TFuncCharData*>(pump->GetCharData()))
                continue;
            streamOne = false;
            pump->AttachDBCopy(&db);
            pump->Qr = pump->GetQn();
            QBuffer buffer;
            buffer.open(QIODevice::ReadWrite);
            WriteComponent(buffer, pump.get());
            buffer.seek(0);
            std::unique_ptr<TComponent> back(ReadComponent(buffer));
            auto* read = qobject_cast<TPompa*>(back.get());
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->GetNazwa(), pump->GetNazwa());
            EXPECT_EQ(read->Qr, pump->Qr);
            EXPECT_NEAR(read->GetH(pump->GetQn()), pump->GetH(pump->GetQn()), 1e-9);
            ++streamed;
        }
    }
    EXPECT_GT(plain, 0);
    EXPECT_GT(streamed, 0);
    EXPECT_GT(regulated, 0);
    EXPECT_GT(adjusted, 0);
    EXPECT_TRUE(kinds.contains("LZ"));
    EXPECT_TRUE(kinds.contains("SZ"));
    EXPECT_TRUE(kinds.contains("P3"));
    EXPECT_TRUE(kinds.contains("B4"));
}

} // namespace
