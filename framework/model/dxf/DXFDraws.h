#pragma once
// DXF drawings: an in-memory model of the subset of ASCII DXF that the
// makers' dimension drawings and the station tank drawings use. A drawing
// is read from files, built in code, written back and drawn through
// TSpecDrawData. It is two-dimensional in use: Z is read and written,
// never drawn.
#include "DXFText.h"
#include "DynStructur.h"
#include "RealPointRec.h"
#include "SysUtils.h"

#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class TDXFDrawing;
class TDXFEntitieContainer;
class TDXFInsert;
class TSpecDrawData;
struct TDXFPenTable;

// Anything read from or written to DXF text as a record of groups.
class TDXFRWItem {
public:
    TDXFRWItem() = default;
    TDXFRWItem(const TDXFRWItem&) = delete;
    TDXFRWItem& operator=(const TDXFRWItem&) = delete;
    virtual ~TDXFRWItem() = default;

    // Reads groups until ReadGroupValue returns false; code keeps the last
    // code read.
    virtual void ReadGroups(TDXFTextIn& text, int& code);
    // Reads the value line of one group and hands it to a setter by the
    // code's range; false at code 0, whose value line (the next record's
    // name) is left unread.
    virtual bool ReadGroupValue(TDXFTextIn& text, int code);
    virtual void SetFloatGroup(int code, double value);
    virtual void SetIntGroup(int code, int value);
    virtual void SetStrGroup(int code, const QString& value);
    void ReadFrom(TDXFTextIn& text);
    virtual void WriteTo(TDXFTextOut& text) const;
};

class TDXFLayer : public TDXFRWItem {
public:
    void SetIntGroup(int code, int value) override;
    void SetStrGroup(int code, const QString& value) override;
    void WriteTo(TDXFTextOut& text) const override;

    QString Name;
    int Color = 7; // negative: the layer is off
};

// An entity of the drawing or of a block.
class TDXFItem : public TDXFRWItem {
public:
    static constexpr int ByBlock = 0;
    static constexpr int ByLayer = 256;

    TDXFItem(TDXFEntitieContainer* container, int pointCount);

    virtual QString GetEntityName() const = 0;
    int GetPointCount() const { return int(points_.size()); }
    // Points are numbered from 1.
    double GetX(int index) const { return points_.at(index - 1).x; }
    double GetY(int index) const { return points_.at(index - 1).y; }
    double GetZ(int index) const { return points_.at(index - 1).z; }
    void SetX(int index, double value) { points_.at(index - 1).x = value; }
    void SetY(int index, double value) { points_.at(index - 1).y = value; }
    void SetZ(int index, double value) { points_.at(index - 1).z = value; }

    void SetFloatGroup(int code, double value) override;
    void SetIntGroup(int code, int value) override;
    void SetStrGroup(int code, const QString& value) override;

    // Sets pen and font colour and the pen width of the item's colour
    // number; doDraw := false when its layer is off.
    virtual void PrepareDraw(TSpecDrawData& context, bool& doDraw) const;
    virtual void DrawShape(TSpecDrawData& context) const;
    void Draw(TSpecDrawData& context) const;
    // The colour number drawn with: by block and by layer resolved.
    int DrawColorNumber(const TSpecDrawData& context) const;

    // The whole entity record.
    virtual void WriteEntity(TDXFTextOut& text) const = 0;

    bool InBlock() const;

    TDXFEntitieContainer* Container;
    QString Handle;
    QString LayerName;
    TDXFLayer* Layer = nullptr; // looked up only for entities of the drawing
    double Thickness = 0;
    int Color = ByLayer; // a 16-bit colour number

protected:
    // 0 name, 8 layer, 39 thickness (when not 0), 62 colour (when not by layer).
    void WriteCommonGroups(TDXFTextOut& text) const;
    // baseCode 10 writes 10, 20, 30 of the point; 11 writes 11, 21, 31.
    void WritePoint(TDXFTextOut& text, int index, int baseCode) const;
    // 10/20/30 (point 1) and, when there is one, 11/21/31 (point 2).
    bool SetPointGroup(int code, double value);

private:
    struct Point3 {
        double x = 0, y = 0, z = 0;
    };
    std::vector<Point3> points_;
};

