/*
 * Lets the user pick an entry of a maker's outline tree and lists the matching rows of its
 * replacement table in a second window. SetProducent builds outline_ and copies it into the tree;
 * ShowReplacements turns the selected item back into an outline index, derives keys from it and
 * sets them as a row filter on the list window's table. The list window is made on first use and
 * reused, and its QPointer turns null when that window is deleted.
 */
#include "replacements/ZamienStrFrm.h"

#include "makers/Producent.h"
#include "makers/PumpZamienBInfo.h"
#include "OutlineTree.h"
#include "OutlineView.h"
#include "replacements/ZamienBrwFrmU.h"
#include "Table.h"
#include "UpdateTextsMsg.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TZamienStructForm::TZamienStructForm(QWidget* parent) : TVuxForm(parent)
{
    setObjectName(QStringLiteral("ZamienStructForm"));
    setWindowTitle(QStringLiteral("Struktura produkcji pomp"));
    ProducentLab = new QLabel(this);
    ProducentLab->setObjectName(QStringLiteral("ProducentLab"));
    Outline1 = new TOutlineView(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setHeaderHidden(true);
    Outline1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    CancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    WyswButton = new QPushButton(QStringLiteral("Wyświetl"), this);
    WyswButton->setObjectName(QStringLiteral("WyswButton"));
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(WyswButton, &QPushButton::clicked, this, &TZamienStructForm::ShowReplacements);
    // Only an entry without children starts the listing; it goes through the button, so both ways
    // run the same code.
    connect(Outline1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->childCount() == 0)
            WyswButton->click();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(WyswButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProducentLab);
    layout->addWidget(Outline1, 1);
    layout->addLayout(buttons);
    resize(420, 460);
    UpdateTexts();
}

TZamienBrwForm* TZamienStructForm::ListForm() const { return list_; }

TZamienStructForm::~TZamienStructForm()
{
    delete list_;
}

bool TZamienStructForm::event(QEvent* e)
{
    if (HandleUpdateTexts(e, [this] { UpdateTexts(); }))
        return true;
    return TVuxForm::event(e);
}

void TZamienStructForm::FormClose(QObject*, TCloseAction& action)
{
    action = caFree;
}

void TZamienStructForm::SetProducent(TProducent* producent)
{
    producent_ = producent;
    dir_ = producent ? producent->GetDir() : QString();
    ident_ = producent ? producent->GetIdent().left(10) : QString();
    outline_.Clear();
    info_ = CreateZamienInfo(producent);
    // With no info outline_ stays empty, and the fill below then clears the previous maker's
    // entries from the tree.
    if (info_)
        info_->FillOutline(outline_);
    FillOutlineTree(Outline1, outline_);
    ProducentLab->setText(producent ? producent->GetShortName() : QString());
}

void TZamienStructForm::ShowReplacements()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int line = OutlineIndexOf(Outline1->currentItem());
    if (!list_) {
        list_ = new TZamienBrwForm;
        ShowBesideMdi(this, list_);
    }
    list_->SetProducent(producent_);
    // SetProducent may leave the table open, with the filter of the last listing when the maker is
    // the same. It is closed here so that the new filter is in place before the rows are read.
    list_->Table->Close();
    keys_ = line ? ZamienKeys(outline_, line) : QStringList();
    // A row whose test throws is left out, so one bad row does not end the listing.
    list_->Table->SetFilterPredicate([keys = keys_](TDataSet& row) {
        try {
            return ZamienRowMatches(row, keys);
        } catch (const std::exception&) {
            return false;
        }
    });
    list_->Table->SetFiltered(true);
    if (!list_->Table->TableName().isEmpty())
        list_->Table->Open();
    list_->show();
    // Override cursors stack, so this has to match the call at the top; a return added in between
    // would leave the wait cursor on.
    QGuiApplication::restoreOverrideCursor();
}
