#pragma once
// The modal dialog for the four tolerance factors of a duty point: flow
// from QMin * Qw to QMax * Qw, head from HMin * Hw to HMax * Hw.
#include <QDialog>

class QGridLayout;
class QLineEdit;

class TRangeSearchForm : public QDialog {
    Q_OBJECT
public:
    explicit TRangeSearchForm(QWidget* parent = nullptr);

    // Modal; true when closed with OK.
    bool Execute();
    // The edit's factor; EConvertError for a text that is no number.
    double GetQMin() const;
    double GetQMax() const;
    double GetHMin() const;
    double GetHMax() const;
    // The edit shows value as "0.00".
    void SetQMin(double value);
    void SetQMax(double value);
    void SetHMin(double value);
    void SetHMax(double value);
    // A printable character other than a digit, ",", "-", "." or the
    // decimal separator is refused (key becomes 0); "," and "." become the
    // decimal separator.
    static void QMinEdKeyPress(QChar& key);

    QLineEdit* QMinEd;
    QLineEdit* QMaxEd;
    QLineEdit* HMinEd;
    QLineEdit* HMaxEd;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// The two rows "low * Qw < Qr < high * Qw" and the same for H, from row 0;
// each factor refuses, as it is left, a value no tolerance takes.
void AddToleranceRows(QGridLayout* grid, QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax);
// Each factor refuses, as it is left, a value no tolerance takes.
void CheckToleranceEdits(QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax);
// Refuses, with a message over parent and the focus on the lower factor, a
// pair whose lower factor stands above its upper one: no flow or head lies
// between them. True when both pairs are in order.
bool CheckToleranceOrder(QWidget* parent, QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax);
