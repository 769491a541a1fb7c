/*
 * Runs a pump search over the makers' databases, row by row, and keeps the scores of the pumps it
 * lists up to date. Prepare collects the makers and resets the counts; Search then walks them on
 * this thread or in parallel. A row passes the cheap table tests first, then a pump is built from
 * it, brought to its working point by the criterion CharSel, scored and listed. The row code
 * serves both threads: WorkerRun gives the maker's own record on a worker and null on the caller's
 * thread, and results, reasons and errors go there accordingly. An abort travels as
 * EPrzerwijSzukanie, which the general error handlers must let through.
 */
#include "search/ZadPompSzuk.h"
#include "search/SzukMakerRun.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "curvekinds/FuncCharData.h"
#include "HydraulicHelpers.h"
#include "IPumpCharSel.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "ProcessMemory.h"
#include "SysUtils.h"
#include "XanDataMU.h"
#include "ZxMath.h"

#include <QScopeGuard>
#include <cmath>
#include <memory>

namespace {

const TClassRegistration<TZadSzukPomp> ZadSzukPompRegistration;

const char* const kBrakBledow = "Brak błędów";
// Allowed duty flow of the makers whose pumps are held to their nominal flow.
constexpr double kQnDeviationMin = 0.65;
constexpr double kQnDeviationMax = 1.3;

} // namespace

TZadSzukPomp::TZadSzukPomp(TComponent* AOwner) : TZadanie(AOwner)
{
    PumpList.SetSorted(true);
    PumpList.OnPompaLoaded = [this](TPompa* pompa) { PompaLoaded(pompa); };
    CreateCiecz();
    // During construction a virtual call reaches this class's version, which leaves CharSel null;
    // a derived task has to create its own criterion in its own constructor.
    CreateCharSel();
    RejectReason = QString::fromUtf8(kBrakBledow);
}

TZadSzukPomp::~TZadSzukPomp()
{
    // Inside a search this object is still on the stack below; waiting here
    // for the search to end could never finish on one thread, so the owner
    // frees a searching task only once CanFree answers true.
    if (State == zspsSzukanie || State == zspsPauza)
        Abort();
    // An exception leaving a destructor would end the program, and the criterion below must still
    // be released.
    try {
        PumpList.Clear();
    } catch (...) {
    }
    TInterface::SafeRelease(CharSel);
    CharSel = nullptr;
}

// Tests Searching and not State: after Abort the state has already changed while Search is still
// on the stack.
bool TZadSzukPomp::CanFree() { return !Searching; }

// ---- results ----

bool TZadSzukPomp::KeepSorted() { return WeightEta != 0 || WeightNPSH != 0 || WeightDelta != 0; }

void TZadSzukPomp::PompaLoaded(TPompa* pompa) { pompa->SetCharSel(CharSel); }

void TZadSzukPomp::SetNumerWybranejPompy(qint32 value) { numerWybranejPompy_ = value; }

bool TZadSzukPomp::IsNumerWybranejPompyStored() const { return numerWybranejPompy_ >= 0; }

int TZadSzukPomp::GetPompaCount() { return PumpList.Count(); }

void TZadSzukPomp::ClearResults()
{
    PumpList.Clear();
    numerWybranejPompy_ = -1;
    // The list is no search's now: no reason tells why it is empty.
    Rejects.Clear();
    // With an empty basis ListOfEarlierData answers false until the next search.
    searchedFor_.clear();
}

// ---- makers ----

void TZadSzukPomp::AddSearchProducent(TProducent* producent) { searchProducenci_.append(producent); }

void TZadSzukPomp::ClearSearchProducenci()
{
    // FoundCounts is indexed like searchProducenci_, so the two are emptied together.
    searchProducenci_.clear();
    FoundCounts.clear();
}

bool TZadSzukPomp::SearchAllProducenci() { return true; }

