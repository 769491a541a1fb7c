#pragma once
// Building blocks of the curve diagrams of the pump and motor cards: curves
// and labels with the cards' line and font sizes, printing a diagram into a
// square of the page, writing it as a picture file.
#include <QColor>
#include <QString>

class QWidget;
class TComponent;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class TScalableDrawUnit;
class TSpecDrawData;

// A length of parts of the frame, never below minPixels.
void SetPartSize(TScalableDrawUnit& unit, double parts, double minPixels);
// The frame, grid and font of a card diagram (frame left, right, bottom, top).
void SetupCardDiagram(TDiagram* diagram, double left, double right, double bottom, double top, double fontParts);
// A curve owned by owner on diagram; scaleCol < 0 keeps the default column.
TDiagFunction* NewCardCurve(TComponent* owner, TDiagram* diagram, const QColor& color, double scaleCol,
                            double lineParts = 0.5);
TDiagDescr* NewCardLabel(TComponent* owner, TDiagram* diagram, const QString& text, double x, double y,
                         double fontParts = 4);
// A red disc on the point (q, h) of a curve drawn in drawData, as large
// against its diagram on paper as on the screen.
void DrawCardDutyDisc(TSpecDrawData& drawData, double q, double h);
// The diagram in a square of a page of the program's printer, the print
// named title; Exception when no printer can be used.
void PrintCardDiagram(TDiagram* diagram, const QString& title);
// The diagram as an SVG picture of width x height pixels.
void SaveCardDiagram(TDiagram* diagram, const QString& fileName, int width, int height);
