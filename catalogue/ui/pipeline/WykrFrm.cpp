/*
 * Shows a loss curve in a dialog and keeps a marker, a slider and a number field on the same flow.
 * The slider and the field both report to SetQ, which moves the marker, updates the controls that
 * did not start the change and passes the curve's value to SetH. The opener gives the curve its
 * OnValue and the chart its ranges before the first SetQ, since both the head and the slider
 * position are derived from them.
 */
#include "pipeline/WykrFrm.h"

#include "overlays/PntDiagFun.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "NumberEdit.h"
#include "pipeline/PipelineUi.h"
#include "SysUtils.h"
#include "WholeText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>

TDiagForm::TDiagForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Wykres oporu"));
    Diag = MakeDiagram(this, QStringLiteral("Diag"), 5, 5);
    DiagFunctionH = AddCurve(&items_, Diag, Qt::darkGreen);
    DiagFunPPracy = AddCurve(&items_, Diag, Qt::red);
    DiagFunPPracy->SetFunScale(DiagFunctionH);
    Marker = new TPntDiagFun(&items_);
    DiagFunPPracy->SetDrawer(Marker);
    DiagDescrQ = AddLabel(&items_, Diag, QStringLiteral("Q [m3/h]"), 85, 4);
    DiagDescrH = AddLabel(&items_, Diag, QStringLiteral("H [m]"), 2, 95);
    DiagDescrTitle = AddLabel(&items_, Diag, QStringLiteral("Wykres strat"), 45, 98);

    QLab = new QLabel(QStringLiteral("&Q ="), this);
    auto* qEdit = NumberEdit(this, QStringLiteral("QEd"));
    QEd = qEdit;
    // a flow beyond the chart's end could be neither marked nor slid to
    SetNumberField(QEd, [this] { return TNumberField{QStringLiteral("Q [m3/h]"), 0, Diag->GetMaxXR()}; });
    QLab->setBuddy(QEd);
    qEdit->OnAccept = [this](QObject*, bool&) { QEdEnter(); };
    HLab = new QLabel(QStringLiteral("H ="), this);
    HValLab = new QLabel(this);
    HValLab->setObjectName(QStringLiteral("HValLab"));
    Suwak = new QSlider(Qt::Horizontal, this);
    Suwak->setObjectName(QStringLiteral("Suwak"));
    Suwak->setRange(0, 100);
    Suwak->setPageStep(10);
    connect(Suwak, &QSlider::valueChanged, this, [this](int position) { SuwakChange(position); });
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setAutoDefault(false); // Enter in "Q =" sets the flow, only OK closes
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 460);
}

double TDiagForm::Q() const
{
    return Marker->X;
}

void TDiagForm::SetQ(double X, TSource Source)
{
    Marker->SetX(X);
    const double span = Diag->GetMaxXR() - Diag->GetMinXR();
    if (Source != fromSlider && span > 0) {
        // Without the block the slider would call back with its rounded position: on a 0 to 30
        // axis a flow of 10 gives position 33, which would return as 9.9.
        const QSignalBlocker block(Suwak);
        Suwak->setValue(int(std::lround(100 * (X - Diag->GetMinXR()) / span)));
    }
    if (Source != fromEdit)
        ShowNumber(QEd, X, FormatFloat(QStringLiteral("0.00"), X));
    SetH(DiagFunctionH->GetValue(X));
    Diag->Repaint();
}

void TDiagForm::SetH(double H)
{
    Marker->SetY(H);
    HValLab->setText(FormatFloat(QStringLiteral("0.00"), H));
    // A longer head text may need a wider column, so the layout is done again with each new value.
    PlaceControls();
}

void TDiagForm::SuwakChange(int position)
{
    SetQ(Diag->GetMinXR() + (Diag->GetMaxXR() - Diag->GetMinXR()) * position / 100, fromSlider);
}

void TDiagForm::QEdEnter()
{
    double q = 0;
    // A rejected entry leaves the marker, the slider and the head as they were.
    if (AcceptNumberEdit(QEd, q))
        SetQ(q, fromEdit);
}

void TDiagForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    PlaceControls();
}

void TDiagForm::PlaceControls()
{
    // the column right of the diagram is as wide as the head it shows needs
    const int value = std::max({70, HValLab->sizeHint().width(), EditWidthFor(QEd, QEd->text())});
    // A widest text of 90 pixels gives a column of 25 + 90 + 5 = 120; at the minimum of 70 the
    // column stays 100.
    const int column = std::max(100, 25 + value + 5);
    Diag->setGeometry(0, 0, qMax(0, width() - column), qMax(0, height() - 40));
    OKBtn->move(Diag->width() + 10, 10);
    // the grid's edges are per cent of the diagram's width
    const int gridLeft = int(Diag->width() * Diag->GetGridLeft() / 100);
    const int gridRight = int(Diag->width() * Diag->GetGridRight() / 100);
    // The slider reaches 15 pixels past the grid on both sides: a grid from 50 to 450 gives x = 35
    // and a width of 430.
    Suwak->setGeometry(gridLeft - 15, Diag->height() + 8, gridRight - gridLeft + 30, 24);
    QLab->move(Diag->width(), Diag->height() - 70);
    QEd->setGeometry(QLab->x() + 25, QLab->y(), value, 22);
    HLab->move(QLab->x(), QLab->y() + 30);
    HValLab->setGeometry(QEd->x(), HLab->y(), value, 22);
}
