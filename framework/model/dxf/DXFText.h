#pragma once
// The two-line groups of an ASCII DXF text: a code line and a value line.
// TDXFTextIn reads a whole text held in memory line by line; TDXFTextOut
// collects the groups we write. Both use code page 1250, as the makers'
// drawings do.
#include "Exception.h"

#include <QByteArray>
#include <QString>

// A code or number inside a record that cannot be read. ValueLinePending:
// raised on a code line, whose value line is still unread.
class EDXFError : public EFormatError {
public:
    EDXFError(QString message, bool valueLinePending)
        : EFormatError(std::move(message)), ValueLinePending(valueLinePending) {}
    bool ValueLinePending;
};

class TDXFTextIn {
public:
    explicit TDXFTextIn(QByteArray data) : data_(std::move(data)) {}

    bool Eof() const { return pos_ >= data_.size(); }
    // Where the next line starts; Seek goes back there to read it again.
    qsizetype Pos() const { return pos_; }
    void Seek(qsizetype pos) { pos_ = pos; }
    // The next line without its end (CR, LF or CR LF); "" at the end of text.
    QString ReadLine();

private:
    QByteArray data_;
    qsizetype pos_ = 0;
};

class TDXFTextOut {
public:
    void WriteFloatValue(int code, double value);
    void WriteIntValue(int code, int value);
    void WriteStrValue(int code, const QString& value);

    const QByteArray& Data() const { return data_; }

private:
    void WriteLine(const QString& line);

    QByteArray data_;
};

// Code lines: leading blanks, an optional sign and digits, nothing after.
bool TryParseDXFCode(const QString& line, int& code);
// Value lines: blanks around the number allowed, "." as decimal point,
// finite values only.
bool TryParseDXFFloat(const QString& line, double& value);
bool TryParseDXFInt(const QString& line, int& value);

// Inside a record a bad code or number raises EDXFError "Błąd DXF Liczba %s"
// (the record is then dropped).
int ReadDXFCode(TDXFTextIn& text);
double ParseDXFFloat(const QString& line);
int ParseDXFInt(const QString& line);

// After a broken record: passes over whole groups up to the next code 0
// line (false at the end of text); the next line is a record name.
bool SkipToNextRecord(TDXFTextIn& text, bool valueLinePending);

// Outside records, reading the structure of sections, tables and blocks,
// the same faults raise EInOutError and stop loading. False at the end of text.
bool ReadDXFSectionCode(TDXFTextIn& text, int& code);
double ParseDXFSectionFloat(const QString& line);
int ParseDXFSectionInt(const QString& line);

// The text of a number in a group: "." always, one decimal when the value
// times ten is whole (640.0, 2.5, -1.0), else six (0.333333).
QString FormatDXFFloat(double value);
