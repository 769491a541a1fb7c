#pragma once
// "Napływ Ścieków" for one category: its demand and irregularity
// coefficients, or, for a coded category, its built-in inflow curve, and
// the count of units; OK writes them back into the row.
#include <QDialog>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TTablicaRec;

// The chart of a coded category's inflow curve with the count marked.
class TNaplywWykres : public QWidget {
public:
    TNaplywWykres(int curveIndex, const QLineEdit* ilosc, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int curveIndex_;
    const QLineEdit* ilosc_;
};

class TNaplywSciekow : public QDialog {
    Q_OBJECT
public:
    TNaplywSciekow(QWidget* owner, TTablicaRec* row);

    // The inflow [m3/h] of the row as the dialog shows it now.
    double GetQObliczone() const;
    // Writes the dialog's values back into the row.
    void OKClick();
    int CurveIndex() const { return curveIndex_; }

    QLineEdit* Zapotrzebowanie;
    QLineEdit* WDobowy;
    QLineEdit* WGodzinowy;
    QLineEdit* MaxDobowe;
    QLineEdit* MaxGodzinowe;
    QLabel* Jednostka;
    QLineEdit* Ilosc;
    QLabel* LIlosc;
    QWidget* Panel1;
    TNaplywWykres* wykres;
    QPushButton* OK;
    QPushButton* Anuluj;

private:
    void RecalcMax();
    void IloscChanged();
    // The count in Ilosc, 1 when it is not a whole number.
    int Count() const;
    // The row's own value while edit shows the text it was given for it
    // (six digits), what was typed there otherwise.
    static double HeldUnlessRetyped(const QLineEdit* edit, double held);

    TTablicaRec* row_;
    int curveIndex_;
};
