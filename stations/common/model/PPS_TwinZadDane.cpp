// The twin tasks' check of their data: one message per failed rule.
#include "PPS_TwinZad.h"

#include "hydraulics/ElemUnit.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

#include <cmath>

// Looks before it asks: GetKopTlocz() makes a pipeline on first use, so without the
// IsKopTloczStored() test a mere data check would give the task an empty one. The result is 0 both
// for no pipeline and for one without elements.
double TPPS_TwinZad::DischargePipeD()
{
    if (!IsKopTloczStored())
        return 0;
    const TElemList* list = GetKopTlocz()->ElList();
    return list && list->GetCount() > 0 ? list->GetElem(0)->d() : 0;
}

QString TPPS_TwinZad::CheckMessages()
{
    QString k;
    const auto add = [&k](const QString& message) { k += message + QStringLiteral("\r\n\r\n"); };
    // The limit sits 1 mm below the 0.15 m of the message, so rounding in the subtraction does not
    // fail a difference of exactly 0.15: 0.1499999 passes, 0.148 is reported.
    if (Rz_dopl - Rz_max < 0.149)
        add(QStringLiteral("* Za mała wysokość alarmowa (min=0,15)"));
    const QString band = QStringLiteral("* Za mała różnica poziomów cieczy MAX-MIN");
    if (Li_Pomp == 1 && Rz_max - Rz_min < 0.299)
        k += band + QStringLiteral(" >=0,3\r\n") + QStringLiteral("\r\n");
    else if (Li_Pomp > 1 && Rz_max - Rz_min < 0.399)
        k += band + QStringLiteral(" >=0,4\r\n") + QStringLiteral("\r\n");
    if (const TPompa* pump = GetSelectedPompa()) {
        // RejectReason is saved and put back around CheckStdConfig(), so this check leaves the
        // task's reason as it found it.
        const QString keptReason = RejectReason;
        if (!CheckStdConfig(pump->GetNazwa()))
            add(QStringLiteral("* Niestandardowa zabudowa zbiornika.\r\n  Prosimy o kontakt z naszym przedstawicielem"));
        RejectReason = keptReason;
        if (RiserDiffersFromOutlet())
            add(QStringLiteral("* Średnica pionu niezgodna ze średnicą wylotu pompy"));
    }
    if (Li_Pomp >= 2 && TooSmallForTwoPumps())
        add(QStringLiteral("* Za mała średnica zbiornika dla 2 pomp"));
    if (Li_Pomp == 3 && GetDzb() < 2)
        add(QStringLiteral("* Za mała średnica zbiornika do zabudowy 3 pomp"));
    // Without a pipeline this is 0, which the velocity test must catch before it divides. With Qwp
    // = 36 m3/h and a pipe of 0.1 m that test compares 4 * 36 / 3600 / pi / 0.01 = 1.27 m/s with
    // VMinTlocz.
    const double pipeD = DischargePipeD();
    if (pipeD < GetPionDw())
        add(QStringLiteral("* Średnica rurociągu mniejsza od średnicy pionu"));
    // The velocity at Qwp in the pipeline's first element; none without a pipeline.
    if (pipeD <= 0 || 4 * Qwp / 3600 / M_PI / (pipeD * pipeD) < VMinTlocz)
        add(QStringLiteral("* Prędkość w rurociągu tłocznym mniejsza od wymaganej"));
    if (H_Zamar - 0.001 > Rz_terenu - Rz_tlocz)
        add(QStringLiteral("* Rurociąg tłoczny w strefie zamarzania"));
    if (MinRoznicaTlocz - 0.001 > Rz_tlocz - Rz_alarm)
        add(QStringLiteral("* Za mała różnica między tłoczeniem a poziomem ścieków >=")
            + FormatFloat("0.00", MinRoznicaTlocz));
    const double hMinZal = GetHMinZal();
    if (hMinZal > GetHmin() + 1e-9)
        add(QStringLiteral("* Za niski minimalny poziom cieczy HMin >=") + FormatFloat("0.00", hMinZal));
    return k;
}

bool TPPS_TwinZad::CheckData(bool ask)
{
    // Overwritten on each call, so data that pass also clear an earlier message. With ask false,
    // failed rules give true without a question.
    Komunikat = CheckMessages();
    if (Komunikat.isEmpty())
        return false;
    if (!ask)
        return true;
    return AskCorrection(Komunikat
                         + QStringLiteral("\r\rChcesz poprawic dane ?\rNaciśnij \"Tak\" jeśli chcesz poprawić dane\r"
                                          "Naciśnij \"Nie\" jeśli chcesz dobrać pompę z aktualnymi danymi"));
}
