/*
 * Shows an element's H(Q) curve in a chart window that can be printed or copied as an image. The
 * derived form adds a level line and a system curve with a dot at the operating point, both on the
 * scale of the H curve. Their callbacks read the form's stored values while drawing, so a new
 * value needs a repaint, not a new curve.
 */
#include "SiecZbCharForm.h"
#include "QRPrinter.h"

#include "card/CardDiagram.h"
#include "curvekinds/LaczSzCharData.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "SpecDrawData.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

TPmpCharSumForm::TPmpCharSumForm(QWidget* parent) : TVuxForm(parent), components_(new TComponent)
{
    setWindowTitle(QStringLiteral("Charakterystyka"));
    auto* layout = new QVBoxLayout(this);
    Diagram = new TDiagram(this);
    SetupCardDiagram(Diagram, 12, 92, 12, 88, 4);
    Diagram->setMinimumSize(520, 420);
    layout->addWidget(Diagram);
    HFun = NewCardCurve(components_, Diagram, Qt::darkGreen, -1);
    Popup = new QMenu(this);
    Popup->addAction(QStringLiteral("Drukuj..."), this, [this] { PrintView(); });
    Popup->addAction(QStringLiteral("Kopiuj"), this, [this] {
        QImage image(Diagram->size(), QImage::Format_RGB32);
        // A new QImage has undefined pixels, so the background is filled before painting.
        image.fill(Qt::white);
        QPainter painter(&image);
        Diagram->PaintTo(painter, image.rect(), false);
        QApplication::clipboard()->setImage(image);
    });
    Diagram->SetPopupMenu(Popup);
    resize(640, 520);
}

TPmpCharSumForm::~TPmpCharSumForm()
{
    // Runs before Qt deletes the child widgets, so the diagram still exists while its curves and
    // labels go.
    delete components_;
}

void TPmpCharSumForm::SetCharData(TLaczSzCharData* data)
{
    // Must not be null, as it is used at once.
    data_ = data;
    Diagram->AdjustMaxXR(data->GetQMax());
    data->CreateDiagFun(QStringLiteral("H"), HFun);
    Diagram->Repaint();
}

void TPmpCharSumForm::PrintView()
{
    if (QRPrinterSetup(this))
        PrintCardDiagram(Diagram, windowTitle());
}

TSiecZbCharForm::TSiecZbCharForm(QWidget* parent) : TPmpCharSumForm(parent)
{
    NewCardLabel(components_, Diagram, QStringLiteral("Q [m3/h]"), 80, 6);
    NewCardLabel(components_, Diagram, QStringLiteral("Względna rzędna ciśnienia [m]"), 2, 93); // under the title
    Title = NewCardLabel(components_, Diagram, QString(), 30, 99);
    LevelFun = NewCardCurve(components_, Diagram, Qt::blue, -1);
    LevelFun->SetFunScale(HFun);
    LevelFun->OnValue = [this](double, double& h) { h = level_; };
    // The operating point and the system curve through it.
    PointFun = NewCardCurve(components_, Diagram, Qt::red, -1);
    PointFun->SetFunScale(HFun);
    // Parabola from hg_ at zero flow through the operating point: with hg_ 5, q_ 20 and h_ 15, q =
    // 10 gives 5 + 10 * 0.25 = 7.5. Without flow it stays level at hg_, which avoids dividing by
    // zero.
    PointFun->OnValue = [this](double q, double& h) { h = q_ > 0 ? hg_ + (h_ - hg_) * (q / q_) * (q / q_) : hg_; };
    PointFun->SetOwnerDraw(true);
    PointFun->OnDraw = [this](TDiagFun*, TSpecDrawData& dd, bool& defaultDraw) {
        // Keeps the curve itself drawn along with the dot.
        defaultDraw = true;
        int x = 0, y = 0;
        dd.WorldToDev(q_, h_, x, y);
        QPainter& p = *dd.Canvas;
        p.save();
        p.setBrush(Qt::red);
        p.drawEllipse(QRect(QPoint(x - 5, y - 5), QPoint(x + 5, y + 5)));
        p.restore();
    };
    PointFun->SetIsOn(false);
}

void TSiecZbCharForm::SetElementName(const QString& name)
{
    QString caption = CaptionFmtStr;
    // Works on a copy, so the format can serve the next name; a format without %s is shown
    // unchanged.
    caption.replace(QLatin1String("%s"), name);
    setWindowTitle(caption);
    Title->SetText(caption);
}

// Call it after SetCharData, SetQ and SetH: it stretches the axes to the stored point if that lies
// beyond them, and the three point setters do not repaint. Switching off leaves the axes
// stretched.
void TSiecZbCharForm::SetShowPoint(bool on)
{
    showPoint_ = on;
    PointFun->SetIsOn(on);
    if (on && Diagram->GetMaxXR() < q_)
        Diagram->AdjustMaxXR(q_);
    if (on && HFun->GetMaxYR() < h_)
        HFun->AdjustMaxYR(h_);
    Diagram->Repaint();
}

void TSiecZbCharForm::SetQ(double q)
{
    q_ = q;
}

void TSiecZbCharForm::SetH(double h)
{
    h_ = h;
}

void TSiecZbCharForm::SetHg(double hg)
{
    hg_ = hg;
}

void TSiecZbCharForm::SetLevel(double level)
{
    level_ = level;
    Diagram->Repaint();
}
