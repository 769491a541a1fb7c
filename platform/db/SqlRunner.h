#pragma once
// Runs one statement over dBase tables in a fresh in-memory SQLite database.
#include "Field.h"

#include <QString>
#include <vector>

class TParam;

struct TSqlResult {
    std::vector<TFieldDef> fields;
    std::vector<std::vector<QVariant>> rows;
};

namespace SqlRunner {
TSqlResult Run(const QString& folder, const QString& sql, const std::vector<const TParam*>& params);
}
