/*
 * Stores a help number as a property of widgets, looks it up through their parents, and passes it
 * to one handler shared by the application.
 */
#include "HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace {
const char* const kHelpContext = "HelpContext";

std::function<void(int)>& ApplicationHelp()
{
    static std::function<void(int)> help;
    return help;
}
}

void SetHelpContext(QWidget* w, int context)
{
    w->setProperty(kHelpContext, context);
}

int HelpContextOf(const QWidget* w)
{
    // Numbers of 0 or less count as unset and the search goes on.
    for (; w; w = w->parentWidget())
        if (const int context = w->property(kHelpContext).toInt(); context > 0)
            return context;
    return 0;
}

void SetApplicationHelp(std::function<void(int context)> help)
{
    ApplicationHelp() = std::move(help);
}

void AskApplicationHelp(const QWidget* w)
{
    if (ApplicationHelp())
        ApplicationHelp()(HelpContextOf(w));
}
