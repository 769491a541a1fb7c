// The well -> pressure tank window opened from the main window's menu on the
// generated sample data, as a new user goes through it: the well's data with
// its casing and soil lists, the questions on leaving "Dane", every tab, a
// search and a chosen pump, a run stopped and continued with the outlet
// pressure moved, saving and reopening.
#include "StudZbVelmSymul.h"
#include "Stud_ZbCisnVelmForm.h"
#include "Stud_ZbCisnVelmZad.h"
#include "TaskLauncher.h"
#include "VelmChannels.h"
#include "VelmPanels.h"
#include "VelmSlider.h"
#include "FoundListCheck.h"
#include "VelmWindowTest.h"
#include "SysUtils.h"
#include "pump/Pompa.h"
#include "curvekinds/FuncCharData.h"
#include "UserNumber.h"
#include "Main_Xan.h"
#include "PdfText.h"
#include "PrinterToPdf.h"
#include "VelmRaport.h"
#include "FlowUnits.h"
#include "IPumpCharSel.h"
#include "search/StdZadFrmU.h"
#include "Chart.h"
#include "DepresjaCharts.h"
#include "ElementOfLoss.h"
#include "MdiClient.h"
#include "pipeline/r_opor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QImage>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <numbers>

namespace {

class StudZbCisnVelmWindow : public VelmWindowTest<TStud_ZbCisnVelmForm> {
protected:
    StudZbCisnVelmWindow() : VelmWindowTest("Studnia -> Zbiornik ciśnieniowy") {}
    void SetUp() override
    {
        VelmWindowTest::SetUp();
        if (form)
            task = form->GetCisnZad();
    }

    // The well delivering to 105 m against 0.25 MPa through the third
    // standard pressure tank at 101 m, switching at 0.4 and 0.25 MPa.
    void EnterWell()
    {
        EnterWellData();
        Type(form->Rz_kolT_Edit, 105);
        Type(form->P_kolT_Edit, 0.25);
        Type(form->EditRz_troj, 101);
        Type(form->P_WylCisn_Edit, 0.4);
        Type(form->P_ZalCisn_Edit, 0.25);
    }

