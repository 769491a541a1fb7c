/*
 * Adds a row to the base window's progress panel in which the user marks a pump. A click hands the
 * current grid row to the task, and RefreshView then reads the choice back from the task. The
 * label therefore shows what the task holds, not what was clicked.
 */
#include "search/PmpZnalFrmNoMDIWybP.h"

#include "pump/Pompa.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

constexpr int kPanelHeight = 121;

} // namespace

TPompyZnalezFrmNoMDIWybPompe::TPompyZnalezFrmNoMDIWybPompe(QWidget* parent) : TPompyZnalezFrmNoMDI(parent)
{
    ProgressPanel->setFixedHeight(kPanelHeight);
    WybPmpBtn = AddListButton(QStringLiteral("Wybierz pompę"));
    WybPompaCaption = new QLabel(QStringLiteral("Wybrana pompa:"), ProgressPanel);
    WybPompaLab = new QLabel(QStringLiteral("Nie wybrano pompy"), ProgressPanel);
    WybPompaLab->setObjectName(QStringLiteral("WybPompaLab"));
    WybPompaLab->setStyleSheet(QStringLiteral("background: yellow"));
    connect(WybPmpBtn, &QPushButton::clicked, this, &TPompyZnalezFrmNoMDIWybPompe::WybPmpBtnClick);
    // The cast is unchecked: it relies on the base window building its progress panel with a
    // QGridLayout.
    auto* grid = static_cast<QGridLayout*>(ProgressLayout());
    grid->addWidget(WybPmpBtn, 3, 0);
    grid->addWidget(WybPompaCaption, 3, 1);
    grid->addWidget(WybPompaLab, 3, 2, 1, 2);
}

void TPompyZnalezFrmNoMDIWybPompe::RefreshView()
{
    TPompyZnalezFrmNoMDI::RefreshView();
    TZadSzukPomp* task = GetZadSzukPomp();
    // Without a task the label keeps its last text.
    if (!task)
        return;
    TPompa* chosen = task->GetSelectedPompa();
    WybPompaLab->setText(chosen ? chosen->GetNazwa() : QStringLiteral("Nie wybrano pompy"));
}

void TPompyZnalezFrmNoMDIWybPompe::WybPmpBtnClick()
{
    TZadSzukPomp* task = GetZadSzukPomp();
    if (!task)
        return;
    const QModelIndex current = Grid->currentIndex();
    // The grid row serves as the pump's number in the task; with no current row, -1 is passed.
    task->SetNumerWybranejPompy(current.isValid() ? current.row() : -1);
    RefreshView();
    update();
}