TProducent* TZadSzukPomp::GetProducent() { return Producent; }

bool TZadSzukPomp::AcceptProducent(TProducent*) { return true; }

// ---- criterion ----

void TZadSzukPomp::CreateCharSel() { SetCharSel(nullptr); }

void TZadSzukPomp::SetCharSel(IPumpCharSel* sel)
{
    // Without this test, setting the present criterion again could release its last reference and
    // then call AddRef on a freed object.
    if (sel == CharSel)
        return;
    TInterface::SafeRelease(CharSel);
    CharSel = sel;
    if (sel)
        sel->AddRef();
}

// Forgets the pointer without releasing it: this serves a criterion that is itself being
// destroyed, where a release would count down a dying object.
void TZadSzukPomp::DetachCharSel() { CharSel = nullptr; }

bool TZadSzukPomp::HasCharSel() { return CharSel != nullptr; }

bool TZadSzukPomp::JudgePompa(TPompa* pompa) { return CharSel && EvaluatePompa(pompa, CharSel); }

// ---- states ----

void TZadSzukPomp::SetState(TZadSzukPompState value) { State = value; }

void TZadSzukPomp::Pause()
{
    if (State == zspsSzukanie)
        SetState(zspsPauza);
}

void TZadSzukPomp::Resume()
{
    if (State == zspsPauza)
        SetState(zspsSzukanie);
}

void TZadSzukPomp::Abort()
{
    // Only the state changes here; the search stops when its next CheckPauseAbort sees it, so the
    // current row is finished first.
    if (State == zspsSzukanie || State == zspsPauza)
        SetState(zspsPrzerwane);
}

void TZadSzukPomp::SetRejectReason(const QString& text)
{
    // A worker writes to its own run, since RejectReason of the task is shared by all threads.
    if (TSzukMakerRun* run = WorkerRun())
        run->SetRejectReason(text);
    else if (IsProbe)
        RejectReason = text;
}

void TZadSzukPomp::SetRejectReason(TRejectKind kind, const QString& text)
{
    NoteReject(kind);
    SetRejectReason(text);
}

void TZadSzukPomp::NoteReject(TRejectKind kind) { RowRejects().Note(kind); }

bool TZadSzukPomp::Probing() const
{
    const TSzukMakerRun* run = WorkerRun();
    return run ? run->IsProbe : IsProbe;
}

void TZadSzukPomp::DoPompaAdded(TPompa* pompa, TDBPompy* db)
{
    if (OnPompaAdded)
        OnPompaAdded(this, pompa, db);
}

// ---- search run ----

void TZadSzukPomp::Prepare()
{
    SetState(zspsPrzygotowania);
    ClearSearchProducenci();
    ClearResults();
    if (SearchAllProducenci()) {
        for (int i = 0; i < Producenci.Count(); ++i) {
            TProducent* maker = Producenci.GetProducent(i);
            if (maker->Active() && maker->HasBase(QStringLiteral("PUMPS")) && AcceptProducent(maker))
                AddSearchProducent(maker);
        }
    } else if (TProducent* maker = GetProducent()) {
        AddSearchProducent(maker);
    }
    TotalRows = 0;
    for (TProducent* maker : std::as_const(searchProducenci_))
        TotalRows += maker->PumpCount();
    RowsDone = 0;
    // One counter for each maker, at the index SearchRows gets as makerIndex.
    FoundCounts = QList<int>(searchProducenci_.size(), 0);
    Rejects.Clear();
    // With all three weights at 0 there is no score to sort by.
    PumpList.SetSorted(KeepSorted());
    RefreshForm();
}

