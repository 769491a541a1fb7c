// "Wersja angielska" on the generated sample data: every menu entry, tool
// button and hint of the main window finds its English text.
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "Optform.h"
#include "Settings.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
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
    const QString sampleApp = QStringLiteral(TARSIL_BINARY_DIR "/app/");
    if (!QFile::exists(sampleApp + QStringLiteral("Tlumaczenia.DBF")))
        GTEST_SKIP() << "no sample data built";
    QTemporaryDir program;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program.filePath(QStringLiteral("user")));
    for (const char* file : {"JVW.INI", "Tlumaczenia.DBF"})
        ASSERT_TRUE(QFile::copy(sampleApp + QLatin1String(file), program.filePath(QLatin1String(file))));
    ASSERT_TRUE(StartSettings(program.path(), [](const QString&) {}));
    SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
    {
        TTarsilGlowneOkno window;
        TInitForm initForm;
        window.AfterInit(&initForm);
        TOptionsForm options(&initForm, &window);
        QTest::mouseClick(options.Button1, Qt::LeftButton);

        const QStringList texts = ShownTexts(window);
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(QStringLiteral("***"))) << text.toStdString();
        for (const char* expected : {"title: Tarsil", "menu: Tarsil", "menu: &Help", "menu/&Help: Help",
                                     "menu/Tools: Lock pump databases", "menu/Window: Cascade",
                                     "tlbarPro: Pump buffer | Show the pump buffer",
                                     "tlbarPro: Curve overlay | Overlay the curves of different pumps"})
            EXPECT_TRUE(texts.contains(QLatin1String(expected))) << expected;
    }
    ReleaseSettings();
}
