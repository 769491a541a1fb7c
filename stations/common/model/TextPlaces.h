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
    double lineLeft = 0, lineRight = 0; // a level's name: where its line runs
    bool outward = false; // its line reaches out left of the drawing: the name may stand past its end
    QString value;        // a level's value, written on the line under its name
};

// A name's value stands this many heights under it (baseline to baseline).
constexpr double kValueLine = 1.5;

// The box of every line the drawing draws, its inserted blocks' lines
// where each insert puts them (Top the highest Y, as GetExtents).
TRealRect DrawnLinesBounds(const TDXFDrawing& d);

// The texts of the blocks the drawing inserts, one for each insert at its
// place in the drawing, taken out of their blocks: each insert's names are
// then placed on their own.
std::vector<TFreeText> TakeBlockTexts(TDXFDrawing& d);

// The drawing's own level texts (not turned), taken out of it to be placed
// again: names and the values of its horizontal dimensions.
std::vector<TFreeText> TakeLevelTexts(TDXFDrawing& d);

// Where the names of crowded levels stand: a column of names right of the
// drawing's body, each joined to the end of its level's line by a leader
// that runs along the line to bendX, then slants to the name.
struct TNameColumn {
    double bendX = 0;
    double x = 0;       // where the names begin
    bool every = false; // every level's name stands there, none on its line
};

// Adds the texts, each at the nearest place to its own that no line of the
// drawing, its inserted blocks' lines included, crosses and no text already
// there covers; one that finds none keeps its own place. The levels' names
// come first, from the lowest level up, each on its own line: just above
// it, over the line's extent, with no other level's line between them and
// above the names of the lower levels. A name that finds no such place
// stands past its line's left end, the line drawn on under it, where the
// line reaches out left of the drawing (an inflow's); else it goes to the
// column, above the names placed before it, with its leader crossing
// no text; without a column nothing is added and the answer is false. A
// column that takes every level's name takes them straight away.
// Other texts follow in their order, moved up to twenty heights any way,
// clear of the leaders too.
bool AddTextsClearOfLines(TDXFDrawing& d, const std::vector<TFreeText>& texts, const TNameColumn* column = nullptr);
