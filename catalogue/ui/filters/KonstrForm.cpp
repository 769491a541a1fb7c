/*
 * Offers the keys of [Konstrukcja], read once on first use, so JvwIni must be set before then.
 */
#include "filters/KonstrForm.h"

TKonstrForm::TKonstrForm(QWidget* parent) : TKeyCheckListForm(QStringLiteral("Konstrukcje"), Dictionary(), parent)
{
    SetAvailable(Dictionary().keys());
}

const QMap<QString, QString>& TKonstrForm::Dictionary()
{
    static const QMap<QString, QString> dictionary = ReadIniDictionary(QStringLiteral("Konstrukcja"));
    return dictionary;
}
