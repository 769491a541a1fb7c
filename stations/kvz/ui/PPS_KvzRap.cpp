/*
 * Lays out a pumping station's printed report as a chain of bands: station data, duty points,
 * discharge elements, siphon duties, schematic and chart. The constructor builds the bands for
 * one, two and three pumps at once, before the task's pump count matters. Most texts are closures
 * over zad_ that run at print, so they follow the task's state at that moment and have to cope
 * with its absence. At the start of each generation QRLabelFormPompaNeedData enables the bands
 * that suit the task, and FillSchemat then loads the picture and arranges its labels. flow_, taken
 * from UserFlow when the report is constructed, gives the flows their unit, conversion and mask.
 */
#include "PPS_KvzRap.h"

#include "KvzTables.h"
#include "StationUiRoutines.h"

#include "hydraulics/KopZadU.h"
#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRPaintBox.h"
#include "SysUtils.h"

#include <QWidget>

using namespace StationReport;
namespace S = KvzSchematic;

namespace {

constexpr char Maker[] = "KESTR";
// Page 10 mm left, 12.7 mm right: bands 708 pixels wide.
constexpr int BandWidth = 708;
constexpr int SchematicPointSize = 7;
// The value column ends at 470 + 70 = 540, which leaves 8 pixels before the units at 548. A wider
// value has to move unitLeft too.
const TColumnLayout DataColumn{.captionLeft = 40, .valueLeft = 470, .valueWidth = 70, .unitLeft = 548,
                               .headingBold = true, .rowStep = 16, .headingStep = 22, .headingPointSize = 11};

using T = TPPS_KvzZad;
using TTask = QPointer<T>;

const char* const PumpsWorking[] = {"Pracuje 1 pompa", "Pracują 2 pompy", "Pracują 3 pompy"};

// value while the task has what present asks, else "brak".
std::function<QString()> IfPresent(const TTask* z, std::function<bool(T&)> present, std::function<QString()> value)
{
    // The closure keeps the address of the QPointer and not the task, so that pointer must outlive
    // it; the report passes its member zad_. The question is put at each call.
    return [z, present = std::move(present), value = std::move(value)] {
        // Without a task the question is skipped and value answers, so value must itself handle a
        // missing task.
        if (*z && !present(**z))
            return QStringLiteral("brak");
        return value();
    };
}

bool HasInflow2(T& t) { return t.CzyDopl2; }
bool HasInflow3(T& t) { return t.CzyDopl3; }

// Any n other than 1 or 2 selects the third duty. The result refers into the task, so it is valid
// only as long as the task is.
const TKvzDuty& Duty(const T& t, int n) { return n == 1 ? t.Duty1 : n == 2 ? t.Duty2 : t.Duty3; }
const TSiphonDuty& Siphon(const T& t, int n) { return n == 1 ? t.Siphon1 : n == 2 ? t.Siphon2 : t.Siphon3; }

// The diameters are held in metres and multiplied by 1000 for millimetres: 0.25 prints as 250. The
// rows of the second and third inflow are listed even when the station lacks them; IfPresent then
// prints "brak", so the rows below keep their places.
std::vector<TDataRow> StationRows(const TTask* z, const TFlowText& flow)
{
    const TTaskValues<T> of{z};
    return {
        {"Dane przepompowni", {}, {}, true},
        {"Maksymalny dopływ ścieków                 Qs", of([c = flow.convert](T& t) { return c(t.Qs); }, flow.mask), flow.unit},
        {"Rzędna terenu                                          Rt", of([](T& t) { return t.Rz_terenu; }), "[ m ]"},
        {"Rzędna dna rurociągu dopływowego  Rn1", of([](T& t) { return t.Rz_dopl; }), "[ m ]"},
        {"Średnica rurociągu dopływowego        D1", of([](T& t) { return t.GetInflowD() * 1000; }), "[ mm ]"},
        {"Kąt rurociągu dopływowego                      1", of([](T& t) { return t.KatNapl_1; }, "0"), "[ ° ]"},
        {"Rzędna dna rurociągu dopływowego  Rn2 ", IfPresent(z, HasInflow2, of([](T& t) { return t.Rz_dopl2; })),
         "[ m ]"},
        {"Średnica rurociągu dopływowego        D2",
         IfPresent(z, HasInflow2, of([](T& t) { return t.GetInflowD2() * 1000; })), "[ mm ]"},
        {"Kąt rurociągu dopływowego                      2",
         IfPresent(z, HasInflow2, of([](T& t) { return t.KatNapl_2; }, "0")), "[ ° ]"},
        {"Rzędna dna rurociągu dopływowego  Rn3", IfPresent(z, HasInflow3, of([](T& t) { return t.Rz_dopl3; })),
         "[ m ]"},
        {"Średnica rurociągu dopływowego        D3",
         IfPresent(z, HasInflow3, of([](T& t) { return t.GetInflowD3() * 1000; })), "[ mm ]"},
        {"Kąt rurociągu dopływowego                      3",
         IfPresent(z, HasInflow3, of([](T& t) { return t.KatNapl_3; }, "0")), "[ ° ]"},
        {"Rzędna osi rurociągu tłocznego           Rrt", of([](T& t) { return t.Rz_tlocz; }), "[ m ]"},
        {"Rzędna kolektora tłocznego                  Rkt", of([](T& t) { return t.Rz_kolt; }), "[ m ]"},
        {"Ciśnienie w kolektorze tłocznym          p", of([](T& t) { return t.Pzt; }), "[ MPa ]"},
    };
}

// The foundation level; a steel tank stands on its own bottom and prints
// no row.
void BuildFoundationRow(TQRBand* band, int top, const TTask* z)
{
    // Caption, value and unit pass through the same test, so the row appears whole or not at all.
    // It is made at print, since the tank's type can change after the band is built; without a
    // task the texts are empty too.
    const auto unlessSteel = [z](std::function<QString()> text) {
        return [z, text = std::move(text)] { return *z && !KvzTables::IsSteel((*z)->TypZbStr) ? text() : QString(); };
    };
    // The closure keeps the bare character pointer, so it must be given text that outlives it,
    // such as a string literal.
    const auto fixed = [](const char* text) { return [text] { return QString::fromUtf8(text); }; };
    const TColumnLayout& c = DataColumn;
    Value(band, c.captionLeft, top, 400, unlessSteel(fixed("Rzędna posadowienia                           Rp")),
          Qt::AlignLeft);
    Value(band, c.valueLeft, top, c.valueWidth, unlessSteel(TTaskValues<T>{z}([](T& t) { return t.FoundationLevel(); })));
    Value(band, c.unitLeft, top, 60, unlessSteel(fixed("[ m ]")), Qt::AlignLeft);
}

// Required and nominal capacity go through the same conversion and mask, so the two printed
// figures can be compared directly. The converter is copied into each closure, which therefore
// doesn't depend on the flow argument at print.
std::vector<TDataRow> TankAndPumpRows(const TTask* z, const TFlowText& flow)
{
    const TTaskValues<T> of{z};
    return {
        {"Wysokość zbiornika                                Hz", of([](T& t) { return t.Hzb; }), "[ m ]"},
        {"Średnica zbiornika                                  Dw", of([](T& t) { return t.GetDzb(); }), "[ m ]"},
        {"Wymagane parametry pompy", {}, {}, true},
        {"Liczba pomp", of([](T& t) { return t.Li_Pomp; }), "[ - ]"},
        {"Wydajność ", of([c = flow.convert](T& t) { return c(t.GetQw()); }, flow.mask), flow.unit},
        {"Podnoszenie ", of([](T& t) { return t.GetHw(); }), "[ m ]"},
        {"Typ pompy:", of.PumpName(), {}, true},
        {"Wydajność nominalna", of.Pump([c = flow.convert](T&, TPompa& p) { return c(p.GetQn()); }, flow.mask), flow.unit},
        {"Nominalna wysokość podnoszenia ", of.Pump([](T&, TPompa& p) { return p.GetHn(); }), "[ m ]"},
        {"Nominalna moc silnika napędowego", of.Pump([](T&, TPompa& p) { return p.GetPn(); }), "[ kW ]"},
        {"Obroty pompy", of.Pump([](T&, TPompa& p) { return p.GetN(); }), "[ obr/min ]"},
        {"Dopuszczalna liczba włączeń pompy", of([](T& t) { return t.PermittedStarts(); }), "[ 1/h ]"},
        // As the results tab: "brak" under manual control or without starts to tell.
        {"Liczba włączeń pompy w przepompowni",
         IfPresent(z, [](T& t) { return t.SterAutomat && t.MaxStarts() > 0; }, of([](T& t) { return t.MaxStarts(); })),
         "[ 1/h ]"},
        {"Zbiornik", {}, {}, true},
        {"Rzędna poziomu alarmowego           Ra", of([](T& t) { return t.Rz_alarm; }), "[ m ]"},
        {"Rzędna górnego poziomu ścieków   Rmax", of([](T& t) { return t.Rz_max; }), "[ m ]"},
        {"Rzędna dolnego poziomu ścieków   Rmin", of([](T& t) { return t.Rz_min; }), "[ m ]"},
        {"Rzędna dna zbiornika                          Rd", of([](T& t) { return t.Rz_dna; }), "[ m ]"},
        {"Objętość retencyjna czynna                Vret", of([](T& t) { return t.RetentionVolume(); }), "[ m3 ]"},
        {"Czas napełniania                                 Tp", of.Minutes([](T& t) { return t.FillTime(); }),
         "[ min ]"},
        {"Wysokość retencyjna                           F", of([](T& t) { return t.HRet; }), "[ m ]"},
        {"Zapas alarmowy                                   G", of([](T& t) { return t.Halarm; }), "[ m ]"},
    };
}

// The duty points of one to three pumps; the band of three pumps has its
// shorter captions.
std::vector<TResultRow> DutyRows(const TTask* z, const TFlowText& flow, bool three)
{
    // Turns a reader of one duty's field into a function of the column number n. Each column looks
    // up its own duty at print and gives kNotApplicable without a task or where no working point
    // was found, so the field is never read from an unsolved duty.
    const auto duty = [z](std::function<double(const TKvzDuty&)> field) {
        return [z, field](int n) {
            if (!*z || !Duty(**z, n).Pump.found())
                return kNotApplicable;
            return field(Duty(**z, n));
        };
    };
    const auto caption = [three](const char* plain, const char* short3) {
        return QString::fromUtf8(three ? short3 : plain);
    };
    const auto c = flow.convert;
    // The pumping time is multiplied by 60 to suit its [min] unit: 0.25 comes to 15. The member
    // functions of TKvzDuty are passed as they are, because std::function calls them on the duty
    // it receives.
    return {
        {caption("Wydajność całkowita przepompowni", "Wydajność przepompowni"),
         duty([c](const TKvzDuty& d) { return c(d.TotalFlow()); }), flow.mask, flow.unit},
        {QStringLiteral("Wydajność pompy"), duty([c](const TKvzDuty& d) { return c(d.Flow()); }), flow.mask, flow.unit},
        {caption("Rzeczywista wysokość podnoszenie ", "Podnoszenie "), duty(&TKvzDuty::Head), "0.00", "[m]"},
        {caption("Całkowita moc pobierana z sieci", "Moc "), duty(&TKvzDuty::TotalInputPower), "0.00", "[kW]"},
        {QStringLiteral("Sprawność agregatu"), duty(&TKvzDuty::UnitEfficiency), "0.00", "[-]"},
        {QStringLiteral("Czas pompowania"), duty([](const TKvzDuty& d) { return Positive(d.PumpingTime * 60); }),
         "0.00", "[min]"},
        {caption("Zużycie jednostkowe energii", "Zużycie jednostkowe"), duty(&TKvzDuty::EnergyPerM3), "0.0000",
         "[kWh/m3]"},
        {QStringLiteral("Koszt jednostkowy"), duty(&TKvzDuty::CostPerM3), "0.0000", "[PLN/m3]"},
    };
}

// Works like DutyRows but asks the siphon duty itself whether it was found, so a column can have a
// pump duty above and still be not applicable here.
std::vector<TResultRow> SiphonRows(const TTask* z, const TFlowText& flow)
{
    const auto siphon = [z](std::function<double(const TSiphonDuty&)> field) {
        return [z, field](int n) {
            if (!*z || !Siphon(**z, n).Found())
                return kNotApplicable;
            return field(Siphon(**z, n));
        };
    };
    return {
        {QStringLiteral("Wydajność rzeczywista pompy"),
         siphon([c = flow.convert](const TSiphonDuty& s) { return c(s.Flow); }), flow.mask + u' ', flow.unit},
        {QStringLiteral("Wysokość podnoszenia rzeczywista"), siphon([](const TSiphonDuty& s) { return s.Head; }),
         "0.00 ", "[m]"},
    };
}

// The column of the design duty: one pump in reserve at a sewage station,
// all pumps working at a rain-water one.
int DesignColumn(const TTask* z, int pumps)
{
    // A single pump has no reserve to subtract, and without this case a sewage station would get
    // column 0.
    if (pumps == 1)
        return 1;
    // With three pumps a sewage station's design column is 2 and a rain-water one's is 3. A
    // missing task is treated like a sewage station.
    return *z && !(*z)->IsSewage() ? pumps : pumps - 1;
}

// A pipe's label: its name and length; empty for a pipe the pipeline lacks.
QString PipeText(T& t, int n)
{
    // The first pipe is labelled whatever its length. The negated comparison drops a further pipe
    // of zero or negative length and also one whose length is not a number.
    if (n > 1 && !(t.GetRuraL(n) > 0))
        return {};
    // The length is rounded to whole metres: a pipe named "PE" of 120.4 m reads "PE/L=120".
    return t.GetRuraNazwa(n) + "/L=" + FormatFloat(QStringLiteral("0"), t.GetRuraL(n));
}

QString Degrees(double angle) { return FormatFloat(QStringLiteral("0"), angle) + QStringLiteral("°"); }

} // namespace

