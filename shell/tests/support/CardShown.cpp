/*
 * Reads nine label texts in a fixed order, so that an index means the same value for every card.
 */
#include "CardShown.h"

#include "card/CardParametry.h"
#include "card/FormPompy.h"

#include <QLabel>

QStringList CardPointShown(TFormPompy* card)
{
    const TCardParametry* p = card->Parametry;
    QStringList texts;
    for (const QLabel* l : {p->labQWym, p->labHwym, p->labQrVal, p->labHrVal, p->labOdchylQ, p->labOdchylH})
        texts << l->text();
    // isVisibleTo judges hiding within the card, even while the card itself is not shown.
    for (const QLabel* l : {p->labPrVal, p->labETArVal, p->labNPSHrVal})
        texts << (l->isVisibleTo(card) ? l->text() : QStringLiteral("-"));
    return texts;
}
