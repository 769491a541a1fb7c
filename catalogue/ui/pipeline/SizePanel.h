#pragma once
// A panel whose Width or Height the form saver keeps: inside a splitter of
// that direction the size is the panel's share of the splitter.
#include <QWidget>

class TSizePanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
public:
    explicit TSizePanel(QWidget* parent = nullptr);

    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int value) { SetSize(Qt::Horizontal, value); }
    void SetHeight(int value) { SetSize(Qt::Vertical, value); }

private:
    void SetSize(Qt::Orientation orientation, int value);
};
