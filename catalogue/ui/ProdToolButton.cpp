/*
 * Ties check-style buttons to makers: the maker's active flag is the real state, which the button
 * shows and a click writes back. Filling a toolbar creates the buttons and then fits the bar's
 * width to them.
 */
#include "ProdToolButton.h"

#include "makers/Producenci.h"

#include <QPixmap>
#include <QToolBar>

TProdToolButton::TProdToolButton(QWidget* owner) : QToolButton(owner)
{
    setCheckable(true);
    // The button puts itself on the bar, which is why FillToolBar does not add it.
    if (auto* bar = qobject_cast<QToolBar*>(owner))
        bar->addWidget(this);
    // Unlike toggled, clicked is not sent by setChecked, so UpdateDown does not write back to the
    // maker.
    connect(this, &QToolButton::clicked, this, &TProdToolButton::ToolButtonClick);
}

void TProdToolButton::SetProducent(TProducent* producent)
{
    producent_ = producent;
    if (!producent)
        return;
    setText(producent->GetShortName());
    setToolTip(producent->GetShortName());
    setStatusTip(producent->GetFullName());
    const TProducenci* list = producent->List();
    const int index = producent->ImageIndex();
    if (list && index >= 0 && index < list->SmallImages().size())
        setIcon(QPixmap::fromImage(list->SmallImages().at(index)));
    UpdateDown();
}

void TProdToolButton::UpdateDown()
{
    if (producent_)
        setChecked(producent_->Active());
}

void TProdToolButton::ToolButtonClick(bool down)
{
    if (producent_)
        producent_->SetActive(down);
}

void FillToolBar(QToolBar* toolBar, const TProducenci& list, const QString& kind)
{
    int buttons = 0, buttonWidth = 0;
    for (int i = 0; i < list.Count(); ++i) {
        TProducent* maker = list.GetProducent(i);
        if (!maker->HasBase(kind))
            continue;
        auto* button = new TProdToolButton(toolBar);
        button->SetProducent(maker);
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
        ++buttons;
    }
    if (toolBar->contentsRect().width() > 4)
        toolBar->resize(buttons * buttonWidth + 3, toolBar->height());
}
