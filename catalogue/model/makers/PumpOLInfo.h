#pragma once
// The data of one node of a pump catalogue tree.
#include "makers/Outline.h"

#include <QString>
#include <QVariant>

class TPumpOLInfo : public TOutlineObject {
public:
    QString Typ;          // T: key of a pump type in table T
    QString G;            // G: kept with the node
    QString Char;         // CH: key of a characteristic picture in table B
    QString Zdj;          // ZDJ: photo key
    bool HasField = false;
    quint8 Ob = 0;        // OB: kept with the node
    int Color = -1;       // COLOR: working-area colour; negative: the parent's
    quint8 Stop = 0;      // STOP: pumps of this node are not listed under its ancestors
    QString FldName;      // FLDNAME: the pump field the node selects by
    QVariant Value;       // VALUE: the value that field must have
};
