/*
 * Provides the frame of an options dialog: an empty tab widget, Pages, which derived forms fill,
 * above the OK, cancel and help buttons. OK and cancel only close the dialog with their result;
 * applying the values is left to others.
 */
#include "ZadOptionsForm.h"

#include "HelpContext.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TZadOptionsForm::TZadOptionsForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Opcje zadania"));
    auto* layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    layout->addWidget(Pages, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QStringLiteral("&Pomoc"), QDialogButtonBox::HelpRole);
    // F1 presses the button, so key and click share one handler.
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // The dialog has no context of its own: it asks its window's.
    connect(help, &QPushButton::clicked, this, [this] { AskApplicationHelp(this); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
