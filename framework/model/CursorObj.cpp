/*
 * Decodes the bytes of a cursor file into a QCursor and keeps it in one table for the whole
 * program. Loaded decodes and registers, so data_ must be filled before it runs; ScreenCursor
 * looks the result up by number. Table entries outlive the component that registered them.
 */
#include "CursorObj.h"

#include "Reader.h"
#include "Writer.h"

#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QtEndian>

namespace {

QMap<int, QCursor>& ScreenCursors()
{
    static QMap<int, QCursor> cursors;
    return cursors;
}

int NextCursorIndex()
{
    static int next = 100;
    return next++;
}

// A cursor file: its picture through the image reader, its hot spot from
// the first directory entry (bytes 10 to 13).
bool DecodeCursorFile(const QByteArray& bytes, QCursor& cursor)
{
    // Two little-endian 16-bit values, x then y; the size check keeps both reads inside the array.
    constexpr int HotSpotOffset = 10;
    if (bytes.size() < HotSpotOffset + 4)
        return false;
    const QImage image = QImage::fromData(bytes, "CUR");
    if (image.isNull())
        return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + HotSpotOffset;
    cursor = QCursor(QPixmap::fromImage(image), qFromLittleEndian<quint16>(p), qFromLittleEndian<quint16>(p + 2));
    return true;
}

} // namespace

TCursorObj::TCursorObj(TComponent* AOwner) : TComponent(AOwner), data_(new TCursorData)
{
    data_->setParent(this);
}

void TCursorObj::DefineProperties(TFiler* filer)
{
    TComponent::DefineProperties(filer);
    filer->DefineProperty(
        QStringLiteral("Ext"), [this](TReader& r) { Ext = r.ReadString(); },
        [this](TWriter& w) { w.WriteString(Ext); }, true);
}

void TCursorObj::Loaded()
{
    TComponent::Loaded();
    QCursor cursor;
    // On failure CursorIndex keeps its value and no number is used up.
    if (data_->IsEmpty() || !DecodeCursorFile(data_->Bytes(), cursor))
        return;
    CursorIndex = NextCursorIndex();
    ScreenCursors().insert(CursorIndex, cursor);
}

QCursor ScreenCursor(int index)
{
    // An unregistered number, such as 0, gives the arrow.
    return ScreenCursors().value(index, QCursor(Qt::ArrowCursor));
}
