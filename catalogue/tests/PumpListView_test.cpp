// A pump list shown in a list view, and a pump carried by a drag.
#include "curvekinds/PompCharData.h"
#include "PompaDragObject.h"
#include "pump/PumpImages.h"
#include "PumpListViewBinding.h"
#include "SysUtils.h"
#include "pump/WieloPompa.h"

#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// An owner-less pump with its own nominal data.
TPompa* NewPump(const QString& name, double score, double qn = 0, double hn = 0)
{
    auto* pump = new TWieloPompa;
    pump->SetNazwa(name);
    pump->SetQn(qn);
    pump->SetHn(hn);
    // A sorted list orders its pumps by this score, so the tests set it directly.
    pump->WDobroci = score;
    return pump;
}

QStringList Captions(const QTreeWidget& view)
{
    QStringList captions;
    for (int i = 0; i < view.topLevelItemCount(); ++i)
        captions << view.topLevelItem(i)->text(0);
    return captions;
}

TEST(PumpListViewTest, ViewShowsThePumpsAndFollowsTheList)
{
    TPumpList list;
    list.SetSorted(true);
    list.Add(NewPump("A", 0.5, 12.5, 30));
    auto* view = new QTreeWidget;
    // Pump A is already in the list, so the single item checked below shows that binding fills the
    // view at once. The test keeps no pointer to the binding.
    new TPumpListViewBinding(&list, view);
    ASSERT_EQ(view->columnCount(), 3);
    EXPECT_EQ(view->headerItem()->text(0), "Nazwa");
    EXPECT_EQ(view->headerItem()->text(1), "Qn [m3/h]");
    EXPECT_EQ(view->headerItem()->text(2), "Hn [m]");
    ASSERT_EQ(view->topLevelItemCount(), 1);
    const QTreeWidgetItem* item = view->topLevelItem(0);
    EXPECT_EQ(item->text(1), FormatFloat("0.000", 12.5));
    EXPECT_EQ(item->text(2), FormatFloat("0.000", 30));
    // The flag is masked out because an alignment value may carry a vertical part too.
    EXPECT_EQ(item->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(TPumpListViewBinding::PompaOf(item), list.GetPompa(0));
    EXPECT_EQ(list.GetPompa(0)->ImageIndex, 0);   // no photo: the default picture

    list.Add(NewPump("B", 0.9));
    list.Add(NewPump("C", 0.7));
    EXPECT_EQ(Captions(*view), QStringList({"B", "C", "A"}));
    // The index counts in score order (B 0.9, C 0.7, A 0.5), so C goes, not B, which arrived
    // second.
    list.Delete(1);
    EXPECT_EQ(Captions(*view), QStringList({"B", "A"}));

    // Here the view dies before the list. The list has to drop its link, or adding D would reach a
    // destroyed view; the count of 3 is B, A and D.
    delete view;
    EXPECT_EQ(list.View(), nullptr);
    list.Add(NewPump("D", 0.1));
    EXPECT_EQ(list.Count(), 3);
}

TEST(PumpListViewTest, ListFreedBeforeItsView)
{
    QTreeWidget view;
    {
        TPumpList list;
        list.Add(NewPump("A", 0.5));
        new TPumpListViewBinding(&list, &view);
    }
    EXPECT_EQ(view.topLevelItemCount(), 1);   // the view is left as it was, and closes safely
}

TEST(PompaDragObjectTest, DraggedPumpIsHeldUntilTheDragObjectGoes)
{
    TPicture picture;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture.SetImage(image);
    AddPumpImage("drag-test", &picture);
    QWidget source;
    QPointer<TPompa> pump = NewPump("A", 0.5);
    // The drag object must take its hold before the list does. The list lets go when its scope
    // ends, and with no other holder the pump would be freed there. The QPointer turns null on
    // destruction, so it can be checked later without touching freed memory.
    auto* drag = new TPompaDragObject(pump, &source);
    {
        TPumpList list;
        list.Add(pump);
    }
    ASSERT_FALSE(pump.isNull());
    EXPECT_EQ(drag->Pompa(), pump);
    EXPECT_FALSE(drag->DragImages().isNull());
    EXPECT_EQ(drag->HotSpot(), QPoint(16, 16));
    delete drag;
    EXPECT_TRUE(pump.isNull());
}

TEST(PompaDragObjectTest, SetPompaSwapsTheHeldPump)
{
    QPointer<TPompa> first = NewPump("A", 0.5), second = NewPump("B", 0.5);
    TPompaDragObject drag(first, nullptr);
    // Nothing else holds either pump, so the swap frees the first, and ReleasePompa then frees the
    // second and leaves a null pointer.
    drag.SetPompa(second);
    EXPECT_TRUE(first.isNull());
    drag.ReleasePompa();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(drag.Pompa(), nullptr);
    TPompaDragObject empty(nullptr, nullptr);
    EXPECT_TRUE(empty.DragImages().isNull());
}

} // namespace
