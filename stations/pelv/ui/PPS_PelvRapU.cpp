/*
 * Lays out the printed Pelv report: station and pump data, results for the station's pump count,
 * the pipeline elements, a page with the tank drawing and a footer with the maker's address. The
 * constructor builds the bands once, before a task is set. The values are therefore callbacks that
 * read the task through zad_ when they are needed. The bands form one chain through SetParentBand,
 * and QRLabelFormPompaNeedData picks the result band to print by the pump count.
 */
#include "PPS_PelvRapU.h"

#include "StationReport.h"

#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRPaintBox.h"
#include "QRShape.h"

#include <QWidget>
#include <cmath>

using namespace StationReport;

namespace {

// Page 20 mm left, 8 mm right: bands 688 pixels wide.
constexpr int BandWidth = 688;
constexpr TSides AllSides{true, true, true, true};

using T = TPPS_PelvZad;
using TTask = QPointer<T>;

// A value of the second or third inflow; " brak " when there is none.
std::function<QString()> OfInflow(const TTask* zad, bool T::*present, std::function<double(T&)> value,
                                  const char* mask)
{
    // The lambda keeps the address of the report's task pointer, not the task, so it sees a task
    // set or deleted later. The presence flag is read at each call, and without a task the plain
    // value callback decides what is printed.
    return [zad, present, number = TTaskValues<T>{zad}(std::move(value), mask)] {
        if (*zad && !((**zad).*present))
            return QStringLiteral(" brak ");
        return number();
    };
}

// The rows hold z inside their callbacks, so it must outlive them; the callers pass the address of
// the report's own zad_. Diameters are kept in metres and printed in millimetres, so 0.2 prints as
// 200. The values of inflows 2 and 3 go through OfInflow because those inflows may be absent.
std::vector<TDataRow> StationRows(const TTask* z)
{
    const TTaskValues<T> of{z};
    return {
        {"Dane przepompowni", {}, {}, true},
        {"Maksymalny dopływ ścieków   Qs [ m3/h ]", of([](T& t) { return t.Qs; })},
        {"Rzędna terenu   Rz_terenu [ m ]", of([](T& t) { return t.Rz_terenu; })},
        {"Rzędna osi rur. tłocznego   Rz_tlocz [ m ]", of([](T& t) { return t.Rz_tlocz; })},
        {"Średnica rurociągu tłocznego   Drt [ mm ]", of([](T& t) { return t.GetDnTlocznego() * 1000; })},
        {"Rzędna kolektora tłocznego   Rz_kol [m ]", of([](T& t) { return t.Rz_kolt; })},
        {"Ciśnienie w kolektorze tłocznym   P_kt [Mpa]", of([](T& t) { return t.Pzt; })},
        {"Liczba pomp", of([](T& t) { return t.Li_Pomp; }, "0")},
        {"Rzędna dna dopł.   Rz_dop_1 [ m ]", of([](T& t) { return t.Rz_dopl; })},
        {"Średnica rur. dopływowego   Drd_1 [ mm ]", of([](T& t) { return t.GetDnDoplywu1() * 1000; })},
        {"Kąt dopływowu  Kąt_1  [ ° ]", of([](T& t) { return t.KatNapl_1; }, "0")},
        {"Rzędna dna dopł.   Rz_dop_2 [ m ]", OfInflow(z, &T::CzyDopl2, [](T& t) { return t.Rz_dopl2; }, "0.00")},
        {"Średnica rur. dopływowego   Drd_2 [ mm ]",
         OfInflow(z, &T::CzyDopl2, [](T& t) { return t.GetDnDoplywu2() * 1000; }, "0.0")},
        {"Kąt dopływowu  Kąt_2  [ ° ]", OfInflow(z, &T::CzyDopl2, [](T& t) { return t.KatNapl_2; }, "0.0")},
        {"Rzędna dna dopł.   Rz_dop_3 [ m ]", OfInflow(z, &T::CzyDopl3, [](T& t) { return t.Rz_dopl3; }, "0.00")},
        {"Średnica rur. dopływowego   Drd_3 [ mm ]",
         OfInflow(z, &T::CzyDopl3, [](T& t) { return t.GetDnDoplywu3() * 1000; }, "0.0")},
        {"Kąt dopływowu  Kąt_3  [ ° ]", OfInflow(z, &T::CzyDopl3, [](T& t) { return t.KatNapl_3; }, "0.0")},
    };
}

std::vector<TDataRow> PumpRows(const TTask* z)
{
    // Values taken from the chosen pump go through of.Pump, whose callbacks receive the pump
    // beside the task; the others need the task alone. The permitted number of starts uses both,
    // since the task derives it from the motor power.
    const TTaskValues<T> of{z};
    return {
        {"Wymagane parametry pompy", {}, {}, true},
        {"Wydajność   Qw [m3/h]", of([](T& t) { return t.GetQw(); })},
        {"Wysokość podnoszenia   Hw [ m ]", of([](T& t) { return t.GetHw(); })},
        {"Typ pompy:", of.PumpName(), {}, true},
        {"Wydajność nominalna   [ m3/h ]", of.Pump([](T&, TPompa& p) { return p.GetQn(); })},
        {"Nominalna wysokość podnoszenia   [ m ]", of.Pump([](T&, TPompa& p) { return p.GetHn(); })},
        {"Nominalna moc silnika napędowego   [ kW ]", of.Pump([](T&, TPompa& p) { return p.GetPn(); })},
        {"Obroty pompy   [ obr/min ]", of.Pump([](T&, TPompa& p) { return p.GetN(); })},
        {"Dopuszczalna liczba włączeń pompy   [ 1/h ]",
         of.Pump([](T& t, TPompa& p) { return t.GetLwDop(p.GetPn()); })},
        {"Max. liczba włączeń pompy w pompowni   [ 1/h ]", of([](T& t) { return t.GetLwPompowni(); })},
    };
}

// The number of rows also affects the drawing: BuildTankPage measures where this column ends and
// keeps that area clear, so an added row enlarges it without further changes.
std::vector<TDataRow> TankRows(const TTask* z)
{
    const TTaskValues<T> of{z};
    return {
        {"Zbiornik", {}, {}, true},
        {"Wysokość zbiornika   H zbior [ m ]", of([](T& t) { return t.Hzb; })},
        {"Średnica zbiornika   D zbior [ m ]", of([](T& t) { return t.GetDZbiornika(); })},
        {"Wysokość retencyjna   H ret [ m ]", of([](T& t) { return t.HRet; })},
        {"Zapas alarmowy   H alarm [ m ]", of([](T& t) { return t.Halarm; })},
        {"Rzędna alarmowa   Rz alarm [ m ]", of([](T& t) { return t.Rz_alarm; })},
        {"Rzędna górnego poz.   Rz max [ m ]", of([](T& t) { return t.Rz_max; })},
        {"Rzędna dolnego poz.   Rz mion [ m ]", of([](T& t) { return t.Rz_min; })},
        {"Rzędna dna zbiornika   Rz dna [ m ]", of([](T& t) { return t.Rz_dna; })},
        {"Objętość retencyjna  V ret [ m3 ]", of([](T& t) { return t.GetVRet(); })},
        {"Czas napełniania   T nap [ min ]", of.Minutes([](T& t) { return t.GetCzasNapelniania(); })},
    };
}

std::vector<TResultRow> ResultRows(const TTask* z)
{
    // Takes a field of the duty record and returns a callback for n working pumps. The records are
    // indexed from 0, so n = 2 reads duty[1], and n must stay within 1 to 3. Without a task the
    // callback gives kNotApplicable.
    const auto result = [z](double TDutyRecord::*field) {
        return [z, field](int n) { return *z ? (*z)->Wyniki().duty[size_t(n - 1)].*field : kNotApplicable; };
    };
    return {
        {QStringLiteral("Wydajność przepompowni"), result(&TDutyRecord::Qc), "0.00", "[ m3/h ]"},
        {QStringLiteral("Wydajność pompy"), result(&TDutyRecord::Q), "0.00", "[m3/h]"},
        {QStringLiteral("Wysokość podnoszenia"), result(&TDutyRecord::H), "0.00", "[m]"},
        {QStringLiteral("Sprawność agregatu"), result(&TDutyRecord::EtaA), "0.00", "[-]"},
        {QStringLiteral("Całkowita moc pobierana z sieci"), result(&TDutyRecord::MocC), "0.00", "[kW]"},
        {QStringLiteral("Zużycie jednostkowe energii"), result(&TDutyRecord::Ejed), "0.0000", "[kWh/m3]"},
        {QStringLiteral("Koszt jednostkowy"), result(&TDutyRecord::Kjed), "0.0000", "[PLN/m3]"},
    };
}

QFont HeaderFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(13);
    return font;
}

} // namespace

