/*
 * Decodes JPEG bytes into an RGB888 QImage and encodes an image back, both in memory. The public
 * functions own every C++ object and the error record, and pass them to DecodeInto or EncodeFrom,
 * which run libjpeg under setjmp. A library error jumps back into those routines, they return
 * false, and Fail throws EInvalidGraphic only after the library's structures are destroyed.
 */
#include "JpegImage.h"

#include "Picture.h"

#include <csetjmp>
#include <cstdlib>
#include <vector>
#include <cstdio>
#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error through error_exit, which must not return;
// it jumps back to the routine that started the work. The routines that
// call setjmp keep only plain data in their own frames, so no destructor
// is skipped by the jump.
struct TJpegErrorMgr {
    // Must stay the first member: libjpeg knows only the address of pub, and ErrorExit casts it
    // back to the whole record.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump, because the message parameters sit in the libjpeg object
// that is destroyed after it.
void ErrorExit(j_common_ptr info)
{
    auto* err = reinterpret_cast<TJpegErrorMgr*>(info->err);
    info->err->format_message(info, err->message);
    std::longjmp(err->jump, 1);
}

// Replaces the default handler, which prints to stderr.
void SilentMessage(j_common_ptr) {}

void InitErrors(TJpegErrorMgr& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.output_message = SilentMessage;
    err.message[0] = 0;
}

// Adobe writes CMYK inverted; that is what the makers' pictures use.
void CmykRowToRgb(const JSAMPLE* cmyk, uchar* rgb, JDIMENSION width, bool inverted)
{
    // With inverted values 255 means no ink, so colour times black over 255 is the light left: c
    // 255 and k 128 give red 128. Plain values are flipped first, so all zeros come out white.
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c; m = 255 - m; y = 255 - y; k = 255 - k;
        }
        rgb[0] = uchar(c * k / 255);
        rgb[1] = uchar(m * k / 255);
        rgb[2] = uchar(y * k / 255);
    }
}

void GrayRowToRgb(const JSAMPLE* gray, uchar* rgb, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, rgb += 3)
        rgb[0] = rgb[1] = rgb[2] = gray[x];
}

// libjpeg turns YCCK into CMYK but neither of them into RGB, so CmykRowToRgb does that last step.
J_COLOR_SPACE OutputSpace(J_COLOR_SPACE stored)
{
    switch (stored) {
    case JCS_GRAYSCALE: return JCS_GRAYSCALE;
    case JCS_CMYK: case JCS_YCCK: return JCS_CMYK;
    default: return JCS_RGB;
    }
}

// False with err.message set on failure; image holds the decoded rows.
bool DecodeInto(const QByteArray& bytes, QImage* image, JSAMPLE* rowBuf, size_t rowBufSize,
                TJpegErrorMgr& err, jpeg_decompress_struct& info)
{
    // An error raised in any call below lands here as a second return from setjmp.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = OutputSpace(info.jpeg_color_space);
    // Gives the output size before decompression starts, so the limits are checked before the
    // image is allocated.
    jpeg_calc_output_dimensions(&info);
    const qint64 w = info.output_width, h = info.output_height;
    // Both limits are needed: 16384 x 16384 passes the side check but has four times the pixels
    // allowed. The row buffer must hold 4 bytes a pixel for CMYK.
    if (w <= 0 || h <= 0 || w > MaxJpegSide || h > MaxJpegSide || w * h > MaxJpegPixels
        || size_t(w) * 4 > rowBufSize) {
        std::snprintf(err.message, sizeof err.message, "picture too large (%lldx%lld)",
                      static_cast<long long>(w), static_cast<long long>(h));
        jpeg_destroy_decompress(&info);
        return false;
    }
    *image = QImage(int(w), int(h), QImage::Format_RGB888);
    if (image->isNull()) {
        std::snprintf(err.message, sizeof err.message, "out of memory");
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        uchar* line = image->scanLine(int(info.output_scanline));
        // RGB rows are decoded straight into the image. Grey and CMYK rows have 1 or 4 bytes a
        // pixel, so they go through rowBuf and are converted afterwards.
        JSAMPROW row = info.out_color_space == JCS_RGB ? line : rowBuf;
        jpeg_read_scanlines(&info, &row, 1);
        if (info.out_color_space == JCS_CMYK)
            CmykRowToRgb(rowBuf, line, info.output_width, inverted);
        else if (info.out_color_space == JCS_GRAYSCALE)
            GrayRowToRgb(rowBuf, line, info.output_width);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool EncodeFrom(const QImage& rgb, int quality, unsigned char** out, unsigned long* outSize,
                TJpegErrorMgr& err, jpeg_compress_struct& info)
{
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the output buffer itself, and the caller has to free it.
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set before this call; they also reset the
    // quality tables, so the quality comes after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but compression only reads the row.
        JSAMPROW row = const_cast<JSAMPLE*>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

[[noreturn]] void Fail(const TJpegErrorMgr& err)
{
    throw EInvalidGraphic(QStringLiteral("Błąd JPEG: %1").arg(QString::fromLocal8Bit(err.message)));
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        throw EInvalidGraphic(QStringLiteral("Błąd JPEG: brak danych obrazu"));
    QImage image;
    // Allocated here and not in DecodeInto, where a jump could skip the vector's destructor. 16384
    // * 4 = 65536 bytes fit the widest row accepted.
    std::vector<JSAMPLE> rowBuf(size_t(MaxJpegSide) * 4);
    TJpegErrorMgr err;
    InitErrors(err);
    jpeg_decompress_struct info;
    info.err = &err.pub;
    if (!DecodeInto(bytes, &image, rowBuf.data(), rowBuf.size(), err, info))
        Fail(err);
    return image;
}

QByteArray EncodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        throw EInvalidGraphic(QStringLiteral("Błąd JPEG: pusty obraz"));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    TJpegErrorMgr err;
    InitErrors(err);
    jpeg_compress_struct info;
    info.err = &err.pub;
    const bool ok = EncodeFrom(rgb, qBound(0, quality, 100), &out, &outSize, err, info);
    // QByteArray copies the bytes, so libjpeg's buffer can be freed before returning or throwing.
    QByteArray bytes = ok ? QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize)) : QByteArray();
    std::free(out);
    if (!ok)
        Fail(err);
    return bytes;
}
