#pragma once
// The levels of a twin station's tank section (Halv, Dorv): a line across
// the tank at each level with its dimension from the inner bottom in a
// column left of the tank, the first inflow's height in the outermost left
// column, the discharge's and the tank's heights right of it, and the
// names of all these levels, each on its own line clear of the drawing's
// lines or, where levels crowd, in a column of names beside the tank.
// Millimetres above the outer bottom.
#include "SectionFit.h"
#include "TextPlaces.h"

#include <vector>

class TDXFDrawing;

struct TSectionLevel {
    int column = 0;     // the left column of its dimension, from the tank out
    double y = 0;       // the level
    const char* name{}; // "Poz. …"
};

struct TSectionLevels {
    double D = 0, G = 0;               // the bottom's inner diameter and slab
    std::vector<TSectionLevel> levels; // across the tank, measured from G
    double yIn1 = 0, yIn2 = 0;         // the inflows
    bool in2 = false;                  // whether there is a second
    double yTl = 0, yZb = 0;           // the discharge, the tank's top
    double leastText = 0;              // texts at least this high (see SectionFit)
    TReadableBox box;                  // where it is shown; none: the full layout
};

// The section's text height: a fiftieth of the bottom's inner diameter D
// (to the millimetre, ties to even), or leastText where that is more.
double SectionTextHeight(double D, double leastText);

// Draws the levels and their dimensions onto the section and places the
// levels' names with the elements' names: each level's on its own line
// where it can stand there, else in a column of names right of the tank,
// joined to its line by a leader, the right dimensions moved out past the
// column. Then the extents grow to hold all the drawing draws, dimensions
// and texts with a margin of two text heights (the extents are that box, so
// that the drawing fills the box it is shown in), and the drawing prints
// with fine pens (its values clear of their lines on paper). The elements'
// names stand at least as high as the section's texts. In a box too small
// for that layout (its dimensions and names at the box's least text height
// would take more than two thirds of the box) the layout is compact: the
// tank's height the one dimension, left of the tank, and every level's line
// drawn across the tank and on by a leader to its name in the column right
// of the tank, its value (as its dimension gives it) under the name.
void DrawSectionLevels(TDXFDrawing& d, const TSectionLevels& s, const std::vector<TFreeText>& elementNames);

// Names placed clear of the lines on a section without levels, at least
// textHeight high, then the extents made as above.
void PlaceSectionTexts(TDXFDrawing& d, const std::vector<TFreeText>& names, double textHeight);