// The order of the calls matters: BuildResults hangs its bands on the one made by BuildDetail, and
// BuildTankPage hangs its own on Elementy from BuildResults.
TPPS_PelvRap::TPPS_PelvRap(QObject* owner) : TRaportPusty(owner)
{
    SetPage(*this, {200, 127, 80, 100}, QStringLiteral("Times New Roman"));
    BuildHeader();
    BuildDetail();
    BuildResults();
    BuildTankPage();
    BuildFooter();
}

QString TPPS_PelvRap::GetProducentIdent() const { return QStringLiteral("PELVON"); }

// Gives null when the report has no parent or the parent is not a widget.
QWidget* TPPS_PelvRap::GetPreviewOwner() const { return qobject_cast<QWidget*>(parent()); }

void TPPS_PelvRap::BuildHeader()
{
    Naglowek->SetHeight(125);
    QRLogoFirmyTr->SetBounds(0, 0, 369, 73);
    QRAdresFirmy->SetBounds(420, 0, 269, 77);
    FrameBand(Naglowek, BandWidth, {.left = true, .top = true, .right = true});
    (new TQRShape(Naglowek, qrsHorLine))->SetBounds(0, 72, BandWidth, 1);
    Text(Naglowek, 0, 76, QStringLiteral("ZADANIE: Przepompownia ścieków typ PELVON"))->SetFont(HeaderFont());
    Text(Naglowek, 0, 96, QStringLiteral("PROJEKT:"))->SetFont(HeaderFont());
    Value(Naglowek, 90, 96, 590, [this] { return ProjectName(zad_); }, Qt::AlignLeft)->SetFont(HeaderFont());

    TytulNaPustym->SetHeight(4);
    FrameBand(TytulNaPustym, BandWidth, {.top = true});
    // The pump count can't be read while the header is being built, as no task is set yet. This
    // thin band serves as the moment at print time when the result bands are switched.
    TytulNaPustym->BeforePrint = [this](bool&) { QRLabelFormPompaNeedData(); };
}

