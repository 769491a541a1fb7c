// The pump model: creation through the pump-class registry, nominal data,
// keys, motor data, recalculation options, references through the IPump
// view, copies of its rows and the pump's component stream.
#include "CatalogueFixture.h"
#include "ClassRegistry.h"
#include "ComponentStream.h"
#include "databases/DBPompyCopy.h"
#include "FlowUnits.h"
#include "curvekinds/FuncCharData.h"
#include "IPump.h"
#include "IPumpCharSel.h"
#include "IniFile.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "PumpModelFixture.h"
#include "Settings.h"

#include <QBuffer>
#include <QPointer>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Adds nothing to TPompa but its own metaobject, which is how the tests tell that the registry or
// Clone picked this class and not the base.
class TTestPump : public TPompa {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TTestPump(TComponent* owner = nullptr) : TPompa(owner) {}
};

// Writes a component that is no database copy as its "DB" property.
class TBadDBPump : public TPompa {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBadDBPump(TComponent* owner = nullptr) : TPompa(owner) {}
    // The one method serves both writing and reading. A writer gets only the wrong "DB" property
    // below, while a reader goes through TPompa's own definitions, so the normal reading code
    // meets the bad content.
    void DefineProperties(TFiler* filer) override
    {
        if (!dynamic_cast<TWriter*>(filer)) {
            TPompa::DefineProperties(filer);
            return;
        }
        filer->DefineBinaryProperty(
            "DB", {},
            [](QIODevice& s) {
                // A complete, well-formed component stream of the wrong type: reading must fail on
                // the type, not on broken bytes.
                TPompWorkParam other;
                other.SetName("X");
                WriteComponent(s, &other);
            },
            true);
    }
};

const TClassRegistration<TBadDBPump> registerBad;
// The lambda runs during static initialisation, so "TST" is known before the first test asks for a
// pump. The bool only gives that call a constant to initialise.
const bool registerTest = [] {
    RegisterPumpClass<TTestPump>("TST");
    return true;
}();

// A system curve H = hg + c * q^2: with hg = 10 and c = 0.05, a flow of 10 needs a head of 10 +
// 0.05 * 100 = 15.
class TLineSel : public IPumpCharSel {
public:
    TLineSel(double hg, double c) : hg_(hg), c_(c) {}
    double GetSystemH(double q) override { return hg_ + c_ * q * q; }

private:
    double hg_, c_;
};

class PompaTest : public TMakerPumpsTest {
protected:
    // FlowUnit is global. gtest builds a new fixture object for each test, so setting it here
    // undoes whatever an earlier test left.
    PompaTest() : TMakerPumpsTest(QStringLiteral("PM"), &WritePumpModelMaker) { FlowUnit = 1; }
};

TEST_F(PompaTest, RegistryGivesThePumpClassOfTheRowOrNone)
{
    auto plain = Pump("PA");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->metaObject(), &TPompa::staticMetaObject);
    auto registered = Pump("PG");
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->metaObject(), &TTestPump::staticMetaObject);
    EXPECT_NE(Pump("PB"), nullptr);   // regulated ("REG_D"): registered by its own unit
    // A row whose class cannot be found gives null, with no fallback to a plain TPompa, so callers
    // must check the result.
    EXPECT_EQ(Pump("PC"), nullptr);
    TComponent owner;
    GoTo("PA");
    // A pump created with an owner is freed by that owner, hence the raw pointer; a unique_ptr
    // here would delete it twice.
    TPompa* owned = CreatePumpFromDB(&owner, db_.get());
    EXPECT_EQ(owned->Owner(), &owner);
}

