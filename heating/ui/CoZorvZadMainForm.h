#pragma once
// The window of the central-heating task: the installation and the
// approximate calculation ("Dane"), the pump search with the found pumps
// docked ("Dobór pompy"), the results for the pump chosen in that list
// ("Wyniki"), the circuit split into sections ("Układ"), the search
// options and the report.
#include "CoZorvZadU.h"
#include "NumberField.h"
#include "ZadFrmU.h"

#include <QPointer>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class TPaintBox;
class TPodgladRaport;
class TPompa;
class TPompyZnalezFrm;
class TRaportCoZORV;

class TCoZorvMForm : public TZadForm {
    Q_OBJECT
public:
    enum TTab { TabDane, TabDobor, TabWyniki, TabUklad, TabOpcje, TabRaport };

    explicit TCoZorvMForm(QWidget* parent = nullptr);

    TCoZorvZad* Task() const { return qobject_cast<TCoZorvZad*>(Zadanie()); }
    // A task read with its found pumps shows them at once.
    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    void ClearRaport() override;
    void FormClose(QObject* sender, TCloseAction& action) override;

    // The tab the data are changed on (the calculation it chooses) and the
    // exact calculation's flow, then change; when that changed the task's
    // data, the found pumps and their choice go as no longer valid. A look,
    // a cancelled dialog or a refused value drops nothing.
    void ChangeData(const std::function<void()>& change);
    void PageChanged(int index);
    void TimerNPSHUTimer();
    void SzukajClick();
    void ShowWyniki();
    void RefreshUklad();
    void DodajDzialkeClick();
    void UsunDzialkeClick();
    void SiatkaDblClick(int row, int column);
    void BtnPiecClick();
    void OpcjeDomyslneClick();
    void Zapisz();
    // The task's chosen pump: the one the user's row of the docked list
    // names (a click chooses it, the file keeps it); nullptr for none.
    TPompa* WybranaPompa() const;

    // Messages to the user (message boxes; tests replace them).
    std::function<void(const QString& text, const QString& caption)> ShowMessage;
    // Runs the heat-demand dialog; tests replace it. True on OK.
    std::function<bool(QDialog& dialog)> ExecDialog;

    QTabWidget* PageControl_Co;
    // "Dane"
    QWidget* TabSheetDane;
    TPaintBox* Instalacja;
    QLineEdit* edTza;
    QLineEdit* edTpo;
    QLineEdit* edHzlad;
    QLineEdit* edHnaczynia;
    QLineEdit* edHpompy;
    QLineEdit* edSumaL;
    QLineEdit* edMocKotla;
    QLineEdit* edPb;
    QLineEdit* edPnaczynia;
    QWidget* HnBox;
    QWidget* PnBox;
    QGroupBox* rgNaczynie;
    QButtonGroup* NaczGroup;
    QPushButton* btnPiec;
    QLabel* labRo;
    QLabel* labHgr;
    QLabel* labQw;
    QLabel* labDrur;
    QLabel* labHk;
    QLabel* labHu;
    QLabel* labHw;
    QLabel* labNPSHu;
    QList<QLabel*> NPSHuLabels;  // caption and value: they blink
    QTimer* TimerNPSHU;
    // "Dobór pompy"
    QPushButton* SzukajBtn;
    QWidget* DockPanel;
    QPointer<TPompyZnalezFrm> ZnalezForm;
    // "Wyniki"
    QLabel* wTza;
    QLabel* wTpo;
    QLabel* wdT;
    QLabel* wRoz;
    QLabel* wRop;
    QLabel* wdRo;
    QLabel* wHgr;
    QLabel* wNPSHu;
    QLabel* wQw;
    QLabel* wHw;
    QLabel* wObliczenia;
    QLabel* wNieWybrano;
    QWidget* wPompa;
    QLabel* wTyp;
    QLabel* wQn;
    QLabel* wHn;
    QLabel* wPn;
    QLabel* wQr;
    QLabel* wHr;
    QLabel* wPr;
    QLabel* wNPSHr;
    QLabel* wNPSHn;
    QTableWidget* sgWyniki;
    QLineEdit* edSumaObl;
    QLineEdit* edSumaRz;
    // "Układ"
    TPaintBox* Uklad;
    QTableWidget* SiatkaDzialek;
    QLineEdit* edSumaStrat;
    QPushButton* btnDodaj;
    QPushButton* btnUsun;
    // "Opcje zadania"
    QLineEdit* edQMin;
    QLineEdit* edQMax;
    QLineEdit* edHMin;
    QLineEdit* edHMax;
    QPushButton* btnDomyslne;
    QSlider* tbOdchylenie;
    QSlider* tbSprawnosc;
    QSlider* tbNPSH;
    QLineEdit* edOdchylenie;
    QLineEdit* edSprawnosc;
    QLineEdit* edNPSH;
    QCheckBox* cbSprawdzajNPSH;
    QCheckBox* cbSprawdzajTemp;
    // "Raport"
    QWidget* RaportPanel;
    QPointer<TRaportCoZORV> Raport;
    QPointer<TPodgladRaport> Podglad;

    // A click on the window's free area: "Dane" shows the task again,
    // "Wyniki" recomputes its results.
    void FormClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // The found list docked on "Dobór pompy", made once.
    void ShowFoundList();
    QWidget* CreateDanePage();
    QWidget* CreateDaneEdits();
    QWidget* CreateParametry();
    QWidget* CreateDoborPage();
    QWidget* CreateWynikiPage();
    QWidget* CreateUkladPage();
    QWidget* CreateOpcjePage();
    QLineEdit* NewEdit(const char* name, const QString& hint);
    void BindEdit(QLineEdit* edit, const TNumberField& field, const std::function<void(double)>& store);
    void EditExit(QLineEdit* edit, const std::function<void(double)>& store);
    void TzaExit(double value);
    void TpoExit(double value);
    void NaczynieClick(int index);
    void ShowDane(TCoZorvZad& task);
    void PlaceNaczynie(bool zamkniete);
    void FillUkladRow(int row, TDzialka& dzialka);
    void SiatkaChanged(QTableWidgetItem* item);
    // What an editable cell of the sections' grid can take: a share or a
    // flow up to the section before's (the first section's flow above 0).
    TNumberField SiatkaField(const TListaDzialek& list, int row, int column) const;
    void SetCell(QTableWidget* grid, int row, int col, const QString& text, bool editable = false);
    void ShowPompa(TCoZorvZad& task, TPompa* pump, double& qr);
    void ShowSections(TCoZorvZad& task, TPompa* pump, double qr);
    void ShowOpcje();
    void Weight(QSlider* bar, QLineEdit* edit, TCoZorvZad* task, double TZadSzukPomp::*weight);
    bool KeyPress(QLineEdit* edit, QKeyEvent* key);

    QList<QLineEdit*> edits_;
    bool busy_ = false;
    bool clearing_ = false;
    int prevTab_ = TabDane;
};
