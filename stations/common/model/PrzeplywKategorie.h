#pragma once
// The consumer-category tree of the inflow estimation, read from
// "Przeplyw.dbf" of the data folder: groups (At1 all digits) and categories
// below the group named in AT2, the top level under "0".
#include "Exception.h"
#include "TablicaRec.h"

#include <QString>
#include <memory>
#include <vector>

TARSIL_EXCEPTION(EPrzeplywError, Exception);

struct TPrzeplywNode {
    QString Text;
    std::unique_ptr<TTablicaRec> Row; // categories only; the tree owns it
    std::vector<std::unique_ptr<TPrzeplywNode>> Children;
    bool IsGroup() const { return !Row; }
};

// The data folder that the settings file beside the program names
// (section "Producenci", key "DefaultPath", default "."); the settings file
// is found in any letter case and the working folder is never changed.
QString PrzeplywDataFolder(const QString& programDir);

// The tree of the table, each level sorted by text. A missing or broken
// table raises the table error; a group that contains itself (a cycle)
// raises EPrzeplywError.
std::vector<std::unique_ptr<TPrzeplywNode>> LoadPrzeplywTree(const QString& tablePath);

// A row of its own for the grid, so that a category added twice gives two
// independent rows.
std::unique_ptr<TTablicaRec> CopyRow(const TTablicaRec& row);
