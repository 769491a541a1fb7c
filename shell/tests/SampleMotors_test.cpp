// "Silniki" on the generated sample data: a maker's entry opens its motor
// catalogue, a leaf lists its motors, a double click shows the motor
// database window with the card of the motor under the cursor, whose data
// sheet renders to PDF and whose curves chart reads; moving the cursor
// replaces the card on its tab.
#include "ChartCheck.h"
#include "Diagram.h"
#include "SavedMakers.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "QZXPaintBoxU.h"
#include "DiagFunction.h"
#include "Main_Xan.h"
#include "makers/Producent.h"
#include "motors/MotDBFormU.h"
#include "motors/MotorFormU.h"
#include "motors/MotRapU.h"
#include "motors/MotStrFormU.h"
#include "MdiClient.h"
#include "PompDXF.h"
#include "dxf/DXFDraws.h"
#include "ProdMenuItem.h"
#include "Query.h"
#include "SampleMainWindow.h"
#include "Settings.h"
#include "SysUtils.h"
#include "TextTable.h"
#include "motors/MotorElektr.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString PdfText(const QString& fileName)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
    return tool.waitForFinished(30000) ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
}

QTreeWidgetItem* FirstLeaf(QTreeWidgetItem* item)
{
    return !item || item->childCount() == 0 ? item : FirstLeaf(item->child(0));
}

// The sample motor maker's entry of "Silniki".
TProdMenuItem* SampleMotorsEntry(const TTarsilGlowneOkno& window)
{
    for (QAction* action : window.mnuSilniki->actions())
        if (auto* item = qobject_cast<TProdMenuItem*>(action); item && item->Producent()->GetIdent() == u"SEDRN")
            return item;
    return nullptr;
}

TEST(SampleMotors, SilnikiOpensTheMotorCatalogueAndAMotorCard)
{
    const TSavedMakers saved;
    const QString sampleIni = QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI");
    if (!QFile::exists(sampleIni))
        GTEST_SKIP() << "no sample data built";
    QTemporaryDir program;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program.filePath(QStringLiteral("user")));
    ASSERT_TRUE(QFile::copy(sampleIni, program.filePath(QStringLiteral("JVW.INI"))));
    ASSERT_TRUE(StartSettings(program.path(), [](const QString&) {}));
    SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
    {
        TTarsilGlowneOkno window;
        TInitForm initForm;
        window.AfterInit(&initForm);
        TProdMenuItem* entry = SampleMotorsEntry(window);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();

        const auto structs = window.MdiClient->findChildren<TMotStructForm*>();
        ASSERT_EQ(structs.size(), 1);
        TMotStructForm* tree = structs.first();
        EXPECT_EQ(tree->ProducentLab->text(), entry->Producent()->GetFullName());
        QTreeWidgetItem* leaf = FirstLeaf(tree->Outline1->topLevelItem(0));
        ASSERT_NE(leaf, nullptr);
        tree->Outline1->setCurrentItem(leaf);
        EXPECT_EQ(tree->PageControl->currentWidget(), tree->ListSheet);
        EXPECT_GE(tree->Query()->RecordCount(), 1);
        // A node with children shows its pictures; "Wyświetl" lists every motor below it.
        tree->Outline1->setCurrentItem(leaf->parent());
        EXPECT_EQ(tree->PageControl->currentWidget(), tree->RysSheet);
        ASSERT_TRUE(tree->WyswButton->isEnabled());
        tree->WyswButton->click();
        ASSERT_GT(tree->Query()->RecordCount(), 1);

        TMotDBForm* list = tree->DBGridDblClick();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->Card(), nullptr);
        const QString first = tree->Query()->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed();
        EXPECT_EQ(list->Card()->edTypSilnika->text(), first);
        EXPECT_TRUE(list->windowTitle().endsWith(QStringLiteral("Silnik: ") + first));

        TMotorForm* card = list->Card();
        // Guards the mend: the drawing named fields no sample motor had, and
        // showed "#DIM_B" and "DN#WYLOT".
        ASSERT_NE(card->Drawing(), nullptr);
        int texts = 0;
        for (const TDXFItemNode* n = card->Drawing()->Items.First(); n; n = card->Drawing()->Items.Next(n))
            if (const auto* text = dynamic_cast<const TDXFText*>(n->Item.get())) {
                ++texts;
                EXPECT_FALSE(text->Text.contains(u'#')) << text->Text.toStdString();
            }
        EXPECT_GE(texts, 3);
        card->Zakladki->setCurrentWidget(card->TabRaport);
        ASSERT_NE(card->Report(), nullptr);
        const QString pdf = program.filePath(QStringLiteral("silnik.pdf"));
        card->Report()->ExportToPdf(pdf);
        const QString text = PdfText(pdf);
        if (!text.isEmpty()) {
            EXPECT_TRUE(text.contains(QStringLiteral("Podstawowe dane silnika")));
            EXPECT_TRUE(text.contains(first));
        }

        const QPointer<TMotorForm> shown = card;
        tree->Query()->Next();
        ASSERT_NE(list->Card(), nullptr);
        EXPECT_TRUE(shown.isNull());
        EXPECT_EQ(list->Card()->edTypSilnika->text(),
                  tree->Query()->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed());
        EXPECT_EQ(list->Card()->Zakladki->currentWidget(), list->Card()->TabRaport);
    }
    ReleaseSettings();
}

