#include "ArmDBFrm.h"

#include "databases/DBArm.h"
#include "DbgEx.h"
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
}

TArmDBForm::~TArmDBForm() { Grid->SetDataSource(nullptr); }

TTable* TArmDBForm::TableA() const { return db_ ? db_->GetA() : nullptr; }

void TArmDBForm::SetProducent(TProducent* producent)
{
    Grid->SetDataSource(nullptr);
    db_.reset();
    producent_ = producent;
    db_ = std::make_unique<TDBArmatura>(nullptr, producent);
    Grid->SetDataSource(db_->GetASource());
}

void TArmDBForm::SetFieldVisibility()
{
    TTable* a = TableA();
    if (!a)
        return;
    static const QStringList shown{"ELEMENT", "SREDNICA", "W_OPORU", "CENA", "MASA"};
    for (int i = 0; i < a->FieldCount(); ++i)
        a->Fields(i)->SetVisible(shown.contains(a->Fields(i)->FieldName().toUpper()));
    Grid->GridModel()->Reload();   // its columns are the visible fields
}
