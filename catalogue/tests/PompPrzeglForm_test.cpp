// The pump table browser: a maker's pump table in a grid, cards opened
// through the pump-card registry by double click or Enter, Escape closing,
// the after-scroll handler kept across databases, dragging a pump.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "databases/DBPompy.h"
#include "DataSource.h"
#include "DbgEx.h"
#include "Exception.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "MessageEvent.h"
#include "pump/Pompa.h"
#include "pump/PompaReg.h"
#include "PompPrzeglForm.h"
#include "makers/Producenci.h"
#include "PumpFormRegistry.h"
#include "card/FormPompy.h"
#include "PumpModelFixture.h"
#include "Settings.h"
#include "UpdateTextsMsg.h"
#include "ApplicationIdle.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stands in for the card of regulated pumps; plain pumps have none here.
class TStandInCard : public QWidget {
public:
    // Each card adds itself here and takes itself out in the destructor, so Opened holds just the
    // living cards and its size tells a test how many were opened. The owner is only remembered,
    // not handed to QWidget: the card has no parent and outlives the form, which is why TearDown
    // has to delete it.
    TStandInCard(QObject* owner, int mode, TPompa* pump) : Owner(owner), Mode(mode), Pump(pump)
    {
        Opened.append(this);
    }
    ~TStandInCard() override { Opened.removeOne(this); }
    QObject* Owner;
    int Mode;
    // A QPointer turns null when the pump is deleted, so a test can ask whether the pump still
    // lives without touching freed memory.
    QPointer<TPompa> Pump;
    static QList<TStandInCard*> Opened;
};
QList<TStandInCard*> TStandInCard::Opened;

class PompPrzeglFormTest : public ::testing::Test {
protected:
    // Registered by the fixture, not the file: the folder's other tests share
    // this program and must keep the real cards.
    const TPumpFormRegistration<TPompaReg, TStandInCard> registerStandIn_;
    const TSavedMakers saved_;
    // The settings are put in place and the makers written and scanned before the form is made.
    // ScanMakers finds only what is already on disk, so a further maker has to be written before
    // that call.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        UsePumpSettings(settings_);
        WritePumpModelMaker(dir_.path(), "PM1");
        WritePumpModelMaker(dir_.path(), "PM2");
        ScanMakers(dir_.path(), makers_);
        form_ = new TPompPrzeglForm;
        form_->resize(600, 400);
        form_->show();
        // The mouse tests need real row positions, which visualRect can give only once the window
        // is shown and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    }
    // form_ is a QPointer, so after a test that deleted or closed the form it is null and the
    // delete does nothing. The loop takes the first card each time because every destructor
    // shortens the list; walking it with an iterator would break.
    void TearDown() override
    {
        delete form_;
        while (!TStandInCard::Opened.isEmpty())
            delete TStandInCard::Opened.first();
    }

    TProducent* Maker(const char* ident) { return makers_.FindProducent(ident); }
    QWidget* Viewport() const { return form_->DBGrid1->viewport(); }
    // The centre of the row's first column, in viewport coordinates. Mouse events therefore go to
    // Viewport() and not to the grid, whose own coordinates are shifted by the header.
    QPoint RowPoint(int row) const
    {
        return form_->DBGrid1->visualRect(form_->DBGrid1->GridModel()->index(row, 0)).center();
    }
    // Read from the table's current record, not from the grid's selection, so it proves that the
    // database cursor moved along with the user.
    QString CurrentName() const { return form_->TableA()->FieldByName("NAZWA")->AsString(); }

    QTemporaryDir dir_;
    TIniFile settings_{QString()};
    TProducenci makers_;
    QPointer<TPompPrzeglForm> form_;
};

