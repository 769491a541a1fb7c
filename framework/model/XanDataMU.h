#pragma once
// The main data module: the program's root property savers on the per-user
// key "\Software\VUX\Tarsil" and the program-wide deviation-check option.
#include "FormSaverU.h"

// Deviation from the nominal flow checked by the pump search.
extern bool OvrOgr;

class TTarslDataModule : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool OvrOgr READ GetOvrOgr WRITE SetOvrOgr)
public:
    // Builds the savers; SettingsSvr loads OvrOgr at once.
    Q_INVOKABLE explicit TTarslDataModule(TComponent* AOwner = nullptr);
    // Frees the savers first, so that SettingsSvr saves OvrOgr while the
    // module is whole.
    ~TTarslDataModule() override;

    bool GetOvrOgr() const { return ::OvrOgr; }
    void SetOvrOgr(bool value) { ::OvrOgr = value; }

    TFormSaver* Saver = nullptr;       // "\Software\VUX\Tarsil"
    TFormSaver* FormSaver = nullptr;   // "Forms": parent of the forms' savers
    TFormSaver* SettingsSvr = nullptr; // "Settings": OvrOgr
};

// The one data module of the running program, or nullptr.
extern TTarslDataModule* TarslDataModule;
