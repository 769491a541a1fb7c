// The pressure-set windows opened from the main window's menu on the
// generated sample data, walked as a user would: heights and hourly
// profiles typed, the search, the control calculation, a chosen set
// simulated with monitor and oscilloscope, the report as PDF, the task
// saved and opened again; then the Velm set.
#include "TypedNumber.h"
#include "SampleDay.h"
#include "ChartCheck.h"
#include "ZestCharData.h"
#include "ZHRDaneTab.h"
#include "ZHRDoborTab.h"
#include "search/PmpZnalFrm.h"
#include "card/CardCharakterystyka.h"
#include "card/CardParametry.h"
#include "card/FormPompy.h"
#include "FlowUnits.h"
#include "SysUtils.h"
#include "ZHRMonitorForm.h"
#include "ZHRPkForm.h"
#include "RotatedCaption.h"
#include "ZHRPolePracyForm.h"
#include "ZHRPompa.h"
#include "ZHRRaportTab.h"
#include "ZHRSchemat.h"
#include "ZHRSchematView.h"
#include "ZHRSymTab.h"
#include "ZHRVelmDaneTab.h"
#include "ZHRVelmZad.h"
#include "ZHRVelmZadForm.h"
#include "ZHRWyborTab.h"
#include "TaskWindow.h"
#include "ZHRZadForm.h"
#include "ZHRZadSymulator.h"
#include "pipeline/r_opor.h"
#include "ZHRSzafa.h"
#include "ZxMath.h"

#include "Diagram.h"
#include "GrphComp.h"
#include "ManometrU.h"
#include "WymiarLiniowy.h"
#include "DiagFunction.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "NonFiniteTexts.h"
#include "PdfText.h"
#include "PodgladRaportU.h"
#include "RaiseOrder.h"
#include "ReportPages.h"
#include "ChartExport.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "QRPrinter.h"
#include "RaportZHR.h"
#include "SampleMainWindow.h"
#include "ShownRows.h"
#include "ShellFixture.h"
#include "TaskLauncher.h"
#include "UserNumber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTimer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QStatusBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The report printed as the user prints it: the "Raport" tab opened (again,
// when it is the tab shown) and its preview's "Drukuj" pressed, on the
// program's printer set up to write pdf.
void PrintToFile(TZHRZadForm* form, const QString& pdf)
{
    QPrinter& printer = QRProgramPrinter();
    const QString old = printer.outputFileName();
    printer.setOutputFileName(pdf);
    const auto restore = qScopeGuard([&] { printer.setOutputFileName(old); });
    if (form->PageControl->currentWidget() == form->Raport)
        form->PageControl->setCurrentIndex(0);
    form->PageControl->setCurrentWidget(form->Raport);
    auto* preview = form->Raport->findChild<TPodgladRaport*>();
    ASSERT_NE(preview, nullptr);
    preview->SBDrukuj->click();
}

class ZHRWindow : public SampleMainWindowTest {
protected:
    template <class T>
    T* Open(const QString& caption)
    {
        TTaskAction* entry = FindTask(window->mnuZadania, caption);
        if (!entry)
            return nullptr;
        Q_EMIT window->mnuZadania->aboutToShow();
        entry->trigger();
        return qobject_cast<T*>(window->ActiveChildForm());
    }

    void TearDown() override
    {
        if (window) {
            for (QMdiSubWindow* sub : window->MdiClient->subWindowList())
                if (auto* form = qobject_cast<TZadForm*>(sub->widget()); form && form->Zadanie())
                    form->Zadanie()->SetModified(false);
            window->MdiClient->closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The Zorv window on the sample day, the geodetic heights 0.
    TZHRZadForm* OpenOnSampleDay(double peakQ = kSamplePeakQ)
    {
        auto* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
        if (form) {
            form->Task()->SetHzs(0);
            form->Task()->SetHzt(0);
            SetSampleDay(*form->Task(), peakQ);
        }
        return form;
    }

    // The "Dane" tab of a new Velm window, laid out; nullptr when it does not open.
    TZHRVelmDaneTab* OpenVelmDane()
    {
        auto* form = Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM"));
        auto* dane = form ? qobject_cast<TZHRVelmDaneTab*>(form->Dane) : nullptr;
        QCoreApplication::processEvents();
        return dane;
    }

    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        Q_EMIT edit->editingFinished();
    }

    // Sets searched, the first chosen for the simulation, its oscilloscope
    // opened from the simulation tab.
    static TZHROscForm* ChooseASetAndOpenTheOscilloscope(TZHRZadForm* form)
    {
        TZHRZad* task = form->Task();
        form->PageControl->setCurrentIndex(1);
        form->Dobor->Szukaj();
        EXPECT_GT(task->GetPompaCount(), 0);
        form->PageControl->setCurrentIndex(2);
        form->Wybor->ObliczBtn->click();
        form->Wybor->ChooseRow(1);
        EXPECT_NE(task->GetSymPompa(), nullptr);
        form->PageControl->setCurrentIndex(3);
        form->Symulacja->OscyloskopCB->setChecked(true);
        return form->Symulacja->Oscyloskop;
    }

    // The task window with "Pole pracy układu", the oscilloscope and the
    // monitor open over it; null members where one did not open.
    struct TRecorders {
        TZHRZadForm* form = nullptr;
        TZHRPolePracyForm* field = nullptr;
        TZHROscForm* osc = nullptr;
        TZHRMonitorForm* monitor = nullptr;
    };
    TRecorders OpenTheRecordersOverTheField()
    {
        TRecorders r;
        r.form = OpenOnSampleDay();
        if (!r.form)
            return r;
        r.field = r.form->Dane->OpenPolePracy();
        QCoreApplication::processEvents();
        r.osc = ChooseASetAndOpenTheOscilloscope(r.form);
        r.form->Symulacja->MonitorCB->setChecked(true);
        r.monitor = r.form->Symulacja->Monitor;
        QCoreApplication::processEvents();
        return r;
    }

    static QString Cell(QTableWidget* grid, int row, int col)
    {
        QTableWidgetItem* item = grid->item(row, col);
        return item ? item->text() : QString();
    }

    // Every visible caption of the window has the room its text needs.
    static QStringList ClippedTexts(QWidget* root)
    {
        QStringList clipped;
        for (QLabel* l : root->findChildren<QLabel*>())
            if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty() && l->width() < l->sizeHint().width())
                clipped << l->text();
        // Tool buttons show icons; their texts are hints.
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
            if (b->isVisible() && !qobject_cast<QToolButton*>(b) && !b->text().isEmpty()
                && b->width() < b->sizeHint().width())
                clipped << b->text();
        return clipped;
    }

    // The next file dialog takes file and is accepted.
    static void AnswerFileDialog(const QString& file)
    {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer->deleteLater();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer->start();
    }

    static bool IsSvg(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("<svg");
    }
};

} // namespace

TEST(ZHRClock, ShowsWholeHoursAndRoundedMinutes)
{
    EXPECT_EQ(ZHRClockText(0), QStringLiteral("00:00"));
    EXPECT_EQ(ZHRClockText(0.75), QStringLiteral("00:45"));
    EXPECT_EQ(ZHRClockText(23.9167), QStringLiteral("23:55"));
    EXPECT_EQ(ZHRClockText(24 + 1.0 / 12), QStringLiteral("24:05"));
}

