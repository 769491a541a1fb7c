// The found lists of the Sedv family's station windows as a user keeps
// them through the work: searched, a pump chosen with "Wybierz pompę"
// (which moves the duty head the station needs), then each input the duty
// point depends on typed in turn. After each step the list holds the
// working points, values and scores the search gives on the data as they
// stand, in score order; a choice the station keeps stays on its pump.
// Saved and opened again with "Otwórz", the list comes back as it stood.
#include "FoundListCheck.h"
#include "PP_PompyZnalezFormU.h"
#include "PPS_PelvForm.h"
#include "PPS_SedvForm.h"
#include "SampleMainWindow.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "Main_Xan.h"
#include "ZadFrmU.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct TFoundListStationCase {
    const char* name;
    const char* menu;
    // Enters the station's levels and inflow.
    std::function<void(QWidget*)> enter;
    // Runs "Szukaj"; the found list it shows.
    std::function<TPP_PompyZnalezForm*(QWidget*)> search;
    // The inputs the duty point depends on, each typed in turn.
    std::vector<std::pair<const char*, std::function<void(QWidget*)>>> inputs;
};

template <class Form> Form* FormAs(QWidget* w) { return qobject_cast<Form*>(w); }

template <class Form> TFoundListStationCase SedvFamilyListCase(const char* name, const char* menu)
{
    return {name, menu,
            [](QWidget* w) {
                auto* form = FormAs<Form>(w);
                form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
                form->GetTask()->WspHst = 0.02; // a discharge pipeline whose loss rises with the flow
                TypeInto(form->Rz_terenu, QStringLiteral("100"));
                TypeInto(form->Rz_dopl, QStringLiteral("97"));
                TypeInto(form->Rz_tlocz, QStringLiteral("98"));
                TypeInto(form->Rz_kol, QStringLiteral("104"));
                TypeInto(form->Qs, QStringLiteral("12"));
            },
            [](QWidget* w) {
                auto* form = FormAs<Form>(w);
                form->PPS_PageControl->setCurrentIndex(1);
                QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
                return form->PompyZnalez.data();
            },
            {{"Rz_kol", [](QWidget* w) {
                  auto* form = FormAs<Form>(w);
                  form->PPS_PageControl->setCurrentIndex(0);
                  TypeInto(form->Rz_kol, QStringLiteral("104.3"));
              }},
             {"Qs", [](QWidget* w) {
                  auto* form = FormAs<Form>(w);
                  form->PPS_PageControl->setCurrentIndex(0);
                  TypeInto(form->Qs, QStringLiteral("12.5"));
              }}}};
}

class FoundListsFollowData : public SampleMainWindowTest {};

} // namespace

// Guards the mends: after "Wybierz pompę" moved the duty head (and after a
// typed level or inflow) the list's points followed, but the scores stayed
// those of the search (PELVON's 0,802 where its formula gave 0,814) and
// so did the order; a regulated pump took its nominal power and an
// efficiency of that power.
TEST_F(FoundListsFollowData, StationListsAreScoredAndOrderedForThePresentDutyPoint)
{
    const TFoundListStationCase cases[] = {SedvFamilyListCase<TPPS_SedvForm>("SEDRIN", "Przepompownia SEDRIN"),
                                           SedvFamilyListCase<TPPS_PelvForm>("PELVON", "Przepompownia PELVON")};
    QTemporaryDir dir;
    for (const TFoundListStationCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* form = OpenTaskWindow(window, QString::fromUtf8(c.menu));
        ASSERT_NE(form, nullptr);
        auto* task = qobject_cast<TZadSzukPomp*>(qobject_cast<TZadForm*>(form)->Zadanie());
        ASSERT_NE(task, nullptr);
        c.enter(form);
        TPP_PompyZnalezForm* found = c.search(form);
        ASSERT_NE(found, nullptr);
        ASSERT_GT(task->GetPompaCount(), 2);
        found->Grid->setCurrentIndex(found->Grid->model()->index(2, 0));
        QTest::mouseClick(found->ButWybierz, Qt::LeftButton);
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        const QString chosen = task->GetSelectedPompa()->GetNazwa();
        {
            SCOPED_TRACE("chosen");
            EXPECT_GT(ExpectListScoredAsTheSearchScoresIt(task), 0);
        }
        // A station drops its choice with the data it was made on, or keeps
        // it chosen.
        for (const auto& [input, type] : c.inputs) {
            SCOPED_TRACE(input);
            type(form);
            if (task->GetSelectedPompa())
                EXPECT_EQ(task->GetSelectedPompa()->GetNazwa(), chosen);
            ExpectListScoredAsTheSearchScoresIt(task);
        }
        found = c.search(form);
        ASSERT_NE(found, nullptr);
        found->Grid->setCurrentIndex(found->Grid->model()->index(2, 0));
        QTest::mouseClick(found->ButWybierz, Qt::LeftButton);
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        const QString saved = task->GetSelectedPompa()->GetNazwa();
        const QStringList names = KeptNames(KeptList(task));
        const QString file = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".tbz"));
        task->SaveToFile(file);
        CloseTaskWindows(window);
        QWidget* back = OpenThroughOtworz(window, file);
        ASSERT_NE(back, nullptr);
        auto* reread = qobject_cast<TZadSzukPomp*>(qobject_cast<TZadForm*>(back)->Zadanie());
        ASSERT_NE(reread, nullptr);
        EXPECT_EQ(KeptNames(KeptList(reread)), names);
        ASSERT_NE(reread->GetSelectedPompa(), nullptr);
        EXPECT_EQ(reread->GetSelectedPompa()->GetNazwa(), saved);
        ForgetTaskChanges(window);
        CloseTaskWindows(window);
    }
}
