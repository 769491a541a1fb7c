#pragma once
// The pump search task: scans the pump databases of the active makers row
// by row, makes a pump for every row that passes the row tests, finds and
// judges its working point against the task's selection criterion, scores
// it and keeps it in a result list sorted by score. Station, well, filter
// and duty-point tasks derive from it and override its virtual operations.
//
// The makers are searched on worker threads, one maker per thread at a
// time (its database, tables and pumps stay with that thread); the caller's
// thread merges each maker's pumps, counts and errors in maker order, so the
// list is the one a search of one maker after another gives. With one
// thread (or one maker) the search runs row by row on the caller's thread.
// The caller's thread keeps calling the feedback hook the window supplies
// (before every row when searching alone); only that hook lets pending
// events run, so the pause and abort buttons and the progress timer work
// inside it, and the same search runs headless in a test.
#include "Exception.h"
#include "pump/PumpList.h"
#include "search/RejectTally.h"
#include "ZadU.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class IPumpCharSel;
class TCieczH2O;
class TCieczPlyw;
class TDBPompy;
class TPompa;
class TProducent;
class TZadSzukPomp;
struct TSzukMakerRun;

// Raised by CheckPauseAbort to end a search; Search catches it.
TARSIL_EXCEPTION(EPrzerwijSzukanie, Exception);

enum TZadSzukPompState : quint8 {
    zspsDane,           // data entry
    zspsPrzygotowania,  // prepared
    zspsSzukanie,       // searching
    zspsPauza,          // paused
    zspsPrzerwane,      // aborted
    zspsWyniki          // results
};

// What a window gives a running search.
struct TSzukPompFeedback {
    // Runs pending events; called once before every row and again and again
    // while the search is paused. The counters of the task give progress.
    std::function<void(TZadSzukPomp* task)> ProcessEvents;
    // Tells the user about a failing row; the search goes on with the next.
    std::function<void(const QString& message)> ShowError;
};

using TPompaAddedEvent = std::function<void(TZadSzukPomp* sender, TPompa* pompa, TDBPompy* db)>;
// Three-way comparison of two pumps: 1, -1 or 0 for greater, smaller, equal.
using TPompaCompare = std::function<int(TPompa* a, TPompa* b)>;

// The name a state is streamed under ("zspsWyniki"), and back; a name that
// is no state reads as zspsDane.
QString ZadSzukPompStateName(TZadSzukPompState state);
TZadSzukPompState ZadSzukPompStateFromName(const QString& name);

class TZadSzukPomp : public TZadanie {
    Q_OBJECT
    Q_PROPERTY(qint32 NumerWybranejPompy READ GetNumerWybranejPompy WRITE SetNumerWybranejPompy)
    Q_CLASSINFO("stored:NumerWybranejPompy", "IsNumerWybranejPompyStored")

public:
    Q_INVOKABLE explicit TZadSzukPomp(TComponent* AOwner = nullptr);
    // Aborts a running search; it must not be freed from inside it (CanFree).
    ~TZadSzukPomp() override;

    bool CanFree() override;
    // "NrWybranejPompy" (older name, read only), "State", "PumpList".
    void DefineProperties(TFiler* filer) override;

