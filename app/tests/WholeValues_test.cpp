// The values a station window computes from what the user typed, opened
// from the task menu, are shown whole where the window shows them: its
// read-only and disabled edits, its riser tables and their notes, at the
// size the window opens and maximised (on a 1366x768 screen too, as CTest
// runs it again), with every caption beside them readable.
#include "HalvDataTab.h"
#include "LayoutCheck.h"
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "SampleMainWindow.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "ZadFrmU.h"
#include "MdiContents.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <utility>
#include <gtest/gtest.h>

namespace {

struct TWholeValuesCase {
    const char* caption; // entry of the task menu
    // The edits typed into, in order, with what is typed.
    QList<std::pair<const char*, const char*>> typed;
};

const TWholeValuesCase kWholeValuesCases[] = {
    {"Przepompownia HALVORN", {{"EditQs", "99999"}, {"EditRz_kol", "1400"}}},
    {"Przepompownia DORVENT", {{"EditQs", "14000"}}},
    {"Przepompownia SEDRIN", {{"Qs", "99999"}, {"Rz_kol", "1400"}}},
    {"Przepompownia PELVON", {{"Qs", "99999"}, {"Rz_kol", "1400"}}},
    {"Przepompownia ścieków KESTROL typ QZK", {{"EditQs", "99999"}}},
    {"Studnia -> Zbiornik ciśnieniowy", {{"Qw_Edit", "99999"}, {"Rz_kolT_Edit", "1400"}}},
};

// Layouts ask again one level up per pass of the event loop.
void SettleLayouts()
{
    for (int i = 0; i < 12; ++i)
        QCoreApplication::processEvents();
}

class WholeValues : public SampleMainWindowTest {
protected:
    void TearDown() override { CloseTaskWindows(window); }

    // What the window shows after each typed value, where it opened and
    // maximised.
    static QStringList FaultsAsOpenedAndMaximised(QWidget* form, const QString& name)
    {
        QStringList faults = LayoutFaultsOfAllPages(form, name);
        auto* sub = MdiFrameOf(form);
        if (!sub)
            return faults << name + QStringLiteral(": not a child of the main window");
        sub->showMaximized();
        SettleLayouts();
        faults += LayoutFaultsOfAllPages(form, name + QStringLiteral(" (maximised)"));
        sub->showNormal();
        SettleLayouts();
        return faults;
    }
};

} // namespace

// Guards the mend: Halv showed Hw "082,57" for 846082,57, Hsw "082,10",
// "Rz posadowienia" "696,65" for -696,65 and Hg "401,03" for 1401,03, and
// its riser table cut "min = 1,2 [m/s]"; Dorv's riser table showed
// "0013,43" in "Opory".
TEST_F(WholeValues, ComputedValuesOfTheStationWindowsShowWholeWithTheirSigns)
{
    TUserScreenSize screen(window);
    TWindowManagerStandIn windowManager(window);
    TModalAnswers answers({}); // the data check's question is closed unanswered
    for (const TWholeValuesCase& c : kWholeValuesCases) {
        SCOPED_TRACE(c.caption);
        QWidget* form = OpenTaskWindow(window, QString::fromUtf8(c.caption));
        ASSERT_TRUE(form);
        ChooseFirstKind(form);
        for (const auto& [name, text] : c.typed) {
            auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_TRUE(edit) << name;
            ShowPageOf(edit);
            TypeAsUser(edit, QString::fromLatin1(text));
            SettleLayouts();
            const QString road = QStringLiteral("%1 > %2 %3").arg(QString::fromUtf8(c.caption), QString::fromLatin1(name),
                                                                  QString::fromLatin1(text));
            for (const QString& fault : FaultsAsOpenedAndMaximised(form, road))
                ADD_FAILURE() << fault.toStdString();
        }
        if (auto* halv = qobject_cast<TPPS_HalvForm*>(form)) {
            TPPS_HalvZad& z = *halv->GetHalvZad();
            // The values reach the sizes the report was about, the sign too.
            ASSERT_GT(z.GetHw(), 10000);
            ASSERT_LT(z.GetRz_posadowienia(), -100);
            ASSERT_GT(z.GetHg(), 1000);
            for (const auto& [name, value] : {std::pair{"EditHw", z.GetHw()}, {"EditRzPosad", z.GetRz_posadowienia()},
                                              {"EditHg", z.GetHg()}, {"EditHpion", z.GetHstWew()}})
                EXPECT_EQ(halv->Dane->Edit(QString::fromLatin1(name))->text().toStdString(),
                          FormatFloat("0.00", value).toStdString())
                    << name;
        }
        CloseTaskWindows(window);
    }
}
