/*
 * Stores a component's listed properties in an ini-format QSettings group and reads them back.
 * Load and Save open the key, fire their event, then hand each path to LoadProperty or
 * SaveProperty, whose own open request only raises openCount_. The key's path is put together from
 * the names of this saver and its ancestors, so a saver has to save before it is cut off from its
 * parent. Automatic saves start when the component, the saver or an ancestor goes away, and saved_
 * limits them to one per saver.
 */
#include "FormSaverU.h"

#include "Zx_Class.h"

#include <QMetaEnum>
#include <QScopeGuard>
#include <QSettings>
#include <algorithm>
#include <optional>

// The open key of a saver: the settings file its path names and the group
// inside it.
class TSaverKey {
public:
    // "\Software\A\B\C\D" opens the settings of organisation A and application B at group "C/D". A
    // path with fewer than three parts, or one that does not begin with Software, leaves
    // Settings() null, which OpenKey reports as failure.
    TSaverKey(QSettings::Scope scope, const QString& path, bool forWriting)
    {
        const QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
        if (parts.size() < 3 || parts[0].compare(QStringLiteral("Software"), Qt::CaseInsensitive) != 0)
            return;
        settings_ = std::make_unique<QSettings>(QSettings::IniFormat, scope, parts[1], parts[2]);
        const QString group = parts.mid(3).join(u'/');
        if (!group.isEmpty())
            settings_->beginGroup(group);
        // QSettings opens without complaint even when nothing is stored, so an empty group is what
        // counts as a missing key here. Load then returns before OnLoad fires.
        if (!forWriting && settings_->childKeys().isEmpty() && settings_->childGroups().isEmpty())
            settings_.reset(); // opened for reading only when it exists
    }

    QSettings* Settings() const { return settings_.get(); }

private:
    std::unique_ptr<QSettings> settings_;
};

namespace {

// The registry root as a settings scope; false for roots the program has
// no settings for.
bool ScopeOf(TRootKey root, QSettings::Scope& scope)
{
    switch (root) {
    case rkCurrentUser: scope = QSettings::UserScope; return true;
    case rkLocalMachine: scope = QSettings::SystemScope; return true;
    default: return false;
    }
}

// When both names are empty the path only gains a stray backslash, which TSaverKey drops as an
// empty part.
QString KeyName(const TFormSaver* saver)
{
    if (!saver->Key().isEmpty())
        return saver->Key();
    return saver->Component() ? saver->Component()->objectName() : QString();
}

bool IsEnumKind(TPropKind kind)
{
    return kind == TPropKind::Enumeration || kind == TPropKind::Boolean;
}

bool IsFloatKind(TPropKind kind)
{
    return kind == TPropKind::Float || kind == TPropKind::Single;
}

QMetaProperty PropertyAt(QObject* root, const QString& path)
{
    QObject* obj = nullptr;
    QString rest = path;
    ResolvePropPath(root, obj, rest);
    return obj ? FindPublishedProperty(obj->metaObject(), rest) : QMetaProperty();
}

// Enumerations and Booleans are kept by the names of their values
// ("True", "False"); names compare without regard to case.
std::optional<qint64> EnumValueOf(QObject* root, const QString& path, const QString& name)
{
    const QMetaProperty prop = PropertyAt(root, path);
    // A Boolean has no QMetaEnum to search, so its two names are matched by hand.
    if (PropKind(prop) == TPropKind::Boolean) {
        for (int v : {0, 1})
            if (name.compare(QLatin1String(v ? "True" : "False"), Qt::CaseInsensitive) == 0)
                return v;
        return std::nullopt;
    }
    const QMetaEnum e = prop.enumerator();
    for (int i = 0; i < e.keyCount(); ++i)
        if (name.compare(QLatin1String(e.key(i)), Qt::CaseInsensitive) == 0)
            return e.value(i);
    return std::nullopt;
}

// A value without a name in the enumeration gives an empty string, and SaveValue then writes
// nothing.
QString EnumNameOf(QObject* root, const QString& path, qint64 value)
{
    const QMetaProperty prop = PropertyAt(root, path);
    if (PropKind(prop) == TPropKind::Boolean)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    return QLatin1String(prop.enumerator().valueToKey(int(value)));
}

} // namespace

TFormSaver::TFormSaver(TComponent* AOwner) : TPropertyAccesser(AOwner)
{
    if (AOwner)
        AOwner->FreeNotification(this);
}

