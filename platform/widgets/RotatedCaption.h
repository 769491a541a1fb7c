#pragma once
// An axis caption written upwards, read from bottom to top, as a chart's
// vertical axis is captioned; as wide as one line, as high as its text.
#include <QWidget>

class TRotatedCaption : public QWidget {
    Q_OBJECT
public:
    explicit TRotatedCaption(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString text_;
};
