#pragma once
// "Pole pracy układu": the day's 24 duty points of the task on a Q-H diagram.
#include "Component.h"
#include "VuxFormU.h"
#include "ZHRZad.h"

#include <QPointer>

class TDiagFunction;
class TDiagram;
class TZHRZad;

class TZHRPolePracyForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TZHRPolePracyForm(QWidget* owner);

    void Bind(TZHRZad* task);
    // Scales to the largest flow and head (0.99 when they are 0), then repaints.
    void RefreshView() override;

    TDiagram* Diagram;
    TDiagFunction* HFun;
    TComponent Items;   // owns the diagram's function

private:
    QPointer<TZHRZad> task_;
};
