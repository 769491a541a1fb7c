#pragma once
// What the system's print service offers, its printers and its default,
// asked once a run. The service is asked off the calling thread and waited
// for a moment only: a CUPS client pointed at a server that is not there
// waits seconds for it, or for good. Until the service answers it counts as
// one without printers, so that the program prints to a PDF file at once.
#include <QString>
#include <QStringList>
#include <functional>

struct TSystemPrinters {
    QStringList names;
    QString defaultName;
};

// How long the first asking waits for the service [ms].
inline constexpr int kPrintServiceWaitMs = 500;

// The service's printers: asked at the first call, kept for the run; none
// while the service has not answered (an answer that comes late is kept
// when it comes).
TSystemPrinters SystemPrinters();
// Whether the service has answered the asking.
bool PrintServiceAnswered();

// The asking itself: a test gives its own, an empty one is Qt's print
// support (the program's). The kept answer is forgotten.
using TPrintServiceQuery = std::function<TSystemPrinters()>;
void SetPrintServiceQuery(TPrintServiceQuery query);
