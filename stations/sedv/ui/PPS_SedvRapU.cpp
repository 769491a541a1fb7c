/*
 * Lays out the printed report of a Sedv pumping station and ties its cells to the task. The
 * constructor builds and chains the bands while zad_ is still null, so rows, labels and the
 * drawing hold callbacks that read the task when the pages are generated. Just before the title
 * band prints, the pump count decides which of the two results bands is enabled. BuildDetail must
 * run before BuildResults, because the first results band hangs on the band it creates.
 */
#include "PPS_SedvRapU.h"

#include "PPS_SedvZad.h"
#include "StationReport.h"

#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRPaintBox.h"

#include <QWidget>

using namespace StationReport;

namespace {

// Page 10 mm left, 12.7 mm right: bands 708 pixels wide.
constexpr int BandWidth = 708;
// Captions start just right of the tank drawing, which ends at 16 + 297 = 313. Values end at 575 +
// 62 = 637, which leaves 7 pixels before the units.
constexpr int CaptionLeft = 320, ValueLeft = 575, ValueWidth = 62, UnitLeft = 644;

using T = TPPS_SedvZad;
using TTask = QPointer<T>;

// Takes the address of the QPointer, not the task itself: the rows are built in the constructor,
// before SetZadanie, and must see the task set later or freed.
std::vector<TDataRow> DataRows(const TTask* z)
{
    const TTaskValues<T> of{z};
    // A row with no value and true is a section heading; the pump type row has true and a value as
    // well. The inflow diameter is multiplied by 1000 to match its mm label (0.3 becomes 300), and
    // the angle passes its own format without decimals.
    return {
        {"Dane przepompowni", {}, {}, true},
        {"Maksymalny dopływ ścieków", of([](T& t) { return t.Qs; }), "[ m3/h ] "},
        {"Rzędna terenu                                   Rt", of([](T& t) { return t.Rz_terenu; }), "[ m ] "},
        {"Rzędna dna rurociągu dopływowego    Rn", of([](T& t) { return t.Rz_dopl; }), "[ m ] "},
        {"Średnica rurociągu dopływowego", of([](T& t) { return t.GetDnDoplywu1() * 1000; }), "[ mm ] "},
        {"Kąt rurociągu dopływowego", of([](T& t) { return t.KatNapl_1; }, "0"), "[ ° ]"},
        {"Rzędna osi rurociągu tłocznego           Rrt", of([](T& t) { return t.Rz_tlocz; }), "[ m ] "},
        {"Rzędna kolektora tłocznego", of([](T& t) { return t.Rz_kolt; }), "[ m ] "},
        {"Ciśnienie w kolektorze tłocznym", of([](T& t) { return t.Pzt; }), "[ MPa ] "},
        {"Wymagane parametry pompy", {}, {}, true},
        {"Liczba pomp", of([](T& t) { return t.Li_Pomp; }), "[ - ]"},
        {"Wydajność ", of([](T& t) { return t.GetQw(); }), "[m3/h]"},
        {"Podnoszenie ", of([](T& t) { return t.GetHw(); }), "[m]"},
        {"Zbiornik", {}, {}, true},
        {"Wysokość zbiornika", of([](T& t) { return t.Hzb; }), "[ m ] "},
        {"Średnica zbiornika", of([](T& t) { return t.GetDZbiornika(); }), "[ m ] "},
        {"Wysokość retencyjna", of([](T& t) { return t.HRet; }), "[ m ] "},
        {"Zapas alarmowy", of([](T& t) { return t.Halarm; }), "[ m ] "},
        {"Rzędna poziomu alarmowego             Ra", of([](T& t) { return t.Rz_alarm; }), "[ m ]"},
        {"Rzędna górnego poziomu ścieków   Rmax", of([](T& t) { return t.Rz_max; }), "[ m ] "},
        {"Rzędna dolnego poziomu ścieków   Rmin", of([](T& t) { return t.Rz_min; }), "[ m ] "},
        {"Rzędna dna zbiornika                        Rd", of([](T& t) { return t.Rz_dna; }), "[ m ] "},
        {"Objętość retencyjna czynna", of([](T& t) { return t.GetVRet(); }), "[ m3 ]"},
        {"Czas napełniania", of.Minutes([](T& t) { return t.GetCzasNapelniania(); }), "[ min ] "},
        {"Typ pompy:", of.PumpName(), {}, true},
        {"Wydajność nominalna", of.Pump([](T&, TPompa& p) { return p.GetQn(); }), "[m3/h]"},
        {"Nominalna wysokość podnoszenia ", of.Pump([](T&, TPompa& p) { return p.GetHn(); }), "[m]"},
        {"Nominalna moc silnika napędowego", of.Pump([](T&, TPompa& p) { return p.GetPn(); }), "[kW]"},
        {"Obroty pompy", of.Pump([](T&, TPompa& p) { return p.GetN(); }), "[obr/min]"},
        {"Dopuszczalna liczba włączeń pompy", of.Pump([](T& t, TPompa& p) { return t.GetLwDop(p.GetPn()); }),
         "[ 1/h ] "},
        {"Max. liczba włączeń pompy w przepompowni", of([](T& t) { return t.GetLwPompowni(); }), "[ 1/h ]"},
    };
}

std::vector<TResultRow> ResultRows(const TTask* z)
{
    // Makes the callback for one field of TDutyRecord, so that a row names just its field; n is 1
    // for the one-pump record, otherwise the two-pump record is read.
    const auto result = [z](double TDutyRecord::*field) {
        return [z, field](int n) {
            // The task may be unset or already freed when the cell is asked for; the QPointer then
            // reads null.
            if (!*z)
                return kNotApplicable;
            return (n == 1 ? (*z)->Wyniki().one : (*z)->Wyniki().two).*field;
        };
    };
    // Energy and cost per m3 get four decimals because they are small: 0.0834 would print as 0.08
    // in the other rows' format.
    return {
        {QStringLiteral("Wydajność całkowita przepompowni"), result(&TDutyRecord::Qc), "0.00", "[ m3/h ]"},
        {QStringLiteral("Wydajność pompy"), result(&TDutyRecord::Q), "0.00", "[m3/h]"},
        {QStringLiteral("Rzeczywista wysokość podnoszenie "), result(&TDutyRecord::H), "0.00", "[m]"},
        {QStringLiteral("Całkowita moc pobierana z sieci"), result(&TDutyRecord::MocC), "0.00", "[kW]"},
        {QStringLiteral("Sprawność agregatu"), result(&TDutyRecord::EtaA), "0.00", "[-]"},
        {QStringLiteral("Zużycie jednostkowe energii"), result(&TDutyRecord::Ejed), "0.0000", "[kWh/m3]"},
        {QStringLiteral("Koszt jednostkowy"), result(&TDutyRecord::Kjed), "0.0000", "[PLN/m3]"},
    };
}

} // namespace

