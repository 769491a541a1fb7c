// The universal pump system window opened from the main window's menu on
// the generated sample data: the sides and their edits, typing that commits
// and refreshes that do not, the NPSH alarm, the suction pipeline, the
// charts, the search, the report as PDF, saving and reopening, the layout.
#include "UNIZadMainForm.h"
#include "MdiContents.h"

#include "HelpContext.h"
#include "IPumpCharSel.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "TaskWindow.h"

#include "card/CardDiagram.h"
#include "ChartCheck.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "LayoutCheck.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "opor.h"
#include "PaintBox.h"
#include "PdfText.h"
#include "pump/Pompa.h"
#include "RaportUNIZad.h"
#include "search/PmpZnalFrm.h"
#include "search/PmpZnalFrmNoMDIWybP.h"
#include "search/StdZadFrmU.h"
#include "SysUtils.h"
#include "TaskLauncher.h"
#include "UNIAncona.h"
#include "FoundListCheck.h"
#include "FlowUnits.h"
#include "pump/RegCharData.h"
#include "WholeText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QTableView>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include "ZadFrmU.h"
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

namespace {

class UNIZadWindow : public SampleMainWindowTest {
protected:
    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (IsSkipped())
            return;
        form = qobject_cast<TUNIZadForm*>(OpenTaskWindow(window, QStringLiteral("Uniwersalny układ pompowy")));
        ASSERT_NE(form, nullptr);
        task = form->Task();
        ASSERT_NE(task, nullptr);
        form->ShowMessage = [this](const QString& text) { shown << text; };
    }

    void TearDown() override
    {
        if (task)
            task->SetModified(false);
        if (window)
            CloseTaskWindows(window);
    }

    static void Type(QLineEdit* edit, const QString& text) { TypeInto(edit, text); }

    void Choose(QButtonGroup* group, int index) { group->button(index)->click(); }

    static QString F(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

    TUNIZadForm* form = nullptr;
    TUNIZad* task = nullptr;
    QStringList shown;
};

TEST_F(UNIZadWindow, NewWindowShowsTheDerivedHeads)
{
    EXPECT_EQ(form->windowTitle(), "ZADANIE: Uniwersalny układ pompowy, PROJEKT: Bez nazwy");
    EXPECT_EQ(form->HwLab->text(), F(10));
    EXPECT_EQ(form->HgLab->text(), F(0));
    EXPECT_EQ(form->HtLab->text(), F(10));
    EXPECT_EQ(form->NPSHuLab->text(), F((101300 - PvWody(20)) / 9810 - 0.5));
    EXPECT_EQ(form->QwEdit->text(), F(10));
    EXPECT_EQ(form->HstEdit->text(), F(10));
    EXPECT_FALSE(form->PzsBox->isVisible());
}

TEST_F(UNIZadWindow, OpenInletZeroesItsPressureAndHidesTheEdit)
{
    Choose(form->SsaGroup, TUNIZad::kZamkniety);
    EXPECT_EQ(task->SsaIndex, TUNIZad::kZamkniety);
    EXPECT_TRUE(form->PzsBox->isVisible());
    Type(form->PzsEdit, QStringLiteral("0.1"));
    EXPECT_NEAR(task->Pzs, 0.1, 1e-12);
    EXPECT_EQ(form->HgLab->text(), F(-0.1e6 / 9810));
    Choose(form->SsaGroup, TUNIZad::kOtwarty);
    EXPECT_EQ(task->Pzs, 0);
    EXPECT_FALSE(form->PzsBox->isVisible());
    EXPECT_EQ(form->HgLab->text(), F(0));
}

TEST_F(UNIZadWindow, TypingInTheFocusedLossEditCommitsEveryKey)
{
    QApplication::setActiveWindow(form->window());
    form->HssEdit->setFocus();
    form->HssEdit->selectAll();
    QTest::keyClicks(form->HssEdit, QStringLiteral("2"));
    EXPECT_NEAR(task->GetHss(), 2, 1e-12);
    QTest::keyClicks(form->HssEdit, QStringLiteral(",5")); // the comma gives the separator
    EXPECT_NEAR(task->GetHss(), 2.5, 1e-12);
    EXPECT_EQ(form->HwLab->text(), F(12.5));
    if (form->HssEdit->hasFocus())
        EXPECT_EQ(form->HssEdit->text(), QStringLiteral("2") + FormatSettings().DecimalSeparator + u'5');
    QTest::keyClicks(form->HssEdit, QStringLiteral("x"));  // dropped
    EXPECT_NEAR(task->GetHss(), 2.5, 1e-12);
}

// A refresh writes rounded texts; leaving an untouched edit keeps the value.
TEST_F(UNIZadWindow, UntouchedEditsCommitNothing)
{
    task->Hzs = 1.234;
    task->SetTemp(18.456);
    form->RefreshView();
    EXPECT_EQ(form->HzsEdit->text(), F(1.234));
    for (QLineEdit* edit : {form->HzsEdit, form->TempEdit, form->QwEdit})
        Q_EMIT edit->editingFinished();
    EXPECT_EQ(task->Hzs, 1.234);
    EXPECT_EQ(task->Temp, 18.456);
    TModalAnswers refusals({}); // each refusal's message closed
    Type(form->QwEdit, QStringLiteral("-3"));  // not positive: refused
    EXPECT_EQ(task->GetQw(), 10);
    Type(form->TempEdit, QStringLiteral("abc"));  // no number: its keys are dropped
    EXPECT_EQ(task->Temp, 18.456);
    EXPECT_EQ(refusals.Messages, QStringList{NumberFieldMessage(NumberFieldOf(form->QwEdit))});
}

// Work in another window (the search, a pipeline) changes the task: the
// window shows it as it is when it becomes active again.
TEST_F(UNIZadWindow, ActivatingTheWindowAgainShowsTheTaskAsItIsNow)
{
    auto* sub = MdiFrameOf(form);
    ASSERT_NE(sub, nullptr);
    QWidget* other = OpenTaskWindow(window, QStringLiteral("Uniwersalny układ pompowy"));
    ASSERT_NE(other, nullptr);
    ASSERT_NE(window->MdiClient->activeSubWindow(), sub);
    task->Hzs = 2.5;
    EXPECT_EQ(form->HzsEdit->text(), F(0)) << "no refresh while the window is not active";
    window->MdiClient->setActiveSubWindow(sub);
    EXPECT_EQ(form->HzsEdit->text(), F(2.5));
    EXPECT_EQ(form->HgLab->text(), F(-2.5));
}

// "Pomoc" (F1) over the window shows the program's help at context 15; the
// window's own context 401 is also in the program's own help file.
TEST_F(UNIZadWindow, HelpEntryShowsContext15AndTheWindowsContextIs401)
{
    THelpRequests help(window);
    form->HzsEdit->setFocus();
    help.AskHelp();
    EXPECT_EQ(help.context, 15);
    EXPECT_TRUE(help.path.endsWith(QStringLiteral("Tarsil.HLP"))) << help.path.toStdString();
    AskApplicationHelp(form->HzsEdit);
    EXPECT_EQ(help.context, 401);
    EXPECT_TRUE(help.path.endsWith(QStringLiteral("Tarsil.HLP"))) << help.path.toStdString();
}

TEST_F(UNIZadWindow, NpshAlarmBlinksOnlyOnDaneAndStopsOncePositive)
{
    EXPECT_EQ(form->TimerNPSHu->interval(), 300);
    Type(form->HzsEdit, QStringLiteral("-12"));
    ASSERT_LE(task->NPSHu, 0);
    form->RefreshView();
    EXPECT_TRUE(form->TimerNPSHu->isActive());
    const auto colour = [&] { return form->NPSHuLab->palette().color(QPalette::WindowText); };
    form->TimerNPSHuTimer();
    EXPECT_EQ(colour(), QColor(Qt::red));
    form->TimerNPSHuTimer();
    EXPECT_EQ(colour(), QColor(Qt::yellow));
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabPodnoszenie);
    EXPECT_FALSE(form->TimerNPSHu->isActive());
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabDane);
    EXPECT_TRUE(form->TimerNPSHu->isActive());
    Type(form->HzsEdit, QStringLiteral("0"));
    ASSERT_GT(task->NPSHu, 0);
    form->TimerNPSHuTimer();
    EXPECT_FALSE(form->TimerNPSHu->isActive());
    EXPECT_EQ(colour(), form->palette().color(QPalette::WindowText));
}

