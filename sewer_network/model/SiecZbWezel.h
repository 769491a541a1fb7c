#pragma once
// A node of the network: a junction of pipes, the collector (the root, with
// no outgoing pipe) or the node a pumping station hangs on.
#include "SiecZbElemAbstr.h"

class TSiecZbElem;
class TSiecZbRura;

class TSiecZbWezel : public TSiecZbElemAbstr {
    Q_OBJECT
    Q_PROPERTY(double X MEMBER X)
    Q_PROPERTY(double Y MEMBER Y)
    Q_PROPERTY(double Rzedna READ Rzedna WRITE SetRzedna)
    Q_PROPERTY(double RzTerenu READ RzTerenu WRITE SetRzTerenu)
    Q_PROPERTY(QString WyNazwa READ WyNazwa WRITE SetWyNazwa)
    Q_PROPERTY(bool BlokPrzesun READ GetBlokPrzesun WRITE SetBlokPrzesun)
public:
    Q_INVOKABLE explicit TSiecZbWezel(TComponent* AOwner = nullptr);
    ~TSiecZbWezel() override;

    double Rzedna() const { return rzedna_; }
    // A change invalidates the node.
    void SetRzedna(double value);
    double RzTerenu() const { return rzTerenu_; }
    void SetRzTerenu(double value);
    QString WyNazwa() const { return wyNazwa_; }
    void SetWyNazwa(const QString& value) { wyNazwa_ = value; }
    bool GetBlokPrzesun() const override { return blokPrzesun_; }
    void SetBlokPrzesun(bool value) override;
    QString GetNameTemplate() const override { return QStringLiteral("W%d"); }

    int InflowCount() const { return int(weList_.size()); }
    TSiecZbElem* GetInflow(int i) const { return weList_.at(i).Elem; }
    QString InflowName(int i) const { return weList_.at(i).Name; }
    // The element flows into this node from now on.
    void AddInflow(TSiecZbElem* elem);
    // Unlinks a freed or moved inflow and invalidates the node.
    void RemoveInflow(TSiecZbElem* elem);
    void RenameInflow(TSiecZbElem* elem, const QString& name);
    TSiecZbRura* OutflowPipe() const { return wy_; }
    void SetOutflowPipe(TSiecZbRura* pipe);
    bool IsRoot() const;
    // Exactly one inflow, and that a station.
    bool IsStationNode() const;
    // Plan coordinates (what the user sees and types).
    void GetPlanPosition(double& x, double& y) const;
    void SetPlanPosition(double x, double y);
    // Pressure head RzOdn + H - Rzedna [m].
    double PressureHead() const;

    QList<TSiecZbElemAbstr*> Upstream() const override;
    void Draw(TSpecDrawData& dd) override;
    void WriteDxf(TDXFDrawing& dxf) override;
    bool HitTest(const TRealRect& r) const override;
    void SetDrawStyle(TSpecDrawData& dd) override;
    void DrawGhost(TSpecDrawData& dd) override;
    void LinkAfterLoad() override;
    void Transform(const TMatrix3x3& m) override;
    void DefineProperties(TFiler* filer) override;
    // Radius drawn: the task's WezR, 2 without a task.
    double Radius() const;

    double X = 0, Y = 0; // world coordinates

protected:
    QList<TSiecZbElemAbstr*> BeginCharacteristic() override;
    void EndCharacteristic() override;
    QList<TSiecZbElemAbstr*> BeginOperatingPoint() override;
    void EndOperatingPoint() override;
    TSiecZbElemAbstr* InvalidateSelf() override;
    void PropagateName() override;

private:
    struct TInflow {
        QString Name;
        TSiecZbElem* Elem = nullptr;
    };
    QList<TInflow> weList_;
    QString wyNazwa_;
    TSiecZbRura* wy_ = nullptr;
    double rzedna_ = 0, rzTerenu_ = 0;
    bool blokPrzesun_ = false;
};
