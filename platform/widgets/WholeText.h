#pragma once
// Values are shown whole, never their tail or without their sign. A line
// edit shows its whole text where it has a number field or where the user
// cannot type into it (read-only or disabled: a value the window computed):
// an edit the window places itself (on a drawing) grows while its text
// needs more room than it has, away from its label (the one it is the buddy
// of), else to the left when it shows its text flush right, else to the
// right, and takes its own place back when the text fits again; an edit a
// layout sizes asks the layout for the room. A panel the window places
// itself grows to the room its layout needs, so that the values and
// captions it holds are not cut.
#include <QString>

class QCoreApplication;
class QLineEdit;
class QWidget;

// Makes it so for every edit and panel of the application from now on.
void ShowWholeTexts(QCoreApplication* app);
// Whether a layout of w's parent sizes w, rather than the window placing it.
bool IsLaidOut(const QWidget* w);
// The width an edit needs to show text whole (its frame, margins and
// cursor included).
int EditWidthFor(const QLineEdit* edit, const QString& text);
