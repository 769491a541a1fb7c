/*
 * Builds 255-row pen tables for DXF colour numbers by handing a common builder two row functions,
 * one giving a width as text, the other a colour as text. The builder parses both and stores each
 * pen at index n - 1, plus a spare pen for numbers outside the range. Printer and screen tables
 * are built on first use and then shared, while a one-colour table is made anew for its caller.
 * Lookups return references into a table, so it must outlive them.
 */
#include "DXFPens.h"

#include <cmath>

// Read when a draw to a non-printer starts without pens in its context, so a change shows from the
// next such draw.
bool DXFLightBackground = true;

namespace {

void SetWidth(TScalableDrawUnit& width, double value, TDrawUnit unit)
{
    width.SetDefaultVal(value);
    width.SetDefUnit(unit);
    // A floor of one pixel keeps hairlines such as 0.01 mm from coming out thinner than the device
    // can show.
    width.SetMin(1);
    width.SetMinUnit(duPixel);
    width.SetCheckMin(true);
}

std::unique_ptr<TDXFPenTable> MakeTable(const QString& (*widthOf)(int), QString (*colorOf)(int))
{
    auto table = std::make_unique<TDXFPenTable>();
    for (int n = 1; n <= TDXFPenTable::Rows; ++n) {
        auto pen = std::make_unique<TDXFPen>();
        double value = 0;
        TDrawUnit unit = duPixel;
        ParseDXFPenWidth(widthOf(n), value, unit);
        SetWidth(pen->Width, value, unit);
        pen->Color = ParseDXFPenColor(colorOf(n));
        table->Pens[size_t(n - 1)] = std::move(pen);
    }
    // Row 7 sits at index 6 and must be filled before its colour is copied here.
    table->OutOfRange.Color = table->Pens[6]->Color;
    SetWidth(table->OutOfRange.Width, 1, duPixel);
    return table;
}

// Printer line widths by colour number.
const QString& PrintWidth(int n)
{
    static const QString widths[] = {"0.5mm", "0.2mm", "0.15mm", "0.12mm", "0.1mm", "0.1mm",
                                     "0.9mm", "0.1mm"};
    static const QString w007 = "0.07mm", w005 = "0.05mm", w002 = "0.02mm", w001 = "0.01mm";
    static const QString tail[] = {"0.1mm", "0.2mm", "0.3mm", "0.4mm", "0.5mm", "0.7mm"};
    // Each test relies on those before it: 16 to 99 give 0.05 mm, 190 to 249 give 0.01 mm, and 252
    // takes tail[2], 0.3 mm. A number outside 1 to 255 would index outside the arrays.
    if (n <= 8)
        return widths[n - 1];
    if (n <= 15)
        return w007;
    if (n <= 99)
        return w005;
    if (n <= 189)
        return w002;
    if (n <= 249)
        return w001;
    return tail[n - 250];
}

QString Black(int) { return QStringLiteral("BLACK"); }

const QString& FineWidth(int)
{
    static const QString width = "0.13mm";
    return width;
}

const QString& OnePixel(int)
{
    static const QString px = "1px";
    return px;
}

QString Hex(const QColor& c)
{
    return c.name().mid(1).toUpper();
}

QString ScreenColor(int n, bool light)
{
    static const char* const first[] = {"RED", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA",
                                        "BLACK", "808080", "C0C0C0"};
    static const char* const greys[] = {"333333", "5B5B5B", "848484", "ADADAD", "D6D6D6", "FFFFFF"};
    // Must precede the table lookup, whose seventh entry is BLACK and would not show on a dark
    // background.
    if (n == 7 && !light)
        return QStringLiteral("WHITE");
    if (n <= 9)
        return QString::fromLatin1(first[n - 1]);
    if (n >= 250)
        return QString::fromLatin1(greys[n - 250]);
    return Hex(DXFPaletteColor(n));
}

QString LightScreenColor(int n) { return ScreenColor(n, true); }
QString DarkScreenColor(int n) { return ScreenColor(n, false); }

} // namespace

const QColor& TDXFPenTable::ColorOf(int colorNumber) const
{
    return colorNumber >= 1 && colorNumber <= Rows ? Pens[size_t(colorNumber - 1)]->Color
                                                   : OutOfRange.Color;
}

