/*
 * Adds to the curve viewer the edits for the number of pumps and for the first member drawn of
 * each curve family. An edit checks its number, then calls its accept method, which changes either
 * the TWieloPompa or the drawer of one curve and refreshes the view. The drawers belong to the
 * curves bound last, so LoadCurves looks them up again each time, and until then they are null.
 */
#include "WPmpCharViewer.h"

#include "curvekinds/WPFuncDiag.h"
#include "pump/WieloPompaFuncCharData.h"
#include "DiagFunction.h"
#include "NumberEdit.h"
#include "pump/WieloPompa.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// More pumps than any set holds in parallel or in series.
constexpr int kMostPumps = 100;

} // namespace

TWPmpCharViewer::TWPmpCharViewer(QWidget* parent) : TCustomPmpCharViewer(parent), wielo_(new TWieloPompa)
{
    // Relies on the layout the base class builds: a horizontal one whose second item is itself a
    // box layout. The casts don't check this, so a change there has to be followed here.
    auto* right = static_cast<QBoxLayout*>(static_cast<QHBoxLayout*>(layout())->itemAt(1)->layout());
    auto* counts = new QFormLayout;
    const auto most = [] { return kMostPumps; };
    RownEdit = AddEdit(QStringLiteral("Równolegle"), &TWPmpCharViewer::RownEditAccept, most);
    SzerEdit = AddEdit(QStringLiteral("Szeregowo"), &TWPmpCharViewer::SzerEditAccept, most);
    counts->addRow(QStringLiteral("&Równolegle"), RownEdit);
    counts->addRow(QStringLiteral("&Szeregowo"), SzerEdit);
    // One row per curve: the first family in parallel and, for H and P,
    // in series to show.
    const QString fromCaption = QStringLiteral("Wyświetlaj od");
    auto* from = new QGroupBox(fromCaption, this);
    auto* grid = new QGridLayout(from);
    // The limits are passed as functions and not as numbers, so that they read the count in force
    // when called: once the parallel count goes from 2 to 4, the limit for a first member is 4.
    const auto parallel = [this] { return wielo_->ParallelCount(); };
    const auto series = [this] { return wielo_->SeriesCount(); };
    // Incremented at the start of each row, so H lands in grid row 0 and ETA in row 3.
    int r = -1;
    // A null szer means a curve without a series edit; inSeries is then null as well and must not
    // reach AddEdit.
    const auto row = [&](const char* curve, bool (TWPmpCharViewer::*inParallel)(int),
                         bool (TWPmpCharViewer::*inSeries)(int), QLineEdit*& rown, QLineEdit** szer) {
        ++r;
        const QString name = fromCaption + QStringLiteral(": ") + QLatin1String(curve);
        grid->addWidget(new QLabel(QLatin1String(curve), from), r, 0);
        grid->addWidget(new QLabel(QStringLiteral("Równ:"), from), r, 1);
        rown = AddEdit(name + QStringLiteral(" Równ"), inParallel, parallel);
        grid->addWidget(rown, r, 2);
        if (!szer)
            return;
        grid->addWidget(new QLabel(QStringLiteral("Szer:"), from), r, 3);
        *szer = AddEdit(name + QStringLiteral(" Szer"), inSeries, series);
        grid->addWidget(*szer, r, 4);
    };
    row("H", &TWPmpCharViewer::WyswHREditAccept, &TWPmpCharViewer::WyswHSEditAccept, WyswHREdit, &WyswHSEdit);
    row("P", &TWPmpCharViewer::WyswPREditAccept, &TWPmpCharViewer::WyswPSEditAccept, WyswPREdit, &WyswPSEdit);
    row("NPSH", &TWPmpCharViewer::WyswNPSHREditAccept, nullptr, WyswNPSHREdit, nullptr);
    row("ETA", &TWPmpCharViewer::WyswETAREditAccept, nullptr, WyswETAREdit, nullptr);
    // Positions 1 and 2 put the counts and then the group right after the first item of the
    // column, ahead of whatever followed it.
    right->insertLayout(1, counts);
    right->insertWidget(2, from);
}

TWPmpCharViewer::~TWPmpCharViewer()
{
    // Must come before the delete, while wielo_ still exists: LoadCurves bound the curves to data
    // obtained from it.
    ReleasePompa();
    delete wielo_;
}

QLineEdit* TWPmpCharViewer::AddEdit(const QString& name, bool (TWPmpCharViewer::*accept)(int),
                                    std::function<int()> most)
{
    auto* edit = new QLineEdit(QStringLiteral("1"), this);
    edit->setMaximumWidth(50);
    // A count: a fraction is refused whole, never rounded nor its digits joined.
    SetNumberField(edit, [name, most = std::move(most)] {
        // The upper limit is asked for each time this function runs, so it is not frozen at the
        // value it had when the edit was made.
        TNumberField count{name, 1, double(most())};
        count.whole = true;
        return count;
    });
    // A refused value goes back to the one in force.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, accept] {
        // The last text that was taken, kept on the edit itself. It is empty until the first
        // success, when the initial "1" is the value to return to.
        const QString before = edit->property("accepted").toString();
        double value = 0;
        if (!AcceptNumberEdit(edit, value))
            return;
        // Only a success moves the remembered text on. If "3" was taken and the method refuses a
        // 5, the edit shows "3" again.
        if ((this->*accept)(int(value)))
            edit->setProperty("accepted", edit->text());
        else
            edit->setText(before.isEmpty() ? QStringLiteral("1") : before);
    });
    return edit;
}

void TWPmpCharViewer::LoadCurves()
{
    wielo_->SetPompa(Pompa());
    // Cleared before TakePompa can fail, so that no drawer of the previous pump is left for the
    // accept methods to write to.
    hDrawer_ = pDrawer_ = npshDrawer_ = etaDrawer_ = nullptr;
    if (!TakePompa())
        return;
    BindCurves(wielo_->GetWPCharData());
    // Asked for after BindCurves, from the curves as they are now bound. A drawer of another class
    // gives null, which SetFrom allows for.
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
    // All four diagrams get the same largest flow, so their flow axes can be compared with each
    // other.
    for (TDiagram* d : {HDiag, PDiag, NPSHDiag, EtaDiag})
        d->AdjustMaxXR(data->GetQMax());
    HDiagFun->AdjustMaxYR(data->GetHMax());
    PDiagFun->AdjustMaxYR(data->GetPMax());
    NPSHDiagFun->AdjustMaxYR(data->GetNPSHMax());
}

bool TWPmpCharViewer::RownEditAccept(int value)
{
    // The edit's own field already starts at 1; this check covers calls made directly. The ceiling
    // of kMostPumps is applied by the edit's field and not here.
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
    // Without a drawer a value within range still counts as accepted and the view is refreshed,
    // but there is nothing to store it in.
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
