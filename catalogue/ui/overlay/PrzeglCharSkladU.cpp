/*
 * Lays the curves of several pumps over one another in the viewer's four diagrams and draws the
 * system curves of pipelines on the head diagram. A pump enters through pumps_, whose Add lists it
 * and then calls AddPumpCurves, which creates its functions and appends them to infos_. List row,
 * pump and infos_ entry share one index, as do a row of lstvOpory and its pipelines_ entry, so an
 * insertion or removal must touch both sides. owned_ owns the functions, the pipelines and the
 * water flow.
 */
#include "overlay/PrzeglCharSkladU.h"

#include "buffer/PumpListWidget.h"
#include "curvekinds/FuncCharData.h"
#include "curvekinds/FuncDiagFun.h"
#include "DiagFunction.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/KopZadU.h"
#include "overlay/ChsKopEditU.h"
#include "EditN.h"
#include "PompaDragObject.h"
#include "pump/Pompa.h"
#include "PumpListViewBinding.h"
#include "SysUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The position here is the curve number used throughout: Functions[c], CheckActions[c], the
// diagram and scale arrays of AddPumpCurves, and list column c + 1. NPSH is 2, so its mark stands
// in column 3.
const char* const kCurveKinds[] = {"H", "P", "NPSH", "ETA"};
constexpr double kMinRange = 0.1;

// The pump list of the overlay: the name, then an "X" per curve shown.
class TChrViewBinding : public TPumpListViewBinding {
public:
    using TPumpListViewBinding::TPumpListViewBinding;

protected:
    void CreateColumns() override
    {
        View()->setHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("H"), QStringLiteral("P"),
                                 QStringLiteral("NPSH"), QStringLiteral("Eta")});
        View()->header()->resizeSection(0, 70);
        // The marks' columns as wide as their titles, beside the name.
        View()->header()->setStretchLastSection(false);
        for (int c = 1; c <= 4; ++c) {
            View()->headerItem()->setTextAlignment(c, Qt::AlignCenter);
            View()->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        }
    }
    // Leaves the mark columns blank, because the binding sees the pump but not its curve
    // functions. UpdateItemMarks writes the "X" and has to run after this method.
    void FillItemTexts(QTreeWidgetItem* item, TPompa* pump) override
    {
        item->setText(0, pump->GetNazwa());
        for (int c = 1; c <= 4; ++c) {
            item->setText(c, QStringLiteral(" "));
            item->setTextAlignment(c, Qt::AlignCenter);
        }
        // The name column grows to the widest name, so no name is cut.
        QHeaderView* header = View()->header();
        // The old width is kept because fitting to contents can also shrink the column: from 70, a
        // name needing 55 leaves 70, one needing 120 gives 120.
        const int width = header->sectionSize(0);
        View()->resizeColumnToContents(0);
        header->resizeSection(0, std::max(width, header->sectionSize(0)));
    }
};

TFuncDiagFun* CurveDrawer(TDiagFunction* fn)
{
    return fn ? qobject_cast<TFuncDiagFun*>(fn->Drawer()) : nullptr;
}

} // namespace

TChSKopInfo::TChSKopInfo(TComponent* owner) : TComponent(owner), Kop(new TKopZad(this))
{
    Kop->SetFreeWithForm(false); // the overlay keeps its pipelines, and saves none of them
}

// Adds the static head to the loss at the same flow: a loss of 3.2 m with Hg = 5 gives 8.2 m.
double TChSKopInfo::HeadAt(double qm3h)
{
    return Kop->dHAtQ(qm3h) + Hg;
}

// The base Add comes first: AddPumpCurves marks the pump's row and counts pumps_ to place the
// labels, so the pump must already be listed.
void TChrViewPmpLst::Add(TPompa* pump)
{
    TPumpList::Add(pump);
    window_->AddPumpCurves(pump);
}

