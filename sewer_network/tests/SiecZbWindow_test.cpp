// The network editor opened from the main window's menu on the generated
// sample data, driven with the mouse as a user draws: branches, a station,
// pumps dropped on it, elevations typed, the calculation, display modes,
// printing and saving, reopening.
#include "ChartCheck.h"
#include "CurvePump.h"
#include "HelpContext.h"
#include "LongElements.h"
#include "SewerBuild.h"
#include "SiecZbMainForm.h"
#include "SiecZbPages.h"
#include "SiecZbPlanView.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "SiecZbField.h"
#include "SiecZbCharForm.h"
#include "LayoutCheck.h"
#include "SiecZbGridForm.h"
#include "SiecZbRapBase.h"
#include "QRPrinter.h"
#include "PrinterSetupDialog.h"
#include "SavedPrinter.h"
#include "RCPreviewU.h"
#include <QRegularExpression>
#include "SiecZbLinieCisnForm.h"
#include "Diagram.h"
#include "SiecZbOptionsForm.h"
#include "card/FormPompy.h"
#include "SiecZbUstUCSForm.h"
#include "dxf/DXFDraws.h"
#include <QTabWidget>
#include "SysUtils.h"

#include "Main_Xan.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "PrintToPdf.h"
#include "PdfText.h"
#include "RaiseOrder.h"
#include "PompaDragObject.h"
#include "ReportPages.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "TaskWindow.h"
#include "WholeText.h"

#include <QAction>
#include <QSignalSpy>
#include <QApplication>
#include <QPointer>
#include <QStatusBar>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QTreeWidget>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

class SiecZbWindow : public SampleMainWindowTest {
protected:
    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (IsSkipped())
            return;
        OpenEditor();
    }

    // "Zadania" > "Sieć zbiorcza": a new network in its editor.
    void OpenEditor()
    {
        form = qobject_cast<TSiecZbMainForm*>(OpenTaskWindow(window, QStringLiteral("Sieć zbiorcza")));
        ASSERT_NE(form, nullptr);
        task = form->Task();
        ASSERT_NE(task, nullptr);
        form->ShowMessage = [this](const QString& text) { messages << text; };
        // Opened where the program places it; then made as large as the
        // plan's clicks need.
        QCoreApplication::processEvents();
        form->Frame()->resize(1400, 900);
        QCoreApplication::processEvents();
        form->FitPlan();
    }

    void TearDown() override
    {
        if (window) {
            ForgetTaskChanges(window); // every task window's, a reopened one's too
            window->MdiClient->closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // A left click at a world point of the plan.
    void ClickAt(double x, double y)
    {
        QTest::mouseClick(form->Plan, Qt::LeftButton, Qt::NoModifier, form->WorldToDevice(x, y));
    }

    // Selects the node and clicks where its new branch should end.
    TSiecZbWezel* DrawBranch(TSiecZbWezel* from, double x, double y)
    {
        form->SelectElement(from);
        form->ActWezel->setChecked(true);
        ClickAt(x, y);
        EXPECT_FALSE(form->ActWezel->isChecked());
        return qobject_cast<TSiecZbWezel*>(form->Selected());
    }

    void Type(TSiecZbField* field, double value)
    {
        field->setFocus();
        field->setText(QString::number(value));
        field->setModified(true);
        Q_EMIT field->editingFinished();
    }

    // Drops a pump of the test curve on the station page's pump list.
    void DropPump()
    {
        const std::unique_ptr<TPompa> pump(MakeCurvePump(QStringLiteral("TEST 40/20"), 20, 40));
        DropPump(pump.get());
    }

    void DropPump(TPompa* pump)
    {
        auto* mime = new TVuxDragMimeData;
        mime->DragObject = new TPompaDragObject(pump, form->Plan);
        QWidget* list = form->StationPage->Pompy->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &drop);
        delete mime;
    }

    // Collector <- W1 <- W2 with a station of two pumps, elevations typed.
    TSiecZbPompow* DrawNetwork()
    {
        TSiecZbWezel* w1 = DrawBranch(task->Root(), 50, 60);
        EXPECT_TRUE(w1);
        if (!w1)
            return nullptr;
        Type(form->NodePage->Fields->EditRzedna, 12);
        TSiecZbWezel* w2 = DrawBranch(w1, 30, 40);
        EXPECT_TRUE(w2);
        if (!w2)
            return nullptr;
        form->ActPrzepompownia->trigger();
        auto* station = qobject_cast<TSiecZbPompow*>(w2->GetInflow(0));
        ClickAt(30, 38); // inside the station's rectangle below its node
        EXPECT_EQ(form->Selected(), station);
        if (form->Selected() != station)
            return nullptr;
        DropPump();
        DropPump();
        for (TSiecZbRura* pipe : {w1->OutflowPipe(), w2->OutflowPipe()})
            AddStraightPipe(*pipe, 50, 0.15);
        return station;
    }

    // "Zapisz jako..." to the file, the editor closed, the file opened
    // again with "Otwórz": its new editor, nullptr when none opens.
    TSiecZbMainForm* SaveAndReopen(const QString& file)
    {
        AnswerSaveDialog(form, file);
        form->WQ_MainMenu->actions().at(1)->trigger();
        EXPECT_TRUE(QFile::exists(file));
        CloseChildWindows();
        task = nullptr;
        form = nullptr;
        window->OpenTaskFile(file);
        return qobject_cast<TSiecZbMainForm*>(window->ActiveChildForm());
    }

    // "Podgląd raportu": the preview this report opens, not one an earlier
    // report left open; nullptr when none opens.
    TRCPreviewForm* OpenReportPreview()
    {
        const QWidgetList before = QApplication::topLevelWidgets();
        if (!form->OpenReport())
            return nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<TRCPreviewForm*>(w); shown && shown->isVisible() && !before.contains(w))
                return shown;
        return nullptr;
    }

    TSiecZbMainForm* form = nullptr;
    TSiecZbZad* task = nullptr;
};

} // namespace

TEST_F(SiecZbWindow, OpensFromTheMenuOnTheWholePlan)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zadanie: SIEĆ ZBIORCZA; Projekt: Bez nazwy"));
    EXPECT_EQ(form->StatusName->text(), QStringLiteral("Plan"));
    EXPECT_EQ(form->Pages->currentWidget(), form->PlanPage);
    const TRealRect view = form->View();
    EXPECT_LE(view.Left, 0);
    EXPECT_GE(view.Right, 100);
    EXPECT_GE(view.Top, 100);
    EXPECT_LE(view.Bottom, 0);
    EXPECT_FALSE(form->ActRaport->isEnabled());
    EXPECT_FALSE(form->TrybBtn->isEnabled());
    EXPECT_FALSE(form->ActUsun->isEnabled());
}

// Guards the mend: the plan was fitted to the area's size before the window
// was shown (a few pixels), so a new network opened as a dot in a corner.
TEST_F(SiecZbWindow, OpensWithThePlanFittedToTheShownArea)
{
    auto* other = qobject_cast<TSiecZbMainForm*>(OpenTaskWindow(window, QStringLiteral("Sieć zbiorcza")));
    QCoreApplication::processEvents();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, form);
    const TRealRect view = other->View();
    const double shorter = std::min(view.Right - view.Left, view.Top - view.Bottom);
    EXPECT_NEAR(shorter, 100, 1); // the 100 m plan fills the area where it is tighter
    other->Task()->SetModified(false);
}

TEST_F(SiecZbWindow, DrawingWithTheMouseBuildsTheTree)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(task->GetElementCount(), 6);
    EXPECT_EQ(station->PumpCount(), 2);
    EXPECT_EQ(form->StationPage->Pompy->topLevelItemCount(), 2);
    EXPECT_DOUBLE_EQ(qobject_cast<TSiecZbWezel*>(task->FindByName("W1"))->Rzedna(), 12);
    EXPECT_TRUE(task->Modified());
    // The collector cannot be deleted; the add switch needs a node.
    form->SelectElement(task->Root());
    EXPECT_FALSE(form->ActUsun->isEnabled());
    EXPECT_TRUE(form->ActWezel->isEnabled());
    form->SelectElement(station);
    EXPECT_TRUE(form->ActUsun->isEnabled());
    EXPECT_FALSE(form->ActWezel->isEnabled());
}

