/*
 * Ties a pipe of the scheme to the pipeline that computes its losses. A pipeline reaches the pipe
 * through Adopt, which moves it to the pipe's owner and lets SetUp name it and give it the task's
 * liquid and flow.
 */
#include "PPZRura.h"

#include "ClassRegistry.h"
#include "PPZ_HalvZad.h"
#include "SchemaLabels.h"

namespace {
const TClassRegistration<TPPZRura> registerPPZRura;
} // namespace

TPPZRura::TPPZRura(TComponent* AOwner) : TZadComponent(AOwner) {}

void TPPZRura::SetNazwa(const QString& value)
{
    nazwa_ = value;
    if (kop_)
        kop_->SetName(QStringLiteral("Kop") + Name());
}

TKopZad* TPPZRura::GetKop()
{
    if (!kop_)
        Adopt(new TKopZad(Owner()));
    return kop_;
}

bool TPPZRura::ShowKop(const std::function<bool(TKopZad&)>& show)
{
    return LookAtPipeline(
        kop_, [this](TKopZad& kop) { SetUp(kop); }, show, [this](TKopZad* kop) { Adopt(kop); });
}

void TPPZRura::SetKop(TKopZad* value)
{
    if (value == kop_)
        return;
    delete kop_;  // its removal clears kop_ (Notification)
    kop_ = nullptr;
    if (value)
        Adopt(value);
}

void TPPZRura::Adopt(TKopZad* kop)
{
    // The pipeline gets the same owner as the pipe, so it is not freed with the pipe itself.
    if (Owner() && kop->Owner() != Owner())
        Owner()->InsertComponent(kop);
    kop_ = kop;
    SetUp(*kop);
}

void TPPZRura::SetUp(TKopZad& kop)
{
    kop.SetName(QStringLiteral("Kop") + Name());
    kop.SetFreeWithForm(false);
    // The liquid comes from the task through Bind, so it is neither edited nor stored with the
    // pipeline.
    kop.SetEdycjaCieczy(false);
    kop.SetCieczStored(false);
    kop.SetCieczRodzStored(false);
    Bind(kop);
}

void TPPZRura::BindKop()
{
    if (kop_)
        Bind(*kop_);
}

void TPPZRura::Bind(TKopZad& kop)
{
    TPPZ_HalvZad* task = HalvZadOf(this);
    // A pipe outside a task, or a task without a liquid yet, leaves the pipeline unchanged.
    if (!task || !task->GetCieczPlyw())
        return;
    kop.SetCiecz(task->GetCieczPlyw());
    kop.BeginUpdate();
    // The task's flow is per hour and the pipeline's per second: 36 m3/h becomes 0.01 m3/s.
    kop.SetQ(task->GetQw() / 3600);
    kop.EndUpdate();
}

void TPPZRura::CopyKopFrom(TKopZad* source)
{
    TKopZad* copy = source->Copy();  // raises before anything is freed
    SetKop(copy);
}

double TPPZRura::LossAt(double q)
{
    // A pipe that has no pipeline yet loses nothing; asking makes none.
    return kop_ ? kop_->dHAtQ(q) : 0;
}

void TPPZRura::Notification(TComponent* component, TOperation operation)
{
    TZadComponent::Notification(component, operation);
    if (operation == opRemove && component == kop_)
        kop_ = nullptr;
}

void TPPZRura::Draw(QPainter& painter, TSchemaLabels& labels, const QPoint& a, const QPoint& b,
                    const QString& label) const
{
    TSchemaPenScope scope(painter);
    painter.setPen(SchemaPen(Selected));
    painter.drawLine(a, b);
    // The label stands a quarter of the way down: from (100, 40) to (100, 200) it goes to (112,
    // 65).
    labels.AddPipe(a, b, {a.x() + 12, a.y() + qRound((b.y() - a.y()) / 4.0) - 15}, label);
}
