#pragma once
// The window of the universal pump system: the two sides of the system on
// a schematic with the derived heads and the available NPSH (blinking while
// it is not positive), the suction and head charts, the Ancona diagram, the
// standard search window and the report.
#include "NumberEdit.h"
#include "UNIZadU.h"
#include "ZadFrmU.h"

#include <QPointer>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class TComponent;
class TDiagFunction;
class TDiagram;
class TLiniaDiagFun;
class TPaintBox;
class TPodLiniaDiagFun;
class TPodgladRaport;
class TPompa;
class TPompkaDiagFun;
class TRaportUNIZad;
class TStdZadForm;

class TUNIZadForm : public TZadForm {
    Q_OBJECT
public:
    enum TTab { TabDane, TabSsanie, TabPodnoszenie, TabAncona, TabSzukaj, TabRaport };

    explicit TUNIZadForm(QWidget* parent = nullptr);
    ~TUNIZadForm() override;

    TUNIZad* Task() const { return qobject_cast<TUNIZad*>(Zadanie()); }
    void RefreshView() override;
    void ClearRaport() override;
    // Refreshes when the window becomes the active child.
    void FormActivate() override;
    void FormClose(QObject* sender, TCloseAction& action) override;

    // The tab's own work when it is shown (charts, search window, report).
    void PageChanged(int index);
    void TimerNPSHuTimer();
    // "Zapisz": the save dialog, then the task file.
    void Zapisz();
    // The pump the report shows: the chosen one, else the current row of
    // the search window's results; nullptr when there is none.
    TPompa* WybranaPompa() const;

    // Suction and head charts for the task's current values.
    void PrepareSsanie();
    void PreparePodnoszenie();

    // Messages to the user (a message box; tests replace it).
    std::function<void(const QString& text)> ShowMessage;

    QTabWidget* UNIPageControl;
    // "Dane"
    TPaintBox* Schemat;
    QLineEdit* TempEdit;
    QLineEdit* PbEdit;
    QLineEdit* PzsEdit;
    QLineEdit* PztEdit;
    QLineEdit* HzsEdit;
    QLineEdit* HztEdit;
    QLineEdit* QwEdit;
    QLineEdit* HssEdit;
    QLineEdit* HstEdit;
    QWidget* PzsBox;
    QWidget* PztBox;
    QWidget* HzsBox;
    QWidget* HztBox;
    QPushButton* QwBtn;
    QPushButton* HssBtn;
    QPushButton* HstBtn;
    QGroupBox* ZbiornikSsaRG;
    QGroupBox* ZbiornikTloRG;
    QButtonGroup* SsaGroup;
    QButtonGroup* TloGroup;
    QLabel* HtLab;
    QLabel* HsLab;
    QLabel* HwLab;
    QLabel* HgLab;
    QLabel* NPSHuLab;
    QList<QLabel*> NPSHuLabels;  // caption, value and unit: they blink
    QTimer* TimerNPSHu;
    // Charts
    TDiagram* SsanieDiagram;
    TDiagram* PodnoszenieDiagram;
    TPaintBox* Ancona;
    TDiagFunction* PbarDiagFun;
    TDiagFunction* HzsDiagFun;
    TDiagFunction* PzsDiagFun;
    TDiagFunction* HssDiagFun;
    TDiagFunction* PvDiagFun;
    TDiagFunction* dfNPSHuFun;
    TDiagFunction* SsaPompaFun;
    TDiagFunction* SsaLiniaFun;
    TDiagFunction* HwDiagFun;
    TDiagFunction* HgPodDiagFun;
    TDiagFunction* PodPompaFun;
    TDiagFunction* PodLiniaFun;
    TPompkaDiagFun* SsaPompka;
    TLiniaDiagFun* SsaLinia;
    TPompkaDiagFun* PodPompka;
    TPodLiniaDiagFun* PodLinia;
    QList<QCheckBox*> SsanieChecks;
    QList<QCheckBox*> PodnoszenieChecks;
    // "Szukaj", "Raport"
    QPointer<TStdZadForm> StdForm;
    QWidget* RaportPanel;
    QPointer<TRaportUNIZad> Raport;
    QPointer<TPodgladRaport> Podglad;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* CreateDanePage();
    QWidget* CreateSchemat();
    QWidget* CreateDataGroup();
    QWidget* CreateKindGroups();
    QWidget* CreateResultsGroup();
    QWidget* CreateSsaniePage();
    QWidget* CreatePodnoszeniePage();
    QWidget* CreateAnconaPage();
    QLineEdit* NewEdit(const QString& name, const QString& hint);
    QWidget* LabelledEdit(const QString& caption, QLineEdit* edit);
    void BindEdit(QLineEdit* edit, const TNumberField& field, const std::function<void(double)>& store);
    void BindEdit(QLineEdit* edit, TNumberFieldSource field, const std::function<void(double)>& store);
    // The field of a side's loss: a value the task keeps, or none but the
    // one it holds, with the reason, while the loss is the pipeline's or
    // there is no Qw to keep it at.
    TNumberField LossField(bool suction);
    void CommitEdit(QLineEdit* edit, const std::function<void(double)>& store);
    // A typed Qw rescales the losses the task keeps as a resistance; a Qw
    // that takes a loss outside its field is refused, naming the loss.
    void QwEditExit();
    // The message for the first loss outside its field at the task's Qw;
    // empty when both lie inside.
    QString LossOutOfField();
    void KindClick(bool suction, int index);
    void KopBtnClick(bool suction);
    void ShowEdits(TUNIZad& task);
    void PlaceSchematEdits();
    void OpenSearch();
    void OpenRaport();
    bool KeyPress(QLineEdit* edit, QKeyEvent* key);

    std::unique_ptr<TComponent> items_;  // owns the chart curves
    QList<QLineEdit*> edits_;
    bool busy_ = false;
    bool clearing_ = false;
    double cachedL_ = 0, cachedB_ = 0, cachedPv_ = 0;
};
