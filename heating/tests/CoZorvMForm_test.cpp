// The central-heating window opened from the main window's menu on the
// generated sample data: temperatures and the boiler's output, the heat
// demand and temperature dialogs, the sections of the circuit, the search
// and its results, the report as PDF, saving and reopening, the layout.
#include "CoZorvZadMainForm.h"

#include "SampleMainWindow.h"
#include "ShownRows.h"
#include "ShellFixture.h"
#include "TaskWindow.h"

#include "CoTempWForm.h"
#include "CoTempZForm.h"
#include "CoZorvPiecForm.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "LayoutCheck.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "PdfText.h"
#include "pump/Pompa.h"
#include "RaportCoZORVU.h"
#include "search/PmpZnalFrm.h"
#include "SysUtils.h"
#include "TaskLauncher.h"
#include "TypedNumber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <QtTest/QTest>

namespace {

QString F(double v, const char* mask = "0.00") { return FormatFloat(QString::fromLatin1(mask), v); }

class CoZorvWindow : public SampleMainWindowTest {
protected:
    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (IsSkipped())
            return;
        form = qobject_cast<TCoZorvMForm*>(OpenTaskWindow(window, QStringLiteral("Układ  CO - ZORV")));
        ASSERT_NE(form, nullptr);
        task = form->Task();
        ASSERT_NE(task, nullptr);
        form->ShowMessage = [this](const QString& text, const QString&) { shown << text; };
        CopyPictures();
    }

    // The dialogs' pictures of the built program folder, beside this
    // suite's program.
    static void CopyPictures()
    {
        const QDir from(QStringLiteral(TARSIL_BINARY_DIR "/app/bmp"));
        QDir to(program->path());
        to.mkpath(QStringLiteral("bmp"));
        for (const QString& name : from.entryList({QStringLiteral("dom*"), QStringLiteral("sciana*"),
                                                   QStringLiteral("strefy*")}))
            QFile::copy(from.filePath(name), to.filePath(QStringLiteral("bmp/") + name));
    }

    void TearDown() override
    {
        if (task)
            task->SetModified(false);
        if (window)
            CloseTaskWindows(window);
    }

    static void Type(QLineEdit* edit, const QString& text) { TypeInto(edit, text); }

    // About 1.2 m3/h against about 3 m: what the sample circulation pumps give.
    void EnterHeating()
    {
        Type(form->edMocKotla, QStringLiteral("27"));
        Type(form->edSumaL, QStringLiteral("150"));
        task->SetQMinTol(0.5);
        task->SetHMinTol(0.5);
        task->SetQMaxTol(1.5);
        task->SetHMaxTol(1.5);
    }

    void SearchAndChoose()
    {
        EnterHeating();
        SearchAndChooseTheFirst();
    }

    // "Szukaj" on the data as they are, the first pump found chosen.
    void SearchAndChooseTheFirst()
    {
        form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDobor);
        ASSERT_EQ(form->PageControl_Co->currentIndex(), TCoZorvMForm::TabDobor);
        form->SzukajBtn->click();
        ASSERT_GT(task->GetPompaCount(), 0) << shown.join(u'\n').toStdString();
        ASSERT_NE(form->ZnalezForm, nullptr);
        form->ZnalezForm->Grid->setCurrentIndex(form->ZnalezForm->Grid->model()->index(0, 0));
        ASSERT_NE(form->WybranaPompa(), nullptr);
    }

    // The exact calculation chosen as a user chooses it: the total flow of
    // "Układ" typed again.
    void ChooseExactCalculation()
    {
        form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
        QTableWidgetItem* total = form->SiatkaDzialek->item(0, 2);
        total->setText(FormatFloat(QStringLiteral("0.000"), StrToFloatTyped(total->text())));
    }

    // The exact calculation on "Układ", each section with a straight
    // Colebrook-White pipe (k 0.1 mm) of the given inner diameter and length.
    void PipeSections(const QList<std::pair<double, double>>& pipes)
    {
        ChooseExactCalculation();
        ASSERT_TRUE(task->Dokladne());
        for (int i = 0; i < pipes.size(); ++i) {
            auto* elem = new TColWElem;
            elem->Setd(pipes[i].first / 1000);
            elem->Setl(pipes[i].second);
            elem->Setk(0.0001);
            TKopZad* kop = task->Dzialki().Dzialka(i)->CreateKop();
            kop->ElList()->Add(elem);
            kop->Changed();
        }
    }

    // "Zapisz" into file, the window closed, the file opened with "Otwórz".
    TCoZorvMForm* SaveAndReopen(const QString& file)
    {
        AnswerSaveDialog(form, file);
        form->Zapisz();
        EXPECT_TRUE(QFile::exists(file));
        CloseTaskWindows(window);
        form = qobject_cast<TCoZorvMForm*>(OpenThroughOtworz(window, file));
        task = form ? form->Task() : nullptr;
        return form;
    }

    QString Pdf(const QString& name)
    {
        form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabRaport);
        EXPECT_NE(form->Raport, nullptr);
        const QString pdf = dir.filePath(name);
        form->Raport->ExportToPdf(pdf);
        return PdfText(pdf);
    }

    TCoZorvMForm* form = nullptr;
    TCoZorvZad* task = nullptr;
    QStringList shown;
    QTemporaryDir dir;
};

