#include "PPS_HalvRapU.h"

#include "FlowUnits.h"
#include "PodgladRaportU.h"
#include "HalvTables.h"
#include "PPS_HalvZad.h"
#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "Picture.h"
#include "StationUiRoutines.h"
#include "SysUtils.h"

#include <QFileInfo>

namespace {

QString F2(double v)
{
    return FormatFloat("0.00", v);
}

// A value of n pumps: " - " where it does not apply.
QString Result(double v, const char* format = "0.00")
{
    return v < 0 ? QStringLiteral(" - ") : FormatFloat(QString::fromLatin1(format), v);
}

} // namespace

TPPS_HalvRap::TPPS_HalvRap(TPPS_HalvZad& task, QWidget* window, QObject* owner)
    : TRaportPusty(owner), task_(task), window_(window)
{
    BuildHeader();
    BuildData();
    BuildPump();
    BuildPicture();
    bool printed = false;
    OnNeedData = [printed](bool& more) mutable {
        more = !printed;
        printed = true;
    };
}

TQRLabel* TPPS_HalvRap::Text(TQRBand* band, int x, int y, const QString& text, int pt, bool bold)
{
    auto* label = new TQRLabel(band, text);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pt * 96 / 72); // design pixels of a 96-dpi page
    f.setBold(bold);
    label->SetFont(f);
    label->SetBounds(x, y, 300, pt * 2);
    return label;
}

void TPPS_HalvRap::Row(TQRBand* band, int x, int y, const QString& caption, std::function<QString()> value,
                       const QString& unit, int valueRight, int unitX)
{
    Text(band, x, y, caption);
    TQRLabel* v = Text(band, valueRight - 120, y, {});
    v->SetWidth(120);
    v->SetAlignment(Qt::AlignRight);
    v->OnPrint = [value](QString& text) { text = value(); };
    Text(band, unitX, y, unit);
}

void TPPS_HalvRap::BuildHeader()
{
    Naglowek->SetHeight(121);
    // Right of the logo the base places at the left.
    Text(Naglowek, 160, 20, QStringLiteral("HALVORN Pompy i Przepompownie"), 18, true);
    Text(Naglowek, 0, 72, QStringLiteral("ZADANIE: Przepompownia ścieków Typ HALVORN'"), 10, true);
    Text(Naglowek, 0, 94, QStringLiteral("PROJEKT:"), 10, true);
    TQRLabel* name = Text(Naglowek, 94, 94, {}, 10);
    name->OnPrint = [this](QString& text) {
        const QString file = QFileInfo(task_.FileName()).completeBaseName();
        text = file.isEmpty() ? QStringLiteral("Bez Nazwy") : file;
    };
}

