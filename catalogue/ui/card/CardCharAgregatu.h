#pragma once
// Page "Charakterystyka agragatu" of the pump card: the pump driven by its
// own motor, slower as the load grows, with the power taken from the mains,
// the unit efficiency and the speed; beside it the curves at constant speed.
#include "Component.h"

#include <QObject>
#include <QPointer>

class QCheckBox;
class QLabel;
class QWidget;
class TColorPairs;
class TDiagFunction;
class TDiagram;
class TFormPompy;
class TMotorElektr;
class TSZCharDataCopy;

class TCardCharAgregatu : public QObject {
    Q_OBJECT
public:
    TCardCharAgregatu(TFormPompy& card, QWidget* page);
    ~TCardCharAgregatu() override;

    // Keeps the page only for a pump whose curve record has a speed.
    void Setup();
    void PageShown();
    // Recomputes the curves for the pump's motor; the panel text tells why not.
    void Compute();
    TMotorElektr* Motor() const { return motor_; }

    TDiagram* diagCharNat;
    TDiagFunction* dfunHNat;
    TDiagFunction* dfunPNat;
    TDiagFunction* dfunHNatOrg;
    TDiagFunction* dfunPNatOrg;
    TDiagFunction* dfunPNatElektr;
    TDiagFunction* dfunNNat;
    TDiagFunction* dfunEtaNatOrg;
    TDiagFunction* dfunEtaNatElektr;
    QLabel* PanelText;
    QCheckBox* chkHNat;
    QCheckBox* chkPNat;
    QCheckBox* chkPPob;
    QCheckBox* chkEtaAgr;
    QCheckBox* chkNNat;
    QCheckBox* chkHOrg;
    QCheckBox* chkPOrg;
    QCheckBox* chkEtaOrg;
    TColorPairs* Pairs;

private:
    void HoldHeadOnScale();
    void CreateDiagram(QWidget* page);
    QWidget* CreatePanel(QWidget* page);
    void Clear(const QString& text);
    void ReleaseMotor();
    // Motor values at the working copy's power at q; 0 without a motor.
    double PowerAt(double q) const;

    TFormPompy& card_;
    TComponent components_;
    TSZCharDataCopy* copy_ = nullptr;
    TMotorElektr* motor_ = nullptr;
    bool computed_ = false;
};
