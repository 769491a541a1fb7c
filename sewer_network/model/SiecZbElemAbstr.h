#pragma once
// An element of a sewer collecting network: a node, a pipe or a pumping
// station. Elements form a tree that flows into one collector node; each
// keeps the state and results of the last calculation and its combined
// characteristic (head at its outlet against the flow through it).
//
// Links are object pointers beside the stored names; a freed element
// unlinks itself from its neighbours, so any order of freeing is safe.
// Walks over the tree are loops, never recursion, so that a long chain of
// elements cannot exhaust the stack.
#include "ZadComponent.h"

#include <QList>
#include <QString>
#include <memory>

class TDXFDrawing;
class TLaczSzCharData;
class TMatrix3x3;
class TSiecZbZad;
class TSpecDrawData;
struct TRealRect;

// Calculation states.
enum TSiecZbStan {
    szeNieObliczone = 0, // not calculated
    szeRozpCh = 1,       // characteristic being calculated
    szeOblChar = 2,      // characteristic calculated
    szeRozpPPr = 3,      // operating point being calculated
    szeOblPPr = 4,       // operating point calculated
    szeError = 5,
};

class TSiecZbElemAbstr : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(QString Nazwa READ Nazwa WRITE SetNazwa)
public:
    // With a task as owner (not while reading) the element joins the task's
    // element list.
    explicit TSiecZbElemAbstr(TComponent* AOwner = nullptr);
    ~TSiecZbElemAbstr() override;

    QString Nazwa() const { return nazwa_; }
    // A name another element bears is replaced by a generated one; the new
    // name is carried into the links (not while reading).
    virtual void SetNazwa(const QString& value);
    virtual QString GetNameTemplate() const = 0;
    // The first name of the class template that no element of the task bears.
    void AssignUniqueName();

    TSiecZbZad* Task() const;
    bool IsReading() const { return ComponentState().testFlag(csLoading); }

    virtual bool GetBlokPrzesun() const { return false; }
    virtual void SetBlokPrzesun(bool) {}

    // The elements directly upstream: a node's inflows, a pipe's inlet node.
    virtual QList<TSiecZbElemAbstr*> Upstream() const { return {}; }
    // This element and everything upstream of it, this one first; each
    // element comes before those upstream of it.
    QList<TSiecZbElemAbstr*> Subtree();

    // Calculation (pass 1 from the stations to the collector, pass 2 back).
    TLaczSzCharData* CharData() const { return charData_.get(); }
    void ClearCharacteristic();
    bool NeedsRecalc() const { return needsRecalc_; }
    void SetNeedsRecalc(bool value) { needsRecalc_ = value; }
    // Pass 1 over this element and what upstream of it needs it.
    void CalcCharacteristic();
    // Pass 2 over this element and the active elements upstream of it.
    void CalcOperatingPoint();
    // Marks the characteristic out of date here and downstream, and resets
    // every operating point of the network.
    void Invalidate();
    // Q and H zero, state 4 back to 2, here and upstream.
    void ResetOperatingPoint();
    // Tells the task's editor to show the element's new state at once.
    void RedrawNow();

    // Drawing (on any painter through the drawing context) and DXF.
    virtual void Draw(TSpecDrawData& dd) = 0;
    virtual void WriteDxf(TDXFDrawing& dxf) = 0;
    virtual bool HitTest(const TRealRect& r) const = 0;
    virtual void SetDrawStyle(TSpecDrawData& dd);
    void DrawTree(TSpecDrawData& dd);
    void WriteDxfTree(TDXFDrawing& dxf);
    // Drawn in the dotted ghost style while dragged.
    virtual void DrawGhost(TSpecDrawData& dd);

    virtual void LinkAfterLoad() {}
    virtual void Transform(const TMatrix3x3&) {}

    bool Selected = false;
    bool Ghost = false;
    int Stan = szeNieObliczone;
    bool QKnown = false;
    bool HKnown = false;
    bool Active = false;
    double Q = 0; // m3/h
    double H = 0; // m above the reference elevation

protected:
    // One element's share of pass 1: Begin gives the upstream elements to
    // calculate first (in order), End finishes once they are done.
    virtual QList<TSiecZbElemAbstr*> BeginCharacteristic(); // the base step
    virtual void EndCharacteristic() = 0;
    // Pass 2: Begin finds the missing Q or H from the characteristic and
    // gives the upstream elements to visit; End finishes.
    virtual QList<TSiecZbElemAbstr*> BeginOperatingPoint();
    virtual void EndOperatingPoint() = 0;
    // The element's own invalidation; returns the next element downstream.
    virtual TSiecZbElemAbstr* InvalidateSelf();
    // The element's own reset.
    virtual void ResetSelf();
    TLaczSzCharData& EnsureCharData();
    // Tells the task that the element changed (TZadanie::Changed).
    void NotifyTask();
    // Carries a new name into the links.
    virtual void PropagateName() {}

private:
    QString nazwa_;
    bool needsRecalc_ = false;
    std::unique_ptr<TLaczSzCharData> charData_;
};
