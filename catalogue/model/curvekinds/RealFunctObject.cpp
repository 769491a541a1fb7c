/*
 * Hands the owner on; the function itself is left to subclasses.
 */
#include "curvekinds/RealFunctObject.h"

TRealFunctObject::TRealFunctObject(TComponent* AOwner) : TZadComponent(AOwner) {}