TEST_F(UNIZadWindow, HssButtonOpensTheSuctionPipeline)
{
    QTimer::singleShot(0, [] {
        auto* pipeline = qobject_cast<TZadForm*>(QApplication::activeModalWidget());
        ASSERT_NE(pipeline, nullptr);
        const auto close = qScopeGuard([pipeline] { pipeline->close(); });
        auto* kop = qobject_cast<TKopZad*>(pipeline->Zadanie());
        ASSERT_NE(kop, nullptr);
        auto* elem = new TStdElem;
        elem->SetNazwa(QStringLiteral("Rura"));
        elem->SetLambdaVal(0.5);
        elem->Setl(20);
        elem->Setd(0.05);
        kop->ElList()->Add(elem);
        EXPECT_TRUE(pipeline->isVisible());
    });
    form->HssBtn->click();
    TKopZad* kop = task->ExistingKopS();
    ASSERT_NE(kop, nullptr);
    EXPECT_NEAR(kop->GetQm3h(), 10, 1e-9);
    const double loss = kop->dHAtQ(10);
    ASSERT_GT(loss, 0);
    EXPECT_EQ(form->HssEdit->text(), F(loss));
    EXPECT_EQ(form->HsLab->text(), F(-loss));
}

TEST_F(UNIZadWindow, ChartsAndAnconaDiagramRenderToSvg)
{
    QTemporaryDir dir;
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSsanie);
    EXPECT_GE(form->SsanieDiagram->GetMaxXR(), 13);
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabPodnoszenie);
    for (TDiagram* d : {form->SsanieDiagram, form->PodnoszenieDiagram}) {
        const QString file = dir.filePath(d->objectName() + QStringLiteral(".svg"));
        SaveCardDiagram(d, file, 600, 400);
        QFile svg(file);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray bytes = svg.readAll();
        EXPECT_TRUE(bytes.contains("<svg")) << file.toStdString();
        EXPECT_TRUE(bytes.contains("<path") || bytes.contains("<polyline")) << file.toStdString();
    }
    // The Ancona diagram: 8 flow divisions of dQ, the top from the losses.
    const TAnconaScale s = AnconaScale(*task);
    EXPECT_EQ(s.dQ, 2);
    const double b = 101300 / 9810.0;
    EXPECT_NEAR(s.top, b + 10.0 / 100 * (8 * 2) * (8 * 2), 1e-9);
    EXPECT_GE(s.n * s.step, s.top);
    EXPECT_EQ(s.n, 8);
    EXPECT_EQ(s.step, 5);
    const QString file = dir.filePath(QStringLiteral("ancona.svg"));
    {
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(QSize(470, 300));
        QPainter p(&svg);
        PaintAncona(p, *task, Qt::black);
    }
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray bytes = svg.readAll();
    EXPECT_TRUE(bytes.contains("PODNOSZENIE"));
    EXPECT_TRUE(bytes.contains("Hst"));
}

