// Pieces of the Sedv and Pelv station windows driven from the main
// window's menu: the discharge pipeline's window behind "OPORY", the
// Pelv status bar's menus, the data tab's sketch and the angle button's
// glyph, the starts chart saved to a file, and the simulation repainting
// only what a step changes over the sample data's tank pictures.
#include "StationWindowFixture.h"
#include "DataSketch.h"
#include "ModalAnswers.h"
#include "KatGlyph.h"
#include "StartsChartView.h"
#include "WetWellPanel.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "XanDataMU.h"
#include "ZadFrmU.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

bool Black(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y) == QColor(Qt::black);
}

// Collects the areas (in pixels) a widget is asked to paint.
class TPaintRecorder : public QObject {
public:
    explicit TPaintRecorder(QWidget* w) { w->installEventFilter(this); }
    std::vector<int> areas;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        int area = 0;
        for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
            area += r.width() * r.height();
        areas.push_back(area);
        return false;
    }
};

class StationWindowPartsTest : public StationWindowsTest {
protected:
    // Clicks "OPORY"; while the pipeline's window is up, act runs on it and
    // closes it. False when no window came up.
    template <class Form>
    bool Opory(Form* form, const std::function<void(TKopZad&, TZadForm&)>& act)
    {
        bool shown = false;
        QTimer::singleShot(0, form, [&] {
            auto* w = qobject_cast<TZadForm*>(QApplication::activeModalWidget());
            auto* kop = w ? qobject_cast<TKopZad*>(w->Zadanie()) : nullptr;
            if (!kop || !w->isVisible())
                return;
            shown = true;
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Moduł obliczania oporów przepływu w rurociągu"));
            EXPECT_TRUE(w->isModal());
            act(*kop, *w);
            w->close();
        });
        QTest::mouseClick(form->WlaczKOP, Qt::LeftButton);
        QTest::qWait(10); // the check runs even when nothing came up
        return shown;
    }

    // Clicks a status panel and picks caption from the menu that pops up;
    // returns the captions of that menu, empty when none came up.
    static QStringList PickFromStatus(TPPS_PelvForm* form, int panel, const QString& caption)
    {
        QStringList items;
        QTimer::singleShot(0, form, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            EXPECT_EQ(form->StatusPanels[size_t(panel)]->frameShadow(), QFrame::Sunken);
            for (QAction* a : menu->actions())
                items << a->text();
            for (QAction* a : menu->actions())
                if (a->text() == caption)
                    a->trigger();
            menu->close();
        });
        QTest::mouseClick(form->StatusPanels[size_t(panel)], Qt::LeftButton);
        QTest::qWait(10); // the check runs even when nothing came up
        EXPECT_EQ(form->StatusPanels[size_t(panel)]->frameShadow(), QFrame::Raised);
        return items;
    }

    static void AddElbow(TKopZad& kop)
    {
        auto* elem = new TStdElem;
        elem->SetNazwa(QStringLiteral("Kolano"));
        elem->SetLambdaVal(0.5);
        elem->Setl(40);
        elem->Setd(0.05);
        kop.ElList()->Add(elem);
    }
};

