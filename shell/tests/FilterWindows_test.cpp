// The pump filter as a user drives it on the sample data: a filter group
// opened from "Dobór aktywny", narrowed by application and flow with the
// counters changing after each pass, a refused flow, the kept pumps shown
// in the found-pumps window, and the working areas of the kept pumps.
#include "areas/ObszCharMgrU.h"
#include "ChartCheck.h"
#include "DiagDescr.h"
#include "Diagram.h"
#include "MessageEvent.h"
#include "EditN.h"
#include "filters/FiltOptForm.h"
#include "LayoutCheck.h"
#include "NumberEdit.h"
#include "filters/FiltZadFrmU.h"
#include "filters/KeyCheckListForm.h"
#include "filters/TypyForm.h"
#include "filters/ZastosForm.h"
#include "FlowUnits.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "search/PmpZnalFrm.h"
#include "SampleMainWindow.h"
#include "Settings.h"
#include "ModalAnswers.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "TextInk.h"
#include "ZX_Ctrls.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Checks the dialog's items whose keys are given and answers OK.
std::function<bool(QDialog*)> Choose(const QStringList& keys)
{
    return [keys](QDialog* dialog) {
        auto* list = static_cast<TKeyCheckListForm*>(dialog);
        for (int i = 0; i < list->CheckList->count(); ++i)
            list->CheckList->item(i)->setCheckState(keys.contains(list->Keys.at(i)) ? Qt::Checked : Qt::Unchecked);
        list->OKBtnClick();
        return true;
    };
}

class FilterWindowsTest : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        // A filter window that goes on living past its test reports to nobody.
        if (window)
            for (TFiltrPompForm* form : window->findChildren<TFiltrPompForm*>())
                form->ShowMessage = [](const QString&) {};
        SampleMainWindowTest::TearDown();
    }

    TMenuItemWithString* GroupEntry(const QString& caption) const
    {
        for (QAction* a : window->mnuDoborAktywny->actions())
            if (a->text() == caption)
                return qobject_cast<TMenuItemWithString*>(a);
        return nullptr;
    }

    // The sewage pumps' filter opened from the menu.
    TFiltrPompForm* OpenSewageFilter() { return OpenFilter(QStringLiteral("Pompy do ścieków")); }

    // The filter of the group with that caption opened from the menu.
    TFiltrPompForm* OpenFilter(const QString& caption)
    {
        TMenuItemWithString* entry = GroupEntry(caption);
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        auto* form = qobject_cast<TFiltrPompForm*>(window->ActiveChildForm());
        EXPECT_NE(form, nullptr);
        if (form)
            form->ShowMessage = [this](const QString& text) { messages << text; };
        return form;
    }

    // The sewage pumps' filter with its found pumps listed by "Pokaż"; null
    // where it cannot list them.
    TFiltrPompForm* OpenSewageFilterShowingItsList()
    {
        TFiltrPompForm* form = OpenSewageFilter();
        if (!form || !NarrowToAList(form)) {
            ADD_FAILURE() << "no filter with a list to show";
            return nullptr;
        }
        QTest::mouseClick(form->PokazBtn, Qt::LeftButton);
        EXPECT_NE(form->ZnalezForm, nullptr);
        return form->ZnalezForm ? form : nullptr;
    }

    // Keeps one type when the filter keeps too many pumps to list; whether
    // "Pokaż" may list them then.
    static bool NarrowToAList(TFiltrPompForm* form)
    {
        TFiltrPompZad* task = form->GetTask();
        if (!form->PokazBtn->isEnabled() && !task->FoundTypy.isEmpty()) {
            form->ExecDialog = Choose({task->FoundTypy.first()});
            form->TypyBtnClick();
        }
        return form->PokazBtn->isEnabled();
    }
};

} // namespace

