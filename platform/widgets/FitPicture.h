#pragma once
// A label whose picture, where the label is given less room than the
// picture's size, is drawn whole and smaller in proportion, down to half its
// size: a window with a large picture still fits a laptop's screen.
#include <QLabel>

class TFitPicture : public QLabel {
public:
    explicit TFitPicture(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // Where the picture is drawn in the label, at the size it is drawn;
    // empty without a picture.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};
