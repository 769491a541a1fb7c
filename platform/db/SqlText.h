#pragma once
// What a local SQL statement names: the tables after FROM and JOIN (file
// names, quoted or bare) and its parameters (":NAME"). Quoted strings are
// skipped; the statement is never built from values.
#include <QString>
#include <QStringList>
#include <vector>

namespace SqlText {

struct TTableRef {
    QString name;        // as written, without quotes
    qsizetype start = 0; // position of the reference in the statement
    qsizetype length = 0;
};

std::vector<TTableRef> TableRefs(const QString& sql);
QStringList ParamNames(const QString& sql);

// The statement with every table reference quoted, so that a bare file
// name with an extension names one table.
QString QuoteTableRefs(const QString& sql, const std::vector<TTableRef>& refs);

} // namespace SqlText
