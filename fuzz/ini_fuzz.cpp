// Reads arbitrary bytes as an INI file, reads every key in every typed way,
// checks that unchanged contents write back byte for byte, then edits.
#include "IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TIniFile ini{QString()};
    ini.SetBytes(bytes);
    if (ini.Bytes() != bytes)
        std::abort(); // unchanged lines must stay as they were
    const QStringList sections = ini.ReadSections();
    for (const QString& section : sections) {
        (void)ini.SectionExists(section);
        (void)ini.ReadSectionValues(section);
        for (const QString& key : ini.ReadSection(section)) {
            (void)ini.ReadString(section, key, {});
            (void)ini.ReadInteger(section, key, 0);
            (void)ini.ReadFloat(section, key, 0);
            (void)ini.ReadBool(section, key, false);
            (void)ini.ValueExists(section, key);
        }
    }
    if (sections.isEmpty())
        return 0;
    const QStringList keys = ini.ReadSection(sections.first());
    if (!keys.isEmpty()) {
        ini.WriteString(sections.first(), keys.first(), QStringLiteral("wartość"));
        if (ini.ReadString(sections.first(), keys.first(), {}) != QStringLiteral("wartość"))
            std::abort();
        ini.DeleteKey(sections.first(), keys.last());
    }
    ini.WriteFloat(sections.last(), QStringLiteral("Nowy"), 1.5);
    ini.EraseSection(sections.first());
    TIniFile again{QString()};
    again.SetBytes(ini.Bytes());
    (void)again.ReadSections();
    return 0;
}
