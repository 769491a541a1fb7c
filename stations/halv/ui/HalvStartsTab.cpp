#include "HalvStartsTab.h"

#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const char* const kCaptions[8] = {"1 pompa",         "1/2 pompy",           "1/3 pompy",       "2/2 pompy Vret",
                                  "2/2 pompy Vret+Vala", "2/3 pompy Vret2", "3/3 pompy Vret", "3/3 pompy Vret+Vala"};

// Paints the chart picture stretched over the box.
class TChartBox : public QWidget {
public:
    TChartBox(std::function<QImage()> picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture))
    {
        setObjectName(QStringLiteral("LiczbaWlaczenPaintBox"));
        setMinimumSize(320, 240);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(rect(), picture_());
    }

private:
    std::function<QImage()> picture_;
};

} // namespace

THalvStartsTab::THalvStartsTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QHBoxLayout(page);
    auto* boxes = new QVBoxLayout;
    const TLiczbaWlaczenHalv::TVariants defaults;
    for (int k = 0; k < 8; ++k) {
        CheckBoxWar[k] = new QCheckBox(QString::fromLatin1(kCaptions[k]), page);
        CheckBoxWar[k]->setObjectName(QStringLiteral("CheckBoxWar%1").arg(k + 1));
        CheckBoxWar[k]->setChecked(true);
        CheckBoxWar[k]->setStyleSheet(QStringLiteral("color: %1;").arg(defaults.colors[size_t(k)].name()));
        boxes->addWidget(CheckBoxWar[k]);
        connect(CheckBoxWar[k], &QCheckBox::clicked, this, [this] { UpdateStartsChart(); });
    }
    CheckBoxMaxLWlaczen = new QCheckBox(QStringLiteral("Max liczba wlaczen"), page);
    CheckBoxMaxLWlaczen->setChecked(true);
    CheckBoxMaxLWlaczen->setStyleSheet(QStringLiteral("background: aqua;"));
    connect(CheckBoxMaxLWlaczen, &QCheckBox::clicked, this, [this] { UpdateStartsChart(); });
    boxes->addWidget(CheckBoxMaxLWlaczen);
    boxes->addStretch();
    layout->addLayout(boxes);
    LiczbaWlaczenPaintBox = new TChartBox([this] { return Picture(); }, page);
    layout->addWidget(LiczbaWlaczenPaintBox, 1);
}

TLiczbaWlaczenHalv::TVariants THalvStartsTab::Variants() const
{
    TLiczbaWlaczenHalv::TVariants v;
    for (int k = 0; k < 8; ++k)
        v.on[size_t(k)] = CheckBoxWar[k]->isChecked();
    v.maxOn = CheckBoxMaxLWlaczen->isChecked();
    return v;
}

QImage THalvStartsTab::Picture() const
{
    QImage img(kStartsChartSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (!form_->HasLiveTask())
        return img;
    QPainter p(&img);
    PaintStartsChart(p, TLiczbaWlaczenHalv::Spec(*form_->GetHalvZad(), Variants()));
    return img;
}

void THalvStartsTab::UpdateStartsChart()
{
    LiczbaWlaczenPaintBox->update();
}