class TDXFLine : public TDXFItem {
public:
    explicit TDXFLine(TDXFEntitieContainer* container) : TDXFItem(container, 2) {}
    QString GetEntityName() const override { return QStringLiteral("LINE"); }
    void SetFloatGroup(int code, double value) override;
    void DrawShape(TSpecDrawData& context) const override;
    void WriteEntity(TDXFTextOut& text) const override;
};

class TDXFCircle : public TDXFItem {
public:
    explicit TDXFCircle(TDXFEntitieContainer* container) : TDXFItem(container, 1) {}
    QString GetEntityName() const override { return QStringLiteral("CIRCLE"); }
    void SetFloatGroup(int code, double value) override;
    void DrawShape(TSpecDrawData& context) const override;
    void WriteEntity(TDXFTextOut& text) const override;

    double Radius = 0;
};

// Angles in degrees, counter-clockwise from StartAngle to EndAngle.
class TDXFArc : public TDXFCircle {
public:
    using TDXFCircle::TDXFCircle;
    QString GetEntityName() const override { return QStringLiteral("ARC"); }
    void SetFloatGroup(int code, double value) override;
    void DrawShape(TSpecDrawData& context) const override;
    void WriteEntity(TDXFTextOut& text) const override;

    double StartAngle = 0;
    double EndAngle = 0;
};

// Point 1 is the insertion point, point 2 the alignment point.
class TDXFText : public TDXFItem {
public:
    explicit TDXFText(TDXFEntitieContainer* container) : TDXFItem(container, 2) {}
    QString GetEntityName() const override { return QStringLiteral("TEXT"); }
    void SetFloatGroup(int code, double value) override;
    void SetIntGroup(int code, int value) override;
    void SetStrGroup(int code, const QString& value) override;
    void DrawShape(TSpecDrawData& context) const override;
    void WriteEntity(TDXFTextOut& text) const override;

    double Height = 0;
    double Rotation = 0; // degrees
    QString Text;
    int HorzJust = 0; // 1 centred, 2 right
    int VertJust = 0;
};

// Kept as a one-line text: the last group 1 only; rotation and horizontal
// justification are not taken.
class TDXFMText : public TDXFText {
public:
    using TDXFText::TDXFText;
    QString GetEntityName() const override { return QStringLiteral("MTEXT"); }
    void SetFloatGroup(int code, double value) override;
    void SetIntGroup(int code, int value) override;
    void WriteEntity(TDXFTextOut& text) const override;

private:
    int AttachmentPoint() const;
};

class TDXFVertex : public TDXFItem {
public:
    explicit TDXFVertex(TDXFEntitieContainer* container) : TDXFItem(container, 1) {}
    QString GetEntityName() const override { return QStringLiteral("VERTEX"); }
    void SetFloatGroup(int code, double value) override;
    void SetIntGroup(int code, int value) override;
    void WriteEntity(TDXFTextOut& text) const override;

    int Flags = 0;
    double Bulge = 0; // tangent of a quarter of the arc's angle to the next vertex
};

class TDXFVertexNode : public TNode {
public:
    explicit TDXFVertexNode(std::unique_ptr<TDXFVertex> item) : Item(std::move(item)) {}
    std::unique_ptr<TDXFVertex> Item;
};

class TDXFVertexList : public TTypedLList<TDXFVertexNode> {};

// The VERTEX records that follow it up to SEQEND are its points.
class TDXFPolyline : public TDXFItem {
public:
    static constexpr int Closed = 1;

    explicit TDXFPolyline(TDXFEntitieContainer* container) : TDXFItem(container, 0) {}
    QString GetEntityName() const override { return QStringLiteral("POLYLINE"); }
    bool ReadGroupValue(TDXFTextIn& text, int code) override;
    void SetIntGroup(int code, int value) override;
    void DrawShape(TSpecDrawData& context) const override;
    void WriteEntity(TDXFTextOut& text) const override;

    int Flags = 0;
    TDXFVertexList Vertices;
};

class TDXFBlock;

class TDXFInsert : public TDXFItem {
public:
    explicit TDXFInsert(TDXFEntitieContainer* container) : TDXFItem(container, 1) {}
    QString GetEntityName() const override { return QStringLiteral("INSERT"); }
    void SetFloatGroup(int code, double value) override;
    void SetIntGroup(int code, int value) override;
    void SetStrGroup(int code, const QString& value) override;
    void DrawShape(TSpecDrawData& context) const override;
    void WriteEntity(TDXFTextOut& text) const override;

