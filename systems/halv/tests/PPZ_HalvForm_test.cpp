// The Halv universal system's window opened from the main window's menu on
// the generated sample data, walked as a new user walks it: the mounting,
// flow and levels, two delivery pipes and three pumps, pipelines copied on
// the schematic, the search and a pump stored in every unit, one switched
// off, the calculation and its results, the charts, the report, saving
// and reading the file back.
#include "HalvUniDoborPage.h"
#include "HalvUniSample.h"
#include "HalvUniLeftPanel.h"
#include "HalvUniOpisPanel.h"
#include "HalvUniSchemaPage.h"
#include "HalvUniSettingsPage.h"
#include "HalvUniWynikiPage.h"
#include "PPZ_HalvFormU.h"
#include "ChartCheck.h"
#include "PPZ_HalvPomForm.h"
#include "PPZ_HalvWezForm.h"
#include "PPZ_HalvZbioForm.h"
#include "RaportUNI.h"
#include "MdiContents.h"

#include "ElementOfLoss.h"
#include "ChartExport.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "FlowUnits.h"
#include "hydraulics/ElemUnit.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "pump/Pompa.h"
#include "PdfText.h"
#include "SampleMainWindow.h"
#include "ShownRows.h"
#include "TaskWindow.h"
#include "NumberEdit.h"
#include "search/PmpZnalFrm.h"
#include "search/PmpZnalFrmNoMDIWybP.h"
#include "Settings.h"
#include "ShellFixture.h"
#include "SysUtils.h"
#include "TaskLauncher.h"
#include "TextInk.h"
#include "UserNumber.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegion>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QtTest/QTest>
#include <memory>

namespace {

// Geometry of the default schematic with dry mountings: columns 60 px
// apart from x 20, rows 30 px apart from y 20.
QPoint PumpAt(int unit) { return {110, 20 + (unit - 1) * 30}; }
QPoint R4At(int units) { return {230, qRound(30 * (units - 1) / 2.0) + 20}; }

class HalvUniWindow : public SampleMainWindowTest {
protected:
    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (IsSkipped())
            return;
        TTaskAction* open = FindTask(window->mnuZadania, QStringLiteral("Uniwersalny układ pompowy HALVORN"));
        ASSERT_NE(open, nullptr);
        Q_EMIT window->mnuZadania->aboutToShow();
        ASSERT_TRUE(open->isEnabled());
        open->trigger();
        form = qobject_cast<TPPZ_HalvForm*>(window->ActiveChildForm());
        ASSERT_NE(form, nullptr);
        task = form->Zad();
        ASSERT_NE(task, nullptr);
        form->ShowMessage = [this](const QString& text) { shown << text; };
        form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    }

    void TearDown() override
    {
        if (window) {
            window->MdiClient->closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    void ChooseMontaz(const QString& caption)
    {
        for (QToolButton* b : form->Montaz->findChildren<QToolButton*>())
            if (b->text() == caption)
                b->click();
    }

    static void Type(QLineEdit* edit, double value)
    {
        edit->setText(FormatFloat(QStringLiteral("0.00"), value));
        Q_EMIT edit->editingFinished();
    }

    // A click on the schematic where the element of that code lies.
    void Click(int x, int y)
    {
        QTest::mouseClick(form->Schemat->Schema, Qt::LeftButton, {}, QPoint(x, y));
    }

    // The first sample HALV pump found and stored in each of units units,
    // the delivery tank at its nominal head: the station meets its duty.
    void StoreSamplePumps(int units)
    {
        ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
        for (int n = 2; n <= units; ++n)
            form->Procedura->LiczbaPomp->setValue(n);
        std::unique_ptr<TPompa> sample(SampleHalvPump(0));
        ASSERT_NE(sample, nullptr);
        const double qn = sample->GetQn(), hn = sample->GetH(qn);
        form->UNIPageControl->setCurrentWidget(form->TabDobor);
        THalvUniDoborPage* dobor = form->Dobor;
        Type(form->Procedura->EditQwp, units * qn);
        Type(form->Procedura->EditRzT, task->GetZbiornikS()->RzLu + hn);
        dobor->SzukajBtn->click();
        ASSERT_GT(task->GetPompaCount(), 0);
        dobor->Found()->Grid->setCurrentIndex(dobor->Found()->Grid->model()->index(0, 1));
        dobor->WybierzBtn->click();
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        form->UNIPageControl->setCurrentWidget(form->TabSchemat);
        for (int unit = 1; unit <= units; ++unit) {
            Click(PumpAt(unit).x(), PumpAt(unit).y());
            dobor->ZapiszBtn->click();
        }
        ASSERT_TRUE(form->Procedura->ObliczBtn->isEnabled());
    }

    TPPZ_HalvForm* form = nullptr;
    TPPZ_HalvZad* task = nullptr;
    QStringList shown;
};

} // namespace

TEST_F(HalvUniWindow, NewTaskStartsOnTheMountingPageAndChoiceShowsItsTab)
{
    EXPECT_EQ(form->PageControlStart->currentWidget(), form->Montaz);
    EXPECT_EQ(form->windowTitle(), "ZADANIE: Uniwersalny układ pompowy HALVORN, PROJEKT: Bez nazwy");
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    EXPECT_EQ(task->Montaz, TPPZ_HalvZad::mSuchPoz);
    EXPECT_EQ(form->PageControlStart->currentWidget(), form->ZadaniePage);
    EXPECT_EQ(form->Schemat->MontazTabs->currentWidget()->objectName(), "Suchy poziomy");
}

TEST_F(HalvUniWindow, RetypedValueChangesNothingARealChangeMarksTheTask)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    form->Zadanie()->TakeAsUnchanged();
    task->ResultsStale = false;
    Type(form->Procedura->EditQwp, 10);
    EXPECT_FALSE(form->Modified());
    EXPECT_FALSE(task->ResultsStale);
    Type(form->Procedura->EditQwp, 18);
    EXPECT_DOUBLE_EQ(task->Qw_pompow, 18);
    EXPECT_DOUBLE_EQ(task->GetQw(), 18);
    EXPECT_TRUE(form->Modified());
    EXPECT_TRUE(task->ResultsStale);
    EXPECT_EQ(form->Schemat->EditPbar->text(), "1013") << "no group separator";
    Type(form->Schemat->EditRzT, 14);
    EXPECT_DOUBLE_EQ(task->GetHg(), 13);
    EXPECT_EQ(form->Schemat->EditHg->text(), FormatFloat(QStringLiteral("0.00"), 13));
}

// Guards the mend: the tank's bottom and a node's elevations marked the
// results stale, though the calculation does not read them. They are
// written, the window keeps its modified mark (a close asks), the results
// stay current.
TEST_F(HalvUniWindow, TankBottomAndNodeElevationsLeaveTheResultsCurrent)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    THalvUniOpisPanel* opis = form->Opis;
    task->SelectedElement = 0;
    form->RefreshView();
    ASSERT_EQ(opis->Panel->currentWidget(), opis->PageZbiornik);
    task->ResultsStale = false;
    form->Zadanie()->TakeAsUnchanged();
    Type(opis->ZbRzDna, task->Rz_odniesienia + 1.25);
    EXPECT_EQ(opis->ZbRzDna->text(), FormatFloat(QStringLiteral("0.00"), task->Rz_odniesienia));
    EXPECT_NEAR(task->Rz_odniesienia, 1.25, 1e-9);
    EXPECT_TRUE(form->Modified());
    EXPECT_FALSE(task->ResultsStale);

    task->SelectedElement = 2;
    form->RefreshView();
    ASSERT_EQ(opis->Panel->currentWidget(), opis->PageWezel);
    ASSERT_NE(task->SelectedNode(), nullptr);
    form->Zadanie()->TakeAsUnchanged();
    Type(opis->WezRz, 3.5);
    Type(opis->WezRzTer, 4.75);
    EXPECT_NEAR(task->SelectedNode()->Rz_wezla, 3.5, 1e-9);
    EXPECT_NEAR(task->SelectedNode()->Rz_ter, 4.75, 1e-9);
    EXPECT_TRUE(form->Modified());
    EXPECT_FALSE(task->ResultsStale);

    Type(form->Procedura->EditQwp, task->Qw_pompow + 2);
    EXPECT_TRUE(task->ResultsStale) << "a flow still does";
}

// Guards the mend: the window's number key filter took its edits again each
// time the window was shown, the three name fields among them, so a name
// typed there kept only its digits ("Kolano" dropped, "12" taken).
TEST_F(HalvUniWindow, NameFieldsTakeAnyTextAUserTypesAndKeepItThroughSaveAndOtworz)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    form->hide();
    form->show(); // shown again, as after a minimise or another tab
    THalvUniOpisPanel* opis = form->Opis;
    const struct {
        int element;
        QLineEdit* edit;
        QString name;
    } cases[] = {
        {0, opis->EditOpiOpiZb, QStringLiteral("Zbiornik retencyjny Z-2")},
        {7, opis->EditOpiOpiRur, QStringLiteral("Kolano 90 DN100")},
        {6, opis->EditOpiOpiWez, QStringLiteral("Wezel A.1")},
    };
    for (const auto& c : cases) {
        task->SelectedElement = c.element;
        form->RefreshView();
        form->Zadanie()->TakeAsUnchanged();
        c.edit->setFocus();
        c.edit->selectAll();
        QTest::keyClicks(c.edit, c.name); // through the window's key filter on the edit
        EXPECT_EQ(c.edit->text(), c.name) << c.element;
        EXPECT_TRUE(form->Modified()) << "a close asks to save the name " << c.element;
    }
    EXPECT_EQ(task->GetZbiornikS()->Nazwa, cases[0].name);
    EXPECT_EQ(task->GetRurT34()->GetNazwa(), cases[1].name);
    EXPECT_EQ(task->GetW3()->Nazwa, cases[2].name);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nazwy.tbz"));
    AnswerSaveDialog(form, file);
    form->ZapiszJako();
    ASSERT_EQ(task->FileName(), file);
    CloseTaskWindows(window);
    auto* back = qobject_cast<TPPZ_HalvForm*>(OpenThroughOtworz(window, file));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Zad()->GetZbiornikS()->Nazwa, cases[0].name);
    EXPECT_EQ(back->Zad()->GetRurT34()->GetNazwa(), cases[1].name);
    EXPECT_EQ(back->Zad()->GetW3()->Nazwa, cases[2].name);
    back->Zad()->SelectedElement = 7;
    back->RefreshView();
    EXPECT_EQ(back->Opis->EditOpiOpiRur->text(), cases[1].name);
}

