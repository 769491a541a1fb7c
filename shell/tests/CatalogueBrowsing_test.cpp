// The catalogue road on the generated sample data, as a user goes: a maker's
// catalogue tree, a pump card through the browser (on its own and beside the
// browser), the pump buffer with its ".lpm" files, the replacement pumps and
// the help requests.
#include "SavedMakers.h"
#include "browser/FPmpIBrw.h"
#include "browser/PrzegBrwNoMDI.h"
#include "browser/StructAreas.h"
#include "browser/StructForm.h"
#include "buffer/PmpBufFrm.h"
#include "buffer/PumpListWidget.h"
#include "card/CardCharAgregatu.h"
#include "card/CardParametry.h"
#include "card/CardSilnik.h"
#include "card/FormPompy.h"
#include "DataSet.h"
#include "databases/DBPompy.h"
#include "DbgEx.h"
#include "DBGridModel.h"
#include "Field.h"
#include "motors/MotorPhase.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "overlay/PrzeglCharSkladU.h"
#include "curvekinds/FuncDiagFun.h"
#include "DiagFunction.h"
#include "pump/WieloPompa.h"
#include "PompaDragObject.h"
#include "pump/PmpBufor.h"
#include "pump/Pompa.h"
#include "pump/PumpImages.h"
#include "makers/PumpOLInfo.h"
#include "OutlineTree.h"
#include "replacements/ZamienBrwFrmU.h"
#include "replacements/ZamienStrFrm.h"
#include "Settings.h"
#include "SysUtils.h"
#include "Diagram.h"
#include "Table.h"
#include "TaskWindow.h"
#include "TypedNumber.h"
#include "UserNumber.h"
#include "VuxFormU.h"
#include "MdiContents.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QStackedWidget>
#include <QHeaderView>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

QTreeWidgetItem* FirstLeaf(QTreeWidget* tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->childCount() == 0)
            return *it;
    return nullptr;
}

QTreeWidgetItem* FirstItemAtDepth(QTreeWidget* tree, int depth)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int d = 1;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++d;
        if (d == depth)
            return *it;
    }
    return nullptr;
}

QAction* MakerEntry(QMenu* menu, const QString& nameStart)
{
    for (QAction* entry : menu->actions())
        if (entry->text().startsWith(nameStart))
            return entry;
    return nullptr;
}

// The texts the grid shows in those fields' columns, row by row.
QList<QStringList> ShownTexts(TDBGridModel* model, const QStringList& fields)
{
    QStringList columns;
    for (const TDBGridColumn& c : model->Columns())
        columns << c.FieldName;
    QList<QStringList> shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (const QString& field : fields)
            texts << model->index(row, int(columns.indexOf(field))).data().toString();
        shown << texts;
    }
    return shown;
}

void RunDeferredDeletes()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Drops a pump drag on a widget as the platform's drag would: the drag
// enters first, then drops.
bool Drop(QWidget* target, TPompaDragObject* drag, QPoint at = QPoint(5, 5))
{
    auto* data = new TVuxDragMimeData;
    data->DragObject = drag;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QCoreApplication::sendEvent(target, &drop);
    delete data;
    return drop.isAccepted();
}

// A cell's number as the user reads it; a blank cell reads 0.
double ShownNumber(const QString& text)
{
    double value = 0;
    return TryStrToFloatTyped(text, value) ? value : 0;
}

// The series nodes: the top nodes, or the nodes under the maker's one root.
QList<QTreeWidgetItem*> SeriesNodes(QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> nodes;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (tree->topLevelItemCount() == 1 && top->childCount() > 0)
            for (int k = 0; k < top->childCount(); ++k)
                nodes << top->child(k);
        else
            nodes << top;
    }
    return nodes;
}

class CatalogueBrowsingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString sampleIni = QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI");
        if (!QFile::exists(sampleIni))
            GTEST_SKIP() << "no sample data built";
        ASSERT_TRUE(program_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program_.filePath(QStringLiteral("user")));
        ASSERT_TRUE(QFile::copy(sampleIni, program_.filePath(QStringLiteral("JVW.INI"))));
        ASSERT_TRUE(StartSettings(program_.path(), [](const QString&) {}));
        SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
        window_ = std::make_unique<TTarsilGlowneOkno>();
        TInitForm initForm;
        window_->AfterInit(&initForm);
        window_->resize(1200, 800);
        window_->show();
        started_ = true;
    }

    void TearDown() override
    {
        if (!started_)
            return;
        window_.reset();
        RunDeferredDeletes();
        PmpBufor().Clear();
        ReleaseSettings();
    }

    // "Bazy Danych" > "Pompy" > the ZORV maker, then its first leaf node.
    TStructForm* OpenLeafOfZorv()
    {
        QAction* entry = MakerEntry(window_->mnuPompy, QStringLiteral("ZORV"));
        if (!entry)
            return nullptr;
        entry->trigger();
        TStructForm* form = window_->StructForm();
        if (!form)
            return nullptr;
        QTreeWidgetItem* leaf = FirstLeaf(form->TreeView);
        if (!leaf)
            return nullptr;
        form->TreeView->setCurrentItem(leaf);
        return form;
    }

    // "Bazy Danych" > "Pompy" > the maker, its series listed one by one
    // until the browser shows the pump; row is the pump's row there. Null
    // where the pump is not found.
    TPompPrzeglForm* BrowserOnPump(const char* maker, const char* pump, int& row)
    {
        row = -1;
        QAction* entry = MakerEntry(window_->mnuPompy, QString::fromLatin1(maker));
        TStructForm* form = entry ? (entry->trigger(), window_->StructForm()) : nullptr;
        if (!form) {
            ADD_FAILURE() << "no structure window of " << maker;
            return nullptr;
        }
        for (QTreeWidgetItem* series : SeriesNodes(form->TreeView)) {
            QTest::mouseClick(form->TreeView->viewport(), Qt::LeftButton, {},
                              form->TreeView->visualItemRect(series).center());
            if (!form->WyswButton->isEnabled())
                continue;
            QTest::mouseClick(form->WyswButton, Qt::LeftButton);
            TPompPrzeglForm* browser = window_->Browser();
            TDBGridModel* model = browser ? browser->DBGrid1->GridModel() : nullptr;
            for (int r = 0; model && r < model->rowCount(); ++r) {
                model->GotoRow(r);
                if (browser->TableA()->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed() == QLatin1String(pump)) {
                    row = r;
                    return browser;
                }
            }
        }
        ADD_FAILURE() << "pump not found: " << pump;
        return nullptr;
    }

    // The card of the pump opened from its row with Enter.
    TFormPompy* OpenCard(TPompPrzeglForm* browser, int row)
    {
        TDBGridEx* grid = browser->DBGrid1;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, 0));
        QTest::keyClick(grid, Qt::Key_Return);
        return qobject_cast<TFormPompy*>(window_->PumpCard());
    }

    void DoubleClickFirstRow(TPompPrzeglForm* browser)
    {
        TDBGridEx* grid = browser->DBGrid1;
        const QRect cell = grid->visualRect(grid->model()->index(0, 0));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    TSavedMakers saved_;
    QTemporaryDir program_;
    std::unique_ptr<TTarsilGlowneOkno> window_;
    bool started_ = false;
};

} // namespace