TEST_F(UNIZadWindow, ChartsShowTheirTitlesAndReadableScales)
{
    const struct {
        int tab;
        TDiagram* diagram;
        QString head;
    } charts[] = {{TUNIZadForm::TabSsanie, form->SsanieDiagram, QStringLiteral("H [ m ]")},
                  {TUNIZadForm::TabPodnoszenie, form->PodnoszenieDiagram, QStringLiteral("Hw [m]")}};
    for (const auto& c : charts) {
        SCOPED_TRACE(c.diagram->objectName().toStdString());
        form->UNIPageControl->setCurrentIndex(c.tab);
        const QSize size = c.diagram->size();
        const auto texts =
            PaintedTexts(size, [&](QPainter& p) { c.diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
        ExpectReadableChart(texts, c.diagram->GridClientRect(size), {c.head, QStringLiteral("Q [m3/h]")});
    }
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabAncona);
    const auto ancona = PaintedTexts(QSize(470, 300), [&](QPainter& p) {
        p.setFont(form->Ancona->font());
        PaintAncona(p, *task, Qt::black);
    });
    ExpectReadableChart(ancona, QRectF(QPointF(50, 10), QPointF(450, 260)),
                        {QStringLiteral("H"), QStringLiteral("[m]"), QStringLiteral("Q [m3/h]")});
    for (const TPaintedText& t : ancona)
        EXPECT_TRUE(QRectF(0, 0, 470, 300).contains(t.Rect)) << "\"" << t.Text.toStdString() << "\" off the picture";
}

// Guards the mend: at a flow of 1400 m3/h the flow labels 1000 to 1600,
// one division (25 pixels) apart, printed over one another and over
// "Q [m3/h]".
TEST_F(UNIZadWindow, AnconaFlowLabelsStandApartAtLargeFlows)
{
    task->SetHst(0.01);
    task->SetQw(1400);
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabAncona);
    const auto ancona = PaintedTexts(QSize(470, 300), [&](QPainter& p) {
        p.setFont(form->Ancona->font());
        PaintAncona(p, *task, Qt::black);
    });
    std::vector<TPaintedText> flow;
    for (const TPaintedText& t : ancona)
        if (t.Rect.top() > 260)
            flow.push_back(t);
    ASSERT_GE(flow.size(), 3u);
    for (size_t i = 0; i < flow.size(); ++i)
        for (size_t j = i + 1; j < flow.size(); ++j)
            EXPECT_FALSE(flow[i].Rect.adjusted(-2, 0, 2, 0).intersects(flow[j].Rect))
                << flow[i].Text.toStdString() << " / " << flow[j].Text.toStdString();
    for (const TPaintedText& t : flow)
        EXPECT_TRUE(QRectF(0, 0, 470, 300).contains(t.Rect)) << t.Text.toStdString();
}

// Guards the mend: with a top head in thousands of metres the top label
// stood on the axis caption's line and read "H 3000". A head label keeps
// clear of the caption "H" "[m]" by a character's width at least.
TEST_F(UNIZadWindow, AnconaHeadLabelsKeepClearOfTheAxisCaption)
{
    for (const double hst : {2.0, 45.0, 2600.0}) {
        SCOPED_TRACE(hst);
        task->SetHst(hst);
        form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabAncona);
        const QFont font = form->Ancona->font();
        const auto ancona = PaintedTexts(QSize(470, 300), [&](QPainter& p) {
            p.setFont(font);
            PaintAncona(p, *task, Qt::black);
        });
        const double gap = QFontMetricsF(font).horizontalAdvance(u'M');
        std::vector<QRectF> caption;
        for (const TPaintedText& t : ancona)
            if (t.Text == QStringLiteral("H") || t.Text == QStringLiteral("[m]"))
                caption.push_back(t.Rect);
        ASSERT_EQ(caption.size(), 2u);
        int heads = 0;
        for (const TPaintedText& t : ancona) {
            bool number = false;
            QString(t.Text).replace(u',', u'.').toDouble(&number);
            if (!number || t.Rect.left() > 50 || t.Rect.top() > 255)
                continue; // not a head label
            ++heads;
            for (const QRectF& c : caption)
                EXPECT_FALSE(t.Rect.adjusted(-gap, 0, gap, 0).intersects(c)) << t.Text.toStdString();
        }
        EXPECT_GE(heads, 4);
    }
}

TEST_F(UNIZadWindow, HeadStepRuleGivesTheSmallestListedTop)
{
    const struct {
        double t;
        int n;
        double step;
    } cases[] = {{0, 6, 0.02}, {9.5, 10, 1}, {35.93, 8, 5}, {1.9, 10, 0.2}, {210, 7, 40}, {1, 6, 0.2}};
    for (const auto& c : cases) {
        int n = 0;
        double step = 0;
        AnconaHeadStep(c.t, n, step);
        EXPECT_EQ(n, c.n) << c.t;
        EXPECT_NEAR(step, c.step, 1e-12) << c.t;
    }
}