TEST_F(StationWindowPartsTest, SedvOporyShowsThePipelineAtQwpKeepsItsPlaceAndTakesItsLoss)
{
    TTarslDataModule module; // the savers' keys, as the program has them
    auto* form = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    TPPS_SedvZad* task = form->GetTask();
    ASSERT_GT(task->Qwp, 0);
    int asked = 0;
    form->AskYesNoCancel = [&asked](const QString&, const QString&) { return ++asked, int(QMessageBox::No); };
    // Looked at without a change: nothing to save.
    ASSERT_TRUE(Opory(form, [&](TKopZad& kop, TZadForm&) { EXPECT_NEAR(kop.GetQm3h(), task->Qwp, 1e-9); }));
    task->SetModified(false);
    const double hw = task->GetHw(), hst = task->GetHst();
    ASSERT_TRUE(Opory(form, [&](TKopZad& kop, TZadForm& w) {
        AddElbow(kop);
        w.resize(700, 500);
    }));
    ASSERT_TRUE(task->IsKopTloczStored()) << "a pipeline given an element is the task's";
    EXPECT_NEAR(task->GetHst(), task->GetKopTlocz()->dHAtQ(task->Qwp), 1e-9);
    EXPECT_NEAR(task->GetHw(), hw + task->GetHst() - hst, 1e-6); // the levels take the new loss
    EXPECT_EQ(form->HstEdit->text(), QLocale().toString(task->GetHst(), 'f', 2));
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VUX"), QStringLiteral("Tarsil"));
    bool kept = false;
    for (const QString& key : settings.allKeys())
        kept |= key.contains(QStringLiteral("PPS_Sedv_KopTloczForm/Width"), Qt::CaseInsensitive) &&
                settings.value(key).toInt() == 700;
    EXPECT_TRUE(kept) << settings.allKeys().join(",").toStdString();
    // Mended: a changed pipeline asks to be saved on close.
    form->close();
    QTest::qWait(50);
    EXPECT_EQ(asked, 1);
}

// A task with a chosen pump whose "OPORY" window was only opened and
// closed has nothing new to save: its window closes without asking.
TEST_F(StationWindowPartsTest, SedvOporyOnlyLookedAtLeavesTheTaskUnchanged)
{
    auto* form = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    TPPS_SedvZad* task = form->GetTask();
    ASSERT_GT(task->Qwp, 0);
    int asked = 0;
    form->AskYesNoCancel = [&asked](const QString&, const QString&) { return ++asked, int(QMessageBox::No); };
    SearchAndChoose(form, QStringLiteral("12"), 2, SedvRules::FindZbiornikForPump);
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    task->SetModified(false);
    form->Zadanie()->TakeAsUnchanged();
    EXPECT_FALSE(task->Modified());
    EXPECT_FALSE(form->Modified());
    form->close();
    QTest::qWait(50);
    EXPECT_EQ(asked, 0);
}

TEST_F(StationWindowPartsTest, OporyWithoutQwpShowsNothing)
{
    auto* form = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    form->GetTask()->Qwp = 0;
    EXPECT_FALSE(Opory(form, [](TKopZad&, TZadForm&) {}));
    form->close();
    QTest::qWait(50);
}

TEST_F(StationWindowPartsTest, PelvOporyRedesignsInAutomaticModeOnlyWhenTheLossChanged)
{
    auto* form = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(form, nullptr);
    SearchAndChoose(form, QStringLiteral("15"), 1, PelvRules::FindZbiornikForPump);
    TPPS_PelvZad* task = form->GetTask();
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    ASSERT_TRUE(task->AutomatycznyDoborZbiornika);
    ASSERT_TRUE(Opory(form, [](TKopZad& kop, TZadForm&) { EXPECT_TRUE(kop.EdycjaCieczy()); }));
    EXPECT_NE(task->GetSelectedPompa(), nullptr); // the same loss: nothing recalculated
    const double hw = task->GetHw();
    ASSERT_TRUE(Opory(form, [](TKopZad& kop, TZadForm&) { AddElbow(kop); }));
    EXPECT_EQ(task->GetSelectedPompa(), nullptr); // designed anew: the pumps are searched again
    EXPECT_GT(task->GetHw(), hw + 0.01);
    EXPECT_EQ(form->StatusPanels[3]->text(), QStringLiteral("Nie wybrano pompy"));
    form->close();
    QTest::qWait(50);
}

