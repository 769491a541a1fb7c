// Regulated pumps: regulation curves, the kinds' affinity rules, loading a
// family from the pump database, the duty point between two members with
// its adjusted curve, the outline, the family drawer and the pump stream.
#include "CatalogueFixture.h"
#include "ComponentStream.h"
#include "databases/DBPompy.h"
#include "DiagFunction.h"
#include "curvekinds/FuncDiagFun.h"
#include "IniFile.h"
#include "IPumpCharSel.h"
#include "curvekinds/PompFunDiagList.h"
#include "pump/PompaRegD.h"
#include "pump/PompaRegK.h"
#include "pump/PompaRegN.h"
#include "makers/Producenci.h"
#include "PumpModelFixture.h"
#include "RegPumpFixture.h"
#include "pump/RegTools.h"
#include "Settings.h"
#include "ZxMath.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A duty point given directly.
class TDutySel : public IPumpCharSel {
public:
    TDutySel(double q, double h) : q_(q), h_(h) { AddRef(); }
    double GetQw() override { return q_; }
    double GetHw() override { return h_; }
    void Drop() { Release(); }

private:
    double q_, h_;
};

struct TDuty {
    explicit TDuty(double q, double h) : sel(new TDutySel(q, h)) {}
    ~TDuty() { sel->Drop(); }
    TDutySel* sel;
};

// ---- regulation curves and kind rules ----

TEST(RegToolsTest, RegulationCurvesPassThroughTheirPoint)
{
    std::unique_ptr<TQHRegFunc> n(TRegNFunct::CreateAt(20, 20));
    EXPECT_DOUBLE_EQ(n->Value(10), 5);
    EXPECT_TRUE(n->InDomain(0));
    EXPECT_FALSE(n->InDomain(-1));
    std::unique_ptr<TQHRegFunc> d(TRegDFunct::CreateAt(10, 30));
    EXPECT_DOUBLE_EQ(d->Value(5), 15);
    std::unique_ptr<TQHRegFunc> k(TRegKFunct::CreateAt(10, 25));
    EXPECT_DOUBLE_EQ(k->Value(-3), 25);
    EXPECT_TRUE(k->InDomain(-3));
    // Through Q = 0: the vertical line.
    std::unique_ptr<TQHRegFunc> v(TRegNFunct::CreateAt(0, 10));
    EXPECT_EQ(v->Coefficient(), 1e50);
    EXPECT_THROW(n->Derivative(1), EAbstractError);
}

TEST(RegToolsTest, AuxiliarySelectorFollowsItsCurveAndOwnsIt)
{
    auto* sel = new TPmpRegCharSelPomoc(15, 11.25, TRegNFunct::CreateAt(15, 11.25));
    sel->AddRef();
    EXPECT_NEAR(sel->GetSystemH(20), 20, 1e-12);
    EXPECT_EQ(sel->GetQw(), 15);
    EXPECT_TRUE(sel->QRangeOK(0, 1));
    QPointer<TQHRegFunc> first = sel->RegFunc();
    sel->SetRegFunc(TRegKFunct::CreateAt(0, 7));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(sel->GetSystemH(3), 7);
    QPointer<TQHRegFunc> second = sel->RegFunc();
    sel->Release();
    EXPECT_TRUE(second.isNull());
}

