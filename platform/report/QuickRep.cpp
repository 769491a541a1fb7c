/*
 * Runs a report: every way out (preview, print, PDF) first records the pages afresh into the
 * report's one printer object, then has that printer show, print or write them. The bands are
 * looked up among the report's child objects on each call, so there is no separate list to keep in
 * step.
 */
#include "QuickRep.h"

#include "QRBand.h"
#include "QRPageBuilder.h"
#include "QRPrinter.h"

#include <QPointer>

TQuickRep::TQuickRep(QObject* owner) : QObject(owner), printer_(new TQRPrinter(this))
{
    font_.setFamily(QStringLiteral("Arial"));
    font_.setPixelSize(13);
}

TQuickRep::~TQuickRep() = default;

QList<TQRBand*> TQuickRep::Bands() const
{
    QList<TQRBand*> bands;
    for (QObject* child : children())
        if (auto* band = qobject_cast<TQRBand*>(child))
            bands << band;
    return bands;
}

// Repeated before each generation, so a title or OnPreview changed since the last one takes
// effect.
void TQuickRep::PreparePrinter()
{
    printer_->SetMaster(this);
    printer_->SetTitle(title_);
    printer_->OnPreview = OnPreview;
}

void TQuickRep::Generate()
{
    PreparePrinter();
    TQRPageBuilder(*this, *printer_).Run();
}

void TQuickRep::Preview()
{
    Generate();
    printer_->Preview();
}

void TQuickRep::PreviewModal()
{
    Generate();
    printer_->PreviewModal();
}

void TQuickRep::Print()
{
    Generate();
    printer_->Print();
}

bool TQuickRep::PrinterSetup(QWidget* parent)
{
    // The set-up is modal: the report may go while it is open.
    const QPointer<TQuickRep> self(this);
    const bool accepted = printer_->PrinterSetup(parent);
    if (self)
        tag_ = accepted ? 0 : 1;
    return accepted;
}

void TQuickRep::ExportToPdf(const QString& fileName)
{
    Generate();
    printer_->ExportToPdf(fileName);
}
