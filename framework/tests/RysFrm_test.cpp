/*
 * Exercises the drawing viewer through button clicks, direct slot calls and synthesised mouse
 * events, then reads back panel sizes, scroll positions, painted pixels and saved files. The
 * fixture gives its tests a new form over a drawing of two horizontal lines; the form holds a
 * pointer to that drawing, so the drawing has to outlive it. The RysFrmOpen tests leave the
 * fixture aside and open the form through ShowRysForm, which makes the owner widget its parent.
 */
#include "RysFrm.h"

#include "ModalAnswers.h"
#include "PaintBox.h"
#include "dxf/DXFDraws.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

void SendMouse(QWidget* target, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // `button` is the one that changed and `buttons` the ones held after the event, so a move
    // passes NoButton with LeftButton held and a release passes LeftButton with none held.
    // sendEvent delivers before it returns, so the effect can be checked at once.
    QMouseEvent e(type, p, target->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void Drag(QWidget* target, QPoint from, QPoint to)
{
    SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // One jump straight to the end point. Each event works out its global position anew, so `to`
    // stays local to the target even if this move has scrolled it.
    SendMouse(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

bool RowHasInk(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white))
            return true;
    return false;
}

class RysFrm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The extents are set by hand, ten times as wide as high, with the two lines on their
        // upper and lower edges. The painting tests depend on this shape.
        drawing.ExtMinX = 0, drawing.ExtMaxX = 1000, drawing.ExtMinY = 0, drawing.ExtMaxY = 100;
        drawing.AddLine(0, 100, 1000, 100)->Color = 1;
        drawing.AddLine(0, 0, 1000, 0)->Color = 1;
        form = new TRysForm;
        form->Drawing = &drawing;
        form->SetDrawingName("KP 50");
        form->resize(536, 400); // the scroll box 500 x 400
        form->show();
    }
    // Runs before the fixture's members are destroyed, so the form goes while the drawing it
    // points to still exists.
    void TearDown() override { delete form; }

    QScrollBar* HBar() const { return form->ScrollBox->horizontalScrollBar(); }
    QScrollBar* VBar() const { return form->ScrollBox->verticalScrollBar(); }

    TDXFDrawing drawing;
    TRysForm* form = nullptr;
};

TEST_F(RysFrm, CaptionNamesTheDrawing)
{
    EXPECT_EQ(form->windowTitle(), "Rysunek: KP 50");
    EXPECT_EQ(form->ScrollBox->size(), QSize(500, 400));
    EXPECT_EQ(form->RysPanel->size(), QSize(561, 385));
}

// The height is derived from the new width, not doubled: 561 x 385 becomes 1122 x 842 (0.75 * 1122
// = 841.5), then 2244 x 1683.
TEST_F(RysFrm, ZoomInDoublesThePanelAndTheScrollPositions)
{
    // The first zoom makes room to scroll. At 561 x 385 in a 500 x 400 box the bars could not
    // reach 100 and 50, and setValue would clamp them.
    form->ZoomInBtnClick();
    HBar()->setValue(100);
    VBar()->setValue(50);
    QTest::mouseClick(form->ZoomInBtn, Qt::LeftButton);
    EXPECT_EQ(form->RysPanel->size(), QSize(2244, 1683));
    EXPECT_EQ(HBar()->value(), 200);
    EXPECT_EQ(VBar()->value(), 100);
    QTest::mouseClick(form->ZoomOutBtn, Qt::LeftButton);
    EXPECT_EQ(form->RysPanel->size(), QSize(1122, 842));
    EXPECT_EQ(HBar()->value(), 100);
}

TEST_F(RysFrm, ZoomStopsAtItsLimitsAndDisablesTheButton)
{
    // Doubling 20000 would give 40000, beyond the widest panel of about 32512, so the zoom is
    // refused and its button disabled. A zoom in the other direction enables it again.
    form->RysPanel->resize(20000, 15000);
    form->ZoomInBtnClick();
    EXPECT_EQ(form->RysPanel->width(), 20000);
    EXPECT_FALSE(form->ZoomInBtn->isEnabled());
    form->ZoomOutBtnClick();
    EXPECT_TRUE(form->ZoomInBtn->isEnabled());
    form->RysPanel->resize(4, 3);
    form->ZoomOutBtnClick();
    EXPECT_EQ(form->RysPanel->width(), 4);
    EXPECT_FALSE(form->ZoomOutBtn->isEnabled());
}

