/*
 * Narrows a group of pumps over repeated passes that share one path. Prepare moves the last pass's
 * results into the previous store or drops them, Search then runs either the base scan or
 * NarrowSearch, and both lead to TestRecord, which adds the keys of a pump that passed. Results
 * are kept in one of two forms, pump objects in PumpList or row bookmarks; pamietajObiekty_ picks
 * the form for the running pass and previousAreObjects_ remembers that of the finished one.
 * reusePompa_ and reusing_ carry a kept pump through the same CreatePompa and AddPompa calls that
 * a new pump takes.
 */
#include "search/FiltZadU.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "DataSet.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

const TClassRegistration<TFiltrPompZad> FiltrPompZadRegistration;

// The list has to be sorted already, because the place is found by binary search. With "A" and "C"
// in the list, "B" goes in at index 1, while a second "C" finds its equal and is dropped.
void AddSortedUnique(QStringList& list, const QString& key)
{
    const auto pos = std::lower_bound(list.begin(), list.end(), key);
    if (pos == list.end() || *pos != key)
        list.insert(pos, key);
}

// The "/" separated pieces of text after its first "/".
QStringList KeysAfterFirstSlash(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    if (first < 0)
        return {};
    // split keeps empty pieces, so "/a/b/" gives "a", "b" and an empty string.
    return text.mid(first + 1).split(QLatin1Char('/'));
}

// A missing data set or column reads as empty text, so a maker's table without the column does not
// stop the pass.
QString FieldText(TDataSet* dataSet, const QString& name)
{
    const TField* field = dataSet ? dataSet->FindField(name) : nullptr;
    return field ? field->AsString() : QString();
}

double FieldFloat(TDataSet* dataSet, const QString& name)
{
    const TField* field = dataSet ? dataSet->FindField(name) : nullptr;
    return field ? field->AsFloat() : 0;
}

QString MakerIdent(TDBPompy* db) { return db->Producent() ? db->Producent()->GetIdent() : QString(); }

} // namespace

// While the base constructor runs, a virtual call cannot reach this class, so the base's own
// CreateCharSel made the criterion, whatever the override below would decide.
TFiltrPompZad::TFiltrPompZad(TComponent* AOwner) : TStdZadSzukPomp(AOwner)
{
    // The base made its duty-point criterion; without a flow there is none.
    SetCharSel(nullptr);
    // The filter has no switch for the kinds of regulation: every pump whose
    // working range holds the duty point is kept, speed-regulated ones too.
    SetRegNZezw(true);
}

TFiltrPompZad::~TFiltrPompZad() { FreePrevious(); }

// The key is compared as a whole string, two spaces included: "AB" and "XY" give "AB  /XY". Found
// types and the test against WybraneTypy both build it here, so a change of format has to reach
// the selected keys as well.
QString TFiltrPompZad::TypeKey(const QString& id1, const QString& producentIdent)
{
    return Format(QStringLiteral("%s  /%s"), id1, producentIdent);
}

void TFiltrPompZad::SetCaption(const QString& value)
{
    caption_ = value;
    if (QObject* form = Form())
        form->setProperty("windowTitle", value);
}

// Calls the base version by name, since the override would look at useDutyPoint_ instead. sprQ_
// alone brings the flow range test on the rows; the working point of a pump object is judged only
// with useDutyPoint_.
void TFiltrPompZad::SetSprQ(bool value)
{
    if (value == sprQ_)
        return;
    sprQ_ = value;
    if (value)
        TStdZadSzukPomp::CreateCharSel();
    else
        SetCharSel(nullptr);
}

// ---- row and pump tests ----

void TFiltrPompZad::CreateCharSel()
{
    if (useDutyPoint_)
        TStdZadSzukPomp::CreateCharSel();
    else
        SetCharSel(nullptr);
}

// Hands out the kept pump once: reusePompa_ is cleared at the same time, and reusing_ tells
// AddPompa that the object is not a new one. The result may be null, which the tests below let
// through when no duty point is used.
TPompa* TFiltrPompZad::CreatePompa(TDBPompy* db)
{
    if (reusePompa_) {
        TPompa* kept = reusePompa_;
        reusePompa_ = nullptr;
        reusing_ = true;
        return kept;
    }
    // Without a duty point or a result window no pump object is needed.
    if (pamietajObiekty_ || useDutyPoint_)
        return TStdZadSzukPomp::CreatePompa(db);
    return nullptr;
}

// Without a duty point even a null pump passes, because the row tests alone decide then; the base
// version would reject it.
bool TFiltrPompZad::AcceptPompa(TPompa* pompa)
{
    return useDutyPoint_ ? TStdZadSzukPomp::AcceptPompa(pompa) : true;
}

bool TFiltrPompZad::TestQnDeviation(TPompa* pompa)
{
    return useDutyPoint_ ? TStdZadSzukPomp::TestQnDeviation(pompa) : true;
}

