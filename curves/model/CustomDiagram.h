#pragma once
// The state and drawing of a curve diagram, apart from any widget: a frame of
// 0..100 per axis (Y up), a grid rectangle in it, the X range and labels, and
// the list of items (curves and text labels) drawn over the grid. The widget
// TDiagram publishes all of this; reports paint through PaintTo.
#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class TDiagFun;
class TDiagItem;
class TScalableDrawUnit;
class TSpecDrawData;

enum TDiagGridType { dgtNone, dgtDotGrSolidFr };

// The items in drawing order; not owned: items leave it themselves.
class TFunList : public QList<TDiagItem*> {
public:
    TDiagItem* GetItem(int index) const { return at(index); }
};

class TCustomDiagram {
public:
    TCustomDiagram();
    TCustomDiagram(const TCustomDiagram&) = delete;
    TCustomDiagram& operator=(const TCustomDiagram&) = delete;
    // Detaches every item; the items survive without a diagram.
    virtual ~TCustomDiagram();

    // Size of the control in pixels; the widget answers its own.
    virtual QSize DiagramSize() const { return size_; }
    void SetDiagramSize(QSize size);
    // Asks for a repaint of the control; nothing without a widget.
    virtual void Repaint() {}

    // Items.
    void AddItem(TDiagItem* item);
    void RemoveItem(TDiagItem* item);
    int ItemCount() const { return int(items_.size()); }
    TDiagItem* GetItem(int index) const { return items_.GetItem(index); }
    bool ItemIsOn(int index) const;

    // The frame context (frame 0..100 over the control), made on first use.
    TSpecDrawData* GetDrawData();
    // Drops the frame context and those of the curves.
    void DropDrawData();

    // Draws the whole diagram into rect; mono draws black on white.
    void PaintTo(QPainter& canvas, const QRect& rect, bool mono, bool reserved = false);
    virtual void DrawItems(TSpecDrawData& drawData, bool mono);
    virtual void DrawGrid(TSpecDrawData& drawData, bool mono);

    void CalcDecXScale();
    void AdjustMaxXR(double x);
    void AdjustMaxYR(double y);
    void AdjustXScale(int cells, double x);
    // X from its start up to x as given, with grid lines at a round step
    // inside it, about the diagram's cells of them: the last cell may stop
    // short of x. AdjustMaxXR and AdjustXScale go back to equal cells.
    void SetXRangeInSteps(double x);
    // The part of the X or Y range between two grid lines; 0 while the
    // cells divide the range equally. A curve sets the Y one with its range
    // (TDiagFun::SetYRangeInSteps).
    double GetXStepPart() const { return xStepPart_; }
    double GetYStepPart() const { return yStepPart_; }
    void SetYStepPart(double part);
    // Whether the device point lies on the Y label column of fn's scale.
    bool IsOnYScale(int x, int y, TDiagFun* fn);

    // The values of the grid lines the X labels stand by (times
    // XJednostki), first to last, and their texts: DecXScale decimals, or
    // more where the unit needs them to read apart.
    std::vector<double> XScaleValues() const;
    QStringList XScaleTexts() const;
    // Where the X scale's texts stand in the painting under way (device
    // pixels): the Y scales keep clear of them.
    const std::vector<QRectF>& XScaleTextsWritten() const { return xScaleTexts_; }
    // Where the captions written so far in the painting under way stand
    // (device pixels): a later caption keeps clear of them.
    const std::vector<QRectF>& CaptionsWritten() const { return captions_; }
    void AddCaptionWritten(const QRectF& rect) { captions_.push_back(rect); }
    // The grid rectangle in pixels of a control of the given size.
    QRect GridClientRect(QSize clientSize) const;
    // Opaque while it fills its background or paints through a bitmap.
    bool IsOpaque() const { return drawBack_ || doubleBuffered_; }

