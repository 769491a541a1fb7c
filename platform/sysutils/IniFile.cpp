/*
 * Keeps an INI file as a list of lines, each with its text, its own line end and the place of its
 * name and value, so that lines nobody edits are written back as they were. SetBytes cuts the
 * bytes into lines, ParseLine sorts each into a kind, and Reindex maps folded section names to the
 * spans of lines under their headers. Lookups go from section to spans to a line number. Spans
 * hold plain line numbers, so an edit that adds or removes lines has to end in Reindex. Edits stay
 * in memory, and UpdateFile writes the whole text.
 */
#include "IniFile.h"
#include "SaveFile.h"

#include "Cp1250.h"
#include "SysUtils.h"
#include "TypedNumber.h"

#include <QFile>
#include <QSet>

namespace {

// Makes the key of sections_; storing and looking up must both go through it, or names that differ
// in case or outer blanks would not meet.
QString Folded(QStringView name)
{
    return name.trimmed().toString().toCaseFolded();
}

bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where part (a piece of all), trimmed, lies in all.
void Span(QStringView all, QStringView part, int& from, int& length)
{
    // part must be a view into all, because its place comes from the distance between the two data
    // pointers.
    part = part.trimmed();
    from = part.isEmpty() ? 0 : int(part.data() - all.data());
    length = int(part.size());
}

// A value never spans lines in the file.
QString OneLine(QString value)
{
    // A line break would turn the rest of the value into a line of its own at the next load.
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : fileName_(fileName)
{
    QFile file(fileName);
    // A missing file is no error and leaves the object empty; one that exists but cannot be opened
    // raises.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można otworzyć pliku %1").arg(fileName));
    SetBytes(file.readAll());
}

TIniFile::TLine TIniFile::ParseLine(QString text, QByteArray eol)
{
    TLine line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    const QStringView all(line.text);
    const QStringView t = all.trimmed();
    // The order of the tests matters: ";a=1" is a comment and "[a=1]" a header, although both
    // contain "=".
    if (t.isEmpty()) {
        line.kind = TLine::Blank;
    } else if (t.startsWith(u';')) {
        line.kind = TLine::Comment;
    } else if (t.startsWith(u'[')) {
        // A header without its ']' still opens a section, so that its keys
        // never land in the section before it.
        const qsizetype close = t.indexOf(u']');
        line.kind = TLine::Section;
        // For "[abc]" close is 4, so three characters from 1 on make the name. Text after the "]"
        // is not part of it but stays in the line.
        Span(all, close < 0 ? t.mid(1) : t.mid(1, close - 1), line.nameFrom, line.nameLength);
    } else if (const qsizetype eq = t.indexOf(u'='); eq > 0) {
        line.kind = TLine::Key;
        Span(all, t.left(eq), line.nameFrom, line.nameLength);
        // Only the first "=" parts the line: "a=b=c" is the key a with the value b=c.
        Span(all, t.mid(eq + 1), line.valueFrom, line.valueLength);
        if (line.nameLength == 0)
            line.kind = TLine::Malformed;
    } else {
        line.kind = TLine::Malformed;
    }
    return line;
}

void TIniFile::SetBytes(const QByteArray& bytes)
{
    // Every line shares one of these instead of holding its own copy.
    static const QByteArray kCrLf("\r\n"), kLf("\n");
    // The old lines may point into the old text_, so they have to go before it is replaced.
    lines_.clear();
    text_ = Cp1250::decode(bytes);   // one character a byte, so the offsets are the same
    lines_.reserve(size_t(bytes.count('\n')) + 1);
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        const qsizetype stop = lf < 0 ? bytes.size() : lf;
        // Testing lf > start keeps the look back inside this line. A "\r" without "\n" stays part
        // of the text.
        const bool crlf = lf > start && bytes[lf - 1] == '\r';
        const qsizetype textEnd = crlf ? stop - 1 : stop;
        // A last line without a line end keeps an empty one, so that Bytes does not add any.
        const QByteArray eol = lf < 0 ? QByteArray() : crlf ? kCrLf : kLf;
        // fromRawData copies nothing: the line reads the buffer of text_, which must stay
        // unchanged as long as such lines exist.
        lines_.push_back(ParseLine(QString::fromRawData(text_.constData() + start, textEnd - start), eol));
        start = lf < 0 ? bytes.size() : lf + 1;
    }
    Reindex();
}

QByteArray TIniFile::Bytes() const
{
    QByteArray out;
    for (const TLine& line : lines_)
        out += Cp1250::encode(line.text) + line.eol;
    return out;
}

// A header that repeats a name adds another span to it, so lookups cover all of them in file
// order. Lines before the first header belong to no section.
void TIniFile::Reindex()
{
    sections_.clear();
    std::vector<TSpan>* current = nullptr;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        if (lines_[i].kind != TLine::Section)
            continue;
        // The open span reached to the end of the file and now ends at this header. It is closed
        // before the next access to sections_, so current is never used across an insertion.
        if (current)
            current->back().end = i;
        current = &sections_[Folded(lines_[i].Name())];
        current->push_back({i, static_cast<int>(lines_.size())});
    }
}

// The pointer leads into sections_ and must not be used after a Reindex.
const std::vector<TIniFile::TSpan>* TIniFile::Spans(const QString& section) const
{
    const auto it = sections_.constFind(Folded(section));
    return it == sections_.constEnd() ? nullptr : &it.value();
}