TEST_F(CoZorvWindow, TemperaturesAndBoilerOutputGiveTheApproximateDuty)
{
    EXPECT_EQ(form->windowTitle(), "ZADANIE: Układ CO-ZORV, PROJEKT: Bez nazwy");
    Type(form->edMocKotla, QStringLiteral("10"));
    EXPECT_EQ(task->MocCieplna, 10);
    EXPECT_EQ(form->labQw->text(), F(task->QwCO));
    EXPECT_NEAR(task->QwCO, 0.439, 0.001);
    EXPECT_EQ(form->labDrur->text(), F(task->D_rur, "0.0"));
    Type(form->edTza, QStringLiteral("50"));
    EXPECT_EQ(task->T_za, 75);
    Type(form->edTpo, QStringLiteral("80"));
    EXPECT_EQ(task->T_po, 55);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Temperatura zasilania musi być wyższa od temperatury powrotu"),
                                  QStringLiteral("Temperatura powrotu musi być niższa od temperatury zasilania")}));
    Type(form->edTpo, QStringLiteral("45"));
    EXPECT_EQ(task->T_po, 45);
    EXPECT_EQ(task->Temp, 45);
    TModalAnswers refusal({Press(QMessageBox::Ok)});
    Type(form->edMocKotla, QStringLiteral("1-2"));
    EXPECT_EQ(refusal.Messages, QStringList{NumberFieldMessage(NumberFieldOf(form->edMocKotla))});
    EXPECT_EQ(task->MocCieplna, 10);
}

// Guards the mend: the refused temperatures came in an information box.
// They are errors: "Błąd" with the error icon, in a window as it opens.
TEST_F(CoZorvWindow, RefusedTemperaturesComeWithTheErrorIcon)
{
    auto* second = qobject_cast<TCoZorvMForm*>(OpenTaskWindow(window, QStringLiteral("Układ  CO - ZORV")));
    ASSERT_NE(second, nullptr);
    QList<QMessageBox::Icon> icons;
    const auto answer = [&icons](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            icons << box->icon();
        Press(QMessageBox::Ok)(modal);
    };
    TModalAnswers answers({answer, answer});
    Type(second->edTza, FormatFloat(QStringLiteral("0.0"), second->Task()->GetT_po() - 5));
    Type(second->edTpo, FormatFloat(QStringLiteral("0.0"), second->Task()->T_za + 5));
    EXPECT_EQ(answers.Messages,
              (QStringList{QStringLiteral("Temperatura zasilania musi być wyższa od temperatury powrotu"),
                           QStringLiteral("Temperatura powrotu musi być niższa od temperatury zasilania")}));
    EXPECT_EQ(answers.Titles, (QStringList{QStringLiteral("Błąd"), QStringLiteral("Błąd")}));
    EXPECT_EQ(icons, (QList<QMessageBox::Icon>{QMessageBox::Critical, QMessageBox::Critical}));
    second->Task()->SetModified(false);
}

TEST_F(CoZorvWindow, ClosedVesselShowsItsPressureAndOpenZeroesIt)
{
    form->NaczGroup->button(1)->click();
    EXPECT_EQ(task->NaczIndex, 1);
    EXPECT_TRUE(form->PnBox->isVisible());
    Type(form->edPnaczynia, QStringLiteral("0.15"));
    EXPECT_NEAR(task->P_NW, 0.15, 1e-12);
    form->NaczGroup->button(0)->click();
    EXPECT_EQ(task->P_NW, 0);
    EXPECT_FALSE(form->PnBox->isVisible());
}

TEST_F(CoZorvWindow, HeatDemandDialogStoresOnlyOnOkAndNeverANegativeOutput)
{
    Type(form->edMocKotla, QStringLiteral("10"));
    const auto fill = [](TPiecForm& d, int house, int walls, const char* a, const char* twew, const char* tzew) {
        d.rgDom->button(house)->click();
        d.rgSciana->button(walls)->click();
        for (auto [edit, text] : {std::pair{d.edA, a}, std::pair{d.edTwew, twew}, std::pair{d.edTzew, tzew}}) {
            edit->setText(QString::fromLatin1(text));
            Q_EMIT edit->editingFinished();
        }
    };
    // Cancelled after confirmed temperature dialogs: nothing changes.
    form->ExecDialog = [&](QDialog& dialog) {
        auto& piec = static_cast<TPiecForm&>(dialog);
        piec.ExecDialog = [](QDialog& inner) {
            if (auto* wew = qobject_cast<TCoTempWewForm*>(&inner))
                wew->Buttons->button(20)->click();
            if (auto* zew = qobject_cast<TCoTempZewForm*>(&inner))
                zew->MapClick(QPoint(50, 100));
            return true;
        };
        piec.BtnTwewClick();
        piec.BtnTzewClick();
        EXPECT_EQ(piec.Twew, 20);
        EXPECT_EQ(piec.Tzew, -16);
        return false;
    };
    form->btnPiec->click();
    EXPECT_EQ(task->Twew, 0);
    EXPECT_EQ(task->Tzew, 0);
    EXPECT_EQ(task->MocCieplna, 10);

    form->ExecDialog = [&](QDialog& dialog) {
        auto& piec = static_cast<TPiecForm&>(dialog);
        fill(piec, 0, 0, "50", "20", "-1");
        EXPECT_EQ(piec.labPk->text(), F(6.4336));
        return true;
    };
    form->btnPiec->click();
    EXPECT_NEAR(task->MocCieplna, 6.4336, 1e-4);
    EXPECT_EQ(form->edMocKotla->text(), F(task->MocCieplna));

    // A negative estimate shows 0, and OK gives the boiler the 0 it shows
    // (it kept the old output, mended); the rest is stored.
    form->ExecDialog = [&](QDialog& dialog) {
        auto& piec = static_cast<TPiecForm&>(dialog);
        fill(piec, 1, 1, "50", "20", "-1");
        EXPECT_EQ(piec.labPk->text(), F(0));
        return true;
    };
    form->btnPiec->click();
    EXPECT_EQ(task->MocCieplna, 0);
    EXPECT_EQ(form->edMocKotla->text(), F(0));
    EXPECT_EQ(task->TypDomu, 1);
    EXPECT_EQ(task->TypScian, 1);
    EXPECT_EQ(task->A, 50);
}

