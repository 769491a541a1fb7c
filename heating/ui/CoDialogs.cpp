/*
 * Two helpers for dialogs: a bitmap loader that turns a failed lookup into a null image, and a
 * button row wired straight to the dialog's accept and reject.
 */
#include "CoDialogs.h"

#include "PathResolver.h"
#include "Settings.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QImage LoadProgramBmp(const QString& fileName)
{
    QImage image;
    // An Exception from the path lookup ends here, so callers test isNull() and need no handler.
    try {
        image.load(ResolvePath(ProgramDir, QStringLiteral("BMP\\") + fileName));
    } catch (const Exception&) {
    }
    return image;
}

void AddOkAnuluj(QDialog* dialog, QBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}
