// The data tab of the Halv window: the section with its pictures and
// lines, "OPORY", "K", the impeller and liquid kinds, the pull-out panels.
#include "FlowUnits.h"
#include "TypedNumber.h"
#include "HalvDataTab.h"
#include "HalvSection.h"
#include "HalvPumpTab.h"
#include "HalvSettingsTab.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "PrzeplywFoTV.h"
#include "PrzeplywSzczegolyForm.h"
#include "PullOutPanel.h"
#include "SysUtils.h"
#include "VuxFormU.h"
#include "XanDataMU.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "../../common/tests/support/ElementOfLoss.h"
#include "../../common/tests/support/LabelsOverPicture.h"
#include "hydraulics/KopZadU.h"
#include "support/HalvWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QAction>
#include <QMenu>
#include <QtTest/QTest>
#include <cmath>

TEST(HalvSection, PicturesByTankTypeRoadAndPumpCount)
{
    const struct {
        const char* type;
        bool outside;
        int pumps;
        const char* top;
        const char* bottom;
    } cases[] = {
        {"PEL800", true, 1, "ZbHalvPE.Gora.Otwarta.bmp", "ZbHalvPE.Dol.1.pompa.bmp"},
        {"PEL800", false, 3, "ZbHalvPE.Gora.Ciag.bmp", ""}, // no three-pump PE picture
        {"PE1000", true, 2, "ZbHalvNURV.Gora.Otwarta.bmp", "ZbHalvNURV.Dol.2.pompy.bmp"},
        {"Bet1500", false, 3, "ZbHalvBET.Gora.Ciag.bmp", "ZbHalvBET.Dol.3.pompy.bmp"},
        {"PB1200", true, 2, "ZbHalvPOLI.Gora.Otwarta.bmp", "ZbHalvPOLI.Dol.2.pompy.bmp"},
        {"Lam1000", true, 2, "ZbHalvLAM.Gora.Otwarta.bmp", "ZbHalvLAM.Dol.2.pompa.bmp"},
        {"Pol1000", true, 1, "", ""},
    };
    for (const auto& c : cases) {
        const THalvSectionPictures p = HalvSectionPictures(QString::fromLatin1(c.type), c.outside, c.pumps);
        EXPECT_EQ(p.top, QString::fromLatin1(c.top)) << c.type;
        EXPECT_EQ(p.bottom, QString::fromLatin1(c.bottom)) << c.type << " " << c.pumps;
    }
}

TEST_F(HalvWindowTest, SectionLinesAndControlsFollowTankRoadAndDischarge)
{
    THalvDataTab* dane = form_->Dane;
    QLineEdit* cover = dane->Edit(QStringLiteral("EditRz_pokrywy"));
    QLineEdit* posad = dane->Edit(QStringLiteral("EditRzPosad"));
    const struct {
        const char* type;
        bool outside;
        bool coverShown;
        int coverTop;
        bool foundation;
    } cases[] = {{"PE1000", true, false, 122, false},
                 {"Lam1000", true, true, 122, false},
                 {"Lam1000", false, true, 142, false},
                 {"Bet1500", true, true, 122, true},
                 {"Pol1000", false, true, 142, true}};
    for (const auto& c : cases) {
        task_->TypZbStr = QString::fromLatin1(c.type);
        task_->CzyTeren = c.outside;
        form_->RefreshView();
        EXPECT_EQ(cover->isVisibleTo(form_), c.coverShown) << c.type;
        if (c.coverShown)
            EXPECT_EQ(cover->y(), c.coverTop) << c.type;
        EXPECT_EQ(posad->isVisibleTo(form_), c.foundation) << c.type;
        EXPECT_EQ(dane->LGruboscDna->isVisibleTo(form_), c.foundation) << c.type;
    }
    // The siphon's line at y 110 and the blue inflow arrow, drawn over the pictures.
    for (bool siphon : {false, true}) {
        task_->CzyLewar = siphon;
        form_->RefreshView();
        const QImage section = dane->Section->grab().toImage();
        EXPECT_EQ(section.pixelColor(30, 282), QColor(Qt::blue));
        EXPECT_EQ(section.pixelColor(520, 110) == QColor(Qt::black), siphon);
        EXPECT_EQ(dane->Edit(QStringLiteral("Edit_Rz_lewar"))->isVisibleTo(form_), siphon);
    }
    // A click on the well picture turns the discharge to a pipeline.
    ASSERT_TRUE(task_->CzyStudnia);
    QTest::mouseClick(dane->Section->Image_Studnia, Qt::LeftButton);
    EXPECT_FALSE(task_->CzyStudnia);
    EXPECT_TRUE(dane->RadioRurociag->isChecked());
    EXPECT_TRUE(dane->Section->Image_kolT->isVisibleTo(form_));
    EXPECT_TRUE(dane->Edit(QStringLiteral("EditPzt"))->isVisibleTo(form_));
    // The small picture beside "Prosty" in the settings checks it.
    ASSERT_TRUE(task_->CzyLewar);
    QTest::mouseClick(dane->PanNastawy->findChild<QLabel*>(QStringLiteral("ico_prosty.bmp")), Qt::LeftButton);
    EXPECT_TRUE(dane->RadioProsty->isChecked());
    EXPECT_FALSE(task_->CzyLewar);
}

