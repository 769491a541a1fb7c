// Reads a maker from arbitrary description files: the maker's ".vux" file
// and the descriptions of its pump, motor, pipe and tank databases, cut from
// the input at each byte 0x1E. Any input must end in a maker (valid or not)
// or an Exception, never a crash.
#include "FuzzFiles.h"
#include "FuzzGuiApp.h"
#include "IniFile.h"
#include "Settings.h"
#include "makers/Outline.h"
#include "makers/Producenci.h"
#include "makers/PumpsBaseInfo.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzGuiApp(argc, argv); // the makers' icons
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    return 0;
}

namespace {

void FillEveryOutline(const TProducent& maker)
{
    for (const QString& kind : maker.BaseKinds()) {
        TOutline outline;
        maker.FillOutline(outline, kind);
        if (const auto* pumps = dynamic_cast<const TPumpsBaseInfo*>(maker.GetBase(kind))) {
            TOutline groups;
            pumps->FillTreeView(groups, 0, 0, QStringLiteral("GRUPY"));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QStringList names = {QStringLiteral("m.vux"), QStringLiteral("pompy.ini"),
                                      QStringLiteral("silniki.ini"), QStringLiteral("rury.ini"),
                                      QStringLiteral("zbiorniki.ini")};
    WriteFuzzFiles(dir, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), names);
    try {
        TProducenci list;
        auto ini = std::make_unique<TIniFile>(dir.filePath(names[0]));
        const TProducent* maker = list.AddProducent(TProducent::CreateFromIni(std::move(ini), &list, dir.path()));
        FillEveryOutline(*maker);
    } catch (const Exception&) {
        // a damaged description is an error, never a crash
    }
    return 0;
}
