#include "ProducerScan.h"

#include "IniFile.h"
#include "makers/Producenci.h"
#include "Settings.h"
#include "TextTable.h"

#include <QDir>
#include <QFile>

namespace {

const QByteArray kVuxMarker = ";VUXNORM FILE";

void Run(const std::function<void()>& f)
{
    if (f)
        f();
}

bool IsProducerFile(const TIniFile& ini)
{
    return ini.ReadString(QStringLiteral("MAIN"), QStringLiteral("Type"), {}).toUpper() == u"PRODUCER";
}

// One candidate file; false when it is not a maker description.
bool LoadProducer(const QString& fileName, const QString& folder, TProducenci& list, const TScanFeedback& feedback)
{
    if (!HasVuxMarker(fileName))
        return false;
    auto ini = std::make_unique<TIniFile>(fileName);
    if (!IsProducerFile(*ini))
        return false;
    TProducent* maker = list.AddProducent(TProducent::CreateFromIni(std::move(ini), &list, folder));
    if (feedback.Added)
        feedback.Added(maker);
    return true;
}

void ScanFolder(const QString& folder, TProducenci& list, const TScanFeedback& feedback)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.vux")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        try {
            LoadProducer(dir.filePath(name), folder, list, feedback);
        } catch (const std::exception&) {
            // A damaged description costs that maker only, not the makers after it.
        }
        Run(feedback.ProcessMessages);
    }
}

} // namespace

bool HasVuxMarker(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(kVuxMarker.size()) == kVuxMarker;
}

TProducenci& ScanProducers(const QString& dir, TProducenci& list, const TScanFeedback& feedback)
{
    const QDir base(dir);
    if (!base.exists())
        return list;
    const QStringList folders = base.entryList(QDir::Dirs, QDir::Name);
    for (const QString& name : folders) {
        ScanFolder(QDir::cleanPath(base.filePath(name)), list, feedback);
        Run(feedback.ProcessMessages);
    }
    return list;
}

void SaveLanguage()
{
    if (JvwIni)
        JvwIni->WriteString(QStringLiteral("Opcje"), QStringLiteral("Język"), GetLanguage());
}
