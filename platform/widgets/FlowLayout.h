#pragma once
// A row of controls that goes on in a further row where its place is too
// narrow: each row as many controls as fit, left to right, each centred on
// its row's height. A control wider than the place stands alone in its row.
#include <QLayout>
#include <QList>

class TFlowLayout : public QLayout {
public:
    explicit TFlowLayout(QWidget* parent = nullptr);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (only measures when apply is false); the
    // height the rows take, margins included.
    int Arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
};
