#pragma once
// The working-area diagram of the structure window: one filled area per
// area of the maker's description ([OBSZARY]), built from the stored
// curves of the pumps under the selected node, and the curves of the pumps
// that belong to no area.
#include "curvekinds/PompCharData.h"
#include "curvekinds/WCharList.h"

#include <QColor>
#include <QString>
#include <memory>
#include <vector>

class TComponent;
class TDataSet;
class TDBPompy;
class TDiagFunction;
class TCustomDiagram;
class TIniFile;
class TObszWCharDiagFun;
class TOutline;
class TStructRow;
class TTable;

class TStructAreas {
public:
    struct TArea {
        QString Key;
        QColor Color;
        QString Descr;
        TDiagFunction* Function = nullptr;
        TObszWCharDiagFun* Drawer = nullptr;
        std::unique_ptr<TWCharList> Curves;
    };

    TStructAreas(TCustomDiagram* diagram, TDiagFunction* scale);
    ~TStructAreas();

    // The areas of a pump description: key "Field" names the pump field
    // that holds a pump's area; every other key is an area.
    void ReadAreas(const TIniFile& description);
    // Rebuilds the diagram for node: every pump of db's table A that the
    // node shows (visited from the last row, the table's filter restored).
    void Rebuild(const TOutline& tree, int node, TDBPompy* db, TTable* types, bool outlineOnly, bool showCurves);

    const std::vector<std::unique_ptr<TArea>>& Areas() const { return areas_; }
    // The pump field that holds a pump's area key.
    const QString& Field() const { return field_; }
    const TWCharList& AllCurves() const { return all_; }
    int VisibleCount() const { return visible_; }
    // The area whose outline holds the world point, or -1.
    int AreaAt(double q, double h) const;

private:
    void Clear();
    void AddPump(const TStructRow& row, TDBPompy* db, int color, bool showCurves);
    TArea* AreaOf(const TStructRow& row) const;

    TCustomDiagram* diagram_;
    TDiagFunction* scale_;
    QString field_;
    std::vector<std::unique_ptr<TArea>> areas_;
    std::unique_ptr<TComponent> functions_;
    TWCharList all_;
    int visible_ = 0;
};

// A colour stored as the platform's colour number (red in the low byte).
QColor ColorFromNumber(int color);