TEST_F(HalvUniWindow, PumpCountGrowsButNeverShrinks)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    QSpinBox* count = form->Procedura->LiczbaPomp;
    count->setValue(2);
    count->setValue(3);
    EXPECT_EQ(task->UnitCount(), 3);
    count->setValue(2);
    EXPECT_EQ(task->UnitCount(), 3);
    EXPECT_EQ(count->value(), 3);
    EXPECT_EQ(task->Unit(2)->sNazwa, "Ssanie3");
}

TEST_F(HalvUniWindow, SchematicPicksElementsAndPastesAPipelineFromOnePipeToAnother)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    form->Procedura->DwieRBtn->click();
    EXPECT_EQ(task->LiRurTlocz, TPPZ_HalvZad::tDwieR);
    EXPECT_TRUE(form->Modified());
    form->Procedura->LiczbaPomp->setValue(2);
    form->Procedura->LiczbaPomp->setValue(3);

    form->Opis->Wklej->click();  // nothing in the clipboard: nothing happens
    Click(R4At(3).x(), R4At(3).y());
    ASSERT_EQ(task->SelectedElement, 7);
    EXPECT_EQ(form->Opis->Panel->currentWidget(), form->Opis->PageRurociag);
    EXPECT_EQ(form->Opis->RurTytul->text(), "RUROCIĄG TŁOCZNY 3-4");
    task->GetRurT34()->GetKop()->ElList()->Add(ElementOfLoss(2.0, 10));
    form->RefreshView();
    EXPECT_EQ(form->Opis->RurElementy->rowCount(), 1);
    form->Opis->Kopiuj->click();

    Click(290, 60);  // below the middle of section 4-5: R5B
    ASSERT_EQ(task->SelectedElement, 9);
    ASSERT_EQ(task->SelectedPipe(), task->GetRurT45B());
    EXPECT_EQ(form->Opis->RurTytul->text(), "RUROCIĄG TŁOCZNY 3B");
    form->Opis->Wklej->click();
    EXPECT_NEAR(task->GetRurT45B()->LossAt(10), 2.0, 1e-9);
    task->GetRurT45B()->GetKop()->ElList()->Delete(0);
    EXPECT_NEAR(task->GetRurT34()->LossAt(10), 2.0, 1e-9) << "the copy is independent";

    QString caption;
    TModalAnswers answers({[&](QWidget* w) {
        caption = w->windowTitle();
        w->close();
    }});
    QTest::mouseDClick(form->Schemat->Schema, Qt::LeftButton, {}, R4At(3));
    EXPECT_EQ(caption, "RUROCIĄG TŁOCZNY 3-4");
}

TEST_F(HalvUniWindow, UserDesignsCalculatesReportsSavesAndReopens)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    form->Procedura->LiczbaPomp->setValue(2);
    form->Procedura->LiczbaPomp->setValue(3);
    // The first generated HALV pump's nominal point for each of three pumps.
    std::unique_ptr<TPompa> sample(SampleHalvPump(0));
    ASSERT_NE(sample, nullptr);
    const double qn = sample->GetQn(), hn = sample->GetH(qn);
    form->UNIPageControl->setCurrentWidget(form->TabDobor);
    THalvUniDoborPage* dobor = form->Dobor;
    ASSERT_NE(dobor->Found(), nullptr);
    Type(form->Procedura->EditQwp, 3 * qn);
    Type(form->Procedura->EditRzT, task->GetZbiornikS()->RzLu + hn);
    dobor->SzukajBtn->click();
    ASSERT_GT(task->GetPompaCount(), 0) << "no pump for " << qn << " m3/h and " << hn << " m";
    dobor->Found()->Grid->setCurrentIndex(dobor->Found()->Grid->model()->index(0, 1));
    dobor->WybierzBtn->click();
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    form->UNIPageControl->setCurrentWidget(form->TabSchemat);
    for (int unit = 1; unit <= 3; ++unit) {
        Click(PumpAt(unit).x(), PumpAt(unit).y());
        ASSERT_EQ(task->SelectedUnitNo, unit);
        ASSERT_EQ(task->SelectedElement, 3);
        EXPECT_FALSE(form->Procedura->ObliczBtn->isEnabled());
        dobor->ZapiszBtn->click();
        EXPECT_EQ(form->Opis->PompNazwa->text(), task->GetSelectedPompa()->GetNazwa());
    }
    form->Opis->WlaczWylacz->click();  // unit 3 off
    EXPECT_FALSE(task->Unit(2)->GetPompU()->Open);
    EXPECT_NEAR(task->GetQw(), 1.5 * qn, 0.01);
    EXPECT_EQ(form->Procedura->StanObliczen->text(), "Zmieniono dane");
    ASSERT_TRUE(form->Procedura->ObliczBtn->isEnabled());
    form->Procedura->ObliczBtn->click();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    EXPECT_FALSE(task->ResultsStale);
    EXPECT_EQ(form->Procedura->StanObliczen->text(), "Wyniki prawidłowe");
    EXPECT_GT(task->Qr_pompow, 0);

    form->UNIPageControl->setCurrentWidget(form->TabWyniki);
    QTableWidget* grid = form->Wyniki->Uklady;
    ASSERT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->item(1, 3)->text(), "Zamknięta");
    EXPECT_EQ(grid->item(1, 1)->text(), "Otwarta");
    // The switched-off unit: no flow, none of its pump's own values; with
    // one delivery pipe no flow of the second.
    EXPECT_EQ(grid->item(2, 3)->text(), FormatFloat(QStringLiteral("0.00"), 0));
    for (int row : {3, 4, 5, 7, 10})
        EXPECT_EQ(grid->item(row, 3)->text(), "brak") << row;
    EXPECT_EQ(form->Wyniki->QrB->text(), "brak");
    EXPECT_EQ(form->Wyniki->Qrp->text(), FormatFloat(QStringLiteral("0.00"), task->Qr_pompow));

    form->UNIPageControl->setCurrentWidget(form->TabKomunikaty);
    EXPECT_TRUE(form->MemoKomunikaty->toPlainText().contains(QStringLiteral("Nie określono oporów na odcinku 3-6")));

    // Charts of a pump, the collection node and the delivery tank.
    form->UNIPageControl->setCurrentWidget(form->TabSchemat);
    Click(PumpAt(1).x(), PumpAt(1).y());
    form->Opis->PompWykres->click();
    auto* pump = qobject_cast<TPPZ_HalvPomForm*>(task->Unit(0)->GetPompU()->ChartWindow.data());
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->windowTitle(), "POMPA 1");
    EXPECT_TRUE(pump->Pompa->isEnabled());
    EXPECT_TRUE(pump->MarkerFn->GetIsOn());
    EXPECT_TRUE(ChartToSvg(pump->size(), [pump](QPainter& p) { pump->PaintTo(p, pump->size()); }).contains("<svg"));
    Click(200, 50);  // W3
    ASSERT_EQ(task->SelectedElement, 6);
    ShowNodeChart(*task, *task->GetW3());
    auto* w3 = qobject_cast<TPPZ_HalvWezForm*>(task->GetW3()->ChartWindow.data());
    ASSERT_NE(w3, nullptr);
    EXPECT_EQ(w3->windowTitle(), "WĘZEŁ 3");
    EXPECT_TRUE(w3->Zastepcza->isEnabled());
    EXPECT_TRUE(w3->Galaz->isEnabled());

    // The report, built anew each time its page is shown.
    form->UNIPageControl->setCurrentWidget(form->TabRaport);
    ASSERT_NE(form->Raport(), nullptr);
    EXPECT_EQ(form->RaportBuilds, 1);
    form->UNIPageControl->setCurrentWidget(form->TabSchemat);
    EXPECT_EQ(form->Raport(), nullptr);
    form->UNIPageControl->setCurrentWidget(form->TabRaport);
    EXPECT_EQ(form->RaportBuilds, 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    form->Raport()->ExportToPdf(pdf);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Zamknięta")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pompa 3")));

    // Saved through the dialog, read back.
    const QString file = dir.filePath(QStringLiteral("uklad.tbz"));
    TModalAnswers answers({[&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        QMetaObject::invokeMethod(d, "accept");
    }});
    form->ZapiszJako();
    EXPECT_EQ(task->FileName(), file);
    EXPECT_FALSE(form->Modified());
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("uklad.tbz")));
    std::unique_ptr<TZadanie> loaded(TZadanie::LoadFromFile(file));
    auto* back = qobject_cast<TPPZ_HalvZad*>(loaded.get());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->UnitCount(), 3);
    EXPECT_FALSE(back->Unit(2)->GetPompU()->Open);
    EXPECT_NE(back->Unit(1)->GetPompU()->GetPompa(), nullptr);
    EXPECT_NEAR(back->LossR4At(10), 0, 1e-12);
    EXPECT_FALSE(back->ResultsStale) << "calculated, saved and opened again it reads \"Wyniki prawidłowe\"";
    EXPECT_NEAR(back->Qr_pompow, task->Qr_pompow, 1e-9);
}

