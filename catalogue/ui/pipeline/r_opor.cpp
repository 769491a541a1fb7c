/*
 * Builds the pipeline window's frame, liquid box and small loss chart, and keeps them in step with
 * the task. RefreshView is the centre: it takes the task's liquid, fills the fields and the grid,
 * totals the losses, scales the chart and tells the host, all between BeginUpdate and EndUpdate so
 * that a nested refresh returns at once. Edits of the flow or the temperature change the shared
 * flow object first and then refresh. The chart, its enlarged dialog and the axis scaling all get
 * their losses from LossAt. A new window is given its task before Prepare and is refreshed after
 * it.
 */
#include "pipeline/r_opor.h"

#include "MdiContents.h"
#include "overlays/PntDiagFun.h"
#include "databases/DBArm.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "NumberEdit.h"
#include "pipeline/KopRaport.h"
#include "pipeline/PipelineUi.h"
#include "pipeline/SizePanel.h"
#include "pipeline/WykrFrm.h"
#include "SysUtils.h"
#include "WindowPlace.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <numeric>

namespace {

// A standalone pipeline carries water of its own; a host gives its own
// liquid before it opens the window.
const bool registerRura = [] {
    // The constant exists for its initialiser, which registers how a window is made for a TKopZad
    // task; the cast below relies on that pairing.
    RegisterZadForm(&TKopZad::staticMetaObject, [](TZadanie* task) -> QObject* {
        auto* kop = static_cast<TKopZad*>(task);
        // The water has to exist before SetZadanie, which takes the flow from the task.
        if (!kop->Ciecz())
            kop->CreateOwnWater(20);
        auto* form = new TRura;
        form->SetZadanie(kop);
        form->Prepare();
        form->RefreshView();
        return form;
    });
    return true;
}();

const QStringList kPanelSizes{QStringLiteral("LeftPanel.Width"), QStringLiteral("ElemPanel.Height"),
                              QStringLiteral("CharPanel.Height")};

// A splitter whose panes keep their shares of it when it is resized.
class TShareSplitter : public QSplitter {
public:
    explicit TShareSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {}

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        // The shares are read before the base class lays the panes out by their stretch factors.
        // Panes of 300 and 600 in a splitter that grows from 900 to 1200 are then set to 400 and
        // 800.
        const QList<int> before = sizes();
        QSplitter::resizeEvent(e);
        const int was = std::accumulate(before.cbegin(), before.cend(), 0);
        const QList<int> after = sizes();
        const int now = std::accumulate(after.cbegin(), after.cend(), 0);
        // Before the first layout there are no shares to keep, and an unchanged total needs no
        // correction.
        if (was <= 0 || now == was)
            return;
        QList<int> kept;
        for (int size : before)
            kept << int(std::lround(double(size) * now / was));
        setSizes(kept);
    }
};

// The widest value the liquid's read-only fields show: the vapour pressure
// [Pa] of a liquid near its highest temperature.
const QString kWidestLiquidValue = QStringLiteral("10000000.00");

constexpr double kEmptyChartH = 15;  // [m] Y range without elements
constexpr double kNoFlowChartQ = 20; // [m3/h] X range without a flow

} // namespace

TRura::TRura(QWidget* parent) : TZadForm(parent)
{
    setObjectName(QStringLiteral("Rura"));
    title_ = QStringLiteral("Moduł obliczania oporów przepływu w rurociągu");
    setWindowTitle(title_);
    // This is only the starting value; FormClose decides again between hiding and freeing at each
    // close.
    SetDefaultCloseAction(caHide);
    Raport = new TKopReportForm(this);
    Raport->hide();
    BuildMenu();
    auto* right = new QSplitter(Qt::Vertical, this);
    right->addWidget(BuildLiquid());
    right->addWidget(BuildElements());
    right->addWidget(BuildFittings());
    right->setStretchFactor(1, 1);
    auto* main = new TShareSplitter(this); // the chart grows with the window
    main->addWidget(BuildLeft());
    main->addWidget(right);
    main->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MainMenu);
    layout->addWidget(main);
    BuildPopups();
    BuildSaver();
    BuildDragDrop();
    // Once every list the filter looks at is made.
    SumPanel->installEventFilter(this);
    resize(900, 640);
}

void TRura::showEvent(QShowEvent* e)
{
    TZadForm::showEvent(e);
    if (!grownToGrid_) {
        grownToGrid_ = true;
        // Growing waits for the event loop, so that nothing is measured or resized in the middle
        // of the show event.
        QTimer::singleShot(0, this, [this] { GrowToGrid(); });
    }
}