TEST_F(CatalogueBrowsingTest, MakerEntryShowsTheTreeAndALeafListsItsPumpsInTheDockedBrowser)
{
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Przegląd produkcji pomp"));
    EXPECT_TRUE(form->ProducentLab->text().startsWith(QStringLiteral("ZORV")));
    EXPECT_GT(form->TreeView->topLevelItemCount(), 0);
    TPompPrzeglForm* browser = window_->Browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(form->BrowserDocked());
    EXPECT_EQ(form->PageControl->currentWidget(), browser);
    TDataSet* a = browser->TableA();
    ASSERT_NE(a, nullptr);
    const int leafRows = a->RecordCount();
    EXPECT_GT(leafRows, 0);
    for (a->First(); !a->Eof(); a->Next())
        EXPECT_TRUE(form->RowPasses(*a));

    // The series above the leaf lists at least the leaf's pumps; its page
    // is the photos and the working-area diagram.
    form->TreeView->setCurrentItem(form->TreeView->currentItem()->parent());
    EXPECT_EQ(form->PageControl->currentWidget(), form->RysSheet);
    EXPECT_GE(a->RecordCount(), leafRows);

    // The window is the one structure window; a second entry reuses it.
    MakerEntry(window_->mnuTarsil, QStringLiteral("ZORV"))->trigger();
    EXPECT_EQ(window_->StructForm(), form);
    EXPECT_EQ(form->Mode(), QStringLiteral("GRUPY"));
}

// Guards the mend: at the window's first size the tree cut each series'
// description ("Pompy zatapialne z wirnikiem ka…").
TEST_F(CatalogueBrowsingTest, TreeShowsEachSeriesDescriptionWholeAtItsFirstSize)
{
    window_->resize(1600, 1000);
    QAction* entry = MakerEntry(window_->mnuPompy, QStringLiteral("DORVENT"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    TStructForm* form = window_->StructForm();
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QTreeWidget* tree = form->TreeView;
    ASSERT_GT(tree->topLevelItemCount(), 1);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        const int icon = item->icon(0).isNull() ? 0 : tree->iconSize().width();
        const int needed = icon + tree->fontMetrics().horizontalAdvance(item->text(0));
        EXPECT_GE(tree->visualItemRect(item).width(), needed) << item->text(0).toStdString();
    }
    EXPECT_GE(tree->viewport()->width(), tree->columnWidth(0));
    EXPECT_GE(form->PageControl->width(), form->width() / 2 - 10);
}

// Guards the mend: mass and motor data read 0 in every row but the current
// one (the linked detail tables stayed on the current pump while the grid
// read the others), and the name column cut every name.
TEST_F(CatalogueBrowsingTest, EveryRowOfTheBrowserShowsItsOwnMassAndMotorData)
{
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    form->TreeView->setCurrentItem(form->TreeView->topLevelItem(0));
    TPompPrzeglForm* browser = window_->Browser();
    ASSERT_NE(browser, nullptr);
    TDBGridEx* grid = browser->DBGrid1;
    TDBGridModel* model = grid->GridModel();
    ASSERT_GE(model->rowCount(), 3);
    QStringList columns;
    for (const TDBGridColumn& c : model->Columns())
        columns << c.FieldName;
    const QStringList checked = {"MASA", "P1", "P2", "U", "I"};
    const QList<QStringList> shown = ShownTexts(model, checked);
    int nonZero = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        model->GotoRow(row);
        for (qsizetype k = 0; k < checked.size(); ++k) {
            const QString current = browser->TableA()->FieldByName(checked[k])->DisplayText();
            EXPECT_EQ(shown[row][k], current) << checked[k].toStdString() << " row " << row;
            nonZero += current.toDouble() != 0;
        }
    }
    EXPECT_GT(nonZero, model->rowCount()); // the sample pumps have masses and motors
    // The names are whole.
    const int name = int(columns.indexOf(QStringLiteral("NAZWA")));
    ASSERT_GE(name, 0);
    for (int row = 0; row < model->rowCount(); ++row)
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(model->index(row, name).data().toString()),
                  grid->columnWidth(name))
            << row;
}

