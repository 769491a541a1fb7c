#pragma once
// The progress window shown while a long piece of work runs (reading a
// task file).
#include <QDialog>

class QLabel;
class QProgressBar;

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget* parent = nullptr);

    void SetText(const QString& text);
    void SetPosition(qint64 n);
    void SetMax(qint64 n);
    // Progress of a stream being read: position and size in bytes.
    void OnStreamProgress(QObject* sender, qint64 position, qint64 max);

    QLabel* OpisLab;
    QProgressBar* ProgressBar;
};
