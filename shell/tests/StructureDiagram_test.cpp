// The working-area diagram of "Przegląd produkcji pomp" on the sample Yorv
// series YPP, opened from the maker's entry of "Bazy Danych" > "Pompy": a
// plain curve, fields by diameter and by speed, the fields of regulated
// pumps; the pointer marks the curve or field under it and a click takes
// the browser to that pump; the diagram menu's checks come back with the
// next window.
#include "SampleMainWindow.h"

#include "browser/StructAreas.h"
#include "browser/StructForm.h"
#include "curvekinds/ObszWCharDiagFun.h"
#include "curvekinds/SZCharDataCopy.h"
#include "ChartCheck.h"
#include "DataSet.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "Field.h"
#include "FlowUnits.h"
#include "Main_Xan.h"
#include "browser/PrzegBrwNoMDI.h"
#include "SavedGlobal.h"
#include "ScalableDrawUnit.h"
#include "SpecDrawData.h"
#include "XanDataMU.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <cmath>

namespace {

class StructureDiagramTest : public SampleMainWindowTest {
protected:
    void TearDown() override { CloseChildWindows(); }

    // Yorv's catalogue with the series YPP selected: its diagram is shown.
    TStructForm* OpenSeriesYpp()
    {
        QAction* entry = nullptr;
        for (QAction* a : window->mnuPompy->actions())
            if (a->text().startsWith(QStringLiteral("YORV")))
                entry = a;
        if (!entry)
            return nullptr;
        entry->trigger();
        TStructForm* form = window->StructForm();
        if (!form)
            return nullptr;
        SelectSeries(form);
        return form;
    }

    static void SelectSeries(TStructForm* form)
    {
        for (int i = 0; i < form->TreeView->topLevelItemCount(); ++i)
            if (form->TreeView->topLevelItem(i)->text(0).contains(QStringLiteral("YPP")))
                form->TreeView->setCurrentItem(form->TreeView->topLevelItem(i));
        form->DiagramObsz->grab(); // painted once: the mapping of the pointer exists
    }

    static QPoint Device(TStructForm* form, double q, double h)
    {
        int x = 0, y = 0;
        form->DF1->GetDrawData()->WorldToDev(q, h, x, y);
        return {x, y};
    }

    static void Mouse(TStructForm* form, QEvent::Type type, QPoint at)
    {
        QMouseEvent e(type, at, form->DiagramObsz->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton
                                                                                               : Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->DiagramObsz, &e);
    }

    // A point inside field index (numbered after the areas) that no curve
    // or later field covers: half way between its highest and lowest curve.
    static bool PointInField(TStructForm* form, int index, QPoint& at)
    {
        const TStructAreas* areas = form->Areas();
        const TWCharList& curves = *areas->AreaOrField(index)->Curves;
        const TSZCharDataCopy* top = curves.GetInfo(curves.Count() - 1)->Curve();
        for (double t = 0.3; t < 0.9; t += 0.05) {
            const double q = top->GetWorkQMin() + t * (top->GetWorkQMax() - top->GetWorkQMin());
            double low = top->GetH(q);
            for (int i = 0; i < curves.Count(); ++i)
                low = std::min(low, curves.GetInfo(i)->Curve()->GetH(q));
            const double h = (low + top->GetH(q)) / 2;
            const TRealRect r{q, h, q, h};
            if (!areas->CurveAt(r, false) && areas->AreaAt(r, q, h) == index) {
                at = Device(form, q, h);
                return true;
            }
        }
        return false;
    }

    static QString CurrentPump()
    {
        TDataSet* a = window->Browser()->TableA();
        return a->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed();
    }
};

int FieldNamed(const TStructAreas* areas, const QString& name)
{
    for (size_t i = 0; i < areas->Fields().size(); ++i)
        if (areas->Fields()[i]->Descr == name)
            return int(areas->Areas().size() + i);
    return -1;
}

} // namespace

