/*
 * Shows the stored description of a pump and opens or prints what belongs to it. The description
 * is loaded once, when the page is built, while the link record is looked up again for each use. A
 * click runs from the link record through the expansion of its path variables and the check of the
 * target to the card, which opens the document or reports it as missing. Printing works on the
 * text widget the description was loaded into.
 */
#include "card/CardOpis.h"
#include "QRPrinter.h"

#include "card/CardData.h"
#include "card/FormPompy.h"
#include "databases/DBPompy.h"
#include "Exception.h"
#include "Field.h"
#include "makers/Producent.h"
#include "makers/PumpsBaseInfo.h"
#include "ObjView.h"
#include "PathResolver.h"
#include "pump/Pompa.h"
#include "SysUtils.h"
#include "Table.h"
#include "XanTools.h"
#include "zx_sys.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

TCardOpis::TCardOpis(TFormPompy& card, QWidget* page) : QObject(page), card_(card)
{
    OpisView = new TObjectView(page);
    OpisView->setObjectName(QStringLiteral("OpisView"));
    HTML_Btn = new QPushButton(QStringLiteral("Dodatkowe\ninformacje"), page);
    HTML_Btn->setObjectName(QStringLiteral("HTML_Btn"));
    connect(HTML_Btn, &QPushButton::clicked, this, [this] { HTML_BtnClick(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Opis pompy"), page));
    layout->addWidget(OpisView, 1);
    layout->addWidget(HTML_Btn, 0, Qt::AlignLeft);
    // Both calls work on the widgets created above, so they have to come after them.
    LoadDescription();
    SetupHtmlButton();
}

void TCardOpis::LoadDescription()
{
    TDBPompy* db = card_.DB();
    TTable* t = db ? db->GetT() : nullptr;
    TTable* b = db ? db->GetB() : nullptr;
    if (!t || !b || !t->FindField(QStringLiteral("OPIS")))
        return;
    try {
        // OPIS of the pump's T record is the key into table B. FindKey moves B to the matching
        // record, which is then the one loaded; with no match the view stays as it was.
        if (b->FindKey({t->FieldByName(QStringLiteral("OPIS"))->AsString()}))
            LoadObjectViewFromTable(OpisView, b);
    } catch (const Exception&) {
        OpisView->Clear();   // a damaged description leaves the page empty
    }
}

QString TCardOpis::LinkOfPump() const
{
    TDBPompy* db = card_.DB();
    const TPumpsBaseInfo* info = db ? db->BaseInfo() : nullptr;
    if (!info)
        return {};
    try {
        // The table is opened just for this lookup and belongs to the unique_ptr, so every return
        // and an Exception release it.
        std::unique_ptr<TTable> links(info->OpenTable(QStringLiteral("Links"), nullptr));
        if (!links)
            return {};
        links->Open();
        if (!LocateByIDs(db->GetA(), links.get(), 4))
            return {};
        return links->FieldByName(QStringLiteral("LINK"))->AsString().trimmed();
    } catch (const Exception&) {
        return {};
    }
}

void TCardOpis::SetupHtmlButton()
{
    const QString key = CardDescriptionValue(card_.DB(), QStringLiteral("FILES"), QStringLiteral("Links"));
    // An entry that is empty or ends in a backslash names no file, so the button is hidden
    // altogether. With a proper entry it stays visible, but is enabled only when this pump has a
    // link.
    if (key.isEmpty() || key.endsWith(u'\\')) {
        HTML_Btn->hide();
        return;
    }
    HTML_Btn->setEnabled(!LinkOfPump().isEmpty());
}

QString TCardOpis::LinkTarget(QString& missing) const
{
    const QString link = LinkOfPump();
    // Tells two empty results apart: missing stays empty when the pump has no link, and holds the
    // expanded target when there is a link that may not or cannot be opened. HTML_BtnClick shows
    // its message only in the second case.
    missing.clear();
    if (link.isEmpty())
        return {};
    TDBPompy* db = card_.DB();
    const QString paths = QStringLiteral("PATHS");
    const QString target = ExpandPercentVars(
        link, {QStringLiteral("CD_TARSL"), QStringLiteral("HtmlPath"), QStringLiteral("HtmlPumps")},
        {GetFirstCDRomDrive(), CardDescriptionValue(db, paths, QStringLiteral("HtmlPath")),
         CardDescriptionValue(db, paths, QStringLiteral("HtmlPumps"))});
    const TProducent* maker = card_.Pompa() ? card_.Pompa()->Producent() : nullptr;
    const QString file = maker ? SafeDocumentTarget(target, maker->GetDir()) : QString();
    if (file.isEmpty())
        missing = target;
    return file;
}

void TCardOpis::HTML_BtnClick()
{
    QString missing;
    const QString target = LinkTarget(missing);
    if (!target.isEmpty())
        card_.OpenDocument(target);
    else if (!missing.isEmpty())
        card_.ShowMessage(Format("Nie ma pliku %s.%sBrak płyty CD lub niewłaściwa płyta", missing, QStringLiteral("\n")));
}

bool TCardOpis::CanPrint() const
{
    return (OpisView->ContentKind() == TObjectView::ckRichText && OpisView->RichEdit())
        || (OpisView->ContentKind() == TObjectView::ckText && OpisView->Memo());
}

void TCardOpis::Print()
{
    // Checked before the print job is created, so a picture or an empty page starts no job. It
    // also guarantees that the widget used below exists and that anything but rich text is plain
    // text.
    if (!CanPrint())
        return;
    const TQRPrintJob job(QStringLiteral("Wydruk opisu"));
    if (OpisView->ContentKind() == TObjectView::ckRichText)
        OpisView->RichEdit()->print(&job.Printer());
    else
        OpisView->Memo()->print(&job.Printer());
}
