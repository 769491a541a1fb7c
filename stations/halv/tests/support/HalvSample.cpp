/*
 * Prepares what the sample tests share: settings_ behind the global JvwIni pointer, BaseDir, and
 * the Producenci list filled from the .vux files one folder level below the data folder. This is
 * done once for the suite, and each test then skips itself when that folder is absent.
 */
#include "HalvSample.h"

#include "makers/Producenci.h"
#include "PPS_HalvZad.h"
#include "Settings.h"

#include <QDir>

TIniFile HalvSampleTest::settings_(QString{});

QString HalvSampleTest::Folder()
{
    return QStringLiteral(TARSIL_BINARY_DIR "/data");
}

void HalvSampleTest::SetUpTestSuite()
{
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    settings_.WriteString("Zbiornik", "Sprawdzanie danych", "1");
    JvwIni = &settings_;
    BaseDir = Folder();
    // Producenci is global and can already be filled by an earlier suite in the same process;
    // scanning again would add the same makers twice.
    if (Producenci.Count() > 0 || !QDir(Folder()).exists())
        return;
    const QDir root(Folder());
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir sub(root.filePath(folder));
        for (const QString& name : sub.entryList({QStringLiteral("*.vux")}, QDir::Files))
            Producenci.AddProducent(
                TProducent::CreateFromIni(std::make_unique<TIniFile>(sub.filePath(name)), &Producenci, sub.path()));
    }
}

void HalvSampleTest::TearDownTestSuite()
{
    JvwIni = nullptr;
}

void HalvSampleTest::SetUp()
{
    if (!QDir(Folder()).exists())
        GTEST_SKIP() << "no sample data folder";
}

void SetSewageStation(TPPS_HalvZad& task)
{
    task.Rz_terenu = 100;
    task.Rz_dopl = 98.5;
    task.Rz_tlocz = 99;
    task.Rz_kolt = 106;
    task.WspHst = 0.02;
    task.Montaz = TPPS_HalvZad::mSciekowa;
    task.Algorytm = false;
    task.Qs = 10;
}
