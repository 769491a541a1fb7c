// The scheme-drawing controls: label lines, line end points, the gauge and
// dimension symbols, checked both as geometry and as painted pixels.
#include "GrphComp.h"
#include "ManometrU.h"
#include "MemoLabelU.h"
#include "WymiarLiniowy.h"

#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The widget painted onto a white image of its own size.
template <class W>
QImage Render(W& w)
{
    // The image has the widget's size, so a pixel's position equals the position in the widget,
    // and whatever PaintTo leaves alone stays white.
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    w.PaintTo(p);
    return img;
}

bool IsBlack(const QImage& img, int x, int y)
{
    // The match is exact: a grey pixel from a smoothed edge does not count as black.
    return img.pixelColor(x, y) == QColor(Qt::black);
}

} // namespace

TEST(MemoLabel, NewLabelWrapsAndKeepsItsSize)
{
    TMemoLabel label;
    EXPECT_TRUE(label.wordWrap());
    EXPECT_FALSE(label.AutoSize());
    EXPECT_FALSE(label.ShowAccelChar());
    EXPECT_EQ(label.size(), QSize(100, 50));
}

TEST(MemoLabel, LinesAndCaptionFollowEachOther)
{
    TMemoLabel label;
    label.setProperty("Lines", QStringList{"Pompa", "zatapialna"});
    // Lines are joined with a bare line feed. The other way round, a caption with CR LF splits
    // into clean lines while the text keeps the breaks it was given.
    EXPECT_EQ(label.Caption(), "Pompa\nzatapialna");
    EXPECT_EQ(label.text(), "Pompa\nzatapialna");

    label.SetCaption("Zbiornik\r\nretencyjny");
    EXPECT_EQ(label.Lines(), (QStringList{"Zbiornik", "retencyjny"}));
    EXPECT_EQ(label.text(), "Zbiornik\r\nretencyjny");
}

TEST(MemoLabel, TwoLinesShowOnTwoRows)
{
    TMemoLabel label;
    label.resize(200, 60);
    label.SetLines({"Pierwsza", "Druga"});
    const int oneRow = label.fontMetrics().height();
    // Either word fits easily in 200 pixels, so wrapping cannot add a row; the second one must
    // come from the line break.
    EXPECT_GE(label.heightForWidth(200), 2 * oneRow);
}

TEST(MemoLabel, AccelCharMarksAreHiddenWhenShown)
{
    TMemoLabel label;
    label.SetCaption("&Pompa && silnik");
    EXPECT_EQ(label.text(), "&Pompa && silnik");
    label.SetShowAccelChar(true);
    // A single mark is dropped and a doubled one becomes one character, in the shown text only.
    // The caption keeps its marks, so switching the option loses nothing.
    EXPECT_EQ(label.text(), "Pompa & silnik");
    EXPECT_EQ(label.Caption(), "&Pompa && silnik");
}

TEST(Line, EndPointsInTheParent)
{
    struct Case {
        TLine::TLineDirection dir;
        QPoint start, end;
    };
    // The line is 65 x 65 at (10, 20), so its far edge is 64 further: 10 + 64 = 74 and 20 + 64 =
    // 84. The middle is 65 / 2 = 32 in whole numbers, which gives x 42 for the vertical and y 52
    // for the horizontal line.
    const Case cases[] = {
        {TLine::ldSlash, {74, 20}, {10, 84}},
        {TLine::ldHor, {10, 52}, {74, 52}},
        {TLine::ldVert, {42, 20}, {42, 84}},
        {TLine::ldBackslash, {10, 20}, {74, 84}},
    };
    QWidget parent;
    TLine line(&parent);
    EXPECT_EQ(line.size(), QSize(65, 65));
    EXPECT_EQ(line.Direction(), TLine::ldHor);
    line.move(10, 20);
    for (const Case& c : cases) {
        // One control runs through all directions, so the points must be worked out afresh from
        // the current direction and position.
        line.SetDirection(c.dir);
        EXPECT_EQ(QPoint(line.GetStartX(), line.GetStartY()), c.start) << c.dir;
        EXPECT_EQ(QPoint(line.GetEndX(), line.GetEndY()), c.end) << c.dir;
    }
}

