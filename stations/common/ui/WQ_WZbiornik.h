#pragma once
// "Wybór zbiornika i liczby pomp": the Dorv station's choice of a tank of
// its catalogue and of the number of pumps.
#include <QDialog>
#include <QMap>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QPushButton;

class TTFZbiornik : public QDialog {
    Q_OBJECT
public:
    explicit TTFZbiornik(QWidget* parent = nullptr);

    // Checks exactly the tank of TypZbStr (exact comparison); none when no
    // tank has that code.
    void SyncRadios();
    // Item index of "Liczba Pomp": number of pumps - 1.
    int LiczbaPompIndex() const;
    void SetLiczbaPompIndex(int index);
    QRadioButton* Radio(const QString& code) const { return radios_.value(code); }

    QString TypZbStr;
    QLabel* ImagLamMini;
    QLabel* ImagPolMini;
    QLabel* ImagBetMini;
    QPushButton* OK;
    QPushButton* Anuluj;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QMap<QString, QRadioButton*> radios_;
    QButtonGroup* tanks_;
    QButtonGroup* pumps_;
};
