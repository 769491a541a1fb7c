/*
 * Checks savers that keep component properties, named by paths such as Panel.Width, in the
 * per-user settings. A saver's relative key is placed below its parent saver's key, up to a rooted
 * one, and Save and Load go through that chain. Most tests call them by hand; the later ones let
 * the destruction of a saver or component trigger the save, where the order of deletes matters.
 * The fixture redirects the settings to a temporary directory, and Stored opens the same place to
 * seed or inspect it.
 */
#include "FormSaverU.h"
#include "XanDataMU.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace SaverTest {
// Registers the enum's names with the meta-object system, which lets a value be stored as the text
// "shSquare".
Q_NAMESPACE
enum TShape { shCircle, shSquare };
Q_ENUM_NS(TShape)
} // namespace SaverTest

// A component with one published property of each kind a saver keeps.
class TSample : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(bool Visible MEMBER Visible)
    Q_PROPERTY(SaverTest::TShape Shape MEMBER Shape)
    Q_PROPERTY(double Ratio MEMBER Ratio)
    Q_PROPERTY(QString Caption MEMBER Caption)
public:
    using TComponent::TComponent;
    int Width = 0;
    bool Visible = false;
    SaverTest::TShape Shape = SaverTest::shCircle;
    double Ratio = 0;
    QString Caption;
};

namespace {

class FormSaverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the framework skip the test body, so nothing is written to
        // the user's real settings.
        ASSERT_TRUE(userDir.isValid());
        // Has to come before any QSettings object is made, since existing ones keep their old
        // path.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userDir.path());
        OvrOgr = false;
    }

    // The per-user settings as the savers keep them.
    std::unique_ptr<QSettings> Stored() const
    {
        // The two names match the key \Software\VUX\Tarsil that the root savers in these tests
        // use.
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "VUX", "Tarsil");
    }

    // A form-like root named form with a child "Panel" holding the properties.
    struct Form {
        // The panel and the saver are created with root as their owner, so they go with it and
        // need no delete.
        TComponent root;
        TSample* panel;
        TFormSaver* saver;
        explicit Form(TFormSaver* parent)
        {
            root.SetName("OknoTestowe");
            panel = new TSample(&root);
            panel->SetName("Panel");
            // No key is set on this saver; it uses the name of its root component, which is why
            // the values appear under OknoTestowe.
            saver = new TFormSaver(&root);
            saver->SetParentSaver(parent);
            saver->SetProperties({"Panel.Width", "Panel.Visible", "Panel.Shape", "Panel.Ratio", "Panel.Caption"});
        }
    };

    QTemporaryDir userDir;
};

} // namespace

TEST_F(FormSaverTest, AccesserReachesPropertiesOfOwnedComponentsByPath)
{
    TComponent root;
    auto* panel = new TSample(&root);
    panel->SetName("Panel");
    TPropertyAccesser accesser(&root);
    EXPECT_EQ(accesser.Component(), &root);
    EXPECT_TRUE(accesser.PathExists("Panel.Width"));
    // A component alone is not a path; it has to end in a property.
    EXPECT_FALSE(accesser.PathExists("Panel"));
    EXPECT_FALSE(accesser.PathExists("Brak.Width"));
    EXPECT_EQ(accesser.GetPropKind("Panel.Shape"), TPropKind::Enumeration);
    EXPECT_EQ(accesser.GetPropKind("Panel.Brak"), TPropKind::Unknown);
    accesser.SetOrdValue("Panel.Width", 42);
    accesser.SetFloatValue("Panel.Ratio", 1.5);
    accesser.SetStrValue("Panel.Caption", "Tytuł");
    EXPECT_EQ(accesser.GetOrdValue("Panel.Width"), 42);
    EXPECT_DOUBLE_EQ(accesser.GetFloatValue("Panel.Ratio"), 1.5);
    EXPECT_EQ(accesser.GetStrValue("Panel.Caption"), "Tytuł");
}

TEST_F(FormSaverTest, FormSaverWritesBelowFormsUnderTheFormsName)
{
    // Declared before the form because its FormSaver is the form's parent; it is also destroyed
    // after the form.
    TTarslDataModule module;
    Form form(module.FormSaver);
    form.panel->Width = 120;
    form.panel->Visible = true;
    form.panel->Shape = SaverTest::shSquare;
    form.panel->Ratio = 0.125;
    form.panel->Caption = "Pompy ąę";
    form.saver->Save();

    auto s = Stored();
    EXPECT_EQ(s->value("Forms/OknoTestowe/Panel.Width").toInt(), 120);
    // Booleans and enums are stored by name, not as numbers.
    EXPECT_EQ(s->value("Forms/OknoTestowe/Panel.Visible").toString(), "True");
    EXPECT_EQ(s->value("Forms/OknoTestowe/Panel.Shape").toString(), "shSquare");
    EXPECT_DOUBLE_EQ(s->value("Forms/OknoTestowe/Panel.Ratio").toDouble(), 0.125);
    EXPECT_EQ(s->value("Forms/OknoTestowe/Panel.Caption").toString(), "Pompy ąę");

    // A second form with the same name shares the key, and its fields start from other values, so
    // what it shows after Load can only come from the settings.
    Form other(module.FormSaver);
    other.saver->Load();
    EXPECT_EQ(other.panel->Width, 120);
    EXPECT_TRUE(other.panel->Visible);
    EXPECT_EQ(other.panel->Shape, SaverTest::shSquare);
    EXPECT_DOUBLE_EQ(other.panel->Ratio, 0.125);
    EXPECT_EQ(other.panel->Caption, "Pompy ąę");
}

