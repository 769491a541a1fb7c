// The Halv task's check of its data: one message per failed rule.
#include "PPS_HalvZad.h"

#include "HalvTables.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

namespace {

const QString kBreak = QStringLiteral("\r\n\r\n");

// Inner diameter of the first element of the discharge pipeline [m]; 0
// without one.
double DischargePipeD(TPP_Zad& task)
{
    if (!task.IsKopTloczStored())
        return 0;
    TElemList* list = task.GetKopTlocz()->ElList();
    return list && list->GetCount() > 0 ? list->GetElem(0)->d() : 0;
}

} // namespace

bool TPPS_HalvZad::CheckData(bool ask)
{
    QString k;
    const auto add = [&k](const QString& message) { k += message + kBreak; };
    if (Rz_dopl - Rz_max < 0.149)
        add(QStringLiteral("* Za mała wysokość alarmowa (min=0,15)"));
    const QString band = QStringLiteral("* Za mała różnica poziomów cieczy MAX-MIN");
    if (Li_Pomp == 1 && Rz_max - Rz_min < 0.299)
        k += band + QStringLiteral(" >=0,3\r\n") + QStringLiteral("\r\n");
    else if (Li_Pomp != 1 && Rz_max - Rz_min < 0.399)
        k += band + QStringLiteral(" >=0,4\r\n") + QStringLiteral("\r\n");
    if (TPompa* pump = GetSelectedPompa()) {
        const QString keptReason = RejectReason;
        if (!CheckStdConfig(pump->GetNazwa()))
            add(QStringLiteral("* Niestandardowa zabudowa zbiornika.\r\n  Prosimy o kontakt z naszym przedstawicielem"));
        RejectReason = keptReason;
        // The pump's outlet is WYLOT of its dimension record.
        const double outlet = DimensionField(QStringLiteral("WYLOT"), 0);
        if (outlet > 0 && qRound(outlet) != qRound(GetPionDw() * 1000))
            add(QStringLiteral("* Średnica pionu niezgodna ze średnicą wylotu pompy"));
    }
    if (Li_Pomp >= 2 && HalvTables::MaxPumps(TypZbStr, Hzb * 1000) < 2)
        add(QStringLiteral("* Za mała średnica zbiornika dla 2 pomp"));
    if (Li_Pomp == 3 && GetDzb() < 2)
        add(QStringLiteral("* Za mała średnica zbiornika do zabudowy 3 pomp"));
    const double pipeD = DischargePipeD(*this);
    if (pipeD < GetPionDw())
        add(QStringLiteral("* Średnica rurociągu mniejsza od średnicy pionu"));
    if (pipeD <= 0 || HalvTables::Velocity(Qwp, pipeD * 1000) < VMinTlocz)
        add(QStringLiteral("* Prędkość w rurociągu tłocznym mniejsza od wymaganej"));
    if (H_Zamar - 0.001 > Rz_terenu - Rz_tlocz)
        add(QStringLiteral("* Rurociąg tłoczny w strefie zamarzania"));
    if (MinRoznicaTlocz - 0.001 > Rz_tlocz - Rz_alarm)
        add(QStringLiteral("* Za mała różnica między tłoczeniem a poziomem ścieków >=")
            + FormatFloat("0.00", MinRoznicaTlocz));
    const double hMinZal = GetHMinZal();
    if (hMinZal > GetHmin() + 1e-9)
        add(QStringLiteral("* Za niski minimalny poziom cieczy HMin >=") + FormatFloat("0.00", hMinZal));
    Komunikat = k;
    if (k.isEmpty())
        return false;
    if (!ask || !AskQuestion)
        return true;
    return AskQuestion(QStringLiteral("Uwaga"),
                       Komunikat
                           + QStringLiteral("\r\rChcesz poprawic dane ?\rNaciśnij \"Tak\" jeśli chcesz poprawić "
                                            "dane\rNaciśnij \"Nie\" jeśli chcesz dobrać pompę z aktualnymi danymi"));
}
