/*
 * Offers the keys of [Zastosowania], read once on first use, so JvwIni must be set before then.
 */
#include "filters/ZastosForm.h"

TZastosForm::TZastosForm(QWidget* parent) : TKeyCheckListForm(QStringLiteral("Zastosowania"), Dictionary(), parent)
{
    SetAvailable(Dictionary().keys());
}

const QMap<QString, QString>& TZastosForm::Dictionary()
{
    static const QMap<QString, QString> dictionary = ReadIniDictionary(QStringLiteral("Zastosowania"));
    return dictionary;
}
