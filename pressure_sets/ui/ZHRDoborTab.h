#pragma once
// Tab "Dobór zestawu": "Szukaj" runs the search and shows the found sets in
// the found-pumps view docked into the tab.
#include "search/PmpZnalFrm.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class TPompyZnalezFrm;
class TZHRZadForm;

class TZHRDoborTab : public QWidget {
    Q_OBJECT
public:
    explicit TZHRDoborTab(TZHRZadForm* form);

    void Szukaj();
    void Refresh();

    QPushButton* SzukajBtn;
    QWidget* DockPanel;
    QPointer<TPompyZnalezFrm> Znalezione;

private:
    TZHRZadForm* form_;
};
