#include "pump/PompWorkParam.h"

#include "ClassRegistry.h"

namespace {
const TClassRegistration<TPompWorkParam> registration;
}

TPompWorkParam::TPompWorkParam(TComponent* owner) : TComponent(owner) {}