void TPPS_HalvRap::BuildData()
{
    TytulZbiornika = new TQRBand(this, rbDetail, 513);
    TQRBand* b = TytulZbiornika;
    Text(b, 60, 4, QStringLiteral("DANE PRZEPOMPOWNI"), 10, true);
    Text(b, 420, 4, QStringLiteral("DANE ZBIORNIKA"), 10, true);
    using V = std::function<QString()>;
    TPPS_HalvZad& z = task_;
    const struct {
        const char* caption;
        V value;
        QString unit;
    } station[] = {
        {"Maksymalny dopływ ścieków", [&z] { return F2(M3hToFlowUnit(z.Qs)); }, GetFlowUnitLabel()},
        {"Rzędna terenu", [&z] { return F2(z.Rz_terenu); }, "[ m ]"},
        {"Rzędna dopływu", [&z] { return F2(z.Rz_dopl); }, "[ m ]"},
        {"Rzędna zagłębienia przewodu tłocznego", [&z] { return F2(z.Rz_tlocz); }, "[ m ]"},
        {"Rzędna wylotu rurociągu tłocznego", [&z] { return F2(z.Rz_kolt); }, "[ m ]"},
        {"Geometryczna wysokość podnoszenia", [&z] { return F2(z.GetHg()); }, "[ m ]"},
        {"Straty w rurociągu tłocznym", [&z] { return F2(z.GetHst()); }, "[ m ]"},
        {"Wymagana wydajność pompowni", [&z] { return F2(M3hToFlowUnit(z.Qwp)); }, GetFlowUnitLabel()},
    };
    int y = 33;
    for (const auto& r : station)
        Row(b, 4, (y += 16), QString::fromUtf8(r.caption), r.value, r.unit, 280, 284);
    const auto brak = [&z](int pumps, V v) { return V([&z, pumps, v] { return z.Li_Pomp < pumps ? QStringLiteral("Brak") : v(); }); };
    const struct {
        const char* caption;
        V value;
        const char* unit;
    } tank[] = {
        {"Nazwa zbiornika", [&z] { return z.GetNazwaZbiornika(); }, ""},
        {"Materiał zbiornika", [] { return QString(); }, ""},
        {"Rzędna pokrywy zbiornika", [&z] { return F2(z.GetRz_pokrywy()); }, "[ m ] "},
        {"Rzędna posadowienia zbiornika", [&z] { return F2(z.GetRz_posadowienia()); }, "[ m ] "},
        {"Wysokość zbiornika", [&z] { return F2(z.Hzb); }, "[ m ] "},
        {"Średnica zbiornika", [&z] { return F2(z.GetDzb()); }, "[ m ] "},
        {"Rzędna alarmowa", [&z] { return F2(z.Rz_alarm); }, "[ m ]"},
        {"Rzędna górnego poziomu ścieków", [&z] { return F2(z.Rz_max); }, "[ m ] "},
        {"Rzędna dolnego poziomu ścieków", [&z] { return F2(z.Rz_min); }, "[ m ] "},
        {"Rzędna dna zbiornika", [&z] { return F2(z.Rz_dna); }, "[ m ] "},
        {"Zapas alarmowy", [&z] { return F2(z.HAlarm); }, "[ m ] "},
        {"Wysokość retencyjna 1 (podstawowa)", [&z] { return F2(z.HRet); }, "[ m ] "},
        {"Objętość retencyjna 1 (podstawowa)", [&z] { return F2(z.GetVret1()); }, "[ m3 ]"},
        {"Czas napełniania 1", [&z] { return Result(z.Wyniki().TNap1 > 0 ? z.Wyniki().TNap1 * 60 : -1); },
         "[ min ] "},
        {"Wysokość retencyjna 2", brak(2, [&z] { return F2(z.HMax2 - z.HMax1); }), "[ m ]"},
        {"Objętość retencyjna 2", brak(2, [&z] { return F2(z.GetVret2()); }), "[ m3 ]"},
        {"Wysokość retencyjna 3", brak(3, [&z] { return F2(z.HMax3 - z.HMax2); }), "[ m ]"},
        {"Objętość retencyjna 3", brak(3, [&z] { return F2(z.GetVret3()); }), "[ m3 ]"},
        {"Liczba pomp", [&z] { return QString::number(z.Li_Pomp); }, "[ - ]"},
        {"Dopuszczalna liczba włączeń", [&z] { return FormatFloat("0.00 ", z.GetAllowedStarts()); }, "[ 1/h ] "},
    };
    y = 33;
    for (const auto& r : tank)
        Row(b, 360, (y += 16), QString::fromUtf8(r.caption), r.value, QString::fromLatin1(r.unit), 640, 644);
    y += 24;
    Text(b, 360, y, QStringLiteral("SZAFA STERUJĄCO-ZASILAJĄCA"), 10, true);
    const struct {
        const char* caption;
        V value;
        const char* unit;
    } cabinet[] = {
        {"Typ", [&z] { return z.Sterownik.isEmpty() ? QStringLiteral("brak") : z.Sterownik; }, ""},
        {"Zasilanie", [&z] { return z.Sterownik_Zas; }, ""},
        {"Prąd maksymalny ", [&z] { return z.Sterownik_Imax; }, "[ A ]"},
        {"Prąd minimalny", [&z] { return z.Sterownik_Imin; }, "[ A ]"},
        {"Rodzaj czujnika poziomu", [&z] { return z.Sterownik_Czuj; }, ""},
        {"Sposób montażu", [&z] { return z.Sterownik_Mont; }, ""},
    };
    for (const auto& r : cabinet)
        Row(b, 360, (y += 16), QString::fromUtf8(r.caption), r.value, QString::fromLatin1(r.unit), 640, 644);
}

