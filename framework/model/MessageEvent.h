#pragma once
// A window message of the program (WM_USER + n) as a Qt event. Each message
// number has its own event type, QEvent::User + the number; the receiver
// answers through Result, read back by SendMessage.
#include <QEvent>

class QObject;

class TMessageEvent : public QEvent {
public:
    TMessageEvent(int msg, qintptr wParam = 0, qintptr lParam = 0)
        : QEvent(TypeOf(msg)), Msg(msg), WParam(wParam), LParam(lParam) {}

    static QEvent::Type TypeOf(int msg) { return QEvent::Type(QEvent::User + msg); }

    int Msg;
    qintptr WParam;
    qintptr LParam;
    qintptr Result = 0;
};

// Delivers the message at once and returns the receiver's answer.
qintptr SendMessage(QObject* target, int msg, qintptr wParam = 0, qintptr lParam = 0);
