#include "RaportDorventU.h"

#include "StationReportRows.h"
#include "StationUiRoutines.h"

#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRShape.h"
#include "SysUtils.h"

#include <QPainter>
#include <QWidget>

using namespace StationReport;

namespace {

using T = TPPS_DorvZad;
constexpr char Maker[] = "DORVN";

} // namespace

TRaportDorvent::TRaportDorvent(QObject* owner, TDorvReportHost host) : TRaportPusty(owner), host_(std::move(host))
{
    Bands = DorvReportPage::Build(*this,
                                  {.title = QStringLiteral("ZADANIE: Przepompownia ścieków Typ Dorvent'"),
                                   .titleTop = 72, .projectTop = 94, .projectLeft = 94, .lineTop = 68,
                                   .hideAbsentInflows = false},
                                  &zad_, &host_);
    BuildDiagramPage();
    BuildDrawingPage();
    TytulNaPustym->BeforePrint = [this](bool&) { QRLabelFormPompaNeedData(); };
}

QString TRaportDorvent::GetProducentIdent() const { return QString::fromLatin1(Maker); }

QWidget* TRaportDorvent::GetPreviewOwner() const { return qobject_cast<QWidget*>(parent()); }

QString TRaportDorvent::TankPictureFile(const TPPS_DorvZad& task)
{
    if (task.TypZbStr.contains(u"Lam"))
        return QStringLiteral("P_nieprzejazdowa.bmp");
    const QString kind = task.TypZbStr.contains(u"Pol") ? QStringLiteral("B_") : QStringLiteral("BZ_");
    return kind + (task.CzyTeren ? QStringLiteral("nieprzejazdowa.bmp") : QStringLiteral("przejazdowa.bmp"));
}

std::pair<QString, QString> TRaportDorvent::HydraulicsOf(const QString& pumpName)
{
    if (pumpName.contains(u"/K") || pumpName.contains(u"DK"))
        return {QStringLiteral("kanal.bmp"), QStringLiteral("K - kanałowa")};
    if (pumpName.contains(u"/R"))
        return {QStringLiteral("rozdrab.bmp"), QStringLiteral("R - z rozdrabniaczem")};
    return {QStringLiteral("swobodny.bmp"), QStringLiteral("S - o swobodnym przepływie")};
}

void TRaportDorvent::BuildDiagramPage()
{
    ChildBandCharakterystyki = new TQRBand(this, rbChild, 900);
    ChildBandCharakterystyki->SetParentBand(Bands.Elementy[2]);
    ChildBandCharakterystyki->SetForceNewPage(true);
    TQRBand* band = ChildBandCharakterystyki;
    BuildDiagramBoxes(band, &host_, 456);
    BuildDiagramColumn<T>(band, &zad_, M3hFlow(QStringLiteral("[m3/h]")), [this]() -> const TDutyRecord* {
        return zad_ ? &zad_->Wyniki().pump[0] : nullptr;
    }, 739, 14);

    Text(band, 475, 467, QStringLiteral("Hydraulika"), 10, true, Qt::blue);
    Value(band, 472, 496, 128, [this] {
        TPompa* pump = zad_ ? zad_->GetSelectedPompa() : nullptr;
        return pump ? HydraulicsOf(pump->GetNazwa()).second : QString();
    }, Qt::AlignHCenter);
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
    Zbiornik = new TQRImage(band);
    Zbiornik->SetBounds(30, 90, 380, 780);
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
    TQRBand* band = ChildBandRysunki;
    const auto number = [this](std::function<double(T&)> value, const char* mask = "0.00") {
        return TTaskValues<T>{&zad_}(std::move(value), mask);
    };
    // A value of the second or third inflow; "brak" without it.
    const auto inflow = [this](bool T::*present, std::function<double(T&)> value, const char* mask) {
        return [this, present, text = TTaskValues<T>{&zad_}(std::move(value), mask)] {
            return zad_ && !((*zad_).*present) ? QStringLiteral("brak") : text();
        };
    };
    const auto suffixed = [](std::function<QString()> text, const char* suffix) {
        return [text = std::move(text), suffix] { return text() + QString::fromUtf8(suffix); };
    };
    Text(band, 184, 80, QStringLiteral("WŁAZ"));
    LabTeren = Value(band, 370, 80, 200, suffixed(number([](T& t) { return t.Rz_terenu; }), " / Rzędna terenu"),
                     Qt::AlignLeft);
    Value(band, 44, 92, 200, suffixed(number([](T& t) { return t.Rz_terenu + t.H2; }), " / Rzędna pokrywy"),
          Qt::AlignLeft);
    const struct {
        int left, top;
        std::function<QString()> text;
    } labels[] = {
        {234, 221, number([](T& t) { return t.Rz_tlocz; })},
        {169, 244, inflow(&T::CzyDopl3, [](T& t) { return t.GetDrd3() * 1000; }, "0")},
        {231, 277, inflow(&T::CzyDopl3, [](T& t) { return t.Rz_dopl3; }, "0.00")},
        {120, 292, inflow(&T::CzyDopl2, [](T& t) { return t.GetDrd2() * 1000; }, "0")},
        {46, 302, number([](T& t) { return t.Hzb; })},
        {183, 325, inflow(&T::CzyDopl2, [](T& t) { return t.Rz_dopl2; }, "0.00")},
        {59, 354, number([](T& t) { return t.GetDrd1() * 1000; }, "0")},
        {126, 384, number([](T& t) { return t.Rz_dopl; })},
        {304, 520, suffixed(number([](T& t) { return t.GetRz_posadowienia(); }), " / Rzędna posadowienia")},
        {176, 550, number([](T& t) { return t.GetDzb(); })},
    };
    for (const auto& l : labels)
        Value(band, l.left, l.top, 110, l.text, Qt::AlignLeft)->SetWidth(l.text ? 180 : 110);
    LabWysokoscNadTerenem = Value(band, 352, 294, 60, number([](T& t) { return t.Hzb - t.H2; }), Qt::AlignLeft);
    LabDno = Value(band, 141, 504, 160, suffixed(number([](T& t) { return t.Rz_dna; }), " / Rzędna dna"),
                   Qt::AlignLeft);
    const struct {
        int left, top;
        const char* text;
    } markers[] = {{259, 762, " 1 "}, {127, 762, " 2 "}, {154, 656, " 3 "}};
    for (const auto& m : markers)
        Emphasize(Text(band, m.left, m.top, QString::fromLatin1(m.text)), 0, true);
}

