// Motor objects: made from a motor row, their efficiency, curves,
// reference count, streaming and damaged input.
#include "CatalogueFixture.h"
#include "ComponentStream.h"
#include "motors/DBMotors.h"
#include "ElectricMotorFixture.h"
#include "makers/MotBaseInfo.h"
#include "motors/MotorCurveSet.h"
#include "motors/MotorElektr.h"
#include "motors/MotorFormU.h"
#include "motors/MotRapU.h"
#include "QRLabel.h"
#include "SysUtils.h"
#include "PompDXF.h"
#include "makers/Producenci.h"
#include "PumpModelFixture.h"
#include "Query.h"
#include "Settings.h"
#include "curvekinds/SplineFunctObj.h"
#include "ZxMath.h"

#include <QBuffer>
#include <QLineEdit>
#include <tuple>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Motors in these tests come from a generated maker "EM", either through the joined query or from
// an open motor database. The maker belongs to list_, and maker_ only points to it.
class MotorObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        WriteElectricMotorMaker(dir_.path(), "EM");
        ScanMakers(dir_.path(), list_);
        maker_ = list_.FindProducent("EM");
        ASSERT_NE(maker_, nullptr);
    }

    // The joined row of motor name, as the motor lookup reads it.
    std::unique_ptr<TQuery> JoinRow(const QString& name)
    {
        auto* base = dynamic_cast<TMotBaseInfo*>(maker_->GetBaseInfo("MOTORS"));
        QString sql;
        // The condition names a parameter, so the motor's name never becomes part of the SQL text.
        // The star brings the fields of both joined tables in one row.
        base->BuildSQL("A.NAZWA = :NAZWA", "*", sql);
        auto query = std::make_unique<TQuery>();
        // The FROM line holds bare file names, so the query needs the maker's folder to find them.
        // The parameter can be filled only once the SQL that names it is set, and before Open.
        query->SetDatabaseName(base->GetBaseDir());
        query->SetSQL(sql);
        query->ParamByName("NAZWA")->SetAsString(name);
        query->Open();
        return query;
    }

    // The motor made from the joined row of name.
    std::unique_ptr<TMotorElektr> Motor(const QString& name)
    {
        // The query is a temporary and dies at the end of this statement, so the motor must have
        // taken everything it needs from the row by then. A row of unknown kind gives a null
        // pointer.
        return std::unique_ptr<TMotorElektr>(CreateMotor(JoinRow(name).get(), maker_));
    }

    QTemporaryDir dir_;
    TProducenci list_;
    TProducent* maker_ = nullptr;
};

