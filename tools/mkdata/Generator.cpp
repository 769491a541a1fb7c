/*
 * Parses the command line and produces the sample data set: one folder per maker, then the program
 * folder. Generate works in two passes over the makers. The first builds each maker's databases
 * and collects the pumps of all makers; the second adds replacements, which need the pumps of
 * other makers, then the description, and writes the folder. Because building comes first, an
 * exception in the first pass ends the run before WriteMaker has removed a folder.
 */
#include "Generator.h"

#include "DrawingVariantsData.h"
#include "Exception.h"
#include "HalvSystemPumps.h"
#include "HeatingData.h"
#include "MakerFiles.h"
#include "MakerSpec.h"
#include "OtherDatabases.h"
#include "OutputFiles.h"
#include "Pictures.h"
#include "ProgramFiles.h"
#include "PumpCatalogue.h"
#include "PumpFieldsData.h"
#include "SewerNetwork.h"
#include "PelvData.h"
#include "KvzClouds.h"
#include "KvzData.h"
#include "KvzFittings.h"
#include "StationPictures.h"
#include "StationData.h"
#include "VelmData.h"
#include "VelmPictures.h"
#include "ZhrData.h"

#include <QDir>
#include <memory>

namespace {

const char* const kUsage = "Użycie: mkdata --app-dir KATALOG --data-dir KATALOG [--scale PRODUCENCI POMPY]";

int PositiveNumber(const QString& text)
{
    // Text that is no number, zero, negatives and values above 100000 all end in the usage text.
    // As 0 cannot get through, scaleMakers == 0 reliably means that --scale was not given.
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > 100000)
        throw Exception(QString::fromUtf8(kUsage));
    return n;
}

IniData MakerDescription(const MakerSpec& maker, const MakerFiles& files)
{
    IniData ini;
    ini.set("MAIN", "Type", "PRODUCER");
    ini.set("Producer Data", "Ident", maker.ident);
    ini.set("Producer Data", "ShortName", maker.shortName);
    ini.set("Producer Data", "FullName", maker.fullName);
    ini.set("Producer Data", "ICON", "ikona.bmp");
    const QList<QPair<QString, QString>> kinds{{"pompy.ini", "PUMPS"}, {"silniki.ini", "MOTORS"},
                                               {"armatura.ini", "PIPES"}, {"zbiorniki.ini", "TANKS"}};
    // Only the databases found among the descriptions are listed under BASES, so
    // files.descriptions must be complete when this is called.
    for (const auto& kind : kinds)
        for (const auto& d : files.descriptions)
            if (d.first == kind.first)
                ini.set("BASES", kind.second, kind.first);
    for (int i = 0; i < maker.address.size(); ++i)
        ini.set("Address", QStringLiteral("Linia%1").arg(i + 1), maker.address[i]);
    return ini;
}

void WriteMaker(const MakerFiles& files, const QString& dataDir)
{
    // The folder is deleted with everything in it, including files put there by hand, and written
    // anew from memory.
    QDir folder(QDir(dataDir).filePath(files.ident));
    folder.removeRecursively(); // no files of an earlier run stay behind
    OutputFiles::WriteIni(files.vux, folder.filePath(files.vuxName), ";VUXNORM FILE");
    for (const auto& d : files.descriptions)
        OutputFiles::WriteIni(d.second, folder.filePath(d.first));
    for (const TableData& t : files.tables)
        OutputFiles::WriteTable(t, folder.path());
    for (const auto& f : files.files)
        OutputFiles::WriteFile(folder.filePath(f.first), f.second);
}

QList<MakerSpec> Makers(const GeneratorOptions& o)
{
    if (o.scaleMakers == 0)
        return DefaultMakers();
    QList<MakerSpec> makers = ScaledMakers(o.scaleMakers, o.scalePumps);
    // MotorMaker returns the first maker with motors, so in a scaled run this makes it the first
    // of the list. The list is not expected to be empty: ParseOptions lets no count below 1
    // through.
    makers.front().motors = true;
    return makers;
}

QString MotorMaker(const QList<MakerSpec>& makers)
{
    for (const MakerSpec& m : makers)
        if (m.motors)
            return m.ident;
    return {};
}

using PumpsByMaker = QList<QPair<QString, QList<PumpCatalogue::PumpInfo>>>;

