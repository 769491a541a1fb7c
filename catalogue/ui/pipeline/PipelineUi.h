#pragma once
// Small pieces the pipeline windows share.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QFormLayout;
class QLineEdit;
class TComponent;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class QWidget;
class TEditN;

// Colours of editable and of read-only value fields.
inline const QColor kEditColor = Qt::yellow;
inline const QColor kShowColor = Qt::cyan; // aqua

// The value formatted by mask, or "brak" when it cannot be computed
// (EMathError).
QString FormatOrBrak(const std::function<double()>& value, const QString& mask);
// A number field: "." and "," type the decimal separator, other printable
// characters than digits are dropped.
TEditN* NumberEdit(QWidget* parent, const QString& name);
// An element that follows the number typed into edit: set gets each value
// the edit's field takes (half-typed numbers leave the element as it was),
// and a refused value sets back what get gave before the typing (none while
// the editor has no element).
void FollowNumberEdit(TEditN* edit, std::function<std::optional<double>()> get, std::function<void(double)> set);
// A read-only value field.
QLineEdit* ShowEdit(QWidget* parent, const QString& name);
// A read-only value field as a labelled row of form.
QLineEdit* ShowRow(QWidget* parent, QFormLayout* form, const QString& label, const QString& name);
void SetFieldColor(QWidget* field, const QColor& color);
// The error box of the editors and the pipeline window.
void ShowBadData(QWidget* parent, const QString& text);

// A white diagram with a dotted grid of xCells by yCells cells.
TDiagram* MakeDiagram(QWidget* parent, const QString& name, int xCells, int yCells);
// A curve of the diagram whose values come from OnValue; owned by owner.
TDiagFunction* AddCurve(TComponent* owner, TDiagram* diagram, const QColor& color);
// An axis text at (x, y) per cent of the diagram; owned by owner.
TDiagDescr* AddLabel(TComponent* owner, TDiagram* diagram, const QString& text, double x, double y);
