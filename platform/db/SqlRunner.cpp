/*
 * Answers a query by copying the dBase files it names into a private SQLite database and running
 * it there. Run loads each table name once, prepares the statement with its table names quoted,
 * binds the parameters and reads the rows. DeclType and FieldOfColumn are two ends of one
 * agreement: the column type that LoadTable declares is the text from which the result's field
 * type is recovered. SQLite errors are thrown as EDatabaseError, and TDb and TStmt release the
 * handles on the way out.
 */
#include "SqlRunner.h"

#include "DbfFile.h"
#include "Query.h"
#include "SqlText.h"
#include "Table.h"

#include <QDate>
#include <QSet>
#include <sqlite3.h>

namespace {

struct TDb {
    sqlite3* db = nullptr;
    ~TDb() { sqlite3_close(db); }
};

// Declare it after the TDb it belongs to: sqlite3_close refuses to close a connection with
// unfinalized statements, and destructors run in reverse order of declaration.
struct TStmt {
    sqlite3_stmt* s = nullptr;
    ~TStmt() { sqlite3_finalize(s); }
};

[[noreturn]] void Fail(sqlite3* db, const QString& statement)
{
    // sqlite3_errmsg describes the latest failed call on db, so this must run before another
    // SQLite call replaces the message.
    throw EDatabaseError(QStringLiteral("Błąd zapytania SQL: %1\n%2")
                             .arg(QString::fromUtf8(sqlite3_errmsg(db)), statement));
}

QString Quoted(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

void Prepare(sqlite3* db, const QString& sql, TStmt& stmt)
{
    if (sqlite3_prepare16_v2(db, sql.utf16(), -1, &stmt.s, nullptr) != SQLITE_OK)
        Fail(db, sql);
}

void Exec(sqlite3* db, const QString& sql)
{
    TStmt stmt;
    Prepare(db, sql, stmt);
    if (sqlite3_step(stmt.s) != SQLITE_DONE)
        Fail(db, sql);
}

QString DeclType(const TDbfFieldDesc& f)
{
    switch (f.type) {
    case 'C': return QStringLiteral("VARCHAR(%1)").arg(f.length);
    // Nine characters hold at most 999999999, which fits a 32-bit int; from length 10 on the
    // column is BIGINT. FieldOfColumn matches these names literally, so the two must change
    // together.
    case 'N': return f.decimals > 0 ? QStringLiteral("DOUBLE") : (f.length <= 9 ? QStringLiteral("INTEGER") : QStringLiteral("BIGINT"));
    case 'F': return QStringLiteral("DOUBLE");
    case 'L': return QStringLiteral("BOOLEAN");
    case 'D': return QStringLiteral("DATE");
    default: return QStringLiteral("MEMO");
    }
}

void Bind(sqlite3* db, sqlite3_stmt* s, int at, const QVariant& v)
{
    int rc = SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::UnknownType: rc = sqlite3_bind_null(s, at); break;
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt:
        rc = sqlite3_bind_int64(s, at, v.toLongLong()); break;
    case QMetaType::Double: case QMetaType::Float: rc = sqlite3_bind_double(s, at, v.toDouble()); break;
    case QMetaType::QDate: {
        // SQLite has no date type. ISO text such as 2024-03-05 compares in date order, and
        // ColumnValue parses the same format back.
        const QString text = v.toDate().toString(Qt::ISODate);
        // The length is in bytes, two per UTF-16 unit, and SQLITE_TRANSIENT makes SQLite copy the
        // text, which dies at the end of this block.
        rc = sqlite3_bind_text16(s, at, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        rc = sqlite3_bind_blob(s, at, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QString text = v.toString();
        rc = sqlite3_bind_text16(s, at, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    }
    }
    if (rc != SQLITE_OK)
        Fail(db, QStringLiteral("bind"));
}

void LoadTable(sqlite3* db, const QString& name, const QString& path)
{
    const TDbfFile file(path);
    QStringList columns, marks;
    for (const TDbfFieldDesc& f : file.Fields()) {
        columns << Quoted(f.name) + u' ' + DeclType(f);
        marks << QStringLiteral("?");
    }
    Exec(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(Quoted(name), columns.join(u',')));
    TStmt insert;
    Prepare(db, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(Quoted(name), marks.join(u',')), insert);
    const int n = int(file.Fields().size());
    for (int rec = 0; rec < file.RecordCount(); ++rec) {
        if (file.IsDeleted(rec))
            continue;
        for (int f = 0; f < n; ++f)
            Bind(db, insert.s, f + 1, file.Value(rec, f));
        if (sqlite3_step(insert.s) != SQLITE_DONE)
            Fail(db, path);
        // A stepped statement refuses new bindings until it is reset.
        sqlite3_reset(insert.s);
    }
}

TFieldDef FieldOfColumn(sqlite3_stmt* s, int col)
{
    TFieldDef d;
    d.Name = QString::fromUtf8(sqlite3_column_name(s, col));
    // SQLite reports a declared type only for a column taken straight from a table. For an
    // expression such as COUNT(*) the text is empty, no branch matches, and the type is left for
    // Run to settle.
    const QString decl = QString::fromUtf8(sqlite3_column_decltype(s, col)).toUpper();
    if (decl.startsWith(QStringLiteral("VARCHAR("))) {
        d.DataType = ftString;
        // VARCHAR(20) loses its first 8 characters and the closing bracket, leaving 20.
        d.Size = decl.mid(8).chopped(1).toInt();
    } else if (decl == QStringLiteral("INTEGER")) {
        d.DataType = ftInteger;
    } else if (decl == QStringLiteral("BIGINT")) {
        d.DataType = ftLargeint;
    } else if (decl == QStringLiteral("DOUBLE")) {
        d.DataType = ftFloat;
    } else if (decl == QStringLiteral("BOOLEAN")) {
        d.DataType = ftBoolean;
    } else if (decl == QStringLiteral("DATE")) {
        d.DataType = ftDate;
    } else if (decl == QStringLiteral("MEMO")) {
        d.DataType = ftMemo;
    }
    return d;
}

QVariant ColumnValue(sqlite3_stmt* s, int col, TFieldType type)
{
    // Asked before the value is read, because a converting read makes the reported type undefined.
    const int kind = sqlite3_column_type(s, col);
    if (kind == SQLITE_NULL)
        return {};
    const auto text = [&] {
        return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_text16(s, col)),
                                  sqlite3_column_bytes16(s, col) / 2);
    };
    switch (type) {
    case ftString: case ftMemo: return text();
    case ftInteger: return sqlite3_column_int(s, col);
    case ftLargeint: return qlonglong(sqlite3_column_int64(s, col));
    case ftFloat: return sqlite3_column_double(s, col);
    case ftBoolean: return sqlite3_column_int(s, col) != 0;
    case ftDate: return QDate::fromString(text(), Qt::ISODate);
    default: break;
    }
    switch (kind) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(s, col));
    case SQLITE_FLOAT: return sqlite3_column_double(s, col);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, col)), sqlite3_column_bytes(s, col));
    default: return text();
    }
}

