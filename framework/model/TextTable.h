#pragma once
// Numbered texts of the loaded language, read from a language file
// "<code>.lng" (code page 1250) in the program folder.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TTextTable {
public:
    static constexpr int SlotCount = 32768; // numbers 1..32767; slot 0 unused

    // Empty when n is 0, outside the table or holds no text.
    QString Get(int n) const;
    void Set(int n, const QString& text);
    void Clear(int n);

    // Adds the entries of a language file's text to the table; a later
    // entry for the same number replaces the earlier one, an empty one
    // clears it. Damaged entries are skipped.
    void LoadFromText(const QString& text);
    // EInOutError when the file cannot be read.
    void LoadFromFile(const QString& fileName);

    QString Language; // upper case

private:
    std::array<std::optional<QString>, SlotCount> texts_;
};

// The program-wide table, empty until a language is loaded.
TTextTable& TextTable();

QString GetLngText(quint16 n);
// Keeps the code in upper case; loads ProgramDir + code + ".lng" (any
// letter case) when it exists. No file, or one that cannot be read: nothing
// is loaded and nothing is reported.
void LoadLanguage(const QString& code);
QString GetLanguage();
// One line per language file of the program folder: "<name up to its first
// point> <language name>".
void ListLanguages(QStringList& strings);
