/*
 * Lays out the printed report of a station as a chain of bands and fills it from the task when it
 * is printed. The constructor builds the first page through DorvReportPage, then the diagram page,
 * then the drawing page, whose band hangs under the diagram band. Fields hold callbacks or the
 * addresses of zad_ and host_ instead of values, so the task can be set after the layout exists.
 * Just before the title band prints, QRLabelFormPompaNeedData prepares the first page, the tank
 * drawing and the hydraulics picture.
 */
#include "RaportDorventU.h"

#include "StationReportRows.h"
#include "PPS_DorvZbiornik.h"
#include "StationUiRoutines.h"

#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRPaintBox.h"
#include "QRShape.h"
#include "SysUtils.h"

#include <QPainter>
#include <QWidget>

using namespace StationReport;

namespace {

using T = TPPS_DorvZad;
// Serves both as the ident returned to the preview and as the producer key under which the
// hydraulics bitmap is loaded.
constexpr char Maker[] = "DORVN";

} // namespace

TRaportDorvent::TRaportDorvent(QObject* owner, TDorvReportHost host) : TRaportPusty(owner), host_(std::move(host))
{
    // Build receives the addresses of zad_ and host_, because zad_ is still null here and
    // SetZadanie fills it later. host_ was already moved into place by the initializer list, so
    // the parameter must not be used from here on.
    Bands = DorvReportPage::Build(*this,
                                  {.title = QStringLiteral("ZADANIE: Przepompownia ścieków Typ Dorvent'"),
                                   .titleTop = 72, .projectTop = 94, .projectLeft = 94, .lineTop = 68,
                                   .hideAbsentInflows = false, .pumpSplit = 243, .resultsLeft = 250},
                                  &zad_, &host_);
    BuildDiagramPage();
    // Must follow BuildDiagramPage, since the drawing band takes ChildBandCharakterystyki as its
    // parent.
    BuildDrawingPage();
    TytulNaPustym->BeforePrint = [this](bool&) { QRLabelFormPompaNeedData(); };
}

QString TRaportDorvent::GetProducentIdent() const { return QString::fromLatin1(Maker); }

// Gives null when the report has no owner or the owner is not a widget.
QWidget* TRaportDorvent::GetPreviewOwner() const { return qobject_cast<QWidget*>(parent()); }

std::pair<QString, QString> TRaportDorvent::HydraulicsOf(const QString& pumpName)
{
    // The tests run in this order and respect case, so a name holding both "/K" and "/R" counts as
    // kanałowa. A name such as "X/R 80" reaches the second test and gives rozdrab.bmp.
    if (pumpName.contains(u"/K") || pumpName.contains(u"DK"))
        return {QStringLiteral("kanal.bmp"), QStringLiteral("K - kanałowa")};
    if (pumpName.contains(u"/R"))
        return {QStringLiteral("rozdrab.bmp"), QStringLiteral("R - z rozdrabniaczem")};
    // Names with none of the marks, an empty one included, end here, so the result always has a
    // file and a caption.
    return {QStringLiteral("swobodny.bmp"), QStringLiteral("S - o swobodnym przepływie")};
}

void TRaportDorvent::BuildDiagramPage()
{
    ChildBandCharakterystyki = new TQRBand(this, rbChild, 900);
    ChildBandCharakterystyki->SetParentBand(Bands.Elementy[2]);
    ChildBandCharakterystyki->SetForceNewPage(true);
    TQRBand* band = ChildBandCharakterystyki;
    BuildDiagramBoxes(band, &host_, 456);
    // The duty record is looked up through a callback that yields null without a task; the first
    // entry of the results is the one shown.
    BuildDiagramColumn<T>(band, &zad_, M3hFlow(QStringLiteral("[m3/h]")), [this]() -> const TDutyRecord* {
        return zad_ ? &zad_->Wyniki().pump[0] : nullptr;
    }, 739, 10);

    Text(band, 475, 467, QStringLiteral("Hydraulika"), 10, true, Qt::blue);
    // Looks up the selected pump when the value is asked for and stays blank without a task or a
    // pump.
    Value(band, 472, 496, 128, [this] {
        TPompa* pump = zad_ ? zad_->GetSelectedPompa() : nullptr;
        return pump ? HydraulicsOf(pump->GetNazwa()).second : QString();
    }, Qt::AlignHCenter);
    // Only the place is reserved here; the bitmap depends on the selected pump and is put in by
    // QRLabelFormPompaNeedData.
    Hydraulika = new TQRImage(band);
    Hydraulika->SetBounds(472, 520, 200, 200);
}

