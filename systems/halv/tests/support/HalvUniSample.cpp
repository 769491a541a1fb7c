/*
 * Fills the global list of makers from the generated data and hands out single pumps from it. The
 * suite's set-up must run before SampleHalvPump, which finds no maker in an empty list. The makers
 * stay for later suites, while the settings pointer is cleared after each one.
 */
#include "HalvUniSample.h"

#include "curvekinds/FuncCharData.h"
#include "databases/DBPompy.h"
#include "makers/Producenci.h"
#include "ProducerScan.h"
#include "pump/Pompa.h"
#include "Settings.h"

#include <memory>

TIniFile HalvUniSampleTest::settings_(QString{});

QString HalvUniSampleTest::Folder()
{
    return QStringLiteral(TARSIL_BINARY_DIR "/data");
}

void HalvUniSampleTest::SetUpTestSuite()
{
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    JvwIni = &settings_;
    BaseDir = Folder();
    if (Producenci.Count() == 0)
        ScanProducers(Folder(), Producenci);
}

void HalvUniSampleTest::TearDownTestSuite()
{
    JvwIni = nullptr;
}

TPompa* SampleHalvPump(int index)
{
    TProducent* maker = Producenci.FindProducent(QStringLiteral("HALV"));
    if (!maker)
        return nullptr;
    TDBPompy db(nullptr, maker);
    for (db.GetA()->First(); !db.Eof(); db.Next()) {
        if (!db.GetA()->FieldByName("OBJ_ID")->AsString().trimmed().isEmpty())
            continue;
        db.Prepare();
        std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, &db));
        if (!pump || !qobject_cast<TFuncCharData*>(pump->GetCharData()) || pump->GetQn() <= 0)
            continue;
        // Only pumps that passed the checks above count towards index. The clone belongs to the
        // caller, as the original goes with this loop.
        if (index-- == 0)
            return pump->Clone();
    }
    return nullptr;
}
