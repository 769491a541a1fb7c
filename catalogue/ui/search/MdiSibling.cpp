#include "search/MdiSibling.h"

#include "MdiContents.h"
#include "WindowPlace.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

QMdiArea* AreaOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub->mdiArea();
    return nullptr;
}

} // namespace

void ShowInMdiArea(QMdiArea* area, QWidget* form, const QWidget* opener)
{
    auto* sub = MdiFrameOf(form);
    const bool made = !sub || sub->mdiArea() != area;
    const QSize size = form->size();
    if (made) {
        sub = AddMdiChild(area, form);
        QObject::connect(form, &QObject::destroyed, sub, &QObject::deleteLater);
    }
    // Placed as it shows: a new window beside the opener, one shown again
    // where it was unless that is over the opener's inputs.
    if (opener && (made || sub->isHidden())) {
        OpenBesideInArea(sub, opener);
        if (!made)
            HoldSavedPlaceOffOpener(sub);
    }
    form->show();
    sub->show();
    // A new frame goes around the form's own size, not its layout's size
    // hint; the frame's margins are known once it is shown.
    if (made && !sub->isMaximized())
        sub->resize(size + (sub->size() - form->size()));
    area->setActiveSubWindow(sub);
}

void ShowBeside(QWidget* anchor, QWidget* form)
{
    QMdiArea* area = AreaOf(anchor);
    if (!area) {
        form->setWindowFlag(Qt::Window);
        form->show();
        form->raise();
        return;
    }
    ShowInMdiArea(area, form, anchor);
}
