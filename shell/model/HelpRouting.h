#pragma once
// Which module help file answers a help context number: the modules' help
// contexts begin with their own two digits.
#include <QString>

// Help commands that are routed to the module help files.
constexpr int HELP_CONTEXT = 1;      // show a context
constexpr int HELP_CONTEXTPOPUP = 8; // show a context in a pop-up window

// The first two digits of the context (the number itself below 100).
int HelpContextPrefix(int context);
// The module help file for the context ("TarsilZORV.hlp" ...); empty when
// the application's own help file answers it.
QString ModuleHelpFile(int context);
