/*
 * Holds the filter groups read from the ini file in one shared list and opens a filter task for a
 * group. names_ and items_ run in parallel, one index meaning the same group in both, so they must
 * grow and be cleared together. Names are matched without regard to case, and the hook ignores
 * groups that are not in the list.
 */
#include "search/FiltryPomp.h"

#include "IniFile.h"
#include "makers/PumpsBaseInfo.h"
#include "search/FiltZadU.h"
#include "zx_sys.h"

namespace {

const QString kSection = QStringLiteral("Grupy");
const QString kOptionSeparator = QStringLiteral("|");

} // namespace

void HookFilterGroups()
{
    TPumpsBaseInfo::ActivateTypeGroup = [](const QString& group) {
        const int index = FiltryPomp().IndexOf(group);
        if (index >= 0)
            FiltryPomp().SetActive(index, true);
    };
}

TFiltryPomp& FiltryPomp()
{
    static TFiltryPomp groups;
    return groups;
}

void TFiltryPomp::Clear()
{
    names_.clear();
    items_.clear();
}

void TFiltryPomp::Load(const TIniFile& ini)
{
    Clear();
    for (const QString& name : ini.ReadSection(kSection)) {
        const QString value = ini.ReadString(kSection, name, {});
        names_.append(name);
        // The value "Text|x" gives the caption "Text" and the options "x".
        items_.append(TFiltrPompyItem{StrBefore(kOptionSeparator, value), true, StrAfter(kOptionSeparator, value)});
    }
}

int TFiltryPomp::IndexOf(const QString& name) const
{
    for (int i = 0; i < names_.size(); ++i)
        if (names_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TFiltrPompZad* TFiltryPomp::OpenGroup(const QString& name) const
{
    const int index = IndexOf(name);
    if (index < 0)
        return nullptr;
    auto* task = new TFiltrPompZad;
    task->SetGrupa(GetName(index));
    task->SetCaption(GetCaption(index));
    task->SetOptions(items_.at(index).Options);
    task->GetForm();
    return task;
}
