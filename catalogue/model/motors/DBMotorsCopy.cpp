/*
 * Registers the in-memory motor database class and passes construction to its base.
 */
#include "motors/DBMotorsCopy.h"

#include "ClassRegistry.h"

namespace {

const TClassRegistration<TDBMotorsCopy> DBMotorsCopyRegistration;

} // namespace

TDBMotorsCopy::TDBMotorsCopy(TComponent* owner) : TDBTablesCopy(owner) {}
