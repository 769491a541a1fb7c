/*
 * Hands out one fixed title, the same text on each call.
 */
#include "ProgramTitle.h"

QString ProgramTitle()
{
    return QStringLiteral("Tarsil");
}
