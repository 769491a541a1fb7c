/*
 * Holds the ticks and curve colours that decide what a starts chart draws. SetColour keeps
 * colours_ and the look of the box in step, and Variants copies ticks and colours into a new value
 * for the chart. Clicks and picked colours emit changed, but SetColour and TickOnly do not, so
 * code that calls them has to update the chart itself.
 */
#include "StartsVariantBoxes.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

QStringList TwinVariantHints()
{
    return {QStringLiteral("1 pompa, Hmin do Hmax"), QStringLiteral("1 pompa,  Hmin do Halarm"),
            QStringLiteral("1 z 2  pomp, Hmin do Hmax"), QStringLiteral("2 pompy, Hmin do Hmax"),
            QStringLiteral("2 pompy, Hmin do Halarm"), QStringLiteral("2 z 3 pomp, Hmin2 do Hmax2"),
            QStringLiteral("3 pompy, Hmin do Hmax"), QStringLiteral("2 pompy, Hmin do Halarm")};
}

TStartsVariantBoxes::TStartsVariantBoxes(const QStringList& captions, const QStringList& hints, QWidget* parent)
    : QWidget(parent), colours_(TStartsVariants().colors)
{
    auto* boxes = new QVBoxLayout(this);
    for (int k = 0; k < 8; ++k) {
        QCheckBox*& box = CheckBoxWar[size_t(k)];
        // value() gives an empty text past the end of the list, so fewer than eight captions or
        // hints do no harm.
        box = new QCheckBox(captions.value(k), this);
        box->setObjectName(QStringLiteral("CheckBoxWar%1").arg(k + 1));
        box->setToolTip(hints.value(k));
        box->setChecked(true);
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
        // The colour is already stored; the call is for the style sheet, and it needs the box to
        // be in CheckBoxWar by now.
        SetColour(k, colours_[size_t(k)]);
        boxes->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &TStartsVariantBoxes::changed);
    }
    CheckBoxMaxLWlaczen = new QCheckBox(QStringLiteral("Max liczba wlaczen"), this);
    CheckBoxMaxLWlaczen->setObjectName(QStringLiteral("CheckBoxMaxLWlaczen"));
    CheckBoxMaxLWlaczen->setChecked(true);
    CheckBoxMaxLWlaczen->setStyleSheet(QStringLiteral("background: aqua;"));
    connect(CheckBoxMaxLWlaczen, &QCheckBox::clicked, this, &TStartsVariantBoxes::changed);
    boxes->addWidget(CheckBoxMaxLWlaczen);
    boxes->addStretch();
}

TStartsVariants TStartsVariantBoxes::Variants() const
{
    TStartsVariants v;
    for (size_t k = 0; k < 8; ++k)
        v.on[k] = CheckBoxWar[k]->isChecked();
    v.colors = colours_;
    v.maxOn = CheckBoxMaxLWlaczen->isChecked();
    return v;
}

QColor TStartsVariantBoxes::Colour(int variant) const
{
    return colours_[size_t(variant)];
}

void TStartsVariantBoxes::SetColour(int variant, const QColor& colour)
{
    colours_[size_t(variant)] = colour;
    // Red does not count: pure red sums to 0 and gets white text, pure green sums to 255 and gets
    // black.
    const bool light = colour.blue() + colour.green() > 254;
    CheckBoxWar[size_t(variant)]->setStyleSheet(
        QStringLiteral("QCheckBox { background: %1; color: %2; }").arg(colour.name(), light ? "black" : "white"));
}

void TStartsVariantBoxes::TickOnly(int variant)
{
    for (size_t k = 0; k < 8; ++k)
        CheckBoxWar[k]->setChecked(int(k) == variant);
    CheckBoxMaxLWlaczen->setChecked(true);
}

bool TStartsVariantBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first, so only a mouse event is cast. Other events, left clicks included,
    // pass on to the box.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
        return false;
    for (int k = 0; k < 8; ++k) {
        if (watched != CheckBoxWar[size_t(k)])
            continue;
        const QColor chosen = PickColour ? PickColour(Colour(k))
                                         : QColorDialog::getColor(Colour(k), this, QString(),
                                                                  QColorDialog::DontUseNativeDialog);
        if (chosen.isValid()) {
            SetColour(k, chosen);
            Q_EMIT changed();
        }
        // The right press is consumed even when the choice was cancelled.
        return true;
    }
    return false;
}