TPPS_KvzRap::TPPS_KvzRap(QObject* owner) : TRaportPusty(owner), flow_(UserFlow())
{
    // The margins are in tenths of a millimetre, and BandWidth depends on them: an A4 sheet would
    // keep 210 - 10 - 12.7 = 187.3 mm, which is 708 pixels at 96 to the inch. A changed side
    // margin needs a new BandWidth.
    Page().LeftMargin = 100;
    Page().TopMargin = 127;
    Page().RightMargin = 127;
    Page().BottomMargin = 100;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    SetFont(font);
    BuildHeader();
    // The order of these calls from here on is fixed, as each hangs its first band on the last one
    // made by the call before: the pump bands on TytulZbiornika, the elements on BandPompa[2], the
    // siphons on ChildBandElementy[2], the schematic on QRChildBandLewar[2] and the chart on
    // ChildBandSchemat. Moved earlier, a step would use a band that isn't there yet.
    BuildDetail();
    BuildPumpBands();
    BuildElementBands();
    BuildSiphonBands();
    BuildSchematic();
    BuildChart();
    // The engine asks twice per generation: details, then no more.
    OnNeedData = [this, first = true](bool& more) mutable {
        if (first)
            QRLabelFormPompaNeedData();
        // The flag lives inside the mutable closure. The first call answers true and clears it;
        // the second answers false and sets it again, so the next generation of the same report
        // starts with fresh details.
        more = first;
        first = !first;
    };
}

