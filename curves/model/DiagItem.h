#pragma once
// Base of everything drawn on a diagram: curves and text labels. An item
// joins a diagram through Diagram and leaves it when destroyed.
#include "Component.h"

class TCustomDiagram;
class TSpecDrawData;

class TDiagItem : public TComponent {
    Q_OBJECT
    // The diagram as a component reference (the widget that shows it).
    Q_PROPERTY(QObject* Diagram READ DiagramObject WRITE SetDiagramObject)

public:
    explicit TDiagItem(TComponent* owner = nullptr);
    ~TDiagItem() override;

    virtual bool GetIsOn() const = 0;
    virtual void SetIsOn(bool value) = 0;
    virtual TCustomDiagram* GetDiagram() const { return diagram_; }
    // Leaves the old diagram's list and joins the new one, repainting both.
    virtual void SetDiagram(TCustomDiagram* value);
    virtual void Draw(TSpecDrawData& drawData, bool mono) = 0;

    // Repaints the diagram, when there is one.
    void InvalidateDiagram();

    QObject* DiagramObject() const;
    void SetDiagramObject(QObject* value);

private:
    friend class TCustomDiagram;
    TCustomDiagram* diagram_ = nullptr;
};
