#pragma once
// The window of a pump filter: the criteria on the left (flow, head,
// temperature, applications, constructions, types) with the number of
// pumps that remain, the group's picture and the working areas of the
// remaining pumps on the right. Every change of a criterion runs a pass at
// once: a narrowing one over the kept pumps when the criterion got
// stricter, else a scan of the whole base.
#include "search/FiltZadU.h"
#include "ZadFrmU.h"

#include <QPointer>
#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class TEditN;
class TFiltOptForm;
class TKeyCheckListForm;
class TKonstrForm;
class TObjectView;
class TObszarCharList;
class TPompyZnalezFrm;
class TTypyForm;
class TZastosForm;

class TFiltrPompForm : public TZadForm {
    Q_OBJECT
public:
    explicit TFiltrPompForm(QWidget* parent = nullptr);
    ~TFiltrPompForm() override;

    TFiltrPompZad* GetTask() const;
    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    void FormClose(QObject* sender, TCloseAction& action) override;

    // One filter pass with the criteria of the edits.
    void RunFilter();
    void TimerTimer();
    void Q_EditAccept(bool& accept);
    void H_EditAccept(bool& accept);
    void TempEditAccept(bool& accept);
    void ZastBtnClick();
    void KonstrBtnClick();
    void TypyBtnClick();
    void PokazBtnClick();
    void sbtnZakresClick();
    void PompaAdded(TPompa* pompa, TDBPompy* db);
    void UpdateAreaDiagram();
    // The caption of a choice button for the chosen keys' captions.
    static QString ChoiceCaption(const QStringList& captions);

    // Messages to the user and modal dialogs (tests replace both).
    std::function<void(const QString& text)> ShowMessage;
    std::function<bool(QDialog* dialog)> ExecDialog;

    QPointer<TPompyZnalezFrm> ZnalezForm;
    std::unique_ptr<TObszarCharList> Areas;

    QPushButton* PokazBtn;
    QLabel* LicznikLab;
    QToolButton* sbtnZakres;
    QWidget* QPanel;
    QWidget* HPanel;
    QWidget* TempPanel;
    QWidget* ZastPanel;
    QWidget* KonstrPanel;
    QWidget* TypPanel;
    QWidget* LeftPanel; // the criteria column
    TEditN* Q_Edit;
    TEditN* H_Edit;
    TEditN* TempEdit;
    QLabel* ZakrQLab;
    QLabel* ZakrTempLab;
    QPushButton* ZastBtn;
    QPushButton* KonstrBtn;
    QPushButton* TypyBtn;
    QTabWidget* PageControl;
    QWidget* TabZdjecie;
    QWidget* TabObszar;
    TObjectView* Rys;
    TDiagram* diagObszary;
    TDiagFunction* dfunObszScale;
    TDiagDescr* QLabelDescr;
    QPlainTextEdit* HintMemo;
    QProgressBar* Postep;
    QLabel* MsgPanel;
    QTimer* Timer;
    TZastosForm* ZastosForm;
    TKonstrForm* KonstrForm;
    TTypyForm* TypyForm;
    TFiltOptForm* FiltOptForm;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* CreateCriteriaColumn();
    QWidget* CreateNumberPanel(QWidget* parent, const char* name, const char* caption, TEditN*& edit,
                               QLabel* range);
    QWidget* CreateChoicePanel(QWidget* parent, const char* name, const char* caption, QPushButton*& button);
    QWidget* CreateRightPart();
    void CreateDiagramItems();
    void SetPanelHints();
    void LoadPicture(TFiltrPompZad* task);
    // Runs the dialog on the found keys and the current choice; false when
    // cancelled. Stricter tells whether every chosen key stays chosen.
    bool ChooseKeys(TKeyCheckListForm* dialog, const QStringList& found, QStringList& chosen, bool& stricter);
    void AfterChoice(QPushButton* button, const QStringList& captions, bool stricter);
    void KeepRoomBesideTheCriteria(QWidget* changed);
    void ApplyEdits(TFiltrPompZad* task, bool& narrow);
    void EnableCriteria(bool enabled);
    void ResetEditColors(TEditN* edit);
    bool InRange(TEditN* edit, double value, double low, double high, const QString& refusal);
    // After a change of the flow unit: the flow the edit holds, shown in
    // the new unit, typed or not.
    void ShowFlowInTheUnit();

    std::unique_ptr<TComponent> items_;  // owns the diagram items
    double flowPerM3h_;                  // the unit the flow edit shows its number in
    int flowDecimals_;                   // and its decimals
};
