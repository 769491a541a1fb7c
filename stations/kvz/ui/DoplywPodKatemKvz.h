#pragma once
// "Kąty dopływu" of the Kvz station: the shared inflow dialog with the
// station's three stubs (the second and third only when the task has those
// inflows), whose angles run clockwise from the task's (360 minus a stub's).
#include "DoplywPodKatem.h"

class QLineEdit;
class TPPS_KvzZad;

class TDoplywPodKatemKvz : public TDoplywPodKatem {
    Q_OBJECT
public:
    // The edits show the angle of their inflow while its stub is dragged.
    TDoplywPodKatemKvz(const TPPS_KvzZad& task, QLineEdit* edit1, QLineEdit* edit2, QLineEdit* edit3,
                       QWidget* parent = nullptr);

    // Task angles of stubs 1 to 3; other stubs are left alone and read 0.
    void SetAngle(int n, double a) { SetKat(n, a); }
    double GetAngle(int n) const { return GetKat(n); }
};
