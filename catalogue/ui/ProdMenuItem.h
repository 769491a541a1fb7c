#pragma once
// A menu item that carries its maker, and the menu of the makers of one
// database kind.
#include <QAction>
#include <functional>

class QMenu;
class TProducent;
class TProducenci;

class TProdMenuItem : public QAction {
    Q_OBJECT
public:
    explicit TProdMenuItem(QObject* owner = nullptr) : QAction(owner) {}

    TProducent* Producent() const { return producent_; }
    void SetProducent(TProducent* producent) { producent_ = producent; }

private:
    TProducent* producent_ = nullptr;
};

using TProdMenuClick = std::function<void(TProdMenuItem* item)>;

// Appends one item per maker that has a database of kind, in list order:
// its full name, its small icon, onClick when chosen.
void FillMenu(QMenu* menu, const TProducenci& list, const QString& kind, const TProdMenuClick& onClick);
