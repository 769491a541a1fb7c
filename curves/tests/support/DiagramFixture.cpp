/*
 * Sets up a fixed chart on a diagram given by the caller, paints a diagram into an image, and
 * measures how far two images differ. The chart's items belong to its own Owner, not to the
 * diagram. Tests build the chart first, then compare a rendered image with a stored picture or a
 * widget grab.
 */
#include "DiagramFixture.h"

#include <QPainter>
#include <cstdlib>

TTwoCurveChart::TTwoCurveChart(TCustomDiagram& diagram)
    : H(new TDiagFunction(&Owner)), P(new TDiagFunction(&Owner)),
      Title(new TDiagDescr(&Owner)), Axis(new TDiagDescr(&Owner))
{
    diagram.SetFont(TestFont());
    diagram.SetGridLeft(15);
    diagram.SetGridRight(85);
    diagram.SetMinXR(0);
    diagram.SetMaxXR(50);
    diagram.SetDecXScale(0);

    H->SetDiagram(&diagram);
    H->SetColor(Qt::blue);
    H->SetYRange(0, 40);
    H->SetDecYScale(0);
    H->SetYScaleCol(13);
    // Falls from 36 at q = 0 to 36 - 0.012 * 2500 = 6 at q = 50, inside the 0 to 40 range.
    H->OnValue = [](double q, double& h) { h = 36 - 0.012 * q * q; };

    P->SetDiagram(&diagram);
    P->SetColor(Qt::red);
    P->SetYRange(0, 10);
    P->SetDecYScale(0);
    P->SetYScaleCol(97);
    // Rises from 2 to 8 over the same flows, inside 0 to 10.
    P->OnValue = [](double q, double& p) { p = 2 + 0.12 * q; };

    Title->SetDiagram(&diagram);
    Title->SetText(QStringLiteral("H [m]"));
    Title->SetX(5);
    Title->SetY(98);
    Axis->SetDiagram(&diagram);
    Axis->SetText(QStringLiteral("Q [m3/h]"));
    Axis->SetX(80);
    Axis->SetY(5);
}

QFont TestFont()
{
    return QFont(QStringLiteral("Liberation Sans"));
}

QImage RenderDiagram(TCustomDiagram& diagram, QSize size, bool mono)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // One pixel is added each way, as in TDiagram::paintEvent; the two must agree for the widget
    // comparison.
    diagram.PaintTo(p, DeviceRect(size.width() + 1, size.height() + 1), mono);
    return img;
}

double DifferingShare(const QImage& a, const QImage& b, int tolerance)
{
    // Different sizes count as wholly different, which also keeps the loop inside both images.
    if (a.size() != b.size())
        return 1;
    const QImage ca = a.convertToFormat(QImage::Format_RGB32);
    const QImage cb = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < ca.height(); ++y) {
        for (int x = 0; x < ca.width(); ++x) {
            const QRgb pa = ca.pixel(x, y);
            const QRgb pb = cb.pixel(x, y);
            if (std::abs(qRed(pa) - qRed(pb)) > tolerance
                || std::abs(qGreen(pa) - qGreen(pb)) > tolerance
                || std::abs(qBlue(pa) - qBlue(pb)) > tolerance)
                ++differing;
        }
    }
    return double(differing) / (qint64(ca.width()) * ca.height());
}