TEST_F(MotorObjectTest, KindComesFromObjIdOrFromTheVoltage)
{
    const struct {
        const char* name;
        const QMetaObject* kind;   // nullptr: no motor
    } cases[] = {{"SE3", &TMotorElektr3F::staticMetaObject},
                 {"SE0", &TMotorElektr3F::staticMetaObject},   // empty kind at 280 V
                 {"SE1", &TMotorElektr1F::staticMetaObject},   // empty kind at 279.9 V
                 {"SX", nullptr}};                             // E2F
    for (const auto& c : cases) {
        const auto motor = Motor(c.name);
        if (!c.kind) {
            EXPECT_EQ(motor, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(motor, nullptr) << c.name;
        // Comparing the meta objects demands the exact class; a qobject_cast would also accept a
        // descendant.
        EXPECT_EQ(motor->metaObject(), c.kind) << c.name;
        // A new motor has no reference and no owner, so whoever made it must either delete it or
        // take a reference and later release it.
        EXPECT_EQ(motor->RefCount(), 0);
        EXPECT_EQ(motor->Owner(), nullptr);
    }
}

TEST_F(MotorObjectTest, ReadsNameplateKeysAndCurvesOfItsRow)
{
    const auto motor = Motor("SE3");
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->GetNazwa(), "SE3");
    EXPECT_EQ(motor->Producent(), maker_);
    // Power is kept in kilowatts; the efficiency formula below needs watts, hence 7500 for 7.5.
    EXPECT_DOUBLE_EQ(motor->GetM_PZN(), 7.5);
    EXPECT_DOUBLE_EQ(motor->GetM_NZN(), 2900);
    EXPECT_DOUBLE_EQ(motor->GetNAP(), 400);
    EXPECT_DOUBLE_EQ(motor->GetPRAD(), 14.2);
    EXPECT_NEAR(motor->GetCOSF(), 0.84, 1e-12);
    EXPECT_NEAR(motor->GetJ(), 0.012, 1e-12);
    EXPECT_DOUBLE_EQ(motor->GetFREK(), 50);
    EXPECT_DOUBLE_EQ(motor->GetMasa(), 60);
    EXPECT_EQ(motor->GetIP(), "55");
    EXPECT_EQ(motor->GetKlasa(), "F");
    EXPECT_EQ(motor->GetID(0), "T1");
    EXPECT_EQ(motor->GetID(1), "E");
    EXPECT_EQ(motor->GetID(9), "M1");
    EXPECT_EQ(motor->GetID(10), "");
    // 7500 / (sqrt(3) * 400 * 14.2 * 0.84)
    EXPECT_NEAR(motor->GetETAn(), 0.9075, 1e-4);
    // Curves at 4 kW: 10 A, cos 0.8, 2950 rev/min (points of the spline).
    EXPECT_NEAR(motor->GetI(4), 10, 1e-9);
    EXPECT_NEAR(motor->GetCosFi(4), 0.8, 1e-9);
    EXPECT_NEAR(motor->GetN(4), 2950, 1e-9);
    // In numbers: 4000 / (1.732 * 400 * 10 * 0.8) is about 0.722. The voltage is the nameplate's,
    // while current and cos come from the curves at 4 kW.
    EXPECT_NEAR(motor->GetETA(4), 4000 / (std::sqrt(3.0) * 400 * 10 * 0.8), 1e-9);
    ASSERT_NE(motor->FunN(), nullptr);
    EXPECT_EQ(motor->FunN()->Name(), "FunN");
    // The curves are components owned by the motor and are freed with it.
    EXPECT_EQ(motor->FunN()->Owner(), motor.get());

    TDBMotors db(nullptr, maker_);
    // Finding the motor also moves table A to its row, which the next line reads.
    EXPECT_TRUE(motor->LocateInDB(&db));
    EXPECT_EQ(db.GetA()->FieldByName("NAZWA")->AsString(), "SE3");
}

TEST_F(MotorObjectTest, ReadsTheCurrentMotorOfAnOpenDatabase)
{
    TDBMotors db(nullptr, maker_);
    // CreateFromDB reads whichever row is current, so the table has to stand on the motor first.
    // The class comes from the template argument here, not from the row's kind or voltage.
    ASSERT_TRUE(db.GetA()->Locate("NAZWA", {"SE3"}));
    std::unique_ptr<TMotorElektr3F> motor(TMotorObject::CreateFromDB<TMotorElektr3F>(&db));
    EXPECT_EQ(motor->GetNazwa(), "SE3");
    EXPECT_EQ(motor->Producent(), maker_);
    EXPECT_NEAR(motor->GetETAn(), 0.9075, 1e-4);
    EXPECT_NEAR(motor->GetN(8), 2900, 1e-9);
}

TEST_F(MotorObjectTest, CurveKindsOtherThanSplineKeepOrClearTheCurves)
{
    EXPECT_EQ(Motor("SLZ")->FunI(), nullptr);   // "LZ": nothing read
    EXPECT_EQ(Motor("SNO")->FunN(), nullptr);   // no curve record
    const auto motor = Motor("SE3");
    // A kind that is not read leaves the present curves alone, while an empty kind below removes
    // all three. The record is a temporary, so the curves cannot go on reading from it.
    motor->LoadCurves(MakeCurveRecord("LZ", 2, 0, 1, {0, 1, 2, 3}).get());
    EXPECT_NEAR(motor->GetN(4), 2950, 1e-9);   // unchanged
    motor->LoadCurves(MakeCurveRecord("", 2, 0, 1, {0, 1, 2, 3}).get());
    EXPECT_EQ(motor->FunI(), nullptr);
    EXPECT_EQ(motor->FunCosFi(), nullptr);
    EXPECT_EQ(motor->FunN(), nullptr);
    // Without curves there is no current or cos to divide by, and the efficiency is 0 instead of
    // an error.
    EXPECT_DOUBLE_EQ(motor->GetETA(4), 0.0);
}

TEST_F(MotorObjectTest, DamagedCurveRecordRaisesAndKeepsTheCurves)
{
    const auto motor = Motor("SE3");
    // 5 points claimed, 4 fields per point needed, 6 PT fields present
    EXPECT_THROW(motor->LoadCurves(MakeCurveRecord("SZ", 5, 0, 1, {0, 1, 2, 3, 4, 5}).get()), EDatabaseError);
    // A negative count must be refused before it is used as a size.
    EXPECT_THROW(motor->LoadCurves(MakeCurveRecord("SZ", -3, 0, 1, {0, 1, 2, 3}).get()), EDatabaseError);
    EXPECT_NEAR(motor->GetN(4), 2950, 1e-9);
    // Still the three original curves: a failed load must not leave half-made ones among the
    // motor's components.
    EXPECT_EQ(motor->ComponentCount(), 3);
}

TEST_F(MotorObjectTest, MotorRowMissingFromTableAGetsNoCurvesOfAnother)
{
    // The row is copied into memory so that its name can be changed without touching the maker's
    // table.
    auto row = JoinRow("SE3");
    auto copy = std::make_unique<TMemDataSet>();
    copy->CopyFieldDefs(row.get());
    copy->Open();
    TMemDataSet::AppendRecordFrom(copy.get(), row.get());
    copy->Edit();
    // No row of table A has this name. The rest of the row still describes a valid motor, so one
    // is made, but it must not pick up the curves of whatever row the table happens to stand on.
    copy->FieldByName("NAZWA")->SetAsString("BRAK");
    copy->Post();
    std::unique_ptr<TMotorElektr> motor(CreateMotor(copy.get(), maker_));
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->FunN(), nullptr);
}

