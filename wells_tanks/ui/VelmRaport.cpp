/*
 * Lays out the bands of a printed report once, at construction, and reads the values only when the
 * page prints. The row helpers wrap small functions around a pointer to the report's task, Column
 * places the captions and hands those functions to the band, and BeforePrint handlers drop the
 * pump and motor bands when there is nothing to show. A derived report then calls BuildDane with
 * rows from the methods ending in Rows, which hangs its data and picture bands below the motor
 * band.
 */
#include "VelmRaport.h"

#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRPaintBox.h"
#include "StudVelmAbstrZad.h"
#include "Stud_ZbOtwVelmZad.h"
#include "SysUtils.h"
#include "VelmPanels.h"
#include "ZbiorVelmOtwZad.h"
#include "pump/Pompa.h"

#include <QPainter>
#include <array>
#include <QWidget>

using namespace StationReport;

namespace {

// Page 10 mm left, 12.7 mm right: bands 708 pixels wide; two columns.
constexpr int BandWidth = 708;
constexpr int RowStep = 17, HeadingStep = 22, HeadingSize = 11;
// Both columns use the same offsets, so the offsets must fit twice. Numbers end at 8 + 190 + 90 =
// 288 on the left and at 650 on the right. Names get 708 - 370 - 112 = 226 pixels, so a left one
// ends at 346, before the right column starts, and a right one at 708.
constexpr int LeftColumn = 8, RightColumn = 370;
constexpr int ValueOffset = 190, ValueWidth = 90; // numbers, right-aligned
// Names, left-aligned, clear of the longest caption before them ("Nazwa
// zbiornika") and ending with the band.
constexpr int NameOffset = 112, NameWidth = BandWidth - RightColumn - NameOffset;

using TZad = TStudZbiorVelmAbstrZad;
using TTask = QPointer<TZad>;

// A number of the task (as T) by mask; empty when the task is not a T.
template <class T>
std::function<QString()> Of(const TTask* z, std::function<double(T&)> value, const char* mask = "0.00")
{
    // The closure keeps the address of the report's guarded pointer, not the task, so it sees
    // whichever task is set when the page prints. The mask is kept as a bare pointer too, so pass
    // a string literal. The cast below gives null for a deleted task as well.
    return [z, value = std::move(value), mask] {
        T* task = qobject_cast<T*>(z->data());
        return task ? FormatFloat(QString::fromLatin1(mask), value(*task)) : QString();
    };
}

// A depression result of the well at Qw, "brak" where the well gives none.
std::function<QString()> OfWellAtQw(const TTask* z, std::function<double(TStudVelmAbstrZad&)> value)
{
    // Blank means the task is no well at all, while "brak" means a well with no known result at
    // Qw; value is called only in the known case.
    return [z, value = std::move(value)] {
        auto* well = qobject_cast<TStudVelmAbstrZad*>(z->data());
        if (!well)
            return QString();
        return well->IsSQwKnown() ? FormatFloat(QStringLiteral("0.00"), value(*well)) : QStringLiteral("brak");
    };
}

// A number of the chosen pump; empty without one.
std::function<QString()> OfPump(const TTask* z, std::function<double(TZad&, TPompa&)> value)
{
    return [z, value = std::move(value)] {
        TPompa* pump = *z ? (*z)->GetWybranaPompa() : nullptr;
        return pump ? FormatFloat(QStringLiteral("0.00"), value(**z, *pump)) : QString();
    };
}

// A value of the chosen pump's working point; "brak" where it has none.
std::function<QString()> OfPumpPoint(const TTask* z, std::function<double(TPompa&)> value)
{
    return [z, value = std::move(value)] {
        TPompa* pump = *z ? (*z)->GetWybranaPompa() : nullptr;
        if (!pump)
            return QString();
        return pump->HasWorkPoint() ? FormatFloat(QStringLiteral("0.00"), value(*pump)) : QStringLiteral("brak");
    };
}

// True also proves that the task exists, so callers may dereference it right after.
bool HasPump(const TTask& z) { return z && z->GetWybranaPompa(); }

// The velocity past the chosen pump's motor; "brak" where the motor fills
// the casing and no water passes it.
std::function<QString()> VelocityPastMotor(const TTask* z)
{
    return [z] {
        if (!HasPump(*z))
            return QString();
        TZad& t = **z;
        return ResultText(!t.HasVOplywuWybranej() ? kNotApplicable : t.GetVOplywuWybranej(), QStringLiteral("0.00"));
    };
}

TVelmRaport::TRow Heading(const char* caption)
{
    return {QString::fromUtf8(caption), {}, TVelmRaport::rkHeading};
}

TVelmRaport::TRow Number(const char* caption, std::function<QString()> value)
{
    return {QString::fromUtf8(caption), std::move(value)};
}

TVelmRaport::TRow Name(const char* caption, std::function<QString()> value, std::function<bool()> shown = {})
{
    return {QString::fromUtf8(caption), std::move(value), TVelmRaport::rkName, std::move(shown)};
}

// An open tank: its inflow [m3/h], sides and levels [m], in that order.
template <class T>
std::vector<TVelmRaport::TRow> TankRows(const TTask* z, const char* heading, std::array<double T::*, 5> fields)
{
    // Captions and fields are paired by index, so the order of the caller's member list decides
    // the labels: fields[3] lands under "Poziom Max [m]".
    static const char* const captions[] = {"Qz [m3/h]", "Wymiar A [m]", "Wymiar B [m]", "Poziom Max [m]",
                                           "Poziom Min [m]"};
    std::vector<TVelmRaport::TRow> rows{Heading(heading)};
    for (size_t i = 0; i < fields.size(); ++i)
        rows.push_back(Number(captions[i], Of<T>(z, [f = fields[i]](T& t) { return t.*f; })));
    return rows;
}

} // namespace

