#pragma once
// The MDI client area of the main window, with a background picture
// stretched over the whole area behind the child windows.
#include <QImage>
#include <QMdiArea>

class TMdiClient : public QMdiArea {
    Q_OBJECT
public:
    explicit TMdiClient(QWidget* parent = nullptr);

    // Tiles the children, each then kept whole inside the area at least at
    // the size its contents need, so none lies past the area's edge.
    void TileSubWindows();

    // A null image means no background.
    void SetPicture(const QImage& picture);
    bool HasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage picture_;
};
