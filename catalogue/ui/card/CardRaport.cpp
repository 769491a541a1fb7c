/*
 * Shows the pump's report in a panel of the card, building it when first needed. Show creates the
 * report and embeds its preview, and later calls only refresh the page information until Drop
 * deletes both. The QPointers turn null on deletion and so tell whether a report exists.
 */
#include "card/CardRaport.h"

#include "card/FormPompy.h"
#include "card/RaportPompyU.h"
#include "card/RapPompySedvU.h"
#include "makers/Producent.h"
#include "PodgladRaportU.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

#include <QScopedValueRollback>
#include <QVBoxLayout>

TCardRaport::TCardRaport(TFormPompy& card, QWidget* page) : QObject(page), card_(card)
{
    PanelDoWst = new QWidget(page);
    PanelDoWst->setObjectName(QStringLiteral("PanelDoWst"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelDoWst);
}

TCardRaport::~TCardRaport() { Drop(); }

TRaportPusty* TCardRaport::Report() const { return report_; }
TPodgladRaport* TCardRaport::Preview() const { return preview_; }

TRaportPusty* TCardRaport::CreateReport()
{
    // Without a pump or a maker the ordinary report is built.
    const TProducent* maker = card_.Pompa() ? card_.Pompa()->Producent() : nullptr;
    TRaportPusty* report = nullptr;
    if (maker && maker->GetIdent().compare(QLatin1String("SEDRN"), Qt::CaseInsensitive) == 0)
        report = new TRaportPompySedrn(&card_);
    else
        report = new TRaportPompy(&card_);
    report->SetReportTitle(Format("Pompa: %s", card_.PumpName()));
    return report;
}

void TCardRaport::Show()
{
    if (!report_) {
        report_ = CreateReport();
        dropping_ = false;
        TPodgladRaport* preview = nullptr;
        EmbedRaportPreview(&card_, report_, PanelDoWst, preview);
        preview_ = preview;
    }
    if (preview_)
        preview_->UpdatePageInfo();
}

void TCardRaport::Drop()
{
    if (!report_ || dropping_)
        return;
    // While this is set, a Drop called from within ClosePreview returns at once; the guard
    // restores the flag on leaving.
    QScopedValueRollback guard(dropping_, true);
    if (preview_) {
        preview_->ClosePreview();
        // If closing already destroyed the preview, the pointer is null and the delete does
        // nothing.
        delete preview_;
    }
    delete report_;
}

void TCardRaport::Print()
{
    if (report_)
        report_->Print();
}
