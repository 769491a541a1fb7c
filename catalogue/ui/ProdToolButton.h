#pragma once
// A check-style tool button that carries its maker: down while the maker's
// databases are active; clicking it switches them.
#include <QToolButton>

class QToolBar;
class TProducent;
class TProducenci;

class TProdToolButton : public QToolButton {
    Q_OBJECT
public:
    // Placed on owner when owner is a toolbar.
    explicit TProdToolButton(QWidget* owner = nullptr);

    TProducent* Producent() const { return producent_; }
    // Caption, hints, icon and state of the maker; nullptr leaves it unbound.
    void SetProducent(TProducent* producent);
    // Down := the maker's active flag.
    void UpdateDown();

private:
    void ToolButtonClick(bool down);

    TProducent* producent_ = nullptr;
};

// One button per maker that has a database of kind, in list order; a
// toolbar wider than 4 pixels then takes the width of its buttons.
void FillToolBar(QToolBar* toolBar, const TProducenci& list, const QString& kind);