QString TPPS_KvzRap::GetProducentIdent() const { return QString::fromLatin1(Maker); }

// Null when the parent is absent or is not a widget.
QWidget* TPPS_KvzRap::GetPreviewOwner() const { return qobject_cast<QWidget*>(parent()); }

void TPPS_KvzRap::BuildHeader()
{
    Naglowek->SetHeight(76);
    QRLogoFirmyTr->SetBounds(0, 2, 300, 70);
    QRAdresFirmy->SetEnabled(false);
    FrameBand(Naglowek, BandWidth, {.bottom = true});
    const char* const contact[] = {"KESTROL Przepompownie Sp. z o.o.", "ul. Kanałowa 7, 85-790 Bydgoszcz",
                                   "tel. +48 52 555 07 10",           "fax +48 52 555 07 11",
                                   "http://www.kestrol.example.pl",   "e-mail: biuro@kestrol.example.pl"};
    int top = 2;
    for (const char* line : contact) {
        Text(Naglowek, 470, top, QString::fromUtf8(line), 7)->SetWidth(236);
        top += 12;
    }
    TytulNaPustym->SetHeight(52);
    BuildTitle(TytulNaPustym);
}

// The task line and "PROJEKT:" with the file's name.
TQRBand* TPPS_KvzRap::BuildTitle(TQRBand* band)
{
    // Evaluated at print, so the wording follows the task's present kind of station; without a
    // task the line is empty.
    const auto title = [this] {
        if (!zad_)
            return QString();
        return (zad_->IsSewage() ? QStringLiteral("ZADANIE: Przepompownia ścieków KESTROL typ ")
                                 : QStringLiteral("ZADANIE: Przepompownia wód deszczowych KESTROL typ ")) +
               zad_->GetStationCode();
    };
    Emphasize(Value(band, 0, 6, BandWidth, title, Qt::AlignLeft), 12, true);
    Emphasize(Text(band, 0, 28, QStringLiteral("PROJEKT:")), 12, false);
    Emphasize(Value(band, 90, 28, 600, [this] { return ProjectName(zad_); }, Qt::AlignLeft), 12, false);
    // Returning the band lets the schematic and chart pages create their title band and fill it in
    // one expression.
    return band;
}

