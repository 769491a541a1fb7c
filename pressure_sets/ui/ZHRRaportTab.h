#pragma once
// Tab "Raport": the report in an embedded preview, built on the first visit
// and refreshed on every one; the preview's own "Drukuj" prints it.
#include "RaportZHR.h"

#include <QPointer>
#include <QWidget>

class TZHRZadForm;

class TZHRRaportTab : public QWidget {
    Q_OBJECT
public:
    explicit TZHRRaportTab(TZHRZadForm* form);

    // Builds the report when there is none, else shows it anew.
    void Show();
    void Clear();
    TRaportZHR* Raport() const { return raport_; }

    QWidget* Panel;

private:
    TZHRZadForm* form_;
    QPointer<TRaportZHR> raport_;
    QPointer<TPodgladRaport> podglad_;
};
