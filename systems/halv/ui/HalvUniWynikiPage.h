#pragma once
// "Wyniki": the actual duty of the delivery line and a column of values
// for every pump unit.
#include <QList>
#include <QObject>

class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;
class TPPZ_HalvForm;

class THalvUniWynikiPage : public QObject {
    Q_OBJECT
public:
    THalvUniWynikiPage(TPPZ_HalvForm* form, QWidget* page);

    void Refresh();

    QLineEdit *Qrp, *QrA, *QrB, *Straty34, *Straty45, *Straty56, *Zd, *Zg, *Temp, *Pv, *Pb, *Energia;
    QTableWidget* Uklady;

private:
    TPPZ_HalvForm* form_;
    QList<QLabel*> flowLabels_;
};