void TRura::GrowToGrid()
{
    auto* sub = MdiFrameOf(this);
    if (placeLoaded_ || !sub || !sub->isVisible() || sub->isMaximized() || sub->isMinimized())
        return;
    // The chart takes its share of each step.
    for (int step = 0; step < 12 && MissingGridWidth() > 0; ++step) {
        // The splitter gives the grid only part of each step, so the shortage is measured again.
        // If the grid gets two thirds, 90 missing pixels become 30 after the first step and 10
        // after the second.
        const int before = sub->width();
        sub->resize(before + MissingGridWidth(), sub->height());
        FitMdiChild(sub);
        // No gain in width means that FitMdiChild took the step back, so further steps would not
        // help.
        if (sub->width() == before)
            break;
    }
}

TRura::~TRura()
{
    // the base saves the window's place only: by then this class is gone;
    // the panels' sizes of a maximised or tiled window are not theirs
    if (AtNormalPlace())
        for (const QString& path : kPanelSizes)
            Saver->SaveProperty(path);
}

TKopZad* TRura::Kop() const
{
    // The result is null without a task or with one of another type, so callers have to allow for
    // that.
    return qobject_cast<TKopZad*>(Zadanie());
}

QWidget* TRura::BuildLiquid()
{
    CieczGBox = new QGroupBox(QStringLiteral("Parametry cieczy"));
    CieczGBox->setObjectName(QStringLiteral("CieczGBox"));
    auto* grid = new QGridLayout(CieczGBox);
    CieczCombo = new QComboBox(CieczGBox);
    CieczCombo->setObjectName(QStringLiteral("CieczCombo"));
    grid->addWidget(CieczCombo, 0, 0, 1, 3);
    // Each field takes three grid columns for label, edit and unit, which is why the second group
    // starts at column 3.
    const auto field = [&](int row, int col, const QString& label, QLineEdit* edit, const QString& unit) {
        grid->addWidget(new QLabel(label, CieczGBox), row, col);
        grid->addWidget(edit, row, col + 1);
        auto* unitLab = new QLabel(unit, CieczGBox);
        grid->addWidget(unitLab, row, col + 2);
        return unitLab;
    };
    QEdit = NumberEdit(CieczGBox, QStringLiteral("QEdit"));
    TempEdit = NumberEdit(CieczGBox, QStringLiteral("TempEdit"));
    GestEd = ShowEdit(CieczGBox, QStringLiteral("GestEd"));
    LepEd = ShowEdit(CieczGBox, QStringLiteral("LepEd"));
    PvEdit = ShowEdit(CieczGBox, QStringLiteral("PvEdit"));
    field(1, 0, QStringLiteral("Q ="), QEdit, QStringLiteral("[ m3/h ]"));
    field(2, 0, QStringLiteral("Temperatura"), TempEdit, QStringLiteral("[ °C ]"));
    field(1, 3, QStringLiteral("Gęstość"), GestEd, QStringLiteral("[ kg/m3 ]"));
    field(2, 3, QStringLiteral("Lepkość"), LepEd, QStringLiteral("[ mm2/s ]"));
    field(3, 3, QStringLiteral("Prężność par"), PvEdit, QStringLiteral("[ Pa ]"));
    // The flow and the liquid's temperature keep their windows' own words;
    // the flow is in m3/h, as the chart and the report beside it.
    SetNumberField(QEdit, TNumberField{QStringLiteral("Q [m3/h]"), 0, FieldRange::kFlow, false,
                                       QStringLiteral("Źle wprowadzone dane!! "), true});
    // The limits are worked out by a function, so they follow the liquid held in flow_ and fall
    // back to the general range while there is none.
    SetNumberField(TempEdit, [this] {
        const double tMin = flow_ ? flow_->GetTMin() : FieldRange::kLiquidTemperatureMin;
        const double tMax = flow_ ? flow_->GetTMax() : FieldRange::kLiquidTemperatureMax;
        return TNumberField{QStringLiteral("Temperatura [°C]"), tMin, tMax, false,
                            Format(QStringLiteral("Dopuszczalny zakres %.0f - %.0f"), tMin, tMax)};
    });
    // Every value whole, however narrow the window: the liquid box scrolls.
    WidenForNumberField(QEdit);
    WidenForNumberField(TempEdit);
    for (QLineEdit* shown : {GestEd, LepEd, PvEdit})
        shown->setMinimumWidth(EditWidthFor(shown, kWidestLiquidValue));
    QEdit->OnAccept = [this](QObject*, bool&) { QEditExit(); };
    TempEdit->OnAccept = [this](QObject*, bool&) { TempEditExit(); };
    for (QLineEdit* shown : {GestEd, LepEd, PvEdit})
        SetFieldColor(shown, kShowColor);
    DaneCieczyScrBox = new QScrollArea;
    DaneCieczyScrBox->setObjectName(QStringLiteral("DaneCieczyScrBox"));
    DaneCieczyScrBox->setWidget(CieczGBox);
    DaneCieczyScrBox->setWidgetResizable(true);
    DaneCieczyScrBox->setMinimumHeight(CieczGBox->sizeHint().height() + 13);
    SwitchEdycjaCieczy(true);
    return DaneCieczyScrBox;
}

