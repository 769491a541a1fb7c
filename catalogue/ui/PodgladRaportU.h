#pragma once
// The preview of a report embedded in a panel of its task window: zoom,
// page, print and printer set-up buttons over the page.
#include "QRPrinter.h"
#include "RaportPustyU.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class TQRPreview;

class TPodgladRaport : public QWidget {
    Q_OBJECT
public:
    explicit TPodgladRaport(QWidget* owner = nullptr);
    ~TPodgladRaport() override;

    QWidget* Panel1;
    QLabel* LZoom;
    QLineEdit* ZoomEd;
    QSpinBox* UpDownZoom;
    QToolButton* SBZoomToFit;
    QToolButton* SBZoom100;
    QToolButton* SBZoomSzerokosc;
    QToolButton* RaportPStrona;
    QToolButton* RaportNStrona;
    QToolButton* SBDrukuj;
    QToolButton* SBPrintSetup;
    QLabel* LStrona;
    QWidget* Panel2;
    TQRPreview* QRPreview1;

    TRaportPusty* Raport() const { return raport_; }
    void SetRaport(TRaportPusty* raport) { raport_ = raport; }
    TQRPrinter* Printer() const { return printer_; }
    // The report's pages go to the preview control.
    void AttachPrinter(TQRPrinter* printer);

    void UpdatePageInfo();
    void ClosePreview();
    void GoToFirstPage();

    // Replaceable for tests: why the program's printer cannot print (empty
    // when it can) and the error box.
    std::function<QString()> PrinterProblem;
    std::function<void(const QString& text, const QString& caption)> ShowError;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectControls();
    QToolButton* AddButton(const QString& name, const QString& caption);
    void ZoomEdExit();
    void UpDownZoomClick(int position);
    void SBDrukujClick();
    void SBPrintSetupClick();
    void StepPage(int delta);

    QPointer<TRaportPusty> raport_;
    QPointer<TQRPrinter> printer_;
};

// Shows raport inside panel of form: a preview owned by form is returned in
// podglad, linked with the report both ways, the report prepared and its
// pages shown at the page width.
void EmbedRaportPreview(QWidget* form, TRaportPusty* raport, QWidget* panel, TPodgladRaport*& podglad);

// Closes the embedded preview and frees it and its report (either may be
// gone already).
void DropEmbeddedRaport(TRaportPusty* raport, TPodgladRaport* podglad);
