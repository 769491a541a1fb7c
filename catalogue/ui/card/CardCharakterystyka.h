#pragma once
// Page "Charakterystyka" of the pump card: H, P, NPSH and efficiency over Q
// with the system curve of a search, the nominal point, the motor's rated
// power and the unit efficiency; a calculator of the curves at a flow;
// grid divisions, copying, saving and exporting the curves.
#include "Component.h"

#include <QObject>
#include <QPointer>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QWidget;
class TCardScaleDrag;
class TColorPairs;
class TCustomPmpCharViewer;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class TEditN;
class TFormPompy;
class TPntNominalFun;
class TWPmpCharViewer;

class TCardCharakterystyka : public QObject {
    Q_OBJECT
public:
    TCardCharakterystyka(TFormPompy& card, QWidget* page);
    ~TCardCharakterystyka() override;

    // The P scale reaches the motor's rated power; "Eta agr" follows the motor.
    void MotorChanged();
    // "Eta agr" is not available while the unit characteristic uses the motor.
    void SetEtaAgrBlocked(bool blocked);
    // The flow axis, its scale and its title in the user's flow unit.
    void ShowFlowUnit();
    // The system curve, the tolerance box and the required point drawn
    // again for the search's present duty point.
    void DutyPointChanged();
    void Print();
    // "Dodaj działkę" / "Usuń działkę": every scale keeps its step.
    void sbtnDiagKonfPlusClick();
    void sbtnDiagKonfMinusClick();
    void CalcQEdChange();
    void mnuDiagOpisyCharakterystykClick();
    void CharSaveAsBtnClick();
    void ExportCurve(const QString& kind);
    // "4 pola...": the four-pane viewer of the pump.
    TCustomPmpCharViewer* mnu4PolaClick();
    // "Połączenia..." and a double click: pumps in parallel and in series;
    // nullptr (nothing shown) unless the curve is a function curve.
    TWPmpCharViewer* mnuPolaczeniaClick();

    TDiagram* Diagram;
    TDiagFunction* HFun;
    TDiagFunction* PFun;
    TDiagFunction* NPSHFun;
    TDiagFunction* ETAFun;
    TDiagFunction* CharSelFun;
    TDiagFunction* PunktNomFun;
    TDiagFunction* P_MotFun;
    TDiagFunction* EtaAgrFun;
    TDiagDescr* QDescr;
    QCheckBox* cbPunktNom;
    QCheckBox* cbCharSel;
    QCheckBox* cbEta;
    QCheckBox* cbNPSH;
    QCheckBox* cbP;
    QCheckBox* cbH;
    QCheckBox* cbP_Mot;
    QCheckBox* cbEtaAgr;
    QWidget* CalcPanel;
    TEditN* CalcQEd;
    QLineEdit* CalcHEd;
    QLineEdit* CalcPEd;
    QLineEdit* CalcNPSHEd;
    QLineEdit* CalcEtaEd;
    QMenu* pmnuDiagram;
    QAction* mnuDodaj;
    QAction* mnuUsun;
    QAction* mnuDiagOpisyCharakterystyk;
    QAction* mnuKopiuj;
    QAction* mnuZapisz;
    QMenu* mnuDiagEksport;
    QAction* mnu4Pola;
    QAction* mnuPolaczenia;
    TColorPairs* Pairs;
    TCardScaleDrag* ScaleDrag = nullptr;
    TPntNominalFun* NominalPoint = nullptr;

private:
    void CreateDiagram(QWidget* page);
    QWidget* CreatePanel(QWidget* page);
    void CreatePopup();
    QCheckBox* NewBox(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                      TDiagFunction* fn);
    void Setup();
    void Bind(TDiagFunction* fn, QCheckBox* box, const QString& name, bool decideOn = true);
    void Disable(QCheckBox* box);
    void ChangeDivisions(bool add);
    template <class TViewer>
    TViewer* ShowViewer(QPointer<TViewer>& viewer);

    TFormPompy& card_;
    TComponent components_;
    bool etaAgrBlocked_ = false;
    QPointer<TCustomPmpCharViewer> viewer4Pola_;
    QPointer<TWPmpCharViewer> viewerPolaczenia_;
};
