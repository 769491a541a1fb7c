/*
 * Creates preconfigured fields, diagrams, curves and labels, and turns values that fail to compute
 * into a fixed text. The number fields can also drive an element while the user types, with a way
 * back to the value held before the typing.
 */
#include "PipelineUi.h"

#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "NumberEdit.h"
#include "SysUtils.h"
#include "ZxMath.h"

#include <QFormLayout>
#include <QMessageBox>
#include <memory>

QString FormatOrBrak(const std::function<double()>& value, const QString& mask)
{
    // Only EMathError becomes "brak"; other exceptions reach the caller.
    try {
        return FormatFloat(mask, value());
    } catch (const EMathError&) {
        return QStringLiteral("brak");
    }
}

TEditN* NumberEdit(QWidget* parent, const QString& name)
{
    auto* edit = new TEditN(parent);
    edit->setObjectName(name);
    edit->SetEditType(TEditN::etFloat);
    return edit;
}

void FollowNumberEdit(TEditN* edit, std::function<std::optional<double>()> get, std::function<void(double)> set)
{
    // Shared by the three handlers below: the value from before the typing, empty when none is
    // pending. If the element holds 5 and "12" is typed, set gets 1 and then 12; a refusal sets 5
    // again, while accepting makes 12 the new starting point.
    auto before = std::make_shared<std::optional<double>>();
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, get, set, before] {
        // get must run before the first set, or it would return a half-typed value. Later
        // keystrokes keep the value already stored.
        if (!*before)
            *before = get();
        double value = 0;
        if (ReadNumberField(edit->text(), NumberFieldOf(edit), value))
            set(value);
    });
    edit->OnRestored = [set, before] {
        if (*before)
            set(**before);
        before->reset();
    };
    edit->OnAccept = [before](QObject*, bool&) { before->reset(); };
}

QLineEdit* ShowEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // Without focus the field is also left out of the Tab order.
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QLineEdit* ShowRow(QWidget* parent, QFormLayout* form, const QString& label, const QString& name)
{
    QLineEdit* edit = ShowEdit(parent, name);
    form->addRow(label, edit);
    return edit;
}

void SetFieldColor(QWidget* field, const QColor& color)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
}

void ShowBadData(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QStringLiteral("Błąd"), text, QMessageBox::Ok);
}

namespace {

constexpr double kGridLeft = 18;

} // namespace

TDiagram* MakeDiagram(QWidget* parent, const QString& name, int xCells, int yCells)
{
    auto* diagram = new TDiagram(parent);
    diagram->setObjectName(name);
    diagram->SetGridLeft(kGridLeft); // room for the Y labels
    diagram->SetGridRight(95);
    diagram->SetGridBottom(10);
    diagram->SetGridTop(88);
    diagram->SetXCells(xCells);
    diagram->SetYCells(yCells);
    diagram->SetGridType(dgtDotGrSolidFr);
    diagram->SetBackColor(Qt::white);
    diagram->SetGridColor(Qt::black);
    return diagram;
}

TDiagFunction* AddCurve(TComponent* owner, TDiagram* diagram, const QColor& color)
{
    auto* curve = new TDiagFunction(owner);
    curve->SetDiagram(diagram);
    curve->SetColor(color);
    curve->SetAutoDecYScale(true); // small losses need their decimals
    // The scale column is derived from the grid's left edge, here 18 - 2 = 16, so the two move
    // together.
    curve->SetYScaleCol(kGridLeft - 2); // its labels end just left of the frame
    return curve;
}

TDiagDescr* AddLabel(TComponent* owner, TDiagram* diagram, const QString& text, double x, double y)
{
    auto* label = new TDiagDescr(owner);
    label->SetDiagram(diagram);
    label->SetText(text);
    label->SetX(x);
    label->SetY(y);
    return label;
}
