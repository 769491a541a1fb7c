/*
 * Fills and serves a fixed table of numbered texts. LoadLanguage turns a code into a path, the
 * file's bytes are decoded from code page 1250, and a one-pass parser stores the entries through
 * Set; Get and GetLngText read them back by number. The free functions share one table, while a
 * TTextTable made elsewhere stands by itself. Loading only adds or replaces, so texts of an
 * earlier language stay where the new file has no entry.
 */
#include "TextTable.h"

#include "Cp1250.h"
#include "Exception.h"
#include "PathResolver.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Begins with '#', so LngParser passes over the marker line as a comment and only LanguageName
// looks at it.
const QString LngMarker = QStringLiteral("#[.lng file]");

// Reads a language file's text character by character, as its format is
// defined: entries ":<number> ...;<text>", comments "#...", anything else
// skipped one character at a time.
class LngParser {
public:
    LngParser(const QString& text, TTextTable& table) : s_(text), table_(table) {}

    void Run()
    {
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (c == u'#')
                SkipLine();
            else if (c == u':')
                Entry();
            else
                ++pos_;
        }
    }

private:
    void SkipLine()
    {
        while (pos_ < s_.size() && s_[pos_] != u'\n')
            ++pos_;
    }

    // For ":12 abc;Pump" the number is 12, "abc" is dropped and slot 12 gets "Pump".
    void Entry()
    {
        ++pos_; // the colon
        while (pos_ < s_.size() && (s_[pos_] == u' ' || s_[pos_] == u'\t'))
            ++pos_;
        const qsizetype start = pos_;
        // Six digits at most keep toInt within int: ":1234567;x" gives 123456, which the range
        // test below then drops.
        while (pos_ < s_.size() && s_[pos_] >= u'0' && s_[pos_] <= u'9' && pos_ - start < 6)
            ++pos_;
        if (pos_ == start)
            return; // no number: the colon alone is skipped
        const int n = s_.mid(start, pos_ - start).toInt();
        while (pos_ < s_.size() && s_[pos_] != u';')
            ++pos_;
        if (pos_ < s_.size())
            ++pos_; // the semicolon
        const qsizetype textStart = pos_;
        SkipLine();
        QString text = s_.mid(textStart, pos_ - textStart);
        // The file is opened without text mode, so a line ending in CR LF still carries its CR
        // here.
        if (text.endsWith(u'\r'))
            text.chop(1);
        if (n > 0 && n < TTextTable::SlotCount)
            table_.Set(n, text);
    }

    const QString& s_;
    TTextTable& table_;
    qsizetype pos_ = 0;
};

QByteArray ReadFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można odczytać pliku %1").arg(fileName));
    return f.readAll();
}

QString LanguageName(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString line = Cp1250::decode(f.readLine(4096)).trimmed();
    if (!line.startsWith(LngMarker))
        return {};
    const QString rest = line.mid(LngMarker.size());
    const qsizetype open = rest.indexOf(u'[');
    if (open < 0)
        return {};
    const qsizetype close = rest.indexOf(u']', open + 1);
    // "#[.lng file] [Polski]" gives "Polski"; without the closing bracket the rest of the line is
    // the name.
    return close < 0 ? rest.mid(open + 1) : rest.mid(open + 1, close - open - 1);
}

} // namespace

QString TTextTable::Get(int n) const
{
    if (n <= 0 || n >= SlotCount || !texts_[n])
        return {};
    return *texts_[n];
}

void TTextTable::Set(int n, const QString& text)
{
    if (n <= 0 || n >= SlotCount)
        return;
    if (text.isEmpty())
        texts_[n].reset();
    else
        texts_[n] = text;
}

void TTextTable::Clear(int n)
{
    Set(n, QString());
}

void TTextTable::LoadFromText(const QString& text)
{
    LngParser(text, *this).Run();
}

void TTextTable::LoadFromFile(const QString& fileName)
{
    LoadFromText(Cp1250::decode(ReadFile(fileName)));
}

TTextTable& TextTable()
{
    static TTextTable table;
    return table;
}

QString GetLngText(quint16 n)
{
    return TextTable().Get(n);
}

void LoadLanguage(const QString& code)
{
    // Set before the file is looked for, so GetLanguage answers with this code even when nothing
    // was loaded.
    TextTable().Language = code.toUpper();
    // A code naming no file, or a file that cannot be read, loads nothing:
    // the start-up goes on without the texts.
    try {
        const QString fileName = ResolvePath(ProgramDir, code + QStringLiteral(".lng"));
        if (QFileInfo(fileName).isFile())
            TextTable().LoadFromFile(fileName);
    } catch (const Exception&) {
    }
}

QString GetLanguage()
{
    return TextTable().Language;
}

void ListLanguages(QStringList& strings)
{
    strings.clear();
    QDir dir(ProgramDir);
    const QStringList files = dir.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : files) {
        // "pl.v2.lng" is listed under "pl". A file without the marker line has an empty language
        // name, which leaves the entry ending in a space.
        strings << entry.section(u'.', 0, 0) + u' ' + LanguageName(dir.filePath(entry));
    }
}
