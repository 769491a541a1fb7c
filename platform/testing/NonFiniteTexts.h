#pragma once
// Texts that spell no finite number: NaN and infinity as C, Qt and Windows
// write them, in any case, and numbers beyond the range of double. Every
// number edit must refuse each of them and store nothing.
#include <QStringList>

inline QStringList NonFiniteTexts()
{
    return {QStringLiteral("nan"),      QStringLiteral("NaN"),       QStringLiteral("-NAN"),
            QStringLiteral("+nan"),     QStringLiteral("nan(0x1)"),  QStringLiteral("inf"),
            QStringLiteral("-inf"),     QStringLiteral("+Inf"),      QStringLiteral("INF"),
            QStringLiteral("infinity"), QStringLiteral("-Infinity"), QStringLiteral("1.#INF"),
            QStringLiteral("1,#QNAN"),  QStringLiteral("∞"),         QStringLiteral(" nan "),
            QStringLiteral("1e999"),    QStringLiteral("-1e309"),    QStringLiteral("1") + QString(400, u'0')};
}
