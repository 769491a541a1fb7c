// A number the user types into a task window, opened from the task menu,
// is shown whole where it was typed and where it shows again: the edit
// grows to it, or is wide enough for every number its field takes.
#include "LayoutCheck.h"
#include "Main_Xan.h"
#include "SampleMainWindow.h"
#include "TaskWindow.h"
#include "ZadFrmU.h"
#include "UserNumber.h"

#include <QLineEdit>
#include <utility>
#include <gtest/gtest.h>

namespace {

struct TWholeCase {
    const char* caption; // entry of the task menu
    const char* edit;    // the edit typed into
    const char* typed;
    // The edits that show it after, each with its text.
    QList<std::pair<QString, QString>> shown;
};

const TWholeCase kWholeCases[] = {
    {"Przepompownia HALVORN", "EditQs", "1400", {{"EditQs", "1400.00"}, {"EditQwp", "1400.00"}}},
    {"Przepompownia DORVENT", "EditQs", "14000", {{"EditQs", "14000.00"}}},
    {"Przepompownia ścieków KESTROL typ QZK", "EditQs", "14000", {{"EditQs", "14000.00"}, {"EditQwp", "16800.00"}}},
    {"KOP", "QEdit", "14000", {{"QEdit", "14000.00"}}},
};

class WholeNumbers : public SampleMainWindowTest {
protected:
    void TearDown() override { CloseTaskWindows(window); }
};

} // namespace

// Guards the mend: Halv's "Qs" and "Qwp" showed "400.00" for 1400 l/s,
// the tail of a number too wide for them.
TEST_F(WholeNumbers, ATypedNumberShowsWholeWhereverTheWindowShowsIt)
{
    TUserScreenSize screen(window);
    TWindowManagerStandIn windowManager(window);
    for (const TWholeCase& c : kWholeCases) {
        SCOPED_TRACE(c.caption);
        auto* form = qobject_cast<TZadForm*>(OpenTaskWindow(window, QString::fromUtf8(c.caption)));
        ASSERT_TRUE(form);
        ChooseFirstKind(form);
        auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        ASSERT_TRUE(edit);
        ShowPageOf(edit);
        TypeAsUser(edit, QString::fromLatin1(c.typed));
        QCoreApplication::processEvents();
        const QStringList faults = LayoutFaults(form, QString::fromUtf8(c.caption));
        for (const auto& [name, text] : c.shown) {
            auto* shown = form->findChild<QLineEdit*>(name);
            ASSERT_TRUE(shown) << name.toStdString();
            EXPECT_EQ(shown->text().toStdString(), UserNumber(text).toStdString()) << name.toStdString();
            for (const QString& fault : faults)
                EXPECT_FALSE(fault.contains(QStringLiteral("'%1'").arg(name))) << fault.toStdString();
        }
        CloseTaskWindows(window);
    }
}
