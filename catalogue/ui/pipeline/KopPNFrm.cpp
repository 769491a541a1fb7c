/*
 * Shows the results of a TPNElem with an added row for the limit roughness, and draws lambda from
 * Re alone. It replaces only the two calculation hooks of the base editor; binding, typing and the
 * chart window stay there.
 */
#include "pipeline/KopPNFrm.h"

#include "hydraulics/Ciecze.h"
#include "opor.h"
#include "pipeline/PipelineUi.h"
#include "SysUtils.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace {
const TElemFormRegistration<TPNForm> PNFormRegistration("TPNForm");
}

TPNForm::TPNForm(QWidget* parent) : TDodajFormulaElemForm(parent)
{
    setWindowTitle(QStringLiteral("PN 76/M-34034"));
    EgrEd = ShowRow(Wyniki, static_cast<QFormLayout*>(Wyniki->layout()),
                    QStringLiteral("Chropowatość\ngraniczna             egr ="), QStringLiteral("EgrEd"));
}

void TPNForm::FillResults(TFormula& pipe, TCieczPlyw& flow)
{
    auto* pnElem = qobject_cast<TPNElem*>(&pipe);
    // Any other formula gets the base results, and EgrEd is left as it was.
    if (!pnElem) {
        TDodajFormulaElemForm::FillResults(pipe, flow);
        return;
    }
    TPNElem& pn = *pnElem;
    if (pn.d() > 0)
        ChrWzglEd->setText(FormatFloat(QStringLiteral("0.00000"), pn.k() / pn.d()));
    else
        ChrWzglEd->clear();
    const double v = DivideOrZero(flow.GetQ(), CircleArea(pn.d()));
    VEd->setText(FormatFloat(QStringLiteral("0.00"), v));
    ReEd->setText(FormatFloat(QStringLiteral("0.0"), Reynolds(pn.d(), v, flow.GetNi())));
    double egr = 0;
    // The call returns lambda and fills egr through its reference, so EgrEd can be written only
    // after it.
    LaEd->setText(FormatFloat(QStringLiteral("0.00000"), pn.LambdaEgr(&flow, egr)));
    EgrEd->setText(FormatFloat(QStringLiteral("0.00000"), egr));
    La_dEd->setText(FormatFloat(QStringLiteral("0.00"), pn.WspZast(&flow)));
    DelHEd->setText(FormatFloat(QStringLiteral("0.00"), pn.dH(&flow)));
}

double TPNForm::CurveLambda(double Re)
{
    try {
        // Unlike the base version this passes no velocity, diameter or roughness, only Re.
        return Formula() ? Formula()->LambdaOdRe(Re) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
