#pragma once
// A paint box of an installation's schematic; the window says how to draw it.
#include <QWidget>
#include <functional>

class TZHRSchematView : public QWidget {
    Q_OBJECT
public:
    using TPainter = std::function<void(QPainter& p, const QRect& area)>;

    TZHRSchematView(QSize hint, TPainter painter, QWidget* parent = nullptr);

    void SetPainter(TPainter painter);
    QSize sizeHint() const override { return hint_; }
    // Renders the drawing at the view's size into an SVG file.
    void SaveSvg(const QString& fileName);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QSize hint_;
    TPainter painter_;
};
