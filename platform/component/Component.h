#pragma once
// Components: named objects in an owner tree. The owner is also the QObject
// parent; freeing the owner frees what it owns, last owned first. Published
// properties are Q_PROPERTYs (see PropInfo.h for defaults and stored
// conditions).
#include "Exception.h"
#include "Persistent.h"

#include <QList>
#include <functional>

TARSIL_EXCEPTION(EComponentError, Exception);

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag {
    csLoading = 0x01,    // being read from a stream
    csReading = 0x02,    // its properties are being read
    csWriting = 0x04,    // being written to a stream
    csDestroying = 0x08, // its destructor runs
};
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TComponentState)

class TComponent;
using TGetChildProc = std::function<void(TComponent*)>;

class TComponent : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName STORED false)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_CLASSINFO("default:Tag", "0")
public:
    Q_INVOKABLE explicit TComponent(TComponent* AOwner = nullptr);
    ~TComponent() override;

    QString Name() const { return name_; }
    void SetName(const QString& newName);
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }
    int ComponentIndex() const;
    // The owned component of that name (case-insensitive), or nullptr.
    TComponent* FindComponent(const QString& name) const;

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    // component is told (Notification opRemove) when this one is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    TComponentState ComponentState() const { return state_; }
    void SetComponentState(TComponentState state, bool on = true);

    // Passes the components written as children of this one in a stream.
    virtual void GetChildren(const TGetChildProc& proc, TComponent* root);
    // The owner of children read from a stream under this component.
    virtual TComponent* GetChildOwner();
    virtual bool HasParent() const { return false; }
    // Called once a stream has been read completely; clears csLoading.
    virtual void Loaded();
    // Called before a component of this owner takes a new name; refuses a
    // name already in use.
    virtual void ValidateRename(TComponent* component, const QString& curName, const QString& newName);

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    // Marks this component and the owned ones as being destroyed.
    void Destroying();
    void ChangeName(const QString& newName);

private:
    void RemoveFreeNotifications();

    QString name_;
    int tag_ = 0;
    TComponent* owner_ = nullptr;
    QList<TComponent*> components_;
    QList<TComponent*> freeNotifies_;
    TComponentState state_;
};

// Letters, digits and '_', not starting with a digit; not empty.
bool IsValidIdent(const QString& ident);
