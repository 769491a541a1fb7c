#pragma once
// A non-visual component that saves listed published properties of a
// component (dotted paths) under a key of the per-user settings and loads
// them back. Savers nest: a saver's key lies below its parent saver's key.
//
// Keys are registry paths ("\Software\VUX\Tarsil\Forms"); the program keeps
// them in QSettings: "Software\<organisation>\<application>" names the
// settings file, the rest the group inside it.
#include "PropertyAccesserU.h"

#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class TFormSaver;
class TSaverKey;

namespace FormSaverTypes {
Q_NAMESPACE
enum TRootKey { rkParentKey, rkClassesRoot, rkCurrentUser, rkLocalMachine, rkUsers, rkCurrentConfig, rkDynData };
Q_ENUM_NS(TRootKey)
enum TFSLoadMode { fslmManual, fslmOnCreate };
Q_ENUM_NS(TFSLoadMode)
enum TFSSaveMode { fssmManual, fssmOnDestroy, fssmAutoManual };
Q_ENUM_NS(TFSSaveMode)
} // namespace FormSaverTypes
using namespace FormSaverTypes;

// Sender, path, value (may be changed), the property's kind, allow.
using TLoadSavePropEvent = std::function<void(TFormSaver*, const QString&, QVariant&, TPropKind, bool&)>;
using TNotifyEvent = std::function<void(TFormSaver*)>;

class TFormSaver : public TPropertyAccesser {
    Q_OBJECT
    Q_PROPERTY(TFormSaver* ParentSaver READ ParentSaver WRITE SetParentSaver)
    Q_PROPERTY(FormSaverTypes::TRootKey RootKey READ RootKey WRITE SetRootKey)
    Q_PROPERTY(QString Key READ Key WRITE SetKey)
    Q_PROPERTY(QStringList Properties READ Properties WRITE SetProperties)
    Q_PROPERTY(FormSaverTypes::TFSLoadMode LoadMode READ LoadMode WRITE SetLoadMode)
    Q_PROPERTY(FormSaverTypes::TFSSaveMode SaveMode READ SaveMode WRITE SetSaveMode)
    Q_PROPERTY(QObject* Component READ Component WRITE SetComponent)
    Q_CLASSINFO("default:RootKey", "rkCurrentUser")
    Q_CLASSINFO("default:LoadMode", "fslmManual")
    Q_CLASSINFO("default:SaveMode", "fssmManual")
public:
    Q_INVOKABLE explicit TFormSaver(TComponent* AOwner = nullptr);
    ~TFormSaver() override;

    TFormSaver* ParentSaver() const { return parent_; }
    void SetParentSaver(TFormSaver* saver);
    TRootKey RootKey() const { return rootKey_; }
    void SetRootKey(TRootKey value);
    QString Key() const { return key_; }
    void SetKey(const QString& value) { key_ = value; }
    QStringList Properties() const { return properties_; }
    void SetProperties(const QStringList& value) { properties_ = value; }
    TFSLoadMode LoadMode() const { return loadMode_; }
    void SetLoadMode(TFSLoadMode value) { loadMode_ = value; }
    TFSSaveMode SaveMode() const { return saveMode_; }
    void SetSaveMode(TFSSaveMode value) { saveMode_ = value; }
    void SetComponent(QObject* component) override;

    // Reads every listed property from the key (when it exists).
    void Load();
    // Writes every listed property, creating the key when missing.
    void Save();
    void LoadProperty(const QString& path);
    void SaveProperty(const QString& path);
    // After the saver's properties are set: loads at once in fslmOnCreate.
    void Loaded() override;

    TLoadSavePropEvent OnLoadProperty;
    TLoadSavePropEvent OnSaveProperty; // never fired
    TNotifyEvent OnLoad;               // key open for loading, before the properties
    TNotifyEvent OnSave;               // key open for saving, before the properties

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TSaverKey;
    // Nested requests share one open key; false when it cannot be opened.
    bool OpenKey(bool forWriting);
    void CloseKey();
    void LoadValue(const QString& path);
    void SaveValue(const QString& path);
    void SaveOnce();
    // ancestor is going away: save when the mode asks, tell the savers below.
    void AncestorGoingAway(TFormSaver* ancestor);

    TFormSaver* parent_ = nullptr;
    QList<TFormSaver*> children_;
    TRootKey rootKey_ = rkCurrentUser;
    QString key_;
    QStringList properties_;
    TFSLoadMode loadMode_ = fslmManual;
    TFSSaveMode saveMode_ = fssmManual;
    std::unique_ptr<TSaverKey> open_;
    int openCount_ = 0;
    bool saved_ = false;
};