// The children go through a copy of the list because AncestorGoingAway takes each of them out of
// children_. The saver's own save must come before SetParentSaver(nullptr), since its path runs
// through the parent.
TFormSaver::~TFormSaver()
{
    // The savers below go first, while this saver's key chain is whole.
    for (TFormSaver* child : QList<TFormSaver*>(children_))
        child->AncestorGoingAway(this);
    auto* component = qobject_cast<TComponent*>(Component());
    if (component && (component->ComponentState() & csDestroying) && saveMode_ == fssmOnDestroy)
        SaveOnce();
    SetParentSaver(nullptr);
    open_.reset();
}

// Keeps both links in step: a saver with a parent stands in that parent's children_ and has
// rkParentKey, and one without a parent never has rkParentKey. The root held before nesting is not
// remembered: a saver on rkLocalMachine that gets a parent and loses it again ends on
// rkCurrentUser.
void TFormSaver::SetParentSaver(TFormSaver* saver)
{
    if (saver == parent_)
        return;
    for (const TFormSaver* s = saver; s; s = s->parent_)
        if (s == this)
            return; // a saver cannot lie below itself
    if (parent_) {
        parent_->children_.removeOne(this);
        parent_->RemoveFreeNotification(this);
    }
    parent_ = saver;
    if (parent_) {
        parent_->children_.append(this);
        parent_->FreeNotification(this);
        rootKey_ = rkParentKey;
    } else if (rootKey_ == rkParentKey) {
        rootKey_ = rkCurrentUser;
    }
}

void TFormSaver::SetRootKey(TRootKey value)
{
    if (parent_ || value == rkParentKey)
        return; // a parent keeps rkParentKey; without one it means nothing
    rootKey_ = value;
}

void TFormSaver::SetComponent(QObject* component)
{
    // The constructor's registration with the owner is kept even when the owner stops being the
    // component.
    if (auto* old = qobject_cast<TComponent*>(Component()); old && old != Owner())
        old->RemoveFreeNotification(this);
    TPropertyAccesser::SetComponent(component);
    if (auto* c = qobject_cast<TComponent*>(component))
        c->FreeNotification(this);
}

// Each successful call needs one CloseKey; a failed call leaves openCount_ at 0 and needs none.
// forWriting matters only to the outermost request, as nested ones share the key already open.
bool TFormSaver::OpenKey(bool forWriting)
{
    if (openCount_ > 0) {
        ++openCount_;
        return true;
    }
    QList<const TFormSaver*> chain; // this saver up to the outermost ancestor
    for (const TFormSaver* s = this; s; s = s->parent_)
        chain.append(s);
    // Savers with a parent hold rkParentKey, so this finds the outermost one, and its root decides
    // the scope for the whole chain.
    const auto rooted = std::find_if(chain.cbegin(), chain.cend(),
                                     [](const TFormSaver* s) { return s->rootKey_ != rkParentKey; });
    QSettings::Scope scope;
    if (rooted == chain.cend() || !ScopeOf((*rooted)->rootKey_, scope))
        return false;
    // Built from the outermost saver inwards; a name that starts with a backslash discards what
    // came before. "\Software\A\B" and then "C" give "\Software\A\B\C", while "\Software\A\X" in
    // place of "C" stands alone.
    QString path;
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        const QString name = KeyName(*it);
        path = name.startsWith(u'\\') ? name : path + u'\\' + name;
    }
    auto key = std::make_unique<TSaverKey>(scope, path, forWriting);
    if (!key->Settings())
        return false;
    open_ = std::move(key);
    openCount_ = 1;
    return true;
}

void TFormSaver::CloseKey()
{
    if (openCount_ > 0 && --openCount_ == 0)
        open_.reset();
}

void TFormSaver::Load()
{
    if (!OpenKey(false))
        return;
    // The guard closes the key even when a handler throws, otherwise openCount_ would stay raised
    // and the key open.
    const auto close = qScopeGuard([this] { CloseKey(); });
    if (OnLoad)
        OnLoad(this);
    // Walks a copy, so a handler that changes Properties does not disturb the loop.
    for (const QString& path : QStringList(properties_))
        LoadProperty(path);
}

void TFormSaver::Save()
{
    if (!OpenKey(true))
        return;
    const auto close = qScopeGuard([this] { CloseKey(); });
    if (OnSave)
        OnSave(this);
    for (const QString& path : QStringList(properties_))
        SaveProperty(path);
}

