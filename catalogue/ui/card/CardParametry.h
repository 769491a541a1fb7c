#pragma once
// Page "Parametry" of the pump card: nominal data, motor data, the duty
// point when the pump comes from a search, applications and constructions.
#include <QObject>

class QGroupBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QWidget;
class TFormPompy;

class TCardParametry : public QObject {
    Q_OBJECT
public:
    TCardParametry(TFormPompy& card, QWidget* page);

    // The required and real working parameters from the pump's selector.
    void ShowWorkParams();
    // The two groups of the duty point shown only with a selector.
    void Layout();
    // Refills "Zastosowania" and "Konstrukcje" from JVW.INI.
    void FillKeyLists();
    // The nominal and motor values as the card's records stand now (another
    // motor variant brings its own).
    void FillNominal();

    QGroupBox* ParNomBox;
    QGroupBox* ParSilnGrBox;
    QGroupBox* gbWymagane;
    QGroupBox* gbRzeczywiste;
    QLabel* LabQnKopia;
    QLabel* LabQJed;
    QLabel* LabHn;
    QLabel* LabPn;
    QLabel* LabN;
    QLabel* LabMasa;
    QLabel* LabTMin;
    QLabel* LabTMax;
    QLabel* LabZiarno;
    QLabel* LabWylot;
    QLabel* LabMPzn;
    QLabel* LabMNzn;
    QLabel* LabMTyp;
    QLabel* labQWym;
    QLabel* lab_m3_h;
    QLabel* labHwym;
    QLabel* labQrVal;
    QLabel* labQrJedn;
    QLabel* labOdchylQ;
    QLabel* labHrVal;
    QLabel* labOdchylH;
    QLabel* labPrVal;
    QLabel* LabPelr;
    QLabel* labETArVal;
    QLabel* labNPSHrVal;
    QTabWidget* ZastKonstrZakladki;
    QListWidget* ZastListBox;
    QListWidget* KonstrukcjeListBox;
    QLabel* LabIndex;
    QLabel* LabTypPompy;

private:
    void CreateControls(QWidget* page);
    void ShowDeviation(QLabel* label, double real, double wanted);
    void ShowComputed(double pr, double eta, double npsh, double p1);
    void HideComputed();

    TFormPompy& card_;
};
