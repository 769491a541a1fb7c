#pragma once
// The pump card: one catalogue pump on tab pages (parameters, curves,
// drawings, motor, description, data sheet, conversions, the curves with
// the pump's own motor). Opened only through the pump-card registry; each
// page is a class of its own in this folder, the card holds the pump and
// what the pages share.
#include <QPointer>
#include <QWidget>
#include <functional>

class QPushButton;
class QTabWidget;
class TCardCharAgregatu;
class TCardCharakterystyka;
class TCardOpis;
class TCardParametry;
class TCardPrzeliczenia;
class TCardRaport;
class TCardRysunek;
class TCardSilnik;
class TCardWarianty;
class TDBPompy;
class TPompCharData;
class TPompa;

class TFormPompy : public QWidget {
    Q_OBJECT
public:
    // The registry's entry: mode non-zero makes an MDI child shown at once.
    TFormPompy(QObject* owner, int mode, TPompa* pump);
    ~TFormPompy() override;

    // Language texts: the applications list is refilled.
    virtual void UpdateTexts();
    // The groups "Parametry wymagane" and "Rzeczywiste parametry pracy".
    virtual void ShowWorkParams();
    // Prepares "Charakterystyka agragatu".
    virtual void SetupUnitChar();

    TPompa* Pompa() const;
    TDBPompy* DB() const;
    TPompCharData* CharData() const;
    int Mode() const { return mode_; }
    bool IsMemo() const { return isMemo_; }
    const QString& PumpName() const { return pumpName_; }

    // Whether the active page prints, and printing it.
    bool CanPrintActivePage() const;
    void PrintActivePage();
    // After a motor change: scales, efficiency texts, drawings, report.
    void MotorRefresh();
    // Drops the built data sheet so that the next showing rebuilds it.
    void DropReport();
    // Another flow unit chosen in any window: the flows shown again in it.
    void FlowUnitChanged();
    // The data of its pump's task changed: the duty and working point shown
    // again, the chart drawn and the data sheet built anew.
    void DutyPointChanged();
    // DutyPointChanged in every open card of a pump of that list.
    static void DutyPointChanged(const QList<TPompa*>& pumps);

    QTabWidget* PakietPompy = nullptr;
    QWidget* TabParametry = nullptr;
    QWidget* TabCharakterystyka = nullptr;
    QWidget* TabRysunek = nullptr;
    QWidget* TabPDF = nullptr;
    QWidget* TabSilnik = nullptr;
    QWidget* TabOpis = nullptr;
    QWidget* TabRaport = nullptr;
    QWidget* TabPrzeliczenia = nullptr;
    QWidget* TabCharNaturalna = nullptr;
    QPushButton* ZamknijBtn = nullptr;
    QWidget* PanelWariantow = nullptr;

    TCardParametry* Parametry = nullptr;
    TCardCharakterystyka* Charakterystyka = nullptr;
    TCardRysunek* Rysunek = nullptr;
    TCardSilnik* Silnik = nullptr;
    TCardOpis* Opis = nullptr;
    TCardRaport* Raport = nullptr;
    TCardPrzeliczenia* Przeliczenia = nullptr;
    TCardCharAgregatu* CharNaturalna = nullptr;
    TCardWarianty* Warianty = nullptr;

    // The card's dialogs, replaceable for tests: a message, a yes/no
    // question, a file name to save under ("" when cancelled), opening a
    // document.
    std::function<void(const QString& text)> ShowMessage;
    std::function<bool(const QString& caption, const QString& text)> AskYesNo;
    std::function<QString(const QString& proposed, const QString& filter)> AskSaveFileName;
    std::function<void(const QString& path)> OpenDocument;

    // Whether the tab of page is shown.
    bool PageVisible(QWidget* page) const;
    void SetPageVisible(QWidget* page, bool visible);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void TakePump(TPompa* pump);
    void PumpDestroyed();
    void CreatePages();
    void PakietPompyChange();

    int mode_;
    bool isMemo_ = false;
    bool closing_ = false;
    QString pumpName_;
    QPointer<TPompa> pompa_;
    QPointer<TPompCharData> charData_;
};
