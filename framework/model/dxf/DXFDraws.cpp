/*
 * Reads DXF text into layers, entities, hatch paths and the lists that own them. A container takes
 * a record name, MakeEntity picks the class, and the new item pulls its own groups: ReadGroups
 * fetches a code, ReadGroupValue reads the value line and passes it by code range to a virtual
 * setter. Each setter takes the codes its class knows and hands the rest to its base. The whole
 * scheme rests on one position rule: a record ends after code 0 has been read, with the next
 * record's name still unread. Layers and blocks must be in the drawing before the entities that
 * refer to them, because the pointers are looked up while reading.
 */
#include "DXFDraws.h"

// Group ranges of the value types.
namespace {

bool IsStrCode(int code) { return code >= 1 && code <= 9; }
bool IsFloatCode(int code) { return (code >= 10 && code <= 59) || (code >= 210 && code <= 239); }
bool IsIntCode(int code) { return (code >= 60 && code <= 79) || (code >= 90 && code <= 99); }

} // namespace

// --- TDXFRWItem -------------------------------------------------------------

void TDXFRWItem::ReadGroups(TDXFTextIn& text, int& code)
{
    // The body runs at least once, so a code already held by the caller is overwritten; its value
    // line must have been consumed before the call.
    do {
        code = ReadDXFCode(text);
    } while (ReadGroupValue(text, code));
}

bool TDXFRWItem::ReadGroupValue(TDXFTextIn& text, int code)
{
    if (code == 0)
        return false;
    // The value line is read before its code is judged. A group outside the three ranges, such as
    // 100, is thus dropped whole and the next read starts on a code line again.
    const QString value = text.ReadLine();
    if (IsStrCode(code))
        SetStrGroup(code, value);
    else if (IsFloatCode(code))
        SetFloatGroup(code, ParseDXFFloat(value));
    else if (IsIntCode(code))
        SetIntGroup(code, ParseDXFInt(value));
    return true;
}

void TDXFRWItem::SetFloatGroup(int, double) {}
void TDXFRWItem::SetIntGroup(int, int) {}
void TDXFRWItem::SetStrGroup(int, const QString&) {}
void TDXFRWItem::WriteTo(TDXFTextOut&) const {}

void TDXFRWItem::ReadFrom(TDXFTextIn& text)
{
    int code = 0;
    ReadGroups(text, code);
}

// --- TDXFLayer --------------------------------------------------------------

void TDXFLayer::SetIntGroup(int code, int value)
{
    if (code == 62)
        Color = value;
}

void TDXFLayer::SetStrGroup(int code, const QString& value)
{
    if (code == 2)
        Name = value;
}

// --- TDXFItem ---------------------------------------------------------------

TDXFItem::TDXFItem(TDXFEntitieContainer* container, int pointCount)
    : Container(container), points_(size_t(pointCount))
{
    // Entities of a block, and those without a container, start on layer "0"; CurrentLayer applies
    // only to entities placed directly in the drawing.
    TDXFDrawing* drawing = container ? container->AsDrawing() : nullptr;
    LayerName = drawing ? drawing->CurrentLayer : QStringLiteral("0");
}

bool TDXFItem::InBlock() const
{
    return Container && !Container->AsDrawing();
}

void TDXFItem::SetFloatGroup(int code, double value)
{
    if (code == 39)
        Thickness = value;
}

void TDXFItem::SetIntGroup(int code, int value)
{
    // Only the low 16 bits count: 65543 is stored as 7.
    if (code == 62)
        Color = qint16(value); // the colour number is a 16-bit field
}

void TDXFItem::SetStrGroup(int code, const QString& value)
{
    if (code == 5) {
        Handle = value;
    } else if (code == 8) {
        LayerName = value;
        TDXFDrawing* drawing = Container ? Container->AsDrawing() : nullptr;
        // Layer stays nullptr for a name the drawing does not have yet and for entities inside
        // blocks; LayerName still keeps the text. The pointer is not owned.
        Layer = drawing ? drawing->FindLayer(value) : nullptr;
    }
}

bool TDXFItem::SetPointGroup(int code, double value)
{
    const int index = code % 10 + 1; // 10/20/30 -> point 1, 11/21/31 -> point 2
    // Code 39 passes the range test but gives index 10, more than the entity's points, so it is
    // refused here and reaches TDXFItem as the thickness. Likewise 11 is refused by a circle,
    // which has one point. The caller must pass on whatever is refused.
    if (code < 10 || code > 39 || index > GetPointCount() || code % 10 > 1)
        return false;
    switch (code / 10) {
    case 1: SetX(index, value); break;
    case 2: SetY(index, value); break;
    default: SetZ(index, value); break;
    }
    return true;
}

