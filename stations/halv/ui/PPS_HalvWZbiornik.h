#pragma once
// "Wybór zbiornika i liczby pomp": the Halv station's choice of a tank of
// its catalogue (concrete, polyethylene, polymer concrete, laminate, lift
// station) and of one to three pumps, limited to what the tank holds.
#include <QDialog>
#include <QList>

class QButtonGroup;
class QRadioButton;
class QPushButton;

class THalvZbiornikForm : public QDialog {
    Q_OBJECT
public:
    explicit THalvZbiornikForm(QWidget* parent = nullptr);

    // Selects the tank of TypZbStr (and Hzb for the PE tanks with a height)
    // and the count of LiczbaPomp, and enables the counts the tank allows.
    void SyncRadios();
    QRadioButton* TankRadio(const QString& name) const;

    QString TypZbStr;
    int Hzb = 0;        // mm
    int LiczbaPomp = 1;
    QRadioButton* RadioBut1pompa;
    QRadioButton* RadioBut2pompy;
    QRadioButton* RadioBut3pompy;
    QPushButton* OK;
    QPushButton* Anuluj;

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct TTank {
        QRadioButton* radio;
        QString code;
        int hzb;      // 0: no height of its own
        int maxPumps; // 0: any
    };
    void TankClicked(const TTank& t);

    QList<TTank> tanks_;
    QButtonGroup* tankGroup_;
    QButtonGroup* pumpGroup_;
};