TEST_F(FormSaverTest, StoredTextsConvertByTheirNamesOnly)
{
    TTarslDataModule module;
    {
        // The block ends this settings object, which writes out its changes before the saver reads
        // them.
        auto s = Stored();
        s->setValue("Forms/OknoTestowe/Panel.Visible", "Yes");
        s->setValue("Forms/OknoTestowe/Panel.Shape", "shTriangle");
        s->setValue("Forms/OknoTestowe/Panel.Width", "abc");
        s->setValue("Forms/OknoTestowe/Panel.Ratio", "x");
    }
    Form form(module.FormSaver);
    // These start values differ from the type defaults, so a failed conversion that reset a
    // property to false or 0 would be noticed.
    form.panel->Visible = true;
    form.panel->Shape = SaverTest::shSquare;
    form.panel->Width = 7;
    form.panel->Ratio = 2.5;
    form.panel->Caption = "stary";
    form.saver->Load();
    EXPECT_TRUE(form.panel->Visible);                  // "Yes" is no name of a Boolean
    EXPECT_EQ(form.panel->Shape, SaverTest::shSquare); // unknown name
    EXPECT_EQ(form.panel->Width, 7);                   // mistyped number
    EXPECT_DOUBLE_EQ(form.panel->Ratio, 2.5);
    EXPECT_EQ(form.panel->Caption, "");                // a missing string reads as ""

    // The case of the name does not matter: "false" is read although Save writes "False".
    Stored()->setValue("Forms/OknoTestowe/Panel.Visible", "false");
    form.saver->Load();
    EXPECT_FALSE(form.panel->Visible);
}

TEST_F(FormSaverTest, MissingKeyOrPathLoadsNothing)
{
    TTarslDataModule module;
    Form form(module.FormSaver);
    form.panel->Caption = "zostaje";
    // Unknown components, unknown properties and an empty path are passed over in both directions,
    // without stopping the valid entry.
    form.saver->SetProperties({"Panel.Caption", "Brak.Width", "Panel.Brak", ""});
    form.saver->Load(); // the key does not exist yet
    // With the whole key missing, Load leaves even strings alone. Once the key exists, a missing
    // string is read as empty, as the test above shows.
    EXPECT_EQ(form.panel->Caption, "zostaje");
    form.saver->Save();
    auto s = Stored();
    s->beginGroup("Forms/OknoTestowe");
    EXPECT_EQ(s->childKeys(), QStringList{"Panel.Caption"});
}

TEST_F(FormSaverTest, LoadPropertyEventMayChangeOrRefuseTheValue)
{
    TTarslDataModule module;
    Form form(module.FormSaver);
    form.panel->Width = 10;
    form.panel->Caption = "a";
    form.saver->Save();
    int loads = 0;
    form.saver->OnLoad = [&](TFormSaver*) { ++loads; };
    // Called for each property before it is set. The handler may rewrite the value, here 10 * 2 =
    // 20, or clear allow, which keeps the current "b".
    form.saver->OnLoadProperty = [](TFormSaver*, const QString& path, QVariant& value, TPropKind kind, bool& allow) {
        if (path == "Panel.Width") {
            EXPECT_EQ(kind, TPropKind::Integer);
            value = value.toInt() * 2;
        }
        if (path == "Panel.Caption")
            allow = false;
    };
    form.panel->Caption = "b";
    form.saver->Load();
    // OnLoad fires once for the whole Load, not for each property.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(form.panel->Width, 20);
    EXPECT_EQ(form.panel->Caption, "b");
}

TEST_F(FormSaverTest, RootKeyFollowsTheParentSaver)
{
    TFormSaver parent, child;
    EXPECT_EQ(child.RootKey(), rkCurrentUser);
    child.SetRootKey(rkParentKey); // ignored without a parent
    EXPECT_EQ(child.RootKey(), rkCurrentUser);
    child.SetParentSaver(&parent);
    EXPECT_EQ(child.RootKey(), rkParentKey);
    child.SetRootKey(rkLocalMachine); // a parent keeps rkParentKey
    EXPECT_EQ(child.RootKey(), rkParentKey);
    child.SetParentSaver(nullptr);
    // Back to the default: the rkLocalMachine asked for under the parent was dropped, not
    // remembered.
    EXPECT_EQ(child.RootKey(), rkCurrentUser);
}

