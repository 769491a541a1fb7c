#include "WPmpCharViewer.h"

#include "curvekinds/WPFuncDiag.h"
#include "pump/WieloPompaFuncCharData.h"
#include "DiagFunction.h"
#include "pump/WieloPompa.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>

TWPmpCharViewer::TWPmpCharViewer(QWidget* parent) : TCustomPmpCharViewer(parent), wielo_(new TWieloPompa)
{
    auto* right = static_cast<QBoxLayout*>(static_cast<QHBoxLayout*>(layout())->itemAt(1)->layout());
    auto* counts = new QFormLayout;
    RownEdit = AddEdit(counts, "&Równolegle", &TWPmpCharViewer::RownEditAccept);
    SzerEdit = AddEdit(counts, "&Szeregowo", &TWPmpCharViewer::SzerEditAccept);
    auto* from = new QGroupBox(QStringLiteral("Wyświetlaj od"), this);
    auto* fromLayout = new QFormLayout(from);
    WyswHREdit = AddEdit(fromLayout, "H Równ:", &TWPmpCharViewer::WyswHREditAccept);
    WyswHSEdit = AddEdit(fromLayout, "H Szer:", &TWPmpCharViewer::WyswHSEditAccept);
    WyswPREdit = AddEdit(fromLayout, "P Równ:", &TWPmpCharViewer::WyswPREditAccept);
    WyswPSEdit = AddEdit(fromLayout, "P Szer:", &TWPmpCharViewer::WyswPSEditAccept);
    WyswNPSHREdit = AddEdit(fromLayout, "NPSH Równ:", &TWPmpCharViewer::WyswNPSHREditAccept);
    WyswETAREdit = AddEdit(fromLayout, "ETA Równ:", &TWPmpCharViewer::WyswETAREditAccept);
    right->insertLayout(1, counts);
    right->insertWidget(2, from);
}

TWPmpCharViewer::~TWPmpCharViewer()
{
    ReleasePompa();
    delete wielo_;
}

QLineEdit* TWPmpCharViewer::AddEdit(QLayout* layout, const char* caption, bool (TWPmpCharViewer::*accept)(int))
{
    auto* edit = new QLineEdit(QStringLiteral("1"), this);
    edit->setValidator(new QIntValidator(edit));
    edit->setMaximumWidth(50);
    static_cast<QFormLayout*>(layout)->addRow(QString::fromUtf8(caption), edit);
    // A refused value goes back to the one in force.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, accept] {
        const QString before = edit->property("accepted").toString();
        if ((this->*accept)(edit->text().toInt()))
            edit->setProperty("accepted", edit->text());
        else
            edit->setText(before.isEmpty() ? QStringLiteral("1") : before);
    });
    return edit;
}

void TWPmpCharViewer::LoadCurves()
{
    wielo_->SetPompa(Pompa());
    hDrawer_ = pDrawer_ = npshDrawer_ = etaDrawer_ = nullptr;
    if (!TakePompa())
        return;
    BindCurves(wielo_->GetWPCharData());
    hDrawer_ = qobject_cast<TWPFuncDiag*>(HDiagFun->Drawer());
    pDrawer_ = qobject_cast<TWPFuncDiag*>(PDiagFun->Drawer());
    npshDrawer_ = qobject_cast<TWPFuncDiag*>(NPSHDiagFun->Drawer());
    etaDrawer_ = qobject_cast<TWPFuncDiag*>(EtaDiagFun->Drawer());
}

void TWPmpCharViewer::UpdateRanges()
{
    TPompCharData* data = CharData();
    if (!data)
        return;
    for (TDiagram* d : {HDiag, PDiag, NPSHDiag, EtaDiag})
        d->AdjustMaxXR(data->GetQMax());
    HDiagFun->AdjustMaxYR(data->GetHMax());
    PDiagFun->AdjustMaxYR(data->GetPMax());
    NPSHDiagFun->AdjustMaxYR(data->GetNPSHMax());
}

bool TWPmpCharViewer::RownEditAccept(int value)
{
    if (value <= 0)
        return false;
    wielo_->SetParallelCount(value);
    RefreshView();
    return true;
}

bool TWPmpCharViewer::SzerEditAccept(int value)
{
    if (value <= 0)
        return false;
    wielo_->SetSeriesCount(value);
    RefreshView();
    return true;
}

bool TWPmpCharViewer::SetFrom(TWPFuncDiag* drawer, int value, int count, bool series)
{
    if (value < 1 || value > count)
        return false;
    if (drawer) {
        if (series)
            drawer->SetSeriesFrom(value);
        else
            drawer->SetParallelFrom(value);
    }
    RefreshView();
    return true;
}

bool TWPmpCharViewer::WyswHREditAccept(int v) { return SetFrom(hDrawer_, v, wielo_->ParallelCount(), false); }
bool TWPmpCharViewer::WyswHSEditAccept(int v) { return SetFrom(hDrawer_, v, wielo_->SeriesCount(), true); }
bool TWPmpCharViewer::WyswPREditAccept(int v) { return SetFrom(pDrawer_, v, wielo_->ParallelCount(), false); }
bool TWPmpCharViewer::WyswPSEditAccept(int v) { return SetFrom(pDrawer_, v, wielo_->SeriesCount(), true); }
bool TWPmpCharViewer::WyswNPSHREditAccept(int v) { return SetFrom(npshDrawer_, v, wielo_->ParallelCount(), false); }
bool TWPmpCharViewer::WyswETAREditAccept(int v) { return SetFrom(etaDrawer_, v, wielo_->ParallelCount(), false); }
