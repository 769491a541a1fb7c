#pragma once
// The window of the duty-point search: the duty point and the static head
// over a diagram of the system curve, required applications and
// constructions, tolerances, score weights and flow unit on the settings
// page, the regulated-pump switches, the search button and the probe that
// explains why a dragged pump was rejected. The results appear in a
// found-pumps window this window creates.
#include "search/StdZadSzukPomp.h"
#include "ZadFrmU.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QSlider;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TPumpProbeBox;
class TComponent;
class TDiagFunction;
class TDiagram;
class TPntDiagFun;
class TPompyZnalezFrm;
class TTolDiagFun;

class TStdZadForm : public TZadForm {
    Q_OBJECT
public:
    explicit TStdZadForm(QWidget* parent = nullptr);
    ~TStdZadForm() override;

    TStdZadSzukPomp* GetTask() const;
    void RefreshView() override;
    void FormClose(QObject* sender, TCloseAction& action) override;
    // A task with new data (a search, an edited value) asks whether to
    // save it; a cancelled question keeps the window.
    bool CloseQuery() override;
    void UpdateDiagram();

    void StartSearchBtnClick();
    void QwEdChange();
    void HwEdChange();
    void HgEdChange();
    void QwEdExit();
    void HwEdExit();
    void HgEdExit();
    void ZastosowaniaCLBoxClickCheck();
    void KonstrukcjaCLBoxClickCheck();
    void CBoxDowolneZasClick();
    void CBoxDowolnaKonClick();
    void TrackBarDELTAChange();
    void TrackBarETAChange();
    void TrackBarNPSHChange();
    void TabSheetUstawieniaShow();
    // Leaving the settings page; false keeps the user on it.
    bool PageControlNaPunktChanging();
    void RadioJedQClick(int item);
    // The unit radios show the program's flow unit.
    void ShowFlowUnitChoice();
    void OpcjeDomyslneClick();
    void cbSprawdzajNPSHClick();
    void cbSprawdzajTEMPClick();
    void sbtnDZezwClick();
    void sbtnNZezwClick();
    void TolBtnClick();
    // The probe: the pump to trace through the next search.
    void LabSprawdzPompaDragDrop(const QString& pumpName);
    // The system head at x for the diagram.
    void RuraFunValue(double x, double& y);

    // Messages to the user (a message box; tests replace it).
    std::function<void(const QString& text)> ShowMessage;

    QPointer<TPompyZnalezFrm> ZnalezForm;
    QStringList ZastKeys, KonstrKeys;

    QStatusBar* StatusBar;
    QGroupBox* AktywneFiltry;
    QCheckBox* CBoxFilZas;
    QCheckBox* CBoxFilKon;
    QPushButton* StartSearchBtn;
    QPushButton* CloseBtn;
    QTabWidget* PageControlNaPunkt;
    QWidget* TabSheetPunkt;
    QWidget* TabSheetUstawienia;
    TDiagram* RuraDiagram;
    QLineEdit* QwEd;
    QLineEdit* HwEd;
    QLineEdit* HgEd;
    QLabel* LabelQwJed;
    QToolButton* sbtnDZezw;
    QToolButton* sbtnNZezw;
    QPushButton* TolBtn;
    QCheckBox* CBoxDowolneZas;
    QListWidget* ZastosowaniaCLBox;
    QCheckBox* CBoxDowolnaKon;
    QListWidget* KonstrukcjaCLBox;
    QLineEdit* QMin;
    QLineEdit* QMax;
    QLineEdit* HMin1;
    QLineEdit* HMax1;
    QButtonGroup* RadioJedQ;
    QSlider* TrackBarDELTA;
    QSlider* TrackBarETA;
    QSlider* TrackBarNPSH;
    QLineEdit* EditDELTA;
    QLineEdit* EditETA;
    QLabel* labNPSH;
    QLineEdit* Edit_NPSH;
    QCheckBox* cbSprawdzajNPSH;
    QCheckBox* cbSprawdzajTEMP;
    TPumpProbeBox* Probe;
    QLineEdit* LabSprawdzPompa;
    QLabel* LabWynikTestu;
    QPushButton* OpcjeDomyslne;
    TDiagFunction* RuraFun;
    TDiagFunction* PPracyFunction;
    TDiagFunction* ZakresFunction;
    TPntDiagFun* PointDrawer;
    TTolDiagFun* TolDrawer;

protected:
    // A task read with its results shows them at once.
    void showEvent(QShowEvent* e) override;

private:
    QWidget* CreateRightPanel();
    QWidget* CreatePunktPage();
    QWidget* CreateDiagramPanel();
    QWidget* CreateDutyPointPanel();
    QWidget* CreateKeyLists();
    QWidget* CreateUstawieniaPage();
    QWidget* CreateTolerancePanel();
    QWidget* CreateWeightsPanel();
    QWidget* CreateProbePanel();
    void CreateDiagramItems();
    void LoadKeyLists();
    void OnPageChanging(int index);
    void ShowState(TStdZadSzukPomp* task);
    void ShowWeights(TStdZadSzukPomp* task);
    void ApplyKeys(TStdZadSzukPomp* task);
    void RunSearch(TStdZadSzukPomp* task);
    TPompyZnalezFrm* FoundPumpsForm(TStdZadSzukPomp* task);
    // Reads a duty-point edit; false (and the task unchanged) for a text
    // that is no number.
    bool ReadEdit(QLineEdit* edit, double& value) const;
    void MarkModified();
    // A new duty point: the found pumps' points follow it, the task is changed.
    void DutyPointChanged();

    std::unique_ptr<TComponent> items_;  // owns the diagram items
    int settingsPage_ = -1;
    int currentPage_ = 0;
};