void TPPS_KvzRap::BuildDetail()
{
    TytulZbiornika = new TQRBand(this, rbDetail, 650);
    FrameBand(TytulZbiornika, BandWidth, {true, true, true, true});
    // The returned top is where the next row belongs, and the foundation row takes it. The second
    // column of rows starts one rowStep lower whether or not that row prints, so a steel tank
    // leaves an empty line and the rest stays in place.
    int top = BuildDataColumn(TytulZbiornika, DataColumn, 6, StationRows(&zad_, flow_));
    BuildFoundationRow(TytulZbiornika, top, &zad_);
    BuildDataColumn(TytulZbiornika, DataColumn, top + DataColumn.rowStep, TankAndPumpRows(&zad_, flow_));
}

void TPPS_KvzRap::BuildPumpBands()
{
    TQRBand* parent = TytulZbiornika;
    // There is one band for each possible pump count, and the band for n pumps has n columns of
    // results. Which of them prints is settled at generation.
    for (int pumps = 1; pumps <= 3; ++pumps) {
        auto* band = new TQRBand(this, rbChild, 170);
        band->SetParentBand(parent);
        band->SetForceNewPage(true);
        // The emphasised column is asked for at print because it depends on sewage or rain water,
        // which may change after the band is built.
        const TResultsLayout layout{.heading = QStringLiteral("Rzeczywiste parametry pracy"), .captionLeft = 8,
                                    .firstColumn = 330, .columnStep = 80, .valueWidth = 70,
                                    .boldAtPrint = [this, pumps] { return DesignColumn(&zad_, pumps); }};
        BuildResultsBand(band, layout, pumps, 0, DutyRows(&zad_, flow_, pumps == 3));
        // The new band becomes the parent of the next, which makes the bands a chain and not three
        // children of one band.
        BandPompa[size_t(pumps - 1)] = parent = band;
    }
}