TEST_F(SiecZbWindow, ALockedNodeWontDragButItsFieldsMoveIt)
{
    TSiecZbWezel* w1 = DrawBranch(task->Root(), 50, 60);
    ASSERT_NE(w1, nullptr);
    for (const bool locked : {true, false}) {
        form->SelectElement(w1);
        w1->SetBlokPrzesun(locked);
        const double x = w1->X;
        const QPoint from = form->WorldToDevice(w1->X, w1->Y);
        QTest::mousePress(form->Plan, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(40, 0)), QPointF(from + QPoint(40, 0)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Plan, &move);
        QTest::mouseRelease(form->Plan, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 0));
        EXPECT_EQ(w1->X == x, locked) << locked;
    }
    w1->SetBlokPrzesun(true);
    form->SelectElement(w1);
    Type(form->NodePage->Fields->EditX, 20);
    EXPECT_NEAR(w1->X, 20, 1e-9);
}

TEST_F(SiecZbWindow, CalculationEnablesResultsAndModesKeepTheSelection)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    EXPECT_FALSE(form->ActRaport->isEnabled());
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults()) << messages.join('\n').toStdString();
    EXPECT_TRUE(form->ActRaport->isEnabled());
    EXPECT_TRUE(form->TrybBtn->isEnabled());
    EXPECT_TRUE(form->ActLinieCisnien->isEnabled());
    EXPECT_TRUE(form->StationPage->Wyniki->isVisible());
    for (QAction* mode : form->ModeActions.mid(1)) {
        mode->trigger();
        EXPECT_EQ(form->TrybBtn->text(), mode->text());
        ClickAt(50, 60); // a click on W1 in a result mode
        EXPECT_EQ(form->Selected(), station) << mode->text().toStdString();
        form->ModeActions[0]->trigger();
    }
    ClickAt(50, 60); // in the data mode the click selects
    EXPECT_EQ(form->Selected(), task->FindByName("W1"));
}

TEST_F(SiecZbWindow, DeletingANodeHalfwayDeletesEverythingUpstream)
{
    DrawNetwork();
    form->SelectElement(task->FindByName("W1"));
    form->ActUsun->trigger();
    EXPECT_EQ(task->GetElementCount(), 1);
    EXPECT_EQ(form->Selected(), nullptr);
    EXPECT_EQ(form->ElementCombo->count(), 1);
}

TEST_F(SiecZbWindow, ImagesAreWrittenInTheChosenFormat)
{
    QTemporaryDir dir;
    DrawNetwork();
    for (const char* name : {"plan.dxf", "plan.svg", "plan.bmp"}) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        form->AskSaveFileName = [file](const QString&, const QString&) { return file; };
        form->ActZapiszObraz->trigger();
        ASSERT_TRUE(QFile::exists(file)) << name;
    }
    QImage bmp(dir.filePath("plan.bmp"));
    EXPECT_EQ(bmp.size(), form->Plan->size());
    QFile dxf(dir.filePath("plan.dxf"));
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dxf.readAll().contains("CIRCLE"));
}

// Guards the mend: a name typed without an extension wrote nothing and
// said nothing; a name of another kind of file now says so.
TEST_F(SiecZbWindow, ZapiszObrazJakoAddsTheChosenFiltersExtension)
{
    QTemporaryDir dir;
    DrawNetwork();
    const struct {
        int filter;
        const char* typed;
        const char* written;
    } cases[] = {{1, "plan", "plan.svg"}, {2, "mapa", "mapa.bmp"}, {0, "siec", "siec.dxf"}};
    for (const auto& c : cases) {
        TModalAnswers answers({[&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setCurrentIndex(c.filter);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(dir.filePath(QString::fromLatin1(c.typed)));
            QMetaObject::invokeMethod(dialog, "accept");
        }});
        form->ActZapiszObraz->trigger();
        EXPECT_TRUE(answers.AllGiven()) << c.typed;
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(c.written)))) << c.written;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_THROW(form->SaveImage(dir.filePath(QStringLiteral("plan.png"))), EInOutError);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plan.png"))));
}

// Guards the mend: "Oblicz" left the pump rows at 0 and the results off
// without a word.
TEST_F(SiecZbWindow, ObliczSaysWhatLeavesTheCollectorWithoutFlow)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    station->SetPumpOn(0, false);
    station->SetPumpOn(1, false);
    form->ActOblicz->trigger();
    EXPECT_FALSE(form->ActRaport->isEnabled());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Brak przepływu: pompownie bez włączonych pomp: P_1.")});
    messages.clear();
    station->SetPumpOn(0, true);
    task->SetCisnKol_m(80);
    form->ActOblicz->trigger();
    EXPECT_FALSE(form->ActLinieCisnien->isEnabled());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Brak przepływu: pompy sieci tłoczą tylko przy ciśnieniu w kolektorze od ")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(FormatFloat(QStringLiteral("0.00"), 80) + QStringLiteral(" m."))) << messages[0].toStdString();
}

TEST_F(SiecZbWindow, TheScreenAreaPrintsCentredAtItsAspect)
{
    QTemporaryDir dir;
    DrawNetwork();
    form->SetView({20, 70, 60, 30});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("plan.pdf"));
    form->PrintPlan(printer, szmoEkran);
    const QString text = PdfText(dir.filePath("plan.pdf"));
    EXPECT_TRUE(text.contains("W1")) << text.toStdString();
    EXPECT_TRUE(form->Selected() == nullptr || form->Selected()->Selected);

    // On a page twice as wide as the view, the drawing keeps the view's
    // aspect in the middle half.
    const TRealRect view = form->View();
    const double aspect = (view.Right - view.Left) / (view.Top - view.Bottom);
    {
        QImage wide(int(800 * aspect), 400, QImage::Format_RGB32);
        wide.fill(Qt::white);
        QPainter painter(&wide);
        form->PrintPlanOn(painter, szmoEkran);
        painter.end();
        int left = wide.width(), right = -1;
        for (int y = 0; y < wide.height(); ++y)
            for (int x = 0; x < wide.width(); ++x)
                if (wide.pixel(x, y) != QColor(Qt::white).rgb()) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0);
        const int drawn = int(400 * aspect);
        const int margin = (wide.width() - drawn) / 2;
        EXPECT_GE(left, margin - 2);
        EXPECT_LE(right, margin + drawn + 2);
    }
}

TEST_F(SiecZbWindow, SavedNetworkReopensWithItsPumps)
{
    QTemporaryDir dir;
    DrawNetwork();
    const QString file = dir.filePath("siec.tbz");
    AnswerSaveDialog(form, file);
    QAction* saveAs = form->WQ_MainMenu->actions().at(1);
    EXPECT_EQ(saveAs->text(), QStringLiteral("Zapisz jako..."));
    saveAs->trigger();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(task->Modified());
    EXPECT_TRUE(form->windowTitle().endsWith("siec.tbz"));
    // Open, the window would come forward: closed, the file is read afresh.
    window->OpenTaskFile(file);
    EXPECT_EQ(window->ActiveChildForm(), form);
    CloseChildWindows();
    task = nullptr;
    form = nullptr;

    window->OpenTaskFile(file);
    auto* reopened = qobject_cast<TSiecZbMainForm*>(window->ActiveChildForm());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Task()->GetElementCount(), 6);
    auto* station = qobject_cast<TSiecZbPompow*>(reopened->Task()->FindByName("P_1"));
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->PumpCount(), 2);
    reopened->ActOblicz->trigger();
    EXPECT_TRUE(reopened->Task()->HasResults());
}

TEST_F(SiecZbWindow, FitsTheScreenWithoutClippedLabels)
{
    form->Frame()->resize(1600, 1000);
    QCoreApplication::processEvents();
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(form))
            continue;
        EXPECT_GE(label->width(), label->sizeHint().width() - 1) << label->text().toStdString();
    }
    EXPECT_LE(form->Frame()->width(), 1600);
    EXPECT_LE(form->Frame()->height(), 1000);
}

