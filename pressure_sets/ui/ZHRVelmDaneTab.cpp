#include "ZHRVelmDaneTab.h"

#include "GrphComp.h"
#include "ManometrU.h"
#include "WymiarLiniowy.h"
#include "ZHRSchemat.h"
#include "ZHRSchematView.h"
#include "ZHRZad.h"
#include "ZHRZadForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kSuctionBand = 150;    // px left of the drawing
constexpr int kDischargeBand = 175;  // px right of it
constexpr int kButtonRows = 64;      // px below it
constexpr int kGap = 4;
constexpr int kManometerH = 39;
constexpr int kEditW = 64;

// The drawing's levels in units of its grid.
constexpr double kSuctionLevel = 2, kDischargeLevel = 4.47, kConsumerTop = 6.3;

const QStringList kButtonRowCaptions[2] = {
    {QStringLiteral("Opory ssania"), QStringLiteral("Opory tłocz."), QStringLiteral("Rozbiór"),
     QStringLiteral("Wysokość ssania")},
    {QStringLiteral("Wysokość tłoczenia"), QStringLiteral("Wysokość podnoszenia"), QStringLiteral("Pole pracy układu")}};

// As wide as its dial, which the symbol sizes by its height, and a pixel
// on each side.
TManometr* NewManometr(QWidget* parent)
{
    auto* m = new TManometr(parent);
    m->SetPedzelTla(Qt::NoBrush);
    m->resize(1, kManometerH);
    m->resize(2 * m->Geometry().R + 2, kManometerH);
    return m;
}

TLine* NewPointer(QWidget* parent)
{
    auto* line = new TLine(parent);
    line->SetDirection(TLine::ldHor);
    line->SetPen(QPen(Qt::blue, 2));
    return line;
}

// A label and its edit on one row from x.
void PlaceRow(QLabel* label, QLineEdit* edit, int x, int y)
{
    const int h = edit->sizeHint().height();
    label->setGeometry(x, y, label->sizeHint().width(), h);
    edit->setGeometry(x + label->width() + kGap, y, kEditW, h);
}

} // namespace

QRectF VelmDrawingRect(const QRect& box) { return QRectF(box.adjusted(4, 4, -4, -4)); }

TZHRVelmDaneTab::TZHRVelmDaneTab(TZHRZadForm* form) : TZHRDaneTab(form, false)
{
    ButtonOf(QStringLiteral("Wysokość ssania"))->setText(QStringLiteral("Wysokość napływu"));
    PksManometr = NewManometr(this);
    PktManometr = NewManometr(this);
    PksLinia = NewPointer(this);
    PktLinia = NewPointer(this);
    WymiarHzt = new TWymiarLiniowy(this);
    WymiarHzt->SetOrientacja(TWymiarLiniowy::wymPoziomy);
    WymiarHzt->SetWymiarStrona(TWymiarLiniowy::wymLewo);
    for (QLineEdit* e : {HzsEd, HztEd, HzMaxEd})
        e->setMaximumWidth(kEditW);
    Schemat->setMinimumSize(300, 280);
    setMinimumSize(kSuctionBand + 300 + kDischargeBand, 280 + kButtonRows + kGap);
}

void TZHRVelmDaneTab::resizeEvent(QResizeEvent* e)
{
    TZHRDaneTab::resizeEvent(e);
    Place();
}

void TZHRVelmDaneTab::Place()
{
    const QRect zest(kSuctionBand, kGap, std::max(1, width() - kSuctionBand - kDischargeBand),
                     std::max(1, height() - kButtonRows - kGap));
    Schemat->setGeometry(zest);
    TZHRVelmRysunek drawing(form_->Task());
    drawing.SetRect(VelmDrawingRect(QRect(QPoint(), zest.size())));
    const auto y = [&](double units) { return zest.top() + int(std::lround(drawing.At(0, units).y())); };
    PlaceSuctionSide(zest.top() + int(std::lround(drawing.SourceLevelY())));
    PlaceDischargeSide(y(kDischargeLevel), y(kConsumerTop), y(kSuctionLevel));
    PlaceButtonRows();
}

// The Pks manometer over the pointer line at the source's level, its button
// above and the Hzs edit below, all left of the drawing.
void TZHRVelmDaneTab::PlaceSuctionSide(int level)
{
    QPushButton* pks = ButtonOf(QStringLiteral("Ciśnienie Pks"));
    const int buttonH = pks->sizeHint().height(), editH = HzsEd->sizeHint().height();
    level = std::clamp(level, kGap + kManometerH, height() - kButtonRows - editH - 2 * kGap);
    const int stemX = kSuctionBand - 20;
    PksLinia->setGeometry(stemX, level - 1, kSuctionBand - stemX, 3);
    PksManometr->move(stemX - PksManometr->width() / 2, level - 1 - kManometerH);
    pks->setGeometry(kGap, std::max(0, level - kManometerH - buttonH / 2), PksManometr->x() - 2 * kGap, buttonH);
    PlaceRow(HzsLab, HzsEd, kGap, level + 2 * kGap);
}

// Right of the drawing: the Pkt manometer on the discharge collector with
// its button above, Hzt and Hz max below, the level 0 at the suction
// collector and the dimension line from it to the consumer's top.
void TZHRVelmDaneTab::PlaceDischargeSide(int collector, int top, int zero)
{
    const int left = Schemat->geometry().right() + 1, x = left + kGap;
    const int stemX = left + 20;
    PktLinia->setGeometry(left, collector - 1, stemX - left + 1, 3);
    PktManometr->move(stemX - PktManometr->width() / 2, collector - 1 - kManometerH);
    QPushButton* pkt = ButtonOf(QStringLiteral("Ciśnienie Pkt"));
    const int buttonH = pkt->sizeHint().height(), rowH = HztEd->sizeHint().height() + kGap;
    pkt->setGeometry(x, std::max(0, PktManometr->y() - buttonH - kGap), pkt->sizeHint().width(), buttonH);
    const int rows = std::max(collector + 2 * kGap, zero - 2 * rowH - PoziomLab->sizeHint().height());
    PlaceRow(HztLab, HztEd, x, rows);
    PlaceRow(HzMaxLab, HzMaxEd, x, rows + rowH);
    PoziomLab->setGeometry(x, std::max(rows + 2 * rowH, zero - PoziomLab->sizeHint().height() / 2),
                           PoziomLab->sizeHint().width(), PoziomLab->sizeHint().height());
    const int dimX = width() - 30;
    WymiarHzt->setGeometry(dimX, top, 26, std::max(2, zero - top + 1));
}

void TZHRVelmDaneTab::PlaceButtonRows()
{
    int y = height() - kButtonRows + kGap;
    for (const QStringList& row : kButtonRowCaptions) {
        int x = kGap;
        for (const QString& caption : row) {
            QPushButton* b = ButtonOf(caption);
            b->setGeometry(x, y, b->sizeHint().width(), b->sizeHint().height());
            x += b->width() + kGap;
        }
        y += (kButtonRows - kGap) / 2;
    }
}
