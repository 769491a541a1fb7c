#pragma once
// The network's tables ("Pompownie", "Rury", "Węzły"): the elements a table
// accepts, all of them or those the user picked, with their data and
// results read live from the task.
#include "ZadGridForm.h"

#include <QList>
#include <QPointer>

class QLineEdit;
class QPushButton;
class QRadioButton;
class TSiecZbElemAbstr;
class TSiecZbZad;

class TSiecZbGridForm : public TZadGridForm {
    Q_OBJECT
public:
    enum TKind { Pompownie, Rury, Wezly };
    explicit TSiecZbGridForm(TKind kind, QWidget* parent = nullptr);

    // Binds the window to the task and fills it.
    void Bind(TSiecZbZad* task);
    // The editor's selection: the current element when the table takes it.
    void SelectElement(TSiecZbElemAbstr* elem);
    void RefreshView() override;
    int GetRowCount() const override { return int(rows_.size()); }
    void GetCellText(const QString& key, int row, int& align, QString& text) const override;
    void GetHeaderText(const QString& key, int& align, QString& text) const override;
    TSiecZbElemAbstr* RowElement(int row) const;

    QLineEdit* Biezacy;
    QRadioButton *Wszystkie, *Wybrane;
    QPushButton *WyczyscBtn, *DodajBtn, *UsunBtn;

protected:
    void SetupColumns() override;
    virtual void FillRows();
    virtual bool AcceptsElement(TSiecZbElemAbstr* elem) const;

private:
    void AddRow(TSiecZbElemAbstr* elem);
    bool Listed(TSiecZbElemAbstr* elem) const;

    TKind kind_;
    TSiecZbZad* task_ = nullptr;
    QList<QPointer<TSiecZbElemAbstr>> rows_;
    QPointer<TSiecZbElemAbstr> current_;
};