void TPPS_KvzRap::BuildElementBands()
{
    TQRBand* parent = BandPompa[2];
    // Here n is the number of pumps working and not the number installed, so a station with three
    // pumps prints all three bands. Only the third is forced onto a new page.
    for (int n = 1; n <= 3; ++n) {
        auto* band = new TQRBand(this, rbChild, 250);
        band->SetParentBand(parent);
        band->SetForceNewPage(n == 3);
        TElementBandLayout layout;
        layout.headingLeft = 8;
        layout.headingPointSize = 12;
        layout.flowTop = 52;
        layout.flowUnit = flow_.unit;
        layout.captionsTop = 96;
        // The rows take 118 + 120 = 238 pixels, which fits the band's height of 250; more rows
        // need both numbers raised.
        layout.rowsTop = 118;
        layout.rowsHeight = 120;
        layout.ruled = true;
        layout.width = BandWidth;
        // The table is worked out when the band asks for it. n is captured by value, because the
        // loop variable is gone by then.
        BuildElementBand(band, [this, n]() -> TElementTable {
            if (!zad_)
                return {};
            // The flow below is that of one discharge pipe, with -1 standing for a duty without a
            // working point. A total flow of 40 gives 40 with a single pipe and 20 with two.
            const TKvzDuty& duty = Duty(*zad_, n);
            // Each of two discharge pipes carries half the flow.
            const double q = duty.Pump.found() ? duty.TotalFlow() / (zad_->CzyJednaRu ? 1 : 2) : -1;
            TElementTable table = ElementTable(zad_->StoredKopTlocz(), q);
            // The table's own flow text is replaced by one in the user's unit. A table that says
            // "brak" keeps it, and so does the case of q = -1, which must not be converted and
            // printed as a flow.
            if (q >= 0 && table.flow != QLatin1String("brak"))
                table.flow = FormatFloat(flow_.mask, flow_.convert(q));
            const TRiserRow riser{zad_->GetPionNazwa(),
                                  FormatOrBrak([this] { return zad_->GetPionDw() * 1000; }, QStringLiteral("0.00")),
                                  n, duty.RiserLoss, duty.RiserVelocity};
            // The riser's row goes ahead of the pipeline's elements and after the flow is settled.
            // Its loss and velocity come straight from the duty of n pumps, not from the table's
            // flow q.
            PrependRiser(table, riser, QStringLiteral("Pion"));
            return table;
        }, layout);
        Emphasize(Text(band, 8, 28, QString::fromUtf8(PumpsWorking[n - 1])), 10, true);
        // The note is empty for a single discharge pipe. It tells the reader why the band's flow
        // is half of the station's.
        Value(band, 4, layout.flowTop + 18, 300, [this] {
            return zad_ && !zad_->CzyJednaRu ? QStringLiteral("dwa rurociągi tłoczne") : QString();
        }, Qt::AlignLeft);
        ChildBandElementy[size_t(n - 1)] = parent = band;
    }
}

