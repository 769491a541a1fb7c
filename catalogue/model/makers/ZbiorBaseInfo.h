#pragma once
// The description of a maker's tanks database (kind "TANKS"): standard tank
// configurations of the pumping stations, with their catalogue tree. The
// stations take their table files with GetFilePath.
#include "makers/BaseInfo.h"

class TZbiorBaseInfo : public TBaseInfo {
public:
    void Load(const QString& path) override;
    QString GetKind() const override { return QStringLiteral("TANKS"); }
    void FillOutline(TOutline& outline) override;
    bool HasOutline() const override { return true; }

    void BuildOutline(TOutline& outline, int parentIndex, int level, const QString& section) const;
};
