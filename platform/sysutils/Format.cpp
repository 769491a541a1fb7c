// Format: the original platform's "%" conversions over a list of arguments.
#include "FloatDigits.h"
#include "SysUtils.h"

#include <QLocale>
#include <limits>

namespace {

using namespace FloatDigits;

// As a value below zero it also works as a precision that pads nothing in ZeroPad.
constexpr int kNone = -1;
constexpr qint64 kMaxNumber = 1 << 20; // widths and indexes beyond this are nonsense

struct TSpec {
    bool LeftAlign = false;
    int Width = kNone;
    int Precision = kNone;
    QChar Type;
};

// Walks the format once from left to right, with pos_ at the next character and argIndex_ at the
// next argument. Parsing a conversion moves both, so the order of the calls matters. It holds only
// references: the format, the arguments and the settings must outlive it.
class TFormatter {
public:
    TFormatter(const QString& format, const std::vector<FormatArg>& args, const TFormatSettings& fs)
        : format_(format), args_(args), fs_(fs)
    {
    }

    QString Run()
    {
        QString out;
        while (pos_ < format_.size()) {
            const QChar c = format_[pos_++];
            if (c != u'%')
                out.append(c);
            else
                out += Conversion();
        }
        return out;
    }

private:
    [[noreturn]] void Invalid() const
    {
        throw EConvertError(QStringLiteral("Format '%1' jest niepoprawny lub niezgodny z argumentem").arg(format_));
    }

    // The null character returned at the end is no digit and matches none of the marks, so the
    // parsing stops there without bounds tests of its own.
    QChar Peek() const { return pos_ < format_.size() ? format_[pos_] : QChar(); }

    const FormatArg& NextArg()
    {
        // An index in the format can point past the list, so the range is tested at each take.
        // Taking moves on from there: after "%2:d" a plain "%d" uses argument 3, counted from 0.
        if (argIndex_ < 0 || argIndex_ >= static_cast<int>(args_.size()))
            throw EConvertError(QStringLiteral("Brak argumentu dla formatu '%1'").arg(format_));
        return args_[static_cast<size_t>(argIndex_++)];
    }

    // A decimal number or "*" taking the next integer argument; kNone if neither.
    int Number()
    {
        if (Peek() == u'*') {
            ++pos_;
            const auto* v = std::get_if<qint64>(&NextArg());
            if (!v)
                Invalid();
            // A negative "*" ends up as kNone: such a width pads nothing, and such a precision
            // becomes 0 in ParseSpec.
            return static_cast<int>(qBound(qint64(kNone), *v, kMaxNumber));
        }
        if (!Peek().isDigit())
            return kNone;
        qint64 n = 0;
        while (Peek().isDigit()) {
            // The cap at each step keeps n * 10 within range however many digits follow.
            n = qMin(n * 10 + Peek().digitValue(), kMaxNumber);
            ++pos_;
        }
        return static_cast<int>(n);
    }

    TSpec ParseSpec()
    {
        TSpec spec;
        // The first number may be an index or a width, and only a ":" after it tells which.
        // "%1:-8.3f" reads 1 as the index, then "-", width 8 and precision 3; in "%8d" the 8 stays
        // as the width and no second number is read.
        int n = Number();
        if (Peek() == u':') {
            ++pos_;
            // A ":" without a number goes back to the first argument.
            argIndex_ = n == kNone ? 0 : n;
            n = kNone;
        }
        if (n == kNone) {
            if (Peek() == u'-') {
                spec.LeftAlign = true;
                ++pos_;
            }
            n = Number();
        }
        spec.Width = n;
        if (Peek() == u'.') {
            ++pos_;
            spec.Precision = Number();
            // A bare "." asks for precision 0, while no "." at all leaves kNone and so the
            // defaults in Convert.
            if (spec.Precision == kNone)
                spec.Precision = 0;
        }
        // A format that breaks off inside a conversion, such as "%5", is an error.
        if (pos_ >= format_.size())
            Invalid();
        spec.Type = format_[pos_++].toLower();
        return spec;
    }