void TRaportDorvent::BuildDrawingPage()
{
    ChildBandRysunki = new TQRBand(this, rbChild, 900);
    ChildBandRysunki->SetParentBand(ChildBandCharakterystyki);
    ChildBandRysunki->SetForceNewPage(true);
    TQRBand* band = ChildBandRysunki;
    Text(band, 472, 16, QStringLiteral("Zbiornik :"), 0, true, Qt::blue);
    Value(band, 560, 16, 130, [this] { return zad_ ? zad_->GetNazwaZbiornika() : QString(); }, Qt::AlignLeft);
    Text(band, 472, 40, QStringLiteral("Konstrukcja :"));
    Value(band, 560, 40, 130, [this] { return zad_ ? '(' + Konstrukcja(zad_->CzyTeren) + ')' : QString(); },
          Qt::AlignLeft);
    // The task's tank as the window's tank tab draws it.
    Zbiornik = new TQRPaintBox(band);
    Zbiornik->SetBounds(30, 90, 380, 780);
    // The tank is fetched anew at each paint, so no pointer to it is kept between printings.
    // Without a tank the inner callback returns a null drawing.
    Zbiornik->OnPrint = [this](const QRect& area, QPainter& canvas, double dpi) {
        TPPS_Zbiornik* tank = zad_ ? zad_->Zbiornik() : nullptr;
        PaintTankDrawing([tank](const TReadableBox& box) { return tank ? ReadableDrawing(*tank, box) : nullptr; }, area,
                         canvas, dpi);
    };
    BuildDrawingLabels();
    BuildInflowTable();
    const char* const notes[] = {"UWAGA:",
                                 "1)   Kąty położenia króćców dopływu liczone",
                                 " zgodnie z ruchem wskazówek zegara od ",
                                 "króćca wylotu (tłocznego)",
                                 "2)  Rzędna króćca   \"Dopływ 1\"  stanowi  daną",
                                 "uwzględnianą w algorytmie wymiarowania",
                                 "zbiornika."};
    int top = 720;
    for (const char* note : notes) {
        Text(band, 420, top, QString::fromUtf8(note))->SetWidth(270);
        top += 15;
    }
}

void TRaportDorvent::BuildDrawingLabels()
{
    // The levels beside the drawing, which carries its own dimension lines;
    // the inflows stand in the table under them.
    const TTaskValues<T> of{&zad_};
    // The cover level is not stored but summed from the ground level and H2: ground at 100.00 with
    // H2 of 0.20 gives 100.20.
    BuildDataColumn(ChildBandRysunki,
                    {.captionLeft = 472, .valueLeft = 600, .valueWidth = 50, .unitLeft = 656, .rowStep = 16},
                    80,
                    {
                        {"Rzędna pokrywy", of([](T& t) { return t.Rz_terenu + t.H2; }), "[ m ]"},
                        {"Rzędna terenu", of([](T& t) { return t.Rz_terenu; }), "[ m ]"},
                        {"Rzędna rurociągu tłocznego", of([](T& t) { return t.Rz_tlocz; }), "[ m ]"},
                        {"Wysokość zbiornika", of([](T& t) { return t.Hzb; }), "[ m ]"},
                        {"Średnica zbiornika", of([](T& t) { return t.GetDzb(); }), "[ m ]"},
                        {"Rzędna dna", of([](T& t) { return t.Rz_dna; }), "[ m ]"},
                        {"Rzędna posadowienia", of([](T& t) { return t.GetRz_posadowienia(); }), "[ m ]"},
                    });
}