namespace {

// The detail values the card of the browser's current row reads, in the
// order of kDetailColumns; none for a row of a pump class that has no card
// in this program.
const QStringList kDetailColumns = {"MASA", "P1", "P2", "U", "I"};

std::optional<std::vector<double>> CardDetails(TPompPrzeglForm* browser, TComponent* owner)
{
    std::unique_ptr<TPompa> pump(browser->PumpOfCurrentRow(owner));
    if (!pump)
        return std::nullopt;
    TDBPompy* db = pump->GetDB();
    const auto number = [db](const char* name) {
        const TField* f = db->FindField(QLatin1String(name));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    TTable* m = db->GetM();
    const bool motor = m && m->Active() && !m->IsEmpty();
    const double u = number("M.NAP"), i = number("M.PRAD");
    const double p1 = motor ? InputPower(u, i, number("M.COSF"), IsThreePhaseMotorRow(m)) : 0;
    return std::vector<double>{number("G.MASA"), p1, number("M.M_PZN"), u, i};
}

} // namespace

// Guards the mend: in a maker with variant groups the browser's mass and
// motor columns read 0 on first show (each row took the detail records the
// current pump's groups linked), and a selected row showed values only
// while its series linked the way the first pump's did.
TEST_F(CatalogueBrowsingTest, EveryCellOfEverySeriesOnFirstShowIsWhatThePumpsCardShows)
{
    int makers = 0, rows = 0, nonZero = 0;
    for (QAction* entry : window_->mnuPompy->actions()) {
        if (entry->menu() || entry->isSeparator() || !entry->isEnabled())
            continue;
        entry->trigger();
        TStructForm* form = window_->StructForm();
        if (!form || form->TreeView->topLevelItemCount() == 0)
            continue;
        ++makers;
        for (QTreeWidgetItem* series : SeriesNodes(form->TreeView)) {
            form->TreeView->setCurrentItem(series);
            if (!form->WyswButton->isEnabled())
                continue;
            QTest::mouseClick(form->WyswButton, Qt::LeftButton);
            TPompPrzeglForm* browser = window_->Browser();
            ASSERT_NE(browser, nullptr);
            TDBGridModel* model = browser->DBGrid1->GridModel();
            const QList<QStringList> shown = ShownTexts(model, kDetailColumns);
            TComponent owner;
            for (int row = 0; row < model->rowCount(); ++row) {
                model->GotoRow(row);
                const QString name = browser->TableA()->FieldByName("NAZWA")->AsString().trimmed();
                const auto card = CardDetails(browser, &owner);
                if (!card)
                    continue;
                for (qsizetype k = 0; k < kDetailColumns.size(); ++k)
                    EXPECT_NEAR(ShownNumber(shown[row][k]), (*card)[size_t(k)], 0.006)   // P1 shows to 0.01
                        << name.toStdString() << " " << kDetailColumns[k].toStdString() << " shows \""
                        << shown[row][k].toStdString() << '"';
                nonZero += card->front() != 0;
                ++rows;
            }
        }
    }
    EXPECT_GE(makers, 3);
    EXPECT_GT(nonZero, rows / 2);   // the sample pumps have masses
}

// Guards the mend: for a motor whose current the maker did not give, the
// browser showed P1 and I as 0.00 while the pump's card leaves them blank.
// Each such pump, its card opened from its row with Enter, shows in its row
// what its card shows.
TEST_F(CatalogueBrowsingTest, MotorWithoutNameplateCurrentShowsBlankInputPowerAndCurrentAsItsCard)
{
    const struct {
        const char* maker;
        const char* pump;
    } cases[] = {{"SEDRIN", "KSB 65-250/4"}, {"SEDRIN", "KSB 80-200/4"}, {"SEDRIN", "KSB 100-200/4"},
                 {"SEDRIN", "KSA 65-250/4"}, {"SEDRIN", "KSA 80-200/4"}, {"KESTROL P", "HX 80-250/4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pump);
        int row = -1;
        TPompPrzeglForm* browser = BrowserOnPump(c.maker, c.pump, row);
        ASSERT_NE(browser, nullptr);
        TDBGridEx* grid = browser->DBGrid1;
        const QStringList shown = ShownTexts(grid->GridModel(), {"P1", "I", "P2", "U"})[row];
        TFormPompy* card = OpenCard(browser, row);
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(card->Pompa()->GetNazwa().trimmed(), QLatin1String(c.pump));
        EXPECT_EQ(shown[0], card->Silnik->LabP1->text()) << "P1";
        EXPECT_EQ(shown[1], card->Silnik->LabPrad->text()) << "I";
        EXPECT_EQ(shown[0], QString()) << "P1";
        EXPECT_EQ(shown[1], QString()) << "I";
        EXPECT_NE(shown[2], QString()) << "P2 is given";
        EXPECT_NE(shown[3], QString()) << "U is given";
        window_->MdiClient->closeAllSubWindows();
        RunDeferredDeletes();
    }
}

// The card itself of a pump whose mass comes through two variant groups.
TEST_F(CatalogueBrowsingTest, MassOfAPumpOfTwoLinkedGroupsReadsAlikeInTheBrowserAndOnItsCard)
{
    QAction* entry = MakerEntry(window_->mnuPompy, QStringLiteral("SEDRIN"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    TStructForm* form = window_->StructForm();
    ASSERT_NE(form, nullptr);
    QTreeWidgetItem* ksb = nullptr;
    for (QTreeWidgetItem* series : SeriesNodes(form->TreeView))
        if (series->text(0).contains(QStringLiteral("KSB")))
            ksb = series;
    ASSERT_NE(ksb, nullptr);
    form->TreeView->setCurrentItem(ksb);
    QTest::mouseClick(form->WyswButton, Qt::LeftButton);
    TPompPrzeglForm* browser = window_->Browser();
    TDBGridModel* model = browser->DBGrid1->GridModel();
    const QList<QStringList> shown = ShownTexts(model, {"NAZWA", "MASA"});
    int row = 0;
    while (row < shown.size() && shown[row][0].trimmed() != QLatin1String("KSB 80-250/2"))
        ++row;
    ASSERT_LT(row, shown.size());
    EXPECT_EQ(shown[row][1], UserNumber("176.6"));
    const QRect cell = browser->DBGrid1->visualRect(model->index(row, 0));
    QTest::mouseDClick(browser->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    auto* card = qobject_cast<TFormPompy*>(window_->PumpCard());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Parametry->LabMasa->text(), UserNumber("176.6"));
}

// Guards the mend: the tree showed no pictures whatever the icon type. With
// "Duże" and "Małe" every node shows its picture from the 32- or 16-pixel
// pump images: the maker's icon at the root, a series its photo, a size its
// type's photo; with "Bez" none.
TEST_F(CatalogueBrowsingTest, TreeShowsThePicturesOfTheChosenIconTypeMended)
{
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    const TStructForm::TPmpIconType saved = form->IconType();
    const QString ident = QStringLiteral("ZORV");
    const struct {
        QString item;
        int size;
    } rows[] = {
        {QStringLiteral("Małe"), 16},
        {QStringLiteral("Bez"), 0},
        {QStringLiteral("Duże"), 32},
    };
    InitPumpImages();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item.toStdString());
        const TPumpImageList* images = row.size == 32 ? PumpImageList : row.size == 16 ? PumpSmallImageList : nullptr;
        QAction* item = nullptr;
        for (QAction* a : form->pmnuDropIconType->actions())
            if (a->text() == row.item)
                item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(form->tbtnRodzajIkon->text(), row.item);
        EXPECT_EQ(form->TreeView->iconSize(), QSize(row.size, row.size));
        EXPECT_EQ(form->TreeView->indentation(), 19);
        QSet<QRgb> middles;   // the pictures differ from node to node
        for (QTreeWidgetItemIterator it(form->TreeView); *it; ++it) {
            const auto& node =
                dynamic_cast<const TPumpOLInfo&>(*form->Outline().Items(OutlineIndexOf(*it)).Data);
            SCOPED_TRACE((*it)->text(0).toStdString());
            if (!images) {
                EXPECT_TRUE((*it)->icon(0).isNull());
                continue;
            }
            // A node that names no picture shows image 0, the default.
            const int index = node.FldName == QStringLiteral("_ROOT_") ? GetMakerIconIndex(ident)
                              : !node.Zdj.isEmpty()                    ? GetPhotoIndex(ident, node.Zdj)
                              : !node.Typ.isEmpty()                    ? GetTypePhotoIndex(ident, node.Typ)
                                                                       : 0;
            ASSERT_GE(index, 0);
            ASSERT_FALSE((*it)->icon(0).isNull());
            const QImage shown = (*it)->icon(0).pixmap(row.size, row.size).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(shown, images->Image(index).convertToFormat(QImage::Format_ARGB32));
            middles << shown.pixel(row.size / 2, row.size / 2);
        }
        EXPECT_GT(middles.size(), images ? 2 : -1);
    }
    form->SetIconType(saved);
}

TEST_F(CatalogueBrowsingTest, ClickOnAnAreaSelectsTheNodeOfItsFirstPump)
{
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    // The top node: every area of the maker is drawn.
    form->TreeView->setCurrentItem(form->TreeView->topLevelItem(0));
    EXPECT_EQ(form->PageControl->currentWidget(), form->RysSheet);
    TStructAreas* areas = form->Areas();
    ASSERT_FALSE(areas->Areas().empty());
    EXPECT_GT(areas->AllCurves().Count(), 0);
    const int last = int(areas->Areas().size()) - 1;
    const QString key = areas->Areas()[size_t(last)]->Key;
    form->SelectByArea(last);
    const int node = form->SelectedNode();
    EXPECT_TRUE(form->Outline().Children(node).empty());
    TDataSet* a = window_->Browser()->TableA();
    EXPECT_EQ(a->FieldByName(areas->Field())->AsString().trimmed(), key);
    EXPECT_TRUE(form->RowPasses(*a));
}

// The pointer panel beside the areas shows Q and H under the mouse with the
// user's decimal separator, 0 before the mouse comes. Guards the mend: both
// were written with a point under any settings.
TEST_F(CatalogueBrowsingTest, PointerPanelShowsQAndHWithTheUsersSeparatorMended)
{
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    form->TreeView->setCurrentItem(form->TreeView->topLevelItem(0));
    ASSERT_EQ(form->PageControl->currentWidget(), form->RysSheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->labQVal->text(), FormatFloat(QStringLiteral("0.00"), 0));
    EXPECT_EQ(form->labHVal->text(), FormatFloat(QStringLiteral("0.00"), 0));
    TDiagram* diagram = form->DiagramObsz;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(diagram->window()));
    diagram->repaint(); // drawn, as the user sees it before the mouse comes
    const QRect grid = diagram->GridClientRect(diagram->size());
    // The mouse over the grid (the offscreen screen moves no real cursor).
    const QPoint over = grid.center() + QPoint(7, -5);
    QMouseEvent move(QEvent::MouseMove, over, diagram->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(diagram, &move);
    for (QLabel* value : {form->labQVal, form->labHVal}) {
        double v = 0;
        ASSERT_TRUE(TryStrToFloatTyped(value->text(), v)) << value->text().toStdString();
        EXPECT_GT(v, 0);
        EXPECT_EQ(value->text(), FormatFloat(QStringLiteral("0.00"), v));
        EXPECT_TRUE(value->text().contains(FormatSettings().DecimalSeparator)) << value->text().toStdString();
    }
}

// Guards the mend: a closed card brought up the window opened first (the
// duty point over the browser), not the one the card was opened from.
// Esc is the window's "Anuluj", wherever in it the focus stands.
TEST_F(CatalogueBrowsingTest, EscClosesTheStructureWindowAsAnulujDoes)
{
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    QPointer<TStructForm> alive = form;
    QApplication::setActiveWindow(window_.get());
    form->TreeView->setFocus();
    QTest::keyClick(form->TreeView, Qt::Key_Escape);
    RunDeferredDeletes();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    EXPECT_EQ(window_->StructForm(), nullptr);
}

TEST_F(CatalogueBrowsingTest, AClosedCardGivesTheFocusBackToTheWindowItWasOpenedFrom)
{
    ASSERT_NE(OpenTaskWindow(window_.get(), QStringLiteral("Punkt pracy")), nullptr);
    ASSERT_NE(OpenLeafOfZorv(), nullptr);
    TPompPrzeglForm* browser = window_->Browser();
    ASSERT_NE(browser, nullptr);
    QMdiSubWindow* opener = window_->MdiClient->activeSubWindow();
    ASSERT_NE(opener, nullptr);
    DoubleClickFirstRow(browser);
    QWidget* card = window_->PumpCard();
    ASSERT_NE(card, nullptr);
    auto* frame = MdiFrameOf(card);
    ASSERT_NE(frame, nullptr);
    frame->close();
    RunDeferredDeletes();
    EXPECT_EQ(window_->MdiClient->activeSubWindow(), opener);
}

// Guards the mend: a card opened maximised from the browser of the
// structure window, when closed, left the structure window maximised, back
// on its first page and under the duty-point window, which a click or
// "Okno" did not bring forward. The window the card came from comes back
// as it was: normal, in front, on its page.
TEST_F(CatalogueBrowsingTest, AClosedMaximisedCardLeavesItsWindowAsItWasInFront)
{
    ASSERT_NE(OpenTaskWindow(window_.get(), QStringLiteral("Punkt pracy")), nullptr);
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    form->WyswButton->click();
    TPompPrzeglForm* browser = window_->Browser();
    ASSERT_NE(browser, nullptr);
    QWidget* page = form->PageControl->currentWidget();
    QMdiSubWindow* structure = form->MdiSubWindow();
    ASSERT_FALSE(structure->isMaximized());
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        DoubleClickFirstRow(browser);
        auto* card = qobject_cast<TFormPompy*>(window_->PumpCard());
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(MdiFrameOf(card)->isMaximized());
        QTest::mouseClick(card->ZamknijBtn, Qt::LeftButton);
        RunDeferredDeletes();
        ASSERT_EQ(window_->PumpCard(), nullptr);
        EXPECT_EQ(window_->MdiClient->activeSubWindow(), structure);
        EXPECT_FALSE(structure->isMaximized());
        EXPECT_EQ(window_->MdiClient->subWindowList(QMdiArea::StackingOrder).last(), structure);
        EXPECT_EQ(form->PageControl->currentWidget(), page);
    }
}

// Guards the mends: the tree's pane grew by a scroll bar's width each time
// the structure window was restored, and the window went back to the page
// its selection first showed.
TEST_F(CatalogueBrowsingTest, TheTreesPaneKeepsItsWidthAndPageThroughRestoring)
{
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    form->TreeView->setCurrentItem(form->TreeView->currentItem()->parent()); // a series: its pictures
    form->WyswButton->click(); // its pumps
    RunDeferredDeletes();
    QWidget* page = form->PageControl->currentWidget();
    const int width = form->Splitter->sizes().value(0);
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        form->MdiSubWindow()->showMaximized();
        RunDeferredDeletes();
        form->MdiSubWindow()->showNormal();
        RunDeferredDeletes();
        form->MdiSubWindow()->showMinimized();
        RunDeferredDeletes();
        form->MdiSubWindow()->showNormal();
        RunDeferredDeletes();
        EXPECT_EQ(form->Splitter->sizes().value(0), width);
        EXPECT_EQ(form->PageControl->currentWidget(), page);
    }
}