void TPPS_KvzRap::BuildSiphonBands()
{
    TQRBand* parent = ChildBandElementy[2];
    for (int pumps = 1; pumps <= 3; ++pumps) {
        auto* band = new TQRBand(this, rbChild, 90);
        band->SetParentBand(parent);
        band->SetForceNewPage(pumps == 1);
        const TResultsLayout layout{
            .heading = QStringLiteral("Parametry pracy pompy przy przepływie grawitacyjnym za lewarem"),
            .captionLeft = 8, .firstColumn = 330, .columnStep = 80, .headingPointSize = 11, .valueWidth = 70};
        // The rows have a column for each number of pumps up to this band's count, as in the pump
        // bands, but this layout sets no boldAtPrint, so no design column is chosen.
        BuildResultsBand(band, layout, pumps, 0, SiphonRows(&zad_, flow_));
        QRChildBandLewar[size_t(pumps - 1)] = parent = band;
    }
}

void TPPS_KvzRap::BuildSchematic()
{
    Naglowek2 = BuildTitle(new TQRBand(this, rbChild, 52));
    Naglowek2->SetParentBand(QRChildBandLewar[2]);
    Naglowek2->SetForceNewPage(true);
    ChildBandSchemat = new TQRBand(this, rbChild, S::FrameTop + S::FrameHeight + 8);
    ChildBandSchemat->SetParentBand(Naglowek2);
    RysunekZbiornika = new TQRImage(ChildBandSchemat);
    RysunekZbiornika->SetBounds(S::FrameLeft, S::FrameTop, S::FrameWidth, S::FrameHeight);
    // FillSchemat supplies a picture twice the frame's size; stretching brings it back to the
    // frame.
    RysunekZbiornika->SetStretch(true);

    const TTaskValues<T> of{&zad_};
    // The reference to the local helper is good only while this function runs, so number must not
    // be kept in a closure that is called at print.
    const auto number = [&of](std::function<double(T&)> value, const char* mask = "0.00") {
        return of(std::move(value), mask);
    };
    const auto text = [this](std::function<QString(T&)> value) {
        return [this, value = std::move(value)] { return zad_ ? value(*zad_) : QString(); };
    };
    // The pointer to member lets one helper serve both optional inflows; their labels print "brak"
    // when the flag is off.
    const auto inflow = [this](bool T::*present, std::function<QString()> value) {
        return IfPresent(&zad_, [present](T& t) { return t.*present; }, std::move(value));
    };
    // The order must follow S::TMark, since the same index picks the value, the place and the
    // object name; an entry put in the middle shifts all later ones. The switching levels are
    // printed as steps: with GetHmin at 0.50 and HMax1 to HMax3 at 0.90, 1.10 and 1.30 the labels
    // read 0.40, 0.20 and 0.20.
    const std::function<QString()> values[S::MarkCount] = {
        number([](T& t) { return t.TopLevel(); }),
        number([](T& t) { return t.H2; }),
        number([](T& t) { return t.Rz_terenu; }),
        number([](T& t) { return t.Rz_kolt; }),
        text([](T& t) { return PipeText(t, 1); }),
        text([](T& t) { return PipeText(t, 2); }),
        text([](T& t) { return PipeText(t, 3); }),
        number([](T& t) { return t.Rz_tlocz; }),
        number([](T& t) { return t.GetTloczDlug(); }, "0"),
        text([](T& t) { return "Pkt " + FormatFloat(QStringLiteral("0.000 "), t.Pzt) + " MPa"; }),
        number([](T& t) { return t.Hzb; }),
        number([](T& t) { return t.DischargeHeight(); }),
        number([](T& t) { return t.Halarm; }),
        number([](T& t) { return t.HMax1 - t.GetHmin(); }),
        number([](T& t) { return t.HMax2 - t.HMax1; }),
        number([](T& t) { return t.HMax3 - t.HMax2; }),
        number([](T& t) { return t.Rz_dna; }),
        number([](T& t) { return t.GetHmin(); }),
        number([](T& t) { return t.FoundationLevel(); }),
        of.PumpName(),
        text([](T& t) { return "N = " + FormatFloat(QStringLiteral("0.00"), t.Li_Pomp); }),
        number([](T& t) { return t.GetDzb(); }),
        number([](T& t) { return t.GetInflowD1() * 1000; }, "0.0"),
        number([](T& t) { return t.Rz_dopl; }),
        number([](T& t) { return t.InflowHeight1(); }),
        inflow(&T::CzyDopl2, number([](T& t) { return t.Rz_dopl2; })),
        inflow(&T::CzyDopl2, number([](T& t) { return t.GetInflowD2() * 1000; }, "0.0")),
        inflow(&T::CzyDopl2, number([](T& t) { return t.KatNapl_2; }, "0")),
        inflow(&T::CzyDopl3, number([](T& t) { return t.Rz_dopl3; })),
        inflow(&T::CzyDopl3, number([](T& t) { return t.GetInflowD3() * 1000; }, "0.0")),
        inflow(&T::CzyDopl3, number([](T& t) { return t.KatNapl_3; }, "0")),
        text([](T& t) { return Degrees(t.KatNapl_1); }),
        text([](T& t) { return Degrees(t.KatRozdziel); }),
        text([](T& t) { return Degrees(t.KatWentyl); }),
        number([](T& t) { return t.LRozdziel; }),
        number([](T& t) { return t.LWentyl; }),
        number([](T& t) { return t.Rz_TloMax; }),
        number([](T& t) { return t.DoLewara; }, "0"),
    };
    // These places only give the labels a first position; FillSchemat moves them to suit the
    // picture in use. This loop reads the places by index, so it relies on their being listed in
    // the order of the marks.
    const auto places = S::Places(1, false);
    for (int m = 0; m < S::MarkCount; ++m) {
        // The pipe labels are wider than the others because they hold a name as well as a length.
        TQRLabel* label = Value(ChildBandSchemat, places[size_t(m)].left, places[size_t(m)].top,
                                m == S::Rura || m == S::Rura2 || m == S::Rura3 ? 160 : S::LabelWidth, values[m],
                                Qt::AlignLeft);
        label->setObjectName(QLatin1String(S::Names[size_t(m)]));
        label->SetHeight(S::LabelHeight);
        Emphasize(label, SchematicPointSize, false);
        labels_[size_t(m)] = label;
    }
}