TPPS_SedvRap::TPPS_SedvRap(QObject* owner) : TRaportPusty(owner)
{
    // Margins are in tenths of a millimetre: 100 and 127 are the 10 and 12.7 mm on which BandWidth
    // rests, so change them together.
    SetPage(*this, {100, 127, 127, 100}, QStringLiteral("Arial"));
    BuildHeader();
    BuildTitle();
    BuildDetail();
    BuildResults();
    BuildFooter();
}

QString TPPS_SedvRap::GetProducentIdent() const { return QStringLiteral("SEDRN"); }

QWidget* TPPS_SedvRap::GetPreviewOwner() const { return qobject_cast<QWidget*>(parent()); }

void TPPS_SedvRap::BuildHeader()
{
    Naglowek->SetHeight(70);
    QRLogoFirmyTr->SetBounds(0, 0, 220, 70);
    QRAdresFirmy->SetBounds(257, 0, 450, 70);
    // The box closes at its bottom on every page, whichever band follows it.
    FrameBand(Naglowek, BandWidth, {true, true, true, true});
}

void TPPS_SedvRap::BuildTitle()
{
    TytulNaPustym->SetHeight(70);
    Text(TytulNaPustym, 0, 20, QStringLiteral("ZADANIE: Przepompownia ścieków typ SEDRIN"), 13);
    Text(TytulNaPustym, 0, 44, QStringLiteral("PROJEKT:"), 13);
    Emphasize(Value(TytulNaPustym, 90, 44, 600, [this] { return ProjectName(zad_); }, Qt::AlignLeft), 13, false);
    TytulNaPustym->BeforePrint = [this](bool&) { QRLabelFormPompaNeedData(); };
}

