#pragma once
// Rows of "caption  value  unit" in a group box, as the card pages and the
// motor card show their data.
#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

// A scroll area filling page, objectName set; returns the widget inside it,
// which keeps its layout's room however small the card is made.
QWidget* NewScrolledPage(QWidget* page, const char* name);
// A group box with a grid of rows, objectName set.
QGroupBox* NewRowsGroup(QWidget* parent, const char* name, const QString& caption);
// Appends a row to group; the value label gets objectName name. unit may be
// empty; unitLabel receives the unit label when asked for.
QLabel* AddValueRow(QGroupBox* group, const char* name, const QString& caption, const QString& unit,
                    QLabel** unitLabel = nullptr);
// The grid row of value, -1 when it is not in its group's grid.
int RowOf(QLabel* value);
// Shows or hides the whole row of value (caption, value, unit).
void SetRowVisible(QLabel* value, bool visible);
