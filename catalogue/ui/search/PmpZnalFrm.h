#pragma once
// The found-pumps window: the result list of a pump search task in a grid
// of fourteen columns that sorts by any column, with progress gauges and
// the state of the running search, the button that ends it, the pump card
// on a double click (or Enter, or a space) and pumps dragged out of the grid. The
// duty-point search shows it as an MDI child; modules embed it in a panel.
#include "search/ZadPompSzuk.h"
#include "ZadFrmU.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableView;
class QTimer;
class TFormPompy;
class TPompyZnalezModel;

class TPompyZnalezFrm : public TZadForm {
    Q_OBJECT
public:
    explicit TPompyZnalezFrm(QWidget* parent = nullptr);
    // A hidden window of its own kept above its owner's window, not an MDI child.
    static TPompyZnalezFrm* CreateNoMDI(QWidget* parent = nullptr);
    // Borderless, filling panel and shown: how modules embed the results.
    static TPompyZnalezFrm* CreateInPanel(QWidget* panel);
    // The same for a view made by the module.
    static void EmbedInPanel(TPompyZnalezFrm* form, QWidget* panel);

    void RefreshView() override;
    void FormClose(QObject* sender, TCloseAction& action) override;
    // Refused while the task is searching; a paused search may close.
    bool CloseQuery() override;

    TZadSzukPomp* GetZadSzukPomp() const;
    TPompa* GetPompa(int index) const;
    void SetAllowDrag(bool value) { AllowDrag = value; }
    bool GetAllowDrag() const { return AllowDrag; }

    // Cell text of a data cell (col, pump index) and its alignment.
    virtual void GetCellText(int col, int index, Qt::Alignment& alignment, bool& valid, QString& text);
    virtual TPompaCompare GetColumnCompare(int col, bool descending);
    virtual QString GetColumnKey(int col);
    virtual int FindColumn(const QString& key);
    // Empty for "LP" and for keys the window does not know.
    virtual TPompaCompare GetKeyCompare(const QString& key, bool descending);
    virtual bool IsDescendingByDefault(const QString& key);
    int ColumnCount() const;

    // Sorts by the column; the same column again reverses its direction.
    void SortByColumn(int col);
    // Opens the card of the pump in the current grid row.
    void ShowCurrentPompa();
    void BeginDragPompa();

    void AktualTimerTimer();
    void PrzerwijBtnClick();
    void PauzaBtnClick();
    void DalejBtnClick();
    void SortujButtonClick();

    int SortColumn = -1;
    QList<bool> SortDescending;
    int ShownProducentIndex = 0;
    bool AllowDrag = true;
    bool Dragging = false;

    QFrame* ProgressPanel;
    QLabel* ProgressLab;
    QLabel* ProdLab;
    QProgressBar* TotalProgressG;
    QProgressBar* ProdProgressG;
    QLabel* Label1;
    QLineEdit* LiczZnalEdit;
    QPushButton* PrzerwijBtn;
    QTableView* Grid;
    // Why a finished search found nothing, wrapped to the window's width.
    QLabel* PowodLab;
    // Says that the list was searched for earlier data than the task's present ones.
    QLabel* EarlierDataLab;
    QStatusBar* StatusBar;
    QTimer* AktualTimer;

protected:
    // Writes the header row.
    virtual void SetupColumns();
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The progress panel's own layout, for windows that add to it.
    QLayout* ProgressLayout() const { return progressLayout_; }
    // A button of the progress panel that Enter presses when it has the
    // focus, as a space does, so that a pump is chosen from the keys alone.
    QPushButton* AddListButton(const QString& caption);
    void SetHeaders(const QStringList& headers);
    void SetColumnWidth(int col, int width);

private:
    void FormCreate();
    void CreateProgressPanel();
    void CreateGrid();
    // Writes the header row again when the flow unit has changed since.
    void FollowFlowUnit();
    void UpdateScoreColumn(TZadSzukPomp* task);
    void FitRowNumbers(int count);
    void ShowStateOf(TZadSzukPomp* task);
    void ShowEnd(TZadSzukPomp* task);
    void ShowMaker(TZadSzukPomp* task, int index);
    int CurrentRow() const;
    void GridMouseDown(const QPoint& p);
    void GridMouseMove(const QPoint& p, Qt::MouseButtons buttons);
    void GridStartDrag();
    // The cards of the task's pumps show its data as they stand; a card
    // opened here whose pump the list no longer holds shows no working point.
    void FollowOpenCards(TZadSzukPomp* task);

    TPompyZnalezModel* model_;
    QLayout* progressLayout_ = nullptr;
    QStringList keys_;
    QString headerFlowUnit_; // the flow unit the header row names
    int scoreColWidth_ = 0;
    QPoint dragStart_;
    bool dragArmed_ = false;
    bool aborted_ = false; // the user ended the last search early
    QList<QPointer<TFormPompy>> cards_; // opened from this list
};
