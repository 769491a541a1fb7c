#pragma once
// A pressure pipe from its inlet node into its outlet node, with its
// resistance list (an embedded pipeline task named "Kop").
#include "SiecZbElem.h"
#include "hydraulics/KopZadU.h"

#include <vector>



class TSiecZbRura : public TSiecZbElem {
    Q_OBJECT
    Q_PROPERTY(TKopZad* Kop READ Kop WRITE SetKop)
    Q_PROPERTY(QString WeNazwa READ WeNazwa WRITE SetWeNazwa)
public:
    Q_INVOKABLE explicit TSiecZbRura(TComponent* AOwner = nullptr);
    ~TSiecZbRura() override;

    TKopZad* Kop() const { return kop_; }
    // A pipeline read with the pipe replaces the one its constructor made.
    void SetKop(TKopZad* value);
    QString WeNazwa() const { return weNazwa_; }
    void SetWeNazwa(const QString& value) { weNazwa_ = value; }
    TSiecZbWezel* Inlet() const { return inlet_; }
    void SetInletNode(TSiecZbWezel* node);
    // Sum of the lengths of the resistance list's elements [m].
    double PipeLength() const;
    // Head loss of the resistance list at the pipe's flow [m].
    double HeadLoss() const;
    // Distance between the nodes in space (X, Y and elevation) [m].
    double SpanLength() const;
    QString GetNameTemplate() const override { return QStringLiteral("R%d"); }

    QList<TSiecZbElemAbstr*> Upstream() const override;
    void Draw(TSpecDrawData& dd) override;
    void WriteDxf(TDXFDrawing& dxf) override;
    bool HitTest(const TRealRect& r) const override;
    void LinkAfterLoad() override;

protected:
    QList<TSiecZbElemAbstr*> BeginCharacteristic() override;
    void EndCharacteristic() override;
    QList<TSiecZbElemAbstr*> BeginOperatingPoint() override;
    void EndOperatingPoint() override;
    void PropagateName() override;

private:
    // Names, hides the liquid choice, keeps the pipeline when its window
    // closes, gives it a liquid flow of the task's water and hooks changes.
    void AdoptKop();
    void DrawBand(TSpecDrawData& dd);
    // The pipeline's head losses at a few flows: what the results hang on.
    std::vector<double> Losses() const;

    TKopZad* kop_ = nullptr;
    QString weNazwa_;
    TSiecZbWezel* inlet_ = nullptr;
    // The losses the last characteristic was worked out with; a notice of
    // the pipeline that leaves them so (its window refreshing) changes no result.
    std::vector<double> lossesUsed_;
};
