/*
 * Strips a help context down to its prefix, then maps that prefix to a file name.
 */
#include "HelpRouting.h"

int HelpContextPrefix(int context)
{
    // 6720 becomes 672, then 67; zero and negative contexts come back unchanged.
    while (context > 99)
        context /= 10;
    return context;
}

QString ModuleHelpFile(int context)
{
    const int prefix = HelpContextPrefix(context);
    if (prefix >= 50 && prefix <= 60)
        return QStringLiteral("TarsilZORV.hlp");
    switch (prefix) {
    case 66: return QStringLiteral("TarsilPelvon.hlp");
    case 67: return QStringLiteral("TarsilDorvent.hlp");
    case 68: return QStringLiteral("TarsilKestrol.hlp");
    case 81: return QStringLiteral("Siec.hlp");
    default: return {};
    }
}
