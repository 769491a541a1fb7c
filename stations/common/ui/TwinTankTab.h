#pragma once
// "Zbiornik" of the twin station windows (Halv, Dorv): the tank's
// description and values, the height and collision warnings, the element
// stack of a concrete tank edited with "Dodaj", "Usuń", "Góra" and "Dół",
// and the tank drawing with the button that opens it in the drawing window.
#include "TankDrawingView.h"

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TPPS_TwinZad;
class TPPS_Zbiornik;

// What a window gives the tab of its own task.
struct TTwinTankHost {
    // The bound task while it lives, else nullptr.
    std::function<TPPS_TwinZad*()> task;
    std::function<TPPS_Zbiornik*()> tank;
    std::function<QString()> tankName;
    std::function<double()> retentionVolume;
    std::function<double()> stdTankHeight;
    // The title by the first matching prefix of the tank type; another
    // type leaves the title as it was.
    std::vector<std::pair<const char*, const char*>> descriptions;
    // After a stack edit: the window's refresh.
    std::function<void()> stackChanged;
};

class TTwinTankTab : public QObject {
    Q_OBJECT
public:
    TTwinTankTab(TTwinTankHost host, QWidget* page);

    // TabZbiornikShow: the tank drawing built, the tab refreshed.
    void Show();
    // RefreshTankTab.
    void Refresh();
    // Stack place of the list selection (the list runs top-down); the
    // top of the stack without a selection.
    int SelectedStackIndex() const;
    void UpdateElementButtons();
    // The value label of that name (LabHZb, LabZbMasa, ...).
    QLabel* Value(const QString& name) const;

    QLabel* LOznaczenieZbiornika;
    QLabel *LabKomunikatHZB, *LabKolizjaDop1, *LabKolizjaDop2, *LabKolizjaOdp;
    QListWidget *ElemListBox, *DostElemListBox;
    QPushButton *BtnDodaj, *BtnUsun, *BtnGora, *BtnDol;
    TTankDrawingView* PaintBoxWynikiZbiornik;
    // The left panel's column, for what a window adds below the lists.
    QVBoxLayout* LeftColumn;

private:
    QWidget* BuildValues(QWidget* parent);
    QWidget* BuildLists(QWidget* parent);
    QLabel* Warning(QWidget* parent, const char* text);
    void RefreshElementList();
    bool IsBet() const;
    void Dodaj();
    void Usun();
    void Move(int step);
    void StackChanged();

    TTwinTankHost host_;
    QList<QLabel*> values_;
};
