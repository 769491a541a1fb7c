#pragma once
// The warnings a Velm set's window gives on leaving "Dane", each passed
// with "Tak". A warning is asked once for the data that cause it: passed,
// it is not asked again until those data change.
#include <QHash>
#include <QList>
#include <QString>

class QWidget;

class TLeavingQuestions {
public:
    // "UWAGA" with text and "Kontynuować?"; true to leave: "Tak" now, or
    // given before for the same causes.
    bool Ask(QWidget* parent, const QString& text, const QList<double>& causes);

private:
    QHash<QString, QList<double>> passed_;
};
