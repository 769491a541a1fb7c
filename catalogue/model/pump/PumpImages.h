#pragma once
// Pump pictures: the makers' icons and the photos of pump types and
// catalogue nodes, kept for the whole run in two image lists (32x32 and
// 16x16) with one key list: key i names image i of both lists. Keys are
// "<maker Ident>$<photo key>" for photos, "<maker Ident>$_PROD_ICON_" for
// a maker's icon and "PmpDefImg" for the default picture. Lists, tree views
// and drag images take their images from here; each key is added once.
#include "Picture.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>
#include <memory>

class TDataSet;
class TPompa;
class TPumpOLInfo;
class TPumpsBaseInfo;

// Images of one size; an image added masked has its mask colour transparent.
class TPumpImageList {
public:
    TPumpImageList(int width, int height) : width_(width), height_(height) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return int(images_.size()); }
    const QImage& Image(int index) const { return images_.at(index); }
    void AddMasked(const QImage& image, const QColor& mask);
    // An icon keeps its own transparency; it is scaled to the list's size.
    void AddIcon(const QImage& icon);

private:
    int width_, height_;
    QList<QImage> images_;
};

extern TPumpImageList* PumpImageList;
extern TPumpImageList* PumpSmallImageList;
extern QStringList* PumpImageKeys;

// Creates the lists (once) and adds the program's "bmp/PmpDefImg.bmp" under
// "PmpDefImg" when that file exists. Every function below calls it first.
void InitPumpImages();
// Adds picture to both lists under key; -1 for no picture.
int AddPumpImage(const QString& key, const TPicture* picture);
// picture scaled into a width x height bitmap keeping its proportions and
// centred, on the colour of its top-left pixel, which is the answer.
// picture must not be empty.
QColor FitPicture(const TPicture& picture, int width, int height, QImage& bitmap);

// Index of a picture, added on first use; -1 when there is none.
int GetMakerIconIndex(const QString& ident);
int GetPhotoIndex(const QString& ident, const QString& photoKey);
int GetTypePhotoIndex(const QString& ident, const QString& typeId);
// The picture of a catalogue tree node of info's maker: the maker's icon
// for the root, else the node's photo, else its type's photo; 0 (the
// default) when the node names none or the one it names is missing.
int PumpTreeNodeImage(const TPumpsBaseInfo& info, const TPumpOLInfo& node);
// Sets pump's ImageIndex: its type's photo, 0 (the default) without one.
void UpdatePompaImageIndex(TPompa* pump);

// A new picture, or nullptr: a ".JPG", ".BMP" or ".GIF" file that exists;
// the record of table with ID id whose CLASSNAME is ".BMP", ".JPG" or ".GIF".
// A file or record that is no picture raises the picture's error.
std::unique_ptr<TPicture> LoadPictureFile(const QString& fileName);
std::unique_ptr<TPicture> LoadPictureFromTable(TDataSet* table, const QString& id);

// Text of field name of table's current record; empty without that field.
QString FieldText(TDataSet* table, const QString& name);
// The record of table with ID id when its CLASSNAME is exactly one of
// kinds; nullptr otherwise or for a table without CLASSNAME or blob DATA.
std::unique_ptr<TPicture> ReadPictureRecord(TDataSet* table, const QString& id, const QStringList& kinds);
