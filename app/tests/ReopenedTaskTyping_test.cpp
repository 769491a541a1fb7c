// Every kind of task on the task menu, made new, typed into, saved, closed
// and opened again through "Otwórz" (its name typed into the file dialog,
// the progress window while it is read), takes what the user types into it
// again as keys and Tab: the task holds the value, what follows from it is
// shown anew and closing the window asks about the change.
#include "Main_Xan.h"
#include "MdiClient.h"
#include "SampleMainWindow.h"
#include "Settings.h"
#include "TaskWindow.h"
#include "ZadFrmU.h"
#include "ZadU.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct TTypingCase {
    const char* caption;  // entry of the task menu
    const char* edit;     // the edit typed into
    const char* first;    // typed into the new task
    const char* again;    // typed into the task opened again
    const char* property; // the task's value it sets
    double value;         // the value after typing again
    const char* follows;  // what follows from it: a value shown, or the task's
};

const TTypingCase kCases[] = {
    {"Punkt pracy", "QwEd", "7", "12", "Qw", 12, ""},
    {"Uniwersalny układ pompowy", "TempEdit", "7", "30", "Temp", 30, "NPSHu"},
    {"Układ  CO - ZORV", "edMocKotla", "7", "20", "MocCieplna", 20, "QwCO"},
    {"Zestaw hydroforowy - VELM", "HzsEd", "7", "3", "Hzs", 3, ""},
    {"Zestaw hydroforowy  - ZORV", "HzsEd", "7", "3", "Hzs", 3, ""},
    // A new well has no permit data, so no drawdown nor Hg ("brak"): the
    // delivery's own heights follow.
    {"Studnia -> Zbiornik ciśnieniowy", "Rz_kolT_Edit", "7", "300", "Rz_kolT", 300, "EditHTlocz"},
    {"Studnia -> Zbiornik otwarty", "Rz_kolT_Edit", "7", "300", "Rz_kolT", 300, "EditNDanHwyl"},
    {"Zbiornik-> Zbiornik ciśnieniowy", "Rz_kolT_Edit", "7", "300", "Rz_kolT", 300, "EditHg"},
    {"Zbiornik-> Zbiornik otwarty", "Rz_kolT_Edit", "7", "300", "Rz_kolT", 300, "EditHg"},
    {"KOP", "TempEdit", "7", "30", "", 0, "GestEd"},
    {"Dobór pomp z dopasowaniem", "EditQw", "7", "12", "Qw", 12, ""},
    {"Uniwersalny układ pompowy HALVORN", "EditQwp", "7", "12", "Qw_pompow", 12, "EditMontQwp"},
    {"Przepompownia DORVENT", "EditQs", "7", "12", "Qs", 12, "EditQsLs"},
    {"Przepompownia ścieków KESTROL typ QZK", "EditQs", "7", "30", "Qs", 30, "EditQwp"},
    {"Przepompownia wód deszczowych KESTROL typ QZJ", "EditQs", "7", "30", "Qs", 30, "EditQwp"},
    {"Przepompownia SEDRIN", "Qs", "7", "12", "Qs", 12, "EditQwp"},
    {"Przepompownia PELVON", "Qs", "7", "12", "Qs", 12, "EditQwp"},
    {"Przepompownia HALVORN", "EditQs", "7", "12", "Qs", 12, ""},
    {"Sieć zbiorcza", "EditRzOdn", "7", "12", "RzOdn", 12, ""},
};

// The case as ctest lists it: the task kind and the edit typed into.
void PrintTo(const TTypingCase& c, std::ostream* os)
{
    *os << c.caption << " / " << c.edit;
}

class ReopenedTaskTyping : public SampleMainWindowTest, public ::testing::WithParamInterface<TTypingCase> {};

QLineEdit* Edit(QWidget* form, const char* name)
{
    QLineEdit* edit = form ? form->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
    if (edit)
        ShowPageOf(edit);
    return edit;
}

// What follows from the typed value: the text of the window's field of
// that name, else the task's value of that name.
QString Follows(TZadForm* form, const char* name)
{
    if (QWidget* shown = form->findChild<QWidget*>(QString::fromLatin1(name)))
        return shown->property("text").toString();
    return form->Zadanie()->property(name).toString();
}

TEST_P(ReopenedTaskTyping, ReopenedTaskTakesTypedValueRecalculatesAndAsksOnClose)
{
    const TTypingCase& c = GetParam();
    SCOPED_TRACE(c.caption);
    TUserScreenSize screen(window);
    TWindowManagerStandIn windowManager(window);
    QDir(ProgramDir).mkpath(QStringLiteral("Archiwum"));
    const QString file = QStringLiteral("zadanie%1.tbz").arg(c.edit);
    const QString path = ProgramDir + QStringLiteral("Archiwum/") + file;

    auto* made = qobject_cast<TZadForm*>(OpenTaskWindow(window, QString::fromUtf8(c.caption)));
    ASSERT_TRUE(made && made->Zadanie());
    ChooseFirstKind(made);
    QLineEdit* edit = Edit(made, c.edit);
    ASSERT_TRUE(edit);
    TypeAsUser(edit, QString::fromLatin1(c.first));
    if (*c.property)
        EXPECT_NEAR(made->Zadanie()->property(c.property).toDouble(), QString::fromLatin1(c.first).toDouble(), 1e-9);
    made->Zadanie()->SaveToFile(path);
    CloseTaskWindows(window);

    auto* opened = qobject_cast<TZadForm*>(OpenThroughOtworz(window, file));
    ASSERT_TRUE(opened && opened->Zadanie());
    edit = Edit(opened, c.edit);
    ASSERT_TRUE(edit);
    const QString before = Follows(opened, c.follows);
    TypeAsUser(edit, QString::fromLatin1(c.again));

    if (*c.property)
        EXPECT_NEAR(opened->Zadanie()->property(c.property).toDouble(), c.value, 1e-9);
    if (*c.follows)
        EXPECT_NE(Follows(opened, c.follows), before) << c.follows;
    QString asked;
    opened->AskYesNoCancel = [&asked](const QString& text, const QString&) {
        asked = text;
        return int(QMessageBox::No);
    };
    opened->Frame()->close();
    EXPECT_FALSE(asked.isEmpty());
    CloseTaskWindows(window);
}

INSTANTIATE_TEST_SUITE_P(EveryTaskKind, ReopenedTaskTyping, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TTypingCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.caption))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name + std::to_string(info.index);
                         });

} // namespace