// Every database of one maker, in memory; its pumps are added to pumps.
MakerFiles BuildMaker(const MakerSpec& maker, const std::vector<MotorSpec>& motors, const QString& motorMaker,
                      const QDir& data, PumpsByMaker& pumps)
{
    // The tables of the catalogue, tanks, motors and fittings go in first; the calls after them
    // extend or change what is there. DrawingVariantsData, for one, appends to the pump tables and
    // reads a motor from POMPY_M.DBF, so it cannot move to the front.
    MakerFiles files;
    files.ident = maker.ident;
    files.vuxName = maker.ident.toLower() + ".vux";
    if (maker.pumps) {
        PumpCatalogue catalogue(maker, motors, motorMaker, data.absoluteFilePath(maker.ident));
        catalogue.Build();
        catalogue.AddTo(files);
        pumps << qMakePair(maker.ident, catalogue.Pumps());
        // Tanks are made from the catalogue's pumps, so a maker flagged for tanks but not for
        // pumps gets none.
        if (maker.tanks)
            OtherDatabases::AddTanks(files, catalogue.Pumps());
    }
    if (maker.motors)
        OtherDatabases::AddMotors(files, maker, motors);
    if (maker.fittings)
        OtherDatabases::AddFittings(files);
    StationData::AddToMaker(files);
    PelvData::AddToMaker(files);
    ZhrData::AddToMaker(files);
    KvzData::AddToMaker(files);
    KvzFittings::AddToMaker(files);
    KvzClouds::AddToMaker(files);
    VelmData::AddToMaker(files);
    VelmPictures::AddToMaker(files);
    DrawingVariantsData::AddToMaker(files);
    PumpFieldsData::AddToMaker(files);
    HalvSystemPumps::AddToMaker(files);
    files.files << qMakePair(QStringLiteral("ikona.bmp"),
                             Pictures::Bmp(Pictures::MakerIcon(maker.ident, Pictures::MakerColor(maker.seed))));
    return files;
}

QList<PumpCatalogue::PumpInfo> OwnPumps(const QString& ident, const PumpsByMaker& all)
{
    // Makers without pumps have no entry in the list and end at the empty result, which Generate
    // takes as a reason to add no replacements.
    for (const auto& m : all)
        if (m.first == ident)
            return m.second;
    return {};
}

// Pumps of two other makers, a few of each, to be replaced.
PumpsByMaker ForeignPumps(const QString& own, const PumpsByMaker& all)
{
    PumpsByMaker list;
    for (const auto& maker : all) {
        // The first two other makers with pumps are taken, in list order: with A, B, C and D and
        // own B, these are A and C. mid gives up to six pumps and simply fewer when a maker has
        // less.
        if (maker.first == own || maker.second.isEmpty() || list.size() == 2)
            continue;
        list << qMakePair(maker.first, maker.second.mid(0, 6));
    }
    return list;
}

} // namespace

GeneratorOptions ParseOptions(const QStringList& arguments)
{
    GeneratorOptions o;
    // Index 0 is the program's own name. An option at the end without its value matches no branch
    // and falls through to the usage error; a repeated option overwrites the earlier value.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == "--app-dir" && hasValue)
            o.appDir = arguments[++i];
        else if (a == "--data-dir" && hasValue)
            o.dataDir = arguments[++i];
        else if (a == "--scale" && i + 2 < arguments.size()) {
            // Two separate statements keep the order of the values fixed: "--scale 20 500" means
            // 20 makers with about 500 pumps each.
            o.scaleMakers = PositiveNumber(arguments[++i]);
            o.scalePumps = PositiveNumber(arguments[++i]);
        } else
            throw Exception(QString::fromUtf8(kUsage));
    }
    if (o.appDir.isEmpty() || o.dataDir.isEmpty())
        throw Exception(QString::fromUtf8(kUsage));
    return o;
}

void Generate(const GeneratorOptions& options)
{
    const QList<MakerSpec> makers = Makers(options);
    const std::vector<MotorSpec> motors = StandardMotors();
    const QString motorMaker = MotorMaker(makers);
    std::vector<MakerFiles> out;
    PumpsByMaker pumps;
    for (const MakerSpec& maker : makers)
        out.push_back(BuildMaker(maker, motors, motorMaker, QDir(options.dataDir), pumps));
    // out was filled in the order of makers, so the same index fits both lists.
    for (int i = 0; i < makers.size(); ++i) {
        const QList<PumpCatalogue::PumpInfo> own = OwnPumps(makers[i].ident, pumps);
        if (makers[i].replacements && !own.isEmpty())
            OtherDatabases::AddReplacements(out[size_t(i)], ForeignPumps(makers[i].ident, pumps), own);
        // Follows AddReplacements because the description lists what files holds at this moment; a
        // database added later would be missing from BASES.
        out[size_t(i)].vux = MakerDescription(makers[i], out[size_t(i)]);
        WriteMaker(out[size_t(i)], options.dataDir);
    }
    StationData::WriteDataFolder(options.dataDir);
    QStringList makerNames;
    for (const MakerSpec& maker : makers)
        makerNames << maker.shortName;
    ProgramFiles::Write(options.appDir, options.dataDir, makerNames);
    StationData::WriteProgramFolder(options.appDir);
    PelvData::WriteProgramFolder(options.appDir);
    StationPictures::WriteProgramFolder(options.appDir);
    HeatingData::WritePictures(options.appDir);
    WriteSewerMap(options.appDir);
}
