/*
 * Shows table A of a TDBArmatura in a grid and opens an editor on the current element.
 * SetProducent replaces the accessor, and SetFieldVisibility then picks the columns. The grid and
 * the editor both depend on db_, so they are released before it.
 */
#include "ArmDBFrm.h"

#include "databases/DBArm.h"
#include "DbgEx.h"
#include "pipeline/ArmElFrm.h"
#include "Table.h"

#include <QVBoxLayout>

TArmDBForm::TArmDBForm(QWidget* parent) : TVuxForm(parent)
{
    setWindowTitle(QStringLiteral("Armatura"));
    Grid = new TDBGridEx(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->SetFitColumns(0); // the element names take what the other columns leave
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Grid);
    Grid->OnDblClick = [this](QObject*) { GridDblClick(); };
}

TArmDBForm::~TArmDBForm()
{
    delete editor_.data(); // its element holds a copy of this window's accessor
    Grid->SetDataSource(nullptr);
}

TTable* TArmDBForm::TableA() const { return db_ ? db_->GetA() : nullptr; }

void TArmDBForm::SetProducent(TProducent* producent)
{
    // The grid's source comes from the old accessor, so it is detached before that accessor is
    // destroyed.
    Grid->SetDataSource(nullptr);
    db_.reset();
    producent_ = producent;
    db_ = std::make_unique<TDBArmatura>(nullptr, producent);
    Grid->SetDataSource(db_->GetASource());
}

void TArmDBForm::SetFieldVisibility()
{
    TTable* a = TableA();
    // Before the first SetProducent there is no table, and the call does nothing.
    if (!a)
        return;
    static const QStringList shown{"ELEMENT", "SREDNICA", "W_OPORU", "CENA", "MASA"};
    for (int i = 0; i < a->FieldCount(); ++i)
        a->Fields(i)->SetVisible(shown.contains(a->Fields(i)->FieldName().toUpper()));
    Grid->GridModel()->Reload();   // its columns are the visible fields
}

TArmElemForm* TArmDBForm::ElementEditor() const
{
    return editor_;
}

void TArmDBForm::GridDblClick()
{
    TTable* a = TableA();
    try {
        // The tests run left to right, so the field is read only from an open table with a record.
        if (a && a->Active() && !a->IsEmpty() && a->FieldByName(QStringLiteral("At1"))->AsString().trimmed() == u"E")
            ShowElementEditor();
    } catch (const EDatabaseError&) {
        // a table without At1 has no elements to open
    }
}

void TArmDBForm::ShowElementEditor()
{
    // One editor at a time: the previous one goes first, and deleting a null pointer is harmless.
    delete editor_.data();
    savedState_ = Frame()->windowState();
    auto* editor = new TArmElemForm(this);
    editor->setWindowFlag(Qt::Window);
    // Closing deletes the editor, after which editor_ reads as null.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->LoadCurrentElem(db_.get());
    connect(editor, &QDialog::finished, this, [this] { Frame()->setWindowState(savedState_); });
    editor_ = editor;
    editor->show();
}
