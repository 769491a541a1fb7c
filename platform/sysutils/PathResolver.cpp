/*
 * Turns a stored name into a path on disk in two stages. NormalParts first folds the name as text,
 * so a name that climbs out of the folder is refused before any directory is read. ResolvePath
 * then walks down the remaining parts, and FindEntry replaces each by the spelling found on disk.
 */
#include "PathResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

bool IsSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

bool HasDrive(const QString& name)
{
    return name.size() >= 2 && name[1] == u':' && name[0].isLetter();
}

bool IsNetworkPath(const QString& name)
{
    return name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1]);
}

[[noreturn]] void Outside(const QString& folder, const QString& name)
{
    throw EInOutError(QStringLiteral("Ścieżka %1 prowadzi poza folder %2").arg(name, folder));
}

// The parts of name with "." dropped and "x\.." folded away; a ".." that
// climbs above the start stays only when scope allows it.
QStringList NormalParts(const QString& folder, const QString& name, TPathScope scope)
{
    QStringList parts;
    QString part;
    // Runs at each separator and once after the last character; leading or doubled separators give
    // an empty part, which is dropped.
    const auto flush = [&] {
        if (part.isEmpty() || part == u'.') {
            part.clear();
            return;
        }
        // "a\..\b" folds to "b"; in "..\..\x" the second ".." has no named part to cancel, so both
        // stay or the name is refused.
        if (part != QLatin1String("..")) {
            parts.append(part);
        } else if (!parts.isEmpty() && parts.last() != QLatin1String("..")) {
            parts.removeLast();
        } else if (scope == TPathScope::AllowOutside) {
            parts.append(part);
        } else {
            Outside(folder, name);
        }
        part.clear();
    };
    for (const QChar c : name) {
        if (IsSeparator(c))
            flush();
        else
            part.append(c);
    }
    flush();
    return parts;
}

// The entry of dir named name in any letter case; empty when there is none.
QString FindEntry(const QString& dir, const QString& name)
{
    // The exact spelling wins over entries that differ only in case, and saves listing the
    // directory.
    if (QFileInfo::exists(dir + u'/' + name))
        return name;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

} // namespace

QString ResolvePath(const QString& folder, const QString& storedName, TPathScope scope)
{
    QString current = folder.isEmpty() ? QStringLiteral(".") : folder;
    QString name = storedName;
    if (HasDrive(name) || IsNetworkPath(name)) {
        if (scope == TPathScope::InsideFolder)
            Outside(folder, storedName);
        current = QStringLiteral("/");
        // "C:\Dane\x" becomes "\Dane\x", looked up from "/"; a network name keeps its server as
        // the first part.
        if (HasDrive(name))
            name.remove(0, 2);
    }
    const QStringList parts = NormalParts(folder, name, scope);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A kept ".." is a step up, not an entry to search for.
        const QString entry = parts[i] == QLatin1String("..") ? parts[i] : FindEntry(current, parts[i]);
        if (entry.isEmpty())
            return QDir::cleanPath(current + u'/' + parts.mid(i).join(u'/'));
        current += u'/' + entry;
    }
    return QDir::cleanPath(current);
}
