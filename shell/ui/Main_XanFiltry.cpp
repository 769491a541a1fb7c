// The "Dobór aktywny" menu of the main window: the active filter groups.
#include "Main_Xan.h"

#include "search/FiltryPomp.h"
#include "search/FiltZadU.h"
#include "TaskLauncher.h"
#include "ZX_Ctrls.h"

#include <QMenu>

// Appends one entry per active group after whatever the menu already holds; nothing is cleared
// first, so a second call would list the groups twice.
void TTarsilGlowneOkno::FillFilterMenu()
{
    const TFiltryPomp& groups = FiltryPomp();
    for (int i = 0; i < groups.Count(); ++i) {
        if (!groups.IsActive(i))
            continue;
        auto* item = new TMenuItemWithString(groups.GetCaption(i), this);
        // The entry shows the group's caption, but it is the name kept in Str that FilterMenuClick
        // passes to OpenGroup.
        item->Str = groups.GetName(i);
        connect(item, &QAction::triggered, this, [this, item] { FilterMenuClick(item); });
        mnuDoborAktywny->addAction(item);
    }
}

void TTarsilGlowneOkno::FilterMenuClick(QObject* sender)
{
    auto* item = qobject_cast<TMenuItemWithString*>(sender);
    if (!item) {
        // A sender that is the menu itself or its title action opens nothing and is passed over
        // silently; another sender that is no filter entry gets the message.
        if (sender != mnuDoborAktywny && sender != mnuDoborAktywny->menuAction())
            ShowMessage(QStringLiteral("Błędne menu"));
        return;
    }
    if (TFiltrPompZad* task = FiltryPomp().OpenGroup(item->Str))
        if (QWidget* form = TaskForm(task))
            ShowForm(form);
}
