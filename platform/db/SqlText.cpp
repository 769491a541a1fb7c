/*
 * Finds table names and parameters in a statement with a small tokenizer instead of a full SQL
 * parser. Tokens cuts the text into pieces that remember their position; TableRefs and ParamNames
 * pick from them, and QuoteTableRefs uses the positions to rewrite the text. Positions are valid
 * only for the very string they were taken from, so TableRefs and QuoteTableRefs must be given the
 * same sql.
 */
#include "SqlText.h"

namespace SqlText {
namespace {

enum class TKind { Word, Quoted, Literal, Param, Symbol };

struct TToken {
    TKind kind;
    QString text;    // without quotes for Quoted
    qsizetype start;
    qsizetype length;
};

bool IsWordChar(QChar c)
{
    // Dots, slashes, backslashes and tildes count, so that a bare path such as dane\klient.dbf
    // stays one word.
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$' || c == u'\\' || c == u'/' || c == u'~';
}

// The end of a quoted run starting at i (a doubled quote stays inside).
qsizetype QuotedEnd(const QString& sql, qsizetype i)
{
    const QChar q = sql[i];
    for (qsizetype j = i + 1; j < sql.size(); ++j) {
        if (sql[j] != q)
            continue;
        if (j + 1 < sql.size() && sql[j + 1] == q) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return sql.size();
}

std::vector<TToken> Tokens(const QString& sql)
{
    std::vector<TToken> out;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"' || c == u'[') {
            // Without a closing bracket indexOf gives -1, and the token is the single [ with empty
            // text.
            const qsizetype end = c == u'[' ? std::max(sql.indexOf(u']', i) + 1, qsizetype(i + 1)) : QuotedEnd(sql, i);
            const TKind kind = c == u'\'' ? TKind::Literal : TKind::Quoted;
            out.push_back({kind, sql.mid(i + 1, std::max<qsizetype>(0, end - i - 2)), i, end - i});
            i = end > i ? end : sql.size();
        } else if (c == u':' && i + 1 < sql.size() && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            // The colon must be followed by a letter or underscore, so the one in 12:30 is a plain
            // symbol.
            qsizetype j = i + 1;
            while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
                ++j;
            out.push_back({TKind::Param, sql.mid(i + 1, j - i - 1), i, j - i});
            i = j;
        } else if (IsWordChar(c)) {
            qsizetype j = i;
            while (j < sql.size() && IsWordChar(sql[j]))
                ++j;
            out.push_back({TKind::Word, sql.mid(i, j - i), i, j - i});
            i = j;
        } else {
            out.push_back({TKind::Symbol, QString(c), i, 1});
            ++i;
        }
    }
    return out;
}

bool IsKeyword(const TToken& t, const char* word)
{
    return t.kind == TKind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool EndsFromList(const TToken& t)
{
    static const char* const stops[] = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "JOIN", "INNER", "LEFT",
                                        "RIGHT", "FULL", "OUTER", "CROSS", "ON", "LIMIT", "NATURAL"};
    // An opening parenthesis ends the list as well; the FROM inside a subquery is then found by
    // the outer loop of TableRefs.
    if (t.kind == TKind::Symbol)
        return t.text != QStringLiteral(",");
    for (const char* s : stops)
        if (IsKeyword(t, s))
            return true;
    return false;
}

} // namespace

std::vector<TTableRef> TableRefs(const QString& sql)
{
    const std::vector<TToken> tokens = Tokens(sql);
    std::vector<TTableRef> refs;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const bool from = IsKeyword(tokens[i], "FROM");
        if (!from && !IsKeyword(tokens[i], "JOIN"))
            continue;
        // In FROM a x, b y the words a and b are taken; x and y are aliases, since each word
        // clears the flag and the comma sets it.
        bool expectTable = true;
        for (size_t j = i + 1; j < tokens.size() && !EndsFromList(tokens[j]); ++j) {
            const TToken& t = tokens[j];
            if (t.kind == TKind::Symbol) {   // a comma: the next one is a table again
                expectTable = from;
                continue;
            }
            if (expectTable && (t.kind == TKind::Word || t.kind == TKind::Quoted))
                refs.push_back({t.text, t.start, t.length});
            expectTable = false;
        }
    }
    return refs;
}

QStringList ParamNames(const QString& sql)
{
    QStringList names;
    for (const TToken& t : Tokens(sql))
        if (t.kind == TKind::Param && !names.contains(t.text, Qt::CaseInsensitive))
            names.append(t.text);
    return names;
}

QString QuoteTableRefs(const QString& sql, const std::vector<TTableRef>& refs)
{
    QString out = sql;
    // From last to first, because each pair of quotes shifts what follows. In SELECT * FROM a.dbf,
    // b.dbf the names start at 14 and 21; quoting a.dbf first would move b.dbf to 23.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        QString quoted = it->name;
        quoted.replace(u'"', QStringLiteral("\"\""));
        out.replace(it->start, it->length, u'"' + quoted + u'"');
    }
    return out;
}

} // namespace SqlText