// Guards the mend: the replacements' browser titled its columns with the
// raw field names.
TEST_F(PompPrzeglFormTest, TitledColumnsShowPolishTitlesInsteadOfFieldNames)
{
    // The titles are asked for before there is a table, so they have to take hold when
    // SetProducent opens one.
    form_->ShowTitledColumns();
    form_->SetProducent(Maker("PM1"));
    QStringList titles;
    const QAbstractItemModel* model = form_->DBGrid1->model();
    // The model counts hidden columns too; only those the user sees are compared, in their order.
    for (int c = 0; c < model->columnCount(); ++c)
        if (!form_->DBGrid1->isColumnHidden(c))
            titles << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Nazwa", "Qn " + GetFlowUnitLabel(), "Hn [m]", "Pn [kW]", "Obroty", "Masa [kg]",
                                   "P1 [kW]", "P2 [kW]", "U [V]", "I [A]"}));
}

// Guards the mend: after the flow unit changed the column showed the flows
// in the new unit under the old unit's title.
TEST_F(PompPrzeglFormTest, FlowColumnTitleFollowsTheFlowUnitItsValuesAreShownIn)
{
    const quint8 saved = FlowUnit;
    // FlowUnit is a global shared with the other tests, so it is put back however this test ends.
    const auto restore = qScopeGuard([saved] { FlowUnit = saved; });
    FlowUnit = 0;
    form_->ShowTitledColumns();
    form_->SetProducent(Maker("PM1"));
    const QAbstractItemModel* model = form_->DBGrid1->model();
    // The order matters: starting from unit 0, the rounds go to 1, 2 and back to 0, so each
    // message comes with a real change of unit.
    for (const quint8 unit : {quint8(1), quint8(2), quint8(0)}) {
        FlowUnit = unit;
        SendMessage(form_, WM_UNITSCHANGED, 1, 1);
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Qn " + GetFlowUnitLabel()) << int(unit);
        // A unit changed where no message is sent: the flows and their
        // title follow when the rows are read again (another node chosen).
        FlowUnit = unit == 1 ? 0 : 1;
        // The unit is now a different one (1 gives 0, while 2 and 0 give 1) and no message was
        // sent, so only the reload can bring the new title.
        form_->DBGrid1->GridModel()->Reload();
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Qn " + GetFlowUnitLabel()) << int(unit);
        FlowUnit = unit;
        SendMessage(form_, WM_UNITSCHANGED, 1, 1);
        // The column must be at least as wide as its title in pixels, or a longer unit label would
        // be cut off.
        EXPECT_GE(form_->DBGrid1->columnWidth(1),
                  form_->DBGrid1->horizontalHeader()->fontMetrics().horizontalAdvance("Qn " + GetFlowUnitLabel()))
            << int(unit);
    }
}

// Rows of the fixture maker: PA plain, PB "REG_D", PC "ZHR" (no pump class).
constexpr int rowPA = 0, rowPB = 1, rowPC = 2;

TEST_F(PompPrzeglFormTest, ShowsTheMakersPumpsAndFollowsTheUsersMoves)
{
    int scrolls = 0;
    form_->SetOnAfterScroll([&](TDataSet*) { ++scrolls; });
    form_->SetProducent(Maker("PM1"));
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Przegląd Bazy"));
    EXPECT_EQ(form_->QueryDataSource->DataSet(), form_->TableA());
    EXPECT_EQ(form_->G_DataSource->DataSet(), form_->TableG());
    ASSERT_NE(form_->TableG(), nullptr);
    EXPECT_EQ(form_->DBGrid1->GridModel()->rowCount(), 8);
    // By default Qt starts a cell editor on a double click, which here has to open a card instead.
    EXPECT_EQ(form_->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);

    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowPoint(rowPC));
    EXPECT_EQ(CurrentName(), "PC");
    QTest::keyClick(form_->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(CurrentName(), "PD");
    QTest::keyClick(form_->DBGrid1, Qt::Key_Up);
    QTest::keyClick(form_->DBGrid1, Qt::Key_Up);
    EXPECT_EQ(CurrentName(), "PB");
    // One click and three arrow keys make four moves: PC, PD, PC, PB. The handler was set before
    // the maker, so scrolls during opening may add to the count, hence "at least".
    EXPECT_GE(scrolls, 4);
}

