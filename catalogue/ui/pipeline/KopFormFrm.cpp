/*
 * Edits the roughness, diameter, length and name of a pipe directly in the element while they are
 * typed, and recalculates the results after each number. Results needs both an element and a flow,
 * so both setters call it and the one that completes the pair fills the fields. The functions
 * given to Follow convert between the fields' units and the element's metres. The chart gets its
 * curve from CurveLambda, which a derived form can replace together with FillResults.
 */
#include "pipeline/KopFormFrm.h"

#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "hydraulics/Ciecze.h"
#include "NumberEdit.h"
#include "opor.h"
#include "pipeline/PipelineUi.h"
#include "SysUtils.h"
#include "ZxMath.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

namespace {
const TElemFormRegistration<TDodajFormulaElemForm> DodajFormulaElemFormRegistration("TDodajFormulaElemForm");
constexpr double kReChart = 10000; // X range of the lambda chart
constexpr double kReFirst = 200;   // Re whose lambda sets the Y range
}

TDodajFormulaElemForm::TDodajFormulaElemForm(QWidget* parent) : TElemAbstPrzeplFrm(parent)
{
    setWindowTitle(QStringLiteral("Formuła"));
    // The order is fixed: BuildData creates the window's QVBoxLayout, the other two cast layout()
    // to that type and add to it, and BuildChart moves everything placed so far into the left
    // column.
    BuildData();
    BuildResults();
    BuildChart();
}

void TDodajFormulaElemForm::BuildData()
{
    auto* dane = new QGroupBox(QStringLiteral("Dane"), this);
    auto* form = new QFormLayout(dane);
    QEd = ShowEdit(dane, QStringLiteral("QEd"));
    form->addRow(QStringLiteral("Wydajność          Q ="), QEd);
    form->addRow(QString(), new QLabel(QStringLiteral("[m^3/h]"), dane));
    const auto number = [&](const QString& label, const char* name, const QString& unit) {
        TEditN* edit = NumberEdit(dane, QLatin1String(name));
        form->addRow(label + QStringLiteral("  ") + unit, edit);
        return edit;
    };
    KEd = number(QStringLiteral("Chropowatość     k ="), "KEd", QStringLiteral("[mm]"));
    DEd = number(QStringLiteral("Śred. wew. rury   d ="), "DEd", QStringLiteral("[mm]"));
    LEd = number(QStringLiteral("Długość              L ="), "LEd", QStringLiteral("[m]"));
    SetNumberField(KEd, {QStringLiteral("Chropowatość k [mm]"), 0, 100, false, {}, true});
    SetNumberField(DEd, {QStringLiteral("Średnica wewnętrzna rury d [mm]"), 0, FieldRange::kDiameter, false, {}, true});
    SetNumberField(LEd, {QStringLiteral("Długość L [m]"), 0, FieldRange::kLength, false, {}, true});
    NazwaEd = new QLineEdit(dane);
    NazwaEd->setObjectName(QStringLiteral("NazwaEd"));
    form->addRow(QStringLiteral("Nazwa"), NazwaEd);

    // The element works in metres, so a diameter typed as 150 is stored as 0.15 and shown as 150
    // again. These lambdas must capture nothing, because Follow takes plain function pointers; the
    // pipe arrives as an argument.
    Follow(KEd, [](const TFormula& pipe) { return pipe.k() * 1000; }, [](TFormula& pipe, double k) { pipe.Setk(k / 1000); });
    Follow(DEd, [](const TFormula& pipe) { return pipe.d() * 1000; }, [](TFormula& pipe, double d) { pipe.Setd(d / 1000); });
    Follow(LEd, [](const TFormula& pipe) { return pipe.l(); }, [](TFormula& pipe, double l) { pipe.Setl(l); });
    // Only typing is stored. The setText in SetElement does not raise textEdited, so loading a
    // name does not write it back.
    connect(NazwaEd, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (Formula())
            Formula()->SetNazwa(text);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dane);
}

