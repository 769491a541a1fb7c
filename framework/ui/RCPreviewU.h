#pragma once
// The stand-alone preview window of reports without an embedded preview,
// registered as the report platform's preview.
#include "QRPreviewInterface.h"
#include "QRPrinter.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QToolButton;
class TQRPreview;

class TRCPreviewForm : public QDialog {
    Q_OBJECT
public:
    TRCPreviewForm(QWidget* owner, TQRPrinter* printer);
    ~TRCPreviewForm() override;

    QWidget* ToolPanel;
    QLabel* PageLab;
    QSpinBox* PageSpinEd;
    QLabel* labPageSlash;
    QLabel* labPageTotal;
    QLabel* ZoomLab;
    QSpinBox* ZoomSpinEd;
    QToolButton* ZoomToFitBtn;
    QToolButton* ZoomToWidthBtn;
    QPushButton* CloseBtn;
    QPushButton* PrintBtn;
    TQRPreview* QRPreview;
    // Where a print went: the preview lies over the main window's status
    // line, which says it too.
    QStatusBar* StatusLine;

    // The controls follow the preview (change handlers held back meanwhile).
    void UpdateControls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectControls();
    void PrintBtnClick();
    void PrintPages();
    // Closes the preview of pages that are gone, after the print that runs.
    void PagesGone();

    QPointer<TQRPrinter> printer_;
    int updating_ = 0;
    bool printing_ = false, closeAfterPrint_ = false;
};

class TRCPreviewInterface : public TQRPreviewInterface {
public:
    QWidget* Show(TQRPrinter* printer) override;
    void ShowModal(TQRPrinter* printer) override;
};
