#pragma once
// The window of a Halv universal pump system: the mounting chosen on a
// start page, then the design in numbered steps beside six pages:
// "Schemat" (mounting data, clickable schematic, element description),
// "Dobór pomp", "Wyniki", "Raport", "Komunikaty" and "Ustawienia".
#include "PPZ_HalvZad.h"
#include "StationEdits.h"
#include "ZadFrmU.h"

#include <QPointer>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class TKopZad;
class TPodgladRaport;
class TRaportUNI;
class THalvUniDoborPage;
class THalvUniLeftPanel;
class THalvUniOpisPanel;
class THalvUniSchemaPage;
class THalvUniSettingsPage;
class THalvUniWynikiPage;

class TPPZ_HalvForm : public TZadForm {
    Q_OBJECT
public:
    explicit TPPZ_HalvForm(QWidget* parent = nullptr);
    ~TPPZ_HalvForm() override;

    TPPZ_HalvZad* Zad() const;
    void RefreshView() override;
    // Pipelines and charts change the task in windows of their own.
    void FormActivate() override;
    void ClearRaport() override;
    bool CloseQuery() override;
    TSaveQuestion SaveQuestion() const override { return ZapiszQuestion(*Zadanie()); }
    void SaveChanges() override { Zapisz(); }
    void FormClose(QObject* sender, TCloseAction& action) override;

    void Zapisz();
    void ZapiszJako();
    // The mounting of the start page; then the task page.
    void ChooseMontaz(TPPZ_HalvZad::TMont montaz);

    // A number field bound to a task value: committed when it is left with
    // a changed text and value; then DataChanged. A value the calculation
    // does not read (an elevation shown beside the results) leaves them current.
    void BindEdit(QLineEdit* edit, const TNumberField& field, std::function<double()> get,
                  std::function<void(double)> set, int decimals, bool resultsStale = true);
    // The station's flow (in the user's unit) and the two tank levels.
    void BindStationData(QLineEdit* qwp, QLineEdit* rzS, QLineEdit* rzT);
    // The task's required values; a refusal is shown.
    void Recalc();
    // After any change of data: the stale mark (unless told not to), the
    // required values and a refresh.
    void DataChanged(bool resultsStale = true);
    // The selected pipe's pipeline editor at its flow (only with Qw > 0).
    void EditSelectedPipe();
    // "Oblicz zadanie".
    void Oblicz();

    // Copy and paste of a pipe's pipeline; the window owns no pipeline.
    void CopyPipe();
    void PastePipe();
    TKopZad* PipeClipboard() const { return clipboard_; }

    QStackedWidget* PageControlStart;
    QWidget* Montaz;
    QWidget* ZadaniePage;
    QTabWidget* UNIPageControl;
    QWidget* TabSchemat;
    QWidget* TabDobor;
    QWidget* TabWyniki;
    QWidget* TabRaport;
    QWidget* TabKomunikaty;
    QWidget* TabUstawienia;
    QWidget* PanelRaport;
    QPlainTextEdit* MemoKomunikaty;
    THalvUniLeftPanel* Procedura;
    THalvUniSchemaPage* Schemat;
    THalvUniOpisPanel* Opis;
    THalvUniDoborPage* Dobor;
    THalvUniWynikiPage* Wyniki;
    THalvUniSettingsPage* Ustawienia;
    TRaportUNI* Raport() const;
    int RaportBuilds = 0;  // how many times the report was built

    // Message boxes of the window (replaced by tests).
    std::function<void(const QString& text)> ShowMessage;

private:
    QWidget* CreateStartPage();
    void CreateTaskPage();
    void PageChanged(int index);
    void ShowRaport();
    void FillCaption();

    TStationEdits edits_;
    QPointer<TKopZad> clipboard_;
    QPointer<TRaportUNI> raport_;
    QPointer<TPodgladRaport> podglad_;
    bool firstRefresh_ = false;
};
