#pragma once
// The printer set-up: which printer, which paper, which orientation. It
// only changes the printer it is given; it prints nothing.
#include <QDialog>

class QComboBox;
class QPrinter;
class QRadioButton;

class TPrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    TPrinterSetupDialog(QPrinter* printer, QWidget* parent = nullptr);

    // The choices go to the printer on OK only.
    void accept() override;

    QComboBox* PrinterCombo;
    QComboBox* PaperCombo;
    QRadioButton* PortraitRadio;
    QRadioButton* LandscapeRadio;

private:
    // The paper sizes the chosen printer offers, the current one kept.
    void FillPapers();

    QPrinter* printer_;
};
