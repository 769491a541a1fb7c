/*
 * Keeps an item and its diagram in step: SetDiagram leaves the old diagram before joining the new
 * one, and the destructor leaves whichever is still set.
 */
#include "DiagItem.h"

#include "CustomDiagram.h"

TDiagItem::TDiagItem(TComponent* owner) : TComponent(owner) {}

TDiagItem::~TDiagItem()
{
    if (diagram_) {
        TCustomDiagram* d = diagram_;
        d->RemoveItem(this);
        d->Repaint();
    }
}

void TDiagItem::SetDiagram(TCustomDiagram* value)
{
    if (value == diagram_)
        return;
    if (diagram_) {
        diagram_->RemoveItem(this);
        diagram_->Repaint();
    }
    diagram_ = value;
    if (diagram_) {
        diagram_->AddItem(this);
        diagram_->Repaint();
    }
}

void TDiagItem::InvalidateDiagram()
{
    if (TCustomDiagram* d = GetDiagram())
        d->Repaint();
}

QObject* TDiagItem::DiagramObject() const
{
    // A diagram that is not also a QObject reads as null; likewise, assigning an object that is no
    // diagram detaches the item.
    return dynamic_cast<QObject*>(GetDiagram());
}

void TDiagItem::SetDiagramObject(QObject* value)
{
    SetDiagram(dynamic_cast<TCustomDiagram*>(value));
}
