#pragma once

#include <QString>

class TZadanie;

// What windows and reports call a task: its file's name without the
// folder, or one name for a task never saved.
QString UnnamedProject();
QString ProjectName(const QString& fileName);
QString ProjectName(const TZadanie* task);
// The same with a window's own name for a task never saved.
QString ProjectName(const TZadanie* task, const QString& unnamed);
