#pragma once
// Reference-counted base of the objects that a pump search and a pump hand
// each other (IPump, IPumpCharSel). It is not a Qt object: its life is its
// count. Whoever keeps one calls AddRef, whoever drops one calls Release
// (usually through SafeRelease); the last Release deletes it, so nobody
// deletes such an object directly.
#include "Exception.h"

#include <QtGlobal>

class TInterface {
public:
    TInterface(const TInterface&) = delete;
    TInterface& operator=(const TInterface&) = delete;

    // Identifies the kind of object; EAbstractError unless a class answers.
    virtual qint32 GetInterfaceId();
    // One reference more; returns the new count.
    virtual qint32 AddRef();
    // One reference less; at 0 or below the object deletes itself. Returns
    // the new count; the caller must not touch the object afterwards.
    virtual qint32 Release();

    // Release on obj unless it is null.
    static void SafeRelease(TInterface* obj);

protected:
    TInterface() = default;
    virtual ~TInterface() = default;

    // Raised by the operations a class leaves abstract.
    [[noreturn]] static void AbstractCall(const char* operation);

private:
    qint32 refCount_ = 0;
};