QWidget* TRura::BuildLeft()
{
    LeftPanel = new TSizePanel;
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    auto* split = new QSplitter(Qt::Vertical, LeftPanel);
    // CharPanel has to be a direct child of this vertical splitter, as LeftPanel is of the
    // horizontal one: TSizePanel looks at its parent alone to decide whether a stored size is a
    // share of a splitter.
    CharPanel = new TSizePanel(split);
    CharPanel->setObjectName(QStringLiteral("CharPanel"));
    Diag = MakeDiagram(CharPanel, QStringLiteral("Diag"), 2, 3);
    Diag->setMinimumSize(180, 180);
    DiagFunctionH = AddCurve(&items_, Diag, Qt::darkGreen);
    // The curve holds no points of its own; its values are computed from the current elements
    // whenever it asks for them.
    DiagFunctionH->OnValue = [this](double x, double& y) { y = LossAt(x); };
    DiagFunPPracy = AddCurve(&items_, Diag, Qt::red);
    DiagFunPPracy->SetFunScale(DiagFunctionH);
    Marker = new TPntDiagFun(&items_);
    DiagFunPPracy->SetDrawer(Marker);
    AddLabel(&items_, Diag, QStringLiteral("Q [m3/h]"), 70, 4);
    AddLabel(&items_, Diag, QStringLiteral("H [m]"), 2, 96);
    connect(Diag, &TDiagram::OnDblClick, this, [this] { DiagDblClick(); });
    auto* chart = new QVBoxLayout(CharPanel);
    chart->setContentsMargins(0, 0, 0, 0);
    chart->addWidget(Diag);
    auto* leftDown = new QWidget(split);
    leftDown->setObjectName(QStringLiteral("LeftDownPanel"));
    ProdLogoPanel = new QWidget(leftDown);
    ProdLogoPanel->setObjectName(QStringLiteral("ProdLogoPanel"));
    split->addWidget(CharPanel);
    split->addWidget(leftDown);
    auto* layout = new QVBoxLayout(LeftPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    return LeftPanel;
}

void TRura::BuildSaver()
{
    // The panels keep their sizes between runs; a stored 0 would hide one.
    Saver->SetProperties(Saver->Properties() + kPanelSizes);
    Saver->OnLoadProperty = [this](TFormSaver* sender, const QString& path, QVariant& value, TPropKind kind,
                                   bool& allow) {
        SaverLoadProperty(sender, path, value, kind, allow);
        // A stored window width means the user's place was restored, and GrowToGrid then leaves
        // the window alone. The whole path is compared, so "LeftPanel.Width" does not count.
        placeLoaded_ = placeLoaded_ || path.compare(u"Width", Qt::CaseInsensitive) == 0;
        // One pixel is enough, because a splitter raises a nonzero size to the pane's minimum but
        // collapses a pane set to zero.
        if (kPanelSizes.contains(path, Qt::CaseInsensitive) && value.toInt() == 0)
            value = 1;
    };
}

void TRura::resizeEvent(QResizeEvent* e)
{
    TZadForm::resizeEvent(e);
    // the maker's logo stays square at the bottom of its panel
    QWidget* down = ProdLogoPanel->parentWidget();
    // A panel of 200 by 120 gives a side of 116, placed at x = 42 and y = 2.
    const int side = qMax(0, qMin(down->width(), down->height()) - 4);
    ProdLogoPanel->setGeometry((down->width() - side) / 2, down->height() - side - 2, side, side);
}

void TRura::SetZadanie(TZadanie* task)
{
    // Until EndUpdate a RefreshView started by the steps below returns at once, so the window is
    // refilled only when the task, the liquid and the report agree.
    BeginUpdate();
    TZadForm::SetZadanie(task);
    if (TKopZad* kop = Kop()) {
        if (kop->Ciecz())
            SetCieczPlyw(kop->Ciecz());
        SwitchEdycjaCieczy(kop->EdycjaCieczy());
    }
    Raport->QRep->Kop = Kop();
    Raport->QRep->Rura = this;
    EndUpdate();
    RefreshView();
}

void TRura::FormClose(QObject* sender, TCloseAction& action)
{
    SetDefaultCloseAction(Kop() && Kop()->FreeWithForm() ? caFree : caHide);
    TZadForm::FormClose(sender, action);
}

void TRura::ElementsChanged()
{
    // The mark has to be set here, because RefreshView keeps the task's mark as it finds it.
    if (Kop())
        Kop()->MarkChanged();
    RefreshView();
}

void TRura::SetCieczPlyw(TCieczPlyw* Flow)
{
    // Passing the same object again does nothing, even if its values have changed; that case needs
    // RefreshView.
    if (Flow == flow_)
        return;
    flow_ = Flow;
    // Before Prepare only the liquid box is filled. Afterwards the whole window is refreshed, and
    // there the task's own liquid, if it has one, replaces the one given here.
    if (prepared_)
        RefreshView();
    else
        FillLiquid();
}

void TRura::SwitchEdycjaCieczy(bool Flag)
{
    CieczGBox->setEnabled(Flag);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(QEdit), static_cast<QLineEdit*>(TempEdit)}) {
        edit->setReadOnly(!Flag);
        edit->setFocusPolicy(Flag ? Qt::StrongFocus : Qt::NoFocus);
        SetFieldColor(edit, Flag ? kEditColor : kShowColor);
    }
    SetFieldColor(CieczCombo, Flag ? kEditColor : kShowColor);
}

