/*
 * The Qt::Window flag detaches the form from its parent's area, while the parent still owns it.
 */
#include "search/PmpZnalFrmNoMDI.h"

TPompyZnalezFrmNoMDI::TPompyZnalezFrmNoMDI(QWidget* parent) : TPompyZnalezFrm(parent)
{
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Pompy znalezione"));
    hide();
}
