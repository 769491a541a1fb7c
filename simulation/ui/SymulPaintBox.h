#pragma once
// The strip chart on screen: the drawer paints into a picture kept by the
// box, the grid and the whole history on a redraw, the new segments while a
// run goes on, and the box shows that picture.
#include <QPixmap>
#include <QWidget>

class TSymulDrawer;

class TSymulPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TSymulPaintBox(QWidget* parent = nullptr);

    // Not owned.
    void SetDrawer(TSymulDrawer* drawer) { Drawer = drawer; }
    // The grid and the whole history afresh.
    void Redraw();
    // The segments added since the last drawing.
    void DrawNew();
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TSymulDrawer* Drawer = nullptr;
    QPixmap picture_;
};
