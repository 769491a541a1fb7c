#pragma once
// An option dialog of a task: pages and the buttons "OK", "Anuluj",
// "&Pomoc" (F1).
#include <QDialog>

class QTabWidget;

class TZadOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TZadOptionsForm(QWidget* parent = nullptr);

    QTabWidget* Pages;
};