TEST(MotorEfficiency, FormulasPerKindAndMathErrorsGiveZero)
{
    TMotorElektr3F three;
    TMotorElektr1F one;
    EXPECT_NEAR(three.CalcETA(7500, 400, 14.2, 0.84), 0.9075, 1e-4);
    // One phase has no root of three: 1000 / (230 * 5 * 0.9) = 1000 / 1035, about 0.966.
    EXPECT_NEAR(one.CalcETA(1000, 230, 5, 0.9), 1000 / (230 * 5 * 0.9), 1e-12);
    // Each triple has one factor at zero, so the divisor is zero each time; the answer must be 0,
    // not infinity or an exception.
    for (const auto& [u, i, cosFi] : {std::tuple{0.0, 5.0, 0.9}, {230.0, 0.0, 0.9}, {230.0, 5.0, 0.0}}) {
        EXPECT_DOUBLE_EQ(three.CalcETA(1000, u, i, cosFi), 0.0);
        EXPECT_DOUBLE_EQ(one.CalcETA(1000, u, i, cosFi), 0.0);
    }
    EXPECT_DOUBLE_EQ(three.GetETA(1), 0.0);   // no curves
    EXPECT_DOUBLE_EQ(three.GetN(1), 0.0);
}

TEST(MotorEfficiency, MotorWithoutMakerStillGetsItsRegisteredCard)
{
    auto* motor = new TMotorElektr3F;   // lives by its references
    // From here the motor deletes itself at its last Release, so it is held by a plain pointer and
    // never by a unique_ptr.
    motor->AddRef();
    std::unique_ptr<QObject> card(motor->CreateForm(nullptr, QString()));
    EXPECT_NE(card, nullptr);   // the motor card's unit registers it
    // The card goes first, while the test's reference still keeps its motor alive.
    card.reset();
    motor->Release();
}

