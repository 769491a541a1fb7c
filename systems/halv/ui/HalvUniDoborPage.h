#pragma once
// "Dobór pomp": the station's data, the required duty point of one pump,
// the impeller and material keys, the search and its found pumps, and the
// storing of the chosen pump in the selected unit.
#include <QObject>
#include <QPointer>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TPPZ_HalvForm;
class TPompyZnalezFrm;

class THalvUniDoborPage : public QObject {
    Q_OBJECT
public:
    THalvUniDoborPage(TPPZ_HalvForm* form, QWidget* page);

    // On showing the page: the found-pumps view exists.
    void Show();
    void Refresh();
    TPompyZnalezFrm* Found() const;

    void Szukaj();
    void WybierzPompe();
    void ZapiszPompe();

    QLineEdit *Qwp, *La, *Lp, *Hg, *Hst, *Qw, *Hsu, *Galaz, *Hw;
    QLabel *LabQwpJed, *LabQwJed, *NazwaPompy;
    QButtonGroup *Wirnik, *Material;
    QPushButton *SzukajBtn, *WybierzBtn, *ZapiszBtn;
    QWidget* FoundPanel;

private:
    QWidget* CreateStation(QWidget* page);
    QWidget* CreateRequired(QWidget* page);
    QWidget* CreateKeys(QWidget* page);
    QWidget* CreateSearch(QWidget* page);
    void KeysChanged();

    TPPZ_HalvForm* form_;
    QPointer<TPompyZnalezFrm> found_;
};
