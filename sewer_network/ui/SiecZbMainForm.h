#pragma once
// The window of a sewer collecting network: a graphical editor of the
// tree on its plan, the properties of the selected element, the
// calculation, result display modes, tables, charts, plan printing, DXF
// export and the report preview.
#include "RealPointRec.h"
#include "SiecZbElemAbstr.h"
#include "SiecZbGridForm.h"
#include "SiecZbZad.h"
#include "ZadFrmU.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QScrollBar;
class QStackedWidget;
class QToolButton;
class TFormSaver;


class TSiecZbCharForm;
class TSiecZbLinieCisnForm;
class TQRPrinter;
class TSiecZbNodePage;
class TSiecZbRapBase;
class TSiecZbPipePage;
class TSiecZbPlanPage;
class TSiecZbPlanView;
class TSiecZbStationPage;
class TSpecDrawData;

class TSiecZbMainForm : public TZadForm {
    Q_OBJECT
    Q_PROPERTY(QString TytulSzablon MEMBER TytulSzablon)
    Q_PROPERTY(int cl_szeTlo READ ColourTlo WRITE SetColourTlo)
    Q_PROPERTY(int cl_szeNieObliczone READ Colour1 WRITE SetColour1)
    Q_PROPERTY(int cl_szeRozpCh READ Colour2 WRITE SetColour2)
    Q_PROPERTY(int cl_szeOblChar READ Colour3 WRITE SetColour3)
    Q_PROPERTY(int cl_szeRozpPPr READ Colour4 WRITE SetColour4)
    Q_PROPERTY(int cl_szeOblPPr READ Colour5 WRITE SetColour5)
    Q_PROPERTY(int cl_szeError READ Colour6 WRITE SetColour6)
    Q_PROPERTY(int cl_szeOblNieAkt READ Colour7 WRITE SetColour7)
    Q_PROPERTY(int cl_szeWyniki READ Colour8 WRITE SetColour8)
    Q_PROPERTY(int cl_szeOpisy READ Colour9 WRITE SetColour9)
    Q_PROPERTY(int cl_szeDxfPlan READ Colour10 WRITE SetColour10)
public:
    enum TTool { ToolSelect, ToolZoomIn, ToolMove, ToolZoomOut };

    explicit TSiecZbMainForm(QWidget* parent = nullptr);
    ~TSiecZbMainForm() override;

    TSiecZbZad* Task() const { return task_; }
    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    void PrintView() override;
    bool CanPrint() override { return true; }
    void SaveChanges() override { Save(false); }

    // ---- view ----
    TRealRect View() const { return view_; }
    // The requested world rectangle, widened to the area's aspect.
    void SetView(TRealRect r);
    void FitPlan();
    QPoint WorldToDevice(double x, double y) const;
    TRealPointRec DeviceToWorld(QPoint p) const;
    void SetTool(TTool tool);
    TTool Tool() const { return tool_; }
    // 0 data, 1 flow, 2 elevation, 3 pressure.
    void SetResultMode(int mode);

    // ---- elements ----
    TSiecZbElemAbstr* Selected() const { return selected_; }
    void SelectElement(TSiecZbElemAbstr* elem);
    void DeleteSelected();
    void Calculate();
    void RepaintPlan();

    // ---- output ----
    // The plan (szmoCale) or the view (szmoEkran) on the printer's page,
    // centred at its aspect, without grid or selection.
    void PrintPlan(QPrinter& printer, TSiecZbMapObszar area);
    // The same on any painter, into its viewport.
    void PrintPlanOn(QPainter& painter, TSiecZbMapObszar area);
    // ".dxf" the DXF plan, ".svg" a drawing, ".bmp" a bitmap of the area.
    void SaveImage(const QString& fileName);

    // Modal questions and messages, replaceable by tests.
    std::function<void(const QString&)> ShowMessage;
    std::function<QString(const QString& proposed, const QString& filter)> AskSaveFileName;

    QString TytulSzablon = QStringLiteral("Zadanie: SIEĆ ZBIORCZA; Projekt: %s");

