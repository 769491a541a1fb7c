/*
 * Replaces a typed "," or "." by sending the edit a new key press that carries the configured
 * separator.
 */
#include "DecimalKeys.h"

#include "SysUtils.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

bool TypeDecimalSeparator(QLineEdit* edit, const QKeyEvent* key)
{
    const QString text = key->text();
    const QChar separator = FormatSettings().DecimalSeparator;
    // With "," configured, "." is swapped; "," returns false, so the press sent below is not
    // swapped again.
    if (text.size() != 1 || (text != u"," && text != u".") || text.at(0) == separator)
        return false;
    QKeyEvent typed(QEvent::KeyPress, 0, key->modifiers(), QString(separator));
    QCoreApplication::sendEvent(edit, &typed);
    return true;
}
