#pragma once
// The title of the program's own message boxes: a box made without one
// would carry the executable's name.
#include <QString>

QString ProgramTitle();
