#include "StationReport.h"

#include "dxf/DXFDraws.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "QRBand.h"
#include "QRLabel.h"
#include "QRMemo.h"
#include "QZXPaintBoxU.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

TQRMemo* Column(TQRBand* band, int x, int w, const QString& family)
{
    auto* memo = new TQRMemo(band);
    memo->SetBounds(x, 130, w, 50);
    memo->SetFont(QFont(family, 9));
    return memo;
}

// Puts the pipeline's flow back when the table is done.
class TFlowRestore {
public:
    explicit TFlowRestore(TKopZad& kop) : kop_(kop), q_(kop.GetQ()) {}
    ~TFlowRestore() { kop_.SetQ(q_); }

private:
    TKopZad& kop_;
    double q_;
};

} // namespace

namespace StationReport {

TQRLabel* Text(TQRBand* band, int x, int y, const QString& text, int pt, bool bold, const QColor& color,
               const QString& family)
{
    auto* label = new TQRLabel(band, text);
    QFont font(family, pt);
    font.setBold(bold);
    label->SetFont(font);
    label->SetTextColor(color);
    label->SetBounds(x, y, 600, pt * 2);
    return label;
}

TQRLabel* Number(TQRBand* band, int x, int y, int w, const QString& text, int pt, bool bold, const QString& family)
{
    TQRLabel* label = Text(band, x, y, text, pt, bold, Qt::black, family);
    label->SetWidth(w);
    label->SetAlignment(Qt::AlignRight);
    return label;
}

TElementTable AddElementTable(TQRBand* band, const QString& family)
{
    TElementTable t;
    Text(band, 232, 4, QStringLiteral("Elementy układu tłocznego"), 18, false, Qt::blue, family);
    Text(band, 10, 50, QStringLiteral("Wydajność obliczeniowa Q="), 10, false, Qt::black, family);
    t.flow = Number(band, 200, 50, 70, QString(), 10, true, family);
    Text(band, 280, 50, QStringLiteral("[ m3/h ]"), 10, false, Qt::black, family);
    const struct {
        const char* caption;
        int x, w;
        TQRMemo* TElementTable::*memo;
    } columns[] = {{"Lp.", 10, 30, &TElementTable::lp},
                   {"Nazwa elementu", 45, 250, &TElementTable::nazwa},
                   {"Ilość", 300, 50, &TElementTable::ilosc},
                   {"Średnica wew.[mm]", 355, 110, &TElementTable::srednica},
                   {"Opór [m]", 470, 90, &TElementTable::opor},
                   {"V przepł. [m/s]", 565, 110, &TElementTable::predkosc}};
    for (const auto& c : columns) {
        Text(band, c.x, 105, QString::fromUtf8(c.caption), 9, true, Qt::black, family);
        t.*c.memo = Column(band, c.x, c.w, family);
    }
    return t;
}

void FillElementTable(const TElementTable& t, TKopZad& kop, double qr1, bool missingAsBrak)
{
    const QLocale locale;
    QStringList lp, nazwa, ilosc, srednica, opor, predkosc;
    {
        // The report must not leave the pipeline at another flow: the next
        // calculation reads the pipeline's flow.
        TFlowRestore restore(kop);
        kop.SetQ(qr1 / 3600);
        t.flow->SetCaption(locale.toString(kop.GetQ() * 3600, 'f', 2));
        TElemList* list = kop.ElList();
        for (int i = 0; list && i < list->GetCount(); ++i) {
            TElemAbstract* e = list->GetElem(i);
            lp << QString::number(i + 1);
            nazwa << e->Nazwa();
            ilosc << locale.toString(e->l(), 'f', 0);
            srednica << locale.toString(e->d() * 1000, 'f', 1);
            QString loss, velocity;
            try {
                const double dh = e->dH(kop.Ciecz());
                loss = std::isfinite(dh) ? locale.toString(dh, 'f', 2) : QStringLiteral("brak");
            } catch (const std::exception&) {
                if (!missingAsBrak)
                    throw;
                loss = QStringLiteral("brak");
            }
            velocity = e->d() > 0 ? locale.toString(kop.GetQ() / (M_PI * e->d() * e->d() / 4), 'f', 2)
                                  : QStringLiteral("brak");
            opor << loss;
            predkosc << velocity;
        }
    }
    t.lp->SetLines(lp);
    t.nazwa->SetLines(nazwa);
    t.ilosc->SetLines(ilosc);
    t.srednica->SetLines(srednica);
    t.opor->SetLines(opor);
    t.predkosc->SetLines(predkosc);
}

void AddTankDrawing(TQRBand* band, int x, int y, int w, int h, std::function<TDXFDrawing*()> drawing)
{
    auto* box = new TQZXPaintBox(band);
    box->SetBounds(x, y, w, h);
    box->OnPrint = [drawing = std::move(drawing)](const QRect& rect, QPainter& p) {
        TDXFDrawing* d = drawing();
        if (!d)
            return;
        // Drawn as a picture of half the device's resolution: the drawing's
        // texts would otherwise stretch the recorded page. Pen 0.2 mm, at
        // least one pixel.
        const QSize size = rect.size() / 2;
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter ip(&image);
        const double dpi = p.device() ? p.device()->logicalDpiX() / 2.0 : 96;
        ip.setPen(QPen(Qt::black, std::max(1.0, 0.2 / 25.4 * dpi)));
        d->PaintTo(ip, QRect(QPoint(0, 0), size), true, false);
        ip.end();
        p.drawImage(rect, image);
    };
}

} // namespace StationReport
