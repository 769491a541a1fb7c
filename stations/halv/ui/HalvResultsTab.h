#pragma once
// "Wyniki": the chosen pump's nominal data and the results of one, two and
// three pumps running in parallel.
#include <QObject>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;
class TPPS_HalvForm;

class THalvResultsTab : public QObject {
    Q_OBJECT
public:
    THalvResultsTab(TPPS_HalvForm* form, QWidget* page);

    void Refresh();
    // The value label of that name (LabQr1, LabWynPn...).
    QLabel* Value(const QString& name) const;

private:
    QLabel* AddRow(QGridLayout* grid, int row, const QString& caption, const QString& name, int column);

    TPPS_HalvForm* form_;
    QWidget* page_;
};