TEST_F(SiecZbWindow, TablesFollowTheEditorAndForgetDeletedElements)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    form->ActOblicz->trigger();
    TSiecZbGridForm* nodes = form->OpenTable(2);
    TSiecZbGridForm* pipes = form->OpenTable(1);
    EXPECT_EQ(form->OpenTable(2), nodes); // made once
    EXPECT_EQ(nodes->GetRowCount(), 3);   // the station node too
    EXPECT_EQ(pipes->GetRowCount(), 2);
    int align = 0;
    QString text;
    nodes->GetCellText(QStringLiteral("RZ_CIECZY"), 1, align, text);
    EXPECT_EQ(text, FormatFloat(QStringLiteral("0.00"), 12));
    EXPECT_EQ(align, 1);
    pipes->GetHeaderText(QStringLiteral("DH"), align, text);
    EXPECT_EQ(text, QStringLiteral("Strata [m]"));

    // "Dodaj" only for a current element of the table's kind not listed yet.
    pipes->Wybrane->click();
    form->SelectElement(task->FindByName("W1"));
    EXPECT_FALSE(pipes->DodajBtn->isEnabled()); // a node in the pipes' table
    EXPECT_EQ(nodes->Biezacy->text(), QStringLiteral("W1"));
    pipes->WyczyscBtn->click();
    form->SelectElement(task->FindByName("R2"));
    EXPECT_TRUE(pipes->DodajBtn->isEnabled());
    pipes->DodajBtn->click();
    EXPECT_EQ(pipes->GetRowCount(), 1);
    EXPECT_FALSE(pipes->DodajBtn->isEnabled()); // listed already

    form->SelectElement(task->FindByName("W1"));
    form->ActUsun->trigger();
    EXPECT_EQ(nodes->GetRowCount(), 1);
    EXPECT_EQ(pipes->GetRowCount(), 0);
}

// Guards the mends: open tables kept the last results after "Oblicz",
// "Usuń pompę" and a new collector pressure until the selection changed
// or they were clicked, their "Bieżący:" kept a renamed station's old name
// (and cut longer names), and a network not calculated showed pressures as
// numbers (the elevations negated). Results stand where the element's page
// shows them: the collector's always, the others' once calculated.
TEST_F(SiecZbWindow, OpenTablesShowWhatTheNetworkHoldsAfterEveryChange)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    QList<TSiecZbGridForm*> tables;
    for (int kind = 0; kind < 3; ++kind)
        tables << form->OpenTable(kind);
    TSiecZbGridForm *stations = tables[0], *pipes = tables[1], *nodes = tables[2];
    const auto cell = [](TSiecZbGridForm* table, const char* key, int row) {
        int align = 0;
        QString text;
        table->GetCellText(QLatin1String(key), row, align, text);
        return text;
    };
    const auto f2 = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    // Not calculated: the collector shows the pressure given, nothing else a result.
    form->SelectElement(task->Root());
    Type(form->NodePage->EditCisnM, 3);
    EXPECT_EQ(cell(nodes, "P_M", 0), f2(3));
    EXPECT_EQ(cell(nodes, "P_MPA", 0), f2(task->HeadToMPa(3)));
    for (const char* key : {"P_M", "P_MPA", "H_P", "Q"}) {
        EXPECT_EQ(cell(nodes, key, 1), QString()) << key;
        EXPECT_EQ(cell(stations, key, 0), QString()) << key;
    }
    EXPECT_EQ(cell(pipes, "DH", 0), QString());

    const auto shownAnew = [&tables](const std::function<void()>& change, const char* what) {
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (TSiecZbGridForm* table : tables)
            spies << std::make_shared<QSignalSpy>(table->Grid->model(), &QAbstractItemModel::modelReset);
        change();
        for (int k = 0; k < tables.size(); ++k)
            EXPECT_GE(spies[k]->count(), 1) << what << " " << tables[k]->windowTitle().toStdString();
    };
    shownAnew([this] { form->ActOblicz->trigger(); }, "Oblicz");
    ASSERT_TRUE(task->HasResults());
    EXPECT_EQ(cell(pipes, "Q", 0), f2(pipes->RowElement(0)->Q));
    EXPECT_EQ(cell(nodes, "P_M", 1),
              f2(qobject_cast<TSiecZbWezel*>(nodes->RowElement(1))->PressureHead()));
    EXPECT_EQ(cell(nodes, "P_M", 0), f2(3));
    shownAnew([this] { Type(form->NodePage->EditCisnM, 5.1); }, "collector pressure");
    EXPECT_EQ(cell(nodes, "P_M", 0), f2(5.1));
    form->SelectElement(station);
    form->StationPage->Pompy->setCurrentItem(form->StationPage->Pompy->topLevelItem(0));
    shownAnew([this] { form->ActUsunPompe->trigger(); }, "Usuń pompę");
    ASSERT_EQ(station->PumpCount(), 1);

    const QString name = QStringLiteral("Przepompownia przy ulicy Dlugiej");
    QLineEdit* edit = form->StationPage->Fields->EditNazwa;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(station->Nazwa(), name);
    QCoreApplication::processEvents();
    EXPECT_EQ(stations->Biezacy->text(), name);
    EXPECT_GE(stations->Biezacy->width(), EditWidthFor(stations->Biezacy, name));
}

TEST_F(SiecZbWindow, ADxfMapAsksForItsOriginAndTheElementsKeepTheirPlanPlaces)
{
    DrawNetwork();
    // The sample map: 600 m by 400 m from (5000, 7000).
    const QString file = QStringLiteral(TARSIL_BINARY_DIR "/app/Archiwum/Mapa_sieci.dxf");
    ASSERT_TRUE(QFile::exists(file));
    TSiecZbOptionsForm dialog(form);
    dialog.LoadFromTask(task);
    int asked = 0;
    dialog.AskOrigin = [&](const TDXFDrawing* drawing, double& x, double& y) {
        ++asked;
        EXPECT_DOUBLE_EQ(drawing->ExtMaxX, 5600);
        x = 5100;
        y = 7100;
        return true;
    };
    dialog.AskKeepLocal = [] { return true; };
    dialog.LoadMap(file);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.Pages->currentIndex(), 3);
    EXPECT_EQ(dialog.EditDlugosc->Value(), 600);
    EXPECT_TRUE(dialog.ZmienUcsBtn->isEnabled());
    TSiecZbWezel* w1 = qobject_cast<TSiecZbWezel*>(task->FindByName("W1"));
    double x0 = 0, y0 = 0;
    w1->GetPlanPosition(x0, y0);
    dialog.RysSiat->setChecked(false);
    dialog.StoreToTask(task);
    ASSERT_NE(task->MapaDxf(), nullptr);
    EXPECT_DOUBLE_EQ(task->UcsInsertPoint()->GetX(), 5100);
    double x = 0, y = 0;
    w1->GetPlanPosition(x, y);
    EXPECT_NEAR(x, x0, 1e-9);
    EXPECT_NEAR(y, y0, 1e-9);
    EXPECT_NEAR(w1->X, 5100 + x0, 1e-9);
    EXPECT_FALSE(task->RysSiat());

    // The same origin again asks nothing.
    dialog.LoadFromTask(task);
    dialog.AskKeepLocal = [] {
        ADD_FAILURE() << "asked";
        return true;
    };
    dialog.StoreToTask(task);
}

TEST_F(SiecZbWindow, CharacteristicAndPressureLinesShowTheResults)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    form->SelectElement(nullptr);
    EXPECT_EQ(form->OpenCharacteristic(), nullptr); // nothing calculated yet
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults());

    // The collector's chart: its level line and the operating point.
    TSiecZbCharForm* chart = form->OpenCharacteristic();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Charakterystyka przepływu na: Kolektor"));
    EXPECT_DOUBLE_EQ(chart->Level(), task->Root()->Rzedna() - task->RzOdn());
    EXPECT_TRUE(chart->ShowsPoint());
    EXPECT_GE(chart->Diagram->GetMaxXR(), task->Root()->Q);
    QTemporaryDir dir;
    const TSavedPrinter keptPrinter;
    QPrinter& printer = QRProgramPrinter(); // "Drukuj..." prints on the program's printer
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Guards the mend: both windows printed at once; the printer set-up
    // comes first, and "Anuluj" there prints nothing.
    const auto printAfterSetUp = [&](const QString& pdf, const std::function<void()>& print) {
        printer.setOutputFileName(pdf);
        for (const bool accept : {false, true}) {
            QString title;
            TModalAnswers answers({[&](QWidget* modal) {
                auto* setUp = qobject_cast<TPrinterSetupDialog*>(modal);
                ASSERT_NE(setUp, nullptr);
                title = setUp->windowTitle();
                accept ? setUp->accept() : setUp->reject();
            }});
            print();
            EXPECT_TRUE(answers.AllGiven());
            EXPECT_EQ(title, QStringLiteral("Ustawienia wydruku"));
            EXPECT_EQ(QFile::exists(pdf), accept) << pdf.toStdString();
        }
    };
    printAfterSetUp(dir.filePath("charakterystyka.pdf"), [chart] { chart->PrintView(); });
    chart->close();

    form->SelectElement(station);
    TSiecZbLinieCisnForm* lines = form->OpenPressureLines();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->windowTitle(), QStringLiteral("Linie ciśnień od pompowni: P_1"));
    ASSERT_EQ(lines->Profile().Points().size(), 3);
    EXPECT_DOUBLE_EQ(lines->Profile().TotalLength(), 100);
    printAfterSetUp(dir.filePath("linia.pdf"), [lines] { lines->DrukujBtn->click(); });
    EXPECT_TRUE(PdfText(dir.filePath("linia.pdf")).contains("P_1"));
    lines->close();
}