TEST_F(UNIZadWindow, SearchReportSaveAndReopen)
{
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
    EXPECT_TRUE(shown.isEmpty());  // NPSHu above 2: no warning
    ASSERT_NE(form->StdForm, nullptr);
    EXPECT_FALSE(form->StdForm->QwEd->isEnabled());
    form->StdForm->ShowMessage = [this](const QString& text) { shown << text; };
    form->StdForm->StartSearchBtnClick();
    ASSERT_GT(task->GetPompaCount(), 0) << shown.join(u'\n').toStdString();
    task->SetNumerWybranejPompy(0);
    const QString pump = task->GetPompa(0)->GetNazwa();

    QTemporaryDir dir;
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabRaport);
    ASSERT_NE(form->Raport, nullptr);
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString pdf = dir.filePath(QStringLiteral("uni.pdf"));
        form->Raport->ExportToPdf(pdf);
        const QString text = PdfText(pdf);
        EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Wydajność Qw")), F(10) + QStringLiteral(" [m3/h]"));
        EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Wysokość podnoszenia Hw")), F(10) + QStringLiteral(" [m]"));
        EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Geometryczna wysokość podnoszenia Hg")),
                  F(0) + QStringLiteral(" [m]"));
        EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Nadwyżka antykawitacyjna układu NPSHu")),
                  F(task->NPSHu) + QStringLiteral(" [m]"));
        EXPECT_TRUE(text.contains(pump));
        EXPECT_TRUE(text.contains(QStringLiteral("Wykres Ancony")));
    }
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabDane);
    Type(form->HztEdit, QStringLiteral("4"));
    EXPECT_EQ(form->Raport, nullptr);  // dropped by a refresh on another tab
    const QString file = dir.filePath(QStringLiteral("uni.tbz"));
    QTimer::singleShot(0, [this, file] {
        form->SaveZadDialog->selectFile(file);
        QMetaObject::invokeMethod(form->SaveZadDialog, "accept");
    });
    form->Zapisz();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("uni.tbz")));
    CloseTaskWindows(window);
    form = nullptr;
    task = nullptr;
    window->OpenTaskFile(file);
    auto* reopened = qobject_cast<TUNIZadForm*>(window->ActiveChildForm());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Task()->Hzt, 4);
    EXPECT_EQ(reopened->HztEdit->text(), F(4));
    EXPECT_EQ(reopened->HwLab->text(), F(14));
    reopened->Task()->SetModified(false);
}

// The search's list of found pumps has "Wybierz pompę": the pump of the
// current row becomes the task's chosen pump, named under the list and
// given by the report.
TEST_F(UNIZadWindow, FoundPumpsListChoosesTheTasksPump)
{
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
    ASSERT_NE(form->StdForm, nullptr);
    form->StdForm->ShowMessage = [this](const QString& text) { shown << text; };
    form->StdForm->StartSearchBtnClick();
    ASSERT_GT(task->GetPompaCount(), 1) << shown.join(u'\n').toStdString();
    auto* found = qobject_cast<TPompyZnalezFrmNoMDIWybPompe*>(form->StdForm->ZnalezForm.data());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->WybPmpBtn->text(), "Wybierz pompę");
    EXPECT_EQ(found->WybPompaLab->text(), "Nie wybrano pompy");
    found->Grid->setCurrentIndex(found->Grid->model()->index(1, 1));
    found->WybPmpBtn->click();
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    EXPECT_EQ(task->GetSelectedPompa(), task->GetPompa(1));
    EXPECT_EQ(found->WybPompaLab->text(), task->GetPompa(1)->GetNazwa());
    EXPECT_EQ(form->WybranaPompa(), task->GetPompa(1));
}

// Guards the mend: a chosen pump kept the duty point of its search after a
// loss typed on "Dane": the report printed the point on the older system
// curve beside the new required head, also after save and "Otwórz".
TEST_F(UNIZadWindow, ReportPrintsTheChosenPumpsPointOnTheSystemCurveOfTheTypedData)
{
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
    ASSERT_NE(form->StdForm, nullptr);
    form->StdForm->ShowMessage = [this](const QString& text) { shown << text; };
    form->StdForm->StartSearchBtnClick();
    ASSERT_GT(task->GetPompaCount(), 0) << shown.join(u'\n').toStdString();
    task->SetNumerWybranejPompy(0);
    TPompa* pump = task->GetSelectedPompa();
    const double searchedHr = pump->Hr;
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabDane);
    Type(form->HztEdit, F(task->Hzt + 1.5));
    EXPECT_NEAR(task->GetHw(), 11.5, 1e-9);
    EXPECT_GT(pump->Hr, searchedHr);
    EXPECT_NEAR(pump->Hr, task->GetCharSel()->GetSystemH(pump->Qr), 0.01) << "on the present system curve";
    QTemporaryDir dir;
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabRaport);
        ASSERT_NE(form->Raport, nullptr);
        const QString pdf = dir.filePath(QStringLiteral("uni.pdf"));
        form->Raport->ExportToPdf(pdf);
        const QString text = PdfText(pdf);
        EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Wysokość podnoszenia w punkcie pracy")),
                  F(pump->Hr) + QStringLiteral(" [m]"));
        EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Wydajność w punkcie pracy")), F(pump->Qr) + QStringLiteral(" [m3/h]"));
    }
    const double qr = pump->Qr;
    const QString file = dir.filePath(QStringLiteral("uni.tbz"));
    QTimer::singleShot(0, [this, file] {
        form->SaveZadDialog->selectFile(file);
        QMetaObject::invokeMethod(form->SaveZadDialog, "accept");
    });
    form->Zapisz();
    ASSERT_TRUE(QFile::exists(file));
    CloseTaskWindows(window);
    form = nullptr;
    task = nullptr;
    window->OpenTaskFile(file);
    auto* reopened = qobject_cast<TUNIZadForm*>(window->ActiveChildForm());
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->Task()->GetSelectedPompa(), nullptr);
    EXPECT_NEAR(reopened->Task()->GetSelectedPompa()->Qr, qr, 1e-9);
    reopened->Task()->SetModified(false);
}

