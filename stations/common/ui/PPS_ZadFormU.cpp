/*
 * Passes the parent on to TZadForm, then sets the window caption.
 */
#include "PPS_ZadFormU.h"

TPPS_ZadForm::TPPS_ZadForm(QWidget* parent) : TZadForm(parent)
{
    setWindowTitle(QStringLiteral("PPS_ZadForm"));
}