// Guards the mend: a pipe without elements puts its two nodes at one
// distance, and their names and levels were written over each other, in
// the window and on paper.
TEST_F(SiecZbWindow, PressureLineTextsOfNodesAtOneDistanceStandApart)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    TSiecZbRura* bare = station->Outlet()->OutflowPipe();
    bare->Kop()->ElList()->Clear();
    bare->Kop()->Changed();
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults());
    form->SelectElement(station);
    TSiecZbLinieCisnForm* lines = form->OpenPressureLines();
    ASSERT_NE(lines, nullptr);
    const QList<TSiecZbProfilePoint>& points = lines->Profile().Points();
    ASSERT_EQ(points.size(), 3);
    ASSERT_EQ(points[1].S, points[2].S);
    for (const QSize size : {lines->PaintBox->size(), QSize(1123, 794)}) {
        const QRect chart = TSiecZbPressureProfile::ChartRect(QRect(QPoint(0, 0), size));
        std::vector<TPaintedText> below;
        for (const TPaintedText& t :
             PaintedTexts(size, [&](QPainter& p) { lines->Profile().Paint(p, QRect(QPoint(0, 0), size)); }))
            if (t.Rect.top() > chart.bottom())
                below.push_back(t);
        EXPECT_EQ(below.size(), 9u); // three rows of three points
        for (size_t i = 0; i < below.size(); ++i)
            for (size_t j = i + 1; j < below.size(); ++j)
                EXPECT_FALSE(below[i].Rect.intersects(below[j].Rect))
                    << below[i].Text.toStdString() << " over " << below[j].Text.toStdString() << " at "
                    << size.width();
    }
    lines->close();
}

TEST_F(SiecZbWindow, ResultChartsShowTitlesApartAndReadableScales)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults());

    form->SelectElement(nullptr);
    TSiecZbCharForm* chart = form->OpenCharacteristic();
    ASSERT_NE(chart, nullptr);
    const QSize size = chart->Diagram->minimumSize();
    const auto chartTexts =
        PaintedTexts(size, [&](QPainter& p) { chart->Diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
    ExpectReadableChart(chartTexts, chart->Diagram->GridClientRect(size),
                        {chart->windowTitle(), QStringLiteral("Względna rzędna ciśnienia [m]"), QStringLiteral("Q [m3/h]")});
    chart->close();

    form->SelectElement(station);
    TSiecZbLinieCisnForm* lines = form->OpenPressureLines();
    ASSERT_NE(lines, nullptr);
    const QRect box(QPoint(0, 0), lines->PaintBox->minimumSize());
    const auto lineTexts = PaintedTexts(box.size(), [&](QPainter& p) { lines->Profile().Paint(p, box); });
    const QRectF frame = TSiecZbPressureProfile::ChartRect(box);
    ExpectTitles(lineTexts, {QStringLiteral("Rzędna [m]"), QStringLiteral("Odległość od kolektora [m]")});
    ExpectReadableScale(LeftScale(lineTexts, frame), frame, TAxisEdge::Left);
    ExpectReadableScale(TopScale(lineTexts, frame), frame, TAxisEdge::Top);
    // W1 (12 m) stands above its pressure line: the chart reaches up to it.
    double bottom = 0, top = 0;
    lines->Profile().ElevationRange(bottom, top);
    for (const TSiecZbProfilePoint& p : lines->Profile().Points())
        EXPECT_TRUE(bottom <= p.Z && p.Z <= top && p.Z + p.P <= top) << p.Label.toStdString();
    EXPECT_DOUBLE_EQ(top, 12);
    lines->close();
}

// A catalogue pump whose curve its maker's table lacks: the calculation
// names it and its station.
TEST_F(SiecZbWindow, ASamplePumpWithoutACurveIsReportedByTheCalculation)
{
    const std::unique_ptr<TPompa> bare(SamplePump(QStringLiteral("HALV"), QStringLiteral("HL1K 40-200/4 BEZ CH")));
    ASSERT_NE(bare, nullptr);
    TSiecZbWezel* w1 = DrawBranch(task->Root(), 50, 60);
    ASSERT_NE(w1, nullptr);
    form->ActPrzepompownia->trigger();
    auto* station = qobject_cast<TSiecZbPompow*>(w1->GetInflow(0));
    ASSERT_NE(station, nullptr);
    form->SelectElement(station);
    DropPump(bare.get());
    ASSERT_EQ(station->PumpCount(), 1);
    form->ActOblicz->trigger();
    EXPECT_TRUE(messages.contains(QStringLiteral("Brak charakterystyki 0 w pompowni P_1")))
        << messages.join(u'\n').toStdString();
    EXPECT_EQ(station->Stan, szeError);
    EXPECT_FALSE(form->ActRaport->isEnabled());
}

// "Pomoc" (F1) over the editor shows the program's help at context 15; the
// editor's own context 811 goes to the network's help file.
TEST_F(SiecZbWindow, HelpEntryShowsContext15AndTheEditorsContext811ReachesTheNetworksFile)
{
    THelpRequests help(window);
    form->Plan->setFocus();
    help.AskHelp();
    EXPECT_TRUE(help.path.endsWith(QStringLiteral("Tarsil.HLP"))) << help.path.toStdString();
    EXPECT_EQ(help.context, 15);
    AskApplicationHelp(form->Plan);
    EXPECT_TRUE(help.path.endsWith(QStringLiteral("Siec.hlp"))) << help.path.toStdString();
    EXPECT_EQ(help.context, 811);
}

// The option dialog's "Pomoc" asks the editor's context through the application's help.
TEST_F(SiecZbWindow, OptionsPomocAsksTheEditorsContext811OfTheNetworksHelpFile)
{
    THelpRequests help(window);
    TSiecZbOptionsForm dialog(form);
    QPushButton* pomoc = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Pomoc"))
            pomoc = b;
    ASSERT_NE(pomoc, nullptr);
    pomoc->click();
    EXPECT_TRUE(help.path.endsWith(QStringLiteral("Siec.hlp"))) << help.path.toStdString();
    EXPECT_EQ(help.context, 811);
}

TEST_F(SiecZbWindow, TheReportJoinsFourPagesOfResults)
{
    QTemporaryDir dir;
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    // A second station with its pumps off and a pipe with no resistance list.
    TSiecZbWezel* w3 = DrawBranch(task->Root(), 70, 40);
    ASSERT_NE(w3, nullptr);
    TSiecZbPompow* idle = task->AddStation(w3);
    AddTestPumps(*idle, 1);
    idle->SetPumpOn(0, false);
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults());
    ASSERT_TRUE(form->ActRaport->isEnabled());
    TQRPrinter* pages = form->OpenReport();
    ASSERT_NE(pages, nullptr);
    EXPECT_GE(pages->PageCount(), 4);
    const QString pdf = dir.filePath("raport.pdf");
    pages->ExportToPdf(pdf);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Przepływ całkowity")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("R3 +0[.,]00 +0[.,]00 +\\?\\?"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Pompownia +0[.,]00 +0[.,]00 +0[.,]00 +0[.,]000")));
    EXPECT_TRUE(text.contains(QRegularExpression("\\[ +\\]"))); // a pump switched off
    EXPECT_TRUE(text.contains("[X]"));
    // The stations' rows: a pump that is off has its mark greyed.
    const auto reports = CreateSiecZbReports(task);
    const TSiecZbRapBase& stations = *reports.back();
    const struct {
        const char* mark;
        QColor colour;
    } marks[] = {{"[X]", Qt::black}, {"[  ]", QColor(128, 128, 128)}};
    for (const auto& m : marks) {
        SCOPED_TRACE(m.mark);
        int found = 0;
        for (const QStringList& row : stations.Rows())
            if (row.value(2) == QLatin1String(m.mark)) {
                EXPECT_EQ(stations.CellColour(row, 2), m.colour);
                EXPECT_EQ(stations.CellColour(row, 1), QColor(Qt::black)); // the pump's name
                ++found;
            }
        EXPECT_GT(found, 0);
    }
    // Junctions: the collector, no station node.
    const QString junctions = text.mid(text.indexOf("Węzły"));
    EXPECT_TRUE(junctions.contains("Kolektor"));
    EXPECT_FALSE(junctions.left(junctions.indexOf("Pompownie")).contains(QRegularExpression("\\bW2\\b")));
    EXPECT_TRUE(junctions.contains("W1"));
}