// Switched-off makers are named only when a search over all makers had none to go through;
// otherwise the tally of rejected rows explains the empty list.
QString TZadSzukPomp::NoPumpsReason()
{
    QStringList off;
    if (searchProducenci_.isEmpty() && SearchAllProducenci())
        for (int i = 0; i < Producenci.Count(); ++i) {
            TProducent* maker = Producenci.GetProducent(i);
            if (!maker->Active() && maker->HasBase(QStringLiteral("PUMPS")) && AcceptProducent(maker))
                off << maker->GetShortName();
        }
    if (off.isEmpty())
        return Rejects.Explain();
    return (off.size() == 1 ? QStringLiteral("Nie znaleziono pomp: wyłączona baza producenta %1")
                            : QStringLiteral("Nie znaleziono pomp: wyłączone bazy producentów %1"))
        .arg(off.join(QStringLiteral(", ")));
}

void TZadSzukPomp::Search()
{
    RejectReason = QStringLiteral(" Brak blędów ");
    // The events processed during a search can lead back here; a second run would clear the list
    // the first one is filling.
    if (Searching)
        return;
    Searching = true;
    try {
        // A caller may have run Prepare already, for instance to show the row total; its result is
        // then used as it stands.
        if (State != zspsPrzygotowania)
            Prepare();
        // Kept to tell later, in ListOfEarlierData, whether the task's data have moved since this
        // search.
        searchedFor_ = SearchBasis();
        SetState(zspsSzukanie);
        RefreshForm();
        // There is at most one thread per maker: 8 threads for 3 makers become 3, and a single
        // maker is searched on this thread.
        if (const int threads = std::min(SearchThreads(), int(searchProducenci_.size())); threads > 1)
            SearchInParallel(threads);
        else
            for (int i = 0; i < searchProducenci_.size(); ++i) {
                ProducentIndex = i;
                if (SearchAllProducenci())
                    Producent = searchProducenci_.at(i);
                try {
                    SearchProducent(searchProducenci_.at(i));
                } catch (const EPrzerwijSzukanie&) {
                    // Has to come before the general handler, which would take the abort for a
                    // maker's error and go on to the next maker.
                    throw;
                } catch (const std::exception& e) {
                    ShowMakerError(searchProducenci_.at(i), e);
                }
            }
    } catch (const EPrzerwijSzukanie&) {
    } catch (...) {
        // Any other failure (a database that cannot be opened) still ends
        // the run, so that the task can be searched again and freed.
        SetState(zspsWyniki);
        Searching = false;
        throw;
    }
    // An aborted run arrives here too, and what it has listed so far stays as the result.
    SetState(zspsWyniki);
    if (SearchAllProducenci())
        Producent = nullptr;
    RefreshForm();
    // Cleared last, so that CanFree and a repeated Search still see a running search while the
    // form refreshes.
    Searching = false;
}

void TZadSzukPomp::SearchProducent(TProducent* producent)
{
    ProducentRows = 0;
    // Rows not counted (failing ones, the rest after an abort, all of a
    // maker whose tables fail) still count as done, so that RowsDone ends at
    // the sum of the makers' counts.
    const auto finish = qScopeGuard([&] {
        CurrentDB = nullptr;
        // With 500 rows of which 497 were counted, this adds the missing 3.
        RowsDone += producent->PumpCount() - ProducentRows;
    });
    ProcessMemory::UseLargePagesOnThisThread();   // as a worker thread does
    auto db = std::make_unique<TDBPompy>(this, producent, true);
    if (CanSearchBase(db.get())) {
        CurrentDB = db.get();
        SearchRows(db.get(), int(searchProducenci_.indexOf(producent)));
    }
}

