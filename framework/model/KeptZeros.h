#pragma once
// A task file leaves float properties of value 0 out, so a user's 0 for a
// property whose constructor value is not 0 would read back as that value.
// The defined property "Zera" lists such properties that are 0 now; reading
// it sets them to 0 again (through their setters).
#include <QStringList>

class QObject;
class TFiler;

void DefineZeroProps(TFiler* filer, QObject* object, const QStringList& props);