// Guards the mend: the table windows stayed over the report preview. The
// preview comes in front of them and stays there when the program's window
// or one of the tables comes forward.
TEST_F(SiecZbWindow, ReportPreviewStaysInFrontOfTheTableWindows)
{
    ASSERT_NE(DrawNetwork(), nullptr);
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults());
    QList<QWidget*> tables;
    for (int kind = 0; kind < 3; ++kind)
        tables << form->OpenTable(kind);
    const QPointer<TRCPreviewForm> preview = OpenReportPreview();
    ASSERT_NE(preview, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(preview->windowFlags() & Qt::WindowStaysOnTopHint);
    for (QWidget* turnedTo : {static_cast<QWidget*>(window), tables.first()}) {
        SCOPED_TRACE(turnedTo->windowTitle().toStdString());
        const TRaiseOrder raises(tables + QList<QWidget*>{preview});
        turnedTo->raise();
        QApplication::setActiveWindow(turnedTo);
        QCoreApplication::processEvents();
        ASSERT_FALSE(raises.Order.isEmpty());
        EXPECT_EQ(raises.Order.last(), preview.data());
    }
    preview->close();
}

// Guards the mend: "Drukuj" of the report preview did nothing, since the
// pages joined from four reports have no report to print them again.
TEST_F(SiecZbWindow, ReportPreviewsDrukujWritesThePdfTheSetUpChose)
{
    const TKeptProgramPrinter keptPrinter;
    ASSERT_NE(DrawNetwork(), nullptr);
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults());
    const QPointer<TRCPreviewForm> preview = OpenReportPreview();
    ASSERT_NE(preview, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("siec.pdf"));
    TModalAnswers answers({PrintToPdf(pdf)});
    QTest::mouseClick(preview->PrintBtn, Qt::LeftButton);
    EXPECT_TRUE(answers.AllGiven());
    const QString text = PdfText(pdf);
    for (const char* title : {"Przepływ całkowity", "Węzły", "Pompownie", "Kolektor"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title << text.toStdString();
    EXPECT_EQ(window->StatusLine->currentMessage(), QStringLiteral("Wydruk zapisano w pliku %1").arg(pdf));
    // The preview lies over that status line: it says it too.
    EXPECT_EQ(preview->StatusLine->currentMessage(), QStringLiteral("Wydruk zapisano w pliku %1").arg(pdf));
    preview->close();
}

// The reports' pages had no maker's header, the joined document a blank
// header band on its first page only; then every page carried it. The
// joined document carries the pumps' maker's logo and address on its first
// page, the later pages start at their titles.
TEST_F(SiecZbWindow, TheReportsFirstPageAloneCarriesTheLogoAndAddressOfThePumpsMaker)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    const std::unique_ptr<TPompa> sample(SamplePump(QStringLiteral("HALV"), QStringLiteral("HL1K 40-200/4")));
    ASSERT_NE(sample, nullptr);
    form->SelectElement(station);
    DropPump(sample.get());
    form->ActOblicz->trigger();
    const auto reports = CreateSiecZbReports(task);
    const auto pages = JoinSiecZbReports(reports, QStringLiteral("Sieć zbiorcza"));
    ASSERT_GE(pages->PageCount(), 4);
    // The base's header: the logo at the left, the address block at the
    // right, 200 x 55 pixels each under the 12.7 mm margin.
    constexpr int Margin = 48, Right = 794 - 48;
    const QImage first = RenderPage(*pages, 1);
    EXPECT_FALSE(InkBox(first, QRect(Margin, Margin, 200, 55), 250).isEmpty()) << "logo on page 1";
    EXPECT_FALSE(InkBox(first, QRect(Right - 200, Margin, 200, 55), 250).isEmpty()) << "address on page 1";
    const QString pdf = QDir(QDir::tempPath()).filePath(QStringLiteral("siec_naglowek.pdf"));
    pages->ExportToPdf(pdf);
    const auto words = PdfWords(pdf);
    QFile::remove(pdf);
    for (int p = 2; p <= pages->PageCount(); ++p) {
        // No header: the page's first words (its title) stand where the
        // header stood.
        double top = 1e9;
        for (const TPdfWord& w : words)
            if (w.page == p)
                top = std::min(top, w.box.top());
        EXPECT_LT(top, 60) << "page " << p << " starts at its title (points)";
    }
}