// Guards the mend: a delivery tank whose level the station's curve never
// reaches (above it at every flow, or below it) gave "Wyniki prawidłowe"
// with a station flow of 0 while the units showed flows of their own. The
// calculation says it found no duty point and shows no results.
TEST_F(HalvUniWindow, CalculationFindingNoStationPointSaysSoAndShowsNoResults)
{
    StoreSamplePumps(2);
    const double rzS = task->GetZbiornikS()->RzLu;
    for (const double lift : {1000.0, -1000.0}) {
        SCOPED_TRACE(lift);
        Type(form->Procedura->EditRzT, rzS + lift);
        shown.clear();
        form->Procedura->ObliczBtn->click();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.constFirst().startsWith(QStringLiteral("Nie znaleziono punktu pracy pompowni")));
        EXPECT_NE(form->Procedura->StanObliczen->text(), "Wyniki prawidłowe");
        form->UNIPageControl->setCurrentWidget(form->TabWyniki);
        for (QLineEdit* result : {form->Wyniki->Qrp, form->Wyniki->QrA, form->Wyniki->Straty34, form->Wyniki->Energia})
            EXPECT_EQ(result->text(), "brak") << result->objectName().toStdString();
        for (int unit = 1; unit <= 2; ++unit)
            for (int row = 2; row < form->Wyniki->Uklady->rowCount(); ++row)
                EXPECT_EQ(form->Wyniki->Uklady->item(row, unit)->text(), "brak") << unit << ' ' << row;
    }
}

// Guards the mend: the report printed a unit's new pump beside the flow,
// head, power and efficiency worked out for its old one. Results of other
// pumps print as "brak", under a line saying there are no current results.
TEST_F(HalvUniWindow, ReportAfterAPumpIsChangedPrintsNoResultsOfTheOldPump)
{
    StoreSamplePumps(2);
    form->Procedura->ObliczBtn->click();
    ASSERT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    ASSERT_GT(task->Qr_pompow, 0);
    Click(PumpAt(1).x(), PumpAt(1).y());
    form->Dobor->ZapiszBtn->click();
    form->UNIPageControl->setCurrentWidget(form->TabRaport);
    ASSERT_NE(form->Raport(), nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    form->Raport()->ExportToPdf(pdf);
    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext";
    EXPECT_TRUE(text.contains(QStringLiteral("Brak aktualnych wyników"))) << text.toStdString();
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Rzeczywista wydajność układu")), "brak [m3/h]");
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Wydajność \\[m3/h\\] +brak +brak\\n"))))
        << text.toStdString();
    // Calculated again, the results are the new pump's.
    form->Procedura->ObliczBtn->click();
    form->UNIPageControl->setCurrentWidget(form->TabSchemat);
    form->UNIPageControl->setCurrentWidget(form->TabRaport);
    form->Raport()->ExportToPdf(pdf);
    EXPECT_FALSE(PdfText(pdf).contains(QStringLiteral("Brak aktualnych wyników")));
}

// Guards the mend: after "Oblicz zadanie" a typed delivery level turned the
// window to "Zmieniono dane", yet the report printed the new geometric lift
// beside the flows and pump points of the old one, without a mark.
TEST_F(HalvUniWindow, ReportAfterATypedLevelPrintsNoResultsOfTheOldData)
{
    StoreSamplePumps(2);
    form->Procedura->ObliczBtn->click();
    ASSERT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    ASSERT_TRUE(task->HasCurrentResults());
    TypeInto(form->Procedura->EditRzT, FormatFloat(QStringLiteral("0.00"), task->GetZbiornikT()->RzLu + 2));
    EXPECT_EQ(form->Procedura->StanObliczen->text(), "Zmieniono dane");
    EXPECT_FALSE(task->HasCurrentResults());
    form->UNIPageControl->setCurrentWidget(form->TabRaport);
    ASSERT_NE(form->Raport(), nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    form->Raport()->ExportToPdf(pdf);
    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext";
    EXPECT_TRUE(text.contains(QStringLiteral("Brak aktualnych wyników"))) << text.toStdString();
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Rzeczywista wydajność układu")), "brak [m3/h]");
    form->UNIPageControl->setCurrentWidget(form->TabWyniki);
    EXPECT_EQ(form->Wyniki->Qrp->text(), "brak");
    // A click on the schematic changes no data: calculated again, the
    // results stay current through it.
    form->Procedura->ObliczBtn->click();
    form->UNIPageControl->setCurrentWidget(form->TabSchemat);
    Click(PumpAt(1).x(), PumpAt(1).y());
    EXPECT_TRUE(task->HasCurrentResults());
}

// Guards the mend: after "Oblicz zadanie" and a data change, "Wyniki" and
// the report said "brak", while the map's pipe panel kept its real flow and
// loss and a node panel its head and pressure of the older data, and the
// map's labels the older flow, velocity, losses, heads and pressures. The
// panels and labels follow the same notion of current results.
TEST_F(HalvUniWindow, MapPanelsShowNoResultsOfOlderData)
{
    StoreSamplePumps(2);
    form->Procedura->ObliczBtn->click();
    ASSERT_TRUE(task->HasCurrentResults());
    // Pipe labels 4-7 and node labels 4-5 show results; diameter and length data.
    const auto labels = [&] {
        QStringList shown;
        for (quint8 kind = 2; kind <= 7; ++kind) {
            task->PipeLabelKind = kind;
            shown << task->PipeLabel(task->GetRurT45A());
        }
        for (quint8 kind = 4; kind <= 5; ++kind) {
            task->NodeLabelKind = kind;
            shown << task->NodeLabel(task->GetW4());
        }
        return shown;
    };
    const QStringList current = labels();
    EXPECT_EQ(current.mid(2).count(QStringLiteral("brak")), 0) << current.join(u' ').toStdString();
    form->UNIPageControl->setCurrentWidget(form->TabSchemat);
    THalvUniOpisPanel* opis = form->Opis;
    const auto shownOn = [&](int element) {
        task->SelectedElement = element;
        form->RefreshView();
        return opis->Panel->currentWidget() == opis->PageRurociag
                   ? QStringList{opis->RurQr->text(), opis->RurStratyR->text()}
                   : QStringList{opis->WezHead->text(), opis->WezPressure->text()};
    };
    for (const int element : {7, 8, 11}) {
        SCOPED_TRACE(element);
        EXPECT_FALSE(shownOn(element).contains(QStringLiteral("brak")));
    }
    TypeInto(form->Procedura->EditRzT, FormatFloat(QStringLiteral("0.00"), task->GetZbiornikT()->RzLu + 2));
    ASSERT_FALSE(task->HasCurrentResults());
    EXPECT_EQ(labels(), current.mid(0, 2) + QStringList(6, QStringLiteral("brak")));
    for (const int element : {7, 8, 11}) {
        SCOPED_TRACE(element);
        EXPECT_EQ(shownOn(element), (QStringList{QStringLiteral("brak"), QStringLiteral("brak")}));
    }
    form->Procedura->ObliczBtn->click();
    ASSERT_TRUE(task->HasCurrentResults());
    EXPECT_FALSE(shownOn(8).contains(QStringLiteral("brak")));
}

// Guards the mend: flows in m3/s showed two decimals, 0.0275 as 0,03 and a
// pump's 0.0069 as 0,01. Each unit shows the decimals that give it the
// step of the others.
TEST_F(HalvUniWindow, ResultFlowsShowTheDecimalsOfTheirUnit)
{
    StoreSamplePumps(2);
    form->Procedura->ObliczBtn->click();
    ASSERT_GT(task->Qr_pompow, 0);
    form->UNIPageControl->setCurrentWidget(form->TabWyniki);
    const struct {
        quint8 unit;
        const char* mask;
        double perM3h;
    } cases[] = {{0, "0.00", 1 / 3.6}, {1, "0.00", 1}, {2, "0.0", 1000 / 60.0}, {3, "0.0000", 1 / 60.0},
                 {4, "0.00000", 1 / 3600.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.unit));
        FlowUnit = c.unit;
        form->RefreshView();
        EXPECT_EQ(form->Wyniki->Qrp->text(), FormatFloat(QString::fromLatin1(c.mask), task->Qr_pompow * c.perM3h));
        EXPECT_EQ(form->Wyniki->Uklady->item(2, 1)->text(),
                  FormatFloat(QString::fromLatin1(c.mask), task->Unit(0)->Qr * c.perM3h));
    }
    FlowUnit = 1;
}

// "Zapisz jako" starts in the folder last saved to, kept under "ZapiszHalv"
// in [Katalogi] of JVW.INI; a cancelled dialog keeps it, a saved file's
// folder takes its place.
TEST_F(HalvUniWindow, ZapiszJakoStartsInTheFolderLastSavedToAndRemembersIt)
{
    ASSERT_NE(JvwIni, nullptr);
    const QString section = QStringLiteral("Katalogi"), key = QStringLiteral("ZapiszHalv");
    const QString before = JvwIni->ReadString(section, key, {});
    QTemporaryDir first, second;
    JvwIni->WriteString(section, key, first.path());
    const QString file = second.filePath(QStringLiteral("uklad.tbz"));
    QStringList started;
    const auto answer = [&](bool save) {
        return [&started, &file, save](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            started << d->directory().canonicalPath();
            if (save)
                d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            QMetaObject::invokeMethod(d, save ? "accept" : "reject");
        };
    };
    {
        TModalAnswers cancel({answer(false)});
        form->ZapiszJako();
    }
    EXPECT_EQ(JvwIni->ReadString(section, key, {}), first.path());
    {
        TModalAnswers save({answer(true)});
        form->ZapiszJako();
    }
    EXPECT_EQ(started, QStringList(2, QDir(first.path()).canonicalPath()));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(task->FileName(), file);
    EXPECT_EQ(JvwIni->ReadString(section, key, {}), second.path());
    JvwIni->WriteString(section, key, before);
}

// The impeller and material buttons narrow the search to their keys.
TEST_F(HalvUniWindow, ImpellerAndMaterialButtonsFindOnlyThatConstruction)
{
    form->UNIPageControl->setCurrentWidget(form->TabDobor);
    THalvUniDoborPage* dobor = form->Dobor;
    dobor->Wirnik->button(6)->click();   // "Roz"
    dobor->Material->button(3)->click(); // "Q"
    EXPECT_EQ(task->Konstrukcje, (QStringList{"roz", "Q"}));
    dobor->SzukajBtn->click();
    ASSERT_GT(task->GetPompaCount(), 0);
    for (int i = 0; i < task->GetPompaCount(); ++i)
        EXPECT_TRUE(task->GetPompa(i)->GetNazwa().startsWith(QStringLiteral("HLR "))) << i;
    dobor->Wirnik->button(0)->click(); // "Dowolna"
    EXPECT_EQ(task->Konstrukcje, QStringList{"Q"});
}

// Guards the mend: the embedded found-pumps view had no "Wybrana pompa:"
// row and kept "Zakończ" at the panel's right edge. The page's "Wybierz
// pompę" stands for the view's own; "Zakończ" stands beside the upper gauge,
// over the found count whose caption follows it; the chosen pump below.
TEST_F(HalvUniWindow, FoundPumpsViewShowsTheChosenPumpBelowAndZakonczBesideTheGauges)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    form->UNIPageControl->setCurrentWidget(form->TabDobor);
    QCoreApplication::processEvents();
    THalvUniDoborPage* dobor = form->Dobor;
    auto* view = qobject_cast<TPompyZnalezFrmNoMDIWybPompe*>(dobor->Found());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->WybPmpBtn->isVisible());
    ASSERT_TRUE(view->WybPompaCaption->isVisible());
    EXPECT_EQ(view->WybPompaCaption->text(), QStringLiteral("Wybrana pompa:"));
    EXPECT_EQ(view->WybPompaLab->text(), QStringLiteral("Nie wybrano pompy"));
    const auto at = [view](const QWidget* w) { return w->mapTo(view->ProgressPanel, QPoint(0, 0)); };
    const QRect gauge(at(view->TotalProgressG), view->TotalProgressG->size());
    const QRect zakoncz(at(view->PrzerwijBtn), view->PrzerwijBtn->size());
    const QRect count(at(view->LiczZnalEdit), view->LiczZnalEdit->size());
    const QRect caption(at(view->Label1), view->Label1->size());
    const QRect chosen(at(view->WybPompaCaption), view->WybPompaCaption->size());
    EXPECT_GT(zakoncz.left(), gauge.right());
    EXPECT_LT(zakoncz.right(), view->ProgressPanel->width() / 2);
    EXPECT_TRUE(zakoncz.top() <= gauge.center().y() && gauge.center().y() <= zakoncz.bottom());
    EXPECT_EQ(count.left(), zakoncz.left());
    EXPECT_GT(count.top(), zakoncz.top());
    EXPECT_GT(caption.left(), count.right());
    EXPECT_GT(chosen.top(), count.bottom());
    EXPECT_EQ(at(view->WybPompaLab).y(), chosen.top());
    EXPECT_GE(view->ProgressPanel->height(), 80);
    EXPECT_GE(view->ProgressPanel->height(), view->ProgressPanel->layout()->minimumSize().height());

    dobor->SzukajBtn->click();
    ASSERT_GT(task->GetPompaCount(), 0);
    view->Grid->setCurrentIndex(view->Grid->model()->index(0, 0));
    dobor->WybierzBtn->click();
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    EXPECT_EQ(view->WybPompaLab->text(), task->GetSelectedPompa()->GetNazwa());
}

