// The main window's catalogue road: the structure window, the pump table
// browser, the pump card beside it, the pump buffer and the replacements.
#include "browser/FPmpIBrw.h"
#include "browser/PrzegBrwNoMDI.h"
#include "browser/StructForm.h"
#include "buffer/PmpBufFrm.h"
#include "buffer/PumpListWidget.h"
#include "DbgEx.h"
#include "HelpRouting.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "MdiClient.h"
#include "pump/Pompa.h"
#include "PumpFormRegistry.h"
#include "replacements/ZamienStrFrm.h"
#include "Settings.h"
#include "MdiContents.h"

#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSettings>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace {

const QString kStructureMaximized = QStringLiteral("StructureMaximized");

bool ActiveChildMaximized(const TMdiClient* client)
{
    const QMdiSubWindow* sub = client->activeSubWindow();
    return sub && sub->isMaximized();
}

} // namespace

TStructForm* TTarsilGlowneOkno::StructForm() const { return structForm_; }
TPompPrzeglFormNoMDI* TTarsilGlowneOkno::Browser() const { return browser_; }
TFPompyIBrwPomp* TTarsilGlowneOkno::BrowserHost() const { return host_; }

bool TTarsilGlowneOkno::DockedPresentation() const
{
    return ::DockedPresentation();
}

void TTarsilGlowneOkno::SetDockedPresentation(bool docked)
{
    ::SetDockedPresentation(docked);
}

void TTarsilGlowneOkno::ShowStructForm(TProducent* maker, const QString& mode)
{
    if (!structForm_) {
        auto* form = new TStructForm;
        structForm_ = form;
        form->OnBrowserRequest = [this] { return EnsureBrowser(); };
        form->OnClose = [this](TStructForm* closing) {
            if (SettingsRegistry)
                SettingsRegistry->setValue(kStructureMaximized, closing->MdiSubWindow()
                                                                    && closing->MdiSubWindow()->isMaximized());
            structForm_ = nullptr;
            if (browser_)
                browser_->close();
        };
        // Coming back to the structure closes the open pump card.
        connect(MdiClient, &QMdiArea::subWindowActivated, form, [this, form](QMdiSubWindow* sub) {
            if (sub && sub == form->MdiSubWindow())
                CloseCard();
        });
        const bool keepMaximized = ActiveChildMaximized(MdiClient);
        ShowForm(form);
        if (!keepMaximized)
            PlaceStructForm(form);
        form->DockBrowser();
    }
    ShowForm(structForm_);
    structForm_->SetMode(mode);
    structForm_->SetProducent(maker);
}

void TTarsilGlowneOkno::PlaceStructForm(TStructForm* form)
{
    QMdiSubWindow* sub = form->MdiSubWindow();
    if (!sub)
        return;
    if (SettingsRegistry && SettingsRegistry->value(kStructureMaximized, false).toBool()) {
        sub->showMaximized();
        return;
    }
    const QSize client = MdiClient->viewport()->size();
    sub->setGeometry(0, 0, qMax(200, client.width() - 5), qMax(150, client.height() - 70));
}

TPompPrzeglForm* TTarsilGlowneOkno::EnsureBrowser()
{
    if (!browser_) {
        auto* browser = new TPompPrzeglFormNoMDI;
        browser_ = browser;
        const QSize client = MdiClient->viewport()->size();
        browser->setGeometry(3, 22, qMax(100, client.width() - 9), qMax(100, client.height() - 90));
        browser->DBGrid1->OnDblClick = [this](QObject*) { ShowPumpCardFromBrowser(); };
        connect(browser, &QObject::destroyed, this, &TTarsilGlowneOkno::FreeCard);
    }
    return browser_;
}

namespace {

QTabWidget* CardPages(QWidget* card)
{
    return card ? card->findChild<QTabWidget*>(QStringLiteral("PakietPompy")) : nullptr;
}

// The card's active page, -1 without a card.
int CardPage(QWidget* card)
{
    const QTabWidget* pages = CardPages(card);
    return pages ? pages->currentIndex() : -1;
}

// A page the new card lacks or cannot show leaves it on its first.
void ShowCardPage(QWidget* card, int page)
{
    QTabWidget* pages = CardPages(card);
    if (pages && page < pages->count() && pages->isTabEnabled(page) && pages->isTabVisible(page))
        pages->setCurrentIndex(page); // the card's page-change handling runs
}

} // namespace

