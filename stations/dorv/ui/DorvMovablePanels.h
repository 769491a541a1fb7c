#pragma once
// The movable panels of the Dorv data tab: each is dragged by its free
// surface, hidden by its own small button (its place kept in two of the
// window's stored properties, out of sight) and shown again at its default
// place by a button of the tab.
#include <QObject>
#include <QPoint>
#include <vector>

class QAbstractButton;
class QWidget;

class TDorvMovablePanels : public QObject {
    Q_OBJECT
public:
    explicit TDorvMovablePanels(QObject* parent);

    // savedLeft, savedTop: the window's properties that keep the place the
    // panel had when it was last hidden.
    void Add(QWidget* panel, QPoint home, QPoint hidden, int& savedLeft, int& savedTop, QAbstractButton* show);
    void Hide(int panel);
    void Show(int panel);
    void HideAll();
    int Count() const { return int(panels_.size()); }
    QAbstractButton* HideButton(int panel) const { return panels_[size_t(panel)].hide; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct TPanel {
        QWidget* panel;
        QPoint home, hidden;
        int *savedLeft, *savedTop;
        QAbstractButton* hide;
    };
    std::vector<TPanel> panels_;
    QWidget* dragged_ = nullptr;
    QPoint grab_;
};
