/*
 * Shows the name, diameter, velocity and Reynolds number of a database element and takes the
 * length or count to use. Binding the element and binding the flow both run Fill, so they may come
 * in either order, but both belong before the user types because Fill reloads the length. Typing
 * changes only length_, which the preview borrows; the element gets its number when the dialog is
 * accepted.
 */
#include "pipeline/KopDodElFrm.h"

#include "EditN.h"
#include "hydraulics/Ciecze.h"
#include "NumberEdit.h"
#include "opor.h"
#include "pipeline/PipelineUi.h"
#include "SysUtils.h"
#include "ZxMath.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {
// Built during static initialisation, so the editor is registered without an explicit call. The
// string must equal the name DajOkno asks for.
const TElemFormRegistration<TDodajElemForm> DodajElemFormRegistration("TDodajElemForm");
}

TDodajElemForm::TDodajElemForm(QWidget* parent) : TElemAbstPrzeplFrm(parent)
{
    setWindowTitle(QStringLiteral("Parametry Elementu"));
    auto* form = new QFormLayout;
    const auto show = [&](const QString& label, const char* name) {
        return ShowRow(this, form, label, QLatin1String(name));
    };
    Edit1 = show(QStringLiteral("Nazwa :"), "Edit1");
    Edit3 = show(QStringLiteral("Średnica [mm] :"), "Edit3");
    VEdit = show(QStringLiteral("Prędkość [m/s] :"), "VEdit");
    ReEdit = show(QStringLiteral("Liczba Reynoldsa :"), "ReEdit");
    MaterialEdit = show(QStringLiteral("Materiał :"), "MaterialEdit");
    CisnienieEdit = show(QStringLiteral("Ciśnienie dopuszczalne :"), "CisnienieEdit");
    WspStratEdit = show(QStringLiteral("Współczynik strat :"), "WspStratEdit");
    CenaEdit = show(QStringLiteral("Cena :"), "CenaEdit");
    LenEdit = NumberEdit(this, QStringLiteral("LenEdit"));
    SetNumberField(LenEdit, ElementCountField(QStringLiteral("Sztuk/Długość")));
    form->addRow(QStringLiteral("Sztuk/Długość"), LenEdit);
    // textEdited fires for typing but not for setText, so the text Fill writes does not come back
    // through LenEditChange.
    connect(LenEdit, &QLineEdit::textEdited, this, [this] { LenEditChange(); });

    auto* rules = new QLabel(QStringLiteral("Obliczenia wg PN-76/M-34034\n"
                                            "      Re<2300           la=1/(2*log(d/k)+1.138)^2\n"
                                            "2300<=Re<4000        la=0.0025*Re^0.333\n"
                                            "4000<Re r. gladka     la=(2*log(la^0.5*Re/2.51)^-2\n"
                                            "4000<Re r. chropowata  la=(-2log(2.51/Re/la^0.5+e/3.72))^-2"),
                             this);
    PrzegladajBtn = new QPushButton(QStringLiteral("Przeglądaj"), this);
    PrzegladajBtn->setObjectName(QStringLiteral("PrzegladajBtn"));
    connect(PrzegladajBtn, &QPushButton::clicked, this, [this] { PrzegladajClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(rules);
    layout->addWidget(PrzegladajBtn, 0, Qt::AlignLeft);
    layout->addWidget(ButtonRow());
}

void TDodajElemForm::SetElement(TElemAbstract* Element)
{
    TElemAbstPrzeplFrm::SetElement(Element);
    Fill();
}

void TDodajElemForm::SetCieczPlyw(TCieczPlyw* Flow)
{
    TElemAbstPrzeplFrm::SetCieczPlyw(Flow);
    Fill();
}

void TDodajElemForm::Fill()
{
    TElemAbstract* elem = Element();
    if (!elem)
        return;
    Edit1->setText(elem->Nazwa());
    Edit3->setText(FormatFloat(QStringLiteral("0.0"), elem->d() * 1000));
    // A zero length is offered as 1, while 12.5 stays 12.5. Accepting without typing therefore
    // stores 1 in an element that had 0.
    length_ = elem->l() != 0 ? elem->l() : 1;
    LenEdit->setText(FloatToStr(length_));
    TCieczPlyw* flow = CieczPlyw();
    if (!flow)
        return;
    double v = 0, re = 0;
    // Whatever was calculated before an EMathError is still shown: if Reynolds throws, v keeps its
    // value and Re reads 0.0.
    try {
        v = DivideOrZero(flow->GetQ(), CircleArea(elem->d()));
        re = Reynolds(elem->d(), v, flow->GetNi());
    } catch (const EMathError&) {
        re = 0;
    }
    VEdit->setText(FormatFloat(QStringLiteral("0.00"), v));
    ReEdit->setText(FormatFloat(QStringLiteral("0.0"), re));
}

void TDodajElemForm::LenEditChange()
{
    // A number being typed that the field cannot take yet leaves the length.
    if (LenEdit->text().trimmed().isEmpty())
        length_ = 1;
    else
        ReadNumberField(LenEdit->text(), NumberFieldOf(LenEdit), length_);
}

void TDodajElemForm::accept()
{
    // The field is read again instead of using length_, which keeps its last good number while the
    // text cannot be taken. A refusal returns before the base accept, so the dialog stays open and
    // the element is unchanged.
    double length = 0;
    if (!AcceptNumberEdit(LenEdit, length))
        return;
    if (Element())
        Element()->Setl(length);
    TElemAbstPrzeplFrm::accept();
}

void TDodajElemForm::PrzegladajClick()
{
    TElemAbstract* elem = Element();
    if (!elem)
        return;
    // Owned from the start, so the window is also freed on the early return for an object that is
    // not an element editor.
    std::unique_ptr<QObject> window(elem->DajOkno(QStringLiteral("V")));
    auto* view = qobject_cast<TElemAbstPrzeplFrm*>(window.get());
    if (!view)
        return;
    // The element is lent the typed length only while the modal preview runs: with 1 stored and 12
    // typed, the preview calculates for 12 and the element has 1 again afterwards. Setl comes
    // before SetCieczPlyw because the editors here recalculate when a flow is bound.
    const double kept = elem->l();
    elem->Setl(length_ != 0 ? length_ : 1);
    view->SetCieczPlyw(CieczPlyw());
    view->exec();
    elem->Setl(kept);
}

void TDodajElemForm::showEvent(QShowEvent* e)
{
    TElemAbstPrzeplFrm::showEvent(e);
    LenEdit->setFocus();
}