// Walks the maker's rows from the first to the last, on whichever thread calls it. A row that
// fails is reported and stepped over, so one damaged record does not end the maker's search.
void TZadSzukPomp::SearchRows(TDBPompy* db, int makerIndex)
{
    TSzukMakerRun* run = WorkerRun();
    TDataSet* a = db->GetA();
    db->MassWhenAsked = true;
    a->First();
    while (!db->Eof()) {
        if (run)
            run->CheckPauseAbort();
        else
            CheckPauseAbort();
        try {
            db->Prepare();
            // The index is -1 when the maker is not among those being searched; such a row is
            // tested and listed but counted for nobody.
            if (TestRecord(db) && makerIndex >= 0) {
                if (run)
                    ++run->Passed;
                else
                    ++FoundCounts[makerIndex];
            }
            // Stepping on comes before counting, so a row is counted once it is wholly done; a
            // failing one is left to the guard in SearchProducent.
            db->Next();
            if (run)
                run->CountRow();
            else {
                ++ProducentRows;
                ++RowsDone;
            }
        } catch (const EPrzerwijSzukanie&) {
            throw;
        } catch (const std::exception&) {
            ReportRowError(db);
            db->Next();
        }
    }
}

void TZadSzukPomp::ReportRowError(TDBPompy* db)
{
    TDataSet* a = db->GetA();
    const TField* name = a->FindField(QStringLiteral("NAZWA"));
    const QString message = Format(QStringLiteral("Błąd podczas wyszukiwania %sRecNo: %d, Pompa: %s"),
                                   QStringLiteral("\n") /* the line break of a message box */, a->RecNo(), name ? name->AsString() : QString());
    // A worker only collects the message; ShowError is called here on the caller's thread alone.
    if (TSzukMakerRun* run = WorkerRun())
        run->Errors << message;
    else if (Feedback.ShowError)
        Feedback.ShowError(message);
}

QString TZadSzukPomp::MakerErrorText(TProducent* producent, const std::exception& error)
{
    // The program's own exceptions carry their text as a QString; others offer only the bytes of
    // what(), read in the local encoding.
    const auto* known = dynamic_cast<const Exception*>(&error);
    return Format(QStringLiteral("Błąd podczas wyszukiwania w bazie producenta %s:\n%s"), producent->GetShortName(),
                  known ? known->Message() : QString::fromLocal8Bit(error.what()));
}

void TZadSzukPomp::ShowMakerError(TProducent* producent, const std::exception& error)
{
    if (Feedback.ShowError)
        Feedback.ShowError(MakerErrorText(producent, error));
}

void TZadSzukPomp::CheckPauseAbort()
{
    // A request to free the task that is waiting in the queue ends the search, since the task
    // cannot go while Search is on the stack.
    if (FreeQueued())
        Abort();
    if (Feedback.ProcessEvents) {
        // Events are processed at least once per row, which keeps the window alive and lets Pause
        // or Abort arrive. While paused the loop stays here until an event changes the state.
        do
            Feedback.ProcessEvents(this);
        while (State == zspsPauza);
    }
    if (State == zspsPrzerwane)
        throw EPrzerwijSzukanie(QString());   // silent: Search catches it
}

bool TZadSzukPomp::CanSearchBase(TDBPompy* db)
{
    TDataSet* a = db->GetA();
    // A base failing this is passed over without a message, and SearchProducent still adds its
    // rows to the progress.
    return db->GetT() && db->GetT()->Active() && db->GetH() && db->GetH()->Active() && a
           && a->FindField(QStringLiteral("OBJ_ID"));
}

// ---- one row ----

bool TZadSzukPomp::TestRowOrVariants(TDBPompy* db)
{
    bool passed = TestRow(db);
    if (db->VariantsOn()) {
        db->NextVariant();
        while (!db->VariantsEof()) {
            // Once one variant has passed the others are no longer tested, but the loop still
            // steps through them to the end. The row counts as one pass however many variants fit.
            passed = passed || TestRow(db);
            db->NextVariant();
        }
    }
    return passed;
}