// From 4 captions on, ceil(count / 3) stand on a line (the old caption put
// three on each line, too wide for the column).
TEST(FiltrPompForm, ChoiceCaptionOneBlockPerLineThenAboutThreeLines)
{
    struct Case {
        QStringList captions;
        QString text;
    };
    const Case cases[] = {
        {{}, "..."},
        {{"A", "B", "C"}, "A\nB\nC"},
        {{"A", "B", "C", "D"}, "A;  B\nC;  D"},
        {{"A", "B", "C", "D", "E", "F"}, "A;  B\nC;  D\nE;  F"},
        {{"A", "B", "C", "D", "E", "F", "G"}, "A;  B;  C\nD;  E;  F\nG"},
        {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, "A;  B;  C;  D\nE;  F;  G;  H\nI;  J"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFiltrPompForm::ChoiceCaption(c.captions), c.text) << c.captions.join(',').toStdString();
}

TEST_F(FilterWindowsTest, MenuListsTheActiveGroupsAndRefusesAForeignSender)
{
    QStringList captions;
    for (QAction* a : window->mnuDoborAktywny->actions()) {
        auto* item = qobject_cast<TMenuItemWithString*>(a);
        ASSERT_NE(item, nullptr);
        captions << item->text();
    }
    EXPECT_EQ(captions, QStringList({"Pompy do ścieków", "Pompy do wody czystej", "Pompy obiegowe", "Pompy głębinowe"}));
    EXPECT_EQ(GroupEntry(QStringLiteral("Pompy obiegowe"))->Str, QStringLiteral("GRZEW"));

    window->FilterMenuClick(window->mnuDoborAktywny);
    EXPECT_TRUE(messages.isEmpty());
    QObject stranger;
    window->FilterMenuClick(&stranger);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Błędne menu")});
}

// Each dialog of the filter answered as a user answers it: "Anuluj", Esc
// and the close button after a change, and "OK" without one, leave the
// filter's task, its count and its choices as they were; "OK" after a
// change takes it.
TEST_F(FilterWindowsTest, ADialogCancelledOrUnchangedLeavesTheFilterAsItWasAndOkTakesAChange)
{
    const auto switchFirstKey = [](QWidget* dialog) {
        auto* keys = qobject_cast<TKeyCheckListForm*>(dialog);
        ASSERT_TRUE(keys && keys->CheckList->count() > 0);
        QListWidgetItem* item = keys->CheckList->item(0);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    };
    const struct {
        const char* name;
        std::function<QAbstractButton*(TFiltrPompForm*)> button;
        std::function<void(QWidget*)> change;
    } cases[] = {
        {"Zastosowanie", [](TFiltrPompForm* f) { return f->ZastBtn; }, switchFirstKey},
        {"Konstrukcja", [](TFiltrPompForm* f) { return f->KonstrBtn; }, switchFirstKey},
        {"Typ", [](TFiltrPompForm* f) { return f->TypyBtn; }, switchFirstKey},
        {"Tolerancje", [](TFiltrPompForm* f) -> QAbstractButton* { return f->sbtnZakres; },
         [](QWidget* dialog) {
             auto* options = qobject_cast<TFiltOptForm*>(dialog);
             ASSERT_TRUE(options);
             TypeInto(options->edQMin, QStringLiteral("0,5"));
         }},
    };
    enum TAnswer { Anuluj, Esc, CloseButton, OkUnchanged, OkChanged };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFiltrPompForm* form = OpenFilter(QStringLiteral("Pompy obiegowe"));
        ASSERT_NE(form, nullptr);
        TFiltrPompZad* task = form->GetTask();
        const auto state = [&] {
            return QStringList{QString::fromLatin1(task->Stream().toHex()), QString::number(task->FoundCount),
                               form->LicznikLab->text(), form->ZastBtn->text(), form->KonstrBtn->text(),
                               form->TypyBtn->text()};
        };
        const QStringList before = state();
        const auto answer = [&](TAnswer a) {
            TModalAnswers answers({[&](QWidget* dialog) {
                if (a != OkUnchanged)
                    c.change(dialog);
                const auto button = [dialog](const QString& text) {
                    for (QPushButton* b : dialog->findChildren<QPushButton*>())
                        if (b->text().remove(u'&') == text && b->isVisible())
                            return b;
                    return static_cast<QPushButton*>(nullptr);
                };
                if (a == Anuluj)
                    QTest::mouseClick(button(QStringLiteral("Anuluj")), Qt::LeftButton);
                else if (a == Esc)
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else if (a == CloseButton)
                    dialog->close();
                else
                    QTest::mouseClick(button(QStringLiteral("OK")), Qt::LeftButton);
            }});
            QTest::mouseClick(c.button(form), Qt::LeftButton);
            EXPECT_TRUE(answers.AllGiven());
        };
        for (const TAnswer a : {Anuluj, Esc, CloseButton, OkUnchanged}) {
            SCOPED_TRACE(int(a));
            answer(a);
            EXPECT_EQ(state(), before);
        }
        answer(OkChanged);
        EXPECT_NE(state(), before);
        form->close();
    }
}