    QAction *ActZaznacz, *ActPowieksz, *ActPrzesun, *ActPomniejsz, *ActDopasuj, *ActWezel, *ActPrzepompownia,
        *ActUsun, *ActZapiszObraz, *ActOblicz, *ActCharakterystyka, *ActLinieCisnien, *ActRaport, *ActOpcje,
        *ActUsunPompe;
    QToolButton* TrybBtn;   // display modes
    QToolButton* TabeleBtn; // tables
    QList<QAction*> ModeActions;
    QComboBox* ElementCombo;
    QStackedWidget* Pages;
    TSiecZbPlanPage* PlanPage;
    TSiecZbNodePage* NodePage;
    TSiecZbStationPage* StationPage;
    TSiecZbPipePage* PipePage;
    QLabel *StatusX, *StatusY, *StatusName;
    TSiecZbPlanView* Plan;
    QScrollBar *HScroll, *VScroll;

    // Colours of the shared table as stored integers (0xRRGGBB).
    int ColourTlo() const { return ColourAt(cl_szeTlo); }
    void SetColourTlo(int c);
#define SIECZB_COLOUR(n, i)                       \
    int Colour##n() const { return ColourAt(i); } \
    void SetColour##n(int c) { SetColourAt(i, c); }
    SIECZB_COLOUR(1, cl_szeNieObliczone)
    SIECZB_COLOUR(2, cl_szeRozpCh)
    SIECZB_COLOUR(3, cl_szeOblChar)
    SIECZB_COLOUR(4, cl_szeRozpPPr)
    SIECZB_COLOUR(5, cl_szeOblPPr)
    SIECZB_COLOUR(6, cl_szeError)
    SIECZB_COLOUR(7, cl_szeOblNieAkt)
    SIECZB_COLOUR(8, cl_szeWyniki)
    SIECZB_COLOUR(9, cl_szeOpisy)
    SIECZB_COLOUR(10, cl_szeDxfPlan)
#undef SIECZB_COLOUR

private:
    void CreateActions();
    void CreateLayout();
    void BindPages();
    void EnableActions();
    void RefreshSelection();
    void FillElementCombo();
    void UpdateScrollBars();
    void Scrolled();
    void OpenOptions();
    void OpenOpory();

public:
    // The characteristic of the selection (the collector when none), and
    // the pressure lines of the selected station; shown modal, freed when
    // closed; nullptr when there is nothing to show.
    TSiecZbCharForm* OpenCharacteristic();
    TSiecZbLinieCisnForm* OpenPressureLines();
    // The four reports joined into one document and previewed; the pages
    // stay until the next preview.
    TQRPrinter* OpenReport();
    // The table "Pompownie" (0), "Rury" (1) or "Węzły" (2), made once.
    TSiecZbGridForm* OpenTable(int kind);

private:
    void SaveImageAs();
    void Save(bool askName);
    static int ColourAt(int i);
    static void SetColourAt(int i, int c);

    // Painting and the mouse (SiecZbMainFormView.cpp).
    void PaintPlan(QPainter& painter);
    void PaintOverlay(QPainter& painter);
    void MapContext(TSpecDrawData& dd, const QRect& device) const;
    TRealRect MouseRect(QPoint p, int pixels) const;
    void MousePress(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    void MouseRelease(QMouseEvent* e);
    void MouseDoubleClick(QMouseEvent* e);
    void Wheel(QWheelEvent* e);
    void ZoomAbout(TRealPointRec centre, double factor);
    void AreaResized();
    void CancelMouse();
    void UpdateCursor();

    TSiecZbZad* task_ = nullptr;
    TRealRect view_{0, 100, 100, 0};
    TTool tool_ = ToolSelect;
    QPointer<TSiecZbElemAbstr> selected_;
    TRealPointRec mouseWorld_;
    // Mouse gestures.
    enum class TGesture { None, Press, Drag, Band, Pan } gesture_ = TGesture::None;
    QPoint pressPoint_, bandEnd_;
    TRealPointRec panAnchor_;
    bool panGrid_ = false;
    bool scrolling_ = false;
    QSize areaSize_;
    TFormSaver* colourSaver_ = nullptr;
    QList<QPointer<TSiecZbGridForm>> tables_{nullptr, nullptr, nullptr};
    QPointer<QWidget> options_;
    std::vector<std::unique_ptr<TSiecZbRapBase>> reports_;
    std::unique_ptr<TQRPrinter> reportPages_;
};