TEST_F(PompaTest, NominalDataComesFromTheCopyOfTheRow)
{
    auto pump = Pump("PA");
    EXPECT_TRUE(pump->IsDetached());
    EXPECT_TRUE(pump->HasDB());
    EXPECT_EQ(pump->GetNazwa(), "PA");
    EXPECT_EQ(pump->GetQn(), 10);
    EXPECT_EQ(pump->GetHn(), 28);
    EXPECT_EQ(pump->GetPn(), 3);
    EXPECT_EQ(pump->GetQMin(), 4);
    EXPECT_EQ(pump->GetQMax(), 18);
    // A nominal value of its own, not read off the curve: at QMax 18 the curve gives 36 - 0.8 * 18
    // = 21.6.
    EXPECT_EQ(pump->GetH_QMax(), 20);
    EXPECT_EQ(pump->GetETAn(), 0);    // not taken from the table
    EXPECT_EQ(pump->GetNPSHn(), 0);
    EXPECT_EQ(pump->GetMasa(), 52.5);
    EXPECT_EQ(pump->GetN(), 2900);
    EXPECT_EQ(pump->ImageIndex, -1);
    ASSERT_NE(pump->GetCharData(), nullptr);
    EXPECT_EQ(pump->GetCharData()->Pompa(), pump.get());
    EXPECT_NEAR(pump->GetH(5), 29, 1e-12);
    EXPECT_NEAR(pump->GetP(15), 3.5, 1e-12);
    EXPECT_NEAR(pump->GetNPSH(20), 3, 1e-12);
    bool found = false;
    // The inverse of GetH: 30 - 0.2 q = 29 at q = 5, on the first segment.
    EXPECT_NEAR(pump->GetQAtH(29, found), 5, 0.001);
    EXPECT_TRUE(found);
    // Renaming changes only the pump's own data; the row in the database keeps its name until
    // something writes it back.
    pump->SetNazwa("Nowa");
    EXPECT_EQ(pump->GetNazwa(), "Nowa");
    EXPECT_EQ(db_->GetA()->FieldByName("NAZWA")->AsString(), "PA");
}

// A search's database leaves the mass of table G until it is asked for; a
// pump that takes its own copy reads it first, while still on its row.
TEST_F(PompaTest, MassLeftUntilAskedIsReadOnThePumpsRow)
{
    // Changes the mass between the steps below, so that the value a pump reports shows when it
    // read the table.
    const auto setMass = [&](double mass) {
        TTable* g = db_->GetG();
        g->Edit();
        g->FieldByName("MASA")->SetAsFloat(mass);
        g->Post();
    };
    // The order matters. This pump is made before MassWhenAsked is set and keeps 52.5; "copied"
    // reads the mass when it attaches its copy, after the change to 60; "asked" reads it only in
    // GetMasa, after the change to 70.
    auto eager = Pump("PA");
    db_->MassWhenAsked = true;
    auto asked = Pump("PA");
    auto copied = Pump("PA");
    setMass(60);
    copied->AttachDBCopy(db_.get());
    setMass(70);
    EXPECT_EQ(eager->GetMasa(), 52.5);
    EXPECT_EQ(copied->GetMasa(), 60);
    EXPECT_EQ(asked->GetMasa(), 70);
    EXPECT_EQ(asked->GetNazwa(), "PA");   // the rest is copied at once
}