void TRaportDorvent::BuildInflowTable()
{
    TQRBand* band = ChildBandRysunki;
    constexpr int Left = 416, Right = 685, Top = 583, Bottom = 700;
    constexpr int Columns[] = {490, 555, 620}; // value columns' left edges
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
        const int top = Top + 34 + (i - 1) * 27 + 5;
        Text(band, Left + 4, top, QStringLiteral("Dopływ %1").arg(i))->SetWidth(66);
        const auto cell = [this, i](std::function<double(T&)> value, const char* mask) {
            return [this, i, text = TTaskValues<T>{&zad_}(std::move(value), mask)] {
                const bool present = zad_ && (i == 1 || (i == 2 ? zad_->CzyDopl2 : zad_->CzyDopl3));
                return present || !zad_ ? text() : QStringLiteral("-");
            };
        };
        const std::function<QString()> cells[] = {
            cell([i](T& t) { return 360 - (i == 1 ? t.Kat1 : i == 2 ? t.Kat2 : t.Kat3); }, "0"),
            cell([i](T& t) { return (i == 1 ? t.GetDrd1() : i == 2 ? t.GetDrd2() : t.GetDrd3()) * 1000; }, "0"),
            cell([i](T& t) { return i == 1 ? t.Rz_dopl : i == 2 ? t.Rz_dopl2 : t.Rz_dopl3; }, "0.00"),
        };
        for (int c = 0; c < 3; ++c)
            Value(band, Columns[c], top, 56, cells[c]);
    }
}

void TRaportDorvent::QRLabelFormPompaNeedData()
{
    DorvReportPage::Prepare(Bands, zad_, host_);
    if (!zad_)
        return;
    const bool laminate = zad_->TypZbStr.contains(u"Lam");
    QImage picture = Zbiornik->Picture();
    LoadProducerBitmap(picture, TankPictureFile(*zad_), QString::fromLatin1(Maker));
    Zbiornik->SetPicture(picture);
    LabDno->SetEnabled(!laminate);
    if (TPompa* pump = zad_->GetSelectedPompa()) {
        QImage hydraulics = Hydraulika->Picture();
        LoadProducerBitmap(hydraulics, HydraulicsOf(pump->GetNazwa()).first, QString::fromLatin1(Maker));
        Hydraulika->SetPicture(hydraulics);
    }
    LabTeren->SetTop(zad_->CzyTeren ? 110 : 80);
    LabWysokoscNadTerenem->SetEnabled(!zad_->CzyTeren);
}
