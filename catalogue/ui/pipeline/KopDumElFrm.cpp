#include "pipeline/KopDumElFrm.h"

#include "EditN.h"
#include "pipeline/PipelineUi.h"
#include "SysUtils.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {
const TElemFormRegistration<TDodajDummyElemForm> DodajDummyElemFormRegistration("TDodajDummyElemForm");
}

TDodajDummyElemForm::TDodajDummyElemForm(QWidget* parent) : TElemAbstPrzeplFrm(parent)
{
    setWindowTitle(QStringLiteral("Element nie podlegający obliczeniom"));
    auto* form = new QFormLayout(this);
    NazwaEd = ShowRow(this, form, QStringLiteral("Nazwa:"), QStringLiteral("NazwaEd"));
    IloscEd = NumberEdit(this, QStringLiteral("IloscEd"));
    form->addRow(QStringLiteral("Ilość"), IloscEd);
    form->addRow(ButtonRow());
}

void TDodajDummyElemForm::SetElement(TElemAbstract* Element)
{
    TElemAbstPrzeplFrm::SetElement(Element);
    if (!Element)
        return;
    NazwaEd->setText(Element->Nazwa());
    IloscEd->setText(FormatFloat(QStringLiteral("0.0"), Element->l()));
}

void TDodajDummyElemForm::accept()
{
    try {
        if (Element())
            Element()->Setl(StrToFloat(IloscEd->text()));
    } catch (const EConvertError&) {
        ShowBadData(this, QStringLiteral("Zle wprowadzone dane!! "));
        return;
    }
    TElemAbstPrzeplFrm::accept();
}