// Each row was one line of labels: a long element's name printed over its
// count and diameter, a long pump name over its switch and duty point.
TEST(SiecZbReports, LongNamesWrapInTheirColumnsWithTheirValuesOnTheirRows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    TSiecZbZad task;
    TSiecZbRura* pipe = task.AddBranch(task.Root(), 50, 50);
    TSiecZbPompow* station = task.AddStation(pipe->Inlet());
    const std::unique_ptr<TPompa> pump(
        MakeCurvePump(QStringLiteral("POMPA ZATAPIALNA Z WIRNIKIEM JEDNOKANAŁOWYM I ROZDRABNIACZEM 40/20"), 20, 40));
    for (int i = 0; i < 3; ++i)
        station->AddPump(pump.get());
    AddLongElements(*pipe->Kop(), 12);
    task.Calculate();
    const auto reports = CreateSiecZbReports(&task);
    const auto pages = JoinSiecZbReports(reports, QStringLiteral("Sieć zbiorcza"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("siec.pdf"));
    pages->ExportToPdf(pdf);
    const QString text = PdfText(pdf);
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(HasElementRow(text, i, QString::number(i), FormatFloat(QStringLiteral("0.0"), 10 + i),
                                  FormatFloat(QStringLiteral("0.0"), 100 + i)))
            << i << "\n" << text.toStdString();
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(text.contains(QRegularExpression(
            QStringLiteral("\\n *%1 +POMPA ZATAPIALNA Z WIRNIKIEM[^\\n]*\\[[X ]+\\] +\\d").arg(k))))
            << k;
}

// "Ile" stood as near "Średnica [mm]" as the words of one caption stand.
TEST(SiecZbReports, PipeDetailColumnCaptionsStandApart)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    TSiecZbZad task;
    TSiecZbRura* pipe = task.AddBranch(task.Root(), 50, 50);
    AddLongElements(*pipe->Kop(), 2);
    const auto reports = CreateSiecZbReports(&task);
    const auto pages = JoinSiecZbReports(reports, QStringLiteral("Sieć zbiorcza"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("siec.pdf"));
    pages->ExportToPdf(pdf);
    const QList<TPdfWord> all = PdfWords(pdf);
    const auto ile = std::find_if(all.begin(), all.end(), [](const TPdfWord& w) { return w.text == QStringLiteral("Ile"); });
    ASSERT_NE(ile, all.end()) << "no caption row";
    QList<TPdfWord> row; // the caption row's words from left to right
    std::copy_if(all.begin(), all.end(), std::back_inserter(row),
                 [ile](const TPdfWord& w) { return w.page == ile->page && std::abs(w.box.top() - ile->box.top()) < 1; });
    std::sort(row.begin(), row.end(), [](const TPdfWord& a, const TPdfWord& b) { return a.box.left() < b.box.left(); });
    qsizetype at = 0;
    double lastRight = -1;
    for (const char* caption : {"Lp", "Nazwa", "Ile", "Średnica [mm]", "V [m/s]", "Opór [m]", "Liczba Rejnoldsa"}) {
        const QStringList parts = QString::fromUtf8(caption).split(u' ');
        ASSERT_EQ(row.value(at).text, parts.first()) << caption;
        if (lastRight >= 0)
            EXPECT_GE(row[at].box.left() - lastRight, 10) << caption << " stands apart from the caption before it";
        at += parts.size();
        lastRight = row[at - 1].box.right();
    }
}

TEST(SiecZbReports, NetworkEfficiencyIsZeroWithoutPower)
{
    TSiecZbZad task;
    TSiecZbPompow* station = task.AddStation(task.AddBranch(task.Root(), 50, 50)->Inlet());
    AddTestPumps(*station, 1);
    station->SetPumpOn(0, false);
    task.Calculate();
    const auto reports = CreateSiecZbReports(&task);
    const QList<QStringList> rows = reports.front()->Rows();
    bool found = false;
    for (const QStringList& row : rows)
        if (row.value(0) == QStringLiteral("Sprawność sieci")) {
            found = true;
            EXPECT_EQ(row.value(1), FormatFloat(QStringLiteral("0.000"), 0));
        }
    EXPECT_TRUE(found);
}

// The UCS dialog over a map of 100 x 100 m from the origin with one
// diagonal line, the origin at (25, 75).
struct TUcsOnSquareMap {
    explicit TUcsOnSquareMap(QWidget* owner) : dialog(owner)
    {
        map.ExtMinX = 0, map.ExtMinY = 0, map.ExtMaxX = 100, map.ExtMaxY = 100;
        map.AddLine(0, 0, 100, 100);
        dialog.SetDrawing(&map);
        dialog.SetOrigin(25, 75);
    }
    TDXFDrawing map;
    TSiecZbUstUCSForm dialog;
};

TEST_F(SiecZbWindow, TheOriginCrossBlinksWhereTheFieldsSay)
{
    TUcsOnSquareMap ucs(form);
    TSiecZbUstUCSForm& dialog = ucs.dialog;
    EXPECT_EQ(dialog.Blink.interval(), 500);
    EXPECT_EQ(dialog.EditSzerokosc->Value(), 100);
    dialog.Box->resize(200, 200);
    const auto crossPixels = [&] {
        const QImage image = dialog.Box->grab().toImage();
        int aqua = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                aqua += image.pixelColor(x, y) == QColor(0, 255, 255) ? 1 : 0;
        return aqua;
    };
    const bool before = dialog.CrossShown();
    dialog.Tick();
    EXPECT_NE(dialog.CrossShown(), before);
    if (!dialog.CrossShown())
        dialog.Tick();
    EXPECT_GT(crossPixels(), 300); // two lines across the map
    dialog.Tick();
    EXPECT_EQ(crossPixels(), 0);
}

// Guards the mend: the cross moved only after Enter or leaving the field.
// It follows the values as they are typed, on its next blink.
TEST_F(SiecZbWindow, TheOriginCrossFollowsTheValuesWhileTheyAreTyped)
{
    TUcsOnSquareMap ucs(form);
    TSiecZbUstUCSForm& dialog = ucs.dialog;
    // The map fills a square of the box from its top left corner.
    const auto at = [&](double x, double y) {
        const int side = std::min(dialog.Box->width(), dialog.Box->height());
        return QPoint(qRound(side * x / 100), qRound(side * (100 - y) / 100));
    };
    // The column and the row the cross's lines take.
    const auto crossAt = [&] {
        const QImage image = dialog.Box->grab().toImage();
        QList<int> columns(image.width()), rows(image.height());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(0, 255, 255))
                    ++columns[x], ++rows[y];
        return QPoint(int(std::max_element(columns.begin(), columns.end()) - columns.begin()),
                      int(std::max_element(rows.begin(), rows.end()) - rows.begin()));
    };
    const auto blinkOn = [&] {
        dialog.Tick();
        if (!dialog.CrossShown())
            dialog.Tick();
    };
    blinkOn();
    const QPoint before = crossAt();
    EXPECT_NEAR(before.x(), at(25, 75).x(), 2);
    EXPECT_NEAR(before.y(), at(25, 75).y(), 2);
    dialog.EditX->setFocus();
    dialog.EditX->selectAll();
    QTest::keyClicks(dialog.EditX, FormatFloat(QStringLiteral("0.0"), 60.5));
    dialog.EditY->selectAll();
    QTest::keyClicks(dialog.EditY, QStringLiteral("10"));
    blinkOn();
    const QPoint typed = crossAt();
    EXPECT_NEAR(typed.x(), at(60.5, 10).x(), 2);
    EXPECT_NEAR(typed.y(), at(60.5, 10).y(), 2);
    // Text that is no number yet leaves the cross where the field's value says.
    dialog.EditX->selectAll();
    QTest::keyClicks(dialog.EditX, QStringLiteral("-"));
    blinkOn();
    EXPECT_NEAR(crossAt().x(), at(25, 75).x(), 2);
}

// Guards the mend: a double click on a station's pump did nothing, the
// page's pump hook never set. It opens that pump's card.
TEST_F(SiecZbWindow, DoubleClickOnAStationsPumpOpensItsCard)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    QTreeWidget* list = form->StationPage->Pompy;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QRect second = list->visualItemRect(list->topLevelItem(1));
    // A click, then the second press of a double click, as the mouse gives them.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QCoreApplication::processEvents();
    QList<TFormPompy*> cards;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* card = qobject_cast<TFormPompy*>(w))
            cards << card;
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.constFirst()->Pompa(), station->GetPump(1));
    EXPECT_TRUE(cards.constFirst()->isVisible());
    cards.constFirst()->close();
}

// The task's save dialog offers the task files by the name every task
// window gives them.
// Guards the mend: the network was saved through an untitled dialog of its
// own. It is the task windows' "Zapisz jako", offering task files, and
// opens on the task's file once it has one.
TEST_F(SiecZbWindow, SaveDialogIsTheTaskWindowsZapiszJakoOfferingTaskFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("siec.tbz");
    for (const QString& answer : {file, dir.filePath("siec2.tbz")}) {
        QString title, filters, offered;
        QTimer::singleShot(0, form, [&] {
            QFileDialog* dialog = form->SaveZadDialog;
            title = dialog->windowTitle();
            filters = dialog->nameFilters().join(u';');
            offered = dialog->selectedFiles().value(0);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(answer); // as typed
            QMetaObject::invokeMethod(dialog, "accept");
        });
        form->WQ_MainMenu->actions().at(1)->trigger(); // "Zapisz jako"
        EXPECT_EQ(title, QStringLiteral("Zapisz jako"));
        EXPECT_EQ(filters, QStringLiteral("Pliki zadań (*.tbz)"));
        EXPECT_TRUE(QFile::exists(answer));
        if (answer != file)
            EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("siec.tbz")) << "the task's file offered";
    }
}

// Guards the mends: every column opened 25 px wide, so headers and values
// read "…" until a column was moved; the row numbers stood beside a
// selectable empty "-" column. Each table reads its headers and values
// whole, in its first column the grid's fixed one.
// Guards the mend: "Bieżący:" was squeezed to a few pixels beside the
// table's buttons, the collector's name reading "ktor".
TEST_F(SiecZbWindow, TablesShowTheCurrentElementsNameWhole)
{
    ASSERT_NE(DrawNetwork(), nullptr);
    form->SelectElement(task->Root());
    TSiecZbGridForm* nodes = form->OpenTable(2);
    ASSERT_NE(nodes, nullptr);
    QCoreApplication::processEvents();
    QLineEdit* current = nodes->Biezacy;
    EXPECT_EQ(current->text(), QStringLiteral("Kolektor"));
    EXPECT_EQ(LayoutFaults(nodes, QStringLiteral("Węzły")).join(u'\n').toStdString(), "");
}

// Guards the mend: with no element current, "Bieżący:" shrank to a 5 px
// sliver when the table was made smaller to lie beside the network, and
// stayed so when an element was chosen. The field keeps room for a name.
TEST_F(SiecZbWindow, TablesKeepRoomForTheCurrentElementsNameAtTheirLeastSize)
{
    ASSERT_NE(DrawNetwork(), nullptr);
    form->SelectElement(nullptr);
    for (int kind = 0; kind < 3; ++kind) {
        TSiecZbGridForm* table = form->OpenTable(kind);
        ASSERT_NE(table, nullptr);
        table->resize(table->minimumSizeHint());
        QCoreApplication::processEvents();
        EXPECT_GE(table->Biezacy->width(), EditWidthFor(table->Biezacy, QStringLiteral("Kolektor"))) << kind;
    }
}