TEST_F(CoZorvWindow, ZoneMapGivesTheZonesTemperatureAndBoundariesNothing)
{
    TCoTempZewForm dialog(form);
    ASSERT_FALSE(dialog.MapImage.isNull()) << "the zone map of the sample data";
    dialog.SetTemp(-20);
    dialog.MapClick(QPoint(90, 120));  // a boundary line
    EXPECT_EQ(dialog.Temp(), -20);
    dialog.MapClick(QPoint(2, 2));  // background
    EXPECT_EQ(dialog.Temp(), -20);
    const struct {
        QPoint at;
        double temp;
        const char* zone;
    } cases[] = {{{50, 120}, -16, "Strefa I"},   {{120, 120}, -18, "Strefa II"}, {{190, 120}, -20, "Strefa III"},
                 {{250, 120}, -22, "Strefa IV"}, {{150, 230}, -24, "Strefa V"}};
    for (const auto& c : cases) {
        dialog.MapClick(c.at);
        EXPECT_EQ(dialog.Temp(), c.temp) << c.zone;
        EXPECT_EQ(dialog.labStrefa->text(), QString::fromLatin1(c.zone));
        EXPECT_EQ(dialog.edTzew->text(), FloatToStr(c.temp));
    }
}

TEST_F(CoZorvWindow, SectionsOnUkladTakeTheFlowAndRefuseLargerShares)
{
    Type(form->edMocKotla, QStringLiteral("10"));
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
    ASSERT_EQ(task->QwDok, 0);
    // A click only looks; a value typed takes the exact calculation and the
    // approximate flow as its total.
    Q_EMIT form->SiatkaDzialek->cellClicked(0, 0);
    EXPECT_EQ(task->AktualZakladka, 0);
    EXPECT_EQ(task->QwDok, 0);
    QTableWidget* grid = form->SiatkaDzialek;
    grid->item(1, 1)->setText(QStringLiteral("80"));
    EXPECT_EQ(task->AktualZakladka, TCoZorvZad::kZakladkaUklad);
    EXPECT_EQ(task->QwDok, task->QwCO);
    EXPECT_EQ(task->Dzialki().Dzialka(1)->ProcentQ, 80);
    grid->setCurrentCell(1, 1);
    form->btnDodaj->click();
    ASSERT_EQ(task->Dzialki().Count(), 3);
    EXPECT_EQ(task->Dzialki().Dzialka(2)->ProcentQ, 80);
    {
        TModalAnswers refusals({});
        const QString share = grid->item(2, 1)->text();
        grid->item(2, 1)->setText(QStringLiteral("90"));  // more than the section before
        EXPECT_EQ(task->Dzialki().Dzialka(2)->ProcentQ, 80);
        EXPECT_EQ(grid->item(2, 1)->text(), share);
        grid->item(2, 2)->setText(F(task->Dzialki().Dzialka(1)->Qobl() * 2));
        EXPECT_EQ(task->Dzialki().Dzialka(2)->ProcentQ, 80);
        ASSERT_EQ(refusals.Messages.size(), 2);
        EXPECT_TRUE(refusals.Messages[0].startsWith(QStringLiteral("Wartość pola „Procent Q działki 2” musi być")));
        EXPECT_TRUE(refusals.Messages[1].startsWith(QStringLiteral("Wartość pola „Qobl [m3/h] działki 2”")));
    }
    grid->item(2, 1)->setText(QStringLiteral("40"));
    EXPECT_EQ(task->Dzialki().Dzialka(2)->ProcentQ, 40);
    while (task->Dzialki().Count() < TCoZorvZad::kMaxDzialek)
        form->btnDodaj->click();
    form->btnDodaj->click();
    EXPECT_EQ(task->Dzialki().Count(), TCoZorvZad::kMaxDzialek);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Przekroczony dopuszcalna liczba działek")});
    grid->setCurrentCell(1, 0);
    EXPECT_FALSE(form->btnUsun->isEnabled());  // sections 0 and 1 stay
    grid->setCurrentCell(4, 0);
    ASSERT_TRUE(form->btnUsun->isEnabled());
    form->btnUsun->click();
    EXPECT_EQ(task->Dzialki().Count(), TCoZorvZad::kMaxDzialek - 1);
}

