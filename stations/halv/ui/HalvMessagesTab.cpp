/*
 * Fills a read-only text box with the messages the task's data check leaves in Komunikat, and puts
 * Yes/No questions in a warning box.
 */
#include "HalvMessagesTab.h"

#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

THalvMessagesTab::THalvMessagesTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QVBoxLayout(page);
    Memo = new QPlainTextEdit(page);
    Memo->setObjectName(QStringLiteral("MemoKomunikaty"));
    Memo->setReadOnly(true);
    layout->addWidget(Memo);
}

void THalvMessagesTab::Refresh()
{
    if (!form_->HasLiveTask())
        return;
    TPPS_HalvZad* z = form_->GetHalvZad();
    z->CheckData(false);
    Memo->setPlainText(QString(z->Komunikat).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

bool THalvMessagesTab::Ask(const QString& title, const QString& text)
{
    // Carriage returns become line feeds so the box breaks the lines; leaving it without Yes gives
    // false.
    return QMessageBox::warning(form_, title, QString(text).replace(u'\r', u'\n'), QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}
