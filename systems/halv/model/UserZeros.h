#pragma once
// A stream leaves float properties of 0 out, so a user's 0 in a property
// whose constructor value is not 0 would read back as that value: such
// zeros are kept in the defined property "Zera" (names joined by ';').
#include <QStringList>

class QObject;
class TFiler;

// Defines "Zera" for the float properties named in kept of object.
void DefineUserZeros(TFiler* filer, QObject* object, const QStringList& kept);