TEST_F(SiecZbWindow, TablesShowTheirHeadersAndValuesWholeBesideTheFixedColumn)
{
    ASSERT_NE(DrawNetwork(), nullptr);
    form->ActOblicz->trigger();
    const struct {
        int kind;
        const char* caption;
        QStringList heads;
    } tables[] = {
        {0, "Pompownie", {"", "Nazwa", "Rz ter [m]", "Rz cieczy [m]", "Q [m3/h]", "H [m]", "p [MPa]", "H wzgl [m]"}},
        {1, "Rury", {"", "Nazwa", "Różnica rzędnych [m]", "Q [m3/h]", "Strata [m]", "L rur [m]", "L odc"}},
        {2, "Węzły", {"", "Nazwa", "Rz ter [m]", "Rzędna [m]", "Q [m3/h]", "H [m]", "p [MPa]", "H wzgl [m]"}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.caption);
        TSiecZbGridForm* table = form->OpenTable(t.kind);
        ASSERT_NE(table, nullptr);
        QCoreApplication::processEvents();
        QTableView* grid = table->Grid;
        QAbstractItemModel* model = grid->model();
        EXPECT_FALSE(grid->verticalHeader()->isVisible());
        ASSERT_EQ(model->columnCount(), t.heads.size());
        const QFontMetrics fm = grid->fontMetrics();
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString head = model->headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(head, t.heads[c]);
            EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(head)) << head.toStdString();
            for (int r = 0; r < model->rowCount(); ++r) {
                const QString text = model->index(r, c).data().toString();
                EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(text)) << text.toStdString();
            }
        }
        // The fixed column is never selected; the others are.
        EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsSelectable);
        EXPECT_TRUE(model->flags(model->index(0, 1)) & Qt::ItemIsSelectable);
    }
}

namespace {

// Watches a table's grid while the table goes: an event reaching the grid
// once the table's own parts are gone, while the grid still holds the
// table's model, lets the grid ask the gone table for its texts.
class TGridAfterItsTable : public QObject {
public:
    explicit TGridAfterItsTable(TSiecZbGridForm* table) : grid_(table->Grid), model_(table->Grid->model())
    {
        for (QWidget* w : {table->Grid->viewport(), table->Grid->horizontalHeader()->viewport()})
            w->installEventFilter(this);
    }
    bool AskedTheGoneTable = false;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        // The grid itself may be going too: then it asks nothing more.
        const auto* grid = qobject_cast<const QAbstractItemView*>(grid_.data());
        if (grid && !qobject_cast<const TZadGridForm*>(grid->window()) && grid->model() == model_)
            AskedTheGoneTable = true;
        return false;
    }

private:
    QPointer<QWidget> grid_;
    const QAbstractItemModel* model_;
};

// What a user does in the network's editor before closing it.
enum class TStep {
    Tables,       // "Tabele": the three tables
    Lines,        // "Linie ciśnień" of the station, closed again
    LinesOpen,    // "Linie ciśnień" of the station, left open
    Card,         // a double click on the station's pump: its card
    CardClosed,   // the card closed again
    Report,       // "Podgląd raportu", "Drukuj" to a PDF file, the preview closed
    ReportOpen,   // "Podgląd raportu", "Drukuj" to a PDF file, the preview left open
    Save,         // Ctrl+S to a new file
};

} // namespace

// Guards the mend: the program ended without a word, now and then, when
// the editor was closed with Ctrl+F4 after its tables, pressure lines and
// report had been opened and the network saved: a table freed while shown
// was hidden after its own parts were gone, and its grid asked it for its
// header texts. Closed with its windows open or closed, in each order, the
// editor goes and takes its tables and charts along; a preview or a card
// left open closes later.
TEST_F(SiecZbWindow, ClosingTheEditorAfterItsWindowsTakesThemAlongAndNothingElse)
{
    const TKeptProgramPrinter keptPrinter;
    using enum TStep;
    const struct {
        const char* name;
        QList<TStep> steps;
    } cases[] = {
        {"tables, lines, report, save", {Tables, Lines, Report, Save}},
        {"report, lines, tables, save", {Report, Lines, Tables, Save}},
        {"tables open, save", {Tables, Save}},
        {"lines left open", {Tables, LinesOpen}},
        {"card left open", {Tables, Card, Save}},
        {"card closed, report", {Card, CardClosed, Report, Save}},
        {"preview left open", {Tables, Lines, ReportOpen, Save}},
        {"preview and card left open", {ReportOpen, Card, Tables, Save}},
    };
    QTemporaryDir dir;
    int saved = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int time = 0; time < 3; ++time) {
            if (!form)
                OpenEditor();
            ASSERT_NE(form, nullptr);
            form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
            TSiecZbPompow* station = DrawNetwork();
            ASSERT_NE(station, nullptr);
            form->ActOblicz->trigger();
            ASSERT_TRUE(task->HasResults());
            QList<QPointer<QWidget>> opened;
            std::vector<std::unique_ptr<TGridAfterItsTable>> tables;
            for (const TStep step : c.steps) {
                switch (step) {
                case Tables:
                    for (int kind = 0; kind < 3; ++kind) {
                        opened << form->OpenTable(kind);
                        tables.push_back(std::make_unique<TGridAfterItsTable>(form->OpenTable(kind)));
                    }
                    break;
                case Lines:
                case LinesOpen: {
                    form->SelectElement(station);
                    QPointer<QWidget> lines = form->OpenPressureLines();
                    ASSERT_TRUE(lines);
                    QCoreApplication::processEvents();
                    if (step == Lines)
                        lines->close();
                    opened << lines;
                    break;
                }
                case Card:
                    form->SelectElement(station);
                    form->StationPage->OnOpenPump(station->GetPump(0));
                    for (QWidget* w : QApplication::allWidgets())
                        if (auto* card = qobject_cast<TFormPompy*>(w))
                            opened << card;
                    break;
                case CardClosed:
                    for (QWidget* w : QApplication::allWidgets())
                        if (auto* card = qobject_cast<TFormPompy*>(w))
                            card->close();
                    break;
                case Report:
                case ReportOpen: {
                    ASSERT_NE(form->OpenReport(), nullptr);
                    QPointer<TRCPreviewForm> preview;
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* shown = qobject_cast<TRCPreviewForm*>(w); shown && shown->isVisible())
                            preview = shown;
                    ASSERT_TRUE(preview);
                    TModalAnswers answers({PrintToPdf(dir.filePath(QStringLiteral("siec%1.pdf").arg(++saved)))});
                    QTest::mouseClick(preview->PrintBtn, Qt::LeftButton);
                    EXPECT_TRUE(answers.AllGiven());
                    if (step == Report)
                        preview->close();
                    opened << preview.data();
                    break;
                }
                case Save: {
                    const QString file = dir.filePath(QStringLiteral("siec%1.tbz").arg(++saved));
                    AnswerSaveDialog(form, file);
                    // Back in the editor, "Plik" > "Zapisz" (Ctrl+S) in the program's menu bar.
                    window->MdiClient->setActiveSubWindow(form->MdiSubWindow());
                    QAction* zapisz = form->WQ_MainMenu->actions().value(0);
                    ASSERT_TRUE(zapisz && window->menuBar()->actions().contains(form->WQ_MainMenu->menuAction()));
                    EXPECT_EQ(zapisz->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
                    zapisz->trigger();
                    EXPECT_TRUE(QFile::exists(file));
                    break;
                }
                }
                QCoreApplication::processEvents();
            }
            QPointer<TSiecZbMainForm> editor = form;
            if (!QApplication::activeModalWidget())
                QTest::keyClick(window->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
            else
                form->Frame()->close(); // its modal window has the keys
            LetClosedTasksGo();
            EXPECT_TRUE(editor.isNull());
            for (const auto& table : tables)
                EXPECT_FALSE(table->AskedTheGoneTable);
            EXPECT_TRUE(window->isVisible());
            // The preview and a card (holding its own pump) stay until
            // their user closes them; the rest went with the editor.
            for (const QPointer<QWidget>& w : opened)
                EXPECT_TRUE(w.isNull() || !w->isVisible() || qobject_cast<TRCPreviewForm*>(w)
                            || qobject_cast<TFormPompy*>(w))
                    << w->windowTitle().toStdString();
            for (const QPointer<QWidget>& w : opened)
                if (w && w->isVisible())
                    w->close();
            LetClosedTasksGo();
            EXPECT_TRUE(window->MdiClient->subWindowList().isEmpty());
            form = nullptr;
            task = nullptr;
        }
    }
}