TEST_F(ZHRWindow, ZorvDesignFromDataToSimulationAndReport)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZADANIE: Zestaw Hydroforowy Równoległy, PROJEKT: Bez nazwy"));
    EXPECT_LE(form->Frame()->width(), 1600);
    EXPECT_LE(form->Frame()->height(), 1000);

    // Data: heights typed, a text that is no number refused with the field's message.
    Type(form->Dane->HzsEd, QStringLiteral("2,5"));
    Type(form->Dane->HztEd, QStringLiteral("12"));
    // Taken, each shows the height held, in the window's format.
    EXPECT_EQ(form->Dane->HzsEd->text(), FormatFloat(QStringLiteral("0.00"), 2.5));
    EXPECT_EQ(form->Dane->HztEd->text(), FormatFloat(QStringLiteral("0.00"), 12));
    {
        TModalAnswers refusal({Press(QMessageBox::Ok)});
        Type(form->Dane->HztEd, QStringLiteral("dwanaście"));
        EXPECT_EQ(refusal.Messages, QStringList{NumberFieldMessage(NumberFieldOf(form->Dane->HztEd))});
    }
    EXPECT_DOUBLE_EQ(task->GetHzs(), 2.5);
    EXPECT_DOUBLE_EQ(task->GetHzt(), 12);
    EXPECT_TRUE(task->Modified());
    // "Hz max" is shown only, and looks it.
    QLineEdit* hzMax = form->Dane->HzMaxEd;
    EXPECT_TRUE(hzMax->isReadOnly());
    EXPECT_EQ(hzMax->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(hzMax->palette().color(QPalette::Base), form->palette().color(QPalette::Window));
    EXPECT_EQ(ZHRSchematState(*task, false).Pumps, 3);
    for (int i = 0; i < form->PageControl->count(); ++i) {
        form->PageControl->setCurrentIndex(i);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ClippedTexts(form->PageControl->currentWidget()).isEmpty())
            << form->PageControl->tabText(i).toStdString() << ": "
            << ClippedTexts(form->PageControl->currentWidget()).join(u'|').toStdString();
    }
    form->PageControl->setCurrentIndex(0);

    // The profiles: 0.3 MPa typed into hour 1 of Pks, a typed Ht dropped.
    TZHRPkForm* pks = form->Dane->OpenEditor(QStringLiteral("Ciśnienie Pks"));
    ASSERT_NE(pks, nullptr);
    pks->Grid->item(0, 1)->setText(QStringLiteral("0.3"));
    EXPECT_NEAR(task->Pks(1), 30.58, 0.01);
    EXPECT_EQ(Cell(pks->Grid, 0, 1), UserNumber("0.3000"));
    TZHRPkForm* ht = form->Dane->OpenEditor(QStringLiteral("Wysokość tłoczenia"));
    ASSERT_NE(ht, nullptr);
    const QString before = Cell(ht->Grid, 3, 1);
    ht->Grid->item(3, 1)->setText(QStringLiteral("99"));
    EXPECT_EQ(Cell(ht->Grid, 3, 1), before);
    EXPECT_EQ(form->Dane->OpenEditor(QStringLiteral("Ciśnienie Pks")), pks);   // opened once
    for (const QString& b : {QStringLiteral("Ciśnienie Pkt"), QStringLiteral("Rozbiór"),
                             QStringLiteral("Wysokość ssania"), QStringLiteral("Wysokość podnoszenia")})
        ASSERT_NE(form->Dane->OpenEditor(b), nullptr);
    ASSERT_NE(form->Dane->OpenPolePracy(), nullptr);

    // The sample day, then the search.
    task->SetHzs(0);
    task->SetHzt(0);
    SetSampleDay(*task);
    form->RefreshView();
    form->PageControl->setCurrentIndex(1);
    form->Dobor->Szukaj();
    ASSERT_EQ(task->GetPompaCount(), 3);

    // Control calculation, then the set to simulate.
    form->PageControl->setCurrentIndex(2);
    ASSERT_TRUE(form->Wybor->ObliczBtn->isEnabled());
    form->Wybor->ObliczBtn->click();
    EXPECT_EQ(task->GetPodStan(), zhrsPoliczone);
    EXPECT_FALSE(form->Wybor->ObliczBtn->isEnabled());
    // The gauges stay full once the calculation is done.
    for (QProgressBar* gauge : {form->Wybor->WyborGauge, form->Wybor->ParametryGauge, form->Wybor->WskaznikiGauge})
        EXPECT_EQ(gauge->value(), gauge->maximum()) << gauge->value() << " of " << gauge->maximum();
    ASSERT_EQ(form->Wybor->Grid->rowCount(), 6);
    EXPECT_EQ(Cell(form->Wybor->Grid, 5, 2), QStringLiteral("Kaskada"));
    EXPECT_FALSE(Cell(form->Wybor->Grid, 5, 7).isEmpty());
    form->Wybor->ChooseRow(6);
    ASSERT_EQ(task->GetSymPompa(), task->GetZHRPompa(5));
    EXPECT_EQ(form->Wybor->Grid->item(5, 1)->foreground().color(), QColor(Qt::red));

    // Simulation with the recorders.
    form->PageControl->setCurrentIndex(3);
    EXPECT_TRUE(form->Symulacja->StartBtn->isEnabled());
    EXPECT_EQ(form->Symulacja->NazwaLab->text(), QStringLiteral(" ZH 3x ZWP 65-160/2  / Kaskada "));
    form->Symulacja->MonitorCB->setChecked(true);
    form->Symulacja->OscyloskopCB->setChecked(true);
    ASSERT_NE(form->Symulacja->Monitor, nullptr);
    ASSERT_NE(form->Symulacja->Oscyloskop, nullptr);
    form->Symulacja->StartBtn->click();
    EXPECT_EQ(task->GetPodStan(), zhrsSymulacja);
    for (int i = 0; i < 9; ++i)
        task->Symulator()->Step();
    EXPECT_EQ(form->Symulacja->ZegarLab->text(), QStringLiteral("00:45"));
    EXPECT_EQ(form->Symulacja->Monitor->View->Drawn(), 10);
    form->Symulacja->RecznieBtn->click();
    EXPECT_TRUE(task->Symulator()->Manual);
    EXPECT_TRUE(form->Symulacja->PktEd->isReadOnly());   // a cascade set
    EXPECT_FALSE(form->Symulacja->QwEd->isReadOnly());
    form->Symulacja->QwEd->setValue(30);
    EXPECT_DOUBLE_EQ(task->Symulator()->ManualQw, 30);
    QTemporaryDir dir;
    form->Symulacja->Monitor->View->SaveSvg(dir.filePath(QStringLiteral("monitor.svg")));
    form->Symulacja->Oscyloskop->View->SaveSvg(dir.filePath(QStringLiteral("osc.svg")));
    form->Symulacja->Schemat->SaveSvg(dir.filePath(QStringLiteral("schemat.svg")));
    for (const char* f : {"monitor.svg", "osc.svg", "schemat.svg"})
        EXPECT_TRUE(IsSvg(dir.filePath(QString::fromLatin1(f)))) << f;
    form->Symulacja->StopBtn->click();
    EXPECT_EQ(task->GetPodStan(), zhrsSymulStop);
    EXPECT_TRUE(form->Symulacja->DalejBtn->isEnabled());
    form->Symulacja->MonitorCB->setChecked(false);
    EXPECT_EQ(form->Symulacja->Monitor, nullptr);

    // The report as PDF, read by an independent reader.
    form->PageControl->setCurrentIndex(4);
    ASSERT_NE(form->Raport->Raport(), nullptr);
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    PrintToFile(form, pdf);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ZADANIE: Zestaw Hydroforowy-ZORV")));
    EXPECT_TRUE(text.contains(QStringLiteral("Geometryczna wysokość ssania Hzs")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hst [m]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dobrane zestawy hydroforowe")));
    EXPECT_TRUE(text.contains(QStringLiteral("ZH 3x ZWP 65-160/2")));
    EXPECT_TRUE(text.contains(UserNumber("0.375")));   // Pkt [MPa] of an hour
    // A task never saved is named, and the set's count stands apart from its control.
    EXPECT_TRUE(text.contains(QStringLiteral("PROJEKT: Bez nazwy")));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d(Falownik|Kaskada)"))));

    // Saved through "Zapisz" and its dialog, and opened again: the sets keep
    // their control and figures.
    const QString file = dir.filePath(QStringLiteral("zestaw.tbz"));
    AnswerFileDialog(file);
    form->Zapisz();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(task->FileName(), file);
    EXPECT_FALSE(task->Modified());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZADANIE: Zestaw Hydroforowy Równoległy, PROJEKT: zestaw.tbz"));
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
    auto* back = qobject_cast<TZHRZad*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPompaCount(), 6);
    EXPECT_EQ(back->GetPodStan(), zhrsSymulStop);
    auto* reopened = qobject_cast<TZHRZadForm*>(back->GetForm());
    ASSERT_NE(reopened, nullptr);
    reopened->RefreshView();
    EXPECT_EQ(reopened->windowTitle(), QStringLiteral("ZADANIE: Zestaw Hydroforowy Równoległy, PROJEKT: zestaw.tbz"));
    reopened->Wybor->Refresh();
    EXPECT_EQ(reopened->Wybor->Grid->rowCount(), 6);

    // Reopened, "Dalej" waits for the set to simulate, which the window
    // says is chosen by a double click.
    reopened->Symulacja->UpdateControls();
    EXPECT_FALSE(reopened->Symulacja->DalejBtn->isEnabled());
    EXPECT_EQ(reopened->Wybor->WybranyLab->text(),
              QStringLiteral("Zestaw do symulacji wybiera podwójne kliknięcie wiersza listy."));
    Q_EMIT reopened->Wybor->Grid->cellDoubleClicked(5, 1);
    EXPECT_EQ(back->GetSymPompa(), back->GetZHRPompa(5));
    EXPECT_TRUE(reopened->Symulacja->DalejBtn->isEnabled());
    EXPECT_EQ(reopened->Wybor->WybranyLab->text(),
              QStringLiteral("Do symulacji wybrano zestaw ZH 3x ZWP 65-160/2 (Kaskada); inny wybiera podwójne kliknięcie wiersza."));
}

TEST_F(ZHRWindow, ASearchThatFindsNoSetSaysWhyUnderTheEmptyList)
{
    TZHRZadForm* form = OpenOnSampleDay(1e5);  // a peak flow [m3/h] far beyond every set
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    form->RefreshView();
    form->PageControl->setCurrentIndex(1);
    form->Dobor->SzukajBtn->click();
    EXPECT_EQ(task->GetPompaCount(), 0);
    ASSERT_NE(form->Dobor->Znalezione, nullptr);
    const QString shown = form->Dobor->Znalezione->PowodLab->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral(
                    "Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: wymagana wydajność "
                    "poza zakresem pompy (")))
        << shown.toStdString();
    task->SetModified(false);
    form->close();
}

