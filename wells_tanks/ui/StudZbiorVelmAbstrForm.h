#pragma once
// The window the four Velm well and tank sets share: the tabs, the
// simulation controls, saving (a new task is proposed a free name in the
// "Archiwum" folder), the question on closing a changed task and the checks
// the concrete windows run on their inputs.
#include "LeavingQuestions.h"
#include "VelmFormat.h"
#include "ZadFrmU.h"

class QGridLayout;
class QLabel;
class QPicture;
class TPodgladRaport;
class TVelmRaport;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class TStudVelmPompyZnalezForm;
class TSymulDrawer;
class TSymulRange;
class TSymulPaintBox;
class TZadSzukPomp;
class TStudZbiorVelmAbstrZad;
class TKopZad;

class TStudZbiorVelmAbstrForm : public TZadForm {
    Q_OBJECT
public:
    explicit TStudZbiorVelmAbstrForm(QWidget* parent = nullptr);
    ~TStudZbiorVelmAbstrForm() override;

    TStudZbiorVelmAbstrZad* GetVelmZad() const;
    // Binds the task; a task with found pumps shows them at once.
    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    virtual void RefreshDane();
    // The title of the set's kind for the caption.
    virtual QString GetTytulZadania() const = 0;
    // The warning after choosing a pump whose motor needs a shroud.
    virtual void ShowWarnings();
    // Leaving "Dane" for another tab; false keeps "Dane".
    virtual bool ZakladkiChanging() { return true; }
    // The warnings ZakladkiChanging gives, each once for its causes.
    TLeavingQuestions LeavingQuestions;

    // "Zapisz": to the task's file, or "Zapisz jako..." without one.
    void ZapiszClick();
    void ZapiszJakoClick();
    // The task's file, or the first free "BezNazwyNNN.tbz" in the folder
    // "Archiwum" under programDir.
    QString ProposedFileName(const QString& programDir) const;
    static QString FreeArchiwumName(const QString& programDir);
    TSaveQuestion SaveQuestion() const override;
    void SaveChanges() override { ZapiszClick(); }
    // The report is dropped and the pipeline windows closed with the window.
    void FormClose(QObject* sender, TCloseAction& action) override;

    // "KOP": the delivery pipeline's window at Qw, a task window beside
    // this one (the open one brought forward); what the user changes there
    // changes the task at once, as its own edits do.
    void KopBtnClick();
    // A pipeline of the task in its window at Qw, its place kept under
    // saverKey.
    void OpenPipeline(TKopZad& kop, const QString& saverKey);
    // The windows of the task's pipelines that exist.
    QList<TZadForm*> PipelineWindows() const;
    // Which of the set's pipelines kop is, and which set's (its caption),
    // for the pipeline window's caption.
    QString WhosePipeline(const TKopZad& kop) const;
    // The open pipeline windows' captions after the set's.
    void NamePipelineWindows();

    // The "Dane" tab as drawn for reports, print and clipboard: the
    // schematic and every shown caption and value, painted one by one.
    QPicture DanePicture();
    void CopyDaneToClipboard();

    // "Dane" prints its picture over a landscape page; "Raport" its report.
    bool CanPrint() override;
    void PrintView() override;
    // The set's report for the "Raport" tab, owned by the window; none here.
    virtual TVelmRaport* CreateRaport() { return nullptr; }
    // Builds the report (once) and shows it in the tab's preview.
    void ShowRaport();
    void ClearRaport() override;
    TVelmRaport* Raport() const { return raport_; }

    // Searches the Velm pumps for the task's duty point; no pump is chosen.
    void SzukajBtnClick();

    // The window length [min] (its field takes 10 or more).
    void SetSymCzas(double minutes);
    void SymulStartBtnClick();
    void SymulStopBtnClick();
    void SymulContinueBtnClick();
    // After every step of a run shown on the "Symulacja" tab.
    virtual void RefreshSymulacja();
    // Connects the strip chart to the records: the base reads their time.
    virtual void SetupDrawer();
    // The plotted quantities and their scales as a new window shows them;
    // on the first showing of "Symulacja" before a run and on "Domyślne".
    virtual void SetDefaultChart() {}
    void SymulacjaShown();

    // The range covers the tenth of the height from division/10 to
    // (division+1)/10 with the values valueAt to valueAt + unitsPerDivision.
    static void SetRangeDivision(TSymulRange* range, double unitsPerDivision, double valueAt, int division);
    // A track bar's position 0..max for v in 0..scale (scale 0 counts as 1)
    // and back.
    static int TrackPosition(double v, double scale, int max);
    static double TrackValue(int position, double scale, int max);

