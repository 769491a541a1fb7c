#include "RaportUNI.h"

#include "PPZ_HalvZad.h"
#include "StationReport.h"

#include "QRBand.h"
#include "QRMemo.h"
#include "SysUtils.h"

using namespace StationReport;

namespace {

constexpr int kWidth = 698;
constexpr int kMemoTop = 6;
constexpr int kMemoHeight = 196;
constexpr int kLegendWidth = 168;
constexpr int kMemoWidth = (kWidth - kLegendWidth - 8) / 5;
const TColumnLayout kColumn{.captionLeft = 10, .valueLeft = 330, .valueWidth = 90, .unitLeft = 430};

QString Num(double v, const char* mask = "0.00")
{
    return FormatFloat(QString::fromLatin1(mask), v);
}

QStringList Legend()
{
    return {QString(),
            QString(),
            QStringLiteral(" Typ pompy"),
            QStringLiteral(" Stan pracy pompy"),
            QStringLiteral(" Wydajność [m3/h]"),
            QStringLiteral(" Wysokość podnoszenia [m]"),
            QStringLiteral(" Moc pobierana z sieci [kW]"),
            QStringLiteral(" Wymagane NPSHr [m]"),
            QStringLiteral(" Dyspozycyjne NPSHa [m]"),
            QStringLiteral(" Sprawność [-]"),
            QStringLiteral(" Straty na ssaniu [m]"),
            QStringLiteral(" Straty na tłoczeniu [m]")};
}

QStringList Heading(int k)
{
    return {QStringLiteral("    Pompa %1").arg(k), QStringLiteral("--------------------")};
}

QStringList UnitLines(TBasePumpUnit* u, int k)
{
    QStringList lines = Heading(k);
    TPPZPompa* h = u->GetPompU();
    TPompa* p = h->GetPompa();
    if (!p)
        return lines;
    lines << p->GetNazwa() << (h->Open ? QStringLiteral("Otwarta") : QStringLiteral("Zamknięta")) << Num(u->Qr)
          << Num(h->Hr) << Num(h->Pr) << Num(h->NPSHr) << Num(u->NPSHav) << Num(h->ETAr) << Num(u->SuctionLoss())
          << Num(u->DeliveryLoss());
    return lines;
}

} // namespace

