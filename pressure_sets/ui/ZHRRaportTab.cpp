#include "ZHRRaportTab.h"

#include "PodgladRaportU.h"
#include "RaportZHR.h"
#include "ZHRZad.h"
#include "ZHRZadForm.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TZHRRaportTab::TZHRRaportTab(TZHRZadForm* form) : QWidget(form), form_(form)
{
    PdfBtn = new QPushButton(QStringLiteral("Zapisz PDF"), this);
    connect(PdfBtn, &QPushButton::clicked, this, &TZHRRaportTab::AskPdf);
    Panel = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PdfBtn, 0, Qt::AlignLeft);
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

void TZHRRaportTab::Clear()
{
    delete podglad_;
    delete raport_;
}

void TZHRRaportTab::SavePdf(const QString& fileName)
{
    if (!raport_)
        Show();
    if (raport_)
        raport_->ExportToPdf(fileName);
}

void TZHRRaportTab::AskPdf()
{
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz raport"), QString(),
                                                      QStringLiteral("Pliki PDF (*.pdf)"));
    if (!file.isEmpty())
        SavePdf(file);
}