void TPPS_HalvRap::BuildPump()
{
    ChildBandPompa = new TQRBand(this, rbChild, 207);
    ChildBandPompa->SetParentBand(TytulZbiornika);
    TQRBand* b = ChildBandPompa;
    TPPS_HalvZad& z = task_;
    Text(b, 6, 4, QStringLiteral("NOMINALNE PARAMETRY POMPY"), 10, true);
    Text(b, 6, 32, QStringLiteral("Typ pompy:"));
    TQRLabel* name = Text(b, 68, 32, {});
    name->OnPrint = [&z](QString& t) { t = z.GetSelectedPompa() ? z.GetSelectedPompa()->GetNazwa() : QString(); };
    const auto pump = [&z](auto f) {
        return [&z, f] { return z.GetSelectedPompa() ? f(*z.GetSelectedPompa()) : QString(); };
    };
    Row(b, 6, 50, QStringLiteral("Wydajność "), pump([](TPompa& p) { return F2(M3hToFlowUnit(p.GetQn())); }),
        GetFlowUnitLabel(), 140, 147);
    Row(b, 6, 66, QStringLiteral("Podnoszenie "), pump([](TPompa& p) { return F2(p.GetHn()); }), "[ m ]", 140, 147);
    Row(b, 6, 82, QStringLiteral("Moc "), pump([](TPompa& p) { return F2(p.GetPn()); }), "[ kW ]", 140, 147);
    Row(b, 6, 98, QStringLiteral("Obroty pompy"), pump([](TPompa& p) { return QString::number(p.GetN()); }),
        "[ 1/min ]", 140, 147);
    Text(b, 6, 118, QStringLiteral("WYMAGANE PARAMETRY POMPY"), 10, true);
    Row(b, 6, 142, QStringLiteral("Wydajność "), [&z] { return F2(M3hToFlowUnit(z.GetQw())); }, GetFlowUnitLabel(),
        140, 147);
    Row(b, 6, 158, QStringLiteral("Podnoszenie "), [&z] { return F2(z.GetHw()); }, "[ m ]", 140, 147);
    Row(b, 6, 174, QStringLiteral("Geom. wys. podn."), [] { return QString(); }, "[m]", 140, 147);
    Text(b, 361, 4, QStringLiteral("RZECZYWISTE PARAMETRY POMPY"), 10, true);
    const char* heads[] = {"1 pompa", "2 pompy", "3 pompy"};
    for (int n = 0; n < 3; ++n)
        Text(b, 488 + 55 * n, 22, QString::fromLatin1(heads[n]));
    const struct {
        const char* caption;
        std::function<QString(int)> value;
        QString unit;
    } rows[] = {
        {"Wydajność pompy", [&z](int n) { return Result(z.Wyniki().Qp(n) < 0 ? -1 : M3hToFlowUnit(z.Wyniki().Qp(n))); },
         GetFlowUnitLabel()},
        {"Wydajność pompowni", [&z](int n) { return Result(z.Wyniki().Qp(n) < 0 ? -1 : M3hToFlowUnit(z.Wyniki().Qc(n))); },
         GetFlowUnitLabel()},
        {"Wysokość podnoszenia", [&z](int n) { return Result(z.Wyniki().pump[size_t(n - 1)].H); }, "[ m ]"},
        {"Moc pobierana z sieci", [&z](int n) { return Result(z.Wyniki().pump[size_t(n - 1)].MocC); }, "[ kW ]"},
        {"Sprawność pompy", [&z](int n) { return Result(z.Wyniki().pump[size_t(n - 1)].EtaP); }, "[ - ]"},
        {"Czas pompowania",
         [&z](int n) {
             const THalvWyniki& w = z.Wyniki();
             const double t[] = {w.TOpr1, w.TOpr2, w.TOpr3V2};
             return Result(t[n - 1] > 0 ? t[n - 1] * 60 : -1);
         },
         "[ min ]"},
        {"Liczba włączeń",
         [&z](int n) {
             const double s = n == 1 ? z.GetMaxStarts1() : n == 2 ? z.GetMaxStarts2() : z.GetMaxStarts3();
             return Result(s > 0 ? s : -1);
         },
         "[ 1/h ]"},
        {"Zużycie jed. energii", [&z](int n) { return Result(z.Wyniki().pump[size_t(n - 1)].Ejed, "0.0000"); },
         "[ kWh/m3 ]"},
    };
    int y = 22;
    for (const auto& r : rows) {
        y += 18;
        Text(b, 361 - 150, y, QString::fromUtf8(r.caption));
        for (int n = 1; n <= 3; ++n) {
            TQRLabel* v = Text(b, 488 + 55 * (n - 1), y, {});
            v->OnPrint = [f = r.value, n](QString& t) { t = f(n); };
        }
        Text(b, 650, y, r.unit);
    }
}

void TPPS_HalvRap::BuildPicture()
{
    QRChildBandZbiornik = new TQRBand(this, rbChild, 864);
    QRChildBandZbiornik->SetParentBand(ChildBandPompa);
    QRChildBandZbiornik->SetForceNewPage(true);
    auto* picture = new TQRImage(QRChildBandZbiornik);
    picture->SetBounds(98, 56, 537, 561);
    QRChildBandZbiornik->BeforePrint = [this, picture](bool&) {
        TPicture loaded;
        const QString file = HalvTables::StationPicture(task_.TypZbStr);
        if (!file.isEmpty())
            LoadProducerPicture(loaded, file, QStringLiteral("HALV"));
        picture->SetPicture(loaded.Image());
    };
    TPPS_HalvZad& z = task_;
    const struct {
        int x, y;
        std::function<double()> value;
    } marks[] = {{173, 122, [&z] { return z.Rz_terenu + z.GetH2(); }}, {541, 141, [&z] { return z.Rz_terenu; }},
                 {173, 278, [&z] { return z.Rz_tlocz; }},             {103, 320, [&z] { return z.Hzb; }},
                 {541, 325, [&z] { return z.Rz_terenu - z.Rz_dna; }}, {491, 345, [&z] { return z.Rz_dopl; }},
                 {154, 392, [&z] { return z.Rz_tlocz - z.Rz_dna; }},  {433, 402, [&z] { return z.Rz_min; }},
                 {486, 402, [&z] { return z.Hdop; }},                 {431, 460, [&z] { return z.GetHmin(); }}};
    for (const auto& m : marks) {
        TQRLabel* l = Text(QRChildBandZbiornik, m.x, m.y, {});
        l->OnPrint = [f = m.value](QString& t) { t = F2(f()); };
    }
}
