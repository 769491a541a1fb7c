// "Wersja angielska" on the generated sample data: every menu entry, tool
// button and hint of the main window, the open windows in it and the
// options window find their English text, each its own.
#include "SavedMakers.h"
#include "ArmStruc.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "Optform.h"
#include "pipeline/r_opor.h"
#include "SampleMainWindow.h"
#include "search/PmpZnalFrm.h"
#include "search/StdZadFrmU.h"
#include "Settings.h"
#include "TaskWindow.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// "where: text" for every shown text of the menus, sub-menus included.
void CollectMenuTexts(const QList<QAction*>& actions, const QString& where, QStringList& out)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        out << where + QStringLiteral(": ") + a->text();
        if (QMenu* sub = a->menu())
            CollectMenuTexts(sub->actions(), where + u'/' + a->text(), out);
    }
}

QStringList ShownTexts(TTarsilGlowneOkno& window)
{
    QStringList texts{QStringLiteral("title: ") + window.windowTitle()};
    Q_EMIT window.mnuOkno->aboutToShow(); // the window list is made when the menu opens
    CollectMenuTexts(window.menuBar()->actions(), QStringLiteral("menu"), texts);
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            texts << bar->objectName() + QStringLiteral(": ") + button->text() + QStringLiteral(" | ")
                         + button->toolTip();
    return texts;
}

} // namespace

// Guards the mend: the pump buffer and curve overlay buttons, the title, the
// "Tarsil" menu, "Pomoc" and "Blokada baz pomp" used to show "***", and the
// task entries ("Punkt pracy", "Sieć zbiorcza") stayed Polish.
TEST(EnglishVersion, MainWindowShowsNoUntranslatedMark)
{
    const TSavedMakers saved;
    const QString sampleApp = QStringLiteral(TARSIL_BINARY_DIR "/app/");
    if (!QFile::exists(sampleApp + QStringLiteral("Tlumaczenia.DBF")))
        GTEST_SKIP() << "no sample data built";
    QTemporaryDir program;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program.filePath(QStringLiteral("user")));
    for (const char* file : {"JVW.INI", "Tlumaczenia.DBF", "PL.lng"})
        ASSERT_TRUE(QFile::copy(sampleApp + QLatin1String(file), program.filePath(QLatin1String(file))));
    ASSERT_TRUE(StartSettings(program.path(), [](const QString&) {}));
    SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
    {
        TTarsilGlowneOkno window;
        TInitForm initForm;
        window.AfterInit(&initForm);
        // An open fittings window is translated with the main window; the
        // maker's groups in its outline are data and stay.
        ASSERT_FALSE(window.mnuArm->actions().isEmpty());
        window.mnuArm->actions().first()->trigger();
        const auto structures = window.MdiClient->findChildren<TArmStructForm*>();
        ASSERT_EQ(structures.size(), 1);
        TArmStructForm* structure = structures.first();
        QStringList groups;
        for (QTreeWidgetItemIterator it(structure->Outline1); *it; ++it)
            groups << (*it)->text(0);
        const QStringList polish = ShownTexts(window);
        const QString polishTitle = structure->windowTitle();
        TOptionsForm options(&initForm, &window);
        QTest::mouseClick(options.Button1, Qt::LeftButton);

        EXPECT_EQ(structure->windowTitle(), QStringLiteral("Structure"));
        EXPECT_EQ(structure->WyswButton->text(), QStringLiteral("Show"));
        EXPECT_EQ(structure->CancelButton->text(), QStringLiteral("Cancel"));
        EXPECT_FALSE(structure->ProducentLab->text().contains(QStringLiteral("***")));
        QStringList groupsAfter;
        for (QTreeWidgetItemIterator it(structure->Outline1); *it; ++it)
            groupsAfter << (*it)->text(0);
        EXPECT_EQ(groupsAfter, groups);

        const QStringList texts = ShownTexts(window);
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(QStringLiteral("***"))) << text.toStdString();
        for (const char* expected : {"title: Tarsil", "menu: Tarsil", "menu: &Help", "menu/&Help: Help",
                                     "menu/Tools: Lock pump databases", "menu/Window: Cascade",
                                     "menu/Tasks/Pump selection: Duty point",
                                     "menu/Tasks/Advanced: Collecting network",
                                     "menu/Tasks/Pumping stations: Pumping station DORVENT",
                                     "tlbarPro: Pump buffer | Show the pump buffer",
                                     "tlbarPro: Curve overlay | Overlay the curves of different pumps"})
            EXPECT_TRUE(texts.contains(QLatin1String(expected))) << expected;

        // Guards the mend: a second press used to turn the English texts into
        // "***"; it brings the Polish ones back, and a third English again.
        QTest::mouseClick(options.Button1, Qt::LeftButton);
        EXPECT_EQ(ShownTexts(window), polish);
        EXPECT_EQ(structure->windowTitle(), polishTitle);
        QTest::mouseClick(options.Button1, Qt::LeftButton);
        EXPECT_EQ(ShownTexts(window), texts);
        EXPECT_EQ(structure->windowTitle(), QStringLiteral("Structure"));
        QTest::mouseClick(options.Button1, Qt::LeftButton);
    }
    ReleaseSettings();
}