TEST(MotorSyncSpeed, RatedSpeedBands)
{
    // A rated speed is raised to the synchronous speed at or just above it: 1450 gives 1500, and
    // 1000 stays 1000 instead of moving on to 1500. The ends are 301, which still gives 500, and
    // 3000; 300 and 3001 give 0, meaning no match.
    const struct {
        double n;
        int sync;
    } cases[] = {{1450, 1500}, {1500, 1500}, {2900, 3000}, {3001, 0}, {300, 0}, {301, 500},
                 {580, 600},   {720, 750},   {960, 1000}, {1000, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(GetSyncSpeed(50, c.n), c.sync) << c.n;
    // The same speed that gives 1500 at 50 Hz has no match at 60 Hz.
    EXPECT_EQ(GetSyncSpeed(60, 1450), 0);
}

TEST(MotorCurveHelpers, ValuesAndThreePhaseEfficiency)
{
    TSplineFunctObj n, i, cosFi;
    // Two points make a straight line, so the values at 5 kW are the midpoints: 2950 rev/min and
    // 12 A.
    n.SetPoints({0, 10}, {3000, 2900}, 2);
    i.SetPoints({0, 10}, {4, 20}, 2);
    cosFi.SetPoints({0, 10}, {0.8, 0.8}, 2);
    // The set only holds the addresses of the three curves and frees nothing, so the curves must
    // outlive it.
    const TMotorCurveSet r{&n, &i, &cosFi, 400};
    EXPECT_NEAR(MotCurveN(r, 5), 2950, 1e-9);
    EXPECT_NEAR(MotCurveI(r, 5), 12, 1e-9);
    EXPECT_NEAR(MotCurveCosFi(r, 5), 0.8, 1e-12);
    EXPECT_NEAR(MotCurveEta(r, 5), 5000 / (std::sqrt(3.0) * 400 * 12 * 0.8), 1e-9);
    // Unlike the motor's own efficiency, which turns a zero divisor into 0, this helper lets the
    // division error out, and its callers have to expect it.
    EXPECT_THROW(MotCurveEta(TMotorCurveSet{&n, &i, &cosFi, 0}, 5), EZeroDivide);
    EXPECT_DOUBLE_EQ(MotCurveN(TMotorCurveSet{}, 5), 0.0);
}

TEST(MotorReferences, LastReleaseFreesTheMotor)
{
    // A QPointer turns null when its object is destroyed, which is how the test sees the motor go
    // without touching freed memory.
    QPointer<TMotorElektr> motor = new TMotorElektr3F;
    motor->AddRef();
    motor->AddRef();
    motor->Release();
    ASSERT_FALSE(motor.isNull());
    EXPECT_EQ(motor->RefCount(), 1);
    TMotorObject::SafeRelease(motor);
    EXPECT_TRUE(motor.isNull());
    // A null motor is accepted and ignored.
    TMotorObject::SafeRelease(nullptr);
}

TEST(MotorReferences, CurveFreedElsewhereIsForgotten)
{
    // This motor lives on the stack, so it must never be counted: the last Release would delete
    // it.
    TMotorElektr3F motor;
    auto* n = new TSplineFunctObj(&motor);
    motor.SetFunN(n);
    EXPECT_EQ(n->Name(), "FunN");
    // The curve is deleted behind the motor's back. The motor has to drop its pointer by itself,
    // or the next two lines would read freed memory.
    delete n;
    EXPECT_EQ(motor.FunN(), nullptr);
    EXPECT_DOUBLE_EQ(motor.GetN(1), 0.0);
    auto* other = new TSplineFunctObj(&motor);
    motor.SetFunN(other);
    motor.SetFunN(new TSplineFunctObj(&motor));   // the previous curve is freed
    // One component, not two: setting a curve frees the one it replaces, even though both were
    // made with this motor as owner.
    EXPECT_EQ(motor.ComponentCount(), 1);
}

QByteArray Streamed(TComponent* component)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    WriteComponent(buffer, component);
    // The bytes are returned by value, so they outlive the local buffer.
    return buffer.data();
}

TEST_F(MotorObjectTest, StreamedMotorComesBackWithItsCurves)
{
    const auto motor = Motor("SE3");
    motor->SetName("Silnik");
    const QByteArray bytes = Streamed(motor.get());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TComponent> read(ReadComponent(buffer));
    auto* back = qobject_cast<TMotorElektr3F*>(read.get());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->FunI(), nullptr);
    ASSERT_NE(back->FunCosFi(), nullptr);
    ASSERT_NE(back->FunN(), nullptr);
    // The curves must belong to the motor that was read, so that deleting it frees them too.
    EXPECT_EQ(back->FunN()->Owner(), back);
    EXPECT_EQ(back->ComponentCount(), 3);
    for (double p : {0.0, 2.5, 4.0, 7.0})
        EXPECT_NEAR(back->GetN(p), motor->GetN(p), 1e-9) << p;
    EXPECT_NEAR(back->GetI(3), motor->GetI(3), 1e-9);
    EXPECT_NEAR(back->GetCosFi(3), motor->GetCosFi(3), 1e-12);
    // Writing the copy again must give the same bytes, which also covers the properties not
    // compared one by one above.
    EXPECT_EQ(Streamed(back), bytes);
}

TEST_F(MotorObjectTest, DamagedMotorStreamRaisesWithoutCrash)
{
    const auto motor = Motor("SE3");
    const QByteArray bytes = Streamed(motor.get());
    // The cuts fall in the first bytes, in the middle and just two bytes before the end, so that
    // even a nearly whole stream is refused.
    for (int cut : {4, 12, int(bytes.size() / 2), int(bytes.size()) - 2}) {
        QBuffer buffer;
        buffer.setData(bytes.left(cut));
        buffer.open(QIODevice::ReadOnly);
        // If nothing is thrown, the delete frees the component and the test fails without a leak.
        EXPECT_THROW(delete ReadComponent(buffer), Exception) << cut;
    }
    QByteArray wrongCount = bytes;
    const int at = wrongCount.indexOf("Points");
    // A name that is not found gives -1, and the write below would then damage some other byte.
    ASSERT_GT(at, 0);
    // Skips the six letters of the name and the one byte after them.
    wrongCount[at + 6 + 1] = char(0x7f);   // the point count of the first curve's binary property
    QBuffer buffer;
    buffer.setData(wrongCount);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(delete ReadComponent(buffer), Exception);
}

