/*
 * Shares one override cursor among nested waits by counting them, and enables controls in groups.
 */
#include "ZX_Ctrls.h"

#include <QApplication>
#include <QWidget>

namespace {
int waitCursorDepth = 0;
}

void BeginWaitCursor()
{
    if (waitCursorDepth++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWaitCursor()
{
    // A surplus End stops here, so the depth can't go negative and the next Begin still finds 0
    // and sets the cursor.
    if (waitCursorDepth == 0)
        return;
    if (--waitCursorDepth == 0)
        QApplication::restoreOverrideCursor();
}

int WaitCursorDepth()
{
    return waitCursorDepth;
}

void SetControlsEnabled(std::initializer_list<QWidget*> controls, bool value)
{
    for (QWidget* control : controls)
        if (control)
            control->setEnabled(value);
}
