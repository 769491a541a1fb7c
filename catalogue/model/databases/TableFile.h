#pragma once
// Opening the tables a maker's description names, shared by the pump and
// the fitting databases.
#include <QString>

#include <functional>

class TBaseInfo;
class TComponent;
class TTable;

// Folder and file name of the table the description names under letter;
// both empty without a description.
void GetDescribedTableFile(const TBaseInfo* info, const QString& letter, QString& dir, QString& name);

// A new table of owner on dir/name in the order of index, linked by link
// (when given) and opened. A table that does not open is deleted and nullptr
// comes back, so a missing detail table leaves its part empty.
TTable* OpenTableOrNull(TComponent* owner, const QString& dir, const QString& name, const QString& index,
                        const std::function<void(TTable&)>& link = {});
