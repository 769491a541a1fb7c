/*
 * Lays out a report page with two header pictures and a title band, and fills the pictures from a
 * maker's table. Prepare starts the loading: the maker is looked up by an identifier that
 * subclasses supply, its table is opened, two rows are read, and the table is freed if it was
 * handed over. When the maker or table is not found, the images are left alone and the report goes
 * on without them. Generated pages go to the embedded preview if one is linked.
 */
#include "RaportPustyU.h"

#include "IniFile.h"
#include "makers/BaseInfo.h"
#include "makers/Producent.h"
#include "Field.h"
#include "PodgladRaportU.h"
#include "Picture.h"
#include "makers/Producenci.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRPrinter.h"
#include "Table.h"

#include <memory>

namespace {
// In tenths of a millimetre: 127 is 12.7 mm.
constexpr double MarginMm10 = 127;
constexpr int HeaderHeight = 55, TitleHeight = 34;
constexpr int PictureWidth = 200, PictureHeight = 55;

QImage RowPicture(TTable& table)
{
    // Only this exact kind, after trimming, is decoded; other rows give an empty image.
    if (table.FieldByName(QStringLiteral("ClassName"))->AsString().trimmed() != QLatin1String(".BMP"))
        return {};
    TPicture picture;
    try {
        picture.LoadFromBytes(QStringLiteral(".BMP"), table.FieldByName(QStringLiteral("Data"))->AsBytes());
    } catch (const EInvalidGraphic&) {
        return {};
    }
    return picture.Image();
}

// Loads the row id into image when the row exists: a bitmap for ".BMP";
// metafiles cannot be shown here and other kinds are not pictures, so both
// leave the image empty, as does a damaged bitmap (a header without a logo
// is better than no report).
void LoadRowPicture(TTable& table, const QString& id, TQRImage& image)
{
    // A missing row leaves the image as it was, whereas a row that cannot be shown empties it.
    if (!table.FindKey({id}))
        return;
    image.SetPicture(RowPicture(table));
}
}

TRaportPusty::TRaportPusty(QObject* owner) : TQuickRep(owner)
{
    Page().LeftMargin = Page().TopMargin = Page().RightMargin = Page().BottomMargin = MarginMm10;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    SetFont(font);

    Naglowek = new TQRBand(this, rbPageHeader, HeaderHeight);
    QRLogoFirmyTr = new TQRImage(Naglowek);
    QRLogoFirmyTr->SetBounds(0, 0, PictureWidth, PictureHeight);
    QRLogoFirmyTr->SetCenter(true);
    QRLogoFirmyTr->SetStretch(true);
    QRAdresFirmy = new TQRImage(Naglowek);
    // On A4, 2100 - 2 * 127 = 1846 tenths remain, about 697 pixels at 96 per inch, so the address
    // picture would start at 497 and end at the right margin.
    const int printableWidth = int(QRMm10ToScreenPx(Page().PaperWidth - 2 * MarginMm10));
    QRAdresFirmy->SetBounds(printableWidth - PictureWidth, 0, PictureWidth, PictureHeight);
    QRAdresFirmy->SetStretch(true);
    TytulNaPustym = new TQRBand(this, rbTitle, TitleHeight);

    OnPreview = [this](TQRPrinter* printer) { RaportPustyPreview(printer); };
}

TRaportPusty::~TRaportPusty() = default;

void TRaportPusty::LoadHeaderPictures()
{
    TTable* table = nullptr;
    bool ownsTable = false;
    OpenPicturesTable(table, ownsTable);
    // Takes over the table only when it is ours to free, also if loading throws; a borrowed table
    // is left to its owner.
    std::unique_ptr<TTable> owned(ownsTable ? table : nullptr);
    if (table)
        LoadPicturesFromTable(*table);
}

void TRaportPusty::OpenPicturesTable(TTable*& table, bool& ownsTable)
{
    // Both results are set first, so every early return means "no table".
    table = nullptr;
    ownsTable = false;
    const QString ident = GetProducentIdent();
    if (ident.isEmpty())
        return;
    const TProducent* producent = Producenci.FindProducent(ident);
    const TBaseInfo* info = producent ? producent->GetBaseInfo(GetBaseType()) : nullptr;
    if (!info)
        return;
    table = info->OpenTable(QStringLiteral("B"), nullptr);
    ownsTable = table != nullptr;
}

// Empty here, so the base report has neither pictures nor address lines until a subclass names a
// maker.
QString TRaportPusty::GetProducentIdent() const { return {}; }

QStringList TRaportPusty::MakerAddress() const
{
    const QString ident = GetProducentIdent();
    return ident.isEmpty() ? QStringList() : MakerAddressOf(Producenci.FindProducent(ident));
}

QStringList MakerAddressOf(const TProducent* maker)
{
    // No maker and a maker without settings both end in an empty list.
    const TIniFile* ini = maker ? maker->Ini() : nullptr;
    QStringList lines;
    if (!ini)
        return lines;
    for (const QString& key : ini->ReadSection(QStringLiteral("Address")))
        lines << ini->ReadString(QStringLiteral("Address"), key, QString());
    return lines;
}

QString TRaportPusty::GetBaseType() const { return QStringLiteral("PUMPS"); }

QWidget* TRaportPusty::GetPreviewOwner() const { return nullptr; }

void TRaportPusty::Prepare() { LoadHeaderPictures(); }

void TRaportPusty::LoadPicturesFromTable(TTable& table)
{
    // The table may be a database's own open table: its index comes back.
    const bool wasOpen = table.Active();
    const QString indexName = table.IndexName(), indexFields = table.IndexFieldNames();
    table.Open();
    // FindKey searches the current index, so the ID index must be chosen before the rows are
    // looked up.
    table.SetIndexFieldNames(QStringLiteral("ID"));
    LoadRowPicture(table, QStringLiteral("LOGO"), *QRLogoFirmyTr);
    LoadRowPicture(table, QStringLiteral("ADRES"), *QRAdresFirmy);
    // A table opened here is closed again and its index is not put back; only a table that came in
    // open gets its old order.
    if (!wasOpen) {
        table.Close();
        return;
    }
    // The order was set either by a field list or by an index name; the field list is restored if
    // there was one, otherwise the name, which may be empty.
    if (!indexFields.isEmpty())
        table.SetIndexFieldNames(indexFields);
    else
        table.SetIndexName(indexName);
}

void TRaportPusty::ShowPreview()
{
    // A second run must not start while the shared printer is still generating pages.
    if (QRPrinter()->Generating())
        return;
    Preview();
}

void TRaportPusty::RaportPustyPreview(TQRPrinter* printer)
{
    // The pointer turns null by itself when the preview is destroyed, so a closed preview is
    // skipped.
    if (podglad_)
        podglad_->AttachPrinter(printer);
}