TRaportUNI::TRaportUNI(TPPZ_HalvZad* task, QWidget* window, QObject* owner)
    : TRaportPusty(owner), zad_(task), window_(window)
{
    SetReportTitle(QStringLiteral("Uniwersalny uk"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    SetFont(font);
    BuildHeader(*this, {QStringLiteral("ZADANIE: Uniwersalny Układ Pomp Zatapialnych"), 72, 94, 94, 68},
                [this] { return ProjectName(zad_); });
    BuildData();
    PompyBand1 = new TQRBand(this, rbChild, kMemoHeight + 2 * kMemoTop);
    PompyBand1->SetParentBand(Rzeczywiste);
    BuildPumpBand(PompyBand1, 0);
    PompyBand2 = new TQRBand(this, rbChild, kMemoHeight + 2 * kMemoTop);
    PompyBand2->SetParentBand(PompyBand1);
    BuildPumpBand(PompyBand2, 5);
    OnNeedData = [this](bool& moreData) {
        if (!more_) {
            more_ = true;
            moreData = false;
            return;
        }
        FillPumpMemos();
        moreData = true;
        more_ = false;
    };
}

void TRaportUNI::BuildData()
{
    const auto of = [this](std::function<double(TPPZ_HalvZad&)> value, const char* mask = "0.00") {
        return [this, value = std::move(value), mask] { return zad_ ? Num(value(*zad_), mask) : QString(); };
    };
    using Z = TPPZ_HalvZad;
    Wymagane = new TQRBand(this, rbDetail, 30 + 10 * kColumn.rowStep);
    FrameBand(Wymagane, kWidth, {.left = true, .right = true, .bottom = true});
    Text(Wymagane, 10, 4, QStringLiteral("Wymagane parametry pompowni"), 10, true, Qt::blue);
    BuildDataColumn(Wymagane, kColumn, 26,
                    {
                        {"Wymagana wydajność pompowni", of([](Z& z) { return z.Qw_pompow; }), "[m3/h]"},
                        {"Temperatura", of([](Z& z) { return z.GetTemp(); }, "0.0"), "[°C]"},
                        {"Ciśnienie barometryczne", of([](Z& z) { return z.Pbar; }, "0"), "[hPa]"},
                        {"Rzędna lustra na ssaniu", of([](Z& z) { return z.GetZbiornikS()->RzLu; }), "[m]"},
                        {"Ciśnienienie w zbiorniku ssawnym", of([](Z& z) { return z.Pzs; }), "[MPa]"},
                        {"Rzędna lustra na tłoczeniu", of([](Z& z) { return z.GetZbiornikT()->RzLu; }), "[m]"},
                        {"Ciśnienienie w zbiorniku tłocznym", of([](Z& z) { return z.Pzt; }), "[MPa]"},
                        {"Liczba pomp w pompowni", of([](Z& z) { return z.UnitCount(); }), {}},
                        {"Liczba włączonych pomp", of([](Z& z) { return z.ActivePumpCount(); }), {}},
                        {"Geometryczna wysokość podnoszenia", of([](Z& z) { return z.GetHg(); }), "[m]"},
                    });
    Rzeczywiste = new TQRBand(this, rbChild, 30 + 4 * kColumn.rowStep);
    Rzeczywiste->SetParentBand(Wymagane);
    FrameBand(Rzeczywiste, kWidth, {.left = true, .right = true, .bottom = true});
    Text(Rzeczywiste, 10, 4, QStringLiteral("Rzeczywiste parametry pracy pompwni"), 10, true, Qt::blue);
    BuildDataColumn(Rzeczywiste, kColumn, 26,
                    {
                        {"Rzeczywista wydajność układu", of([](Z& z) { return z.Qr_pompow; }), "[m3/h]"},
                        {"Starty na odcinku 3-4", of([](Z& z) { return z.LossR4(); }), "[m]"},
                        {"Starty na odcinku 4-5", of([](Z& z) { return z.LossR5(); }), "[m]"},
                        {"Starty na odcinku 5-6", of([](Z& z) { return z.LossR6(); }), "[m]"},
                    });
}

void TRaportUNI::BuildPumpBand(TQRBand* band, int first)
{
    FrameBand(band, kWidth, {.left = true, .right = true, .bottom = true});
    auto* legend = new TQRMemo(band);
    legend->SetBounds(4, kMemoTop, kLegendWidth, kMemoHeight);
    legend->SetLines(Legend());
    for (int i = 0; i < 5; ++i) {
        auto* memo = new TQRMemo(band);
        memo->SetBounds(kLegendWidth + 8 + i * kMemoWidth, kMemoTop, kMemoWidth - 4, kMemoHeight);
        memo->SetLines(Heading(first + i + 1));
        PumpMemos[size_t(first + i)] = memo;
    }
}

void TRaportUNI::FillPumpMemos()
{
    PompyBand2->SetEnabled(false);
    for (size_t k = 1; k < PumpMemos.size(); ++k)
        PumpMemos[k]->SetEnabled(false);
    const int n = zad_ ? zad_->UnitCount() : 0;
    if (n > 0)
        PumpMemos[0]->SetLines(UnitLines(zad_->Unit(0), 1));
    for (int k = 2; k <= int(PumpMemos.size()) && k <= n; ++k) {
        PumpMemos[size_t(k - 1)]->SetEnabled(true);
        if (k == 6)
            PompyBand2->SetEnabled(true);
        PumpMemos[size_t(k - 1)]->SetLines(UnitLines(zad_->Unit(k - 1), k));
    }
}
