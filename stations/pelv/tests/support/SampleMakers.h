#pragma once
// The makers of the generated sample data folder, read unless they are in.
#include "IniFile.h"
#include "makers/Producenci.h"
#include "SavedMakers.h"
#include "Settings.h"

#include <QDir>

inline QString SampleDataFolder()
{
    return QStringLiteral(TARSIL_BINARY_DIR "/data");
}

// False when the build has not written the folder.
inline bool LoadSampleMakers()
{
    static TIniFile settings{QString()};
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    JvwIni = &settings;
    const QDir root(SampleDataFolder());
    if (!root.exists())
        return false;
    if (HasMakersOf(root.path()))
        return true;
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir sub(root.filePath(folder));
        for (const QString& name : sub.entryList({QStringLiteral("*.vux")}, QDir::Files))
            Producenci.AddProducent(
                TProducent::CreateFromIni(std::make_unique<TIniFile>(sub.filePath(name)), &Producenci, sub.path()));
    }
    return true;
}
