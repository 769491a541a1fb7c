#pragma once
// The motor card: one electric motor's nameplate data, its load curves
// with the efficiency derived from them, its dimension drawing, its
// description and document link, and its data sheet.
#include "Component.h"
#include "motors/MotRapU.h"
#include "PodgladRaportU.h"
#include "VuxFormU.h"

#include <QPointer>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDiagFunction;
class TDiagram;
class TMotorElektr;
class TMotorObject;
class TObjectView;
class TPaintBox;
class TPompDXFDrawing;

// A nameplate value as the card and its data sheet show it: text, or
// nothing where the motor's table leaves the value (field) empty.
QString MotorValueText(const TMotorObject& motor, const char* field, const QString& text);

class TMotorForm : public TVuxForm {
    Q_OBJECT
    Q_PROPERTY(QString CaptionSzablon READ CaptionSzablon WRITE SetCaptionSzablon)
public:
    explicit TMotorForm(QWidget* owner = nullptr);
    ~TMotorForm() override;

    // Releases the motor held and shows motor (one reference kept).
    void SetMotor(TMotorElektr* motor);
    TMotorElektr* Motor() const { return motor_; }
    void ShowMotor();
    QString CaptionSzablon() const { return captionSzablon_; }
    void SetCaptionSzablon(const QString& value);
    TPompDXFDrawing* Drawing() const { return drawing_.get(); }
    TRaportMotoru* Report() const;
    // Builds the data sheet once (only with a motor).
    void ShowReport();
    // The document of the motor's link record that exists, "" when none.
    QString InfoTarget(QString& lastTried) const;
    void btnInfoClick();
    QWidget* ZoomBtnClick();
    void FormClose(QObject* sender, TCloseAction& action) override;

    // Replaceable for tests.
    std::function<void(const QString& text)> ShowMessage;
    std::function<void(const QString& path)> OpenDocument;

    QTabWidget* Zakladki;
    QWidget* TabDane;
    QWidget* TabCharakterystyki;
    QWidget* TabRysunek;
    QWidget* TabOpis;
    QWidget* TabRaport;
    QLineEdit* edTypSilnika;
    QLineEdit* edNapZnam;
    QLineEdit* edMocZnam;
    QLineEdit* edPradZnam;
    QLineEdit* edSprawn;
    QLineEdit* edIP;
    QLineEdit* edKlasaIzol;
    QLineEdit* edObroty;
    QLineEdit* edCosFi;
    QLineEdit* edMasa;
    QLineEdit* edMomentBezwl;
    QLineEdit* edFreq;
    TDiagram* Diagram;
    TDiagFunction* funI;
    TDiagFunction* funCosFi;
    TDiagFunction* funN;
    TDiagFunction* funEta;
    TPaintBox* paintRysunek;
    QToolButton* ZoomBtn;
    TObjectView* obvOpis;
    QPushButton* btnInfo;
    QWidget* PanelDoWst;

private:
    void CreateDataTab();
    void CreateCurvesTab();
    void CreateDrawingTab();
    void CreateDescriptionTab();
    void UpdateCaption();
    void ShowCurves();
    void LoadDescription();
    void UpdateInfoButton();
    void ClosePreview();

    TComponent components_;
    TMotorElektr* motor_ = nullptr;
    std::unique_ptr<TPompDXFDrawing> drawing_;
    QPointer<TRaportMotoru> report_;
    QPointer<TPodgladRaport> preview_;
    QString captionSzablon_;
    bool closingPreview_ = false;
};
