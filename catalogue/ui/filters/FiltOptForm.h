#pragma once
// The four tolerance factors of the pump filter's duty point:
// * Qw < Qr < * Qw and * Hw < Hr < * Hw.
#include <QDialog>

class TEditN;

class TFiltOptForm : public QDialog {
    Q_OBJECT
public:
    explicit TFiltOptForm(QWidget* parent = nullptr);

    // Modal; true on OK.
    bool Execute();
    double GetQMin() const;
    double GetQMax() const;
    double GetHMin() const;
    double GetHMax() const;
    void SetQMin(double value);
    void SetQMax(double value);
    void SetHMin(double value);
    void SetHMax(double value);
    void ClearModified();
    bool IsModified() const;

    TEditN* edQMin;
    TEditN* edQMax;
    TEditN* edHMin;
    TEditN* edHMax;
};
