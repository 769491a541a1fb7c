#pragma once
// A database description of a maker, as the maker keeps it.
#include <QString>

class IBaseInfo {
public:
    virtual ~IBaseInfo() = default;

    virtual void Load(const QString& path) = 0;
    virtual QString GetKind() const = 0;
    virtual QString GetFileName() const = 0;
};
