/*
 * Lets the user edit the four tolerance factors and hands them over only as a whole. The caller
 * writes the factors in, calls ClearModified, runs the dialog, asks IsModified and then reads the
 * factors back. OK first takes the number still being typed, then has CheckToleranceOrder look at
 * the limits, and a failure of either keeps the dialog open. The edits themselves hold the values,
 * so the setters must be called again before the next use, or a cancelled entry would still stand
 * there.
 */
#include "filters/FiltOptForm.h"

#include "DialogBorder.h"
#include "EditN.h"
#include "NumberEdit.h"
#include "search/ZakWyszF.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TEditN* FactorEdit(QWidget* parent, const char* name)
{
    auto* edit = new TEditN(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetEditType(TEditN::etFloat);
    edit->SetFloatFormat(TEditN::ffFixed);
    edit->SetDigits(3);
    // Wide enough for any factor the dialog is meant for, "10,000" included.
    edit->setFixedWidth(EditWidthFor(edit, QStringLiteral("00,000")));
    return edit;
}

} // namespace

TFiltOptForm::TFiltOptForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Opcje"));
    SetDialogBorder(this);
    auto* group = new QGroupBox(QStringLiteral("Tolerancja"), this);
    auto* g = new QGridLayout(group);
    edQMin = FactorEdit(group, "edQMin");
    edQMax = FactorEdit(group, "edQMax");
    edHMin = FactorEdit(group, "edHMin");
    edHMax = FactorEdit(group, "edHMax");
    AddToleranceRows(g, edQMin, edQMax, edHMin, edHMax);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OKBtn"));
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    // Enter can press OK while the focus is still in an edit, so the focused one has to take its
    // text before the order check reads the four values.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // A value being typed is taken; a refused one keeps the dialog.
        if (auto* edit = qobject_cast<TEditN*>(focusWidget()); edit && !edit->DoAccept())
            return;
        if (CheckToleranceOrder(this, edQMin, edQMax, edHMin, edHMax))
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* v = new QVBoxLayout(this);
    v->addWidget(group);
    v->addWidget(buttons);
}

bool TFiltOptForm::Execute() { return exec() == QDialog::Accepted; }

double TFiltOptForm::GetQMin() const { return edQMin->Value(); }
double TFiltOptForm::GetQMax() const { return edQMax->Value(); }
double TFiltOptForm::GetHMin() const { return edHMin->Value(); }
double TFiltOptForm::GetHMax() const { return edHMax->Value(); }
void TFiltOptForm::SetQMin(double value) { edQMin->SetValue(value); }
void TFiltOptForm::SetQMax(double value) { edQMax->SetValue(value); }
void TFiltOptForm::SetHMin(double value) { edHMin->SetValue(value); }
void TFiltOptForm::SetHMax(double value) { edHMax->SetValue(value); }

void TFiltOptForm::ClearModified()
{
    // Call this after the setters, so that only what the user enters from then on counts as a
    // change.
    for (TEditN* edit : {edQMin, edQMax, edHMin, edHMax})
        edit->ClearModified();
}

bool TFiltOptForm::IsModified() const
{
    // One changed edit is enough; the former factors are not compared, so this rests on the edits'
    // own flags alone.
    for (TEditN* edit : {edQMin, edQMax, edHMin, edHMax})
        if (edit->Modified())
            return true;
    return false;
}
