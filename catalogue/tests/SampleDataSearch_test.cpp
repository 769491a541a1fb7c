// A search over the generated sample makers, and what it hands on: the pumps
// it keeps (their values and the rows of their copies), a pump list file and
// a task file holding pumps. The digests were taken from the program as it
// was before the makers' tables were shared between pumps; a change to the
// data access must leave every one of them as it is. A change to the sample
// data or to the search itself takes new digests (the failure prints the
// new ones). Skipped when the build has not written the folder.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "ComponentStream.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "Settings.h"
#include "SysUtils.h"
#include "SystemCurveSel.h"
#include "databases/DBPompy.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "search/ZadPompSzuk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString Number(double v) { return QString::number(v, 'g', 12); }

// A field's text as the digests were taken: a number with a point,
// whichever separator the user's settings show it with.
QString FieldText(const TField* field)
{
    switch (field->DataType()) {
    case ftString: case ftFixedChar: case ftWideString: case ftMemo: case ftFmtMemo:
        return field->AsString();
    default:
        return field->AsString().replace(FormatSettings().DecimalSeparator, u'.');
    }
}

// Every field of the current row of table, or of all its rows.
void RenderRow(QString& out, TDataSet* table)
{
    for (int i = 0; i < table->FieldCount(); ++i)
        out += table->Fields(i)->FieldName() + u'=' + FieldText(table->Fields(i)) + u';';
    out += u'\n';
}

void RenderTable(QString& out, const QString& letter, TDataSet* table, bool allRows)
{
    out += letter + u':';
    if (!table || !table->Active() || table->IsEmpty()) {
        out += QStringLiteral("-\n");
        return;
    }
    if (!allRows) {
        RenderRow(out, table);
        return;
    }
    for (table->First(); !table->Eof(); table->Next())
        RenderRow(out, table);
    table->First();
}

// What a pump shows of itself and of the rows of its database.
QString RenderPump(TPompa* pump)
{
    QString out = pump->Producent() ? pump->Producent()->GetIdent() : QString();
    out += u' ' + pump->GetNazwa() + u'\n';
    for (double v : {pump->Qr, pump->Hr, pump->Pr, pump->NPSHr, pump->GetETAr(), pump->WDobroci, pump->GetQn(),
                     pump->GetHn(), pump->GetPn(), pump->GetQMin(), pump->GetQMax(), pump->GetH_QMin(),
                     pump->GetH_QMax(), pump->GetMasa(), double(pump->GetN())})
        out += Number(v) + u' ';
    for (int k = 1; k <= 56; ++k)
        out += pump->TestKlucz(k) ? u'1' : u'0';
    out += u' ' + pump->GetZastosowania() + u' ' + pump->GetKonstrukcje() + u' ';
    for (bool b : {pump->HasMotorElectricData(), pump->CanRecalcSpeed(), pump->CanRecalcDiameter(),
                   pump->CanRecalcViscous(), pump->CanRecalcDensity(), pump->IsIDWarMStored()})
        out += b ? u'1' : u'0';
    out += u'\n';
    for (int i = 0; i <= 4; ++i) {
        const double q = pump->GetH_QMin() + i * (pump->GetH_QMax() - pump->GetH_QMin()) / 4;
        out += Number(pump->GetH(q)) + u' ' + Number(pump->GetP(q)) + u' ' + Number(pump->GetETA(q)) + u' '
               + Number(pump->GetNPSH(q)) + u' ' + Number(pump->GetETAAgr(q)) + u' ';
    }
    out += u'\n';
    TDBPompy* db = pump->GetDB();
    RenderTable(out, QStringLiteral("A"), db ? db->GetA() : nullptr, false);
    RenderTable(out, QStringLiteral("H"), db ? db->GetH() : nullptr, true);
    RenderTable(out, QStringLiteral("G"), db ? db->GetG() : nullptr, false);
    RenderTable(out, QStringLiteral("M"), db ? db->GetM() : nullptr, false);
    RenderTable(out, QStringLiteral("T"), db ? db->GetT() : nullptr, false);
    return out;
}

