#pragma once
// Reads and writes the published properties of a component by dotted path
// ("tlbarPro.Left"), relative to one root object.
#include "Component.h"
#include "PropInfo.h"

#include <QPointer>

class TPropertyAccesser : public TComponent {
    Q_OBJECT
public:
    // The root of the paths is the owner until set otherwise.
    Q_INVOKABLE explicit TPropertyAccesser(TComponent* AOwner = nullptr);

    QObject* Component() const { return component_; }
    virtual void SetComponent(QObject* component);

    // The path leads to an object with a published property of the last name.
    bool PathExists(const QString& path) const;
    // TPropKind::Unknown when the path does not resolve.
    TPropKind GetPropKind(const QString& path) const;

    qint64 GetOrdValue(const QString& path) const;
    double GetFloatValue(const QString& path) const;
    QString GetStrValue(const QString& path) const;
    void SetOrdValue(const QString& path, qint64 value);
    void SetFloatValue(const QString& path, double value);
    void SetStrValue(const QString& path, const QString& value);

private:
    QPointer<QObject> component_;
};