void TTarsilGlowneOkno::ShowPumpCardFromBrowser()
{
    cardPending_ = false;
    if (!browser_)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const int page = CardPage(card_);
    if (!card_)
        keepMaximized_ = ActiveChildMaximized(MdiClient);
    FreeCard();
    TPompa* pump = browser_->PumpOfCurrentRow(nullptr);
    if (!pump)
        return;
    // Held while the card is made: a card keeps its own reference.
    pump->AddRef();
    const auto release = qScopeGuard([pump] { pump->Release(); });
    QWidget* card = nullptr;
    if (DockedPresentation()) {
        if (!host_) {
            auto* host = new TFPompyIBrwPomp;
            host_ = host;
            host->OnClose = [this] { CloseHost(); };
            hostClosing_ = false;
            ShowForm(host);
            host->MdiSubWindow()->showMaximized();
            if (structForm_)
                structForm_->UndockBrowser();
            browser_->hide();
            TVDivDockHost::DockInto(host->DownPanel, browser_);
            browser_->SetOnAfterScroll([this](TDataSet*) {
                if (cardPending_ || closingCard_)
                    return;
                cardPending_ = true;
                QTimer::singleShot(0, this, [this] {
                    if (cardPending_)
                        ShowPumpCardFromBrowser();
                });
            });
        }
        card = CreatePumpForm(pump, host_, 0);
        if (card) {
            TVDivDockHost::DockInto(host_->UpPanel, card);
            host_->setWindowTitle(card->windowTitle());
            // The next card opens on the page the last one showed.
            if (page >= 0) {
                card->show();
                ShowCardPage(card, page);
            }
        }
    } else {
        card = CreatePumpForm(pump, nullptr, 1);
        if (card) {
            auto* sub = MdiFrameOf(card);
            if (!sub || sub->mdiArea() != MdiClient)
                ShowForm(card);
            cardFrame_ = MdiFrameOf(card);
            if (cardFrame_) {
                cardFrame_->showMaximized();
                cardFrame_->installEventFilter(this);
            }
        }
    }
    card_ = card;
    if (card) {
        connect(card, &QObject::destroyed, this, &TTarsilGlowneOkno::CardGone);
        card->show();
    }
}

// Closes the open card as its user would: a docked card takes its host along.
void TTarsilGlowneOkno::CloseCard()
{
    if (!card_)
        return;
    QWidget* window = host_ ? static_cast<QWidget*>(host_.data()) : card_.data();
    if (auto* frame = MdiFrameOf(window))
        window = frame;
    window->close();
}

// Frees the open card (with its frame) without running its close handling.
void TTarsilGlowneOkno::FreeCard()
{
    if (!card_)
        return;
    closingCard_ = true;
    QWidget* frame = MdiFrameOf(card_);
    delete (frame ? frame : card_.data());
    closingCard_ = false;
}

void TTarsilGlowneOkno::FreeFloatingBrowser()
{
    // The windows going down with this one no longer report to it.
    for (QObject* watched : {static_cast<QObject*>(browser_.data()), static_cast<QObject*>(card_.data())})
        if (watched)
            disconnect(watched, nullptr, this, nullptr);
    if (browser_ && !browser_->parentWidget())
        delete browser_.data();
}

void TTarsilGlowneOkno::CardGone()
{
    if (closingCard_ || hostClosing_)
        return;
    if (host_) {
        ReturnBrowser();
        if (!keepMaximized_ && host_->MdiSubWindow())
            host_->MdiSubWindow()->showNormal();
        hostClosing_ = true;
        host_->MdiSubWindow() ? host_->MdiSubWindow()->deleteLater() : host_->deleteLater();
    } else if (cardFrame_ && !keepMaximized_) {
        // The area hands a closing maximised child's state on to the next
        // one: the card's frame goes normal first, so that the window the
        // card came from comes back as it was.
        cardFrame_->showNormal();
    }
}

void TTarsilGlowneOkno::CloseHost()
{
    hostClosing_ = true;
    if (!keepMaximized_ && host_ && host_->MdiSubWindow())
        host_->MdiSubWindow()->showNormal();
    ReturnBrowser();
}

// The browser leaves the host for the structure window (or closes without
// one); the card no longer follows its row.
void TTarsilGlowneOkno::ReturnBrowser()
{
    if (!browser_ || (structForm_ && structForm_->BrowserDocked()))
        return;
    browser_->SetOnAfterScroll({});
    cardPending_ = false;
    if (structForm_) {
        browser_->setParent(nullptr);
        structForm_->DockBrowser();
    } else {
        browser_->setParent(nullptr);
        browser_->close();
    }
}

void TTarsilGlowneOkno::SetPmpBuforForm(TPmpBuforForm* form)
{
    pmpBuforForm_ = form;
    ShowBufPomp->setEnabled(form != nullptr);
    if (form)
        form->hide();
}

void TTarsilGlowneOkno::WatchBufferButton()
{
    QWidget* button = tlbarPro->widgetForAction(ShowBufPomp);
    if (!button)
        return;
    button->setObjectName(QStringLiteral("tbtnBuforPomp"));
    button->setAcceptDrops(true);
    button->installEventFilter(this);
}

bool TTarsilGlowneOkno::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == tlbarPro->widgetForAction(ShowBufPomp) && BufferButtonEvent(e))
        return true;
    // The card closed by its frame (its title bar, Ctrl+F4).
    if (watched == cardFrame_ && e->type() == QEvent::Close && !keepMaximized_)
        cardFrame_->showNormal();
    return QMainWindow::eventFilter(watched, e);
}

// The buffer's tool button takes pumps dragged from anywhere but the
// buffer window's own list.
bool TTarsilGlowneOkno::BufferButtonEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(e);
        if (BufferAcceptsDrag(PumpDragOf(drag->mimeData())))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(e);
        if (DropIntoBuffer(PumpDragOf(drop->mimeData())))
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }
    default:
        return false;
    }
}

void TTarsilGlowneOkno::ShowZamienniki()
{
    auto* form = new TZamienStructForm;
    ShowForm(form);
    form->SetProducent(Producenci.FindProducent(QStringLiteral("ZORV")));
}

void TTarsilGlowneOkno::ApplicationHelpContext(int context)
{
    bool callHelp = true;
    if (!AppHelp(HELP_CONTEXT, context, callHelp) && callHelp)
        HelpViewer(ApplicationHelpFile, HELP_CONTEXT, context);
}
