#include "PPS_SedvRapU.h"

#include "PPS_SedvZad.h"
#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRLabel.h"

#include <QFileInfo>
#include <QLocale>

namespace {

using namespace StationReport;

// Station, requirement and tank rows: caption, unit, decimals.
struct TRowSpec {
    const char* caption;
    const char* unit;
};

const char* const kResultCaptions[] = {"Wydajność całkowita przepompowni", "Wydajność pompy",
                                       "Rzeczywista wysokość podnoszenie ", "Całkowita moc pobierana z sieci",
                                       "Sprawność agregatu", "Zużycie jednostkowe energii", "Koszt jednostkowy"};
const char* const kResultUnits[] = {"[ m3/h ]", "[m3/h]", "[m]", "[kW]", "[-]", "[kWh/m3]", "[PLN/m3]"};

std::vector<double> ResultValues(const TDutyRecord& r)
{
    return {r.Qc, r.Q, r.H, r.MocC, r.EtaA, r.Ejed, r.Kjed};
}

QString Num(double v, int decimals)
{
    return QLocale().toString(v, 'f', decimals);
}

} // namespace

TPPS_SedvRap::TPPS_SedvRap(QObject* owner) : TRaportPusty(owner)
{
    Page().LeftMargin = 100;
    Page().RightMargin = 127;
    Page().TopMargin = 127;
    Page().BottomMargin = 100;
    TytulNaPustym->SetHeight(70);
    Text(TytulNaPustym, 0, 20, QStringLiteral("ZADANIE: Przepompownia ścieków typ SEDRIN"), 13);
    Text(TytulNaPustym, 0, 44, QStringLiteral("PROJEKT:"), 13);
    ProjectName = Text(TytulNaPustym, 90, 44, QString(), 13);

    TytulZbiornika = new TQRBand(this, rbDetail, 571);
    AddTankDrawing(TytulZbiornika, 16, 13, 297, 420, [this]() -> TDXFDrawing* {
        return task_ && task_->Zbiornik() ? task_->Zbiornik()->Drawing() : nullptr;
    });
    int y = 10;
    const auto heading = [&](const char* text) {
        Text(TytulZbiornika, 320, y, QString::fromUtf8(text), 14, false, Qt::blue);
        y += 24;
    };
    heading("Dane przepompowni");
    for (const TRowSpec& r : {TRowSpec{"Maksymalny dopływ ścieków", "[ m3/h ] "},
                              {"Rzędna terenu                                   Rt", "[ m ] "},
                              {"Rzędna dna rurociągu dopływowego    Rn", "[ m ] "},
                              {"Średnica rurociągu dopływowego", "[ mm ] "},
                              {"Kąt rurociągu dopływowego", "[ ° ]"},
                              {"Rzędna osi rurociągu tłocznego           Rrt", "[ m ] "},
                              {"Rzędna kolektora tłocznego", "[ m ] "},
                              {"Ciśnienie w kolektorze tłocznym", "[ MPa ] "}})
        Row(y, r.caption, r.unit);
    heading("Wymagane parametry pompy");
    for (const TRowSpec& r : {TRowSpec{"Liczba pomp", "[ - ]"}, {"Wydajność ", "[m3/h]"}, {"Podnoszenie ", "[m]"}})
        Row(y, r.caption, r.unit);
    heading("Zbiornik");
    for (const TRowSpec& r : {TRowSpec{"Wysokość zbiornika", "[ m ] "},
                              {"Średnica zbiornika", "[ m ] "},
                              {"Wysokość retencyjna", "[ m ] "},
                              {"Zapas alarmowy", "[ m ] "},
                              {"Rzędna poziomu alarmowego             Ra", "[ m ]"},
                              {"Rzędna górnego poziomu ścieków   Rmax", "[ m ] "},
                              {"Rzędna dolnego poziomu ścieków   Rmin", "[ m ] "},
                              {"Rzędna dna zbiornika                        Rd", "[ m ] "},
                              {"Objętość retencyjna czynna", "[ m3 ]"},
                              {"Czas napełniania", "[ min ] "}})
        Row(y, r.caption, r.unit);
    Text(TytulZbiornika, 16, 440, QStringLiteral("Typ pompy:"), 14, false, Qt::blue);
    pumpName_ = Text(TytulZbiornika, 120, 440, QString(), 14, true, Qt::blue);
    y = 470;
    for (const TRowSpec& r : {TRowSpec{"Wydajność nominalna", "[m3/h]"},
                              {"Nominalna wysokość podnoszenia ", "[m]"},
                              {"Nominalna moc silnika napędowego", "[kW]"},
                              {"Obroty pompy", "[obr/min]"},
                              {"Dopuszczalna liczba włączeń pompy", "[ 1/h ] "},
                              {"Max. liczba włączeń pompy w przepompowni", "[ 1/h ]"}})
        Row(y, r.caption, r.unit);

    BandPompa1 = new TQRBand(this, rbChild, 150);
    BandPompa1->SetParentBand(TytulZbiornika);
    BandPompa2 = new TQRBand(this, rbChild, 150);
    BandPompa2->SetParentBand(BandPompa1);
    for (TQRBand* band : {BandPompa1, BandPompa2}) {
        Text(band, 42, 0, QStringLiteral("Rzeczywiste parametry pracy"), 14, false, Qt::blue);
        Text(band, 284, 24, QStringLiteral("1 pompa"), 10, band == BandPompa2);
        for (int i = 0; i < 7; ++i)
            Text(band, 42, 42 + 15 * i, QString::fromUtf8(kResultCaptions[i]));
    }
    Text(BandPompa2, 352, 24, QStringLiteral("2 pompy"));
    const auto column = [](TQRBand* band, int x, bool bold, int unitX, std::vector<TQRLabel*>& out) {
        for (int i = 0; i < 7; ++i) {
            out.push_back(Number(band, x, 42 + 15 * i, 62, QString(), 10, bold));
            if (unitX > 0)
                Text(band, unitX, 42 + 15 * i, QString::fromUtf8(kResultUnits[i]));
        }
    };
    column(BandPompa1, 284 - 62, false, 352, one1_);
    column(BandPompa2, 284 - 62, true, 0, one2_);
    column(BandPompa2, 352 - 62, false, 420, two2_);

    Elementy = new TQRBand(this, rbChild, 210);
    Elementy->SetParentBand(BandPompa2);
    elements_ = AddElementTable(Elementy, QStringLiteral("Arial"));

    PageFootBand = new TQRBand(this, rbPageFooter, 104);
    const char* foot[][2] = {{"Sekretariat:", "(0-22) 611 21 31"}, {"tel/fax:", "(0-22) 611 21 32"},
                             {"Dział Handlowy:", "(0-22) 611 21 41"}, {"tel/fax:", "(0-22) 611 21 42"}};
    for (int i = 0; i < 4; ++i) {
        Text(PageFootBand, 0, 8 + 20 * i, QString::fromUtf8(foot[i][0]));
        Text(PageFootBand, 153, 8 + 20 * i, QString::fromUtf8(foot[i][1]));
    }
    Text(PageFootBand, 450, 8, QStringLiteral("www.sedrin.pl"));
    Text(PageFootBand, 450, 28, QStringLiteral("sedrin@sedrin.pl"));
    // The detail band prints once per generation, filled from the task then.
    OnNeedData = [this, asked = false](bool& more) mutable {
        more = !asked;
        asked = !asked;
        if (more)
            Fill();
    };
}