// Guards the mend: a double click on a found set raised "Wywołano operację
// abstrakcyjną TZHRRegulCharData.CreateSameClass" and opened no card. It
// opens the set's card, whose duty groups set the working values the set
// keeps (hour 24) against that hour's duty point; the set for the
// simulation is still chosen on "Wybór sterowania".
TEST_F(ZHRWindow, DoubleClickOnAFoundSetOpensItsCardWithoutAnAbstractErrorMended)
{
    TZHRZadForm* form = OpenOnSampleDay();
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    form->RefreshView();
    form->PageControl->setCurrentIndex(1);
    form->Dobor->SzukajBtn->click();
    ASSERT_GT(task->GetPompaCount(), 0);
    TPompyZnalezFrm* found = form->Dobor->Znalezione;
    ASSERT_NE(found, nullptr);
    QCoreApplication::processEvents();

    TModalAnswers none({});
    const QRect cell = found->Grid->visualRect(found->Grid->model()->index(0, 2));
    ASSERT_TRUE(cell.isValid());
    // The row clicked, then double-clicked.
    QTest::mouseClick(found->Grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(found->Grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(none.Messages.isEmpty()) << none.Messages.join(u'|').toStdString();

    auto* card = qobject_cast<TFormPompy*>(window->ActiveChildForm());
    ASSERT_NE(card, nullptr);
    TZHRPompa* set = task->GetZHRPompa(0);
    EXPECT_EQ(card->Pompa(), set);
    const double qw = task->GetSel(24)->GetQw(), hw = task->GetSel(24)->GetHw();
    EXPECT_NEAR(qw, kSamplePeakQ * kSampleDayShape[23], 1e-9);
    EXPECT_FALSE(card->Parametry->gbWymagane->isHidden());
    EXPECT_EQ(card->Parametry->labQWym->text(), FormatFloat(QStringLiteral("0.00"), M3hToFlowUnit(qw)));
    EXPECT_EQ(card->Parametry->labHwym->text(), FormatFloat(QStringLiteral("0.00"), hw));
    EXPECT_EQ(card->Parametry->labQrVal->text(), FormatFloat(QStringLiteral("0.00"), M3hToFlowUnit(set->Qr)));
    EXPECT_EQ(card->Parametry->labHrVal->text(), FormatFloat(QStringLiteral("0.00"), set->Hr));
    // A speed-controlled set works at the duty point itself.
    EXPECT_EQ(card->Parametry->labOdchylQ->text(), UserNumber("0.0"));
    EXPECT_EQ(card->Parametry->labOdchylH->text(), UserNumber("0.0"));
    EXPECT_TRUE(card->Charakterystyka->CharSelFun->GetIsOn());   // the day's duty points
    // "Przeliczenia" works on a copy of the set's curves; every page shown
    // opens without a message.
    EXPECT_TRUE(card->PakietPompy->isTabVisible(card->PakietPompy->indexOf(card->TabPrzeliczenia)));
    for (int i = 0; i < card->PakietPompy->count(); ++i) {
        if (!card->PakietPompy->isTabVisible(i))
            continue;
        card->PakietPompy->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(none.Messages.isEmpty()) << none.Messages.join(u'|').toStdString();
    card->close();

    // Nothing chosen for the simulation by the card's double click.
    EXPECT_EQ(task->GetSymPompa(), nullptr);
    form->PageControl->setCurrentIndex(2);
    EXPECT_EQ(form->Wybor->WybranyLab->text(), QStringLiteral("Zestaw do symulacji wybiera podwójne kliknięcie wiersza listy."));
    task->SetModified(false);
    form->close();
}

// Guards the mend: the project line was filled with the details, after the
// title band had printed, so the report's first preview showed none.
TEST_F(ZHRWindow, FirstPreviewOfTheReportNamesTheProjectMended)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    form->PageControl->setCurrentIndex(4);
    ASSERT_NE(form->Raport->Raport(), nullptr);
    TQRPrinter* pages = form->Raport->Raport()->QRPrinter();
    ASSERT_GT(pages->PageCount(), 0);
    // The first page as the preview shows it, its texts read from an SVG.
    const QSize size(4961, 7016);
    const QByteArray svg = ChartToSvg(
        size, [pages, size](QPainter& p) { pages->PaintPage(p, 1, QRectF(QPointF(0, 0), QSizeF(size))); });
    QStringList texts;
    const QRegularExpression item(QStringLiteral(">([^<>]+)</text>"));
    for (auto it = item.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        texts << it.next().captured(1).trimmed();
    EXPECT_TRUE(texts.contains(QStringLiteral("PROJEKT: Bez nazwy"))) << texts.join(u'|').left(300).toStdString();
    form->Task()->SetModified(false);
    form->close();
}

// Guards the mend: the report shown while the task was saved kept "PROJEKT:
// Bez nazwy" until its tab was left and shown again.
TEST_F(ZHRWindow, TheShownReportNamesTheProjectOnceTheTaskIsSaved)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    form->PageControl->setCurrentIndex(4);
    const auto firstPage = [form] {
        TQRPrinter* pages = form->Raport->Raport()->QRPrinter();
        const QSize size(4961, 7016);
        const QByteArray svg = ChartToSvg(
            size, [pages, size](QPainter& p) { pages->PaintPage(p, 1, QRectF(QPointF(0, 0), QSizeF(size))); });
        QStringList texts;
        const QRegularExpression item(QStringLiteral(">([^<>]+)</text>"));
        for (auto it = item.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
            texts << it.next().captured(1).trimmed();
        return texts;
    };
    ASSERT_NE(form->Raport->Raport(), nullptr);
    ASSERT_TRUE(firstPage().contains(QStringLiteral("PROJEKT: Bez nazwy")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zestaw.tbz"));
    AnswerFileDialog(file);
    form->Zapisz();
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_EQ(form->PageControl->currentIndex(), 4);
    EXPECT_TRUE(firstPage().contains(QStringLiteral("PROJEKT: zestaw.tbz"))) << firstPage().join(u'|').left(300).toStdString();
    form->close();
}

// Guards the mend: the window used to close silently, dropping the hours
// typed into its editors.
TEST_F(ZHRWindow, ClosingAfterHoursTypedInRozbiorAsksAndCancelKeepsTheWindow)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    task->SetModified(false);
    TZHRPkForm* rozbior = form->Dane->OpenEditor(QStringLiteral("Rozbiór"));
    ASSERT_NE(rozbior, nullptr);
    rozbior->Grid->item(7, 1)->setText(QStringLiteral("4"));
    ASSERT_TRUE(task->Modified());
    QPointer<QMdiSubWindow> frame = form->MdiSubWindow();
    TModalAnswers cancel({Press(QMessageBox::Cancel)});
    frame->close();
    EXPECT_TRUE(cancel.AllGiven());
    EXPECT_EQ(cancel.Messages, QStringList{QStringLiteral("Zachować zmiany?")});
    ASSERT_TRUE(frame);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(task->Modified());
}

// Guards the mend: Hzt typed as 7,777 shows 7,78; saved with the focus
// still in it, the file held 7,777, but the window's close then asked
// "Zachować zmiany?" for a change nobody made, having taken 7,78 from the
// text. The save keeps 7,777 and closing asks nothing.
TEST_F(ZHRWindow, ASaveWithTheFocusInHztKeepsItsValueAndClosingAsksNothing)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    QApplication::setActiveWindow(form->window());
    QLineEdit* hzt = form->Dane->HztEd;
    hzt->setFocus(Qt::MouseFocusReason);
    hzt->selectAll();
    QTest::keyClicks(hzt, FormatFloat(QStringLiteral("0.000"), 7.777));
    QTest::keyClick(hzt, Qt::Key_Tab);
    ASSERT_DOUBLE_EQ(task->GetHzt(), 7.777);
    form->RefreshView(); // as "Otwórz" shows it
    QTest::mouseClick(hzt, Qt::LeftButton);
    hzt->setFocus(Qt::MouseFocusReason);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zorv.tbz"));
    AnswerFileDialog(file);
    form->Zapisz();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_DOUBLE_EQ(task->GetHzt(), 7.777);
    EXPECT_FALSE(task->Modified());
    QPointer<QMdiSubWindow> frame = form->MdiSubWindow();
    TModalAnswers none({});
    frame->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(none.Messages.isEmpty()) << none.Messages.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(task->GetHzt(), 7.777);
}

// Guards the mend: a ZORV set saved and opened again searched anew, and
// Ctrl+F4 closed it without a question: the new list was lost.
TEST_F(ZHRWindow, ASearchAfterOtworzIsAChangeAClosingAsksAbout)
{
    TZHRZadForm* made = OpenOnSampleDay();
    ASSERT_NE(made, nullptr);
    QDir(ProgramDir).mkpath(QStringLiteral("Archiwum"));
    made->Task()->SaveToFile(ProgramDir + QStringLiteral("Archiwum/szukaj.tbz"));
    CloseTaskWindows(window);
    auto* form = qobject_cast<TZHRZadForm*>(OpenThroughOtworz(window, QStringLiteral("szukaj.tbz")));
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->HasUnsavedChanges());
    form->PageControl->setCurrentIndex(1);
    form->Dobor->SzukajBtn->click();
    ASSERT_GT(form->Task()->GetPompaCount(), 0);
    QPointer<QMdiSubWindow> frame = form->MdiSubWindow();
    TModalAnswers cancel({Press(QMessageBox::Cancel)});
    frame->close();
    EXPECT_TRUE(cancel.AllGiven());
    EXPECT_EQ(cancel.Messages, QStringList{QStringLiteral("Zachować zmiany?")});
    EXPECT_TRUE(frame);
}

// Guards the mend: the VELM set gave its pipelines the set's flow at every
// opening of "Opory ssania" or "Opory tłocz.", so a look at them was a
// change a close asked about.
TEST_F(ZHRWindow, VelmPipelinesLookedAtLeaveTheReopenedTaskUnchanged)
{
    auto* made = Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM"));
    ASSERT_NE(made, nullptr);
    SetSampleDay(*made->Task());
    QDir(ProgramDir).mkpath(QStringLiteral("Archiwum"));
    made->Task()->SaveToFile(ProgramDir + QStringLiteral("Archiwum/opory.tbz"));
    CloseTaskWindows(window);
    auto* form = qobject_cast<TZHRVelmZadForm*>(OpenThroughOtworz(window, QStringLiteral("opory.tbz")));
    ASSERT_NE(form, nullptr);
    for (const char* button : {"Opory ssania", "Opory tłocz."}) {
        SCOPED_TRACE(button);
        QTest::mouseClick(form->Dane->ButtonOf(QString::fromUtf8(button)), Qt::LeftButton);
        auto* pipeline = qobject_cast<TZadForm*>(window->ActiveChildForm());
        ASSERT_TRUE(pipeline && pipeline != form);
        pipeline->MdiSubWindow()->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->HasUnsavedChanges());
    }
}

// Guards the mends: the pressure sets' pipeline windows showed an empty
// liquid box where a pipeline of its own shows "Woda", and Esc left them
// open. Each shows the set's water and closes on Esc as its "OK" does.
TEST_F(ZHRWindow, PipelineWindowsShowTheSetsWaterAndCloseOnEsc)
{
    for (const char* entry : {"Zestaw hydroforowy  - ZORV", "Zestaw hydroforowy - VELM"}) {
        auto* form = Open<TZHRZadForm>(QString::fromUtf8(entry));
        ASSERT_NE(form, nullptr) << entry;
        for (const char* button : {"Opory ssania", "Opory tłocz."}) {
            SCOPED_TRACE(std::string(entry) + ' ' + button);
            QTest::mouseClick(form->Dane->ButtonOf(QString::fromUtf8(button)), Qt::LeftButton);
            QCoreApplication::processEvents();
            auto* pipeline = qobject_cast<TRura*>(window->ActiveChildForm());
            ASSERT_TRUE(pipeline && pipeline->MdiSubWindow());
            EXPECT_EQ(pipeline->CieczCombo->currentText(), QStringLiteral("Woda"));
            QWidget* focused = pipeline->focusWidget();
            QTest::keyClick(focused ? focused : pipeline, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_FALSE(pipeline->MdiSubWindow()->isVisible());
            EXPECT_TRUE(form->MdiSubWindow()->isVisible());
        }
        CloseTaskWindows(window);
    }
}

TEST_F(ZHRWindow, NanAndInfinityInTheHeightsAndHourTablesAreRefused)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    ASSERT_NE(task, nullptr);
    Type(form->Dane->HzsEd, QStringLiteral("2,5"));
    Type(form->Dane->HztEd, QStringLiteral("12"));
    TZHRPkForm* pks = form->Dane->OpenEditor(QStringLiteral("Ciśnienie Pks"));
    ASSERT_NE(pks, nullptr);
    pks->Grid->item(0, 1)->setText(QStringLiteral("0.3"));
    const double pks1 = task->Pks(1);
    TModalAnswers refusals({}); // each refusal's message closed
    for (const QString& text : NonFiniteTexts()) {
        Type(form->Dane->HzsEd, text);
        Type(form->Dane->HztEd, text);
        pks->Grid->item(0, 1)->setText(text);
        EXPECT_DOUBLE_EQ(task->GetHzs(), 2.5) << text.toStdString();
        EXPECT_DOUBLE_EQ(task->GetHzt(), 12) << text.toStdString();
        EXPECT_DOUBLE_EQ(task->Pks(1), pks1) << text.toStdString();
        EXPECT_EQ(Cell(pks->Grid, 0, 1), UserNumber("0.3000"));
    }
    EXPECT_EQ(refusals.Messages.size(), 3 * NonFiniteTexts().size());
}

TEST_F(ZHRWindow, ReportWithoutSetsAndBeforeTheCalculation)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    SetSampleDay(*task);
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("bez.pdf"));
    PrintToFile(form, empty);
    const QString noSets = PdfText(empty);
    EXPECT_TRUE(noSets.contains(QStringLiteral("Godz.")));
    EXPECT_TRUE(noSets.contains(QStringLiteral("Geometryczna wysokość tłoczenia Hzt")));
    EXPECT_FALSE(noSets.contains(QStringLiteral("Dobrane zestawy hydroforowe")));

    form->Dobor->Szukaj();
    ASSERT_GT(task->GetPompaCount(), 0);
    form->ClearRaport();
    const QString before = dir.filePath(QStringLiteral("przed.pdf"));
    PrintToFile(form, before);
    const QString text = PdfText(before);
    EXPECT_TRUE(text.contains(QStringLiteral("Dobrane zestawy hydroforowe")));
    EXPECT_TRUE(text.contains(QStringLiteral("Falownik")));
    EXPECT_TRUE(text.contains(UserNumber("0.000")));
    EXPECT_FALSE(text.contains(QStringLiteral("Kaskada")));
}

// The set table was ten text boxes side by side: a long set name wrapped
// in its box while the other boxes stayed one line, so every later name
// stood beside another set's count, control and figures. The list's
// heading was a band of its own and stayed at the foot of the page the
// list left.
TEST_F(ZHRWindow, ReportKeepsEachLongSetNameBesideItsOwnFiguresUnderTheListsHeading)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    SetSampleDay(*task);
    form->Dobor->Szukaj();
    const int count = task->GetPompaCount();
    ASSERT_GT(count, 1);
    for (int k = 0; k < count; ++k)
        task->GetZHRPompa(k)->SetNazwa(
            QStringLiteral("%1. ZESTAW HYDROFOROWY Z POMPAMI WIELOSTOPNIOWYMI I FALOWNIKIEM").arg(k + 1, 2, 10, QChar(u'0')));
    form->ClearRaport();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("zestawy.pdf"));
    PrintToFile(form, pdf);
    const QString text = PdfText(pdf);
    for (int h = 1; h <= 24; ++h)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n *%1( +-?\\d+[.,]\\d{3}){8}").arg(h)))) << h;
    for (int k = 0; k < count; ++k) {
        const TZHRPompa* set = task->GetZHRPompa(k);
        const QRegularExpression row(QStringLiteral("\\n *%1\\. ZESTAW[^\\n]* %2 +(Falownik|Kaskada)")
                                         .arg(k + 1, 2, 10, QChar(u'0'))
                                         .arg(set->PumpCount));
        EXPECT_TRUE(text.contains(row)) << k << "\n" << text.toStdString();
    }
    const QStringList pages = text.split(u'\f');
    const auto page = [&pages](const QString& part) {
        for (int p = 0; p < pages.size(); ++p)
            if (pages[p].contains(part))
                return p;
        return -1;
    };
    EXPECT_GE(page(QStringLiteral("Dobrane zestawy hydroforowe")), 0);
    EXPECT_EQ(page(QStringLiteral("Dobrane zestawy hydroforowe")), page(QStringLiteral("01. ZESTAW")));
    task->SetModified(false);
    form->close();
}

TEST_F(ZHRWindow, WorkingFieldOfZeroFlowsStillHasARange)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    TZHRPolePracyForm* field = form->Dane->OpenPolePracy();
    ASSERT_NE(field, nullptr);
    EXPECT_GE(field->Diagram->GetMaxXR(), 0.99);
    EXPECT_GE(field->HFun->GetMaxYR(), 0.99);
}

// Pixels between a value and the top of its scale of full, on a plot of
// that many pixels.
double RoomBelowTheTop(double value, double full, int pixels)
{
    return (full - value) / full * pixels;
}

