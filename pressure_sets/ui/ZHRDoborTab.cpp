/*
 * Runs the pump search of the form's task from a button and shows the results in a view created on
 * the first permitted search and kept for later ones.
 */
#include "ZHRDoborTab.h"

#include "search/PmpZnalFrm.h"
#include "ZHRZad.h"
#include "ZHRZadForm.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TZHRDoborTab::TZHRDoborTab(TZHRZadForm* form) : QWidget(form), form_(form)
{
    SzukajBtn = new QPushButton(QStringLiteral("Szukaj"), this);
    connect(SzukajBtn, &QPushButton::clicked, this, &TZHRDoborTab::Szukaj);
    DockPanel = new QWidget(this);
    auto* dock = new QVBoxLayout(DockPanel);
    dock->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SzukajBtn, 0, Qt::AlignLeft);
    layout->addWidget(DockPanel, 1);
}

void TZHRDoborTab::Szukaj()
{
    TZHRZad* task = form_->Task();
    if (!task || !form_->MaySearch())
        return;
    if (!Znalezione) {
        Znalezione = TPompyZnalezFrm::CreateInPanel(DockPanel);
        Znalezione->SetZadanie(task);
    }
    // Each call handles pending events, so the window can repaint and user actions can run before
    // the search returns.
    task->Feedback.ProcessEvents = [](TZadSzukPomp*) { QCoreApplication::processEvents(); };
    task->Feedback.ShowError = [this](const QString& text) {
        QMessageBox::warning(this, QStringLiteral("UWAGA"), text);
    };
    Znalezione->AktualTimer->start();
    Znalezione->show();
    task->Prepare();
    Znalezione->RefreshView();
    task->Search();
    // Events handled meanwhile may have destroyed the view; the QPointer then reads null.
    if (Znalezione)
        Znalezione->RefreshView();
}

void TZHRDoborTab::Refresh()
{
    // Until a first search has created the view there is nothing to refresh.
    if (Znalezione)
        Znalezione->RefreshView();
}
