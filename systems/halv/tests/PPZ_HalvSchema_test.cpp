// The Halv universal system's schematic: the pick of an element from a
// point, the marks of the selection, the pipe labels and the drawing.
#include "PPZ_HalvZad.h"

#include "ElementOfLoss.h"
#include "FlowUnits.h"
#include "hydraulics/ElemUnit.h"
#include "UserNumber.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <gtest/gtest.h>

TEST(PPZ_HalvSchema, ClickPicksTheElementUnderThePoint)
{
    using M = TPPZ_HalvZad::TMont;
    const struct {
        const char* what;
        M montaz;
        int units;
        bool twoPipes;
        int x, y;
        int code, unit, branch;
    } cases[] = {
        {"W2 of a submersible unit", M::mZatAuto, 1, false, 80, 20, 4, 1, -1},
        {"W1 of a dry unit", M::mSuchPio, 1, false, 80, 20, 2, 1, -1},
        {"pump of unit 2", M::mSuchPoz, 3, false, 110, 50, 3, 2, -1},
        {"suction pipe of unit 3", M::mSuchPoz, 3, false, 50, 80, 1, 3, -1},
        {"suction tank of unit 3", M::mSuchPoz, 3, false, 20, 80, 0, 3, -1},
        {"W3 at the middle of three rows", M::mSuchPoz, 3, false, 200, 50, 6, 1, -1},
        {"W3 of a submersible station", M::mZatAuto, 3, false, 140, 50, 6, 1, -1},
        {"delivery tank", M::mSuchPoz, 3, false, 380, 50, 12, 1, -1},
        {"R5B below the line", M::mSuchPoz, 3, true, 290, 60, 9, 1, 2},
        {"R5A above the line", M::mSuchPoz, 3, true, 290, 40, 9, 1, 1},
        {"nothing on the line between two pipes", M::mSuchPoz, 3, true, 290, 50, -1, 1, -1},
        {"one R5 pipe on the line", M::mSuchPoz, 3, false, 290, 50, 9, 1, 1},
        {"5 px right of W4 is no hit", M::mSuchPoz, 1, false, 265, 20, -1, 1, -1},
        {"5 px above W4 is no hit", M::mSuchPoz, 1, false, 260, 15, -1, 1, -1},
        {"4 px above W4 is a hit", M::mSuchPoz, 1, false, 260, 16, 8, 1, -1},
        {"left of the tanks selects only the row", M::mSuchPoz, 3, false, -10, 80, -1, 3, -1},
        {"empty space keeps the unit", M::mSuchPoz, 3, false, 150, 5, -1, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPPZ_HalvZad task;
        task.Montaz = c.montaz;
        task.LiRurTlocz = c.twoPipes ? TPPZ_HalvZad::tDwieR : TPPZ_HalvZad::tJednaR;
        while (task.UnitCount() < c.units)
            task.AddUnit();
        task.HitTest(c.x, c.y);
        EXPECT_EQ(task.SelectedElement, c.code);
        EXPECT_EQ(task.SelectedUnitNo, c.unit);
        if (c.code == 9)
            EXPECT_EQ(task.SelectedBranch45, c.branch);
    }
}

TEST(PPZ_HalvSchema, ThreeUnitsMeetAtTheMiddleRow)
{
    TPPZ_HalvZad task;
    task.AddUnit();
    task.AddUnit();
    EXPECT_EQ(task.SchemaYMid(), 50);
}

TEST(PPZ_HalvSchema, SelectionMarksItsElementAndSelectsPipesOfSectionFourFive)
{
    TPPZ_HalvZad task;
    task.AddUnit();
    task.LiRurTlocz = TPPZ_HalvZad::tDwieR;
    task.SelectedUnitNo = 2;
    task.SelectedElement = 1;
    task.MarkSelection();
    EXPECT_FALSE(task.Unit(0)->Selected);
    EXPECT_TRUE(task.Unit(1)->Selected);
    EXPECT_TRUE(task.Unit(1)->GetRurS()->Selected);
    EXPECT_FALSE(task.Unit(0)->GetRurS()->Selected);
    EXPECT_EQ(task.SelectedPipe(), task.Unit(1)->GetRurS());

    task.SelectedElement = 9;
    task.SelectedBranch45 = 2;
    task.MarkSelection();
    EXPECT_TRUE(task.GetRurT45B()->Selected);
    EXPECT_FALSE(task.GetRurT45A()->Selected);
    EXPECT_FALSE(task.Unit(1)->GetRurS()->Selected);
    EXPECT_EQ(task.SelectedPipe(), task.GetRurT45B());
    task.LiRurTlocz = TPPZ_HalvZad::tJednaR;
    EXPECT_EQ(task.SelectedPipe(), task.GetRurT45A());

    task.SelectedElement = 12;
    EXPECT_EQ(task.SelectedTank(), task.GetZbiornikT());
    task.SelectedElement = 8;
    EXPECT_EQ(task.SelectedNode(), task.GetW4());
}

namespace {

// The task as a calculation leaves it: its results found, each unit's duty
// worked out (the flows are then set by the test).
void AsCalculated(TPPZ_HalvZad& task)
{
    for (int i = 0; i < task.UnitCount(); ++i)
        task.Unit(i)->GetPompU()->CalcDutyValues(0);
    task.ResultsFound = true;
}

} // namespace

TEST(PPZ_HalvSchema, PipeLabelsFollowTheirKind)
{
    TPPZ_HalvZad task;
    TPPZRura* rura = task.GetRurT34();
    TStdElem* short_ = ElementOfLoss(1.0, 10);
    short_->Setl(0.05);
    rura->GetKop()->ElList()->Add(short_);
    FlowUnit = 1;  // m3/h
    // Before any calculation the results read "brak", the data as they are.
    rura->Qr = 5;
    for (quint8 kind : {4, 5, 6, 7}) {
        task.PipeLabelKind = kind;
        EXPECT_EQ(task.PipeLabel(rura), QStringLiteral("brak")) << int(kind);
    }
    task.PipeLabelKind = 2;
    EXPECT_EQ(task.PipeLabel(rura), UserNumber("50.0"));
    AsCalculated(task);
    const struct {
        quint8 kind;
        double qr;
        QString text;
    } cases[] = {{0, 5, QString()},
                 {1, 5, QStringLiteral("R4")},
                 {2, 5, UserNumber("50.0")},
                 {4, 0, QString()},
                 {4, 5, UserNumber("5.0")},
                 {6, 5, QStringLiteral("brak")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        task.PipeLabelKind = c.kind;
        rura->Qr = c.qr;
        EXPECT_EQ(task.PipeLabel(rura), c.text);
    }
    task.PipeLabelKind = 3;
    EXPECT_EQ(task.PipeLabel(task.GetRurT56()), QString()) << "no element, no length";
    // A flow in every unit tells its values apart: 99 m3/h is 0.0275 m3/s.
    task.PipeLabelKind = 4;
    rura->Qr = 99;
    const struct {
        quint8 unit;
        const char* text;
    } flows[] = {{0, "27.5"}, {1, "99.0"}, {2, "1650"}, {3, "1.650"}, {4, "0.0275"}};
    for (const auto& f : flows) {
        FlowUnit = f.unit;
        EXPECT_EQ(task.PipeLabel(rura), UserNumber(f.text)) << int(f.unit);
    }
    FlowUnit = 1;
}

// Guards the mend: "Strata jednostkowa" gave every pipe's loss at the flow
// of one pump, so the common line's showed a fraction of what it loses. It
// gives the pipe's first element's loss per metre at the pipe's own flow.
TEST(PPZ_HalvSchema, UnitLossLabelIsAtThePipesOwnFlow)
{
    TPPZ_HalvZad task;
    task.PipeLabelKind = 6;
    TPPZRura* rura = task.GetRurT34();
    rura->GetKop()->ElList()->Add(ElementOfLoss(1.0, 10)); // 1 m long
    AsCalculated(task);
    const struct {
        double qr;
        const char* text; // mm/m
    } cases[] = {{10, "1000.00"}, {20, "4000.00"}, {5, "250.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qr);
        rura->Qr = c.qr;
        EXPECT_EQ(task.PipeLabel(rura), UserNumber(c.text));
    }
}

TEST(PPZ_HalvSchema, DrawsOnAnImageAndIntoSvg)
{
    TPPZ_HalvZad task;
    task.Montaz = TPPZ_HalvZad::mSuchPoz;
    task.LiRurTlocz = TPPZ_HalvZad::tDwieR;
    task.AddUnit();
    task.Unit(1)->GetPompU()->Open = false;
    task.NodeLabelKind = 1;
    QImage image(420, 120, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        task.DrawSchema(painter);
    }
    EXPECT_EQ(image.pixelColor(5, 110), QColor(Qt::white)) << "cleared";
    EXPECT_EQ(image.pixelColor(201, 32), QColor(Qt::red)) << "W3 at the middle of two rows";

    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(420, 120));
    {
        QPainter painter(&generator);
        task.DrawSchema(painter);
    }
    EXPECT_TRUE(svg.data().contains("<svg"));
    EXPECT_TRUE(svg.data().contains("W2_2"));
}

namespace {

// The pixels of a written label's text alone on white.
QVector<QPoint> TextPixels(const TSchemaLabel& label, const QSize& size)
{
    QImage alone(size, QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        SchemaText(painter, label.at.x(), label.at.y(), label.text);
    }
    QVector<QPoint> pixels;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (alone.pixel(x, y) != QColor(Qt::white).rgb())
                pixels << QPoint(x, y);
    return pixels;
}

} // namespace

// Guards the mend: with the 30 px rows a pipe's label ran into the label of
// the node it leaves ("W2_1" and "R3_1"). No pixel of a pipe's label
// touches one of a node's label.
TEST(PPZ_HalvSchema, PipeLabelsNeverTouchNodeLabels)
{
    TPPZ_HalvZad task;
    task.Montaz = TPPZ_HalvZad::mSuchPoz;
    for (int i = 0; i < 3; ++i)
        task.AddUnit();
    task.NodeLabelKind = task.PipeLabelKind = 1;
    QImage image(420, 140, QImage::Format_RGB32);
    QList<TSchemaLabel> written;
    {
        QPainter painter(&image);
        written = task.DrawSchema(painter);
    }
    QVector<QPoint> nodes, pipes;
    for (const TSchemaLabel& label : written)
        (label.text.startsWith(u'R') ? pipes : nodes) << TextPixels(label, image.size());
    ASSERT_FALSE(nodes.isEmpty());
    ASSERT_FALSE(pipes.isEmpty()) << "the suction pipes' labels have room";
    int touching = 0;
    for (const QPoint& n : nodes)
        for (const QPoint& p : pipes)
            touching += std::abs(n.x() - p.x()) <= 1 && std::abs(n.y() - p.y()) <= 1;
    EXPECT_EQ(touching, 0);
}
