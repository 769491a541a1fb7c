#pragma once
// A scoped guard over a task's published values: on leaving the scope
// through an exception every writable value property comes back as it was,
// so a failed calculation leaves nothing half changed. Dismiss() keeps the
// new values; Restore() brings the old ones back now.
#include <QList>
#include <QObject>
#include <QVariant>

class TPropertySnapshot {
public:
    explicit TPropertySnapshot(QObject* obj);
    TPropertySnapshot(const TPropertySnapshot&) = delete;
    TPropertySnapshot& operator=(const TPropertySnapshot&) = delete;
    ~TPropertySnapshot() noexcept;

    void Restore();
    void Dismiss() { dismissed_ = true; }

private:
    QObject* obj_;
    QList<QPair<QByteArray, QVariant>> values_;
    int exceptions_;
    bool dismissed_ = false;
};
