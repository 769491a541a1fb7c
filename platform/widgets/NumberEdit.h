#pragma once
// A number edit of a window declares its field (caption with unit, range)
// once, and every reading of what the user typed into it goes through
// AcceptNumberEdit: a number the field cannot take is refused with the
// field's message, and the edit shows again the value it showed before the
// user typed into it, so the task and the edit keep the old value.
#include "NumberField.h"
#include "WholeText.h"

#include <functional>

class QLineEdit;
class QWidget;

// A field that follows the window, as a flow's unit or a range that hangs
// on other values does.
using TNumberFieldSource = std::function<TNumberField()>;

// A window puts a number into an edit as text, rounded as it shows it: the
// edit keeps the number itself while it shows that text, so that an edit the
// user did not type into reads back the number it was given, whole, and
// never its rounded text (a click into it and Tab, or a save, changes
// nothing), also when the same text is typed again. Any other text put
// there, or typed, reads as itself.
void ShowNumber(QLineEdit* edit, double value, const QString& text);
// The number put into the edit with the text it still shows.
bool HeldNumber(const QLineEdit* edit, double& value);
// The number the edit stands for: the one put there while it still shows
// it, else its text read as typed (0 when it is no number).
double NumberOf(const QLineEdit* edit);

void SetNumberField(QLineEdit* edit, const TNumberField& field);
void SetNumberField(QLineEdit* edit, TNumberFieldSource field);
bool HasNumberField(const QLineEdit* edit);
// An edit with a number field that the window places itself, outside any
// layout (on a drawing), grows while its text needs more room than it has
// (WholeText.h).
bool GrowsWithText(const QLineEdit* edit);
// Makes an edit that a layout sizes at least as wide as every number its
// field takes needs, shown with that many decimals (by default as many as
// the number it shows now has, or two).
void WidenForNumberField(QLineEdit* edit, int decimals = -1);
// The edit's field as it is now; an edit without one takes any number.
TNumberField NumberFieldOf(const QLineEdit* edit);
// The number the edit holds when the user did not type into it since the
// window put it there (ShowNumber); else the typed number when the edit's
// field can take it; otherwise false,
// after the message box and with the edit's old value shown again. A window
// that takes values as they are typed gives restored, which takes the old
// value back before the message box lets the window work again.
bool AcceptNumberEdit(QLineEdit* edit, double& value, const std::function<void()>& restored = {});
// The edit's text is the value in effect now (the window took it as typed
// and leaves it there): a later refusal shows it again, not what the edit
// showed when it took the focus.
void HoldShownNumber(QLineEdit* edit);
// The same for a number typed elsewhere (a table's cell): false after the
// message box over parent; the caller shows the old value again.
bool AcceptNumberText(QWidget* parent, const QString& text, const TNumberField& field, double& value);
// Declares the field of an edit the window reads only later (a search's
// tolerances): leaving it, or Enter on it, with a value the field cannot
// take refuses the value at once, so the edit never holds one (and Enter
// then goes no further, to no dialog's default button).
void SetCheckedNumberField(QLineEdit* edit, const TNumberField& field);
