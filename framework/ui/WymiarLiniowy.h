/*
 * Declares a widget whose geometry is kept apart from its painting: Shapes returns the symbol as
 * plain lines and polygons, and PaintTo draws that result. Orientation and side work as a pair,
 * since a side that doesn't suit the orientation leaves out the dimension line and its heads.
 */
#pragma once
// Dimension symbol of the scheme forms: two extension lines and, on the
// chosen side, a dimension line with an arrow head at each end.
#include <QColor>
#include <QLine>
#include <QPen>
#include <QPolygon>
#include <QVector>
#include <QWidget>

class QPainter;

// The lines and arrow heads of the symbol for a given size and settings.
struct TWymiarShapes {
    // The two extension lines come first, then the dimension line if the side suits the
    // orientation.
    QVector<QLine> Lines;
    // Two heads, or none when there is no dimension line.
    QVector<QPolygon> Heads;
};

class TWymiarLiniowy : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QPen Pen READ Pen WRITE SetPen)
    Q_PROPERTY(int SzerokoscGrotu READ SzerokoscGrotu WRITE SetSzerokoscGrotu)
    Q_PROPERTY(int DlugoscGrotu READ DlugoscGrotu WRITE SetDlugoscGrotu)
    Q_PROPERTY(TWymiarOrientacja Orientacja READ Orientacja WRITE SetOrientacja)
    Q_PROPERTY(TWymiarStrona WymiarStrona READ WymiarStrona WRITE SetWymiarStrona)
    Q_PROPERTY(int OdlegloscLiniiWymiarowej READ OdlegloscLiniiWymiarowej WRITE
                   SetOdlegloscLiniiWymiarowej)
    Q_CLASSINFO("default:Orientacja", "wymPoziomy")
    Q_CLASSINFO("default:WymiarStrona", "wymLewo")

public:
    // Names the direction of the extension lines; the dimension line runs across them, so
    // wymPoziomy gives an upright one.
    enum TWymiarOrientacja { wymPionowy, wymPoziomy };
    Q_ENUM(TWymiarOrientacja)
    enum TWymiarStrona { wymGora, wymDol, wymLewo, wymPrawo };
    // wymLewo and wymPrawo go with wymPoziomy, wymGora and wymDol with wymPionowy.
    Q_ENUM(TWymiarStrona)

    explicit TWymiarLiniowy(QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    void SetColor(const QColor& value);
    const QPen& Pen() const { return pen_; }
    void SetPen(const QPen& value);
    int SzerokoscGrotu() const { return szerokoscGrotu_; }
    void SetSzerokoscGrotu(int value);
    int DlugoscGrotu() const { return dlugoscGrotu_; }
    void SetDlugoscGrotu(int value);
    TWymiarOrientacja Orientacja() const { return orientacja_; }
    void SetOrientacja(TWymiarOrientacja value);
    TWymiarStrona WymiarStrona() const { return strona_; }
    void SetWymiarStrona(TWymiarStrona value);
    int OdlegloscLiniiWymiarowej() const { return odleglosc_; }
    void SetOdlegloscLiniiWymiarowej(int value);

    TWymiarShapes Shapes() const;
    // paintEvent draws through this, so an override also changes what the widget shows on screen.
    virtual void PaintTo(QPainter& canvas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Stays white only without a parent; otherwise the constructor takes the parent's background
    // colour.
    QColor color_{Qt::white};
    QPen pen_{Qt::black, 1};
    int szerokoscGrotu_ = 6;
    int dlugoscGrotu_ = 12;
    TWymiarOrientacja orientacja_ = wymPoziomy;
    TWymiarStrona strona_ = wymLewo;
    // Pixels from the chosen side's edge inwards to the dimension line.
    int odleglosc_ = 6;
};