TEST_F(PompPrzeglFormTest, DoubleClickOpensTheRegisteredCardForTheRowsPumpClass)
{
    form_->SetProducent(Maker("PM1"));
    // The double-click handler takes no row argument and works on the current record, so a single
    // click first makes PB current.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowPoint(rowPB));
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, RowPoint(rowPB));
    ASSERT_EQ(TStandInCard::Opened.size(), 1);
    const TStandInCard* card = TStandInCard::Opened.first();
    EXPECT_EQ(card->Owner, form_.data());
    EXPECT_EQ(card->Mode, 1);
    ASSERT_FALSE(card->Pump.isNull());
    EXPECT_STREQ(card->Pump->metaObject()->className(), "TPompaRegD");
    EXPECT_EQ(card->Pump->GetNazwa(), "PB");
    EXPECT_TRUE(card->Pump->HasDBCopy());   // detached from the browser's cursor
    EXPECT_NE(card->Pump->Owner(), nullptr);

    // The pump is the browser's: it goes with the browser.
    const QPointer<TPompa> pump = card->Pump.data();
    delete form_;
    EXPECT_TRUE(pump.isNull());
}

TEST_F(PompPrzeglFormTest, PumpWithoutAClassLeavesNothingBehind)
{
    form_->SetProducent(Maker("PM1"));
    // Counted after the maker is opened, so that only the double click can change the number.
    const int pumps = TPompa::PumpInstanceCount();
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowPoint(rowPC));   // "ZHR" makes no pump
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, RowPoint(rowPC));
    EXPECT_TRUE(TStandInCard::Opened.isEmpty());
    EXPECT_TRUE(form_->findChildren<TFormPompy*>().isEmpty());
    EXPECT_EQ(TPompa::PumpInstanceCount(), pumps);
}

TEST_F(PompPrzeglFormTest, PlainPumpOpensThePumpCardThatGoesWithTheBrowser)
{
    form_->SetProducent(Maker("PM1"));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowPoint(rowPA));
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, RowPoint(rowPA));
    EXPECT_TRUE(TStandInCard::Opened.isEmpty());
    QPointer<TFormPompy> card;
    // The card opens as a window of its own, so it is looked up among the application's top-level
    // widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<TFormPompy*>(top))
            card = c;
    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(card->Pompa()->GetNazwa(), "PA");
    delete form_;
    EXPECT_TRUE(card.isNull());
}

TEST_F(PompPrzeglFormTest, DamagedCurveRecordFailsClearlyAndLeavesNoPump)
{
    form_->SetProducent(Maker("PM1"));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowPoint(7));   // PH
    ASSERT_EQ(CurrentName(), "PH");
    const int pumps = TPompa::PumpInstanceCount();
    // The handler is called directly because Qt does not support exceptions passing through its
    // event delivery, so a simulated double click could not be checked this way.
    EXPECT_THROW(form_->DBGrid1DblClick(), Exception);
    // A pump half built when the exception leaves must be destroyed on the way out, or the count
    // would stay one higher.
    EXPECT_EQ(TPompa::PumpInstanceCount(), pumps);
    EXPECT_TRUE(TStandInCard::Opened.isEmpty());
}

TEST_F(PompPrzeglFormTest, EnterOpensTheCurrentRowsCardAndEscapeClosesTheBrowser)
{
    form_->SetProducent(Maker("PM1"));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowPoint(rowPB));
    QTest::keyClick(form_->DBGrid1, Qt::Key_Return);
    ASSERT_EQ(TStandInCard::Opened.size(), 1);
    EXPECT_EQ(TStandInCard::Opened.first()->Pump->GetNazwa(), "PB");

    QTest::keyClick(form_->DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(form_->isVisible());
    // Escape hides the form at once but leaves its deletion to a deferred event. No event loop
    // runs here, so the test delivers that event itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form_.isNull());
}