TEST(Line, SlashHasNoEffectAndIsNotStored)
{
    TLine line;
    line.SetDirection(TLine::ldVert);
    // Writing the property is accepted but must not turn the vertical line into a slash. Being not
    // stored tells code that saves properties to leave it out.
    line.setProperty("Slash", true);
    EXPECT_EQ(line.Direction(), TLine::ldVert);
    const QMetaObject* mo = line.metaObject();
    EXPECT_FALSE(mo->property(mo->indexOfProperty("Slash")).isStored());
}

TEST(Line, PaintsTheDiagonalWithItsPen)
{
    QWidget parent;
    parent.resize(100, 100);
    TLine line(&parent);
    line.SetPen(QPen(Qt::red, 1));
    line.SetDirection(TLine::ldBackslash);
    QImage img(line.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    // DrawChildren alone leaves out the window background, which would otherwise cover the white
    // fill that the last check relies on.
    line.render(&img, QPoint(), QRegion(), QWidget::DrawChildren); // a transparent control
    // The backslash runs through points with equal x and y, so (32, 32) is on it and (60, 5) is
    // far off.
    EXPECT_EQ(img.pixelColor(32, 32), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(60, 5), QColor(Qt::white));
}

TEST(Manometr, DefaultsAndGeometryOf40x50)
{
    TManometr m;
    m.resize(40, 50);
    EXPECT_EQ(m.WysokoscMoc(), 5);
    EXPECT_EQ(m.SzerokoscGrotu(), 6);
    EXPECT_EQ(m.DlugoscGrotu(), 12);
    EXPECT_EQ(m.KatStrzalki(), 45);
    EXPECT_EQ(m.PedzelTarczy().color(), QColor(Qt::white));

    const TManometrGeometry g = m.Geometry();
    // A radius of 22 gives a dial 44 high from the top edge, which leaves the lowest rows of the
    // 50 for the stem. It is also 44 wide in a control of 40, so it reaches 2 pixels past each
    // side: left is -2 and right is 42.
    EXPECT_EQ(g.R, 22);
    EXPECT_EQ(g.Dial.left(), 20 - 22);
    EXPECT_EQ(g.Dial.right(), 20 + 22);
    EXPECT_EQ(g.Dial.top(), 0);
    EXPECT_EQ(g.Dial.bottom(), 44);
    EXPECT_EQ(g.C, QPoint(20, 22));
    // At 45 degrees the needle's tip lies up and to the right of the centre.
    const QPoint tip = g.Head.point(0);
    // 22 * cos 45 is about 15.56, rounded to 16. Since y grows downwards, up is a subtraction, and
    // the tip is (36, 6).
    EXPECT_EQ(tip, QPoint(20 + 16, 22 - 16));
    EXPECT_EQ(g.Needle.p1(), tip);
}

TEST(Manometr, PaintsDialNeedleAndBackground)
{
    QWidget owner;
    TManometr m(&owner);
    m.resize(40, 50);
    m.SetPedzelTla(QBrush(Qt::yellow));
    const QImage img = Render(m);
    EXPECT_EQ(img.pixelColor(1, 48), QColor(Qt::yellow));   // background beside the stem
    EXPECT_TRUE(IsBlack(img, 20, 48));                      // stem
    // (28, 14) is the centre (20, 22) moved 8 right and 8 up, so it lies on the needle at 45
    // degrees. The next point, (15, 10), is about 13 from the centre: inside the dial but off the
    // needle.
    EXPECT_TRUE(IsBlack(img, 28, 14));                      // needle on the diagonal
    EXPECT_EQ(img.pixelColor(15, 10), QColor(Qt::white));   // dial fill
}

TEST(Manometr, PaintToRestoresThePen)
{
    TManometr m;
    m.resize(40, 50);
    QImage img(40, 50, QImage::Format_RGB32);
    QPainter p(&img);
    // Neither the colour nor the width is likely to be used by the gauge itself, so a pen left
    // behind would show. The painter belongs to the caller, who goes on drawing with it.
    const QPen before(Qt::green, 3);
    p.setPen(before);
    m.PaintTo(p);
    EXPECT_EQ(p.pen(), before);
}

TEST(WymiarLiniowy, HorizontalLeftDimensionLine)
{
    TWymiarLiniowy w;
    w.resize(30, 100);
    EXPECT_EQ(w.Orientacja(), TWymiarLiniowy::wymPoziomy);
    EXPECT_EQ(w.WymiarStrona(), TWymiarLiniowy::wymLewo);
    EXPECT_EQ(w.OdlegloscLiniiWymiarowej(), 6);

    const TWymiarShapes s = w.Shapes();
    ASSERT_EQ(s.Lines.size(), 3);
    EXPECT_EQ(s.Lines[0], QLine(0, 0, 30, 0));
    // The extension line sits on the last pixel row, 99, while the dimension line below runs to
    // the full height, 100.
    EXPECT_EQ(s.Lines[1], QLine(0, 99, 30, 99));
    EXPECT_EQ(s.Lines[2], QLine(6, 0, 6, 100));
    ASSERT_EQ(s.Heads.size(), 2);
    // Top head points up (its base lies below the tip), bottom head down.
    EXPECT_EQ(s.Heads[0], QPolygon({QPoint(6, 0), QPoint(0, 12), QPoint(12, 12)}));
    // The tip is at the height, 100, with the base 12 above it at 88 and 6 to each side of x 6.
    // The base corners come in the opposite order to the top head because the head is turned by
    // 180 degrees, not mirrored; comparing polygons depends on that order.
    EXPECT_EQ(s.Heads[1], QPolygon({QPoint(6, 100), QPoint(12, 88), QPoint(0, 88)}));

    const QImage img = Render(w);
    EXPECT_TRUE(IsBlack(img, 15, 0));
    EXPECT_TRUE(IsBlack(img, 15, 99));
    EXPECT_TRUE(IsBlack(img, 6, 50));
    EXPECT_TRUE(IsBlack(img, 6, 8));      // inside the filled top head
    EXPECT_FALSE(IsBlack(img, 20, 50));
}

TEST(WymiarLiniowy, SidesThatDoNotFitDrawOnlyExtensionLines)
{
    struct Case {
        TWymiarLiniowy::TWymiarOrientacja o;
        TWymiarLiniowy::TWymiarStrona s;
        int lines;
    };
    // A horizontal dimension takes its line on the left or right, a vertical one on the bottom
    // here. For the pairs that do not fit, the two extension lines remain.
    const Case cases[] = {
        {TWymiarLiniowy::wymPionowy, TWymiarLiniowy::wymLewo, 2},
        {TWymiarLiniowy::wymPionowy, TWymiarLiniowy::wymPrawo, 2},
        {TWymiarLiniowy::wymPoziomy, TWymiarLiniowy::wymGora, 2},
        {TWymiarLiniowy::wymPoziomy, TWymiarLiniowy::wymDol, 2},
        {TWymiarLiniowy::wymPionowy, TWymiarLiniowy::wymDol, 3},
        {TWymiarLiniowy::wymPoziomy, TWymiarLiniowy::wymPrawo, 3},
    };
    TWymiarLiniowy w;
    w.resize(100, 30);
    for (const Case& c : cases) {
        w.SetOrientacja(c.o);
        w.SetWymiarStrona(c.s);
        // Shapes is asked only after both setters: the control still holds the previous case's
        // side when the orientation changes.
        const TWymiarShapes s = w.Shapes();
        EXPECT_EQ(s.Lines.size(), c.lines) << c.o << " " << c.s;
        // The heads belong to the dimension line, so they come and go with it.
        EXPECT_EQ(s.Heads.size(), c.lines == 3 ? 2 : 0);
    }
}

TEST(WymiarLiniowy, VerticalBottomLineAndItsHeads)
{
    TWymiarLiniowy w;
    w.resize(100, 30);
    w.SetOrientacja(TWymiarLiniowy::wymPionowy);
    w.SetWymiarStrona(TWymiarLiniowy::wymDol);
    const TWymiarShapes s = w.Shapes();
    // The vertical orientation swaps the axes: the extension lines now stand at x 0 and 99.
    EXPECT_EQ(s.Lines[0], QLine(0, 0, 0, 30));
    EXPECT_EQ(s.Lines[1], QLine(99, 0, 99, 30));
    // The offset of 6 is counted from the last pixel row: 29 - 6 = 23.
    EXPECT_EQ(s.Lines[2], QLine(0, 23, 100, 23));
    // 180 points left: the base lies right of the tip; 0 points right.
    EXPECT_EQ(s.Heads[0].point(1).x(), 12);
    // The tips are at x 0 and 100 and a head is 12 long, so the bases are at 12 and 100 - 12 = 88.
    EXPECT_EQ(s.Heads[1].point(1).x(), 88);
}
