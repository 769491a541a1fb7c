/*
 * Small helpers for strings, command switches, percent placeholders, mounted discs and temporary
 * or renamed files. They are independent functions that keep no state between calls. The trimming,
 * cutting and searching functions at the top serve as building blocks for the switch readers
 * further down. Placeholder expansion is the one job with working state, held in an object that
 * lives for a single call.
 */
#include "zx_sys.h"

#include "SysUtils.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <optional>

QString StrTrimSpaces(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first] == u' ')
        ++first;
    while (last > first && s[last - 1] == u' ')
        --last;
    return s.mid(first, last - first);
}

QString StrPadLeft(const QString& s, int n, QChar c)
{
    // The result has exactly n characters, so longer text loses its right end even though padding
    // goes on the left: "abc" with n = 2 gives "ab". A negative n counts as 0.
    if (s.size() >= n)
        return s.left(qMax(n, 0));
    return QString(n - s.size(), c) + s;
}

QString StrPadRight(const QString& s, int n, QChar c)
{
    if (s.size() >= n)
        return s.left(qMax(n, 0));
    return s + QString(n - s.size(), c);
}

QString StrRepeat(const QString& s, int count)
{
    return count <= 0 ? QString() : s.repeated(count);
}

QString StrLeft(const QString& s, int n)
{
    // A negative n counts from the end, with -1 meaning the whole text: for "abcd", -2 gives -2 +
    // 4 + 1 = 3 characters, "abc".
    const qsizetype count = n < 0 ? n + s.size() + 1 : n;
    return count <= 0 ? QString() : s.left(count);
}

QString StrRight(const QString& s, int n)
{
    if (n >= 0)
        return s.right(n);
    // A negative n is a start position counted from 1: for "abcd", -2 gives "bcd". Positions past
    // the end give an empty text. Widening to 64 bits before negating keeps the smallest int from
    // overflowing.
    return s.mid(qMin<qsizetype>(-qint64(n), s.size() + 1) - 1);
}

QString StrCutRight(const QString& s, int n)
{
    return n <= 0 ? s : s.left(qMax<qsizetype>(s.size() - n, 0));
}

QString StrCutLeft(const QString& s, int n)
{
    return n <= 0 ? s : s.mid(qMin<qsizetype>(n, s.size()));
}

QString StrUpCase(const QString& s)
{
    QString out = s;
    // Only a to z change; accented letters stay as they are.
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

QString StrBefore(const QString& sub, const QString& s)
{
    // An empty sub counts as not found, where indexOf would report position 0. StrBefore then
    // returns all of s and StrAfter nothing.
    const qsizetype at = sub.isEmpty() ? -1 : s.indexOf(sub);
    return at < 0 ? s : s.left(at);
}

QString StrAfter(const QString& sub, const QString& s)
{
    const qsizetype at = sub.isEmpty() ? -1 : s.indexOf(sub);
    return at < 0 ? QString() : s.mid(at + sub.size());
}

bool StrStartsWith(const QString& prefix, const QString& s)
{
    return s.startsWith(prefix);
}

bool IsDigitChar(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlankChar(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}

bool StrIsDigits(const QString& s)
{
    const QString t = StrTrimSpaces(s);
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), IsDigitChar);
}

bool StrInDelimList(const QString& item, const QString& list, const QString& sep)
{
    // The list needs the separator at both ends as well: "b" is found in ";a;b;" but not in "a;b".
    return list.contains(sep + item + sep);
}

namespace {

// The text after "/name=", or nothing when the key does not occur.
std::optional<QString> SwitchValue(const QString& params, const QString& name)
{
    const QString key = u'/' + name + u'=';
    const qsizetype at = params.indexOf(key);
    if (at < 0)
        return std::nullopt;
    return StrTrimSpaces(params.mid(at + key.size()));
}

} // namespace

QString GetSwitchStr(const QString& params, const QString& name, const QString& def)
{
    const auto value = SwitchValue(params, name);
    if (!value)
        return def;
    // A quoted value may contain spaces and runs to the next quote, or to the end of the text if
    // there is none. An unquoted one stops at the first space.
    if (value->startsWith(u'"'))
        return StrBefore(QStringLiteral("\""), value->mid(1));
    return StrBefore(QStringLiteral(" "), *value);
}

int GetSwitchInt(const QString& params, const QString& name, int def)
{
    const auto value = SwitchValue(params, name);
    return value ? StrToIntDef(StrBefore(QStringLiteral(" "), *value), def) : def;
}

