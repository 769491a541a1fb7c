#pragma once
// The hourly profile windows: one quantity of the task as a table of the
// hours 1..24 and a curve over the day. Pks, Pkt and the flow drawn off are
// edited here; the suction, discharge and pump heads are only shown.
#include "Component.h"
#include "NumberField.h"
#include "ZadFrmU.h"

class QLabel;
class TRotatedCaption;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TDiagFunction;
class TDiagram;
class TZHRZad;

class TZHRPkForm : public TZadForm {
    Q_OBJECT
public:
    explicit TZHRPkForm(QWidget* parent = nullptr);

    virtual void Bind(TZHRZad* task);
    TZHRZad* Task() const;
    void RefreshView() override;

    virtual double GetHourValue(int hour) = 0;
    virtual double GetValueAt(double t) = 0;
    // Ignored where the quantity is derived.
    virtual void SetHourValue(int hour, double value) = 0;
    virtual QString GetColumnTitle() const = 0;
    // The values an hour's cell takes.
    virtual TNumberField HourField() const
    {
        return {GetColumnTitle(), -FieldRange::kHeight, FieldRange::kHeight};
    }
    virtual double GetMaxY() = 0;
    virtual QString GetValueFormat() const { return QStringLiteral("0.00"); }
    virtual bool Editable() const { return true; }
    virtual QString YCaption() const = 0;

    QTableWidget* Grid;
    TDiagram* RozbiorDiag;
    TDiagFunction* PksFun;
    // Written upwards beside the diagram.
    TRotatedCaption* YCaptionLab;
    QPushButton* OKBtn;
    TComponent Items;   // owns the diagram's function

private:
    void CellEdited(QTableWidgetItem* item);
};

// index: 0 Pks, 1 Pkt, 2 flow, 3 suction head, 4 discharge head, 5 pump head.
TZHRPkForm* CreatePkForm(int index, QWidget* owner);
