// Owner tree, names, notifications, published-property helpers and the
// class registry.
#include "ClassRegistry.h"
#include "Component.h"
#include "PropInfo.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Keeps the insert and remove calls a component receives, in order of arrival, so that tests can
// count them and look at the last one. Events about the watcher itself are passed to the base
// class but not recorded.
class TWatcher : public TComponent {
    Q_OBJECT
public:
    using TComponent::TComponent;
    QList<QPair<TComponent*, TOperation>> Events;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (component != this)
            Events.append({component, operation});
    }
};

class TPropHolder : public TComponent {
    Q_OBJECT
public:
    // Ordinals run 0, 1, 2, so mdSlow is the default 1 and mdFast reads back as 2 in the ordinal
    // checks.
    enum TMode { mdOff, mdSlow, mdFast };
    Q_ENUM(TMode)
    enum TOption { opA = 1, opB = 2, opC = 4 };
    Q_DECLARE_FLAGS(TOptions, TOption)
    Q_FLAG(TOptions)

private:
    // Declaration order matters, as the test expects the published names in this order after the
    // inherited ones. The class info ties a default or a stored condition to a property by name;
    // Options has neither, so it reports no default.
    Q_PROPERTY(TMode Mode MEMBER mode_)
    Q_PROPERTY(TOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(bool Active MEMBER active_)
    Q_PROPERTY(QString Opis MEMBER opis_)
    Q_CLASSINFO("default:Mode", "mdSlow")
    Q_CLASSINFO("default:Active", "true")
    Q_CLASSINFO("stored:Opis", "IsOpisStored")

public:
    using TComponent::TComponent;
    // Named by the string in "stored:Opis", so a rename must change both, and it must stay
    // invokable to be reachable through the meta-object.
    Q_INVOKABLE bool IsOpisStored() const { return !opis_.isEmpty(); }
    TOptions Options() const { return options_; }
    void SetOptions(TOptions value) { options_ = value; }

    // Starts at the value declared in "default:Mode"; the two are separate and have to be changed
    // together, as with active_.
    TMode mode_ = mdSlow;
    TOptions options_;
    bool active_ = true;
    QString opis_;
};

TEST(Component, OwnerTreeKeepsOrderAndFreesOwned)
{
    auto* owner = new TComponent;
    auto* a = new TComponent(owner);
    auto* b = new TComponent(owner);
    a->SetName("A");
    b->SetName("B");
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), a);
    EXPECT_EQ(owner->Components(1), b);
    EXPECT_EQ(b->ComponentIndex(), 1);
    EXPECT_EQ(a->Owner(), owner);
    EXPECT_EQ(a->parent(), owner);
    EXPECT_EQ(owner->FindComponent("b"), b);
    EXPECT_EQ(owner->FindComponent(""), nullptr);

    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<TComponent> watchA(a), watchB(b);
    delete owner;
    EXPECT_TRUE(watchA.isNull());
    EXPECT_TRUE(watchB.isNull());
}

TEST(Component, DeletingOwnedRemovesItFromOwner)
{
    TComponent owner;
    auto* a = new TComponent(&owner);
    delete a;
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Component, DuplicateNameAmongOwnedIsRefused)
{
    TComponent owner;
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Pompa");
    EXPECT_THROW(b->SetName("POMPA"), EComponentError);
    EXPECT_TRUE(b->Name().isEmpty());
    a->SetName("pompa"); // same name in other letters is not a duplicate of itself
    EXPECT_EQ(a->Name(), "pompa");
}

TEST(Component, InvalidIdentifiersAreRefused)
{
    TComponent c;
    for (const char* bad : {"1abc", "a b", "ą", "a-b", "a.b"})
        EXPECT_THROW(c.SetName(QString::fromUtf8(bad)), EComponentError) << bad;
    c.SetName("_a1");
    c.SetName("");
    EXPECT_TRUE(c.Name().isEmpty());
}

TEST(Component, NotificationsReachOwnerSiblingsAndFreeNotified)
{
    auto* owner = new TWatcher;
    auto* sibling = new TWatcher(owner);
    auto* outsider = new TWatcher;
    auto* c = new TComponent(owner);
    // The two events are the insertions of sibling and c; outsider has no owner and appears in
    // neither list.
    ASSERT_EQ(owner->Events.size(), 2);
    EXPECT_EQ(owner->Events.last(), qMakePair(c, opInsert));
    EXPECT_EQ(sibling->Events.last(), qMakePair(c, opInsert));

    // Without this link outsider would hear nothing of c, being neither its owner nor a sibling.
    c->FreeNotification(outsider);
    delete c;
    // c is already destroyed, so only the operation is compared from here on.
    EXPECT_EQ(owner->Events.last().second, opRemove);
    EXPECT_EQ(sibling->Events.last().second, opRemove);
    ASSERT_EQ(outsider->Events.size(), 1);
    EXPECT_EQ(outsider->Events.last().second, opRemove);

    // Frees sibling as well; outsider is owned by nobody and needs its own delete.
    delete owner;
    delete outsider;
}

