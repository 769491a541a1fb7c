/*
 * Shows a yes/no warning and remembers, under its text, the cause values last accepted, so an
 * equal list passes without a box.
 */
#include "LeavingQuestions.h"

#include <QMessageBox>

bool TLeavingQuestions::Ask(QWidget* parent, const QString& text, const QList<double>& causes)
{
    const auto passed = passed_.constFind(text);
    if (passed != passed_.cend() && *passed == causes)
        return true;
    const bool go = QMessageBox::warning(parent, QStringLiteral("UWAGA"), text + QStringLiteral("\rKontynuować?"),
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    // A refusal stores nothing, so the same data ask again next time.
    if (go)
        passed_.insert(text, causes);
    return go;
}