TEST_F(PompaTest, SelectionKeysAreBitsOfKlucz)
{
    // Keys count from 1 to 56. Numbers outside that range, here 0, 57 and -1, answer false and
    // raise nothing.
    auto pump = Pump("PA");
    const struct {
        int n;
        bool set;
    } cases[] = {{1, true}, {2, false}, {3, true}, {56, false}, {0, false}, {57, false}, {-1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(pump->TestKlucz(c.n), c.set) << c.n;
    auto high = Pump("PG");
    EXPECT_TRUE(high->TestKlucz(56));
    EXPECT_FALSE(high->TestKlucz(55));
    EXPECT_FALSE(high->TestKlucz(1));
    EXPECT_EQ(pump->GetKluczCount(), 50);
    EXPECT_EQ(pump->GetKonstrukcje(), "/a/w_1/");
    EXPECT_EQ(pump->GetZastosowania(), "/z1/z2/");
    // A pump with no database must survive these calls: no key is set, no curves are created and
    // the write-back does nothing.
    TPompa detached;
    EXPECT_FALSE(detached.TestKlucz(1));
    EXPECT_EQ(detached.CreateCharData(nullptr), nullptr);
    detached.WriteBackToDB();
}

TEST_F(PompaTest, DamagedCurveRecordRaisesAndLeavesNoPump)
{
    // The counter covers the whole program, so the test compares it with its value beforehand and
    // not with zero.
    const int live = TPompa::PumpInstanceCount();
    TComponent owner;
    GoTo("PH");
    // The exception comes after construction has begun. The half-made pump must be gone both from
    // its owner and from the instance count, or the owner would keep a pump without valid curves.
    EXPECT_THROW(CreatePumpFromDB(&owner, db_.get()), EDatabaseError);
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(TPompa::PumpInstanceCount(), live);
}

TEST_F(PompaTest, PumpOnTheCursorFollowsIt)
{
    GoTo("PA");
    // This pump belongs to the database and dies with it, so a QPointer is used: it turns null
    // where a raw pointer would dangle.
    QPointer<TPompa> pump = TPompa::CreateOnCursor(db_.get());
    EXPECT_EQ(pump->Owner(), db_.get());
    EXPECT_TRUE(pump->IsCursorBound());
    EXPECT_FALSE(pump->IsDetached());
    EXPECT_EQ(pump->GetCharData(), nullptr);
    EXPECT_EQ(pump->GetPumpInterface(), nullptr);
    EXPECT_EQ(pump->GetNazwa(), "PA");
    db_->Next();
    EXPECT_EQ(pump->GetNazwa(), "PB");
    // A detached pump reports 0 here; one bound to the cursor takes the efficiency straight from
    // the current row.
    EXPECT_EQ(pump->GetETAn(), 0.6);   // read from the row
    db_.reset();
    EXPECT_TRUE(pump.isNull());
}

TEST_F(PompaTest, CurveKindNobodyRegisteredGivesNoCurves)
{
    for (const char* name : {"PD", "PF"}) {
        auto pump = Pump(name);
        ASSERT_NE(pump, nullptr);
        EXPECT_EQ(pump->GetCharData(), nullptr);
        EXPECT_EQ(pump->GetH(5), 0);
        EXPECT_EQ(pump->GetETA(5), 0);
        // Starts as true so that the check below proves GetQAtH itself writes false.
        bool found = true;
        EXPECT_EQ(pump->GetQAtH(5, found), 0);
        EXPECT_FALSE(found);
        auto* sel = new TLineSel(10, 0.05);
        // A new criterion has no reference yet. The test takes its own, so that references taken
        // and dropped inside the call cannot free the object while it is still in use.
        sel->AddRef();
        double q = 1, h = 1;
        EXPECT_FALSE(pump->FindWorkPoint(sel, q, h));
        sel->Release();
        EXPECT_FALSE(pump->HasMotorElectricData());
    }
}

TEST_F(PompaTest, WorkPointThroughThePumpAndItsView)
{
    auto pump = Pump("PA");
    auto* sel = new TLineSel(10, 0.05);
    sel->AddRef();
    double q = 0, h = 0;
    // The first segment would cross at q = 18.1, but it ends at q = 10, where both lines give 28.
    // The second gives q = (-0.8 + 2.4166) / 0.1 = 16.17 and a head of about 23.07.
    ASSERT_TRUE(pump->FindWorkPoint(sel, q, h));
    // 30 - 0.2 q = 10 + 0.05 q^2 on the first segment... the crossing lies
    // on the second one: 36 - 0.8 q = 10 + 0.05 q^2.
    EXPECT_NEAR(q, (-0.8 + std::sqrt(0.64 + 4 * 0.05 * 26)) / 0.1, 0.001);
    // No reference is taken on the view, so it may be used only while the pump lives and must not
    // be released here.
    IPump* view = pump->GetPumpInterface();
    double vq = 0, vh = 0;
    EXPECT_TRUE(view->FindWorkPoint(sel, vq, vh));
    EXPECT_EQ(vq, q);
    EXPECT_EQ(view->GetName(), "PA");
    EXPECT_EQ(view->GetQMax(), 18);
    EXPECT_EQ(view->GetHn(), 28);
    EXPECT_EQ(view->GetAux1(), 0);
    EXPECT_EQ(view->GetInterfaceId(), 67371008);
    sel->Release();
}

TEST_F(PompaTest, MotorDataGivesTheEfficiencyOfPumpAndMotor)
{
    auto pump = Pump("PA");
    EXPECT_TRUE(pump->HasMotorElectricData());
    // Shaft power over the electrical input of a three-phase motor, root 3 * U * I * cos phi: 5500
    // / 5889, about 0.934.
    const double motor = 5.5 * 1000 / (std::sqrt(3.0) * 400 * 10 * 0.85);
    EXPECT_NEAR(pump->GetETAAgr(10), pump->GetETA(10) * motor, 1e-12);
    // Without this check the comparison above would also hold as 0 = 0.
    EXPECT_GT(pump->GetETA(10), 0);
}

TEST_F(PompaTest, RecalculationOptionsOfTheType)
{
    // The type's row lists "/n/d2/NY/". Density has no entry there, "N" differs from "n", and an
    // empty option must not match the gaps between the slashes.
    auto pump = Pump("PA");
    EXPECT_TRUE(pump->CanRecalcSpeed());
    EXPECT_TRUE(pump->CanRecalcDiameter());
    EXPECT_TRUE(pump->CanRecalcViscous());
    EXPECT_FALSE(pump->CanRecalcDensity());
    EXPECT_FALSE(pump->HasRecalcOption("N"));   // letter case counts
    EXPECT_FALSE(pump->HasRecalcOption(""));
}

TEST_F(PompaTest, HalvingTheSpeedRescalesThePump)
{
    auto pump = Pump("PA");
    auto* data = qobject_cast<TFuncCharData*>(pump->GetCharData());
    // Setting the speed on the curve data also rescales the pump's nominal values. The ratio is
    // 1450 / 2900 = 0.5, so flows go by 0.5, heads by 0.25 and powers by 0.125: Qn 10 becomes 5
    // and Hn 28 becomes 7.
    data->SetN(1450);
    EXPECT_NEAR(pump->GetQn(), 5, 1e-12);
    EXPECT_NEAR(pump->GetHn(), 7, 1e-12);
    EXPECT_NEAR(pump->GetQMin(), 2, 1e-12);
    EXPECT_NEAR(pump->GetQMax(), 9, 1e-12);
    EXPECT_NEAR(data->GetQMin(), 0, 1e-12);
    EXPECT_NEAR(data->GetQMax(), 10, 1e-12);
    EXPECT_NEAR(data->GetHMin(), 5, 1e-12);
    EXPECT_NEAR(data->GetHMax(), 7.5, 1e-12);
    EXPECT_NEAR(data->GetPMax(), 0.5, 1e-12);
    // The curve itself now reaches 10, but the working range ends at the pump's own QMax, 18 * 0.5
    // = 9.
    EXPECT_NEAR(data->GetWorkQMax(), 9, 1e-12);   // the pump's range
}

// The motor of every variant of the current pump that the motor table shows.
QStringList VariantMotors(TDBPompy* db)
{
    QStringList ids;
    // Starts at the current variant without rewinding. The limit of ten rounds ends the loop even
    // if VariantsEof never answers true, so a fault shows as a wrong list and not as a hang.
    for (int guard = 0; guard < 10; ++guard) {
        TTable* m = db->GetM();
        m->First();
        if (!m->Eof())
            ids << m->FieldByName("M_ID")->AsString();
        db->NextVariant();
        if (db->VariantsEof())
            break;
    }
    return ids;
}

QString Motor(TDBPompy* db)
{
    TTable* m = db->GetM();
    m->First();
    return m->Eof() ? QString("-") : m->FieldByName("M_ID")->AsString();
}

TEST_F(PompaTest, FixedMotorVariantFiltersTheMotors)
{
    auto pump = Pump("PA");
    EXPECT_EQ(Motor(db_.get()), "M400");
    // The identifier alone does not filter; the filter needs the fixed flag as well. PA has no
    // motor MB, so the table then looks empty.
    pump->SetIDWarM("MB");
    pump->SetWarM_Ustalone(true);
    EXPECT_TRUE(db_->GetM()->Filtered());
    EXPECT_EQ(Motor(db_.get()), "-");
    // While the variant is fixed, a new identifier replaces the filter at once.
    pump->SetIDWarM("M400");
    EXPECT_EQ(Motor(db_.get()), "M400");
    // An empty identifier removes the filter even though the flag is still set; it does not search
    // for motors with a blank key.
    pump->SetIDWarM("");
    EXPECT_FALSE(db_->GetM()->Filtered());
    EXPECT_EQ(db_->GetM()->Filter(), "");
    pump->SetIDWarM("MB");
    pump->SetWarM_Ustalone(false);
    EXPECT_FALSE(db_->GetM()->Filtered());
    EXPECT_EQ(Motor(db_.get()), "M400");
}

TEST_F(PompaTest, PumpInTwoListsIsFreedByTheLastRelease)
{
    const int live = TPompa::PumpInstanceCount();
    GoTo("PA");
    // With no owner, the references alone decide the pump's life: the second Release deletes it,
    // so no smart pointer may hold it.
    QPointer<TPompa> pump = CreatePumpFromDB(nullptr, db_.get());
    EXPECT_EQ(TPompa::PumpInstanceCount(), live + 1);
    pump->AddRef();
    pump->AddRef();
    pump->Release();
    ASSERT_FALSE(pump.isNull());
    pump->Release();
    EXPECT_TRUE(pump.isNull());
    EXPECT_EQ(TPompa::PumpInstanceCount(), live);
}

TEST_F(PompaTest, OwnedPumpFreedWhileItsViewIsHeldLeavesTheViewEmpty)
{
    auto owner = std::make_unique<TComponent>();
    GoTo("PA");
    TPompa* pump = CreatePumpFromDB(owner.get(), db_.get());
    IPump* view = pump->GetPumpInterface();
    // This reference keeps the view alive after the pump is gone. From then on it answers with
    // empty and zero values, and FindWorkPoint returns false without touching the null criterion.
    view->AddRef();
    owner.reset();
    EXPECT_EQ(view->GetName(), "");
    EXPECT_EQ(view->GetQn(), 0);
    double q = 1, h = 1;
    EXPECT_FALSE(view->FindWorkPoint(nullptr, q, h));
    view->Release();
}

TEST_F(PompaTest, OwnedPumpOutlivesItsLastView)
{
    TComponent owner;
    GoTo("PA");
    QPointer<TPompa> pump = CreatePumpFromDB(&owner, db_.get());
    pump->AddRef();
    // The count falls to zero here, but a pump with an owner is left for the owner to free.
    pump->Release();
    ASSERT_FALSE(pump.isNull());
    EXPECT_NE(pump->GetPumpInterface(), nullptr);   // a new view
}

TEST_F(PompaTest, SelectionCriterionIsHeldWithAReference)
{
    struct TCounted : TLineSel {
        using TLineSel::TLineSel;
        // The flag lives outside the object, so it can still be read after the object has been
        // deleted.
        ~TCounted() override { *freed = true; }
        bool* freed = nullptr;
    };
    bool freed = false;
    auto* sel = new TCounted(0, 0);
    sel->freed = &freed;
    {
        auto pump = Pump("PA");
        pump->SetCharSel(sel);
        // The pump holds the only reference. Releasing the old criterion before adding the new one
        // would free this same object inside the setter; adding without releasing would leave it
        // alive at the end.
        pump->SetCharSel(sel);
        EXPECT_EQ(pump->GetCharSel(), sel);
    }
    EXPECT_TRUE(freed);
}

TEST_F(PompaTest, CloneHasItsOwnCopyAndNoWorkPoint)
{
    // PG is of the registered class TTestPump, so the clone also shows that the actual class is
    // kept, not just TPompa.
    auto pump = Pump("PG");
    pump->Qr = 12;
    std::unique_ptr<TPompa> clone(pump->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->metaObject(), &TTestPump::staticMetaObject);
    EXPECT_EQ(clone->Qr, 0);
    EXPECT_TRUE(clone->HasDBCopy());
    EXPECT_EQ(clone->GetDB()->Name(), "DB");
    EXPECT_EQ(clone->GetDB()->Owner(), clone.get());
    EXPECT_EQ(clone->GetNazwa(), "PG");
    EXPECT_NEAR(clone->GetH(5), 29, 1e-12);
}

TEST_F(PompaTest, WriteBackPutsNominalDataAndCurvesIntoTheRows)
{
    auto pump = Pump("PA");
    pump->AttachDBCopy(db_.get());
    // The source is the very copy being replaced, so it must stay alive until the new one has been
    // made from it.
    pump->AttachDBCopy(pump->GetDB());   // a second copy replaces the first
    ASSERT_TRUE(pump->HasDBCopy());
    pump->SetNazwa("PX");
    // Set before the speed is halved, so 11 is rescaled too and the row receives 5.5.
    pump->SetQn(11);
    qobject_cast<TFuncCharData*>(pump->GetCharData())->SetN(1450);
    pump->WriteBackToDB();
    TDataSet* a = pump->GetDB()->GetA();
    EXPECT_EQ(a->FieldByName("NAZWA")->AsString(), "PX");
    EXPECT_NEAR(a->FieldByName("Qn")->AsFloat(), 5.5, 1e-12);
    TDataSet* h = pump->GetDB()->GetH();
    EXPECT_EQ(h->FieldByName("H_N")->AsFloat(), 1450);
    EXPECT_EQ(h->FieldByName("PT3")->AsFloat(), 10);   // Q of the last point halved
    EXPECT_EQ(db_->GetA()->FieldByName("NAZWA")->AsString(), "PA");
}

TEST_F(PompaTest, StandalonePumpKeepsTheCallersDatabase)
{
    GoTo("PA");
    std::unique_ptr<TPompa> pump(TPompa::CreateStandalone(db_.get()));
    EXPECT_EQ(pump->Owner(), nullptr);
    // No copy is made: the pump works on the caller's database, which therefore has to outlive it.
    EXPECT_EQ(pump->GetDB(), db_.get());
    EXPECT_TRUE(pump->IsDetached());
    // The curve's last point is at 20; beyond it the second segment is continued, 36 - 0.8 * 25 =
    // 16.
    EXPECT_NEAR(pump->GetH(25), 16, 1e-12);
}

QByteArray Written(TComponent* c)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteComponent(buffer, c);
    return buffer.data();
}

std::unique_ptr<TPompa> ReadPump(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TComponent> read(ReadComponent(buffer));
    // Ownership passes on only when the component really is a pump; any other component is freed
    // here and the result is null.
    auto* pump = qobject_cast<TPompa*>(read.get());
    if (pump)
        read.release();
    return std::unique_ptr<TPompa>(pump);
}

TEST_F(PompaTest, PumpWrittenWithItsRowsReadsBackTheSame)
{
    auto pump = Pump("PE");
    pump->SetName("Pompa1");
    // The rows are written only from a copy the pump owns; without this step the pump would read
    // back with no database.
    pump->AttachDBCopy(db_.get());
    // These values are exact in binary, so the checks after reading can ask for equality.
    pump->WDobroci = 0.75;
    pump->Qr = 12.5;
    pump->Hr = 26;
    pump->Pr = 3.25;
    pump->NPSHr = 2.25;
    pump->SetETAr(0.5);
    pump->SetParObliczone(true);
    pump->SetIDWarM("MB");
    pump->SetWarM_Ustalone(true);
    pump->SetWorkParam(new TPompWorkParam(pump.get()));
    ASSERT_TRUE(pump->IsIDWarMStored());

    const QByteArray bytes = Written(pump.get());
    EXPECT_TRUE(bytes.startsWith("TPF0"));
    EXPECT_EQ(bytes.count("TPF0"), 2);   // the copy is a stream of its own
    EXPECT_TRUE(bytes.contains("IDWarM"));
    const auto back = ReadPump(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), "Pompa1");
    EXPECT_EQ(back->WDobroci, 0.75);
    EXPECT_EQ(back->Qr, 12.5);
    EXPECT_EQ(back->Hr, 26);
    EXPECT_EQ(back->Pr, 3.25);
    EXPECT_EQ(back->NPSHr, 2.25);
    EXPECT_EQ(back->GetETAr(), 0.5);
    EXPECT_TRUE(back->GetParObliczone());
    EXPECT_TRUE(back->GetWarM_Ustalone());
    EXPECT_EQ(back->GetIDWarM(), "MB");
    ASSERT_NE(back->GetWorkParam(), nullptr);
    EXPECT_EQ(back->GetWorkParam()->Name(), "WorkParam");
    ASSERT_TRUE(back->HasDBCopy());
    // The stream leads back to the same maker object in the global list, not to a second one.
    EXPECT_EQ(back->Producent(), Producenci.FindProducent(ident_));
    EXPECT_EQ(back->GetDB()->GetA()->FieldByName("NAZWA")->AsString(), "PE");
    EXPECT_EQ(back->GetDB()->GetH()->RecordCount(), 1);
    EXPECT_EQ(back->GetNazwa(), "PE");
    EXPECT_EQ(back->GetQMax(), 18);
    EXPECT_NEAR(back->GetH(5), 29, 1e-12);
    EXPECT_EQ(VariantMotors(back->GetDB()), QStringList({"MB"}));   // the fixed variant again
}

