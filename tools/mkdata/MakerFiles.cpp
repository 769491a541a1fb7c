#include "MakerFiles.h"

#include <stdexcept>

TableData& FindTable(MakerFiles& files, const char* name)
{
    for (TableData& t : files.tables)
        if (t.fileName() == QLatin1String(name))
            return t;
    throw std::runtime_error(name);
}

IniData& FindDescription(MakerFiles& files, const char* name)
{
    for (auto& d : files.descriptions)
        if (d.first == QLatin1String(name))
            return d.second;
    throw std::runtime_error(name);
}
