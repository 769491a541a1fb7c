/*
 * Runs a SQL statement when the dataset opens and keeps the whole result in memory. SetSQL derives
 * the parameters from the text, callers fill them in, and InternalOpen passes both to
 * SqlRunner::Run and stores the rows. A record id is simply the row's position in rows_, which
 * BuildView lists and ReadValue indexes.
 */
#include "Query.h"

#include "SqlRunner.h"
#include "SqlText.h"

TQuery::TQuery(TComponent* owner) : TDataSet(owner) {}

TQuery::~TQuery() = default;

void TQuery::SetSQL(const QString& sql)
{
    if (Active())
        throw EDatabaseError(QStringLiteral("Nie można wykonać tej operacji na otwartym zbiorze danych"));
    sql_ = sql;
    std::vector<std::unique_ptr<TParam>> params;
    for (const QString& name : SqlText::ParamNames(sql)) {
        // A parameter whose name survives the change of text keeps its value, whatever its letter
        // case; a new one starts with a null value.
        const auto old = std::find_if(params_.begin(), params_.end(),
                                      [&](const auto& p) { return p->Name().compare(name, Qt::CaseInsensitive) == 0; });
        params.push_back(std::make_unique<TParam>(name));
        if (old != params_.end())
            params.back()->SetValue((*old)->Value());
    }
    params_ = std::move(params);
}

TParam* TQuery::ParamByName(const QString& name) const
{
    for (const auto& p : params_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    throw EDatabaseError(QStringLiteral("Nie znaleziono parametru '%1'").arg(name));
}

void TQuery::InternalOpen()
{
    std::vector<const TParam*> params;
    for (const auto& p : params_)
        params.push_back(p.get());
    TSqlResult result = SqlRunner::Run(databaseName_, sql_, params);
    // Run throws on a failing statement, so the old definitions are dropped only once a result
    // exists.
    FieldDefs().Clear();
    for (const TFieldDef& d : result.fields)
        FieldDefs().Add(d);
    rows_ = std::move(result.rows);
}

void TQuery::InternalClose() { rows_.clear(); }

std::vector<int> TQuery::BuildView()
{
    std::vector<int> ids(rows_.size());
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = int(i);
    return ids;
}

QVariant TQuery::ReadValue(int id, int def) const { return rows_[size_t(id)][size_t(def)]; }

int TQuery::WriteRecord(int, const std::vector<QVariant>&, const std::vector<bool>&)
{
    throw EDatabaseError(QStringLiteral("Nie można zmieniać zbioru danych tylko do odczytu"));
}

void TQuery::DeleteRecord(int)
{
    throw EDatabaseError(QStringLiteral("Nie można zmieniać zbioru danych tylko do odczytu"));
}