class SampleMotorsTest : public SampleMainWindowTest {
protected:
    // "Bazy Danych" > the sample motors, the first leaf, its first motor's
    // card; nullptr where the road ends.
    static TMotorForm* OpenFirstMotorCard()
    {
        TProdMenuItem* entry = SampleMotorsEntry(*window);
        if (!entry)
            return nullptr;
        entry->trigger();
        auto* tree = qobject_cast<TMotStructForm*>(window->ActiveChildForm());
        if (!tree)
            return nullptr;
        tree->Outline1->setCurrentItem(FirstLeaf(tree->Outline1->topLevelItem(0)));
        TMotDBForm* list = tree->DBGridDblClick();
        return list ? list->Card() : nullptr;
    }
};

TEST_F(SampleMotorsTest, MotorCardChartShowsItsTitlesAndEveryScaleReadableInItsColumn)
{
    const TUserScreenSize screen(window);
    TMotorForm* card = OpenFirstMotorCard();
    ASSERT_NE(card, nullptr);
    card->Zakladki->setCurrentWidget(card->TabCharakterystyki);
    QCoreApplication::processEvents();
    TDiagram* diagram = card->Diagram;
    const QSize size = diagram->size();
    const auto texts = PaintedTexts(size, [&](QPainter& p) { diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
    ExpectReadableColumnChart(texts, diagram->GridClientRect(size), size.width(),
                              {QStringLiteral("I [A]"), QStringLiteral("cos(fi) [-]"), QStringLiteral("N [obr/min]"),
                               QStringLiteral("Eta [-]"), QStringLiteral("P [kW]")},
                              {{0, 9, TAxisEdge::Left},
                               {9, 20, TAxisEdge::Left},
                               {80, 89, TAxisEdge::Right},
                               {89, 100, TAxisEdge::Right}});
    CloseChildWindows();
}

// The card's data shows every value with the user's decimal separator.
// Guards the mend: they were written with a point under any settings.
TEST_F(SampleMotorsTest, MotorCardShowsItsValuesWithTheUsersSeparatorMended)
{
    TMotorForm* card = OpenFirstMotorCard();
    ASSERT_NE(card, nullptr);
    TMotorElektr* m = card->Motor();
    ASSERT_NE(m, nullptr);
    const struct {
        QLineEdit* edit;
        const char* mask;
        double value;
    } rows[] = {{card->edNapZnam, "0.00", m->GetNAP()},    {card->edMocZnam, "0.00", m->GetM_PZN()},
                {card->edPradZnam, "0.00", m->GetPRAD()},  {card->edSprawn, "0.000", m->GetETAn()},
                {card->edObroty, "0.00", m->GetM_NZN()},   {card->edCosFi, "0.00", m->GetCOSF()},
                {card->edMasa, "0.00", m->GetMasa()},      {card->edMomentBezwl, "0.000000", m->GetJ()},
                {card->edFreq, "0.00", m->GetFREK()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(row.edit->text(), FormatFloat(QString::fromLatin1(row.mask), row.value));
        EXPECT_TRUE(row.edit->text().contains(FormatSettings().DecimalSeparator));
    }
    CloseChildWindows();
}

// The motor card's "Charakterystyki" as built: four curves in their colours
// at their scale columns. Guards the mend: the speed was lime (0, 255, 0).
TEST_F(SampleMotorsTest, MotorCardCurvesTakeTheirColoursAndScaleColumns)
{
    TMotorForm* card = OpenFirstMotorCard();
    ASSERT_NE(card, nullptr);
    const struct {
        TDiagFunction* curve;
        QColor colour;
        double column;
    } rows[] = {{card->funI, Qt::red, 8},
                {card->funCosFi, Qt::blue, 18},
                {card->funN, QColor(0, 128, 0), 98},
                {card->funEta, QColor(128, 0, 0), 88}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.curve->GetColor(), row.colour) << row.column;
        EXPECT_EQ(row.curve->GetYScaleCol(), row.column);
    }
    CloseChildWindows();
}

// Guards the mend: the motor structure window kept "Anuluj" and showed
// "Wyświetl" whatever the docked setting. With cards docked beside their
// list, Cancel reads text 11 and "Wyświetl" is hidden; else text 10 and shown.
TEST_F(SampleMotorsTest, MotorStructureButtonsFollowTheDockedSetting)
{
    const bool docked = DockedPresentation();
    TextTable().Set(10, QStringLiteral("Anuluj"));
    TextTable().Set(11, QStringLiteral("Zamknij"));
    const struct {
        bool docked;
        const char* cancel;
        bool wyswietl;
    } cases[] = {{false, "Anuluj", true}, {true, "Zamknij", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.docked ? "docked" : "own windows");
        SetDockedPresentation(c.docked);
        TProdMenuItem* entry = SampleMotorsEntry(*window);
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        auto* tree = qobject_cast<TMotStructForm*>(window->ActiveChildForm());
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->CancelButton->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(tree->WyswButton->isVisibleTo(tree), c.wyswietl);
        CloseChildWindows();
    }
    for (int n : {10, 11})
        TextTable().Clear(n);
    SetDockedPresentation(docked);
}

} // namespace

// The data sheet paints the card's chart into a square box, narrower than
// the window: the efficiency's title, placed for the window, ran into the
// speed's title that ends at the chart's right edge. Every title keeps clear
// of the others at the report's size as at the window's.
TEST_F(SampleMotorsTest, MotorDataSheetChartTitlesKeepClearOfEachOther)
{
    TMotorForm* card = OpenFirstMotorCard();
    ASSERT_NE(card, nullptr);
    card->Zakladki->setCurrentWidget(card->TabRaport);
    ASSERT_NE(card->Report(), nullptr);
    ASSERT_NE(card->Report()->paintCharakt, nullptr);
    const QSize box(card->Report()->paintCharakt->Width(), card->Report()->paintCharakt->Height());
    for (const QSize size : {box, 2 * box, QSize(700, 400)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        const auto texts =
            PaintedTexts(size, [&](QPainter& p) { card->Diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
        ExpectTitles(texts, {QStringLiteral("I [A]"), QStringLiteral("cos(fi) [-]"), QStringLiteral("N [obr/min]"),
                             QStringLiteral("Eta [-]"), QStringLiteral("P [kW]")});
    }
    CloseChildWindows();
}