TEST_F(StationWindowPartsTest, PelvStatusMenusSwitchTheDesignAndTheAlgorithm)
{
    auto* form = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(form, nullptr);
    TPPS_PelvZad* task = form->GetTask();
    Type(form->Qs, QStringLiteral("45"));
    ASSERT_EQ(task->TypZbStr, QStringLiteral("Stal1400"));
    EXPECT_TRUE(form->PopItemBezpieczny->isChecked());
    const QStringList algorithms{"Algorytm BEZPIECZNY", "Algorytm OPTYMALNY"};
    EXPECT_EQ(PickFromStatus(form, 1, QStringLiteral("Algorytm OPTYMALNY")), algorithms);
    EXPECT_FALSE(task->CzyBezpieczny);
    EXPECT_EQ(task->TypZbStr, QStringLiteral("Stal1200")); // the optimal design of 45 m3/h
    EXPECT_TRUE(form->PopItemOptymalny->isChecked());
    EXPECT_TRUE(form->StatusPanels[1]->text().contains(QStringLiteral("OPTYMALNY")));
    const QStringList modes{"Dobór automatyczny", "Dobór ręczny"};
    EXPECT_EQ(PickFromStatus(form, 0, QStringLiteral("Dobór ręczny")), modes);
    EXPECT_FALSE(task->AutomatycznyDoborZbiornika);
    EXPECT_EQ(form->StatusPanels[0]->text(), QStringLiteral("Dobór ręczny"));
    EXPECT_TRUE(PickFromStatus(form, 1, QString()).isEmpty()); // no algorithm in manual design
    // Back to automatic: designed anew with the optimal algorithm kept.
    task->Halarm = 0.9;
    PickFromStatus(form, 0, QStringLiteral("Dobór automatyczny"));
    EXPECT_TRUE(task->AutomatycznyDoborZbiornika);
    EXPECT_NE(task->Halarm, 0.9);
    EXPECT_EQ(task->TypZbStr, QStringLiteral("Stal1200"));
    // The item already checked changes nothing.
    task->Halarm = 0.9;
    PickFromStatus(form, 0, QStringLiteral("Dobór automatyczny"));
    EXPECT_EQ(task->Halarm, 0.9);
    // Another tab: the status bar does nothing.
    form->PPS_PageControl->setCurrentIndex(1);
    EXPECT_TRUE(PickFromStatus(form, 0, QString()).isEmpty());
    form->PPS_PageControl->setCurrentIndex(0);
    form->close();
    QTest::qWait(50);
}

template <class Form>
void ExpectComputedHeadsLookComputed(Form* form)
{
    ASSERT_NE(form, nullptr);
    form->RefreshView();
    const QColor aqua(0, 255, 255);
    for (QLineEdit* edit : {form->HstEdit, form->Hg, form->Hw}) {
        EXPECT_TRUE(edit->isReadOnly() || !edit->isEnabled()) << edit->objectName().toStdString();
        edit->ensurePolished();
        EXPECT_EQ(edit->palette().color(edit->backgroundRole()), aqua) << edit->objectName().toStdString();
    }
}

