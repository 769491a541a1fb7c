/*
 * Builds the window of one pump and keeps its pages in step with it. The constructor takes a
 * counted reference on the pump, fixes name, memo flag and curve data, then creates the pages,
 * which get the card by reference and read that shared state through it. Changes of motor, flow
 * unit or duty point arrive as method calls or window messages and follow one pattern: refresh the
 * labels, drop the built data sheet, and build it again at once if its tab is in front. The order
 * matters because the data sheet copies its texts from those labels. Closing the window deletes
 * the card and gives the reference back.
 */
#include "card/FormPompy.h"

#include "card/CardCharAgregatu.h"
#include "card/CardCharakterystyka.h"
#include "card/CardData.h"
#include "card/CardOpis.h"
#include "card/CardParametry.h"
#include "card/CardPrzeliczenia.h"
#include "card/CardRaport.h"
#include "card/CardRysunek.h"
#include "card/CardSilnik.h"
#include "card/CardWarianty.h"
#include "databases/DBPompy.h"
#include "FlowUnits.h"
#include "MessageEvent.h"
#include "pump/Pompa.h"
#include "pump/PumpCardRules.h"
#include "PumpFormRegistry.h"
#include "TextTable.h"
#include "UpdateTextsMsg.h"
#include "VuxFormU.h"

#include <QApplication>
#include <QPointer>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Nothing refers to this object by name: constructing it at program start is what ties TPompa to
// this form.
const TPumpFormRegistration<TPompa, TFormPompy> registerFormPompy;

// Language text 316 heads the caption; a language without it gets "Pompa".
QString CaptionPrefix()
{
    const QString text = GetLngText(316);
    return text.isEmpty() ? QStringLiteral("Pompa") : text;
}

} // namespace

