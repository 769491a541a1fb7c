#pragma once
// The printer set-up: which printer (or a PDF file), which paper, which
// orientation. It only changes the printer it is given; the report platform
// shows it, accepted with "Wydrukuj", before a report's print.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPrinter;
class QRadioButton;

class TPrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    TPrinterSetupDialog(QPrinter* printer, QWidget* parent = nullptr,
                        const QString& acceptText = QStringLiteral("OK"));

    // The choices go to the printer on OK only.
    void accept() override;

    // The system's printers and, last, printing to a PDF file.
    QComboBox* PrinterCombo;
    QLineEdit* PdfFileEdit;
    QComboBox* PaperCombo;
    QRadioButton* PortraitRadio;
    QRadioButton* LandscapeRadio;

private:
    // The paper sizes the chosen printer offers, the current one kept.
    void FillPapers();
    bool PdfChosen() const;
    void ChoosePdfFile();

    QPrinter* printer_;
};
