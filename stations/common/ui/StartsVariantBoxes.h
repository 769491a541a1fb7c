#pragma once
// The check boxes beside a starts-per-hour chart: one per control variant
// in the colour of its curve, and the allowed-starts line. A right click
// on a variant lets the user give its curve another colour.
#include "StartsChart.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QColor;

// The hints of the eight variants the Halv and Dorv starts charts offer.
QStringList TwinVariantHints();

class TStartsVariantBoxes : public QWidget {
    Q_OBJECT
public:
    TStartsVariantBoxes(const QStringList& captions, const QStringList& hints, QWidget* parent = nullptr);

    TStartsVariants Variants() const;
    QColor Colour(int variant) const;
    // The variant's colour, its caption black on a light colour (blue and
    // green above 254 together) and white on a dark one.
    void SetColour(int variant, const QColor& colour);
    // Only the given variant and the allowed-starts line ticked.
    void TickOnly(int variant);

    std::array<QCheckBox*, 8> CheckBoxWar{};
    QCheckBox* CheckBoxMaxLWlaczen;
    // Asks for a colour from the current one; invalid when cancelled (tests answer here).
    std::function<QColor(const QColor&)> PickColour;

Q_SIGNALS:
    // A box was ticked or a colour changed: the chart follows.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QColor, 8> colours_;
};