TEST_F(RysFrm, ZoomWindowMakesTheDraggedAreaFillTheScrollBox)
{
    QTest::mouseClick(form->ZoomWinBtn, Qt::LeftButton);
    ASSERT_TRUE(form->ZoomWinBtn->isChecked());
    // Read before the drag, because the drag resizes the panel and the paint box with it.
    const int boxWidth = form->RysBox->width();
    Drag(form->RysBox, {10, 20}, {60, 70}); // 51 x 51 pixels
    // Both corner pixels count: 60 - 10 + 1 = 51. The smaller factor, 400 / 51 = 7.84, lets the
    // whole area fit; the corner (10, 20) then lands at scroll position (78, 157).
    const double h = std::min(400.0 / 51, 500.0 / 51);
    EXPECT_NEAR(form->RysPanel->width(), boxWidth * h, 1);
    EXPECT_EQ(form->RysPanel->height(), std::lround(0.75 * form->RysPanel->width()));
    EXPECT_EQ(HBar()->value(), std::lround(10 * h));
    EXPECT_EQ(VBar()->value(), std::lround(20 * h));
}

TEST_F(RysFrm, ZoomWindowOverATinyAreaIsLimitedToTheWidestPanel)
{
    form->ZoomWinBtnClick();
    // setChecked does not emit clicked, so the slot is called by hand once the button is down.
    form->ZoomWinBtn->setChecked(true);
    form->ZoomWinBtnClick();
    // Press and release on the same pixel select a 1 x 1 area. The factor would be 400 and the
    // panel over 200000 pixels wide, so the width limit decides.
    Drag(form->RysBox, {5, 5}, {5, 5});
    EXPECT_NEAR(form->RysPanel->width(), 32512, 1);
}

TEST_F(RysFrm, ZoomRectangleIsShownWhileDraggingAndAMoveWithoutTheButtonEndsTheMode)
{
    form->ZoomWinBtn->setChecked(true);
    form->ZoomWinBtnClick();
    SendMouse(form->RysBox, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(form->RysBox, QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(form->ZoomRectDrawn());
    EXPECT_EQ(form->ZoomRect(), QRect(QPoint(10, 10), QPoint(40, 30)));
    // No button is held in this move, as when the release went to another window. The rectangle
    // goes, the mode ends and the panel keeps its 561 pixels: nothing is zoomed.
    SendMouse(form->RysBox, QEvent::MouseMove, {50, 30}, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(form->ZoomRectDrawn());
    EXPECT_FALSE(form->RysBox->OnMouseDown);
    EXPECT_EQ(form->RysPanel->width(), 561);
}

TEST_F(RysFrm, ZoomAndMoveButtonsAreNeverDownTogether)
{
    QTest::mouseClick(form->ZoomWinBtn, Qt::LeftButton);
    QTest::mouseClick(form->MoveWinBtn, Qt::LeftButton);
    EXPECT_TRUE(form->MoveWinBtn->isChecked());
    EXPECT_FALSE(form->ZoomWinBtn->isChecked());
    // A second click releases the button, so both may be up although both are never down.
    QTest::mouseClick(form->MoveWinBtn, Qt::LeftButton);
    EXPECT_FALSE(form->MoveWinBtn->isChecked());
    EXPECT_FALSE(form->RysBox->OnMouseDown);
}

TEST_F(RysFrm, PanningMovesTheViewAgainstTheMouseWithinTheRange)
{
    // Two zooms give the scroll bars a range well beyond the distances dragged below.
    form->ZoomInBtnClick();
    form->ZoomInBtnClick();
    QTest::mouseClick(form->MoveWinBtn, Qt::LeftButton);
    // The mouse goes 40 left and 20 up, so the scroll values rise by 40 and 20.
    Drag(form->RysBox, {100, 100}, {60, 80});
    EXPECT_EQ(HBar()->value(), 40);
    EXPECT_EQ(VBar()->value(), 20);
    // The mode outlasts a release, so no new click is needed. Going 300 right and down would lead
    // to 40 - 300 = -260, which is held at 0.
    Drag(form->RysBox, {100, 100}, {400, 400});
    EXPECT_EQ(HBar()->value(), 0);
    EXPECT_EQ(VBar()->value(), 0);
    EXPECT_FALSE(form->RysBox->OnMouseMove);
}

TEST_F(RysFrm, WideDrawingFillsTheWidthAtTheTopOfTheArea)
{
    form->RysPanel->resize(402, 402); // a 400 x 400 paint box inside the bevel
    ASSERT_EQ(form->RysBox->size(), QSize(400, 400));
    const QImage shot = form->RysBox->grab().toImage();
    EXPECT_TRUE(RowHasInk(shot, 12));   // world y 100 at the top of the area
    EXPECT_TRUE(RowHasInk(shot, 50));   // world y 0, a tenth of the width lower
    for (int y = 60; y < 400; y += 10)
        EXPECT_FALSE(RowHasInk(shot, y)) << y;
    // The lines are 38 rows apart for 100 world units, so 1000 units take about 380 of the 400
    // pixels. Column 388 is still on the line and 395 is already in the right margin.
    EXPECT_NE(shot.pixelColor(388, 12), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(395, 12), QColor(Qt::white));
}

TEST_F(RysFrm, DrawingWithoutExtentsPaintsNothingAndDoesNotFail)
{
    // A zero width gives no usable scale, yet the paint event must still complete.
    drawing.ExtMaxX = drawing.ExtMinX;
    const QImage shot = form->RysBox->grab().toImage();
    EXPECT_FALSE(RowHasInk(shot, 12));
}

TEST_F(RysFrm, ClosingHidesTheWindowAndLeavesTheDrawing)
{
    // Turns null if closing destroys the form. The ASSERT below then stops the test before it
    // touches a dead object.
    QPointer<TRysForm> guard(form);
    form->close();
    QApplication::processEvents();
    ASSERT_TRUE(guard);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(drawing.Items.Count, 2);
}

TEST_F(RysFrm, SaveAsOffersTheDrawingNameAndWritesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rys.dxf");
    QString offered;
    // trigger() does not return until the dialog is closed, so the answer is queued first and runs
    // inside the dialog's own event loop. It reads the offered name before replacing it, and calls
    // accept by name because QFileDialog makes it protected.
    QTimer::singleShot(0, [&] {
        offered = form->SaveDialog->selectedFiles().value(0);
        form->SaveDialog->selectFile(path);
        QMetaObject::invokeMethod(form->SaveDialog, "accept");
    });
    form->SaveAsAct->trigger();
    EXPECT_TRUE(offered.endsWith("KP 50.dxf")) << offered.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("LINE"));
}

// Guards the mend: a pump's "/" went into the proposed name, which then
// named a folder that does not exist, and the save failed.
TEST_F(RysFrm, SaveAsProposesANameTheDrawingCanBeSavedUnder)
{
    // Slash and comma both become an underscore, while spaces and hyphens stay.
    const struct {
        const char* drawing;
        const char* file;
    } cases[] = {{"KSA 50-160/2", "KSA 50-160_2.dxf"}, {"Silnik 5,5 kW", "Silnik 5_5 kW.dxf"}, {"KP 50", "KP 50.dxf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        // A new folder for each case, so a file from an earlier round cannot satisfy the existence
        // check.
        QTemporaryDir dir;
        form->SetDrawingName(QString::fromUtf8(c.drawing));
        form->SaveDialog->setDirectory(dir.path());
        QString offered;
        TModalAnswers answers({[&](QWidget*) {
            offered = form->SaveDialog->selectedFiles().value(0);
            QMetaObject::invokeMethod(form->SaveDialog, "accept");
        }});
        form->SaveAsAct->trigger();
        EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join(u' ').toStdString();
        EXPECT_EQ(QFileInfo(offered).fileName(), QString::fromUtf8(c.file));
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString::fromUtf8(c.file))));
    }
}