TEST_F(StructureDiagramTest, SeriesDrawsAPlainCurveAndTheFieldsOfEveryKind)
{
    TStructForm* form = OpenSeriesYpp();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->PageControl->currentWidget(), form->RysSheet);
    ASSERT_TRUE(form->DiagramObsz->isVisibleTo(form));
    const TStructAreas* areas = form->Areas();
    EXPECT_EQ(areas->VisibleCount(), 1); // YPP 40-125; the others are fields
    ASSERT_EQ(areas->Fields().size(), 4u);

    // Diameter field: the curve itself, then at 0.8 and 1.0 of its diameter;
    // speed field: at 0.6 and 1.0 of its speed; regulated pumps: every member.
    struct Case {
        QString pump;
        QList<double> values; // D2 for "D" and REG_D, speed for "N" and REG_N
        bool bySpeed;
    };
    const QList<Case> cases{{"YPP 50-160", {160, 128, 160}, false},
                            {"YPP 65-160", {2900, 1740, 2900}, true},
                            {"YPP 65-200/R", {160, 174, 188, 200}, false},
                            {"YPP 80-160/R", {2320, 2523, 2726, 2900}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pump.toStdString());
        const int index = FieldNamed(areas, c.pump);
        ASSERT_GE(index, 0);
        const TStructAreas::TArea* field = areas->AreaOrField(index);
        EXPECT_FALSE(field->Bookmark.isEmpty());
        EXPECT_TRUE(field->Function->GetIsOn());
        ASSERT_EQ(field->Curves->Count(), c.values.size());
        for (int i = 0; i < c.values.size(); ++i) {
            const TSZCharDataCopy* curve = field->Curves->GetInfo(i)->Curve();
            EXPECT_NEAR(c.bySpeed ? curve->GetN() : curve->GetD2(), c.values[i], 0.51) << i;
            EXPECT_FALSE(field->Curves->GetInfo(i)->DiagFunction()->GetIsOn());
        }
    }
    // The diameter field spans the head of the smaller and the full impeller:
    // at one flow its outline reaches H(0.8 D) ... H(D) = 0.64 ... 1.
    const TWCharList& d = *areas->AreaOrField(FieldNamed(areas, QStringLiteral("YPP 50-160")))->Curves;
    const double q = d.GetInfo(1)->Curve()->GetWorkQMin();
    EXPECT_NEAR(d.GetInfo(1)->Curve()->GetH(0) / d.GetInfo(2)->Curve()->GetH(0), 0.64, 0.01);
    EXPECT_LT(d.GetInfo(1)->Curve()->GetH(q), d.GetInfo(2)->Curve()->GetH(q));
}