TEST_F(HalvUniWindow, ASearchThatFindsNoPumpSaysWhyUnderTheEmptyList)
{
    const struct {
        const char* name;
        double deliveryAbove;  // m above the suction tank's level
        int impeller, material;
        QString answer;  // its start
    } cases[] = {
        {"a delivery far above every pump", 5000, 0, 0,
         QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: ")},
        {"an impeller and a material no pump has together", 10, 6, 1,
         QStringLiteral("Nie znaleziono pomp. Odrzucone: rodzaj lub konstrukcja pompy inna niż wymagana (")},
    };
    form->UNIPageControl->setCurrentWidget(form->TabDobor);
    THalvUniDoborPage* dobor = form->Dobor;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Type(form->Procedura->EditRzT, task->GetZbiornikS()->RzLu + c.deliveryAbove);
        dobor->Wirnik->button(c.impeller)->click();
        dobor->Material->button(c.material)->click();
        dobor->SzukajBtn->click();
        EXPECT_EQ(task->GetPompaCount(), 0);
        const QString why = dobor->Found()->PowodLab->text();
        EXPECT_TRUE(why.startsWith(c.answer)) << why.toStdString();
    }
}

// Coming back to the window after work in another shows the task as it is now.
TEST_F(HalvUniWindow, ActivatingTheWindowAgainShowsTheTaskAsItIsNow)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    auto* sub = MdiFrameOf(form);
    ASSERT_NE(sub, nullptr);
    TTaskAction* open = FindTask(window->mnuZadania, QStringLiteral("Uniwersalny układ pompowy HALVORN"));
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_NE(window->MdiClient->activeSubWindow(), sub);
    task->GetZbiornikT()->RzLu = 12.5;
    window->MdiClient->setActiveSubWindow(sub);
    EXPECT_EQ(form->Procedura->EditRzT->text(), FormatFloat(QStringLiteral("0.00"), 12.5));
}

TEST_F(HalvUniWindow, ChartsOfAnEmptyTaskShowOnlyWhatExists)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    TPPZ_HalvPomForm* pump = ShowPumpChart(*task, *task->Unit(0));
    EXPECT_FALSE(pump->Pompa->isEnabled());
    EXPECT_FALSE(pump->NPSHr->isEnabled());
    EXPECT_FALSE(pump->MarkerFn->GetIsOn());
    for (double q : {0.0, 5.0, 20.0}) {
        double suction = 0, delivery = 0;
        pump->SuctionFn->OnValue(q, suction);
        pump->DeliveryFn->OnValue(q, delivery);
        EXPECT_DOUBLE_EQ(suction, task->GetZbiornikS()->RzLu);
        EXPECT_DOUBLE_EQ(delivery, task->GetZbiornikT()->RzLu);
    }
    EXPECT_EQ(ShowPumpChart(*task, *task->Unit(0)), pump) << "one chart per element";
    TPPZ_HalvWezForm* w4 = ShowNodeChart(*task, *task->GetW4());
    EXPECT_FALSE(w4->Zastepcza->isEnabled());
    EXPECT_FALSE(w4->Galaz->isEnabled());
    TPPZ_HalvZbioForm* suction = ShowTankChart(*task, *task->GetZbiornikS());
    EXPECT_EQ(suction->windowTitle(), "Zbiornik na ssaniu");
    EXPECT_FALSE(suction->Uklad->isEnabled());
}

// The texts a chart window's diagram paints at its size, and its frame.
std::vector<TPaintedText> ChartTexts(const THalvChartForm& chart, QRectF& frame)
{
    const QSize size = chart.Diagram->size();
    frame = chart.Diagram->GridClientRect(size);
    return PaintedTexts(size, [&](QPainter& p) { chart.PaintTo(p, size); });
}

TEST_F(HalvUniWindow, ChartsShowTheirTitlesAndReadableScalesThePumpsNpshRightOfItsFrame)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    QRectF frame;
    const THalvChartForm* charts[] = {ShowNodeChart(*task, *task->GetW4()),
                                      ShowTankChart(*task, *task->GetZbiornikS())};
    for (const THalvChartForm* chart : charts) {
        SCOPED_TRACE(chart->windowTitle().toStdString());
        const auto texts = ChartTexts(*chart, frame);
        ExpectReadableChart(texts, frame, {QStringLiteral("H [m]"), QStringLiteral("Q [m3/h]")});
    }
    const TPPZ_HalvPomForm* pump = ShowPumpChart(*task, *task->Unit(0));
    const auto texts = ChartTexts(*pump, frame);
    ExpectReadableChart(texts, frame, {QStringLiteral("H [m]"), QStringLiteral("Q [m3/h]"), QStringLiteral("NPSH [m]")});
    const auto npsh = ColumnScale(texts, frame, frame.right(), pump->Diagram->width());
    ExpectReadableScale(npsh, frame, TAxisEdge::Right);
    const auto title = std::find_if(texts.begin(), texts.end(), [](const TPaintedText& t) { return t.Text == "NPSH [m]"; });
    ASSERT_NE(title, texts.end());
    EXPECT_GE(title->Rect.left(), frame.right()) << "the NPSH title stands over its scale, outside the plot";
}

// Guards the mend: the tank chart's level line had no text; "Rz lustra"
// is written 10 px above its point at the station's flow.
TEST_F(HalvUniWindow, TankChartWritesRzLustraAboveTheLevel)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    task->GetZbiornikT()->RzLu = 12.5;
    TPPZ_HalvZbioForm* chart = ShowTankChart(*task, *task->GetZbiornikT());
    ASSERT_NE(chart, nullptr);
    QRectF frame;
    const auto texts = ChartTexts(*chart, frame);
    const auto text = std::find_if(texts.begin(), texts.end(), [](const TPaintedText& t) { return t.Text == "Rz lustra"; });
    ASSERT_NE(text, texts.end());
    TDiagFunction* level = chart->LevelFn;
    const double levelY =
        frame.bottom() - (12.5 - level->GetMinYR()) / (level->GetMaxYR() - level->GetMinYR()) * frame.height();
    EXPECT_LT(text->Rect.bottom(), levelY - 5);
    EXPECT_GT(text->Rect.bottom(), levelY - 10 - text->Rect.height());
    chart->close();
}

