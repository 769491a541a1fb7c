/*
 * Builds a menu from a list of makers, storing the maker in each item so that the click handler
 * can read it back from the item it is given.
 */
#include "ProdMenuItem.h"

#include "makers/Producenci.h"

#include <QMenu>
#include <QPixmap>

void FillMenu(QMenu* menu, const TProducenci& list, const QString& kind, const TProdMenuClick& onClick)
{
    for (int i = 0; i < list.Count(); ++i) {
        TProducent* maker = list.GetProducent(i);
        if (!maker->HasBase(kind))
            continue;
        auto* item = new TProdMenuItem(menu);
        item->setText(maker->GetFullName());
        item->SetProducent(maker);
        item->setEnabled(true);
        if (maker->ImageIndex() >= 0)
            item->setIcon(QPixmap::fromImage(list.SmallImages().at(maker->ImageIndex())));
        // The item is sender and context at once, so the connection ends with it.
        if (onClick)
            QObject::connect(item, &QAction::triggered, item, [item, onClick] { onClick(item); });
        menu->addAction(item);
    }
}
