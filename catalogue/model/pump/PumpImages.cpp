/*
 * Turns a maker, a pump type or a catalogue node into an index that means the same picture in both
 * image lists. A lookup searches the key list first; on a miss the picture is read from the
 * maker's database, a file or the pump itself and appended to both lists and the key list
 * together. That joint growth keeps the three in step, so an addition to one must be matched in
 * the others. A picture that cannot be found is not remembered: the answer is -1 and the next
 * request searches again.
 */
#include "pump/PumpImages.h"

#include "makers/BaseInfo.h"
#include "DataSet.h"
#include "Field.h"
#include "PathResolver.h"
#include "curvekinds/PompCharData.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "makers/PumpOLInfo.h"
#include "makers/PumpsBaseInfo.h"
#include "Settings.h"
#include "Table.h"

#include <QFileInfo>
#include <QPainter>
#include <cmath>

// These pointers only borrow the objects owned below and are null until InitPumpImages has run.
TPumpImageList* PumpImageList = nullptr;
TPumpImageList* PumpSmallImageList = nullptr;
QStringList* PumpImageKeys = nullptr;

namespace {

// The program-wide lists live until the program ends.
std::unique_ptr<TPumpImageList> largeList, smallList;
std::unique_ptr<QStringList> keys;

const QString kPumps = QStringLiteral("PUMPS");

// The lists are created first because PumpImageKeys is null before that. The search is linear and
// exact, with -1 for an unknown key.
int KnownIndex(const QString& key)
{
    InitPumpImages();
    return int(PumpImageKeys->indexOf(key));
}


// The fill colour becomes the mask, so the bars beside the picture turn transparent, and so does
// every pixel inside it of exactly that colour.
void AddFitted(TPumpImageList& list, const TPicture& picture)
{
    QImage bitmap;
    const QColor mask = FitPicture(picture, list.Width(), list.Height(), bitmap);
    list.AddMasked(bitmap, mask);
}

} // namespace

// The image is stored at the size it comes in, so the caller must have fitted it to the list
// already.
void TPumpImageList::AddMasked(const QImage& image, const QColor& mask)
{
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    // QColor::rgb gives an alpha of 255, so each pixel is compared with its alpha forced to 255 as
    // well. A match becomes 0, which is fully transparent.
    const QRgb key = mask.rgb();
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
    }
    images_.append(masked);
}

