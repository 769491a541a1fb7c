#pragma once
// Page "Przeliczenia" of the pump card: the pump's curves converted to
// another speed, another impeller diameter or a viscous liquid, the speed
// or diameter fitted through a wanted point, and the converted pump saved
// to the user's database. The conversions are the curve kinds' and the
// viscous recalculation's; the page decides what is allowed and shows them.
#include "Component.h"

#include <QObject>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TCieczPlyw;
class TCieczRodzaj;
class TCieczeForm;
class TDiagFunction;
class TDiagram;
class TEditN;
class TFormPompy;
class TFuncCharData;
class TPntDiagFun;
class TPompCieczCharData;

class TCardPrzeliczenia : public QObject {
    Q_OBJECT
public:
    TCardPrzeliczenia(TFormPompy& card, QWidget* page);
    ~TCardPrzeliczenia() override;

    // What the pump's type allows.
    bool LiquidAllowed() const;
    bool SpeedAllowed() const;
    bool DiameterAllowed() const;
    bool PageAllowed() const;

    void PageShown();
    void AdjustScales();
    void Recalculate();
    // The duty point of a search becomes the fit point.
    void SetFitPoint(double q, double h);
    void UpdateFitPoint();
    void Print();

    // Handlers; the accept handlers answer whether the value was taken.
    bool PrzCieczTempEdAccept();
    bool PrzSredWymEdAccept();
    void PrzelCieczeComboChange();
    void sbtnPrzelObrDopasClick();
    void sbtnPrzelSrednDopasClick();
    void FreqCalcBtnClick();
    void SaveToUserBtnClick();

    // The converted curve: the liquid curve, else the working curve.
    TFuncCharData* Converted() const;
    TFuncCharData* Work() const;
    TCieczRodzaj* Liquid() const;

    TDiagram* PrzeliczDiag;
    TDiagFunction* PrzHFun;
    TDiagFunction* PrzPFun;
    TDiagFunction* PrzEtaFun;
    TDiagFunction* PrzHFunOrg;
    TDiagFunction* PrzPFunOrg;
    TDiagFunction* PrzEtaFunOrg;
    TDiagFunction* PrzP_MotFun;
    TDiagFunction* PrzHFunPktDop;
    QPushButton* SaveToUserBtn;
    QLabel* NomObrLab;
    QToolButton* FreqCalcBtn;
    QToolButton* sbtnPrzelObrDopas;
    TEditN* PrzObrWymEd;
    QLabel* NomSredLab;
    QLabel* ZakresSredLab;
    QToolButton* sbtnPrzelSrednDopas;
    TEditN* PrzSredWymEd;
    TEditN* edCharPrzelDopasQ;
    TEditN* edCharPrzelDopasH;
    TEditN* PrzCieczTempEd;
    QComboBox* PrzelCieczeCombo;
    TEditN* PrzGestEd;
    TEditN* PrzLepEd;
    QComboBox* LepkMetodaCombo;
    QCheckBox* HPrzelChk;
    QCheckBox* PPrzelChk;
    QCheckBox* EtaPrzelChk;
    QCheckBox* HOrygChk;
    QCheckBox* POrygChk;
    QCheckBox* EtaOrygChk;
    QPlainTextEdit* PrzelKomunikMemo;

private:
    void CreateDiagram(QWidget* page);
    QGroupBox* CreatePumpGroup(QWidget* page);
    QGroupBox* CreateLiquidGroup(QWidget* page);
    QGroupBox* CreateCurveGroup(QWidget* page, const char* name, const QString& caption, bool converted);
    void Prepare();
    void DrawCurves();
    void ShowConverted(bool valid);
    void PrepareLiquid();
    void SetLiquid(TCieczRodzaj* kind);
    void ShowLiquidProperties();
    bool FitPointValid() const;
    // The found point of the converted curve on the regulation curve through the fit point.
    bool FindOnRegulation(bool speed, double& q1, double& h1);
    void Fit(bool speed);

    TFormPompy& card_;
    TComponent components_;
    QPointer<TFuncCharData> work_;
    QPointer<TPompCieczCharData> liquid_;
    QPointer<TCieczPlyw> plyw_;
    QPointer<TCieczRodzaj> ciecz_;
    QPointer<TCieczeForm> cieczeForm_;
    TPntDiagFun* fitMarker_ = nullptr;
    bool prepared_ = false;
};
