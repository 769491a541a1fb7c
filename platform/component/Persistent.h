#pragma once
// Base of every object whose published properties can be streamed or
// assigned: the published properties are its Q_PROPERTYs, the self-defined
// ones come through DefineProperties.
#include <QObject>
#include <QString>

class TFiler;

class TPersistent : public QObject {
    Q_OBJECT
public:
    explicit TPersistent(QObject* parent = nullptr);
    ~TPersistent() override;

    // Copies source into this object; falls back to source->AssignTo(this).
    virtual void Assign(TPersistent* source);
    // Properties the class streams itself (DefineProperty / DefineBinaryProperty).
    virtual void DefineProperties(TFiler* filer);

    QString ClassName() const;

protected:
    // Copies this object into dest; the base cannot and raises EConvertError.
    virtual void AssignTo(TPersistent* dest);
    [[noreturn]] void AssignError(const TPersistent* source) const;
};
