/*
 * Keeps a queue of small jobs and walks it when the event dispatcher is about to block.
 * InstallApplicationIdle creates the queue and connects that signal to DoIdle, which runs each
 * node in turn and asks ShouldRemove whether to unlink and delete it. AddProc, AddAskProc and
 * FreeOnIdle differ only in the kind of node they append through AddNode.
 */
#include "ApplicationIdle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace {
// Becomes null by itself when the application deletes the queue, its child.
QPointer<TApplicationIdle> theQueue;

class TFreeObjectNode : public TIdleTimesProcNode {
public:
    // A count of 1 makes ShouldRemove drop the node after its first run.
    explicit TFreeObjectNode(QObject* object) : object_(object) { Count = 1; }
    void Run() override { delete object_.data(); }

private:
    QPointer<QObject> object_;
};
} // namespace

TApplicationIdle::TApplicationIdle(TComponent* AOwner) : TComponent(AOwner) {}

TApplicationIdle::~TApplicationIdle() = default; // the list frees the nodes unrun

void TApplicationIdle::AddNode(TIdleProcNode* node)
{
    list_.Add(node);
}

TProcPtrNode* TApplicationIdle::AddProc(TIdleProc proc, void* userData, qint32 count)
{
    auto* node = new TProcPtrNode;
    node->Proc = proc;
    node->UserData = userData;
    node->Count = count;
    AddNode(node);
    return node;
}

TAskProcPtrNode* TApplicationIdle::AddAskProc(TIdleAskProc askProc, void* userData, bool defaultDone)
{
    auto* node = new TAskProcPtrNode;
    node->AskProc = askProc;
    node->UserData = userData;
    node->DefaultDone = defaultDone;
    AddNode(node);
    return node;
}

bool TApplicationIdle::ShouldRemove(TIdleProcNode* node) const
{
    if (auto* counted = dynamic_cast<TIdleTimesProcNode*>(node)) {
        // A count that starts at zero or below is not decremented, so the node stays. A count of 3
        // goes 2, 1, 0 and the node leaves after its third run.
        if (counted->Count <= 0)
            return false;
        return --counted->Count == 0;
    }
    if (auto* ask = dynamic_cast<TIdleAskProcNode*>(node))
        return ask->Done;
    return false;
}

void TApplicationIdle::DoIdle()
{
    // A node that opens a modal loop must not start a second pass over the
    // nodes this one is still walking.
    if (running_)
        return;
    running_ = true;
    TIdleProcNode* node = list_.First();
    while (node) {
        // Fetched before Run because node may be deleted below. A node appended while the last
        // entry runs therefore waits for the next pass.
        TIdleProcNode* next = list_.Next(node);
        bool remove = false;
        try {
            node->Run();
            remove = ShouldRemove(node);
        } catch (...) {
            remove = true; // a failing entry is dropped, the pass goes on
        }
        if (remove) {
            list_.Remove(node);
            delete node;
        }
        node = next;
    }
    running_ = false;
}

TApplicationIdle* InstallApplicationIdle()
{
    if (theQueue)
        return theQueue;
    theQueue = new TApplicationIdle;
    theQueue->setParent(QCoreApplication::instance());
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, theQueue,
                         &TApplicationIdle::DoIdle);
    return theQueue;
}

TApplicationIdle* ApplicationIdle()
{
    return theQueue;
}

void FreeOnIdle(QObject* dragObject)
{
    InstallApplicationIdle()->AddNode(new TFreeObjectNode(dragObject));
}
