#pragma once
// The tank of a station assembled from the elements of a maker's element
// table: element positions, the stack of vertical elements, height, mass
// and a DXF drawing merged from the elements' own drawing blocks.
#include "Component.h"
#include "PartStack.h"
#include "ZbiorElemU.h"

#include <QPointF>
#include <QStringList>
#include <memory>
#include <vector>

class TDXFDrawing;

class TPPS_Zbiornik : public TComponent, public TPartStack<TZbiorElement, TElemPompowni> {
    Q_OBJECT
public:
    // The element table at elemTablePath is opened now (its error passes on).
    TPPS_Zbiornik(TComponent* AOwner, const QString& elemTablePath);
    ~TPPS_Zbiornik() override;

    virtual void Rebuild();
    virtual void CalcSums();
    virtual void BuildDrawing();

    void SetTyp(const QString& typ);
    const QStringList& GetElementNames() const { return Names; }

    TElemPompowni* AddElementByName(const QString& nazwa, double x, double y);
    TElemPompowni* AddElementToList(std::vector<TZbiorElement*>& list, const QString& nazwa, double x, double y);
    // As the stack inserts it; at place 0 it becomes the bottom (Dno).
    void InsertStacked(TElemPompowni* elem, int index);
    TElemPompowni* InsertStackedByName(const QString& nazwa, int index);
    TElemPompowni* PushElementByName(const QString& nazwa);
    void RemoveStacked(int index, bool freeIt);
    void MoveStackedUp(int index) { MoveStackedDown(index + 1); }
    void RemoveElement(TZbiorElement* elem);
    void RemoveElements(std::vector<TZbiorElement*>& list);
    void RotateElement(int index, double angle, double cx, double cy);

    void CalcHeight();
    void CalcMass();
    void NewDrawing();
    void MergeElementDrawings();
    void SetTextHeight(double h);
    void ReadTextHeight();
    void Clear();

    TDXFDrawing* Drawing() const { return drawing_.get(); }
    TZbiorElementy* ElementTable() const { return table_; }

    QString Typ;
    QStringList Names;
    TElemPompowni* Dno = nullptr;
    std::vector<TZbiorElement*> Extras;
    double Wysokosc = 0;  // mm
    double Masa = 0;      // kg
    double TextHeight = 0;

private:
    TZbiorElementy* table_;
    std::unique_ptr<TDXFDrawing> drawing_;
};
