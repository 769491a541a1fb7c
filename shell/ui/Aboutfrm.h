#pragma once
// The about box: product, version, maker, authors and the maker's address.
#include <QDialog>

class QLabel;
class QPushButton;
class TShellRunLabel;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Refreshes the texts from the language table; nothing to refresh yet.
    virtual void UpdateTexts();

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* VersionLab;
    QLabel* VerNumLab;
    QLabel* ProducentLab;
    QLabel* ProducentName;
    QLabel* Autorzy;
    QLabel* AutorzyNames;
    TShellRunLabel* WebLabel;
    QPushButton* OKButton;

protected:
    bool event(QEvent* e) override;
};