void TPPS_KvzRap::BuildChart()
{
    Naglowek3 = BuildTitle(new TQRBand(this, rbChild, 52));
    Naglowek3->SetParentBand(ChildBandSchemat);
    Naglowek3->SetForceNewPage(true);
    ChildBandCharakterystyka = new TQRBand(this, rbChild, 700);
    ChildBandCharakterystyka->SetParentBand(Naglowek3);
    Charakterystyka = new TQRPaintBox(ChildBandCharakterystyka);
    // The square ends at 688 across and 678 down, inside the band's 708 by 700.
    Charakterystyka->SetBounds(20, 10, 668, 668);
    // The painter is looked up when the box prints, so it may be set after the report is built.
    // While it is not set the box stays blank.
    Charakterystyka->OnPrint = [this](const QRect& area, QPainter& canvas, double) {
        if (host_.paintHead)
            host_.paintHead(area, canvas);
    };
}

QString TPPS_KvzRap::SchematicFile() const
{
    const int n = PictureNumber();
    // Only a rain-water station can fall outside 1 to 3, as the others use picture 1. The empty
    // name makes FillSchemat clear the picture.
    if (!zad_ || n < 1 || n > 3)
        return {};
    // The number and the negated CzyTeren are the same values that FillSchemat passes to
    // S::Places, which keeps the labels matched to the picture.
    return S::BaseName(n, !zad_->CzyTeren, zad_->CzyLewar) + QStringLiteral(".wmf");
}