TEST_F(HalvUniWindow, EveryPageFitsTheScreenWithoutClippedTexts)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    form->MdiSubWindow()->resize(1600, 1000);
    QCoreApplication::processEvents();
    for (int page = 0; page < form->UNIPageControl->count(); ++page) {
        if (page == 3)
            continue;  // the report preview scrolls its page
        form->UNIPageControl->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QSize need = form->minimumSizeHint();
        EXPECT_LE(need.width(), 1600) << page;
        EXPECT_LE(need.height(), 1000) << page;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || label->hasScaledContents())
                continue;
            const QSize text = label->fontMetrics().size(0, label->text());
            EXPECT_LE(text.width(), label->width()) << label->text().toStdString();
        }
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            EXPECT_LE(button->fontMetrics().size(0, button->text()).width(), button->width())
                << button->text().toStdString();
        }
    }
}

namespace {

// Texts as wide as real data gives them: elevations of some 250 m, a
// 150 mm pipe of 125.5 m in every pipeline, flows in the pipes.
void GiveWideLabels(TPPZ_HalvZad& z)
{
    z.Rz_odniesienia = 240.25;
    z.GetZbiornikS()->RzLu = 243.5;
    z.GetZbiornikT()->RzLu = 268.75;
    QList<TPPZRura*> pipes{z.GetRurT34(), z.GetRurT45A(), z.GetRurT45B(), z.GetRurT56()};
    QList<TWezel*> nodes{z.GetW3(), z.GetW4(), z.GetW5()};
    for (int i = 0; i < z.UnitCount(); ++i) {
        pipes << z.Unit(i)->GetRurS() << z.Unit(i)->GetRurT();
        nodes << z.Unit(i)->GetW1() << z.Unit(i)->GetW2();
    }
    for (TPPZRura* pipe : std::as_const(pipes)) {
        if (pipe->GetKop()->ElList()->GetCount() == 0) {
            TStdElem* elem = ElementOfLoss(1.5, 100);
            elem->Setl(125.5);
            elem->Setd(0.15);
            pipe->GetKop()->ElList()->Add(elem);
        }
        pipe->Qr = 123.4;
    }
    for (TWezel* node : std::as_const(nodes)) {
        node->Rz_wezla = 245.75;
        node->Rz_ter = 251.25;
    }
}

// Every label the schematic is asked to write, from the task's own texts.
QStringList AskedLabels(TPPZ_HalvZad& z)
{
    QStringList texts;
    for (int i = 0; i < z.UnitCount(); ++i) {
        TBasePumpUnit* u = z.Unit(i);
        texts << z.TankLabel(u->TankSymbol);
        if (z.Montaz != TPPZ_HalvZad::mZatAuto)
            texts << z.PipeLabel(u->GetRurS()) << z.NodeLabel(u->GetW1());
        texts << z.NodeLabel(u->GetW2()) << z.PipeLabel(u->GetRurT());
    }
    texts << z.NodeLabel(z.GetW3()) << z.PipeLabel(z.GetRurT34()) << z.NodeLabel(z.GetW4());
    if (z.LiRurTlocz == TPPZ_HalvZad::tJednaR)
        texts << z.PipeLabel(z.GetRurT45A());
    texts << z.NodeLabel(z.GetW5()) << z.PipeLabel(z.GetRurT56()) << z.TankLabel(z.GetZbiornikT());
    texts.removeAll(QString());
    texts.sort();
    return texts;
}

QList<TSchemaLabel> DrawnSchema(TPPZ_HalvZad& z, const QFont& font, QImage& image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    return z.DrawSchema(painter);
}

// The text alone on white, as the schematic writes it.
QImage TextAlone(const QSize& size, const QFont& font, const TSchemaLabel& label)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    SchemaText(painter, label.at.x(), label.at.y(), label.text);
    return image;
}

// What is wrong with the written labels of one drawing, or nothing: every
// label asked for is there, inside the picture, apart from the others and
// from their leaders, reads as its text alone where the drawing is white,
// and the drawing is whole around its letters: no line broken, nothing
// written on white but a label's leader.
QString LabelFault(const QList<TSchemaLabel>& written, const QStringList& asked, const QImage& labelled,
                   const QImage& bare, const QFont& font)
{
    QStringList texts;
    for (const TSchemaLabel& label : written)
        texts << label.text;
    texts.sort();
    if (texts != asked)
        return QStringLiteral("written %1 of %2 labels").arg(texts.size()).arg(asked.size());
    const auto white = [](QRgb c) { return (c | 0xFF000000u) == 0xFFFFFFFFu; };
    QImage letters(labelled.size(), QImage::Format_RGB32);
    letters.fill(Qt::white);
    // Where a label stands over lines, its ground: white but for its letters.
    QRegion grounds;
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (!labelled.rect().contains(written[i].ink))
            return written[i].text + QStringLiteral(" leaves the picture");
        const QRect room = written[i].ink.adjusted(-1, -1, 1, 1) & labelled.rect();
        for (qsizetype j = 0; j < written.size(); ++j) {
            if (j > i && room.intersects(written[j].ink))
                return written[i].text + QStringLiteral(" meets ") + written[j].text;
            if (j != i && !written[j].leader.isNull()
                && SchemaLinePassesThrough(written[j].leader, QRectF(room).adjusted(-0.5, -0.5, 0.5, 0.5)))
                return written[j].text + QStringLiteral("'s leader crosses ") + written[i].text;
        }
        const QImage alone = TextAlone(labelled.size(), font, written[i]);
        for (int y = room.top(); y <= room.bottom(); ++y)
            for (int x = room.left(); x <= room.right(); ++x) {
                if ((written[i].crossing || white(bare.pixel(x, y))) && labelled.pixel(x, y) != alone.pixel(x, y))
                    return written[i].text + QStringLiteral(" does not read clearly");
                if (!white(alone.pixel(x, y)))
                    letters.setPixel(x, y, alone.pixel(x, y));
            }
        if (written[i].crossing)
            grounds += room;
    }
    TSchemaShape leaders;
    for (const TSchemaLabel& label : written)
        if (!label.leader.isNull())
            leaders.lines << label.leader;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            if (white(letters.pixel(x, y)) && !grounds.contains(QPoint(x, y)) && labelled.pixel(x, y) != bare.pixel(x, y)
                && leaders.Distance(QPointF(x + 0.5, y + 0.5)) > 1.5)
                return QStringLiteral("the drawing is changed beside the letters at %1, %2").arg(x).arg(y);
    return {};
}

// An element of the schematic as the layout rules place it: a pipe's
// line (a curve as a chain of lines), a node's disc, a tank's or pump's
// box; with the place its label is asked to start at.
struct TDrawnElement {
    QVector<QLineF> lines;
    double radius = 0;
    QRectF box;
    QPoint home{-1000, -1000};
    bool pipe = false;
    // Where lines meet so closely that the rows leave no clear place for
    // some labels: where the units' delivery pipes meet (W2, their pipes,
    // W3) and the nodes of two delivery pipes (W4, W5). Such a label may
    // stand over another's line, which stays whole, and nearer that line
    // than its own element, but stays by its element, nearer it than any
    // other symbol.
    bool crowded = false;

    double Distance(const QPointF& p) const
    {
        double d = box.isNull() ? 1e9 : std::hypot(std::max({box.left() - p.x(), 0.0, p.x() - box.right()}),
                                                    std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()}));
        for (const QLineF& l : lines) {
            const QPointF v = l.p2() - l.p1();
            const double len2 = QPointF::dotProduct(v, v);
            const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), v) / len2, 0.0, 1.0) : 0.0;
            const QPointF off = p - (l.p1() + t * v);
            d = std::min(d, std::max(0.0, std::hypot(off.x(), off.y()) - radius));
        }
        return d;
    }
};

TDrawnElement Disc(int x, int y)
{
    return {{QLineF(x, y, x, y)}, 5, {}, {x - 10, y - 18}};
}

TDrawnElement Tank(int x, int y)
{
    return {{}, 0, QRectF(QPointF(x - 5, y - 8), QPointF(x + 5, y + 5)), {x - 10, y - 20}};
}

TDrawnElement Pipe(QPoint a, QPoint b)
{
    return {{QLineF(a, b)}, 0, {}, {a.x() + 12, a.y() + qRound((b.y() - a.y()) / 4.0) - 15}, true};
}

// Every element of the schematic of z, from its layout rules.
QVector<TDrawnElement> DrawnElements(const TPPZ_HalvZad& z)
{
    const int dx = z.SchemaDX, ymid = z.SchemaYMid(), x0 = z.SchemaX0;
    const bool submersible = z.Montaz == TPPZ_HalvZad::mZatAuto;
    const int w2 = x0 + (submersible ? 1 : 2) * dx;
    QVector<TDrawnElement> all;
    for (int i = 0; i < z.UnitCount(); ++i) {
        const int y = z.SchemaY0 + i * z.SchemaDY;
        const int pumpX = submersible ? x0 : x0 + dx;
        QRect pump = SchemaInkBox(z.PumpImage).translated(pumpX + 5, y - z.PumpImage.height() / 2);
        if (!z.Unit(i)->GetPompU()->Open)
            pump |= QRect(QPoint(pumpX + 18, y - 12), QPoint(pumpX + 42, y + 12));
        all << TDrawnElement{{}, 0, QRectF(pump)};
        all << Tank(x0, y);
        if (!submersible)
            all << Pipe({x0, y}, {x0 + dx, y}) << Disc(x0 + dx, y);
        all << Disc(w2, y) << Pipe({w2, y}, {w2 + dx, ymid});
        all[all.size() - 2].crowded = all.back().crowded = z.UnitCount() > 1;
    }
    const int x = w2 + dx;
    const bool twoPipes = z.LiRurTlocz == TPPZ_HalvZad::tDwieR;
    all << Disc(x, ymid);
    all.back().crowded = z.UnitCount() > 1;
    all << Pipe({x, ymid}, {x + dx, ymid}) << Disc(x + dx, ymid);
    all.back().crowded = twoPipes;
    if (z.LiRurTlocz == TPPZ_HalvZad::tJednaR) {
        all << Pipe({x + dx, ymid}, {x + 2 * dx, ymid});
    } else {
        TDrawnElement ellipse;
        ellipse.pipe = true;
        const QRectF round(QPointF(x + dx - 2, ymid - 14), QPointF(x + 2 * dx + 2, ymid + 14));
        QPointF last;
        for (int k = 0; k <= 64; ++k) {
            const double a = k * 2 * M_PI / 64;
            const QPointF p(round.center().x() + round.width() / 2 * std::cos(a),
                            round.center().y() - round.height() / 2 * std::sin(a));
            if (k > 0)
                ellipse.lines << QLineF(last, p);
            last = p;
        }
        all << ellipse;
    }
    all << Disc(x + 2 * dx, ymid);
    all.back().crowded = twoPipes;
    all << Pipe({x + 2 * dx, ymid}, {x + 3 * dx, ymid}) << Tank(x + 3 * dx, ymid);
    return all;
}

