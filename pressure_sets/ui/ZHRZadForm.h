#pragma once
// The window of the pressure-set task, "Zadanie Zestaw Hydroforowy
// Równoległy": data with the installation's schematic, the search, the
// choice of control with the cabinet's figures, the simulation and the
// report, one tab each.
#include "ZadFrmU.h"

#include <QPointer>
#include <functional>

class QTabWidget;
class TRaportZHR;
class TPompyZnalezFrm;
class TZHRPompa;
class TZHRDaneTab;
class TZHRDoborTab;
class TZHRRaportTab;
class TZHRSymTab;
class TZHRWyborTab;
class TZHRZad;

class TZHRZadForm : public TZadForm {
    Q_OBJECT
public:
    explicit TZHRZadForm(QWidget* parent = nullptr);
    ~TZHRZadForm() override;

    TZHRZad* Task() const;
    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    void ClearRaport() override;

    // Saves to the task's file, or asks for one.
    void Zapisz();
    void ZapiszJako();
    void SaveChanges() override { Zapisz(); }
    // The report of the "Raport" tab, owned by this window.
    virtual TRaportZHR* CreateRaport();
    // Refreshes the open hourly editors and the working field.
    void RefreshAux();

    QTabWidget* PageControl;
    TZHRDaneTab* Dane;
    TZHRDoborTab* Dobor;
    TZHRWyborTab* Wybor;
    TZHRSymTab* Symulacja;
    TZHRRaportTab* Raport;

    // Whether "Szukaj" may search; the Velm window checks the suction head.
    virtual bool MaySearch() { return true; }
    // The simulation tab's label of the chosen set.
    virtual QString NameLabelText(TZHRPompa& set) const;
    // Whether the simulation tab shows the converter's speed now.
    virtual bool SpeedGaugeShown() const;

protected:
    using TDaneFactory = std::function<TZHRDaneTab*(TZHRZadForm*)>;
    TZHRZadForm(QWidget* parent, const TDaneFactory& dane);

private:
    void TabChanging(int index);

    bool changingTab_ = false;
    int shownTab_ = 0;
};