TEST_F(CatalogueBrowsingTest, DoubleClickInTheBrowserOpensTheCardOfThatPump)
{
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    TPompPrzeglForm* browser = window_->Browser();
    ASSERT_NE(browser, nullptr);
    browser->TableA()->First();
    const QString name = browser->TableA()->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed();
    DoubleClickFirstRow(browser);
    auto* card = qobject_cast<TFormPompy*>(window_->PumpCard());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Pompa()->GetNazwa().trimmed(), name);
    auto* frame = MdiFrameOf(card);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized());

    // A second double click replaces the card.
    QPointer<QWidget> first = card;
    DoubleClickFirstRow(browser);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(window_->PumpCard(), nullptr);

    // Going back to the structure window closes the card.
    QPointer<QWidget> second = window_->PumpCard();
    window_->MdiClient->setActiveSubWindow(form->MdiSubWindow());
    RunDeferredDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(window_->PumpCard(), nullptr);
}

TEST_F(CatalogueBrowsingTest, ClosingTheHostReturnsTheBrowserToTheStructureWindow)
{
    window_->SetDockedPresentation(true);
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    // The series: several pumps to move through.
    form->TreeView->setCurrentItem(form->TreeView->currentItem()->parent());
    TPompPrzeglForm* browser = window_->Browser();
    ASSERT_NE(browser, nullptr);
    ASSERT_GT(browser->TableA()->RecordCount(), 1);
    browser->TableA()->First();
    browser->DBGrid1->OnDblClick(browser->DBGrid1);
    TFPompyIBrwPomp* host = window_->BrowserHost();
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(form->BrowserDocked());
    EXPECT_EQ(TVDivDockHost::DockedIn(host->DownPanel), browser);
    auto* card = qobject_cast<TFormPompy*>(TVDivDockHost::DockedIn(host->UpPanel));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parentWidget(), host->UpPanel);   // on the host's panel, not an MDI child
    EXPECT_EQ(window_->PumpCard(), card);
    EXPECT_EQ(host->windowTitle(), card->windowTitle());

    // Moving through the grid replaces the docked card, on the page the
    // last one showed (its third).
    ASSERT_GT(card->PakietPompy->count(), 2);
    card->PakietPompy->setCurrentIndex(2);
    QPointer<QWidget> first = card;
    browser->TableA()->Next();
    RunDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    auto* next = qobject_cast<TFormPompy*>(TVDivDockHost::DockedIn(host->UpPanel));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->PakietPompy->currentIndex(), 2);
    // A double click on a row does the same.
    browser->DBGrid1->OnDblClick(browser->DBGrid1);
    next = qobject_cast<TFormPompy*>(TVDivDockHost::DockedIn(host->UpPanel));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->PakietPompy->currentIndex(), 2);

    host->close();
    RunDeferredDeletes();
    EXPECT_EQ(window_->BrowserHost(), nullptr);
    ASSERT_EQ(window_->Browser(), browser);
    EXPECT_TRUE(form->BrowserDocked());
    EXPECT_GE(form->PageControl->indexOf(browser), 0);
    // The browser no longer follows its rows with a card.
    browser->TableA()->First();
    RunDeferredDeletes();
    EXPECT_EQ(window_->PumpCard(), nullptr);
}

