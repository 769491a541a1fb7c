/*
 * Shows the task's report preview in a panel, or a picture with a red notice while no pump is
 * selected. Show creates the report and embeds its preview, and returns early while a report
 * exists, so changed data needs ClearRaport before the next Show.
 */
#include "HalvReportTab.h"

#include "HalvResultsTab.h"
#include "HalvStartsTab.h"
#include "HalvTankTab.h"
#include "PodgladRaportU.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvRapU.h"
#include "PPS_HalvZad.h"
#include "StationUiRoutines.h"

#include <QLabel>
#include <QVBoxLayout>

THalvReportTab::THalvReportTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QVBoxLayout(page);
    PanelDoWst = new QWidget(page);
    PanelDoWst->setObjectName(QStringLiteral("PanelDoWst"));
    auto* panel = new QVBoxLayout(PanelDoWst);
    Image_brak_pompy_1 = new QLabel(PanelDoWst);
    Image_brak_pompy_1->setFixedSize(300, 300);
    Image_brak_pompy_1->setScaledContents(true);
    LoadProducerImage(Image_brak_pompy_1, QStringLiteral("Nie_wybrano_pompy.jpg"), QStringLiteral("HALV"));
    panel->addWidget(Image_brak_pompy_1, 0, Qt::AlignCenter);
    labRapNieWybranoPompy = new QLabel(PanelDoWst);
    labRapNieWybranoPompy->setAlignment(Qt::AlignCenter);
    labRapNieWybranoPompy->setStyleSheet(QStringLiteral("color: red; font: 29px Arial;"));
    labRapNieWybranoPompy->hide();
    panel->addWidget(labRapNieWybranoPompy);
    layout->addWidget(PanelDoWst);
}

void THalvReportTab::Show()
{
    if (!form_->HasLiveTask())
        return;
    TPPS_HalvZad* z = form_->GetHalvZad();
    if (!z->GetSelectedPompa()) {
        labRapNieWybranoPompy->setText(QStringLiteral("Nie wybrano pompy"));
        labRapNieWybranoPompy->show();
        Image_brak_pompy_1->show();
        // A report made for an earlier selection must not stay beside the notice.
        ClearRaport();
        return;
    }
    labRapNieWybranoPompy->hide();
    if (raport_)
        return;
    Image_brak_pompy_1->hide(); // the preview takes the panel
    z->BuildTankDrawing();
    raport_ = new TPPS_HalvRap(*z, form_, form_, Host());
    // Receives the preview from EmbedRaportPreview; podglad_ keeps it for ClearRaport to close.
    TPodgladRaport* podglad = nullptr;
    EmbedRaportPreview(form_, raport_, PanelDoWst, podglad);
    podglad_ = podglad;
}

void THalvReportTab::ClearRaport()
{
    if (!raport_ || clearing_)
        return;
    // Turns a nested call, made while the preview is closing, into a no-op, so nothing is deleted
    // twice. The preview goes before the report it displays.
    clearing_ = true;
    if (podglad_) {
        podglad_->ClosePreview();
        delete podglad_;
    }
    delete raport_;
    clearing_ = false;
}

StationReport::TReportHost THalvReportTab::Host() const
{
    TPPS_HalvForm* form = form_;
    // The callback captures the form, not this tab, and brings the starts chart and the tank page
    // up to date when it is called.
    return form->Wyniki->ReportHost([form] {
        form->LiczbaWlaczen->UpdateStartsChart();
        form->Zbiornik->Show();
    });
}
