/*
 * Extends child streaming to owned components without a parent, and settles name clashes
 * differently during loading than at other times.
 */
#include "ZadComponent.h"

TZadComponent::TZadComponent(TComponent* AOwner) : TComponent(AOwner) {}

bool TZadComponent::IsStreamedChild(TComponent* child) const
{
    return !child->Name().isEmpty();
}

void TZadComponent::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    TComponent::GetChildren(proc, root);
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* child = Components(i);
        if (!child->HasParent() && IsStreamedChild(child))
            proc(child);
    }
}

void TZadComponent::ValidateRename(TComponent* component, const QString& curName, const QString& newName)
{
    if (!(ComponentState() & csLoading)) {
        TComponent::ValidateRename(component, curName, newName);
        return;
    }
    TComponent* other = FindComponent(newName);
    // Clearing the earlier name lets loading go on, but the component that lost it no longer
    // passes IsStreamedChild.
    if (other && other != component)
        other->SetName(QString());
}
