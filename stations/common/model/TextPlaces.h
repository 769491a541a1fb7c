#pragma once
// The names a tank section writes beside what it draws (level names, the
// names its elements carry in their blocks), each placed at the nearest
// place to its own where no line of the drawing crosses it and no other text
// lies. Millimetres; a text's place is its insertion point.
#include <QString>
#include <vector>

class TDXFDrawing;

struct TFreeText {
    QString text;
    double x = 0, y = 0, height = 0;
    double rotation = 0; // degrees
    int horzJust = 0;    // as TDXFText::HorzJust
    bool upOnly = false; // a level's name stays right above its line
    QString layer;
    int color = 256; // by layer
};

// The texts of the blocks the drawing inserts, one for each insert at its
// place in the drawing, taken out of their blocks: each insert's names are
// then placed on their own.
std::vector<TFreeText> TakeBlockTexts(TDXFDrawing& d);

// Adds the texts in their order, each at the nearest place to its own that
// no line of the drawing, its inserted blocks' lines included, crosses and
// no text already there covers: moved up or down and sideways (a level's
// name, upOnly, only up above its line); one that finds none within twenty
// heights keeps its own place.
void AddTextsClearOfLines(TDXFDrawing& d, const std::vector<TFreeText>& texts);

