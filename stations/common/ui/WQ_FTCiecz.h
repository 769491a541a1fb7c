#pragma once
// The pump-hydraulics dialog "Typ hydrauliki pompy": the kind of impeller
// the station's pumps must have. Its class name is that of the liquid base
// class, so it lives in a namespace of its own.
#include <QDialog>

class QRadioButton;

namespace WQ_FTCiecz {

class TCiecz : public QDialog {
    Q_OBJECT
public:
    explicit TCiecz(QWidget* parent = nullptr);

    // The checked radio button by its position 0 to 3 (any, S, R, K).
    int Position() const;
    void SetPosition(int position);

    QRadioButton* CieczDowolna;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;

private:
    QList<QRadioButton*> radios_;
};

} // namespace WQ_FTCiecz