TEST(RegKindsTest, RegulationValueThroughTheDutyPoint)
{
    TRegNCharData n;
    TRegDCharData d;
    TRegKCharData k;
    struct TCase {
        const TRegCharData* kind;
        double rm, qm, hm, qd, hd, r;
        bool ok;
    } cases[] = {
        {&n, 2900, 20, 20, 15, 11.25, 2175, true}, // the two members of one parabola
        {&n, 1450, 10, 5, 15, 11.25, 2175, true},
        {&n, 1450, 0, 10, 0, 40, 2900, true},      // on the H axis: by head
        {&n, 1450, 0, 0, 5, 5, 1450, false},
        {&d, 200, 10, 20, 12.1, 24.2, 220, true},
        {&d, 200, 0, 25, 0, 36, 240, true},
        {&d, 200, 0, 0, 1, 1, 200, false},
        {&k, 12.5, 12, 25, 10, 25, 12.5, true},
    };
    for (const TCase& c : cases) {
        double r = -1;
        EXPECT_EQ(c.kind->CalcRegValue(r, c.rm, c.qm, c.hm, c.qd, c.hd), c.ok) << c.rm << " " << c.qm;
        EXPECT_NEAR(r, c.r, 1e-9) << c.rm << " " << c.qm;
    }
    EXPECT_NEAR(n.ScalePower(8, 2900, 1450), 1, 1e-12);
    EXPECT_NEAR(d.ScalePower(16, 200, 100), 1, 1e-12);
    EXPECT_EQ(k.ScalePower(16, 10, 12), 16);
    EXPECT_EQ(n.ScaleEta(3, 1, 2), 3);
    EXPECT_THROW(n.ScalePower(1, 0, 10), EZeroDivide);
    // A root of a negative ratio has no real value: no NaN speed or diameter.
    double r = 0;
    EXPECT_THROW(n.CalcRegValue(r, 1450, 0, 10, 0, -40), EInvalidOp);
    EXPECT_THROW(d.CalcRegValue(r, 200, 10, 20, -12.1, 24.2), EInvalidOp);
}

TEST(RegKindsTest, BladeAngleIsStoredAsDegreesAndMinutes)
{
    TRegKCharData k;
    QString label;
    k.FormatRegLabel("K", label, 12.5);
    EXPECT_EQ(label, QString::fromUtf8("K = 12°30'"));
    TRegNCharData n;
    n.FormatRegLabel("N", label, 2175.4);
    EXPECT_EQ(label, "N = 2175");
    EXPECT_EQ(k.GetRegFieldName(), "H_D2");
    EXPECT_EQ(n.GetRegFieldName(), "H_N");
}

TEST(RegKindsTest, AdjustedCurveTakesSpeedAndDiameterBetweenTheTwoMembers)
{
    const QList<double> points = {0, 10, 20, 30, 28, 20, 2, 3, 4, 1, 2, 3};
    const auto member = [&](double d2, double n) {
        auto record = MakeCurveRecord("SZ", 3, 0, 20, points, -1, d2, n);
        auto curve = std::make_unique<TSZCharData>();
        curve->LoadFromDataSet(record.get());
        return curve;
    };
    auto a = member(200, 2900), b = member(250, 1450);
    TRegNCharData n;
    TRegDCharData d;
    TSZCharDataCopy copy;
    copy.Assign(a.get());
    n.SetCopyRegValues(&copy, a.get(), b.get(), 2175);
    EXPECT_NEAR(copy.GetN(), 2175, 1e-9);
    EXPECT_NEAR(copy.GetD2(), 225, 1e-9);
    EXPECT_NEAR(copy.GetH(10), 28, 1e-9); // the points are not rescaled
    d.SetCopyRegValues(&copy, a.get(), b.get(), 210);
    EXPECT_NEAR(copy.GetD2(), 210, 1e-9);
    EXPECT_NEAR(copy.GetN(), 2610, 1e-9);
    // Blade angles 12°30' and 10°00' as stored; the copy's diameter stays.
    auto ka = member(1230, 1450), kb = member(1000, 1000);
    TRegKCharData k;
    TSZCharDataCopy angled;
    k.SetCopyRegValues(&angled, ka.get(), kb.get(), 11.25);
    EXPECT_NEAR(angled.GetN(), 1225, 1e-9);
    EXPECT_EQ(angled.GetD2(), 0);
}

// ---- pumps of a maker ----

class PompaRegTest : public TMakerPumpsTest {
protected:
    PompaRegTest() : TMakerPumpsTest(QStringLiteral("RG"), &WriteRegPumpMaker) {}

    static TRegCharData* Family(TPompa* pump) { return qobject_cast<TRegCharData*>(pump->GetCharData()); }
};

