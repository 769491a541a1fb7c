#pragma once
// A makers' list of its own for a test and the settings the makers are read
// with, as at the program's start: the makers found go out while the guard
// lives and come back after it, the makers added meanwhile go (their
// temporary folders go too). JvwIni starts empty, so that a start-up under
// the guard never frees a test's settings file.
#include "FlowUnits.h"
#include "IniFile.h"
#include "SavedGlobal.h"
#include "Settings.h"
#include "makers/Producenci.h"

#include <memory>
#include <vector>

class TSavedMakers {
public:
    TSavedMakers() : makers_(Producenci.TakeFrom(0)) { JvwIni = nullptr; }
    ~TSavedMakers()
    {
        Producenci.TakeFrom(0);
        for (std::unique_ptr<TProducent>& maker : makers_)
            Producenci.AddProducent(std::move(maker));
    }
    TSavedMakers(const TSavedMakers&) = delete;
    TSavedMakers& operator=(const TSavedMakers&) = delete;

private:
    std::vector<std::unique_ptr<TProducent>> makers_;
    TSavedGlobal<TIniFile*> settings_{JvwIni};
    TSavedGlobal<QString> kinds_{BaseKindList};
    TSavedGlobal<QString> baseDir_{BaseDir};
    TSavedGlobal<quint8> flowUnit_{FlowUnit};
};

// True when a maker of the list lives in folder: a scan of it is in.
inline bool HasMakersOf(const QString& folder)
{
    for (int i = 0; i < Producenci.Count(); ++i)
        if (Producenci.GetProducent(i)->GetDir().startsWith(folder + u'/'))
            return true;
    return false;
}