// Guards the mend: a pump chosen in the search's list, by "Wybierz pompę"
// or by a double click on its row, was no pump of the task once its file
// was opened again (the file kept the number of a list it did not keep; a
// double click chose nothing). The file keeps the found pumps with a chosen
// pump, and only then.
TEST_F(UNIZadWindow, PumpChosenInTheFoundListIsTheTasksPumpAfterSaveAndOtworz)
{
    QTemporaryDir dir;
    const QString unchosen = dir.filePath(QStringLiteral("bez_pompy.tbz"));
    const auto save = [this](const QString& file) {
        QTimer::singleShot(0, [this, file] {
            form->SaveZadDialog->selectFile(file);
            QMetaObject::invokeMethod(form->SaveZadDialog, "accept");
        });
        form->Zapisz();
        ASSERT_TRUE(QFile::exists(file));
        const QPointer<TUNIZadForm> closing = form;
        CloseTaskWindows(window);
        LetClosedTasksGo();
        ASSERT_TRUE(closing.isNull()); // "Otwórz" reads the file afresh
        form = nullptr;
        task = nullptr;
    };
    const auto search = [this]() -> TPompyZnalezFrmNoMDIWybPompe* {
        // A window may open on the search's tab, where it was left.
        form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabDane);
        form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
        if (!form->StdForm)
            return nullptr;
        form->StdForm->ShowMessage = [this](const QString& text) { shown << text; };
        form->StdForm->StartSearchBtnClick();
        return qobject_cast<TPompyZnalezFrmNoMDIWybPompe*>(form->StdForm->ZnalezForm.data());
    };
    ASSERT_NE(search(), nullptr);
    ASSERT_GT(task->GetPompaCount(), 2);
    save(unchosen);
    QFile plain(unchosen);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_FALSE(plain.readAll().contains("PumpList")); // no chosen pump, no list

    const struct {
        const char* way;
        std::function<void(TPompyZnalezFrmNoMDIWybPompe*, const QModelIndex&)> choose;
    } ways[] = {
        {"Wybierz pompę", [](TPompyZnalezFrmNoMDIWybPompe* found, const QModelIndex& row) {
             found->Grid->setCurrentIndex(row);
             QTest::mouseClick(found->WybPmpBtn, Qt::LeftButton);
         }},
        {"double click", [](TPompyZnalezFrmNoMDIWybPompe* found, const QModelIndex& row) {
             // A double click: its first click, then the second.
             const QPoint at = found->Grid->visualRect(row).center();
             QTest::mouseClick(found->Grid->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(found->Grid->viewport(), Qt::LeftButton, {}, at);
         }},
    };
    int n = 0;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        ++n;
        form = qobject_cast<TUNIZadForm*>(OpenTaskWindow(window, QStringLiteral("Uniwersalny układ pompowy")));
        ASSERT_NE(form, nullptr);
        task = form->Task();
        TPompyZnalezFrmNoMDIWybPompe* found = search();
        ASSERT_NE(found, nullptr);
        ASSERT_GT(task->GetPompaCount(), 2);
        const QModelIndex row = found->Grid->model()->index(2, 1);
        w.choose(found, row);
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        const QString name = task->GetPompa(2)->GetNazwa();
        EXPECT_EQ(task->GetSelectedPompa()->GetNazwa(), name);
        EXPECT_EQ(found->WybPompaLab->text(), name);
        const QString file = dir.filePath(QStringLiteral("z_pompa%1.tbz").arg(n));
        save(file);
        window->OpenTaskFile(file);
        auto* reopened = qobject_cast<TUNIZadForm*>(window->ActiveChildForm());
        ASSERT_NE(reopened, nullptr);
        form = reopened;
        task = reopened->Task();
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        EXPECT_EQ(task->GetSelectedPompa()->GetNazwa(), name);
        ASSERT_NE(reopened->WybranaPompa(), nullptr);
        EXPECT_EQ(reopened->WybranaPompa()->GetNazwa(), name); // the pump its report gives
        CloseTaskWindows(window);
        form = nullptr;
        task = nullptr;
    }
}

