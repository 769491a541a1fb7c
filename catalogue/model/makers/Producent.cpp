/*
 * Turns an opened description file into a maker with names, icon and database descriptions.
 * CreateFromIni reads the names, hands the file to the maker and then has LoadIconAndBases load
 * the rest, which needs the folder and the file already in place. Each database goes through
 * LoadBase, which picks the class by driver name and loads it. The lookups by kind all go through
 * FindBase and tell a kind that is merely listed from one that is loaded.
 */
#include "makers/Producent.h"

#include "makers/BaseInfo.h"
#include "IniFile.h"
#include "PathResolver.h"
#include "makers/Producenci.h"
#include "Settings.h"

#include <QImageReader>
#include <QPainter>

namespace {

const QString kProducerData = QStringLiteral("Producer Data");

QString WithoutFinalSeparator(QString path)
{
    // A path that is only a separator keeps it, while "data//" becomes "data".
    while (path.size() > 1 && (path.endsWith(u'\\') || path.endsWith(u'/')))
        path.chop(1);
    return path;
}

// Shown for a maker whose icon is missing or cannot be read.
QImage DefaultIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(96, 144, 208));
    p.drawEllipse(2, 2, 27, 27);
    return image;
}

} // namespace

TProducent::TProducent(const QString& ident, const QString& dir) : ident_(ident), dir_(dir) {}

// Defined here because the owned pointers can be destroyed only where TIniFile and IBaseInfo are
// complete types.
TProducent::~TProducent() = default;

std::unique_ptr<TProducent> TProducent::CreateFromIni(std::unique_ptr<TIniFile> ini, TProducenci* list,
                                                      const QString& filePath)
{
    const QString ident = ini->ReadString(kProducerData, QStringLiteral("Ident"), {});
    if (ident.isEmpty()) {
        auto invalid = std::make_unique<TProducent>(QString(), QString());
        invalid->valid_ = false;
        // With valid_ false, SetActive cannot switch this maker on later.
        invalid->active_ = false;
        invalid->ini_ = std::move(ini);
        return invalid;
    }
    auto maker = std::make_unique<TProducent>(ident, WithoutFinalSeparator(filePath));
    maker->list_ = list;
    // Missing names fall back in a chain: the short name to Ident, the full name to the short
    // name.
    maker->shortName_ = ini->ReadString(kProducerData, QStringLiteral("ShortName"), ident);
    maker->fullName_ = ini->ReadString(kProducerData, QStringLiteral("FullName"), maker->shortName_);
    maker->ini_ = std::move(ini);
    maker->LoadIconAndBases();
    return maker;
}

void TProducent::LoadIconAndBases()
{
    LoadIcon();
    const QString bases = QStringLiteral("BASES");
    // All kinds are entered before the first one is loaded, so a description that asks its maker
    // during Load sees the full list, and bases_ does not grow while the second loop holds
    // references into it.
    for (const QString& key : ini_->ReadSection(bases))
        bases_.push_back({key, nullptr});
    for (TBase& base : bases_) {
        if (!BaseKindList.contains(u'/' + base.Kind + u'/'))
            continue;
        const QString value = ini_->ReadString(bases, base.Kind, {});
        // The description becomes visible through GetBase only once its Load has returned.
        if (!value.isEmpty())
            base.Info = LoadBase(base.Kind, ResolvePath(dir_, value));
    }
}

void TProducent::LoadIcon()
{
    try {
        const QString name = ini_->ReadString(kProducerData, QStringLiteral("ICON"), {});
        if (!name.isEmpty()) {
            QImageReader reader(ResolvePath(dir_, name));
            const QByteArray format = reader.format();
            icon_ = reader.read();
            iconKind_ = format == "ico" ? TIconKind::Icon : format == "bmp" ? TIconKind::Bitmap : TIconKind::Other;
        }
    } catch (const Exception&) {
        icon_ = QImage();   // a name leading out of the folder: no icon of its own
    }
    // One missing picture must not cost the maker (and the makers after it).
    if (icon_.isNull()) {
        icon_ = DefaultIcon();
        iconKind_ = TIconKind::Icon;
    }
}

std::unique_ptr<IBaseInfo> TProducent::LoadBase(const QString& key, const QString& path)
{
    auto description = std::make_unique<TIniFile>(path);
    const QString main = QStringLiteral("MAIN");
    // Without a DriverId the key itself names the class, so an entry "PIPES" is created by the
    // creator registered as "PIPES".
    const QString driverId = description->ReadString(main, QStringLiteral("DriverId"), key);
    baseType_ = description->ReadString(main, QStringLiteral("Type"), {});
    std::unique_ptr<IBaseInfo> info = TProducenci::CreateBInfo(driverId);
    // The maker and the parsed file must be set before Load, which follows below. For a null info
    // or another kind of description the cast gives null, and the parsed file is simply freed
    // here.
    if (auto* baseInfo = dynamic_cast<TBaseInfo*>(info.get())) {
        baseInfo->SetProducent(this);
        baseInfo->SetReadDescription(std::move(description));   // read once, not again by Load
    }
    if (info)
        info->Load(path);
    return info;
}

const TProducent::TBase* TProducent::FindBase(const QString& kind) const
{
    // The first entry that matches in any letter case wins.
    for (const TBase& base : bases_)
        if (base.Kind.compare(kind, Qt::CaseInsensitive) == 0)
            return &base;
    return nullptr;
}

QStringList TProducent::BaseKinds() const
{
    QStringList kinds;
    for (const TBase& base : bases_)
        kinds << base.Kind;
    return kinds;
}

// True for a listed kind even if its description was not loaded, so GetBase may still return null.
bool TProducent::HasBase(const QString& kind) const { return FindBase(kind) != nullptr; }

IBaseInfo* TProducent::GetBase(const QString& kind) const
{
    const TBase* base = FindBase(kind);
    return base ? base->Info.get() : nullptr;
}

TBaseInfo* TProducent::GetBaseInfo(const QString& kind) const { return dynamic_cast<TBaseInfo*>(GetBase(kind)); }

QString TProducent::GetBaseDir(const QString& kind) const
{
    const TBaseInfo* info = GetBaseInfo(kind);
    return info ? info->GetBaseDir() : QString();
}

void TProducent::FillOutline(TOutline& outline, const QString& kind) const
{
    // For a kind without a loaded description or without a tree, the outline is left as it was,
    // not cleared.
    if (TBaseInfo* info = GetBaseInfo(kind); info && info->HasOutline())
        info->FillOutline(outline);
}