// The duty-point markers: the working field's at least 3 px across, the
// oscilloscope's circle of radius 4 drawn with a 3 px pen.
constexpr double kFieldMarkerPx = 3;
constexpr double kOscMarkerPx = 4 + 1.5;

// The round step (1, 2, 4, 5 or 8 times a power of ten) below step.
double PreviousRoundStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    double previous = 0.8; // below 1: 8 of the power below
    for (const double m : {1.0, 2.0, 4.0, 5.0, 8.0})
        if (m < mantissa - 1e-9)
            previous = m;
    return previous * power;
}

// A full scale of round steps, the least that holds a point at value with
// its marker on a plot of that many pixels (the set's shut-off head and
// largest flow gave 0..100 for a day of 14 m3/h and 40.6 m).
void ExpectLeastScaleHolding(double scale, double value, int divisions, int pixels, const char* what)
{
    int decimals = 0;
    const double step = CalcScaleStep(divisions, decimals, scale);
    EXPECT_NEAR(divisions * step, scale, 1e-9 * scale) << what << ": round steps";
    EXPECT_GE(RoomBelowTheTop(value, scale, pixels), kOscMarkerPx) << what;
    EXPECT_LT(RoomBelowTheTop(value, divisions * PreviousRoundStep(step), pixels), kOscMarkerPx)
        << what << ": " << scale << " for " << value;
}

TEST_F(ZHRWindow, DutyPointsOfTheWorkingFieldAndOscilloscopeStayBelowTheTopEdge)
{
    TZHRZadForm* form = OpenOnSampleDay();
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    // The day's highest head a round 40 m: a scale of round steps would end
    // exactly there, with the highest duty point on its top edge.
    task->SetHzt(40 - task->MaxHead());
    ASSERT_NEAR(task->MaxHead(), 40, 1e-9);
    form->RefreshView();
    TZHRPolePracyForm* field = form->Dane->OpenPolePracy();
    ASSERT_NE(field, nullptr);
    field->RefreshView();
    const QRect plot = field->Diagram->GridClientRect(field->Diagram->size());
    EXPECT_GE(RoomBelowTheTop(task->MaxHead(), field->HFun->GetMaxYR(), plot.height()), kFieldMarkerPx);
    for (int hour = 1; hour <= 24; ++hour) {
        EXPECT_GE(RoomBelowTheTop(task->GetHw(hour), field->HFun->GetMaxYR(), plot.height()), kFieldMarkerPx) << hour;
        EXPECT_GE(RoomBelowTheTop(task->Qs(hour), field->Diagram->GetMaxXR(), plot.width()), kFieldMarkerPx) << hour;
    }

    TZHROscForm* osc = ChooseASetAndOpenTheOscilloscope(form);
    ASSERT_NE(osc, nullptr);
    TZHROscView* view = osc->View;
    form->Symulacja->StartBtn->click();
    EXPECT_GE(RoomBelowTheTop(task->MaxHead(), view->HScale, view->height()), kOscMarkerPx);
    for (int i = 0; i < 288; ++i) {
        task->Symulator()->Step();
        const TZHRZadSymSnapshot& s = task->Symulator()->Snapshots.back();
        EXPECT_GE(RoomBelowTheTop(s.H, view->HScale, view->height()), kOscMarkerPx) << s.Time << " h";
        EXPECT_GE(RoomBelowTheTop(s.Q, view->QScale, view->width()), kOscMarkerPx) << s.Time << " h";
    }
    form->Symulacja->StopBtn->click();
}

// Guards the mend: the oscilloscope opened under "Pole pracy układu", and
// that window, turned to, covered the recorders. The monitor and the
// oscilloscope come forward when opened and whenever another window opened
// from the task window does; never above other programs' windows.
TEST_F(ZHRWindow, MonitorAndOscilloscopeStayOverTheTaskWindowsOtherWindows)
{
    const auto [form, field, osc, monitor] = OpenTheRecordersOverTheField();
    ASSERT_TRUE(form && field && osc && monitor);
    EXPECT_EQ(QApplication::activeWindow(), monitor);
    for (QWidget* recorder : {static_cast<QWidget*>(osc), static_cast<QWidget*>(monitor)})
        EXPECT_FALSE(recorder->windowFlags() & Qt::WindowStaysOnTopHint);
    const TRaiseOrder raises({field, osc, monitor});
    field->raise();
    QApplication::setActiveWindow(field);
    QCoreApplication::processEvents();
    ASSERT_FALSE(raises.Order.isEmpty());
    EXPECT_EQ(raises.Order.first(), field);
    const QList<QObject*> last = raises.Order.mid(raises.Order.size() - 2);
    EXPECT_TRUE(last.contains(osc) && last.contains(monitor)) << raises.Order.size();
}

// Guards the mend: outside manual control the three inputs hid their up-down
// buttons. They show them, disabled: read-only, a step leaves the value.
TEST_F(ZHRWindow, AutomaticCycleShowsTheInputsUpDownButtonsDisabled)
{
    TZHRZadForm* form = OpenOnSampleDay();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(ChooseASetAndOpenTheOscilloscope(form), nullptr);
    ASSERT_TRUE(form->Symulacja->AutoBtn->isChecked());
    for (QDoubleSpinBox* edit : {form->Symulacja->QwEd, form->Symulacja->PksEd, form->Symulacja->PktEd}) {
        EXPECT_TRUE(edit->isVisible()) << edit->objectName().toStdString();
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
        EXPECT_EQ(edit->buttonSymbols(), QAbstractSpinBox::UpDownArrows) << edit->objectName().toStdString();
        const double before = edit->value();
        QTest::keyClick(edit, Qt::Key_Up);
        EXPECT_DOUBLE_EQ(edit->value(), before) << edit->objectName().toStdString();
    }
}

// Guards the mend: a question or the print dialog opened with the monitor
// and the oscilloscope up came out under them (they were raised over every
// window activated). A modal window stays in front: turning to it, or to the
// task window's other windows behind it, raises it and not the recorders.
TEST_F(ZHRWindow, AModalWindowStaysInFrontOfTheMonitorAndTheOscilloscope)
{
    const auto [form, field, osc, monitor] = OpenTheRecordersOverTheField();
    ASSERT_TRUE(form && field && osc && monitor);
    QDialog question(form);
    question.setWindowModality(Qt::ApplicationModal);
    const TRaiseOrder raises({&question, field, osc, monitor});
    question.show();
    QApplication::setActiveWindow(&question);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(field);
    QCoreApplication::processEvents();
    ASSERT_FALSE(raises.Order.isEmpty());
    EXPECT_EQ(raises.Order.last(), &question);
    EXPECT_FALSE(raises.Order.contains(osc)) << raises.Order.size();
    EXPECT_FALSE(raises.Order.contains(monitor)) << raises.Order.size();
    question.close();
}

// Guards the mend: "Start" was disabled while the day ran, so a running day
// could not be started again from midnight. It stays enabled, and a second
// start runs the day again from 00:00.
TEST_F(ZHRWindow, StartStaysEnabledWhileTheDayRunsAndStartsItAgain)
{
    TZHRZadForm* form = OpenOnSampleDay();
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    ASSERT_NE(ChooseASetAndOpenTheOscilloscope(form), nullptr);
    form->Symulacja->StartBtn->click();
    for (int i = 0; i < 9; ++i)
        task->Symulator()->Step();
    ASSERT_EQ(form->Symulacja->ZegarLab->text(), QStringLiteral("00:45"));
    EXPECT_EQ(task->GetPodStan(), zhrsSymulacja);
    EXPECT_TRUE(form->Symulacja->StartBtn->isEnabled());
    EXPECT_TRUE(form->Symulacja->StopBtn->isEnabled());
    form->Symulacja->StartBtn->click();
    EXPECT_EQ(task->GetPodStan(), zhrsSymulacja);
    EXPECT_NEAR(task->Symulator()->Time, 0, 1e-9);
    task->Symulator()->Step();
    EXPECT_EQ(form->Symulacja->ZegarLab->text(), QStringLiteral("00:05"));
    EXPECT_TRUE(form->Symulacja->StartBtn->isEnabled());
    form->Symulacja->StopBtn->click();
    EXPECT_EQ(task->GetPodStan(), zhrsSymulStop);
}

