#pragma once
// Small program folders for the shell tests: JVW.INI, a language file and
// maker folders, written in code page 1250.
#include <QString>
#include <QStringList>

class QMenu;
class TTaskAction;

// Writes the lines joined by CR LF in code page 1250, folders included.
void WriteCp1250(const QString& path, const QStringList& lines);

// A maker folder <dataDir>/<folder> with its description file "<folder>.vux"
// (ident, short and full name) and a pump database description, so that the
// maker has a PUMPS database.
void WriteMaker(const QString& dataDir, const QString& folder, const QString& ident, const QString& shortName,
                const QString& fullName);

// A maker whose pump database names a table that is missing: reading its
// description fails.
void WriteBrokenMaker(const QString& dataDir, const QString& folder, const QString& ident);

// The task entry with that caption in menu or its sub-menus, or nullptr.
TTaskAction* FindTask(QMenu* menu, const QString& caption);
