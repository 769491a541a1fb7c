// The pipeline window as a user reaches it on the sample data: "Zadania" >
// "Dobór pomp" > "KOP", its liquid, element, fittings and formula parts,
// its chart and menu read back as built, and a fitting added by a click on
// its grid's icon.
#include "DbgEx.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "ShownRows.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "pipeline/ArmElFrm.h"
#include "ModalAnswers.h"
#include "pipeline/KopDodElFrm.h"
#include "pipeline/PipelineUi.h"
#include "pipeline/r_opor.h"
#include "SampleMainWindow.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "WholeText.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PipelineWindow : public SampleMainWindowTest {
protected:
    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (IsSkipped())
            return;
        rura = qobject_cast<TRura*>(OpenTaskWindow(window, QStringLiteral("KOP")));
        ASSERT_NE(rura, nullptr);
    }

    void TearDown() override
    {
        if (window)
            CloseTaskWindows(window);
    }

    // Clicks the fittings tree's group of that name, as the user does.
    bool ClickGroup(const QString& name)
    {
        for (QTreeWidgetItemIterator it(rura->TreeOutLn); *it; ++it)
            if ((*it)->text(0) == name) {
                rura->TreeOutLn->scrollToItem(*it);
                QTest::mouseClick(rura->TreeOutLn->viewport(), Qt::LeftButton, {},
                                  rura->TreeOutLn->visualItemRect(*it).center());
                return true;
            }
        return false;
    }

    // The user turns to the program's window: the window manager makes it
    // the active one.
    void TurnToTheProgram()
    {
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
    }

    // Q typed into its edit as a user types it.
    void TypeQ(const QString& text)
    {
        TurnToTheProgram();
        TypeAsUser(rura->QEdit, text);
    }

    // Ctrl+O in the program's window, the pipeline's window in front.
    void PressCtrlO()
    {
        TurnToTheProgram();
        QTest::keyClick(window->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    // The close questions asked, each answered with answer.
    QStringList& Asked(QMessageBox::StandardButton answer)
    {
        asked.clear();
        rura->AskYesNoCancel = [this, answer](const QString& text, const QString& caption) {
            asked << text + u'|' + caption;
            return int(answer);
        };
        return asked;
    }

    TRura* rura = nullptr;
    QStringList asked;
};

QStringList HeaderTitles(const QAbstractItemModel* model)
{
    QStringList titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal).toString();
    return titles;
}

