#pragma once
// The section sketch of a Sedv-family data tab: the tank picture with its
// height marks, the inflow, the level lines with their dimension chain, the
// pipes and the well or the collector, drawn on a 750 x 400 box and
// stretched over the widget. The warnings show where the frost depth or the
// level difference is too small.
#include <QImage>
#include <QWidget>
#include <functional>

struct TDataSketch {
    bool pelv = false;        // the Pelv sketch: its own bottom and first level line
    bool stal = false;        // a steel tank: a thinner bottom
    bool studnia = true;      // discharge into a well, else into a collector
    bool frostWarning = false;
    bool levelWarning = false;
    int dpi = 96;             // the Pelv coordinates follow the font's resolution
};

// The pictures the sketch stands on; a null picture is left out.
struct TDataSketchPictures {
    QImage pipes, well, collector, tank;
};

// The pictures' files: the pipes, well and collector under the maker key,
// the tank under its own key ("" for the program's pictures); no tank name
// keeps the tank picture shown.
struct TDataSketchFiles {
    QString key, pipes, tank, tankKey;
};

inline constexpr QSize kDataSketchSize{750, 400};
// Where the tank picture stands on the sketch.
inline constexpr QRect kSketchTankRect{100, 150, 150, 250};

void PaintDataSketch(QPainter& p, const TDataSketch& sketch, const TDataSketchPictures& pictures);

class TDataSketchBox : public QWidget {
    Q_OBJECT
public:
    explicit TDataSketchBox(QWidget* parent = nullptr);

    void SetSketch(const TDataSketch& sketch);
    // Loads the pictures whose names changed.
    void LoadPictures(const TDataSketchFiles& files);
    const TDataSketch& Sketch() const { return sketch_; }
    TDataSketchPictures Pictures;
    // A click on the tank picture.
    std::function<void()> OnTankClick;
    // The sketch's point under a point of the widget.
    QPointF ToSketch(const QPointF& widgetPoint) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QTransform Transform() const;

    TDataSketch sketch_;
    TDataSketchFiles files_;
};