// BuildPump must precede BuildMotor, whose band takes BandPompa as its parent. No task is set yet,
// so the builders may only store functions that read zad_ later. BuildDane is left to the derived
// class, which picks the rows.
TVelmRaport::TVelmRaport(QObject* owner, const QString& title) : TRaportPusty(owner)
{
    SetPage(*this, {100, 127, 127, 100}, QStringLiteral("Arial"));
    BuildHeader();
    BuildTitle(title);
    BuildPump();
    BuildMotor();
    BuildFooter();
}

QString TVelmRaport::GetProducentIdent() const { return QStringLiteral("VELMR"); }

QWidget* TVelmRaport::GetPreviewOwner() const { return qobject_cast<QWidget*>(parent()); }

void PaintPictureInto(const QPicture& picture, const QRect& area, QPainter& canvas)
{
    // The empty check also keeps the divisions below from dividing by zero. Width and height get
    // separate factors, so the proportions are not kept.
    const QRect from = picture.boundingRect();
    if (picture.isNull() || from.isEmpty())
        return;
    double sx = double(area.width()) / from.width(), sy = double(area.height()) / from.height();
    // drawPicture scales by the device's resolution over the picture's on
    // its own; the scale above already maps the picture.
    if (const QPaintDevice* device = canvas.device(); device && device->logicalDpiX() > 0) {
        // A picture 200 wide in an area 400 wide needs a factor of 2. With a 96 dpi picture on a
        // 300 dpi device drawPicture itself enlarges 3.125 times, so sx becomes 2 * 96 / 300 =
        // 0.64, and 0.64 * 3.125 is 2 again.
        sx *= double(picture.logicalDpiX()) / device->logicalDpiX();
        sy *= double(picture.logicalDpiY()) / device->logicalDpiY();
    }
    canvas.save();
    canvas.translate(area.topLeft());
    canvas.scale(sx, sy);
    canvas.translate(-from.topLeft());
    canvas.drawPicture(0, 0, picture);
    canvas.restore();
}

void TVelmRaport::BuildHeader()
{
    Naglowek->SetHeight(70);
    QRLogoFirmyTr->SetBounds(0, 0, 220, 70);
    QRAdresFirmy->SetBounds(257, 0, 450, 70);
    FrameBand(Naglowek, BandWidth, {.left = true, .top = true, .right = true});
}

void TVelmRaport::BuildTitle(const QString& title)
{
    TytulNaPustym->SetHeight(64);
    FrameBand(TytulNaPustym, BandWidth, {.top = true});
    Text(TytulNaPustym, 0, 14, title, 13);
    Text(TytulNaPustym, 0, 38, QStringLiteral("Projekt:"), 13);
    Emphasize(Value(TytulNaPustym, 90, 38, 600, [this] { return ProjectName(zad_); }, Qt::AlignLeft), 13, false);
}

void TVelmRaport::BuildPump()
{
    // The height follows the left column: top 4, a heading of 22 and four rows of 17 end at 94,
    // leaving 8 pixels below. A further row needs one more RowStep here, as this band is not
    // measured afterwards.
    BandPompa = new TQRBand(this, rbDetail, 4 * RowStep + HeadingStep + 12);
    FrameBand(BandPompa, BandWidth, {.top = true});
    BandPompa->BeforePrint = [this](bool& print) { print = HasPump(zad_); };
    const TTask* z = &zad_;
    Column(BandPompa, LeftColumn, 4,
           {
               Heading("Pompa"),
               Name("Typ pompy", [z] { return HasPump(*z) ? (*z)->GetWybranaPompa()->GetNazwa() : QString(); }),
               Number("Qn     [m3/h]", OfPump(z, [](TZad&, TPompa& p) { return p.GetQn(); })),
               Number("Hn          [m]", OfPump(z, [](TZad&, TPompa& p) { return p.GetHn(); })),
               Number("Pn        [kW]", OfPump(z, [](TZad&, TPompa& p) { return p.GetPn(); })),
           });
    Column(BandPompa, RightColumn, 4,
           {
               Heading("Parametry pracy"),
               Number("Qr         [m3/h]", OfPumpPoint(z, [](TPompa& p) { return p.Qr; })),
               Number("Hr              [m]", OfPumpPoint(z, [](TPompa& p) { return p.Hr; })),
               Number("v opł        [m/s]", VelocityPastMotor(z)),
           });
}

