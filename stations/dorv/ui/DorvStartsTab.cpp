/*
 * Lays out the starts chart, its variant boxes, the clipboard button and a line naming the pump.
 * The chart view gets a lambda rather than data: it builds the specification from the form's task
 * and the ticked boxes, so a redraw uses their current state. A change of the boxes leads to
 * UpdateStartsChart, while Refresh sets the tick that suits the task's pump count.
 */
#include "DorvStartsTab.h"

#include "PPS_DorvZad.h"
#include "pump/Pompa.h"
#include "StartsChartView.h"
#include "StartsVariantBoxes.h"
#include "WQ_Dane.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The variant ticked for one, two and three pumps: "1 pompa Vret", "1/2 pompa Vret2", "2/3 pompy Vret2".
constexpr int kVariantOfPumps[3] = {0, 2, 5};

} // namespace

TDorvStartsTab::TDorvStartsTab(TDaneDorvent* form) : QWidget(form), form_(form)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Liczba włączeń w zależności od napływu ścieków"), this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    // The lambda reads Boxes, which is assigned only further down, so it must not run before then.
    // Without a live task it returns an empty specification.
    LiczbaWlaczenPaintBox = new TStartsChartView(
        [this]() -> TStartsChartSpec {
            if (!form_->HasLiveTask())
                return {};
            return TLiczbaWlaczen::Spec(*form_->Task(), Variants());
        },
        this);
    LiczbaWlaczenPaintBox->setObjectName(QStringLiteral("LiczbaWlaczenPaintBox"));
    row->addWidget(LiczbaWlaczenPaintBox, 1);
    auto* side = new QVBoxLayout;
    Boxes = new TStartsVariantBoxes(TLiczbaWlaczen::VariantCaptions(), TwinVariantHints(), this);
    // "Vret+Vala" variants are not offered.
    for (int k : {1, 4, 7})
        Boxes->CheckBoxWar[size_t(k)]->hide();
    side->addWidget(Boxes, 1);
    SBDoSchowka = new QPushButton(QStringLiteral("Do schowka"), this);
    SBDoSchowka->setObjectName(QStringLiteral("SBDoSchowka"));
    SBDoSchowka->setToolTip(QStringLiteral("Kopiuj do schowka"));
    side->addWidget(SBDoSchowka);
    row->addLayout(side);
    layout->addLayout(row, 1);
    LiczbaWlaczenWybranaPompa = new QLabel(this);
    LiczbaWlaczenWybranaPompa->setObjectName(QStringLiteral("LiczbaWlaczenWybranaPompa"));
    layout->addWidget(LiczbaWlaczenWybranaPompa);
    connect(Boxes, &TStartsVariantBoxes::changed, this, &TDorvStartsTab::UpdateStartsChart);
    connect(SBDoSchowka, &QPushButton::clicked, LiczbaWlaczenPaintBox, &TStartsChartView::CopyToClipboard);
}

void TDorvStartsTab::Refresh()
{
    const int pumps = form_->Task()->Li_Pomp;
    // Two pumps read kVariantOfPumps[1] and tick variant 2. A count outside 1 to 3 would overrun
    // the table, so -1, the index of no variant, is passed instead.
    Boxes->TickOnly(pumps >= 1 && pumps <= 3 ? kVariantOfPumps[pumps - 1] : -1);
}

TLiczbaWlaczen::TVariants TDorvStartsTab::Variants() const
{
    return Boxes->Variants();
}

void TDorvStartsTab::UpdateStartsChart()
{
    // An empty status leaves the previous text in place.
    if (const QString pump = form_->PumpStatusText(); !pump.isEmpty())
        LiczbaWlaczenWybranaPompa->setText(pump);
    LiczbaWlaczenPaintBox->UpdateChart();
}