TEST_F(StationWindowPartsTest, ComputedHstHgAndHwWearTheComputedColourInSedvAndPelv)
{
    ExpectComputedHeadsLookComputed(OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN")));
    ExpectComputedHeadsLookComputed(OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON")));
}

TEST(DataSketch, BottomsAndWarningsStandWhereTheStationPutsThem)
{
    struct TCase {
        bool pelv, stal, frost, level;
        std::vector<QPoint> drawn, blank;
    };
    const TCase cases[] = {
        {false, false, false, false, {{50, 388}, {380 - 5, 300}, {330, 246}}, {{50, 381}, {265, 200}, {390, 280}}},
        {false, true, true, true, {{50, 381}, {265, 230}, {390, 280}}, {{50, 388}}},
        {true, true, false, false, {{50, 384}, {330, 226}, {95, 390}}, {{50, 392}, {330, 246}}},
        {true, false, true, true, {{50, 392}, {265, 200}, {390, 240}}, {{50, 384}, {265, 232}}},
    };
    for (const TCase& c : cases) {
        QImage img(kDataSketchSize, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        TDataSketch sketch;
        sketch.pelv = c.pelv;
        sketch.stal = c.stal;
        sketch.frostWarning = c.frost;
        sketch.levelWarning = c.level;
        PaintDataSketch(p, sketch, {});
        p.end();
        for (const QPoint& pt : c.drawn)
            EXPECT_TRUE(Black(img, pt.x(), pt.y())) << c.pelv << c.stal << " at " << pt.x() << "," << pt.y();
        for (const QPoint& pt : c.blank)
            EXPECT_FALSE(Black(img, pt.x(), pt.y())) << c.pelv << c.stal << " at " << pt.x() << "," << pt.y();
    }
}

TEST(KatGlyph, InflowArrowsPointInFromTheirPlanAngle)
{
    const QColor blue(0, 0, 255), yellow(255, 255, 0), red(255, 0, 0);
    const QImage img = KatGlyph(64, {{blue, 180}, {yellow, 90}});
    EXPECT_EQ(img.size(), QSize(64, 64));
    EXPECT_EQ(img.pixelColor(56, 32), red);   // the outflow, always at the right
    EXPECT_EQ(img.pixelColor(8, 32), blue);   // 180: from the left
    EXPECT_EQ(img.pixelColor(32, 8), yellow); // 90: from the top of the screen
    EXPECT_EQ(img.pixelColor(32, 56).alpha(), 0);
}

TEST_F(StationWindowPartsTest, SedvDataTabShowsTheSketchWithItsPicturesAndTheAngleGlyph)
{
    auto* form = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    TPPS_SedvZad* task = form->GetTask();
    const TDataSketchBox* sketch = form->TloDaneKvz;
    EXPECT_FALSE(sketch->Sketch().pelv);
    EXPECT_FALSE(sketch->Pictures.pipes.isNull());
    EXPECT_FALSE(sketch->Pictures.well.isNull());
    ASSERT_FALSE(sketch->Pictures.tank.isNull()) << task->TypZbStr.toStdString();
    EXPECT_TRUE(sketch->Sketch().studnia);
    // Less than the frost depth under the ground: the warning in both places
    // (the automatic design keeps the pipe below it).
    EXPECT_FALSE(sketch->Sketch().frostWarning);
    task->AutomatycznyDoborZbiornika = false;
    Type(form->Rz_tlocz, QStringLiteral("99.5"));
    EXPECT_TRUE(sketch->Sketch().frostWarning);
    EXPECT_FALSE(form->ZamarzEdit->isHidden());
    // A click on the tank picture chooses the tank, in manual design only.
    const auto clickTank = [&] {
        bool asked = false;
        QTimer::singleShot(0, form, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                asked = true;
                dialog->close();
            }
        });
        const QPointF centre = QRectF(kSketchTankRect).center();
        const double k = double(sketch->width()) / kDataSketchSize.width();
        const double k2 = double(sketch->height()) / kDataSketchSize.height();
        QTest::mouseClick(form->TloDaneKvz, Qt::LeftButton, {}, (centre * std::min(k, k2)).toPoint());
        QTest::qWait(10);
        return asked;
    };
    EXPECT_TRUE(clickTank());
    task->AutomatycznyDoborZbiornika = true;
    form->RefreshView();
    EXPECT_FALSE(clickTank());
    // The stored 90 is the plan angle 270: the blue arrow comes from below.
    Type(form->EditKat1, QStringLiteral("90"));
    const QImage glyph = form->SBKat->icon().pixmap(64, 64).toImage();
    EXPECT_EQ(glyph.pixelColor(32, 56), QColor(0, 0, 255));
    form->close();
    QTest::qWait(50);
}

TEST_F(StationWindowPartsTest, PelvSketchTakesItsTankPictureByTypeAndPumpsAndGlyphShowsTheThirdInflow)
{
    QStringList errors;
    TPPS_PelvForm* form = PelvWithThreePumps(errors);
    ASSERT_NE(form, nullptr);
    TPPS_PelvZad* task = form->GetTask();
    EXPECT_TRUE(form->TloDaneKvz->Sketch().pelv);
    ASSERT_FALSE(form->TloDaneKvz->Pictures.tank.isNull()) << task->TypZbStr.toStdString();
    const QImage two = form->TloDaneKvz->Pictures.tank;
    task->CzyDopl3 = true;
    task->KatNapl_3 = 90; // the plan angle itself: from the top
    form->RefreshView();
    const QImage glyph = form->SBKat->icon().pixmap(64, 64).toImage();
    EXPECT_EQ(glyph.pixelColor(32, 8), QColor(0, 255, 0));
    task->Li_Pomp = 1;
    form->RefreshView();
    EXPECT_NE(form->TloDaneKvz->Pictures.tank, two); // one pump: another picture
    form->close();
    QTest::qWait(50);
}

// Guards the mend: "Do pliku" of the starts tab was shown and saved the
// chart. It stays hidden, and a click on it asks for nothing and writes nothing.
TEST_F(StationWindowPartsTest, StartsTabsDoPlikuStaysHiddenAndDoesNothing)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    form->PPS_PageControl->setCurrentWidget(form->StartsPage);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->DoPliku->text(), QStringLiteral("Do pliku"));
    EXPECT_FALSE(form->DoPliku->isVisible());
    bool asked = false;
    TModalAnswers answers({[&asked](QWidget* modal) {
        asked = true;
        modal->close();
    }});
    form->DoPliku->click();
    QTest::qWait(30);
    EXPECT_FALSE(asked);
    form->PPS_PageControl->setCurrentIndex(0);
    form->close();
    QTest::qWait(50);
}