    // An error: white on red; else highlight on a disabled or read-only
    // edit: black on aqua; else the window's own colours.
    static void SetEditColors(QLineEdit* edit, bool error, bool highlight);
    // Read-only and out of the tab order, black on aqua, when not editable.
    static void SetEditEditable(QLineEdit* edit, bool editable);
    // A non-negative value; otherwise a message and false.
    static bool CheckNonNegative(QWidget* parent, double value);
    // A tank's switch level typed into edit: not negative (CheckNonNegative),
    // and from lower to upper (its tank's other level); otherwise refused
    // with the message naming the field and the range it takes, and false.
    static bool CheckLevel(QLineEdit* edit, double value, double lower, double upper);

    QTabWidget* PageControl;
    QWidget* DaneTab;
    QWidget* OpcjeTab;
    QWidget* DoborTab;
    QWidget* SymulacjaTab;
    QWidget* WynikiTab;
    QWidget* RaportTab;
    QLineEdit* EditNSymCzas;
    QPushButton* SymulStartBtn;
    QPushButton* SymulStopBtn;
    QPushButton* SymulContinueBtn;
    QLabel* SymulTimePanel;
    QPushButton* SymulDomyslneBtn;
    // Where the concrete windows put the check boxes of the quantities.
    QWidget* SymulChecks;
    QSlider* SymulSpeedTrack;
    TSymulPaintBox* SymulPaint;
    // The strip chart; owned. Its history is the task simulator's.
    TSymulDrawer* Drawer;
    // "Dane": the data all sets share [m, m3/h, MPa]; the loss of the
    // delivery pipeline at Qw [m] is read-only.
    QLineEdit* Rz_ter_Edit;
    QLineEdit* Qw_Edit;
    QLineEdit* Rz_kolT_Edit;
    QLineEdit* P_kolT_Edit;
    QLineEdit* EditRzPompy;
    QLineEdit* KopEdit;
    QPushButton* KopBtn;
    // The ground ordinate's format; Qw and the ordinates show 8 digits, the
    // pressure 5, the loss 2 decimals.
    TVelmFormat Rz_terFormat = kVelmDigits8;
    // The label that captions field on "Dane" (its buddy); nullptr when none.
    QLabel* CaptionOf(const QWidget* field) const;
    // The set's schematic, loaded by the concrete windows.
    QLabel* DaneImg;
    // A picture of the Velm maker into DaneImg: "VelmStudZbCisn.bmp",
    // "VelmStudZbOtw.bmp", "VelmZbZbCisn.bmp" or "VelmZbZbOtw.bmp".
    void LoadDaneImage(const QString& fileName);
    // Where the concrete windows add their own data.
    QGridLayout* DaneGrid;
    // "Opcje": the duty-point tolerances, the score weights, the energy
    // cost and the barometric pressure [hPa].
    QLineEdit* QTolMinEdit;
    QLineEdit* QTolMaxEdit;
    QLineEdit* HTolMinEdit;
    QLineEdit* HTolMaxEdit;
    QSlider* TrackBarDELTA;
    QSlider* TrackBarETA;
    QSlider* TrackBarNPSH;
    QLineEdit* EditDELTA;
    QLineEdit* EditETA;
    QLineEdit* EditNPSH;
    QLineEdit* EditNKosztJed;
    QLineEdit* EditNOpPbar;
    QLabel* LabDobQw2;
    QLabel* LabDobHw2;
    QPushButton* SzukajBtn;
    QWidget* PanelZnalezPomp;
    QWidget* RaportPanel;
    // The found pumps, made by the first search (or by a task that has them).
    TStudVelmPompyZnalezForm* ZnalezPompForm = nullptr;

Q_SIGNALS:
    // A page the user may see now: "Dane" was left with its checks passed.
    void PageShown(QWidget* page);

private:
    void CreateSymulacjaTab();
    void CreateDoborTab();
    void CreateOpcjeTab();
    void RefreshOpcje();
    QSlider* AddWeight(QGridLayout* grid, int row, const QString& caption, QLineEdit*& edit,
                       double TZadSzukPomp::*weight);
    // An edit on the page writing its number times scale through the task's
    // setter once the user changed it.
    QLineEdit* AddNumberEdit(QWidget* page, const char* name, void (TStudZbiorVelmAbstrZad::*setter)(double),
                             double scale = 1);
    void CreateDaneTab();
    void RefreshDaneEdits();
    void EnsureZnalezPomp();
    void EditNSymCzasAccept();
    // The chart's time axis: the simulator's window.
    void SetTimeAxis();
    void CreateRaportTab();
    // Leaving "Dane" asks ZakladkiChanging with "Dane" still shown; the
    // other page comes up only once it agrees.
    void PageChanged(int index);
    void SetPageQuietly(int index);
    int lastPage_ = 0;
    bool reverting_ = false;
    bool symulStarted_ = false;
    TVelmRaport* raport_ = nullptr;
    TPodgladRaport* podglad_ = nullptr;
    bool clearingRaport_ = false;
};
