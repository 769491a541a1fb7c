/*
 * Declares the task window together with the widgets and handlers it works with. The widgets are
 * public plain pointers with no initial value, so they are usable only once the constructor's
 * Create functions have set them. Qt parents own the widgets, items_ owns the diagram's helpers,
 * and the docked result form is watched through a QPointer because it can go away before the
 * window. The handlers are ordinary public methods, so they can be called without a signal.
 */
#pragma once
// The window of the selection with fitting: the required duty point with
// application and construction criteria, the search with its results
// docked in the window, and the motor choice for the chosen pump with the
// derating for ambient temperature and altitude.
#include "search/StoczYorvZadU.h"
#include "ZadFrmU.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTabWidget;
class TDataSource;
class TDBGridEx;
class TDiagFunction;
class TDiagram;
class TEditN;
class TPntDiagFun;
class TStoczYorvPmpZnalForm;

class TStoczYorvZadForm : public TZadForm {
    Q_OBJECT
    Q_PROPERTY(QString ZadCaptionTemplate READ ZadCaptionTemplate WRITE SetZadCaptionTemplate)
    Q_PROPERTY(QString NonameCaptionTemplate READ NonameCaptionTemplate WRITE SetNonameCaptionTemplate)
public:
    explicit TStoczYorvZadForm(QWidget* parent = nullptr);
    ~TStoczYorvZadForm() override;

    // Null without a task of the right class.
    TStoczYorvZad* GetTask() const;
    // Copies from the task to the widgets; the handlers below work the other way.
    void RefreshView() override;
    void FormClose(QObject* sender, TCloseAction& action) override;
    void UpdateDiagram();
    void UpdateCaption();

    QString ZadCaptionTemplate() const { return zadCaptionTemplate_; }
    // Both template setters rebuild the window title at once.
    void SetZadCaptionTemplate(const QString& value);
    QString NonameCaptionTemplate() const { return nonameCaptionTemplate_; }
    void SetNonameCaptionTemplate(const QString& value);

    void EditQwAccept(bool& accept);
    void EditHwAccept(bool& accept);
    void TempEdAccept(bool& accept);
    void TempChkClick();
    void ZastCheckListClickCheck();
    void KonstrCheckListClickCheck();
    void ZastClearBtnClick(QListWidget* list);
    void SzukajBtnClick();
    void DoborPompSheetShow();
    void DobSilnSheetShow();
    void cmbKtoraMocPompyClick();
    void cmbRodzajOdniesianiaClick();
    void MinMPnEditAccept(bool& accept);
    void MaxMPnEditAccept(bool& accept);
    void trckMotTempOtChange();
    void trckMotH_mnpmChange();
    void bbtnDobierzSilnikiClick();
    void ShowMotorCard();
    // Supplies RuraFun's heights and is also called by UpdateDiagram to find the top of the scale.
    void RuraFunValue(double x, double& y);

    // Set to a warning box by the constructor; it must not be left empty, as the search calls it
    // without a test.
    std::function<void(const QString& text)> ShowMessage;

    // Keys in row order, parallel to ZastCheckList and KonstrCheckList.
    QStringList ZastKeys, KonstrKeys;
    // Null until the first search or until a task with results is shown, and null again once the
    // form is deleted.
    QPointer<TStoczYorvPmpZnalForm> ZnalezForm;

    QTabWidget* Zakladki;
    QWidget* QHSheet;
    QWidget* DoborPompSheet;
    QWidget* DobSilnSheet;
    TDiagram* DiagramQH;
    TDiagFunction* RuraFun;
    TDiagFunction* PPracyFunction;
    TPntDiagFun* PointDrawer;
    TEditN* EditQw;
    TEditN* EditHw;
    TEditN* TempEd;
    QCheckBox* TempChk;
    QListWidget* ZastCheckList;
    QListWidget* KonstrCheckList;
    QPushButton* ZastClearBtn;
    QPushButton* KonstrClearBtn;
    QLabel* QwLab;
    QLabel* HwLab;
    QPushButton* SzukajBtn;
    QWidget* SearchDockPanel;
    QComboBox* cmbKtoraMocPompy;
    QComboBox* cmbRodzajOdniesiania;
    TEditN* MinMPnEdit;
    TEditN* MaxMPnEdit;
    QLabel* labMPZnWart;
    QLabel* labMNZnWart;
    QPushButton* bbtnDobierzSilniki;
    QSlider* trckMotTempOt;
    QSlider* trckMotH_mnpm;
    QGroupBox* RodzajSilnikaGroup;
    // Detached from its data source in the destructor, before items_ is released.
    TDBGridEx* M_DBGrid;
    TDataSource* M_DataSource;

private:
    QWidget* CreateQHSheet();
    QWidget* CreateDiagram();
    void AxisTitle(const QString& text, double x, double y);
    QWidget* CreateKeyLists();
    QWidget* CreateDoborPompSheet();
    QWidget* CreateDobSilnSheet();
    QWidget* CreateReferenceGroups();
    QWidget* CreateSurroundingGroup();
    void CreateMotorGrid();
    void LoadKeyLists();
    // Static, as it needs nothing but the list and the keys passed in.
    static QStringList CheckedKeys(QListWidget* list, const QStringList& keys);
    void RefreshMotorTab(TStoczYorvZad* task);
    // The found-pumps list docked on "Dobór pomp", made once.
    void DockFoundPumps(TStoczYorvZad* task);
    void OnPageChanged(int index);
    bool IsButtonColumn(int col) const;

    // Owns the diagram's functions, point drawer and axis titles, which are not widgets in the
    // window's tree.
    std::unique_ptr<TComponent> items_;
    // The first holds a %s for the file name; the second is used as it stands.
    QString zadCaptionTemplate_, nonameCaptionTemplate_;
};