void TVelmRaport::BuildMotor()
{
    BandSilnik = new TQRBand(this, rbChild, 3 * RowStep + HeadingStep + 12);
    BandSilnik->SetParentBand(BandPompa);
    // HasPump comes first because it rules out a null zad_ before WybranySilnik is read.
    BandSilnik->BeforePrint = [this](bool& print) { print = HasPump(zad_) && !zad_->WybranySilnik.isEmpty(); };
    const TTask* z = &zad_;
    Column(BandSilnik, LeftColumn, 4,
           {
               Heading("Silnik"),
               Name("Typ silnika", [z] { return *z ? (*z)->WybranySilnik : QString(); }),
               Number("Pn           [kW]", Of<TZad>(z, [](TZad& t) { return t.PnSilnika; }, "0.000")),
               Number("N       [obr/min]", Of<TZad>(z, [](TZad& t) { return t.NSilnika; }, "0")),
           });
    // This column has no heading, so it starts at 26, level with the first row under "Silnik".
    // DSilnika times 1000 gives the millimetres of the caption, 0.142 becoming 142.00. The last
    // row has no value and prints just its caption, when NeedsPlaszcz() holds.
    Column(BandSilnik, RightColumn, 4 + HeadingStep,
           {
               Number("D            [mm]", Of<TZad>(z, [](TZad& t) { return t.DSilnika * 1000; })),
               Number("v min       [m/s]", Of<TZad>(z, [](TZad& t) { return t.VMinSilnika; }, "0.000")),
               Name("Wymaga płaszcza opływowego", {}, [z] { return *z && (*z)->NeedsPlaszcz(); }),
           });
}

int TVelmRaport::Column(TQRBand* band, int left, int top, const std::vector<TRow>& rows)
{
    for (const TRow& row : rows) {
        if (row.kind == rkHeading) {
            Text(band, left, top, row.caption, HeadingSize, true, Qt::blue);
            top += HeadingStep;
            continue;
        }
        // A conditional caption has to be a Value: Text would fix the string now, while shown()
        // must be asked at print time.
        if (row.shown)
            Value(band, left, top, ValueOffset + ValueWidth,
                  [caption = row.caption, shown = row.shown] { return shown() ? caption : QString(); }, Qt::AlignLeft);
        else
            Text(band, left, top, row.caption);
        if (row.value && row.kind == rkName)
            Value(band, left + NameOffset, top, NameWidth,
                  [value = row.value, shown = row.shown] { return !shown || shown() ? value() : QString(); },
                  Qt::AlignLeft);
        else if (row.value)
            Value(band, left + ValueOffset, top, ValueWidth, row.value);
        // A hidden row still takes its 17 pixels, so the rows below it keep their places whatever
        // the task is.
        top += RowStep;
    }
    return top;
}

void TVelmRaport::BuildDane(const std::vector<TRow>& left, const std::vector<TRow>& right)
{
    // The height stays 0 until both columns are placed, as their length varies. With WellRows
    // beside PressureTankRows, two headings and eight rows end at 4 + 44 + 136 = 184 against 128,
    // so the band becomes 192 high. BandSilnik must exist by now, so call this after the base
    // constructor.
    BandDane = new TQRBand(this, rbChild, 0);
    BandDane->SetParentBand(BandSilnik);
    const int bottom = std::max(Column(BandDane, LeftColumn, 4, left), Column(BandDane, RightColumn, 4, right));
    BandDane->SetHeight(bottom + 8);
    FrameBand(BandDane, BandWidth, {.top = true});

    BandRysunek = new TQRBand(this, rbChild, 400);
    BandRysunek->SetParentBand(BandDane);
    FrameBand(BandRysunek, BandWidth, {.top = true});
    RysunekBox = new TQRPaintBox(BandRysunek);
    RysunekBox->SetBounds(4, 6, BandWidth - 8, 388);
    RysunekBox->OnPrint = [this](const QRect& area, QPainter& canvas, double) {
        if (ObrazDanych)
            PaintPictureInto(ObrazDanych(), area, canvas);
    };
}

