#pragma once
// The results tab of the Dorv window: the chosen pump's nominal data and
// starts, and the station results of one, two and three pumps working.
#include <QWidget>

class QGridLayout;
class QLabel;
class TPPS_DorvZad;

class TDorvResultsTab : public QWidget {
    Q_OBJECT
public:
    explicit TDorvResultsTab(QWidget* parent = nullptr);

    // TabWynikiShow: fills the labels from the task (nullptr: none bound).
    void Fill(TPPS_DorvZad* task);

    QLabel* TypPompy;
    // Station values: row by caption, column n - 1.
    QLabel* Value(int row, int n) const;
    QLabel* PumpValue(int row) const;
    static int RowCount();

private:
    QWidget* stationPanel_;
    QWidget* pumpPanel_;
    QList<QList<QLabel*>> values_;
    QList<QLabel*> pumpValues_;
    QList<QLabel*> heads_;
};
