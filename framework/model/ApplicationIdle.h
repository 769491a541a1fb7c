#pragma once
// Deferred work run when the application has drained its event queue:
// freeing a drag object after the drag machinery is done with it, freeing a
// task once its window's close handler has returned.
#include "Component.h"
#include "DynStructur.h"

#include <QPointer>

// One entry of the idle queue; Run is called once per idle pass.
class TIdleProcNode : public TNode {
public:
    virtual void Run() = 0;
};

// Runs Count passes (Count > 0) or for ever (Count <= 0).
class TIdleTimesProcNode : public TIdleProcNode {
public:
    qint32 Count = 0;
};

using TIdleProc = void (*)(void* userData);

class TProcPtrNode : public TIdleTimesProcNode {
public:
    void Run() override { Proc(UserData); }

    TIdleProc Proc = nullptr;
    void* UserData = nullptr;
};

// Runs on every pass until it leaves Done true.
class TIdleAskProcNode : public TIdleProcNode {
public:
    void Run() override { Done = DefaultDone; }

    bool Done = false;
    bool DefaultDone = false;
};

using TIdleAskProc = void (*)(bool& done, void* userData);

class TAskProcPtrNode : public TIdleAskProcNode {
public:
    void Run() override
    {
        TIdleAskProcNode::Run();
        AskProc(Done, UserData);
    }

    TIdleAskProc AskProc = nullptr;
    void* UserData = nullptr;
};

class TApplicationIdle : public TComponent {
    Q_OBJECT
public:
    explicit TApplicationIdle(TComponent* AOwner = nullptr);
    ~TApplicationIdle() override;

    TProcPtrNode* AddProc(TIdleProc proc, void* userData, qint32 count);
    TAskProcPtrNode* AddAskProc(TIdleAskProc askProc, void* userData, bool defaultDone);
    // Appends a node of any kind; the queue owns it.
    void AddNode(TIdleProcNode* node);
    // One idle pass over the queue, first node to last.
    void DoIdle();

    int NodeCount() const { return list_.Count; }

private:
    bool ShouldRemove(TIdleProcNode* node) const;

    TTypedLList<TIdleProcNode> list_;
    bool running_ = false;
};

// Creates the one queue, owned by the application, and runs it whenever the
// event loop is about to wait for new events. A second call returns it.
TApplicationIdle* InstallApplicationIdle();
// The installed queue, or nullptr before InstallApplicationIdle.
TApplicationIdle* ApplicationIdle();

// Deletes the object on the next idle pass (nothing when it is gone by then).
void FreeOnIdle(QObject* dragObject);
