#include "DorvTabPictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QStringList>
#include <QtMath>

#include <algorithm>

namespace {

// The icon's square on the left, the name's box beside it.
const QRect kIconBox(3, 9, 16, 16);
const QRect kNameBox(22, 1, 56, 33);
// The names' type, in pixels.
constexpr int kType = 11;

void Sheet(QPainter& p, const QRect& r)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(r);
}

void PaintIcon(QPainter& p, TDorvTabIcon icon)
{
    p.save();
    p.translate(kIconBox.topLeft());
    switch (icon) {
    case TDorvTabIcon::Dane: // a sheet of values
        Sheet(p, QRect(2, 0, 11, 15));
        for (int y = 3; y <= 12; y += 3) {
            p.drawLine(4, y, 7, y);
            p.drawLine(9, y, 11, y);
        }
        break;
    case TDorvTabIcon::Zbiornik: // a tank, half full
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 220));
        p.drawRect(3, 8, 10, 7);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygon({QPoint(2, 1), QPoint(2, 15), QPoint(13, 15), QPoint(13, 1)}));
        break;
    case TDorvTabIcon::DoborPompy: // a pump's casing with its outlet
        p.setPen(Qt::black);
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(9, 1, 4, 6);
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(1, 4, 11, 11);
        p.drawLine(6, 6, 6, 13);
        p.drawLine(3, 9, 10, 9);
        break;
    case TDorvTabIcon::Symulacja: // a run started
        p.setPen(QColor(0, 90, 0));
        p.setBrush(QColor(40, 170, 40));
        p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(14, 8), QPoint(3, 15)}));
        break;
    case TDorvTabIcon::LiczbaWlaczen: // bars of a count
        p.setPen(Qt::black);
        p.drawLine(0, 15, 15, 15);
        p.setBrush(QColor(220, 60, 40));
        p.drawRect(2, 8, 3, 7);
        p.drawRect(7, 3, 3, 12);
        p.drawRect(12, 6, 3, 9);
        break;
    case TDorvTabIcon::Wyniki: // a table of results
        Sheet(p, QRect(0, 2, 15, 12));
        for (int y = 5; y <= 11; y += 3)
            p.drawLine(0, y, 15, y);
        p.drawLine(6, 2, 6, 14);
        break;
    case TDorvTabIcon::Raport: // a printed page, its corner folded
        Sheet(p, QRect(2, 0, 11, 15));
        p.setBrush(QColor(200, 200, 200));
        p.drawPolygon(QPolygon({QPoint(9, 0), QPoint(13, 4), QPoint(9, 4)}));
        for (int y = 7; y <= 12; y += 2)
            p.drawLine(4, y, 11, y);
        break;
    case TDorvTabIcon::Komunikaty: // a warning
        p.setPen(Qt::black);
        p.setBrush(QColor(250, 210, 0));
        p.drawPolygon(QPolygon({QPoint(8, 0), QPoint(15, 15), QPoint(0, 15)}));
        p.drawLine(8, 5, 8, 10);
        p.drawPoint(8, 13);
        break;
    case TDorvTabIcon::Opcje: { // a gear
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath gear;
        const QPointF c(8, 8);
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            const double r = i % 2 == 0 ? 7.5 : 5.5;
            const QPointF at = c + QPointF(r * std::cos(a), r * std::sin(a));
            i == 0 ? gear.moveTo(at) : gear.lineTo(at);
        }
        gear.closeSubpath();
        gear.addEllipse(c, 2, 2);
        p.setPen(Qt::black);
        p.setBrush(QColor(150, 150, 160));
        p.drawPath(gear);
        break;
    }
    }
    p.restore();
}

// The frame a tab keeps around its picture, in pixels on each side.
constexpr int kTabFrame = 3;

class TPictureTabStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace || metric == PM_TabBarTabVSpace)
            return 2 * kTabFrame;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The name on one line, or split after its first word when it is too long
// for one; a line still too long is set narrower, never smaller, so every
// tab's name has the same height.
QStringList NameLines(const QString& name, QFont& font)
{
    font.setPixelSize(kType);
    const QFontMetrics fm(font);
    const int space = name.indexOf(u' ');
    const QStringList lines = fm.horizontalAdvance(name) <= kNameBox.width() || space < 0
                                  ? QStringList{name}
                                  : QStringList{name.left(space), name.mid(space + 1)};
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    if (widest > kNameBox.width())
        font.setStretch(100 * kNameBox.width() / widest);
    return lines;
}

} // namespace

QPixmap DorvTabPicture(TDorvTabIcon icon, const QString& name, const QFont& font)
{
    QPixmap picture(kDorvTabPictureSize);
    picture.fill(kDorvTabSky);
    QPainter p(&picture);
    PaintIcon(p, icon);
    QFont type(font.family());
    const QStringList lines = NameLines(name, type);
    p.setFont(type);
    p.setPen(Qt::black);
    const QFontMetrics fm(type);
    const int top = kNameBox.top() + (kNameBox.height() - int(lines.size()) * fm.height()) / 2;
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRect(kNameBox.left(), top + i * fm.height(), kNameBox.width(), fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    return picture;
}

void FitTabsToPictures(QTabBar* bar)
{
    auto* style = new TPictureTabStyle(QStyleFactory::create(bar->style()->name()));
    style->setParent(bar);
    bar->setStyle(style);
}