TEST_F(CatalogueBrowsingTest, BufferTakesDroppedPumpsAndReadsBackItsLpmFile)
{
    TPmpBuforForm buffer;
    window_->SetPmpBuforForm(&buffer);
    EXPECT_TRUE(window_->ShowBufPomp->isEnabled());
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    TPompPrzeglForm* browser = window_->Browser();
    ASSERT_NE(browser, nullptr);
    browser->TableA()->First();
    TPompa* pump = browser->PumpOfCurrentRow(nullptr);
    ASSERT_NE(pump, nullptr);
    auto* fromBrowser = new TPompaDragObject(pump, browser->DBGrid1);

    // Onto the buffer's tool button and onto its list: two copies.
    QWidget* button = window_->tlbarPro->widgetForAction(window_->ShowBufPomp);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Drop(button, fromBrowser));
    EXPECT_TRUE(Drop(buffer.ListView->viewport(), fromBrowser));
    ASSERT_EQ(PmpBufor().Count(), 2);
    EXPECT_NE(PmpBufor().GetPompa(0), pump);   // a copy, not the dragged pump
    EXPECT_EQ(buffer.ListView->topLevelItemCount(), 2);
    EXPECT_EQ(buffer.ListView->currentItem(), buffer.ListView->topLevelItem(1));
    delete fromBrowser;

    // An item of the buffer dropped on the buffer adds nothing.
    auto* fromBuffer = new TPompaDragObject(PmpBufor().GetPompa(0), buffer.ListView);
    Drop(buffer.ListView->viewport(), fromBuffer);
    EXPECT_FALSE(Drop(button, fromBuffer));
    EXPECT_EQ(PmpBufor().Count(), 2);
    delete fromBuffer;

    // "Bufor Pomp" shows the window; closing only hides it.
    window_->ShowBufPomp->trigger();
    EXPECT_TRUE(buffer.isVisible());
    buffer.MdiSubWindow()->close();
    EXPECT_FALSE(buffer.MdiSubWindow()->isVisible());
    EXPECT_EQ(PmpBufor().Count(), 2);

    // Saved as ".lpm" and read back in place of other contents.
    QString messages;
    buffer.OnError = [&messages](const QString& text) { messages += text; };
    const QString file = program_.filePath(QStringLiteral("bufor.lpm"));
    ASSERT_TRUE(buffer.SaveFile(file));
    const QString name = PmpBufor().GetPompa(0)->GetNazwa();
    buffer.ListView->setCurrentItem(buffer.ListView->topLevelItem(0));
    buffer.DeleteSelected();
    EXPECT_EQ(PmpBufor().Count(), 1);
    ASSERT_TRUE(buffer.OpenFile(file));
    ASSERT_EQ(PmpBufor().Count(), 2);
    EXPECT_EQ(buffer.ListView->topLevelItemCount(), 2);
    EXPECT_EQ(PmpBufor().GetPompa(0)->GetNazwa(), name);
    EXPECT_TRUE(messages.isEmpty());

    // A damaged file: a clear message and the list as it was.
    QFile damaged(program_.filePath(QStringLiteral("zly.lpm")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("\x05\x00\x00\x00TPF0", 8));
    damaged.close();
    EXPECT_FALSE(buffer.OpenFile(damaged.fileName()));
    EXPECT_TRUE(messages.contains(QStringLiteral("Nie można wczytać listy pomp"))) << messages.toStdString();
    EXPECT_EQ(PmpBufor().Count(), 2);
    EXPECT_EQ(buffer.ListView->topLevelItemCount(), 2);

    // A pump of the buffer opens its card.
    buffer.ListView->setCurrentItem(buffer.ListView->topLevelItem(1));
    buffer.ShowSelectedPompa();
    window_->SetPmpBuforForm(nullptr);
    buffer.setParent(nullptr);
}