// Proportions are not kept here: a 48x32 icon is stretched to 32x32 in the large list.
void TPumpImageList::AddIcon(const QImage& icon)
{
    images_.append(icon.convertToFormat(QImage::Format_ARGB32)
                       .scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void InitPumpImages()
{
    // The key list pointer doubles as the "already created" flag. It is set before the default
    // picture is added, because AddPumpImage calls this function again and would otherwise recurse
    // without end.
    if (PumpImageKeys)
        return;
    largeList = std::make_unique<TPumpImageList>(32, 32);
    smallList = std::make_unique<TPumpImageList>(16, 16);
    keys = std::make_unique<QStringList>();
    PumpImageList = largeList.get();
    PumpSmallImageList = smallList.get();
    PumpImageKeys = keys.get();
    if (ProgramDir.isEmpty())
        return;
    const QString defaultFile = ResolvePath(ProgramDir, QStringLiteral("bmp\\PmpDefImg.bmp"));
    if (QFileInfo::exists(defaultFile)) {
        TPicture picture;
        picture.LoadFromFile(defaultFile);
        // Being added first gives the default picture index 0, the value PumpTreeNodeImage and
        // UpdatePompaImageIndex fall back on.
        AddPumpImage(QStringLiteral("PmpDefImg"), &picture);
    }
}

QColor FitPicture(const TPicture& picture, int width, int height, QImage& bitmap)
{
    const double sx = double(width) / picture.Width(), sy = double(height) / picture.Height();
    // The smaller ratio makes both sides fit. A 64x32 picture for 32x32 has ratios 0.5 and 1, is
    // scaled by 0.5 to 32x16 and is drawn 8 pixels down.
    const double scale = sx > sy ? sy : sx;
    // The lower limit of 1 keeps a very long picture drawable: 1000x10 fitted into 16x16 would
    // have a height of 0.16, rounded to 0.
    const int w = std::max(1, int(std::lround(picture.Width() * scale)));
    const int h = std::max(1, int(std::lround(picture.Height() * scale)));
    // The default fast scaling picks existing pixels and blends none, so a plain background keeps
    // its exact colour and still matches the mask.
    const QImage scaled = picture.Image().convertToFormat(QImage::Format_RGB32).scaled(w, h);
    const QColor fill = scaled.pixelColor(0, 0);
    bitmap = QImage(width, height, QImage::Format_RGB32);
    bitmap.fill(fill);
    QPainter painter(&bitmap);
    // Only the side with room to spare is centred; the other offset is 0.
    painter.drawImage(sx > sy ? (width - w) / 2 : 0, sx > sy ? 0 : (height - h) / 2, scaled);
    return fill;
}

// The key is not checked for duplicates, so callers look it up first.
int AddPumpImage(const QString& key, const TPicture* picture)
{
    InitPumpImages();
    if (!picture || picture->Empty())
        return -1;
    AddFitted(*PumpImageList, *picture);
    AddFitted(*PumpSmallImageList, *picture);
    PumpImageKeys->append(key);
    return int(PumpImageKeys->size()) - 1;
}

int GetMakerIconIndex(const QString& ident)
{
    const QString key = ident + QStringLiteral("$_PROD_ICON_");
    if (const int known = KnownIndex(key); known >= 0)
        return known;
    TProducent* maker = Producenci.FindProducent(ident);
    if (!maker || maker->Icon().isNull())
        return -1;
    // A maker's image that is not a true icon has its background masked like a photo; a true icon
    // goes through AddIcon.
    if (maker->IconKind() != TIconKind::Icon) {
        TPicture picture;
        picture.SetImage(maker->Icon());
        return AddPumpImage(key, &picture);
    }
    // This path bypasses AddPumpImage and must therefore extend both lists and the keys itself.
    PumpImageList->AddIcon(maker->Icon());
    PumpSmallImageList->AddIcon(maker->Icon());
    PumpImageKeys->append(key);
    return int(PumpImageKeys->size()) - 1;
}

int GetPhotoIndex(const QString& ident, const QString& photoKey)
{
    const QString key = ident + u'$' + photoKey;
    if (const int known = KnownIndex(key); known >= 0)
        return known;
    TProducent* maker = Producenci.FindProducent(ident);
    TBaseInfo* info = maker ? maker->GetBaseInfo(kPumps) : nullptr;
    std::unique_ptr<TTable> table(info ? info->OpenTable(QStringLiteral("B"), nullptr) : nullptr);
    if (!table)
        return -1;
    table->Open();
    std::unique_ptr<TPicture> picture = LoadPictureFromTable(table.get(), photoKey);
    // Table B is tried first. A record that is absent or of another kind leads to a file named by
    // the key in the database's directory.
    if (!picture)
        picture = LoadPictureFile(ResolvePath(info->GetBaseDir(), photoKey));
    return AddPumpImage(key, picture.get());
}

// The photo key is known only from the type's row, so table T is opened on each call, even when
// the photo is already in the lists.
int GetTypePhotoIndex(const QString& ident, const QString& typeId)
{
    TProducent* maker = Producenci.FindProducent(ident);
    TBaseInfo* info = maker ? maker->GetBaseInfo(kPumps) : nullptr;
    std::unique_ptr<TTable> table(info ? info->OpenTable(QStringLiteral("T"), nullptr) : nullptr);
    if (!table)
        return -1;
    table->Open();
    if (!table->Locate(QStringLiteral("TYP_ID"), {typeId}))
        return -1;
    return GetPhotoIndex(ident, FieldText(table.get(), QStringLiteral("ZDJECIE")));
}

int PumpTreeNodeImage(const TPumpsBaseInfo& info, const TPumpOLInfo& node)
{
    const QString ident = info.Producent() ? info.Producent()->GetIdent() : QString();
    int index = 0;
    if (node.FldName == QLatin1String("_ROOT_"))
        index = GetMakerIconIndex(ident);
    else if (!node.Zdj.isEmpty())
        index = GetPhotoIndex(ident, node.Zdj);
    else if (!node.Typ.isEmpty())
        index = GetTypePhotoIndex(ident, node.Typ);
    // A failed lookup gives -1, which becomes the default index 0.
    return std::max(0, index);
}

void UpdatePompaImageIndex(TPompa* pump)
{
    InitPumpImages();
    int index = 0;
    TDBPompy* db = pump->GetDB();
    TDataSet* types = db && pump->Producent() ? db->GetT() : nullptr;
    if (types && types->Active()) {
        // The key is read from the current row of table T, so that row must be the pump's type. It
        // has the same form as in GetPhotoIndex, so both share one entry.
        const QString key = pump->Producent()->GetIdent() + u'$' + FieldText(types, QStringLiteral("ZDJECIE"));
        index = int(PumpImageKeys->indexOf(key));
        if (index < 0) {
            const std::unique_ptr<TPicture> picture = pump->GetPicture();
            index = std::max(0, AddPumpImage(key, picture.get()));
        }
    }
    pump->ImageIndex = index;
}

std::unique_ptr<TPicture> LoadPictureFile(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return nullptr;
    // The extension is upper-cased here, so "photo.jpg" passes, while CLASSNAME in
    // ReadPictureRecord must match in case too.
    const QString ext = u'.' + QFileInfo(fileName).suffix().toUpper();
    if (ext != u".JPG" && ext != u".BMP" && ext != u".GIF")
        return nullptr;
    auto picture = std::make_unique<TPicture>();
    picture->LoadFromFile(fileName);
    return picture;
}

std::unique_ptr<TPicture> LoadPictureFromTable(TDataSet* table, const QString& id)
{
    return ReadPictureRecord(table, id, {QStringLiteral(".BMP"), QStringLiteral(".JPG"), QStringLiteral(".GIF")});
}

QString FieldText(TDataSet* table, const QString& name)
{
    TField* field = table->FindField(name);
    return field ? field->AsString() : QString();
}

std::unique_ptr<TPicture> ReadPictureRecord(TDataSet* table, const QString& id, const QStringList& kinds)
{
    TField* className = table->FindField(QStringLiteral("CLASSNAME"));
    TField* data = table->FindField(QStringLiteral("DATA"));
    // Locate stands last so that the table keeps its position when a needed field is missing; a
    // successful search leaves it on the record found.
    if (!className || !data || !data->IsBlob() || !table->Locate(QStringLiteral("ID"), {id}))
        return nullptr;
    const QString ext = className->AsString();
    if (!kinds.contains(ext))
        return nullptr;
    auto picture = std::make_unique<TPicture>();
    picture->LoadFromBytes(ext, data->AsBytes());
    return picture;
}
