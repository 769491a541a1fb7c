#pragma once
// Pipeline elements with long names, more than a report's table holds, and
// how to find each element's row in a report's text as pdftotext -layout
// reads it: its number, name, count and diameter on the line its name
// starts on.
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"

#include <QRegularExpression>
#include <QString>

// The name of element i (from 1), longer than any report's name column.
inline QString LongElementName(int i)
{
    return QStringLiteral("Rura tłoczna PE odcinek numer %1 bardzo długa nazwa elementu").arg(i, 2, 10, QChar(u'0'));
}

// Element i: length 10 + i [m], inner diameter 100 + i [mm].
inline TStdElem* LongElement(int i)
{
    auto* e = new TStdElem;
    e->SetNazwa(LongElementName(i));
    e->SetLambdaVal(0.02 * i);
    e->Setl(10 + i);
    e->Setd((100 + i) / 1000.0);
    return e;
}

inline void AddLongElements(TKopZad& kop, int count)
{
    for (int i = 1; i <= count; ++i)
        kop.ElList()->Add(LongElement(i));
}

// Whether text holds the row of element i numbered lp: the number, the
// start of the name, then on the same line its count and diameter as the
// report formats them (count, diameter).
inline bool HasElementRow(const QString& text, int i, const QString& lp, const QString& count,
                          const QString& diameter)
{
    const QString words = QRegularExpression::escape(LongElementName(i).section(u' ', 0, 5));
    const QRegularExpression row(QStringLiteral("(^|\\n)[^\\n]*\\b%1 +%2[^\\n]* %3 +%4( |\\n|$)")
                                     .arg(QRegularExpression::escape(lp), words, QRegularExpression::escape(count),
                                          QRegularExpression::escape(diameter)));
    return row.match(text).hasMatch();
}