TEST_F(PompaTest, MotorVariantIsWrittenOnlyWhenFixedInAVariantGroup)
{
    auto direct = Pump("PA");
    direct->AttachDBCopy(db_.get());
    // PA is not in a variant group, so even a fixed identifier is left out of the stream. PE is in
    // one, yet is stored only once the flag is set too.
    direct->SetIDWarM("M400");
    direct->SetWarM_Ustalone(true);
    EXPECT_FALSE(direct->IsIDWarMStored());
    EXPECT_FALSE(Written(direct.get()).contains("IDWarM"));
    auto grouped = Pump("PE");
    grouped->AttachDBCopy(db_.get());
    grouped->SetIDWarM("MA");
    EXPECT_FALSE(grouped->IsIDWarMStored());
    grouped->SetWarM_Ustalone(true);
    EXPECT_TRUE(grouped->IsIDWarMStored());
}

TEST_F(PompaTest, PumpWithoutCopyIsWrittenWithoutRows)
{
    auto pump = Pump("PA");
    const auto back = ReadPump(Written(pump.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->HasDB());
    EXPECT_EQ(back->GetNazwa(), "");
    EXPECT_EQ(back->GetH(5), 0);
}

TEST_F(PompaTest, DamagedDatabasePropertyRaisesAReadError)
{
    GoTo("PA");
    TBadDBPump bad;
    EXPECT_THROW(ReadPump(Written(&bad)), EReadError);

    auto pump = Pump("PA");
    pump->AttachDBCopy(db_.get());
    const QByteArray bytes = Written(pump.get());
    // The cuts fall in the middle, just before the end and near the start. Which exception is
    // raised may depend on the place, so the base class is expected; a partly read pump must never
    // come back.
    for (int cut : {int(bytes.size()) / 2, int(bytes.size()) - 3, 40})
        EXPECT_THROW(ReadPump(bytes.left(cut)), Exception) << cut;
}

} // namespace

#include "Pompa_test.moc"