TEST_F(HalvWindowTest, OporyRedesignsOnlyWhenThePipelineLossChanged)
{
    ASSERT_GT(task_->Qwp, 0);
    TKopZad* kop = task_->GetKopTlocz();
    // Opens the pipeline window, lets edit change it and closes it again.
    const auto opory = [&](std::function<void()> edit) {
        bool shown = false;
        // A timer of this call: when the button opens nothing it dies
        // unfired, instead of firing into a later test.
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* w = qobject_cast<QWidget*>(kop->Form());
            shown = w && w->isVisible();
            edit();
            if (w)
                w->hide();
        });
        answer.start(0);
        form_->Dane->WlaczKOP->click();
        return shown;
    };
    form_->Zadanie()->TakeAsUnchanged();
    const double hw = task_->GetHw();
    EXPECT_TRUE(opory([&] { EXPECT_TRUE(kop->EdycjaCieczy()) << "the window lets the liquid be changed"; }));
    EXPECT_FALSE(form_->Modified()); // the same loss: nothing happens
    EXPECT_TRUE(opory([&] { kop->ElList()->Add(ElementOfLoss(3.0, task_->Qwp)); }));
    EXPECT_TRUE(form_->Modified());
    EXPECT_NEAR(task_->GetHst(), 3.0, 0.5);
    EXPECT_GT(task_->GetHw(), hw + 2);
    // In manual design the flow set in the pipeline window becomes Qwp.
    task_->AutomatycznyDoborZbiornika = false;
    EXPECT_TRUE(opory([&] {
        kop->SetQ(20.0 / 3600);
        kop->ElList()->Add(ElementOfLoss(1.0, 20));
    }));
    EXPECT_NEAR(task_->Qwp, 20, 1e-9);
    // Without a design flow the button does nothing.
    task_->Qwp = 0;
    form_->Zadanie()->TakeAsUnchanged();
    EXPECT_FALSE(opory([] {}));
    EXPECT_FALSE(form_->Modified());
}

