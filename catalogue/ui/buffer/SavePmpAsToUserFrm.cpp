/*
 * Modal dialog with a single text field for a pump's name. The caller can preset the name with
 * SetName(), runs Execute() and then reads GetName(), which returns the text as typed, spaces
 * included; an empty name is left to the caller.
 */
#include "buffer/SavePmpAsToUserFrm.h"

#include "DialogBorder.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSavePmpAsToUserFrm::TSavePmpAsToUserFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SavePmpAsToUserFrm"));
    setWindowTitle(QStringLiteral("Zapisz pompe pod nazwą"));
    SetDialogBorder(this);
    PompNameEdit = new QLineEdit(this);
    PompNameEdit->setObjectName(QStringLiteral("PompNameEdit"));
    auto* label = new QLabel(QStringLiteral("&Nazwa pompy:"), this);
    // The buddy lets Alt+N, from the & in the caption, move the focus to the field.
    label->setBuddy(PompNameEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(PompNameEdit);
    layout->addStretch(1);
    layout->addWidget(buttons);
    resize(349, 129);
}

bool TSavePmpAsToUserFrm::Execute()
{
    // Esc and the window's close button reject the dialog, so they return false like Cancel.
    return exec() == QDialog::Accepted;
}

QString TSavePmpAsToUserFrm::GetName() const
{
    return PompNameEdit->text();
}

void TSavePmpAsToUserFrm::SetName(const QString& name)
{
    PompNameEdit->setText(name);
}
