/*
 * Shows a maker's replacement table as a one-column grid and turns a double click on a row into a
 * filtered pump browser. SetProducent has to come first, since it points Table at the maker's file
 * and opens it. ShowReplacingPumps then takes the names from POMPY of the current row and filters
 * the browser's own table by them. The browser is made on first use and kept for later rows.
 */
#include "replacements/ZamienBrwFrmU.h"

#include "MdiContents.h"
#include "DataSource.h"
#include "DbgEx.h"
#include "Field.h"
#include "makers/PumpZamienBInfo.h"
#include "PompPrzeglForm.h"
#include "Table.h"
#include "Zx_DB.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

void ShowBesideMdi(QWidget* sibling, QWidget* form)
{
    QWidget* frame = form;
    QSize client = sibling->window()->size();
    auto* sub = MdiFrameOf(sibling);
    if (sub && sub->mdiArea()) {
        client = sub->mdiArea()->viewport()->size();
        frame = AddMdiChild(sub->mdiArea(), form);
        QObject::connect(form, &QObject::destroyed, frame, &QObject::deleteLater);
    }
    // An area of 1000 by 700 gives a frame of 994 by 610; a small area still gets at least 200 by
    // 150.
    frame->setGeometry(3, 22, qMax(200, client.width() - 6), qMax(150, client.height() - 90));
    form->show();
    frame->show();
}

TZamienBrwForm::TZamienBrwForm(QWidget* parent) : TVuxForm(parent), components_(std::make_unique<TComponent>())
{
    setObjectName(QStringLiteral("ZamienBrwForm"));
    setWindowTitle(QStringLiteral("Zamienniki"));
    Table = new TTable(components_.get());
    DataSource = new TDataSource(components_.get());
    DataSource->SetDataSet(Table);
    Grid = new TDBGridEx(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGridColumn nazwa;
    nazwa.FieldName = QStringLiteral("NAZWA");
    nazwa.Title = QStringLiteral("Nazwa");
    nazwa.Width = 240;
    Grid->SetColumns({nazwa});
    Grid->SetDataSource(DataSource);
    Grid->OnDblClick = [this](QObject*) { ShowReplacingPumps(); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Grid);
}

TPompPrzeglForm* TZamienBrwForm::Browser() const { return browser_; }

TZamienBrwForm::~TZamienBrwForm()
{
    // Members are destroyed before child widgets, so components_ takes DataSource and Table away
    // while Grid still exists; the grid has to let go of them first.
    Grid->SetDataSource(nullptr);
    delete browser_;
}

void TZamienBrwForm::FormClose(QObject*, TCloseAction& action)
{
    action = caFree;
}

void TZamienBrwForm::SetProducent(TProducent* producent)
{
    // The same maker keeps its open table, but one that gave no info is tried again.
    if (producent == producent_ && info_)
        return;
    producent_ = producent;
    Table->Close();
    info_ = CreateZamienInfo(producent);
    if (!info_)
        return;
    SetTablePath(info_->GetFilePath(QStringLiteral("A")), Table);
    Table->Open();
}

TPompPrzeglForm* TZamienBrwForm::CreateBrowser()
{
    auto* browser = new TPompPrzeglForm;
    browser->ShowTitledColumns();
    ShowBesideMdi(this, browser);
    return browser;
}

void TZamienBrwForm::ShowReplacingPumps()
{
    TField* pompy = Table->Active() ? Table->FindField(QStringLiteral("POMPY")) : nullptr;
    names_ = pompy && !Table->IsEmpty() ? ReplacingPumpNames(Table->GetFieldString(*pompy)) : QStringList();
    if (names_.isEmpty())
        return;
    if (!browser_)
        browser_ = CreateBrowser();
    browser_->SetProducent(producent_);
    TDataSet* a = browser_->TableA();
    if (!a)
        return;
    a->Close();
    // The predicate holds its own copy of the names, so a later change of names_ does not alter a
    // filter already set.
    a->SetFilterPredicate([names = names_](TDataSet& row) {
        TField* name = row.FindField(QStringLiteral("NAZWA"));
        return name && names.contains(row.GetFieldString(*name).trimmed());
    });
    a->SetFiltered(true);
    a->Open();
    browser_->show();
}