bool TZadSzukPomp::TestRecord(TDBPompy* db)
{
    const TField* name = db->RowFields().Nazwa.Find(db->GetA());
    // The probe is the one pump whose reject reason is wanted as text: the row named ProbeName or,
    // when that is empty, a row without a name.
    const bool probe = name && (ProbeName.isEmpty() ? name->IsEmptyText() : name->AsString() == ProbeName);
    if (TSzukMakerRun* run = WorkerRun())
        run->IsProbe = probe;
    else
        IsProbe = probe;
    RowRejects().StartRow();
    const bool passed = TestAndAddRecord(db);
    if (!passed)
        RowRejects().CountRow();
    return passed;
}

// Runs the cheap table tests first and builds a pump only for a row that passes them. The pump
// belongs to this method until AddPompa takes it, so a rejection or an exception frees it.
bool TZadSzukPomp::TestAndAddRecord(TDBPompy* db)
{
    if (!TestRowOrVariants(db))
        return false;
    // The row tests passed: their reasons no longer stand.
    RowRejects().StartRow();
    std::unique_ptr<TPompa> pompa(CreatePompa(db));
    if (!pompa) // a pump class the program does not know: say so, not "no errors"
        SetRejectReason(rkDane, QStringLiteral("Nieznany rodzaj pompy ")
                                    + db->GetA()->FieldByName(QStringLiteral("OBJ_ID"))->AsString().trimmed());
    bool passed = AcceptPompa(pompa.get());
    // Comes after AcceptPompa because it compares the flow Qr that the evaluation there sets. The
    // null test guards against an override that accepts a missing pump.
    if (passed && pompa)
        passed = TestQnDeviation(pompa.get());
    if (passed)
        AddPompa(pompa.release(), db);
    return passed;
}

TPompa* TZadSzukPomp::CreatePompa(TDBPompy* db) { return CreatePumpFromDB(nullptr, db); }

bool TZadSzukPomp::AcceptPompa(TPompa* pompa)
{
    if (!pompa)
        return false;
    // Without a criterion there is no duty point to judge by, and the row tests alone decide.
    return HasCharSel() ? JudgePompa(pompa) : true;
}

void TZadSzukPomp::AddPompa(TPompa* pompa, TDBPompy* db)
{
    if (!pompa)
        return;
    pompa->AttachDBCopy(db);
    if (TSzukMakerRun* run = WorkerRun())
        run->Keep(pompa);   // listed when its maker is merged
    else
        ListPompa(pompa, db);
}

void TZadSzukPomp::ListPompa(TPompa* pompa, TDBPompy* db)
{
    PumpList.Add(pompa);
    pompa->SetCharSel(CharSel);
    DoPompaAdded(pompa, db);
}

bool TZadSzukPomp::TestRow(TDBPompy* db)
{
    if (db->RowFields().Id1.Get(db->GetA())->IsEmptyText()) {
        SetRejectReason(rkDane, QStringLiteral("Bark identyfikatora Id1"));
        return false;
    }
    // The kind, type and key tests count as the filter's unless they name a
    // reason of their own.
    NoteReject(rkFiltr);
    if (!TestPumpKind(db) || !TestPumpType(db))
        return false;
    if (CheckTemp) {
        TDataSet* t = db->GetT();
        // Both limits are inclusive: a pump for 0 to 120 °C passes at 120 and fails at 121.
        if (t->FieldByName(QStringLiteral("T_MIN"))->AsFloat() > Temp
            || t->FieldByName(QStringLiteral("T_MAX"))->AsFloat() < Temp) {
            NoteReject(rkTemperatura);
            return false;
        }
    }
    return CheckZastosowania(db) && CheckKonstrukcje(db);
}

bool TZadSzukPomp::TestPumpKind(TDBPompy*) { return true; }

bool TZadSzukPomp::TestPumpType(TDBPompy*) { return true; }

bool TZadSzukPomp::CheckZastosowania(TDBPompy* db)
{
    // The pump must have every key asked for; an empty list passes.
    for (const QString& key : std::as_const(Zastosowania))
        if (!HasZastosowanie(key, db))
            return false;
    return true;
}