// Guards the mend: the first inflow's diameter stood in a disabled combo
// box. It is a disabled edit showing the diameter chosen on the section.
TEST_F(HalvWindowTest, FirstInflowDiameterIsADisabledEditShowingTheSectionsChoiceMended)
{
    auto* edit = form_->Dane->PanDoplyw->findChild<QLineEdit*>(QStringLiteral("EditDrd1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled());
    const struct {
        int item;
        const char* shown;
    } cases[] = {{0, "160"}, {3, "315"}, {6, "630"}, {1, "200"}};
    for (const auto& c : cases) {
        form_->Dane->cbDrd1->setCurrentIndex(c.item);
        EXPECT_EQ(task_->Drd1Item, c.item);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(HalvWindowTest, InflowCalculatorSetsQsAndKeepsItsRows)
{
    form_->Dane->RunInflowDialog = [](QWidget& w) {
        auto& dialog = static_cast<TFormNaplywSciekow&>(w);
        const auto found = dialog.TreeView1->findItems(QStringLiteral("Mieszkanie z łazienką"),
                                                       Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1);
        if (found.isEmpty())
            return int(QDialog::Rejected);
        dialog.TreeView1->setCurrentItem(found[0]);
        dialog.RunDetails = [](QDialog& d) {
            auto& details = static_cast<TNaplywSciekow&>(d);
            details.Ilosc->setText(QStringLiteral("400"));
            details.OK->click();
            return d.result();
        };
        dialog.DodajClick();
        return int(QDialog::Accepted);
    };
    form_->Zadanie()->TakeAsUnchanged();
    const double typed = task_->Qs;
    form_->Dane->BQs->click();
    // The inflow typed before plus 400 flats of 6.25 m3/h together.
    EXPECT_NEAR(task_->Qs, typed + 6.25, 1e-6);
    ASSERT_EQ(task_->Przeplyw().size(), 1u);
    EXPECT_EQ(form_->Dane->Edit(QStringLiteral("EditQs"))->text(), FormatFloat("0.00", M3hToFlowUnit(typed + 6.25)));
    EXPECT_TRUE(form_->Modified());
}

TEST_F(HalvWindowTest, ImpellerAndLiquidKindsRequireTheirKeys)
{
    const struct {
        QButtonGroup* group;
        int id;
        QStringList TPPS_HalvZad::*keys;
        QStringList expected;
    } cases[] = {{form_->Dane->Wirnik, 1, &TPPS_HalvZad::Konstrukcje, {"vor"}},
                 {form_->Dane->Wirnik, 5, &TPPS_HalvZad::Konstrukcje, {"roz"}},
                 {form_->Dane->Wirnik, 0, &TPPS_HalvZad::Konstrukcje, {}},
                 {form_->Dane->Ciecz, 2, &TPPS_HalvZad::Zastosowania, {"scb"}},
                 {form_->Dane->Ciecz, 6, &TPPS_HalvZad::Zastosowania, {"bru"}},
                 {form_->Dane->Ciecz, 0, &TPPS_HalvZad::Zastosowania, {}}};
    for (const auto& c : cases) {
        c.group->button(c.id)->click();
        EXPECT_EQ(task_->*c.keys, c.expected) << c.id;
    }
}

TEST_F(HalvWindowTest, PullOutPanelsSlideAwayAndAreDragged)
{
    TPullOutPanel* panel = form_->Dane->panPionyDost;
    ASSERT_FALSE(panel->IsHidden());
    panel->ToggleButton->click();
    EXPECT_TRUE(panel->IsHidden());
    EXPECT_EQ(panel->pos(), panel->HiddenPos());
    // Hidden, only the toggle button stays on the tab.
    const QRect button(panel->mapToParent(panel->ToggleButton->pos()), panel->ToggleButton->size());
    EXPECT_GE(button.left(), 0);
    EXPECT_GE(button.top(), 0);
    EXPECT_LT(button.bottom(), form_->Dane->Section->y());
    panel->ToggleButton->click();
    EXPECT_EQ(panel->pos(), QPoint(2, 2));
    // Dragging with the left button moves the panel by the mouse's way.
    const QPoint grab(40, 10);
    QMouseEvent press(QEvent::MouseButtonPress, grab, panel->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &press);
    QMouseEvent move(QEvent::MouseMove, grab + QPoint(30, 20), panel->mapToGlobal(grab + QPoint(30, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, grab, panel->mapToGlobal(grab), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &release);
    EXPECT_EQ(panel->pos(), QPoint(32, 22));
    // "Domyślne" of the settings slides every panel the other way.
    const bool before[] = {form_->Dane->panPionyDost->IsHidden(), form_->Dane->PanDoplyw->IsHidden(),
                           form_->Dane->PanNastawy->IsHidden()};
    const quint8 unit = FlowUnit;
    form_->Opcje->ButDomyslne->click();
    FlowUnit = unit;
    EXPECT_NE(form_->Dane->panPionyDost->IsHidden(), before[0]);
    EXPECT_NE(form_->Dane->PanDoplyw->IsHidden(), before[1]);
    EXPECT_NE(form_->Dane->PanNastawy->IsHidden(), before[2]);
    // A position further out than the hidden one counts as hidden.
    panel->move(panel->HiddenPos() - QPoint(50, 0));
    panel->ClampToHidden();
    EXPECT_TRUE(panel->IsHidden());
    EXPECT_EQ(panel->pos(), panel->HiddenPos());
}

// Hidden, every panel stands at its own place and leaves its own toggle
// button in reach, whichever of the others are out.
TEST_F(HalvWindowTest, EveryHiddenPullOutPanelKeepsItsOwnToggleInReachMended)
{
    THalvDataTab* dane = form_->Dane;
    const struct {
        TPullOutPanel* panel;
        QPoint hidden;
    } cases[] = {{dane->panPionyDost, {-220, -73}}, {dane->PanDoplyw, {-160, -309}}, {dane->PanNastawy, {-275, -145}}};
    QWidget* host = dane->PanNastawy->parentWidget();
    // The button's place on the tab while its panel is hidden.
    const auto hiddenButton = [](const TPullOutPanel* p) {
        return QRect(p->HiddenPos() + p->ToggleButton->pos(), p->ToggleButton->size());
    };
    // Where a user clicks: the widget under the middle of the hidden button.
    const auto clickHidden = [&](TPullOutPanel* p) {
        QWidget* under = host->childAt(hiddenButton(p).center());
        EXPECT_EQ(under, p->ToggleButton) << p->objectName().toStdString();
        if (under)
            QTest::mouseClick(under, Qt::LeftButton, {}, under->rect().center());
    };
    // Hide them all: the settings start hidden, the other two are clicked away.
    for (const auto& c : cases)
        if (!c.panel->IsHidden())
            c.panel->ToggleButton->click();
    std::vector<QRect> buttons;
    for (const auto& c : cases) {
        EXPECT_EQ(c.panel->pos(), c.hidden) << c.panel->objectName().toStdString();
        const QRect button = hiddenButton(c.panel);
        EXPECT_TRUE(host->rect().contains(button)) << c.panel->objectName().toStdString();
        for (const QRect& other : buttons)
            EXPECT_FALSE(button.intersects(other)) << c.panel->objectName().toStdString();
        buttons.push_back(button);
    }
    // One out at a time: the other two are still reached through their buttons.
    for (const auto& out : cases) {
        clickHidden(out.panel);
        EXPECT_FALSE(out.panel->IsHidden()) << out.panel->objectName().toStdString();
        EXPECT_EQ(out.panel->pos(), QPoint(2, 2)) << out.panel->objectName().toStdString();
        for (const auto& c : cases)
            if (c.panel != out.panel)
                EXPECT_EQ(host->childAt(hiddenButton(c.panel).center()), c.panel->ToggleButton)
                  << out.panel->objectName().toStdString() << " over " << c.panel->objectName().toStdString();
        out.panel->ToggleButton->click();
        EXPECT_EQ(out.panel->pos(), out.hidden) << out.panel->objectName().toStdString();
    }
    // "Domyślne" brings the settings out over the other two, hidden.
    dane->panPionyDost->ToggleButton->click();
    dane->PanDoplyw->ToggleButton->click();
    const quint8 unit = FlowUnit;
    form_->Opcje->ButDomyslne->click();
    FlowUnit = unit;
    ASSERT_FALSE(dane->PanNastawy->IsHidden());
    for (TPullOutPanel* p : {dane->panPionyDost, dane->PanDoplyw}) {
        ASSERT_TRUE(p->IsHidden()) << p->objectName().toStdString();
        clickHidden(p);
        EXPECT_FALSE(p->IsHidden()) << p->objectName().toStdString();
    }
}

TEST_F(HalvWindowTest, PullOutPanelPlacesAreKeptAndAHiddenOneStaysHiddenMended)
{
    // The form savers hang under the program's data module.
    auto module = std::make_unique<TTarslDataModule>();
    CloseWindow();
    OpenWindow();
    form_->Dane->PanDoplyw->move(120, 60);
    form_->Dane->panPionyDost->Toggle(); // hidden
    const QPoint hidden = form_->Dane->panPionyDost->pos();
    CloseWindow();
    OpenWindow();
    EXPECT_EQ(form_->Dane->PanDoplyw->pos(), QPoint(120, 60));
    EXPECT_FALSE(form_->Dane->PanDoplyw->IsHidden());
    EXPECT_EQ(form_->Dane->panPionyDost->pos(), hidden);
    EXPECT_TRUE(form_->Dane->panPionyDost->IsHidden());
    CloseWindow(); // before the module goes
}

TEST_F(HalvWindowTest, LeavingTheDataTabTakesTheValueBeingTyped)
{
    QApplication::setActiveWindow(window_.get());
    QLineEdit* qs = form_->Dane->Edit(QStringLiteral("EditQs"));
    qs->setFocus();
    if (QApplication::focusWidget() != qs)
        GTEST_SKIP() << "no keyboard focus on this platform";
    qs->setText(FormatFloat("0.00", M3hToFlowUnit(20)));
    form_->PageControl1->setCurrentWidget(form_->TabKomunikaty);
    EXPECT_NEAR(task_->Qs, 20, 0.05);
}

TEST_F(HalvWindowTest, ComputedHeadsCannotBeTypedOverAndWearTheComputedColour)
{
    // Hg and Hsw are shown for copying; Hg=, Hst and Hw are switched off.
    const struct {
        const char* edit;
        bool enabled;
    } cases[] = {{"EditHgeo", true}, {"EditHpion", true}, {"EditHg", false}, {"EditHst", false}, {"EditHw", false}};
    form_->RefreshView();
    for (const auto& c : cases) {
        QLineEdit* edit = form_->Dane->Edit(QString::fromLatin1(c.edit));
        ASSERT_NE(edit, nullptr) << c.edit;
        EXPECT_EQ(edit->isEnabled(), c.enabled) << c.edit;
        EXPECT_TRUE(edit->isReadOnly() || !edit->isEnabled()) << c.edit;
        edit->ensurePolished();
        EXPECT_EQ(edit->palette().color(edit->backgroundRole()), QColor(0, 255, 255)) << c.edit;
        if (c.enabled) {
            const QString before = edit->text();
            QTest::keyClicks(edit, QStringLiteral("9"));
            EXPECT_EQ(edit->text(), before) << c.edit;
        }
    }
}

// Back in the window after another: the design flow is the discharge
// pipeline's, and a flow typed by hand is not lost to a stale pipeline.
TEST_F(HalvWindowTest, ActivatedAgainTakesThePipelinesFlowButNeverLosesATypedOne)
{
    QMdiSubWindow* other = window_->MdiClient->addSubWindow(new QWidget);
    other->show();
    const auto activateAgain = [&] {
        window_->MdiClient->setActiveSubWindow(other);
        ASSERT_NE(window_->MdiClient->activeSubWindow(), form_->MdiSubWindow());
        window_->MdiClient->setActiveSubWindow(form_->MdiSubWindow());
    };
    const double designed = task_->Qwp;
    ASSERT_GT(designed, 0);
    ASSERT_NO_FATAL_FAILURE(activateAgain()); // the design set the pipeline's flow: nothing changes
    EXPECT_NEAR(task_->Qwp, designed, 1e-9);

    form_->StatusPanelClicked(0); // manual design
    ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
    task_->GetKopTlocz()->SetQ(designed / 3600);
    form_->Zadanie()->TakeAsUnchanged();
    ASSERT_NO_FATAL_FAILURE(activateAgain()); // the pipeline in step: nothing changes
    EXPECT_NEAR(task_->Qwp, designed, 1e-9);
    EXPECT_FALSE(form_->Modified());

    QLineEdit* qwp = form_->Dane->Edit(QStringLiteral("EditQwp"));
    Type(qwp, M3hToFlowUnit(25));
    ASSERT_NO_FATAL_FAILURE(activateAgain());
    EXPECT_NEAR(task_->Qwp, 25, 0.05);

    task_->GetKopTlocz()->SetQ(30.0 / 3600); // the pipeline's own window changed its flow
    ASSERT_NO_FATAL_FAILURE(activateAgain());
    EXPECT_NEAR(task_->Qwp, 30, 1e-9);
    EXPECT_EQ(qwp->text(), FormatFloat("0.00", M3hToFlowUnit(30)));
    other->close();
}

namespace {

// A click into the edit and Tab, nothing typed.
void ClickAndTab(QLineEdit* edit)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Every flow unit the options offer, and flows from the smallest a user
// types to the largest, each in that unit.
constexpr quint8 kFlowUnits[] = {0, 1, 2, 3, 4};
constexpr double kFlowsInUnit[] = {0.0001, 0.0125, 0.005, 1.23456, 12.345, 99999};

} // namespace

TEST_F(HalvWindowTest, AClickAndTabInAFlowFieldKeepsTheHeldValueInEveryUnit)
{
    QApplication::setActiveWindow(window_.get());
    const quint8 unit = FlowUnit;
    for (const quint8 u : kFlowUnits)
        for (const double inUnit : kFlowsInUnit)
            for (const char* name : {"EditQs", "EditQwp"}) {
                FlowUnit = u;
                const double held = FlowUnitToM3h(inUnit);
                (QByteArray(name) == "EditQs" ? task_->Qs : task_->Qwp) = held;
                form_->RefreshView();
                QLineEdit* edit = form_->Dane->Edit(QString::fromLatin1(name));
                ClickAndTab(edit);
                const double now = QByteArray(name) == "EditQs" ? task_->Qs : task_->Qwp;
                EXPECT_NEAR(now, held, held * 1e-9) << name << " unit " << int(u) << " value " << inUnit
                                                    << " shown " << edit->text().toStdString();
            }
    FlowUnit = unit;
}

TEST_F(HalvWindowTest, AClickAndTabInALevelFieldKeepsItsThirdDecimal)
{
    QApplication::setActiveWindow(window_.get());
    task_->Rz_terenu = 100.123;
    task_->Rz_kolt = 106.555;
    task_->Rz_dopl2 = -0.805;
    task_->CzyDopl2 = true;
    form_->RefreshView();
    ClickAndTab(form_->Dane->Edit(QStringLiteral("EditRz_terenu")));
    ClickAndTab(form_->Dane->Edit(QStringLiteral("EditRz_kol")));
    ClickAndTab(form_->Dane->EditRzDop[1]);
    EXPECT_DOUBLE_EQ(task_->Rz_terenu, 100.123);
    EXPECT_DOUBLE_EQ(task_->Rz_kolt, 106.555);
    EXPECT_DOUBLE_EQ(task_->Rz_dopl2, -0.805);
}

TEST_F(HalvWindowTest, AFlowTypedInCubicMetresPerSecondSurvivesTheSaveAndTheCloseQuestion)
{
    QApplication::setActiveWindow(window_.get());
    const quint8 unit = FlowUnit;
    const QString file = program_->filePath(QStringLiteral("halv2.tbz"));
    task_->SaveToFile(file);
    FlowUnit = 4;
    form_->RefreshView();
    QLineEdit* qs = form_->Dane->Edit(QStringLiteral("EditQs"));
    qs->setFocus(Qt::MouseFocusReason);
    qs->selectAll();
    QTest::keyClicks(qs, QStringLiteral("0,0072345")); // more decimals than the edit shows
    for (QAction* a : form_->WQ_MainMenu->actions())
        if (a->text() == QStringLiteral("Zapisz"))
            a->trigger(); // Ctrl+S, the focus still in Qs
    EXPECT_NEAR(task_->Qs, 26.0442, 1e-9);
    CommitTypedText(form_); // as the close question does first
    EXPECT_FALSE(form_->HasUnsavedChanges());
    EXPECT_NEAR(task_->Qs, 26.0442, 1e-9) << qs->text().toStdString();
    FlowUnit = unit;
}

// Guards the mend: a level or flow typed that differed from the held one
// only past the fifth decimal of its unit was dropped without a word. A
// typed number that differs is taken; only the shown text kept keeps the
// held value.
TEST_F(HalvWindowTest, ANumberTypedThatDiffersPastTheFifthDecimalIsTaken)
{
    QApplication::setActiveWindow(window_.get());
    const quint8 unit = FlowUnit;
    ChangeFlowUnit(4, window_.get());
    QLineEdit* qs = form_->Dane->Edit(QStringLiteral("EditQs"));
    // Typed over the whole text and left with Tab.
    const auto typeAsUser = [](QLineEdit* edit, const QString& text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    };
    for (const char* typed : {"0,0123456", "0,012349", "0,0123491"}) {
        typeAsUser(qs, QString::fromLatin1(typed));
        double inUnit = 0;
        ASSERT_TRUE(TryStrToFloatTyped(QString::fromLatin1(typed), inUnit));
        EXPECT_NEAR(task_->Qs, inUnit * 3600, 1e-9) << typed;
    }
    const double held = task_->Qs;
    typeAsUser(qs, qs->text());
    EXPECT_EQ(task_->Qs, held);
    typeAsUser(form_->Dane->Edit(QStringLiteral("EditRz_kol")), QStringLiteral("106,1234567"));
    EXPECT_DOUBLE_EQ(task_->Rz_kolt, 106.1234567);
    ChangeFlowUnit(unit, window_.get());
}

TEST_F(HalvWindowTest, ASettingTypedIsSavedWithoutLeavingTheSettingsTab)
{
    QApplication::setActiveWindow(window_.get());
    form_->PageControl1->setCurrentWidget(form_->TabOpcje);
    task_->SetModified(false);
    form_->Zadanie()->TakeAsUnchanged();
    QLineEdit* price = form_->Opcje->EKosztJednostkowy;
    price->setFocus(Qt::MouseFocusReason);
    price->selectAll();
    QTest::keyClicks(price, QStringLiteral("0,4"));
    QTest::keyClick(price, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(task_->K_energii, 0.4);
    EXPECT_TRUE(form_->HasUnsavedChanges());
}

// Guards the mend: the flow captions were sized once for "[m3/h]" and read
// "Qs [m3/min" in m3/min; the pump-choice heading read "Qw= 0,01" in m3/s.
TEST_F(HalvWindowTest, FlowCaptionsAndTheDutyHeadingReadWholeInEveryUnit)
{
    const quint8 unit = FlowUnit;
    task_->Qwp = 45.18;
    for (const quint8 u : kFlowUnits) {
        ChangeFlowUnit(u, form_);
        form_->RefreshView();
        SCOPED_TRACE(GetFlowUnitLabel().toStdString());
        for (const char* name : {"EditQs", "EditQwp", "EditQw"}) {
            QLineEdit* edit = form_->Dane->Edit(QString::fromLatin1(name));
            QLabel* caption = nullptr;
            for (QLabel* l : form_->findChildren<QLabel*>())
                if (l->buddy() == edit)
                    caption = l;
            ASSERT_NE(caption, nullptr) << name;
            EXPECT_TRUE(caption->text().endsWith(GetFlowUnitLabel())) << name;
            EXPECT_GE(caption->width(), caption->sizeHint().width()) << name;
            EXPECT_FALSE(caption->geometry().intersects(edit->geometry())) << name;
        }
        EXPECT_EQ(form_->Dane->Edit(QStringLiteral("EditQwp"))->text(), FlowResultText(task_->Qwp));
        form_->DoborPompy->Show();
        EXPECT_EQ(form_->DoborPompy->LabQw->text().trimmed(), FlowResultText(task_->GetQw()));
    }
    ChangeFlowUnit(unit, form_);
}

// Guards the mend: the flow caption crossed by the inflow's dimension line,
// "Hsw [m]" by the tank's wall, the cover's caption half under its edit in
// the road and the bottom's thickness struck through by the slab.
TEST_F(HalvWindowTest, SectionCaptionsStandClearOfItsLinesAndEditsInEveryUnitAndTank)
{
    const quint8 unit = FlowUnit;
    const struct {
        const char* type;
        bool outsideRoad, siphon, toPipeline;
    } cases[] = {{"Lam1000", true, false, false}, {"Lam1000", false, true, true}, {"Bet1500", true, true, false},
                 {"Bet1500", false, false, true}, {"PE1000", true, false, false}, {"PB1200", false, true, true}};
    for (const quint8 u : kFlowUnits) {
        ChangeFlowUnit(u, form_);
        for (const auto& c : cases) {
            task_->TypZbStr = QString::fromLatin1(c.type);
            task_->CzyTeren = c.outsideRoad;
            task_->CzyLewar = c.siphon;
            task_->CzyStudnia = !c.toPipeline;
            form_->RefreshView();
            EXPECT_EQ(CaptionsNotClear(form_->Dane->Section).join("; ").toStdString(), "")
                << GetFlowUnitLabel().toStdString() << " " << c.type << (c.outsideRoad ? "" : " in the road");
        }
    }
    ChangeFlowUnit(unit, form_);
}