TEST_F(FilterWindowsTest, OpeningAGroupRunsOnePassAndEnablesTheChoices)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pompy do ścieków"));
    EXPECT_EQ(task->GetGrupa(), QStringLiteral("SCIEKI"));
    ASSERT_GT(task->FoundCount, 0);
    EXPECT_EQ(form->LicznikLab->text().trimmed(), QString::number(task->FoundCount));
    EXPECT_TRUE(form->ZastBtn->isEnabled());
    EXPECT_TRUE(form->KonstrBtn->isEnabled());
    EXPECT_TRUE(form->TypyBtn->isEnabled());
    EXPECT_FALSE(form->H_Edit->isEnabled());
    EXPECT_TRUE(form->MsgPanel->text().isEmpty());
    // More than a hundred pumps are not listed.
    EXPECT_GT(task->FoundCount, 100);
    EXPECT_FALSE(form->PokazBtn->isEnabled());
    EXPECT_EQ(form->ZakrQLab->text(), QStringLiteral("(%1..%2) [m3/h]")
                                          .arg(FlowResultText(task->FoundQMin), FlowResultText(task->FoundQMax)));
    // The working areas of the kept pumps widen the flow axis.
    EXPECT_GT(form->diagObszary->GetMaxXR(), 0.1);
    int areas = 0;
    for (int i = 0; i < form->Areas->AreaCount(); ++i)
        areas += form->Areas->Area(i) != nullptr;
    EXPECT_GT(areas, 0);

    // Another flow unit reaches the counters and the area diagram.
    FlowUnit = 0;
    SendMessage(form, WM_UNITSCHANGED);
    EXPECT_TRUE(form->ZakrQLab->text().endsWith(QStringLiteral("[l/s]")));
    EXPECT_EQ(form->QLabelDescr->Text(), QStringLiteral("Q [l/s]"));
    EXPECT_NEAR(form->diagObszary->GetXJednostki(), M3hToFlowUnit(1), 1e-12);
    form->close();
}

TEST_F(FilterWindowsTest, MoreApplicationsNarrowFewerScanTheWholeBase)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    const int all = task->FoundCount;
    const int wholeBase = task->TotalRows;
    ASSERT_TRUE(task->FoundZastosowania.contains(QStringLiteral("SC")));

    form->ExecDialog = Choose({QStringLiteral("SC")});
    form->ZastBtnClick();
    EXPECT_EQ(task->TotalRows, all);   // only the kept pumps were tested again
    EXPECT_EQ(task->Zastosowania, QStringList{QStringLiteral("SC")});
    EXPECT_EQ(form->ZastBtn->text(), TZastosForm::Dictionary().value(QStringLiteral("SC")));
    const int bySewage = task->FoundCount;
    EXPECT_LE(bySewage, all);
    EXPECT_EQ(form->LicznikLab->text().trimmed(), QString::number(bySewage));

    form->ExecDialog = Choose({});
    form->ZastBtnClick();
    EXPECT_EQ(task->TotalRows, wholeBase);
    EXPECT_EQ(task->FoundCount, all);
    EXPECT_EQ(form->ZastBtn->text(), QStringLiteral("..."));
    form->close();
}