namespace {

class TPercentExpander {
public:
    TPercentExpander(const QStringList& names, const QStringList& values) : names_(names), values_(values) {}

    QString Expand(const QString& tmpl)
    {
        QString out;
        qsizetype i = 0;
        while (i < tmpl.size()) {
            if (tmpl[i] != u'%') {
                out += tmpl[i++];
                continue;
            }
            qsizetype end = tmpl.indexOf(u'%', i + 1);
            if (end < 0)
                end = tmpl.size();
            out += Value(tmpl.mid(i + 1, end - i - 1));
            // A name without its closing percent sign runs to the end of the text; i then passes
            // the size and the loop ends.
            i = end + 1;
        }
        return out;
    }

private:
    QString Value(const QString& name)
    {
        // A name that is not listed, or has no value at its index, comes out as the bare name
        // without percent signs.
        const qsizetype index = names_.indexOf(name);
        if (index < 0 || index >= values_.size())
            return name;
        if (const auto it = expanded_.constFind(index); it != expanded_.constEnd())
            return it.value();
        const QString& raw = values_[index];
        // A value met again while it is being expanded is taken as written,
        // so names that refer to one another in a cycle still end.
        if (!raw.contains(u'%') || busy_.contains(index))
            return raw;
        // With A = "%B%" and B = "x%A%", expanding A goes into B, meets A again while it is busy
        // and takes its raw "%B%". The result is "x%B%".
        busy_.insert(index);
        const QString value = Expand(raw);
        busy_.remove(index);
        expanded_.insert(index, value);
        return value;
    }

    // The lists are held by reference, so they must outlive the expander and stay unchanged while
    // it works, as the results are kept by index.
    const QStringList& names_;
    const QStringList& values_;
    QHash<qsizetype, QString> expanded_;
    QSet<qsizetype> busy_;
};

} // namespace

QString ExpandPercentVars(const QString& tmpl, const QStringList& names, const QStringList& values)
{
    return TPercentExpander(names, values).Expand(tmpl);
}

QString GetCDRomDrives()
{
    QStringList roots;
    // Discs are recognised by file system type, so a drive with no mounted disc is not listed.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QByteArray type = volume.fileSystemType().toLower();
        if (type == "iso9660" || type == "udf")
            roots.append(volume.rootPath());
    }
    roots.sort();
    return roots.join(u';');
}

void GetExeVersion(int& major, int& minor, int& release, int& build)
{
    const QStringList parts = QStringLiteral(TARSIL_VERSION).split(u'.');
    // Missing or non-numeric parts give 0: "2.1" is reported as 2, 1, 0, 0.
    const auto part = [&](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    major = part(0);
    minor = part(1);
    release = part(2);
    build = part(3);
}

QString GetTempDir()
{
    return QDir::tempPath() + u'/';
}

QString CreateTempFileName(const QString& prefix, const QString& dir)
{
    const QString folder = dir.isEmpty() ? QDir::tempPath() : dir;
    QTemporaryFile file(QDir(folder).filePath(prefix + QStringLiteral("XXXXXX.tmp")));
    // Without this the file would be deleted when the object goes out of scope. The caller gets
    // the name of an existing empty file and has to remove it.
    file.setAutoRemove(false);
    if (!file.open())
        throw EInOutError(QStringLiteral("Nie można utworzyć pliku tymczasowego w %1").arg(folder));
    return file.fileName();
}

// Path separators are replaced too, so pass a bare name and not a path: "a/b?.txt" becomes
// "a_b_.txt".
QString SafeFileName(const QString& name)
{
    static const QString unsafe = QStringLiteral("\"'*,./<>?\\");
    QString safe = name;
    for (QChar& c : safe)
        if (unsafe.contains(c))
            c = u'_';
    return safe;
}

QString RenameFileExt(const QString& fileName, const QString& newExt)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot counts as the start of the extension only after the last separator: "a.b/file" with
    // "txt" becomes "a.b/file.txt".
    const qsizetype sep = qMax(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u'/'));
    const QString base = dot > sep ? fileName.left(dot) : fileName;
    // A name that is nothing but an extension, such as ".txt", leaves no base, so nothing is
    // renamed.
    if (base.isEmpty())
        return {};
    const QString newName = newExt.startsWith(u'.') ? base + newExt : base + u'.' + newExt;
    QFile::rename(fileName, newName);
    return newName;
}
