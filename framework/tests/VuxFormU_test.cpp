// The base window: print protocol, close actions, MDI children hiding and
// the drag object's life.
#include "ApplicationIdle.h"
#include "VuxDragObject.h"
#include "VuxFormU.h"

#include <QDrag>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaEnum>
#include <QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A form whose answers the tests control: it can print and counts the calls, and AllowClose
// decides what CloseQuery says.
class TPrintingForm : public TVuxForm {
public:
    bool CanPrint() override { return true; }
    void PrintView() override { ++Printed; }
    bool CloseQuery() override { return AllowClose; }
    int Printed = 0;
    bool AllowClose = true;
};

// deleteLater only posts an event, which normally waits for the event loop. The tests run without
// one, so they send these events themselves, for all objects at once.
void DeletePosted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(VuxForm, BaseFormCannotPrintAndAPrintingFormAnswers)
{
    TVuxForm base;
    EXPECT_FALSE(FormCanPrint(&base));
    TPrintingForm printing;
    EXPECT_TRUE(FormCanPrint(&printing));
    FormPrint(&printing);
    EXPECT_EQ(printing.Printed, 1);
    // A null form is answered with no, so a caller without a form needs no check of its own.
    EXPECT_FALSE(FormCanPrint(nullptr));
}

TEST(VuxForm, DefaultCloseActionIsAPublishedFreeAction)
{
    TVuxForm form;
    EXPECT_EQ(form.DefaultCloseAction(), TVuxForm::caFree);
    const QMetaObject* meta = form.metaObject();
    // Looked up by name through the meta-object, so the test fails if the property is no longer
    // published or its enum loses its key names.
    const QMetaProperty prop = meta->property(meta->indexOfProperty("DefaultCloseAction"));
    ASSERT_TRUE(prop.isValid());
    EXPECT_STREQ(prop.enumerator().valueToKey(form.DefaultCloseAction()), "caFree");
    // Starts as something other than caFree, so the check below proves that FormClose wrote the
    // value.
    TVuxForm::TCloseAction action = TVuxForm::caHide;
    form.FormClose(&form, action);
    EXPECT_EQ(action, TVuxForm::caFree);
}

TEST(VuxForm, PlaceOfAnMdiChildIsItsFrames)
{
    QMdiArea area;
    area.resize(800, 600);
    auto* form = new TVuxForm;
    QMdiSubWindow* frame = area.addSubWindow(form);
    area.show();
    form->show();
    // The four properties act on the MDI frame and not on the form inside it, so the whole
    // rectangle is compared with the frame's geometry.
    form->setProperty("Left", 202);
    form->setProperty("Top", 126);
    form->setProperty("Width", 338);
    form->setProperty("Height", 302);
    EXPECT_EQ(frame->geometry(), QRect(202, 126, 338, 302));
    EXPECT_EQ(form->property("Width").toInt(), 338);
}

// Guards the mend: a top-level window's place was read as its frame and set
// through move(), which places the inside of a window the window manager has
// not framed yet, so a window that kept its place opened a title bar higher
// at every opening. The place is the inside, set and read alike, before and
// after the window is shown.
TEST(VuxForm, PlaceOfATopLevelWindowIsItsInsideBeforeAndAfterItIsShown)
{
    // Without the first show the place is set on a window that the window system has not seen yet;
    // with it, on a visible one. Both have to end at the same rectangle.
    for (const bool shownFirst : {false, true}) {
        TVuxForm form;
        form.resize(300, 200);
        if (shownFirst)
            form.show();
        form.setProperty("Left", 240);
        form.setProperty("Top", 180);
        form.show();
        // Lets the window system's move and resize events arrive before the geometry is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.geometry(), QRect(240, 180, 300, 200)) << shownFirst;
        EXPECT_EQ(form.property("Left").toInt(), 240) << shownFirst;
        EXPECT_EQ(form.property("Top").toInt(), 180) << shownFirst;
    }
}

TEST(VuxForm, CloseActionsOfAWindow)
{
    struct Case {
        TVuxForm::TCloseAction action;
        bool alive;
        bool visible;
    };
    // The third value says nothing for caFree, since the window is gone and its visibility is not
    // looked at.
    for (const Case& c : {Case{TVuxForm::caFree, false, false}, Case{TVuxForm::caHide, true, false},
                          Case{TVuxForm::caNone, true, true}}) {
        // QPointer turns null when the form is deleted, which is how the loop tells a freed window
        // from a hidden one.
        QPointer<TVuxForm> form(new TVuxForm);
        form->SetDefaultCloseAction(c.action);
        form->show();
        form->close();
        DeletePosted();
        EXPECT_EQ(!form.isNull(), c.alive) << c.action;
        if (form) {
            EXPECT_EQ(form->isVisible(), c.visible) << c.action;
            delete form;
        }
    }
}