    // Looks the block up when the insert belongs to the drawing.
    void SetBlockName(const QString& name);

    QString BlockName;
    double ScaleX = 1, ScaleY = 1, ScaleZ = 1;
    double Rotation = 0; // degrees
    int ColumnCount = 1, RowCount = 1;
    double ColumnSpacing = 0, RowSpacing = 0;
    mutable TDXFBlock* Block = nullptr; // found lazily on the first draw

private:
    void DrawBlockAt(TSpecDrawData& context, const TDXFBlock& block, int row, int column) const;
};

// One boundary path of a hatch: a polygon of world points.
class TDxfHatchPath : public TDXFRWItem {
public:
    static constexpr int PolylineBit = 2;

    // The path ends at the next path (92), at the hatch's style (75) or at
    // the end of the record.
    bool ReadGroupValue(TDXFTextIn& text, int code) override;
    void SetFloatGroup(int code, double value) override;
    void SetIntGroup(int code, int value) override;
    void WriteTo(TDXFTextOut& text) const override;

    int PointCount() const { return int(Points.size()); }

    TRealPointRecArrDyn Points;
    bool IsPolyline = false;

private:
    void WritePolylinePath(TDXFTextOut& text) const;
    void WriteEdgePath(TDXFTextOut& text) const;
};

class TDXFHatch : public TDXFItem {
public:
    explicit TDXFHatch(TDXFEntitieContainer* container) : TDXFItem(container, 1) {}
    QString GetEntityName() const override { return QStringLiteral("HATCH"); }
    bool ReadGroupValue(TDXFTextIn& text, int code) override;
    void SetIntGroup(int code, int value) override;
    void SetStrGroup(int code, const QString& value) override;
    void DrawShape(TSpecDrawData& context) const override;
    void WriteEntity(TDXFTextOut& text) const override;

    QString PatternName;
    int SolidFill = 0;
    int PathCount = 0; // as the file says; Paths holds what was read
    std::vector<std::unique_ptr<TDxfHatchPath>> Paths;
};

// Reads and drops a record that is not kept.
class TDXFDummy : public TDXFItem {
public:
    TDXFDummy() : TDXFItem(nullptr, 0) {}
    QString GetEntityName() const override { return QString(); }
    void WriteEntity(TDXFTextOut&) const override {}
};

class TDXFItemNode : public TNode {
public:
    explicit TDXFItemNode(std::unique_ptr<TDXFItem> item) : Item(std::move(item)) {}
    std::unique_ptr<TDXFItem> Item;
};

class TDXFItemList : public TTypedLList<TDXFItemNode> {};

// A list of entities: the drawing or a block.
class TDXFEntitieContainer {
public:
    TDXFEntitieContainer() = default;
    TDXFEntitieContainer(const TDXFEntitieContainer&) = delete;
    TDXFEntitieContainer& operator=(const TDXFEntitieContainer&) = delete;
    virtual ~TDXFEntitieContainer() = default;

    virtual void WriteEntities(TDXFTextOut& text) const;
    // The record name that ends the entity list.
    virtual QString GetEndMarker() const = 0;
    // Creates and reads one entity record; nullptr for records that are not
    // kept and for records that fail to read (both are passed over).
    virtual std::unique_ptr<TDXFItem> CreateEntity(TDXFTextIn& text, const QString& name);
    virtual void Clear();
    virtual void Draw(TSpecDrawData& context) const;
    // The drawing itself, or nullptr for a block.
    virtual TDXFDrawing* AsDrawing() { return nullptr; }

    // Appends an entity; the container owns it.
    TDXFItem* AddItem(std::unique_ptr<TDXFItem> item);
    void ReadEntities(TDXFTextIn& text);

    TDXFItemList Items;
    int PendingCode = -1; // a code already read by the caller, -1 when none

protected:
    // Reads the record into item (nullptr: a record that is not kept);
    // nullptr when the record is broken. For CreateEntity of derived drawings.
    static std::unique_ptr<TDXFItem> ReadEntityRecord(TDXFTextIn& text,
                                                      std::unique_ptr<TDXFItem> item);
};

// A block name as a file holds it: the characters DXF forbids in names
// (<>/\":;?*|=`) and "$", the escape, as "$" and two hex digits, so that
// other readers open the file ("Dno 1000/1128" is "Dno 1000$2F1128").
QString DxfNameToFile(const QString& name);
// The name back from the file; other text stays as it is.
QString DxfNameFromFile(const QString& name);

