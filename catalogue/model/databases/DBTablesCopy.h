#pragma once
// A database of a maker whose rows of A and H are in-memory tables streamed
// with it (MA, MH); the maker's other tables are opened beside them from its
// Ident (ProdId), at once or (DetailsOnFirstUse) when first asked for. TDB
// is the kind of database copied; the copy class itself publishes MA, MH and
// ProdId through the accessors here.
#include "MemDataSetU.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"

template <class TDB>
class TDBTablesCopy : public TDB {
public:
    // The streaming constructor: the tables arrive from the stream.
    explicit TDBTablesCopy(TComponent* owner = nullptr) : TDB(owner) { this->SetTableA(nullptr); }

    TMemDataSet* GetMA() const { return qobject_cast<TMemDataSet*>(this->TableA()); }
    TMemDataSet* GetMH() const { return qobject_cast<TMemDataSet*>(this->TableH()); }
    void SetMA(TMemDataSet* table)
    {
        if (TMemDataSet* old = GetMA(); old != table) {
            delete old;
            this->SetTableA(table);
            OpenRows(table);
        }
    }
    void SetMH(TMemDataSet* table)
    {
        if (TMemDataSet* old = GetMH(); old != table) {
            delete old;
            this->SetTableH(table);
            OpenRows(table);
        }
    }
    // The maker's Ident; kept when the maker is not in the makers' list.
    QString GetProdId() const { return this->Producent() ? this->Producent()->GetIdent() : prodId_; }
    // Binds the maker of that Ident and opens its G, M, T and B tables; a
    // maker that is not in the list, or has no database of this kind, leaves
    // the copy with its own rows only.
    void SetProdId(const QString& ident)
    {
        prodId_ = ident;
        BindMaker(ProducenciList().FindProducent(ident));
    }

    // Opens the maker's G, M, T and B; the copy never opens A or H itself.
    void Open() override { BindMaker(this->Producent()); }
    void Loaded() override
    {
        TDB::Loaded();
        this->LinkVariants();
    }

protected:
    void FreeRows() override {}

    void BindMaker(TProducent* producent)
    {
        if (producent)
            prodId_ = producent->GetIdent();
        try {
            this->BindProducent(producent);
        } catch (const EDatabaseError&) {
            return;   // no maker or no database of this kind: the copy keeps its own rows only
        }
        if (DetailsOnFirstUse)
            this->OpenDetailsOnFirstUse();
        else
            this->OpenDetails();
    }

    // Many copies (a search's results, a list read back) never look at the
    // maker's other tables: they open them only when asked.
    bool DetailsOnFirstUse = false;

private:
    static void OpenRows(TMemDataSet* table)
    {
        if (table)
            table->Open();
    }

    QString prodId_;
};