// Guards the mend: a refusal named the section before's share or flow with
// all its digits ("0,797891412990908") where the grid shows two.
TEST_F(CoZorvWindow, ARefusedShareOrFlowNamesItsBoundAsTheGridShowsIt)
{
    Type(form->edMocKotla, QStringLiteral("10"));
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
    Q_EMIT form->SiatkaDzialek->cellClicked(0, 0);
    QTableWidget* grid = form->SiatkaDzialek;
    grid->item(1, 2)->setText(QStringLiteral("0,3"));   // a share of 68,3418… %
    grid->item(0, 2)->setText(QStringLiteral("0,45"));  // section 1 then 0,3075… m3/h
    grid->setCurrentCell(1, 1);
    form->btnDodaj->click();
    ASSERT_EQ(task->Dzialki().Count(), 3);
    const auto value = [this](int section, int column) {
        TDzialka* dzialka = task->Dzialki().Dzialka(section);
        return column == 1 ? dzialka->ProcentQ : dzialka->Qobl();
    };
    const struct {
        int column;
        const char* refused;
        double bound;  // the section before's value as the grid shows it
        QString message;
    } cases[] = {
        {1, "70", 68.34, QStringLiteral("Wartość pola „Procent Q działki 2” musi być większa od 0 i nie większa niż %1.")},
        {2, "0,32", 0.31, QStringLiteral("Wartość pola „Qobl [m3/h] działki 2” musi leżeć w przedziale od 0 do %1.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        TModalAnswers refusals({});
        ASSERT_EQ(grid->item(1, c.column)->text(), F(c.bound));
        grid->item(2, c.column)->setText(QString::fromLatin1(c.refused));
        ASSERT_EQ(refusals.Messages.size(), 1);
        EXPECT_EQ(refusals.Messages[0].toStdString(), c.message.arg(FloatToStr(c.bound)).toStdString());
        grid->item(2, c.column)->setText(FloatToStr(c.bound));  // the bound itself is taken
        EXPECT_EQ(refusals.Messages.size(), 1);
        EXPECT_EQ(grid->item(2, c.column)->text(), F(c.bound));
        EXPECT_LE(value(2, c.column), value(1, c.column) + 1e-12);  // never above the section before
    }
}

// Guards the mend: the exact calculation's circuit flow, taken from the
// approximate one on "Układ", kept its old value after a new Tpo, so the
// grid's Qobl jumped to it at the next value taken there.
TEST_F(CoZorvWindow, TheCircuitFlowTakenOnUkladFollowsTheApproximateOneUnlessTyped)
{
    Type(form->edTza, QStringLiteral("90"));
    Type(form->edTpo, QStringLiteral("70"));
    Type(form->edMocKotla, QStringLiteral("18"));
    QTableWidget* grid = form->SiatkaDzialek;
    // Section 1's share typed again.
    const auto shareTypedOnUklad = [&] {
        form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
        QTableWidgetItem* share = grid->item(1, 1);
        share->setText(FormatFloat(QStringLiteral("0.000"), StrToFloatTyped(share->text())));
    };
    const auto typeTpo = [&](const char* text) {
        form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
        Type(form->edTpo, QString::fromLatin1(text));
    };
    shareTypedOnUklad();
    ASSERT_NEAR(task->QwDok, 0.80, 0.01);
    typeTpo("45");
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
    const QString shown = grid->item(1, 2)->text();
    EXPECT_EQ(shown, F(task->QwCO));
    shareTypedOnUklad();
    EXPECT_EQ(grid->item(1, 2)->text(), shown);
    EXPECT_EQ(task->QwDok, task->QwCO);

    grid->item(0, 2)->setText(QStringLiteral("0,5"));  // typed: the user's own
    typeTpo("50");
    shareTypedOnUklad();
    EXPECT_EQ(task->QwDok, 0.5);
}

TEST_F(CoZorvWindow, LossColumnOpensTheSectionsPipelineOnceThereIsAFlow)
{
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
    Q_EMIT form->SiatkaDzialek->cellDoubleClicked(1, 3);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Wydajność obliczeniowa Qobl = 0")});
    EXPECT_FALSE(task->Dzialki().Dzialka(1)->HasKop());
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    Type(form->edMocKotla, QStringLiteral("10"));
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
    Q_EMIT form->SiatkaDzialek->cellClicked(1, 3);
    Q_EMIT form->SiatkaDzialek->cellDoubleClicked(1, 3);
    TDzialka* dzialka = task->Dzialki().Dzialka(1);
    ASSERT_TRUE(dzialka->HasKop());
    EXPECT_NEAR(dzialka->GetKop()->GetQm3h(), dzialka->Qobl(), 1e-9);
    auto* pipeline = qobject_cast<QWidget*>(dzialka->GetKop()->Form());
    ASSERT_NE(pipeline, nullptr);
    EXPECT_TRUE(pipeline->isVisible());
    pipeline->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dzialka->HasKop());  // closing its window keeps the pipeline
}

// Guards the mend: a section's pipeline kept the temperature it was made
// with; read from a file it calculated at 0 °C, and a new return
// temperature left it at the old one.
TEST_F(CoZorvWindow, SectionPipelinesTakeTheReturnTemperatureThroughSaveOtworzAndEveryChange)
{
    Type(form->edTza, QStringLiteral("90"));
    Type(form->edTpo, QStringLiteral("70"));
    Type(form->edMocKotla, QStringLiteral("18"));
    ASSERT_NO_FATAL_FAILURE(PipeSections({{20, 60}, {15, 20}}));
    const auto temperatures = [this] {
        return QList<double>{task->Dzialki().Dzialka(0)->GetKop()->Ciecz()->GetT(),
                             task->Dzialki().Dzialka(1)->GetKop()->Ciecz()->GetT()};
    };
    ASSERT_EQ(temperatures(), (QList<double>{70, 70}));
    const double hs0 = task->Dzialki().Dzialka(0)->HsObl(), hs1 = task->Dzialki().Dzialka(1)->HsObl();
    ASSERT_GT(hs0, 0);

    ASSERT_NE(SaveAndReopen(dir.filePath(QStringLiteral("co.tbz"))), nullptr);
    EXPECT_EQ(temperatures(), (QList<double>{70, 70}));
    EXPECT_NEAR(task->Dzialki().Dzialka(0)->HsObl(), hs0, 1e-9);
    EXPECT_NEAR(task->Dzialki().Dzialka(1)->HsObl(), hs1, 1e-9);
    EXPECT_FALSE(task->Modified());

    TKopZad* kop = task->Dzialki().Dzialka(0)->GetKop();
    const double warm = kop->dHAtQ(1);
    Type(form->edTpo, QStringLiteral("20"));
    EXPECT_EQ(temperatures(), (QList<double>{20, 20}));
    EXPECT_GT(kop->dHAtQ(1), warm); // colder water, larger loss at one flow
}

// Guards the mend: a section's pipeline kept the flow it had before a new
// return temperature or share until its window was opened.
TEST_F(CoZorvWindow, SectionPipelinesFollowTheFlowOfEveryChangeAtOnce)
{
    Type(form->edMocKotla, QStringLiteral("10"));
    ASSERT_NO_FATAL_FAILURE(PipeSections({{20, 60}, {15, 20}}));
    const auto expectPipelinesAtQobl = [this](const char* after) {
        for (int i = 0; i < task->Dzialki().Count(); ++i) {
            TDzialka* dzialka = task->Dzialki().Dzialka(i);
            EXPECT_NEAR(dzialka->GetKop()->Ciecz()->GetQm3h(), dzialka->Qobl(), 1e-9) << after << ", section " << i;
        }
    };
    const double before = task->Dzialki().Dzialka(1)->Qobl();
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    Type(form->edTpo, QStringLiteral("45"));
    ASSERT_LT(task->Dzialki().Dzialka(1)->Qobl(), before - 0.1);
    expectPipelinesAtQobl("Tpo 45");

    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
    Q_EMIT form->SiatkaDzialek->cellClicked(1, 1);
    form->SiatkaDzialek->item(1, 1)->setText(QStringLiteral("40"));
    ASSERT_EQ(task->Dzialki().Dzialka(1)->ProcentQ, 40);
    expectPipelinesAtQobl("a share of 40 %");
}

// Guards the mend: with the exact calculation in force the report printed
// the approximate duty point of "Dane" beside a pump chosen for the
// sections' duty point.
TEST_F(CoZorvWindow, ReportPrintsTheDutyPointThatWasSearched)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "no pdftotext";
    EnterHeating();
    ASSERT_NO_FATAL_FAILURE(PipeSections({{20, 20}, {25, 20}}));
    ASSERT_NO_FATAL_FAILURE(SearchAndChooseTheFirst());
    ASSERT_GT(std::abs(task->GetHw() - task->HwCO), 0.01);
    const QString text = Pdf(QStringLiteral("dokladne.pdf"));
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Wymagana wydajność pompy")), F(task->GetQw()) + " [m3/h]");
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Wymagana wysokość podnoszenia pompy")), F(task->GetHw()) + " [m]");
}