namespace {

class EnglishWindows : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        if (window)
            CloseChildWindows();
    }
};

} // namespace

// Guards the mend: a text took the English of a longer text that begins
// with it (the duty point's "Ustawienia" read "Printer setup", the
// pipeline's "Elementy" "Elementy Kvz"), the found list's "Zakończ" (stop
// the search) read "Exit" as the program's does, and the options window
// stayed Polish. Every text takes its own entry.
TEST_F(EnglishWindows, EveryTextTakesItsOwnEnglishEntry)
{
    const QString sampleApp = QStringLiteral(TARSIL_BINARY_DIR "/app/");
    ASSERT_TRUE(QFile::copy(sampleApp + QStringLiteral("Tlumaczenia.DBF"),
                            program->filePath(QStringLiteral("Tlumaczenia.DBF"))));
    auto* duty = qobject_cast<TStdZadForm*>(OpenTaskWindow(window, QStringLiteral("Punkt pracy")));
    ASSERT_TRUE(duty);
    duty->ShowMessage = [](const QString&) {};
    QTest::mouseClick(duty->StartSearchBtn, Qt::LeftButton);
    ASSERT_TRUE(duty->ZnalezForm);
    auto* kop = qobject_cast<TRura*>(OpenTaskWindow(window, QStringLiteral("KOP")));
    ASSERT_TRUE(kop);
    QGroupBox* elements = nullptr;
    for (QGroupBox* box : kop->findChildren<QGroupBox*>())
        if (box->title() == QStringLiteral("Elementy"))
            elements = box;
    ASSERT_TRUE(elements);
    TOptionsForm options(initForm, window);
    QTest::mouseClick(options.Button1, Qt::LeftButton);

    const int settings = duty->PageControlNaPunkt->indexOf(duty->TabSheetUstawienia);
    EXPECT_EQ(duty->PageControlNaPunkt->tabText(settings), QStringLiteral("Settings"));
    EXPECT_EQ(elements->title(), QStringLiteral("Elements"));
    EXPECT_EQ(duty->ZnalezForm->PrzerwijBtn->text(), QStringLiteral("Stop"));
    EXPECT_EQ(window->actnExit->text(), QStringLiteral("Exit"));
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(options.Button1->text(), QStringLiteral("English version"));
    EXPECT_EQ(options.OKButton->text(), QStringLiteral("OK"));
    EXPECT_EQ(options.CancelButton->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(options.PageControl->tabText(0), QStringLiteral("General"));

    // Pressed again, Polish again, the options window too.
    QTest::mouseClick(options.Button1, Qt::LeftButton);
    EXPECT_EQ(duty->ZnalezForm->PrzerwijBtn->text(), QStringLiteral("Zakończ"));
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Opcje"));
    EXPECT_EQ(options.Button1->text(), QStringLiteral("Wersja angielska"));
}
