#pragma once
// The dimension and level lines of the Kvz data tab, drawn on a 750 x 400
// box under the tab's pictures and edits, which sit beside the lines they
// describe.
#include <QSize>
#include <QWidget>

struct TKvzSketch {
    bool studnia = true; // outlet into a well, else into a collector
    bool lewar = false;  // discharge over a siphon
    bool teren = true;   // outside a traffic path
    bool stal = false;   // steel tank on a foundation slab
    bool shallow = false; // discharge pipe above the frost depth
};

inline constexpr QSize kKvzSketchSize{750, 400};

void PaintKvzSketch(QPainter& p, const TKvzSketch& sketch);

class TKvzSketchBox : public QWidget {
    Q_OBJECT
public:
    explicit TKvzSketchBox(QWidget* parent = nullptr);

    void SetSketch(const TKvzSketch& sketch);
    const TKvzSketch& Sketch() const { return sketch_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TKvzSketch sketch_;
};
