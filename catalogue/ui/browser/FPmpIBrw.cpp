/*
 * Arranges a host's two panes side by side and prints through the card docked in UpPanel; with no
 * card there is nothing to print.
 */
#include "browser/FPmpIBrw.h"

#include <QSplitter>

TFPompyIBrwPomp::TFPompyIBrwPomp(QWidget* parent) : TVDivDockHost(parent)
{
    setObjectName(QStringLiteral("FPompyIBrwPomp"));
    Splitter->setOrientation(Qt::Horizontal);
    Splitter->setHandleWidth(3);
    // DownPanel must be first before the next calls, which address the panes by position.
    Splitter->insertWidget(0, DownPanel);
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({165, 600});
}

void TFPompyIBrwPomp::PrintView()
{
    if (QWidget* card = DockedIn(UpPanel))
        FormPrint(card);
}

bool TFPompyIBrwPomp::CanPrint()
{
    QWidget* card = DockedIn(UpPanel);
    return card && FormCanPrint(card);
}
