#pragma once
// Base component of everything saved inside a task file: decides which owned
// components are written as children and tolerates duplicate names while a
// stream is read back.
#include "Component.h"

class TZadComponent : public TComponent {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TZadComponent(TComponent* AOwner = nullptr);

    // Whether the owned component child is written as a child of this one.
    // Forms are widgets here and never owned components, so the rule left
    // is: named components only.
    virtual bool IsStreamedChild(TComponent* child) const;

    void GetChildren(const TGetChildProc& proc, TComponent* root) override;
    // While loading, a name already in use is taken from its earlier bearer.
    void ValidateRename(TComponent* component, const QString& curName, const QString& newName) override;
};
