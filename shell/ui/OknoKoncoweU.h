#pragma once
// The end window: asks whether to leave the program.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TOknoKoncowe : public QDialog {
    Q_OBJECT
public:
    explicit TOknoKoncowe(QWidget* parent = nullptr);

    // Shows the window modally; true when the user chose "Tak".
    bool Ask();

    QLabel* labPytanie;
    QPushButton* btnYes;
    QPushButton* btnNo;
    QPlainTextEdit* Memo; // closing notes, none configured
};