// Exceptions are caught for each property, so one bad value does not stop Load from reading the
// rest.
void TFormSaver::LoadProperty(const QString& path)
{
    if (!OpenKey(false))
        return;
    const auto close = qScopeGuard([this] { CloseKey(); });
    try {
        LoadValue(path);
    } catch (const Exception&) {
        // a value that does not fit leaves the property as it was
    }
}

void TFormSaver::SaveProperty(const QString& path)
{
    if (!OpenKey(true))
        return;
    const auto close = qScopeGuard([this] { CloseKey(); });
    try {
        SaveValue(path);
    } catch (const Exception&) {
    }
}

// The stored value is converted by kind, shown to OnLoadProperty, and only then set, so the
// handler can replace it or refuse it through allow. An enumeration reaches the handler as its
// name, and a name that matches no value, "" included, leaves the property alone.
void TFormSaver::LoadValue(const QString& path)
{
    if (!PathExists(path))
        return;
    const TPropKind kind = GetPropKind(path);
    const QVariant stored = open_->Settings()->value(path);
    QVariant value;
    bool ok = true;
    if (kind == TPropKind::Integer)
        value = stored.toLongLong(&ok);
    else if (IsFloatKind(kind))
        value = stored.toDouble(&ok);
    else if (IsEnumKind(kind) || kind == TPropKind::String)
        value = stored.toString(); // a missing value reads as ""
    else
        return;
    if (!ok)
        return; // a missing or mistyped number leaves the property as it is
    bool allow = true;
    if (OnLoadProperty)
        OnLoadProperty(this, path, value, kind, allow);
    if (!allow)
        return;
    if (kind == TPropKind::Integer) {
        SetOrdValue(path, value.toLongLong());
    } else if (IsFloatKind(kind)) {
        SetFloatValue(path, value.toDouble());
    } else if (kind == TPropKind::String) {
        SetStrValue(path, value.toString());
    } else {
        const std::optional<qint64> ord = EnumValueOf(Component(), path, value.toString());
        if (ord)
            SetOrdValue(path, *ord);
    }
}

// Kinds other than the four handled here are skipped. The whole dotted path serves as the entry's
// name, just as LoadValue reads it.
void TFormSaver::SaveValue(const QString& path)
{
    if (!PathExists(path))
        return;
    QSettings* s = open_->Settings();
    const TPropKind kind = GetPropKind(path);
    if (kind == TPropKind::Integer) {
        s->setValue(path, GetOrdValue(path));
    } else if (IsFloatKind(kind)) {
        s->setValue(path, GetFloatValue(path));
    } else if (kind == TPropKind::String) {
        s->setValue(path, GetStrValue(path));
    } else if (IsEnumKind(kind)) {
        const QString name = EnumNameOf(Component(), path, GetOrdValue(path));
        if (!name.isEmpty())
            s->setValue(path, name);
    }
}

void TFormSaver::Loaded()
{
    TPropertyAccesser::Loaded();
    if (loadMode_ == fslmOnCreate)
        Load();
}

// The save has to run while Component() still points to the object. The base SetComponent is
// called directly because this class's version would also unregister from the component being
// removed.
void TFormSaver::Notification(TComponent* component, TOperation operation)
{
    TPropertyAccesser::Notification(component, operation);
    if (operation != opRemove || component != Component())
        return;
    if (saveMode_ == fssmOnDestroy)
        SaveOnce();
    TPropertyAccesser::SetComponent(nullptr);
}

// The flag is set before saving, so a call that comes back here during Save does nothing. It is
// never cleared, and direct calls to Save neither set nor check it.
void TFormSaver::SaveOnce()
{
    if (saved_)
        return;
    saved_ = true;
    Save();
}

// Saves first, while the parent links still lead to the full path, then passes the news down. Only
// a direct child of ancestor is detached; deeper savers keep their own parents.
void TFormSaver::AncestorGoingAway(TFormSaver* ancestor)
{
    if (saveMode_ == fssmOnDestroy || saveMode_ == fssmAutoManual)
        SaveOnce();
    for (TFormSaver* child : QList<TFormSaver*>(children_))
        child->AncestorGoingAway(ancestor);
    if (ancestor == parent_)
        SetParentSaver(nullptr);
}