void TRura::Prepare()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FillTree();
    if (flow_)
        ShowNumber(QEdit, flow_->GetQm3h(), FormatFloat(QStringLiteral("0.0"), flow_->GetQm3h()));
    // The total stays zero until the next RefreshView computes it.
    sumDH_ = 0;
    prepared_ = true;
    QApplication::restoreOverrideCursor();
}

void TRura::RefreshView()
{
    TKopZad* kop = Kop();
    // The second test also stops recursion: a host that answers Changed() below by refreshing this
    // window gets no second pass.
    if (!kop || IsUpdating())
        return;
    if (kop->Ciecz())
        flow_ = kop->Ciecz(); // a host may have given the pipeline another liquid
    BeginUpdate();
    FillLiquid();
    FillGrid();
    ObliczeniaBtnClick();
    UpdateChart();
    {
        const TZadanie::TKeptMark mark(*kop); // showing the task changes nothing in it
        kop->Changed();
    }
    // The marker's head was set with the total above; with the flow set here it stands at the
    // working point.
    if (flow_)
        Marker->SetX(flow_->GetQm3h());
    Diag->Repaint();
    EndUpdate();
    // The typed field is spared for this one refresh only; the next one rewrites it like the
    // others.
    typedEdit_ = nullptr;
}

void TRura::FillLiquid()
{
    if (!flow_)
        return;
    // A derived window that returns false keeps its own content in the combo box.
    if (ShowsLiquidName()) {
        CieczCombo->clear();
        try {
            CieczCombo->addItem(flow_->GetNazwa());
        } catch (const Exception&) {
            CieczCombo->addItem(QString()); // a flow without a liquid kind
        }
    }
    // The getters are stored as functions, so each one runs inside FormatOrBrak and not while this
    // table is built. The viscosity is scaled from m2/s to the mm2/s of its label: 0.000001 is
    // shown as 1.00.
    const struct {
        QLineEdit* edit;
        std::function<double()> value;
    } fields[] = {
        {QEdit, [this] { return flow_->GetQm3h(); }}, {TempEdit, [this] { return flow_->GetT(); }},
        {GestEd, [this] { return flow_->GetRo(); }},  {LepEd, [this] { return flow_->GetNi() * 1e6; }},
        {PvEdit, [this] { return flow_->GetPv(); }},
    };
    for (const auto& f : fields) {
        if (f.edit != typedEdit_)
            f.edit->setText(FormatOrBrak(f.value, QStringLiteral("0.00")));
        // This matters for the skipped field, which still counts as modified after typing; once
        // cleared, QEditExit and TempEditExit ignore it until the user types again.
        f.edit->setModified(false);
    }
}