TEST(RysFrmOpen, OpenerGetsAMaximisedViewerWithThePanelBesideTheToolBar)
{
    QWidget owner;
    TDXFDrawing drawing;
    // The owner is the parent and deletes the form, so the test must not.
    TRysForm* form = ShowRysForm(&owner, &drawing, "Silnik");
    EXPECT_EQ(form->parentWidget(), &owner);
    EXPECT_EQ(form->Drawing, &drawing);
    EXPECT_TRUE(form->isMaximized());
    // The tool bar takes 36 pixels, as in the fixture, where a 536 wide form leaves 500.
    EXPECT_EQ(form->RysPanel->width(), form->width() - 36);
    EXPECT_EQ(form->RysPanel->height(), form->height());
}

// Guards the mend: a window manager maximises the window after the call
// has returned, and the panel kept the size the window had before. The
// panel follows the window to its maximised size, until a zoom sizes it.
TEST(RysFrmOpen, PanelFollowsTheWindowTheWindowManagerMaximisesLater)
{
    QWidget owner;
    TDXFDrawing drawing;
    TRysForm* form = ShowRysForm(&owner, &drawing, "Silnik");
    form->resize(1200, 800);
    EXPECT_EQ(form->RysPanel->size(), QSize(1200 - 36, 800));
    form->ZoomOutBtn->click();
    // The size is read, not computed: what counts is that the next resize leaves it alone.
    const QSize zoomed = form->RysPanel->size();
    form->resize(1000, 700);
    EXPECT_EQ(form->RysPanel->size(), zoomed);
}

} // namespace