TEST_F(CoZorvWindow, DoborWithoutDutyPointReturnsAndSaysWhy)
{
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabWyniki);
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDobor);
    EXPECT_EQ(form->PageControl_Co->currentIndex(), TCoZorvMForm::TabWyniki);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Brak punktu pracy")));
}

TEST_F(CoZorvWindow, ASearchThatFindsNoPumpSaysWhyUnderTheEmptyList)
{
    const QString beyond = QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: ");
    const struct {
        const char* name;
        const char* boiler;  // kW
        double tolerance;    // of the flow and the head, either way
        QString reason;
    } cases[] = {
        {"a boiler far bigger than every pump serves", "50000", 0.5,
         QStringLiteral("wymagana wydajność poza zakresem pompy (")},
        {"a window too narrow for every pump's curve", "27", 0.001,
         QStringLiteral("punkt pracy poza zakresem tolerancji (")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterHeating();
        Type(form->edMocKotla, QString::fromLatin1(c.boiler));
        task->SetQMinTol(1 - c.tolerance);
        task->SetHMinTol(1 - c.tolerance);
        task->SetQMaxTol(1 + c.tolerance);
        task->SetHMaxTol(1 + c.tolerance);
        form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDobor);
        form->SzukajBtn->click();
        EXPECT_EQ(task->GetPompaCount(), 0);
        ASSERT_NE(form->ZnalezForm, nullptr);
        const QString why = form->ZnalezForm->PowodLab->text();
        EXPECT_TRUE(why.startsWith(beyond) && why.contains(c.reason)) << why.toStdString();
        form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    }
}