const TScalableDrawUnit& TDXFPenTable::WidthOf(int colorNumber) const
{
    return colorNumber >= 1 && colorNumber <= Rows ? Pens[size_t(colorNumber - 1)]->Width
                                                   : OutOfRange.Width;
}

void ParseDXFPenWidth(const QString& text, double& value, TDrawUnit& unit)
{
    qsizetype i = 0;
    // "0.13mm" stops the scan at index 4, leaving 0.13 and MM. A leading space, a sign or a second
    // point makes the number unreadable and gives 1 pixel; a readable number with an unknown unit
    // counts as pixels.
    while (i < text.size() && (text[i].isDigit() || text[i] == u'.'))
        ++i;
    bool ok = false;
    value = text.left(i).toDouble(&ok);
    const QString name = text.mid(i).trimmed().toUpper();
    if (!ok) {
        value = 1;
        unit = duPixel;
    } else if (name == QLatin1String("PT") || name == QLatin1String("PTS")) {
        unit = duPts;
    } else if (name == QLatin1String("MM")) {
        unit = duMM;
    } else {
        unit = duPixel;
    }
}

QColor ParseDXFPenColor(const QString& text)
{
    static const std::pair<const char*, QRgb> names[] = {
        {"RED", 0xFF0000},    {"GREEN", 0x00FF00}, {"BLUE", 0x0000FF},  {"YELLOW", 0xFFFF00},
        {"CYAN", 0x00FFFF},   {"MAGENTA", 0xFF00FF}, {"BLACK", 0x000000}, {"WHITE", 0xFFFFFF},
    };
    const QString upper = text.trimmed().toUpper();
    for (const auto& [name, rgb] : names)
        if (upper == QLatin1String(name))
            return QColor::fromRgb(rgb);
    // Longer text is cut to six digits: "FF" becomes FF0000, red. Empty text and text that is not
    // hexadecimal give black.
    const QString digits = upper.leftJustified(6, u'0', true);
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    return QColor::fromRgb(ok ? QRgb(rgb) : 0);
}

// n = 10k + j: hue 15(k - 1) degrees; value 255, 204, 153, 127, 76 by j div 2;
// saturation 1 for even j, 0.5 for odd; components truncated.
QColor DXFPaletteColor(int colorNumber)
{
    // Number 31 has k = 3, j = 1: hue 30, v 255, chroma 127.5, x 63.75, m 127.5, hence (255, 191,
    // 127). Numbers 10 to 249 keep sector below 6.
    static const double values[] = {255, 204, 153, 127, 76};
    const int k = colorNumber / 10, j = colorNumber % 10;
    const double hue = 15.0 * (k - 1);
    const double v = values[j / 2];
    const double s = j % 2 == 0 ? 1.0 : 0.5;
    const double chroma = v * s;
    const double sector = hue / 60;
    const double x = chroma * (1 - std::abs(std::fmod(sector, 2.0) - 1));
    const double m = v - chroma;
    double r = 0, g = 0, b = 0;
    switch (int(sector)) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; b = x; break;
    case 3: g = x; b = chroma; break;
    case 4: r = x; b = chroma; break;
    default: r = chroma; b = x; break;
    }
    return QColor(int(r + m), int(g + m), int(b + m));
}

const TDXFPenTable& DXFPrintPens()
{
    static const auto table = MakeTable(PrintWidth, Black);
    return *table;
}

const TDXFPenTable& DXFFinePrintPens()
{
    static const auto table = MakeTable(FineWidth, Black);
    return *table;
}

const TDXFPenTable& DXFScreenPens(bool lightBackground)
{
    // The first call builds both tables, whichever is asked for; the argument only selects one.
    static const auto light = MakeTable(OnePixel, LightScreenColor);
    static const auto dark = MakeTable(OnePixel, DarkScreenColor);
    return lightBackground ? *light : *dark;
}

std::unique_ptr<TDXFPenTable> DXFOneColourPens(const QColor& color)
{
    auto table = MakeTable(OnePixel, Black);
    for (auto& pen : table->Pens)
        pen->Color = color;
    // The spare pen is not part of Pens, so the loop above does not reach it.
    table->OutOfRange.Color = color;
    return table;
}
