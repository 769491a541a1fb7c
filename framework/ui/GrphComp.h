#pragma once
// A straight line across the control's bounds, used by scheme forms to draw
// pipes; forms attach other pipes to its end points.
#include <QPen>
#include <QWidget>

class TLine : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPen Pen READ Pen WRITE SetPen)
    Q_PROPERTY(bool Slash READ Slash WRITE SetSlash STORED false)
    Q_PROPERTY(TLineDirection Direction READ Direction WRITE SetDirection)

public:
    enum TLineDirection { ldVert, ldHor, ldSlash, ldBackslash };
    Q_ENUM(TLineDirection)

    explicit TLine(QWidget* parent = nullptr);

    const QPen& Pen() const { return pen_; }
    void SetPen(const QPen& pen);
    bool Slash() const { return false; }
    void SetSlash(bool) {} // kept for form resources; has no effect
    TLineDirection Direction() const { return direction_; }
    void SetDirection(TLineDirection value);

    // End points in the parent's coordinates.
    int GetStartX() const;
    int GetEndX() const;
    int GetStartY() const;
    int GetEndY() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPen pen_{Qt::black, 1};
    TLineDirection direction_ = ldHor;
};
