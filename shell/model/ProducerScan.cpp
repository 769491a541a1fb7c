#include "ProducerScan.h"

#include "IniFile.h"
#include "makers/Producenci.h"
#include "makers/PumpsBaseInfo.h"
#include "Settings.h"
#include "TextTable.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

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

// A candidate description file and what reading it gave.
struct TCandidate {
    QString fileName, folder;
    std::unique_ptr<TProducent> maker;   // none: not a maker description, or a damaged one
    THookCalls hooks;                    // made while it loaded, also before a failure
    std::atomic<bool> read = false;
};

std::vector<std::unique_ptr<TCandidate>> Candidates(const QString& dir)
{
    std::vector<std::unique_ptr<TCandidate>> candidates;
    const QDir base(dir);
    if (!base.exists())
        return candidates;
    for (const QString& name : base.entryList(QDir::Dirs, QDir::Name)) {
        const QString folder = QDir::cleanPath(base.filePath(name));
        const QDir files(folder);
        for (const QString& file : files.entryList({QStringLiteral("*.vux")}, QDir::Files, QDir::Name)) {
            auto& c = candidates.emplace_back(std::make_unique<TCandidate>());
            c->fileName = files.filePath(file);
            c->folder = folder;
        }
    }
    return candidates;
}

void Read(TCandidate& c, TProducenci& list)
{
    try {
        if (!HasVuxMarker(c.fileName))
            return;
        auto ini = std::make_unique<TIniFile>(c.fileName);
        if (!IsProducerFile(*ini))
            return;
        const THookCalls::TScope scope(c.hooks);
        c.maker = TProducent::CreateFromIni(std::move(ini), &list, c.folder);
    } catch (const std::exception&) {
        // A damaged description costs that maker only, not the makers after it.
    }
}

// Reads the candidates on threads of their own, in order of the list, so
// that the first ones are ready first; the destructor waits for them.
class TReaders {
public:
    TReaders(std::vector<std::unique_ptr<TCandidate>>& candidates, TProducenci& list)
    {
        const size_t n = std::min<size_t>(candidates.size(), std::max(1u, std::thread::hardware_concurrency()));
        for (size_t t = 0; t < n; ++t)
            threads_.emplace_back([this, &candidates, &list] {
                for (size_t i; !stop_ && (i = next_++) < candidates.size();) {
                    TCandidate& c = *candidates[i];
                    Read(c, list);
                    c.read = true;
                    c.read.notify_one();
                }
            });
    }
    ~TReaders() { stop_ = true; }   // the threads join after this

private:
    std::atomic<size_t> next_ = 0;
    std::atomic<bool> stop_ = false;
    std::vector<std::jthread> threads_;
};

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
    auto candidates = Candidates(dir);
    const TReaders readers(candidates, list);
    // The makers join the list, and the hooks run, here on the calling
    // thread in the order of the files, as the makers are ready.
    for (const auto& c : candidates) {
        c->read.wait(false);
        try {
            c->hooks.Run();
            if (c->maker) {
                TProducent* maker = list.AddProducent(std::move(c->maker));
                if (feedback.Added)
                    feedback.Added(maker);
            }
        } catch (const std::exception&) {
            // As a damaged description: the makers after it still come.
        }
        Run(feedback.ProcessMessages);
    }
    Run(feedback.ProcessMessages);
    return list;
}

void SaveLanguage()
{
    if (JvwIni)
        JvwIni->WriteString(QStringLiteral("Opcje"), QStringLiteral("Język"), GetLanguage());
}
