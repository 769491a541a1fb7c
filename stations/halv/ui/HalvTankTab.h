#pragma once
// "Zbiornik": the tank's data, its collision warnings, the element stack of
// a concrete tank with its editing buttons, and the tank drawing.
#include <QObject>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;
class QListWidget;
class QPushButton;
class TPPS_HalvForm;

// Paints the task's tank drawing, keeping its aspect.
class THalvTankView : public QWidget {
public:
    THalvTankView(TPPS_HalvForm* form, QWidget* parent);

    // The drawing in the drawing viewer, modally ("Zbiornik").
    void ShowDrawing();
    // What the viewer does before it shows (tests close it here).
    std::function<void(QWidget& viewer)> BeforeViewer;
    QToolButton* ViewerButton;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    TPPS_HalvForm* form_;
};

class THalvTankTab : public QObject {
    Q_OBJECT
public:
    THalvTankTab(TPPS_HalvForm* form, QWidget* page);

    void Show();
    void Refresh();
    // Stack position of the list selection (the list runs top-down).
    int SelectedStackIndex() const;
    void UpdateElementButtons();

    QLabel* LOznaczenieZbiornika;
    QLabel* Value(const QString& name) const;
    QLabel* LabPrzekroczona;
    QLabel* LabKolizja[3];
    QListWidget* ElemListBox;
    QListWidget* DostElemListBox;
    QPushButton *BtnDodaj, *BtnUsun, *BtnGora, *BtnDol, *BtnWybor;
    THalvTankView* PaintBoxWynikiZbiornik;

private:
    void RefreshElementList();
    void StackChanged();

    TPPS_HalvForm* form_;
    QList<QLabel*> values_;
};