void TDodajFormulaElemForm::BuildResults()
{
    // A derived form may add rows of its own here, as TPNForm does by casting this group's layout
    // to QFormLayout.
    Wyniki = new QGroupBox(QStringLiteral("Wyniki"), this);
    auto* form = new QFormLayout(Wyniki);
    const auto show = [&](const QString& label, const char* name) {
        return ShowRow(Wyniki, form, label, QLatin1String(name));
    };
    ChrWzglEd = show(QStringLiteral("Chropowatość\nwzględna         e=k/d ="), "ChrWzglEd");
    ReEd = show(QStringLiteral("Liczba Reynoldsa Re ="), "ReEd");
    VEd = show(QStringLiteral("Prędkość średnia    v ="), "VEd");
    LaEd = show(QStringLiteral("Ws. oporów \nliniowych                la ="), "LaEd");
    La_dEd = show(QStringLiteral("Wsp. oporów     la/d ="), "La_dEd");
    DelHEd = show(QStringLiteral("Opory liniowe"), "DelHEd");
    WykresBtn = new QPushButton(QStringLiteral("Wykres"), this);
    WykresBtn->setObjectName(QStringLiteral("WykresBtn"));
    connect(WykresBtn, &QPushButton::clicked, this, [this] { WykresClick(); });
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(Wyniki);
    layout->addWidget(WykresBtn, 0, Qt::AlignLeft);
}

void TDodajFormulaElemForm::BuildChart()
{
    CharPanel = new QWidget(this);
    CharPanel->setObjectName(QStringLiteral("CharPanel"));
    CharDiag = MakeDiagram(CharPanel, QStringLiteral("CharDiag"), 5, 5);
    CharDiag->SetMaxXR(kReChart);
    CharDiag->SetDecXScale(0);
    CharDiag->setMinimumSize(360, 220);
    LambdaFun = AddCurve(&items_, CharDiag, Qt::darkGreen);
    // The call is virtual and is made when the chart asks for a value, not now, so a derived
    // form's curve is drawn although this runs in the base constructor.
    LambdaFun->OnValue = [this](double x, double& y) { y = CurveLambda(x); };
    AddLabel(&items_, CharDiag, QStringLiteral("Liczba Reynoldsa"), 70, 4);
    AddLabel(&items_, CharDiag, QStringLiteral("Współczynnik oporów Lambda"), 12, 98);
    auto* hide = new QPushButton(QStringLiteral("Ukryj"), CharPanel);
    hide->setObjectName(QStringLiteral("UkryjBtn"));
    connect(hide, &QPushButton::clicked, CharPanel, &QWidget::hide);
    auto* chart = new QVBoxLayout(CharPanel);
    chart->addWidget(CharDiag, 1);
    chart->addWidget(hide, 0, Qt::AlignRight);
    // A hidden widget takes no room in a layout, so the window opens at the size of the data
    // alone.
    CharPanel->hide();
    // The chart comes out beside the data: below it, it grew the window
    // past the bottom of a laptop's screen.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    auto* data = new QVBoxLayout;
    // takeAt returns null once the layout is empty, which ends the loop. Always taking item 0
    // keeps the order of the data, the results and the chart button.
    while (QLayoutItem* item = layout->takeAt(0))
        data->addItem(item);
    // Takes up the spare height, so the fields stay at the top when the chart makes the window
    // taller.
    data->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(data);
    columns->addWidget(CharPanel, 1);
    layout->addLayout(columns, 1);
    // Added after the move, so the buttons lie below both columns instead of inside the left one.
    layout->addWidget(ButtonRow());
}

TFormula* TDodajFormulaElemForm::Formula() const
{
    // Null both without an element and for an element of another type, so one test by the caller
    // covers both cases.
    return qobject_cast<TFormula*>(Element());
}

void TDodajFormulaElemForm::Follow(TEditN* edit, double (*get)(const TFormula&), void (*set)(TFormula&, double))
{
    // Without a pipe the reader returns nullopt and the writer stores nothing. The value is stored
    // before Results runs, so the results are worked out from the new number.
    FollowNumberEdit(
        edit,
        [this, get]() -> std::optional<double> {
            if (const TFormula* pipe = Formula())
                return get(*pipe);
            return std::nullopt;
        },
        [this, set](double value) {
            if (TFormula* pipe = Formula())
                set(*pipe, value);
            Results();
        });
}

