/*
 * Modal form for the name and static head of one pipeline, with a button that opens the pipeline
 * itself. It only holds the fields: RunPipelineDialog in PrzeglCharSkladU.cpp fills them, calls
 * exec and reads them back after OK, so Cancel drops name and head simply because nobody reads
 * them.
 */
#include "overlay/ChsKopEditU.h"

#include "EditN.h"
#include "NumberEdit.h"
#include "pipeline/KopWindowModal.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TPChSklKopEditForm::TPChSklKopEditForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PChSklKopEditForm"));
    setWindowTitle(QStringLiteral("Rurociąg"));
    edNazwa = new QLineEdit(this);
    edNazwa->setObjectName(QStringLiteral("edNazwa"));
    ednHg = new TEditN(this);
    ednHg->setObjectName(QStringLiteral("ednHg"));
    ednHg->setToolTip(QStringLiteral("Wysokość geometryczna"));
    ednHg->SetEditType(TEditN::etFloat);
    ednHg->SetFloatFormat(TEditN::ffFixed);
    ednHg->SetDigits(2);
    // The range is symmetric about zero, so a negative static head, with the outlet below the
    // inlet, can be entered too.
    SetNumberField(ednHg, {QStringLiteral("Hg [m]"), -FieldRange::kHeight, FieldRange::kHeight});
    bbtnEdycja = new QPushButton(QStringLiteral("Edycja"), this);
    bbtnEdycja->setObjectName(QStringLiteral("bbtnEdycja"));
    connect(bbtnEdycja, &QPushButton::clicked, this, &TPChSklKopEditForm::bbtnEdycjaClick);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Nazwa"), edNazwa);
    layout->addRow(QStringLiteral("Hg"), ednHg);
    layout->addRow(bbtnEdycja);
    layout->addRow(buttons);
}

void TPChSklKopEditForm::bbtnEdycjaClick()
{
    // kop_ stays null until SetKop is called; the button then does nothing.
    if (kop_)
        ShowKopWindowModal(*kop_);
}