// How much nearer its own element a label's middle stands than any other
// [px]; at its own place, where the rows put it, by less. How far from its
// element a crowded label's middle may stand [px].
constexpr double kLabelMargin = 1, kLabelMarginAtHome = 0.5, kCrowdedReach = 12;

// What keeps a label's middle from standing nearer its own element than
// any other by the margin (a crowded one, else: by its element and nearer
// it than any other symbol); or nothing.
QString NearnessFaultAt(const QString& text, const QPointF& middle, const TDrawnElement& own,
                        const QVector<TDrawnElement>& elements, double margin)
{
    const double mine = own.Distance(middle);
    const auto nearer = [&](bool pipes) {
        return std::find_if(elements.cbegin(), elements.cend(), [&](const TDrawnElement& e) {
            return &e != &own && (pipes || !e.pipe) && mine + margin > e.Distance(middle);
        });
    };
    auto other = nearer(true);
    if (other == elements.cend())
        return {};
    if (own.crowded && mine <= kCrowdedReach && (other = nearer(false)) == elements.cend())
        return {};
    return QStringLiteral("%1 at %2, %3 stands %4 px from its own element, %5 px from another")
        .arg(text).arg(middle.x()).arg(middle.y()).arg(mine).arg(other == elements.cend() ? -1.0 : other->Distance(middle));
}

const TDrawnElement* OwnElement(const TSchemaLabel& label, const QVector<TDrawnElement>& elements)
{
    const auto own = std::find_if(elements.cbegin(), elements.cend(),
                                  [&](const TDrawnElement& e) { return e.home == label.home; });
    return own == elements.cend() ? nullptr : &*own;
}

// Whether the label's leader joins it to its own element: one end on the
// element, the other by the label's ink (its corner too), outside the room
// around it.
bool LedToItsElement(const TSchemaLabel& label, const TDrawnElement& own)
{
    const QRectF ink(label.ink);
    const double byInk = SchemaBoxDistance(label.leader.p1(), ink);
    return !label.leader.isNull() && own.Distance(label.leader.p2()) <= 1 && byInk >= 1.5 && byInk <= 4;
}

// The first label neither nearer its own element than any other by the
// margin (the pipes ending on a node are other elements too) nor joined to
// it by its own leader; or nothing.
QString NearnessFault(const QList<TSchemaLabel>& written, const QVector<TDrawnElement>& elements)
{
    for (const TSchemaLabel& label : written) {
        const TDrawnElement* own = OwnElement(label, elements);
        if (!own)
            return label.text + QStringLiteral(" belongs to no element");
        if (LedToItsElement(label, *own))
            continue;
        const double margin = label.at == label.home ? kLabelMarginAtHome : kLabelMargin;
        if (QString fault = NearnessFaultAt(label.text, QRectF(label.ink).center(), *own, elements, margin);
            !fault.isEmpty())
            return fault;
    }
    return {};
}

// The first label but a crowded one that stands over another element's
// ink; or nothing.
QString OtherInkFault(const QList<TSchemaLabel>& written, const QVector<TDrawnElement>& elements, const QImage& bare)
{
    for (const TSchemaLabel& label : written) {
        const TDrawnElement* own = OwnElement(label, elements);
        if (!own || own->crowded)
            continue;
        const QRect room = label.ink.adjusted(-1, -1, 1, 1) & bare.rect();
        for (int y = room.top(); y <= room.bottom(); ++y)
            for (int x = room.left(); x <= room.right(); ++x)
                if ((bare.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu && own->Distance(QPointF(x + 0.5, y + 0.5)) > 3)
                    return QStringLiteral("%1 stands over another element's ink at %2, %3").arg(label.text).arg(x).arg(y);
    }
    return {};
}

// The first node's or tank's label that stands away from its own place
// although that place is free: inside the picture, clear of the drawing
// and of the other labels within a pixel, of other symbols' colours within
// three (its own element's within two), nearer its element than any other
// by the margin. A column of nodes thus keeps its labels on their own side
// wherever it has room; or nothing.
QString HomeFault(const QList<TSchemaLabel>& written, const QVector<TDrawnElement>& elements, const QImage& bare)
{
    const auto white = [&](int x, int y) { return (bare.pixel(x, y) | 0xFF000000u) == 0xFFFFFFFFu; };
    const auto black = [&](int x, int y) { return (bare.pixel(x, y) | 0xFF000000u) == 0xFF000000u; };
    for (const TSchemaLabel& label : written) {
        const TDrawnElement* own = OwnElement(label, elements);
        if (!own || own->pipe || label.at == label.home)
            continue;
        const QRect home = label.ink.translated(label.home - label.at);
        if (!bare.rect().contains(home))
            continue;
        const QRect room = home.adjusted(-1, -1, 1, 1), ownRoom = room.adjusted(-1, -1, 1, 1);
        const QRectF disc(own->lines.value(0).p1() - QPointF(own->radius, own->radius),
                          QSizeF(2 * own->radius, 2 * own->radius));
        const QRect ownZone = (own->box.isNull() ? disc : own->box).toAlignedRect().adjusted(-2, -2, 2, 2);
        // Free by a pixel more than the margin, as the drawing rounds.
        bool free = NearnessFaultAt(label.text, QRectF(home).center(), *own, elements, kLabelMarginAtHome + 1).isEmpty();
        const QRect near = room.adjusted(-2, -2, 2, 2) & bare.rect();
        for (int y = near.top(); free && y <= near.bottom(); ++y)
            for (int x = near.left(); free && x <= near.right(); ++x) {
                const bool symbol = !white(x, y) && !black(x, y) && (!ownZone.contains(x, y) || ownRoom.contains(x, y));
                free = !symbol && (!room.contains(x, y) || white(x, y));
            }
        for (const TSchemaLabel& other : written)
            free = free && (&other == &label || !other.ink.intersects(room));
        if (free)
            return QStringLiteral("%1 stands away from its own place, which is free").arg(label.text);
    }
    return {};
}

// What is wrong with the labels of one drawing of z's schematic and with
// the drawing around them, or nothing.
QString LabelsFault(TPPZ_HalvZad& z, const QList<TSchemaLabel>& written, const QFont& font, const QImage& labelled,
                    const QImage& bare)
{
    QString fault = LabelFault(written, AskedLabels(z), labelled, bare, font);
    if (fault.isEmpty())
        fault = NearnessFault(written, DrawnElements(z));
    if (fault.isEmpty())
        fault = OtherInkFault(written, DrawnElements(z), bare);
    return fault;
}

} // namespace

// Guards the mends: with 5 units W2_2's label stood some 36 px right of its
// node, 14 px from pipe R3_1, so that it read as that pipe's value; with 10
// units W2 labels moved onto other units' pipes, and other units' lines ran
// through labels ("R3_9" read "R?_9"). Every label now stands nearer its
// own element than any other, clear of other elements' ink and leaving
// every other line as it was; where the units' delivery pipes meet and no
// place is clear, a label stays by its element on white ground, no line
// running through it.
TEST_F(HalvUniWindow, SchematicLabelReadsAsItsOwnElementsAndNoLineRunsThroughIt)
{
    THalvSchemaView* view = form->Schemat->Schema;
    const QFont font = view->font();
    QImage bare(view->minimumSize(), QImage::Format_RGB32), labelled = bare;
    FlowUnit = 1;
    const struct {
        int units;
        TPPZ_HalvZad::TMont montaz;
        TPPZ_HalvZad::TLiRurTlocz pipes;
    } cases[] = {
        {1, TPPZ_HalvZad::mSuchPoz, TPPZ_HalvZad::tJednaR},
        {1, TPPZ_HalvZad::mZatAuto, TPPZ_HalvZad::tDwieR},
        {5, TPPZ_HalvZad::mSuchPoz, TPPZ_HalvZad::tJednaR},
        {5, TPPZ_HalvZad::mZatAuto, TPPZ_HalvZad::tDwieR},
        {10, TPPZ_HalvZad::mSuchPoz, TPPZ_HalvZad::tJednaR},
        {10, TPPZ_HalvZad::mZatAuto, TPPZ_HalvZad::tDwieR},
    };
    for (const auto& c : cases) {
        while (task->UnitCount() < c.units)
            task->AddUnit();
        // Values as the program writes them under the user's settings.
        GiveWideLabels(*task);
        task->Montaz = c.montaz;
        task->LiRurTlocz = c.pipes;
        task->NodeLabelKind = task->PipeLabelKind = 0;
        DrawnSchema(*task, font, bare);
        for (const auto& [node, pipe] : {std::pair<quint8, quint8>{1, 1}, {2, 4}, {4, 7}}) {
            task->NodeLabelKind = node;
            task->PipeLabelKind = pipe;
            const QList<TSchemaLabel> written = DrawnSchema(*task, font, labelled);
            const QString where = QStringLiteral("%1 units, mounting %2, %3 pipes, kinds %4/%5")
                                      .arg(c.units).arg(int(c.montaz)).arg(int(c.pipes) + 1).arg(node).arg(pipe);
            EXPECT_EQ(LabelsFault(*task, written, font, labelled, bare).toStdString(), "") << where.toStdString();
            if (c.units == 1 && c.pipes == TPPZ_HalvZad::tJednaR)
                for (const TSchemaLabel& label : written)
                    EXPECT_FALSE(label.crossing) << label.text.toStdString() << " over a line, " << where.toStdString();
        }
    }
}