// The scales of a diagram whose titles stand beside it in the window.
void ExpectReadableScales(TDiagram* diagram)
{
    const QSize size = diagram->size();
    const auto texts = PaintedTexts(size, [&](QPainter& p) { diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
    const QRectF frame = diagram->GridClientRect(size);
    ExpectReadableScale(BottomScale(texts, frame), frame, TAxisEdge::Bottom);
    ExpectReadableScale(LeftScale(texts, frame), frame, TAxisEdge::Left);
}

// The oscilloscope's scales readable, each text on its grid line: the
// flows centred under theirs, the heads level with theirs.
void ExpectOscilloscopeScalesOnTheirGridLines(TZHROscForm* osc)
{
    const QRectF box = osc->View->geometry();
    const auto texts = PaintedTexts(osc->Panel->size(), [&](QPainter& p) { osc->Panel->PaintScales(p); });
    ExpectReadableChart(texts, box, {QStringLiteral("H[m]"), QStringLiteral("Q[m3/h]")});
    const int n = osc->View->Divisions;
    const auto flows = BottomScale(texts, box), heads = LeftScale(texts, box);
    ASSERT_EQ(int(flows.size()), n + 1);
    ASSERT_EQ(int(heads.size()), n + 1);
    for (int i = 0; i <= n; ++i) {
        EXPECT_NEAR(flows[size_t(i)].Rect.center().x(), box.left() + box.width() * i / n, 1) << i;
        EXPECT_NEAR(heads[size_t(i)].Rect.center().y(), box.bottom() + 1 - box.height() * i / n, 1.5) << i;
        double flow = -1, head = -1;
        EXPECT_TRUE(TryStrToFloatTyped(QString(flows[size_t(i)].Text), flow)) << i;
        EXPECT_TRUE(TryStrToFloatTyped(QString(heads[size_t(i)].Text), head)) << i;
        EXPECT_NEAR(flow, i * osc->View->QScale / n, 1e-9) << i;
        EXPECT_NEAR(head, i * osc->View->HScale / n, 1e-9) << i;
    }
}

TEST_F(ZHRWindow, ChartsShowReadableScalesAndTheOscilloscopesStandOnItsGridLines)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    SetSampleDay(*task);
    form->RefreshView();
    for (const QString& b : {QStringLiteral("Ciśnienie Pks"), QStringLiteral("Ciśnienie Pkt"),
                             QStringLiteral("Rozbiór"), QStringLiteral("Wysokość ssania"),
                             QStringLiteral("Wysokość tłoczenia"), QStringLiteral("Wysokość podnoszenia")}) {
        SCOPED_TRACE(b.toStdString());
        TZHRPkForm* editor = form->Dane->OpenEditor(b);
        ASSERT_NE(editor, nullptr);
        ExpectReadableScales(editor->RozbiorDiag);
    }
    TZHRPolePracyForm* field = form->Dane->OpenPolePracy();
    ASSERT_NE(field, nullptr);
    field->RefreshView();
    {
        SCOPED_TRACE("Pole pracy");
        ExpectReadableScales(field->Diagram);
    }
    TZHROscForm* osc = ChooseASetAndOpenTheOscilloscope(form);
    ASSERT_NE(osc, nullptr);
    QCoreApplication::processEvents();
    SCOPED_TRACE("Oscyloskop");
    ExpectOscilloscopeScalesOnTheirGridLines(osc);
}

// Guards the mend: the hourly editors' plots stood on white and their head
// and flow scales read whole numbers. The plot is aqua and the scale has
// one decimal, more only where its steps need them (pressures in MPa).
TEST_F(ZHRWindow, HourlyEditorsPlotOnAquaWithOneDecimalOnTheirScale)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    SetSampleDay(*form->Task());
    form->RefreshView();
    const QString comma = FormatFloat(QStringLiteral("0.0"), 0.5).mid(1, 1);
    const struct {
        const char* button;
        bool pressure;
    } editors[] = {{"Ciśnienie Pks", true},    {"Ciśnienie Pkt", true},       {"Rozbiór", false},
                   {"Wysokość ssania", false}, {"Wysokość tłoczenia", false}, {"Wysokość podnoszenia", false}};
    for (const auto& e : editors) {
        SCOPED_TRACE(e.button);
        TZHRPkForm* editor = form->Dane->OpenEditor(QString::fromUtf8(e.button));
        ASSERT_NE(editor, nullptr);
        TDiagram* diagram = editor->RozbiorDiag;
        const QSize size = diagram->size();
        const QRect frame = diagram->GridClientRect(size);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            diagram->PaintTo(p, QRect(QPoint(0, 0), size), false);
        }
        int aqua = 0, all = 0;
        for (int y = frame.top() + 2; y < frame.bottom() - 2; y += 3)
            for (int x = frame.left() + 2; x < frame.right() - 2; x += 3, ++all)
                aqua += image.pixelColor(x, y) == QColor(Qt::cyan);
        EXPECT_GT(aqua, all * 3 / 4) << "plot background";
        const auto texts = PaintedTexts(size, [&](QPainter& p) { diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
        const auto scale = LeftScale(texts, QRectF(frame));
        ASSERT_GE(scale.size(), 2u);
        for (const TPaintedText& t : scale) {
            const qsizetype at = t.Text.indexOf(comma);
            ASSERT_GE(at, 0) << t.Text.toStdString();
            const qsizetype decimals = t.Text.size() - at - 1;
            if (e.pressure)
                EXPECT_GE(decimals, 1) << t.Text.toStdString();
            else
                EXPECT_EQ(decimals, 1) << t.Text.toStdString();
        }
    }
}

// Guards the mend: the hourly editors wrote their Y caption across the top
// of the diagram. It stands upright left of the plot, read from bottom to
// top, whole.
TEST_F(ZHRWindow, HourlyEditorsWriteTheirYCaptionUpwardsBesideThePlot)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    SetSampleDay(*form->Task());
    form->RefreshView();
    const struct {
        const char* button;
        const char* caption;
    } editors[] = {{"Ciśnienie Pks", "Ciśnienie kolektora ssawnego    Pks [MPa]"},
                   {"Ciśnienie Pkt", "Ciśnienie kolektora tłocznego  Pkt [MPa]"},
                   {"Rozbiór", "Rozbiór      Q [m3/h]"},
                   {"Wysokość ssania", "Wysokość ssania   Hs [m]"},
                   {"Wysokość tłoczenia", "Wysokość tłoczenia   Ht [m]"},
                   {"Wysokość podnoszenia", "Wysokość podnoszenia   H [m]"}};
    for (const auto& e : editors) {
        SCOPED_TRACE(e.button);
        TZHRPkForm* editor = form->Dane->OpenEditor(QString::fromUtf8(e.button));
        ASSERT_NE(editor, nullptr);
        QCoreApplication::processEvents();
        TRotatedCaption* caption = editor->YCaptionLab;
        EXPECT_EQ(caption->text(), QString::fromUtf8(e.caption));
        const QRect at(caption->mapTo(editor, QPoint(0, 0)), caption->size());
        const QRect plot(editor->RozbiorDiag->mapTo(editor, QPoint(0, 0)), editor->RozbiorDiag->size());
        EXPECT_LE(at.right(), plot.left());
        EXPECT_TRUE(at.top() < plot.center().y() && plot.center().y() < at.bottom());
        EXPECT_GE(caption->height(), caption->fontMetrics().horizontalAdvance(caption->text()));
        // The ink stands upright: taller than wide.
        QImage image(caption->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        caption->render(&image);
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GT(ink.height(), 3 * ink.width());
    }
}

TEST_F(ZHRWindow, VelmOscilloscopeOfFiveDivisionsWritesItsSixTextsOnItsGridLines)
{
    auto* form = Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM"));
    ASSERT_NE(form, nullptr);
    SetSampleDay(*form->Task());
    form->PageControl->setCurrentWidget(form->Symulacja);
    form->Oscyloskop->RefreshView();
    QCoreApplication::processEvents();
    ExpectOscilloscopeScalesOnTheirGridLines(form->Oscyloskop);
    // Five round steps of the day's largest flow and head, each axis its own.
    const TZHROscView* view = form->Oscyloskop->View;
    ExpectLeastScaleHolding(view->QScale, form->Task()->MaxQ(), 5, view->width(), "Q");
    ExpectLeastScaleHolding(view->HScale, form->Task()->MaxHead(), 5, view->height(), "H");
}

// The first and last rows of the Velm source's colour on the "Dane"
// schematic; (-1, -1) when it is not drawn.
std::pair<int, int> SourceRows(QWidget* view)
{
    const QImage image = view->grab().toImage();
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 4; ++x)
            if (image.pixelColor(x, y) == QColor(85, 107, 47)) {
                first = first < 0 ? y : first;
                last = y;
            }
    return {first, last};
}

namespace {

// Where a control of the Zorv "Dane" tab stands against the drawing's parts.
enum class TBeside { SuctionSide, DischargeSide, Level, AbovePumps, BelowPumps };

bool StandsBeside(const QRect& r, TBeside side, const TZHRSchematPlaces& z)
{
    switch (side) {
    case TBeside::SuctionSide:   // left of the source wherever it stands, about the collector's level
        return r.right() < z.SourceRange.left() && std::abs(r.center().y() - z.SuctionEnd.y()) <= 50;
    case TBeside::DischargeSide: // right of the consumer's building, from its top down
        return r.left() > z.Building.right() && r.left() <= z.Building.right() + 20 && r.top() >= z.Building.top()
               && r.top() < z.Building.bottom() + 60;
    case TBeside::Level:         // right of the last pump, at the suction collector
        return r.left() > z.PumpX(z.Pumps - 1) + 10 && std::abs(r.center().y() - z.SuctionEnd.y()) <= 1;
    case TBeside::AbovePumps:
        return r.bottom() < std::min(z.Building.top(), z.ControlBox.top());
    case TBeside::BelowPumps:
        return r.top() > z.Lowest();
    }
    return false;
}

// The drawing alone, without the controls on it.
QImage DrawingUnder(QWidget* view)
{
    const QList<QWidget*> controls = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : controls)
        w->hide();
    const QImage image = view->grab().toImage();
    for (QWidget* w : controls)
        w->show();
    return image;
}

bool AllWhite(const QImage& image, const QRect& r)
{
    for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

} // namespace

// Every control of the Zorv "Dane" tab stands on the drawing beside the part
// it belongs to, clear of the drawing's lines and of the other controls,
// each edit behind its caption with its unit; as the chosen set has one,
// three or twelve pumps, the controls follow the drawing (the suction
// branches step further left with each pump) and the window shows the whole
// without scrolling.
TEST_F(ZHRWindow, ZorvDaneControlsStandOnTheDrawingBesideTheirPartsForEveryPumpCount)
{
    TUserScreenSize screen(window);
    TZHRZadForm* form = OpenOnSampleDay();
    ASSERT_NE(form, nullptr);
    TZHRDaneTab* dane = form->Dane;
    form->PageControl->setCurrentIndex(1);
    form->Dobor->Szukaj();
    ASSERT_GT(form->Task()->GetPompaCount(), 0);
    TZHRPompa* set = form->Task()->GetZHRPompa(0);
    const struct {
        const char* name;
        TBeside side;
    } controls[] = {
        {"Ciśnienie Pks", TBeside::SuctionSide},          {"Opory ssania", TBeside::SuctionSide},
        {"Hzs [m]", TBeside::SuctionSide},                {"Ciśnienie Pkt", TBeside::DischargeSide},
        {"Opory tłocz.", TBeside::DischargeSide},         {"Rozbiór", TBeside::DischargeSide},
        {"Hzt [m]", TBeside::DischargeSide},              {"Hz max [m]", TBeside::DischargeSide},
        {"Poziom 0,00", TBeside::Level},                  {"Wysokość tłoczenia", TBeside::AbovePumps},
        {"Wysokość podnoszenia", TBeside::AbovePumps},    {"Wysokość ssania", TBeside::BelowPumps},
        {"Pole pracy układu", TBeside::BelowPumps},
    };
    const QList<QPair<QLineEdit*, QString>> captions{
        {dane->HzsEd, QStringLiteral("Hzs [m]")}, {dane->HztEd, QStringLiteral("Hzt [m]")},
        {dane->HzMaxEd, QStringLiteral("Hz max [m]")}};
    const auto find = [dane](const QString& name) -> QWidget* {
        for (QWidget* w : dane->findChildren<QWidget*>())
            if (w->objectName() == name || (qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->text() == name))
                return w;
        return nullptr;
    };
    int suctionFromFirstPump[3] = {};
    const int pumps[] = {0, 1, 12};   // 0: none chosen, the drawing shows three
    for (int i = 0; i < 3; ++i) {
        // Chosen on "Wybór sterowania", then "Dane" shown.
        form->PageControl->setCurrentIndex(2);
        form->Task()->SetSymPompa(pumps[i] ? set : nullptr);
        if (pumps[i])
            set->GetZestCharData()->TotalCount = pumps[i];
        form->RefreshView();
        form->PageControl->setCurrentIndex(0);
        for (int round = 0; round < 3; ++round)   // the layouts, then the window's new size
            QCoreApplication::processEvents();
        const TZHRSchematState state = ZHRSchematState(*form->Task(), false);
        ASSERT_EQ(state.Pumps, pumps[i] ? pumps[i] : 3);
        const TZHRSchematPlaces z = ZHRSchematPlaces(dane->SchematOrigin(), state);
        suctionFromFirstPump[i] = dane->ButtonOf(QStringLiteral("Ciśnienie Pks"))->x() - z.PumpX(0);
        EXPECT_TRUE(dane->Schemat->rect().contains(z.Bounds())) << state.Pumps;
        EXPECT_TRUE(dane->rect().contains(dane->Schemat->geometry())) << state.Pumps;
        const QImage drawing = DrawingUnder(dane->Schemat);
        QList<QRect> taken;
        for (const auto& c : controls) {
            const QString name = QString::fromUtf8(c.name);
            QWidget* w = find(name);
            ASSERT_NE(w, nullptr) << c.name;
            const QRect r = w->geometry();
            EXPECT_EQ(w->parentWidget(), dane->Schemat) << c.name;
            EXPECT_TRUE(w->isVisible()) << c.name;
            EXPECT_TRUE(dane->Schemat->rect().contains(r)) << c.name << ' ' << state.Pumps;
            EXPECT_TRUE(StandsBeside(r, c.side, z)) << c.name << ' ' << state.Pumps;
            EXPECT_TRUE(AllWhite(drawing, r.adjusted(-2, -2, 2, 2))) << c.name << " over a line, " << state.Pumps;
            for (const QRect& other : std::as_const(taken))
                EXPECT_FALSE(other.intersects(r)) << c.name << ' ' << state.Pumps;
            taken << r;
        }
        for (const auto& [edit, caption] : captions) {
            auto* label = qobject_cast<QLabel*>(find(caption));
            ASSERT_NE(label, nullptr) << caption.toStdString();
            EXPECT_EQ(label->buddy(), edit);
            EXPECT_EQ(label->geometry().center().y(), edit->geometry().center().y()) << caption.toStdString();
            EXPECT_LE(label->geometry().right(), edit->x()) << caption.toStdString();
            EXPECT_GE(label->geometry().right(), edit->x() - 8) << caption.toStdString();
            const QRect r = edit->geometry();
            EXPECT_EQ(edit->parentWidget(), dane->Schemat) << caption.toStdString();
            EXPECT_TRUE(dane->Schemat->rect().contains(r)) << caption.toStdString() << ' ' << state.Pumps;
            EXPECT_TRUE(AllWhite(drawing, r.adjusted(-2, -2, 2, 2))) << caption.toStdString() << " over a line";
            for (const QRect& other : std::as_const(taken))
                EXPECT_FALSE(other.intersects(r)) << caption.toStdString() << ' ' << state.Pumps;
            taken << r;
        }
    }
    EXPECT_EQ(suctionFromFirstPump[0] - suctionFromFirstPump[1], -40) << "one pump: two branches fewer";
    EXPECT_EQ(suctionFromFirstPump[0] - suctionFromFirstPump[2], 180) << "twelve pumps: nine branches more";
}