    TStud_ZbCisnVelmZad* task = nullptr;
};

TEST_F(StudZbCisnVelmWindow, OpensFromTheMenuWithItsTitleAndNoVelmEntryOpensAnotherWindow)
{
    EXPECT_EQ(form->windowTitle(), "ZADANIE: R-K STUDNIA -> ZBIORNIK ciśnieniowy, PROJECT: BezNazwy");
    EXPECT_EQ(form->PageControl->currentWidget(), form->DaneTab);
    // A set whose window does not exist is disabled, never given the plain
    // pump search's window.
    int enabled = 0;
    for (const char* entry : {"Studnia -> Zbiornik otwarty", "Zbiornik-> Zbiornik ciśnieniowy",
                              "Zbiornik-> Zbiornik otwarty"}) {
        QWidget* opened = OpenTaskWindow(window, QString::fromUtf8(entry));
        if (!opened)
            continue;
        ++enabled;
        EXPECT_NE(qobject_cast<TStudZbiorVelmAbstrForm*>(opened), nullptr) << entry;
    }
    EXPECT_GE(enabled, 1);
}

TEST_F(StudZbCisnVelmWindow, CasingRowsSetBothDiametersReadOnlyAndOtherUnlocksTheField)
{
    form->ComboDstudClick(1);
    EXPECT_DOUBLE_EQ(task->D_stud * 1000, 127);
    EXPECT_NEAR(task->D_stud_wew * 1000, 115.8, 1e-9);
    EXPECT_EQ(form->D_stud_Edit->text(), UserNumber("115.8"));
    EXPECT_TRUE(form->D_stud_Edit->isReadOnly());
    form->ComboDstudClick(0);
    EXPECT_NEAR(task->D_stud_wew * 1000, 115.8, 1e-9);
    EXPECT_FALSE(form->D_stud_Edit->isReadOnly());
    Type(form->D_stud_Edit, 120);
    EXPECT_NEAR(task->D_stud_wew, 0.12, 1e-12);
    {
        TModalAnswers answers({Press(QMessageBox::Ok)});
        Type(form->D_stud_Edit, 0);
        ASSERT_EQ(answers.Messages.size(), 1);
        EXPECT_EQ(answers.Messages.constFirst(), "Średnica studni musi być większa od 0");
    }
    EXPECT_NEAR(task->D_stud_wew, 0.12, 1e-12);
    EXPECT_EQ(form->D_stud_Edit->text(), "120");
}

// Guards the mend: a diameter typed after "INNA ŚREDNICA" went to the
// inner diameter only, so the depression and the report's "DN studni" kept
// the casing chosen before. The typed diameter is the well's, used and printed.
TEST_F(StudZbCisnVelmWindow, TypedOtherDiameterIsTheOneUsedAndPrinted)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    EnterWell();
    form->ComboDstudClick(3);
    form->ComboDstudClick(0);
    Type(form->D_stud_Edit, 480);
    EXPECT_DOUBLE_EQ(task->D_stud, 0.48);
    EXPECT_DOUBLE_EQ(task->D_stud_wew, 0.48);
    EXPECT_NEAR(task->GetPoleStudni(), std::numbers::pi * 0.24 * 0.24, 1e-12);
    {
        TModalAnswers answers({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
        form->PageControl->setCurrentWidget(form->RaportTab);
    }
    ASSERT_NE(form->Raport(), nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    form->Raport()->ExportToPdf(pdf);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("DN studni\\[mm\\]\\s+") + UserNumber("480.0"))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(UserNumber("152.0")));
}

TEST_F(StudZbCisnVelmWindow, PermitDepressionHidesThePermeabilityAndTheBottomSetsTheImpermeableLayer)
{
    EnterWell();
    EXPECT_FALSE(form->Wsp_przep_Edit->isHidden());
    form->ComboRodzDepresji->setCurrentIndex(0);
    Q_EMIT form->ComboRodzDepresji->activated(0);
    EXPECT_EQ(task->RodzDep, 0);
    EXPECT_TRUE(form->Wsp_przep_Edit->isHidden());
    EXPECT_TRUE(form->Wsp_przep_Combo->isHidden());
    EXPECT_EQ(form->PanelDepOblicz->text(), "Obliczenia wg.pozwolenia wodno-prawnego");
    Type(form->Rz_dna_Edit, 48);
    EXPECT_DOUBLE_EQ(task->Rz_dna, 48);
    EXPECT_DOUBLE_EQ(task->Rz_warst_nieprzep, 48);
    EXPECT_EQ(form->EditHwod->text(), UserNumber("42.00"));
    // The clearance goes through the task and counts as a change.
    task->SetModified(false);
    Type(form->EditNOpLuz, 15);
    EXPECT_DOUBLE_EQ(task->ProcLuzuStudni, 15);
    EXPECT_TRUE(task->Modified());
}

TEST_F(StudZbCisnVelmWindow, FlowAboveThePermitAnsweredNoKeepsDane)
{
    EnterWell();
    Type(form->Qw_Edit, 12);
    {
        TModalAnswers answers({Press(QMessageBox::No)});
        form->PageControl->setCurrentWidget(form->OpcjeTab);
        ASSERT_GE(answers.Messages.size(), 1);
        EXPECT_TRUE(answers.Messages.constFirst().startsWith("Przekroczona wydajność wodno prawna"));
    }
    EXPECT_EQ(form->PageControl->currentWidget(), form->DaneTab);
    {
        TModalAnswers answers({Press(QMessageBox::Yes)});
        form->PageControl->setCurrentWidget(form->OpcjeTab);
    }
    EXPECT_EQ(form->PageControl->currentWidget(), form->OpcjeTab);
}

// Guards the mends: a new task's empty permit counted as a permeability of
// 0, giving a drawdown of 0, a duty head and a working point, and every
// leaving of "Dane" asked "Przekroczona wydajność wodno prawna" of a permit
// nobody gave; once given, the question came at each look at "Opcje". The
// empty permit gives "brak" with the reason and asks nothing; a question is
// asked once for the data that cause it.
TEST_F(StudZbCisnVelmWindow, AnEmptyPermitAsksNothingAndAQuestionComesOncePerChangeOfItsCause)
{
    EnterWellWithoutPermit();
    ASSERT_EQ(task->RodzDep, 0) << "a new task's depression follows the permit";
    const auto leaveDaneFor = [this](QWidget* page) {
        form->PageControl->setCurrentWidget(form->DaneTab);
        TModalAnswers answers({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
        form->PageControl->setCurrentWidget(page);
        EXPECT_EQ(form->PageControl->currentWidget(), page);
        return answers.Messages;
    };
    for (QWidget* page : {form->OpcjeTab, form->TabDepresja, form->OpcjeTab, form->WynikiTab})
        EXPECT_EQ(leaveDaneFor(page), QStringList()) << page->objectName().toStdString();
    EXPECT_FALSE(task->IsKKnown());
    EXPECT_TRUE(form->PanelDepOblicz->text().contains("Brak danych pozwolenia wodno-prawnego"))
        << form->PanelDepOblicz->text().toStdString();
    form->PageControl->setCurrentWidget(form->DaneTab);
    for (QLineEdit* result : {form->EditDep, form->Rz_lustra_Edit, form->EditHg, form->EditNHw})
        EXPECT_EQ(result->text(), "brak") << result->objectName().toStdString();
    EXPECT_EQ(form->LabDobHw2->text(), "brak");
    {
        leaveDaneFor(form->DoborTab);
        TModalAnswers answers({Press(QMessageBox::Ok)});
        QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
        EXPECT_EQ(task->GetPompaCount(), 0);
        ASSERT_EQ(answers.Messages.size(), 1);
        EXPECT_TRUE(answers.Messages.constFirst().startsWith("Brak danych pozwolenia wodno-prawnego"));
    }

    // Each question once for its causes, again when one of them changes.
    const struct {
        const char* change;
        std::function<void()> type;
        const char* asked;  // nullptr: nothing
    } steps[] = {
        {"a permit below Qw", [this] { Type(form->Q_ujecia_Edit, 3); Type(form->EditNDaneSstudni, 5); },
         "Przekroczona wydajność wodno prawna"},
        {"nothing", [] {}, nullptr},
        {"the water table", [this] { Type(form->Rz_wod_Edit, 89); }, nullptr},
        {"Qw", [this] { Type(form->Qw_Edit, 5); }, "Przekroczona wydajność wodno prawna"},
        {"nothing again", [] {}, nullptr},
        {"no permitted flow", [this] { Type(form->Q_ujecia_Edit, 0); },
         "Dane pozwolenia wodno-prawnego nie wyznaczają współczynnika przepuszczalności k"},
        {"nothing at last", [] {}, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        form->PageControl->setCurrentWidget(form->DaneTab);
        step.type();
        const QStringList first = leaveDaneFor(form->OpcjeTab);
        if (step.asked) {
            ASSERT_EQ(first.size(), 1) << first.join(u'|').toStdString();
            EXPECT_TRUE(first.constFirst().startsWith(QString::fromUtf8(step.asked))) << first.constFirst().toStdString();
        } else {
            EXPECT_EQ(first, QStringList());
        }
        for (QWidget* page : {form->OpcjeTab, form->WynikiTab})
            EXPECT_EQ(leaveDaneFor(page), QStringList()) << "looked at again";
    }
}

// Every number shows in its field's format: the ground and groundwater
// ordinates two decimals, the bottom, the permit and the temperature five
// digits, the pressures in MPa five, the depression tab eight; the
// permeability as the report prints it.
TEST_F(StudZbCisnVelmWindow, NumbersShowInTheirFieldsFormat)
{
    EnterWell();
    form->Wsp_przep_ComboChange(10);   // clay, 0.005 m/d
    const struct {
        QLineEdit* edit;
        const char* text;
    } fields[] = {{form->Rz_ter_Edit, "100.00"},  {form->Rz_wod_Edit, "90.00"},     {form->Rz_dna_Edit, "50"},
                  {form->Q_ujecia_Edit, "10"},    {form->EditNDaneSstudni, "5"},    {form->P_kolT_Edit, "0.25"},
                  {form->P_WylCisn_Edit, "0.4"},  {form->P_ZalCisn_Edit, "0.25"},   {form->EditNDepQuj, "10"},
                  {form->EditNDepSstu, "5"},      {form->EditNDepQw, "4"},          {form->EditWynK, "0.005"},
                  {form->EditTemp, "10"}};
    for (const auto& f : fields)
        EXPECT_EQ(f.edit->text(), UserNumber(f.text)) << f.edit->objectName().toStdString();
    // The computed depression fields: eight significant digits of the task's
    // values, in a soil that gives the flow (clay gives no 4 m3/h).
    form->Wsp_przep_ComboChange(7);
    const struct {
        QLineEdit* edit;
        double value;
    } computed[] = {{form->EditNDepRstu, task->GetRPozwolenia()},
                    {form->EditNDepSw, task->GetSQw()},
                    {form->EditNDepRw, task->GetRQw()}};
    for (const auto& c : computed) {
        SCOPED_TRACE(c.edit->objectName().toStdString() + ' ' + c.edit->text().toStdString());
        double shown = 0;
        ASSERT_TRUE(TryStrToFloat(c.edit->text(), shown, FormatSettings()));
        EXPECT_NEAR(shown, c.value, std::abs(c.value) * 1e-7);
        EXPECT_LE(c.edit->text().count(QRegularExpression(QStringLiteral("\\d"))), 8);
    }
}

// The question on leaving "Dane" comes while "Dane" is still the page shown;
// the page asked for comes up after a Yes only, and once.
namespace {

// The lowest row of ink on the first page of a PDF, as a part of the page's
// height; -1 when it cannot be read.
double LowestInk(const QString& pdf)
{
    const QString png = pdf + QStringLiteral("-page");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, png});
    const QImage page(png + QStringLiteral(".png"));
    if (page.isNull())
        return -1;
    for (int y = page.height() - 1; y >= 0; --y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                return double(y) / page.height();
    return 0;
}

} // namespace

// Guards the mends: the printed "Dane" tab kept its proportions and left the
// lower third of the landscape page blank, and neither it nor the report
// showed the two "KOP" buttons. Printed from the main window, the tab is
// stretched over the whole page with its buttons painted as the tab shows them.
TEST_F(StudZbCisnVelmWindow, PrintedDaneTabFillsItsPageWithBothKopButtons)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm missing";
    EnterWell();
    form->PageControl->setCurrentWidget(form->DaneTab);
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("dane.pdf"));
    {
        const TPrinterToPdf printer(pdf);
        window->UpdateActions();
        ASSERT_TRUE(window->actnPrint->isEnabled());
        window->actnPrint->trigger();
    }
    // "Straty KOP [m]" and the two buttons.
    EXPECT_EQ(PdfText(pdf).count(QStringLiteral("KOP")), 3);
    EXPECT_GT(LowestInk(pdf), 0.9);

    form->PageControl->setCurrentWidget(form->RaportTab);
    ASSERT_NE(form->Raport(), nullptr);
    const QString raport = dir.filePath(QStringLiteral("raport.pdf"));
    form->Raport()->ExportToPdf(raport);
    EXPECT_EQ(PdfText(raport).count(QStringLiteral("KOP")), 3);
}

TEST_F(StudZbCisnVelmWindow, LeavingDaneAsksBeforeTheNextTabIsShown)
{
    EnterWell();
    Type(form->Qw_Edit, 12);
    QList<QWidget*> shown;
    QObject::connect(form, &TStudZbiorVelmAbstrForm::PageShown, form, [&shown](QWidget* page) { shown << page; });
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QWidget* pageWhenAsked = nullptr;
        bool targetVisibleWhenAsked = true;
        TModalAnswers answers({[&](QWidget* box) {
            pageWhenAsked = form->PageControl->currentWidget();
            targetVisibleWhenAsked = form->TabDepresja->isVisible();
            Press(answer)(box);
        }});
        form->PageControl->setCurrentWidget(form->TabDepresja);
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_EQ(pageWhenAsked, form->DaneTab) << answer;
        EXPECT_FALSE(targetVisibleWhenAsked) << answer;
    }
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabDepresja);
    EXPECT_EQ(shown, QList<QWidget*>{form->TabDepresja});
}

