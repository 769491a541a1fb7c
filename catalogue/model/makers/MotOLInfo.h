#pragma once
// The data of one node of a motor structure tree.
#include "makers/Outline.h"

#include <QString>
#include <QVariant>

class TMotOLInfo : public TOutlineObject {
public:
    QString Typ;          // T: a TYP_ID of table T
    QString Rys;          // G: kept with the node
    QString Char;         // CH: ID of the characteristic picture in table B
    QString Zdj;          // ZDJ: ID of the photo in table B
    bool HasField = false;
    int Ob = 0;           // OB: kept with the node
    int Color = -1;       // COLOR: -1 for none
    QString FldName;      // the field of table A the node restricts
    QVariant Value;       // the value FldName must have
};