bool TFiltrPompZad::CanSearchBase(TDBPompy* db)
{
    return TStdZadSzukPomp::CanSearchBase(db) && db->GetT()->FindField(QStringLiteral("GRUPA"));
}

bool TFiltrPompZad::TestRow(TDBPompy* db)
{
    const QString groups = FieldText(db->GetT(), QStringLiteral("GRUPA"));
    // The slashes on both sides make the match exact: group "A" is found in "/A/B/" but not in
    // "/AB/".
    if (!groups.contains(QLatin1Char('/') + grupa_ + QLatin1Char('/')))
        return false;
    return TStdZadSzukPomp::TestRow(db);
}

bool TFiltrPompZad::TestPumpType(TDBPompy* db)
{
    if (WybraneTypy.isEmpty())
        return true;
    return WybraneTypy.contains(TypeKey(FieldText(db->GetA(), QStringLiteral("ID1")), MakerIdent(db)));
}

// Scans and narrowing passes meet here, and reusePompa_ tells them apart. Keys and ranges grow
// only from rows that passed, so they describe the pumps that remain.
bool TFiltrPompZad::TestRecord(TDBPompy* db)
{
    const bool passed = reusePompa_ ? RetestKeptPump(db) : TStdZadSzukPomp::TestRecord(db);
    if (passed)
        AccumulateKeys(db);
    return passed;
}

// The kept pump is still held by the last pass's list, which releases it
// only after the pass: a rejected pump is neither freed nor touched here,
// and an accepted one gets its own reference in the result list.
bool TFiltrPompZad::RetestKeptPump(TDBPompy* db)
{
    bool passed = TestRowOrVariants(db);
    // Called even when the row test failed, so that the kept pump is taken out of reusePompa_
    // either way.
    TPompa* pompa = CreatePompa(db);
    passed = passed && AcceptPompa(pompa) && TestQnDeviation(pompa);
    if (passed)
        AddPompa(pompa, db);
    // A rejected pump never reaches AddPompa, which would clear the flag; left set, it would make
    // the next new pump look like a kept one.
    reusing_ = false;
    return passed;
}

void TFiltrPompZad::AddPompa(TPompa* pompa, TDBPompy* db)
{
    if (pamietajObiekty_ && reusing_) {
        PumpList.Add(pompa);
        // The criterion may have been replaced since the last pass, so the kept pump is given the
        // current one before listeners hear of it.
        pompa->SetCharSel(CharSel);
        reusing_ = false;
        DoPompaAdded(pompa, db);
    } else if (pamietajObiekty_) {
        // A row whose pump class nobody registered gives no object to keep.
        if (!pompa)
            return;
        TStdZadSzukPomp::AddPompa(pompa, db);
    } else {
        // Only the maker and the row position are stored; the pump itself, if there is one, goes
        // to the listeners and is then let go.
        bookmarks_.append(TProdBookmark{db->Producent(), db->GetA()->GetBookmark()});
        PassOnAndFree(pompa, db);
    }
    ++FoundCount;
}

// A listener may hold the pump by reference meanwhile; the last reference
// frees a counted pump.
void TFiltrPompZad::PassOnAndFree(TPompa* pompa, TDBPompy* db)
{
    // The extra reference turns Release into the freeing call unless a listener took its own. A
    // pump without the interface is deleted outright, so a listener must not keep that pointer; a
    // null pump is still announced.
    if (pompa && pompa->GetPumpInterface()) {
        pompa->AddRef();
        DoPompaAdded(pompa, db);
        pompa->Release();
        return;
    }
    DoPompaAdded(pompa, db);
    delete pompa;
}

void TFiltrPompZad::AccumulateKeys(TDBPompy* db)
{
    TDataSet* a = db->GetA();
    TDataSet* t = db->GetT();
    const double qMin = FieldFloat(a, QStringLiteral("QMin")), qMax = FieldFloat(a, QStringLiteral("QMax"));
    const double tMin = FieldFloat(t, QStringLiteral("T_Min")), tMax = FieldFloat(t, QStringLiteral("T_Max"));
    // The first pump sets the ranges instead of widening them, since the starting zeros would
    // otherwise hold every minimum at 0. Flows of 10 to 50 followed by 5 to 30 give 5 to 50.
    if (FirstFound) {
        FoundQMin = qMin;
        FoundQMax = qMax;
        FoundTMin = tMin;
        FoundTMax = tMax;
        FirstFound = false;
    } else {
        FoundQMin = std::min(FoundQMin, qMin);
        FoundQMax = std::max(FoundQMax, qMax);
        FoundTMin = std::min(FoundTMin, tMin);
        FoundTMax = std::max(FoundTMax, tMax);
    }
    for (const QString& key : KeysAfterFirstSlash(FieldText(t, QStringLiteral("KL_ZAST"))))
        if (!key.isEmpty() && !key.startsWith(QLatin1Char('#')))
            AddSortedUnique(FoundZastosowania, key);
    for (const QString& key : KeysAfterFirstSlash(FieldText(t, QStringLiteral("KONSTR"))))
        AddSortedUnique(FoundKonstrukcje, key);
    const QString id1 = FieldText(a, QStringLiteral("ID1"));
    if (!id1.isEmpty())
        AddSortedUnique(FoundTypy, TypeKey(id1, MakerIdent(db)));
}

