#include "search/MdiSibling.h"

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

void ShowBeside(QWidget* anchor, QWidget* form)
{
    QMdiArea* area = AreaOf(anchor);
    if (!area) {
        form->setWindowFlag(Qt::Window);
        form->show();
        form->raise();
        return;
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    if (!sub || sub->mdiArea() != area) {
        const QSize size = form->size();
        sub = area->addSubWindow(form);
        sub->resize(size + (sub->size() - sub->widget()->size()));
        QObject::connect(form, &QObject::destroyed, sub, &QObject::deleteLater);
    }
    form->show();
    sub->show();
    area->setActiveSubWindow(sub);
}
