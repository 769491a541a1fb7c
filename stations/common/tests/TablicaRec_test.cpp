// The inflow estimation: the inflow of a row, the count limit of coded
// categories, the "Przeplyw" stream and the category tree.
#include "PrzeplywKategorie.h"
#include "TablicaRec.h"

#include "ClassRegistry.h"
#include "ComponentStream.h"
#include "Component.h"
#include "OutputFiles.h"
#include "Reader.h"
#include "StationData.h"
#include "Writer.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives the bytes that WritePrzeplyw makes of the rows alone, with no component around them, so
// the stream tests can compare, cut or reread them.
QByteArray WriteRows(const TTablicaRecList& rows)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before bytes is returned, so anything it still puts
        // out at its end is in the result.
        TWriter writer(buffer);
        WritePrzeplyw(writer, rows);
    }
    return bytes;
}

// Takes the bytes by value because QBuffer needs a modifiable array, and callers pass temporaries
// such as a shortened stream.
TTablicaRecList ReadRows(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(buffer);
    return ReadPrzeplyw(reader);
}

// A task that keeps inflow rows as the element-tank stations do.
class TRowsZad : public TComponent {
    Q_OBJECT
public:
    // Q_INVOKABLE makes the constructor reachable through the meta-object, so an instance can be
    // made from the class alone.
    Q_INVOKABLE explicit TRowsZad(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    void DefineProperties(TFiler* filer) override
    {
        TComponent::DefineProperties(filer);
        // One hook serves both directions: the same call hands Rows to the filer when the task is
        // written and when it is read back.
        DefinePrzeplyw(filer, Rows);
    }
    TTablicaRecList Rows;
};

// Constructed before the tests run, so the class is already registered when ReadComponent meets
// its name in the stream.
const TClassRegistration<TRowsZad> registerRowsZad;

} // namespace

TEST(TablicaRec, TaskPropertyCarriesTheRows)
{
    TRowsZad task;
    task.Rows.push_back(std::make_unique<TTablicaRec>("Hotel", "HALVR_HOT", "łóżek", 0, 0, 0));
    // 120 differs from the 1 a new row starts with, so a count lost on the way would show.
    task.Rows.back()->Ilosc = 120;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    WriteComponent(out, &task);
    QByteArray bytes = out.data();
    EXPECT_TRUE(bytes.contains("Przeplyw"));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    std::unique_ptr<TComponent> read(ReadComponent(in));
    auto* back = qobject_cast<TRowsZad*>(read.get());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Rows.size(), 1u);
    EXPECT_EQ(back->Rows[0]->Nazwa, QStringLiteral("Hotel"));
    EXPECT_EQ(back->Rows[0]->Ilosc, 120);
}

TEST(TablicaRec, InflowOfDemandAndCodedRows)
{
    TTablicaRec demand("Mieszkanie", "", "mieszkańców", 150, 1.3, 2.5);
    // 400 * 150 / 1000 / 24 = 2.5, times 2.5 gives 6.25; the factor 1.3 takes no part in the
    // result.
    EXPECT_NEAR(RowInflow(demand, 400), 6.25, 1e-12);
    TTablicaRec dom("Domy", "HALVR_DOM", "domów", 0, 0, 0);
    // A coded row has zeros for its demand and factors, so its inflow can come only from the curve
    // its code selects.
    EXPECT_NEAR(RowInflow(dom, 100), 12.378, 1e-9);
    // A code without a curve gives index -1 and an inflow of 0, not an exception.
    TTablicaRec unknown("?", "HALVR_XYZ", "", 0, 0, 0);
    EXPECT_EQ(NaplywCurveIndex(unknown.FormId), -1);
    EXPECT_EQ(RowInflow(unknown, 100), 0);
}

TEST(TablicaRec, CountAboveTheCurveLimitIsCut)
{
    const int dom = NaplywCurveIndex("HALVR_DOM");
    const TIloscCheck over = CheckIlosc(dom, 250);
    EXPECT_EQ(over.ilosc, 200);
    ASSERT_TRUE(over.message);
    EXPECT_EQ(*over.message, QStringLiteral("Maksymalna ilość 200"));
    // The limit itself is allowed: 200 passes without a message, 250 is cut to 200 with one. Index
    // -1 has no curve and so no limit.
    EXPECT_FALSE(CheckIlosc(dom, 200).message);
    EXPECT_FALSE(CheckIlosc(-1, 5000).message);
}

TEST(TablicaRec, StreamOfNoRowsIsOneInteger)
{
    const QByteArray bytes = WriteRows({});
    // The explicit length keeps the zero byte, at which a plain C string would end.
    EXPECT_EQ(bytes, QByteArray("\x02\x00", 2));
    EXPECT_TRUE(ReadRows(bytes).empty());
}