TEST(Component, FreeNotificationLinkIsDroppedWhenTheWatcherGoes)
{
    auto* watched = new TComponent;
    auto* watcher = new TWatcher;
    watched->FreeNotification(watcher);
    delete watcher; // must not be called back later
    delete watched;
    SUCCEED();
}

TEST(Component, InsertComponentMovesBetweenOwners)
{
    TComponent first, second;
    auto* c = new TComponent(&first);
    second.InsertComponent(c);
    EXPECT_EQ(first.ComponentCount(), 0);
    EXPECT_EQ(second.Components(0), c);
    EXPECT_EQ(c->parent(), &second);
    second.RemoveComponent(c);
    EXPECT_EQ(c->Owner(), nullptr);
    // After RemoveComponent no owner will free c.
    delete c;
}

TEST(Component, DestroyingStateIsSetForOwnedWhileOwnerGoes)
{
    struct TProbe : TComponent {
        using TComponent::TComponent;
        bool* seen = nullptr;
        // Runs before the probe's own base destructor, so the flag must already have been set by
        // the owner's destruction.
        ~TProbe() override { *seen = ComponentState().testFlag(csDestroying); }
    };
    // Must outlive owner, because the probe writes through the pointer while it is being
    // destroyed.
    bool seen = false;
    auto* owner = new TComponent;
    (new TProbe(owner))->seen = &seen;
    delete owner;
    EXPECT_TRUE(seen);
}

TEST(PropInfo, DefaultsStoredConditionsAndOrdinals)
{
    TPropHolder h;
    const QMetaObject* meta = h.metaObject();
    const QStringList names = [&] {
        QStringList n;
        for (const QMetaProperty& p : PublishedProperties(meta))
            n << p.name();
        return n;
    }();
    // Inherited properties come first, and QObject's objectName is not among them.
    EXPECT_EQ(names, QStringList({"Name", "Tag", "Mode", "Options", "Active", "Opis"}));

    // The lower-case name finds Tag: the lookup ignores case.
    const QMetaProperty tag = FindPublishedProperty(meta, "tag");
    const QMetaProperty mode = FindPublishedProperty(meta, "Mode");
    const QMetaProperty options = FindPublishedProperty(meta, "Options");
    const QMetaProperty active = FindPublishedProperty(meta, "Active");
    const QMetaProperty opis = FindPublishedProperty(meta, "Opis");
    EXPECT_EQ(OrdPropDefault(meta, tag), 0);
    EXPECT_EQ(OrdPropDefault(meta, mode), int(TPropHolder::mdSlow));
    EXPECT_EQ(OrdPropDefault(meta, active), 1);
    EXPECT_FALSE(OrdPropDefault(meta, options).has_value());
    EXPECT_EQ(PropKind(mode), TPropKind::Enumeration);
    EXPECT_EQ(PropKind(options), TPropKind::Set);
    EXPECT_EQ(PropKind(active), TPropKind::Boolean);

    EXPECT_FALSE(IsStoredProp(&h, FindPublishedProperty(meta, "Name")));
    // IsOpisStored returns false while the text is empty and true once it is "x".
    EXPECT_FALSE(IsStoredProp(&h, opis));
    h.opis_ = "x";
    EXPECT_TRUE(IsStoredProp(&h, opis));

    SetOrdProp(&h, mode, TPropHolder::mdFast);
    EXPECT_EQ(h.mode_, TPropHolder::mdFast);
    SetOrdProp(&h, options, TPropHolder::opA | TPropHolder::opC);
    // opA | opC is 1 | 4 = 5.
    EXPECT_EQ(GetOrdProp(&h, options), 5);
    SetOrdProp(&h, active, 0);
    EXPECT_FALSE(h.active_);
    EXPECT_EQ(GetOrdProp(&h, mode), 2);
}

TEST(ClassRegistry, CreatesRegisteredClassesByName)
{
    RegisterClass<TPropHolder>();
    TComponent owner;
    TComponent* c = CreateComponent("tpropholder", &owner);
    EXPECT_NE(qobject_cast<TPropHolder*>(c), nullptr);
    EXPECT_EQ(c->Owner(), &owner);
    EXPECT_TRUE(FindClass("TPropHolder").InheritsFrom(&TComponent::staticMetaObject));
    // For an unknown name GetClass returns null, while FindClass throws.
    EXPECT_EQ(GetClass("TNieMa"), nullptr);
    EXPECT_THROW(FindClass("TNieMa"), EClassNotFound);
    // The registration does not end with the test's locals, so it is taken back by name.
    UnRegisterClass("TPropHolder");
    EXPECT_EQ(GetClass("TPropHolder"), nullptr);
}

TEST(Persistent, AssignWithoutSupportRaisesConvertError)
{
    TComponent a, b;
    EXPECT_THROW(a.Assign(&b), EConvertError);
    EXPECT_THROW(a.Assign(nullptr), EConvertError);
}

} // namespace

#include "Component_test.moc"
