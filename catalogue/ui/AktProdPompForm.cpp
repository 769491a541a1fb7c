/*
 * Runs a reusable modal check list that decides which makers' pump databases are active.
 * FillProducers builds the lines and producers_ in step, so a line's row is also the maker's
 * index. EditActiveProducers then loads the makers' state into the checks, waits in Execute and
 * writes the checks back only after OK. The wait is a local event loop that hideEvent ends, so
 * buttons, keys and the window's own close button share one way out.
 */
#include "AktProdPompForm.h"

#include "ProdToolButton.h"

#include <QEventLoop>
#include <QHideEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

TAktProdPompForm::TAktProdPompForm(QWidget* owner) : TVuxForm(owner)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Bazy pomp aktywne podczas wyszukiwania"));
    resize(281, 289);
    SetDefaultCloseAction(caHide); // the form lives on between uses

    CheckList = new QListWidget(this);
    ButtonPanel = new QWidget(this);
    ButtonPanel->setFixedHeight(38);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), ButtonPanel);
    BitBtn1->setGeometry(32, 8, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Anuluj"), ButtonPanel);
    BitBtn2->setGeometry(160, 8, 75, 25);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CheckList);
    layout->addWidget(ButtonPanel);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { CloseWith(true); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { CloseWith(false); });
}

void TAktProdPompForm::FillProducers(const TProducenci& list)
{
    producers_.clear();
    CheckList->clear();
    for (int i = 0; i < list.Count(); ++i) {
        TProducent* maker = list.GetProducent(i);
        if (!maker->HasBase(QStringLiteral("PUMPS")))
            continue;
        producers_.push_back(maker);
        auto* line = new QListWidgetItem(maker->GetShortName(), CheckList);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        // An item shows its check box only once it has a check state; LoadChecks sets the real
        // one.
        line->setCheckState(Qt::Unchecked);
    }
}

void TAktProdPompForm::LoadChecks()
{
    for (int i = 0; i < int(producers_.size()); ++i)
        CheckList->item(i)->setCheckState(producers_[size_t(i)]->Active() ? Qt::Checked : Qt::Unchecked);
}

void TAktProdPompForm::ApplyChecks()
{
    for (int i = 0; i < int(producers_.size()); ++i)
        producers_[size_t(i)]->SetActive(CheckList->item(i)->checkState() == Qt::Checked);
}

bool TAktProdPompForm::Execute()
{
    // Reset first, so that closing by the title bar counts as a cancel even after an earlier OK.
    modalOk_ = false;
    setWindowModality(Qt::ApplicationModal);
    CenterOnScreen();
    show();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    // The loop lives on this stack frame, so a later hide must not find a pointer to it.
    modalLoop_ = nullptr;
    return modalOk_;
}

void TAktProdPompForm::CloseWith(bool ok)
{
    modalOk_ = ok;
    // Closing hides the form, and hideEvent then lets Execute return.
    close();
}

void TAktProdPompForm::CenterOnScreen()
{
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TAktProdPompForm::keyPressEvent(QKeyEvent* e)
{
    // Enter presses OK and Escape "Anuluj", as their kinds do.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BitBtn1->click();
        break;
    case Qt::Key_Escape:
        BitBtn2->click();
        break;
    default:
        TVuxForm::keyPressEvent(e);
    }
}

void TAktProdPompForm::hideEvent(QHideEvent* e)
{
    TVuxForm::hideEvent(e);
    // A hide of our own (closing), not one the window system reports.
    if (modalLoop_ && !e->spontaneous())
        modalLoop_->quit();
}

bool EditActiveProducers(TAktProdPompForm& form, QToolBar* makerToolBar)
{
    // Reloaded at each opening, which drops ticks left over from a cancelled use.
    form.LoadChecks();
    if (!form.Execute())
        return false;
    form.ApplyChecks();
    if (makerToolBar && makerToolBar->isVisible())
        for (TProdToolButton* button : makerToolBar->findChildren<TProdToolButton*>())
            button->UpdateDown();
    return true;
}