class TDXFBlock : public TDXFEntitieContainer {
public:
    explicit TDXFBlock(TDXFDrawing* drawing) : Drawing(drawing) {}
    QString GetEndMarker() const override { return QStringLiteral("ENDBLK"); }
    // BLOCK, its entities, ENDBLK.
    void WriteTo(TDXFTextOut& text) const;

    QString Name;
    QString Handle;
    double BaseX = 0, BaseY = 0, BaseZ = 0;
    int Flags = 2;
    TDXFDrawing* Drawing;
};

// Used only while drawing: the pen table and the INSERT being drawn.
class TDXFDrawInfo {
public:
    const TDXFPenTable* Pens = nullptr;
    const TDXFInsert* CurrentInsert = nullptr;
};

class TDXFDrawing : public TDXFEntitieContainer {
public:
    TDXFDrawing() = default;
    ~TDXFDrawing() override;

    QString GetEndMarker() const override { return QStringLiteral("ENDSEC"); }
    // The ENTITIES section.
    void WriteEntities(TDXFTextOut& text) const override;
    // Frees entities, blocks and layers; the extents and CurrentLayer stay.
    void Clear() override;
    void Draw(TSpecDrawData& context) const override;
    TDXFDrawing* AsDrawing() override { return this; }

    // Reading. A broken record is dropped; a broken section, table or block
    // structure raises EInOutError and keeps what was read so far.
    void LoadFromFile(const QString& fileName);
    void LoadFromStringStream(const QByteArray& text);
    // Adds the blocks of a file (nothing else) without clearing.
    void LoadBlocksFromFile(const QString& fileName);
    // Names compare without regard to letter case.
    TDXFBlock* FindBlock(const QString& name) const;
    TDXFLayer* FindLayer(const QString& name) const;
    TRealRect GetExtents() const { return {ExtMinX, ExtMaxY, ExtMaxX, ExtMinY}; }

    // Building: each entity takes CurrentLayer and colour by layer.
    TDXFLine* AddLine(double x1, double y1, double x2, double y2);
    TDXFCircle* AddCircle(double x, double y, double radius);
    TDXFArc* AddArc(double x, double y, double radius, double startAngle, double endAngle);
    TDXFText* AddText(const QString& text, double x, double y, double height, double angle);
    TDXFText* AddTextFmt(const QString& fmt, const std::vector<FormatArg>& args, double x,
                         double y, double height, double angle);
    // Centred on x: alignment point (x, y), horizontal justification 1.
    TDXFText* AddTextFmtCentered(const QString& fmt, const std::vector<FormatArg>& args,
                                 double x, double y, double height, double angle);
    // An open arrow head with its tip at (x, y); angle points from the tip
    // towards the tail.
    void AddArrowHead(double x, double y, double angle, double length);
    TDXFInsert* AddInsert(const QString& blockName, double x, double y, double scaleX,
                          double scaleY, double angle);
    // Parallel lines across the closed polygon: style '-', '|', '/' or '\'.
    void AddLineHatch(QChar style, const std::vector<TRealPointRec>& points, double spacing);
    // The parts of the infinite line through (x1, y1), (x2, y2) inside the polygon.
    void AddClippedLines(const std::vector<TRealPointRec>& points, double x1, double y1,
                         double x2, double y2);
    using TDXFEntitieContainer::AddItem;

    // Writing: the file is replaced only when the whole text was written.
    void SaveToFile(const QString& fileName) const;
    void WriteTo(TDXFTextOut& text) const;

    // Draws the whole drawing into a device rectangle of the painter.
    void PaintTo(QPainter& painter, const QRect& rect, bool keepAspect, bool center) const;

    double ExtMinX = 0, ExtMinY = 0, ExtMaxX = 640, ExtMaxY = 480;
    // The pens the drawing prints with; none: the common print table.
    const TDXFPenTable* PrintPens = nullptr;
    std::vector<std::unique_ptr<TDXFLayer>> Layers; // sorted by name after reading
    std::vector<std::unique_ptr<TDXFBlock>> Blocks; // in reading order
    QString CurrentLayer = QStringLiteral("0");

private:
    void LoadText(const QByteArray& data, bool blocksOnly);
    template <class Item>
    Item* AddNew();
};