bool TZadSzukPomp::HasZastosowanie(const QString& key, TDBPompy* db) { return KeyInField(key, db, "KL_Zast"); }

bool TZadSzukPomp::CheckKonstrukcje(TDBPompy* db)
{
    for (const QString& key : std::as_const(Konstrukcje))
        if (!HasKonstrukcja(key, db))
            return false;
    return true;
}

bool TZadSzukPomp::HasKonstrukcja(const QString& key, TDBPompy* db) { return KeyInField(key, db, "Konstr"); }

// Keys are held between slashes ("/A1/B2/"), so a plain substring test of
// "/key/" finds exactly that key.
bool TZadSzukPomp::KeyInField(const QString& key, TDBPompy* db, const char* field)
{
    TDataSet* h = db->GetH();
    // With keys asked for, a base without an open H table fails the row, although the field itself
    // is read from T.
    if (!h || !h->Active())
        return false;
    TDataSet* t = db->GetT();
    if (!t)
        return false;
    // Key A1 is sought as "/A1/", so a field holding "/A12/" does not match.
    return t->FieldByName(QLatin1String(field))->AsString().contains(Format(QStringLiteral("/%s/"), key));
}

bool TZadSzukPomp::TestQnDeviation(TPompa* pompa)
{
    if (!OvrOgr)
        return true;
    const TProducent* maker = pompa->Producent();
    const QString ident = maker ? maker->GetIdent() : QString();
    if (ident != QLatin1String("OVR") && ident != QLatin1String("YORV"))
        return true;
    const double qn = pompa->GetQn();
    // For a nominal flow of 100 the working flow may lie from 65 to 130, both included.
    if (kQnDeviationMin * qn <= pompa->Qr && pompa->Qr <= kQnDeviationMax * qn)
        return true;
    NoteReject(rkQn);
    return false;
}

// ---- working point and score ----

bool TZadSzukPomp::EvaluatePompa(TPompa* pompa, IPumpCharSel* sel)
{
    double q = 0, h = 0;
    // The pump's curve has to meet the system curve of the criterion; where they do not cross
    // there is nothing to check or score.
    if (!pompa->FindWorkPoint(sel, q, h)) {
        SetRejectReason(rkBrakPunktu, QStringLiteral("Brak punktu przecięcia charakterystyk rurociągu i pompy"));
        return false;
    }
    if (!sel->CheckWorkPoint(pompa->GetPumpInterface(), q, h)) {
        // A rejected pump is dropped: its working values and score would
        // only cost the power and NPSH curves of every such row.
        NoteReject(rkPunktPracy);
        return false;
    }
    // FindWorkPoint may have set the values already, from the curve of a regulated pump adjusted
    // through the point; taking them again would overwrite those.
    if (!pompa->GetParObliczone())
        TakeWorkPoint(pompa, q, h);
    CalcWDobroci(pompa, sel);
    return true;
}

void TZadSzukPomp::RecalcWorkPoints()
{
    // A task being read keeps the points it was saved with.
    if (!CharSel || Searching || ComponentState().testFlag(csLoading))
        return;
    // Read before the scores change: a list in another order, such as one sorted by hand, is not
    // to be rearranged below.
    const bool inScoreOrder = InScoreOrder();
    const bool dutyHead = HasDutyHead();
    for (int i = 0; i < PumpList.Count(); ++i) {
        TPompa* pompa = PumpList.GetPompa(i);
        bool accepted = false;
        if (dutyHead && WorkPointAgain(pompa, accepted)) {
            // A pump whose point the search would now reject keeps the point
            // to be seen, and no score: it goes below those it would list.
            if (accepted)
                CalcWDobroci(pompa, CharSel);
            else
                pompa->WDobroci = 0;
            continue;
        }
        // Reached without a duty head or when the curves no longer meet; an old point would then
        // belong to other data.
        pompa->ForgetWorkPoint();
    }
    if (inScoreOrder)
        SortByWDobroci(true);
}

