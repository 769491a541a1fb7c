#pragma once
// The image inside an object view's scroll box: the picture at its own
// size, stretched over the whole widget, or stretched into a rectangle.
#include "Picture.h"

#include <QWidget>

class TObjectImage : public QWidget {
    Q_OBJECT
public:
    enum TMode { imNatural, imFill, imRect };

    explicit TObjectImage(QWidget* parent = nullptr) : QWidget(parent) {}

    const TPicture& Picture() const { return picture_; }
    void SetPicture(const TPicture& picture);
    void SetTransparent(bool value);
    void SetMode(TMode mode, const QRect& rect = {});
    // Where the picture is drawn.
    QRect DrawRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void PrepareShown();

    TPicture picture_;
    QImage shown_; // the picture, with its transparent colour cut out
    bool transparent_ = false;
    TMode mode_ = imNatural;
    QRect rect_;
};
