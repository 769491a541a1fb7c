/*
 * Builds a vertical splitter with two empty panels, each with a borderless layout, into which
 * DockInto puts other windows. Closing the host frees it and runs OnClose if one is set.
 */
#include "browser/VDivDockHostU.h"

#include <QSplitter>
#include <QVBoxLayout>

TVDivDockHost::TVDivDockHost(QWidget* parent) : TVuxForm(parent)
{
    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    UpPanel = new QWidget(Splitter);
    UpPanel->setObjectName(QStringLiteral("UpPanel"));
    DownPanel = new QWidget(Splitter);
    DownPanel->setObjectName(QStringLiteral("DownPanel"));
    for (QWidget* panel : {UpPanel, DownPanel}) {
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    Splitter->setStretchFactor(0, 1);
    Splitter->setSizes({400, 71});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter);
}

void TVDivDockHost::DockInto(QWidget* panel, QWidget* form)
{
    // Clears the window flags so that a former top-level window becomes a plain child. Changing
    // the parent hides a widget in Qt, hence the show() at the end.
    form->setWindowFlags(Qt::Widget);
    form->setParent(panel);
    panel->layout()->addWidget(form);
    form->show();
}

QWidget* TVDivDockHost::DockedIn(const QWidget* panel)
{
    // The panel's layout is among its children too; the cast skips it.
    for (QObject* child : panel->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            return widget;
    return nullptr;
}

void TVDivDockHost::FormClose(QObject*, TCloseAction& action)
{
    action = caFree;
    if (OnClose)
        OnClose();
}
