/*
 * Builds sample documents in memory and returns their bytes: DXF drawings, a one-page PDF, an RTF
 * text and an HTML page. The drawings go through DxfText, which collects lines until Bytes joins
 * and encodes them; Header must come first, then the entities, then the closing groups. The other
 * formats are put together directly, each with its own escaping. Words such as #DIM_H and #MASA go
 * into the drawings as literal text.
 */
#include "Documents.h"

#include "Cp1250.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

// DXF groups: a code line and a value line; numbers with "." and six decimals.
class DxfText {
public:
    // Each group adds exactly two lines, which keeps codes and values in step. The code is padded
    // to three places, so 0 becomes two spaces and a 0.
    void Group(int code, const QString& value) { lines_ << QString::number(code).rightJustified(3) << value; }
    void Group(int code, double value) { Group(code, QString::number(value, 'f', 6)); }
    void Line(double x1, double y1, double x2, double y2, const QString& layer)
    {
        Group(0, "LINE");
        Group(8, layer);
        Group(10, x1); Group(20, y1); Group(30, 0.0);
        Group(11, x2); Group(21, y2); Group(31, 0.0);
    }
    void Rect(double x1, double y1, double x2, double y2, const QString& layer)
    {
        Line(x1, y1, x2, y1, layer);
        Line(x2, y1, x2, y2, layer);
        Line(x2, y2, x1, y2, layer);
        Line(x1, y2, x1, y1, layer);
    }
    void Circle(double x, double y, double r, const QString& layer)
    {
        Group(0, "CIRCLE");
        Group(8, layer);
        Group(10, x); Group(20, y); Group(30, 0.0);
        Group(40, r);
    }
    void Text(double x, double y, double height, const QString& text, double rotation = 0)
    {
        Group(0, "TEXT");
        Group(8, "WYMIARY");
        Group(10, x); Group(20, y); Group(30, 0.0);
        Group(40, height);
        Group(1, text);
        // Group 50 is left out for level text, as DXF takes a missing rotation as 0.
        if (rotation != 0)
            Group(50, rotation);
    }
    // A dimension line with end ticks and its text centred above it.
    void Dimension(double x1, double y1, double x2, double y2, const QString& text)
    {
        Line(x1, y1, x2, y2, "WYMIARY");
        // Lines are expected to be vertical or level; a slanted one gets the level treatment. For
        // (290, 0) to (290, 260) the ticks run from x 286 to 294 and the text stands at (282,
        // 130), turned by 90 degrees.
        const bool vertical = x1 == x2;
        const double t = 4;
        if (vertical) {
            Line(x1 - t, y1, x1 + t, y1, "WYMIARY");
            Line(x2 - t, y2, x2 + t, y2, "WYMIARY");
            Text(x1 - 8, (y1 + y2) / 2, 10, text, 90);
        } else {
            Line(x1, y1 - t, x1, y1 + t, "WYMIARY");
            Line(x2, y2 - t, x2, y2 + t, "WYMIARY");
            Text((x1 + x2) / 2 - 15, y1 + 4, 10, text);
        }
    }
    QByteArray Bytes() const { return Cp1250::encode(lines_.join("\r\n") + "\r\n"); }

private:
    QStringList lines_;
};

// Writes the drawing limits and the layer table. A layer name used by the drawing functions should
// have its entry here.
void Header(DxfText& d, double maxX, double maxY)
{
    d.Group(0, "SECTION"); d.Group(2, "HEADER");
    d.Group(9, "$EXTMIN"); d.Group(10, -40.0); d.Group(20, -40.0); d.Group(30, 0.0);
    d.Group(9, "$EXTMAX"); d.Group(10, maxX); d.Group(20, maxY); d.Group(30, 0.0);
    d.Group(0, "ENDSEC");
    d.Group(0, "SECTION"); d.Group(2, "TABLES");
    d.Group(0, "TABLE"); d.Group(2, "LAYER");
    const QList<QPair<QString, int>> layers{{"0", 7}, {"KONTUR", 7}, {"WYMIARY", 1}, {"OSIE", 3}};
    for (const auto& l : layers) {
        // The colour goes through the string overload on purpose of its form: as a double, 7 would
        // be written as 7.000000.
        d.Group(0, "LAYER"); d.Group(2, l.first); d.Group(70, "0"); d.Group(62, QString::number(l.second));
    }
    d.Group(0, "ENDTAB");
    d.Group(0, "ENDSEC");
}

} // namespace