// At this point pumps_ merely stores the window pointer. flow_ needs owned_ as its owner, and
// CreatePumpPage has to make ListView before the binding is given it.
TPrzeglCharSklad::TPrzeglCharSklad(QWidget* parent)
    : TCustomPmpCharViewer(parent), pumps_(this), owned_(std::make_unique<TComponent>())
{
    setObjectName(QStringLiteral("PrzeglCharSklad"));
    setWindowTitle(QStringLiteral("Nakładanie charakterystyk"));
    PrintBtn->hide();
    flow_ = CreateCieczPlywH2O(owned_.get(), 10, 10);
    Zakladki = new QTabWidget(this);
    Zakladki->setObjectName(QStringLiteral("Zakladki"));
    CreatePumpPage();
    CreatePipelinePage();
    Zakladki->setMaximumWidth(260);
    if (auto* right = qobject_cast<QBoxLayout*>(layout()))
        right->addWidget(Zakladki);
    // Filled again once the binding is whole: its own columns.
    (new TChrViewBinding(&pumps_, ListView))->Fill(pumps_);
    UpdateRanges();
}

// The explicit calls fix the order: the pumps are cleared while their curve functions still exist.
// Left to member destruction, owned_, declared after pumps_, would go first. Both are done before
// the base class is torn down.
TPrzeglCharSklad::~TPrzeglCharSklad()
{
    pumps_.Clear();
    owned_.reset();
}

void TPrzeglCharSklad::FormClose(QObject*, TCloseAction& action)
{
    action = caFree;
}

void TPrzeglCharSklad::CreatePumpPage()
{
    auto* page = new QWidget(Zakladki);
    ListView = new TPumpListWidget(page);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setDragEnabled(false);
    ListView->OnPumpDrop = [this](TPompaDragObject* drag, QPoint) { ListViewDragDrop(drag); };
    NumCharCheck = new QCheckBox(QStringLiteral("Numeracja charakterystyk"), page);
    NumCharCheck->setChecked(true);
    connect(NumCharCheck, &QCheckBox::toggled, this, [this] {
        UpdateLabels();
        update();
    });
    ListViewPopup = new QMenu(this);
    const char* captions[] = {"H", "P", "NPSH", "Eta"};
    for (int c = 0; c < 4; ++c) {
        CheckActions[size_t(c)] = ListViewPopup->addAction(QString::fromLatin1(captions[c]));
        CheckActions[size_t(c)]->setCheckable(true);
        // Uses triggered, not toggled: ListViewPopupPopup calls setChecked to show the current
        // state, and that must not switch a curve. triggered does not fire on setChecked.
        connect(CheckActions[size_t(c)], &QAction::triggered, this, [this, c](bool on) { SwitchCurve(c, on); });
    }
    CheckAllAction = ListViewPopup->addAction(QStringLiteral("Zaznacz wszystkie"), this, [this] {
        for (int c = 0; c < 4; ++c)
            SwitchCurve(c, true);
    });
    UncheckAllAction = ListViewPopup->addAction(QStringLiteral("Wyłącz wszystkie"), this, [this] {
        for (int c = 0; c < 4; ++c)
            SwitchCurve(c, false);
    });
    ListViewPopup->addSeparator();
    DeleteAction = ListViewPopup->addAction(QStringLiteral("Usuń"), this, &TPrzeglCharSklad::DeleteSelected);
    ListView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The check marks are brought up to date before the menu opens. For a scroll area pos is in
    // viewport coordinates, hence the mapping from viewport() and not from ListView.
    connect(ListView, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        ListViewPopupPopup();
        ListViewPopup->popup(ListView->viewport()->mapToGlobal(pos));
    });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ListView, 1);
    layout->addWidget(NumCharCheck);
    Zakladki->addTab(page, QStringLiteral("Pompy"));
}

