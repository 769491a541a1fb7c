// "Zadania" > "Dobór pomp" > "KOP" opens a new pipeline in its window; a
// saved pipeline opens again through the main window's task files.
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "Main_Xan.h"
#include "pipeline/r_opor.h"

#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Takes a pipeline from the menu to a file and back. KopEntry searches two menu levels and gives
// null when either caption is absent; the test triggers the entry, adds one fitting and a flow,
// and saves. The first main window is destroyed before a second one opens the file, so the values
// checked last come from the file.
QAction* KopEntry(TTarsilGlowneOkno& window)
{
    for (QAction* a : window.mnuZadania->actions())
        if (a->menu() && a->text() == QStringLiteral("Dobór pomp"))
            for (QAction* entry : a->menu()->actions())
                if (entry->text() == QStringLiteral("KOP"))
                    return entry;
    return nullptr;
}

TEST(MenuKop, EntryOpensANewPipelineAndItsFileOpensAgain)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ssawny.kop"));
    {
        TTarsilGlowneOkno window;
        window.show();
        // Emitted by hand since the menu is never popped up here; it comes before KopEntry looks
        // for the entry.
        Q_EMIT window.mnuZadania->aboutToShow();
        QAction* entry = KopEntry(window);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();

        ASSERT_EQ(window.Tasks()->ComponentCount(), 1);
        auto* kop = qobject_cast<TKopZad*>(window.Tasks()->Components(0));
        ASSERT_NE(kop, nullptr);
        auto* rura = qobject_cast<TRura*>(kop->Form());
        ASSERT_NE(rura, nullptr);
        EXPECT_EQ(window.ActiveChildForm(), rura);
        EXPECT_TRUE(rura->IsMdiChild());
        ASSERT_NE(kop->Ciecz(), nullptr); // water of its own

        auto* elbow = new TStdElem;
        elbow->SetNazwa(QStringLiteral("Kolano"));
        elbow->SetLambdaVal(0.5);
        elbow->Setl(2);
        elbow->Setd(0.1);
        kop->ElList()->Add(elbow);
        kop->SetQm3h(36);
        rura->SaveKop(file);
    }
    TTarsilGlowneOkno window;
    window.OpenTaskFile(file);
    ASSERT_EQ(window.Tasks()->ComponentCount(), 1);
    auto* kop = qobject_cast<TKopZad*>(window.Tasks()->Components(0));
    ASSERT_NE(kop, nullptr);
    auto* rura = qobject_cast<TRura*>(kop->Form());
    ASSERT_NE(rura, nullptr);
    EXPECT_EQ(rura->SiatkaO->item(0, TRura::colNazwa)->text(), "Kolano");
    // 36 m3/h is 0.01 m3/s, which through a 0.1 m bore gives v = 1.2732 m/s. The loss is 0.5 * 2 *
    // v^2 / (2 * 9.81) = 0.08263 m, so the length of 2 counts as two elbows.
    EXPECT_NEAR(kop->GetdH(), 0.0826268572006832, 1e-9);
}

} // namespace
