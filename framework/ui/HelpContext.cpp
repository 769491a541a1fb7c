#include "HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace {
const char* const kHelpContext = "HelpContext";
}

void SetHelpContext(QWidget* w, int context)
{
    w->setProperty(kHelpContext, context);
}

int HelpContextOf(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (const int context = w->property(kHelpContext).toInt(); context > 0)
            return context;
    return 0;
}
