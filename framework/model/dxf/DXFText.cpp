/*
 * Splits text into lines and turns them into DXF codes and numbers, and formats values back into
 * code and value line pairs. The readers share one position in the text, so a caller must take a
 * code line and its value line strictly in turn. The Try functions only report failure. The
 * wrappers around them choose the exception: EDXFError lets a caller drop one record and go on
 * with SkipToNextRecord, while EInOutError is for faults in the file structure.
 */
#include "DXFText.h"

#include "Cp1250.h"

#include <charconv>
#include <cmath>

namespace {

QString NumberErrorMessage(const QString& line)
{
    return QStringLiteral("Błąd DXF Liczba %1").arg(line);
}

// from_chars takes no '+' sign and no blanks.
QByteArray NumberText(const QString& line)
{
    QByteArray text = line.trimmed().toLatin1();
    if (text.startsWith('+'))
        text.remove(0, 1);
    return text;
}

template <class T>
bool FromChars(const QByteArray& text, T& value)
{
    if (text.isEmpty())
        return false;
    const char* end = text.constData() + text.size();
    const auto result = std::from_chars(text.constData(), end, value);
    // The whole text must be used up: "12a" fails because parsing stops at the "a". The value may
    // already hold 12 by then, so callers must test the result first.
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

QString TDXFTextIn::ReadLine()
{
    const qsizetype start = pos_;
    qsizetype end = start;
    while (end < data_.size() && data_[end] != '\n' && data_[end] != '\r')
        ++end;
    pos_ = end;
    // CR LF is passed as one line end, so it does not yield an extra empty line that would shift
    // codes against values.
    if (pos_ < data_.size() && data_[pos_] == '\r')
        ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n')
        ++pos_;
    return Cp1250::decode(data_.constData() + start, end - start);
}

void TDXFTextOut::WriteLine(const QString& line)
{
    data_ += Cp1250::encode(line);
    data_ += "\r\n";
}

void TDXFTextOut::WriteFloatValue(int code, double value)
{
    WriteStrValue(code, FormatDXFFloat(value));
}

void TDXFTextOut::WriteIntValue(int code, int value)
{
    WriteStrValue(code, QString::number(value));
}

void TDXFTextOut::WriteStrValue(int code, const QString& value)
{
    // Codes are right-aligned to three places: 0 becomes "  0" and 210 stays "210".
    WriteLine(QStringLiteral("%1").arg(code, 3));
    WriteLine(value);
}

bool TryParseDXFCode(const QString& line, int& code)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    QByteArray text = line.mid(i).toLatin1();
    if (text.startsWith('+'))
        text.remove(0, 1);
    return FromChars(text, code);
}

bool TryParseDXFFloat(const QString& line, double& value)
{
    // from_chars also accepts "inf" and "nan", which the finite test turns away.
    return FromChars(NumberText(line), value) && std::isfinite(value);
}

bool TryParseDXFInt(const QString& line, int& value)
{
    return FromChars(NumberText(line), value);
}

int ReadDXFCode(TDXFTextIn& text)
{
    const QString line = text.ReadLine();
    int code = 0;
    if (!TryParseDXFCode(line, code))
        throw EDXFError(NumberErrorMessage(line), true);
    return code;
}

double ParseDXFFloat(const QString& line)
{
    double value = 0;
    if (!TryParseDXFFloat(line, value))
        throw EDXFError(NumberErrorMessage(line), false);
    return value;
}

int ParseDXFInt(const QString& line)
{
    int value = 0;
    if (!TryParseDXFInt(line, value))
        throw EDXFError(NumberErrorMessage(line), false);
    return value;
}

bool SkipToNextRecord(TDXFTextIn& text, bool valueLinePending)
{
    if (valueLinePending)
        text.ReadLine();
    while (!text.Eof()) {
        int code = -1;
        if (TryParseDXFCode(text.ReadLine(), code) && code == 0)
            return true;
        // The value line is passed over unparsed, so a value of "0" is not mistaken for the start
        // of a record.
        text.ReadLine();
    }
    return false;
}

// A code line cut off by the end of the text ends reading quietly.
bool ReadDXFSectionCode(TDXFTextIn& text, int& code)
{
    if (text.Eof())
        return false;
    const QString line = text.ReadLine();
    if (TryParseDXFCode(line, code))
        return true;
    if (text.Eof())
        return false;
    throw EInOutError(NumberErrorMessage(line));
}

double ParseDXFSectionFloat(const QString& line)
{
    double value = 0;
    if (!TryParseDXFFloat(line, value))
        throw EInOutError(NumberErrorMessage(line));
    return value;
}

int ParseDXFSectionInt(const QString& line)
{
    int value = 0;
    if (!TryParseDXFInt(line, value))
        throw EInOutError(NumberErrorMessage(line));
    return value;
}

QString FormatDXFFloat(double value)
{
    // Whole tenths get one decimal. The product is taken in extended
    // precision, so 0.1 (not exactly a tenth in binary) gets six.
    const long double tenfold = static_cast<long double>(value) * 10;
    const int decimals = tenfold == std::trunc(tenfold) ? 1 : 6;
    return QString::number(value, 'f', decimals);
}
