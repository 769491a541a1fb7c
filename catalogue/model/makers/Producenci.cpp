/*
 * Owns the makers together with their icons and gives access to the shared registry of description
 * classes. AddProducent stores a maker and lets AddIcon append its picture to both image lists,
 * the common position being kept in the maker. TakeFrom undoes this from the end, relying on icons
 * being in the makers' order. The registry and the program's list are function-local statics, so
 * they exist as soon as static initialisers of other units call for them.
 */
#include "makers/Producenci.h"

#include <algorithm>

namespace {

TBICreatorList& Creators()
{
    static TBICreatorList creators;
    return creators;
}

QImage Masked(const QImage& bitmap)
{
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    // The top left pixel names the transparent colour; it is read before the loop, which may clear
    // that pixel itself.
    const QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

QImage Sized(const QImage& image, int size)
{
    return image.size() == QSize(size, size)
        ? image
        : image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

TProducent* TProducenci::AddProducent(std::unique_ptr<TProducent> producent)
{
    TProducent* maker = producent.get();
    maker->SetList(this);
    AddIcon(*maker);
    makers_.push_back(std::move(producent));
    return maker;
}

// count must lie between 0 and Count(), since a larger value would fill the list with null makers.
// With icons 0, 1 and 2 and count 1, the lowest taken index is 1, so one image stays in each list.
std::vector<std::unique_ptr<TProducent>> TProducenci::TakeFrom(int count)
{
    // Icons go in the makers' order, so the taken ones are the last.
    qsizetype images = small_.size();
    std::vector<std::unique_ptr<TProducent>> taken;
    for (size_t i = size_t(count); i < makers_.size(); ++i) {
        // A maker without an icon has index -1 and must not lower the limit.
        if (makers_[i]->ImageIndex() >= 0)
            images = std::min<qsizetype>(images, makers_[i]->ImageIndex());
        taken.push_back(std::move(makers_[i]));
    }
    makers_.resize(size_t(count));
    small_.resize(images);
    large_.resize(images);
    return taken;
}

void TProducenci::AddIcon(TProducent& producent)
{
    QImage image;
    switch (producent.IconKind()) {
    case TIconKind::Icon: image = producent.Icon(); break;
    case TIconKind::Bitmap: image = Masked(producent.Icon()); break;
    case TIconKind::Other: return;
    }
    if (image.isNull())
        return;
    // The index is the size before appending, and both lists grow together, so it fits either of
    // them.
    producent.SetImageIndex(int(small_.size()));
    small_.append(Sized(image, 16));
    large_.append(Sized(image, 32));
}

TProducent* TProducenci::FindProducent(const QString& ident) const
{
    for (const auto& maker : makers_)
        if (maker->GetIdent().compare(ident, Qt::CaseInsensitive) == 0)
            return maker.get();
    return nullptr;
}

void TProducenci::AddCreator(const QString& driverId, TBInfoCreatorFn creator)
{
    Creators().AddCreator(driverId, creator);
}

bool TProducenci::HasCreator(const QString& driverId) { return Creators().Member(driverId); }

std::unique_ptr<IBaseInfo> TProducenci::CreateBInfo(const QString& driverId)
{
    return Creators().CreateBInfo(driverId);
}

TProducenci& ProducenciList()
{
    static TProducenci list;
    return list;
}

// This reference is itself set during static initialisation; code that runs that early should call
// ProducenciList() instead.
TProducenci& Producenci = ProducenciList();

void RegisterBInfoCreator(const QString& driverId, TBInfoCreatorFn creator)
{
    TProducenci::AddCreator(driverId, creator);
}
