// The start-up on the generated sample data folder: one maker button and
// one menu entry per maker with a pump database.
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "ProdToolButton.h"
#include "makers/Producenci.h"
#include "Settings.h"

#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

TEST(SampleStart, EveryMakerGetsAButtonAndAMenuEntry)
{
    const QString sampleIni = QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI");
    if (!QFile::exists(sampleIni))
        GTEST_SKIP() << "no sample data built";
    QTemporaryDir program;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program.filePath(QStringLiteral("user")));
    // A copy, so that the run's settings never reach the sample JVW.INI.
    ASSERT_TRUE(QFile::copy(sampleIni, program.filePath(QStringLiteral("JVW.INI"))));
    ASSERT_TRUE(StartSettings(program.path(), [](const QString&) {}));
    SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
    {
        TTarsilGlowneOkno window;
        TInitForm initForm;
        window.AfterInit(&initForm);
        int withPumps = 0;
        for (int i = 0; i < Producenci.Count(); ++i)
            withPumps += Producenci.GetProducent(i)->HasBase(QStringLiteral("PUMPS")) ? 1 : 0;
        EXPECT_GE(withPumps, 9);
        EXPECT_EQ(initForm.ProdListBox->count(), Producenci.Count());
        EXPECT_EQ(window.tlbarProducenci->findChildren<TProdToolButton*>().size(), withPumps);
        EXPECT_EQ(window.mnuPompy->actions().size(), withPumps);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarsil "));
    }
    ReleaseSettings();
}