void TRura::ObliczeniaBtnClick()
{
    TKopZad* kop = Kop();
    if (!flow_ || !kop)
        return;
    sumDH_ = kop->ElList()->dH(flow_);
    // The failed elements are read after dH, since they belong to the total just computed.
    failed_ = kop->FailedElems();
    Marker->SetY(sumDH_);
    SumDHEdit->setText(FormatFloat(QStringLiteral("0.000"), sumDH_));
    // Metres of liquid column become kPa through density and gravity: 10 m at 1000 kg/m3 gives
    // 1000 * 10 * 9.81 / 1000 = 98.1.
    SumDHkPaEdit->setText(FormatOrBrak([this] { return flow_->GetRo() * sumDH_ * 9.81 / 1000; }, "0.00"));
    NiepelnyLab->setText(IncompleteSumText());
    NiepelnyLab->setVisible(!failed_.isEmpty());
    const QColor sumColor = failed_.isEmpty() ? kShowColor : QColor(255, 160, 160);
    SetFieldColor(SumDHEdit, sumColor);
    SetFieldColor(SumDHkPaEdit, sumColor);
    PlaceSumEdits();
}

QString TRura::IncompleteSumText() const
{
    if (failed_.isEmpty())
        return {};
    QStringList rows;
    // Indices start at 0 and the text counts from 1, so failed elements 0 and 2 are named as "1,
    // 3".
    for (int i : failed_)
        rows << QString::number(i + 1);
    return QStringLiteral("Suma niepełna: brak oporu elementów %1").arg(rows.join(u", "));
}

double TRura::LossAt(double X)
{
    TKopZad* kop = Kop();
    if (!kop || !flow_)
        return 0;
    // The chart asks for many flows in a row, and none of these trial computations may start a
    // refresh of the window.
    BeginUpdate();
    double loss = 0;
    try {
        loss = kop->dHAtQ(X);
    } catch (const std::exception&) {
        // A flow whose loss cannot be computed is drawn as zero, and the handler lets control
        // reach EndUpdate.
        loss = 0;
    }
    EndUpdate();
    return loss;
}

void TRura::UpdateChart()
{
    FitChart(*Diag, *DiagFunctionH);
    Diag->Repaint();
}

void TRura::FitChart(TDiagram& diagram, TDiagFunction& curve)
{
    TKopZad* kop = Kop();
    const double q = flow_ ? flow_->GetQm3h() : 0;
    // A flow of 40 m3/h asks for an axis up to 60, which leaves the marker well inside the chart.
    diagram.SetXRangeInSteps(q != 0 ? 1.5 * q : kNoFlowChartQ);
    double h = kEmptyChartH;
    if (kop && kop->ElList()->GetCount() > 0) {
        // The loss is taken at the axis end actually set, which may differ from the one asked for,
        // so this has to follow SetXRangeInSteps.
        const double loss = LossAt(diagram.GetMaxXR());
        if (loss > 0)
            h = loss; // a pipeline without losses keeps the empty range
    }
    curve.SetYRangeInSteps(h);
}

void TRura::QEditExit()
{
    // Accepting the field without typing must not write the rounded text back into the flow.
    if (!QEdit->isModified() || !flow_)
        return;
    // Set before the refresh, so that FillLiquid leaves the text as the user typed it.
    typedEdit_ = QEdit;
    flow_->SetQm3h(QEdit->Value());
    // The field is in m3/h, while the task is given the value of GetQ, so the conversion is left
    // to the flow object.
    if (Kop())
        Kop()->SetQ(flow_->GetQ());
    RefreshView();
}

void TRura::TempEditExit()
{
    if (!TempEdit->isModified() || !flow_)
        return;
    typedEdit_ = TempEdit;
    // The new temperature goes in before the refresh, which then reads density, viscosity and
    // vapour pressure again and recomputes the losses with them.
    flow_->SetT(TempEdit->Value());
    RefreshView();
}

void TRura::DiagDblClick()
{
    auto* form = new TDiagForm(this);
    // The dialog is destroyed on return and not kept until its parent goes; a deleted child
    // removes itself from the parent, so it is not deleted twice.
    const std::unique_ptr<TDiagForm> owner(form);
    // The order counts: SetQ reads the head from OnValue and places the slider by the range
    // FitChart sets.
    form->DiagFunctionH->OnValue = [this](double x, double& y) { y = LossAt(x); };
    FitChart(*form->Diag, *form->DiagFunctionH);
    form->SetQ(flow_ ? flow_->GetQm3h() : 0);
    // This replaces the head SetQ read from the curve, so the dialog opens with the total shown in
    // the window; moving the marker returns to the curve's values.
    form->SetH(sumDH_);
    form->exec();
}
