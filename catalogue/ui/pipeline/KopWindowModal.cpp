/*
 * Shows a pipeline's form modally over the whole program and holds the caller in a local event
 * loop until the form is hidden or destroyed.
 */
#include "pipeline/KopWindowModal.h"

#include "hydraulics/KopZadU.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

void ShowKopWindowModal(TKopZad& kop)
{
    QPointer<QWidget> form = qobject_cast<QWidget*>(kop.GetForm());
    if (!form)
        return;
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    form->raise();
    // Deleting the form clears the QPointer, which also ends the loop.
    while (form && form->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (form)
        form->setWindowModality(Qt::NonModal);
}

void ShowKopWindowModal(TKopZad& kop, double qm3h)
{
    kop.SetQm3h(qm3h);
    ShowKopWindowModal(kop);
}
