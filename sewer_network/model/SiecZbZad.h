#pragma once
// The sewer collecting network task ("Sieć zbiorcza"): a tree of pressure
// pipes carrying sewage from pumping stations into one collector, drawn on
// a plan (optionally over a background map), calculated for a collector
// pressure and saved with all its elements in the task file.
//
// Units: lengths and elevations in m, flows in m3/h, heads in m above the
// reference elevation RzOdn.
#include "Exception.h"
#include "Matrix3x3.h"
#include "RealPointObject.h"
#include "ZadU.h"
#include "Zx_Class.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class TCieczH2O;
class TCieczPlyw;
class TDXFDrawing;

class TSiecZbElemAbstr;
class TSiecZbPompow;
class TSiecZbRura;
class TSiecZbWezel;
class TSpecDrawData;
struct TRealRect;

// Ends a paint that a newer paint of the same window has overtaken; silent.
TARSIL_EXCEPTION(ESiecZbPaintAbort, Exception);

namespace SiecZb {
Q_NAMESPACE
enum TSiecZbMapObszar { szmoCale, szmoEkran };
Q_ENUM_NS(TSiecZbMapObszar)
} // namespace SiecZb
using SiecZb::TSiecZbMapObszar;
using enum SiecZb::TSiecZbMapObszar;

// The colours of all network windows, in this order.
enum TSiecZbColour {
    cl_szeTlo,
    cl_szeNieObliczone,
    cl_szeRozpCh,
    cl_szeOblChar,
    cl_szeRozpPPr,
    cl_szeOblPPr,
    cl_szeError,
    cl_szeOblNieAkt,
    cl_szeWyniki,
    cl_szeOpisy,
    cl_szeDxfPlan,
    SiecZbColourCount
};
using TSiecZbColours = std::array<QColor, SiecZbColourCount>;
// The one table the editor, its dialogs and the drawing share.
TSiecZbColours& SiecZbColours();
TSiecZbColours DefaultSiecZbColours();

class TSiecZbZad : public TZadanie {
    Q_OBJECT
    Q_PROPERTY(double Temp READ Temp WRITE SetTemp)
    Q_PROPERTY(double CisnKol_m READ CisnKol_m WRITE SetCisnKol_m)
    Q_PROPERTY(double RzOdn READ RzOdn WRITE SetRzOdn)
    Q_PROPERTY(double PlanLewa READ PlanLewa WRITE SetPlanLewa)
    Q_PROPERTY(double PlanPrawa READ PlanPrawa WRITE SetPlanPrawa)
    Q_PROPERTY(double PlanGora READ PlanGora WRITE SetPlanGora)
    Q_PROPERTY(double PlanDol READ PlanDol WRITE SetPlanDol)
    Q_PROPERTY(double PlanSzer READ PlanSzer WRITE SetPlanSzer STORED false)
    Q_PROPERTY(double PlanWys READ PlanWys WRITE SetPlanWys STORED false)
    Q_PROPERTY(double PmpwSzer READ PmpwSzer WRITE SetPmpwSzer)
    Q_PROPERTY(double PmpwWys READ PmpwWys WRITE SetPmpwWys)
    Q_PROPERTY(double WezR READ WezR WRITE SetWezR)
    Q_PROPERTY(double FontWys READ FontWys WRITE SetFontWys)
    Q_PROPERTY(bool RysSiat READ RysSiat WRITE SetRysSiat)
    Q_PROPERTY(bool SiatRown READ SiatRown WRITE SetSiatRown)
    Q_PROPERTY(double SiatOdlX READ SiatOdlX WRITE SetSiatOdlX)
    Q_PROPERTY(double SiatOdlY READ SiatOdlY WRITE SetSiatOdlY)
    Q_PROPERTY(bool RysMape READ RysMape WRITE SetRysMape)
    Q_PROPERTY(QString MapaDxfString READ MapaDxfString WRITE SetMapaDxfString)
    Q_PROPERTY(SiecZb::TSiecZbMapObszar ObszarWydr READ ObszarWydr WRITE SetObszarWydr)
    Q_PROPERTY(double MaxGrLiniiWyn READ MaxGrLiniiWyn WRITE SetMaxGrLiniiWyn)
    Q_PROPERTY(TRealPointObject* UcsInsertPoint READ UcsInsertPoint)
    Q_CLASSINFO("default:RysSiat", "true")
    Q_CLASSINFO("default:SiatRown", "true")
    Q_CLASSINFO("default:RysMape", "false")
    Q_CLASSINFO("default:ObszarWydr", "szmoCale")
public:
    Q_INVOKABLE explicit TSiecZbZad(TComponent* AOwner = nullptr);
    ~TSiecZbZad() override;

