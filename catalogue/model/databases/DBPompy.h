#pragma once
// Access to one maker's pump database: the tables its "PUMPS" description
// names, the detail tables linked to the current pump (directly or through
// variant groups) and the calculated columns of the pump table.
#include "databases/DBTables.h"

#include <memory>

class TCurveFile;
struct TCopyLayout;
class TDBPompyCopy;
class TPompCharData;
class TPumpsBaseInfo;

// The fields of A, H and G read for every pump made of a row, by name once
// per opening of their table.
struct TPumpRowFields {
    TFieldRef Nazwa{"NAZWA"}, Id1{"ID1"}, ObjId{"OBJ_ID"};
    TFieldRef Qn{"Qn"}, Hn{"Hn"}, Pn{"Pn"}, QMin{"QMin"}, QMax{"QMax"}, N{"N"};
    TFieldRef HQMin{"H_QMin"}, HQMax{"H_QMax"}, HMet{"H_MET"};
    TFieldRef Masa{"MASA"};
};

class TDBPompy : public TDBTables {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDBPompy(TComponent* owner = nullptr);
    // Opens the maker's pump tables; EDatabaseError when table A cannot be
    // opened. A search reads only A, H and T of most rows: it opens the
    // other tables on first use.
    TDBPompy(TComponent* owner, TProducent* producent, bool detailsOnFirstUse = false);
    ~TDBPompy() override;

    virtual void DataSetNotify(TDataSet* dataSet);
    // Links the detail tables to the current pump; run after moving to another pump.
    void Prepare() override;
    void Close() override;

    TPumpsBaseInfo* BaseInfo() const;

    bool Bof();
    bool Eof();
    void Last();
    void Next();
    void Prior();

    // The current pump's characteristic records.
    bool EofH();
    void FirstH();
    void NextH();
    // Rows of the variant groups the current pump links M, T and G through.
    bool VariantsEof() const;
    void NextVariant();

    TDBPompyCopy* CopyAsMemory(TComponent* owner);
    // Made on first use: copies kept by the thousand never need them.
    TPumpRowFields& RowFields();
    // A search's database: pumps made on it read their mass when first asked
    // for, or when they take their own copy of the row; most are judged and
    // freed before anyone looks at it.
    bool MassWhenAsked = false;
    // Loads data from the current curve record, taking the numbers of the
    // record kept from an earlier load while the file is unchanged.
    void LoadCurve(TPompCharData* data);
    // A second database of the same maker, to look up another pump without
    // moving this one.
    TDBPompy* GetLookupDB();
    // A table of that letter, not linked: H and G owned by this database,
    // any other one owned by the caller; nullptr when it cannot be opened.
    TTable* OpenDetachedTable(const QString& letter);

    // Variant groups are on for this maker (VariantsOn); the current pump
    // links its motor (M) through such a group.
    bool MotorLinkedThroughGroup() const { return LinkedThroughGroup(lkM); }
    // That group's table (its rows are the pump's motor variants), or nullptr.
    TTable* MotorVariants() const { return LinkedThroughGroup(lkM) ? VariantTable(lkM) : nullptr; }
    // The group the current pump links its dimensions (G) through, or nullptr.
    TTable* DrawingVariants() const { return LinkedThroughGroup(lkG) ? VariantTable(lkG) : nullptr; }

protected:
    friend class TDBPompyCopy;   // copies another database's current rows

    TBaseInfo* FindDescription(TProducent* producent) const override;
    bool NamesVariantsTable(const TBaseInfo& info) const override;
    void AddCalcFields() override;
    // "@@X": the group follows the current row of table X's variant group.
    int GroupMasterLink(const QString& key) const override;

private:
    void AddFloatCalcField(const QString& name, const QString& displayLabel, const QString& editFormat);
    void AddStringCalcField(const QString& name, const QString& displayLabel);
    void CalcFieldsA();

    // The kept curve records of the file of H as this database opened it.
    TCurveFile* CurveFile(TDataSet* h);

    // The field definitions copies take of A and H, made once per opening.
    struct TDefsOfSource {
        QPointer<TDataSet> source;
        unsigned epoch = 0;
        std::shared_ptr<const TCopyLayout> layout;
        std::vector<TField*> fields;   // source's field of each definition, or nullptr
    };
    TDefsOfSource copyDefsA_, copyDefsH_;

    QPointer<TDBPompy> lookup_;
    std::unique_ptr<TPumpRowFields> rowFields_;
    struct TCurveFileOfH {
        QPointer<TDataSet> h;
        unsigned epoch = 0;
        std::shared_ptr<TCurveFile> file;
    } curveFile_;
};