    // Results, in slot order with the search run below.
    virtual bool IsPumpListStored();
    virtual void PompaLoaded(TPompa* pompa);
    virtual void SetNumerWybranejPompy(qint32 value);
    Q_INVOKABLE virtual bool IsNumerWybranejPompyStored() const;
    virtual bool KeepSorted();
    // The task's liquid: water at Temp, owned and never streamed.
    virtual void CreateCiecz();
    virtual TCieczPlyw* GetCieczPlyw();
    virtual void SetTemp(double value);
    // Search run.
    virtual void CreateCharSel();
    virtual TPompa* CreatePompa(TDBPompy* db);
    virtual void SetState(TZadSzukPompState value);
    virtual void AddPompa(TPompa* pompa, TDBPompy* db);
    virtual int GetPompaCount();
    virtual bool SearchAllProducenci();
    virtual TProducent* GetProducent();
    virtual bool AcceptProducent(TProducent* producent);
    virtual void CheckPauseAbort();
    virtual void SearchProducent(TProducent* producent);
    // Makers searched at once. The row hooks of a task run on the pool's
    // threads then: they read the task's settings and write only through
    // SetRejectReason, Probing and AddPompa. A task whose hooks feed its
    // window row by row answers 1.
    virtual int SearchThreads();
    // For every task: 0 (the default) sizes the pool to the cores, 1 searches
    // one maker after another.
    static void SetSearchThreadCount(int count);
    static int SearchThreadCount();
    virtual bool CanSearchBase(TDBPompy* db);
    virtual bool TestRow(TDBPompy* db);
    // The row passes, or one of its variants does; the variants are run
    // through to their end either way.
    bool TestRowOrVariants(TDBPompy* db);
    virtual bool TestQnDeviation(TPompa* pompa);
    virtual bool TestRecord(TDBPompy* db);
    // pompa is nullptr for a row whose pump class the program does not know
    // (and for a filter that makes no pump objects): every override takes it.
    virtual bool AcceptPompa(TPompa* pompa);
    virtual bool TestPumpKind(TDBPompy* db);
    virtual bool TestPumpType(TDBPompy* db);
    virtual bool HasCharSel();
    virtual bool JudgePompa(TPompa* pompa);
    virtual bool CheckZastosowania(TDBPompy* db);
    virtual bool HasZastosowanie(const QString& key, TDBPompy* db);
    virtual bool CheckKonstrukcje(TDBPompy* db);
    virtual bool HasKonstrukcja(const QString& key, TDBPompy* db);
    // The criterion is being destroyed: forget it without releasing it.
    virtual void DetachCharSel();
    virtual void ClearResults();
    virtual void Prepare();
    virtual void Search();
    virtual void Pause();
    virtual void Abort();
    virtual void Resume();
    // Scores every pump again with CharSel; sorts by score when asked.
    virtual void RescoreAll(bool sortDescending);
    virtual void CalcWDobroci(TPompa* pompa, IPumpCharSel* sel);
    // The NPSH available to pompa at its working point that the score
    // weighs against its required NPSH; none where the task does not.
    virtual std::optional<double> ScoredNPSH(TPompa* pompa);
    // Sets one of the score's weights; a new value scores the listed pumps
    // again, as a data change does.
    void SetWeight(double TZadSzukPomp::*weight, double value);

    // Working point of pompa for sel, its values and score; whether sel
    // accepts the point.
    bool EvaluatePompa(TPompa* pompa, IPumpCharSel* sel);
    // The listed pumps' working points, values and scores on the task's
    // data as it is now (the search found them on the data of its time),
    // worked out as the search works them; a pump whose curve no longer
    // meets the system curve keeps no point and no score (Qr 0), which the
    // windows and reports show as "brak"; one whose point the search would
    // now reject keeps its point and scores 0. A list in score order stays in
    // it, the chosen pump chosen; one the user ordered otherwise keeps
    // that order.
    virtual void RecalcWorkPoints();
    // The values the search's choice of pumps rests on; none where the task
    // does not name them.
    virtual QList<double> SearchBasis();
    // Whether the listed pumps were searched for other data than the present
    // ones, so that a new search may list others; a list read from a file
    // stands for the file's data.
    bool ListOfEarlierData();
    // Whether the data give the duty head the listed pumps work against;
    // without it they have no working point.
    virtual bool HasDutyHead() const { return true; }
    // A data change works the listed pumps' points out again before the
    // window shows them.
    void Changed() override;

    qint32 GetNumerWybranejPompy() const { return numerWybranejPompy_; }
    TPompa* GetPompa(int index) const { return PumpList.GetPompa(index); }
    // The chosen pump; nullptr when none is chosen or the index is stale.
    TPompa* GetSelectedPompa() const;
    // Sorts the results; the chosen pump stays the chosen one.
    void SortPompy(const TPompaCompare& compare);
    static int CompareWDobroci(TPompa* a, TPompa* b);
    static int CompareWDobrociDesc(TPompa* a, TPompa* b);
    void SortByWDobroci(bool descending);
    void ReadPumpList(QIODevice& stream);
    void WritePumpList(QIODevice& stream);

