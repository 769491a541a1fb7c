/*
 * Holds a stack of five pages, one of which Refresh brings to the front according to the task's
 * selected element. The constructor makes all the pages through the Create methods, so the widget
 * pointers can be used once it has finished, and the Fill methods just set their contents. No
 * selection is kept here; it is read from the form's task each time.
 */
#pragma once
// The description of the picked element beside the schematic: a page for
// tanks, pipes, nodes and pumps, and the label settings when nothing is
// picked.
#include <QObject>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QWidget;
class TPPZ_HalvForm;

class THalvUniOpisPanel : public QObject {
    Q_OBJECT
public:
    explicit THalvUniOpisPanel(TPPZ_HalvForm* form);

    void Refresh();

    QStackedWidget* Panel;
    QWidget* PageOpisy;
    QWidget* PageZbiornik;
    QWidget* PageRurociag;
    QWidget* PageWezel;
    QWidget* PagePompa;
    QButtonGroup* NodeKinds;
    QButtonGroup* PipeKinds;
    // Tank.
    QLabel* ZbTytul;
    QLineEdit* EditOpiOpiZb;
    QLineEdit* ZbRzLu;
    QLineEdit* ZbRzDna;
    // Pipe.
    QLabel* RurTytul;
    QLineEdit* EditOpiOpiRur;
    // The fields ending in W hold required values, those ending in R values of the last
    // calculation.
    QLineEdit* RurQw;
    QLineEdit* RurQr;
    QLineEdit* RurStratyW;
    QLineEdit* RurStratyR;
    QLabel* RurFlowUnit; // beside the two flows
    QTableWidget* RurElementy;
    QPushButton* Kalkulator;
    QPushButton* Kopiuj;
    QPushButton* Wklej;
    // Node.
    QLabel* WezTytul;
    QLineEdit* EditOpiOpiWez;
    QLineEdit* WezRz;
    QLineEdit* WezRzTer;
    QLineEdit* WezHead;
    QLineEdit* WezPressure;
    // Pump.
    QLabel* PompTytul;
    QLineEdit* PompNazwa;
    QLineEdit* PompQn;
    QLabel* PompQnUnit;
    QLineEdit* PompHn;
    QLineEdit* PompPn;
    QLineEdit* PompQr;
    QLabel* PompQrUnit;
    QLineEdit* PompHr;
    QLineEdit* PompPr;
    QLineEdit* PompRz;
    QPushButton* PompWykres;
    QPushButton* Kasuj;
    QPushButton* WlaczWylacz;

private:
    QWidget* CreateOpisy();
    // Called after a name has been stored in the task.
    void NameTyped();
    QWidget* CreateZbiornik();
    QWidget* CreateRurociag();
    QWidget* CreateWezel();
    QWidget* CreatePompa();
    void FillZbiornik();
    void FillRurociag();
    void FillWezel();
    void FillPompa();
    void ShowChart();

    // The form is this object's parent and owns it, not the reverse.
    TPPZ_HalvForm* form_;
};