QList<double> TZadSzukPomp::SearchBasis() { return {}; }

bool TZadSzukPomp::ListOfEarlierData()
{
    // A task whose SearchBasis is empty stores an empty basis and so is never reported as
    // outdated.
    return !searchedFor_.isEmpty() && PumpList.Count() > 0 && !Searching && searchedFor_ != SearchBasis();
}

bool TZadSzukPomp::InScoreOrder() const
{
    // Equal neighbours count as ordered: 0.8, 0.8, 0.7 is in order, and so is a list of one pump
    // or none.
    for (int i = 1; i < PumpList.Count(); ++i)
        if (PumpList.GetPompa(i)->WDobroci > PumpList.GetPompa(i - 1)->WDobroci)
            return false;
    return true;
}

// As the search does: a regulated pump's family gives the values of the
// curve adjusted through the point, any other pump those of its own curve.
bool TZadSzukPomp::WorkPointAgain(TPompa* pompa, bool& accepted)
{
    // Drops the mark of the earlier evaluation; otherwise the test below would skip TakeWorkPoint
    // and leave the old values at the new point.
    pompa->SetParObliczone(false);
    try {
        double q = 0, h = 0;
        if (!pompa->FindWorkPoint(CharSel, q, h))
            return false;
        accepted = CharSel->CheckWorkPoint(pompa->GetPumpInterface(), q, h);
        if (!pompa->GetParObliczone())
            TakeWorkPoint(pompa, q, h);
        return true;
    } catch (const std::exception&) {
        // A pump whose curves fail is treated as having no point, so the others are still
        // recalculated.
        return false;
    }
}

void TZadSzukPomp::SetWeight(double TZadSzukPomp::*weight, double value)
{
    // An unchanged weight returns early, which spares the recalculation of the whole list.
    if (this->*weight == value)
        return;
    this->*weight = value;
    Changed();
}

void TZadSzukPomp::Changed()
{
    // Inside an update block the recalculation is left out, so several changes do not each work
    // through the list; the inherited Changed is called either way.
    if (!IsUpdating())
        RecalcWorkPoints();
    TZadanie::Changed();
}

void TZadSzukPomp::TakeWorkPoint(TPompa* pompa, double q, double h)
{
    pompa->Qr = q;
    pompa->Hr = h;
    if (auto* func = qobject_cast<TFuncCharData*>(pompa->GetCharData())) {
        pompa->Pr = func->GetP(q);
        pompa->NPSHr = func->GetNPSH(q);
        pompa->SetETAr(func->GetETA(q));
        pompa->SetParObliczone(true);
    } else {
        // Without curves to read, the nominal power stands in for the power at the point.
        // ParObliczone stays unset on this path.
        pompa->Pr = pompa->GetPn();
        pompa->NPSHr = 0;
        // With the shaft power in place of the efficiency it gives the efficiency.
        pompa->SetETAr(HydraulicPower(pompa->Qr, pompa->Hr, pompa->Pr, 1000));
    }
}

// Closeness of the head to the duty head, plus efficiency, plus the NPSH
// margin where the task weighs it.
void TZadSzukPomp::CalcWDobroci(TPompa* pompa, IPumpCharSel* sel)
{
    const double hw = sel->GetHw();
    // A head of 9 or 11 against a duty head of 10 gives 1 - 0.1 = 0.9; with both weights 1 and an
    // efficiency of 0.7 the score is 1.6.
    pompa->WDobroci = (1 - std::abs(CheckedDivide(pompa->Hr - hw, hw))) * WeightDelta + WeightEta * pompa->GetETAr();
    if (const std::optional<double> npsha = ScoredNPSH(pompa))
        pompa->WDobroci += (*npsha - pompa->NPSHr) * WeightNPSH / 10;
}

std::optional<double> TZadSzukPomp::ScoredNPSH(TPompa*) { return std::nullopt; }