TEST_F(CoZorvWindow, ResultsFollowTheChosenPumpAndADataChangeFreesTheList)
{
    SearchAndChoose();
    TPompa* pump = form->WybranaPompa();
    for (int i = 0; i < task->GetPompaCount(); ++i)
        EXPECT_TRUE(task->GetPompa(i)->GetNazwa().startsWith(QStringLiteral("ZC")));
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabWyniki);
    EXPECT_FALSE(form->wNieWybrano->isVisible());
    EXPECT_EQ(form->wTyp->text(), pump->GetNazwa());
    EXPECT_EQ(form->wObliczenia->text(), " Obliczenia orientacyjne ");
    ASSERT_EQ(form->sgWyniki->rowCount(), 2);
    EXPECT_EQ(form->sgWyniki->item(1, 3)->text(), F(task->Hst));
    EXPECT_NE(form->sgWyniki->item(1, 5)->text(), F(0));

    // Supply equal to return (as from a file): no flow, marked red, no real losses.
    task->T_za = task->T_po;
    form->ShowWyniki();
    form->RefreshView();
    EXPECT_EQ(task->QwCO, 0);
    EXPECT_EQ(form->labQw->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(form->sgWyniki->item(0, 5)->text(), F(0));
    EXPECT_EQ(form->sgWyniki->item(1, 5)->text(), F(0));
    task->T_za = 75;

    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    Type(form->edSumaL, QStringLiteral("160"));
    EXPECT_EQ(form->ZnalezForm, nullptr);
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabWyniki);
    EXPECT_TRUE(form->wNieWybrano->isVisible());
    EXPECT_EQ(form->wNieWybrano->text(), "  Nie wybrano pompy  ");
}

// A point of the page that no control covers.
QPoint FreePoint(QWidget* page)
{
    for (int y = page->height() - 5; y > 0; y -= 5)
        for (int x = page->width() - 5; x > 0; x -= 5)
            if (!page->childAt(x, y))
                return {x, y};
    return {};
}

// A click on the window's free area shows the task again on "Dane" and
// recomputes the results on "Wyniki".
TEST_F(CoZorvWindow, AClickInFreeSpaceRefreshesDaneAndRecomputesWyniki)
{
    Type(form->edMocKotla, QStringLiteral("10"));
    task->MocCieplna = 20; // changed from outside the window
    const QString before = form->labQw->text();
    QWidget* dane = form->PageControl_Co->currentWidget();
    const QPoint free = FreePoint(dane);
    ASSERT_FALSE(free.isNull());
    QTest::mouseClick(dane, Qt::LeftButton, {}, free);
    EXPECT_NE(form->labQw->text(), before);
    EXPECT_EQ(form->labQw->text(), F(task->QwCO));

    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabWyniki);
    task->T_za = 85;
    EXPECT_NE(form->wTza->text(), F(85, "0.0"));
    QWidget* wyniki = form->PageControl_Co->currentWidget();
    QTest::mouseClick(wyniki, Qt::LeftButton, {}, FreePoint(wyniki));
    EXPECT_EQ(form->wTza->text(), F(85, "0.0"));
}

TEST_F(CoZorvWindow, ReportWithoutPumpEndsAfterRequiredParameters)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    Type(form->edMocKotla, QStringLiteral("10"));
    const QString text = Pdf(QStringLiteral("bez.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("ZADANIE: Układ CO ZORV")));
    // A task never saved is called as in every other window and report.
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("PROJEKT:")), QStringLiteral("Bez nazwy"));
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Wymagana wydajność pompy")), form->labQw->text() + " [m3/h]");
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Ciśnienie barometryczne")), F(1013, "0.0") + " [hPa]");
    const int required = text.lastIndexOf(QStringLiteral("Parametry wymagane"));
    ASSERT_GE(required, 0);
    EXPECT_FALSE(text.mid(required).contains(QStringLiteral("Pompa")));
    EXPECT_FALSE(text.contains(QStringLiteral("Typ pompy")));
    // The "Dane" tab is pictured on white whatever the window's colour.
    ASSERT_FALSE(form->Raport->DanePicture.isNull());
    EXPECT_EQ(form->Raport->DanePicture.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_NE(form->TabSheetDane->palette().color(QPalette::Window), QColor(Qt::white));
}