    bool GetAutoDecXScale() const { return autoDecXScale_; }
    void SetAutoDecXScale(bool value);
    bool GetDoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool value);
    double GetMinXR() const { return minXR_; }
    void SetMinXR(double value);
    double GetMaxXR() const { return maxXR_; }
    void SetMaxXR(double value);
    double GetMinYR() const { return minYR_; }
    void SetMinYR(double value);
    double GetMaxYR() const { return maxYR_; }
    void SetMaxYR(double value);
    double GetGridTop() const { return gridTop_; }
    void SetGridTop(double value);
    double GetGridLeft() const { return gridLeft_; }
    void SetGridLeft(double value);
    double GetGridBottom() const { return gridBottom_; }
    void SetGridBottom(double value);
    double GetGridRight() const { return gridRight_; }
    void SetGridRight(double value);
    int GetYCells() const { return yCells_; }
    void SetYCells(int value);
    int GetXCells() const { return xCells_; }
    void SetXCells(int value);
    double GetXJednostki() const { return xJednostki_; }
    void SetXJednostki(double value);
    int GetDecXScale() const { return decXScale_; }
    void SetDecXScale(int value);
    bool GetDrawBack() const { return drawBack_; }
    void SetDrawBack(bool value);
    bool GetDrawGridBk() const { return drawGridBk_; }
    void SetDrawGridBk(bool value);
    TDiagGridType GetGridType() const { return gridType_; }
    void SetGridType(TDiagGridType value);
    QColor GetBackColor() const { return backColor_; }
    void SetBackColor(const QColor& value);
    QColor GetGridColor() const { return gridColor_; }
    void SetGridColor(const QColor& value);
    QColor GetGridBkColor() const { return gridBkColor_; }
    void SetGridBkColor(const QColor& value);
    bool GetFirstDescr() const { return firstDescr_; }
    void SetFirstDescr(bool value);
    bool GetLastDescr() const { return lastDescr_; }
    void SetLastDescr(bool value);
    QFont GetFont() const { return font_; }
    void SetFont(const QFont& value);
    TScalableDrawUnit* GetFontHeight() const { return fontHeight_.get(); }
    void SetFontHeight(TScalableDrawUnit* value);

protected:
    // The widget switches its opaque painting here.
    virtual void UpdateOpaque() {}
    // Every item leaves the diagram (the widget does it before it goes).
    void DetachItems();

private:
    TFunList items_;
    std::unique_ptr<TSpecDrawData> drawData_;
    std::vector<QRectF> xScaleTexts_;
    std::vector<QRectF> captions_;
    std::unique_ptr<TScalableDrawUnit> fontHeight_;
    QSize size_{50, 50};
    QFont font_;
    bool autoDecXScale_ = false;
    bool doubleBuffered_ = false;
    double minXR_ = 0, maxXR_ = 1;
    double minYR_ = 0, maxYR_ = 1;
    double gridTop_ = 90, gridLeft_ = 10, gridBottom_ = 10, gridRight_ = 90;
    int yCells_ = 10, xCells_ = 10;
    double xJednostki_ = 1;
    double xStepPart_ = 0, yStepPart_ = 0;
    int decXScale_ = 2;
    bool drawBack_ = true;
    bool drawGridBk_ = false;
    TDiagGridType gridType_ = dgtDotGrSolidFr;
    QColor backColor_{Qt::white};
    QColor gridColor_{Qt::black};
    QColor gridBkColor_{Qt::white};
    bool firstDescr_ = false;
    bool lastDescr_ = false;
};

// Decimals that print every label of a scale whose first value is minValue
// and whose step is cell: the rule shared by the X and the Y labels.
int CalcScaleDecimals(double cell, double minValue);
// The device rectangle from (0, 0) to (right, bottom) as mappings take it:
// the frame's 100 maps onto right and bottom.
QRect DeviceRect(int right, int bottom);
QRect DeviceRect(int left, int top, int right, int bottom);
// The "0" / "0.00" picture of a label with that many decimals.
QString ScaleMask(int decimals);