// A computed column takes the type of its first value.
void TypeComputedColumn(TFieldDef& d, size_t col, std::vector<std::vector<QVariant>>& rows)
{
    // Nulls are passed over; a column without a value, or a result without rows, becomes ftString.
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return !r[col].isNull(); });
    const int kind = first == rows.end() ? QMetaType::QString : (*first)[col].typeId();
    d.DataType = kind == QMetaType::LongLong ? ftLargeint
                 : kind == QMetaType::Double ? ftFloat
                 : kind == QMetaType::QByteArray ? ftBlob : ftString;
}

void UniqueNames(std::vector<TFieldDef>& fields)
{
    QSet<QString> seen;
    for (TFieldDef& d : fields) {
        QString name = d.Name;
        // Names are compared without case: NAME, name, NAME become NAME, name_1, NAME_2.
        for (int n = 1; seen.contains(name.toUpper()); ++n)
            name = d.Name + QStringLiteral("_%1").arg(n);
        d.Name = name;
        seen.insert(name.toUpper());
    }
}

} // namespace

TSqlResult SqlRunner::Run(const QString& folder, const QString& sql, const std::vector<const TParam*>& params)
{
    TDb db;
    if (sqlite3_open(":memory:", &db.db) != SQLITE_OK)
        Fail(db.db, sql);
    const auto refs = SqlText::TableRefs(sql);
    QSet<QString> loaded;
    // One transaction around the loading spares SQLite a commit for each inserted record.
    Exec(db.db, QStringLiteral("BEGIN"));
    for (const auto& ref : refs) {
        // SQLite table names ignore case, so a second CREATE TABLE for the same name would fail.
        if (loaded.contains(ref.name.toUpper()))
            continue;
        TTable locator;
        locator.SetDatabaseName(folder);
        locator.SetTableName(ref.name);
        LoadTable(db.db, ref.name, locator.FileName());
        loaded.insert(ref.name.toUpper());
    }
    Exec(db.db, QStringLiteral("COMMIT"));

    const QString statement = SqlText::QuoteTableRefs(sql, refs);
    TStmt stmt;
    Prepare(db.db, statement, stmt);
    // SQLite counts the colon as part of the name. Index 0 means the statement has no such
    // parameter, and the value is skipped.
    for (const TParam* p : params)
        if (const int at = sqlite3_bind_parameter_index(stmt.s, (u':' + p->Name()).toUtf8().constData()); at > 0)
            Bind(db.db, stmt.s, at, p->Value());

    TSqlResult result;
    const int columns = sqlite3_column_count(stmt.s);
    for (int c = 0; c < columns; ++c)
        result.fields.push_back(FieldOfColumn(stmt.s, c));
    int rc;
    while ((rc = sqlite3_step(stmt.s)) == SQLITE_ROW) {
        auto row = std::vector<QVariant>(size_t(columns));
        for (int c = 0; c < columns; ++c)
            row[size_t(c)] = ColumnValue(stmt.s, c, result.fields[size_t(c)].DataType);
        result.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        Fail(db.db, statement);
    // Done after the last row, since the first value that is not null may come late.
    for (size_t c = 0; c < result.fields.size(); ++c)
        if (result.fields[c].DataType == ftUnknown)
            TypeComputedColumn(result.fields[c], c, result.rows);
    UniqueNames(result.fields);
    return result;
}