    // ---- properties ----
    double Temp() const { return temp_; }
    void SetTemp(double value);
    double CisnKol_m() const { return cisnKol_m_; }
    // Resets the operating points.
    void SetCisnKol_m(double value);
    double RzOdn() const { return rzOdn_; }
    // Invalidates every element.
    void SetRzOdn(double value);
    double PlanLewa() const { return planLewa_; }
    void SetPlanLewa(double v) { SetFloatField(planLewa_, v); }
    double PlanPrawa() const { return planPrawa_; }
    void SetPlanPrawa(double v) { SetFloatField(planPrawa_, v); }
    double PlanGora() const { return planGora_; }
    void SetPlanGora(double v) { SetFloatField(planGora_, v); }
    double PlanDol() const { return planDol_; }
    void SetPlanDol(double v) { SetFloatField(planDol_, v); }
    double PlanSzer() const { return planPrawa_ - planLewa_; }
    void SetPlanSzer(double v) { SetPlanPrawa(planLewa_ + v); }
    double PlanWys() const { return planGora_ - planDol_; }
    void SetPlanWys(double v) { SetPlanGora(planDol_ + v); }
    double PmpwSzer() const { return pmpwSzer_; }
    void SetPmpwSzer(double v) { SetFloatField(pmpwSzer_, v); }
    double PmpwWys() const { return pmpwWys_; }
    void SetPmpwWys(double v) { SetFloatField(pmpwWys_, v); }
    double WezR() const { return wezR_; }
    void SetWezR(double v) { SetFloatField(wezR_, v); }
    double FontWys() const { return fontWys_; }
    void SetFontWys(double v);
    bool RysSiat() const { return rysSiat_; }
    void SetRysSiat(bool v);
    bool SiatRown() const { return siatRown_; }
    void SetSiatRown(bool v);
    double SiatOdlX() const { return siatOdlX_; }
    void SetSiatOdlX(double v) { SetFloatField(siatOdlX_, v); }
    double SiatOdlY() const { return siatOdlY_; }
    void SetSiatOdlY(double v) { SetFloatField(siatOdlY_, v); }
    bool RysMape() const { return rysMape_; }
    void SetRysMape(bool v);
    const QImage& Mapa() const { return mapa_; }
    void SetMapa(const QImage& image);
    QString MapaDxfString() const { return mapaDxfString_; }
    // Parses the text as the DXF map; a text that is no DXF drawing is
    // dropped and leaves no map.
    void SetMapaDxfString(const QString& text);
    // Why a damaged map was dropped (the editor shows it); empty when none.
    QString MapaError() const { return mapaError_; }
    TDXFDrawing* MapaDxf() const { return mapaDxf_.get(); }
    TSiecZbMapObszar ObszarWydr() const { return obszarWydr_; }
    void SetObszarWydr(TSiecZbMapObszar v);
    double MaxGrLiniiWyn() const { return maxGrLiniiWyn_; }
    void SetMaxGrLiniiWyn(double v) { SetFloatField(maxGrLiniiWyn_, v); }
    TRealPointObject* UcsInsertPoint() const { return ucs_; }

    // ---- elements ----
    int GetElementCount() const { return elements_.Count(); }
    TSiecZbElemAbstr* GetElement(int i) const;
    TSiecZbWezel* Root() const { return root_; }
    int IndexOfName(const QString& name) const;
    TSiecZbElemAbstr* FindByName(const QString& name) const;
    TSiecZbElemAbstr* FindElementAt(const TRealRect& r) const;
    TSiecZbWezel* AddNode(double x, double y);
    // A new node at (x, y) and a new pipe from it into node; the pipe.
    TSiecZbRura* AddBranch(TSiecZbWezel* node, double x, double y);
    TSiecZbPompow* AddStation(TSiecZbWezel* node);
    // Frees the element and everything upstream of it; a node goes with
    // its outgoing pipe. The collector stays (false).
    bool DeleteElement(TSiecZbElemAbstr* elem);
    void TransformElements(const TMatrix3x3& m);

    // Whether (x, y) differs from the UCS origin at 8 significant digits.
    bool UcsOriginDiffers(double x, double y) const;
    // Moves the origin of the plan's local coordinates inside the map; with
    // keepLocal every element moves along, so plan coordinates stay.
    void SetUcsOrigin(double x, double y, bool keepLocal);

