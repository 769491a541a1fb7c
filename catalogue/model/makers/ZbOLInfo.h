#pragma once
// The data of one node of a tanks catalogue tree.
#include "makers/Outline.h"

#include <QString>
#include <QVariant>

class TZbOLInfo : public TOutlineObject {
public:
    QString Typ;     // T
    QString Rys;     // G
    QString Char;    // CH
    QString Zdj;     // ZDJ
    bool HasField = false;
    QString FldName; // "ID" + level below the root of the structure
    QVariant Value;  // the entry key (or VALUE), structure nodes only
};