QString RenderPumps(const TPumpList& list)
{
    QString out;
    for (int i = 0; i < list.Count(); ++i)
        out += RenderPump(list.GetPompa(i));
    return out;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

class SampleDataSearchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        saved_ = std::make_unique<TSavedMakers>();
        const QString folder = QStringLiteral(TARSIL_BINARY_DIR "/data");
        if (!QDir(folder).exists())
            return;
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        FlowUnit = 1;
        JvwIni = &settings_;
        ScanMakers(folder, Producenci);
        task_ = new TZadSzukPomp;
        task_->SetCharSel(new TSystemCurveSel(20, 12, 0.1));
        task_->WeightDelta = 0.2;
        task_->WeightEta = 0.8;
        task_->Search();
    }
    static void TearDownTestSuite()
    {
        delete task_;
        task_ = nullptr;
        saved_.reset();
    }
    void SetUp() override
    {
        if (!task_)
            GTEST_SKIP() << "no sample data folder";
        ASSERT_TRUE(dir_.isValid());
    }

    static inline std::unique_ptr<TSavedMakers> saved_;
    static inline TIniFile settings_{QString()};
    static inline TZadSzukPomp* task_ = nullptr;
    QTemporaryDir dir_;
};

TEST_F(SampleDataSearchTest, SearchKeepsTheSamePumpsWithTheSameValuesAndRows)
{
    EXPECT_EQ(task_->State, zspsWyniki);
    EXPECT_EQ(task_->PumpList.Count(), 55);
    EXPECT_EQ(Digest(RenderPumps(task_->PumpList).toUtf8()), "2767e4f41894b5142c784699fdf6b65ab86ce103");
}

// A clone reads its own copy of the rows; it has not judged a working point,
// so it is compared with the clones of before, not with the search's pump.
// A regulated clone with an outline answers its first member's diameter as
// the judged pump answers its adjusted one (the digest changed with that).
TEST_F(SampleDataSearchTest, ClonesShowTheSameRows)
{
    QString rendered;
    for (int i = 0; i < task_->PumpList.Count(); ++i) {
        std::unique_ptr<TPompa> clone(task_->PumpList.GetPompa(i)->Clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_TRUE(clone->HasDBCopy());
        rendered += RenderPump(clone.get());
    }
    EXPECT_EQ(Digest(rendered.toUtf8()), "c48ca20510741a59dd77e0474d5325487a67d665");
}

TEST_F(SampleDataSearchTest, ListFileHasTheSameBytesAndReadsBackTheSamePumps)
{
    const QString file = dir_.filePath(QStringLiteral("wyniki.lpm"));
    task_->PumpList.SaveToFile(file);
    // Blank numbers of the rows travel in "Puste" beside "Data".
    EXPECT_EQ(Digest(FileBytes(file)), "489be55bb559a490c8b58d096155b28b31e52935");

    TPumpList back;
    back.LoadFromFile(file);
    ASSERT_EQ(back.Count(), task_->PumpList.Count());
    EXPECT_EQ(RenderPumps(back), RenderPumps(task_->PumpList)); // blanks stay blank
    EXPECT_EQ(Digest(RenderPumps(back).toUtf8()), "2767e4f41894b5142c784699fdf6b65ab86ce103");
}

TEST_F(SampleDataSearchTest, TaskFileWithPumpsHasTheSameBytesAndReadsBack)
{
    const int n = std::min(3, task_->PumpList.Count());
    ASSERT_GT(n, 0);
    const QString file = dir_.filePath(QStringLiteral("zadanie.vux"));
    {
        TZadanie task;
        for (int i = 0; i < n; ++i) {
            TPompa* pump = task_->PumpList.GetPompa(i)->Clone();
            pump->Qr = task_->PumpList.GetPompa(i)->Qr;
            pump->SetName(QStringLiteral("Pompa%1").arg(i + 1));
            task.InsertComponent(pump);
        }
        task.SaveToFile(file);
    }
    EXPECT_EQ(Digest(FileBytes(file)), "21677a6734a2eb0578db3d162ddfec510aff27dd");

    std::unique_ptr<TZadanie> back(TZadanie::LoadFromFile(file));
    QString rendered;
    for (int i = 0; i < n; ++i) {
        auto* pump = qobject_cast<TPompa*>(back->FindComponent(QStringLiteral("Pompa%1").arg(i + 1)));
        ASSERT_NE(pump, nullptr) << i;
        rendered += RenderPump(pump);
    }
    EXPECT_EQ(Digest(rendered.toUtf8()), "8aded7a4a26c11ca8d4cf714261906aa59dc4877");
}

} // namespace