    // ---- derived quantities ----
    double Density() const; // of the task's water at Temp [kg/m3]
    double CollectorPressurePa() const;
    void SetCollectorPressurePa(double p);
    double HeadToMPa(double h) const;
    double CollectorFlow() const;
    double MaxNodeElevation() const;
    double MaxPressureHead() const { return maxPressureHead_; }
    double TotalHydraulicPower() const;
    double TotalPowerInput() const;
    // RzOdn + (H - Rzedna) of the node.
    double PressureHead(const TSiecZbWezel& node) const;
    // Results are complete: the collector in state 4 with a flow above 0.
    bool HasResults() const;

    // ---- coordinates ----
    TRealPointRec PlanToWorld(double x, double y) const;
    TRealPointRec WorldToPlan(double x, double y) const;
    // The plan edges as a world rectangle (top above bottom).
    TRealRect PlanWorldRect() const;

    // ---- calculation ----
    // Both passes; the outcome is in the elements' states and values.
    void Calculate();
    // Resets every operating point of the network, when a calculation has
    // left any.
    void ResetOperatingPoints();
    // Why the last calculation left the collector without flow: stations
    // without a switched-on pump, or a collector pressure outside the range
    // in which the network's pumps deliver; empty otherwise.
    QString NoFlowReason() const;
    // Messages of the last calculation (a pump without a curve...).
    const QStringList& CalcMessages() const { return calcMessages_; }
    void ReportCalcMessage(const QString& text);
    // The editor's hooks: a message box, and a redraw of one element after
    // a state change (the editor throttles it).
    std::function<void(const QString&)> OnMessage;
    std::function<void(TSiecZbElemAbstr*)> OnRedraw;

    // ---- drawing ----
    int ResultMode() const { return resultMode_; } // 0 data, 1 flow, 2 elevation, 3 pressure
    void SetResultMode(int mode) { resultMode_ = mode; }
    void Paint(TSpecDrawData& dd);
    // The labels' height on the context: FontWys plan units, at least
    // readable on screen, at most 20 mm.
    int LabelPixels(const TSpecDrawData& dd) const;
    [[noreturn]] void AbortPaint();
    int PaintAbortCount() const { return paintAbort_; }
    // The plan as DXF in world coordinates; the caller owns it.
    std::unique_ptr<TDXFDrawing> BuildDxf() const;

    // ---- task ----
    bool IsStreamedChild(TComponent* child) const override;
    void DefineProperties(TFiler* filer) override;
    void Loaded() override;
    TCieczPlyw* Flow() const { return flow_; }
    TCieczH2O* Water() const { return water_; }

    // Used by the elements.
    void ElementCreated(TSiecZbElemAbstr* elem);
    void ElementDestroyed(TSiecZbElemAbstr* elem);
    void NameChanged(TSiecZbElemAbstr* elem, const QString& oldName);
    // The lowest free name of a template ("W%d").
    QString UniqueName(const QString& nameTemplate);
    bool IsDestroying() const { return destroying_; }

private:
    // Takes nothing but the four element classes.
    class TElementList : public TComponentStreamableList {
    public:
        void ItemLoaded(TComponent* item) override;
    };

    void ReadElements(TReader& r);
    void ReadMapa(QIODevice& s);
    void WriteMapa(QIODevice& s);
    void CheckTree() const;
    void UcsChanged();
    void PaintMap(TSpecDrawData& dd);
    void PaintGrid(TSpecDrawData& dd);
    void PaintFrame(TSpecDrawData& dd);
    void PaintSteps(TSpecDrawData& dd);

    double temp_ = 0, cisnKol_m_ = 0, rzOdn_ = 0;
    double planLewa_ = 0, planPrawa_ = 100, planGora_ = 100, planDol_ = 0;
    double pmpwSzer_ = 3, pmpwWys_ = 4, wezR_ = 1, fontWys_ = 1;
    bool rysSiat_ = true, siatRown_ = true, rysMape_ = false;
    double siatOdlX_ = 10, siatOdlY_ = 10;
    QImage mapa_;
    QString mapaDxfString_, mapaError_;
    std::unique_ptr<TDXFDrawing> mapaDxf_;
    TSiecZbMapObszar obszarWydr_ = szmoCale;
    double maxGrLiniiWyn_ = 3;
    TRealPointObject* ucs_ = nullptr;
    TMatrix3x3 planToWorld_, worldToPlan_;

    TCieczH2O* water_ = nullptr;
    TCieczPlyw* flow_ = nullptr;
    TElementList elements_;
    TSiecZbWezel* root_ = nullptr;
    QHash<QString, TSiecZbElemAbstr*> names_;
    QHash<QString, int> firstFree_; // per name template: no lower number is free
    bool elementsRead_ = false;
    bool destroying_ = false;
    int resultMode_ = 0;
    double maxPressureHead_ = 0;
    bool operatingPoints_ = false; // pass 2 ran since the last reset
    int paintAbort_ = 0;
    QStringList calcMessages_;
};