namespace Documents {

QByteArray DimensionDrawing(const QString& title, bool baseFrame)
{
    DxfText d;
    Header(d, 420, 300);
    d.Group(0, "SECTION"); d.Group(2, "ENTITIES");
    // Lifts the pump by the height of the base frame. With the frame, the top dimension lies at y
    // 282 and its text ends at about 296, still under the limit of 300 given to Header.
    const double base = baseFrame ? 20 : 0;
    if (baseFrame)
        d.Rect(20, 0, 280, 20, "KONTUR");
    d.Rect(110, base + 120, 210, base + 240, "KONTUR");   // motor
    d.Rect(100, base + 110, 220, base + 120, "KONTUR");   // flange
    // The parts meet by their numbers: the circle's left-to-right extent ends at 160 + 45 = 205,
    // where the outlet starts, and its bottom at base + 25, where the inlet ends. Moving one means
    // moving the others.
    d.Circle(160, base + 70, 45, "KONTUR");               // casing
    d.Rect(205, base + 58, 250, base + 82, "KONTUR");     // outlet
    d.Rect(148, base, 172, base + 25, "KONTUR");          // inlet
    d.Line(160, base - 10, 160, base + 250, "OSIE");
    // Measured from 0 and not from base, so the height includes the frame: 260 with it, 240
    // without.
    d.Dimension(290, 0, 290, base + 240, "#DIM_H");
    d.Dimension(100, base + 262, 250, base + 262, "#DIM_L");
    d.Dimension(20, -20, 280, -20, "#DIM_B");
    d.Text(255, base + 86, 8, "DN");
    d.Text(272, base + 86, 8, "#WYLOT");
    d.Text(176, base + 8, 8, "DN");
    d.Text(193, base + 8, 8, "#WLOT");
    d.Text(310, 40, 10, "MASA [kg]:");
    d.Text(380, 40, 10, "#MASA");
    d.Text(310, 20, 12, title);
    d.Group(0, "ENDSEC");
    d.Group(0, "EOF");
    return d.Bytes();
}

QByteArray MotorDrawing(const QString& title)
{
    DxfText d;
    Header(d, 420, 300);
    d.Group(0, "SECTION"); d.Group(2, "ENTITIES");
    // Body and shaft end are both centred on the axis at y 120, so a change of height has to keep
    // that middle.
    d.Rect(60, 40, 250, 200, "KONTUR");   // body
    d.Rect(250, 105, 300, 135, "KONTUR"); // shaft end
    d.Rect(40, 20, 270, 40, "KONTUR");    // feet
    d.Rect(110, 200, 180, 235, "KONTUR"); // terminal box
    d.Line(30, 120, 310, 120, "OSIE");
    // The height runs from the underside of the feet at 20 to the top of the terminal box at 235.
    d.Dimension(330, 20, 330, 235, "#DIM_H");
    d.Dimension(60, 255, 300, 255, "#DIM_L");
    d.Text(340, 60, 10, "MASA [kg]:");
    d.Text(340, 40, 10, "#MASA");
    d.Text(340, 20, 12, title);
    d.Group(0, "ENDSEC");
    d.Group(0, "EOF");
    return d.Bytes();
}

QByteArray SeriesPdf(const QString& title, const QString& caption)
{
    auto ascii = [](const QString& s) {
        // The letters ł and Ł have no decomposition, so they are replaced by hand. Others split
        // into a base letter and an accent, and the next line removes the accent: "Żółw" becomes
        // "Zolw".
        QString out = QString(s).replace(u'ł', u'l').replace(u'Ł', u'L').normalized(QString::NormalizationForm_D);
        out.remove(QRegularExpression(QStringLiteral("[^\\x20-\\x7E]")));
        // The backslash is doubled first; done last, it would also double the ones just put before
        // the brackets.
        return out.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)").toLatin1();
    };
    const QByteArray content = "BT /F1 20 Tf 72 770 Td (" + ascii(title) + ") Tj ET\n"
                               "BT /F1 11 Tf 72 748 Td (" + ascii(caption) + ") Tj ET\n"
                               "2 w 150 450 m 450 450 l 450 650 l 150 650 l h S\n"
                               "300 380 70 0 360 re S\n";
    // Position sets the object number, index + 1, and the references such as "4 0 R" are written
    // out by hand, so the order must stay. Length counts the bytes of content, including its final
    // line feed.
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it points at the object's number. The first is
        // 9, the length of the "%PDF-1.4" line with its line feed.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table has one entry more than there are objects, for the free entry 0. Each entry must
    // be exactly 20 bytes, hence the ten padded digits and the space before the line feed.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype off : offsets)
        pdf += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray RichText(const QString& title, const QString& text)
{
    // Non-ASCII characters as \'xx escapes of their code page 1250 bytes.
    auto escape = [](const QString& line) {
        QByteArray out;
        for (char c : Cp1250::encode(line)) {
            // Made unsigned first: where char is signed, a byte such as 0xB3 is negative and would
            // fail the test for 0x80. That byte, the letter ł, comes out as \'b3.
            const uchar u = uchar(c);
            if (u == '\\' || u == '{' || u == '}')
                out += '\\' + QByteArray(1, c);
            else if (u >= 0x80)
                out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
            else
                out += c;
        }
        return out;
    };
    // The code page named here must match the one used by escape. Sizes are in half points: fs28
    // is 14 pt, fs20 is 10 pt.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
                     "\\f0\\fs28\\b " + escape(title) + "\\b0\\par\r\n\\fs20 ";
    // Empty text still yields one empty paragraph, because split returns a single empty string.
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        rtf += escape(line) + "\\par\r\n";
    return rtf + "}\r\n";
}

QByteArray SeriesHtml(const QString& maker, const QString& title, const QString& caption)
{
    // The three values are filled in by one arg call, so a "%2" inside a title is not taken for a
    // place marker.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\"><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                          "<body><h1>%1</h1><p>%2</p><p>Producent: %3</p>\n"
                          "<p>Karty katalogowe, instrukcje montażu i rysunki wymiarowe serii %1.</p></body></html>\n")
        .arg(title.toHtmlEscaped(), caption.toHtmlEscaped(), maker.toHtmlEscaped())
        .toUtf8();
}

} // namespace Documents
