/*
 * Paints a tank section from fixed coordinates laid out for 96 dpi. PaintDataSketch puts the
 * pictures down first and the marks, inflow arrow, level lines and warnings over them, passing one
 * TSketchPen along to scale the coordinates. TDataSketchBox keeps the sketch and its pictures and
 * fits the painting to the widget through Transform; ToSketch runs the same transform backwards,
 * so a click can be tested against the tank picture. SetSketch and LoadPictures ask for the
 * repaint themselves.
 */
#include "DataSketch.h"

#include "StationRoutines.h"
#include "XanTools.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

struct TLine {
    int x1, y1, x2, y2;
};

// Sketch coordinates to device pixels: the Pelv sketch scales by the
// font's resolution, the Sedv one is drawn as it stands.
class TSketchPen {
public:
    TSketchPen(QPainter& p, const TDataSketch& s) : p_(p), dpi_(s.pelv ? s.dpi : 96) {}

    // Scales from 96 dpi and rounds to the nearest pixel, the 48 being half the divisor: at 120
    // dpi 2 gives (240 + 48) / 96 = 3. At 96 dpi every coordinate used here comes back unchanged.
    int S(int v) const { return (v * dpi_ + 48) / 96; }
    void Lines(std::initializer_list<TLine> lines)
    {
        for (const TLine& l : lines)
            p_.drawLine(S(l.x1), S(l.y1), S(l.x2), S(l.y2));
    }
    void Up(int x, int y) { DrawArrowHeadUp(p_, S(x), S(y)); }
    void Down(int x, int y) { DrawArrowHeadDown(p_, S(x), S(y)); }
    void Left(int x, int y) { DrawArrowLeft(p_, S(x), S(y)); }
    // A vertical dimension between two heads.
    void Dimension(int x, int top, int bottom)
    {
        Lines({{x, top, x, bottom}});
        Up(x, top);
        Down(x, bottom);
    }
    QPainter& Painter() { return p_; }

private:
    QPainter& p_;
    int dpi_;
};

void PaintPictures(TSketchPen& d, const TDataSketch& s, const TDataSketchPictures& pictures)
{
    // A QRect's right and bottom are its last pixels, not one past them, so scaling the two
    // corners as points gives r itself back at 96 dpi.
    const auto put = [&d](const QImage& img, const QRect& r) {
        if (!img.isNull())
            d.Painter().drawImage(QRect(QPoint(d.S(r.left()), d.S(r.top())), QPoint(d.S(r.right()), d.S(r.bottom()))),
                                  img);
    };
    put(pictures.pipes, QRect(250, 150, 350, 110));
    put(s.studnia ? pictures.well : pictures.collector, QRect(600, 150, 140, 230));
    put(pictures.tank, kSketchTankRect);
}

void PaintBottom(TSketchPen& d, const TDataSketch& s)
{
    if (!s.pelv) {
        const int b = s.stal ? 381 : 388;
        d.Lines({{2, b, 100, b}, {10, 164, 10, b}});
        d.Down(10, b);
        return;
    }
    // The Pelv bottom also gets a thickness mark between 381 and b. Its heads are swapped against
    // those of Dimension: the down head sits on the upper line, the up head on the lower one.
    const int b = s.stal ? 384 : 392;
    d.Lines({{2, b, 100, b}, {10, 164, 10, b}, {90, 381, 110, 381}, {95, 371, 95, b + 10}, {95, 371, 85, 371}});
    d.Down(10, b);
    d.Up(95, b);
    d.Down(95, 381);
}

void PaintTankMarks(TSketchPen& d, const TDataSketch& s)
{
    d.Lines({{5, 164, 100, 164}});
    PaintBottom(d, s);
    d.Up(10, 164);
    d.Lines({{10, 207, 15, 207}});
    d.Left(285, 175);
    d.Lines({{90, 286, 110, 286}, {90, 274, 110, 274}, {95, 264, 95, 319}, {95, 319, 85, 319}});
    d.Up(95, 286);
    d.Down(95, 274);
    d.Lines({{90, 176, 100, 176}, {95, 150, 95, 185}, {90, 150, 95, 150}});
    d.Up(95, 176);
    d.Down(95, 164);
}

void PaintInflowArrow(TSketchPen& d)
{
    QPainter& p = d.Painter();
    const QColor blue(0, 0, 255);
    // The blue pen and brush must not outlast the arrow: PaintLevels and the painters after it set
    // no colours and count on the black ones from PaintDataSketch.
    p.save();
    p.setPen(QPen(blue, 2));
    d.Lines({{50, 280, 80, 280}});
    p.setBrush(blue);
    const QPoint tip[] = {{d.S(80), d.S(280)}, {d.S(70), d.S(283)}, {d.S(70), d.S(277)}};
    p.drawPolygon(tip, 3);
    p.restore();
}

