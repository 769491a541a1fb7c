#pragma once
// Canvas-level drawing routines in device pixels that reproduce, on a
// QPainter, what the program's drawings expect of a canvas: text placed by
// the top-left corner of its cell and turned by an escapement, font heights
// as cell heights, Bezier curves through many control points.
#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <span>

// Four points: one cubic Bezier. Otherwise the curve through all control
// points (de Casteljau) sampled about one pixel apart.
void DrawBezier(QPainter& canvas, std::span<const QPoint> points);

// Text whose cell has its top-left corner at (x, y), turned counter-clockwise
// by escapement tenths of a degree about that corner. Written in the pen's
// colour; the cell is filled with the brush unless the brush is clear.
void CanvasTextOut(QPainter& canvas, int x, int y, const QString& text, int escapement = 0);
int CanvasTextWidth(const QPainter& canvas, const QString& text);
int CanvasTextHeight(const QPainter& canvas, const QString& text);
// Font height as the height of the text cell in device pixels.
void SetCanvasFontHeight(QPainter& canvas, int cellHeight);
void SetCanvasPenWidth(QPainter& canvas, int width);

int GetPixelsPerInchX(const QPainter& canvas);
int GetPixelsPerInchY(const QPainter& canvas);
int MMToPixelsX(const QPainter& canvas, double mm);
bool IsPrinterCanvas(const QPainter& canvas);

int GetColorGreen(const QColor& color);
int GetColorBlue(const QColor& color);