int TPPS_KvzRap::PictureNumber() const
{
    // One picture serves every sewage station; a rain-water one shows its pumps.
    return !zad_ || zad_->IsSewage() ? 1 : zad_->Li_Pomp;
}

void TPPS_KvzRap::QRLabelFormPompaNeedData()
{
    const int pumps = zad_ ? zad_->Li_Pomp : 0;
    // For two pumps this enables the second pump band, the first two element bands and, with a
    // siphon, the second siphon band. With a count outside 1 to 3 the bands keep the state they
    // had.
    if (pumps >= 1 && pumps <= 3) {
        const bool siphon = zad_->CzyLewar;
        for (int n = 1; n <= 3; ++n) {
            BandPompa[size_t(n - 1)]->SetEnabled(n == pumps);
            ChildBandElementy[size_t(n - 1)]->SetEnabled(n <= pumps);
            QRChildBandLewar[size_t(n - 1)]->SetEnabled(siphon && n == pumps);
        }
    }
    // Runs for any pump count and without a task too, so a picture from an earlier generation is
    // replaced or cleared.
    FillSchemat();
}

void TPPS_KvzRap::FillSchemat()
{
    const QString file = SchematicFile();
    const int n = PictureNumber();
    if (!file.isEmpty()) {
        // Drawn at twice the frame's size so that it prints sharp.
        RysunekZbiornika->SetPicture(LoadProducerPictureStretched(
            file, QString::fromLatin1(Maker), QSize(2 * S::FrameWidth, 2 * S::FrameHeight)));
        // The places are matched to labels by their mark and not by position in the list, and only
        // the marks listed are moved.
        const auto places = S::Places(n, !zad_->CzyTeren);
        for (const S::TPlace& p : places) {
            labels_[p.mark]->SetLeft(p.left);
            labels_[p.mark]->SetTop(p.top);
        }
    } else {
        // Without a file name the old picture must go, or the report would show the schematic of
        // an earlier state.
        RysunekZbiornika->SetPicture({});
    }
    const bool traffic = zad_ && !zad_->CzyTeren, siphon = zad_ && zad_->CzyLewar;
    // This sets every label by the picture, traffic and siphon flags. The pressure label's own
    // rule has to come after the loop, which would otherwise overwrite it.
    for (int m = 0; m < S::MarkCount; ++m)
        labels_[size_t(m)]->SetEnabled(S::Shown(S::TMark(m), n, traffic, siphon));
    // The pressure is the collector's: a well outlet has none.
    labels_[S::Pkt]->SetEnabled(zad_ && !zad_->CzyStudnia);
}
