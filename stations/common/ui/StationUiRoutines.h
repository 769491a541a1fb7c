#pragma once
// Window routines the station windows share: the key filter of their
// numeric edits, the producer picture loaders and the printing of a group
// box as a picture.
#include "SectionFit.h"

#include <QObject>
#include <QString>

class QFileDialog;
class QGroupBox;
class QImage;
class QLabel;
class TComponent;
class QLineEdit;
class QSize;
class QWidget;
class TPicture;
class TDXFDrawing;
class QPrinter;

// What the key filter does with one typed character.
struct TNumKey {
    enum TAction { Pass, Drop, NextControl, Replace } action = Pass;
    QChar replacement; // for Replace
};
// Digits, ",", "-", "." and the decimal separator pass ("," and "." as the
// separator); other printable characters are dropped; Enter moves on.
TNumKey NumKeyPress(QChar key);

// Installed on a station window: applies NumKeyPress to the keys typed into
// its line edits; the edits of dialogs it owns and the edits marked by
// MarkNameEdit are left alone.
class TNumKeyFilter : public QObject {
public:
    explicit TNumKeyFilter(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeEdits();
    void FocusNextControl(QLineEdit* edit);

    QWidget* form_;
};

// An edit of the window that holds a name, not a number: the key filter of
// the window lets every key into it, also after the window is shown again.
void MarkNameEdit(QLineEdit* edit);

// Load the picture of GetProducerImgPath when that file exists; otherwise
// the target stays as it was. A metafile name (".wmf", ".emf") stands for
// the SVG file of the same base name; the picture's kind follows the file's
// content. A file that is no picture raises EInvalidGraphic.
void LoadProducerImage(QLabel* image, const QString& fileName, const QString& producerKey);
void LoadProducerPicture(TPicture& picture, const QString& fileName, const QString& producerKey);
void LoadProducerBitmap(QImage& bitmap, const QString& fileName, const QString& producerKey);
// The same picture stretched to size (an SVG one drawn at that size); a
// null image when the file does not exist.
QImage LoadProducerPictureStretched(const QString& fileName, const QString& producerKey, const QSize& size);

// "Zapisz jako" of a twin station window: the dialog starts in the folder
// the settings file keeps under key of section "Katalogi" (the program's
// "Archiwum" without one); the chosen file, its folder written back under
// the key; empty when the dialog is cancelled.
QString ChooseStationFile(QFileDialog* dialog, const QString& key);

// Whether the user typed into an edit of the page since the window filled it.
bool HasTypedEdit(const QWidget* page);

// Prints the box on the program's printer at the printer's resolution,
// without its background colour, centred across the page 500 printer
// pixels from the top, shrunk to the page when larger. Exception "Brak
// drukarki domyślnej" without a printer.
void PrintGroupBox(QGroupBox* box, int screenPpi);

// A station window's print of one of its pages: the results box
// "Przepompownia" (object name "GroupBoxPrzepompownia") by PrintGroupBox at
// the screen's resolution; nothing on a page without it.
void PrintStationPage(const QWidget* page);

// Shows the window modally and returns when it is hidden or gone; the
// window is modeless again afterwards.
void ShowWindowModal(QWidget* window);


// A tank drawing on one page of the printer, as large as the page allows,
// keeping its proportions, centred, its texts readable on the page.
void PrintDrawing(QPrinter& printer, const TSectionSource& drawing);
