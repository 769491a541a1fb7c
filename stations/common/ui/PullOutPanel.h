#pragma once
// A panel of a station data tab that the user drags about with the left
// button and slides out of sight near the tab's top-left corner, so that
// only its toggle button (in its bottom-right corner, or on its right edge
// where the panel hides at a fixed place) stays in view.
#include <QFrame>
#include <optional>

class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

class TPullOutPanel : public QFrame {
    Q_OBJECT
    // The place a window's form saver keeps ("panPionyDost.Top" ...).
    Q_PROPERTY(int Top READ y WRITE SetTop)
    Q_PROPERTY(int Left READ x WRITE SetLeft)
public:
    TPullOutPanel(const QString& name, const QString& title, const QString& toggleCaption, QWidget* parent);

    QVBoxLayout* Content() const { return content_; }
    void SetTop(int top) { move(x(), top); }
    void SetLeft(int left) { move(left, y()); }
    // Where the toggle brings the panel out, and how far down the tab's
    // left edge its toggle button stays when hidden (so that several hidden
    // panels keep their buttons apart).
    void SetPlaces(QPoint shown, int hiddenButtonTop);
    // A panel that hides at a fixed place: its toggle button stands on its
    // right edge, beside the content, where hiding leaves it at `buttonSpot`
    // of the tab (or as little right of it as the content's width allows).
    void SetHiddenPlace(QPoint hidden, QPoint buttonSpot);
    // The toggle button's place on the tab while the panel is hidden.
    QRect HiddenButtonRect() const;
    // Where the panel hides: only the toggle button stays on the tab.
    QPoint HiddenPos() const;
    bool IsHidden() const { return hidden_; }
    // A hidden panel comes out at its shown place ((2, 2) unless set), a
    // shown one goes to HiddenPos.
    void Toggle();
    // After a restored position: a panel at or further out than its hidden
    // place is put there and counts as hidden.
    void ClampToHidden();

    QPushButton* ToggleButton;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Hidden, the panel shows nothing but its toggle button: the bottom of
    // its content would otherwise stand cut above the button.
    void SetHidden(bool hidden);
    void PlaceToggleButton();
    // On top of the other panels, below the hidden ones' buttons.
    void Raise();

    QVBoxLayout* layout_;
    QVBoxLayout* content_;
    QSpacerItem* buttonGap_;
    bool hidden_ = false;
    bool dragging_ = false;
    QPoint shown_{2, 2};
    int hiddenButtonTop_ = 0;
    // Set by SetHiddenPlace: the hidden place and the button's top in the panel.
    std::optional<QPoint> hiddenPlace_;
    int buttonTop_ = 0;
    QPoint grab_;
};
