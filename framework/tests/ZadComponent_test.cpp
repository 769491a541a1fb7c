// Which owned components a task streams, and duplicate names while reading.
#include "ComponentStream.h"
#include "StreamedCopy.h"
#include "ZadComponent.h"

#include <QBuffer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A component with one published number, which the streams below carry. The class info names 0 as
// the default of Number.
class TTestPump : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(int Number MEMBER Number)
    Q_CLASSINFO("default:Number", "0")

public:
    // Q_INVOKABLE makes the constructor callable through the meta-object, so an instance can be
    // made without naming the class in code.
    Q_INVOKABLE explicit TTestPump(TComponent* owner = nullptr) : TZadComponent(owner) {}
    int Number = 0;
};

// A task whose constructor makes a named sub-object, as tasks make their
// liquids and pipelines.
class TTestTask : public TZadComponent {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TTestTask(TComponent* owner = nullptr) : TZadComponent(owner)
    {
        Made = new TTestPump(this);
        Made->SetName("Ciecz");
    }
    // Keeps pointing to the object the constructor made, even after a streamed component has taken
    // over its name.
    TTestPump* Made;
    std::unique_ptr<QWidget> Form; // a task holds its window by pointer
};

// Registered during static initialization, so both classes are known by name before a test reads a
// stream.
const TClassRegistration<TTestPump> TestPumpRegistration;
const TClassRegistration<TTestTask> TestTaskRegistration;

TEST(ZadComponent, StreamsOnlyNamedOwnedComponents)
{
    TZadComponent task;
    task.SetName("Zad");
    new TZadComponent(&task); // unnamed helper
    auto* pump = new TTestPump(&task);
    pump->SetName("Pompa1");
    pump->Number = 7;
    std::unique_ptr<QWidget> form(new QWidget); // the window is no component
    RegisterClass<TZadComponent>();
    // The zero byte after "Zad" ends the task's own properties. In the last bytes 02 announces a
    // one-byte integer and 07 is Number; the three zeros end the pump's properties, its children
    // and the task's children.
    EXPECT_EQ(StreamedBytes(&task), "TPF0" + ShortStr("TZadComponent") + ShortStr("Zad") + QByteArray(1, '\0') + ShortStr("TTestPump")
                                + ShortStr("Pompa1") + ShortStr("Number") + QByteArray::fromHex("0207000000"));
}

TEST(ZadComponent, DuplicateNamesWhileReadingGoToTheLaterComponent)
{
    const QByteArray child = ShortStr("TTestPump") + ShortStr("P") + ShortStr("Number") + QByteArray::fromHex("0201 00 00");
    const QByteArray child2 = ShortStr("TTestPump") + ShortStr("P") + ShortStr("Number") + QByteArray::fromHex("0202 00 00");
    auto root = ReadStreamed("TPF0" + ShortStr("TTestTask") + ShortStr("T") + QByteArray(1, '\0') + child + child2 + QByteArray(1, '\0'));
    ASSERT_TRUE(root);
    // Component 0 is the "Ciecz" that the constructor made, so the two components read stand at 1
    // and 2.
    ASSERT_EQ(root->ComponentCount(), 3);
    auto* first = qobject_cast<TTestPump*>(root->Components(1));
    auto* second = qobject_cast<TTestPump*>(root->Components(2));
    EXPECT_TRUE(first->Name().isEmpty());
    EXPECT_EQ(first->Number, 1);
    EXPECT_EQ(second->Name(), "P");
    EXPECT_EQ(second->Number, 2);
    EXPECT_FALSE(root->ComponentState().testFlag(csLoading));
}

TEST(ZadComponent, StreamedChildReplacesTheOneTheConstructorMade)
{
    TTestTask task;
    // The changed value travels in the stream. The read task first makes its own "Ciecz" and then
    // gets the streamed one, which takes the name; the 9 is therefore found by name and not
    // through Made.
    task.Made->Number = 9;
    auto back = ReadStreamed(StreamedBytes(&task));
    auto* backTask = qobject_cast<TTestTask*>(back.get());
    ASSERT_TRUE(backTask);
    EXPECT_TRUE(backTask->Made->Name().isEmpty());
    auto* streamed = qobject_cast<TTestPump*>(backTask->FindComponent("Ciecz"));
    ASSERT_TRUE(streamed);
    EXPECT_EQ(streamed->Number, 9);
}

TEST(ZadComponent, RenamingToAUsedNameOutsideLoadingFails)
{
    TZadComponent task;
    auto* a = new TTestPump(&task);
    auto* b = new TTestPump(&task);
    a->SetName("A");
    // While a stream is read, the earlier component gives its name up; here the clash raises and
    // the earlier one keeps it.
    EXPECT_THROW(b->SetName("A"), EComponentError);
    EXPECT_EQ(a->Name(), "A");
}

} // namespace

#include "ZadComponent_test.moc"
