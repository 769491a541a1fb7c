#pragma once
// A pump name that is already taken in the user's pump database.
#include "Exception.h"

TARSIL_EXCEPTION(EDBNameDuplError, Exception);
