/*
 * Stores sections and keys in lists searched from the front, which keeps their order. Names match
 * without regard to case, and the first spelling stays.
 */
#include "IniData.h"

// The reference points into the list, so don't hold it while another section is added.
IniData::Section& IniData::section(const QString& name)
{
    for (Section& s : sections_)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return s;
    sections_.append(Section{name, {}});
    return sections_.last();
}

void IniData::set(const QString& sectionName, const QString& key, const QString& value)
{
    Section& s = section(sectionName);
    for (auto& kv : s.keys) {
        if (kv.first.compare(key, Qt::CaseInsensitive) == 0) {
            kv.second = value;
            return;
        }
    }
    s.keys.append({key, value});
}

QString IniData::value(const QString& sectionName, const QString& key) const
{
    for (const Section& s : sections_) {
        if (s.name.compare(sectionName, Qt::CaseInsensitive) != 0)
            continue;
        for (const auto& kv : s.keys)
            if (kv.first.compare(key, Qt::CaseInsensitive) == 0)
                return kv.second;
    }
    // A missing section or key gives a null string.
    return {};
}
