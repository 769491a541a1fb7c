/*
 * Turns a maker's PIPES outline into a tree and filters an element list by the node chosen in it.
 * SetProducent fills outline_ and rebuilds the tree, whose items lead back to their nodes by
 * index. ShowElements takes the node's text through GroupOf, hands it to PipeElementFilter and
 * reopens the list's table under that filter. The list window is created on first use and reused
 * while it exists.
 */
#include "ArmStruc.h"

#include "MdiContents.h"
#include "ArmDBFrm.h"
#include "databases/DBArm.h"
#include "makers/PipInfoU.h"
#include "makers/Producent.h"
#include "OutlineTree.h"
#include "TextTable.h"
#include "UpdateTextsMsg.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

TArmStructForm::TArmStructForm(QWidget* parent) : TVuxForm(parent)
{
    setWindowTitle(QStringLiteral("Struktura"));
    Outline1 = new TOutlineView(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setHeaderHidden(true);
    Outline1->move(8, 32);
    ProducentLab = new QLabel(QStringLiteral("Structura pomp "), this);
    ProducentLab->setObjectName(QStringLiteral("ProducentLab"));
    ProducentLab->move(8, 8);
    CancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->move(0, 72);
    WyswButton = new QPushButton(QStringLiteral("Wyświetl"), this);
    WyswButton->setObjectName(QStringLiteral("WyswButton"));
    WyswButton->move(0, 32);
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(WyswButton, &QPushButton::clicked, this, &TArmStructForm::ShowElements);
    connect(Outline1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { Outline1DblClick(item); });
    FormResize();
    UpdateTexts();
}

// The QPointer is null if the list has already been destroyed, so it is not deleted twice.
TArmStructForm::~TArmStructForm() { delete list_; }

void TArmStructForm::UpdateTexts()
{
    CancelButton->setText(GetLngText(10));
    WyswButton->setText(GetLngText(221));
    setWindowTitle(GetLngText(220));
}

bool TArmStructForm::event(QEvent* e)
{
    // A handled text update stops here; other events go on to the base form.
    if (HandleUpdateTexts(e, [this] { UpdateTexts(); }))
        return true;
    return TVuxForm::event(e);
}

void TArmStructForm::resizeEvent(QResizeEvent* e)
{
    TVuxForm::resizeEvent(e);
    FormResize();
}

void TArmStructForm::FormResize()
{
    // With a width of 400 and a button 75 wide, the buttons start at 301 and the tree, 253 wide
    // from x = 8, ends at 261, leaving a gap of 40. qMax keeps the tree's size from going negative
    // in a small window.
    const int buttonsLeft = width() - WyswButton->width() - 24;
    Outline1->resize(qMax(0, width() - WyswButton->width() - 72), qMax(0, height() - Outline1->y() - 24));
    WyswButton->move(buttonsLeft, WyswButton->y());
    CancelButton->move(buttonsLeft, CancelButton->y());
}

void TArmStructForm::SetProducent(TProducent* producent)
{
    producent_ = producent;
    pipesDir_ = producent ? producent->GetBaseDir(QStringLiteral("PIPES")) : QString();
    ident_ = producent ? producent->GetIdent().left(10) : QString();
    // Cleared even for a null maker, which leaves an empty tree and label.
    outline_.Clear();
    if (producent)
        producent->FillOutline(outline_, QStringLiteral("PIPES"));
    FillTree();
    ProducentLab->setText(producent ? producent->GetShortName() : QString());
}

void TArmStructForm::FillTree()
{
    FillOutlineTree(Outline1, outline_);
    if (QTreeWidgetItem* first = Outline1->topLevelItem(0)) {
        first->setExpanded(true);
        Outline1->setCurrentItem(first);
    }
}

QString TArmStructForm::GroupOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return {};
    const int index = OutlineIndexOf(item);
    // Outline items count from 1. An index out of range, or a node whose data is of another type,
    // gives an empty group.
    const auto* node = index >= 1 && index <= outline_.ItemCount()
        ? dynamic_cast<const TPipeTreeNodeObj*>(outline_.Items(index).Data.get())
        : nullptr;
    return node ? node->Text : QString();
}

void TArmStructForm::Outline1DblClick(QTreeWidgetItem* item)
{
    // Only a leaf opens the list; on a node with children a double click leaves the list alone.
    if (item && item->childCount() == 0)
        WyswButton->click();
}

TArmDBForm* TArmStructForm::CreateListForm()
{
    // The unique_ptr frees the form should SetProducent throw; the caller gets a plain pointer at
    // the end.
    auto form = std::make_unique<TArmDBForm>();
    form->SetProducent(producent_);
    QWidget* frame = form.get();
    QSize client = window()->size();
    if (QMdiSubWindow* sub = MdiSubWindow()) {
        client = sub->mdiArea()->viewport()->size();
        frame = AddMdiChild(sub->mdiArea(), form.get());
    }
    // Inside an MDI area the size comes from its viewport, otherwise from the top-level window:
    // 800 by 600 gives a frame of 794 by 510.
    frame->setGeometry(3, 22, qMax(0, client.width() - 6), qMax(0, client.height() - 90));
    return form.release();
}

void TArmStructForm::ShowElements()
{
    if (!list_)
        list_ = CreateListForm();
    TTable* a = list_->TableA();
    if (!a)
        return;
    // The table is closed while the filter changes, so that Open reads it under the new group.
    a->Close();
    group_ = GroupOf(Outline1->currentItem());
    a->SetFilterPredicate(PipeElementFilter(group_));
    a->SetFiltered(true);
    a->Open();
    list_->SetFieldVisibility();
    list_->show();
    // Shown again, the list comes to the front.
    if (QMdiSubWindow* frame = list_->MdiSubWindow())
        frame->mdiArea()->setActiveSubWindow(frame);
}