TEST_F(FilterWindowsTest, FlowOutsideTheKeptRangeIsRefusedAndAFirstFlowNarrows)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    const int all = task->FoundCount;
    const double qMin = task->FoundQMin, qMax = task->FoundQMax;
    ASSERT_GT(qMin, 0.5);

    Type(form->Q_Edit, FormatFloat(QStringLiteral("0.00"), qMin / 2));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), QStringLiteral("Dopuszczalna wydajność %1 - %2 [m3/h]")
                                    .arg(FlowResultText(qMin), FlowResultText(qMax)));
    EXPECT_FALSE(task->GetSprQ());
    EXPECT_EQ(task->FoundCount, all);

    Type(form->Q_Edit, FormatFloat(QStringLiteral("0.00"), (qMin + qMax) / 2));
    EXPECT_TRUE(task->GetSprQ());
    EXPECT_EQ(task->TotalRows, all);   // a first flow narrows
    EXPECT_TRUE(form->H_Edit->isEnabled());
    const int byFlow = task->FoundCount;
    EXPECT_GT(byFlow, 0);
    EXPECT_LE(byFlow, all);

    // A changed flow scans the whole base again.
    Type(form->Q_Edit, FormatFloat(QStringLiteral("0.00"), (qMin + qMax) / 3));
    EXPECT_GT(task->TotalRows, all);

    // A head no pump gives keeps nothing: no "Pokaż" either.
    Type(form->H_Edit, QStringLiteral("5000"));
    EXPECT_TRUE(task->GetUseDutyPoint());
    EXPECT_EQ(task->FoundCount, 0);
    EXPECT_EQ(form->LicznikLab->text().trimmed(), QStringLiteral("0"));
    EXPECT_FALSE(form->PokazBtn->isEnabled());
    form->close();
}

// Guards the mend: in m3/s the refusal read "Dopuszczalna wydajność 0,0 -
// 0,1", no unit, one decimal, an upper bound the range does not reach; and
// the range beside the flow read "(0,00..0,24)".
TEST_F(FilterWindowsTest, TheFlowRangeAndItsRefusalReadInEveryUnitWithItsDigits)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    const double qMin = task->FoundQMin, qMax = task->FoundQMax;
    const auto restoreUnit = qScopeGuard([unit = FlowUnit] { FlowUnit = unit; });
    const struct {
        quint8 unit;
        const char* label;
        int decimals;
    } cases[] = {{0, "[l/s]", 2}, {1, "[m3/h]", 2}, {2, "[l/min]", 1}, {3, "[m3/min]", 4}, {4, "[m3/s]", 5}};
    for (const auto& c : cases) {
        FlowUnit = c.unit;
        SendMessage(form, WM_UNITSCHANGED);
        const QString mask = QStringLiteral("0.") + QString(c.decimals, u'0');
        const QString low = FormatFloat(mask, M3hToFlowUnit(qMin)), high = FormatFloat(mask, M3hToFlowUnit(qMax));
        EXPECT_EQ(form->ZakrQLab->text(), QStringLiteral("(%1..%2) %3").arg(low, high, QLatin1String(c.label)));
        messages.clear();
        Type(form->Q_Edit, FormatFloat(mask, M3hToFlowUnit(qMax) * 2));
        ASSERT_EQ(messages.size(), 1) << c.label;
        EXPECT_EQ(messages.first(),
                  QStringLiteral("Dopuszczalna wydajność %1 - %2 %3").arg(low, high, QLatin1String(c.label)));
        EXPECT_FALSE(task->GetSprQ()) << c.label;
    }
    // A flow inside the range ends the refusals before the window closes.
    Type(form->Q_Edit, FlowResultText((qMin + qMax) / 2));
    EXPECT_TRUE(task->GetSprQ());
    form->close();
}

// Guards the mend: a flow typed in m3/min kept its text through a change to
// m3/s made in another window and was then read in m3/s (0,75 m3/s, 2700
// m3/h: no pump, and a click and Tab refused the user's own flow). A unit
// change shows the held flow in the new unit, the number itself kept.
TEST_F(FilterWindowsTest, AUnitChosenElsewhereShowsTheTypedFlowInTheNewUnit)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    const auto restoreUnit = qScopeGuard([unit = FlowUnit] { FlowUnit = unit; });
    FlowUnit = 3; // m3/min
    SendMessage(form, WM_UNITSCHANGED);
    const double qM3h = (task->FoundQMin + task->FoundQMax) / 2;
    Type(form->Q_Edit, FlowResultText(qM3h));
    ASSERT_TRUE(task->GetSprQ());
    const double typed = task->GetQw();
    const int found = task->FoundCount;
    for (const quint8 unit : {quint8(4), quint8(0), quint8(3)}) {
        SCOPED_TRACE(int(unit));
        FlowUnit = unit;
        SendMessage(form, WM_UNITSCHANGED);
        EXPECT_EQ(form->Q_Edit->text(), FlowResultText(typed));
        messages.clear();
        Type(form->Q_Edit, form->Q_Edit->text()); // the shown text again, and Tab
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_NEAR(task->GetQw(), typed, 1e-9 * typed);
        EXPECT_EQ(task->FoundCount, found);
    }
    form->close();
}

