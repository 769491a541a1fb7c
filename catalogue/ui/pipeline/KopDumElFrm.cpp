/*
 * Shows the name and count of an element left out of the calculations, and writes the count to the
 * element when the dialog is accepted.
 */
#include "pipeline/KopDumElFrm.h"

#include "EditN.h"
#include "NumberEdit.h"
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
    SetNumberField(IloscEd, ElementCountField(QStringLiteral("Ilość")));
    form->addRow(QStringLiteral("Ilość"), IloscEd);
    form->addRow(ButtonRow());
}

void TDodajDummyElemForm::SetElement(TElemAbstract* Element)
{
    // The base is told about a null element too, so Element() is null afterwards and accept has
    // nothing to write to.
    TElemAbstPrzeplFrm::SetElement(Element);
    if (!Element)
        return;
    NazwaEd->setText(Element->Nazwa());
    ShowNumber(IloscEd, Element->l(), FormatFloat(QStringLiteral("0.0"), Element->l()));
}

void TDodajDummyElemForm::accept()
{
    double count = 0;
    // A refused number returns before the base accept: the dialog stays open and the element keeps
    // its count.
    if (!AcceptNumberEdit(IloscEd, count))
        return;
    if (Element())
        Element()->Setl(count);
    TElemAbstPrzeplFrm::accept();
}
