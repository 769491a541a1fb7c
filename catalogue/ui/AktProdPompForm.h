#pragma once
// The dialog in which the user chooses the makers whose pump databases the
// searches take: one check-list line per maker with a pump database. It is
// created once and hidden between uses.
#include "makers/Producenci.h"
#include "VuxFormU.h"

#include <vector>

class QEventLoop;
class QListWidget;
class QPushButton;
class QToolBar;

class TAktProdPompForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TAktProdPompForm(QWidget* owner = nullptr);

    // Once the makers are loaded: a line for every maker of list that has a
    // "PUMPS" base, in list order, showing its short name.
    void FillProducers(const TProducenci& list = Producenci);
    // Line i is checked when maker i is active.
    void LoadChecks();
    // Shows the form modally; true when it was closed with OK.
    bool Execute();
    // Maker i becomes active or inactive by line i.
    void ApplyChecks();

    QListWidget* CheckList;
    QWidget* ButtonPanel;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // "Anuluj"

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void CloseWith(bool ok);
    void CenterOnScreen();

    std::vector<TProducent*> producers_; // not owned
    bool modalOk_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

// The main window's "Blokada baz pomp": the form shows the makers' state;
// confirmed, the checks are applied and, when makerToolBar is visible, its
// maker buttons show their makers' state again. True when confirmed.
bool EditActiveProducers(TAktProdPompForm& form, QToolBar* makerToolBar);