TEST_F(FilterWindowsTest, PokazShowsTheKeptPumpsInTheFoundPumpsWindow)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    ASSERT_TRUE(NarrowToAList(form));
    const int kept = task->FoundCount;
    QTest::mouseClick(form->PokazBtn, Qt::LeftButton);
    ASSERT_NE(form->ZnalezForm, nullptr);
    EXPECT_TRUE(form->ZnalezForm->isVisible());
    EXPECT_EQ(task->PumpList.Count(), kept);
    EXPECT_EQ(task->GetPompaCount(), kept);
    EXPECT_EQ(form->ZnalezForm->GetZadSzukPomp(), task);
    form->close();
}

// Guards the mends: the list was a plain top-level window that fell behind
// the main window, then a tool window that stayed above every window opened
// after it, then a window of its own that "Okno" did not list, opened below
// the screen's lower edge. It is a child window of the main window, as every
// task's window, inside the area and listed in "Okno"; behind another child,
// "Pokaż" brings it forward.
TEST_F(FilterWindowsTest, PokazListIsAChildWindowListedInOkno)
{
    TFiltrPompForm* form = OpenSewageFilterShowingItsList();
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QMdiSubWindow* sub = form->ZnalezForm->MdiSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), window->MdiClient);
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->MdiClient->viewport()->rect().contains(sub->geometry()));
    Q_EMIT window->mnuOkno->aboutToShow();
    QStringList listed;
    for (const QAction* a : window->mnuOkno->actions())
        listed << a->text();
    EXPECT_TRUE(std::any_of(listed.cbegin(), listed.cend(), [&](const QString& entry) {
        return entry.endsWith(form->ZnalezForm->windowTitle());
    })) << listed.join(u'|').toStdString();
    window->MdiClient->setActiveSubWindow(form->MdiSubWindow());
    QCoreApplication::processEvents();
    ASSERT_NE(window->MdiClient->activeSubWindow(), sub);
    QTest::mouseClick(form->PokazBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->MdiClient->activeSubWindow(), sub);
    form->close();
}

// Guards the mend: a minimised list stayed minimised, "Pokaż" only showed
// what was already shown, and the user had no other road back to it.
TEST_F(FilterWindowsTest, PokazBringsTheListBackOnceMinimised)
{
    TFiltrPompForm* form = OpenSewageFilterShowingItsList();
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QWidget* frame = form->ZnalezForm->Frame();
    frame->showMinimized();
    window->MdiClient->setActiveSubWindow(form->MdiSubWindow());
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->isMinimized());
    QTest::mouseClick(form->PokazBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_TRUE(form->ZnalezForm->isVisible());
    EXPECT_EQ(window->MdiClient->activeSubWindow(), frame);
    form->close();
}

TEST_F(FilterWindowsTest, TemperatureOutsideTheKeptRangeIsRefusedAndPanelsExplainThemselves)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    const double tMin = task->FoundTMin, tMax = task->FoundTMax;
    Type(form->TempEdit, FormatFloat(QStringLiteral("0.00"), tMax + 10));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), Format(QStringLiteral("Dopuszczalna temperatura %.1f - %.1f"), tMin, tMax));
    EXPECT_FALSE(task->GetCheckTemp());

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(form->TypPanel, &enter);
    EXPECT_TRUE(form->HintMemo->toPlainText().startsWith(QStringLiteral("Pożądany typoszereg pompy\n")));
    EXPECT_EQ(form->QPanel->toolTip(), QStringLiteral("Q wymagane"));
    form->close();
}

