#pragma once
// Tab "Raport": the report in an embedded preview, built on the first visit
// and refreshed on every one, and saved as PDF without a printer.
#include "RaportZHR.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class TZHRZadForm;

class TZHRRaportTab : public QWidget {
    Q_OBJECT
public:
    explicit TZHRRaportTab(TZHRZadForm* form);

    // Builds the report when there is none, else shows it anew.
    void Show();
    void Clear();
    // Writes the report's pages as a PDF file.
    void SavePdf(const QString& fileName);
    TRaportZHR* Raport() const { return raport_; }

    QWidget* Panel;
    QPushButton* PdfBtn;

private:
    void AskPdf();

    TZHRZadForm* form_;
    QPointer<TRaportZHR> raport_;
    QPointer<TPodgladRaport> podglad_;
};