TQRLabel* TPPS_SedvRap::Row(int& y, const char* caption, const char* unit)
{
    Text(TytulZbiornika, 320, y, QString::fromUtf8(caption));
    TQRLabel* value = Number(TytulZbiornika, 575, y, 62, QString());
    Text(TytulZbiornika, 644, y, QString::fromUtf8(unit));
    rows_.push_back(value);
    y += 16;
    return value;
}

void TPPS_SedvRap::Fill()
{
    TPPS_SedvZad* t = task_;
    if (!t)
        return;
    ProjectName->SetCaption(t->FileName().isEmpty() ? QStringLiteral("Bez nazwy") : QFileInfo(t->FileName()).fileName());
    const TPompa* pump = t->GetSelectedPompa();
    const double pn = pump ? pump->GetPn() : 0;
    const std::vector<std::pair<double, int>> values{
        {t->Qs, 2}, {t->Rz_terenu, 2}, {t->Rz_dopl, 2}, {t->GetDnDoplywu1() * 1000, 2}, {t->KatNapl_1, 0},
        {t->Rz_tlocz, 2}, {t->Rz_kolt, 2}, {t->Pzt, 2}, {double(t->Li_Pomp), 2}, {t->GetQw(), 2}, {t->GetHw(), 2},
        {t->Hzb, 2}, {t->GetDZbiornika(), 2}, {t->HRet, 2}, {t->Halarm, 2}, {t->Rz_alarm, 2}, {t->Rz_max, 2},
        {t->Rz_min, 2}, {t->Rz_dna, 2}, {t->GetVRet(), 2}, {t->GetCzasNapelniania() * 60, 2},
        {pump ? pump->GetQn() : 0, 2}, {pump ? pump->GetHn() : 0, 2}, {pn, 2}, {pump ? pump->GetN() : 0, 2},
        {t->GetLwDop(pn), 2}, {t->GetLwPompowni(), 2}};
    for (size_t i = 0; i < rows_.size() && i < values.size(); ++i)
        rows_[i]->SetCaption(Num(values[i].first, values[i].second));
    pumpName_->SetCaption(pump ? pump->GetNazwa() : QString());
    const bool two = t->Li_Pomp >= 2;
    BandPompa1->SetEnabled(!two);
    BandPompa2->SetEnabled(two);
    BandPompa1->SetForceNewPage(true);
    BandPompa2->SetForceNewPage(true);
    const auto fill = [](const std::vector<TQRLabel*>& labels, const TDutyRecord& r) {
        const std::vector<double> v = ResultValues(r);
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetCaption(Num(v[i], i >= 5 ? 4 : 2));
    };
    const TSedvWyniki& w = t->Wyniki();
    fill(one1_, w.one);
    fill(one2_, w.one);
    fill(two2_, w.two);
    FillElementTable(elements_, *t->GetKopTlocz(), w.one.Q, true);
}
