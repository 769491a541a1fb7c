#include "motors/DBMotorsCopy.h"

#include "ClassRegistry.h"

namespace {

const TClassRegistration<TDBMotorsCopy> registration;

} // namespace

TDBMotorsCopy::TDBMotorsCopy(TComponent* owner) : TDBTablesCopy(owner) {}
