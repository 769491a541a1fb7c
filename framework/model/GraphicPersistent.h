#pragma once
// Base of small drawing objects that tell their owner about changes.
#include "Persistent.h"

#include <functional>

class TGraphicPersistent : public TPersistent {
    Q_OBJECT
public:
    explicit TGraphicPersistent(QObject* parent = nullptr) : TPersistent(parent) {}

    // Called with the changed object as sender.
    std::function<void(QObject* sender)> OnChange;

    // Tells OnChange unless updates are locked.
    virtual void Changed();
    bool IsUpdating() const { return UpdateCount > 0; }

protected:
    int UpdateCount = 0;
};
