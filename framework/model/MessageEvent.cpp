#include "MessageEvent.h"

#include <QCoreApplication>

qintptr SendMessage(QObject* target, int msg, qintptr wParam, qintptr lParam)
{
    if (!target)
        return 0;
    TMessageEvent event(msg, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
    return event.Result;
}
