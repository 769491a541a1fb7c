#pragma once
// The replacement rows of the selected foreign pump family; a double click
// lists the maker's pumps that replace the current row in the pump table
// browser.
#include "VuxFormU.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class TComponent;
class TDataSource;
class TDBGridEx;
class TPompPrzeglForm;
class TProducent;
class TPumpZamienBInfo;
class TTable;

class TZamienBrwForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TZamienBrwForm(QWidget* parent = nullptr);
    ~TZamienBrwForm() override;

    // Opens the maker's replacement table; nothing for the maker shown.
    void SetProducent(TProducent* producent);
    // Lists the pumps named in POMPY of the current row in the browser.
    void ShowReplacingPumps();

    TProducent* Producent() const { return producent_; }
    const QStringList& Names() const { return names_; }
    TPompPrzeglForm* Browser() const;

    TDBGridEx* Grid;
    TDataSource* DataSource;
    TTable* Table;

protected:
    void FormClose(QObject* sender, TCloseAction& action) override;

private:
    TPompPrzeglForm* CreateBrowser();

    TProducent* producent_ = nullptr;
    std::unique_ptr<TComponent> components_;
    std::unique_ptr<TPumpZamienBInfo> info_;
    QStringList names_;
    QPointer<TPompPrzeglForm> browser_;
};

// Shows form beside sibling: in sibling's MDI area when it has one, placed
// like the main window's lists.
void ShowBesideMdi(QWidget* sibling, QWidget* form);
