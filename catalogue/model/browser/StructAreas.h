#pragma once
// The working-area diagram of the structure window: one filled area per
// area of the maker's description ([OBSZARY]) and one field per pump that
// has a working field of its own (a regulated pump, or a pump whose
// POLE_TYP "D"/"N" spans its diameter or speed from POLE_Min to POLE_Max
// times its own), built from the stored curves of the pumps under the
// selected node; the curves of the other pumps are drawn as they are. The
// curve and the area under the pointer are marked.
#include "curvekinds/PompCharData.h"
#include "curvekinds/WCharList.h"
#include "DbTypes.h"
#include "RealPointRec.h"

#include <QColor>
#include <QPointer>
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
    // An area of the description, or a pump's field (Descr is then the
    // pump's name and Bookmark its row).
    struct TArea {
        QString Key;
        QColor Color;
        QString Descr;
        TBookmark Bookmark;
        TDiagFunction* Function = nullptr;
        TObszWCharDiagFun* Drawer = nullptr;
        std::unique_ptr<TWCharList> Curves;
    };
    using TAreaList = std::vector<std::unique_ptr<TArea>>;

    TStructAreas(TCustomDiagram* diagram, TDiagFunction* scale);
    ~TStructAreas();

    // The areas of a pump description: key "Field" names the pump field
    // that holds a pump's area; every other key is an area.
    void ReadAreas(const TIniFile& description);
    // Rebuilds the diagram for node: every pump of db's table A that the
    // node shows (visited from the last row, the table's filter restored).
    void Rebuild(const TOutline& tree, int node, TDBPompy* db, TTable* types, bool outlineOnly, bool showCurves);

    const TAreaList& Areas() const { return areas_; }
    const TAreaList& Fields() const { return fields_; }
    // An area (index below the areas' count) or a field (numbered after them).
    const TArea* AreaOrField(int index) const;
    bool IsField(int index) const { return index >= int(areas_.size()); }
    // The pump field that holds a pump's area key.
    const QString& Field() const { return field_; }
    const TWCharList& AllCurves() const { return all_; }
    int VisibleCount() const { return int(visible_.size()); }

    // Hit tests on a world rectangle r around the pointer at (q, h): a
    // curve of the areas (areaCurves) or a visible curve, the last first;
    // a field or area, the fields from the last, then the areas from the
    // last; -1 when none.
    TWCharInfo* CurveAt(const TRealRect& r, bool areaCurves) const;
    int AreaAt(const TRealRect& r, double q, double h) const;

    // Marks curve red at twice the line width and gives the one marked
    // before back its looks; false when curve is the one marked already.
    bool HoverCurve(TWCharInfo* curve);
    // Outlines an area or field in black; the one outlined before goes back
    // to the menu's outline setting; false when it is the same one.
    bool HoverArea(int index, bool outlineOnly);
    TWCharInfo* HoveredCurve() const { return hoveredCurve_; }
    int HoveredArea() const { return hoveredArea_; }

    // Every area and field filled, or outlined only in its own colour.
    void SetOutlineOnly(bool outlineOnly);
    // The stored curves of every area on or off.
    void ShowAreaCurves(bool on);

private:
    struct TPumpContext;

    void Clear();
    void MakeFunction(TArea& area, bool outlineOnly);
    void AddPump(const TStructRow& row, TDataSet* a, TDBPompy* db, int color, bool outlineOnly, bool showCurves);
    void AddCurve(TPompCharData* curve, const TPumpContext& pump);
    TWCharInfo* AddCopy(TWCharList& list, TPompCharData* curve, const TPumpContext& pump, bool on);
    void AddFieldCopies(TPompCharData* curve, const TPumpContext& pump);
    TArea* AreaOf(const TStructRow& row) const;
    void RestoreArea(int index, bool outlineOnly);
    TArea* MutableAreaOrField(int index) const;

    TCustomDiagram* diagram_;
    TDiagFunction* scale_;
    QString field_;
    TAreaList areas_, fields_;
    std::unique_ptr<TComponent> functions_;
    TWCharList all_;
    std::vector<TWCharInfo*> visible_;   // switched-on curves of all_, not owned
    QPointer<TWCharInfo> hoveredCurve_;
    QColor hoveredColor_;
    int hoveredArea_ = -1;
};

// A colour stored as the platform's colour number (red in the low byte).
QColor ColorFromNumber(int color);