void TPPS_PelvRap::BuildDetail()
{
    // This band is the root that the result bands, the element table and the tank page hang from,
    // directly or through one another.
    TytulZbiornika = new TQRBand(this, rbDetail, 320);
    FrameBand(TytulZbiornika, BandWidth, AllSides);
    (new TQRShape(TytulZbiornika, qrsVertLine))->SetBounds(344, 0, 1, 320);
    // The left values end at 275 + 60 = 335, short of the dividing line at 344, which is half of
    // the 688 pixel width. The right ones end at 620 + 60 = 680, inside the frame. Wider values
    // need both columns moved.
    BuildDataColumn(TytulZbiornika, {.captionLeft = 4, .valueLeft = 275, .valueWidth = 60, .unitLeft = 0,
                                     .headingBold = true},
                    4, StationRows(&zad_));
    BuildDataColumn(TytulZbiornika, {.captionLeft = 352, .valueLeft = 620, .valueWidth = 60, .unitLeft = 0,
                                     .headingBold = true, .headingValueItalic = true},
                    4, PumpRows(&zad_));
}

void TPPS_PelvRap::BuildResults()
{
    const TResultsLayout layout{.heading = QStringLiteral("Obliczeniowe parametry pracy"), .headingBold = true};
    TQRBand* parent = TytulZbiornika;
    TQRBand** bands[] = {&BandPompa1, &BandPompa2, &BandPompa3};
    // A band is made for each pump count because the count is known only at print time. Each band
    // becomes the parent of the next, so the chain runs from TytulZbiornika through BandPompa1 and
    // BandPompa2 to BandPompa3. The chain itself never changes later, just the enabled flags.
    for (int pumps = 1; pumps <= 3; ++pumps) {
        TQRBand* band = new TQRBand(this, rbChild, 150);
        band->SetParentBand(parent);
        FrameBand(band, BandWidth, AllSides);
        BuildResultsBand(band, layout, pumps, pumps - 1, ResultRows(&zad_));
        *bands[pumps - 1] = parent = band;
    }
    Elementy = new TQRBand(this, rbChild, 370);
    Elementy->SetParentBand(BandPompa3);
    FrameBand(Elementy, BandWidth, AllSides);
    // One pump working alone for every pump count.
    BuildElementBand(Elementy, [this] {
        return zad_ ? ElementTable(zad_->StoredKopTlocz(), zad_->Wyniki().Qr(1)) : TElementTable{};
    });
}

