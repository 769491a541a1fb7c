/*
 * Plots a task's duty points, with scales that follow its largest flow and head. Bind lets the
 * task set up HFun's drawing; RefreshView updates the points before it reads the maxima.
 */
#include "ZHRPolePracyForm.h"

#include "Diagram.h"
#include "DiagFunction.h"
#include "ZHRUi.h"
#include "ZHRZad.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr double kEmptyScale = 0.99;

// A maximum of 0 would give the axis no span; 0.99 stands in, and ZHRScaleTop makes it 1.0395.
double ScaleOf(double x) { return x > 0 ? x : kEmptyScale; }

} // namespace

TZHRPolePracyForm::TZHRPolePracyForm(QWidget* owner) : TVuxForm(owner)
{
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Pole pracy układu"));
    Diagram = new TDiagram(this);
    Diagram->setMinimumSize(420, 320);
    HFun = new TDiagFunction(&Items);
    HFun->SetDiagram(Diagram);
    HFun->SetColor(Qt::blue);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("H[m]"), this));
    layout->addWidget(Diagram, 1);
    layout->addWidget(new QLabel(QStringLiteral("Q[m3/h]"), this), 0, Qt::AlignRight);
    resize(520, 420);
}

void TZHRPolePracyForm::Bind(TZHRZad* task)
{
    task_ = task;
    task->CreateWorkFieldDrawer(HFun);
    RefreshView();
}

void TZHRPolePracyForm::RefreshView()
{
    // The QPointer turns null when the task is deleted, so a later refresh does nothing.
    if (!task_)
        return;
    task_->UpdateDutyPoints();
    Diagram->SetMinXR(0);
    Diagram->SetMaxXR(0);
    Diagram->AdjustMaxXR(ZHRScaleTop(ScaleOf(task_->MaxQ())));
    HFun->SetYRange(0, 0);
    HFun->AdjustMaxYR(ZHRScaleTop(ScaleOf(task_->MaxHead())));
    Diagram->Repaint();
}
