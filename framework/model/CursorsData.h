#pragma once
// The data module of the program's own mouse cursors, registered with the
// screen as cursors 100 to 105 in the order of its members.
#include "CursorObj.h"

class TCursorsData : public TComponent {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCursorsData(TComponent* AOwner = nullptr);
    ~TCursorsData() override;

    TCursorObj* HandCur = nullptr;      // draggable panels
    TCursorObj* ZoomCur = nullptr;
    TCursorObj* ZoomOutCur = nullptr;
    TCursorObj* NowyWezCur = nullptr;   // a new node
    TCursorObj* ArrowUpCur = nullptr;
    TCursorObj* ArrowDownCur = nullptr;
};

// The one cursor module of the running program, or nullptr.
extern TCursorsData* CursorsData;

// A 32 x 32 two-colour cursor file (326 bytes) of up to 32 rows of pixels:
// 'X' black, '.' white, anything else transparent.
QByteArray MakeCursorFile(const QList<QByteArray>& rows, int hotX, int hotY);
