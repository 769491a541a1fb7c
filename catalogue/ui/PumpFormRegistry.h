#pragma once
// The pump-card registry: which card window opens a pump of a given class.
// Every window that opens a pump card goes through CreatePumpForm, so a pump
// class without a card of its own gets the card of its nearest registered
// ancestor (TPompa's card for every pump today).
#include <QString>

class QObject;
class QWidget;
class TPompa;

// Builds a card for pump. Mode 1 asks for an MDI child that shows itself as
// it is built, 0 for a card that a host places and shows.
using TPumpFormFactory = QWidget* (*)(QObject* owner, int mode, TPompa* pump);

// Keys are pump class names, compared case-insensitively; a class that is
// registered already keeps its first card.
void RegisterPumpForm(const QString& pumpClass, TPumpFormFactory factory);

// A new card for pump, not shown by this call: the card of pump's own class,
// else of its nearest ancestor down to TPompa; nullptr when none of them has
// one (or without a pump).
QWidget* CreatePumpForm(TPompa* pump, QObject* owner, int mode);

// Registers TForm(owner, mode, pump) as the card of pumps of class TPump:
//   static const TPumpFormRegistration<TPompa, TFormPompy> registerFormPompy;
template <class TPump, class TForm>
struct TPumpFormRegistration {
    TPumpFormRegistration()
    {
        RegisterPumpForm(QString::fromLatin1(TPump::staticMetaObject.className()),
                         [](QObject* owner, int mode, TPompa* pump) -> QWidget* {
                             return new TForm(owner, mode, pump);
                         });
    }
};