// Guards the mend: "Opory" on a pipe of a calculated network turned every
// result uncalculated before anything was changed: the pipeline's window
// tells its host of every refresh. Only losses that now differ do.
TEST_F(SiecZbWindow, OporyOnACalculatedPipeKeepsTheResultsUntilItsLossesChange)
{
    ASSERT_NE(DrawNetwork(), nullptr);
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults()) << messages.join('\n').toStdString();
    auto* w1 = qobject_cast<TSiecZbWezel*>(task->FindByName("W1"));
    ASSERT_NE(w1, nullptr);
    TSiecZbRura* pipe = w1->OutflowPipe();
    form->SelectElement(pipe);
    QTest::mouseClick(form->PipePage->OporyBtn, Qt::LeftButton);
    auto* window = qobject_cast<TZadForm*>(pipe->Kop()->Form());
    ASSERT_NE(window, nullptr);
    window->RefreshView(); // as its activation does
    EXPECT_TRUE(task->HasResults());
    // A pipe made longer: the results go.
    AddStraightPipe(*pipe, 20, 0.15);
    EXPECT_FALSE(task->HasResults());
    window->close();
}

// Guards the mend: a network calculated, saved and opened again showed its
// pumps' duty flows and heads of before as if the network it opened were
// calculated. Uncalculated, it shows none until "Oblicz".
TEST_F(SiecZbWindow, AReopenedNetworkShowsNoDutyPointsUntilItIsCalculated)
{
    QTemporaryDir dir;
    ASSERT_NE(DrawNetwork(), nullptr);
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults()) << messages.join('\n').toStdString();
    auto* calculated = qobject_cast<TSiecZbPompow*>(task->FindByName("P_1"));
    ASSERT_NE(calculated, nullptr);
    ASSERT_GT(calculated->GetPump(0)->Qr, 0);
    auto* reopened = SaveAndReopen(dir.filePath("siec.tbz"));
    ASSERT_NE(reopened, nullptr);
    ASSERT_FALSE(reopened->Task()->HasResults());
    auto* station = qobject_cast<TSiecZbPompow*>(reopened->Task()->FindByName("P_1"));
    ASSERT_NE(station, nullptr);
    reopened->SelectElement(station);
    QTreeWidget* pumps = reopened->StationPage->Pompy;
    ASSERT_EQ(pumps->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(station->GetPump(i)->Qr, 0);
        EXPECT_EQ(pumps->topLevelItem(i)->text(3), FormatFloat(QStringLiteral("0.00"), 0)) << i;
    }
    reopened->ActOblicz->trigger();
    EXPECT_TRUE(reopened->Task()->HasResults());
    EXPECT_GT(station->GetPump(0)->Qr, 0);
}

// A calculated network whose inputs are changed in turn as a user changes
// them, in a result mode of the map: every place that shows a result (the
// open tables' result columns, the element's page, the map's result bands,
// the report) shows none until "Oblicz" gives the present data's results.
// Saved and opened again, the network calculates to the same results.
// Guards the mend: the map stayed in its result mode, drawing the bands of
// reset duty points, with the mode button disabled; it returns to the data.
TEST_F(SiecZbWindow, EveryResultFollowsEachInputItDependsOn)
{
    TSiecZbPompow* station = DrawNetwork();
    ASSERT_NE(station, nullptr);
    auto* w1 = qobject_cast<TSiecZbWezel*>(task->FindByName("W1"));
    ASSERT_NE(w1, nullptr);
    TSiecZbWezel* w2 = station->Outlet();
    const auto selectAndType = [this](TSiecZbElemAbstr* elem, auto field, double value) {
        form->SelectElement(elem);
        Type(field(), value);
    };
    struct TCase {
        const char* input;
        std::function<void()> change;
    };
    const std::vector<TCase> cases{
        {"pipe length", [&] { AddStraightPipe(*w1->OutflowPipe(), 30, 0.15); }},
        {"pipe diameter", [&] { AddStraightPipe(*w2->OutflowPipe(), 10, 0.1); }},
        {"node elevation", [&] { selectAndType(w1, [this] { return form->NodePage->Fields->EditRzedna; }, 13); }},
        {"station liquid level",
         [&] { selectAndType(station, [this] { return form->StationPage->Fields->EditRzedna; }, 1); }},
        {"pump dropped on the station",
         [&] {
             form->SelectElement(station);
             DropPump();
         }},
        {"pump removed",
         [&] {
             form->SelectElement(station);
             form->StationPage->Pompy->setCurrentItem(form->StationPage->Pompy->topLevelItem(0));
             form->ActUsunPompe->trigger();
         }},
        {"collector pressure on its node",
         [&] { selectAndType(task->Root(), [this] { return form->NodePage->EditCisnM; }, 4); }},
        {"collector pressure on the plan in MPa",
         [&] { selectAndType(nullptr, [this] { return form->PlanPage->EditCisnKol; }, 0.03); }},
        {"reference elevation", [&] { selectAndType(nullptr, [this] { return form->PlanPage->EditRzOdn; }, -1); }},
    };
    QList<TSiecZbGridForm*> tables;
    for (int kind = 0; kind < 3; ++kind)
        tables << form->OpenTable(kind);
    const auto resultsShown = [&](const char* input) {
        QStringList shown;
        for (TSiecZbGridForm* table : tables)
            for (int row = 0; row < table->GetRowCount(); ++row) {
                if (table->RowElement(row) == task->Root())
                    continue; // the collector's pressure is given, not a result
                for (const char* key : {"Q", "H_P", "P_M", "P_MPA", "DH"}) {
                    int align = 0;
                    QString text;
                    table->GetCellText(QLatin1String(key), row, align, text);
                    if (!text.isEmpty())
                        shown << table->windowTitle() + u' ' + QLatin1String(key) + u'=' + text;
                }
            }
        for (TSiecZbElemAbstr* elem : {static_cast<TSiecZbElemAbstr*>(w1->OutflowPipe()),
                                       static_cast<TSiecZbElemAbstr*>(w1), static_cast<TSiecZbElemAbstr*>(station)}) {
            form->SelectElement(elem);
            for (QGroupBox* box : {form->PipePage->Wyniki, form->NodePage->Wyniki, form->StationPage->Wyniki})
                if (box->isVisibleTo(form))
                    shown << elem->Nazwa() + QStringLiteral(" Wyniki");
        }
        if (form->ActRaport->isEnabled())
            shown << QStringLiteral("Podgląd raportu");
        if (task->ResultMode() != 0)
            shown << QStringLiteral("map mode ") + form->TrybBtn->text();
        return shown.join(QStringLiteral("; ")).toStdString() + " after " + input;
    };
    for (const TCase& c : cases) {
        form->ActOblicz->trigger();
        ASSERT_TRUE(task->HasResults()) << c.input << ' ' << messages.join('\n').toStdString();
        form->ModeActions[3]->trigger(); // the pressures on the map
        const QPointer<TQRPrinter> preview = form->OpenReport(); // left open while the user works
        ASSERT_FALSE(preview.isNull());
        c.change();
        EXPECT_FALSE(task->HasResults()) << c.input;
        EXPECT_EQ(resultsShown(c.input), std::string(" after ") + c.input);
        EXPECT_TRUE(preview.isNull()) << "a preview of the older results stays open after " << c.input;
    }
    form->ActOblicz->trigger();
    ASSERT_TRUE(task->HasResults());
    const double collectorFlow = task->CollectorFlow();
    const double pumpFlow = station->GetPump(0)->Qr;
    const QString stationName = station->Nazwa();

    QTemporaryDir dir;
    auto* reopened = SaveAndReopen(dir.filePath("siec.tbz"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->ActRaport->isEnabled());
    reopened->ActOblicz->trigger();
    ASSERT_TRUE(reopened->Task()->HasResults());
    EXPECT_DOUBLE_EQ(reopened->Task()->CollectorFlow(), collectorFlow);
    auto* station2 = qobject_cast<TSiecZbPompow*>(reopened->Task()->FindByName(stationName));
    ASSERT_NE(station2, nullptr);
    EXPECT_DOUBLE_EQ(station2->GetPump(0)->Qr, pumpFlow);
}