std::vector<TVelmRaport::TRow> TVelmRaport::WellRows()
{
    using T = TStudVelmAbstrZad;
    const TTask* z = &zad_;
    // Unless RodzDep is 1, or if the task is no well, the soil row loses both its caption and its
    // name.
    const auto soilShown = [z] {
        const T* well = qobject_cast<T*>(z->data());
        return well && well->RodzDep == 1;
    };
    // Diameters are multiplied by 1000 to suit the millimetre captions, so 0.3 prints as 300.0.
    // The layer's height is a difference: Rz_wod_podziem 100 and Rz_dna 85.5 give 14.50.
    return {
        Heading("Studnia"),
        Number("DN studni[mm]", Of<T>(z, [](T& t) { return t.D_stud * 1000; }, "0.0")),
        Number("H stud        [m]", Of<T>(z, [](T& t) { return t.GetHStudni(); })),
        Number("Q ujęcia [m3/h]", Of<T>(z, [](T& t) { return t.Q_wod_praw; })),
        Number("D wew. [mm]", Of<T>(z, [](T& t) { return t.D_stud_wew * 1000; })),
        Heading("Warstwa wodonośna"),
        Name("Rodzaj gruntu", [this] { return RodzajGruntu ? RodzajGruntu() : QString(); }, soilShown),
        Number("Współ. K [m/d]",
               [z] {
                   const T* well = qobject_cast<T*>(z->data());
                   return well ? WspPrzepText(*well) : QString();
               }),
        Number("H warstwy  [m]", Of<T>(z, [](T& t) { return t.Rz_wod_podziem - t.Rz_dna; })),
        Number("R dep        [m]", OfWellAtQw(z, [](T& t) { return t.GetRQw(); })),
    };
}

std::vector<TVelmRaport::TRow> TVelmRaport::PressureTankRows()
{
    const TTask* z = &zad_;
    return {
        Heading("Zbiornik ciśnieniowy"),
        Name("Nazwa zbiornika", [this] { return NazwaZbiornika ? NazwaZbiornika() : QString(); }),
        Number("D zb          [m]", Of<TZad>(z, [](TZad& t) { return t.D_ZbCisn; })),
        Number("H zb          [m]", Of<TZad>(z, [](TZad& t) { return t.H_ZbCisn; })),
        Number("V zb        [m3]", Of<TZad>(z, [](TZad& t) { return t.GetVZbCisn(); })),
        Number("P max   [MPa]", Of<TZad>(z, [](TZad& t) { return t.P_WylCisn_MPa; }, "0.000")),
        Number("P min    [MPa]", Of<TZad>(z, [](TZad& t) { return t.P_ZalCisn_MPa; }, "0.000")),
    };
}

std::vector<TVelmRaport::TRow> TVelmRaport::OpenTankRows()
{
    using T = TStud_ZbOtwVelmZad;
    std::vector<TRow> rows = TankRows<T>(&zad_, "Zbiornik", {&T::Qz, &T::A_zb, &T::B_zb, &T::PoziomMax, &T::PoziomMin});
    rows.push_back(Number("Depresja przy Qw [m]", OfWellAtQw(&zad_, [](TStudVelmAbstrZad& t) { return t.GetSQw(); })));
    return rows;
}

std::vector<TVelmRaport::TRow> TVelmRaport::SuctionTankRows()
{
    using T = TZbiorVelmAbstrZad;
    return TankRows<T>(&zad_, "Zbiornik dolny (  Z1 )", {&T::Qz1, &T::A_zb1, &T::B_zb1, &T::PozZ1max, &T::PozZ1min});
}

// The cast goes to TZbiorVelmOtwZad here, so a task of another class prints these captions with
// blank numbers.
std::vector<TVelmRaport::TRow> TVelmRaport::UpperTankRows()
{
    using T = TZbiorVelmOtwZad;
    return TankRows<T>(&zad_, "Zbiornik górny ( Z2 )", {&T::Qz2, &T::A_zb2, &T::B_zb2, &T::PozZ2max, &T::PozZ2min});
}

void TVelmRaport::BuildFooter()
{
    PageFootBand = new TQRBand(this, rbPageFooter, 64);
    FrameBand(PageFootBand, BandWidth, {.top = true});
    Text(PageFootBand, 4, 8, QStringLiteral("VELM Pompy Głębinowe - Dział Obsługi Klienta"));
    Text(PageFootBand, 4, 26, QStringLiteral("ul. Przemysłowa 16, 77-323 Pompowo"));
    Text(PageFootBand, 430, 8, QStringLiteral("tel. 0-22 679 89 99, fax 0-22 679 89 98"));
    Text(PageFootBand, 430, 26, QStringLiteral("e-mail: serwis@velm.example.pl"));
}
