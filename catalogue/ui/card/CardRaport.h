#pragma once
// Page "Raport" of the pump card: the pump's data sheet in an embedded
// preview, built when the page is shown and dropped whenever what it shows
// changes (curves switched, another drawing, another motor).
#include <QObject>
#include <QPointer>

class QWidget;
class TFormPompy;
class TPodgladRaport;
class TRaportPusty;

class TCardRaport : public QObject {
    Q_OBJECT
public:
    TCardRaport(TFormPompy& card, QWidget* page);
    ~TCardRaport() override;

    // Builds the report unless it exists and shows its page information.
    void Show();
    // "SEDRN" makers get the order sheet, every other maker the data sheet.
    TRaportPusty* CreateReport();
    void Drop();
    // Whether Print prints: the report is built.
    bool CanPrint() const { return report_ != nullptr; }
    void Print();

    TRaportPusty* Report() const;
    TPodgladRaport* Preview() const;

    QWidget* PanelDoWst;

private:
    TFormPompy& card_;
    QPointer<TRaportPusty> report_;
    QPointer<TPodgladRaport> preview_;
    bool dropping_ = false;
};
