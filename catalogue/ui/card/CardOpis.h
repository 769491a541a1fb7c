#pragma once
// Page "Opis" of the pump card: the stored description of the pump's type
// and the additional information the maker links to the pump.
#include <QObject>

class QPushButton;
class QWidget;
class TFormPompy;
class TObjectView;

class TCardOpis : public QObject {
    Q_OBJECT
public:
    TCardOpis(TFormPompy& card, QWidget* page);

    // The target of the pump's link record, "" without one; http(s)
    // addresses as they are, files only inside the maker's folder.
    QString LinkTarget(QString& missing) const;
    void HTML_BtnClick();
    // Whether Print prints: a description in text does, plain or rich; a
    // picture or no description does not.
    bool CanPrint() const;
    void Print();

    TObjectView* OpisView;
    QPushButton* HTML_Btn;

private:
    void LoadDescription();
    void SetupHtmlButton();
    // The link record's LINK for the pump, "" when there is none.
    QString LinkOfPump() const;

    TFormPompy& card_;
};
