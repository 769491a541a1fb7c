#pragma once
// "Wydruk mapki sieci zbiorczej": the whole plan or what the editor shows,
// and the printer set-up.
#include <QDialog>

class QPrinter;
class QRadioButton;

class TSiecZbPrintDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSiecZbPrintDialog(QPrinter* printer, QWidget* parent = nullptr);

    bool Execute() { return exec() == QDialog::Accepted; }
    int Area() const;
    void SetArea(int index);

    QRadioButton *CalaMapka, *ObszarZOkna;

private:
    QPrinter* printer_;
};