TEST(TablicaRec, StreamKeepsEveryValueOfEveryRow)
{
    TTablicaRecList rows;
    rows.push_back(std::make_unique<TTablicaRec>("Szkoła", "", "uczniów", 25, 1.2, 2.0));
    rows.back()->Q = 1.25;
    rows.back()->Ilosc = 600;
    // 300 characters are more than a one-byte length can express, so the name must survive a
    // longer string form.
    rows.push_back(std::make_unique<TTablicaRec>(QString(300, u'x'), "HALVR_DOM", "domów", 0, 0, 0));
    const TTablicaRecList back = ReadRows(WriteRows(rows));
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back[i]->Nazwa, rows[i]->Nazwa);
        EXPECT_EQ(back[i]->FormId, rows[i]->FormId);
        EXPECT_EQ(back[i]->Jednostka, rows[i]->Jednostka);
        // Compared exactly, not within a tolerance: the stream must keep the doubles bit for bit.
        EXPECT_EQ(back[i]->Zapotrzebowanie, rows[i]->Zapotrzebowanie);
        EXPECT_EQ(back[i]->NDobowe, rows[i]->NDobowe);
        EXPECT_EQ(back[i]->NGodzinowe, rows[i]->NGodzinowe);
        EXPECT_EQ(back[i]->Q, rows[i]->Q);
        EXPECT_EQ(back[i]->Ilosc, rows[i]->Ilosc);
    }
    // 20 bytes cannot even hold the 300-character name, so the list is incomplete; reading must
    // raise instead of returning the rows read so far.
    EXPECT_THROW(ReadRows(WriteRows(rows).left(20)), EReadError);
}

TEST(PrzeplywKategorie, TreeOfTheSampleTable)
{
    QTemporaryDir dir;
    OutputFiles::WriteTable(StationData::Przeplyw(), dir.path());
    const auto roots = LoadPrzeplywTree(dir.filePath("Przeplyw.dbf"));
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Text, "Budownictwo mieszkaniowe");
    EXPECT_TRUE(roots[0]->IsGroup());
    // Refers into roots, which owns the nodes and must outlive it.
    const TPrzeplywNode& uslugi = *roots[1];
    ASSERT_EQ(uslugi.Children.size(), 4u);
    EXPECT_EQ(uslugi.Children[0]->Text, "Budynki biurowe"); // sorted by text
    const TPrzeplywNode* hotele = uslugi.Children[2].get();
    EXPECT_TRUE(hotele->IsGroup());
    ASSERT_EQ(hotele->Children.size(), 2u);
    EXPECT_EQ(hotele->Children[0]->Row->FormId, "HALVR_HOT");
    const TTablicaRec& bezLazienki = *roots[0]->Children[1]->Row;
    EXPECT_EQ(bezLazienki.Nazwa, "Mieszkanie bez łazienki");
    const TTablicaRec& zLazienka = *roots[0]->Children[2]->Row;
    EXPECT_NEAR(RowInflow(zLazienka, 400), 6.25, 1e-12);
}

TEST(PrzeplywKategorie, GroupThatContainsItselfIsRefused)
{
    QTemporaryDir dir;
    TableData t = StationData::Przeplyw();
    // Taking At1 as a row's own key and AT2 as its parent's, 5 lies under 6 and 6 under 5, which
    // closes the loop.
    t.append().str("At1", "5").str("AT2", "6").str("Nazwa", "A");
    t.append().str("At1", "6").str("AT2", "5").str("Nazwa", "B");
    t.append().str("At1", "7").str("AT2", "0").str("Nazwa", "C");
    // Hangs 5 under 7 as well, whose AT2 is 0, so the loop can be reached from a top group: 7, 5,
    // 6, 5 and so on.
    t.append().str("At1", "5").str("AT2", "7").str("Nazwa", "A");
    OutputFiles::WriteTable(t, dir.path());
    EXPECT_THROW(LoadPrzeplywTree(dir.filePath("Przeplyw.dbf")), EPrzeplywError);
}

TEST(PrzeplywKategorie, SettingsFileIsFoundInAnyLetterCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("dane");
    QFile ini(dir.filePath("JVW.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Producenci]\r\nDefaultPath=dane\r\n");
    ini.close();
    // DefaultPath is relative: it must be resolved against the folder passed in, without moving
    // the process's current folder.
    const QString cwd = QDir::currentPath();
    EXPECT_EQ(PrzeplywDataFolder(dir.path()), QDir(dir.path()).absoluteFilePath("dane"));
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST(PrzeplywKategorie, CategoryAddedTwiceGivesIndependentRows)
{
    TTablicaRec category("Szkoła", "", "uczniów", 25, 1.2, 2.0);
    auto first = CopyRow(category), second = CopyRow(category);
    // Changing one copy must reach neither the other copy nor the category, which both keep the
    // initial count of 1.
    first->Ilosc = 10;
    EXPECT_EQ(second->Ilosc, 1);
    EXPECT_EQ(category.Ilosc, 1);
}

#include "TablicaRec_test.moc"
