#pragma once
// The element list of a fittings database: table A of the maker's fittings
// in a read-only grid, name, diameter, loss coefficient, price and mass shown.
#include "VuxFormU.h"

#include <QPointer>
#include <memory>

class TArmElemForm;
class TDBArmatura;
class TDBGridEx;
class TProducent;
class TTable;

class TArmDBForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TArmDBForm(QWidget* parent = nullptr);
    ~TArmDBForm() override;

    // Drops the accessor it had and opens one on the maker's fittings.
    void SetProducent(TProducent* producent);
    // ELEMENT, SREDNICA, W_OPORU, CENA and MASA shown, every other field hidden.
    void SetFieldVisibility();

    // A double click on an element the editor can open ("E" in At1).
    void GridDblClick();
    // The view of the current element; closing it restores this window.
    void ShowElementEditor();

    TProducent* Producent() const { return producent_; }
    TDBArmatura* DB() const { return db_.get(); }
    TTable* TableA() const;
    TDBGridEx* Grid = nullptr;
    TArmElemForm* ElementEditor() const;

private:
    TProducent* producent_ = nullptr;
    std::unique_ptr<TDBArmatura> db_;
    QPointer<TArmElemForm> editor_;
    Qt::WindowStates savedState_;
};
