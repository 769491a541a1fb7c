/*
 * Lays out the starts chart, its variant boxes, a clipboard button and the pump's name, and
 * redraws the chart when a box changes or the tab is shown. The chart view holds no task of its
 * own: it asks a function for a spec built from the live task and the ticked variants. Refresh
 * picks the variant for the pump count, and Picture paints the same spec into an image.
 */
#include "HalvStartsTab.h"

#include "ChartExport.h"
#include "HalvSimulationTab.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "StartsChartView.h"
#include "StartsVariantBoxes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The position is the variant's index, shared with the check boxes and with TickOnly, so the order
// must not change on its own.
const char* const kCaptions[8] = {"1 pompa",        "1/2 pompy",           "1/3 pompy",      "2/2 pompy Vret",
                                  "2/2 pompy Vret+Vala", "2/3 pompy Vret2", "3/3 pompy Vret", "3/3 pompy Vret+Vala"};

} // namespace

THalvStartsTab::THalvStartsTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(QStringLiteral("Liczba włączeń w zależności od napływu ścieków"), page);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    // Boxes is created further down, so the view must not ask for its spec before the constructor
    // has set it. Without a live task the spec is empty.
    LiczbaWlaczenPaintBox = new TStartsChartView(
        [this]() -> TStartsChartSpec {
            if (!form_->HasLiveTask())
                return {};
            return TLiczbaWlaczenHalv::Spec(*form_->GetHalvZad(), Boxes->Variants());
        },
        page);
    row->addWidget(LiczbaWlaczenPaintBox, 1);
    auto* side = new QVBoxLayout;
    SBDoSchowka = new QPushButton(QStringLiteral("Do schowka"), page);
    SBDoSchowka->setObjectName(QStringLiteral("SBDoSchowka"));
    SBDoSchowka->setToolTip(QStringLiteral("Kopiuj do schowka"));
    SBDoSchowka->setFlat(true);
    side->addWidget(SBDoSchowka);
    QStringList captions;
    for (const char* caption : kCaptions)
        captions << QString::fromLatin1(caption);
    Boxes = new TStartsVariantBoxes(captions, TwinVariantHints(), page);
    // Only the one-pump variants are offered; the others stay unticked.
    for (int k = 3; k < 8; ++k)
        Boxes->CheckBoxWar[size_t(k)]->hide();
    side->addWidget(Boxes, 1);
    row->addLayout(side);
    layout->addLayout(row, 1);
    LiczbaWlaczenWybranaPompa = new QLabel(page);
    LiczbaWlaczenWybranaPompa->setObjectName(QStringLiteral("LiczbaWlaczenWybranaPompa"));
    layout->addWidget(LiczbaWlaczenWybranaPompa);
    connect(Boxes, &TStartsVariantBoxes::changed, this, &THalvStartsTab::UpdateStartsChart);
    connect(SBDoSchowka, &QPushButton::clicked, LiczbaWlaczenPaintBox, &TStartsChartView::CopyToClipboard);
}

// The index is one less than the pump count: 2 pumps tick index 1, "1/2 pompy". A count outside 1
// to 3 passes -1, which matches no variant.
void THalvStartsTab::Refresh()
{
    const int pumps = form_->GetHalvZad()->Li_Pomp;
    Boxes->TickOnly(pumps >= 1 && pumps <= 3 ? pumps - 1 : -1);
}

void THalvStartsTab::Show()
{
    if (!form_->HasLiveTask())
        return;
    // The name is copied from the simulation tab's status line, so that line has to be up to date
    // first. With no pump chosen the former text stays.
    if (form_->GetHalvZad()->GetSelectedPompa())
        LiczbaWlaczenWybranaPompa->setText(form_->Symulacja->StatusBar2->text());
    UpdateStartsChart();
}

// Takes the spec from the view on screen, so the picture follows the same task and ticks. The
// white fill comes first because the chart is painted over it.
QImage THalvStartsTab::Picture() const
{
    return ChartToImage(kStartsChartSize, [this](QPainter& p) {
        p.fillRect(QRect(QPoint(0, 0), kStartsChartSize), Qt::white);
        PaintStartsChart(p, LiczbaWlaczenPaintBox->Spec());
    });
}

void THalvStartsTab::UpdateStartsChart()
{
    LiczbaWlaczenPaintBox->UpdateChart();
}
