#pragma once
// What the heating dialogs share: their pictures, read from the folder
// "BMP" beside the program (any letter case), and their "OK" and "Anuluj"
// buttons.
#include <QImage>
#include <QString>

class QBoxLayout;
class QDialog;

// A null image when the file is missing.
QImage LoadProgramBmp(const QString& fileName);
// "OK" accepts and "Anuluj" rejects dialog; added at the foot of layout.
void AddOkAnuluj(QDialog* dialog, QBoxLayout* layout);
