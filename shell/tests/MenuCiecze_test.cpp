// "Bazy Danych" > "Ciecze" shows the program-wide liquids window modally,
// here on the generated liquids table beside the program.
#include "SavedMakers.h"
#include "CieczeFrm.h"
#include "hydraulics/Ciecze.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "Settings.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// Sets up a throwaway program directory holding an ini file and a copy of the liquids table,
// starts the settings on it and works the "Ciecze" entry of a real main window. The entry stays
// disabled until SetCieczeForm gives the window a liquids form; triggering it then shows that form
// modally until OK is clicked.
TEST(MenuCiecze, EntryShowsTheLiquidsWindowOnceItExists)
{
    const TSavedMakers saved;
    const QString sampleTable = QStringLiteral(TARSIL_BINARY_DIR "/app/ciecze.dbf");
    if (!QFile::exists(sampleTable))
        GTEST_SKIP() << "no sample liquids table built";
    QTemporaryDir root;
    const QString app = root.filePath(QStringLiteral("app"));
    // Keeps user-scope ini files in the temporary directory; Qt applies the path to QSettings
    // objects created afterwards, so it comes before StartSettings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.filePath(QStringLiteral("user")));
    WriteCp1250(app + QStringLiteral("/JVW.INI"),
                {QStringLiteral("[Producenci]"), QStringLiteral("DefaultPath=") + root.filePath(QStringLiteral("dane"))});
    ASSERT_TRUE(QFile::copy(sampleTable, app + QStringLiteral("/ciecze.dbf")));
    ASSERT_TRUE(StartSettings(app, [](const QString&) {}));
    {
        TTarsilGlowneOkno window;
        QAction* entry = nullptr;
        for (QAction* a : window.mnuBazyDanych->actions())
            if (a->text() == QStringLiteral("Ciecze"))
                entry = a;
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isEnabled());

        TCieczeForm liquids;
        ASSERT_NE(liquids.Ciecz(), nullptr); // the sample table's first liquid
        window.SetCieczeForm(&liquids);
        EXPECT_TRUE(entry->isEnabled());
        bool shownModally = false;
        // Queued before trigger(), which does not return while the form is modal: the timer fires
        // inside that modal loop, notes the active modal widget and clicks OK to end it.
        QTimer::singleShot(0, [&] {
            shownModally = QApplication::activeModalWidget() == &liquids;
            liquids.OKBtn->click();
        });
        entry->trigger();
        EXPECT_TRUE(shownModally);
        EXPECT_FALSE(liquids.isVisible());
    }
    ReleaseSettings();
}
