/*
 * Builds the diagrams of the cards from shared pieces and sends them to paper or to a file. Sizes
 * of text and lines are given in parts of the diagram with a floor in pixels, so they scale with
 * it yet stay readable when it is small. Screen, print and SVG share one drawing path, PaintTo,
 * which gets only another rectangle and colour choice.
 */
#include "card/CardDiagram.h"
#include "QRPrinter.h"

#include "ChartExport.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "SpecDrawData.h"
#include "search/DutyPointCurve.h"

#include <QPainter>
#include <QPrinter>

void SetPartSize(TScalableDrawUnit& unit, double parts, double minPixels)
{
    // The size proper is in parts and the floor in pixels, two different units, and the floor is
    // switched on explicitly by SetCheckMin.
    unit.SetDefaultVal(parts);
    unit.SetDefUnit(duPart);
    unit.SetMin(minPixels);
    unit.SetMinUnit(duPixel);
    unit.SetCheckMin(true);
}

void DrawCardDutyDisc(TSpecDrawData& drawData, double q, double h)
{
    // 5 pixels on a diagram of the window's size.
    DrawDutyDisc(drawData, q, h, Qt::red, 1.4, 5);
}

void SetupCardDiagram(TDiagram* diagram, double left, double right, double bottom, double top, double fontParts)
{
    diagram->SetGridLeft(left);
    diagram->SetGridRight(right);
    diagram->SetGridBottom(bottom);
    diagram->SetGridTop(top);
    diagram->SetGridType(dgtDotGrSolidFr);
    diagram->SetBackColor(Qt::white);
    diagram->SetGridColor(Qt::black);
    diagram->SetDoubleBuffered(true);
    QFont font(QStringLiteral("Arial"));
    diagram->SetFont(font);
    TScalableDrawUnit height;
    SetPartSize(height, fontParts, 5);
    diagram->SetFontHeight(&height);
    // Both axes start at 0. The upper Y limit of 20 is the same one NewCardCurve gives its curves.
    diagram->SetMinXR(0);
    diagram->SetMinYR(0);
    diagram->SetMaxYR(20);
}

TDiagFunction* NewCardCurve(TComponent* owner, TDiagram* diagram, const QColor& color, double scaleCol,
                            double lineParts)
{
    auto* curve = new TDiagFunction(owner);
    curve->SetDiagram(diagram);
    curve->SetColor(color);
    TScalableDrawUnit width;
    SetPartSize(width, lineParts, 1);
    curve->SetLineWidth(&width);
    if (scaleCol >= 0)
        curve->SetYScaleCol(scaleCol);
    curve->SetMaxYR(20);
    return curve;
}

TDiagDescr* NewCardLabel(TComponent* owner, TDiagram* diagram, const QString& text, double x, double y,
                         double fontParts)
{
    auto* label = new TDiagDescr(owner);
    label->SetDiagram(diagram);
    label->SetText(text);
    label->SetX(x);
    label->SetY(y);
    TScalableDrawUnit height;
    SetPartSize(height, fontParts, 6);
    label->SetFontHeight(&height);
    return label;
}

void PrintCardDiagram(TDiagram* diagram, const QString& title)
{
    const TQRPrintJob job(title);
    QPrinter& printer = job.Printer();
    // Declared after the job, the painter is destroyed before it, so painting has ended by the
    // time the job goes.
    QPainter painter;
    job.Begin(painter);
    const QRect page = painter.viewport();
    // The shorter side sets the square: a viewport of 2000 x 2800 gives 2000 x 2000 from its top
    // left corner.
    const int side = qMin(page.width(), page.height());
    diagram->PaintTo(painter, QRect(page.topLeft(), QSize(side, side)), printer.colorMode() == QPrinter::GrayScale);
}

void SaveCardDiagram(TDiagram* diagram, const QString& fileName, int width, int height)
{
    SaveChartAsSvg(fileName, QSize(width, height),
                   [&](QPainter& painter) { diagram->PaintTo(painter, QRect(0, 0, width, height), false); });
}