TEST_F(StructureDiagramTest, PointerMarksTheCurveOrFieldUnderItAndAClickMovesTheBrowserThere)
{
    TStructForm* form = OpenSeriesYpp();
    ASSERT_NE(form, nullptr);
    TStructAreas* areas = form->Areas();
    ASSERT_EQ(areas->VisibleCount(), 1);
    const double width = form->DF1->GetLineWidth()->GetDefaultVal();

    // The plain curve: red, twice as wide, its pump's name as the hint.
    const TWCharList& all = areas->AllCurves();
    TWCharInfo* plain = nullptr;
    for (int i = 0; i < all.Count(); ++i)
        if (all.GetInfo(i)->DiagFunction()->GetIsOn())
            plain = all.GetInfo(i);
    ASSERT_NE(plain, nullptr);
    const QColor own = plain->DiagFunction()->GetColor();
    const double q = (plain->Curve()->GetWorkQMin() + plain->Curve()->GetWorkQMax()) / 2;
    const QPoint onCurve = Device(form, q, plain->Curve()->GetH(q));
    Mouse(form, QEvent::MouseMove, onCurve);
    EXPECT_EQ(areas->HoveredCurve(), plain);
    EXPECT_EQ(plain->DiagFunction()->GetColor(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(plain->DiagFunction()->GetLineWidth()->GetDefaultVal(), 2 * width);
    EXPECT_EQ(form->DiagramObsz->toolTip(), QStringLiteral("YPP 40-125"));

    // A field: outlined in black at a full point, the pump's name as the
    // hint, the hand cursor; the curve gets its looks back.
    const int index = FieldNamed(areas, QStringLiteral("YPP 50-160"));
    QPoint inField;
    ASSERT_TRUE(PointInField(form, index, inField));
    Mouse(form, QEvent::MouseMove, inField);
    EXPECT_EQ(areas->HoveredCurve(), nullptr);
    EXPECT_EQ(plain->DiagFunction()->GetColor(), own);
    EXPECT_DOUBLE_EQ(plain->DiagFunction()->GetLineWidth()->GetDefaultVal(), width);
    EXPECT_EQ(areas->HoveredArea(), index);
    const TStructAreas::TArea* field = areas->AreaOrField(index);
    EXPECT_TRUE(field->Drawer->Outline());
    EXPECT_EQ(field->Drawer->OutlineColor(), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(field->Function->GetLineWidth()->GetDefaultVal(), 1);
    EXPECT_EQ(form->DiagramObsz->toolTip(), QStringLiteral("YPP 50-160"));
    EXPECT_EQ(form->DiagramObsz->cursor().shape(), Qt::PointingHandCursor);

    // Nothing under the pointer: the field filled again without an outline.
    Mouse(form, QEvent::MouseMove, Device(form, 0.001, 0.99 * form->DF1->GetMaxYR()));
    EXPECT_EQ(areas->HoveredArea(), -1);
    EXPECT_FALSE(field->Drawer->Outline());
    EXPECT_DOUBLE_EQ(field->Function->GetLineWidth()->GetDefaultVal(), 0.5);
    EXPECT_TRUE(form->DiagramObsz->toolTip().isEmpty());
    EXPECT_EQ(form->DiagramObsz->cursor().shape(), Qt::ArrowCursor);

    // A click on the field, then on the curve: the node of that pump is
    // selected and the browser stands on its row.
    Mouse(form, QEvent::MouseButtonPress, inField);
    EXPECT_EQ(CurrentPump(), QStringLiteral("YPP 50-160"));
    EXPECT_TRUE(form->Outline().Children(form->SelectedNode()).empty());
    EXPECT_EQ(form->PageControl->currentWidget(), static_cast<QWidget*>(window->Browser()));
    SelectSeries(form);
    Mouse(form, QEvent::MouseButtonPress, onCurve);
    EXPECT_EQ(CurrentPump(), QStringLiteral("YPP 40-125"));
    EXPECT_TRUE(form->RowPasses(*window->Browser()->TableA()));
}

// Guards the mend: the diagram took the flow unit only when it was resized,
// so a unit chosen in another window while it was open left its flow axis
// in the old unit under the old unit's label.
TEST_F(StructureDiagramTest, TheFlowAxisFollowsAUnitChosenWhileTheDiagramIsOpen)
{
    const TSavedGlobal<quint8> unit(FlowUnit);
    TStructForm* form = OpenSeriesYpp();
    ASSERT_NE(form, nullptr);
    for (const quint8 u : {4, 3, 2, 1, 0}) {
        ChangeFlowUnit(u, window);
        SCOPED_TRACE(GetFlowUnitLabel().toStdString());
        EXPECT_EQ(form->FlowUnitDescr->Text().toStdString(), GetFlowUnitLabel().toStdString());
        EXPECT_NEAR(form->DiagramObsz->GetXJednostki(), M3hToFlowUnit(1), M3hToFlowUnit(1) * 1e-9);
        ExpectScaleReadsItsValues(form->DiagramObsz->XScaleTexts(), form->DiagramObsz->XScaleValues(), "flow axis");
    }
}

TEST_F(StructureDiagramTest, DiagramMenuChecksComeBackWithTheNextWindow)
{
    TTarslDataModule module; // the savers' keys, as the program has them
    TStructForm* form = OpenSeriesYpp();
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->mnuDiagTylkoObwodki->isChecked());
    ASSERT_FALSE(form->mnuDiagPokazCharak->isChecked());
    form->mnuDiagTylkoObwodki->trigger();
    // Outlines only, in each field's own colour.
    for (const auto& field : form->Areas()->Fields()) {
        EXPECT_FALSE(field->Drawer->Fill());
        EXPECT_TRUE(field->Drawer->Outline());
        EXPECT_EQ(field->Drawer->OutlineColor(), field->Color);
    }
    // The area curves can be asked for where a leaf is selected.
    QTreeWidgetItem* leaf = form->TreeView->currentItem();
    while (leaf->childCount() > 0)
        leaf = leaf->child(0);
    form->TreeView->setCurrentItem(leaf);
    ASSERT_TRUE(form->mnuDiagPokazCharak->isEnabled());
    form->mnuDiagPokazCharak->trigger();
    const QPointer<TStructForm> closed = form;
    CloseChildWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the checks are saved as it goes
    ASSERT_TRUE(closed.isNull());

    form = OpenSeriesYpp();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->mnuDiagTylkoObwodki->isChecked());
    EXPECT_TRUE(form->mnuDiagPokazCharak->isChecked());
    for (const auto& field : form->Areas()->Fields())
        EXPECT_FALSE(field->Drawer->Fill());
    form->mnuDiagTylkoObwodki->setChecked(false);
    form->mnuDiagPokazCharak->setChecked(false);
}
