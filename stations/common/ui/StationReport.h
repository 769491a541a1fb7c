#pragma once
// Pieces the Sedv-family station reports share: labels placed on a band,
// value rows (caption, value, unit), the table of the discharge pipeline's
// elements at the duty flow of one pump, and the box with the tank drawing.
#include <QColor>
#include <QString>
#include <functional>

class TDXFDrawing;
class TKopZad;
class TQRBand;
class TQRLabel;
class TQRMemo;

namespace StationReport {

TQRLabel* Text(TQRBand* band, int x, int y, const QString& text, int pt = 10, bool bold = false,
               const QColor& color = Qt::black, const QString& family = QStringLiteral("Arial"));
// A value right-aligned in a box of width w at x.
TQRLabel* Number(TQRBand* band, int x, int y, int w, const QString& text, int pt = 10, bool bold = false,
                 const QString& family = QStringLiteral("Arial"));

// The six columns of the element table.
struct TElementTable {
    TQRLabel* flow = nullptr;
    TQRMemo *lp = nullptr, *nazwa = nullptr, *ilosc = nullptr, *srednica = nullptr, *opor = nullptr,
            *predkosc = nullptr;
};
// Heading, flow line, column captions and the six boxes at y 130, 50 high.
TElementTable AddElementTable(TQRBand* band, const QString& family);
// The elements at the flow qr1 [m3/h]; the pipeline's own flow is put back
// afterwards. With missingAsBrak a loss or velocity that cannot be computed
// prints "brak" and the table goes on.
void FillElementTable(const TElementTable& table, TKopZad& kop, double qr1, bool missingAsBrak);

// A report box drawing drawing() shrunk to its proportions from its top-left
// corner, pen 0.2 mm but at least one device pixel.
void AddTankDrawing(TQRBand* band, int x, int y, int w, int h, std::function<TDXFDrawing*()> drawing);

} // namespace StationReport
