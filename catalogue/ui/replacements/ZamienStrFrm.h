#pragma once
// "Struktura produkcji pomp" of the replacement table: the user picks a
// family of another maker's pumps in the tree, "Wyświetl" lists the rows
// that name the maker's replacements for it.
#include "makers/Outline.h"
#include "VuxFormU.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class TProducent;
class TPumpZamienBInfo;
class TZamienBrwForm;

class TZamienStructForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TZamienStructForm(QWidget* parent = nullptr);
    ~TZamienStructForm() override;

    virtual void UpdateTexts() {}
    void SetProducent(TProducent* producent);
    // Opens the list window on the rows of the selected entry.
    void ShowReplacements();

    TProducent* Producent() const { return producent_; }
    TPumpZamienBInfo* Info() const { return info_.get(); }
    const TOutline& Outline() const { return outline_; }
    const QStringList& Keys() const { return keys_; }
    TZamienBrwForm* ListForm() const;

    QLabel* ProducentLab;
    QTreeWidget* Outline1;
    QPushButton* CancelButton;
    QPushButton* WyswButton;

protected:
    bool event(QEvent* e) override;
    void FormClose(QObject* sender, TCloseAction& action) override;

private:
    TProducent* producent_ = nullptr;
    QString dir_, ident_;
    std::unique_ptr<TPumpZamienBInfo> info_;
    TOutline outline_;
    QStringList keys_;
    QPointer<TZamienBrwForm> list_;
};
