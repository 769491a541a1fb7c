/*
 * Makes the browser form embeddable in another window, hidden until shown.
 */
#include "browser/PrzegBrwNoMDI.h"

TPompPrzeglFormNoMDI::TPompPrzeglFormNoMDI(QWidget* parent) : TPompPrzeglForm(parent)
{
    setWindowFlag(Qt::Window, false);
    hide();
    ShowTitledColumns();
}