// A drawing of one line in file name of the maker's "schematy" folder.
void WriteDrawing(const QString& makerDir, const QString& name)
{
    // DXF text goes in pairs of lines, a group code and its value. Codes 10 and 20 are the start
    // of the line, 11 and 21 its end, so this draws from (0,0) to (1,1) on layer 0.
    WriteBytes(QDir(makerDir).filePath("schematy/" + name),
               "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n");
}

TEST_F(MotorObjectTest, DrawingFileIsTriedWithDxfAppendedThenAsStored)
{
    const auto motor = Motor("SE3");   // G_Met "M100"
    // The drawing is asked for three times with different files on disk, so an empty result must
    // not be remembered for the later calls.
    EXPECT_TRUE(motor->GetDrawing()->Items.IsEmpty());   // no file: an empty drawing
    WriteDrawing(maker_->GetDir(), "M100");
    EXPECT_EQ(motor->GetDrawing()->Items.Count, 1);   // as stored, since "M100.dxf" is missing
    WriteDrawing(maker_->GetDir(), "m100.DXF");
    // The file that served the previous check is spoiled on purpose: one item can now come only
    // from the .DXF file.
    WriteBytes(QDir(maker_->GetDir()).filePath("schematy/M100"), "damaged");
    EXPECT_EQ(motor->GetDrawing()->Items.Count, 1);   // "M100.dxf" first, found in any letter case
}

} // namespace

// Guards the mend: values the motor's table leaves empty showed as 0,00,
// 0,000 and 0 on the motor's card and its printed data sheet (the browser
// shows them blank); the efficiency they leave uncomputable too.
TEST_F(MotorObjectTest, ValuesTheTableLeavesEmptyAreBlankOnTheCardAndDataSheet)
{
    auto motor = Motor("SBL");
    ASSERT_NE(motor, nullptr);
    TDBMotors db(nullptr, maker_);
    ASSERT_TRUE(db.GetA()->Locate("NAZWA", {"SBL"}));
    std::unique_ptr<TMotorElektr3F> fromDB(TMotorObject::CreateFromDB<TMotorElektr3F>(&db));
    // The joined row and the open database are separate ways into a motor, and both must note
    // which fields were empty.
    for (const TMotorElektr* m : {static_cast<const TMotorElektr*>(motor.get()), static_cast<const TMotorElektr*>(fromDB.get())}) {
        // ETAn is not read but computed; with current and cos empty it cannot be, so it counts as
        // blank too.
        for (const char* blank : {"PRAD", "COSF", "M_NZN", "MASA", "J", "FREK", "ETAn"})
            EXPECT_TRUE(m->IsBlank(QLatin1String(blank))) << blank;
        for (const char* given : {"M_PZN", "NAP"})
            EXPECT_FALSE(m->IsBlank(QLatin1String(given))) << given;
    }
    EXPECT_FALSE(Motor("SE3")->IsBlank(QStringLiteral("ETAn")));

    TMotorElektr* shown = motor.get();
    shown->AddRef();   // lives by its references from here
    std::unique_ptr<QObject> window(shown->CreateForm(nullptr, QString()));
    auto* card = qobject_cast<TMotorForm*>(window.get());
    ASSERT_NE(card, nullptr);
    for (QLineEdit* blank : {card->edPradZnam, card->edCosFi, card->edObroty, card->edMasa, card->edMomentBezwl,
                             card->edFreq, card->edSprawn})
        EXPECT_EQ(blank->text(), QString()) << blank->objectName().toStdString();
    // A value that is given must still show, so that a card with nothing filled in would not pass.
    EXPECT_EQ(card->edMocZnam->text(), FixedFloat(7.5, 2));
    auto* sheet = new TRaportMotoru(card); // the card's
    // The label's print handler changes the text it is handed. Starting from "?" tells a handler
    // that blanks the text from one that leaves it alone.
    const auto printed = [](TQRLabel* label) {
        QString text = QStringLiteral("?");
        label->OnPrint(text);
        return text;
    };
    for (TQRLabel* blank : {sheet->labPradZnam, sheet->labCosFi, sheet->labObrotyN, sheet->labMasa, sheet->labMoment,
                            sheet->labFreq, sheet->labSprawn})
        EXPECT_EQ(printed(blank), QString());
    EXPECT_EQ(printed(sheet->labPznV), FormatFloat(QStringLiteral("0.00"), 7.5));
    // The order matters: the window goes while the motor is alive, the unique_ptr then gives the
    // motor up, and only after that may the last reference delete it. Otherwise it would be
    // deleted twice.
    window.reset();
    std::ignore = motor.release();
    shown->Release();
}
