#pragma once
// Pressure-gauge symbol of the scheme forms: a dial on a mounting stem with
// a needle at a given angle.
#include <QBrush>
#include <QPen>
#include <QPolygon>
#include <QWidget>

class QPainter;

// Where the parts of the symbol lie for a given size and settings.
struct TManometrGeometry {
    int Cx = 0;          // middle of the control
    int B = 0;           // top of the stem
    int R = 0;           // dial radius
    QPoint C;            // needle centre
    QRect Dial;          // left, top, right, bottom of the dial's ellipse
    QLine Stem;
    QLine Needle;
    QPolygon Head;
};

class TManometr : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPen Pen READ Pen WRITE SetPen)
    Q_PROPERTY(QBrush PedzelTarczy READ PedzelTarczy WRITE SetPedzelTarczy)
    Q_PROPERTY(QBrush PedzelTla READ PedzelTla WRITE SetPedzelTla)
    Q_PROPERTY(int WysokoscMoc READ WysokoscMoc WRITE SetWysokoscMoc)
    Q_PROPERTY(int SzerokoscGrotu READ SzerokoscGrotu WRITE SetSzerokoscGrotu)
    Q_PROPERTY(int DlugoscGrotu READ DlugoscGrotu WRITE SetDlugoscGrotu)
    Q_PROPERTY(int KatStrzalki READ KatStrzalki WRITE SetKatStrzalki)

public:
    explicit TManometr(QWidget* parent = nullptr);

    const QPen& Pen() const { return pen_; }
    void SetPen(const QPen& value);
    const QBrush& PedzelTarczy() const { return pedzelTarczy_; }
    void SetPedzelTarczy(const QBrush& value);
    const QBrush& PedzelTla() const { return pedzelTla_; }
    void SetPedzelTla(const QBrush& value);
    int WysokoscMoc() const { return wysokoscMoc_; }
    void SetWysokoscMoc(int value);
    int SzerokoscGrotu() const { return szerokoscGrotu_; }
    void SetSzerokoscGrotu(int value);
    int DlugoscGrotu() const { return dlugoscGrotu_; }
    void SetDlugoscGrotu(int value);
    int KatStrzalki() const { return katStrzalki_; }
    void SetKatStrzalki(int value);

    TManometrGeometry Geometry() const;
    virtual void PaintTo(QPainter& canvas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Changed();

    QPen pen_{Qt::black, 1};
    QBrush pedzelTarczy_{Qt::white};
    QBrush pedzelTla_;
    int wysokoscMoc_ = 5;
    int szerokoscGrotu_ = 6;
    int dlugoscGrotu_ = 12;
    int katStrzalki_ = 45;
};
