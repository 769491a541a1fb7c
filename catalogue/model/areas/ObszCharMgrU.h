#pragma once
// Working areas: a maker's pump database may class its pumps by the value
// of one field of table A, each class with a colour. The global register
// holds the classes of every database read; TObszarCharList collects the
// head curves of the pumps a filter kept, one coloured area per class.
#include "Component.h"

#include <QColor>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class TCustomDiagram;
class TDiagFun;
class TDiagFunction;
class TObszWCharDiagFun;
class TObszarCharList;
class TPompa;
class TWCharList;

struct TObszarInfo {
    QString ProducentIdent;  // the maker whose database declares the class
    QString Value;           // value of the classifying field
    qint32 Color = 0;        // 0x00BBGGRR
};

// The register of area classes; a class's index is its area index.
class TObszInfoList {
public:
    void Add(const QString& producentIdent, const QString& value, qint32 color);
    int Count() const { return int(items_.size()); }
    const TObszarInfo& GetItem(int index) const { return items_.at(index); }
    QColor GetColor(int index) const;
    // First class of the pump's maker whose value is the pump's classifying
    // field as text; -1 when none.
    int FindForPump(TPompa* pompa) const;
    void Clear() { items_.clear(); }

private:
    QList<TObszarInfo> items_;
};

TObszInfoList& ObszInfoList();
void RegisterObszar(const QString& producentIdent, const QString& value, qint32 color);
// The pump database descriptions register their classes as they are read:
// set before the makers are scanned.
void HookWorkingAreas();

// One area: stored copies of the pumps' head curves and the item drawing them.
class TObszarFunObj {
public:
    explicit TObszarFunObj(TObszarCharList* owner);
    ~TObszarFunObj();

    TWCharList* Curves() const { return curves_.get(); }
    TDiagFunction* Fun() const { return fun_.get(); }
    TObszWCharDiagFun* Drawer() const { return drawer_.get(); }
    TObszarCharList* Owner() const { return owner_; }

private:
    TObszarCharList* owner_;
    std::unique_ptr<TWCharList> curves_;
    std::unique_ptr<TDiagFunction> fun_;
    std::unique_ptr<TObszWCharDiagFun> drawer_;
};

class TObszarCharList : public TComponent {
    Q_OBJECT
public:
    // One empty slot per class registered so far; all areas share the Y
    // scale of scaleFun.
    TObszarCharList(TCustomDiagram* diagram, TDiagFun* scaleFun, TComponent* owner = nullptr);
    ~TObszarCharList() override;

    // Adds the pump's head curve to the area of its class, widening the axes.
    void AddPump(TPompa* pompa);
    // Frees every area; both axes end at 0.1 until a pump widens them.
    void Clear();
    // Hands every area its curves again (the outline is rebuilt).
    void UpdateAreas();
    double GetMaxQ() const;
    TObszarFunObj* CreateArea(int index);

    TCustomDiagram* Diagram() const { return diagram_; }
    TDiagFun* ScaleFun() const { return scaleFun_; }
    int AreaCount() const { return int(areas_.size()); }
    TObszarFunObj* Area(int index) const { return areas_.at(size_t(index)).get(); }

private:
    void AddCurve(TObszarFunObj* area, TPompa* pompa);

    TCustomDiagram* diagram_;
    TDiagFun* scaleFun_;
    std::vector<std::unique_ptr<TObszarFunObj>> areas_;
};
