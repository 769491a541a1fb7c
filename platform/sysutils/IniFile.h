#pragma once
// Windows INI files (code page 1250 on disk): sections and keys matched
// without regard to letter case, ';' comments, the first of duplicate keys
// wins. The file is held in memory; UpdateFile writes it back keeping every
// line that was not changed exactly as it was.
#include "Exception.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

class TIniFile {
public:
    // Reads the file when it exists; a missing file gives an empty one.
    // EInOutError when it exists but cannot be read.
    explicit TIniFile(const QString& fileName);

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // "." as in the files; "," accepted too.
    double ReadFloat(const QString& section, const QString& key, double def) const;
    // Any integer other than 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteFloat(const QString& section, const QString& key, double value);
    void WriteBool(const QString& section, const QString& key, bool value);

    QStringList ReadSection(const QString& section) const;       // keys in file order
    QStringList ReadSections() const;                            // names in file order
    QStringList ReadSectionValues(const QString& section) const; // "key=value"
    // True when the section holds at least one key.
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    // Writes through a temporary file renamed over the old one.
    void UpdateFile() const;

    // The whole contents as the file would hold them (tests, copies).
    QByteArray Bytes() const;
    void SetBytes(const QByteArray& bytes);

private:
    // The name and value are spans of the text: a catalogue description
    // holds thousands of lines, and copies of them would double its memory.
    struct TLine {
        enum Kind { Blank, Comment, Section, Key, Malformed };
        QString text;
        QByteArray eol;
        Kind kind = Blank;
        int nameFrom = 0, nameLength = 0;   // section name or key, trimmed
        int valueFrom = 0, valueLength = 0; // trimmed

        QStringView Name() const { return QStringView(text).mid(nameFrom, nameLength); }
        QStringView Value() const { return QStringView(text).mid(valueFrom, valueLength); }
    };
    struct TSpan {
        int header; // line index of "[name]"
        int end;    // first line after the section
    };

    static TLine ParseLine(QString text, QByteArray eol);
    void Reindex();
    // Spans of every section of that name, in file order.
    const std::vector<TSpan>* Spans(const QString& section) const;
    int FindKey(const QString& section, const QString& key) const; // line index or -1
    std::optional<QStringView> FindValue(const QString& section, const QString& key) const;
    QByteArray NewEol() const;
    void InsertLine(int index, const QString& text);

    QString fileName_;
    // The decoded file: the lines read from it point into it instead of
    // holding a copy each (a line that is written gets its own text).
    QString text_;
    std::vector<TLine> lines_;
    QHash<QString, std::vector<TSpan>> sections_; // case-folded name
};