void TPPS_PelvRap::BuildTankPage()
{
    // A band 4 pixels high whose purpose is the page break: it starts the new page on which the
    // tank band follows.
    ChildBand1 = new TQRBand(this, rbChild, 4);
    ChildBand1->SetParentBand(Elementy);
    ChildBand1->SetForceNewPage(true);
    FrameBand(ChildBand1, BandWidth, {.top = true, .bottom = true});
    ChildBand2 = new TQRBand(this, rbChild, 840);
    ChildBand2->SetParentBand(ChildBand1);
    FrameBand(ChildBand2, BandWidth, AllSides);
    ZbiornikPaintBox = new TQRPaintBox(ChildBand2);
    // The box ends at 4 + 836 = 840, exactly the height of its band, and at 4 + 681 = 685 across,
    // within 688. Its height has to change together with the band's.
    ZbiornikPaintBox->SetBounds(4, 4, 681, 836);
    ZbiornikPaintBox->OnPrint = [this](const QRect& area, QPainter& canvas, double dpi) {
        ZbiornikPaintBoxPrint(area, canvas, dpi);
    };
    // The column returns the bottom of its last row, which gives tankData_ its height. The area
    // starts 8 pixels left of the captions, at 396 on the band, and is then shifted into the box's
    // own coordinates, where it starts at 392.
    const int rowsBottom = BuildDataColumn(ChildBand2, {.captionLeft = 404, .valueLeft = 619, .valueWidth = 60,
                                                        .unitLeft = 0, .headingBold = true},
                                           8, TankRows(&zad_));
    // The tank data over the box's upper right part, a few pixels round it.
    tankData_ = QRect(QPoint(404 - 8, 0), QPoint(BandWidth, rowsBottom + 8))
                    .translated(-ZbiornikPaintBox->Left(), -ZbiornikPaintBox->Top());
}

void TPPS_PelvRap::BuildFooter()
{
    PageFootBand = new TQRBand(this, rbPageFooter, 64);
    FrameBand(PageFootBand, BandWidth, AllSides);
    // The maker's name and postal address at the left, its telephone and
    // the rest of its lines at the right, as its address picture gives them.
    Emphasize(Value(PageFootBand, 6, 8, 450, [this] { return MakerAddress().value(0); }, Qt::AlignLeft), 12, true);
    Emphasize(Value(PageFootBand, 6, 30, 450, [this] { return MakerAddress().mid(1, 2).join(QStringLiteral(", ")); },
                    Qt::AlignLeft),
              12, true);
    // mid(3) returns a new list, so the two fixed lines are appended to a copy and the maker's
    // address stays unchanged. An address of five lines leaves two here, which with the fixed ones
    // fills the four rows below.
    const auto contact = [this] {
        return MakerAddress().mid(3) << QStringLiteral("http://www.pelvon.example.pl")
                                     << QStringLiteral("e-mail: biuro@pelvon.example.pl");
    };
    // value(i) gives an empty string past the end of the list, so a short address leaves blank
    // rows. Lines beyond the fourth are not printed.
    for (int i = 0; i < 4; ++i)
        Value(PageFootBand, 470, 4 + 14 * i, 220, [contact, i] { return contact().value(i); }, Qt::AlignLeft);
}

void TPPS_PelvRap::QRLabelFormPompaNeedData()
{
    // The clamp makes sure that exactly one of the three bands is enabled: a count of 0 prints as
    // 1 and a count of 5 as 3. Without a task the band for one pump is used.
    const int pumps = zad_ ? std::clamp(int(zad_->Li_Pomp), 1, 3) : 1;
    BandPompa1->SetEnabled(pumps == 1);
    BandPompa2->SetEnabled(pumps == 2);
    BandPompa3->SetEnabled(pumps == 3);
    // Three pumps' results follow the data on page 1.
    BandPompa1->SetForceNewPage(true);
    BandPompa2->SetForceNewPage(true);
    BandPompa3->SetForceNewPage(false);
}

void TPPS_PelvRap::ZbiornikPaintBoxPrint(const QRect& area, QPainter& canvas, double dpi)
{
    // The tank may be null, either because there is no task or because the task has none. The
    // drawing callback below then returns null.
    TPPS_PelvZbiornik* tank = zad_ ? zad_->Zbiornik() : nullptr;
    // Only the drawing of the tank as it stands is made: rebuilding the
    // tank here would change the task's levels and results behind the user.
    if (tank && !tank->HasDrawing())
        tank->BuildDrawing();
    // The data's place in the box, on the device as the box is.
    const double scale = area.width() / double(ZbiornikPaintBox->Width());
    // tankData_ is in report pixels and the area in device pixels. An area 1362 wide for the 681
    // wide box gives a scale of 2, so the left edge at 392 lands 784 from the area's left. The
    // same scale serves both directions; the corner is rounded down and the size up.
    const QRect keepClear(area.left() + int(tankData_.left() * scale), area.top() + int(tankData_.top() * scale),
                          int(std::ceil(tankData_.width() * scale)), int(std::ceil(tankData_.height() * scale)));
    // The drawing is asked for through a callback because it is made to suit the box it must be
    // readable in, and that box is known only inside PaintTankDrawing.
    PaintTankDrawing([tank](const TReadableBox& box) { return tank ? ReadableDrawing(*tank, box) : nullptr; }, area,
                     canvas, dpi, keepClear);
}