TEST_F(FormSaverTest, ParentLoopIsRefusedSoOpeningAKeyEnds)
{
    TFormSaver a, b;
    a.SetKey("\\Software\\VUX\\Tarsil");
    b.SetParentSaver(&a);
    // Accepting this would close a ring, and the walk up the parents that Save makes would never
    // end. The refused call leaves the parent null.
    a.SetParentSaver(&b); // b lies below a already
    EXPECT_EQ(a.ParentSaver(), nullptr);
    a.SetParentSaver(&a);
    EXPECT_EQ(a.ParentSaver(), nullptr);
    b.Save(); // walks up to a and stops
}

TEST_F(FormSaverTest, DataModuleLoadsOvrOgrAtOnceAndSavesItWhenFreed)
{
    // Seeded before the module exists, because its constructor already reads the value.
    Stored()->setValue("Settings/OvrOgr", "True");
    {
        TTarslDataModule module;
        EXPECT_TRUE(OvrOgr);
        EXPECT_EQ(TarslDataModule, &module);
        // The destructor at the end of the block writes this value and clears the global pointer.
        OvrOgr = false;
    }
    EXPECT_EQ(TarslDataModule, nullptr);
    EXPECT_EQ(Stored()->value("Settings/OvrOgr").toString(), "False");
}

TEST_F(FormSaverTest, OnDestroySaverSavesOnceWhenItsParentGoesInTheSamePass)
{
    auto* owner = new TComponent;
    auto* root = new TFormSaver(owner);
    root->SetKey("\\Software\\VUX\\Tarsil");
    auto* panel = new TSample(owner);
    panel->SetName("Panel");
    panel->Width = 33;
    // Without an owner the test alone decides when it dies, so both of its triggers, the loss of
    // its parent and of its component, happen while it still exists.
    auto* saver = new TFormSaver(nullptr); // freed after its parent
    saver->SetComponent(owner);
    saver->SetParentSaver(root);
    saver->SetKey("Settings");
    saver->SetProperties({"Panel.Width"});
    saver->SetSaveMode(fssmOnDestroy);
    int saves = 0;
    saver->OnSave = [&](TFormSaver*) { ++saves; };

    delete root; // the parent goes first: the saver saves while the chain is whole
    EXPECT_EQ(saves, 1);
    // The link is cleared, so the saver keeps no pointer to the deleted parent.
    EXPECT_EQ(saver->ParentSaver(), nullptr);
    delete owner; // its component goes: saved already
    // OnDestroy saves a single time: the second trigger finds the work done and must not write
    // again, now that the parent's key is gone.
    EXPECT_EQ(saves, 1);
    delete saver;
    EXPECT_EQ(Stored()->value("Settings/Panel.Width").toInt(), 33);
}

TEST_F(FormSaverTest, AutoManualSaverSavesOnlyWhenAnAncestorGoes)
{
    TComponent owner;
    auto* panel = new TSample(&owner);
    panel->SetName("Panel");
    panel->Width = 5;
    // On the heap so that it can be deleted while the two savers below it are still alive.
    auto* top = new TFormSaver;
    top->SetKey("\\Software\\VUX\\Tarsil");
    // Both are declared after owner and so destroyed before it; owner never gets to free an object
    // on the stack.
    TFormSaver middle(&owner), leaf(&owner);
    middle.SetParentSaver(top);
    middle.SetKey("A");
    leaf.SetParentSaver(&middle);
    leaf.SetKey("B");
    leaf.SetProperties({"Panel.Width"});
    leaf.SetSaveMode(fssmAutoManual);
    delete top; // the grandparent goes: the leaf saves below the whole chain
    // The location joins the keys from the top down, A and then B, so the save has to happen
    // before the chain loses its top.
    EXPECT_EQ(Stored()->value("A/B/Panel.Width").toInt(), 5);
    // Only the grandparent went; the leaf's direct parent is alive and the link stays.
    EXPECT_EQ(leaf.ParentSaver(), &middle);
}

TEST_F(FormSaverTest, ParentKeyWithoutRootedAncestorOpensNothing)
{
    TComponent owner;
    auto* panel = new TSample(&owner);
    panel->SetName("Panel");
    TFormSaver other(&owner);
    other.SetRootKey(rkUsers); // no settings for this root
    other.SetKey("\\Software\\VUX\\Tarsil");
    TFormSaver saver(&owner);
    // The parent chain ends at a root that has no settings, so no key can be opened. Save then
    // does nothing at all: no OnSave and no values under the user's root instead.
    saver.SetParentSaver(&other);
    saver.SetProperties({"Panel.Width"});
    int saves = 0;
    saver.OnSave = [&](TFormSaver*) { ++saves; };
    saver.Save();
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(Stored()->allKeys().isEmpty());
}

#include "FormSaverU_test.moc"
