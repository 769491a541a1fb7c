/*
 * Shows a caught exception as a critical message box under the program's title, but stays silent
 * for a cancelled print.
 */
#include "ExceptionBox.h"

#include "Exception.h"
#include "ProgramTitle.h"
#include "QRPrinter.h"

#include <QMessageBox>

void ShowExceptionBox(QWidget* parent, const std::exception& e)
{
    if (dynamic_cast<const EPrintCancelled*>(&e))
        return;
    // Exception carries its text as a QString; what() gives bytes, decoded here in the system's
    // local encoding.
    const auto* own = dynamic_cast<const Exception*>(&e);
    const QString text = own ? own->Message() : QString::fromLocal8Bit(e.what());
    QMessageBox::critical(parent, ProgramTitle(), text);
}