// The order of the steps counts: the dialogs are set before the pages are built, and name, memo
// flag and curve data must stand before CreatePages, which already reads isMemo_.
TFormPompy::TFormPompy(QObject* owner, int mode, TPompa* pump) : mode_(mode)
{
    // The card must live on the heap: close() is also how it gets deleted, and PumpDestroyed
    // relies on that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 620);
    // The owner is a plain QObject and not the widget's parent, so its end has to be passed on by
    // hand. With the card as context the connection vanishes if the card goes first.
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    ShowMessage = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    AskYesNo = [this](const QString& caption, const QString& text) {
        return QMessageBox::question(this, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    AskSaveFileName = [this](const QString& proposed, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QString(), proposed, filter);
    };
    OpenDocument = [](const QString& path) {
        QDesktopServices::openUrl(path.startsWith(QLatin1String("http"), Qt::CaseInsensitive)
                                      ? QUrl(path) : QUrl::fromLocalFile(path));
    };

    TakePump(pump);
    // The name is stored because the pump can go away before the card does; the record's name
    // comes first, the pump's own stands in when that is empty.
    pumpName_ = CutPumpName(DB() ? CardFieldText(DB(), QStringLiteral("A.NAZWA")) : QString());
    if (pumpName_.isEmpty() && pompa_)
        pumpName_ = CutPumpName(pompa_->GetNazwa());
    setWindowTitle(CaptionPrefix() + QStringLiteral(": ") + pumpName_);
    isMemo_ = CardFieldText(DB(), QStringLiteral("A.ID2")) == u"MEMO";
    if (pompa_)
        charData_ = pompa_->GetCharData() ? pompa_->GetCharData() : pompa_->CreateCharData(nullptr);
    // Curve data that the pump does not keep itself would have no owner, so the card becomes its
    // parent. Data the pump does hold stays with the pump.
    if (charData_ && charData_ != pompa_->GetCharData())
        charData_->setParent(this);
    CreatePages();

    // For a memo CreatePages has hidden TabParametry, so such a card opens on the description
    // instead.
    PakietPompy->setCurrentWidget(PageVisible(TabParametry) ? TabParametry : TabOpis);
    UpdateTexts();
    if (mode_ != 0)
        ShowAsMdiChild(this);
}

// Disconnecting comes before Release because giving back the last reference may destroy the pump,
// whose signal would otherwise call into a half-destroyed card. If the pump died earlier, pompa_
// is null and there is nothing to give back.
TFormPompy::~TFormPompy()
{
    closing_ = true;
    DropReport();
    if (pompa_) {
        disconnect(pompa_, nullptr, this, nullptr);
        pompa_->Release();
    }
}

// Leaves pompa_ null when there is no pump or no copy could be made; the rest of the card has to
// cope with that, as DB() does by returning null.
void TFormPompy::TakePump(TPompa* pump)
{
    if (!pump)
        return;
    if (pump->IsCursorBound() && pump->GetDB()) {
        // A pump on the browser's cursor moves with it: the card keeps its own.
        TDBPompy* db = pump->GetDB();
        // The new pump is made from the current record and then gets its own copy of the database
        // object, so later moves of the browser leave this card alone.
        pump = CreatePumpFromDB(nullptr, db);
        if (pump)
            pump->AttachDBCopy(db);
    }
    pompa_ = pump;
    if (!pump)
        return;
    connect(pump, &QObject::destroyed, this, [this] { PumpDestroyed(); });
    // Paired with the Release in the destructor; TakePump must therefore run once per card.
    pump->AddRef();
}

// The pump ended although the card held a reference: a card without its pump closes, unless it is
// already being destroyed.
void TFormPompy::PumpDestroyed()
{
    pompa_ = nullptr;
    if (!closing_)
        close();
}

TPompa* TFormPompy::Pompa() const { return pompa_; }

TPompCharData* TFormPompy::CharData() const { return charData_; }

TDBPompy* TFormPompy::DB() const { return pompa_ ? pompa_->GetDB() : nullptr; }

// The tabs come first, then the page objects that fill them, then the calls that need several
// pages at once. The page pointers start as null, so code that runs during the build can test
// whether a page exists yet.
void TFormPompy::CreatePages()
{
    PakietPompy = new QTabWidget(this);
    PakietPompy->setObjectName(QStringLiteral("PakietPompy"));
    const auto page = [this](const char* name, const QString& caption) {
        auto* tab = new QWidget(PakietPompy);
        tab->setObjectName(QLatin1String(name));
        PakietPompy->addTab(tab, caption);
        return tab;
    };
    TabParametry = page("TabParametry", QStringLiteral("Parametry"));
    TabCharakterystyka = page("TabCharakterystyka", QStringLiteral("Charakterystyka"));
    TabRysunek = page("TabRysunek", QStringLiteral("Rysunek"));
    TabPDF = page("TabPDF", QStringLiteral("Rysunek"));
    TabSilnik = page("TabSilnik", QStringLiteral("Silnik"));
    TabOpis = page("TabOpis", QStringLiteral("Opis"));
    TabRaport = page("TabRaport", QStringLiteral("Raport"));
    TabPrzeliczenia = page("TabPrzeliczenia", QStringLiteral("Przeliczenia"));
    TabCharNaturalna = page("TabCharNaturalna", QStringLiteral("Charakterystyka agragatu"));
    // Both drawing tabs bear the same caption; the PDF one starts hidden.
    SetPageVisible(TabPDF, false);

    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    connect(ZamknijBtn, &QPushButton::clicked, this, &QWidget::close);
    PanelWariantow = new QWidget(this);
    PanelWariantow->setObjectName(QStringLiteral("PanelWariantow"));
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("WarSplitter"));
    splitter->addWidget(PakietPompy);
    splitter->addWidget(PanelWariantow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ZamknijBtn);
    layout->addLayout(buttons);

    Parametry = new TCardParametry(*this, TabParametry);
    Charakterystyka = new TCardCharakterystyka(*this, TabCharakterystyka);
    Silnik = new TCardSilnik(*this, TabSilnik);
    // With motor variants the grid stands for the page "Silnik".
    Warianty = new TCardWarianty(*this, PanelWariantow);
    PanelWariantow->setVisible(Warianty->HasVariants());
    SetPageVisible(TabSilnik, !Warianty->HasVariants());
    Opis = new TCardOpis(*this, TabOpis);
    Rysunek = new TCardRysunek(*this, TabRysunek);
    Raport = new TCardRaport(*this, TabRaport);
    Przeliczenia = new TCardPrzeliczenia(*this, TabPrzeliczenia);
    CharNaturalna = new TCardCharAgregatu(*this, TabCharNaturalna);
    SetupUnitChar();
    Parametry->Layout();
    // Needs the pages of motor, curves and drawings, so it comes after all of them have been
    // created.
    MotorRefresh();
    if (isMemo_)
        for (QWidget* tab : {TabParametry, TabCharakterystyka, TabRysunek, TabSilnik, TabRaport, TabPrzeliczenia})
            SetPageVisible(tab, false);
    // Connected last: adding and hiding tabs above also changes the current tab, and
    // PakietPompyChange would then reach for pages not yet built.
    connect(PakietPompy, &QTabWidget::currentChanged, this, [this] { PakietPompyChange(); });
}

bool TFormPompy::PageVisible(QWidget* page) const { return PakietPompy->isTabVisible(PakietPompy->indexOf(page)); }

void TFormPompy::SetPageVisible(QWidget* page, bool visible)
{
    PakietPompy->setTabVisible(PakietPompy->indexOf(page), visible);
}

void TFormPompy::UpdateTexts() { Parametry->FillKeyLists(); }

void TFormPompy::ShowWorkParams() { Parametry->ShowWorkParams(); }

void TFormPompy::SetupUnitChar() { CharNaturalna->Setup(); }