// Guards the mend: with 10 units the labels in the fan of delivery pipes
// took other places when another unit was selected (the placer saw the
// selected element's wider lines and its marker as ink to keep clear of).
// They stay where they are when only the selection changes.
TEST_F(HalvUniWindow, SchematicLabelsStayPutWhenOnlyTheSelectionChanges)
{
    THalvSchemaView* view = form->Schemat->Schema;
    const QFont font = view->font();
    QImage labelled(view->minimumSize(), QImage::Format_RGB32);
    FlowUnit = 1;
    while (task->UnitCount() < 10)
        task->AddUnit();
    GiveWideLabels(*task);
    for (const auto pipes : {TPPZ_HalvZad::tJednaR, TPPZ_HalvZad::tDwieR}) {
        task->Montaz = TPPZ_HalvZad::mSuchPoz;
        task->LiRurTlocz = pipes;
        task->NodeLabelKind = task->PipeLabelKind = 1;
        task->SelectedElement = -1;
        task->MarkSelection();
        const QList<TSchemaLabel> unselected = DrawnSchema(*task, font, labelled);
        for (int unit = 1; unit <= 10; ++unit)
            for (int element : {3, 4, 5}) {
                task->SelectedUnitNo = unit;
                task->SelectedElement = element;
                task->MarkSelection();
                const QList<TSchemaLabel> written = DrawnSchema(*task, font, labelled);
                ASSERT_EQ(written.size(), unselected.size());
                for (qsizetype i = 0; i < written.size(); ++i)
                    EXPECT_EQ(written[i].at, unselected[i].at)
                        << written[i].text.toStdString() << ", unit " << unit << " element " << element << ", "
                        << int(pipes) + 1 << " pipes";
            }
    }
}

// Guards the mends: labels of the 30 px rows met and pipe labels were left
// out; then, with 8 units, labels moved beside the next row's element; with
// 10, a column's labels stood some below, some above their nodes, a few
// pixels nearer their own than the next; labels written on white broke
// other units' pipes. Every label is now written, apart from every other
// label and from the symbols, clear of other elements' lines (where lines
// meet too closely for that, over them, the lines left whole), nearer its
// own element than any other (a node's pipes are others) by a margin, at
// its own place wherever that is free, at the schematic's own font and
// smallest size. From 7 units up the labels of W2_2, W2_3 and their mirrors
// W2_8, W2_9 stood 6.9 px from their node and 3.6-6.8 px from a
// neighbouring unit's steep delivery pipe, for no place clear of the
// symbols was nearer the node; only the crowded fan excused them. Every
// label of every unit count now stands nearer its own element than any
// other, or at the nearest clear place joined to its element by its own
// leader, which crosses no other label; up to 5 units none needs one.
TEST_F(HalvUniWindow, SchematicWritesEveryLabelApartNearestItsElementByAMarginAndAtItsOwnPlaceWhereFree)
{
    THalvSchemaView* view = form->Schemat->Schema;
    const QFont font = view->font();
    QImage bare(view->minimumSize(), QImage::Format_RGB32), labelled = bare;
    FlowUnit = 1;
    int drawings = 0, led = 0;
    QStringList faults;
    for (int units = 1; units <= 10; ++units) {
        while (task->UnitCount() < units)
            task->AddUnit();
        GiveWideLabels(*task);
        task->SelectedUnitNo = units;
        task->SelectedElement = 5;
        task->MarkSelection();
        for (auto montaz : {TPPZ_HalvZad::mZatAuto, TPPZ_HalvZad::mSuchPoz})
            for (auto pipes : {TPPZ_HalvZad::tJednaR, TPPZ_HalvZad::tDwieR}) {
                task->Montaz = montaz;
                task->LiRurTlocz = pipes;
                task->NodeLabelKind = task->PipeLabelKind = 0;
                DrawnSchema(*task, font, bare);
                // Nearness without the crowded fan's exception.
                QVector<TDrawnElement> strict = DrawnElements(*task);
                for (TDrawnElement& e : strict)
                    e.crowded = false;
                for (quint8 node = 0; node <= 5; ++node)
                    for (quint8 pipe = 0; pipe <= 7; ++pipe) {
                        task->NodeLabelKind = node;
                        task->PipeLabelKind = pipe;
                        const QList<TSchemaLabel> written = DrawnSchema(*task, font, labelled);
                        QString fault = LabelsFault(*task, written, font, labelled, bare);
                        if (fault.isEmpty())
                            fault = HomeFault(written, DrawnElements(*task), bare);
                        if (fault.isEmpty())
                            fault = NearnessFault(written, strict);
                        if (units <= 5)
                            led += int(std::count_if(written.cbegin(), written.cend(),
                                                     [](const TSchemaLabel& l) { return !l.leader.isNull(); }));

                        if (!fault.isEmpty())
                            faults << QStringLiteral("%1 units, mounting %2, %3 pipes, kinds %4/%5: %6")
                                          .arg(units).arg(int(montaz)).arg(int(pipes) + 1).arg(node).arg(pipe)
                                          .arg(fault);
                        ++drawings;
                    }
            }
    }
    EXPECT_EQ(drawings, 10 * 2 * 2 * 6 * 8);
    EXPECT_EQ(led, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faulty drawings, first: "
                                  << faults.mid(0, 5).join(u'\n').toStdString();

}

// Guards the mend: the NPSH scale was written inside the grid, among the
// curves. Its labels now stand right of the grid's frame, inside the chart.
TEST_F(HalvUniWindow, PumpChartWritesTheNpshScaleRightOfTheGrid)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    TPPZ_HalvPomForm* chart = ShowPumpChart(*task, *task->Unit(0));
    TDiagram* diagram = chart->Diagram;
    for (TDiagFunction* f : {chart->SuctionFn, chart->DeliveryFn, chart->SystemFn, chart->PumpFn, chart->NPSHrFn,
                             chart->MarkerFn})
        f->SetIsOn(false);
    // The curve kept below its range: what it adds to the chart is its scale.
    chart->NPSHavFn->OnValue = [](double, double& y) { y = -1e6; };
    const QSize size = diagram->size();
    chart->NPSHavFn->SetIsOn(false);
    const QImage without = PaintedDiagram(*diagram, size);
    chart->NPSHavFn->SetIsOn(true);
    const QImage with = PaintedDiagram(*diagram, size);
    const int gridRight = qRound(size.width() * diagram->GetGridRight() / 100);
    QRect scale;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                scale |= QRect(x, y, 1, 1);
    ASSERT_FALSE(scale.isEmpty());
    EXPECT_GT(scale.left(), gridRight + 1);
    EXPECT_LT(scale.right(), size.width() - 1);
}



// Guards the mend: the two flows were captioned with their hints. The
// mounting tab's fields read back as laid out: caption, hint, value in its
// format and unit; the flows captioned "Q pompowni " and "Q pompy " beside
// the flow unit, their hints naming them in full.
TEST_F(HalvUniWindow, MountingTabCaptionsHintsValuesAndUnits)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    THalvUniSchemaPage* page = form->Schemat;
    FlowUnit = 1;
    form->RefreshView();
    TBasePumpUnit* unit = task->SelectedUnit();
    const auto f2 = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    const auto f0 = [](double v) { return FormatFloat(QStringLiteral("0"), v); };
    const struct {
        QLineEdit* edit;
        const char* caption;
        const char* hint;
        QString text;
        const char* unit;
    } rows[] = {
        {page->EditQwp, "Q pompowni ", "Wymagana wydajność pompowni", f2(M3hToFlowUnit(task->Qw_pompow)), "[m3/h]"},
        {page->EditQw, "Q pompy ", "Wymagana wydajność pompy", f2(M3hToFlowUnit(task->GetQw())), "[m3/h]"},
        {page->EditRzS, "Rzędna lustra wody na ssaniu", "Rzędna lustra wody na ssaniu",
         f2(task->GetZbiornikS()->RzLu), "[m]"},
        {page->EditRzT, "Rzędna lustra wody na tłoczeniu", "Rzędna lustra wody na tłoczeniu",
         f2(task->GetZbiornikT()->RzLu), "[m]"},
        {page->EditRzDna, "Rzędna dna", "Rzędna dna", f2(task->Rz_odniesienia), "[m]"},
        {page->EditHg, "Geometryczna wysokość podnoszenia", "Geometryczna wysokość podnoszenia", f2(task->GetHg()),
         "[m]"},
        {page->EditZd, "Wysokość lustra wody na ssaniu", "Wysokość lustra wody na ssaniu", f2(task->Zd), "[m]"},
        {page->EditTemp, "Temperatura wody", "Temperatura wody", f0(task->GetTemp()), "[°C]"},
        {page->EditPbar, "Ciśnienie atmosfertczne", "Ciśnienie atmosfertczne", f0(task->Pbar), "[hPa]"},
        {page->EditRzPompy, "Rzędna pompy", "Rzędna pompy", f2(unit->RzPompy), "[m]"},
        {page->EditZsPompy, "Wysokość pompy nad dnem", "Wysokość pompy nad dnem", f2(unit->HeightAboveBottom()),
         "[m]"},
        {page->EditHzs, "Geometryczna wysokość na ssaniu", "Geometryczna wysokość na ssaniu",
         f2(unit->SuctionHeight()), "[m]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(Beside(r.edit, 0, -1), QString::fromUtf8(r.caption));
        EXPECT_EQ(r.edit->toolTip(), QString::fromUtf8(r.hint));
        EXPECT_EQ(r.edit->text(), r.text);
        EXPECT_EQ(Beside(r.edit, 0, 1), QString::fromUtf8(r.unit));
    }
    // The picture labels stand on the picture by their elements, apart.
    const QString names[] = {task->GetZbiornikS()->Nazwa, unit->GetW1()->Nazwa, unit->GetW2()->Nazwa,
                             task->GetW3()->Nazwa,        task->GetW4()->Nazwa, task->GetW5()->Nazwa,
                             task->GetZbiornikT()->Nazwa};
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        QList<QRect> shown;
        for (int i = 0; i < THalvUniSchemaPage::plCount; ++i) {
            QLabel* label = page->PictureLabels[tab][i];
            EXPECT_EQ(label->text(), names[i]);
            EXPECT_EQ(label->isVisibleTo(label->parentWidget()), tab > 0 || i != THalvUniSchemaPage::plW1) << i;
            if (!label->isVisibleTo(label->parentWidget()))
                continue;
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << names[i].toStdString();
            for (const QRect& other : shown)
                EXPECT_FALSE(other.intersects(label->geometry())) << names[i].toStdString();
            shown << label->geometry();
        }
    }
}