// Guards the mend: a head changed on "Dane" while the search window was
// open left that window's Hw and Hg as they were, while its search already
// used the new ones, until "Szukaj" was shown again.
TEST_F(UNIZadWindow, OpenSearchWindowFollowsAHeadChangedOnDane)
{
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
    ASSERT_NE(form->StdForm, nullptr);
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabDane);
    const double hw = task->GetHw(), hg = task->GetHg();
    Type(form->HztEdit, F(task->Hzt + 1));
    ASSERT_NEAR(task->GetHw(), hw + 1, 1e-9);
    ASSERT_NEAR(task->GetHg(), hg + 1, 1e-9);
    double shownHw = 0, shownHg = 0;
    ASSERT_TRUE(TryStrToFloat(form->StdForm->HwEd->text(), shownHw, FormatSettings()));
    ASSERT_TRUE(TryStrToFloat(form->StdForm->HgEd->text(), shownHg, FormatSettings()));
    EXPECT_NEAR(shownHw, task->GetHw(), 1e-6);
    EXPECT_NEAR(shownHg, task->GetHg(), 1e-6);
}

TEST_F(UNIZadWindow, ASearchThatFindsNoPumpSaysWhyUnderTheEmptyList)
{
    const struct {
        const char* name;
        QLineEdit* TUNIZadForm::*edit;
        const char* value;
        QString headline, reason;
    } cases[] = {
        {"a delivery far above every pump", &TUNIZadForm::HztEdit, "3000",
         QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: "), QString()},
        {"a liquid hotter than every pump", &TUNIZadForm::TempEdit, "150",
         QStringLiteral("Nie znaleziono pomp. Odrzucone: "), QStringLiteral("temperatura cieczy poza zakresem pompy (")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabDane);
        Type(form->*c.edit, QString::fromLatin1(c.value));
        form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
        ASSERT_NE(form->StdForm, nullptr);
        form->StdForm->ShowMessage = [this](const QString& text) { shown << text; };
        form->StdForm->StartSearchBtnClick();
        EXPECT_EQ(task->GetPompaCount(), 0);
        ASSERT_NE(form->StdForm->ZnalezForm, nullptr);
        const QString why = form->StdForm->ZnalezForm->PowodLab->text();
        EXPECT_TRUE(why.startsWith(c.headline) && why.contains(c.reason)) << why.toStdString();
        // The next case on a new task.
        task->SetModified(false);
        CloseTaskWindows(window);
        form = qobject_cast<TUNIZadForm*>(OpenTaskWindow(window, QStringLiteral("Uniwersalny układ pompowy")));
        ASSERT_NE(form, nullptr);
        task = form->Task();
        form->ShowMessage = [this](const QString& text) { shown << text; };
    }
}

TEST_F(UNIZadWindow, EveryTabFitsTheScreenWithoutClippedOrOverlappingText)
{
    EXPECT_LE(form->Frame()->width(), 1600);
    EXPECT_LE(form->Frame()->height(), 1000);
    for (int kind : {TUNIZad::kZamkniety, TUNIZad::kRurociag}) {
        Choose(form->SsaGroup, kind);
        Choose(form->TloGroup, kind);
        for (const char* hzs : {"-2", "0", "3"}) {
            Type(form->HzsEdit, QString::fromLatin1(hzs));
            Type(form->HztEdit, QString::fromLatin1(hzs));
            for (int tab = TUNIZadForm::TabDane; tab <= TUNIZadForm::TabAncona; ++tab) {
                form->UNIPageControl->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                const QStringList problems = LayoutFaults(form, QStringLiteral("TUNIZadForm"));
                EXPECT_TRUE(problems.isEmpty()) << tab << " " << hzs << "\n"
                                                << problems.join(u'\n').toStdString();
            }
            form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabDane);
        }
    }
}

} // namespace

// Guards the mend: with no Qw to keep it at (a system whose Qw is 0), a typed
// Hst was taken as a resistance of 0 and read 0.00 again, silently; with a
// pipeline it gave way to the pipeline's loss. The loss is refused with
// what must be given first, and kept where the task can keep it.
TEST_F(UNIZadWindow, TypedLossTheTaskCannotKeepIsRefusedWithWhatToGiveFirst)
{
    // A system without its flow yet.
    task->SetQw(0);
    form->RefreshView();
    const struct {
        QLineEdit* edit;
        const char* reason;
    } noQw[] = {
        {form->HstEdit, "Straty tłoczenia Hst są pamiętane jako opór rurociągu przy wydajności Qw: najpierw podaj "
                        "wydajność Qw większą od zera."},
        {form->HssEdit, "Straty ssania Hss są pamiętane jako opór rurociągu przy wydajności Qw: najpierw podaj "
                        "wydajność Qw większą od zera."},
    };
    for (const auto& c : noQw) {
        SCOPED_TRACE(c.reason);
        TModalAnswers refusals({});
        Type(c.edit, QStringLiteral("12"));
        EXPECT_EQ(refusals.Messages, QStringList{QString::fromUtf8(c.reason)});
        EXPECT_EQ(c.edit->text(), F(0));
    }
    EXPECT_EQ(task->GetHst(), 0);
    EXPECT_EQ(task->GetHss(), 0);

    // Once Qw is given, the loss typed is the loss kept.
    Type(form->QwEdit, QStringLiteral("20"));
    {
        TModalAnswers none({});
        Type(form->HstEdit, QStringLiteral("12"));
        EXPECT_TRUE(none.Messages.isEmpty());
    }
    EXPECT_NEAR(task->GetHst(), 12, 1e-12);
    EXPECT_EQ(form->HstEdit->text(), F(12));

    // The delivery pipeline holds the loss: a typed one is refused with the way to change it.
    task->GetKopT();
    form->RefreshView();
    const QString shownLoss = form->HstEdit->text();
    TModalAnswers refusals({});
    Type(form->HstEdit, QStringLiteral("7"));
    EXPECT_EQ(refusals.Messages,
              QStringList{QStringLiteral("Straty tłoczenia Hst wyznacza rurociąg tłoczny: zmień go przyciskiem „Hst”.")});
    EXPECT_EQ(form->HstEdit->text(), shownLoss);
}