    // Available NPSH [m] at geodetic suction head h [m] under the absolute
    // pressure p [Pa] on the liquid surface, for the task's liquid.
    double CalcNPSHu(double h, double p);
    // Mean velocity [m/s] in a pipe of inner diameter d [mm] at q [m3/h];
    // 0 for d <= 0.
    static double CalcVelocity(double d, double q);

    // Makers to search (not owned).
    TProducent* GetSearchProducent(int index) const { return searchProducenci_.at(index); }
    int GetSearchProducentCount() const { return int(searchProducenci_.size()); }
    void AddSearchProducent(TProducent* producent);
    void ClearSearchProducenci();

    void SetZastosowania(const QStringList& list) { Zastosowania = list; }
    void SetKonstrukcje(const QStringList& list) { Konstrukcje = list; }
    void SetCheckTemp(bool value) { CheckTemp = value; }
    // Takes one reference to sel and releases the one held before.
    void SetCharSel(IPumpCharSel* sel);
    IPumpCharSel* GetCharSel() const { return CharSel; }
    bool IsPaused() const { return State == zspsPauza; }
    bool IsAborted() const { return State == zspsPrzerwane; }
    // Only while the probe pump is tested.
    void SetRejectReason(const QString& text);
    // The row under test is rejected for kind (counted for an empty result);
    // text says why for the probe pump.
    void SetRejectReason(TRejectKind kind, const QString& text);
    void NoteReject(TRejectKind kind);
    // Whether the row under test is the probe pump's: on a worker thread, the
    // row that thread tests.
    bool Probing() const;
    void DoPompaAdded(TPompa* pompa, TDBPompy* db);

    TSzukPompFeedback Feedback;
    TPompaAddedEvent OnPompaAdded;

    TZadSzukPompState State = zspsDane;
    bool Searching = false;
    TProducent* Producent = nullptr;
    QList<int> FoundCounts;  // pumps found per maker of the search list
    TDBPompy* CurrentDB = nullptr;
    qint32 TotalRows = 0, ProducentRows = 0, RowsDone = 0, ProducentIndex = 0;
    QStringList Zastosowania, Konstrukcje;  // required keys; empty: none
    double Temp = 0;                         // liquid temperature, °C
    bool CheckTemp = false;
    double WeightDelta = 0, WeightEta = 0, WeightNPSH = 0;
    bool IsProbe = false;
    QString ProbeName;  // name of the pump whose rejection is explained
    QString RejectReason;
    TRejectTally Rejects;  // the last search's rejected rows by reason
    // Why the last search found no pump: the makers whose pumps it would
    // search switched off, else its rejected rows (empty when it rejected
    // none).
    QString NoPumpsReason();
    TPumpList PumpList;
    TCieczPlyw* CieczPlyw = nullptr;  // owned
    TCieczH2O* CieczH2O = nullptr;    // owned

protected:
    IPumpCharSel* CharSel = nullptr;

private:
    // Works pompa's point out again; false where it has none. accepted:
    // whether the search would take the point.
    bool WorkPointAgain(TPompa* pompa, bool& accepted);
    bool InScoreOrder() const;
    bool KeyInField(const QString& key, TDBPompy* db, const char* field);
    void ReportRowError(TDBPompy* db);
    // A maker whose tables cannot be searched is reported; the others go on.
    static QString MakerErrorText(TProducent* producent, const std::exception& error);
    void ShowMakerError(TProducent* producent, const std::exception& error);
    void SearchRows(TDBPompy* db, int makerIndex);
    void ListPompa(TPompa* pompa, TDBPompy* db);
    // The search of a worker row of this task on this thread; nullptr on the
    // caller's thread.
    TSzukMakerRun* WorkerRun() const;
    // The tally of the row under test: its worker's, or the task's.
    TRejectTally& RowRejects();
    bool TestAndAddRecord(TDBPompy* db);
    void SearchInParallel(int threads);
    void RunMaker(TSzukMakerRun& run);
    void MergeMaker(TSzukMakerRun& run);
    void TakeWorkPoint(TPompa* pompa, double q, double h);

    QList<TProducent*> searchProducenci_;
    qint32 numerWybranejPompy_ = -1;
    QList<double> searchedFor_; // the search basis the list was found for
};