// A typed Hzs moves the source: on a line rising 90 px above the suction
// collector, across the collector, hanging from a line 50 px below it.
TEST_F(ZHRWindow, VelmDaneMovesTheSuctionSourceWithHzs)
{
    auto* form = Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM"));
    ASSERT_NE(form, nullptr);
    form->PageControl->setCurrentIndex(0);
    form->Dane->Schemat->resize(560, 460);
    QCoreApplication::processEvents();
    std::pair<int, int> rows[3];
    const char* const heights[] = {"1.5", "0", "-2"};
    for (int i = 0; i < 3; ++i) {
        Type(form->Dane->HzsEd, QString::fromLatin1(heights[i]));
        rows[i] = SourceRows(form->Dane->Schemat);
        ASSERT_GE(rows[i].first, 0) << heights[i];
    }
    EXPECT_NEAR(form->Task()->GetHzs(), -2, 1e-12);
    const double collector = (rows[1].first + rows[1].second) / 2.0;
    EXPECT_NEAR(rows[0].second, collector - 90, 2) << "above: the source's bottom on the rising line";
    EXPECT_NEAR(rows[2].first, collector + 50, 2) << "below: its top on the falling line";
}

TEST_F(ZHRWindow, VelmRefusesASuctionHeadBelowTwoMetresThenSearches)
{
    auto* form = Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM"));
    ASSERT_NE(form, nullptr);
    auto* task = qobject_cast<TZHRVelmZad*>(form->Task());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(TZHRVelmRysunek(task).PumpCount(), 6);
    EXPECT_LE(form->Frame()->width(), 1600);
    EXPECT_LE(form->Frame()->height(), 1000);
    for (int i = 0; i < form->PageControl->count(); ++i) {
        form->PageControl->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QStringList clipped = ClippedTexts(form->PageControl->currentWidget());
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'|').toStdString();
    }
    form->PageControl->setCurrentIndex(0);
    bool hasNaplyw = false;
    for (QPushButton* b : form->Dane->findChildren<QPushButton*>())
        hasNaplyw = hasNaplyw || b->text() == QStringLiteral("Wysokość napływu");
    EXPECT_TRUE(hasNaplyw);

    // The suction-head view shows the least head, 2 m, even over an empty day.
    TZHRPkForm* hs = form->Dane->OpenEditor(QStringLiteral("Wysokość ssania"));
    ASSERT_NE(hs, nullptr);
    EXPECT_DOUBLE_EQ(hs->GetMaxY(), 2);
    EXPECT_EQ(form->Oscyloskop->View->Divisions, 5);

    SetSampleDay(*task);
    task->GetPks()->SetItem(7, 1.99);
    TModalAnswers answers({Press(QMessageBox::Ok)});
    form->Dobor->Szukaj();
    EXPECT_TRUE(answers.AllGiven());
    ASSERT_FALSE(answers.Messages.isEmpty());
    EXPECT_TRUE(answers.Messages.first().contains(QStringLiteral("Wysokość napływu miniejsza od 2 m")));
    EXPECT_EQ(task->State, zspsDane);

    task->GetPks()->SetItem(7, 2.0);
    task->GetPkt()->Fill(MPaToHead(0.6));
    form->Dobor->Szukaj();
    EXPECT_EQ(task->State, zspsWyniki);
    ASSERT_GT(task->GetPompaCount(), 0);

    // A chosen set simulated: the recorders inside the tab and one bar per pump.
    form->PageControl->setCurrentIndex(2);
    form->Wybor->ObliczBtn->click();
    ASSERT_EQ(task->GetPodStan(), zhrsPoliczone);
    form->Wybor->Grid->cellDoubleClicked(0, 1);
    TZHRPompa* set = task->GetSymPompa();
    ASSERT_NE(set, nullptr);
    form->PageControl->setCurrentIndex(3);
    form->Symulacja->StartBtn->click();
    for (int i = 0; i < 12; ++i)
        task->Symulator()->Step();
    EXPECT_EQ(form->Bars->Shown().size(), set->PumpCount);
    int running = 0;
    for (int h : form->Bars->Shown())
        running += h > 0;
    EXPECT_EQ(running, set->GetZestCharData()->ActiveCount);
    EXPECT_EQ(form->Monitor->View->Drawn(), 14);   // the Velm start steps at once
    form->Symulacja->StopBtn->click();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("velm.pdf"));
    PrintToFile(form, pdf);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("ZADANIE: Zestaw Hydroforowy-VELM")));
    form->Dane->Schemat->SaveSvg(dir.filePath(QStringLiteral("velm.svg")));
    EXPECT_TRUE(IsSvg(dir.filePath(QStringLiteral("velm.svg"))));
}

namespace {

// The Velm window with the sample day searched and the control calculated.
TZHRVelmZadForm* VelmCalculated(TZHRVelmZadForm* form)
{
    if (!form)
        return nullptr;
    TZHRZad* task = form->Task();
    SetSampleDay(*task);
    task->GetPkt()->Fill(MPaToHead(0.6));
    form->Dobor->Szukaj();
    form->PageControl->setCurrentIndex(2);
    form->Wybor->ObliczBtn->click();
    return task->GetPodStan() == zhrsPoliczone ? form : nullptr;
}

// The first row of the control grid holding a set of that control.
int RowOf(TZHRZadForm* form, bool cascade)
{
    for (int k = 0; k < form->Task()->GetPompaCount(); ++k)
        if (form->Task()->GetZHRPompa(k)->GetKaskada() == cascade)
            return k;
    return -1;
}

} // namespace

// "Dane" places two manometers and the dimension line of Hzt around the
// drawing; the suction side (the Pks manometer and its pointer line, the
// "Ciśnienie Pks" button, the Hzs edit and label) follows the source: 90 px
// up for a source above the collector, 50 px down for one below it.
TEST_F(ZHRWindow, VelmDaneSuctionSideMovesWithTheSource)
{
    TZHRVelmDaneTab* dane = OpenVelmDane();
    ASSERT_NE(dane, nullptr);
    auto* form = qobject_cast<TZHRVelmZadForm*>(window->ActiveChildForm());
    EXPECT_EQ(dane->findChildren<TManometr*>().size(), 2);
    for (QWidget* shape : {static_cast<QWidget*>(dane->PksManometr), static_cast<QWidget*>(dane->PktManometr),
                           static_cast<QWidget*>(dane->WymiarHzt)})
        EXPECT_TRUE(shape->isVisible());
    const QList<QWidget*> suction{dane->PksManometr, dane->PksLinia, dane->ButtonOf(QStringLiteral("Ciśnienie Pks")),
                                  dane->HzsEd, dane->HzsLab};
    const QList<QWidget*> fixed{dane->PktManometr, dane->WymiarHzt, dane->HztEd, dane->Schemat};
    const auto tops = [](const QList<QWidget*>& widgets) {
        QList<int> y;
        for (QWidget* w : widgets)
            y << w->y();
        return y;
    };
    Type(dane->HzsEd, QStringLiteral("0"));
    const QList<int> level = tops(suction), others = tops(fixed);
    const struct {
        const char* hzs;
        int shift;   // px down
    } cases[] = {{"1.5", -90}, {"-2", 50}, {"0", 0}};
    for (const auto& c : cases) {
        Type(dane->HzsEd, QString::fromLatin1(c.hzs));
        TZHRVelmRysunek drawing(form->Task());
        drawing.SetRect(VelmDrawingRect(dane->Schemat->rect()));
        EXPECT_EQ(dane->PksLinia->GetStartY(), dane->Schemat->y() + int(std::lround(drawing.SourceLevelY()))) << c.hzs;
        const QList<int> now = tops(suction);
        for (int i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i] - level[i], c.shift) << c.hzs << ' ' << suction[i]->metaObject()->className();
        EXPECT_EQ(tops(fixed), others) << c.hzs;
    }
}

