// "Wersja angielska" on the generated sample data: every menu entry, tool
// button and hint of the main window, and the open windows in it, find
// their English text.
#include "SavedMakers.h"
#include "ArmStruc.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "Optform.h"
#include "Settings.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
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
// "Tarsil" menu, "Pomoc" and "Blokada baz pomp" used to show "***".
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
