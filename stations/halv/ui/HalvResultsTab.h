#pragma once
// "Wyniki": the chosen pump's nominal data, the results of one, two and
// three pumps running in parallel with their scheme panels, and the
// pump's curves.
#include <QObject>
#include <QString>
#include <vector>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;
class THalvResultsDiagrams;
class THalvSchemePanel;
class TPPS_HalvForm;

class THalvResultsTab : public QObject {
    Q_OBJECT
public:
    THalvResultsTab(TPPS_HalvForm* form, QWidget* page);

    // TabWynikiShow: the panels of the task's pump count, filled.
    void Refresh();
    // The pump's curves on the diagrams (at every refresh of the window).
    void RefreshCurves();
    // The value label of that name (LabQr1, LabWynPn...).
    QLabel* Value(const QString& name) const;

    QFrame* PanelWynikPompow;
    QFrame* PanelPompy[3]; // Panel1Pompa, Panel2Pompy, Panel3Pompy
    THalvSchemePanel* PanelSche[3];
    QLabel* LabWynKosztJedno;
    THalvResultsDiagrams* Wykresy;

private:
    QWidget* CreateHeader(QWidget* parent);
    QWidget* CreateColumns(QWidget* parent);
    QFrame* Column(QWidget* parent, const QString& name, const QString& title, QVBoxLayout*& rows);
    void Fill(int pumps);

    TPPS_HalvForm* form_;
    QWidget* page_;
    std::vector<QLabel*> flowUnits_;
};