// ---- passes ----

int TFiltrPompZad::PreviousCount() const
{
    return previousPumps_ ? previousPumps_->Count() : int(previousBookmarks_.size());
}

void TFiltrPompZad::FreePrevious()
{
    previousPumps_.reset();
    previousBookmarks_.clear();
}

// previousAreObjects_ decides here, not pamietajObiekty_, which the caller may have changed since
// the results were stored. The pumps join the new list before ClearResults empties the old one, so
// they stay held throughout.
void TFiltrPompZad::HandOverResults()
{
    if (previousAreObjects_) {
        previousPumps_ = std::make_unique<TPumpList>();
        for (int i = 0; i < PumpList.Count(); ++i)
            previousPumps_->Add(PumpList.GetPompa(i));
        ClearResults();
    } else {
        previousBookmarks_ = bookmarks_;
        bookmarks_.clear();
    }
}

void TFiltrPompZad::Prepare()
{
    FreePrevious();
    if (szukajWLiscie_) {
        SetState(zspsPrzygotowania);
        ClearSearchProducenci();
        HandOverResults();
        // Kept objects are re-tested as objects: a bookmark into a pump's
        // own copy of its rows would not outlive the pump.
        if (previousAreObjects_)
            pamietajObiekty_ = true;
        TotalRows = PreviousCount();
        RowsDone = 0;
    } else {
        // A full scan has no use for the last results: they are moved over only to be freed with
        // the previous store.
        HandOverResults();
        FreePrevious();
        TStdZadSzukPomp::Prepare();
        reusePompa_ = nullptr;
    }
    if (!pamietajObiekty_)
        bookmarks_.clear();
    FoundCount = 0;
    FoundZastosowania.clear();
    FoundKonstrukcje.clear();
    FoundTypy.clear();
    // The found ranges are not zeroed, so their numbers belong to this pass only once FirstFound
    // has become false.
    FirstFound = true;
}

void TFiltrPompZad::Search()
{
    if (szukajWLiscie_)
        NarrowSearch();
    else
        TStdZadSzukPomp::Search();
    previousAreObjects_ = pamietajObiekty_;
    // The next Search narrows unless told otherwise. A caller that loosened the criterion has to
    // set this back to false first, because pumps dropped earlier are not looked at again.
    szukajWLiscie_ = true;
    RefreshForm();
}

void TFiltrPompZad::NarrowSearch()
{
    if (Searching)
        return;
    Searching = true;
    // Runs on every way out, exceptions included, so that no kept pump or Searching flag is left
    // behind.
    const auto done = qScopeGuard([this] {
        reusePompa_ = nullptr;
        reusing_ = false;
        FreePrevious();
        SetState(zspsWyniki);
        Searching = false;
    });
    // A caller may have prepared already. A second Prepare would free the list just handed over
    // and leave nothing to test.
    if (State != zspsPrzygotowania)
        Prepare();
    SetState(zspsSzukanie);
    RefreshForm();
    NarrowDatabasesOpened = 0;
    // An abort ends the pass quietly: pumps accepted so far remain as the result, and those not
    // yet reached are dropped with the previous store.
    try {
        if (previousPumps_)
            RetestKeptPumps();
        else
            RetestBookmarks();
    } catch (const EPrzerwijSzukanie&) {
    }
}

void TFiltrPompZad::RetestKeptPumps()
{
    for (int i = 0; i < previousPumps_->Count(); ++i) {
        CheckPauseAbort();
        TPompa* kept = previousPumps_->GetPompa(i);
        reusePompa_ = kept;
        TestRecord(kept->GetDB());
        reusePompa_ = nullptr;
        ++RowsDone;
    }
}

// Keeps one maker's database open while neighbouring bookmarks share it: makers A, A, B open two
// databases, A, B, A open three. The old one is closed before the next is opened.
void TFiltrPompZad::RetestBookmarks()
{
    std::unique_ptr<TDBPompy> db;
    for (const TProdBookmark& mark : std::as_const(previousBookmarks_)) {
        CheckPauseAbort();
        if (!db || db->Producent() != mark.Producent) {
            db.reset();
            db = std::make_unique<TDBPompy>(this, mark.Producent);
            ++NarrowDatabasesOpened;
        }
        db->GetA()->GotoBookmark(mark.Bookmark);
        db->Prepare();
        TestRecord(db.get());
        ++RowsDone;
    }
}
