#include "ProjectName.h"

#include "ZadU.h"

#include <QFileInfo>

QString UnnamedProject() { return QStringLiteral("Bez nazwy"); }

QString ProjectName(const QString& fileName)
{
    return fileName.isEmpty() ? UnnamedProject() : QFileInfo(fileName).fileName();
}

QString ProjectName(const TZadanie* task) { return ProjectName(task ? task->FileName() : QString()); }

QString ProjectName(const TZadanie* task, const QString& unnamed)
{
    return task && !task->FileName().isEmpty() ? ProjectName(task) : unnamed;
}