TEST_F(FilterWindowsTest, NewToleranceWithADutyPointScansTheBaseAgain)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    Type(form->Q_Edit, FormatFloat(QStringLiteral("0.00"), (task->FoundQMin + task->FoundQMax) / 4));
    Type(form->H_Edit, QStringLiteral("10"));
    ASSERT_TRUE(task->GetUseDutyPoint());
    const int strict = task->FoundCount;
    form->ExecDialog = [form](QDialog*) {
        form->FiltOptForm->edQMin->setText(QStringLiteral("0,5"));
        form->FiltOptForm->edQMin->setModified(true);
        form->FiltOptForm->edHMax->setText(QStringLiteral("3"));
        form->FiltOptForm->edHMax->setModified(true);
        return true;
    };
    QTest::mouseClick(form->sbtnZakres, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(task->GetQMinTol(), 0.5);
    EXPECT_DOUBLE_EQ(task->GetHMaxTol(), 3);
    EXPECT_GT(task->TotalRows, strict);   // the whole base again
    EXPECT_GE(task->FoundCount, strict);
    form->close();
}

// Guards the mend: "Opcje" took a lower flow factor of 2 above the upper
// 1.5; the filter then kept no pump and "Pokaż" went grey without a word.
// Such a pair is refused with a message and the dialog stays open on it.
TEST_F(FilterWindowsTest, ToleranceWithTheLowerFactorAboveTheUpperIsRefusedWithAMessage)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    const double keptHMin = task->GetHMinTol(), keptHMax = task->GetHMaxTol();
    TFiltOptForm* options = form->FiltOptForm;
    const auto typeInto = [](TEditN* edit, const char* text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    };
    const auto pressOk = [options] {
        for (QPushButton* b : options->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
    };
    bool stayed = false, lowerFocused = false;
    TModalAnswers answers({[&](QWidget* modal) {
                               ASSERT_EQ(modal, options);
                               typeInto(options->edQMin, "2");
                               typeInto(options->edQMax, "1.5");
                               pressOk();
                           },
                           Press(QMessageBox::Ok),
                           [&](QWidget* modal) {
                               stayed = modal == options && options->isVisible();
                               lowerFocused = options->focusWidget() == options->edQMin;
                               typeInto(options->edQMin, "1.2");
                               pressOk();
                           }});
    QTest::mouseClick(form->sbtnZakres, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.AllGiven() && !options->isVisible(); }, 5000));
    ASSERT_TRUE(answers.AllGiven());
    EXPECT_EQ(answers.Messages, QStringList{QStringLiteral("Dolna tolerancja Qw (2) jest większa od górnej (%1): "
                                                           "żadna pompa nie spełni takiego warunku.")
                                                .arg(FloatToStr(1.5))});
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(lowerFocused);
    EXPECT_DOUBLE_EQ(task->GetQMinTol(), 1.2);
    EXPECT_DOUBLE_EQ(task->GetQMaxTol(), 1.5);
    EXPECT_DOUBLE_EQ(task->GetHMinTol(), keptHMin);
    EXPECT_DOUBLE_EQ(task->GetHMaxTol(), keptHMax);
    form->close();
}

// The factor edits are as wide as their widest factor needs in the font in
// use (a fixed 70 px cut "0,800" in a larger screen font).
TEST_F(FilterWindowsTest, ToleranceDialogShowsEveryFactorWhole)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltOptForm* options = form->FiltOptForm;
    QStringList faults;
    TModalAnswers answers({[&](QWidget* modal) {
        ASSERT_EQ(modal, options);
        options->SetQMin(0.8);
        options->SetHMax(10);
        faults = LayoutFaults(options, QStringLiteral("Opcje"));
        for (TEditN* edit : {options->edQMin, options->edQMax, options->edHMin, options->edHMax})
            if (edit->width() < EditWidthFor(edit, edit->text()))
                faults << edit->objectName() + QStringLiteral(" cuts ") + edit->text();
        QTimer::singleShot(0, options, &QDialog::reject);
    }});
    QTest::mouseClick(form->sbtnZakres, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.AllGiven() && !options->isVisible(); }, 5000));
    EXPECT_EQ(options->edQMin->text(), FormatFloat(QStringLiteral("0.000"), 0.8));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    form->close();
}

