// Reads arbitrary bytes as a DXF drawing, writes it, reads the text back and
// draws it: any input must end in a drawing or an Exception, never a crash,
// a hang or a huge allocation.
#include "FuzzGuiApp.h"
#include "SpecDrawData.h"
#include "dxf/DXFDraws.h"

#include <QImage>
#include <QPainter>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzGuiApp(argc, argv); // fonts for the texts
    return 0;
}

namespace {

void DrawSmall(const TDXFDrawing& drawing)
{
    QImage image(64, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    TSpecDrawData context;
    context.SetMapping({-100, 100, 100, -100}, QRect(0, 0, 64, 64));
    context.Canvas = &painter;
    drawing.Draw(context);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TDXFDrawing drawing;
    try {
        drawing.LoadFromStringStream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Exception&) {
        // what was read so far stays and is written and drawn below
    }
    TDXFTextOut text;
    drawing.WriteTo(text);
    TDXFDrawing copy;
    copy.LoadFromStringStream(text.Data()); // our own output always reads
    DrawSmall(drawing);
    QCoreApplication::processEvents(); // lets Qt's font cache trim itself
    return 0;
}
