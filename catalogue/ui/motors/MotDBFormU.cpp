/*
 * Keeps a motor card in step with the cursor of a query shown in a grid. SetQuery hooks the
 * query's AfterScroll, and each scroll closes the old card, runs the handler that was there before
 * and builds a new card. The hook captures this form, so it has to be taken off before the form
 * goes.
 */
#include "motors/MotDBFormU.h"

#include "DataSource.h"
#include "DbgEx.h"
#include "motors/MotorElektr.h"
#include "motors/MotorFormU.h"
#include "Query.h"
#include "ZX_Ctrls.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The hourglass for a scope, restored also when the scope is left by an exception.
struct TWaitScope {
    TWaitScope() { BeginWaitCursor(); }
    ~TWaitScope() { EndWaitCursor(); }
};

} // namespace

TMotDBForm::TMotDBForm(QWidget* parent) : TVuxForm(parent)
{
    resize(846, 552);
    DBGrid = new TDBGridEx(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->setMaximumWidth(260);
    DockPanel = new QWidget(this);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    (new QVBoxLayout(DockPanel))->setContentsMargins(0, 0, 0, 0);
    source_ = new TDataSource;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid);
    layout->addWidget(DockPanel, 1);
}

TMotDBForm::~TMotDBForm()
{
    // Gives the query its earlier handler back while the form is still whole.
    SetQuery(nullptr);
    CloseCard();
    DBGrid->SetDataSource(nullptr);
    delete source_;
}

TMotorForm* TMotDBForm::Card() const { return card_; }

void TMotDBForm::SetQuery(TQuery* query)
{
    // The QPointer is null if the query has been destroyed, and there is then no handler to
    // restore.
    if (query_)
        query_->AfterScroll = previousScroll_;
    query_ = query;
    previousScroll_ = nullptr;
    source_->SetDataSet(query);
    DBGrid->SetDataSource(query ? source_ : nullptr);
    if (!query)
        return;
    DBGrid->SetColumns({{QStringLiteral("NAZWA"), QString(), 109}, {QStringLiteral("M_PZN"), QStringLiteral("P zn"), 44},
                        {QStringLiteral("M_NZN"), QStringLiteral("N zn"), 44}});
    // Saved before it is replaced, so OnQueryScroll can pass the event on.
    previousScroll_ = query->AfterScroll;
    query->AfterScroll = [this](TDataSet* dataSet) { OnQueryScroll(dataSet); };
    // Shows the first card without waiting for the cursor to move.
    OnQueryScroll(query);
}

void TMotDBForm::OnQueryScroll(TDataSet* dataSet)
{
    TWaitScope wait;
    CloseCard();
    if (previousScroll_)
        previousScroll_(dataSet);
    ShowCard();
}

void TMotDBForm::CloseCard()
{
    if (!card_)
        return;
    // Read before the card is deleted, so ShowCard can open the next one on the same tab.
    pageIndex_ = card_->Zakladki->currentIndex();
    card_->close();
    delete card_;
}

void TMotDBForm::ShowCard()
{
    // A closed or empty query leaves the panel without a card.
    if (!query_ || !query_->Active() || query_->IsEmpty())
        return;
    TMotorElektr* motor = CreateMotor(query_, producent_);
    if (!motor)
        return;
    // Holds the motor across SetMotor; after Release the card must have a reference of its own.
    motor->AddRef();
    auto* card = new TMotorForm(DockPanel);
    card->setWindowFlags(Qt::Widget);
    card->SetMotor(motor);
    motor->Release();
    setWindowTitle(card->windowTitle());
    DockPanel->layout()->addWidget(card);
    card->Zakladki->setCurrentIndex(pageIndex_);
    card->show();
    card_ = card;
}