// The pictures stood over the rows, each as wide as the page: with nine
// sections and a pump the report ran onto a second page, the first 40 %
// empty.
TEST_F(CoZorvWindow, ReportWithNineSectionsAndAPumpFitsItsOnePage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
    while (task->Dzialki().Count() < TCoZorvZad::kMaxDzialek)
        form->btnDodaj->click();
    ASSERT_EQ(task->Dzialki().Count(), TCoZorvZad::kMaxDzialek);
    // The search on the data tab's approximate duty point.
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    SearchAndChoose();
    QStringList pages = Pdf(QStringLiteral("dziewiec.pdf")).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_EQ(pages.size(), 1);
    for (const char* caption : {"Dane", "Układ", "Suma długości działek", "Parametry wymagane", "Typ pompy",
                                "Rzeczywiste parametry pracy układu", "Moc pompy"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(PdfTextAfter(pages[0], QStringLiteral("Typ pompy")), form->WybranaPompa()->GetNazwa());
}

TEST_F(CoZorvWindow, ReportWithPumpSaveAndReopen)
{
    SearchAndChoose();
    const QString name = form->WybranaPompa()->GetNazwa();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString text = Pdf(QStringLiteral("co.pdf"));
        EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Typ pompy")), name);
        EXPECT_TRUE(text.contains(QStringLiteral("Rzeczywiste parametry pracy układu")));
        EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Wydajność rzeczywista")), form->wQr->text() + " [m3/h]");
    }
    const QString file = dir.filePath(QStringLiteral("co.tbz"));
    QTimer::singleShot(0, [this, file] {
        form->SaveZadDialog->selectFile(file);
        QMetaObject::invokeMethod(form->SaveZadDialog, "accept");
    });
    form->Zapisz();
    ASSERT_TRUE(QFile::exists(file));
    const int found = task->GetPompaCount();
    CloseTaskWindows(window);
    form = nullptr;
    task = nullptr;
    window->OpenTaskFile(file);
    auto* reopened = qobject_cast<TCoZorvMForm*>(window->ActiveChildForm());
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->windowTitle().endsWith(QStringLiteral("co.tbz")));
    EXPECT_EQ(reopened->Task()->SumaL, 150);
    EXPECT_EQ(reopened->Task()->GetPompaCount(), found);
    EXPECT_NE(reopened->ZnalezForm, nullptr);  // the found pumps shown at once
    reopened->Task()->SetModified(false);
}

TEST_F(CoZorvWindow, EveryTabAndDialogFitsWithoutClippedOrOverlappingText)
{
    EXPECT_LE(form->Frame()->width(), 1600);
    EXPECT_LE(form->Frame()->height(), 1000);
    Type(form->edMocKotla, QStringLiteral("10"));
    for (int vessel : {0, 1}) {
        form->NaczGroup->button(vessel)->click();
        for (int tab : {TCoZorvMForm::TabDane, TCoZorvMForm::TabWyniki, TCoZorvMForm::TabUklad,
                        TCoZorvMForm::TabOpcje}) {
            form->PageControl_Co->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            const QStringList problems = LayoutFaults(form, QStringLiteral("TCoZorvMForm"));
            EXPECT_TRUE(problems.isEmpty()) << tab << "\n" << problems.join(u'\n').toStdString();
        }
        form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    }
    TPiecForm piec(form);
    TCoTempWewForm wew(form);
    TCoZorvZad fresh;
    piec.Fill(fresh);
    for (QDialog* dialog : {static_cast<QDialog*>(&piec), static_cast<QDialog*>(&wew)}) {
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_LE(dialog->width(), 1600);
        EXPECT_LE(dialog->height(), 1000);
        const QStringList problems = LayoutFaults(dialog, dialog->objectName());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        dialog->hide();
    }
}

} // namespace

