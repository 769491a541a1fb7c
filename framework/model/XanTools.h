#pragma once
// Helpers around the makers' pictures tables and small canvas marks:
// reading a picture record, finding the most specific record for a row's
// identifier fields, the first CD-ROM drive and arrow marks.
#include <QByteArray>
#include <QString>

class QPainter;
class TDataSet;

// One record of a pictures table: the object's bytes (DATA), its switch
// string (Param) and its extension (ClassName, such as ".JPG").
struct TObjectRecord {
    QByteArray Data;
    QString Params;
    QString Ext;
};

// The current record of table; EDatabaseError when a field is missing or
// DATA is not a blob field.
TObjectRecord ReadObjectRecord(TDataSet* table);

// Locates in dest the record whose ID1..IDn equal those of source's current
// record; failing that, with IDn empty, then IDn-1 as well, and so on (n
// searches at most): the closest more general level of the identifier
// hierarchy. EDatabaseError when either dataset lacks one of the fields.
bool LocateByIDs(TDataSet* source, TDataSet* dest, int n);

// The first root of GetCDRomDrives, or "" without a CD-ROM drive.
QString GetFirstCDRomDrive();

// Open 28-pixel arrows with the painter's current pen.
void DrawArrowLeft(QPainter& canvas, int x, int y);
void DrawArrowRight(QPainter& canvas, int x, int y);
// Small filled black triangles with the tip at (x, y); pen and brush are
// restored afterwards.
void DrawArrowHeadUp(QPainter& canvas, int x, int y);
void DrawArrowHeadDown(QPainter& canvas, int x, int y);
void DrawArrowHeadLeft(QPainter& canvas, int x, int y);
void DrawArrowHeadRight(QPainter& canvas, int x, int y);