TEST(VuxForm, CloseQueryRefusalKeepsTheWindow)
{
    auto* form = new TPrintingForm;
    form->AllowClose = false;
    form->show();
    form->close();
    // Carries out any deletion the close might have posted, so the check below would notice it.
    DeletePosted();
    EXPECT_TRUE(form->isVisible());
    delete form;
}

TEST(VuxForm, MdiChildHidesAndShowsWithItsFrameAndIsFreedOnClose)
{
    QMdiArea area;
    QPointer<TVuxForm> form(new TVuxForm);
    QPointer<QMdiSubWindow> frame(area.addSubWindow(form));
    area.show();
    form->show();
    ASSERT_TRUE(form->IsMdiChild());
    EXPECT_TRUE(frame->isVisible());
    // Hiding the form has to take the frame with it, or an empty frame would stay in the area.
    form->hide();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(form->isVisible());

    // Closes the frame, as its title bar button does. The form's default action is caFree, so both
    // have to go.
    frame->close();
    DeletePosted();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(frame.isNull());
}

// Guards the mend: a window freed by its owner used to leave an empty frame.
TEST(VuxForm, MdiChildFreedByItsOwnerTakesItsFrameAlong)
{
    QMdiArea area;
    area.show();
    auto* form = new TVuxForm;
    QPointer<QMdiSubWindow> frame(area.addSubWindow(form));
    form->show();
    delete form;
    // The frame may be deleted by a posted event after the form, so those events run before the
    // check.
    DeletePosted();
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST(VuxForm, MdiChildWithHideActionStaysForReuse)
{
    QMdiArea area;
    auto* form = new TVuxForm;
    form->SetDefaultCloseAction(TVuxForm::caHide);
    QPointer<QMdiSubWindow> frame(area.addSubWindow(form));
    area.show();
    form->show();
    frame->close();
    DeletePosted();
    ASSERT_FALSE(frame.isNull());
    EXPECT_FALSE(frame->isVisible());
    // The form is shown again in the frame it had; no new one is added to the area.
    form->show();
    EXPECT_TRUE(frame->isVisible());
}

class TDefaultImageDrag : public TVuxDragObject {
public:
    using TVuxDragObject::TVuxDragObject;
    // Mutable because the counting happens in a const method.
    mutable int Asked = 0;

protected:
    QPixmap DefaultDragImage() const override
    {
        ++Asked;
        QPixmap p(4, 4);
        p.fill(Qt::red);
        return p;
    }
};

// Two pixmaps with the same cacheKey share their contents, so an equal key and one call of
// DefaultDragImage show that the first image is kept.
TEST(VuxDragObject, DefaultImageIsTakenOnceAndKept)
{
    QWidget source;
    TDefaultImageDrag drag(&source);
    EXPECT_EQ(drag.Control(), &source);
    const qint64 key = drag.GetDragImages().cacheKey();
    EXPECT_EQ(drag.GetDragImages().cacheKey(), key);
    EXPECT_EQ(drag.Asked, 1);
}

TEST(VuxDragObject, MakeDragImageMasksTheColourAndKeepsTheHotSpot)
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::white);
    // The temporary painter ends with this statement, so the icon is finished before MakeDragImage
    // reads it. The blue square covers pixels 8 to 23 both ways.
    QPainter(&icon).fillRect(8, 8, 16, 16, Qt::blue);
    TVuxDragObject drag(nullptr);
    // The corner pixel is white and gives the colour to mask: (0, 0) becomes transparent, while
    // (16, 16) lies in the square and stays opaque.
    drag.MakeDragImage(icon, 16, 16, icon.pixelColor(0, 0));
    const QImage shown = drag.GetDragImages().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(16, 16)), 255);
    EXPECT_EQ(drag.HotSpot(), QPoint(16, 16));
}

TEST(VuxDragObject, DragCarriesTheObjectAndFinishedFreesItOnTheNextIdlePass)
{
    QWidget source;
    QPointer<TVuxDragObject> drag(new TVuxDragObject(&source));
    std::unique_ptr<QDrag> qdrag(drag->CreateDrag());
    EXPECT_EQ(TVuxDragObject::FromMimeData(qdrag->mimeData()), drag);
    // Finished only queues the object. It must still exist right after the call and goes with the
    // next idle pass.
    drag->Finished(nullptr, 0, 0, true);
    EXPECT_FALSE(drag.isNull());
    InstallApplicationIdle()->DoIdle();
    EXPECT_TRUE(drag.isNull());
    // The mime data outlives the object it carried, so it has to answer null then and not a
    // dangling pointer.
    EXPECT_EQ(TVuxDragObject::FromMimeData(qdrag->mimeData()), nullptr);
}

} // namespace