void TDodajFormulaElemForm::SetElement(TElemAbstract* Element)
{
    TElemAbstPrzeplFrm::SetElement(Element);
    if (TFormula* pipe = Formula()) {
        NazwaEd->setText(pipe->Nazwa());
        for (auto [edit, value] : {std::pair{KEd, pipe->k() * 1000}, {DEd, pipe->d() * 1000}, {LEd, pipe->l()}})
            ShowNumber(edit, value, FormatFloat(QStringLiteral("0.00"), value));
    }
    // Also called when no pipe was bound. Results then returns at once and the fields keep their
    // last text.
    Results();
}

void TDodajFormulaElemForm::SetCieczPlyw(TCieczPlyw* Flow)
{
    TElemAbstPrzeplFrm::SetCieczPlyw(Flow);
    if (Flow)
        QEd->setText(FormatFloat(QStringLiteral("0.00"), Flow->GetQm3h()));
    Results();
}

void TDodajFormulaElemForm::Results()
{
    TFormula* pipe = Formula();
    TCieczPlyw* flow = CieczPlyw();
    if (!pipe || !flow)
        return;
    try {
        FillResults(*pipe, *flow);
    } catch (const EMathError&) {
        // the fields not reached keep their values
    }
}

// Each field is written as soon as its value is known, so the order decides what an exception
// leaves behind: if Reynolds throws, relative roughness and velocity are new, while Re, lambda,
// la/d and the loss still show the earlier numbers.
void TDodajFormulaElemForm::FillResults(TFormula& pipe, TCieczPlyw& flow)
{
    // Both values are in metres, so the ratio needs no conversion: k = 0.15 mm and d = 100 mm give
    // 0.00015 / 0.1, shown as 0.00150.
    ChrWzglEd->setText(FormatFloat(QStringLiteral("0.00000"), CheckedDivide(pipe.k(), pipe.d())));
    const double v = DivideOrZero(flow.GetQ(), CircleArea(pipe.d()));
    VEd->setText(FormatFloat(QStringLiteral("0.00"), v));
    ReEd->setText(FormatFloat(QStringLiteral("0.0"), Reynolds(pipe.d(), v, flow.GetNi())));
    LaEd->setText(FormatFloat(QStringLiteral("0.00000"), pipe.lambda(&flow)));
    La_dEd->setText(FormatFloat(QStringLiteral("0.00"), pipe.WspZast(&flow)));
    DelHEd->setText(FormatFloat(QStringLiteral("0.00"), pipe.dH(&flow)));
}

double TDodajFormulaElemForm::CurveLambda(double Re)
{
    TFormula* pipe = Formula();
    if (!pipe)
        return 0;
    try {
        // Re comes from the chart's X axis, while the velocity is that of the bound flow, or 0
        // without one. For d = 0.1 the radius is 0.05 and the area about 0.00785, so a flow of
        // 0.00785 gives a velocity of about 1.
        const double r = pipe->d() / 2;
        const double q = CieczPlyw() ? CieczPlyw()->GetQ() : 0;
        return pipe->CalcFormula(Re, pipe->d(), pipe->k(), DivideOrZero(q, std::numbers::pi * r * r));
    } catch (const std::exception&) {
        return 0;
    }
}

void TDodajFormulaElemForm::WykresClick()
{
    // Taken anew at each click, so pressing the button again after an edit fits the Y axis to the
    // pipe as it is now.
    LambdaFun->SetYRange(0, CurveLambda(kReFirst));
    // Must be visible before sizeHint is read below, because the layout leaves hidden widgets out
    // of it. expandedTo then only enlarges, so a window the user has already widened is not
    // shrunk.
    CharPanel->show();
    CharPanel->raise();
    // Wide enough for the data beside the chart, not only for the least of each.
    resize(size().expandedTo(sizeHint()));
    CharDiag->Repaint();
}
