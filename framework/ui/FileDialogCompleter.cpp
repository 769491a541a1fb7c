/*
 * When the dialog finishes, accepted or not, hides the pop-up of each completer found among its
 * children.
 */
#include "FileDialogCompleter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

void CloseCompleterWithDialog(QFileDialog* dialog)
{
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            completer->popup()->hide();
    });
}