// --- entities ---------------------------------------------------------------

void TDXFLine::SetFloatGroup(int code, double value)
{
    if (!SetPointGroup(code, value))
        TDXFItem::SetFloatGroup(code, value);
}

void TDXFCircle::SetFloatGroup(int code, double value)
{
    if (code == 40)
        Radius = value;
    else if (!SetPointGroup(code, value))
        TDXFItem::SetFloatGroup(code, value);
}

void TDXFArc::SetFloatGroup(int code, double value)
{
    if (code == 50)
        StartAngle = value;
    else if (code == 51)
        EndAngle = value;
    else
        TDXFCircle::SetFloatGroup(code, value);
}

void TDXFText::SetFloatGroup(int code, double value)
{
    if (code == 40)
        Height = value;
    else if (code == 50)
        Rotation = value;
    else if (!SetPointGroup(code, value))
        TDXFItem::SetFloatGroup(code, value);
}

void TDXFText::SetIntGroup(int code, int value)
{
    if (code == 72)
        HorzJust = value;
    else if (code == 73)
        VertJust = value;
    else
        TDXFItem::SetIntGroup(code, value);
}

void TDXFText::SetStrGroup(int code, const QString& value)
{
    if (code == 1)
        Text = value;
    else
        TDXFItem::SetStrGroup(code, value);
}

void TDXFMText::SetFloatGroup(int code, double value)
{
    if (code != 50)
        TDXFText::SetFloatGroup(code, value);
}

void TDXFMText::SetIntGroup(int code, int value)
{
    // In MTEXT group 72 is the drawing direction, not the justification it means in TEXT, so it
    // must not reach HorzJust.
    if (code != 72)
        TDXFText::SetIntGroup(code, value);
}

void TDXFVertex::SetFloatGroup(int code, double value)
{
    // A half circle to the next vertex has bulge 1, the tangent of 180 / 4 = 45 degrees; 0 is a
    // straight segment.
    if (code == 42)
        Bulge = value;
    else if (!SetPointGroup(code, value))
        TDXFItem::SetFloatGroup(code, value);
}

void TDXFVertex::SetIntGroup(int code, int value)
{
    if (code == 70)
        Flags = value;
    else
        TDXFItem::SetIntGroup(code, value);
}

void TDXFPolyline::SetIntGroup(int code, int value)
{
    if (code == 70)
        Flags = value;
    else
        TDXFItem::SetIntGroup(code, value);
}

// At the end of its own groups the polyline reads its VERTEX records up to
// SEQEND. Any other record means SEQEND is missing: the polyline ends there
// and that record is left to the container, so the rest of the drawing is
// not swallowed.
bool TDXFPolyline::ReadGroupValue(TDXFTextIn& text, int code)
{
    if (code != 0)
        return TDXFItem::ReadGroupValue(text, code);
    while (!text.Eof()) {
        // Remembered before the name is read, so that a record which is not part of the polyline
        // can be handed back unread.
        const qsizetype nameLine = text.Pos();
        const QString name = text.ReadLine().trimmed();
        if (name == QLatin1String("SEQEND")) {
            // SEQEND has groups of its own. Reading them off brings the text to the next record's
            // name, where the container expects it.
            TDXFDummy().ReadFrom(text);
            break;
        }
        if (name != QLatin1String("VERTEX")) {
            text.Seek(nameLine);
            break;
        }
        auto vertex = std::make_unique<TDXFVertex>(Container);
        // The vertex stops at the next code 0, so the loop finds a name line again. An error in a
        // vertex is not caught here: it ends the whole polyline, and ReadEntityRecord drops it.
        vertex->ReadFrom(text);
        Vertices.Add(new TDXFVertexNode(std::move(vertex)));
    }
    return false;
}

void TDXFInsert::SetFloatGroup(int code, double value)
{
    switch (code) {
    case 41: ScaleX = value; break;
    case 42: ScaleY = value; break;
    case 43: ScaleZ = value; break;
    case 44: ColumnSpacing = value; break;
    case 45: RowSpacing = value; break;
    case 50: Rotation = value; break;
    default:
        if (!SetPointGroup(code, value))
            TDXFItem::SetFloatGroup(code, value);
    }
}