// Guards the mend: the vessel's "Hn [m]" caption had no hint while every
// other caption of the tab carries its field's. The "Dane" tab read back
// row by row: caption, its hint, the field's value in its format.
TEST_F(CoZorvWindow, DaneTabCaptionsHintsAndValues)
{
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    const struct {
        QLineEdit* edit;
        const char* caption;
        const char* hint;
        QString text;
    } rows[] = {
        {form->edTza, "Tza [°C]", "Temperatura zasilania", F(task->T_za, "0.0")},
        {form->edTpo, "Tpo [°C]", "Temperatura powrotu", F(task->T_po, "0.0")},
        {form->edHzlad, "Hg [m]", "Wysokość grzejników (uśredniona) powyżej kotła", F(task->H_zlad, "0.0")},
        {form->edHpompy, "Hp [m]", "Położenie pompy powyżej poziomu odniesienia", F(task->Hpompy)},
        {form->edSumaL, "Suma L [m]", "", F(task->SumaL, "0.0")},
        {form->edMocKotla, "Moc kotla [kW]", "Moc cieplna kotła", F(task->MocCieplna)},
        {form->edPb, "Pb [hPa]", "", F(task->Pbar, "0.0")},
        {form->edHnaczynia, "Hn [m]", "Wysokość lustra cieczy w naczyniu powyżej poziomu odniesienia", F(task->H_NW)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        int row = 0, col = 0;
        QLabel* caption = nullptr;
        if (GridOf(r.edit, row, col)) {
            QLayoutItem* left = GridOf(r.edit, row, col)->itemAtPosition(row, col - 1);
            caption = left ? qobject_cast<QLabel*>(left->widget()) : nullptr;
        } else {
            for (QLabel* label : r.edit->parentWidget()->findChildren<QLabel*>())
                if (label->buddy() == r.edit)
                    caption = label;
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QString::fromUtf8(r.caption));
        EXPECT_EQ(caption->toolTip(), QString::fromUtf8(r.hint));
        EXPECT_EQ(r.edit->text(), r.text);
    }
}

// Guards the mend: the pump clicked in the found list was only the list's
// current row: saved and opened with "Otwórz" the list came back with no row
// chosen, "Wyniki" said "Nie wybrano pompy" and the report dropped the pump.
TEST_F(CoZorvWindow, ThePumpClickedInTheFoundListComesBackThroughSaveAndOtworz)
{
    EnterHeating();
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDobor);
    form->SzukajBtn->click();
    ASSERT_GT(task->GetPompaCount(), 1) << shown.join(u'\n').toStdString();
    QTableView* grid = form->ZnalezForm->Grid;
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_NE(form->WybranaPompa(), nullptr);
    const QString name = form->WybranaPompa()->GetNazwa();
    EXPECT_EQ(name, task->GetPompa(1)->GetNazwa());
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabWyniki);
    EXPECT_EQ(form->wTyp->text(), name);

    ASSERT_NE(SaveAndReopen(dir.filePath(QStringLiteral("co.tbz"))), nullptr);
    ASSERT_NE(form->WybranaPompa(), nullptr);
    EXPECT_EQ(form->WybranaPompa()->GetNazwa(), name);
    ASSERT_NE(form->ZnalezForm, nullptr);
    EXPECT_EQ(form->ZnalezForm->Grid->currentIndex().row(), 1);
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabWyniki);
    EXPECT_FALSE(form->wNieWybrano->isVisible());
    EXPECT_EQ(form->wTyp->text(), name);
    EXPECT_FALSE(task->Modified());
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        EXPECT_TRUE(Pdf(QStringLiteral("co.pdf")).contains(name));
}

// Guards the mend: a data change cleared the found list from the window
// only; the task kept it, a save wrote it, and "Otwórz" brought back the
// list of the older output, whose pump chosen there showed Qr 6,82 beside a
// required 8,87. A task saved after its results went reopens without them.
TEST_F(CoZorvWindow, AListClearedByADataChangeStaysClearedThroughSaveAndOtworz)
{
    EnterHeating();
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDobor);
    form->SzukajBtn->click();
    ASSERT_GT(task->GetPompaCount(), 0) << shown.join(u'\n').toStdString();
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    Type(form->edMocKotla, QStringLiteral("200"));
    ASSERT_EQ(form->ZnalezForm, nullptr);
    EXPECT_EQ(task->GetPompaCount(), 0);

    ASSERT_NE(SaveAndReopen(dir.filePath(QStringLiteral("co.tbz"))), nullptr);
    EXPECT_EQ(task->GetPompaCount(), 0);
    EXPECT_EQ(form->ZnalezForm, nullptr);
    EXPECT_EQ(form->WybranaPompa(), nullptr);
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabWyniki);
    EXPECT_TRUE(form->wNieWybrano->isVisible());
}

// Guards the mend: the heat-demand dialog cancelled, a refused supply
// temperature and a click into the "Układ" grid (which also switched an
// approximate duty point to the exact calculation) each dropped the found
// list and the chosen pump, and closing asked to save a change nobody made.
TEST_F(CoZorvWindow, ALookACancelOrARefusalKeepsTheFoundListAndTheChosenPump)
{
    const auto expectKept = [this](TPompa* chosen, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NE(form->ZnalezForm, nullptr);
        EXPECT_EQ(form->WybranaPompa(), chosen);
        EXPECT_FALSE(form->Modified());
    };
    EnterHeating();
    SearchAndChooseTheFirst();
    TPompa* chosen = form->WybranaPompa();
    task->TakeAsUnchanged();
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    form->ExecDialog = [](QDialog&) { return false; };
    QTest::mouseClick(form->btnPiec, Qt::LeftButton);
    expectKept(chosen, "heat demand cancelled");
    Type(form->edTza, FormatFloat(QStringLiteral("0.0"), task->GetT_po() - 5));
    ASSERT_FALSE(shown.isEmpty());
    expectKept(chosen, "supply temperature refused");
    // The approximate duty point chosen: a click into the sections' grid
    // with nothing typed leaves it chosen.
    const int approximate = task->AktualZakladka;
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
    QTableWidget* grid = form->SiatkaDzialek;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
    expectKept(chosen, "a click into the grid on the approximate duty point");
    EXPECT_EQ(task->AktualZakladka, approximate);
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);

    ASSERT_NO_FATAL_FAILURE(PipeSections({{20, 20}, {25, 20}}));
    SearchAndChooseTheFirst();
    chosen = form->WybranaPompa();
    task->TakeAsUnchanged();
    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabUklad);
    Q_EMIT form->SiatkaDzialek->cellClicked(1, 1);
    expectKept(chosen, "a click into the grid");

    form->PageControl_Co->setCurrentIndex(TCoZorvMForm::TabDane);
    Type(form->edSumaL, QStringLiteral("170"));
    EXPECT_EQ(form->ZnalezForm, nullptr) << "a change still drops them";
    EXPECT_TRUE(form->Modified());
}
