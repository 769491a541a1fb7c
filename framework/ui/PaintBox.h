#pragma once
// A plain drawing area whose painting and mouse handling are handlers the
// owning window sets, and may swap at run time.
#include <QWidget>
#include <functional>

class QPainter;

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    // button: the one pressed or released (Qt::NoButton on a move);
    // buttons: those held; x, y in the box.
    using TMouseHandler = std::function<void(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y)>;

    explicit TPaintBox(QWidget* parent = nullptr) : QWidget(parent) { setMouseTracking(true); }

    std::function<void(QPainter& canvas)> OnPaint;
    TMouseHandler OnMouseDown;
    TMouseHandler OnMouseMove;
    TMouseHandler OnMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
