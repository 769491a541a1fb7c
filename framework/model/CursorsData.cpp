/*
 * Draws cursors as text pictures, turns each into a cursor file in memory and registers it. The
 * constructor sends every picture through MakeCursorFile and then NewCursor, which fills a
 * TCursorObj and calls its Loaded directly. Numbers are given out in order of registration, so the
 * order of the constructor's calls decides which cursor gets which number. The global CursorsData
 * points to the module constructed last, until that module is destroyed.
 */
#include "CursorsData.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>

TCursorsData* CursorsData = nullptr;

namespace {

constexpr int Side = 32;
// One bit per pixel makes 4 bytes a row, already the multiple of four that bitmap rows need, so no
// padding is written.
constexpr int RowBytes = Side / 8;

// The pictures are smaller than Side; they occupy the top-left part of the cursor and the rest
// stays transparent.
const QList<QByteArray> HandPicture = {
    "       XX       ",
    "   XX X..XXX    ",
    "  X..XX..X..X   ",
    "  X..XX..X..X X ",
    "   X..X..X..XX.X",
    "   X..X..X..X..X",
    " XX X.......X..X",
    "X..XX..........X",
    "X...X.........X ",
    " X............X ",
    "  X...........X ",
    "  X..........X  ",
    "   X.........X  ",
    "    X.......X   ",
    "     X......X   ",
    "     X......X   ",
};

const QList<QByteArray> ZoomPicture = {
    "    XXXX        ",
    "  XX....XX      ",
    " X........X     ",
    " X...XX...X     ",
    "X....XX....X    ",
    "X..XXXXXX..X    ",
    "X..XXXXXX..X    ",
    "X....XX....X    ",
    " X...XX...X     ",
    " X........X     ",
    "  XX....XXX     ",
    "    XXXX XXX    ",
    "          XXX   ",
    "           XXX  ",
    "            XXX ",
    "             XX ",
};

const QList<QByteArray> ZoomOutPicture = {
    "    XXXX        ",
    "  XX....XX      ",
    " X........X     ",
    " X........X     ",
    "X..........X    ",
    "X..XXXXXX..X    ",
    "X..XXXXXX..X    ",
    "X..........X    ",
    " X........X     ",
    " X........X     ",
    "  XX....XXX     ",
    "    XXXX XXX    ",
    "          XXX   ",
    "           XXX  ",
    "            XXX ",
    "             XX ",
};

const QList<QByteArray> NewNodePicture = {
    "       X        ",
    "       X        ",
    "       X        ",
    "       X        ",
    "     XXXXX      ",
    "     X...X      ",
    "     X...X      ",
    "XXXXXX...XXXXXX ",
    "     X...X      ",
    "     X...X      ",
    "     XXXXX      ",
    "       X        ",
    "       X        ",
    "       X        ",
    "       X        ",
};

const QList<QByteArray> ArrowUpPicture = {
    "       X        ",
    "      X.X       ",
    "     X...X      ",
    "    X.....X     ",
    "   X.......X    ",
    "  X.........X   ",
    " XXXXX...XXXXX  ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     XXXXX      ",
};

// Takes the rows by value, so the picture passed in is left as it was.
QList<QByteArray> Flipped(QList<QByteArray> rows)
{
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// Writes the low byte first whatever the byte order of the machine, as the file format requires.
void PutLE16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void PutLE32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

TCursorObj* NewCursor(TCursorsData* owner, const QString& name, const QByteArray& file)
{
    auto* cursor = new TCursorObj(owner);
    cursor->SetName(name);
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    // The bytes must be in place before Loaded, which decodes them and assigns the number.
    cursor->CursorData()->ReadData(buffer);
    cursor->Loaded();
    return cursor;
}

} // namespace

QByteArray MakeCursorFile(const QList<QByteArray>& rows, int hotX, int hotY)
{
    constexpr quint32 HeaderSize = 40, PaletteSize = 8, MaskSize = Side * RowBytes;
    // This start is fully transparent: a set mask bit with a clear colour bit leaves the screen
    // unchanged. 'X' clears the mask bit, giving black; '.' also sets the colour bit, giving
    // white.
    QByteArray xorBits(MaskSize, '\0');
    QByteArray andBits(MaskSize, '\xff');
    // Rows and columns beyond 32 are ignored.
    for (int y = 0; y < std::min<int>(Side, int(rows.size())); ++y) {
        // Picture row 0 is stored last, at byte 124, and row 31 at byte 0.
        const int line = (Side - 1 - y) * RowBytes; // bottom-up
        for (int x = 0; x < std::min<int>(Side, int(rows[y].size())); ++x) {
            // The leftmost pixel is the highest bit: x = 10 falls in byte 1 under 0x20.
            const char bit = char(0x80 >> (x % 8));
            const char pixel = rows[y][x];
            if (pixel != 'X' && pixel != '.')
                continue;
            andBits[line + x / 8] = char(andBits[line + x / 8] & ~bit);
            if (pixel == '.')
                xorBits[line + x / 8] = char(xorBits[line + x / 8] | bit);
        }
    }
    QByteArray file;
    PutLE16(file, 0); // reserved
    PutLE16(file, 2); // a cursor
    PutLE16(file, 1); // one picture
    file.append(char(Side)).append(char(Side)).append(char(2)).append('\0');
    PutLE16(file, quint16(hotX));
    PutLE16(file, quint16(hotY));
    // 40 + 8 + 2 * 128 = 304 bytes; with the 22 of the directory that makes the 326 of the file.
    PutLE32(file, HeaderSize + PaletteSize + 2 * MaskSize);
    PutLE32(file, 22); // the picture follows the directory
    PutLE32(file, HeaderSize);
    PutLE32(file, Side);
    // The bitmap height counts both planes, so it is 64 although the directory entry says 32.
    PutLE32(file, 2 * Side); // colour bits and mask
    PutLE16(file, 1);
    PutLE16(file, 1);
    for (int i = 0; i < 6; ++i)
        PutLE32(file, 0); // compression, size, resolution, colours
    PutLE32(file, 0x00000000); // black
    PutLE32(file, 0x00ffffff); // white
    // The colour plane must come before the mask.
    return file + xorBits + andBits;
}

TCursorsData::TCursorsData(TComponent* AOwner) : TComponent(AOwner)
{
    SetName(QStringLiteral("CursorsData"));
    HandCur = NewCursor(this, QStringLiteral("HandCur"), MakeCursorFile(HandPicture, 8, 8));
    // Hot spots count pixels from the picture's top-left corner: (5, 5) is inside the lens, (7, 0)
    // the arrow's tip. Flipping the arrow's 15 rows moves that tip to row 14.
    ZoomCur = NewCursor(this, QStringLiteral("ZoomCur"), MakeCursorFile(ZoomPicture, 5, 5));
    ZoomOutCur = NewCursor(this, QStringLiteral("ZoomOutCur"), MakeCursorFile(ZoomOutPicture, 5, 5));
    NowyWezCur = NewCursor(this, QStringLiteral("NowyWezCur"), MakeCursorFile(NewNodePicture, 7, 7));
    ArrowUpCur = NewCursor(this, QStringLiteral("ArrowUpCur"), MakeCursorFile(ArrowUpPicture, 7, 0));
    ArrowDownCur = NewCursor(this, QStringLiteral("ArrowDownCur"), MakeCursorFile(Flipped(ArrowUpPicture), 7, 14));
    CursorsData = this;
}

TCursorsData::~TCursorsData()
{
    // A module constructed later may have taken the pointer over, and then it must stay.
    if (CursorsData == this)
        CursorsData = nullptr;
}
