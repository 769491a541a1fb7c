#include "PPS_PelvRapU.h"

#include "PPS_PelvZad.h"
#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRLabel.h"

#include <QFileInfo>
#include <QLocale>

namespace {

using namespace StationReport;

const QString kTimes = QStringLiteral("Times New Roman");

const char* const kResultCaptions[] = {"Wydajność przepompowni", "Wydajność pompy", "Wysokość podnoszenia",
                                       "Sprawność agregatu", "Całkowita moc pobierana z sieci",
                                       "Zużycie jednostkowe energii", "Koszt jednostkowy"};
const char* const kResultUnits[] = {"[ m3/h ]", "[m3/h]", "[m]", "[-]", "[kW]", "[kWh/m3]", "[PLN/m3]"};

QString Num(double v, int decimals)
{
    return QLocale().toString(v, 'f', decimals);
}

} // namespace

TPPS_PelvRap::TPPS_PelvRap(QObject* owner) : TRaportPusty(owner)
{
    Page().LeftMargin = 200;
    Page().RightMargin = 80;
    Page().TopMargin = 127;
    Page().BottomMargin = 100;
    Naglowek->SetHeight(125);
    Text(Naglowek, 0, 76, QStringLiteral("ZADANIE: Przepompownia ścieków typ PELVON"), 13);
    Text(Naglowek, 0, 96, QStringLiteral("PROJEKT:"), 13);
    ProjectName = Text(Naglowek, 90, 96, QString(), 13);
    TytulNaPustym->SetHeight(4);

    TytulZbiornika = new TQRBand(this, rbDetail, 320);
    int y = 4;
    Text(TytulZbiornika, 4, y, QStringLiteral("Dane przepompowni"), 14, true, Qt::blue, kTimes);
    y += 24;
    for (const char* c : {"Maksymalny dopływ ścieków   Qs [ m3/h ]", "Rzędna terenu   Rz_terenu [ m ]",
                          "Rzędna osi rur. tłocznego   Rz_tlocz [ m ]", "Średnica rurociągu tłocznego   Drt [ mm ]",
                          "Rzędna kolektora tłocznego   Rz_kol [m ]", "Ciśnienie w kolektorze tłocznym   P_kt [Mpa]",
                          "Liczba pomp", "Rzędna dna dopł.   Rz_dop_1 [ m ]", "Średnica rur. dopływowego   Drd_1 [ mm ]",
                          "Kąt dopływowu  Kąt_1  [ ° ]", "Rzędna dna dopł.   Rz_dop_2 [ m ]",
                          "Średnica rur. dopływowego   Drd_2 [ mm ]", "Kąt dopływowu  Kąt_2  [ ° ]",
                          "Rzędna dna dopł.   Rz_dop_3 [ m ]", "Średnica rur. dopływowego   Drd_3 [ mm ]",
                          "Kąt dopływowu  Kąt_3  [ ° ]"})
        left_.push_back(Row(TytulZbiornika, 4, 275, y, c));
    y = 4;
    Text(TytulZbiornika, 352, y, QStringLiteral("Wymagane parametry pompy"), 14, true, Qt::blue, kTimes);
    y += 24;
    for (const char* c : {"Wydajność   Qw [m3/h]", "Wysokość podnoszenia   Hw [ m ]"})
        right_.push_back(Row(TytulZbiornika, 352, 620, y, c));
    Text(TytulZbiornika, 352, y, QStringLiteral("Typ pompy:"), 14, true, Qt::blue, kTimes);
    y += 20;
    pumpName_ = Text(TytulZbiornika, 352, y, QString(), 14, true, Qt::blue, kTimes);
    y += 24;
    for (const char* c : {"Wydajność nominalna   [ m3/h ]", "Nominalna wysokość podnoszenia   [ m ]",
                          "Nominalna moc silnika napędowego   [ kW ]", "Obroty pompy   [ obr/min ]",
                          "Dopuszczalna liczba włączeń pompy   [ 1/h ]",
                          "Max. liczba włączeń pompy w pompowni   [ 1/h ]"})
        right_.push_back(Row(TytulZbiornika, 352, 620, y, c));

    TQRBand* parent = TytulZbiornika;
    TQRBand** bands[] = {&BandPompa1, &BandPompa2, &BandPompa3};
    const char* heads[] = {"1 pompa", "2 pompy", "3 pompy"};
    for (int b = 0; b < 3; ++b) {
        TQRBand* band = *bands[b] = new TQRBand(this, rbChild, 150);
        band->SetParentBand(parent);
        parent = band;
        Text(band, 42, 0, QStringLiteral("Obliczeniowe parametry pracy"), 14, true, Qt::blue, kTimes);
        for (int i = 0; i < 7; ++i)
            Text(band, 42, 42 + 15 * i, QString::fromUtf8(kResultCaptions[i]), 10, false, Qt::black, kTimes);
        for (int c = 0; c <= b; ++c) {
            const int x = 284 + 68 * c;
            Text(band, x, 24, QString::fromUtf8(heads[c]), 10, c == b - 1 || (b == 1 && c == 0), Qt::black, kTimes);
            std::vector<TQRLabel*> column;
            for (int i = 0; i < 7; ++i)
                column.push_back(Number(band, x - 62, 42 + 15 * i, 62, QString(), 10, false, kTimes));
            results_[size_t(b)].push_back(column);
        }
        for (int i = 0; i < 7; ++i)
            Text(band, 352 + 68 * b, 42 + 15 * i, QString::fromUtf8(kResultUnits[i]), 10, false, Qt::black, kTimes);
    }
    Elementy = new TQRBand(this, rbChild, 370);
    Elementy->SetParentBand(BandPompa3);
    elements_ = AddElementTable(Elementy, kTimes);
    ChildBand1 = new TQRBand(this, rbChild, 4);
    ChildBand1->SetParentBand(Elementy);
    ChildBand1->SetForceNewPage(true);
    ChildBand2 = new TQRBand(this, rbChild, 840);
    ChildBand2->SetParentBand(ChildBand1);
    AddTankDrawing(ChildBand2, 4, 4, 681, 836, [this]() -> TDXFDrawing* {
        if (!task_ || !task_->Zbiornik())
            return nullptr;
        return task_->Zbiornik()->Drawing();
    });
    y = 10;
    Text(ChildBand2, 404, y, QStringLiteral("Zbiornik"), 14, true, Qt::blue, kTimes);
    y += 24;
    for (const char* c : {"Wysokość zbiornika   H zbior [ m ]", "Średnica zbiornika   D zbior [ m ]",
                          "Wysokość retencyjna   H ret [ m ]", "Zapas alarmowy   H alarm [ m ]",
                          "Rzędna alarmowa   Rz alarm [ m ]", "Rzędna górnego poz.   Rz max [ m ]",
                          "Rzędna dolnego poz.   Rz mion [ m ]", "Rzędna dna zbiornika   Rz dna [ m ]",
                          "Objętość retencyjna  V ret [ m3 ]", "Czas napełniania   T nap [ min ]"})
        tank_.push_back(Row(ChildBand2, 404, 619, y, c));
    PageFootBand = new TQRBand(this, rbPageFooter, 64);
    Text(PageFootBand, 4, 6, QStringLiteral("PELVON Technika Pompowa"), 12, true);
    Text(PageFootBand, 4, 28, QStringLiteral("ul. Przemysłowa 10, 00-100 Pompowo"), 12, true);
    Text(PageFootBand, 450, 4, QStringLiteral("tel. (0-22) 623 33 43, fax (0-22) 623 33 44"));
    Text(PageFootBand, 450, 22, QStringLiteral("www.pelvon.pl"));
    Text(PageFootBand, 450, 40, QStringLiteral("pelvon@pelvon.pl"));
    // The detail band prints once per generation, filled from the task then.
    OnNeedData = [this, asked = false](bool& more) mutable {
        more = !asked;
        asked = !asked;
        if (more)
            Fill();
    };
}