TEST_F(PompPrzeglFormTest, SameMakerKeepsItsDatabaseAnotherOneAndCloseReplaceIt)
{
    int scrolls = 0;
    form_->SetProducent(Maker("PM1"));
    const QPointer<TDBPompy> first = form_->DB();
    form_->SetProducent(Maker("PM1"));
    EXPECT_EQ(form_->DB(), first.data());

    // Set only now, so that opening the database is not counted and a single Next gives exactly
    // one scroll.
    form_->SetOnAfterScroll([&](TDataSet*) { ++scrolls; });
    form_->TableA()->Next();
    EXPECT_EQ(scrolls, 1);
    form_->SetProducent(Maker("PM2"));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(form_->DB()->GetProdId(), "PM2");
    EXPECT_EQ(form_->Producent(), Maker("PM2"));
    form_->TableA()->Next();
    EXPECT_GE(scrolls, 2);   // the kept handler follows the new table

    form_->CloseDB();
    EXPECT_EQ(form_->DB(), nullptr);
    EXPECT_EQ(form_->TableA(), nullptr);
    // The data source has to let go of the table as well, or the grid would go on reading a
    // dataset that no longer exists.
    EXPECT_EQ(form_->QueryDataSource->DataSet(), nullptr);
    EXPECT_EQ(form_->DBGrid1->GridModel()->rowCount(), 0);
}

TEST_F(PompPrzeglFormTest, AnswersTheLanguageMessage)
{
    EXPECT_EQ(SendMessage(form_, WM_UPDATETEXTS), 1);
}

TEST_F(PompPrzeglFormTest, DragStartsOnlyPastTheThresholdAndCarriesThePump)
{
    form_->SetProducent(Maker("PM1"));
    const QPoint start = RowPoint(rowPA);
    const int threshold = QApplication::startDragDistance();
    const int pumps = TPompa::PumpInstanceCount();
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
    // With a threshold of 10 this is a move by (9, 9). Its two parts add up to 18, so a rule based
    // on their sum would already start the drag; each direction has to be judged by itself.
    QTest::mouseMove(Viewport(), start + QPoint(threshold - 1, threshold - 1));
    EXPECT_EQ(TPompa::PumpInstanceCount(), pumps);   // below the threshold in both directions
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, start);

    // The drag object holds the dragged pump until the idle pass after the drag.
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(Viewport(), start + QPoint(0, threshold));
    EXPECT_EQ(TPompa::PumpInstanceCount(), pumps + 1);
    // The drag is already over when mouseMove returns, yet its pump still lives. The idle pass is
    // run by hand below, and only then does the count fall back.
    EXPECT_FALSE(form_->Dragging());
    InstallApplicationIdle()->DoIdle();
    EXPECT_EQ(TPompa::PumpInstanceCount(), pumps);
}

TEST_F(PompPrzeglFormTest, SmallMovesKeepTheDragArmedUntilTheThreshold)
{
    form_->SetProducent(Maker("PM1"));
    const QPoint start = RowPoint(rowPA);
    const int threshold = QApplication::startDragDistance();
    const int pumps = TPompa::PumpInstanceCount();
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(Viewport(), start + QPoint(1, 0));
    // The distance counts from the point of the press. Measured from the previous move it would be
    // threshold - 1, and no drag would start.
    QTest::mouseMove(Viewport(), start + QPoint(threshold, 0));
    EXPECT_EQ(TPompa::PumpInstanceCount(), pumps + 1);
    // Frees the dragged pump, so that it does not linger into the next test's count.
    InstallApplicationIdle()->DoIdle();
}

TEST_F(PompPrzeglFormTest, ReleaseOrAMoveWithoutTheButtonDisarmsTheDrag)
{
    form_->SetProducent(Maker("PM1"));
    const QPoint start = RowPoint(rowPA);
    const int threshold = QApplication::startDragDistance();
    const int pumps = TPompa::PumpInstanceCount();
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, start);
    // Twice the threshold, so a drag still armed after the release would surely start and make a
    // pump.
    QTest::mouseMove(Viewport(), start + QPoint(0, 2 * threshold));
    EXPECT_EQ(TPompa::PumpInstanceCount(), pumps);
}

} // namespace
