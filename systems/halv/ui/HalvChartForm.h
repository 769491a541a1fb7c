#pragma once
// What the three chart windows of the Halv universal system share: a
// diagram of head against flow whose curves read the live model when it
// paints, a panel of check boxes that switch them, and the copy of the
// diagram to the clipboard. Each belongs to one network element and goes
// with it.
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QVBoxLayout;
class TComponent;
class TDiagFunction;
class TDiagram;
class TFuncCharData;
class TPPZ_HalvZad;

class THalvChartForm : public QWidget {
    Q_OBJECT
public:
    explicit THalvChartForm(TPPZ_HalvZad& task);
    ~THalvChartForm() override;

    // Check boxes applied, diagram repainted; also on every check box click.
    virtual void ApplyChecks() = 0;
    void PaintTo(QPainter& painter, const QSize& size) const;
    // Shown, brought to the front, check boxes applied.
    void Present();

    TDiagram* Diagram;
    QWidget* ChecksPanel;

protected:
    // A curve with values from value(q) at flows q [m3/h].
    TDiagFunction* Curve(const QColor& color, std::function<double(double q)> value);
    QCheckBox* Check(const QString& text, const QString& hint);
    // A vertical marker at flow() from head 0 to the top of scale's range.
    TDiagFunction* FlowMarker(TDiagFunction* scale, std::function<double()> flow, bool circle = false,
                              std::function<double()> head = {});
    void AddCopyButton();
    // The curve drawn over data's flow range only; over the whole diagram
    // without data.
    static void FollowRange(TDiagFunction* curve, const TFuncCharData* data);

    TPPZ_HalvZad* task_;
    std::unique_ptr<TComponent> items_;
    QVBoxLayout* checks_;
};
