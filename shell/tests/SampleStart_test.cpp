// The start-up on the generated sample data folder: one maker button and
// one menu entry per maker with a pump database.
#include "IniFrmUn.h"
#include "Main_Xan.h"
#include "ProdToolButton.h"
#include "makers/Producenci.h"
#include "SampleMainWindow.h"

#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <gtest/gtest.h>

class SampleStart : public SampleMainWindowTest {};

TEST_F(SampleStart, EveryMakerGetsAButtonAndAMenuEntry)
{
    int withPumps = 0;
    for (int i = 0; i < Producenci.Count(); ++i)
        withPumps += Producenci.GetProducent(i)->HasBase(QStringLiteral("PUMPS")) ? 1 : 0;
    EXPECT_GE(withPumps, 9);
    EXPECT_EQ(initForm->ProdListBox->count(), Producenci.Count());
    EXPECT_EQ(window->tlbarProducenci->findChildren<TProdToolButton*>().size(), withPumps);
    EXPECT_EQ(window->mnuPompy->actions().size(), withPumps);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarsil "));
}