// Guards the mend: the four view buttons of "Bufor pomp" showed alike. Each
// shows the pumps as the list view's style: large icons over their names in
// rows, small icons beside their names in rows, a list in columns, the
// report under its headers; each picture is the pump's picture of that size,
// the default one (image 0) for a pump without its own. A pump dropped in an
// icon view lies 16 pixels left of and above the drop point.
TEST_F(CatalogueBrowsingTest, BufferViewButtonsShowIconsListAndReportMended)
{
    TPmpBuforForm buffer;
    window_->SetPmpBuforForm(&buffer);
    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    TPompPrzeglForm* browser = window_->Browser();
    browser->TableA()->First();
    TPompa* pump = browser->PumpOfCurrentRow(nullptr);
    ASSERT_NE(pump, nullptr);
    auto* fromBrowser = new TPompaDragObject(pump, browser->DBGrid1);
    ASSERT_TRUE(Drop(buffer.ListView->viewport(), fromBrowser));
    auto* bare = new TWieloPompa;   // no database: no picture of its own
    bare->SetNazwa(QStringLiteral("Bez zdjęcia"));
    PmpBufor().Add(bare);
    window_->ShowBufPomp->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&buffer));
    ASSERT_EQ(PmpBufor().Count(), 2);
    ASSERT_GT(PmpBufor().GetPompa(0)->ImageIndex, 0);
    EXPECT_EQ(PmpBufor().GetPompa(1)->ImageIndex, 0);

    enum TPlace { kRow, kColumn };
    const struct {
        QToolButton* button;
        QString caption;
        QAbstractItemView* view;
        int size;
        TPlace second;          // where the second pump lies from the first
        bool iconAboveName;
    } rows[] = {
        {buffer.ViewIconBtn, QStringLiteral("Duże"), buffer.IconView, 32, kRow, true},
        {buffer.ViewSmallBtn, QStringLiteral("Małe"), buffer.IconView, 16, kRow, false},
        {buffer.ViewListBtn, QStringLiteral("Lista"), buffer.IconView, 16, kColumn, false},
        {buffer.ViewRepBtn, QStringLiteral("Raport"), buffer.ListView, 16, kColumn, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption.toStdString());
        EXPECT_EQ(row.button->text(), row.caption);
        QTest::mouseClick(row.button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(buffer.Views->currentWidget(), row.view);
        ASSERT_TRUE(row.view->isVisible());
        EXPECT_EQ(row.view->iconSize(), QSize(row.size, row.size));
        const QModelIndex first = row.view->model()->index(0, 0);
        const QModelIndex second = row.view->model()->index(1, 0);
        const QRect a = row.view->visualRect(first), b = row.view->visualRect(second);
        if (row.second == kRow) {
            EXPECT_GE(b.left(), a.right()) << b.left() << " " << a.right();
            EXPECT_EQ(b.top(), a.top());
        } else {
            EXPECT_GE(b.top(), a.bottom()) << b.top() << " " << a.bottom();
            EXPECT_EQ(b.left(), a.left());
        }
        // A name under its picture needs the picture's height and a line.
        EXPECT_EQ(a.height() > row.size + row.view->fontMetrics().height(), row.iconAboveName) << a.height();
        for (int i = 0; i < 2; ++i) {
            const QIcon icon = row.view->model()->index(i, 0).data(Qt::DecorationRole).value<QIcon>();
            const TPumpImageList* images = row.size == 32 ? PumpImageList : PumpSmallImageList;
            EXPECT_EQ(icon.pixmap(row.view->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32),
                      images->Image(PmpBufor().GetPompa(i)->ImageIndex).convertToFormat(QImage::Format_ARGB32))
                << i;
            EXPECT_EQ(row.view->model()->index(i, 0).data().toString(), PmpBufor().GetPompa(i)->GetNazwa());
        }
        // Only the report shows the columns.
        const bool report = row.view == buffer.ListView;
        EXPECT_EQ(buffer.ListView->isVisible(), report);
        if (report) {
            EXPECT_FALSE(buffer.ListView->header()->isHidden());
            QStringList titles;
            for (int c = 0; c < buffer.ListView->columnCount(); ++c)
                titles << buffer.ListView->headerItem()->text(c);
            EXPECT_EQ(titles, QStringList({"Nazwa", "Qn [m3/h]", "Hn [m]"}));
            EXPECT_EQ(buffer.ListView->topLevelItem(0)->text(1),
                      FormatFloat(QStringLiteral("0.000"), PmpBufor().GetPompa(0)->GetQn()));
        }
    }

    // Dropped in the large icons: at the drop point less 16 pixels; moved
    // within the view: the same, the list's order kept.
    QTest::mouseClick(buffer.ViewIconBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Drop(buffer.IconView->viewport(), fromBrowser, QPoint(200, 150)));
    ASSERT_EQ(PmpBufor().Count(), 3);
    const QModelIndex dropped = buffer.IconView->model()->index(2, 0);
    EXPECT_EQ(buffer.IconView->currentIndex(), dropped);
    delete fromBrowser;
    buffer.IconView->setCurrentIndex(buffer.IconView->model()->index(0, 0));
    auto* own = new TPompaDragObject(PmpBufor().GetPompa(0), buffer.ListView);
    Drop(buffer.IconView->viewport(), own, QPoint(120, 190));
    delete own;
    // The places stay through the view's next layouts: a wider window, the
    // report and back.
    QCoreApplication::processEvents();
    buffer.MdiSubWindow()->resize(buffer.MdiSubWindow()->size() + QSize(40, 30));
    QTest::mouseClick(buffer.ViewRepBtn, Qt::LeftButton);
    QTest::mouseClick(buffer.ViewIconBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(buffer.IconView->visualRect(dropped).topLeft(), QPoint(184, 134));
    EXPECT_EQ(buffer.IconView->visualRect(buffer.IconView->model()->index(0, 0)).topLeft(), QPoint(104, 174));
    EXPECT_EQ(PmpBufor().Count(), 3);
    EXPECT_EQ(PmpBufor().GetPompa(2)->GetNazwa(), PmpBufor().GetPompa(0)->GetNazwa());

    window_->SetPmpBuforForm(nullptr);
    buffer.setParent(nullptr);
}

TEST_F(CatalogueBrowsingTest, ReplacementsListTheRowsOfAFamilyAndTheirReplacingPumps)
{
    QAction* entry = nullptr;
    for (QAction* a : window_->mnuZamienniki->actions())
        if (a->text() == QStringLiteral("ZORV"))
            entry = a;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    const auto forms = window_->MdiClient->findChildren<TZamienStructForm*>();
    ASSERT_EQ(forms.size(), 1);
    TZamienStructForm* form = forms.first();
    ASSERT_NE(form->Info(), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Struktura produkcji pomp"));

    // A series of another maker: its rows only.
    QTreeWidgetItem* series = FirstItemAtDepth(form->Outline1, 3);
    ASSERT_NE(series, nullptr);
    form->Outline1->setCurrentItem(series);
    QTest::mouseClick(form->WyswButton, Qt::LeftButton);
    ASSERT_EQ(form->Keys().size(), 2);
    TZamienBrwForm* list = form->ListForm();
    ASSERT_NE(list, nullptr);
    TTable* table = list->Table;
    ASSERT_GT(table->RecordCount(), 0);
    for (table->First(); !table->Eof(); table->Next()) {
        EXPECT_EQ(table->FieldByName(QStringLiteral("PROD"))->AsString().trimmed(), form->Keys()[0].trimmed());
        EXPECT_EQ(table->FieldByName(QStringLiteral("ID1"))->AsString().trimmed(), form->Keys()[1].trimmed());
    }

    // A double click lists the maker's replacing pumps, each name once.
    table->First();
    list->Grid->OnDblClick(list->Grid);
    EXPECT_EQ(list->Names().size(), 2);
    ASSERT_NE(list->Browser(), nullptr);
    TDataSet* a = list->Browser()->TableA();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->RecordCount(), 2);
    for (a->First(); !a->Eof(); a->Next())
        EXPECT_TRUE(list->Names().contains(a->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed()));
}

TEST_F(CatalogueBrowsingTest, HelpEntryGoesThroughTheHelpHandlerToContext15)
{
    QStringList shown;
    window_->HelpViewer = [&shown](const QString& path, int, int context) {
        shown << QStringLiteral("%1#%2").arg(QFileInfo(path).fileName()).arg(context);
        return true;
    };
    window_->mnuPomoc->actions().first()->trigger();
    EXPECT_EQ(shown, QStringList({"Tarsil.HLP#15"}));
    window_->ApplicationHelpContext(6720);
    EXPECT_EQ(shown.last(), QStringLiteral("TarsilDorvent.hlp#6720"));
}

TEST_F(CatalogueBrowsingTest, OverlayNumbersTheCurvesOfDroppedPumpsAndDrawsPipelines)
{
    window_->ShowSkladChar->trigger();
    const auto overlays = window_->MdiClient->findChildren<TPrzeglCharSklad*>();
    ASSERT_EQ(overlays.size(), 1);
    TPrzeglCharSklad* overlay = overlays.first();
    EXPECT_EQ(overlay->windowTitle(), QStringLiteral("Nakładanie charakterystyk"));
    // Without pumps the axes still have a range.
    EXPECT_GE(overlay->HDiag->GetMaxXR(), 0.1);
    EXPECT_GE(overlay->HDiagFun->GetMaxYR(), 0.1);

    TStructForm* form = OpenLeafOfZorv();
    ASSERT_NE(form, nullptr);
    form->TreeView->setCurrentItem(form->TreeView->topLevelItem(0));
    TPompPrzeglForm* browser = window_->Browser();
    TDataSet* a = browser->TableA();
    ASSERT_GE(a->RecordCount(), 3);
    a->First();
    for (int i = 0; i < 3; ++i, a->Next()) {
        auto* drag = new TPompaDragObject(browser->PumpOfCurrentRow(nullptr), browser->DBGrid1);
        EXPECT_TRUE(Drop(overlay->ListView->viewport(), drag));
        delete drag;
    }
    ASSERT_EQ(overlay->Pumps().Count(), 3);
    ASSERT_EQ(overlay->ListView->topLevelItemCount(), 3);
    EXPECT_EQ(overlay->ListView->headerItem()->text(4), QStringLiteral("Eta"));
    EXPECT_EQ(overlay->ListView->topLevelItem(0)->text(1), QStringLiteral("X"));
    const auto labels = [overlay](int pump) {
        auto* drawer = qobject_cast<TFuncDiagFun*>(overlay->CharInfos()[pump].Functions[0]->Drawer());
        return drawer;
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TFuncDiagFun* drawer = labels(i);
        ASSERT_NE(drawer, nullptr);
        EXPECT_TRUE(drawer->LabelFlag());
        EXPECT_EQ(drawer->CurveName(), QString::number(i + 1));
        ASSERT_EQ(drawer->LabelPositions().size(), 1);
        EXPECT_NEAR(drawer->LabelPositions()[0], (i + 1) / 4.0, 1e-12);
    }
    overlay->NumCharCheck->setChecked(false);
    EXPECT_FALSE(labels(2)->LabelFlag());
    overlay->NumCharCheck->setChecked(true);

    // Printed in landscape: the numbered list of pumps beside the diagrams.
    const QString pdf = program_.filePath(QStringLiteral("nakladarka.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
        overlay->PrintDiagrams(printer);
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (pdftotext.waitForFinished(20000)) {
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(text.contains(QStringLiteral("%1.").arg(i + 1))) << text.toStdString();
            EXPECT_TRUE(text.contains(overlay->Pumps().GetPompa(i)->GetNazwa().trimmed())) << text.toStdString();
        }
    }

    // A pump of the overlay's own list dropped on it adds nothing.
    auto* own = new TPompaDragObject(overlay->Pumps().GetPompa(0), overlay->ListView);
    Drop(overlay->ListView->viewport(), own);
    delete own;
    EXPECT_EQ(overlay->Pumps().Count(), 3);

    // The P curve of the second pump off, then the first pump removed: the
    // others are numbered again at 1/3 and 2/3.
    overlay->ListView->setCurrentItem(overlay->ListView->topLevelItem(1));
    overlay->SwitchCurve(1, false);
    EXPECT_EQ(overlay->ListView->topLevelItem(1)->text(2), QStringLiteral(" "));
    overlay->ListView->setCurrentItem(overlay->ListView->topLevelItem(0));
    overlay->DeleteSelected();
    ASSERT_EQ(overlay->Pumps().Count(), 2);
    EXPECT_NEAR(labels(1)->LabelPositions()[0], 2 / 3.0, 1e-12);
    EXPECT_EQ(labels(0)->CurveName(), QStringLiteral("1"));

    // A pump without curves: its entry is empty and its curve actions off.
    auto* bare = new TWieloPompa;
    overlay->Pumps().Add(bare);
    overlay->ListView->setCurrentItem(overlay->ListView->topLevelItem(2));
    overlay->ListViewPopupPopup();
    EXPECT_FALSE(overlay->CharInfos()[2].HasCurves());
    EXPECT_FALSE(overlay->CheckActions[0]->isEnabled());
    EXPECT_FALSE(overlay->CheckAllAction->isEnabled());
    EXPECT_TRUE(overlay->DeleteAction->isEnabled());

    // A new pipeline: empty name and Hg 0 until the dialog gives others.
    overlay->ExecutePipelineDialog = [](TChSKopInfo*) { return false; };
    overlay->NewKopAction->trigger();
    ASSERT_EQ(overlay->Pipelines().size(), 1);
    EXPECT_EQ(overlay->lstvOpory->topLevelItem(0)->text(0), QString());
    EXPECT_EQ(overlay->lstvOpory->topLevelItem(0)->text(1), UserNumber("0.00"));
    EXPECT_NEAR(overlay->Pipelines()[0]->HeadAt(0), 0, 1e-9);
    overlay->ExecutePipelineDialog = [](TChSKopInfo* pipeline) {
        pipeline->Nazwa = QStringLiteral("Tłoczny");
        pipeline->Hg = 12.5;
        return true;
    };
    overlay->EditPipeline(0);
    EXPECT_EQ(overlay->lstvOpory->topLevelItem(0)->text(0), QStringLiteral("Tłoczny"));
    EXPECT_EQ(overlay->lstvOpory->topLevelItem(0)->text(1), UserNumber("12.50"));
    double h = 0;
    overlay->Pipelines()[0]->Function->OnValue(0, h);
    EXPECT_NEAR(h, 12.5, 1e-9);
    overlay->DeletePipeline(0);
    EXPECT_EQ(overlay->lstvOpory->topLevelItemCount(), 0);
}

// Guards the mend: a regulated pump's curves are a family, not the single
// curve the set's characteristic was computed from, so the page said "Brak
// charakterystyk silnika" beside the motor its "Silnik" page showed. The
// member the motor drives at its rated speed gives the set's curves.
TEST_F(CatalogueBrowsingTest, RegulatedPumpWithAMotorShowsTheSetsCurves)
{
    const std::pair<const char*, const char*> pumps[] = {{"PELVON", "PVR 50-160"}, {"YORV", "YRN 32-125"}};
    for (const auto& [maker, name] : pumps) {
        SCOPED_TRACE(name);
        int row = -1;
        TPompPrzeglForm* browser = BrowserOnPump(maker, name, row);
        ASSERT_NE(browser, nullptr);
        TFormPompy* card = OpenCard(browser, row);
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(card->Pompa()->GetNazwa().trimmed(), QLatin1String(name));
        ASSERT_FALSE(card->PakietPompy->indexOf(card->TabCharNaturalna) < 0);
        card->PakietPompy->setCurrentWidget(card->TabCharNaturalna);
        card->CharNaturalna->PageShown();
        TCardCharAgregatu& page = *card->CharNaturalna;
        EXPECT_EQ(page.PanelText->text().toStdString(), "");
        EXPECT_TRUE(page.diagCharNat->isVisibleTo(card));
        EXPECT_NE(page.dfunHNat->Drawer(), nullptr);
        EXPECT_NE(page.dfunPNat->Drawer(), nullptr);
        EXPECT_TRUE(page.chkHNat->isEnabled());
        QTest::mouseClick(card->ZamknijBtn, Qt::LeftButton);
        RunDeferredDeletes();
    }
}

