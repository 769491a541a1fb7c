/*
 * Registers the parameter class during static initialisation; the constructor only passes on its
 * owner.
 */
#include "pump/PompWorkParam.h"

#include "ClassRegistry.h"

namespace {
const TClassRegistration<TPompWorkParam> PompWorkParamRegistration;
}

TPompWorkParam::TPompWorkParam(TComponent* owner) : TComponent(owner) {}