// Guards the mend: the delivery's static head and the vapour-pressure curve
// were drawn in light green, white "Hzt" unreadable on it. The charts'
// green is the dark window green, the Ancona legend reading as listed.
TEST_F(UNIZadWindow, AnconaLegendAndSuctionCurvesTakeTheirColours)
{
    const QColor green(0, 128, 0), navy(0, 0, 128), teal(0, 128, 128);
    const struct {
        const char* text;
        QColor back, fore;
    } legend[] = {{"  Hst  ", Qt::black, Qt::white}, {"  Hzt  ", green, Qt::white}, {"  Pzt  ", teal, Qt::white},
                  {"  Pb   ", navy, Qt::white},      {"  Hw   ", Qt::red, Qt::white}, {"  Hss  ", Qt::black, Qt::white},
                  {"  Hzs  ", Qt::cyan, Qt::black},  {"  Pzs  ", Qt::blue, Qt::white}, {"  Pb   ", navy, Qt::white},
                  {"  Hg   ", Qt::yellow, Qt::black}};
    QWidget* page = form->UNIPageControl->widget(TUNIZadForm::TabAncona);
    QList<QLabel*> labels;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->autoFillBackground())
            labels << label;
    ASSERT_EQ(labels.size(), int(std::size(legend)));
    for (int i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(legend[i].text);
        EXPECT_EQ(labels[i]->text(), QString::fromLatin1(legend[i].text));
        EXPECT_EQ(labels[i]->palette().color(QPalette::Window), legend[i].back);
        EXPECT_EQ(labels[i]->palette().color(QPalette::WindowText), legend[i].fore);
    }
    EXPECT_EQ(form->PvDiagFun->GetColor(), green);
    // The Ancona bar of a static head of 5 m on the delivery side.
    task->Hzt = 5;
    form->RefreshView();
    QImage image(470, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintAncona(painter, *task, Qt::black);
    painter.end();
    int dark = 0, light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            dark += image.pixelColor(x, y) == green;
            light += image.pixelColor(x, y) == QColor(Qt::green);
        }
    EXPECT_GT(dark, 100);
    EXPECT_EQ(light, 0);
    // "Szukaj" opens the search beside the window; the tab itself is empty.
    EXPECT_TRUE(form->UNIPageControl->widget(TUNIZadForm::TabSzukaj)->children().isEmpty());
}

// Guards the mend: a Qw that rescaled the discharge loss far past its
// field's range was kept, the loss shown cut to its tail.
TEST_F(UNIZadWindow, AQwThatTakesALossOutsideItsFieldIsRefusedNamingTheLoss)
{
    Type(form->QwEdit, QStringLiteral("14000"));
    EXPECT_NEAR(task->GetQw(), 10, 1e-12);
    EXPECT_NEAR(task->GetHst(), 10, 1e-9);
    EXPECT_EQ(form->QwEdit->text(), F(10));
    EXPECT_EQ(form->HstEdit->text(), F(10));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Hst"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("Wartość pola „Hst [m]” musi leżeć w przedziale od 0 do 10000.")))
        << shown[0].toStdString();
    // A Qw that keeps both losses inside their fields is taken.
    shown.clear();
    Type(form->QwEdit, QStringLiteral("20"));
    EXPECT_NEAR(task->GetQw(), 20, 1e-12);
    EXPECT_NEAR(task->GetHst(), 40, 1e-9);
    EXPECT_TRUE(shown.isEmpty());
}

// Guards the mends: after a search, a typed Hst or Qw moved the found
// pumps' points but left their scores and order those of the search, and
// a regulated pump (HLD 50-250 at Qw 25) took its nominal 15 kW and an
// efficiency of that power in place of its adjusted curve's 6,05 kW; the
// report printed them with "NPSH wymagane 0,00". The list reads as the
// search judges its pumps on the typed data, the chosen pump still chosen.
TEST_F(UNIZadWindow, AFoundListFollowsTheTypedDataAsTheSearchScoresIt)
{
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
    ASSERT_NE(form->StdForm, nullptr);
    form->StdForm->ShowMessage = [this](const QString& text) { shown << text; };
    form->StdForm->StartSearchBtnClick();
    ASSERT_GT(task->GetPompaCount(), 2) << shown.join(u'\n').toStdString();
    task->SetNumerWybranejPompy(2);
    const QString chosen = task->GetSelectedPompa()->GetNazwa();
    const struct {
        const char* input;
        QLineEdit* edit;
        QString text;
    } inputs[] = {{"Hst", form->HstEdit, F(task->GetHst() + 0.5)}, {"Qw", form->QwEdit, FlowToStr(task->GetQw() * 1.04)}};
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.input);
        form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabDane);
        Type(in.edit, in.text);
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        EXPECT_EQ(task->GetSelectedPompa()->GetNazwa(), chosen);
        EXPECT_GT(ExpectListScoredAsTheSearchScoresIt(task), 0);
    }
    // A regulated pump's point from its adjusted curve: its NPSH too.
    for (int i = 0; i < task->GetPompaCount(); ++i) {
        TPompa* p = task->GetPompa(i);
        if (p->HasWorkPoint() && qobject_cast<TRegCharData*>(p->GetCharData()))
            EXPECT_GT(p->NPSHr, 0) << p->GetNazwa().toStdString();
    }
}

