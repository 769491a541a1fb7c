#pragma once
// Writing the generated tables, INI files and other files to disk, through
// the program's own dBase layer and INI class.
#include "IniData.h"
#include "TableData.h"

#include <QByteArray>
#include <QString>

namespace OutputFiles {

// The date written into every table header, so that the output does not
// depend on the day it was generated.
constexpr int StampYear = 2026, StampMonth = 1, StampDay = 1;

// dir/table.fileName() (and its memo file); an existing file is replaced.
void WriteTable(const TableData& table, const QString& dir);

// An INI file in code page 1250; headerLine (when not empty) is written as
// the first line, before the first section.
void WriteIni(const IniData& ini, const QString& path, const QString& headerLine = {});

// Any other file, creating its folder.
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace OutputFiles
