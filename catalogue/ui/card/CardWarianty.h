#pragma once
// The motor variants of the pump card: when the pump's motor record comes
// from a variant group, a grid below the pages lists every motor of the
// group; picking a row makes it the pump's motor, a double click opens its
// card.
#include "DbTypes.h"

#include <QList>
#include <QObject>

class QTableWidget;
class QWidget;
class TFormPompy;
class TTable;

class TCardWarianty : public QObject {
    Q_OBJECT
public:
    // Fills the grid when the pump has motor variants; the panel stays hidden otherwise.
    TCardWarianty(TFormPompy& card, QWidget* panel);

    bool HasVariants() const { return !bookmarks_.isEmpty(); }
    // Moves the variants to the motor of grid row row (1 = the first motor).
    void WarMGridSelectCell(int row);
    QWidget* WarMGridDblClick();

    QTableWidget* WarMGrid;

private:
    void Fill(TTable* variants);
    void FitColumns();

    TFormPompy& card_;
    QList<TBookmark> bookmarks_;
};
