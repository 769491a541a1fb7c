/*
 * Edits the coefficient, diameter, count and name of a local resistance in the bound element and
 * shows its loss at the bound flow. The coefficient and the name are stored while they are typed,
 * the diameter and the count when their fields accept the text, which is why accept first settles
 * the field in focus. Each numeric change and both setters end in Recalc, which writes nothing
 * until element and flow are both there.
 */
#include "pipeline/KopOporMiejscEdFormU.h"

#include "EditN.h"
#include "hydraulics/Ciecze.h"
#include "NumberEdit.h"
#include "pipeline/PipelineUi.h"
#include "ZxMath.h"

#include <QFormLayout>

namespace {
const TElemFormRegistration<TOporMiejscEdForm> OporMiejscEdFormRegistration("TOporMiejscEdForm");

TEditN* FloatEdit(QWidget* parent, const char* name, int digits)
{
    TEditN* edit = NumberEdit(parent, QLatin1String(name));
    edit->SetFloatFormat(TEditN::ffFixed);
    edit->SetDigits(digits);
    return edit;
}
} // namespace

TOporMiejscEdForm::TOporMiejscEdForm(QWidget* parent) : TElemAbstPrzeplFrm(parent)
{
    setWindowTitle(QStringLiteral("Opór miejscowy"));
    auto* form = new QFormLayout(this);
    edLamda = FloatEdit(this, "edLamda", 3);
    form->addRow(QStringLiteral("Współczynnik  z"), edLamda);
    edD = FloatEdit(this, "edD", 1);
    form->addRow(QStringLiteral("Średnica  D [mm]"), edD);
    edIlosc = FloatEdit(this, "edIlosc", 1);
    form->addRow(QStringLiteral("Ilość"), edIlosc);
    edQ = FloatEdit(this, "edQ", 2);
    edQ->setReadOnly(true);
    form->addRow(QStringLiteral("Przepływ  Q [m3/h]"), edQ);
    edDH = FloatEdit(this, "edDH", 3);
    edDH->setReadOnly(true);
    form->addRow(QStringLiteral("Opór  dH [m]"), edDH);
    edNazwa = new TEditN(this);
    edNazwa->setObjectName(QStringLiteral("edNazwa"));
    form->addRow(QStringLiteral("Nazwa"), edNazwa);
    form->addRow(ButtonRow());

    // An emptied field is 0.
    SetNumberField(edLamda, {QStringLiteral("Współczynnik z"), 0, 1000, false, {}, true});
    SetNumberField(edD, {QStringLiteral("Średnica D [mm]"), 0, FieldRange::kDiameter, false, {}, true});
    SetNumberField(edIlosc, {QStringLiteral("Ilość"), 0, 1e5, false, {}, true});
    FollowNumberEdit(
        edLamda,
        [this]() -> std::optional<double> {
            if (const TOporMiejscowyFormula* opor = Opor())
                return opor->LambdaVal();
            return std::nullopt;
        },
        [this](double z) {
            if (Opor())
                Opor()->SetLambdaVal(z);
            Recalc();
        });
    // The field holds millimetres and the element metres, so 50 is stored as 0.05. The element is
    // updated before Recalc, which reads the diameter from it and not from the field.
    edD->OnAccept = [this](QObject*, bool&) {
        if (Opor())
            Opor()->Setd(edD->AsFloat() / 1000);
        Recalc();
    };
    edIlosc->OnAccept = [this](QObject*, bool&) {
        if (Opor())
            Opor()->Setl(edIlosc->AsFloat());
        Recalc();
    };
    connect(edNazwa, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (Opor())
            Opor()->SetNazwa(text);
    });
}

TOporMiejscowyFormula* TOporMiejscEdForm::Opor() const
{
    // Null without an element and for an element of another type, so the handlers above simply
    // store nothing in either case.
    return qobject_cast<TOporMiejscowyFormula*>(Element());
}

void TOporMiejscEdForm::SetElement(TElemAbstract* Element)
{
    TElemAbstPrzeplFrm::SetElement(Element);
    if (TOporMiejscowyFormula* opor = Opor()) {
        edNazwa->setText(opor->Nazwa());
        edLamda->SetAsFloat(opor->LambdaVal());
        edD->SetAsFloat(opor->d() * 1000);
        edIlosc->SetAsFloat(opor->l());
    }
    Recalc();
}

void TOporMiejscEdForm::SetCieczPlyw(TCieczPlyw* Flow)
{
    TElemAbstPrzeplFrm::SetCieczPlyw(Flow);
    if (Flow)
        edQ->SetAsFloat(Flow->GetQm3h());
    Recalc();
}

void TOporMiejscEdForm::Recalc()
{
    TOporMiejscowyFormula* opor = Opor();
    if (!opor || !CieczPlyw())
        return;
    // A diameter of practically 0, as in an emptied field, shows a loss of 0 without calling dH.
    edDH->SetAsFloat(IsNearZero(opor->d()) ? 0 : opor->dH(CieczPlyw()));
}

void TOporMiejscEdForm::accept()
{
    // The dialog can be accepted while a field still holds text it has not accepted, for example
    // on Enter. DoAccept settles that field first, and a refusal keeps the dialog open.
    if (auto* edit = qobject_cast<TEditN*>(focusWidget()))
        if (!edit->DoAccept())
            return;
    TElemAbstPrzeplFrm::accept();
}