void TDXFInsert::SetIntGroup(int code, int value)
{
    if (code == 70)
        ColumnCount = value;
    else if (code == 71)
        RowCount = value;
    else
        TDXFItem::SetIntGroup(code, value);
}

namespace {

const QString DxfEscapedChars = QStringLiteral("<>/\\\":;?*|=`$");

} // namespace

QString DxfNameToFile(const QString& name)
{
    QString out;
    for (QChar c : name)
        out += DxfEscapedChars.contains(c) ? QStringLiteral("$%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper()
                                           : QString(c);
    return out;
}

QString DxfNameFromFile(const QString& name)
{
    const auto hexDigit = [](QChar c) { return QStringLiteral("0123456789ABCDEFabcdef").contains(c); };
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // An escape needs two hex digits after the "$", so a "$" among the last two characters is
        // always plain text.
        const bool escape = name[i] == u'$' && i + 2 < name.size() && hexDigit(name[i + 1]) && hexDigit(name[i + 2]);
        const QChar c = escape ? QChar(name.mid(i + 1, 2).toUShort(nullptr, 16)) : name[i];
        // Only characters that DxfNameToFile escapes are decoded: "$41" would be "A", which is
        // never escaped, so it stays "$41".
        if (escape && DxfEscapedChars.contains(c)) {
            out += c;
            i += 2;
        } else {
            out += name[i];
        }
    }
    return out;
}

void TDXFInsert::SetStrGroup(int code, const QString& value)
{
    if (code == 2)
        SetBlockName(DxfNameFromFile(value));
    else
        TDXFItem::SetStrGroup(code, value);
}

void TDXFInsert::SetBlockName(const QString& name)
{
    BlockName = name;
    // Inside a block there is no drawing to ask at this point, so Block is left as it is. In the
    // drawing an unknown name sets it to nullptr.
    TDXFDrawing* drawing = Container ? Container->AsDrawing() : nullptr;
    if (drawing)
        Block = drawing->FindBlock(name);
}

bool TDxfHatchPath::ReadGroupValue(TDXFTextIn& text, int code)
{
    // Returns with the value line unread, since that group belongs to the hatch. For this reason
    // 92 never reaches SetIntGroup through the reading loop; the hatch calls it directly.
    if (code == 92 || code == 75)
        return false;
    return TDXFRWItem::ReadGroupValue(text, code);
}

// Only the points are kept: 10 starts a point, 20 gives the last one its Y.
// The count of group 93 is not trusted for reserving room.
void TDxfHatchPath::SetFloatGroup(int code, double value)
{
    if (code == 10)
        Points.push_back({value, 0.0});
    else if (code == 20 && !Points.empty())
        Points.back().Y = value;
}

void TDxfHatchPath::SetIntGroup(int code, int value)
{
    // The value is a set of bits: 7 contains bit 2 and marks a polyline, 1 does not.
    if (code == 92)
        IsPolyline = (value & PolylineBit) != 0;
}

// Group 92 starts the boundary paths; the group that ends the last path
// belongs to the hatch again.
bool TDXFHatch::ReadGroupValue(TDXFTextIn& text, int code)
{
    while (code == 92 && !text.Eof()) {
        auto path = std::make_unique<TDxfHatchPath>();
        path->SetIntGroup(92, ParseDXFInt(text.ReadLine()));
        TDxfHatchPath* current = path.get();
        Paths.push_back(std::move(path));
        // Changes code to the group that ended the path: 92 runs the loop again, while 75 or 0
        // leaves it and is handled below as a group of the hatch. Points that come after 75
        // therefore do not join the last path.
        current->ReadGroups(text, code);
    }
    return TDXFItem::ReadGroupValue(text, code);
}

void TDXFHatch::SetIntGroup(int code, int value)
{
    if (code == 70)
        SolidFill = value;
    else if (code == 91)
        PathCount = value;
    else
        TDXFItem::SetIntGroup(code, value);
}

void TDXFHatch::SetStrGroup(int code, const QString& value)
{
    if (code == 2)
        PatternName = value;
    else
        TDXFItem::SetStrGroup(code, value);
}

// --- containers ---------------------------------------------------------------