void TRaportDorvent::BuildInflowTable()
{
    TQRBand* band = ChildBandRysunki;
    constexpr int Left = 416, Right = 685, Top = 583, Bottom = 700;
    constexpr int Columns[] = {490, 555, 620}; // value columns' left edges
    // Horizontal lines fall at 583, 617, 644, 671 and 700: a heading 34 high, then the inflow
    // rows. The vertical lines stand 4 units left of the value columns, so moving a column moves
    // its line too.
    for (int y : {Top, Top + 34, Top + 34 + 27, Top + 34 + 54, Bottom})
        (new TQRShape(band, qrsHorLine))->SetBounds(Left, y, Right - Left, 1);
    for (int x : {Left, Columns[0] - 4, Columns[1] - 4, Columns[2] - 4, Right})
        (new TQRShape(band, qrsVertLine))->SetBounds(x, Top, 1, Bottom - Top);
    const char* const captions[][2] = {{"Kąt", "[ ° ]"}, {"Średnica", "[ mm ]"}, {"Rzędna dna", "[ m ]"}};
    for (int c = 0; c < 3; ++c) {
        Text(band, Columns[c], Top + 2, QString::fromUtf8(captions[c][0]))->SetWidth(60);
        Text(band, Columns[c], Top + 17, QString::fromUtf8(captions[c][1]))->SetWidth(60);
    }
    for (int i = 1; i <= 3; ++i) {
        // The rows start at 622, 649 and 676, 5 units below the line above them; the step of 27
        // must match the spacing of the horizontal lines.
        const int top = Top + 34 + (i - 1) * 27 + 5;
        Text(band, Left + 4, top, QStringLiteral("Dopływ %1").arg(i))->SetWidth(66);
        // Wraps a value so that an absent second or third inflow prints "-" instead of its stored
        // number. Inflow 1 counts as present whenever there is a task; without a task the text is
        // left to the wrapped value.
        const auto cell = [this, i](std::function<double(T&)> value, const char* mask) {
            return [this, i, text = TTaskValues<T>{&zad_}(std::move(value), mask)] {
                const bool present = zad_ && (i == 1 || (i == 2 ? zad_->CzyDopl2 : zad_->CzyDopl3));
                return present || !zad_ ? text() : QStringLiteral("-");
            };
        };
        // The diameters are multiplied by 1000 for the column in mm, so 0.15 prints as 150.
        const std::function<QString()> cells[] = {
            cell([i](T& t) { return InflowAngleShown(i == 1 ? t.Kat1 : i == 2 ? t.Kat2 : t.Kat3); }, "0"),
            cell([i](T& t) { return (i == 1 ? t.GetDrd1() : i == 2 ? t.GetDrd2() : t.GetDrd3()) * 1000; }, "0"),
            cell([i](T& t) { return i == 1 ? t.Rz_dopl : i == 2 ? t.Rz_dopl2 : t.Rz_dopl3; }, "0.00"),
        };
        for (int c = 0; c < 3; ++c)
            Value(band, Columns[c], top, 56, cells[c]);
    }
}

void TRaportDorvent::QRLabelFormPompaNeedData()
{
    // Runs before the check for a task, so the first page is prepared even when none is set.
    DorvReportPage::Prepare(Bands, zad_, host_);
    if (!zad_)
        return;
    zad_->BuildTankDrawing(); // as the window draws it now
    if (TPompa* pump = zad_->GetSelectedPompa()) {
        // The bitmap is loaded into a local image, which has to be handed back through SetPicture
        // to appear in the report.
        QImage hydraulics = Hydraulika->Picture();
        LoadProducerBitmap(hydraulics, HydraulicsOf(pump->GetNazwa()).first, QString::fromLatin1(Maker));
        Hydraulika->SetPicture(hydraulics);
    }
}
