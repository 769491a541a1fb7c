// A task file holding NaN or infinity in place of a number fails to open
// with a clear message, and a task holding one is not saved over its file:
// a float property (a Kvz station's terrain level) and a table of raw
// numbers (a pressure set's hourly suction pressures).
#include "ClassRegistry.h"
#include "Extended.h"
#include "Filer.h"
#include "ZadU.h"
#include "Zx_Class.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// The tests find this number in a saved file by its encoded bytes, so it has to be a value whose
// pattern turns up nowhere else in the file.
constexpr double kMarker = 123.4567;

QByteArray ExtendedBytes(double v)
{
    const TExtendedBytes b = DoubleToExtended(v);
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

QByteArray RawBytes(double v)
{
    // The buffer can start uninitialized because qToLittleEndian fills all eight bytes of the
    // double.
    QByteArray b(8, Qt::Uninitialized);
    qToLittleEndian(v, b.data());
    return b;
}

// One number to damage: set puts it into a task, and encode must give the very bytes a save writes
// for it, or the search in the file finds nothing.
struct TNumberInFile {
    const char* what;
    const char* taskClass;
    std::function<void(TZadanie&, double)> set;
    QByteArray (*encode)(double);
};

const TNumberInFile kNumbers[] = {
    {"Kvz terrain level", "TPPS_KvzZad", [](TZadanie& t, double v) { t.setProperty("Rz_terenu", v); },
     ExtendedBytes},
    {"pressure set's suction pressure at 1 h", "TZHRZad",
     [](TZadanie& t, double v) { t.property("Pks").value<TFloatList*>()->SetItem(1, v); }, RawBytes},
};

const double kNonFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};

// Returns null when the created component is not a TZadanie. Ownership leaves c only after the
// cast succeeds, so a component of another class is still deleted here.
std::unique_ptr<TZadanie> NewTask(const char* cls)
{
    std::unique_ptr<TComponent> c(CreateComponent(QString::fromLatin1(cls)));
    auto* task = qobject_cast<TZadanie*>(c.get());
    if (task)
        c.release();
    return std::unique_ptr<TZadanie>(task);
}

// A file that can't be opened reads as empty, which the marker count in the first test then
// reports as 0 instead of 1.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A new task of the case's class holding the marker, saved to path.
std::unique_ptr<TZadanie> SavedTask(const TNumberInFile& c, const QString& path)
{
    std::unique_ptr<TZadanie> task = NewTask(c.taskClass);
    if (task) {
        c.set(*task, kMarker);
        task->SaveToFile(path);
    }
    return task;
}

TEST(TaskFileNumbers, FileHoldingNanOrInfinityFailsToOpenWithAClearMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("task.zad"));
    for (const TNumberInFile& c : kNumbers) {
        ASSERT_NE(SavedTask(c, path), nullptr) << c.taskClass;
        const QByteArray good = ReadAll(path);
        // Exactly one match means the replace below changes this number and nothing else.
        ASSERT_EQ(good.count(c.encode(kMarker)), 1) << c.what;
        // The file as written opens.
        std::unique_ptr<TZadanie>(TZadanie::LoadFromFile(path));
        for (const double bad : kNonFinite) {
            // The bad value is patched in as bytes because SaveToFile throws for such a task. Each
            // round starts from the good bytes, so one bad value is tested at a time.
            QByteArray damaged = good;
            damaged.replace(c.encode(kMarker), c.encode(bad));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged);
            // Closing flushes the damaged bytes to disk before LoadFromFile opens the same path.
            f.close();
            try {
                delete TZadanie::LoadFromFile(path);
                ADD_FAILURE() << c.what << " " << bad << " was read";
            } catch (const EReadError& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("liczba nieskończona lub nieokreślona")))
                    << e.Message().toStdString();
            }
        }
    }
}

TEST(TaskFileNumbers, TaskHoldingNanOrInfinityIsNotSavedAndTheOldFileStays)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("task.zad"));
    for (const TNumberInFile& c : kNumbers) {
        const std::unique_ptr<TZadanie> task = SavedTask(c, path);
        ASSERT_NE(task, nullptr) << c.taskClass;
        const QByteArray good = ReadAll(path);
        for (const double bad : kNonFinite) {
            // Each set overwrites the previous bad value, so one task serves all three rounds.
            c.set(*task, bad);
            EXPECT_THROW(task->SaveToFile(path), EWriteError) << c.what << " " << bad;
            // Comparing the whole content also catches a save that throws only after truncating or
            // partly rewriting the file.
            EXPECT_EQ(ReadAll(path), good) << c.what;
        }
    }
}

} // namespace
