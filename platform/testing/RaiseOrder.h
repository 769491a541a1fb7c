#pragma once
// The order in which windows are raised while it lives: each raise of a
// watched window is noted; the last one noted lies on top.
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class TRaiseOrder : public QObject {
public:
    explicit TRaiseOrder(const QList<QWidget*>& watched)
    {
        for (QWidget* w : watched) {
            w->installEventFilter(this);
            watched_ << w;
        }
    }
    ~TRaiseOrder() override
    {
        for (const QPointer<QWidget>& w : watched_)
            if (w)
                w->removeEventFilter(this);
    }

    QList<QObject*> Order;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ZOrderChange)
            Order << watched;
        return false;
    }

private:
    QList<QPointer<QWidget>> watched_;
};
