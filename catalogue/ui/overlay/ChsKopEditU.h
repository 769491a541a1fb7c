#pragma once
// The pipeline dialog of the curve overlay tool: the pipeline's name, its
// static head and, through "Edycja", the pipeline itself.
#include <QDialog>

class QLineEdit;
class QPushButton;
class TEditN;
class TKopZad;

class TPChSklKopEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TPChSklKopEditForm(QWidget* parent = nullptr);

    void SetKop(TKopZad* kop) { kop_ = kop; }
    // Shows the pipeline's window modally, outside the main window.
    void bbtnEdycjaClick();

    QLineEdit* edNazwa;
    TEditN* ednHg;
    QPushButton* bbtnEdycja;

private:
    TKopZad* kop_ = nullptr;
};