TEST_F(PipelineWindow, ShowsItsLiquidElementsFittingsFormulasChartAndMenuAsBuilt)
{
    EXPECT_EQ(rura->windowTitle(), QStringLiteral("Moduł obliczania oporów przepływu w rurociągu"));
    EXPECT_EQ(rura->CieczGBox->title(), QStringLiteral("Parametry cieczy"));
    EXPECT_EQ(rura->CieczCombo->currentText(), QStringLiteral("Woda"));
    TKopZad* kop = rura->Kop();
    ASSERT_NE(kop, nullptr);
    TCieczPlyw* flow = rura->CieczPlyw();
    ASSERT_NE(flow, nullptr);
    const struct {
        QLineEdit* edit;
        const char* caption;
        const char* unit;
        double value;
        bool typed; // yellow and editable, else aqua and read-only
    } liquid[] = {
        {rura->QEdit, "Q =", "[ m3/h ]", flow->GetQm3h(), true},
        {rura->TempEdit, "Temperatura", "[ °C ]", flow->GetT(), true},
        {rura->GestEd, "Gęstość", "[ kg/m3 ]", flow->GetRo(), false},
        {rura->LepEd, "Lepkość", "[ mm2/s ]", flow->GetNi() * 1e6, false},
        {rura->PvEdit, "Prężność par", "[ Pa ]", flow->GetPv(), false},
    };
    for (const auto& row : liquid) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(Beside(row.edit, 0, -1), QString::fromUtf8(row.caption));
        EXPECT_EQ(Beside(row.edit, 0, 1), QString::fromUtf8(row.unit));
        EXPECT_EQ(row.edit->text(), FormatFloat(QStringLiteral("0.00"), row.value));
        EXPECT_EQ(row.edit->isReadOnly(), !row.typed);
        EXPECT_EQ(row.edit->palette().color(QPalette::Base), row.typed ? kEditColor : kShowColor);
    }

    EXPECT_EQ(HeaderTitles(rura->SiatkaO->model()),
              QStringList({"L.p.", "Nazwa elementu", "Długość/Sztuk", "Średnica [mm]", "Opór [m]", "Opór [kPa]",
                           "V przepł [m/s]", "Re", ""}));
    EXPECT_EQ(rura->SumLab->text(), QStringLiteral("Opór całkowity"));
    EXPECT_TRUE(rura->SumDHEdit->isReadOnly());
    EXPECT_TRUE(rura->SumDHkPaEdit->isReadOnly());
    EXPECT_EQ(rura->OKBtn->text(), QStringLiteral("OK"));

    // The tree holds the makers' fittings only; its first item shows the formulas.
    ASSERT_GT(rura->TreeOutLn->topLevelItemCount(), 0);
    for (int i = 0; i < rura->TreeOutLn->topLevelItemCount(); ++i)
        EXPECT_NE(rura->TreeOutLn->topLevelItem(i)->text(0), QStringLiteral("Formuły"));
    EXPECT_TRUE(rura->SiatkaFormul->isVisible());
    EXPECT_EQ(HeaderTitles(rura->SiatkaFormul->model()), QStringList({"", "Nazwa Formuły", ""}));
    const QStringList formulas{"Polska Norma", "Opór miejscowy", "Nikuradze", "Colebrooka i White'a", "Altsul"};
    ASSERT_EQ(rura->SiatkaFormul->rowCount(), formulas.size());
    for (int row = 0; row < formulas.size(); ++row) {
        EXPECT_EQ(rura->SiatkaFormul->item(row, 1)->text(), formulas[row]);
        EXPECT_FALSE(rura->SiatkaFormul->item(row, 2)->icon().isNull());
        EXPECT_EQ(rura->SiatkaFormul->item(row, 2)->toolTip(), QStringLiteral("Dodaj do rurociągu"));
    }

    ASSERT_TRUE(ClickGroup(QStringLiteral("Zasuwy")));
    EXPECT_TRUE(rura->Siatka->isVisible());
    const QAbstractItemModel* fittings = rura->Siatka->model();
    EXPECT_EQ(HeaderTitles(fittings), QStringList({"Nazwa", "Średnica", "DN", "PN", "Ścianka", ""}));
    ASSERT_GT(fittings->rowCount(), 0);
    const QModelIndex icon = fittings->index(0, 5);
    EXPECT_FALSE(fittings->data(icon, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(fittings->data(icon, Qt::ToolTipRole).toString(), QStringLiteral("Dodaj do rurociągu"));
    ASSERT_TRUE(ClickGroup(rura->TreeOutLn->topLevelItem(0)->text(0)));
    EXPECT_TRUE(rura->SiatkaFormul->isVisible());

    // The small chart: the loss curve green, the duty point red, Q and H titled.
    EXPECT_EQ(rura->DiagFunctionH->GetColor(), QColor(0, 128, 0));
    EXPECT_EQ(rura->DiagFunPPracy->GetColor(), QColor(Qt::red));
    EXPECT_EQ(rura->Diag->GetXCells(), 2);
    EXPECT_EQ(rura->Diag->GetYCells(), 3);
    QStringList titles;
    for (int i = 0; i < rura->Diag->ItemCount(); ++i)
        if (auto* label = qobject_cast<TDiagDescr*>(rura->Diag->GetItem(i)))
            titles << label->Text();
    EXPECT_EQ(titles, QStringList({"Q [m3/h]", "H [m]"}));

    QStringList entries;
    for (QAction* a : rura->PlikMenu->actions())
        entries << a->text() + u'|' + a->shortcut().toString();
    EXPECT_EQ(rura->PlikMenu->title(), QStringLiteral("&Plik"));
    EXPECT_EQ(entries, QStringList({"&Otwórz...|Ctrl+O", "&Zapisz|Ctrl+S", "Zapisz &jako...|", "Wydruk raportu|Ctrl+P",
                                    "Podgląd raportu|", "Koniec|Alt+F4"}));
}

// Guards the mend: the fittings grid had no icon column, so a click on the
// icon added nothing. A click on a row's icon opens its editor and adds it.
// Guards the mends: the window opened narrower than its element grid, the
// loss columns scrolled out of view, and at a large flow the total was cut
// in its edit. Opened with no place of its own kept, it shows every column
// where the area has room, and each value and total whole.
TEST_F(PipelineWindow, OpensShowingEveryColumnAndEveryValueWhole)
{
    // Opened once the program's window has its size, as a user opens it.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    rura = qobject_cast<TRura*>(OpenTaskWindow(window, QStringLiteral("KOP")));
    ASSERT_NE(rura, nullptr);
    settle();
    QTableWidget* grid = rura->SiatkaO;
    if (rura->MdiSubWindow()->width() < window->MdiClient->viewport()->width())
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    else
        EXPECT_EQ(rura->MdiSubWindow()->width(), window->MdiClient->viewport()->width());
    auto* pipe = new TColWElem;
    pipe->SetNazwa(QStringLiteral("Rura"));
    pipe->Setl(1000);
    pipe->Setd(0.05);
    pipe->Setk(0.0001);
    rura->Kop()->ElList()->Add(pipe);
    rura->Kop()->Changed();
    rura->RefreshView();
    TypeQ(QStringLiteral("99999"));
    QTest::keyClick(rura->QEdit, Qt::Key_Return);
    QCoreApplication::processEvents();
    for (QLineEdit* total : {rura->SumDHEdit, rura->SumDHkPaEdit}) {
        ASSERT_GT(total->text().size(), 9) << "a large flow's loss";
        EXPECT_GE(total->width(), EditWidthFor(total, total->text())) << total->text().toStdString();
    }
    EXPECT_LE(rura->SumDHEdit->geometry().right(), rura->SumDHkPaEdit->geometry().left());
    for (int col = TRura::colL; col <= TRura::colRe; ++col)
        EXPECT_GE(grid->columnWidth(col), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(col))
            << grid->horizontalHeaderItem(col)->text().toStdString() << ": " << grid->item(0, col)->text().toStdString();
    // Made narrow, its grid scrolled either way, the totals stay whole in
    // their panel, right of their caption (scrolled to the end, the total
    // in metres was cut at the panel's left edge).
    rura->MdiSubWindow()->resize(620, rura->MdiSubWindow()->height());
    settle();
    ASSERT_GT(grid->horizontalScrollBar()->maximum(), 0);
    for (const int at : {grid->horizontalScrollBar()->maximum(), 0}) {
        grid->horizontalScrollBar()->setValue(at);
        settle();
        for (QLineEdit* total : {rura->SumDHEdit, rura->SumDHkPaEdit})
            EXPECT_TRUE(rura->SumPanel->rect().contains(total->geometry())) << at;
        EXPECT_GE(rura->SumDHEdit->x(), rura->SumLab->geometry().right()) << at;
        EXPECT_LE(rura->SumDHEdit->geometry().right(), rura->SumDHkPaEdit->x()) << at;
    }
}

TEST_F(PipelineWindow, ClickOnAFittingsIconAddsThatFitting)
{
    ASSERT_TRUE(ClickGroup(QStringLiteral("Zasuwy")));
    TDBGridEx* grid = rura->Siatka;
    ASSERT_GT(grid->model()->rowCount(), 1);
    const QString second = grid->model()->index(1, 0).data().toString();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
    EXPECT_EQ(rura->Kop()->ElList()->GetCount(), 0) << "a click on the name only selects the row";
    QString edited;
    TModalAnswers answers({[&](QWidget* modal) {
        auto* editor = qobject_cast<TDodajElemForm*>(modal);
        ASSERT_NE(editor, nullptr);
        edited = editor->Edit1->text();
        editor->OKBtn->click();
    }});
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 5)).center());
    EXPECT_TRUE(answers.AllGiven());
    ASSERT_EQ(rura->Kop()->ElList()->GetCount(), 1);
    EXPECT_EQ(rura->Kop()->ElList()->GetElem(0)->Nazwa(), second);
    EXPECT_EQ(edited, second);
}