    QString Conversion()
    {
        if (Peek() == u'%') {
            ++pos_;
            return QStringLiteral("%");
        }
        const TSpec spec = ParseSpec();
        // The spec has to be parsed before the argument is taken, since it can set the index and
        // use up arguments for "*".
        const QString text = Convert(spec, NextArg());
        // Width is a minimum; a longer text is not cut.
        if (spec.Width == kNone || text.size() >= spec.Width)
            return text;
        const QString pad(spec.Width - text.size(), u' ');
        return spec.LeftAlign ? text + pad : pad + text;
    }

    qint64 Integer(const FormatArg& arg) const
    {
        const auto* v = std::get_if<qint64>(&arg);
        if (!v)
            Invalid();
        return *v;
    }

    double Float(const FormatArg& arg) const
    {
        const auto* v = std::get_if<double>(&arg);
        if (!v)
            Invalid();
        return *v;
    }

    // Negative 32-bit values show as the unsigned 32-bit number, as they did.
    static quint64 Unsigned(qint64 v)
    {
        // -1 shows as 4294967295; a value below the 32-bit range becomes its unsigned 64-bit
        // number.
        if (v < 0 && v >= std::numeric_limits<qint32>::min())
            return static_cast<quint32>(v);
        return static_cast<quint64>(v);
    }

    static QString ZeroPad(QString digits, int precision)
    {
        while (digits.size() < precision)
            digits.prepend(u'0');
        return digits;
    }

    // The stored type of the argument must fit the letter, without conversion: an integer given to
    // "f" raises EConvertError, and so does a double given to "d".
    QString Convert(const TSpec& spec, const FormatArg& arg) const
    {
        const int prec = spec.Precision;
        switch (spec.Type.unicode()) {
        case u'd': {
            const qint64 v = Integer(arg);
            // Subtracting from 0 in unsigned arithmetic also works for the smallest qint64, which
            // has no positive counterpart. The minus is added after the padding, so -5 with
            // precision 3 is -005.
            const quint64 magnitude = v < 0 ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
            const QString digits = ZeroPad(QString::number(magnitude), prec);
            return v < 0 ? u'-' + digits : digits;
        }
        case u'u':
            return ZeroPad(QString::number(Unsigned(Integer(arg))), prec);
        case u'x':
            return ZeroPad(QString::number(Unsigned(Integer(arg)), 16).toUpper(), prec);
        case u'p':
            // Ignores the precision and pads to 8 digits.
            return ZeroPad(QString::number(Unsigned(Integer(arg)), 16).toUpper(), 8);
        case u's': {
            const auto* s = std::get_if<QString>(&arg);
            if (!s)
                Invalid();
            return prec == kNone ? *s : s->left(prec);
        }
        case u'f':
            return FixedText(Float(arg), prec == kNone ? 2 : prec, fs_, false);
        case u'n':
            return FixedText(Float(arg), prec == kNone ? 2 : prec, fs_, true);
        case u'm':
            return Money(Float(arg), prec == kNone ? 2 : prec);
        case u'e':
            // Precision counts all digits of the mantissa here, not the decimals: 1234.5 with
            // precision 3 is 1.23E+003.
            return ExponentText(Float(arg), prec == kNone ? 15 : prec, 3, fs_);
        case u'g':
            return GeneralText(Float(arg), prec == kNone ? 15 : prec, 3, fs_);
        default:
            Invalid();
        }
    }

    QString Money(double value, int decimals) const
    {
        // The symbol follows the system's locale, while the separators come from fs_.
        const QString symbol = QLocale::system().currencySymbol();
        const QString number = FixedText(value, decimals, fs_, true);
        return symbol.isEmpty() ? number : number + u' ' + symbol;
    }

    const QString& format_;
    const std::vector<FormatArg>& args_;
    const TFormatSettings& fs_;
    qsizetype pos_ = 0;
    int argIndex_ = 0;
};

} // namespace

QString FormatV(const QString& format, const std::vector<FormatArg>& args, const TFormatSettings& fs)
{
    return TFormatter(format, args, fs).Run();
}
