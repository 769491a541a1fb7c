#pragma once
// The motor catalogue of one maker ("Struktura produkcji silników"): the
// tree of motor types, the photo and characteristic picture of the
// selected node, and the motors under it; a double click on a motor opens
// the motor database window with its card.
#include "Component.h"
#include "makers/Outline.h"
#include "VuxFormU.h"

#include <QPointer>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TDBGridEx;
class TDataSource;
class TMotBaseInfo;
class TMotDBForm;
class TMotOLInfo;
class TObjectView;
class TProducent;
class TQuery;
class TTable;

class TMotStructForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TMotStructForm(QWidget* parent = nullptr);
    ~TMotStructForm() override;

    virtual void UpdateTexts();
    void SetProducent(TProducent* producent);
    void EvaluateSelection();
    // Lists the motors of the selected node.
    void RunQuery();
    void ShowPictures();
    // Opens (once) the motor database window on the query.
    TMotDBForm* DBGridDblClick();

    TProducent* Producent() const { return producent_; }
    TQuery* Query() const { return query_; }
    TMotDBForm* DBForm() const;
    // The tree section: "STRUCTURE" from the main window.
    QString Section = QStringLiteral("STRUCTURE");

    QLabel* ProducentLab;
    QTreeWidget* Outline1;
    QPushButton* CancelButton;
    QPushButton* WyswButton;
    QTabWidget* PageControl;
    QWidget* RysSheet;
    QWidget* ListSheet;
    TObjectView* ZdjView;
    TObjectView* CharView;
    TDBGridEx* DBGrid;

protected:
    bool event(QEvent* e) override;

private:
    void FillTree();
    const TMotOLInfo* SelectedInfo() const;
    int SelectedIndex() const;
    void OpenPictureTables();

    TComponent components_;
    TProducent* producent_ = nullptr;
    QString ident_;
    TMotBaseInfo* info_ = nullptr;
    TOutline outline_;
    TQuery* query_;
    TDataSource* querySource_;
    std::unique_ptr<TTable> typTable_, binTable_;
    QPointer<TMotDBForm> dbForm_;
    bool evaluateOnSelect_ = true;
};
