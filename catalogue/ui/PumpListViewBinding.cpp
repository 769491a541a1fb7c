/*
 * Mirrors a pump list in a tree widget: the list calls in to fill, insert and delete, and each
 * item keeps a plain pointer to its pump by which it is found again. The link can be cut from both
 * ends, by the view or binding going away or by the list calling Unbound.
 */
#include "PumpListViewBinding.h"

#include "curvekinds/PompCharData.h"
#include "pump/Pompa.h"
#include "pump/PumpImages.h"
#include "SysUtils.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>

TPumpListViewBinding::TPumpListViewBinding(TPumpList* list, QTreeWidget* view)
    : QObject(view), list_(list), view_(view)
{
    connect(view, &QObject::destroyed, this, [this] { ViewDestroyed(); });
    // Done last, when the members are set. Virtual methods the list calls from here run in this
    // class's versions, as a subclass is not built yet.
    list_->SetListView(this);
}

TPumpListViewBinding::~TPumpListViewBinding()
{
    ViewDestroyed();
}

void TPumpListViewBinding::ViewDestroyed()
{
    // Reached from the view's destroyed signal and from the destructor; clearing list_ afterwards
    // keeps the list from being told twice.
    if (list_)
        list_->ListViewNotification(this);
    list_ = nullptr;
}

TPompa* TPumpListViewBinding::PompaOf(const QTreeWidgetItem* item)
{
    // The pointer was stored from a TPompa* as void*, so it must be read back as exactly that
    // type.
    return static_cast<TPompa*>(item->data(0, Qt::UserRole).value<void*>());
}

void TPumpListViewBinding::Fill(const TPumpList& list)
{
    view_->clear();
    view_->setColumnCount(0);
    view_->setRootIsDecorated(false);
    // The image lists are set up before their size is read.
    InitPumpImages();
    view_->setIconSize(QSize(PumpSmallImageList->Width(), PumpSmallImageList->Height()));
    CreateColumns();
    FillListView(list);
}

void TPumpListViewBinding::CreateColumns()
{
    // Setting the labels also raises the column count from the 0 left by Fill.
    view_->setHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Qn [m3/h]"), QStringLiteral("Hn [m]")});
    view_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    view_->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    view_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

void TPumpListViewBinding::FillListView(const TPumpList& list)
{
    // Index -1 appends, which keeps the view in list order.
    for (int i = 0; i < list.Count(); ++i)
        InsertItem(-1, list.GetPompa(i));
}

void TPumpListViewBinding::InsertItem(int index, TPompa* pump)
{
    auto* item = new QTreeWidgetItem;
    if (index < 0)
        view_->addTopLevelItem(item);
    else
        view_->insertTopLevelItem(index, item);
    SetItem(item, pump);
}

void TPumpListViewBinding::DeleteItemOf(TPompa* pump)
{
    // Pumps are matched by address alone, without reading the pump.
    for (int i = 0; i < view_->topLevelItemCount(); ++i)
        if (PompaOf(view_->topLevelItem(i)) == pump) {
            // Taking an item only detaches it, so it must be deleted here. The loop ends at once,
            // since the later items have moved up.
            delete view_->takeTopLevelItem(i);
            return;
        }
}

void TPumpListViewBinding::SetItem(QTreeWidgetItem* item, TPompa* pump)
{
    InitPumpImages();
    if (pump->ImageIndex < 0)
        UpdatePompaImageIndex(pump);
    // The picture in both sizes: the icon views take the one of their size.
    if (pump->ImageIndex < PumpSmallImageList->Count()) {
        QIcon icon(QPixmap::fromImage(PumpSmallImageList->Image(pump->ImageIndex)));
        icon.addPixmap(QPixmap::fromImage(PumpImageList->Image(pump->ImageIndex)));
        item->setIcon(0, icon);
    }
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(pump)));
    FillItemTexts(item, pump);
}

void TPumpListViewBinding::FillItemTexts(QTreeWidgetItem* item, TPompa* pump)
{
    item->setText(0, pump->GetNazwa());
    // Three decimals are always shown: 12.5 becomes 12.500.
    item->setText(1, FormatFloat(QStringLiteral("0.000"), pump->GetQn()));
    item->setText(2, FormatFloat(QStringLiteral("0.000"), pump->GetHn()));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}
