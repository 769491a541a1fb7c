#pragma once
// A number's text as the user sees it: written in a test with a point, shown
// with the decimal separator of the user's settings (a comma under Polish
// ones). For the expected texts of windows, reports and messages.
#include "SysUtils.h"

#include <QString>
#include <QStringList>

inline QString UserNumber(const QString& pointText)
{
    return QString(pointText).replace(u'.', FormatSettings().DecimalSeparator);
}

inline QString UserNumber(const char* pointText)
{
    return UserNumber(QString::fromUtf8(pointText));
}

inline QStringList UserNumbers(QStringList pointTexts)
{
    for (QString& text : pointTexts)
        text = UserNumber(text);
    return pointTexts;
}
