#include "DorvStartsTab.h"

#include "PPS_DorvZad.h"
#include "StartsChartView.h"
#include "WQ_Dane.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TDorvStartsTab::TDorvStartsTab(TDaneDorvent* form) : QWidget(form), form_(form)
{
    auto* layout = new QHBoxLayout(this);
    auto* boxes = new QVBoxLayout;
    const TLiczbaWlaczen::TVariants defaults;
    const QStringList captions = TLiczbaWlaczen::VariantCaptions();
    for (int k = 0; k < 8; ++k) {
        CheckBoxWar[size_t(k)] = new QCheckBox(captions[k], this);
        CheckBoxWar[size_t(k)]->setObjectName(QStringLiteral("CheckBoxWar%1").arg(k + 1));
        CheckBoxWar[size_t(k)]->setChecked(true);
        CheckBoxWar[size_t(k)]->setStyleSheet(QStringLiteral("color: %1;").arg(defaults.colors[size_t(k)].name()));
        boxes->addWidget(CheckBoxWar[size_t(k)]);
        connect(CheckBoxWar[size_t(k)], &QCheckBox::clicked, this, &TDorvStartsTab::UpdateStartsChart);
    }
    CheckBoxMaxLWlaczen = new QCheckBox(QStringLiteral("Max liczba wlaczen"), this);
    CheckBoxMaxLWlaczen->setChecked(true);
    CheckBoxMaxLWlaczen->setStyleSheet(QStringLiteral("background: aqua;"));
    connect(CheckBoxMaxLWlaczen, &QCheckBox::clicked, this, &TDorvStartsTab::UpdateStartsChart);
    boxes->addWidget(CheckBoxMaxLWlaczen);
    boxes->addStretch();
    layout->addLayout(boxes);
    LiczbaWlaczenPaintBox = new TStartsChartView(
        [this]() -> TStartsChartSpec {
            if (!form_->HasLiveTask())
                return {};
            return TLiczbaWlaczen::Spec(*form_->Task(), Variants());
        },
        this);
    LiczbaWlaczenPaintBox->setObjectName(QStringLiteral("LiczbaWlaczenPaintBox"));
    layout->addWidget(LiczbaWlaczenPaintBox, 1);
}

TLiczbaWlaczen::TVariants TDorvStartsTab::Variants() const
{
    TLiczbaWlaczen::TVariants v;
    for (int k = 0; k < 8; ++k)
        v.on[size_t(k)] = CheckBoxWar[size_t(k)]->isChecked();
    v.maxOn = CheckBoxMaxLWlaczen->isChecked();
    return v;
}

void TDorvStartsTab::UpdateStartsChart()
{
    LiczbaWlaczenPaintBox->UpdateChart();
}
