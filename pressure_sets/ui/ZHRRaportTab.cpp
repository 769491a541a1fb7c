/*
 * Holds the task window's report and its embedded preview, built together when first shown.
 */
#include "ZHRRaportTab.h"

#include "PodgladRaportU.h"
#include "RaportZHR.h"
#include "ZHRZad.h"
#include "ZHRZadForm.h"

#include <QVBoxLayout>

TZHRRaportTab::TZHRRaportTab(TZHRZadForm* form) : QWidget(form), form_(form)
{
    Panel = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel, 1);
}

void TZHRRaportTab::Show()
{
    if (!form_->Task())
        return;
    if (!raport_) {
        raport_ = form_->CreateRaport();
        TPodgladRaport* podglad = nullptr;
        EmbedRaportPreview(form_, raport_, Panel, podglad);
        podglad_ = podglad;
        return;
    }
    raport_->ShowPreview();
}

// Both QPointers turn null on deletion, so a second Clear is harmless and the next Show builds
// afresh.
void TZHRRaportTab::Clear()
{
    delete podglad_;
    delete raport_;
}