TEST_F(StudZbCisnVelmWindow, OutletSliderScaleFollowsTheRequiredPressure)
{
    Type(form->P_kolT_Edit, 0);
    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    TVelmSlider* slider = form->PkolTSlider;
    EXPECT_DOUBLE_EQ(slider->Scale(), 600000);
    form->PageControl->setCurrentWidget(form->DaneTab);
    const struct {
        double mpa, scale;
    } cases[] = {{0.25, 600000}, {0.6, 1200000}, {0.5, 1200000}, {0.24, 480000}};
    for (const auto& c : cases) {
        Type(form->P_kolT_Edit, c.mpa);
        EXPECT_DOUBLE_EQ(slider->Scale(), c.scale) << c.mpa;
    }
    {
        // The main's pressure outside the switch's settings: go on.
        TModalAnswers answers({Press(QMessageBox::Yes)});
        form->PageControl->setCurrentWidget(form->SymulacjaTab);
    }
    Type(slider->Edit, 700);
    EXPECT_DOUBLE_EQ(slider->Scale(), 700000);
    EXPECT_EQ(slider->Track->value(), 100);
    EXPECT_DOUBLE_EQ(task->GetSymul()->P_kolT_Pa, 700000);
}

// The motor's speed shows in whole revolutions; the velocity past the
// motor is a result field like those beside it, with its three decimals,
// white on red only while the motor needs a shroud.
TEST_F(StudZbCisnVelmWindow, ResultsShowTheMotorSpeedWholeAndTheVelocityAsAField)
{
    EnterWell();
    ChooseFirstPump();
    form->PageControl->setCurrentWidget(form->WynikiTab);
    ASSERT_FALSE(task->WybranySilnik.isEmpty());
    ASSERT_GT(task->NSilnika, 0);
    EXPECT_EQ(form->PumpPanels->EditNSilnika->text(), QString::number(qRound(task->NSilnika)));
    QLineEdit* v = form->Velocity->LabWynVopl;
    QLineEdit* qr = form->PumpPanels->EditQr;
    EXPECT_EQ(v->text(), FormatFloat(QStringLiteral("0.000"), task->GetVOplywuWybranej()));
    EXPECT_TRUE(v->isReadOnly());
    EXPECT_EQ(v->hasFrame(), qr->hasFrame());
    EXPECT_EQ(v->parentWidget(), qr->parentWidget());
    const bool plaszcz = task->NeedsPlaszcz();
    EXPECT_EQ(v->palette().color(QPalette::Base), plaszcz ? QColor(Qt::red) : qr->palette().color(QPalette::Base));
    EXPECT_EQ(v->palette().color(QPalette::Text), plaszcz ? QColor(Qt::white) : qr->palette().color(QPalette::Text));
    EXPECT_EQ(form->Velocity->LabPlaszcz->isVisibleTo(form), plaszcz);
}