void TPPS_SedvRap::BuildDetail()
{
    TytulZbiornika = new TQRBand(this, rbDetail, 571);
    FrameBand(TytulZbiornika, BandWidth, {.top = true});
    ZbiornikPaintBox = new TQRPaintBox(TytulZbiornika);
    ZbiornikPaintBox->SetBounds(16, 13, 297, 420);
    ZbiornikPaintBox->OnPrint = [this](const QRect& area, QPainter& canvas, double dpi) {
        PaintTankDrawing(
            [this](const TReadableBox& box) {
                return zad_ && zad_->Zbiornik() ? ReadableDrawing(*zad_->Zbiornik(), box) : nullptr;
            },
            area, canvas, dpi);
    };
    BuildDataColumn(TytulZbiornika, {CaptionLeft, ValueLeft, ValueWidth, UnitLeft}, 4, DataRows(&zad_));
}

void TPPS_SedvRap::BuildResults()
{
    const TResultsLayout layout{QStringLiteral("Rzeczywiste parametry pracy"), 42};
    // Each child band hangs on the one before it, which fixes the order after the tank band:
    // one-pump results, two-pump results, elements.
    BandPompa1 = new TQRBand(this, rbChild, 150);
    BandPompa1->SetParentBand(TytulZbiornika);
    BuildResultsBand(BandPompa1, layout, 1, 0, ResultRows(&zad_));
    BandPompa2 = new TQRBand(this, rbChild, 150);
    BandPompa2->SetParentBand(BandPompa1);
    BuildResultsBand(BandPompa2, layout, 2, 1, ResultRows(&zad_));
    Elementy = new TQRBand(this, rbChild, 210);
    Elementy->SetParentBand(BandPompa2);
    FrameBand(Elementy, BandWidth, {.top = true});
    BuildElementBand(Elementy, [this] {
        return zad_ ? ElementTable(zad_->StoredKopTlocz(), zad_->Wyniki().one.Q) : TElementTable{};
    });
}

void TPPS_SedvRap::BuildFooter()
{
    // The four address lines stand at 8, 28, 48 and 68, within the band's height of 104. Their
    // callbacks run after the loop has ended, so i is captured by value.
    PageFootBand = new TQRBand(this, rbPageFooter, 104);
    FrameBand(PageFootBand, BandWidth, {.top = true});
    // The maker's address and telephone as its address picture in the
    // header gives them.
    for (int i = 0; i < 4; ++i)
        Value(PageFootBand, 4, 8 + 20 * i, 400, [this, i] { return MakerAddress().value(i); }, Qt::AlignLeft);
    Text(PageFootBand, 430, 8, QStringLiteral("http://www.sedrin.example.pl"));
    Text(PageFootBand, 430, 28, QStringLiteral("e-mail: biuro@sedrin.example.pl"));
}

void TPPS_SedvRap::QRLabelFormPompaNeedData()
{
    // Without a task, or with a count other than 2, the one-pump band is chosen. The two bands get
    // opposite settings, so the results are never printed twice.
    const bool two = zad_ && zad_->Li_Pomp == 2; // a Sedv station has one or two pumps
    BandPompa1->SetEnabled(!two);
    BandPompa2->SetEnabled(two);
    BandPompa1->SetForceNewPage(true);
    BandPompa2->SetForceNewPage(true);
}
