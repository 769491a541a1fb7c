/*
 * Sets up the shared inflow dialog with three coloured stubs given 45, 90 and 270 degrees; the
 * task's inflow flags decide on the second and third.
 */
#include "DoplywPodKatemKvz.h"

#include "PPS_KvzZad.h"

TDoplywPodKatemKvz::TDoplywPodKatemKvz(const TPPS_KvzZad& task, QLineEdit* edit1, QLineEdit* edit2,
                                       QLineEdit* edit3, QWidget* parent)
    : TDoplywPodKatem({{QColor(0, 0, 255), 45, true, edit1},
                       {QColor(255, 255, 0), 90, task.CzyDopl2, edit2},
                       {QColor(0, 255, 0), 270, task.CzyDopl3, edit3}},
                      true, parent)
{
    setWindowTitle(QStringLiteral("Kąty dopływu"));
}