void TPrzeglCharSklad::CreatePipelinePage()
{
    auto* page = new QWidget(Zakladki);
    auto* tools = new QToolBar(page);
    NewKopAction = tools->addAction(QStringLiteral("Dodaj"), this, &TPrzeglCharSklad::AddPipeline);
    NewKopAction->setToolTip(QStringLiteral("Nowy rurociąg"));
    // lstvOpory is created further down; the lambda reads the member only when the action is
    // triggered, by which time it is set.
    DelKopAction = tools->addAction(QStringLiteral("Usuń"), this, [this] {
        if (QTreeWidgetItem* item = lstvOpory->currentItem())
            DeletePipeline(lstvOpory->indexOfTopLevelItem(item));
    });
    DelKopAction->setToolTip(QStringLiteral("Usuń rurociąg"));
    lstvOpory = new QTreeWidget(page);
    lstvOpory->setObjectName(QStringLiteral("lstvOpory"));
    lstvOpory->setRootIsDecorated(false);
    lstvOpory->setHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Hg")});
    lstvOpory->header()->setStretchLastSection(false);
    lstvOpory->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstvOpory->header()->resizeSection(1, 45);
    connect(lstvOpory, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { EditPipeline(lstvOpory->indexOfTopLevelItem(item)); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tools);
    layout->addWidget(lstvOpory, 1);
    Zakladki->addTab(page, QStringLiteral("Opory"));
}

// Ties one function per curve kind to its diagram and scale, takes the scale's colour and has the
// pump's data set up the drawing. A pump without curve data still appends an entry, with four null
// functions; otherwise later rows would pair with the wrong infos_ entry.
void TPrzeglCharSklad::AddPumpCurves(TPompa* pump)
{
    TChSklCharInfo info;
    if (TPompCharData* data = pump->GetCharData()) {
        const std::array<TDiagram*, 4> diagrams{HDiag, PDiag, NPSHDiag, EtaDiag};
        const std::array<TDiagFunction*, 4> scales{HDiagFun, PDiagFun, NPSHDiagFun, EtaDiagFun};
        for (size_t c = 0; c < 4; ++c) {
            auto* fn = new TDiagFunction(owned_.get());
            fn->SetDiagram(diagrams[c]);
            fn->SetFunScale(scales[c]);
            fn->SetColor(scales[c]->GetColor());
            data->CreateDiagFun(QString::fromLatin1(kCurveKinds[c]), fn);
            info.Functions[c] = fn;
        }
    }
    infos_ << info;
    UpdateItemMarks(int(infos_.size()) - 1);
    UpdateLabels();
    RefreshView();
}

void TPrzeglCharSklad::UpdateItemMarks(int index)
{
    QTreeWidgetItem* item = ListView->topLevelItem(index);
    if (!item || index >= infos_.size())
        return;
    for (int c = 0; c < 4; ++c) {
        TDiagFunction* fn = infos_[index].Functions[size_t(c)];
        item->setText(c + 1, fn && fn->GetIsOn() ? QStringLiteral("X") : QStringLiteral(" "));
    }
}

// The positions depend on the number of pumps, so the labels are set anew after an addition or a
// removal. With three pumps the numbers 1, 2 and 3 stand at 0.25, 0.5 and 0.75, which keeps them
// apart on similar curves. A skipped pump still uses up its number, so numbers agree with the list
// rows and the printed list.
void TPrzeglCharSklad::UpdateLabels()
{
    const int n = pumps_.Count();
    for (int i = 0; i < n && i < infos_.size(); ++i) {
        // May be null. The cast below is then null as well and ends the test before inherits is
        // called on it.
        TPompCharData* data = pumps_.GetPompa(i)->GetCharData();
        // Pressure-set curves (a set of pumps on one base curve) carry no numbers.
        if (!qobject_cast<TFuncCharData*>(data) || data->inherits("TZestCharData"))
            continue;
        for (TDiagFunction* fn : infos_[i].Functions)
            if (TFuncDiagFun* drawer = CurveDrawer(fn)) {
                drawer->SetLabelFlag(NumCharCheck->isChecked());
                drawer->SetCurveName(QString::number(i + 1));
                drawer->SetLabelPositions({double(i + 1) / (n + 1)});
            }
    }
    for (TDiagram* d : {HDiag, PDiag, NPSHDiag, EtaDiag})
        d->Repaint();
}

// Takes the largest values over the listed pumps, whether their curves are on or off: flow maxima
// of 40 and 65 give 65 to all four diagrams. kMinRange keeps the ranges above zero for an empty
// list. Pipelines do not count, and the efficiency scale is not adjusted here.
void TPrzeglCharSklad::UpdateRanges()
{
    double qMax = kMinRange, hMax = kMinRange, pMax = kMinRange, npshMax = kMinRange;
    for (int i = 0; i < pumps_.Count(); ++i)
        if (TPompCharData* data = pumps_.GetPompa(i)->GetCharData()) {
            qMax = qMax > data->GetQMax() ? qMax : data->GetQMax();
            hMax = hMax > data->GetHMax() ? hMax : data->GetHMax();
            pMax = pMax > data->GetPMax() ? pMax : data->GetPMax();
            npshMax = npshMax > data->GetNPSHMax() ? npshMax : data->GetNPSHMax();
        }
    for (TDiagram* d : {HDiag, PDiag, NPSHDiag, EtaDiag})
        d->AdjustXScale(6, qMax);
    HDiagFun->AdjustMaxYR(hMax);
    PDiagFun->AdjustMaxYR(pMax);
    NPSHDiagFun->AdjustMaxYR(npshMax);
}

int TPrzeglCharSklad::SelectedIndex() const
{
    // An item can stay current after its selection was cleared; it counts only while selected, and
    // -1 makes the callers do nothing.
    QTreeWidgetItem* item = ListView->currentItem();
    return item && item->isSelected() ? ListView->indexOfTopLevelItem(item) : -1;
}

void TPrzeglCharSklad::ListViewDragDrop(TPompaDragObject* drag)
{
    if (drag->Control() == ListView)
        return;
    pumps_.AddCopy(drag->Pompa());
    if (QTreeWidgetItem* last = ListView->topLevelItem(ListView->topLevelItemCount() - 1))
        ListView->setCurrentItem(last);
}

void TPrzeglCharSklad::DeleteSelected()
{
    const int index = SelectedIndex();
    if (index < 0 || index >= infos_.size())
        return;
    // The functions go before the pump whose data set them up, then infos_ and pumps_ lose the
    // same index so later rows stay paired. UpdateLabels renumbers: with pump 2 of 3 removed, the
    // third becomes 2 and the labels move to 1/3 and 2/3.
    for (TDiagFunction* fn : infos_[index].Functions)
        delete fn;
    infos_.removeAt(index);
    pumps_.Delete(index);
    UpdateLabels();
    RefreshView();
}

void TPrzeglCharSklad::SwitchCurve(int curve, bool on)
{
    const int index = SelectedIndex();
    if (index < 0 || index >= infos_.size())
        return;
    if (TDiagFunction* fn = infos_[index].Functions[size_t(curve)]) {
        fn->SetIsOn(on);
        fn->GetDiagram()->Repaint();
    }
    UpdateItemMarks(index);
}

void TPrzeglCharSklad::ListViewPopupPopup()
{
    // A pump without curves can still be deleted, but its curve commands are greyed.
    const int index = SelectedIndex();
    const bool entry = index >= 0 && index < infos_.size() && infos_[index].HasCurves();
    for (int c = 0; c < 4; ++c) {
        TDiagFunction* fn = entry ? infos_[index].Functions[size_t(c)] : nullptr;
        CheckActions[size_t(c)]->setEnabled(fn && fn->Drawer());
        CheckActions[size_t(c)]->setChecked(fn && fn->Drawer() && fn->GetIsOn());
    }
    CheckAllAction->setEnabled(entry);
    UncheckAllAction->setEnabled(entry);
    DeleteAction->setEnabled(index >= 0);
}

void TPrzeglCharSklad::AddPipeline()
{
    auto* pipeline = new TChSKopInfo(owned_.get());
    pipeline->Kop->SetCiecz(flow_);
    // Owned by the pipeline, so deleting the pipeline removes its curve too, and the pointer
    // captured by OnValue belongs to the function's own owner.
    pipeline->Function = new TDiagFunction(pipeline);
    pipeline->Function->SetDiagram(HDiag);
    pipeline->Function->SetFunScale(HDiagFun);
    pipeline->Function->SetColor(Qt::blue);
    pipeline->Function->OnValue = [pipeline](double q, double& h) { h = pipeline->HeadAt(q); };
    pipelines_ << pipeline;
    // Row and pipelines_ entry are both appended before the dialog opens, since EditPipeline works
    // by index. After Cancel the pipeline stays listed, with an empty name and Hg 0.
    new QTreeWidgetItem(lstvOpory);
    RefreshPipelineItem(int(pipelines_.size()) - 1);
    EditPipeline(int(pipelines_.size()) - 1);
}

bool TPrzeglCharSklad::RunPipelineDialog(TChSKopInfo* pipeline)
{
    if (ExecutePipelineDialog)
        return ExecutePipelineDialog(pipeline);
    TPChSklKopEditForm dialog(this);
    dialog.edNazwa->setText(pipeline->Nazwa);
    dialog.ednHg->SetValue(pipeline->Hg);
    dialog.SetKop(pipeline->Kop);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    pipeline->Nazwa = dialog.edNazwa->text();
    pipeline->Hg = dialog.ednHg->Value();
    return true;
}

void TPrzeglCharSklad::EditPipeline(int index)
{
    if (index < 0 || index >= pipelines_.size())
        return;
    if (!RunPipelineDialog(pipelines_[index]))
        return;
    RefreshPipelineItem(index);
    HDiag->Repaint();
}

void TPrzeglCharSklad::RefreshPipelineItem(int index)
{
    QTreeWidgetItem* item = lstvOpory->topLevelItem(index);
    if (!item)
        return;
    item->setText(0, pipelines_[index]->Nazwa);
    item->setText(1, FixedFloat(pipelines_[index]->Hg, 2));
}

void TPrzeglCharSklad::DeletePipeline(int index)
{
    if (index < 0 || index >= pipelines_.size())
        return;
    // takeTopLevelItem hands the item over to the caller, so it must be deleted here.
    delete lstvOpory->takeTopLevelItem(index);
    delete pipelines_.takeAt(index);
    HDiag->Repaint();
}

// The largest square at the page's origin: 2000 by 2800 pixels gives a side of 2000 and leaves a
// strip of 800 below for the pump list.
QRect TPrzeglCharSklad::GetPrintRect(QPrinter& printer, bool)
{
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int a = qMin(page.width(), page.height());
    return QRect(0, 0, a, a);
}

// The list of pumps beside (landscape) or below (portrait) the diagrams.
void TPrzeglCharSklad::Print(QPainter& painter, QPrinter& printer, bool full)
{
    painter.setFont(QFont(QStringLiteral("Arial"), 11));
    const QFontMetrics fm = painter.fontMetrics();
    const int step = qRound(1.5 * fm.height());
    const QRect square = GetPrintRect(printer, full);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int numberWidth = fm.horizontalAdvance(QStringLiteral("00."));
    const double mm = printer.logicalDpiX() / 25.4;
    const int n = pumps_.Count();
    // Landscape has a single column; pumps whose line would start below the page are left out.
    if (page.width() > page.height()) {
        const int x1 = square.right() + qRound(2 * mm) + numberWidth;
        for (int i = 0, top = 0; i < n && top < page.height(); ++i, top += step) {
            painter.drawText(QRect(x1 - numberWidth, top, numberWidth, step), Qt::AlignRight,
                             QStringLiteral("%1.").arg(i + 1));
            painter.drawText(QPoint(x1 + qRound(0.5 * mm), top + fm.ascent()), pumps_.GetPompa(i)->GetNazwa());
        }
        return;
    }
    const int lines = qMax(1, (page.height() - square.bottom()) / step);
    const int columnWidth = page.width() / (n / lines + 1);
    for (int i = 0; i < n; ++i) {
        const int left = (i / lines) * columnWidth;
        const int top = square.bottom() + (i % lines) * step;
        painter.drawText(QRect(left, top, numberWidth, step), Qt::AlignRight, QStringLiteral("%1.").arg(i + 1));
        painter.drawText(QRect(left + numberWidth, top, columnWidth - numberWidth, step), Qt::AlignLeft,
                         pumps_.GetPompa(i)->GetNazwa());
    }
}