TQRLabel* TPPS_PelvRap::Row(TQRBand* band, int x, int valueX, int& y, const char* caption)
{
    Text(band, x, y, QString::fromUtf8(caption), 10, false, Qt::black, kTimes);
    TQRLabel* value = Number(band, valueX, y, 60, QString(), 10, false, kTimes);
    y += 16;
    return value;
}

void TPPS_PelvRap::Fill()
{
    TPPS_PelvZad* t = task_;
    if (!t)
        return;
    ProjectName->SetCaption(t->FileName().isEmpty() ? QStringLiteral("Bez nazwy") : QFileInfo(t->FileName()).fileName());
    const QString brak = QStringLiteral(" brak ");
    const auto opt = [&](bool on, double v, int d) { return on ? Num(v, d) : brak; };
    const QStringList left{Num(t->Qs, 2), Num(t->Rz_terenu, 2), Num(t->Rz_tlocz, 2), Num(t->GetDnTlocznego() * 1000, 2),
                           Num(t->Rz_kolt, 2), Num(t->Pzt, 2), QString::number(t->Li_Pomp), Num(t->Rz_dopl, 2),
                           Num(t->GetDnDoplywu1() * 1000, 2), Num(t->KatNapl_1, 0),
                           opt(t->CzyDopl2, t->Rz_dopl2, 2), opt(t->CzyDopl2, t->GetDnDoplywu2() * 1000, 1),
                           opt(t->CzyDopl2, t->KatNapl_2, 1), opt(t->CzyDopl3, t->Rz_dopl3, 2),
                           opt(t->CzyDopl3, t->GetDnDoplywu3() * 1000, 1), opt(t->CzyDopl3, t->KatNapl_3, 1)};
    for (int i = 0; i < left.size(); ++i)
        left_[size_t(i)]->SetCaption(left[i]);
    const TPompa* pump = t->GetSelectedPompa();
    const double pn = pump ? pump->GetPn() : 0;
    const std::vector<double> right{t->GetQw(), t->GetHw(), pump ? pump->GetQn() : 0, pump ? pump->GetHn() : 0,
                                    pn, pump ? pump->GetN() : 0, t->GetLwDop(pn), t->GetLwPompowni()};
    for (size_t i = 0; i < right.size(); ++i)
        right_[i]->SetCaption(Num(right[i], 2));
    pumpName_->SetCaption(pump ? pump->GetNazwa() : QString());
    const TPelvWyniki& w = t->Wyniki();
    const int n = std::clamp(t->Li_Pomp, 1, 3);
    TQRBand* bands[] = {BandPompa1, BandPompa2, BandPompa3};
    for (int b = 0; b < 3; ++b) {
        bands[b]->SetEnabled(b == n - 1);
        for (int c = 0; c <= b; ++c) {
            const TDutyRecord& r = w.duty[size_t(c)];
            const double v[] = {r.Qc, r.Q, r.H, r.EtaA, r.MocC, r.Ejed, r.Kjed};
            for (int i = 0; i < 7; ++i)
                results_[size_t(b)][size_t(c)][size_t(i)]->SetCaption(Num(v[i], i >= 5 ? 4 : 2));
        }
    }
    // One or two pumps: the results start page 2; three follow the data.
    BandPompa1->SetForceNewPage(true);
    BandPompa2->SetForceNewPage(true);
    FillElementTable(elements_, *t->GetKopTlocz(), w.Qr(1), true);
    const double tank[] = {t->Hzb, t->GetDZbiornika(), t->HRet, t->Halarm, t->Rz_alarm, t->Rz_max,
                           t->Rz_min, t->Rz_dna, t->GetVRet(), t->GetCzasNapelniania() * 60};
    for (size_t i = 0; i < tank_.size(); ++i)
        tank_[i]->SetCaption(Num(tank[i], 2));
}
