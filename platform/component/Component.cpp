/*
 * Implements the owner tree, naming and mutual free notifications of components. An owner keeps
 * its components in a list and mirrors the link as QObject parentage, while freeNotifies_ links
 * components regardless of ownership. Removal and destruction both announce opRemove through
 * Notification, which is where references to a vanishing component can be dropped.
 */
#include "Component.h"

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Marks the whole owned subtree first, so handlers called by the next steps can already see
    // csDestroying.
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::SetName(const QString& newName)
{
    if (name_ == newName)
        return;
    if (!newName.isEmpty() && !IsValidIdent(newName))
        throw EComponentError(QStringLiteral("'%1' nie jest poprawną nazwą komponentu").arg(newName));
    // The owner checks the name against its other components; without an owner the null component
    // makes the base check pass.
    if (owner_)
        owner_->ValidateRename(this, name_, newName);
    else
        ValidateRename(nullptr, name_, newName);
    ChangeName(newName);
}

void TComponent::ChangeName(const QString& newName)
{
    name_ = newName;
    setObjectName(newName);
}

int TComponent::ComponentIndex() const
{
    return owner_ ? int(owner_->components_.indexOf(const_cast<TComponent*>(this))) : -1;
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (TComponent* c : components_)
        if (c->name_.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::ValidateRename(TComponent* component, const QString& curName, const QString& newName)
{
    // Changing only the letter case, such as "edit1" to "Edit1", is let through, because
    // FindComponent would find the component itself.
    if (component && component->owner_ == this && curName.compare(newName, Qt::CaseInsensitive) != 0
        && FindComponent(newName))
        throw EComponentError(QStringLiteral("Komponent o nazwie %1 już istnieje").arg(newName));
}

void TComponent::InsertComponent(TComponent* component)
{
    // A component has one owner at a time, so it leaves the old one first.
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    ValidateRename(component, QString(), component->name_);
    components_.append(component);
    component->owner_ = this;
    component->setParent(this);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (component->owner_ != this)
        return;
    // Sent while the component is still in the list, so it hears of its own removal too.
    Notification(component, opRemove);
    components_.removeOne(component);
    component->owner_ = nullptr;
    component->setParent(nullptr);
}

void TComponent::DestroyComponents()
{
    while (!components_.isEmpty()) {
        TComponent* last = components_.takeLast();
        // With the owner cleared, the child's destructor skips RemoveComponent on a list that has
        // already dropped it.
        last->owner_ = nullptr;
        delete last;
    }
}

void TComponent::Destroying()
{
    if (state_ & csDestroying)
        return;
    state_ |= csDestroying;
    for (TComponent* c : std::as_const(components_))
        c->Destroying();
}

// The link is stored on both sides, once each, so whichever component dies first can take itself
// out of the other's list.
void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    if (!freeNotifies_.contains(component))
        freeNotifies_.append(component);
    if (!component->freeNotifies_.contains(this))
        component->freeNotifies_.append(this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    freeNotifies_.removeOne(component);
    if (component)
        component->freeNotifies_.removeOne(this);
}

void TComponent::RemoveFreeNotifications()
{
    // Takes one entry at a time instead of iterating, since a Notification handler may change the
    // list.
    while (!freeNotifies_.isEmpty()) {
        TComponent* other = freeNotifies_.takeLast();
        other->freeNotifies_.removeOne(this);
        other->Notification(this, opRemove);
    }
}

// An opRemove also ends the free-notification link with that component. The walk runs backwards
// and checks the index again, because a handler may shorten the list.
void TComponent::Notification(TComponent* component, TOperation operation)
{
    if (operation == opRemove && component)
        RemoveFreeNotification(component);
    // Owned components hear of every insertion and removal in their owner.
    for (qsizetype i = components_.size() - 1; i >= 0; --i)
        if (i < components_.size())
            components_.at(i)->Notification(component, operation);
}

void TComponent::SetComponentState(TComponentState state, bool on)
{
    if (on)
        state_ |= state;
    else
        state_ &= ~state;
}

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

TComponent* TComponent::GetChildOwner()
{
    return this;
}

void TComponent::Loaded()
{
    state_ &= ~TComponentState(csLoading);
}

static bool IsIdentStart(QChar c)
{
    // ASCII letters only, so a name such as "Łódź" is refused.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool IsValidIdent(const QString& ident)
{
    if (ident.isEmpty() || !IsIdentStart(ident.front()))
        return false;
    for (QChar c : ident)
        if (!IsIdentStart(c) && !(c >= u'0' && c <= u'9'))
            return false;
    return true;
}
