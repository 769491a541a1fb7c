#pragma once
// The pump filter: the pumps of one filter group narrowed pass by pass by
// flow, head, temperature, applications, constructions and types. A pass
// either scans the whole database or, when the criterion got stricter,
// re-tests only the pumps the last pass kept (objects or row bookmarks).
// After each pass it knows how many pumps remain and which flow and
// temperature ranges, applications, constructions and types they cover.
#include "DbTypes.h"
#include "search/StdZadSzukPomp.h"

#include <QList>
#include <QStringList>
#include <memory>

class TFiltrPompZad;

// A kept pump of a pass that keeps no objects: its maker and its row of A.
struct TProdBookmark {
    TProducent* Producent = nullptr;  // not owned
    TBookmark Bookmark;
};

class TFiltrPompZad : public TStdZadSzukPomp {
    Q_OBJECT
    Q_PROPERTY(QString Grupa READ GetGrupa WRITE SetGrupa)
    Q_PROPERTY(double Temp READ GetTemp WRITE SetTemp)
    Q_PROPERTY(bool CheckTemp READ GetCheckTemp WRITE SetCheckTemp)
    Q_PROPERTY(bool SprQ READ GetSprQ WRITE SetSprQ)
    Q_PROPERTY(bool SzukajWLiscie READ GetSzukajWLiscie WRITE SetSzukajWLiscie)
    Q_PROPERTY(bool PamietajObiekty READ GetPamietajObiekty WRITE SetPamietajObiekty)

public:
    Q_INVOKABLE explicit TFiltrPompZad(TComponent* AOwner = nullptr);
    ~TFiltrPompZad() override;

    // The type key of a pump: ID1 of table A and the maker's key.
    static QString TypeKey(const QString& id1, const QString& producentIdent);

    void CreateCharSel() override;
    TPompa* CreatePompa(TDBPompy* db) override;
    void AddPompa(TPompa* pompa, TDBPompy* db) override;
    int GetPompaCount() override { return FoundCount; }
    bool CanSearchBase(TDBPompy* db) override;
    bool TestRow(TDBPompy* db) override;
    bool TestQnDeviation(TPompa* pompa) override;
    bool TestRecord(TDBPompy* db) override;
    bool AcceptPompa(TPompa* pompa) override;
    bool TestPumpType(TDBPompy* db) override;
    void Prepare() override;
    void Search() override;
    // Its rows feed the window and the found keys one by one, in order.
    int SearchThreads() override { return 1; }

    QString GetGrupa() const { return grupa_; }
    void SetGrupa(const QString& value) { grupa_ = value; }
    double GetTemp() const { return Temp; }
    bool GetCheckTemp() const { return CheckTemp; }
    bool GetSprQ() const { return sprQ_; }
    // A flow given: the duty-point criterion is made; none: it is dropped.
    void SetSprQ(bool value);
    bool GetSzukajWLiscie() const { return szukajWLiscie_; }
    void SetSzukajWLiscie(bool value) { szukajWLiscie_ = value; }
    bool GetPamietajObiekty() const { return pamietajObiekty_; }
    void SetPamietajObiekty(bool value) { pamietajObiekty_ = value; }
    bool GetUseDutyPoint() const { return useDutyPoint_; }
    void SetUseDutyPoint(bool value) { useDutyPoint_ = value; }
    QString GetOptions() const { return options_; }
    void SetOptions(const QString& value) { options_ = value; }
    QString GetCaption() const { return caption_; }
    // Also the window's title, when there is a window.
    void SetCaption(const QString& value);

    int PreviousCount() const;
    bool PreviousAreObjects() const { return previousAreObjects_; }
    const QList<TProdBookmark>& Bookmarks() const { return bookmarks_; }

    qint32 FoundCount = 0;
    double FoundQMin = 0, FoundQMax = 0, FoundTMin = 0, FoundTMax = 0;
    bool FirstFound = true;
    QStringList FoundZastosowania, FoundKonstrukcje, FoundTypy;  // sorted, unique
    QStringList WybraneTypy;                                     // empty: any type
    // Maker databases a narrowing pass over bookmarks opened.
    int NarrowDatabasesOpened = 0;

private:
    void HandOverResults();
    void FreePrevious();
    void NarrowSearch();
    void RetestKeptPumps();
    void RetestBookmarks();
    bool RetestKeptPump(TDBPompy* db);
    void AccumulateKeys(TDBPompy* db);
    void PassOnAndFree(TPompa* pompa, TDBPompy* db);

    QString grupa_, options_, caption_;
    bool sprQ_ = false, szukajWLiscie_ = false, pamietajObiekty_ = false, useDutyPoint_ = false;
    QList<TProdBookmark> bookmarks_;
    std::unique_ptr<TPumpList> previousPumps_;
    QList<TProdBookmark> previousBookmarks_;
    bool previousAreObjects_ = false;
    TPompa* reusePompa_ = nullptr;
    bool reusing_ = false;
};
