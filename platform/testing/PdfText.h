#pragma once
// The text of a PDF file as pdftotext reads it, laid out as on the page.
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

// The whole text, pages ending with a form feed; empty when the tool fails.
inline QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text page by page.
inline QStringList PdfPages(const QString& pdf)
{
    QStringList pages = PdfText(pdf).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The text after caption on its line, with runs of spaces collapsed on
// both sides (the layout widens a caption's own runs of spaces or narrows
// them).
inline QString PdfTextAfter(QString page, const QString& caption)
{
    page.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    const QRegularExpression line(QRegularExpression::escape(caption.simplified()) + QStringLiteral("(.*)"));
    return line.match(page).captured(1).simplified();
}

// A word of the PDF's text, its page (from 1) and its box in points, as
// pdftotext places it.
struct TPdfWord {
    QString text;
    int page = 0;
    QRectF box;
};

// Every word of the file, page by page; empty when the tool fails.
inline QList<TPdfWord> PdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    QList<TPdfWord> words;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QStringLiteral("<page "));
    for (int page = 1; page < pages.size(); ++page)
        for (auto it = word.globalMatch(pages[page]); it.hasNext();) {
            const auto m = it.next();
            const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
            words.append({m.captured(5), page, QRectF(from, to)});
        }
    return words;
}
