#pragma once
// Small widgets and helpers the Sedv-family station windows share: value
// formats, the edit colours, clickable status panels and the tank drawing box.
#include "SectionFit.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TDXFDrawing;
class TStdZadSzukPomp;

namespace StationForm {

extern const QStringList kDrd; // inflow diameters [mm]
extern const QStringList kDrt; // discharge diameters [mm]

QString Fixed(double v, int decimals, const char* tail = " ");
// The value an edit filled with FormatFloat(mask, held) gives back as the
// user leaves its page: the number it holds while nobody typed into it
// (ShowNumber), held while it still shows that text (a value shown rounded
// is not stored rounded), else the number typed (0 when it is none).
double HeldUnlessRetyped(const QLineEdit* edit, double held, const QString& mask);
// The tolerance factors of Qw and Hw that "Opcje" shows ("0.00"), read back
// so; Positive when each can be stored (a factor of 0 would fail every pump).
struct TToleranceFactors {
    double QMin, QMax, HMin, HMax;
    bool Positive() const { return QMin > 0 && QMax > 0 && HMin > 0 && HMax > 0; }
};
// The four factors in their edits ("0.00"), each holding its whole value.
void ShowTolerances(QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax,
                    const TStdZadSzukPomp& task);
TToleranceFactors RetypedTolerances(const QLineEdit* qMin, const QLineEdit* qMax, const QLineEdit* hMin,
                                    const QLineEdit* hMax, const TStdZadSzukPomp& task);
void StoreTolerances(const TToleranceFactors& factors, TStdZadSzukPomp& task);
QColor Aqua();
// Background c (none: the window's) and the text colour: the one given, else
// white on a dark colour (a red warning), and dark grey on a light one while
// the control is disabled.
void Colour(QWidget* w, const QColor& c, const QColor& text = QColor());
// Enabled in the window colour, or disabled in aqua.
void Editable(QLineEdit* e, bool on);
// A right-aligned value label named name at (row, col).
QLabel* Value(QGridLayout* g, int row, int col, const QString& name);
// The search options every station's "Opcje" shows: the tolerance factors
// of Qw and Hw, the frost depth and the energy price, each refusing a value
// it cannot take as the user leaves it.
void CheckSearchOptions(QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax, QLineEdit* frost,
                        QLineEdit* energyPrice);
// "Domyślne" of those options: 0.5 and 1.5 times Qw and Hw, a frost depth of
// 1.2 m ("0.00", the user's separator) and an energy price of 1.
void DefaultSearchOptions(QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax, QLineEdit* frost,
                          QLineEdit* energyPrice);

// A framed choice of two radio buttons, first above second.
QGroupBox* ChoicePair(QWidget* parent, const char* title, QRadioButton*& first, const char* firstCaption,
                      QRadioButton*& second, const char* secondCaption);

// Why a pump-choice tab cannot search yet: "Brak danych do doboru pomp",
// an empty line, "Wprowadź dane na zakładce "Dane"" (the line breaks a label
// shows where the message has its carriage returns).
QString NoSearchDataText();

// A status bar panel that runs click when released.
QLabel* ClickablePanel(const QString& text, std::function<void()> click);
// A status bar panel's bevel: lowered (as a status bar's panels stand) or raised.
void Bevel(QFrame* panel, bool lowered);
// A status bar panel's text, the panel at its designed width or as much
// wider as the text needs.
void ShowPanelText(QLabel* panel, const QString& text, int width);
// The "Wyniki" tab: a scroll box with the group "Przepompownia"; grid is
// the group's layout, for the results.
QWidget* ResultsPage(QGridLayout*& grid);
// The drawing from source, shrunk to its proportions from the top-left; a
// double click shows it in the drawing window, named "Zbiornik".
QWidget* TankDrawingBox(TSectionSource source);

} // namespace StationForm
