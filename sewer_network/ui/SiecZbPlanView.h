#pragma once
// The editor's drawing area: the plan is painted once into a cached image
// (again only when it changed); dragged ghosts and the rubber band are
// drawn over it, so moving the mouse never repaints the plan.
#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

class TSiecZbPlanView : public QWidget {
    Q_OBJECT
public:
    explicit TSiecZbPlanView(QWidget* parent = nullptr);

    // The plan needs painting again.
    void InvalidatePlan();
    const QImage& PlanImage() const { return image_; }

    std::function<void(QPainter&)> PaintPlan;    // into the cached image
    std::function<void(QPainter&)> PaintOverlay; // over it, on every paint
    std::function<void(QMouseEvent*)> OnPress, OnMove, OnRelease, OnDoubleClick;
    std::function<void(QWheelEvent*)> OnWheel;
    std::function<void()> OnResize;
    std::function<void(QKeyEvent*)> OnKey;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QImage image_;
    bool stale_ = true;
};
