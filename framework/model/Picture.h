#pragma once
// A picture as the windows and reports hold it: the decoded image and the
// kind it came as. Bitmaps, GIF and PNG go through Qt's readers, JPEG
// through libjpeg. Metafiles (".WMF", ".EMF") cannot be read here: loading
// one raises EInvalidGraphic, as any damaged picture does.
#include "Exception.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

TARSIL_EXCEPTION(EInvalidGraphic, Exception);

class TPicture {
public:
    enum TKind { pkNone, pkBitmap, pkJpeg, pkGif, pkPng };

    bool Empty() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    TKind Kind() const { return kind_; }
    const QImage& Image() const { return image_; }
    // The image as a bitmap (a picture built in code).
    void SetImage(const QImage& image);
    void Clear();

    // Ext with its dot, any letter case: ".BMP", ".JPG", ".JPEG", ".GIF",
    // ".PNG". EInvalidGraphic for bytes that are no picture of that kind,
    // for metafiles and for other extensions; the picture is then empty.
    void LoadFromBytes(const QString& ext, const QByteArray& bytes);
    void LoadFromStream(const QString& ext, QIODevice& stream);
    // EInOutError when the file cannot be read.
    void LoadFromFile(const QString& fileName);
    // JPEG pictures as JPEG, the others as PNG (BMP for bitmaps).
    QByteArray SaveToBytes() const;

    // The kind an extension names; pkNone for any other.
    static TKind KindOfExt(const QString& ext);
    static bool IsMetafileExt(const QString& ext);

private:
    QImage image_;
    TKind kind_ = pkNone;
};
