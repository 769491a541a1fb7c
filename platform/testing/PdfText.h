#pragma once
// The text of a PDF file as pdftotext reads it, laid out as on the page;
// pages end with a form feed. Empty when the tool fails.
#include <QProcess>
#include <QString>

inline QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
