/*
 * Shows one quantity of a pressure-set task hour by hour, as a 24-row grid beside a curve over the
 * day. The base form builds the widgets and runs the refresh and edit cycle; small subclasses
 * supply the values, the top of the scale and the texts. CreatePkForm picks the subclass by index,
 * and Bind must follow it to fill in the texts and attach the task. An edited cell passes through
 * CellEdited, which checks the number, hands it to SetHourValue and redraws. The pressure windows
 * convert between the task's heads and MPa on the way in and out.
 */
#include "ZHRPkForm.h"

#include "DbgEx.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "NumberEdit.h"
#include "RotatedCaption.h"
#include "ZHRUi.h"
#include "ZHRVelmZad.h"
#include "ZHRZad.h"
#include "ZxMath.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

TZHRPkForm::TZHRPkForm(QWidget* parent) : TZadForm(parent)
{
    setWindowFlag(Qt::Window);
    SetDefaultCloseAction(caFree);
    Grid = new QTableWidget(24, 2, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->verticalHeader()->hide();
    Grid->setColumnWidth(0, 40);
    Grid->setColumnWidth(1, 80);
    Grid->setMinimumWidth(140);
    // This signal also comes when the program sets an item, so RefreshView fills the grid between
    // BeginUpdate and EndUpdate and CellEdited ignores what arrives then.
    connect(Grid, &QTableWidget::itemChanged, this, &TZHRPkForm::CellEdited);

    RozbiorDiag = new TDiagram(this);
    // The day runs from 0 to 24 over 12 cells, which makes a grid cell two hours wide.
    RozbiorDiag->SetMinXR(0);
    RozbiorDiag->SetMaxXR(24);
    RozbiorDiag->SetXCells(12);
    RozbiorDiag->SetYCells(12);
    RozbiorDiag->SetDecXScale(0);
    RozbiorDiag->SetGridBkColor(Qt::cyan);
    RozbiorDiag->SetDrawGridBk(true);
    RozbiorDiag->setMinimumSize(360, 260);
    PksFun = new TDiagFunction(&Items);
    PksFun->SetDiagram(RozbiorDiag);
    PksFun->SetColor(QColor(128, 0, 0));
    PksFun->SetDecYScale(1);
    // The curve asks the subclass through GetValueAt, which uses the task unchecked; without a
    // task it is therefore given 0 here.
    PksFun->OnValue = [this](double t, double& y) { y = Task() ? GetValueAt(t) : 0; };

    YCaptionLab = new TRotatedCaption(this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    connect(OKBtn, &QPushButton::clicked, this, [this] { Frame()->close(); });

    auto* right = new QWidget(this);
    auto* rl = new QVBoxLayout(right);
    auto* plot = new QHBoxLayout;
    plot->addWidget(YCaptionLab);
    plot->addWidget(RozbiorDiag, 1);
    rl->addLayout(plot, 1);
    rl->addWidget(new QLabel(QStringLiteral("Czas [h]"), right), 0, Qt::AlignHCenter);
    rl->addWidget(OKBtn, 0, Qt::AlignHCenter);
    auto* split = new QSplitter(this);
    split->addWidget(Grid);
    split->addWidget(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    resize(640, 480);
}

// The titles come from virtual functions, which would not yet reach the subclass from the base
// constructor. That is why they are set here, once the object is complete.
void TZHRPkForm::Bind(TZHRZad* task)
{
    setWindowTitle(windowTitle());
    YCaptionLab->setText(YCaption());
    Grid->setHorizontalHeaderLabels({QStringLiteral("Godz."), GetColumnTitle()});
    // Widens the hour column when its translated or styled header needs more than the present
    // width, and does not narrow it.
    Grid->setColumnWidth(0, std::max(Grid->columnWidth(0), HeaderTitleWidth(Grid->horizontalHeader(), 0)));
    if (!Editable())
        Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetZadanie(task);
}

// Null when no task is set or the one set is of another class. The subclasses' value functions do
// not test for it, so their callers have to.
TZHRZad* TZHRPkForm::Task() const { return qobject_cast<TZHRZad*>(Zadanie()); }

// Rebuilds the cells from the task and then fits the vertical scale. Setting an item deletes the
// one it replaces, so item pointers taken before this call are no longer valid after it.
void TZHRPkForm::RefreshView()
{
    TZadForm::RefreshView();
    if (!Task())
        return;
    BeginUpdate();
    for (int h = 1; h <= 24; ++h) {
        auto* hour = new QTableWidgetItem(QString::number(h));
        // Enabled but without the editable flag, so the hour numbers cannot be typed over even
        // where the values can.
        hour->setFlags(Qt::ItemIsEnabled);
        hour->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(h - 1, 0, hour);
        auto* value = new QTableWidgetItem(FormatFloat(GetValueFormat(), GetHourValue(h)));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(h - 1, 1, value);
    }
    EndUpdate();
    // The range goes back to 0..0 first, so that the scale is fitted to the present maximum and
    // not to the one shown before.
    PksFun->SetYRange(0, 0);
    PksFun->AdjustMaxYR(GetMaxY());
    // One decimal on the scale; pressures in MPa take the more their steps need.
    PksFun->SetDecYScale(std::max(1, PksFun->GetDecYScale()));
    RozbiorDiag->Repaint();
}

// Handles an edit in the value column; changes made by the form itself, or in the hour column, are
// ignored. Row 6, for example, is hour 7.
void TZHRPkForm::CellEdited(QTableWidgetItem* item)
{
    if (IsUpdating() || !Task() || item->column() != 1)
        return;
    // The row and the text are taken now because RefreshView below replaces the items, including
    // the one passed in.
    const int hour = item->row() + 1;
    const QString typed = item->text();
    // The stored value shows again before any message: a derived quantity,
    // or a value refused, keeps it.
    RefreshView();
    double value = 0;
    // Editable is tested first, so a window that takes no edits does not go on to parse the text.
    // The second refresh shows the value as stored and formatted, which for an ignored edit is the
    // derived value again.
    if (Editable() && AcceptNumberText(this, typed, HourField(), value)) {
        SetHourValue(hour, value);
        RefreshView();
    }
    // Runs after a refused text too, not just after a stored value.
    Task()->RefreshForm();
}

namespace {

// Gives both the height of the red line and the least top of its scale, so the two move together.
constexpr double kVelmMinHs = 2;   // m

// The task keeps heads, while the window shows and takes MPa. The limits in HourField apply to the
// number as typed, before MPaToHead, and let the suction pressure go below zero, down to -0.1.
class TZHRPksForm : public TZHRPkForm {
public:
    using TZHRPkForm::TZHRPkForm;
    double GetHourValue(int h) override { return HeadToMPa(Task()->Pks(h)); }
    double GetValueAt(double t) override { return HeadToMPa(Task()->GetPksAt(t)); }
    void SetHourValue(int h, double v) override { Task()->GetPks()->SetItem(h, MPaToHead(v)); }
    QString GetColumnTitle() const override { return QStringLiteral("Pks [MPa]"); }
    TNumberField HourField() const override { return {GetColumnTitle(), -0.1, FieldRange::kPressureMPa}; }
    // The discharge pressure window uses the same maximum, so both pressure curves are drawn to
    // one scale.
    double GetMaxY() override { return HeadToMPa(Task()->MaxPressure()); }
    QString GetValueFormat() const override { return QStringLiteral("0.0000"); }
    QString YCaption() const override { return QStringLiteral("Ciśnienie kolektora ssawnego    Pks [MPa]"); }
};

// Converts like the suction window, but its lowest accepted pressure is 0.
class TZHRPktForm : public TZHRPkForm {
public:
    using TZHRPkForm::TZHRPkForm;
    double GetHourValue(int h) override { return HeadToMPa(Task()->Pkt(h)); }
    double GetValueAt(double t) override { return HeadToMPa(Task()->GetPktAt(t)); }
    void SetHourValue(int h, double v) override { Task()->GetPkt()->SetItem(h, MPaToHead(v)); }
    QString GetColumnTitle() const override { return QStringLiteral("Pkt [MPa]"); }
    TNumberField HourField() const override { return {GetColumnTitle(), 0, FieldRange::kPressureMPa}; }
    double GetMaxY() override { return HeadToMPa(Task()->MaxPressure()); }
    QString GetValueFormat() const override { return QStringLiteral("0.0000"); }
    QString YCaption() const override { return QStringLiteral("Ciśnienie kolektora tłocznego  Pkt [MPa]"); }
};

// The flow is stored in the unit shown, so nothing is converted, and the base's two decimals
// apply.
class TZHRQForm : public TZHRPkForm {
public:
    using TZHRPkForm::TZHRPkForm;
    double GetHourValue(int h) override { return Task()->Qs(h); }
    double GetValueAt(double t) override { return Task()->GetQsAt(t); }
    void SetHourValue(int h, double v) override { Task()->GetQs()->SetItem(h, v); }
    QString GetColumnTitle() const override { return QStringLiteral("Q [m3/h]"); }
    TNumberField HourField() const override { return {QStringLiteral("Rozbiór Q [m3/h]"), 0, FieldRange::kFlow}; }
    double GetMaxY() override { return Task()->MaxQ(); }
    QString YCaption() const override { return QStringLiteral("Rozbiór      Q [m3/h]"); }
};

// The derived heads: shown, never stored.
class TZHRHeadForm : public TZHRPkForm {
public:
    using TZHRPkForm::TZHRPkForm;
    // Nothing is stored; the refresh that CellEdited makes after this call puts the computed value
    // back in the cell.
    void SetHourValue(int, double) override {}
    double GetMaxY() override { return Task()->MaxHead(); }
};

// The Velm task's view also draws the least suction head, 2 m, in red.
class TZHRHssForm : public TZHRHeadForm {
public:
    using TZHRHeadForm::TZHRHeadForm;
    void Bind(TZHRZad* task) override
    {
        // The null test keeps a repeated Bind from adding a second line. For other tasks minHead_
        // stays 0 and no line is made.
        if (qobject_cast<TZHRVelmZad*>(task) && !HssaniaMin) {
            minHead_ = kVelmMinHs;
            HssaniaMin = new TDiagFunction(&Items);
            HssaniaMin->SetDiagram(RozbiorDiag);
            HssaniaMin->SetColor(Qt::red);
            // RefreshView sets a range for PksFun alone, so the line has to follow that scale to
            // stand at the right height.
            HssaniaMin->SetFunScale(PksFun);
            HssaniaMin->OnValue = [](double, double& y) { y = kVelmMinHs; };
        }
        TZHRHeadForm::Bind(task);
    }
    // Keeps the red line inside the plot: with a largest head of 1.4 m the scale is fitted to 2,
    // with 5 m it stays at 5.
    double GetMaxY() override { return std::max(TZHRHeadForm::GetMaxY(), minHead_); }
    double GetHourValue(int h) override { return Task()->GetHs(h); }
    double GetValueAt(double t) override { return Task()->GetHsAt(t); }
    QString GetColumnTitle() const override { return QStringLiteral("Hs [m]"); }
    bool Editable() const override { return false; }
    QString YCaption() const override { return QStringLiteral("Wysokość ssania   Hs [m]"); }

    TDiagFunction* HssaniaMin = nullptr;

private:
    double minHead_ = 0;
};

// Its grid takes typing, and drops what was typed.
class TZHRHtlForm : public TZHRHeadForm {
public:
    using TZHRHeadForm::TZHRHeadForm;
    double GetHourValue(int h) override { return Task()->GetHt(h); }
    double GetValueAt(double t) override { return Task()->GetHtAt(t); }
    QString GetColumnTitle() const override { return QStringLiteral("Ht [m]"); }
    QString YCaption() const override { return QStringLiteral("Wysokość tłoczenia   Ht [m]"); }
};

// Read-only in both places that ask Editable: Bind turns off the grid's editing and CellEdited
// stores nothing.
class TZHRHPodnForm : public TZHRHeadForm {
public:
    using TZHRHeadForm::TZHRHeadForm;
    double GetHourValue(int h) override { return Task()->GetHw(h); }
    double GetValueAt(double t) override { return Task()->GetHwAt(t); }
    QString GetColumnTitle() const override { return QStringLiteral("Hpodn [m]"); }
    bool Editable() const override { return false; }
    QString YCaption() const override { return QStringLiteral("Wysokość podnoszenia   H [m]"); }
};

} // namespace

// The rows of kinds and the cases of the switch must keep the same order, since the index picks
// from both. The caller still has to call Bind on the form returned.
TZHRPkForm* CreatePkForm(int index, QWidget* owner)
{
    // Each keeps its place under its own name: sharing one, all six
    // opened where the last one closed, one over another.
    static const struct {
        const char* caption;
        const char* name;
    } kinds[] = {{"Ciśnienia kolektora ssawnego", "ZHRPksForm"}, {"Ciśnienia kolektora tłocznego", "ZHRPktForm"},
                 {"Rozbiór", "ZHRQForm"},                          {"Wysokości ssania", "ZHRHssForm"},
                 {"Wysokości tłoczenia", "ZHRHtlForm"},            {"Wysokości podnoszenia", "ZHRHPodnForm"}};
    TZHRPkForm* form = nullptr;
    switch (index) {
    case 0: form = new TZHRPksForm(owner); break;
    case 1: form = new TZHRPktForm(owner); break;
    case 2: form = new TZHRQForm(owner); break;
    case 3: form = new TZHRHssForm(owner); break;
    case 4: form = new TZHRHtlForm(owner); break;
    default: form = new TZHRHPodnForm(owner); break;
    }
    const auto& kind = kinds[std::clamp(index, 0, 5)];
    // The captions hold Polish letters and need decoding as UTF-8; the object names are plain
    // ASCII.
    form->setWindowTitle(QString::fromUtf8(kind.caption));
    form->setObjectName(QString::fromLatin1(kind.name));
    return form;
}
