#pragma once
// The names a tank section writes beside what it draws (level names, the
// names its elements carry in their blocks), each placed at the nearest
// place to its own where no line of the drawing crosses it and no other text
// lies. Millimetres; a text's place is its insertion point.
#include "RealPointRec.h"

#include <QString>
#include <optional>
#include <vector>

class TDXFDrawing;

struct TFreeText {
    QString text;
    double x = 0, y = 0, height = 0;
    double rotation = 0; // degrees
    int horzJust = 0;             // as TDXFText::HorzJust
    std::optional<double> level;  // a level's name: the height of its line
    QString layer;
    int color = 256; // by layer
};

// The box of every line the drawing draws, its inserted blocks' lines
// where each insert puts them (Top the highest Y, as GetExtents).
TRealRect DrawnLinesBounds(const TDXFDrawing& d);

// The texts of the blocks the drawing inserts, one for each insert at its
// place in the drawing, taken out of their blocks: each insert's names are
// then placed on their own.
std::vector<TFreeText> TakeBlockTexts(TDXFDrawing& d);

// Adds the texts, each at the nearest place to its own that no line of the
// drawing, its inserted blocks' lines included, crosses and no text already
// there covers; one that finds none keeps its own place. The levels' names
// come first, from the lowest level up, each above its line and above the
// names of the lower levels: moved along its line across the drawing (or
// just past its outermost lines) before it moves up more than a height;
// below the own place of the next higher level's name where it can be, else
// where no higher level's line passes between it and its own. Other texts
// follow in their order, moved up to twenty heights any way.
void AddTextsClearOfLines(TDXFDrawing& d, const std::vector<TFreeText>& texts);

