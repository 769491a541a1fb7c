#pragma once
// The program's own icons, drawn here so that no picture file is needed:
// the program (a pump casing with its outlet) and the task windows (a sheet
// with a pump curve) and printing (a printer with its sheet).
#include <QIcon>

QIcon TarsilIcon();
QIcon TaskIcon();
QIcon PrinterIcon();
