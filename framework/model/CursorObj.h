#pragma once
// A mouse cursor kept as the bytes of a cursor file (".cur") inside a
// component, registered with the screen's cursor table once loaded.
#include "Component.h"
#include "Zx_Class.h"

#include <QCursor>

class TCursorData : public TBinData {
    Q_OBJECT
public:
    TCursorData() = default;
};

class TCursorObj : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TCursorData* CursorData READ CursorData)
public:
    Q_INVOKABLE explicit TCursorObj(TComponent* AOwner = nullptr);

    TCursorData* CursorData() const { return data_; }
    // Streamed as "Ext": the file extension of the cursor file.
    QString Ext;
    // The screen cursor number it was registered under; 0 before.
    int CursorIndex = 0;

    void DefineProperties(TFiler* filer) override;
    // With cursor data: registers the cursor under the next free number.
    void Loaded() override;

private:
    TCursorData* data_;
};

// The screen's table of program cursors: numbers from 100 up.
QCursor ScreenCursor(int index);