// Guards the mend: the search window opened from the universal system
// squeezed its disabled Qw, Hw and Hg below their texts, showing "694",
// "5,69" and "3,19" for 0,00694 m3/s, 25,69 m and 13,19 m, once on opening
// and always after the window was dragged narrower. A field keeps the width
// its text needs; a narrower window scrolls.
TEST_F(UNIZadWindow, TheSearchWindowShowsItsDutyPointWholeAlsoWhenMadeNarrower)
{
    const quint8 unit = FlowUnit;
    ChangeFlowUnit(4, form); // m3/s
    Type(form->HstEdit, F(task->GetHst() + 15));
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
    TStdZadForm* search = form->StdForm;
    ASSERT_NE(search, nullptr);
    QCoreApplication::processEvents();
    const auto expectWhole = [search](const char* when) {
        SCOPED_TRACE(when);
        for (QLineEdit* edit : {search->QwEd, search->HwEd, search->HgEd}) {
            EXPECT_FALSE(edit->isEnabled());
            EXPECT_GE(edit->width(), EditWidthFor(edit, edit->text())) << edit->text().toStdString();
        }
    };
    expectWhole("opened");
    QWidget* frame = MdiFrameOf(search);
    ASSERT_NE(frame, nullptr);
    frame->resize(frame->width() - 140, frame->height());
    QCoreApplication::processEvents();
    expectWhole("140 px narrower");
    ChangeFlowUnit(unit, form);
}

// Guards the mend: a task saved with its found list and chosen pump, opened
// again with "Otwórz", showed no found list beside its search window,
// though the file held it. The list shows again in the order it was saved,
// its chosen pump named and current.
TEST_F(UNIZadWindow, AReopenedTaskShowsItsFoundListInItsOrderWithItsChosenPump)
{
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
    ASSERT_NE(form->StdForm, nullptr);
    form->StdForm->ShowMessage = [this](const QString& text) { shown << text; };
    form->StdForm->StartSearchBtnClick();
    ASSERT_GT(task->GetPompaCount(), 3) << shown.join(u'\n').toStdString();
    auto* found = qobject_cast<TPompyZnalezFrmNoMDIWybPompe*>(form->StdForm->ZnalezForm.data());
    ASSERT_NE(found, nullptr);
    found->Grid->setCurrentIndex(found->Grid->model()->index(3, 1));
    QTest::mouseClick(found->WybPmpBtn, Qt::LeftButton);
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    const QString chosen = task->GetSelectedPompa()->GetNazwa();
    const QStringList names = KeptNames(KeptList(task));
    const auto shownNames = [](TPompyZnalezFrm* list) {
        QStringList rows;
        const int column = list->FindColumn(QStringLiteral("NAZWA"));
        for (int r = 0; r < list->Grid->model()->rowCount(); ++r)
            rows << list->Grid->model()->index(r, column).data().toString().trimmed();
        return rows;
    };
    const QStringList rows = shownNames(found);
    EXPECT_EQ(rows.size(), names.size());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lista.tbz"));
    task->SaveToFile(file);
    CloseTaskWindows(window);
    LetClosedTasksGo();
    form = qobject_cast<TUNIZadForm*>(OpenThroughOtworz(window, file));
    ASSERT_NE(form, nullptr);
    task = form->Task();
    EXPECT_EQ(KeptNames(KeptList(task)), names);
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
    ASSERT_NE(form->StdForm, nullptr);
    found = qobject_cast<TPompyZnalezFrmNoMDIWybPompe*>(form->StdForm->ZnalezForm.data());
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isVisible()) << "no found list beside the search";
    EXPECT_EQ(shownNames(found), rows);
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    EXPECT_EQ(task->GetSelectedPompa()->GetNazwa(), chosen);
    EXPECT_EQ(found->WybPompaLab->text(), chosen);
    EXPECT_EQ(found->Grid->currentIndex().row(), names.indexOf(chosen));
}

// A list kept through a change of the system's data says that a new search
// may list other pumps, until that search.
TEST_F(UNIZadWindow, AListOfEarlierDataSaysSoUntilANewSearch)
{
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabSzukaj);
    ASSERT_NE(form->StdForm, nullptr);
    form->StdForm->ShowMessage = [this](const QString& text) { shown << text; };
    form->StdForm->StartSearchBtnClick();
    ASSERT_GT(task->GetPompaCount(), 1) << shown.join(u'\n').toStdString();
    TPompyZnalezFrm* found = form->StdForm->ZnalezForm;
    EXPECT_FALSE(found->EarlierDataLab->isVisibleTo(found));
    form->UNIPageControl->setCurrentIndex(TUNIZadForm::TabDane);
    Type(form->HstEdit, F(task->GetHst() + 5));
    EXPECT_TRUE(found->EarlierDataLab->isVisibleTo(found));
    form->StdForm->StartSearchBtnClick();
    EXPECT_FALSE(found->EarlierDataLab->isVisibleTo(found));
}