// Guards the mend: "Zamknij" of a fitting's view opened by "Przeglądaj"
// hid the view and left its empty frame "Element" among the windows.
TEST_F(PipelineWindow, ClosingAFittingsViewTakesItsFrameAlong)
{
    ASSERT_TRUE(ClickGroup(QStringLiteral("Kolana 90°")));
    const auto frames = [this] { return window->MdiClient->subWindowList().size(); };
    const qsizetype before = frames();
    rura->ViewDBRow(); // "Przeglądaj"
    auto* view = window->MdiClient->findChild<TArmElemForm*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frames(), before + 1);
    QTest::mouseClick(view->ZamknijBtn, Qt::LeftButton);
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frames(), before);
    EXPECT_EQ(window->MdiClient->findChild<TArmElemForm*>(), nullptr);
}

// Guards the mend: "Otwórz" replaced a changed pipeline by the file read,
// the change lost without a question. It asks first, as a close does:
// "Anuluj" keeps the pipeline, "Nie" lets the file replace it, "Tak" saves
// it before.
TEST_F(PipelineWindow, OtworzAsksAboutTheChangesFirst)
{
    TWindowManagerStandIn windowManager(window);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rura1.kop"));
    TKopZad* kop = rura->Kop();
    TypeQ(QStringLiteral("36"));
    rura->SaveKop(file);
    rura->OpenDialog->setDirectory(dir.path()); // where the user went before
    const struct {
        QMessageBox::StandardButton answer;
        double shownQ; // m3/h after Ctrl+O
        double savedQ; // m3/h in the file after Ctrl+O
    } cases[] = {{QMessageBox::Cancel, 50, 36}, {QMessageBox::No, 36, 36}, {QMessageBox::Yes, 50, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TypeQ(QStringLiteral("50"));
        ASSERT_NEAR(kop->GetQm3h(), 50, 1e-9);
        Asked(c.answer);
        if (c.answer != QMessageBox::Cancel)
            AnswerFileDialog(QStringLiteral("rura1.kop"));
        PressCtrlO();
        EXPECT_EQ(asked, QStringList{QStringLiteral("Zachować zmiany?|") + file});
        EXPECT_NEAR(kop->GetQm3h(), c.shownQ, 1e-9);
        std::unique_ptr<TZadanie> saved(TZadanie::LoadFromFile(file));
        EXPECT_NEAR(qobject_cast<TKopZad*>(saved.get())->GetQm3h(), c.savedQ, 1e-9);
        EXPECT_EQ(kop->Modified(), c.answer == QMessageBox::Cancel);
    }
}

// Guards the mend: a pipeline read with the window's "Otwórz" counted as
// changed and unnamed: closed untouched, it asked "Zachować zmiany?" under
// "Bez nazwy". It is the file's, unchanged, and a question names the file.
TEST_F(PipelineWindow, APipelineReadWithOtworzIsTheFilesAndUnchanged)
{
    TWindowManagerStandIn windowManager(window);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rura1.kop"));
    TypeQ(QStringLiteral("36"));
    rura->SaveKop(file);
    CloseTaskWindows(window);
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "untouched");
        rura = qobject_cast<TRura*>(OpenTaskWindow(window, QStringLiteral("KOP")));
        ASSERT_NE(rura, nullptr);
        QPointer<TRura> opened = rura;
        rura->OpenDialog->setDirectory(dir.path());
        Asked(QMessageBox::No);
        AnswerFileDialog(QStringLiteral("rura1.kop"));
        PressCtrlO();
        EXPECT_TRUE(asked.isEmpty()) << asked.join(u'\n').toStdString(); // a new pipeline, untouched
        EXPECT_NEAR(rura->Kop()->GetQm3h(), 36, 1e-9);
        EXPECT_EQ(rura->Kop()->FileName(), file);
        EXPECT_FALSE(rura->Kop()->Modified());
        if (changed)
            TypeQ(QStringLiteral("50"));
        TurnToTheProgram();
        QTest::keyClick(window->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
        LetClosedTasksGo();
        EXPECT_TRUE(opened.isNull());
        EXPECT_EQ(asked, changed ? QStringList{QStringLiteral("Zachować zmiany?|") + file} : QStringList());
    }
}

} // namespace