// Any chosen type admits a pump: a second type widens the choice, and the
// pumps of that type must be looked for in the whole base.
TEST_F(FilterWindowsTest, AddingATypeScansTheWholeBaseMendsMissingPumps)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    TFiltrPompZad* task = form->GetTask();
    const int wholeBase = task->TotalRows;
    const int all = task->FoundCount;
    ASSERT_GE(task->FoundTypy.size(), 2);
    const QString first = task->FoundTypy.at(0), second = task->FoundTypy.at(1);

    form->ExecDialog = Choose({first});
    form->TypyBtnClick();
    EXPECT_EQ(task->TotalRows, all);
    const int one = task->FoundCount;
    EXPECT_EQ(form->TypyBtn->text(), first);

    // The dialog offers the types of the kept pumps; the second is chosen by key.
    form->ExecDialog = [&](QDialog* dialog) {
        auto* list = static_cast<TKeyCheckListForm*>(dialog);
        list->Result = QStringList{first, second};
        return true;
    };
    form->TypyBtnClick();
    EXPECT_EQ(task->TotalRows, wholeBase);
    EXPECT_GT(task->FoundCount, one);
    EXPECT_EQ(task->FoundTypy, QStringList({first, second}));
    form->close();
}

// Guards the mend: every row of the types dialog was drawn twice, its
// caption from the row's left edge and the key over it. Read back from the
// list as it paints: the key, then the caption one key column further, both
// one pixel below the row's top.
TEST_F(FilterWindowsTest, TypesDialogShowsEachKeyOnceWithItsCaptionInTheNextColumn)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    ASSERT_GE(form->GetTask()->FoundTypy.size(), 2);
    struct TRow {
        QString key;
        QRect rect;
        std::vector<TPaintedText> drawn;
    };
    std::vector<TRow> rows;
    int keyColumn = 0;
    form->ExecDialog = [&](QDialog* dialog) {
        auto* list = static_cast<TKeyCheckListForm*>(dialog);
        dialog->show();
        QCoreApplication::processEvents();
        QListWidget* view = list->CheckList;
        QWidget* viewport = view->viewport();
        TTextRecorder device(viewport->size());
        viewport->render(&device);
        keyColumn = view->fontMetrics().horizontalAdvance(QStringLiteral("00000000000000"));
        for (int i = 0; i < view->count(); ++i) {
            TRow row{list->Keys.at(i), view->visualItemRect(view->item(i)), {}};
            if (!viewport->rect().contains(row.rect))
                continue;
            for (const TPaintedText& t : device.Texts())
                if (row.rect.contains(t.Rect.center().toPoint()))
                    row.drawn.push_back(t);
            rows.push_back(row);
        }
        dialog->hide();
        return false;
    };
    form->TypyBtnClick();
    ASSERT_GE(rows.size(), 2u);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.key.toStdString());
        ASSERT_EQ(row.drawn.size(), 2u);
        EXPECT_EQ(row.drawn[0].Text, row.key);
        EXPECT_EQ(row.drawn[1].Text, TTypyForm::Dictionary().value(row.key, QStringLiteral("-")));
        EXPECT_NEAR(row.drawn[1].Rect.left() - row.drawn[0].Rect.left(), keyColumn, 1.0);
        EXPECT_GT(row.drawn[0].Rect.left(), row.rect.left() + 8); // right of the check box
        for (const TPaintedText& t : row.drawn)
            EXPECT_NEAR(t.Rect.top(), row.rect.top() + 1, 1.0) << t.Text.toStdString();
    }
    form->close();
}

TEST_F(FilterWindowsTest, NarrowWorkAreaChartKeepsItsHCaptionOffTheScaleNumbers)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    for (const QSize size : {QSize(150, 340), QSize(300, 300), QSize(600, 400)})
        EXPECT_FALSE(CaptionMeetsOtherInk<TDiagDescr>(*form->diagObszary, QStringLiteral("H [m]"), size))
            << size.width() << "x" << size.height();
    form->close();
}

