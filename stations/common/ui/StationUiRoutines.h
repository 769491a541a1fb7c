#pragma once
// Window routines the station windows share: the key filter of their
// numeric edits, the producer picture loaders and the printing of a group
// box as a picture.
#include <QObject>
#include <QString>

class QGroupBox;
class QImage;
class QLabel;
class QWidget;
class TPicture;
class TPP_Zad;

// What the key filter does with one typed character.
struct TNumKey {
    enum TAction { Pass, Drop, NextControl, Replace } action = Pass;
    QChar replacement; // for Replace
};
// Digits, ",", "-", "." and the decimal separator pass ("," and "." as the
// separator); other printable characters are dropped; Enter moves on.
TNumKey NumKeyPress(QChar key);

// Installed on a station window: applies NumKeyPress to the keys typed into
// any of its line edits.
class TNumKeyFilter : public QObject {
public:
    explicit TNumKeyFilter(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* form_;
};

// Load the picture of GetProducerImgPath when that file exists; otherwise
// the target stays as it was. A file that is no picture raises EInvalidGraphic.
void LoadProducerImage(QLabel* image, const QString& fileName, const QString& producerKey);
void LoadProducerPicture(TPicture& picture, const QString& fileName, const QString& producerKey);
void LoadProducerBitmap(QImage& bitmap, const QString& fileName, const QString& producerKey);

// Prints the box on the default printer at the printer's resolution,
// without its background colour, centred across the page 500 printer
// pixels from the top. Exception "Brak drukarki domyślnej" without one.
void PrintGroupBox(QGroupBox* box, int screenPpi);

// "OPORY": the discharge pipeline's window shown modally at the station
// flow Qwp [m3/h], its liquid editable there when editLiquid. True when the
// user changed the pipeline's head loss (5 decimals); nothing when Qwp is
// not above 0.
bool EditDischargePipeline(TPP_Zad& task, bool editLiquid);
