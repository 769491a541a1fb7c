#pragma once
// "Sprawdanie przyczyny odrzucenia pompy": a pump dragged from the
// catalogue onto the yellow field, or its name typed there, becomes the
// search's probe; the next search records why it was rejected, which the
// box then shows.
#include <QGroupBox>
#include <functional>

class QLabel;
class QLineEdit;

class TPumpProbeBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TPumpProbeBox(QWidget* parent = nullptr);

    // The probe's pump name reaches the task through this.
    std::function<void(const QString& pumpName)> OnProbe;
    // A pump dropped on the yellow field (by name), or typed there and left.
    void Drop(const QString& pumpName);
    void ShowReason(const QString& reason);

    QLineEdit* LabSprawdzPompa;
    QLabel* LabWynikTestu;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
