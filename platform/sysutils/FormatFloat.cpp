// FormatFloat: picture masks with "0", "#", ".", ",", "E+00", quoted texts
// and up to three sections (positive; negative; zero).
#include "FloatDigits.h"
#include "SysUtils.h"

#include <QStringList>
#include <cmath>

namespace {

using namespace FloatDigits;

struct TToken {
    enum Kind { IntDigit, Point, DecDigit, Exponent, Literal } kind = Literal;
    QString text;         // literal text, or "E"/"e" of an exponent
    bool plusSign = false; // exponent: "E+" always shows a sign
    int expDigits = 0;
};

// One section of a mask: its tokens in writing order and the counts that settle how many digits
// are needed before any is written. "#,##0.0#" has intPlaces 4, minInt 1, decPlaces 2, minDec 1
// and thousands set.
struct TPicture {
    std::vector<TToken> tokens;
    int intPlaces = 0;
    int minInt = 0;  // places from the first '0' to the point
    int decPlaces = 0;
    int minDec = 0;  // places up to the last '0' after the point
    bool thousands = false;
    bool scientific = false;
};

TToken Place(TToken::Kind kind, const QString& text = QString())
{
    TToken token;
    token.kind = kind;
    token.text = text;
    return token;
}

// A ";" between quotes does not split, and the quotes stay in the text because ParsePicture needs
// them. The list holds at least one section, even for an empty mask, so sections[0] can be used
// untested.
QStringList SplitSections(const QString& mask)
{
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

void AddLiteral(TPicture& pic, const QString& text)
{
    if (!pic.tokens.empty() && pic.tokens.back().kind == TToken::Literal)
        pic.tokens.back().text += text;
    else
        pic.tokens.push_back(Place(TToken::Literal, text));
}

// Reads "E+00" at i; returns false when the letters are not an exponent.
bool ParseExponent(const QString& s, qsizetype& i, TPicture& pic)
{
    // Only the first exponent with a sign right after its letter counts. Otherwise i stays where
    // it was and the caller takes the letter as literal text.
    if (pic.scientific || i + 1 >= s.size() || (s[i + 1] != u'+' && s[i + 1] != u'-'))
        return false;
    TToken token = Place(TToken::Exponent, QString(s[i]));
    token.plusSign = s[i + 1] == u'+';
    i += 2;
    while (i < s.size() && s[i] == u'0') {
        // Zeros beyond the fourth are skipped too, or they would show as literal text after the
        // exponent.
        token.expDigits = qMin(token.expDigits + 1, 4);
        ++i;
    }
    pic.scientific = true;
    pic.tokens.push_back(token);
    return true;
}

TPicture ParsePicture(const QString& s)
{
    TPicture pic;
    bool afterPoint = false;
    int firstZero = -1;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = s.indexOf(c, i + 1);
            // A quote that is never closed runs to the end of the section.
            const qsizetype stop = end < 0 ? s.size() : end;
            AddLiteral(pic, s.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if ((c == u'E' || c == u'e') && ParseExponent(s, i, pic))
            continue;
        ++i;
        if ((c == u'0' || c == u'#') && !pic.scientific) {
            if (afterPoint) {
                ++pic.decPlaces;
                // Ends at the last "0", so a "#" in front of it must show as well: ".#0" has
                // minDec 2.
                if (c == u'0')
                    pic.minDec = pic.decPlaces;
                pic.tokens.push_back(Place(TToken::DecDigit));
            } else {
                // Only the first "0" matters, since the places after it must show even when
                // written as "#": "0#" has minInt 2.
                if (c == u'0' && firstZero < 0)
                    firstZero = pic.intPlaces;
                ++pic.intPlaces;
                pic.tokens.push_back(Place(TToken::IntDigit));
            }
        } else if (c == u'.' && !afterPoint && !pic.scientific) {
            afterPoint = true;
            pic.tokens.push_back(Place(TToken::Point));
        } else if (c == u',' && !afterPoint && !pic.scientific) {
            // Grouping holds for the whole integral part wherever the comma stands, so it leaves
            // no token.
            pic.thousands = true;
        } else {
            // A second point, a comma after the point, and places, points or commas after an
            // exponent also end here and are written as they stand.
            AddLiteral(pic, QString(c));
        }
    }
    pic.minInt = firstZero < 0 ? 0 : pic.intPlaces - firstZero;
    return pic;
}

// The digits a picture shows for |value|.
struct TShown {
    QString intDigits;
    QString decDigits;
    int exponent = 0;
    // Tells about the digits after rounding, not the value: 0.004 in "0.00" is zero. FormatFloat
    // picks the third section by it and FormatSection leaves out the minus.
    bool zero = true;
};

void TrimDecimals(TShown& shown, int minDec)
{
    // Drops only zeros in optional places: in "0.0##", 1.5 goes from "500" to "5" and 2 from "000"
    // to "0".
    qsizetype n = shown.decDigits.size();
    while (n > minDec && shown.decDigits[n - 1] == u'0')
        --n;
    shown.decDigits.truncate(n);
}

TShown ShownDigits(const TPicture& pic, double magnitude)
{
    TShown shown;
    if (pic.scientific) {
        // All places before the point are filled, and the exponent drops by their number: 12345 in
        // "00.0E+0" gives the digits 123 and Exponent 5, so the exponent is 5 - 2 = 3 and the text
        // 12.3E+3. At least one digit is asked for, even when the mask has no places.
        const int total = qMax(1, pic.intPlaces + pic.decPlaces);
        const TFloatRec rec = FloatToDecimal(magnitude, total);
        QString digits = rec.Digits;
        while (digits.size() < total)
            digits.append(u'0');
        shown.zero = rec.Digits.isEmpty();
        shown.exponent = shown.zero ? 0 : rec.Exponent - pic.intPlaces;
        shown.intDigits = digits.left(pic.intPlaces);
        shown.decDigits = digits.mid(pic.intPlaces, pic.decPlaces);
    } else {
        const TFloatRec rec = FloatToDecimal(magnitude, kMaxDigits, pic.decPlaces);
        shown.zero = rec.Digits.isEmpty();
        // IntegralDigits would give "0" below 1; leaving the text empty lets 0.5 in "#.##" show as
        // .5, and minInt alone decides on leading zeros.
        shown.intDigits = rec.Exponent > 0 ? IntegralDigits(rec) : QString();
        shown.decDigits = DecimalDigits(rec, pic.decPlaces);
    }
    while (shown.intDigits.size() < pic.minInt)
        shown.intDigits.prepend(u'0');
    TrimDecimals(shown, pic.minDec);
    return shown;
}

// Serves for a single Write, as out_ is filled and not cleared. The digits were settled before, so
// here they are only dealt out to the tokens.
class TPictureWriter {
public:
    TPictureWriter(const TPicture& pic, const TShown& shown, const TFormatSettings& fs)
        : pic_(pic), shown_(shown), fs_(fs)
    {
    }

    QString Write()
    {
        int intIndex = 0;
        int decIndex = 0;
        for (const TToken& token : pic_.tokens) {
            switch (token.kind) {
            case TToken::IntDigit:
                IntPlace(intIndex++);
                break;
            case TToken::Point:
                // Without a place before the point the integral digits have nowhere else to go:
                // 12.5 in ".00" shows as 12.50.
                if (pic_.intPlaces == 0)
                    Digits(0, shown_.intDigits.size());
                // When trimming left no decimals the point goes too: 3 in "0.##" is "3".
                if (!shown_.decDigits.isEmpty())
                    out_ += fs_.DecimalSeparator;
                break;
            case TToken::DecDigit:
                if (decIndex < shown_.decDigits.size())
                    out_ += shown_.decDigits[decIndex];
                ++decIndex;
                break;
            case TToken::Exponent:
                ExponentPart(token);
                break;
            case TToken::Literal:
                out_ += token.text;
                break;
            }
        }
        return out_;
    }

private:
    void Digit(qsizetype j)
    {
        const qsizetype n = shown_.intDigits.size();
        // n - j counts the digits still to come, this one included. Zeros added for minInt are
        // grouped as well: 12 in "0,000" gives 0,012.
        if (pic_.thousands && j > 0 && (n - j) % 3 == 0)
            out_ += fs_.ThousandSeparator;
        out_ += shown_.intDigits[j];
    }

    void Digits(qsizetype from, qsizetype to)
    {
        for (qsizetype j = from; j < to; ++j)
            Digit(j);
    }

    // Digits beyond the places of the mask all go to its first place.
    void IntPlace(int k)
    {
        // Places are filled from the right. 12345 in "00-00" has excess 1, so the first place
        // writes 1 and 2 and the text is 123-45. With fewer digits than places excess is negative,
        // and the first places write nothing.
        const qsizetype excess = shown_.intDigits.size() - pic_.intPlaces;
        if (k == 0 && excess > 0)
            Digits(0, excess);
        const qsizetype j = excess + k;
        if (j >= 0)
            Digit(j);
    }

    void ExponentPart(const TToken& token)
    {
        out_ += token.text;
        // A minus shows whatever the mask says; the sign in the mask decides only about the plus.
        if (shown_.exponent < 0)
            out_ += u'-';
        else if (token.plusSign)
            out_ += u'+';
        QString digits = QString::number(std::abs(shown_.exponent));
        while (digits.size() < token.expDigits)
            digits.prepend(u'0');
        out_ += digits;
    }

    const TPicture& pic_;
    const TShown& shown_;
    const TFormatSettings& fs_;
    QString out_;
};

QString FormatSection(const QString& section, double magnitude, bool negative,
                      const TFormatSettings& fs, bool& zero)
{
    const TPicture pic = ParsePicture(section);
    const TShown shown = ShownDigits(pic, magnitude);
    zero = shown.zero;
    const QString text = TPictureWriter(pic, shown, fs).Write();
    // The minus goes before the whole section, its literals included.
    return negative && !shown.zero ? u'-' + text : text;
}

} // namespace

QString FormatFloat(const QString& mask, double value, const TFormatSettings& fs)
{
    const QString special = SpecialText(value);
    if (!special.isEmpty())
        return special;
    if (mask.isEmpty())
        return FloatToStr(value, fs);
    const QStringList sections = SplitSections(mask);
    // An empty section counts as not given: with "0.0;;'none'" negative values use the first
    // section and get a minus.
    const bool hasNegative = sections.size() > 1 && !sections[1].isEmpty();
    const bool hasZero = sections.size() > 2 && !sections[2].isEmpty();
    bool zero = false;
    if (value == 0 && hasZero)
        return FormatSection(sections[2], 0, false, fs, zero);
    QString text;
    // The negative section receives the magnitude and no minus, since the mask itself marks the
    // sign: -5 in "0;(0)" is (5).
    if (value < 0 && hasNegative)
        text = FormatSection(sections[1], -value, false, fs, zero);
    else
        text = FormatSection(sections[0], std::fabs(value), value < 0, fs, zero);
    // Whether a value rounds to zero is known only after its own section was tried: -0.001 in
    // "0.00;(0.00);'nil'" is first formatted by the second section, then replaced by nil.
    if (zero && hasZero)
        return FormatSection(sections[2], 0, false, fs, zero);
    return text;
}