TEST_F(StationWindowPartsTest, SimulationStepsRepaintOnlyTheirStripAndTheTankStandsOnItsPicture)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    form->PPS_PageControl->setCurrentWidget(form->Symulacja);
    form->Frame()->showMaximized(); // the whole tab in sight: hidden parts get no paints
    TWetWellPanel* panel = form->Symulacja;
    QWidget* charts = panel->PaintBoxSymulacji;
    QWidget* tank = panel->ZbiornikSymulacja;
    QTest::qWait(20);
    TPaintRecorder chartPaints(charts), tankPaints(tank);
    panel->TB_Opoznienie->setValue(996);
    QTest::mouseClick(panel->SBStart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->IsRunning(), 20000);
    QTest::qWait(20);
    // Most steps paint less than a tenth of the charts.
    const int whole = charts->width() * charts->height();
    ASSERT_GT(chartPaints.areas.size(), 20u);
    EXPECT_GT(std::count_if(chartPaints.areas.begin(), chartPaints.areas.end(), [&](int a) { return a < whole / 10; }),
              long(chartPaints.areas.size() * 8 / 10));
    // The tank is painted when its water line or a pump changed, not at
    // every one of the 360 steps.
    ASSERT_GT(tankPaints.areas.size(), 5u);
    EXPECT_LT(tankPaints.areas.size(), 180u);
    // The strips add up to the picture a full redraw gives.
    const TWetWellSim& sim = panel->Simulation()->Sim();
    QPixmap full(charts->size());
    full.fill(charts->palette().color(QPalette::Window));
    {
        QPainter p(&full);
        p.setFont(charts->font());
        PaintWetWellCharts(p, sim, TWetWellChartOptions{});
    }
    EXPECT_EQ(charts->grab().toImage().convertToFormat(QImage::Format_RGB32),
              full.toImage().convertToFormat(QImage::Format_RGB32));
    // Water of the sample data's full tank below the water line, the empty
    // tank's inside above it.
    const QImage shot = tank->grab().toImage();
    const int y = WetWellWaterY(sim, tank->rect()), bottom = tank->height() * 9 / 10;
    ASSERT_LT(y + 4, bottom);
    EXPECT_EQ(shot.pixelColor(tank->width() / 2, std::max(y + 3, tank->height() * 6 / 10)), QColor(80, 140, 220));
    EXPECT_EQ(shot.pixelColor(tank->width() / 2, y - 3), QColor(Qt::white));
    form->close();
    QTest::qWait(50);
}

} // namespace