// Of several equal keys the first in the file wins; -1 means none.
int TIniFile::FindKey(const QString& section, const QString& key) const
{
    const auto* spans = Spans(section);
    if (!spans)
        return -1;
    const QString k = key.trimmed();
    for (const TSpan& span : *spans)
        for (int i = span.header + 1; i < span.end; ++i)
            if (lines_[i].kind == TLine::Key && SameName(lines_[i].Name(), k))
                return i;
    return -1;
}

std::optional<QStringView> TIniFile::FindValue(const QString& section, const QString& key) const
{
    const int i = FindKey(section, key);
    return i < 0 ? std::nullopt : std::optional(lines_[i].Value());
}

// def stands for a missing key only: "a=" gives an empty text.
QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const auto value = FindValue(section, key);
    return value ? value->toString() : def;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const auto value = FindValue(section, key);
    return value ? StrToIntDef(value->toString(), def) : def;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const
{
    const auto found = FindValue(section, key);
    if (!found)
        return def;
    const QString text = found->toString();
    double value = 0;
    return TryStrToFloatTyped(text, value) ? value : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    // Any integer other than 0 reads as true.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

QByteArray TIniFile::NewEol() const
{
    // Added lines take the first line end found in the file, and CR LF when it has none.
    for (const TLine& line : lines_)
        if (!line.eol.isEmpty())
            return line.eol;
    return QByteArrayLiteral("\r\n");
}

void TIniFile::InsertLine(int index, const QString& text)
{
    // A last line without a line end must get one first, or "a=1" and a new "b=2" would be written
    // as a=1b=2.
    if (index > 0 && lines_[index - 1].eol.isEmpty())
        lines_[index - 1].eol = NewEol();
    lines_.insert(lines_.begin() + index, ParseLine(text, NewEol()));
    Reindex();
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // Trimmed because ParseLine trims too; otherwise a value with outer blanks would differ from
    // the stored one at each write.
    const QString v = OneLine(value).trimmed();
    if (const int i = FindKey(section, key); i >= 0) {
        TLine* line = &lines_[i];
        if (line->Value() == v)
            return;
        // Keep the key and the blanks around "=" as they were.
        const qsizetype eq = line->text.indexOf(u'=');
        qsizetype valueStart = eq + 1;
        // Writing 2 to "a = 1" gives "a = 2". With no old value the blanks are not skipped, and
        // the new one comes right after the "=".
        while (valueStart < line->text.size() && line->text[valueStart].isSpace() && line->valueLength > 0)
            ++valueStart;
        *line = ParseLine(line->text.left(valueStart) + v, line->eol);
        // The line keeps its number and is still a key, so the spans hold without Reindex.
        return;
    }
    const QString newLine = key.trimmed() + u'=' + v;
    if (const auto* spans = Spans(section)) {
        // A new key goes into the first span of the name, after its last key or malformed line, so
        // that blank lines and comments at the end of the section stay below it.
        const TSpan& span = spans->front();
        int at = span.header + 1;
        for (int i = span.header + 1; i < span.end; ++i)
            if (lines_[i].kind == TLine::Key || lines_[i].kind == TLine::Malformed)
                at = i + 1;
        InsertLine(at, newLine);
        return;
    }
    int at = static_cast<int>(lines_.size());
    // A blank line parts the new section from the text before it, unless the file is empty or
    // already ends in one.
    if (at > 0 && lines_.back().kind != TLine::Blank)
        InsertLine(at++, QString());
    InsertLine(at++, u'[' + section.trimmed() + u']');
    InsertLine(at, newLine);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    // Invariant settings keep the decimal separator in the file independent of the user's locale.
    WriteString(section, key, FloatToStr(value, InvariantFormatSettings()));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const auto* spans = Spans(section))
        for (const TSpan& span : *spans)
            for (int i = span.header + 1; i < span.end; ++i)
                if (lines_[i].kind == TLine::Key)
                    keys.append(lines_[i].Name().toString());
    return keys;
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    QSet<QString> seen;
    // A repeated section is listed once, in the spelling of its first header.
    for (const TLine& line : lines_)
        if (line.kind == TLine::Section && !seen.contains(Folded(line.Name()))) {
            seen.insert(Folded(line.Name()));
            names.append(line.Name().toString());
        }
    return names;
}

QStringList TIniFile::ReadSectionValues(const QString& section) const
{
    QStringList values;
    for (const QString& key : ReadSection(section))
        values.append(key + u'=' + ReadString(section, key, QString()));
    return values;
}

bool TIniFile::SectionExists(const QString& section) const
{
    // A header without any key below it does not count as a section here.
    return !ReadSection(section).isEmpty();
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return FindKey(section, key) >= 0;
}

void TIniFile::EraseSection(const QString& section)
{
    const auto* spans = Spans(section);
    if (!spans)
        return;
    const std::vector<TSpan> copy = *spans;
    // Going from the last span to the first keeps the line numbers of those still to be erased
    // right. Each header goes with its lines.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        lines_.erase(lines_.begin() + it->header, lines_.begin() + it->end);
    Reindex();
}

void TIniFile::DeleteKey(const QString& section, const QString& key)
{
    const auto* spans = Spans(section);
    if (!spans)
        return;
    const QString k = key.trimmed();
    const std::vector<TSpan> copy = *spans;
    // Removes every line with this key in all spans; if one stayed, FindKey would find it next.
    // Going backwards keeps the remaining line numbers valid until Reindex.
    for (auto span = copy.rbegin(); span != copy.rend(); ++span)
        for (int i = span->end - 1; i > span->header; --i)
            if (lines_[i].kind == TLine::Key && SameName(lines_[i].Name(), k))
                lines_.erase(lines_.begin() + i);
    Reindex();
}

void TIniFile::UpdateFile() const
{
    SaveFileBytes(fileName_, Bytes());
}