TEST_F(PompaRegTest, RegistryMakesTheKindOfTheRow)
{
    auto n = Pump("RN");
    auto k = Pump("RK");
    auto d = Pump("RD");
    ASSERT_TRUE(n && k && d);
    EXPECT_EQ(n->metaObject(), &TPompaRegN::staticMetaObject);
    EXPECT_EQ(k->metaObject(), &TPompaRegK::staticMetaObject);
    EXPECT_EQ(d->metaObject(), &TPompaRegD::staticMetaObject);
    EXPECT_EQ(qobject_cast<TPompaReg*>(k.get())->GetRegLetter(), "K");
    EXPECT_NE(qobject_cast<TRegKCharData*>(k->GetCharData()), nullptr);
}

TEST_F(PompaRegTest, FamilyIsLoadedSortedByRegulationValue)
{
    auto n = Pump("RN");
    TRegCharData* family = Family(n.get());
    ASSERT_NE(family, nullptr);
    ASSERT_EQ(family->GetCurveCount(), 2);
    EXPECT_EQ(family->GetRegValue(0), 1450);
    EXPECT_EQ(family->GetRegValue(1), 2900);
    EXPECT_NEAR(family->GetQMin(), 0, 1e-9);
    EXPECT_NEAR(family->GetQMax(), 24, 1e-9);
    EXPECT_NEAR(family->GetHRangeMax(), 60, 1e-6);
    EXPECT_NEAR(family->GetPMax(), 9.8, 1e-6);
    EXPECT_EQ(family->GetN(), 1450);        // the first member without an adjusted curve
    EXPECT_NEAR(n->GetH_QMax(), 24, 1e-9);  // the nominal copy takes the family's range

    // Twelve members, stored largest first: every value kept, ascending.
    auto d = Pump("RD");
    TRegCharData* twelve = Family(d.get());
    ASSERT_EQ(twelve->GetCurveCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(twelve->GetRegValue(i), 100 + 10 * i);
    EXPECT_EQ(twelve->GetD2(), 100);
}

TEST_F(PompaRegTest, SpeedDutyPointOfAnExactFamilyWeighsTheMembersPowers)
{
    auto pump = Pump("RN");
    TRegCharData* family = Family(pump.get());
    TDuty duty(15, 11.25); // on H = 0.05 Q^2, which meets the members at Q 10 and 20
    double q = 0, h = 0;
    ASSERT_TRUE(pump->FindWorkPoint(duty.sel, q, h));
    EXPECT_EQ(q, 15);
    EXPECT_EQ(h, 11.25);
    // Both members' estimates give 2175 rpm (tolerance: the spline through
    // seven points of each parabola).
    EXPECT_NEAR(family->GetAdjustedR(), 2175, 1.0);
    EXPECT_EQ(family->GetUpperRegValue(), 2900);
    EXPECT_TRUE(family->IsAdjusted());
    TSZCharDataCopy* adjusted = family->GetAdjusted();
    ASSERT_NE(adjusted, nullptr);
    EXPECT_NEAR(adjusted->GetN(), family->GetAdjustedR(), 1e-9);
    EXPECT_NEAR(adjusted->GetD2(), 200, 1e-9);
    // At 2175 rpm: H = 33.75 - 0.1 Q^2. Each member's power is scaled from
    // its own estimate, which equals R here, so the members' 9 and 1.125 kW
    // at Q 20 and 10 are weighed by the distances of the duty point from
    // the other member's point.
    EXPECT_NEAR(adjusted->GetH(0), 33.75, 0.05);
    EXPECT_NEAR(adjusted->GetH(10), 23.75, 0.05);
    EXPECT_NEAR(adjusted->GetQMax(), 18, 0.01);
    const double du = std::hypot(5, 8.75), dl = std::hypot(5, 6.25);
    EXPECT_NEAR(pump->Pr, (9 * dl + 1.125 * du) / (du + dl), 0.01);
    // NPSH weighted in the same way.
    EXPECT_NEAR(pump->NPSHr, (5 * dl + 1.25 * du) / (du + dl), 0.01);
    EXPECT_NEAR(pump->GetETAr(), adjusted->GetETA(15), 1e-12);
    EXPECT_GT(pump->GetETAr(), 0);
    EXPECT_TRUE(pump->GetParObliczone());
    EXPECT_NEAR(family->GetN(), 2175, 1.0);
}

TEST_F(PompaRegTest, MembersEstimatingOtherSpeedsThanTheAdjustedOneAreScaledToIt)
{
    auto pump = Pump("RM");
    TRegCharData* family = Family(pump.get());
    TDuty duty(15, 11.25); // H = 0.05 Q^2 meets 2900 rpm at Q 20, 1450 rpm at sqrt(120)
    double q = 0, h = 0;
    ASSERT_TRUE(pump->FindWorkPoint(duty.sel, q, h));
    const double qu = 20, hu = 20, ql = std::sqrt(120.0), hl = 6;
    const double ru = 2900 * 15 / qu, rl = 1450 * 15 / ql;
    const double du = std::hypot(qu - 15, hu - 11.25), dl = std::hypot(ql - 15, hl - 11.25);
    const double r = (ru * dl + rl * du) / (du + dl);
    ASSERT_GT(std::abs(ru - r), 50);
    ASSERT_GT(std::abs(rl - r), 50);
    EXPECT_NEAR(family->GetAdjustedR(), r, 1.0);
    // Power: each member's value moved from its estimate to R by the cube
    // of the speed ratio, then weighed; NPSH is weighed unchanged.
    const double pu = 5 + 0.2 * qu, pl = 1 + 0.1 * ql;
    const double expected = (pu * std::pow(r / ru, 3) * dl + pl * std::pow(r / rl, 3) * du) / (du + dl);
    EXPECT_NEAR(pump->Pr, expected, 0.02);
    EXPECT_NEAR(pump->NPSHr, (5 * dl + 0.5 * du) / (du + dl), 0.01);
    EXPECT_NEAR(family->GetAdjusted()->GetN(), family->GetAdjustedR(), 1e-9);
    EXPECT_NEAR(pump->GetETAr(), family->GetAdjusted()->GetETA(15), 1e-12);
}

TEST_F(PompaRegTest, DutyPointWithoutTwoNeighboursIsRejected)
{
    auto pump = Pump("RN");
    double q = 0, h = 0;
    TDuty below(5, 1);   // its parabola meets the lowest member beyond Q 5
    EXPECT_FALSE(pump->FindWorkPoint(below.sel, q, h));
    TDuty above(5, 59);  // between no members either
    EXPECT_FALSE(pump->FindWorkPoint(above.sel, q, h));
    TDuty outside(30, 20); // beyond the pump's QMax
    EXPECT_FALSE(pump->FindWorkPoint(outside.sel, q, h));
    EXPECT_EQ(Family(pump.get())->GetAdjusted(), nullptr);
    EXPECT_FALSE(pump->GetParObliczone());
}

TEST_F(PompaRegTest, BladeAngleDutyPointInsideTheOutlineRaisesNoDivisionByItsEqualHeads)
{
    auto pump = Pump("RK");
    TRegCharData* family = Family(pump.get());
    ASSERT_NE(family->Envelope(), nullptr);
    EXPECT_FALSE(family->HasCurves()); // waits for the first search
    EXPECT_NEAR(family->GetHRangeMax(), 38, 1e-6);
    double q = 0, h = 0;
    TDuty outside(17, 20);
    EXPECT_FALSE(pump->FindWorkPoint(outside.sel, q, h));
    TDuty inside(10, 25);
    ASSERT_TRUE(pump->FindWorkPoint(inside.sel, q, h));
    ASSERT_EQ(family->GetCurveCount(), 2);
    EXPECT_NEAR(family->GetRegValue(0), 10, 1e-12);
    EXPECT_NEAR(family->GetRegValue(1), 12.5, 1e-12); // H_D2 1230 = 12°30'
    // The horizontal line H = 25 meets 10° at Q = sqrt(50), 12°30' at sqrt(150);
    // both points lie at the duty head, so no head ratio can be formed.
    const double du = std::sqrt(150) - 10, dl = 10 - std::sqrt(50);
    EXPECT_NEAR(family->GetAdjustedR(), (12.5 * dl + 10 * du) / (du + dl), 0.01);
    TSZCharDataCopy* adjusted = family->GetAdjusted();
    EXPECT_NEAR(adjusted->GetH(10), 25, 0.05);
    EXPECT_NEAR(adjusted->GetN(), 1450, 1e-9);
    EXPECT_NEAR(pump->Pr, 3, 0.01);
    EXPECT_NEAR(pump->NPSHr, 2, 1e-6);
}

TEST_F(PompaRegTest, DamagedMemberRecordRaisesAndLeavesNoPump)
{
    const int before = TPompa::PumpInstanceCount();
    GoTo("RX");
    EXPECT_THROW(CreatePumpFromDB(nullptr, db_.get()), EDatabaseError);
    EXPECT_EQ(TPompa::PumpInstanceCount(), before);
}

TEST_F(PompaRegTest, FamilyDrawerLabelsTheAdjustedCurveFirst)
{
    auto pump = Pump("RN");
    TRegCharData* family = Family(pump.get());
    TDuty duty(15, 11.25);
    double q = 0, h = 0;
    ASSERT_TRUE(pump->FindWorkPoint(duty.sel, q, h));
    TDiagFunction heads;
    auto* list = qobject_cast<TPompFunDiagList*>(family->CreateDiagFun("H", &heads));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(heads.Drawer(), list);
    ASSERT_EQ(list->Count(), 3);
    auto* first = qobject_cast<TFuncDiagFun*>(list->Item(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Tag(), 1);
    EXPECT_TRUE(first->CurveName().startsWith("N = 217"));
    EXPECT_EQ(first->LabelPositions(), QList<double>{0.25});
    auto* last = qobject_cast<TFuncDiagFun*>(list->Item(2));
    EXPECT_EQ(last->CurveName(), "N = 2900");
    EXPECT_EQ(last->LabelPositions(), QList<double>{0.75});
    EXPECT_FALSE(last->Thick());
    for (int i = 0; i < list->Count(); ++i)
        EXPECT_EQ(list->Item(i)->DiagFunction(), &heads);

    TDiagFunction powers;
    auto* p = qobject_cast<TPompFunDiagList*>(family->CreateDiagFun("P", &powers));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < p->Count(); ++i)
        EXPECT_FALSE(qobject_cast<TFuncDiagFun*>(p->Item(i))->LabelFlag());
}

TEST_F(PompaRegTest, RegulatedPumpStreamedAndReadBack)
{
    auto pump = Pump("RN");
    pump->AttachDBCopy(db_.get());
    pump->Qr = 15;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    WriteComponent(buffer, pump.get());
    db_.reset(); // the copy needs no cursor
    buffer.seek(0);
    std::unique_ptr<TComponent> back(ReadComponent(buffer));
    auto* read = qobject_cast<TPompaRegN*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Qr, 15);
    TRegCharData* family = Family(read);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->GetCurveCount(), 2);
    TDuty duty(15, 11.25);
    double q = 0, h = 0;
    ASSERT_TRUE(read->FindWorkPoint(duty.sel, q, h));
    EXPECT_NEAR(family->GetAdjustedR(), 2175, 1.0);
}

// With an outline the members are read on first need; speed and diameter
// are such a need, so a pump that never judged a duty point (a clone among
// them) answers with its first member as a judged one answers with its
// adjusted curve.
TEST_F(PompaRegTest, MendedFaultUnjudgedPumpWithOutlineAnswersFirstMembersSpeedAndDiameter)
{
    auto pump = Pump("RK");
    ASSERT_NE(Family(pump.get())->Envelope(), nullptr);
    pump->AttachDBCopy(db_.get());
    std::unique_ptr<TPompa> clone(pump->Clone());
    ASSERT_NE(clone, nullptr);
    for (TPompa* p : {pump.get(), clone.get()}) {
        EXPECT_EQ(Family(p)->GetN(), 1450);
        EXPECT_EQ(Family(p)->GetD2(), 1000);   // 10°00', the smaller angle
    }
}

} // namespace
