/*
 * Helpers that work on datasets and painters handed in by the caller and keep no state of their
 * own. The record functions go through named fields, and the drawing functions compute a few
 * points from one anchor.
 */
#include "XanTools.h"

#include "DataSet.h"
#include "SysUtils.h"
#include "zx_sys.h"

#include <QPainter>
#include <QPolygon>

TObjectRecord ReadObjectRecord(TDataSet* table)
{
    TField* data = table->FieldByName(QStringLiteral("DATA"));
    TField* param = table->FieldByName(QStringLiteral("Param"));
    TField* className = table->FieldByName(QStringLiteral("ClassName"));
    if (!data->IsBlob())
        throw EDatabaseError(QStringLiteral("Pole %1 nie jest polem typu BLOB").arg(data->FieldName()));
    TObjectRecord record;
    record.Data = table->CreateBlobStream(data, bmRead)->readAll();
    record.Params = param->AsString();
    record.Ext = className->AsString();
    return record;
}

bool LocateByIDs(TDataSet* source, TDataSet* dest, int n)
{
    QString keys;
    QVariantList values;
    for (int i = 1; i <= n; ++i) {
        const QString name = QStringLiteral("ID%1").arg(i);
        // For n = 3 the key list is "ID1;ID2;ID3", with the values in the same order.
        keys = i == 1 ? name : keys + ";" + name;
        values << source->FieldByName(name)->Value();
    }
    for (int emptied = 0; emptied < n; ++emptied) {
        // Values are emptied from the end and stay emptied: with n = 3 the second search clears
        // ID3, the third ID2 as well. ID1 is never cleared, and n = 0 returns false without a
        // search.
        if (emptied > 0)
            values[n - emptied] = QString();
        if (dest->Locate(keys, values))
            return true;
    }
    return false;
}

QString GetFirstCDRomDrive()
{
    return GetCDRomDrives().section(';', 0, 0);
}

void DrawArrowLeft(QPainter& canvas, int x, int y)
{
    // One open line: the shaft, then the two drawn sides of the head. The tip is at (x - 7, y -
    // 7), while (x, y) is the head's lower corner.
    const QPoint points[] = {{x + 21, y - 7}, {x - 7, y - 7}, {x, y}, {x, y - 14}};
    canvas.drawPolyline(points, 4);
}

void DrawArrowRight(QPainter& canvas, int x, int y)
{
    const QPoint points[] = {{x - 21, y - 7}, {x + 7, y - 7}, {x, y}, {x, y - 14}};
    canvas.drawPolyline(points, 4);
}

namespace {

void FilledHead(QPainter& canvas, QPoint tip, QPoint a, QPoint b)
{
    // Saved by value because both are replaced below and the painter belongs to the caller.
    const QPen pen = canvas.pen();
    const QBrush brush = canvas.brush();
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::black);
    const QPoint points[] = {tip, a, b};
    canvas.drawPolygon(points, 3);
    canvas.setPen(pen);
    canvas.setBrush(brush);
}

} // namespace

void DrawArrowHeadUp(QPainter& canvas, int x, int y)
{
    // Painter y grows downwards, so the base at y + 6 lies below the tip.
    FilledHead(canvas, {x, y}, {x - 2, y + 6}, {x + 2, y + 6});
}

void DrawArrowHeadDown(QPainter& canvas, int x, int y)
{
    FilledHead(canvas, {x, y}, {x - 2, y - 6}, {x + 2, y - 6});
}

void DrawArrowHeadLeft(QPainter& canvas, int x, int y)
{
    FilledHead(canvas, {x, y}, {x + 6, y - 2}, {x + 6, y + 2});
}

void DrawArrowHeadRight(QPainter& canvas, int x, int y)
{
    FilledHead(canvas, {x, y}, {x - 6, y - 2}, {x - 6, y + 2});
}
