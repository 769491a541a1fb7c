// Reading a whole drawing: the sections, the header extents, the layer
// table and the blocks. Entity records are read by the containers.
#include "DXFDraws.h"

#include <QFile>
#include <algorithm>

namespace {

QString ReadTrimmed(TDXFTextIn& text)
{
    return text.ReadLine().trimmed();
}

bool IsZeroCodeLine(const QString& line)
{
    // The empty test is needed because all_of is true for an empty range; "0" and "000" both pass.
    return !line.isEmpty() && std::all_of(line.begin(), line.end(), [](QChar c) { return c == u'0'; });
}

// Group 999 is a comment; writers often put one before the first section.
bool IsCommentCodeLine(const QString& line)
{
    return line == QLatin1String("999");
}

bool IsDigitsOnly(const QString& line)
{
    return !line.isEmpty() &&
           std::all_of(line.begin(), line.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Passes over lines up to a trimmed "ENDSEC" (or "ENDTAB") line.
void SkipPast(TDXFTextIn& text, QLatin1String marker)
{
    while (!text.Eof() && ReadTrimmed(text) != marker) {
    }
}

// Makes one forward pass over the text without stepping back. Each method starts on the line where
// the previous one stopped, so it must consume exactly its own part: a line too many or too few
// would make values be read as codes. Where a method has to read the next record's code to find
// its own end, it reports that to its caller.
class TDXFReader {
public:
    TDXFReader(TDXFDrawing& drawing, TDXFTextIn& text) : drawing_(drawing), text_(text) {}

    void Read(bool blocksOnly);

private:
    void ReadSection(bool blocksOnly);
    void ReadHeader();
    bool ReadHeaderVariable(const QString& name, int& code);
    // Calls readRecord at each code 0 record of recordName up to ENDSEC.
    void ReadRecords(QLatin1String recordName, void (TDXFReader::*readRecord)());
    void ReadTables();
    void ReadTable();
    void ReadLayerTable();
    bool ReadLayer();
    void ReadBlocks();
    void ReadBlock();

    TDXFDrawing& drawing_;
    TDXFTextIn& text_;
};

void TDXFReader::Read(bool blocksOnly)
{
    QString last;
    while (!text_.Eof() && last != QLatin1String("EOF")) {
        const QString line = ReadTrimmed(text_);
        // The line after a 999 code is consumed unread, so a comment consisting of "0" is not
        // taken for the start of a record.
        if (!IsDigitsOnly(line) || IsCommentCodeLine(line)) {
            text_.ReadLine();
        } else if (IsZeroCodeLine(line)) {
            last = ReadTrimmed(text_);
            if (last == QLatin1String("SECTION"))
                ReadSection(blocksOnly);
        }
    }
}

void TDXFReader::ReadSection(bool blocksOnly)
{
    int code = 0;
    if (!ReadDXFSectionCode(text_, code) || code != 2)
        return;
    const QString name = ReadTrimmed(text_);
    if (name == QLatin1String("BLOCKS"))
        ReadBlocks();
    else if (!blocksOnly && name == QLatin1String("HEADER"))
        ReadHeader();
    else if (!blocksOnly && name == QLatin1String("TABLES"))
        ReadTables();
    else if (!blocksOnly && name == QLatin1String("ENTITIES"))
        drawing_.ReadEntities(text_);
    else
        SkipPast(text_, QLatin1String("ENDSEC"));
}

void TDXFReader::ReadHeader()
{
    int code = 0;
    bool haveCode = ReadDXFSectionCode(text_, code);
    while (haveCode) {
        if (code == 9) {
            // The variable's groups end only when the next code 0 or 9 has been read. That code
            // comes back in code with its value line still unread, so the loop continues without
            // fetching another; doing so would take the value for a code.
            haveCode = ReadHeaderVariable(ReadTrimmed(text_), code);
            continue;
        }
        const QString value = ReadTrimmed(text_);
        if (code == 0 && value == QLatin1String("ENDSEC"))
            return;
        haveCode = ReadDXFSectionCode(text_, code);
    }
}

// The groups of one variable, up to the next code 0 or 9; only the
// extents are kept.
bool TDXFReader::ReadHeaderVariable(const QString& name, int& code)
{
    const bool isMin = name == QLatin1String("$EXTMIN");
    const bool isMax = name == QLatin1String("$EXTMAX");
    while (ReadDXFSectionCode(text_, code)) {
        if (code == 0 || code == 9)
            return true;
        // The value line is consumed even when it is not kept, so that the next read falls on a
        // code again. Under $EXTMAX, code 10 sets ExtMaxX, code 20 sets ExtMaxY and code 30 is
        // ignored.
        const QString value = text_.ReadLine();
        if ((!isMin && !isMax) || (code != 10 && code != 20))
            continue;
        const double v = ParseDXFSectionFloat(value);
        if (code == 10)
            (isMin ? drawing_.ExtMinX : drawing_.ExtMaxX) = v;
        else
            (isMin ? drawing_.ExtMinY : drawing_.ExtMaxY) = v;
    }
    return false;
}

void TDXFReader::ReadRecords(QLatin1String recordName, void (TDXFReader::*readRecord)())
{
    int code = 0;
    while (ReadDXFSectionCode(text_, code)) {
        const QString value = ReadTrimmed(text_);
        if (code != 0)
            continue;
        if (value == QLatin1String("ENDSEC"))
            return;
        // readRecord starts just after the record's name line. Groups of other records, and
        // whatever readRecord leaves unread, pass through this loop pair by pair until ENDSEC.
        if (value == recordName)
            (this->*readRecord)();
    }
}

void TDXFReader::ReadTables()
{
    ReadRecords(QLatin1String("TABLE"), &TDXFReader::ReadTable);
}

void TDXFReader::ReadTable()
{
    int code = 0;
    if (!ReadDXFSectionCode(text_, code))
        return;
    const QString name = ReadTrimmed(text_);
    // The pair is already consumed here, so ReadRecords can pass over the rest of a table whose
    // first group is not its name.
    if (code != 2)
        return;
    if (name == QLatin1String("LAYER"))
        ReadLayerTable();
    else
        SkipPast(text_, QLatin1String("ENDTAB"));
}

void TDXFReader::ReadLayerTable()
{
    int code = 0;
    bool haveCode = ReadDXFSectionCode(text_, code);
    while (haveCode) {
        const QString value = ReadTrimmed(text_);
        if (code == 0 && value == QLatin1String("ENDTAB"))
            break;
        if (code == 0 && value == QLatin1String("LAYER")) {
            // A layer record ends at the code 0 line of the next record.
            haveCode = ReadLayer();
            // The layer reader has consumed this code but not its value; the next turn reads that
            // value as LAYER, ENDTAB or another record name.
            code = 0;
        } else {
            haveCode = ReadDXFSectionCode(text_, code);
        }
    }
    // Runs also when the text ends before ENDTAB. Names differing only in case compare equal and
    // keep their file order.
    std::stable_sort(drawing_.Layers.begin(), drawing_.Layers.end(), [](const auto& a, const auto& b) {
        return a->Name.compare(b->Name, Qt::CaseInsensitive) < 0;
    });
}

// A broken layer is dropped and the table goes on at the next record.
bool TDXFReader::ReadLayer()
{
    auto layer = std::make_unique<TDXFLayer>();
    try {
        layer->ReadFrom(text_);
    } catch (const EDXFError& e) {
        // The unfinished layer is freed on return. The skip has to stop just after a code 0 line,
        // as a good layer does, because ReadLayerTable then assumes code 0; its result tells that
        // loop whether to go on.
        return SkipToNextRecord(text_, e.ValueLinePending);
    }
    drawing_.Layers.push_back(std::move(layer));
    return true;
}

void TDXFReader::ReadBlocks()
{
    ReadRecords(QLatin1String("BLOCK"), &TDXFReader::ReadBlock);
}

// The block's own groups up to code 0, then its entities up to ENDBLK.
// Anonymous blocks, blocks without a name and repeated names are dropped.
void TDXFReader::ReadBlock()
{
    auto block = std::make_unique<TDXFBlock>(&drawing_);
    int code = 0;
    while (ReadDXFSectionCode(text_, code) && code != 0) {
        const QString value = text_.ReadLine();
        switch (code) {
        case 2: block->Name = DxfNameFromFile(value); break;
        case 5: block->Handle = value; break;
        case 10: block->BaseX = ParseDXFSectionFloat(value); break;
        case 20: block->BaseY = ParseDXFSectionFloat(value); break;
        case 30: block->BaseZ = ParseDXFSectionFloat(value); break;
        case 70: block->Flags = ParseDXFSectionInt(value); break;
        default: break;
        }
    }
    if (code == 0) {
        // The loop above has already taken the code 0 of the first entity, so it is handed over
        // instead of being read again.
        block->PendingCode = 0;
        block->ReadEntities(text_);
    }
    // Tested only after the entities are read, so that a dropped block's contents are consumed too
    // and not left for ReadRecords. Of two blocks with one name the first stays: the earlier one
    // in the file, or one the drawing already held when only blocks are loaded.
    if (block->Name.isEmpty() || block->Name.startsWith(u'*') || drawing_.FindBlock(block->Name))
        return;
    drawing_.Blocks.push_back(std::move(block));
}

QByteArray ReadWholeFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można otworzyć pliku %1").arg(fileName));
    return file.readAll();
}

} // namespace

void TDXFDrawing::LoadText(const QByteArray& data, bool blocksOnly)
{
    TDXFTextIn text(data);
    TDXFReader(*this, text).Read(blocksOnly);
}

void TDXFDrawing::LoadFromFile(const QString& fileName)
{
    // Read before Clear, so a file that cannot be opened throws and leaves the current drawing as
    // it was.
    const QByteArray data = ReadWholeFile(fileName);
    Clear();
    LoadText(data, false);
}

void TDXFDrawing::LoadFromStringStream(const QByteArray& text)
{
    Clear();
    LoadText(text, false);
}

void TDXFDrawing::LoadBlocksFromFile(const QString& fileName)
{
    // There is no Clear here: the file's blocks join those already in the drawing, and its header,
    // layers and entities are skipped.
    LoadText(ReadWholeFile(fileName), true);
}
