/*
 * Both ways the whole file is held in memory; the reader splits raw bytes at LF before decoding,
 * which works because this code page uses one byte per character.
 */
#include "TextFile.h"
#include "SaveFile.h"

#include "Cp1250.h"

#include <QFile>

QStringList ReadTextLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można otworzyć pliku %1").arg(fileName));
    const QByteArray bytes = file.readAll();
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0)
            lf = bytes.size();
        // Without lf > start, an empty first line would index byte -1.
        const qsizetype end = (lf > start && bytes[lf - 1] == '\r') ? lf - 1 : lf;
        lines.append(Cp1250::decode(bytes.constData() + start, end - start));
        // A final LF ends the loop, so "a\n" gives one line, not two.
        start = lf + 1;
    }
    return lines;
}

void WriteTextLines(const QString& fileName, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp1250::encode(line) + "\r\n";
    SaveFileBytes(fileName, bytes);
}
