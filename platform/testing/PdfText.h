#pragma once
// The text of a PDF file as pdftotext reads it, laid out as on the page.
#include <QProcess>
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
