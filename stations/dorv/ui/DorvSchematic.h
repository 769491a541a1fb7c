#pragma once
// The station schematic behind the Dorv data tab's edits: terrain and
// cover, the tank's bottom, the inflow, the levels from the discharge axis
// down to the bottom with their dimension arrows, the geometric head up to
// the outlet, a siphon and a pressure collector when the station has them.
#include <QRect>
#include <QWidget>

class TPPS_DorvZad;

struct TDorvSchematicKind {
    bool teren = true;       // non-traffic construction
    bool ringsOrPol = false; // a "Bet" or "Pol" tank, with its bottom slab
    bool lewar = false;
    bool studnia = true;
    QRect panel; // the required duty's panel: no line runs behind its captions
};

class TDorvSchematic : public QWidget {
public:
    explicit TDorvSchematic(QWidget* parent);

    // Repaints for the task's construction, tank, discharge and receiver.
    void SetKind(const TDorvSchematicKind& kind);

    static void Paint(QPainter& p, const TDorvSchematicKind& kind);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TDorvSchematicKind kind_;
    bool shown_ = false;
};
