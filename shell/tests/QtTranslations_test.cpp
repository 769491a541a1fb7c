// Qt's own dialogs follow the interface language.
#include "InitProgram.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <gtest/gtest.h>

TEST(QtTranslations, PolishInterfaceGivesPolishQtDialogTexts)
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(dir + QStringLiteral("/qtbase_pl.qm")))
        GTEST_SKIP() << "Qt's translations are not installed";
    ASSERT_TRUE(LoadQtTranslations(QStringLiteral("PL")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Nazwa &pliku:"));

    // A language Qt has no translations for leaves its own English texts.
    EXPECT_FALSE(LoadQtTranslations(QStringLiteral("XX")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
