/*
 * Builds three property savers owned by one data module, two of them children of the first, and
 * publishes the module through a global pointer.
 */
#include "XanDataMU.h"

bool OvrOgr = false;
TTarslDataModule* TarslDataModule = nullptr;

namespace {

TFormSaver* NewSaver(TTarslDataModule* owner, const QString& name, TFormSaver* parent, const QString& key)
{
    auto* saver = new TFormSaver(owner);
    saver->SetName(name);
    saver->SetParentSaver(parent);
    saver->SetKey(key);
    return saver;
}

} // namespace

TTarslDataModule::TTarslDataModule(TComponent* AOwner) : TComponent(AOwner)
{
    SetName(QStringLiteral("TarslDataModule"));
    Saver = NewSaver(this, QStringLiteral("Saver"), nullptr, QStringLiteral("\\Software\\VUX\\Tarsil"));
    Saver->SetRootKey(rkCurrentUser);
    FormSaver = NewSaver(this, QStringLiteral("FormSaver"), Saver, QStringLiteral("Forms"));
    SettingsSvr = NewSaver(this, QStringLiteral("SettingsSvr"), Saver, QStringLiteral("Settings"));
    SettingsSvr->SetProperties({QStringLiteral("OvrOgr")});
    SettingsSvr->SetLoadMode(fslmOnCreate);
    SettingsSvr->SetSaveMode(fssmOnDestroy);
    SettingsSvr->Loaded();
    TarslDataModule = this;
}

TTarslDataModule::~TTarslDataModule()
{
    // A module made later may have taken over the pointer; it is then left alone.
    if (TarslDataModule == this)
        TarslDataModule = nullptr;
    Destroying();
    // The base destructor would be too late: by then the OvrOgr property of this class can no
    // longer be reached through the object.
    DestroyComponents();
}