void PaintLevels(TSketchPen& d, const TDataSketch& s)
{
    const int first = s.pelv ? 226 : 246;
    d.Lines({{330, first, 410, first}, {220, 286, 410, 286}, {220, 307, 410, 307}, {220, 330, 410, 330},
             {220, 358, 740, 358}, {220, 381, 410, 381}});
    for (int y : {first, 286, 307, 330, 358, 381})
        d.Left(405, y);
    d.Lines({{375, 286, 375, 381}});
    for (int y : {286, 307, 330, 358})
        d.Up(375, y);
    for (int y : {307, 330, 358, 381})
        d.Down(375, y);
}

void PaintOutlet(TSketchPen& d)
{
    d.Lines({{670, 165, 740, 165}});
    d.Left(690, 165);
    d.Dimension(735, 165, 358);
    d.Lines({{730, 259, 735, 259}});
}

void PaintWarnings(TSketchPen& d, const TDataSketch& s)
{
    if (s.frostWarning)
        d.Dimension(265, 176, s.pelv ? 220 : 240);
    // The top is the first level line of PaintLevels, 226 or 246; the two places must change
    // together.
    if (s.levelWarning)
        d.Dimension(390, s.pelv ? 226 : 246, 307);
}

} // namespace

void PaintDataSketch(QPainter& p, const TDataSketch& sketch, const TDataSketchPictures& pictures)
{
    TSketchPen d(p, sketch);
    PaintPictures(d, sketch, pictures);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    PaintTankMarks(d, sketch);
    PaintInflowArrow(d);
    PaintLevels(d, sketch);
    PaintOutlet(d);
    PaintWarnings(d, sketch);
}

TDataSketchBox::TDataSketchBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TloDaneKvz"));
    setMinimumSize(kDataSketchSize / 2);
}

void TDataSketchBox::SetSketch(const TDataSketch& sketch)
{
    sketch_ = sketch;
    update();
}

void TDataSketchBox::LoadPictures(const TDataSketchFiles& files)
{
    // The three pictures under the maker key load as one group: a new pipes name alone reloads the
    // well and the collector too.
    if (files.key != files_.key || files.pipes != files_.pipes) {
        Pictures.pipes = QImage(GetProducerImgPath(files.pipes, files.key));
        Pictures.well = QImage(GetProducerImgPath(QStringLiteral("SedvStuTlo.bmp"), files.key));
        Pictures.collector = QImage(GetProducerImgPath(QStringLiteral("SedvKolTlo.bmp"), files.key));
    }
    if (!files.tank.isEmpty() && (files.tank != files_.tank || files.tankKey != files_.tankKey))
        Pictures.tank = QImage(GetProducerImgPath(files.tank, files.tankKey));
    const QString tank = files.tank.isEmpty() ? files_.tank : files.tank;
    files_ = files;
    files_.tank = tank;
    update();
}

QTransform TDataSketchBox::Transform() const
{
    // The whole sketch stays in sight, its proportions kept.
    const QSizeF size = QSizeF(kDataSketchSize) * (sketch_.pelv ? sketch_.dpi / 96.0 : 1.0);
    // The smaller ratio wins, so a 1500 x 400 widget gives min(2, 1) = 1 and leaves its right half
    // empty. A Pelv sketch at 120 dpi measures 937.5 x 500, so a 750 x 400 widget scales it by
    // 0.8, which cancels the enlargement made by TSketchPen.
    const double k = std::min(width() / size.width(), height() / size.height());
    return QTransform::fromScale(k, k);
}

QPointF TDataSketchBox::ToSketch(const QPointF& widgetPoint) const
{
    return Transform().inverted().map(widgetPoint);
}

void TDataSketchBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setTransform(Transform());
    PaintDataSketch(p, sketch_, Pictures);
}

void TDataSketchBox::mousePressEvent(QMouseEvent* e)
{
    const double f = sketch_.pelv ? sketch_.dpi / 96.0 : 1.0;
    // ToSketch answers in painted coordinates, after the pen's scaling, so the tank's rectangle
    // needs the same factor before the two can be compared.
    const QRectF tank(QPointF(kSketchTankRect.topLeft()) * f, QSizeF(kSketchTankRect.size()) * f);
    if (OnTankClick && tank.contains(ToSketch(e->position())))
        OnTankClick();
}
