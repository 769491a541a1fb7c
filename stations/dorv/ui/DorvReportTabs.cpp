/*
 * Builds the two report tabs and fills them on demand. Show is the entry: with no task it does
 * nothing, with no pump it drops the reports and shows the notice, otherwise it has BuildReports
 * make both reports and their previews once and reuses them until ClearRaport. The reports and
 * previews sit in QPointers, so a deleted one reads as null, and raport_ alone tells whether the
 * pair exists.
 */
#include "DorvReportTabs.h"

#include "DorvResultsTab.h"
#include "DorvStartsTab.h"
#include "DorvTankTab.h"
#include "PodgladRaportU.h"
#include "PPS_DorvRap2U.h"
#include "PPS_DorvZad.h"
#include "QRPreview.h"
#include "RaportDorventU.h"
#include "StationUiRoutines.h"
#include "WQ_Dane.h"

#include <QLabel>
#include <QVBoxLayout>

TDorvReportTabs::TDorvReportTabs(TDaneDorvent* form) : QObject(form), form_(form)
{
    TabRaport = MakeTab(PanelDoWst, Image_brak_pompy_1);
    TabRap2 = MakeTab(panRap2, Image_brak_pompy_2);
    PanelDoWst->setObjectName(QStringLiteral("PanelDoWst"));
    panRap2->setObjectName(QStringLiteral("panRap2"));
    labRapNieWybranoPompy = new QLabel(QStringLiteral("Nie wybrano pompy"), PanelDoWst);
    labRapNieWybranoPompy->setAlignment(Qt::AlignCenter);
    labRapNieWybranoPompy->setStyleSheet(QStringLiteral("color: red; font: bold 24px Arial;"));
    labRapNieWybranoPompy->hide();
    // The cast holds because MakeTab gives each panel a QVBoxLayout; index 0 puts the notice above
    // the picture.
    static_cast<QVBoxLayout*>(PanelDoWst->layout())->insertWidget(0, labRapNieWybranoPompy);
}

TRaportDorvent* TDorvReportTabs::Raport() const { return raport_; }
TPPS_DorvRap2* TDorvReportTabs::Raport2() const { return raport2_; }
TPodgladRaport* TDorvReportTabs::Podglad() const { return podglad_; }
TPodgladRaport* TDorvReportTabs::Podglad2() const { return podglad2_; }

// Hands the panel and the picture back through its reference parameters, so the constructor can
// fill the members of either tab with one call.
QWidget* TDorvReportTabs::MakeTab(QWidget*& panel, QLabel*& picture)
{
    auto* tab = new QWidget(form_);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    panel = new QWidget(tab);
    layout->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    picture = new QLabel(panel);
    picture->setFixedSize(300, 300);
    picture->setScaledContents(true);
    LoadProducerImage(picture, QStringLiteral("Nie_wybrano_pompy.jpg"), QStringLiteral("DORVN"));
    inner->addWidget(picture, 1, Qt::AlignCenter);
    return tab;
}

void TDorvReportTabs::Show()
{
    TPPS_DorvZad* task = form_->Task();
    if (!task)
        return;
    if (!task->GetSelectedPompa()) {
        labRapNieWybranoPompy->show();
        ClearRaport();
        return;
    }
    labRapNieWybranoPompy->hide();
    // Reports already built are kept, so ClearRaport has to run before a new pair can be made.
    if (!raport_)
        BuildReports();
    // A preview built on the hidden tab fits the page width once it is shown.
    for (TPodgladRaport* preview : {Podglad(), Podglad2()})
        if (preview && preview->isVisible()) {
            preview->QRPreview1->ZoomToWidth();
            preview->UpdatePageInfo();
        }
}

void TDorvReportTabs::BuildReports()
{
    TPPS_DorvZad* task = form_->Task();
    task->BuildTankDrawing();
    const TDorvReportHost host = form_->ResultsTab->ReportHost([this] {
        form_->StartsTab->UpdateStartsChart();
        form_->TankTab->Show();
    });
    raport_ = new TRaportDorvent(form_, host);
    raport_->SetZadanie(task);
    Image_brak_pompy_1->hide();
    Image_brak_pompy_2->hide();
    TPodgladRaport* podglad = nullptr;
    // A plain pointer takes each preview from the call, as a QPointer member cannot bind to a raw
    // pointer reference; it is copied out before the second call reuses it.
    EmbedRaportPreview(form_, raport_, PanelDoWst, podglad);
    podglad_ = podglad;
    raport2_ = new TPPS_DorvRap2(form_, host);
    raport2_->SetZadanie(task);
    EmbedRaportPreview(form_, raport2_, panRap2, podglad);
    podglad2_ = podglad;
    clearing_ = false;
}

void TDorvReportTabs::ClearRaport()
{
    if (!raport_ || clearing_)
        return;
    // A nested call made while the deletions run returns at the test above, so nothing is deleted
    // twice.
    clearing_ = true;
    for (QPointer<TPodgladRaport>* preview : {&podglad_, &podglad2_})
        if (*preview) {
            (*preview)->ClosePreview();
            // The pointer is read again after ClosePreview: had closing destroyed the preview,
            // this would delete null, which does nothing.
            delete preview->data();
        }
    delete raport_.data();
    delete raport2_.data();
    Image_brak_pompy_1->show();
    Image_brak_pompy_2->show();
    clearing_ = false;
}