// Guards the mends: a well asked for more than its soil gives showed the
// whole aquifer as its depression, and the chart water above the static
// table; a well shallower than its permitted drawdown showed the search's
// upper bound as its permeability, and flows below 0 on the chart. The
// window says what keeps the depression from being a result, on leaving
// "Dane" and on "Depresja", shows "brak" for it, and draws no such curve.
TEST_F(StudZbCisnVelmWindow, WellThatCannotGiveTheFlowSaysSoAndDrawsNoImpossibleCurve)
{
    const struct {
        const char* name;
        std::function<void()> enter;
        const char* limit;
    } cases[] = {
        {"sandy clay, 4 m3/h",
         [this] {
             Q_EMIT form->ComboRodzDepresji->activated(1);
             form->Wsp_przep_ComboChange(9);
         },
         "Studnia nie da wymaganej wydajności Qw"},
        {"1 m of water, 3 m permitted",
         [this] {
             Type(form->Rz_wod_Edit, 98);
             Type(form->Rz_dna_Edit, 97);
             Type(form->EditNDaneSstudni, 3);
             Q_EMIT form->ComboRodzDepresji->activated(0);
         },
         "Dane pozwolenia wodno-prawnego nie wyznaczają współczynnika przepuszczalności k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->PageControl->setCurrentWidget(form->DaneTab);
        EnterWell();
        c.enter();
        for (QLineEdit* result : {form->EditDep, form->Rz_lustra_Edit})
            EXPECT_EQ(result->text(), "brak") << result->objectName().toStdString();
        {
            TModalAnswers answers({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
            form->PageControl->setCurrentWidget(form->TabDepresja);
            EXPECT_TRUE(answers.Messages.join(QLatin1Char('|')).contains(QString::fromUtf8(c.limit)))
                << answers.Messages.join(QLatin1Char('|')).toStdString();
        }
        ASSERT_EQ(form->PageControl->currentWidget(), form->TabDepresja);
        EXPECT_TRUE(form->PanelDepOblicz->text().contains(QString::fromUtf8(c.limit)));
        EXPECT_EQ(form->EditNDepSw->text(), "brak");
        EXPECT_EQ(form->EditNDepRw->text(), "brak");
        EXPECT_TRUE(form->Charts->Series7->Points().empty()) << "no cone for a flow the well cannot give";
        if (!task->IsKKnown())
            EXPECT_TRUE(form->Charts->Series1->Points().empty()) << "no Q-s curve without a permeability";
        const double h = task->GetHWarstwy();
        for (const TChartPoint& p : form->Charts->Series1->Points()) {
            EXPECT_GE(p.X, 0);
            EXPECT_GE(p.Y, -h - 1e-9);
        }
        for (const TChartPoint& p : form->Charts->Series2->Points())
            EXPECT_LE(p.Y, 1e-3) << "no water above the static table";
    }
    EXPECT_EQ(form->EditNDepRstu->text(), "brak");
}

// Guards the mend: where the head the pump has to give lay below its whole
// curve, the running pump delivered nothing for the whole run and the tank
// never filled. Beyond the curve's end it delivers the curve's largest flow,
// the alarm telling that it runs outside its curve.
TEST_F(StudZbCisnVelmWindow, PumpBelowItsWholeCurveDeliversItsLargestFlow)
{
    EnterWell();
    ChooseFirstPump();
    const auto* curve = qobject_cast<TFuncCharData*>(task->GetWybranaPompa()->GetCharData());
    ASSERT_NE(curve, nullptr);
    // The tee far below the groundwater table: the tank's pressure alone is
    // less than the pump gives at its largest flow.
    Type(form->EditRz_troj, task->Rz_wod_podziem - 100);
    {
        TModalAnswers answers({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
        form->PageControl->setCurrentWidget(form->SymulacjaTab);
    }
    ASSERT_EQ(form->PageControl->currentWidget(), form->SymulacjaTab);
    QTest::mouseClick(form->SymulStartBtn, Qt::LeftButton);
    TStudZbVelmSymul* symul = task->GetSymul();
    for (int i = 0; i < 60; ++i)
        symul->Step();
    QTest::mouseClick(form->SymulStopBtn, Qt::LeftButton);
    const auto* last = static_cast<const TStud_ZbCisnVelmSymVals*>(symul->GetNodes().LastNode()->Values.get());
    ASSERT_TRUE(last->PompaWl);
    ASSERT_LT(last->HPompy, curve->GetH(curve->GetQMax()));
    EXPECT_NEAR(last->QPompy, curve->GetQMax(), 1e-9);
    EXPECT_TRUE(last->AlarmQ);
}

TEST_F(StudZbCisnVelmWindow, WalkEveryTabSearchRunStopContinueSaveAndReopen)
{
    EnterWell();
    WalkTabs();
    form->PageControl->setCurrentWidget(form->TabDepresja);
    EXPECT_EQ(form->EditNDepQuj->text(), UserNumber("10"));
    EXPECT_EQ(form->EditNDepQw->text(), UserNumber("4"));
    ChooseFirstPump();
    EXPECT_EQ(form->PumpPanels->EditTypPompy->text(), task->GetWybranaPompa()->GetNazwa());
    EXPECT_FALSE(form->PumpPanels->EditQr->text().isEmpty());

    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    ASSERT_TRUE(form->SymulStartBtn->isEnabled());
    const int q = form->Channels->RowOf("Q pompy");
    EXPECT_EQ(form->Channels->Widgets(q).Band->currentText(), "6");
    EXPECT_DOUBLE_EQ(VelmNumberOf(form->Channels->Widgets(q).Span), 8);
    QTest::mouseClick(form->SymulStartBtn, Qt::LeftButton);
    TStudZbVelmSymul* symul = task->GetSymul();
    for (int i = 0; i < 100; ++i)
        symul->Step();
    QTest::mouseClick(form->SymulStopBtn, Qt::LeftButton);
    EXPECT_FALSE(symul->IsRunning());
    EXPECT_TRUE(form->SymulContinueBtn->isEnabled());
    EXPECT_EQ(form->SymulTimePanel->text(), "00:03:20");
    form->PkolTSlider->Track->setValue(50);
    EXPECT_DOUBLE_EQ(symul->P_kolT_Pa, form->PkolTSlider->Scale() / 2);
    QTest::mouseClick(form->SymulContinueBtn, Qt::LeftButton);
    symul->Step();
    QTest::mouseClick(form->SymulStopBtn, Qt::LeftButton);
    const auto* last = static_cast<const TStud_ZbCisnVelmSymVals*>(symul->GetNodes().LastNode()->Values.get());
    EXPECT_DOUBLE_EQ(last->PkolT, form->PkolTSlider->Scale() / 2);
    // The run's steps in the listing.
    form->ButListingClick();
    auto* listing = form->findChild<TListingForm*>();
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->Grid->rowCount(), symul->GetNodes().Count + 1);
    EXPECT_EQ(listing->Grid->item(0, 5)->text(), "Zzb[m]");
    listing->close();

    form->PageControl->setCurrentWidget(form->WynikiTab);
    EXPECT_EQ(form->Hydrofor->EditPmax->text(), UserNumber("0.40"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studnia.tbz"));
    SaveAs(file);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(task->Modified());
    const QString pump = task->GetWybranaPompa()->GetNazwa();
    task = nullptr;
    TStud_ZbCisnVelmForm* reopened = Reopen(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->windowTitle(), "ZADANIE: R-K STUDNIA -> ZBIORNIK ciśnieniowy, PROJECT: studnia.tbz");
    EXPECT_EQ(reopened->Rz_wod_Edit->text(), UserNumber("90.00"));
    EXPECT_EQ(reopened->ComboDstud->currentIndex(), 7);
    EXPECT_EQ(reopened->P_WylCisn_Edit->text(), UserNumber("0.4"));
    ASSERT_NE(reopened->GetCisnZad()->GetWybranaPompa(), nullptr);
    EXPECT_EQ(reopened->GetCisnZad()->GetWybranaPompa()->GetNazwa(), pump);
    EXPECT_FALSE(reopened->GetCisnZad()->Modified());
}

// Guards the mend: a unit chosen in another window left the found list
// showing its flows in the new unit under titles naming the old one.
TEST_F(StudZbCisnVelmWindow, FoundListTitlesFollowAUnitChosenInTheDutyPointWindow)
{
    const auto restoreUnit = qScopeGuard([unit = FlowUnit] { FlowUnit = unit; });
    EnterWell();
    ChooseFirstPump();
    TStudVelmPompyZnalezForm* found = form->ZnalezPompForm;
    auto* duty = qobject_cast<TStdZadForm*>(OpenTaskWindow(window, QStringLiteral("Punkt pracy")));
    ASSERT_NE(duty, nullptr);
    ClickTabAsUser(duty->PageControlNaPunkt, QStringLiteral("Ustawienia"));
    for (const char* caption : {"[l/min]", "[m3/s]"}) {
        for (QAbstractButton* radio : duty->RadioJedQ->buttons())
            if (radio->text() == QLatin1String(caption))
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
        ASSERT_EQ(GetFlowUnitLabel(), QLatin1String(caption));
        const QString title = found->Grid->model()->headerData(found->FindColumn("QN"), Qt::Horizontal).toString();
        EXPECT_EQ(title, QStringLiteral("Qn ") + QLatin1String(caption));
    }
}

} // namespace

// Guards the mends: a permitted drawdown deeper than the aquifer gave a
// permeability, a water table and heads as results, and a Q–s curve turning
// back; a well of clay that cannot give Qw showed Hg "brak" beside heads of
// the whole aquifer taken as its drawdown, and searched at them. Where the
// well gives no duty head, every head is "brak" and "Szukaj" says why. So
// too for a permitted flow of 0, which gave k 0, a drawdown of 0 and a
// working point as results.
TEST_F(StudZbCisnVelmWindow, AWellWithoutADutyHeadShowsEveryHeadBrakAndTheSearchSaysWhy)
{
    const struct {
        const char* name;
        int depression;  // "wg. pozwolenia wod.prawn." 0, "wg. obliczeń k-gruntu" 1
        double permitQ, permitS;
        const char* why;
    } cases[] = {{"permit below the aquifer", 0, 8, 35, "Dane pozwolenia wodno-prawnego nie wyznaczają"},
                 {"no permitted flow", 0, 0, 5, "Dane pozwolenia wodno-prawnego nie wyznaczają"},
                 {"clay", 1, 0, 0, "Studnia nie da wymaganej wydajności Qw"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterWell();
        form->ComboRodzDepresji->setCurrentIndex(c.depression);
        Q_EMIT form->ComboRodzDepresji->activated(c.depression);
        Type(form->Rz_dna_Edit, 60);
        if (c.depression == 0) {
            Type(form->Q_ujecia_Edit, c.permitQ);
            Type(form->EditNDaneSstudni, c.permitS);
            Type(form->Qw_Edit, 6);
            EXPECT_FALSE(task->IsKKnown());
        } else {
            form->Wsp_przep_ComboChange(10); // " 0,005 - Glina"
            ASSERT_DOUBLE_EQ(task->GetWsp_przep_md(), 0.005);
            EXPECT_FALSE(task->GivesQw());
        }
        form->RefreshView();
        for (QLineEdit* head : {form->EditHg, form->Rz_lustra_Edit, form->EditNHw, form->EditNHg})
            EXPECT_EQ(head->text(), "brak") << head->objectName().toStdString();
        EXPECT_EQ(form->LabDobHw2->text(), "brak");
        {
            TModalAnswers leaving({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
            form->PageControl->setCurrentWidget(form->DoborTab);
        }
        ASSERT_EQ(form->PageControl->currentWidget(), form->DoborTab);
        TModalAnswers answers({Press(QMessageBox::Ok)});
        QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
        EXPECT_EQ(task->GetPompaCount(), 0);
        ASSERT_FALSE(answers.Messages.isEmpty());
        EXPECT_TRUE(answers.Messages.last().startsWith(QString::fromUtf8(c.why))) << answers.Messages.join(u'|').toStdString();
        form->PageControl->setCurrentWidget(form->DaneTab);
    }
}

// Guards the mend: the well's chosen pump kept the duty point of its search
// after the water table was typed two metres lower.
TEST_F(StudZbCisnVelmWindow, ATypedWaterTableMovesTheChosenPumpsDutyPointOntoTheWellsNewCurve)
{
    EnterWell();
    ChooseFirstPump();
    TPompa* pump = task->GetWybranaPompa();
    const double searchedQr = pump->Qr;
    form->PageControl->setCurrentWidget(form->DaneTab);
    Type(form->Rz_wod_Edit, 88);
    ASSERT_NEAR(task->Rz_wod_podziem, 88, 1e-9);
    EXPECT_GT(std::abs(pump->Qr - searchedQr), 0.01);
    EXPECT_NEAR(pump->Hr, task->GetCharSel()->GetSystemH(pump->Qr), 0.01) << "on the well's present curve";
    // The whole list scored and ordered for the new curve, the pump still chosen.
    EXPECT_GT(ExpectListScoredAsTheSearchScoresIt(task), 0);
    EXPECT_EQ(task->GetWybranaPompa(), pump);
    {
        TModalAnswers answers({Press(QMessageBox::Yes)});
        form->PageControl->setCurrentWidget(form->WynikiTab);
    }
    EXPECT_EQ(form->PumpPanels->EditQr->text(), FixedFloat(pump->Qr, 2));
    EXPECT_EQ(form->PumpPanels->EditHr->text(), FixedFloat(pump->Hr, 2));
}

// Guards the mend: a chosen pump kept a working point at no drawdown (the
// permit data giving no permeability) or at the clay well's own curve while
// every head was "brak", and "Wyniki" asked for a shroud at it. Without a
// duty head the chosen pump has no working point: "Wyniki" says "brak", its
// NPSH available too (it was given at the static table, no drawdown).
TEST_F(StudZbCisnVelmWindow, AChosenPumpHasNoWorkingPointWhereTheWellGivesNoDutyHead)
{
    for (const int depression : {0, 1}) {
        SCOPED_TRACE(depression == 0 ? "permit below the aquifer" : "clay");
        EnterWell();
        ChooseFirstPump();
        form->PageControl->setCurrentWidget(form->DaneTab);
        form->ComboRodzDepresji->setCurrentIndex(depression);
        Q_EMIT form->ComboRodzDepresji->activated(depression);
        Type(form->Rz_dna_Edit, 60);
        if (depression == 0) {
            Type(form->Q_ujecia_Edit, 8);
            Type(form->EditNDaneSstudni, 35);
            Type(form->Qw_Edit, 6);
        } else {
            form->Wsp_przep_ComboChange(10); // " 0,005 - Glina"
        }
        ASSERT_FALSE(task->HasDutyHead());
        ASSERT_NE(task->GetWybranaPompa(), nullptr);
        EXPECT_FALSE(task->GetWybranaPompa()->HasWorkPoint());
        {
            TModalAnswers leaving({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
            form->PageControl->setCurrentWidget(form->WynikiTab);
        }
        ASSERT_EQ(form->PageControl->currentWidget(), form->WynikiTab);
        // The NPSH available stands at the working point's drawdown.
        for (QLineEdit* value : {form->PumpPanels->EditQr, form->PumpPanels->EditHr, form->PumpPanels->EditNPSHu})
            EXPECT_EQ(value->text(), "brak") << value->objectName().toStdString();
        EXPECT_FALSE(task->NeedsPlaszcz());
        form->PageControl->setCurrentWidget(form->DaneTab);
    }
}

namespace {

// Clicks button as a user does; true when the click ran a modal window (which
// is then closed, so that the test goes on).
bool ClickRunsModal(QPushButton* button)
{
    bool modal = false;
    QTimer::singleShot(0, button, [&modal] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            modal = true;
            w->close();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(10);
    return modal;
}

TZadForm* PipelineWindow(const TKopZad* kop)
{
    return kop ? qobject_cast<TZadForm*>(kop->Form()) : nullptr;
}

} // namespace

// Guards the mend: "KOP" showed the pipeline modally in a window of its own,
// and the set's window took nothing until it closed. Both "KOP" buttons open
// their pipeline as a task window in the main window's MDI area; the set's
// window takes typing meanwhile (its flow reaching the pipeline and its
// open window), and a second click brings the same window forward.
TEST_F(StudZbCisnVelmWindow, KopOpensThePipelineAsATaskWindowAndTheSetsWindowStaysUsable)
{
    Type(form->Qw_Edit, 4);
    const struct {
        QPushButton* button;
        TKopZad* (TStudZbiorVelmAbstrZad::*kop)() const;
    } buttons[] = {{form->KopBtn, &TStudZbiorVelmAbstrZad::KopTIfAny},
                   {form->KopZaZb->Kop_ZaZb_Btn, &TStudZbiorVelmAbstrZad::Kop_ZaZbIfAny}};
    double qw = 4;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        EXPECT_FALSE(ClickRunsModal(b.button));
        TKopZad* kop = (task->*b.kop)();
        TZadForm* pipeline = PipelineWindow(kop);
        ASSERT_NE(pipeline, nullptr);
        ASSERT_NE(pipeline->MdiSubWindow(), nullptr);
        EXPECT_EQ(pipeline->MdiSubWindow()->mdiArea(), window->MdiClient);
        EXPECT_TRUE(pipeline->isVisible());
        EXPECT_EQ(window->MdiClient->activeSubWindow(), pipeline->MdiSubWindow());
        EXPECT_NEAR(kop->GetQm3h(), qw, 1e-9);

        // The user turns back to the set's window and types there.
        window->MdiClient->setActiveSubWindow(form->MdiSubWindow());
        qw += 1;
        TypeAsUser(form->Qw_Edit, FormatFloat(QStringLiteral("0.##"), qw));
        EXPECT_NEAR(task->Qw, qw, 1e-9);
        EXPECT_NEAR(kop->GetQm3h(), qw, 1e-9);
        EXPECT_TRUE(pipeline->isVisible());
        // The open pipeline window shows the new flow at once.
        EXPECT_EQ(static_cast<TRura*>(pipeline)->QEdit->text(), UserNumber(QString::number(qw, 'f', 2)));

        const qsizetype children = window->MdiClient->subWindowList().size();
        EXPECT_FALSE(ClickRunsModal(b.button));
        EXPECT_EQ(PipelineWindow((task->*b.kop)()), pipeline);
        EXPECT_EQ(window->MdiClient->subWindowList().size(), children);
        EXPECT_EQ(window->MdiClient->activeSubWindow(), pipeline->MdiSubWindow());
    }
}

// Guards the mend: both pipeline windows of a set, and those of every set
// open, carried one caption, the pipeline window's own. Each tells after it
// which of the set's pipelines it shows and the set's caption, also after
// the set is saved under a name.
TEST_F(StudZbCisnVelmWindow, EachPipelineWindowsCaptionTellsWhichPipelineOfWhichSet)
{
    const QString own = QStringLiteral("Moduł obliczania oporów przepływu w rurociągu");
    const QString set = QStringLiteral("ZADANIE: R-K STUDNIA -> ZBIORNIK ciśnieniowy, PROJECT: ");
    EXPECT_FALSE(ClickRunsModal(form->KopBtn));
    EXPECT_FALSE(ClickRunsModal(form->KopZaZb->Kop_ZaZb_Btn));
    TZadForm* before = PipelineWindow(task->KopTIfAny());
    TZadForm* behind = PipelineWindow(task->Kop_ZaZbIfAny());
    ASSERT_TRUE(before && behind);
    EXPECT_EQ(before->windowTitle(), own + QStringLiteral(" przed hydroforem - ") + set + QStringLiteral("BezNazwy"));
    EXPECT_EQ(behind->windowTitle(), own + QStringLiteral(" za hydroforem - ") + set + QStringLiteral("BezNazwy"));

    QTemporaryDir dir;
    SaveAs(dir.filePath(QStringLiteral("studnia.tbz")));
    EXPECT_EQ(before->windowTitle(), own + QStringLiteral(" przed hydroforem - ") + set + QStringLiteral("studnia.tbz"));
    EXPECT_EQ(behind->windowTitle(), own + QStringLiteral(" za hydroforem - ") + set + QStringLiteral("studnia.tbz"));

    // Another set's pipeline window beside them.
    auto* tanks = qobject_cast<TStudZbiorVelmAbstrForm*>(
        OpenTaskWindow(window, QStringLiteral("Zbiornik-> Zbiornik ciśnieniowy")));
    ASSERT_NE(tanks, nullptr);
    EXPECT_FALSE(ClickRunsModal(tanks->KopBtn));
    TZadForm* other = PipelineWindow(tanks->GetVelmZad()->KopTIfAny());
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->windowTitle().startsWith(own + QStringLiteral(" przed hydroforem - ZADANIE: ")));
    EXPECT_EQ(other->windowTitle().section(QStringLiteral(" - "), 1, -1), tanks->windowTitle());
    EXPECT_NE(other->windowTitle(), before->windowTitle());
}

// A change made in the open pipeline window (an element deleted) reaches
// the set at once: the loss field, the required head, the task changed.
TEST_F(StudZbCisnVelmWindow, AChangeInTheOpenPipelineWindowReachesTheSetsLossAndHead)
{
    Type(form->Qw_Edit, 4);
    task->GetKopT()->ElList()->Add(ElementOfLoss(2.0, 4));
    form->RefreshView();
    ASSERT_EQ(form->KopEdit->text(), UserNumber("2.00"));
    EXPECT_FALSE(ClickRunsModal(form->KopBtn));
    auto* pipeline = qobject_cast<TRura*>(PipelineWindow(task->KopTIfAny()));
    ASSERT_NE(pipeline, nullptr);
    task->SetModified(false);
    const double hw = task->GetHw();
    {
        TModalAnswers answers({Press(QMessageBox::Yes)});
        pipeline->DeleteElem(0);
    }
    EXPECT_EQ(task->GetKopT()->ElList()->GetCount(), 0);
    EXPECT_TRUE(pipeline->isVisible());
    EXPECT_EQ(form->KopEdit->text(), UserNumber("0.00"));
    EXPECT_NEAR(hw - task->GetHw(), 2.0, 1e-6);
    EXPECT_TRUE(task->Modified());
}

// Closing the set's window closes its pipeline windows; a close the user
// cancels leaves both open.
TEST_F(StudZbCisnVelmWindow, ClosingTheSetsWindowClosesItsPipelineWindows)
{
    Type(form->Qw_Edit, 4);
    EXPECT_FALSE(ClickRunsModal(form->KopBtn));
    EXPECT_FALSE(ClickRunsModal(form->KopZaZb->Kop_ZaZb_Btn));
    const QPointer<TZadForm> pipelines[] = {PipelineWindow(task->KopTIfAny()), PipelineWindow(task->Kop_ZaZbIfAny())};
    for (const auto& p : pipelines)
        ASSERT_TRUE(p && p->isVisible());
    ASSERT_TRUE(task->Modified());
    {
        TModalAnswers answers({Press(QMessageBox::Cancel)});
        form->MdiSubWindow()->close();
    }
    EXPECT_TRUE(form->isVisible());
    for (const auto& p : pipelines)
        EXPECT_TRUE(p && p->isVisible());
    {
        TModalAnswers answers({Press(QMessageBox::No)});
        form->MdiSubWindow()->close();
    }
    form = nullptr;
    for (const auto& p : pipelines)
        EXPECT_TRUE(!p || !p->isVisible());
    LetClosedTasksGo();
    for (const auto& p : pipelines)
        EXPECT_TRUE(p.isNull());
}

// Guards the mend: opening a saved set's pipeline windows marked the set
// changed, and closing it then asked to save a change nobody made.
TEST_F(StudZbCisnVelmWindow, OpeningThePipelineWindowsOfASavedSetChangesNothing)
{
    Type(form->Qw_Edit, 4);
    QTemporaryDir dir;
    SaveAs(dir.filePath(QStringLiteral("kop.tbz")));
    ASSERT_FALSE(task->Modified());
    EXPECT_FALSE(ClickRunsModal(form->KopBtn));
    EXPECT_FALSE(ClickRunsModal(form->KopZaZb->Kop_ZaZb_Btn));
    EXPECT_FALSE(task->Modified());
    TModalAnswers answers({Press(QMessageBox::Cancel)});
    form->MdiSubWindow()->close();
    EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join(u'|').toStdString();
    form = nullptr;
    LetClosedTasksGo();
}

// Guards the mends: a pipeline window closed by its frame's button only hid,
// listed still in "Okno" and ticked there as the active window, which then
// showed nothing, and the set's window stayed inactive without its menu; the
// set's loss field stayed empty after "KOP" made its pipeline. The set's
// window takes the place back, "Okno" lists what shows, the loss shows
// from the start and a second "KOP" brings the window back.
TEST_F(StudZbCisnVelmWindow, AClosedPipelineWindowHandsTheSetItsPlaceBack)
{
    Type(form->Qw_Edit, 4);
    EXPECT_FALSE(ClickRunsModal(form->KopBtn));
    EXPECT_EQ(form->KopEdit->text(), UserNumber("0.00"));
    TZadForm* pipeline = PipelineWindow(task->KopTIfAny());
    ASSERT_NE(pipeline, nullptr);
    const QString title = pipeline->windowTitle();
    const auto listed = [this] {
        QStringList entries;
        Q_EMIT window->mnuOkno->aboutToShow();
        for (const QAction* a : window->mnuOkno->actions())
            entries << a->text();
        return entries.join(u'|');
    };
    ASSERT_TRUE(listed().contains(title));

    pipeline->MdiSubWindow()->close();
    QTest::qWait(10);
    EXPECT_FALSE(pipeline->isVisible());
    EXPECT_EQ(window->MdiClient->activeSubWindow(), form->MdiSubWindow());
    EXPECT_FALSE(listed().contains(title));

    EXPECT_FALSE(ClickRunsModal(form->KopBtn));
    EXPECT_EQ(PipelineWindow(task->KopTIfAny()), pipeline);
    EXPECT_TRUE(pipeline->isVisible());
    EXPECT_EQ(window->MdiClient->activeSubWindow(), pipeline->MdiSubWindow());
    EXPECT_TRUE(listed().contains(title));
}
