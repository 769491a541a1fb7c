// Copying a pump into the user's own pump database, the "PUMPS" database of
// the maker "USER": a new row of its tables A and H and, when the type is
// new there, of its table T. The copy goes in whole or not at all: rows
// appended before a failure are deleted again.
#include "pump/Pompa.h"

#include "databases/DBNameDuplError.h"
#include "makers/Producenci.h"
#include "SysUtils.h"
#include "Zx_DB.h"

#include <memory>
#include <vector>

namespace {

const QString kUser = QStringLiteral("USER");

bool IsUserMaker(const TProducent* producent)
{
    return producent && producent->GetIdent().compare(kUser, Qt::CaseInsensitive) == 0;
}

// The rows one copy has appended, in order.
class TAppendedRows {
public:
    void Add(TDataSet* table) { rows_.push_back({table, table->GetBookmark()}); }
    // Deletes them, newest first; a row that cannot be deleted is left.
    void Undo() noexcept
    {
        for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
            try {
                it->table->Cancel();
                if (it->table->BookmarkValid(it->bookmark)) {
                    it->table->GotoBookmark(it->bookmark);
                    it->table->Delete();
                }
            } catch (const Exception&) {
            }
        }
        rows_.clear();
    }

private:
    struct TRow {
        TDataSet* table;
        TBookmark bookmark;
    };
    std::vector<TRow> rows_;
};

// Appends a copy of source's current record to dest with the key field set
// to key; the other fields of dest that source lacks stay empty.
void AppendCopy(TDataSet* source, TDataSet* dest, const QString& keyField, const QString& key,
                TAppendedRows& appended)
{
    CopyRecordExcept(source, dest, true, keyField);
    appended.Add(dest);
    dest->Edit();
    dest->FieldByName(keyField)->SetAsString(key);
    dest->Post();
}

} // namespace

void TPompa::SaveToUserDB()
{
    WriteBackToDB();
    TProducent* user = Producenci.FindProducent(kUser);
    if (!user || !user->GetBaseInfo(QStringLiteral("PUMPS")))
        throw Exception(QStringLiteral("Brak bazy użytkownika"));
    TDataSet* rowA = RowA();
    TDataSet* rowH = RowH();
    if (!rowA || !rowH)
        throw EDatabaseError(QStringLiteral("Pompa %1 nie ma wiersza w bazie pomp").arg(GetNazwa()));
    TDBPompy db(nullptr, user);
    TDataSet* userA = db.GetA();
    TTable* userH = db.OpenDetachedTable(QStringLiteral("H"));   // owned by db
    if (!userH)
        throw Exception(QStringLiteral("Brak bazy użytkownika"));
    const QString name = GetNazwa();
    if (userA->Locate(QStringLiteral("NAZWA"), {name}))
        throw EDBNameDuplError(Format(QStringLiteral("W bazie isntieje pompa o nazwie %s"), name));

    QString typeKey = rowA->FieldByName(QStringLiteral("TYP_ID"))->AsString();
    if (!typeKey.contains(u'~') && !IsUserMaker(producent_))
        typeKey = Format(QStringLiteral("%s~%s"), producent_ ? producent_->GetIdent() : QString(), typeKey);
    TTable* pumpT = db_->GetT();
    std::unique_ptr<TTable> userT(db.OpenDetachedTable(QStringLiteral("T")));

    TAppendedRows appended;
    try {
        CopyRecord(rowA, userA, true);
        appended.Add(userA);
        userA->Edit();
        userA->FieldByName(QStringLiteral("TYP_ID"))->SetAsString(typeKey);
        userA->FieldByName(QStringLiteral("H_ID"))->SetAsString(name);
        userA->Post();
        if (pumpT && pumpT->Active() && userT && !userT->Locate(QStringLiteral("TYP_ID"), {typeKey}))
            AppendCopy(pumpT, userT.get(), QStringLiteral("TYP_ID"), typeKey, appended);
        AppendCopy(rowH, userH, QStringLiteral("H_ID"), name, appended);
    } catch (...) {
        appended.Undo();
        throw;
    }
}