TDXFItem* TDXFEntitieContainer::AddItem(std::unique_ptr<TDXFItem> item)
{
    // Taken before the move empties item. The returned pointer is for further setup only and is
    // valid until the container drops the entity.
    TDXFItem* result = item.get();
    Items.Add(new TDXFItemNode(std::move(item)));
    return result;
}

void TDXFEntitieContainer::Clear()
{
    Items.Clear();
}

namespace {

template <class Item>
std::unique_ptr<TDXFItem> Make(TDXFEntitieContainer* container)
{
    return std::make_unique<Item>(container);
}

std::unique_ptr<TDXFItem> MakeEntity(const QString& name, TDXFEntitieContainer* container)
{
    using Factory = std::unique_ptr<TDXFItem> (*)(TDXFEntitieContainer*);
    // A new entity kind needs a row here and a constructor taking the container. Names must match
    // exactly. VERTEX is absent because the polyline reads its own; a stray one is dropped like
    // any unknown record.
    static const std::pair<const char*, Factory> kinds[] = {
        {"LINE", Make<TDXFLine>},         {"CIRCLE", Make<TDXFCircle>},
        {"ARC", Make<TDXFArc>},           {"TEXT", Make<TDXFText>},
        {"MTEXT", Make<TDXFMText>},       {"POLYLINE", Make<TDXFPolyline>},
        {"INSERT", Make<TDXFInsert>},     {"HATCH", Make<TDXFHatch>},
    };
    for (const auto& [kind, make] : kinds)
        if (name == QLatin1String(kind))
            return make(container);
    return nullptr;
}

} // namespace

std::unique_ptr<TDXFItem> TDXFEntitieContainer::CreateEntity(TDXFTextIn& text, const QString& name)
{
    return ReadEntityRecord(text, MakeEntity(name, this));
}

std::unique_ptr<TDXFItem> TDXFEntitieContainer::ReadEntityRecord(TDXFTextIn& text,
                                                                 std::unique_ptr<TDXFItem> item)
{
    // Only EDXFError is handled, so other exceptions leave the reading. ValueLinePending tells the
    // skipping whether the failed group's value line is still to be read, which keeps code and
    // value lines in step.
    try {
        if (item) {
            item->ReadFrom(text);
            return item;
        }
        TDXFDummy().ReadFrom(text);
    } catch (const EDXFError& e) {
        // The broken record is lost; reading goes on at the next record
        // rather than from the middle of a group.
        SkipToNextRecord(text, e.ValueLinePending);
    }
    return nullptr;
}

void TDXFEntitieContainer::ReadEntities(TDXFTextIn& text)
{
    int code = PendingCode;
    // The pending code serves one call only; left set, it would be taken for the first code of the
    // next list as well.
    PendingCode = -1;
    if (code < 0 && !ReadDXFSectionCode(text, code))
        return;
    QString name;
    if (code == 0)
        name = text.ReadLine();
    const QString endMarker = GetEndMarker();
    // CreateEntity leaves the text at the next record's name, also after a dropped record, so one
    // ReadLine moves the loop on. A text that ends without the end marker simply ends the list.
    while (!text.Eof() && name != endMarker) {
        if (std::unique_ptr<TDXFItem> item = CreateEntity(text, name.trimmed()))
            AddItem(std::move(item));
        name = text.ReadLine();
    }
}

// --- drawing ------------------------------------------------------------------

TDXFDrawing::~TDXFDrawing()
{
    // Needed although the members free themselves: Blocks and Layers would be destroyed before
    // Items of the base class, while entities still hold plain pointers to them.
    Clear();
}

void TDXFDrawing::Clear()
{
    // Entities go first because they point to blocks and layers without owning them.
    TDXFEntitieContainer::Clear();
    while (!Blocks.empty())
        Blocks.pop_back();
    while (!Layers.empty())
        Layers.pop_back();
}

TDXFBlock* TDXFDrawing::FindBlock(const QString& name) const
{
    // The first match in reading order wins when names repeat. The result stays valid while Blocks
    // grows, as the vector holds pointers, but not after Clear.
    for (const auto& block : Blocks)
        if (block->Name.compare(name, Qt::CaseInsensitive) == 0)
            return block.get();
    return nullptr;
}

TDXFLayer* TDXFDrawing::FindLayer(const QString& name) const
{
    for (const auto& layer : Layers)
        if (layer->Name.compare(name, Qt::CaseInsensitive) == 0)
            return layer.get();
    return nullptr;
}