TEST_F(FilterWindowsTest, WorkingAreasChartShowsItsTitlesAndReadableScales)
{
    const TUserScreenSize screen(window);
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    form->PageControl->setCurrentWidget(form->TabObszar);
    for (const bool narrowed : {false, true}) {
        SCOPED_TRACE(narrowed ? "one type" : "whole group");
        if (narrowed)
            NarrowToAList(form);
        QCoreApplication::processEvents();
        TDiagram* diagram = form->diagObszary;
        const QSize size = diagram->size();
        const auto texts =
            PaintedTexts(size, [&](QPainter& p) { diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
        ExpectReadableChart(texts, diagram->GridClientRect(size),
                            {QStringLiteral("Q ") + GetFlowUnitLabel(), QStringLiteral("H [m]")});
    }
    form->close();
}

// Guards the mend: seven chosen types widened the criteria column inside a
// window of the same width, so the picture's page lost its room (the
// "Obszar pracy" tab cut behind scroll arrows), and the types' hint ran
// past the hint box.
TEST_F(FilterWindowsTest, ChosenTypesWidenTheWindowNotSqueezeThePictureAndHintsShowWhole)
{
    TFiltrPompForm* form = OpenSewageFilter();
    ASSERT_NE(form, nullptr);
    QWidget* frame = form->MdiSubWindow();
    ASSERT_NE(frame, nullptr);
    const auto expectHintsWhole = [form](const char* when) {
        for (QWidget* panel : {form->ZastPanel, form->KonstrPanel, form->TypPanel}) {
            form->HintMemo->setPlainText(panel->property("longHint").toString());
            QCoreApplication::processEvents();
            EXPECT_EQ(form->HintMemo->verticalScrollBar()->maximum(), 0) << when << " " << panel->objectName().toStdString();
        }
    };
    expectHintsWhole("as opened");
    const int pageWidth = form->PageControl->width();
    const QStringList types = form->GetTask()->FoundTypy.mid(0, 7);
    ASSERT_EQ(types.size(), 7);
    form->ExecDialog = Choose(types);
    form->TypyBtnClick();
    QCoreApplication::processEvents();
    EXPECT_GE(form->PageControl->width(), pageWidth);
    QTabBar* tabs = form->PageControl->tabBar();
    EXPECT_GE(tabs->width(), tabs->sizeHint().width()) << "every tab whole, no scroll arrows";
    expectHintsWhole("with seven types");
    const QStringList faults = LayoutFaults(frame, QStringLiteral("Pompy do ścieków"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    form->close();
}

// Guards the mend: the filter took the duty-point search's refusal of
// speed-regulated pumps, which the filter window offers no switch for, so a
// flow kept none of them, whatever their working envelopes held.
TEST_F(FilterWindowsTest, SpeedRegulatedPumpsWhoseEnvelopeHoldsTheDutyPointAreFound)
{
    struct Case {
        const char* group;
        const char* type;
        double qLs, h;
    };
    const Case cases[] = {
        {"Pompy do ścieków", "PVR ", 7, 20},
        {"Pompy do ścieków", "PVR ", 5, 20},
        {"Pompy do wody czystej", "YRN ", 2, 20},
    };
    const auto restoreUnit = qScopeGuard([unit = FlowUnit] { FlowUnit = unit; });
    FlowUnit = 0;  // l/s
    for (const Case& c : cases) {
        SCOPED_TRACE(Format(QStringLiteral("%s %s Q %g"), QString::fromUtf8(c.group), QString::fromUtf8(c.type), c.qLs)
                         .toStdString());
        TFiltrPompForm* form = OpenFilter(QString::fromUtf8(c.group));
        ASSERT_NE(form, nullptr);
        TFiltrPompZad* task = form->GetTask();
        QStringList types;
        for (const QString& key : std::as_const(task->FoundTypy))
            if (key.startsWith(QString::fromUtf8(c.type)))
                types << key;
        ASSERT_EQ(types.size(), 1) << task->FoundTypy.join(u',').toStdString();
        form->ExecDialog = Choose(types);
        form->TypyBtnClick();
        const int ofType = task->FoundCount;
        ASSERT_GT(ofType, 0);

        Type(form->Q_Edit, FormatFloat(QStringLiteral("0.0"), c.qLs));
        EXPECT_TRUE(task->GetSprQ());
        EXPECT_GT(task->FoundCount, 0) << "flow only";
        EXPECT_LE(task->FoundCount, ofType);
        EXPECT_TRUE(form->PokazBtn->isEnabled());

        Type(form->H_Edit, FormatFloat(QStringLiteral("0.0"), c.h));
        ASSERT_TRUE(task->GetUseDutyPoint());
        EXPECT_GT(task->FoundCount, 0) << "flow and head";
        EXPECT_TRUE(form->PokazBtn->isEnabled());
        form->close();
        CloseChildWindows();
    }
}