// These three pages bring their contents up to date when they come to the front; the others need
// nothing here.
void TFormPompy::PakietPompyChange()
{
    QWidget* page = PakietPompy->currentWidget();
    if (page == TabRaport)
        Raport->Show();
    else if (page == TabPrzeliczenia)
        Przeliczenia->PageShown();
    else if (page == TabCharNaturalna)
        CharNaturalna->PageShown();
}

void TFormPompy::MotorRefresh()
{
    if (isMemo_)
        return;
    // The motor's labels go first, since a data sheet built further down copies them.
    Silnik->ShowMotor();
    if (Parametry)
        Parametry->FillNominal();
    Charakterystyka->MotorChanged();
    // Dimensions that follow the motor come with it.
    const QString gId = CardFieldText(DB(), QStringLiteral("A.G_ID"));
    // With another G_ID the drawings do not depend on the motor and stay as loaded.
    if (gId == u"$M" || gId == u"@@M")
        Rysunek->LoadDrawings();
    // Dropped even when its tab is hidden, so that a later showing cannot present the old motor.
    // Show below then builds a new sheet.
    DropReport();
    QWidget* page = PakietPompy ? PakietPompy->currentWidget() : nullptr;
    if (page == TabRaport)
        Raport->Show();
    else if (page == TabPrzeliczenia)
        Przeliczenia->AdjustScales();
    else if (page == TabCharNaturalna)
        CharNaturalna->Compute();
}

void TFormPompy::FlowUnitChanged()
{
    if (isMemo_ || !Parametry)
        return;
    // The data sheet and the report read their flows from these labels:
    // every number in the unit its label names, as the chart's flow axis.
    Parametry->FillNominal();
    Parametry->ShowWorkParams();
    Charakterystyka->ShowFlowUnit();
    DropReport();
    if (PakietPompy && PakietPompy->currentWidget() == TabRaport)
        Raport->Show();
}

// Like FlowUnitChanged, labels before the sheet; the nominal data stays, as it does not depend on
// the duty point.
void TFormPompy::DutyPointChanged()
{
    if (isMemo_ || !Parametry)
        return;
    Parametry->ShowWorkParams();
    Charakterystyka->DutyPointChanged();
    update();
    DropReport();
    if (PakietPompy && PakietPompy->currentWidget() == TabRaport)
        Raport->Show();
}

void TFormPompy::DutyPointChanged(const QList<TPompa*>& pumps)
{
    // The cards first: showing one again may delete widgets of its own.
    QList<QPointer<TFormPompy>> cards;
    // Pumps are compared by address, so a card that made its own pump in TakePump answers to that
    // one and not to the browser's.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* card = qobject_cast<TFormPompy*>(w))
            cards << card;
    for (const QPointer<TFormPompy>& card : cards)
        if (card && pumps.contains(card->Pompa()))
            card->DutyPointChanged();
}

void TFormPompy::DropReport()
{
    if (Raport)
        Raport->Drop();
}

bool TFormPompy::CanPrintActivePage() const
{
    QWidget* page = PakietPompy->currentWidget();
    return page == TabCharakterystyka || page == TabPrzeliczenia || (page == TabRysunek && Rysunek->CanPrint())
        || (page == TabOpis && Opis->CanPrint()) || (page == TabRaport && Raport->CanPrint());
}

// Does not ask CanPrintActivePage itself; a sender of WM_FORMPRINT is expected to have sent
// WM_FORMCANPRINT before. Pages without a branch print nothing.
void TFormPompy::PrintActivePage()
{
    QWidget* page = PakietPompy->currentWidget();
    if (page == TabCharakterystyka)
        Charakterystyka->Print();
    else if (page == TabPrzeliczenia)
        Przeliczenia->Print();
    else if (page == TabRysunek)
        Rysunek->Print();
    else if (page == TabOpis)
        Opis->Print();
    else if (page == TabRaport)
        Raport->Print();
}

bool TFormPompy::event(QEvent* e)
{
    if (HandleUpdateTexts(e, [this] { UpdateTexts(); }))
        return true;
    if (e->type() == TMessageEvent::TypeOf(WM_FORMCANPRINT)) {
        // The answer travels back inside the event, so the sender must still hold it to read
        // Result.
        static_cast<TMessageEvent*>(e)->Result = CanPrintActivePage() ? 1 : 0;
        return true;
    }
    if (e->type() == TMessageEvent::TypeOf(WM_FORMPRINT)) {
        PrintActivePage();
        return true;
    }
    if (e->type() == TMessageEvent::TypeOf(WM_UNITSCHANGED)) {
        FlowUnitChanged();
        return true;
    }
    return QWidget::event(e);
}

void TFormPompy::closeEvent(QCloseEvent* e)
{
    // The sheet goes as soon as the window closes; the destructor drops it too, for a card deleted
    // without closing, as when its owner is destroyed.
    DropReport();
    QWidget::closeEvent(e);
}