// Guards the mends: the pipe page wrote four captioned rows with the flow
// unit inside the values, the pump page its flows' unit inside the values.
// The pipe page reads "Przepływ" and "Straty całkowite" under "Wymagane"
// and "Rzeczywiste", the numbers alone with their units beside; the pump
// page alike.
TEST_F(HalvUniWindow, PipeAndPumpPagesShowNumbersUnderTheirHeadsWithTheUnitBeside)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    FlowUnit = 0; // l/s
    Click(R4At(1).x(), R4At(1).y());
    ASSERT_EQ(task->SelectedElement, 7);
    THalvUniOpisPanel* opis = form->Opis;
    const auto f2 = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    const struct {
        QLineEdit* edit;
        const char* row;
        const char* head;
        QString text;
        const char* unit;
    } pipe[] = {
        {opis->RurQw, "Przepływ", "Wymagane", f2(M3hToFlowUnit(task->Qw_pompow)), "[l/s]"},
        // Nothing calculated yet: no real flow or loss.
        {opis->RurQr, "Przepływ", "Rzeczywiste", QStringLiteral("brak"), "[l/s]"},
        {opis->RurStratyW, "Straty całkowite", "Wymagane", f2(task->LossR4At(task->Qw_pompow)), "[m]"},
        {opis->RurStratyR, "Straty całkowite", "Rzeczywiste", QStringLiteral("brak"), "[m]"},
    };
    for (const auto& r : pipe) {
        SCOPED_TRACE(std::string(r.row) + " " + r.head);
        int row = 0, col = 0;
        ASSERT_NE(GridOf(r.edit, row, col), nullptr);
        EXPECT_EQ(Beside(r.edit, 0, -col), QString::fromUtf8(r.row));
        EXPECT_EQ(Beside(r.edit, -row, 0), QString::fromUtf8(r.head));
        EXPECT_EQ(r.edit->text(), r.text);
        EXPECT_EQ(Beside(r.edit, 0, 3 - col), QString::fromUtf8(r.unit));
    }
    // The pump page of a unit without a pump: "Brak" beside the flow unit.
    task->SelectedElement = 3;
    form->RefreshView();
    ASSERT_EQ(opis->Panel->currentWidget(), opis->PagePompa);
    EXPECT_EQ(opis->PompQn->text(), QStringLiteral("Brak"));
    EXPECT_EQ(opis->PompQnUnit->text(), QStringLiteral("[l/s]"));
    EXPECT_EQ(opis->PompQr->text(), QStringLiteral("Brak"));
    EXPECT_EQ(opis->PompQrUnit->text(), QStringLiteral("[l/s]"));
    FlowUnit = 1;
}

// Guards the mend: the element grid kept "Nazwa" at its narrow default and
// gave the rest to "L [m]", so the names of a twelve-element pipeline were
// cut. The lengths take what they need, the names the rest of the panel.
TEST_F(HalvUniWindow, PipeElementNamesTakeTheGridsRoomTheLengthsWhatTheyNeed)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    Click(R4At(1).x(), R4At(1).y());
    ASSERT_EQ(task->SelectedElement, 7);
    const char* names[] = {"Rura stalowa ocynkowana DN100", "Zasuwa klinowa", "Zawór zwrotny kulowy", "Kolano 90°"};
    for (int i = 0; i < 12; ++i) {
        TStdElem* e = ElementOfLoss(0.1, 10);
        e->SetNazwa(QString::fromUtf8(names[i % 4]));
        e->Setl(i == 0 ? 125.5 : 1);
        task->SelectedPipe()->GetKop()->ElList()->Add(e);
    }
    form->RefreshView();
    QCoreApplication::processEvents();
    QTableWidget* grid = form->Opis->RurElementy;
    ASSERT_TRUE(grid->isVisible());
    ASSERT_EQ(grid->rowCount(), 12);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Rura stalowa ocynkowana DN100"));
    EXPECT_EQ(grid->item(0, 1)->text(), UserNumber("125.50"));
    // The width a cell's text needs: the text and the item's margins.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const auto need = [&](int column) {
        int most = 0;
        for (int row = 0; row < grid->rowCount(); ++row)
            most = std::max(most, grid->fontMetrics().horizontalAdvance(grid->item(row, column)->text()) + margins);
        return most;
    };
    const QHeaderView* header = grid->horizontalHeader();
    EXPECT_GE(grid->columnWidth(0), need(0));
    EXPECT_LE(grid->columnWidth(1), std::max(need(1), header->sectionSizeHint(1)) + 2);
    EXPECT_EQ(header->sectionPosition(1) + grid->columnWidth(1), header->length());
}

// The head the search looks for, typed on "Dobór pomp", is the one it uses
// (the fields of the first two groups were all read-only); the others show
// what the system requires.
TEST_F(HalvUniWindow, DoborTypedHeadIsTheSearchsHead)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    form->UNIPageControl->setCurrentWidget(form->TabDobor);
    THalvUniDoborPage* dobor = form->Dobor;
    for (QLineEdit* shown : {dobor->Qwp, dobor->La, dobor->Lp, dobor->Hg, dobor->Hst, dobor->Qw, dobor->Hsu,
                             dobor->Galaz})
        EXPECT_TRUE(shown->isReadOnly());
    EXPECT_FALSE(dobor->Hw->isReadOnly());
    TypeInto(dobor->Hw, QStringLiteral("23.5"));
    EXPECT_DOUBLE_EQ(task->GetHw(), 23.5);
    EXPECT_EQ(dobor->Hw->text(), UserNumber("23.50"));
    EXPECT_TRUE(form->Modified());
    TModalAnswers refusals({});
    TypeInto(dobor->Hw, QStringLiteral("-4"));
    EXPECT_DOUBLE_EQ(task->GetHw(), 23.5);
    EXPECT_EQ(refusals.Messages, QStringList{NumberFieldMessage(NumberFieldOf(dobor->Hw))});
}


// Guards the mend: "Domyślne" made m3/h the unit while the radios went on
// showing the unit chosen before.
TEST_F(HalvUniWindow, DomyslneShowsTheUnitItChoseOnTheRadios)
{
    const quint8 unit = FlowUnit;
    ClickTabAsUser(form->UNIPageControl, QStringLiteral("Ustawienia"));
    QButtonGroup* radios = form->Ustawienia->Jednostki;
    QAbstractButton* litres = radios->button(1);
    ASSERT_EQ(litres->text(), QStringLiteral("[l/s]"));
    QTest::mouseClick(litres, Qt::LeftButton, {}, QPoint(5, litres->height() / 2));
    ASSERT_EQ(FlowUnit, 0);
    QPushButton* domyslne = nullptr;
    for (QPushButton* b : form->TabUstawienia->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Domyślne"))
            domyslne = b;
    ASSERT_NE(domyslne, nullptr);
    QTest::mouseClick(domyslne, Qt::LeftButton);
    EXPECT_EQ(FlowUnit, 1);
    ASSERT_NE(radios->checkedButton(), nullptr);
    EXPECT_EQ(radios->checkedButton()->text(), QStringLiteral("[m3/h]"));
    FlowUnit = unit;
}

// Guards the mend: a pipe's pipeline window opened by a double click and
// closed unchanged marked the results outdated and asked to save the task.
TEST_F(HalvUniWindow, PipelineWindowLookedAtLeavesTheTaskUnchangedAndItsResultsCurrent)
{
    ChooseMontaz(QStringLiteral("2) Montaż na sucho poziomy"));
    form->Procedura->LiczbaPomp->setValue(2);
    form->Procedura->LiczbaPomp->setValue(3);
    Type(form->Procedura->EditQwp, 18);
    form->Zadanie()->TakeAsUnchanged();
    task->ResultsStale = false;
    {
        TModalAnswers answers({[](QWidget* w) { w->close(); }});
        QTest::mouseDClick(form->Schemat->Schema, Qt::LeftButton, {}, R4At(3));
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_FALSE(form->Modified());
    EXPECT_FALSE(task->ResultsStale);

    TModalAnswers changed({[](QWidget* w) {
        auto* shown = qobject_cast<TZadForm*>(w);
        auto* kop = shown ? qobject_cast<TKopZad*>(shown->Zadanie()) : nullptr;
        ASSERT_TRUE(kop);
        kop->ElList()->Add(ElementOfLoss(2.0, 10));
        kop->Changed();
        w->close();
    }});
    QTest::mouseDClick(form->Schemat->Schema, Qt::LeftButton, {}, R4At(3));
    EXPECT_TRUE(changed.AllGiven());
    EXPECT_TRUE(form->Modified());
    EXPECT_TRUE(task->ResultsStale) << "a pipeline changed there does";
    ASSERT_NE(task->GetRurT34()->CurrentKop(), nullptr);
    EXPECT_EQ(task->GetRurT34()->CurrentKop()->ElList()->GetCount(), 1);
}