namespace {

// The pixels a manometer draws, rendered alone on white.
int InkOf(TManometr& m)
{
    QImage image(m.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    m.render(&image, QPoint(), QRegion(), QWidget::DrawChildren); // without a background
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != QColor(Qt::white).rgb();
    return ink;
}

} // namespace

// Guards the mend: the "Dane" manometers were 24 px wide while their dial
// has a radius of 16 px, so 4 px of each dial were cut at both sides. Each
// draws what the same symbol draws with room to spare.
TEST_F(ZHRWindow, VelmDaneManometersShowTheirWholeDial)
{
    TZHRVelmDaneTab* dane = OpenVelmDane();
    ASSERT_NE(dane, nullptr);
    for (TManometr* m : {dane->PksManometr, dane->PktManometr}) {
        TManometr roomy;
        roomy.SetPedzelTla(Qt::NoBrush);
        roomy.resize(m->width() + 40, m->height());
        const int radius = roomy.Geometry().R;
        EXPECT_EQ(m->Geometry().R, radius);
        EXPECT_GT(m->width(), 2 * radius) << "the dial's width";
        EXPECT_EQ(InkOf(*m), InkOf(roomy)) << "ink cut off";
    }
}

// The gauge of the converter's speed stands over the converter pump's circle
// and shows only while a speed-controlled set is simulated or stopped; the
// name label reads the set's name and its control.
TEST_F(ZHRWindow, VelmSpeedGaugeOverTheConverterPumpOnlyInTheSimulation)
{
    TZHRVelmZadForm* form = VelmCalculated(Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM")));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    const int speed = RowOf(form, false), cascade = RowOf(form, true);
    ASSERT_GE(speed, 0);
    ASSERT_GE(cascade, 0);
    form->Wybor->Grid->cellDoubleClicked(speed, 1);
    form->PageControl->setCurrentIndex(3);
    QCoreApplication::processEvents();
    TZHRPompa* set = task->GetSymPompa();
    EXPECT_EQ(form->Symulacja->NazwaLab->text(), set->GetNazwa().trimmed() + QStringLiteral(" / Falownik"));
    EXPECT_FALSE(form->Symulacja->Predkosc->isVisible()) << "calculated, not simulated";

    form->Symulacja->StartBtn->click();
    for (int i = 0; i < 12; ++i)
        task->Symulator()->Step();
    const auto gaugeRect = [&] {
        TZHRVelmRysunek drawing(task);
        drawing.SetRect(VelmDrawingRect(form->Symulacja->Schemat->rect()));
        return drawing.GaugeRect().toAlignedRect();
    };
    EXPECT_TRUE(form->Symulacja->Predkosc->isVisible());
    EXPECT_EQ(form->Symulacja->Predkosc->parentWidget(), form->Symulacja->Schemat);
    EXPECT_EQ(form->Symulacja->Predkosc->geometry(), gaugeRect());
    form->Symulacja->StopBtn->click();
    EXPECT_EQ(task->GetPodStan(), zhrsSymulStop);
    EXPECT_TRUE(form->Symulacja->Predkosc->isVisible());
    form->Symulacja->Schemat->resize(form->Symulacja->Schemat->size() + QSize(40, 20));
    EXPECT_EQ(form->Symulacja->Predkosc->geometry(), gaugeRect());

    form->PageControl->setCurrentIndex(2);
    form->Wybor->Grid->cellDoubleClicked(cascade, 1);
    form->PageControl->setCurrentIndex(3);
    EXPECT_EQ(form->Symulacja->NazwaLab->text(),
              task->GetSymPompa()->GetNazwa().trimmed() + QStringLiteral(" / Kaskada"));
    EXPECT_FALSE(form->Symulacja->Predkosc->isVisible());
}

// The window opens at (1, 1), 720 x 490, or as large as its pages need to
// show every text whole, and no larger.
TEST_F(ZHRWindow, VelmWindowOpensAtItsPlaceAtTheSmallestSizeItsPagesNeed)
{
    auto* form = Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM"));
    ASSERT_NE(form, nullptr);
    const QRect frame = form->Frame()->geometry();
    EXPECT_EQ(frame.topLeft(), QPoint(1, 1));
    EXPECT_EQ(frame.size(), QSize(720, 490).expandedTo(form->Frame()->minimumSizeHint()));
    EXPECT_LE(frame.width(), 1600);
    EXPECT_LE(frame.height(), 1000);
    for (int i = 0; i < form->PageControl->count(); ++i) {
        form->PageControl->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QStringList clipped = ClippedTexts(form->PageControl->currentWidget());
        EXPECT_TRUE(clipped.isEmpty()) << form->PageControl->tabText(i).toStdString() << ": "
                                       << clipped.join(u'|').toStdString();
    }
}

namespace {

// The scale row of a monitor's step label: "1 dz =" left of it, its unit
// right of it.
QStringList ScaleRow(const QLabel* step)
{
    return {Beside(step, 0, -1), step->text(), Beside(step, 0, 1)};
}

} // namespace

// Guards the mends: the efficiency and the converter's speed had no scale
// label, each step stood after its unit and lost decimals past three. The
// monitor's scale rows read "1 dz =", the step in the general format with
// its own decimals, the unit; the 0..1 row 0.1.
TEST_F(ZHRWindow, MonitorScaleRowsReadTheStepBetweenOneDivisionAndItsUnit)
{
    TZHRZadForm* form = OpenOnSampleDay();
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    ASSERT_NE(ChooseASetAndOpenTheOscilloscope(form), nullptr);
    form->Symulacja->MonitorCB->setChecked(true);
    TZHRMonitorForm* monitor = form->Symulacja->Monitor;
    ASSERT_NE(monitor, nullptr);
    form->Symulacja->StartBtn->click();
    task->Symulator()->Step();
    const auto step = [](double max, double factor, int less) {
        int decimals = 0;
        const double s = CalcScaleStep(10, decimals, max) * factor;
        decimals = std::max(0, decimals - less);
        return FormatFloat(decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'#') : QStringLiteral("0"), s);
    };
    const struct {
        const QLabel* step;
        QString text;
        const char* unit;
    } rows[] = {
        {monitor->PressureStep, step(HeadToMPa(task->MaxPressure()), 1000, 3), "[kPa]"},
        {monitor->HeadStep, step(task->MaxHead(), 1, 0), "[m]"},
        {monitor->FlowStep, step(task->MaxQ(), 1, 0), "[m3/h]"},
        {monitor->PowerStep, step(task->GetSymPompa()->GetZestCharData()->GetPMax(), 1, 0), "[kW]"},
        {monitor->UnitStep, UserNumber("0.1"), "[-]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.unit);
        EXPECT_EQ(ScaleRow(r.step), (QStringList{QStringLiteral("1 dz ="), r.text, QString::fromUtf8(r.unit)}));
    }
    form->Symulacja->StopBtn->click();
}

// Guards the mends: the oscilloscope widened its scales during the run
// whenever a working point passed them; then it took the set's highest flow
// and head for its scales before the run, the trace squeezed into a corner.
// Its scales are round steps of the day's largest flow and head; one that a
// working point (its marker) would leave grows to hold it, and only then.
TEST_F(ZHRWindow, OscilloscopeScalesAreTheDaysAndGrowOnlyToHoldTheTrace)
{
    TZHRZadForm* form = OpenOnSampleDay();
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    TZHROscForm* osc = ChooseASetAndOpenTheOscilloscope(form);
    ASSERT_NE(osc, nullptr);
    TZHROscView* view = osc->View;
    ExpectLeastScaleHolding(view->QScale, task->MaxQ(), 10, view->width(), "Q");
    ExpectLeastScaleHolding(view->HScale, task->MaxHead(), 10, view->height(), "H");
    form->Symulacja->StartBtn->click();
    double reachedQ = task->MaxQ(), reachedH = task->MaxHead();
    for (int i = 0; i < 288; ++i) {
        const double qScale = view->QScale, hScale = view->HScale;
        task->Symulator()->Step();
        const TZHRZadSymSnapshot& s = task->Symulator()->Snapshots.back();
        reachedQ = std::max(reachedQ, s.Q);
        reachedH = std::max(reachedH, s.H);
        EXPECT_GE(RoomBelowTheTop(s.H, view->HScale, view->height()), kOscMarkerPx) << s.Time << " h";
        EXPECT_GE(RoomBelowTheTop(s.Q, view->QScale, view->width()), kOscMarkerPx) << s.Time << " h";
        if (RoomBelowTheTop(s.Q, qScale, view->width()) >= kOscMarkerPx)
            ASSERT_EQ(view->QScale, qScale) << s.Time << " h";
        if (RoomBelowTheTop(s.H, hScale, view->height()) >= kOscMarkerPx)
            ASSERT_EQ(view->HScale, hScale) << s.Time << " h";
    }
    ExpectLeastScaleHolding(view->QScale, reachedQ, 10, view->width(), "Q reached");
    ExpectLeastScaleHolding(view->HScale, reachedH, 10, view->height(), "H reached");
    form->Symulacja->StopBtn->click();
}

// The report's title stood on the foot of the maker's logo.
TEST_F(ZHRWindow, ReportTitleStandsClearOfTheMakersLogo)
{
    for (const QString& kind : {QStringLiteral("Zestaw hydroforowy  - ZORV"), QStringLiteral("Zestaw hydroforowy - VELM")}) {
        TZHRZadForm* form = kind.endsWith(QStringLiteral("ZORV")) ? Open<TZHRZadForm>(kind) : Open<TZHRVelmZadForm>(kind);
        ASSERT_NE(form, nullptr) << kind.toStdString();
        form->PageControl->setCurrentIndex(4);
        ASSERT_NE(form->Raport->Raport(), nullptr);
        const QImage page = RenderPage(*form->Raport->Raport()->QRPrinter(), 1);
        // Under the logo, from the page's top margin: the logo's rows of
        // ink, then white, then the title's.
        QList<bool> inked;
        for (int y = 40; y < 150; ++y)
            inked << !InkBox(page, QRect(38, y, 200, 1)).isEmpty();
        const int logoEnd = int(inked.indexOf(false, inked.indexOf(true)));
        ASSERT_GT(logoEnd, 0) << "no logo printed";
        EXPECT_GE(inked.indexOf(true, logoEnd) - logoEnd, 6) << kind.toStdString();
        form->Task()->SetModified(false);
        form->close();
    }
}

// Guards the mend: the Velm set's file does not store the stage of the
// control work, so a reopened task offered "Oblicz parametry sterowania"
// again, and each run added its cascade rows once more (2, 4, 8 rows),
// saved and printed so. Reopened through "Otwórz", the task is calculated
// as it was saved; a calculation run again keeps one row per set.
TEST_F(ZHRWindow, VelmControlCalculationReopensCalculatedAndRunTwiceKeepsItsRows)
{
    TZHRVelmZadForm* form = VelmCalculated(Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM")));
    ASSERT_NE(form, nullptr);
    const int rows = form->Task()->GetPompaCount();
    ASSERT_TRUE(form->Task()->HasCascadeVariants());
    EXPECT_FALSE(form->Wybor->ObliczBtn->isEnabled());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("velm.tbz"));
    AnswerFileDialog(file);
    form->Zapisz();
    ASSERT_TRUE(QFile::exists(file));
    CloseTaskWindows(window);

    auto* reopened = qobject_cast<TZHRVelmZadForm*>(OpenThroughOtworz(window, file));
    ASSERT_NE(reopened, nullptr);
    TZHRZad* task = reopened->Task();
    EXPECT_EQ(task->GetPompaCount(), rows);
    EXPECT_EQ(task->GetPodStan(), zhrsPoliczone);
    reopened->PageControl->setCurrentIndex(2);
    EXPECT_FALSE(reopened->Wybor->ObliczBtn->isEnabled());
    reopened->Wybor->ObliczParametry();
    EXPECT_EQ(task->GetPompaCount(), rows);
    EXPECT_EQ(reopened->Wybor->Grid->rowCount(), rows);
}

// Guards the mend: a speed-controlled set's efficiency trace jumped far
// above the monitor's 0..1 scale around the hours without flow (Q·H over a
// power that is no shaft power of that point). A step whose efficiency lies
// outside 0..1 has none: the monitor draws no trace there.
TEST_F(ZHRWindow, EfficiencyOutsideItsRangeIsNeverDrawnOnTheMonitor)
{
    TZHRZadForm* form = Open<TZHRZadForm>(QStringLiteral("Zestaw hydroforowy  - ZORV"));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    task->SetHzs(3);
    task->SetHzt(0);
    for (int h = 0; h <= 24; ++h) {
        task->GetQs()->SetItem(h, h >= 2 && h <= 4 ? 0 : h == 12 ? 30 : 8);
        task->GetPks()->SetItem(h, 0);
        task->GetPkt()->SetItem(h, MPaToHead(0.2));
    }
    task->UpdateDutyPoints();
    form->PageControl->setCurrentIndex(1);
    form->Dobor->Szukaj();
    form->PageControl->setCurrentIndex(2);
    form->Wybor->ObliczBtn->click();
    int row = -1;
    for (int k = 0; k < task->GetPompaCount(); ++k)
        if (task->GetZHRPompa(k)->GetNazwa().trimmed() == QStringLiteral("ZH 1x ZWP 65-160/2")
            && !task->GetZHRPompa(k)->GetKaskada())
            row = k;
    ASSERT_GE(row, 0);
    form->Wybor->ChooseRow(row + 1);
    form->PageControl->setCurrentIndex(3);
    form->Symulacja->MonitorCB->setChecked(true);
    form->Symulacja->StartBtn->click();
    TZHRZadSymulator* run = task->Symulator();
    while (run->Time < 24)
        run->Step();
    form->Symulacja->StopBtn->click();
    int without = 0;
    for (const TZHRZadSymSnapshot& s : run->Snapshots) {
        if (!s.Eta) {
            ++without;
            continue;
        }
        EXPECT_GE(*s.Eta, 0) << s.Time;
        EXPECT_LE(*s.Eta, 1) << s.Time;
    }
    EXPECT_GT(without, 0);
}

// Guards the mend: after "Oblicz parametry sterowania" a typed delivery
// height and one hour of "Rozbiór" left "Wybór sterowania" showing the
// figures of the old data with its button disabled. The figures go, the
// button is offered, and it gives the figures a new search would.
TEST_F(ZHRWindow, VelmControlFiguresOfOldDataGoAndTheButtonGivesThoseOfTheNewData)
{
    TZHRVelmZadForm* form = VelmCalculated(Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM")));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    const int cascade = RowOf(form, true);
    ASSERT_GE(cascade, 0);
    ASSERT_NE(ZHRWorkParam(task->GetZHRPompa(cascade)), nullptr);
    QMap<QString, double> oldEh; // of each cascade set
    for (int k = 0; k < task->GetPompaCount(); ++k)
        if (TZHRPompa* set = task->GetZHRPompa(k); set->GetKaskada() && ZHRWorkParam(set))
            oldEh[set->GetNazwa()] = ZHRWorkParam(set)->EnergHydr;
    form->PageControl->setCurrentIndex(0);
    TypeInto(form->Dane->HztEd, FormatFloat(QStringLiteral("0.##"), task->GetHzt() + 5));
    TZHRPkForm* rozbior = form->Dane->OpenEditor(QStringLiteral("Rozbiór"));
    ASSERT_NE(rozbior, nullptr);
    rozbior->Grid->item(7, 1)->setText(FormatFloat(QStringLiteral("0.##"), task->Qs(7) / 2));
    rozbior->close();
    form->PageControl->setCurrentIndex(2);
    EXPECT_TRUE(form->Wybor->ObliczBtn->isEnabled());
    for (int row = 0; row < form->Wybor->Grid->rowCount(); ++row)
        for (int col = 5; col < form->Wybor->Grid->columnCount(); ++col)
            EXPECT_EQ(Cell(form->Wybor->Grid, row, col), QString()) << row << ' ' << col;
    // A cascade's Pd is one of the figures the button works out; the sets
    // the new data no longer admit leave the list first.
    EXPECT_EQ(Cell(form->Wybor->Grid, cascade, 4), QString());
    form->Wybor->ObliczBtn->click();
    const int kept = RowOf(form, true);
    ASSERT_GE(kept, 0);
    EXPECT_NE(Cell(form->Wybor->Grid, kept, 4), QString());
    const TZHRZadWorkParam* now = ZHRWorkParam(task->GetZHRPompa(kept));
    ASSERT_NE(now, nullptr);
    ASSERT_TRUE(oldEh.contains(task->GetZHRPompa(kept)->GetNazwa()));
    EXPECT_NE(now->EnergHydr, oldEh[task->GetZHRPompa(kept)->GetNazwa()]);
    // A new search on the new data, and the button, give the same figures.
    QMap<QString, double> figures; // Eh of each set and control the button gave
    const auto key = [](TZHRPompa* set) { return set->GetNazwa() + (set->GetKaskada() ? u'K' : u'F'); };
    for (int k = 0; k < task->GetPompaCount(); ++k)
        if (TZHRPompa* set = task->GetZHRPompa(k); ZHRWorkParam(set))
            figures[key(set)] = ZHRWorkParam(set)->EnergHydr;
    form->PageControl->setCurrentIndex(1);
    form->Dobor->Szukaj();
    form->PageControl->setCurrentIndex(2);
    form->Wybor->ObliczBtn->click();
    int compared = 0;
    for (int k = 0; k < task->GetPompaCount(); ++k)
        if (TZHRPompa* set = task->GetZHRPompa(k); ZHRWorkParam(set) && figures.contains(key(set))) {
            EXPECT_NEAR(ZHRWorkParam(set)->EnergHydr, figures[key(set)], 1e-6 * figures[key(set)]) << key(set).toStdString();
            ++compared;
        }
    EXPECT_GT(compared, 0);
    task->SetModified(false);
}

// Guards the mend: a calculated Velm set task saved and opened again offered
// "Oblicz parametry sterowania", and the button left Pg, U, Ep, Eh, e and
// ETAśr empty for every set. Reopened, the task shows what it showed when
// saved, and the calculation it offers gives its figures.
TEST_F(ZHRWindow, VelmControlFiguresComeBackThroughSaveAndOtworzAndTheButtonGivesThemAgain)
{
    TZHRVelmZadForm* form = VelmCalculated(Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM")));
    ASSERT_NE(form, nullptr);
    const auto shownFigures = [](TZHRZadForm* f) {
        QStringList cells;
        for (int row = 0; row < f->Wybor->Grid->rowCount(); ++row)
            for (int col = 1; col < f->Wybor->Grid->columnCount(); ++col)
                cells << Cell(f->Wybor->Grid, row, col);
        return cells;
    };
    form->PageControl->setCurrentIndex(2);
    const QStringList saved = shownFigures(form);
    ASSERT_FALSE(saved.contains(QString()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("velm.tbz"));
    AnswerFileDialog(file);
    form->Zapisz();
    ASSERT_TRUE(QFile::exists(file));
    CloseTaskWindows(window);

    auto* reopened = qobject_cast<TZHRVelmZadForm*>(OpenThroughOtworz(window, file));
    ASSERT_NE(reopened, nullptr);
    reopened->PageControl->setCurrentIndex(2);
    EXPECT_EQ(shownFigures(reopened), saved);
    // The calculation run again on the data read gives the same figures.
    reopened->Wybor->ObliczParametry();
    EXPECT_EQ(shownFigures(reopened), saved);
    reopened->Task()->SetModified(false);
}

// Guards the mend: after an hour's demand was raised on "Rozbiór", "Oblicz
// parametry sterowania" gave its figures to every set the search had found
// on the older profile, sets whose energy lay under the new profile's and a
// new search would drop among them. The sets are judged again against the
// profile as it stands: only those it admits keep their place and figures.
TEST_F(ZHRWindow, SetsTheNewProfileNoLongerAdmitsLeaveTheListBeforeTheirFigures)
{
    TZHRVelmZadForm* form = VelmCalculated(Open<TZHRVelmZadForm>(QStringLiteral("Zestaw hydroforowy - VELM")));
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    const auto listed = [task] {
        QStringList sets;
        for (int k = 0; k < task->GetPompaCount(); ++k)
            sets << task->GetZHRPompa(k)->GetNazwa() + (task->GetZHRPompa(k)->GetKaskada() ? u'K' : u'F');
        return sets;
    };
    const QStringList before = listed();
    TZHRPkForm* rozbior = form->Dane->OpenEditor(QStringLiteral("Rozbiór"));
    ASSERT_NE(rozbior, nullptr);
    rozbior->Grid->item(11, 1)->setText(FormatFloat(QStringLiteral("0.##"), task->Qs(12) * 3));
    rozbior->close();
    form->PageControl->setCurrentIndex(2);
    form->Wybor->ObliczBtn->click();
    const QStringList kept = listed();
    for (int k = 0; k < task->GetPompaCount(); ++k)
        EXPECT_NE(ZHRWorkParam(task->GetZHRPompa(k)), nullptr) << kept.at(k).toStdString();

    form->PageControl->setCurrentIndex(1);
    form->Dobor->Szukaj();
    form->PageControl->setCurrentIndex(2);
    form->Wybor->ObliczBtn->click();
    const QStringList searched = listed();
    ASSERT_LT(searched.size(), before.size()) << "the new profile admits every set found before";
    for (const QString& set : kept)
        EXPECT_TRUE(searched.contains(set)) << set.toStdString() << " kept, but a new search drops it";
    task->SetModified(false);
}

namespace {

// The control grid of "Wybór" as the window shows it, row by row, without
// the rows' numbers.
QStringList WyborRows(TZHRZadForm* form)
{
    form->PageControl->setCurrentIndex(2);
    form->Wybor->Refresh();
    QStringList rows;
    for (int r = 0; r < form->Wybor->Grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < form->Wybor->Grid->columnCount(); ++c)
            cells << (form->Wybor->Grid->item(r, c) ? form->Wybor->Grid->item(r, c)->text() : QString());
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

// Both pressure sets through a day's profile changed after their control
// figures: the kept sets are those a new search admits, each with the
// figures a new calculation gives; saved and opened again with "Otwórz",
// the window shows the same sets and figures.
TEST_F(ZHRWindow, BothSetsFollowTheProfileAndComeBackWholeThroughOtworz)
{
    QDir(ProgramDir).mkpath(QStringLiteral("Archiwum"));
    for (const char* caption : {"Zestaw hydroforowy  - ZORV", "Zestaw hydroforowy - VELM"}) {
        SCOPED_TRACE(caption);
        auto* form = Open<TZHRZadForm>(QString::fromUtf8(caption));
        ASSERT_NE(form, nullptr);
        TZHRZad* task = form->Task();
        const bool velm = qobject_cast<TZHRVelmZadForm*>(form);
        if (!velm) {
            task->SetHzs(0);
            task->SetHzt(0);
        }
        SetSampleDay(*task);
        if (velm)
            task->GetPkt()->Fill(MPaToHead(0.6));
        form->RefreshView();
        form->PageControl->setCurrentIndex(1);
        form->Dobor->SzukajBtn->click();
        form->PageControl->setCurrentIndex(2);
        form->Wybor->ObliczBtn->click();
        ASSERT_GT(task->GetPompaCount(), 1);

        TZHRPkForm* rozbior = form->Dane->OpenEditor(QStringLiteral("Rozbiór"));
        ASSERT_NE(rozbior, nullptr);
        rozbior->Grid->item(11, 1)->setText(FormatFloat(QStringLiteral("0.##"), task->Qs(12) * 1.5));
        rozbior->close();
        form->PageControl->setCurrentIndex(2);
        form->Wybor->ObliczBtn->click();
        const QStringList kept = WyborRows(form);

        const QString file = QStringLiteral("profil%1.tbz").arg(task->metaObject()->className());
        task->SaveToFile(ProgramDir + QStringLiteral("Archiwum/") + file);
        CloseTaskWindows(window);
        form = qobject_cast<TZHRZadForm*>(OpenThroughOtworz(window, file));
        ASSERT_NE(form, nullptr);
        task = form->Task();
        EXPECT_EQ(WyborRows(form), kept);

        // A new search and calculation on the same profile give the kept sets.
        form->PageControl->setCurrentIndex(1);
        form->Dobor->Szukaj();
        form->PageControl->setCurrentIndex(2);
        form->Wybor->ObliczBtn->click();
        const QStringList searched = WyborRows(form);
        for (const QString& row : kept)
            EXPECT_TRUE(searched.contains(row)) << row.toStdString() << " kept, but a new search gives it otherwise";
        ForgetTaskChanges(window);
        CloseTaskWindows(window);
    }
}

// Guards the mend: after an hour's demand changed, "Symulacja Pracy" said
// "Nie wybrano sterowania" while its drawing still wrote the chosen set's
// "Sterowanie Falownik" under it. The drawing shows the control of the set
// the simulation would run, none while the figures are not those of the
// present profile, and none of a set the new profile drops.
TEST_F(ZHRWindow, TheSimulationsDrawingShowsTheControlOnlyOfTheSetItWouldRun)
{
    TZHRZadForm* form = OpenOnSampleDay();
    ASSERT_NE(form, nullptr);
    TZHRZad* task = form->Task();
    form->RefreshView();
    form->PageControl->setCurrentIndex(1);
    form->Dobor->SzukajBtn->click();
    form->PageControl->setCurrentIndex(2);
    form->Wybor->ObliczBtn->click();
    ASSERT_GT(task->GetPompaCount(), 1);
    Q_EMIT form->Wybor->Grid->cellDoubleClicked(0, 1);
    ASSERT_NE(task->GetSymPompa(), nullptr);
    const auto expectDrawingAsLabel = [&](const char* when) {
        SCOPED_TRACE(when);
        form->PageControl->setCurrentIndex(3);
        const QString control = ZHRSchematState(*task, true).Control;
        const QString label = form->Symulacja->NazwaLab->text();
        if (label == QStringLiteral(" Nie wybrano sterowania "))
            EXPECT_TRUE(control.isEmpty()) << control.toStdString();
        else
            EXPECT_TRUE(!control.isEmpty() && label.contains(control)) << label.toStdString() << " / " << control.toStdString();
        return !control.isEmpty();
    };
    EXPECT_TRUE(expectDrawingAsLabel("chosen"));

    TZHRPkForm* rozbior = form->Dane->OpenEditor(QStringLiteral("Rozbiór"));
    ASSERT_NE(rozbior, nullptr);
    rozbior->Grid->item(11, 1)->setText(FormatFloat(QStringLiteral("0.##"), task->Qs(12) * 3));
    rozbior->close();
    EXPECT_FALSE(expectDrawingAsLabel("profile changed"));
    form->PageControl->setCurrentIndex(2);
    form->Wybor->ObliczBtn->click();
    const bool listed = task->GetSymPompa() && task->PumpList.IndexOf(task->GetSymPompa()) >= 0;
    EXPECT_EQ(expectDrawingAsLabel("calculated again"), listed);
    task->SetModified(false);
}
