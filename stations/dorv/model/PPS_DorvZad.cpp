#include "PPS_DorvZad.h"

#include "ClassRegistry.h"
#include "DorvTables.h"
#include "PPS_DorvZbiornik.h"
#include "PropertySnapshot.h"
#include "Settings.h"
#include "StdConfigs.h"
#include "IniFile.h"
#include "databases/DBPompy.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "curvekinds/PompCharData.h"
#include "hydraulics/ElemUnit.h"
#include "Reader.h"
#include "Writer.h"
#include "Filer.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>

namespace {

const TClassRegistration<TPPS_DorvZad> registerDorvZad;

const char* const kDorvent = "DORVN";
constexpr double kPi314 = 3.14; // the design's volumes are worked with 3.14

bool ReadCheckOption()
{
    try {
        return JvwIni && JvwIni->ReadInteger(QStringLiteral("Zbiornik"), QStringLiteral("Sprawdzanie danych"), 0) == 1;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

TPPS_DorvZad::TPPS_DorvZad(TComponent* AOwner) : TPP_Zad(AOwner)
{
    SprawdzanieDanych = ReadCheckOption();
    TypZbStr = QStringLiteral("Lam800");
    TypPioStr = QStringLiteral("Pion50");
    Li_Pomp = 1;
    AutomatycznyDoborZbiornika = true;
    Qwp = 7.2;
    Ro_ciecz = 1020;
    K_energii = 0.3;
    SetQMaxTol(1.5);
    SetHMaxTol(1.5);
    SetQMinTol(0.5);
    SetHMinTol(0.5);
    WeightDelta = 0.5;
    WeightEta = 0.5;
    try {
        tank_ = new TPPS_DorvZbiornik(this, BaseDir + QStringLiteral("/DORVN/E_dorvn.dbf"));
    } catch (const Exception&) {
        // Without the element table the task still opens; a tank build
        // then names the missing element.
        tank_ = nullptr;
    }
}

TPPS_DorvZad::~TPPS_DorvZad() = default;

QStringList TPPS_DorvZad::KeptZeroProps() const
{
    return {QStringLiteral("HAlarm"), QStringLiteral("H_Zamar"), QStringLiteral("H2"), QStringLiteral("Qwp"),
            QStringLiteral("Ro_ciecz"), QStringLiteral("K_energii"), QStringLiteral("QMaxTol"),
            QStringLiteral("HMaxTol"), QStringLiteral("QMinTol"), QStringLiteral("HMinTol")};
}

double TPPS_DorvZad::GetDzb() const
{
    return DorvTables::TankType(TypZbStr).dzb;
}

double TPPS_DorvZad::GetGr_dna() const
{
    return tank_ && tank_->Dno && tank_->StackedCount() > 0 ? tank_->Dno->G() / 1000 : 0;
}

QString TPPS_DorvZad::GetKodCieczy() const
{
    return DorvTables::LiquidCode(NrCieczy);
}

double TPPS_DorvZad::PumpDimension(const QString& field, double def) const
{
    const TPompa* pump = GetSelectedPompa();
    if (!pump || !pump->GetDB())
        return def;
    try {
        return GetFieldFloat(pump->GetDB()->GetG(), field, def);
    } catch (const Exception&) {
        return def;
    }
}

double TPPS_DorvZad::GetHMinZal() const
{
    const double parn3 = PumpDimension(QStringLiteral("PARN3"), -1);
    return parn3 < 0 ? 0.3 : parn3 / 1000;
}

double TPPS_DorvZad::GetQwPompy() const
{
    if (Li_Pomp == 1 || Li_Pomp == 2)
        return Qwp;
    return Li_Pomp == 3 ? Qwp / 2 : 0;
}

void TPPS_DorvZad::CalcSwitchLevels()
{
    HMin1 = GetHmin();
    HMax2 = GetHmin() + HRet;
    HMax1 = HMax2 - 0.1;
    HMin2 = HMax2 - GetHmin() <= 0.6 ? GetHmin() + 0.1 : HMax2 - 0.5;
}

double TPPS_DorvZad::CircleVolume(double h) const
{
    const double d = GetDzb();
    return d * d * M_PI * h / 4;
}

double TPPS_DorvZad::GetVret() const { return CircleVolume(HRet); }
double TPPS_DorvZad::GetVAla() const { return CircleVolume(HAlarm); }
double TPPS_DorvZad::GetVret1() const { return CircleVolume(HMax1 - HMin1); }
double TPPS_DorvZad::GetVret2() const { return CircleVolume(HMax2 - HMin2); }

double TPPS_DorvZad::GetStdTankHeight() const
{
    return DorvTables::TankType(TypZbStr).stdHeight;
}

QString TPPS_DorvZad::GetNazwaZbiornika() const
{
    return QString::fromUtf8(DorvTables::TankType(TypZbStr).name);
}

QString TPPS_DorvZad::GetInflowCode(int index) const { return DorvTables::InflowCode(index); }
QString TPPS_DorvZad::GetOutletCode() const { return DorvTables::OutletCode(TypPioStr); }
double TPPS_DorvZad::GetDrd1() const { return DorvTables::InflowDiameter(Drd1Item); }
double TPPS_DorvZad::GetDrd2() const { return DorvTables::InflowDiameter(Drd2Item); }
double TPPS_DorvZad::GetDrd3() const { return DorvTables::InflowDiameter(Drd3Item); }

double TPPS_DorvZad::GetPionDw() const
{
    return DorvTables::RiserDiameter(TypPioStr);
}

double TPPS_DorvZad::GetHstWew() const
{
    const double dw = GetPionDw();
    if (dw <= 0)
        return 0;
    const double v = CheckedDivide(Qwp, 3600 * PionLiczba * M_PI * dw * dw / 4);
    return v * v * GetPionWsp() / (2 * 9.81);
}

double TPPS_DorvZad::GetPoz_doplywu1() const { return std::max(0.0, GetGr_dna() + Rz_dopl - Rz_dna); }
double TPPS_DorvZad::GetPoz_doplywu2() const { return std::max(0.0, GetGr_dna() + Rz_dopl2 - Rz_dna); }
double TPPS_DorvZad::GetPoz_tlocz() const { return std::max(0.0, GetGr_dna() + Rz_tlocz - Rz_dna); }

double TPPS_DorvZad::GetRz_posadowienia() const
{
    return TypZbStr.startsWith(QLatin1String("Lam")) ? Rz_dna : Rz_dna - GetGr_dna();
}

double TPPS_DorvZad::CalcRiserLoss(double q, double dMm) const { return DorvTables::RiserLoss(q, dMm); }
double TPPS_DorvZad::CalcVelocity(double q, double dMm) const { return DorvTables::Velocity(q, dMm); }
double TPPS_DorvZad::AllowedStartsPerHour(double pKW) const { return DorvTables::AllowedStartsPerHour(pKW); }

double TPPS_DorvZad::GetAllowedStarts() const
{
    const TPompa* pump = GetSelectedPompa();
    return pump ? AllowedStartsPerHour(pump->GetPn()) : 0;
}

void TPPS_DorvZad::RecalcLevels()
{
    Rz_alarm = Rz_dopl - Hdop;
    Rz_max = Rz_alarm - HAlarm;
    Rz_min = Rz_max - HRet;
    Rz_dna = Rz_min - GetHmin();
    Hzb = GetGr_dna() + Rz_terenu + H2 - Rz_dna;
    Hgt = Rz_kolt - Rz_min;
    Hgs = 0;
    CalcSwitchLevels();
    Hzt = Pzt * 1e6 / 9.81 / Ro_ciecz;
    SetHg(Rz_kolt - Rz_min);
    SetHw(GetHst() + Hzt + GetHg() + GetHstWew());
    if (GetSelectedPompa())
        CalcResults();
}

double TPPS_DorvZad::DischargePipeD()
{
    if (!IsKopTloczStored())
        return 0;
    const TElemList* list = GetKopTlocz()->ElList();
    return list && list->GetCount() > 0 ? list->GetElem(0)->d() : 0;
}

QString TPPS_DorvZad::RiserForFlow(double qw) const
{
    for (int d : {150, 100, 80, 65})
        if (CalcVelocity(qw, d) > VMaxPion200)
            return QStringLiteral("Pion%1").arg(d);
    return QStringLiteral("Pion50");
}

void TPPS_DorvZad::AutoDesign()
{
    TPropertySnapshot guard(this);
    const double p = std::max(0.0, (GetHst() + Rz_kolt - Rz_dopl) * Ro_ciecz * 9.81 + Pzt * 1e6);
    // The allowed starts follow the power estimated at the design flow.
    // Qwp := q (at least 7.2); the volume for the allowed starts of the
    // power estimated at it, shared by `share` bands.
    const auto volumeAt = [&](double q, double share) {
        Qwp = std::max(q, 7.2);
        const double z = AllowedStartsPerHour(Qwp / 3600 * p / 0.4 / 1000);
        return Qwp / z / share;
    };
    double v = volumeAt((Algorytm ? 1.1 : 1.2) * Qs, 4);
    if (v < (Algorytm ? 0.283 : 0.05)) {
        Li_Pomp = 1;
        TypZb = 3;
        TypZbStr = DorvTables::OnePumpTank(CzyTeren);
    } else {
        if (Algorytm)
            v = volumeAt(Qs, 8);
        Li_Pomp = 2;
        TypZbStr = DorvTables::TwoPumpTank(v, Algorytm, CzyTeren);
    }
    Hdop = 0;
    HAlarm = 0.15;
    const double hRet = v * 4 / kPi314 / (GetDzb() * GetDzb()) * 1.1;
    HRet = Li_Pomp == 1 ? std::max(hRet, 0.3) : std::max(hRet + 0.15, 0.4);
    SetHmin(GetHMinZal());
    Rz_tlocz = std::min(Rz_tlocz, Rz_terenu - H_Zamar);
    Rz_dopl = std::min(Rz_dopl, Rz_terenu - H_Zamar - MinRoznicaTlocz);
    if (Rz_tlocz - MinRoznicaTlocz < Rz_dopl)
        Rz_tlocz = Rz_dopl + MinRoznicaTlocz;
    SetQw(GetQwPompy());
    TypPioStr = RiserForFlow(GetQw());
    RecalcLevels();
    BuildTank();
    RecalcLevels();
}

void TPPS_DorvZad::SetNumerWybranejPompy(qint32 value)
{
    TPP_Zad::SetNumerWybranejPompy(value);
    if (!AutomatycznyDoborZbiornika || !GetSelectedPompa())
        return;
    const double parn2 = PumpDimension(QStringLiteral("PARN2"), -1);
    if (parn2 > 0)
        TypPioStr = QStringLiteral("Pion%1").arg(qRound(parn2));
    const double parn3 = PumpDimension(QStringLiteral("PARN3"), -1);
    if (parn3 >= 0)
        SetHmin(parn3 / 1000);
}

bool TPPS_DorvZad::AcceptProducent(TProducent* producent)
{
    return TPP_Zad::AcceptProducent(producent) && producent->GetIdent() == QLatin1String(kDorvent);
}

bool TPPS_DorvZad::TestPumpType(TDBPompy* db)
{
    const TDataSet* a = db->GetA();
    if (GetFieldStr(a, QStringLiteral("ID5"), {}).trimmed() != u"Z") {
        SetRejectReason(QStringLiteral("Pompa nie ma zaczepu"));
        return false;
    }
    const QString kod = GetKodCieczy();
    const QString id1 = GetFieldStr(a, QStringLiteral("ID1"), {}).trimmed();
    const QString id2 = GetFieldStr(a, QStringLiteral("ID2"), {}).trimmed();
    if (id1.contains(QStringLiteral("PZM") + kod) || (id1 == u"D" && id2.contains(QStringLiteral("D") + kod)))
        return true;
    SetRejectReason(QStringLiteral("Nieodpowiedni typ hydrauliki do wybranej cieczy"));
    return false;
}

bool TPPS_DorvZad::TestRow(TDBPompy* db)
{
    if (!TPP_Zad::TestRow(db))
        return false;
    return !AutomatycznyDoborZbiornika
           || CheckStdConfig(GetFieldStr(db->GetA(), QStringLiteral("NAZWA"), {}).trimmed());
}

bool TPPS_DorvZad::CheckStdConfig(const QString& pumpName)
{
    const TStdConfigAnswer answer =
        FindStdConfig(QLatin1String(kDorvent), {pumpName, Li_Pomp, TypZbStr, qRound(GetPionDw() * 1000)});
    if (!answer.reason.isEmpty())
        SetRejectReason(answer.reason);
    return answer.found;
}

bool TPPS_DorvZad::AcceptPompa(TPompa* pompa)
{
    if (CzyLewar && pompa->GetCharData()) {
        const double hMax = pompa->GetCharData()->GetHMax();
        const double lewar = GetHLewar() + GetHg() + Hzt;
        if (lewar > hMax) {
            SetRejectReason(QStringLiteral("Maksymalna wysokość podnoszenia pompy ") + FormatFloat("0.00", hMax)
                            + QStringLiteral(" mniejsza niż wysokość lewara ") + FormatFloat("0.00", lewar));
            return false;
        }
    }
    return TPP_Zad::AcceptPompa(pompa);
}

double TPPS_DorvZad::GetQMinPompy()
{
    return Li_Pomp != 1 && Algorytm ? Qs / 2 : Qs;
}

double TPPS_DorvZad::GetParallelPumps()
{
    return Li_Pomp != 1 && Algorytm ? 2 : 1;
}

void TPPS_DorvZad::Loaded()
{
    TPP_Zad::Loaded();
    if (AutomatycznyDoborZbiornika) {
        AutoDesign();
    } else {
        if (tank_)
            tank_->SetTyp(TypZbStr);
        RebuildTank();
    }
}

void TPPS_DorvZad::DefineProperties(TFiler* filer)
{
    TPP_Zad::DefineProperties(filer);
    DefinePrzeplyw(filer, przeplyw_);
    filer->DefineProperty(
        QStringLiteral("Katy"),
        [this](TReader& r) {
            Kat1 = r.ReadInteger();
            Kat2 = r.ReadInteger();
        },
        [this](TWriter& w) {
            w.WriteInteger(Kat1);
            w.WriteInteger(Kat2);
        },
        true);
    const bool stack = !AutomatycznyDoborZbiornika && TypZbStr.startsWith(QLatin1String("Bet")) && tank_;
    filer->DefineProperty(
        QStringLiteral("ElemPompow"),
        [this](TReader& r) {
            const int count = r.ReadInteger();
            QStringList names;
            for (int i = 0; i < count; ++i)
                names << r.ReadString();
            if (!tank_)
                return;
            tank_->Clear();
            for (const QString& name : names)
                tank_->PushElementByName(name);
        },
        [this](TWriter& w) {
            w.WriteInteger(tank_->StackedCount());
            for (int i = 0; i < tank_->StackedCount(); ++i)
                w.WriteString(tank_->GetStacked(i)->Nazwa());
        },
        stack);
}

QString TPPS_DorvZad::CheckMessages()
{
    const QString br = QStringLiteral("\r\n\r\n");
    QString m;
    if (Rz_dopl - Rz_max < 0.149)
        m += QStringLiteral("* Za mała wysokość alarmowa (min=0,15)") + br;
    if (Li_Pomp == 1 && Rz_max - Rz_min < 0.299)
        m += QStringLiteral("* Za mała różnica poziomów cieczy MAX-MIN >=0,3\r\n\r\n");
    else if (Li_Pomp > 1 && Rz_max - Rz_min < 0.399)
        m += QStringLiteral("* Za mała różnica poziomów cieczy MAX-MIN >=0,4\r\n\r\n");
    if (TPompa* pump = GetSelectedPompa()) {
        const QString keptReason = RejectReason;
        if (!CheckStdConfig(pump->GetNazwa()))
            m += QStringLiteral("* Niestandardowa zabudowa zbiornika.\r\n  Prosimy o kontakt z naszym przedstawicielem") + br;
        RejectReason = keptReason;
        const double parn2 = PumpDimension(QStringLiteral("PARN2"), -1);
        if (qRound(GetPionDw() * 1000) != qRound(parn2))
            m += QStringLiteral("* Średnica pionu niezgodna ze średnicą wylotu pompy") + br;
    }
    static const QStringList kOnePumpTanks{QStringLiteral("Lam800"), QStringLiteral("Pol800"),
                                           QStringLiteral("Pol1000"), QStringLiteral("Bet1000")};
    if (Li_Pomp >= 2 && kOnePumpTanks.contains(TypZbStr))
        m += QStringLiteral("* Za mała średnica zbiornika dla 2 pomp") + br;
    if (Li_Pomp == 3 && GetDzb() < 2)
        m += QStringLiteral("* Za mała średnica zbiornika do zabudowy 3 pomp") + br;
    const double dTlocz = DischargePipeD();
    if (dTlocz < GetPionDw())
        m += QStringLiteral("* Średnica rurociągu mniejsza od średnicy pionu") + br;
    if (CalcVelocity(Qwp, dTlocz * 1000) < VMinTlocz)
        m += QStringLiteral("* Prędkość w rurociągu tłocznym mniejsza od wymaganej") + br;
    if (H_Zamar - 0.001 > Rz_terenu - Rz_tlocz)
        m += QStringLiteral("* Rurociąg tłoczny w strefie zamarzania") + br;
    if (MinRoznicaTlocz - 0.001 > Rz_tlocz - Rz_alarm)
        m += QStringLiteral("* Za mała różnica między tłoczeniem a poziomem ścieków >=") + FormatFloat("0.00", MinRoznicaTlocz) + br;
    if (GetHMinZal() > GetHmin() + 1e-9)
        m += QStringLiteral("* Za niski minimalny poziom cieczy HMin >=") + FormatFloat("0.00", GetHMinZal()) + br;
    return m;
}

bool TPPS_DorvZad::CheckData(bool ask)
{
    Komunikat = CheckMessages();
    if (Komunikat.isEmpty())
        return false;
    if (!ask || !AskQuestion)
        return true;
    return AskQuestion(Komunikat
                       + QStringLiteral("\r\rChcesz poprawic dane ?\rNaciśnij \"Tak\" jeśli chcesz poprawić dane\r"
                                        "Naciśnij \"Nie\" jeśli chcesz dobrać pompę z aktualnymi danymi"));
}
