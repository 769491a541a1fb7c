// The motor page of the selection with fitting: the reference power, the
// factors of the motor power range, the surroundings and the motors of the
// chosen pump's motor table that fit.
#include "fitting/StoczYorvZadFrmU.h"

#include "DataSet.h"
#include "DataSource.h"
#include "DbgEx.h"
#include "EditN.h"
#include "motors/MotorElektr.h"
#include "motors/PompaMotor.h"
#include "NumberEdit.h"
#include "SysUtils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int kAltitudeStep = 10;  // the altitude bar counts in 10 m
const char* const kButtonColumn = "Szczegóły";
// This index and the two below are positions in the list CreateMotorGrid gives to SetColumns; a
// column inserted before them shifts all three.
constexpr int kButtonColumnIndex = 4;
constexpr int kProdColumn = 5;  // hidden: the motor's maker
constexpr int kNameColumn = 6;  // hidden: the motor's name in its database

// Draws the button column: a raised "..." for a row that names its motor.
class TMotorButtonDelegate : public QStyledItemDelegate {
public:
    TMotorButtonDelegate(TDBGridEx* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!RowNamesMotor(index.row())) {
            // A row without a motor is painted plain, with the highlight only where the focus is,
            // so the focused cell can still be found.
            painter->fillRect(option.rect, option.state & QStyle::State_HasFocus
                                               ? option.palette.highlight()
                                               : option.palette.base());
            return;
        }
        QRect r = option.rect.adjusted(1, 1, -1, -1);
        painter->fillRect(r, option.palette.button());
        // Light lines at the top and left and dark ones at the bottom and right make the button
        // look raised.
        painter->setPen(option.palette.light().color());
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->setPen(option.palette.dark().color());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->setPen(option.palette.buttonText().color());
        painter->drawText(r, Qt::AlignCenter, QStringLiteral("..."));
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(Qt::DotLine);
            // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and
            // height, hence -3 against 2. In a cell 70 wide the button spans 1 to 68 and the
            // dotted frame 3 to 66, two pixels in on either side.
            painter->drawRect(r.adjusted(2, 2, -3, -3));
        }
    }

    // PROD and ID_NAZWA of the row (the hidden columns) both filled.
    bool RowNamesMotor(int row) const
    {
        const auto text = [&](int col) {
            // Trimming makes a field of blanks count as empty. The text is read through the grid's
            // model, so it works for hidden columns as well.
            return grid_->GridModel()->data(grid_->GridModel()->index(row, col), Qt::DisplayRole).toString().trimmed();
        };
        return !text(kProdColumn).isEmpty() && !text(kNameColumn).isEmpty();
    }

private:
    TDBGridEx* grid_;
};

} // namespace

QWidget* TStoczYorvZadForm::CreateDobSilnSheet()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("DobSilnSheet"));
    // The row has no parent yet; its groups, created as children of the form, move to the page
    // once the layout is added to the page's own.
    auto* top = new QHBoxLayout;
    top->addWidget(CreateReferenceGroups());
    top->addWidget(CreateSurroundingGroup());
    RodzajSilnikaGroup = new QGroupBox(QStringLiteral("Rodzaj silnika"), page);
    RodzajSilnikaGroup->hide();
    // Sets M_DBGrid, so it has to run before the grid is added to the layout below.
    CreateMotorGrid();
    auto* v = new QVBoxLayout(page);
    v->addLayout(top);
    v->addWidget(RodzajSilnikaGroup);
    v->addWidget(M_DBGrid, 1);
    return page;
}

QWidget* TStoczYorvZadForm::CreateReferenceGroups()
{
    auto* panel = new QWidget(this);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    auto* reference = new QGroupBox(QStringLiteral("Punkt odniesienia"), panel);
    auto* g = new QGridLayout(reference);
    cmbKtoraMocPompy = new QComboBox(reference);
    cmbKtoraMocPompy->setObjectName(QStringLiteral("cmbKtoraMocPompy"));
    // The order of the entries is that of TStoczZadMotKtoraMoc: the click handler casts the index
    // to the enum and RefreshMotorTab casts it back. The same holds for cmbRodzajOdniesiania and
    // TStoczZadMotRodzZakr.
    cmbKtoraMocPompy->addItems({QStringLiteral("Pwr      - Moc na wale w punkcie pracy"),
                                QStringLiteral("Pwmax - Maksymalna moc na wale ")});
    cmbRodzajOdniesiania = new QComboBox(reference);
    cmbRodzajOdniesiania->setObjectName(QStringLiteral("cmbRodzajOdniesiania"));
    cmbRodzajOdniesiania->addItems({QStringLiteral("wg Norma"), QStringLiteral("ustawienia własne")});
    g->addWidget(new QLabel(QStringLiteral("Moc pompy"), reference), 0, 0);
    g->addWidget(cmbKtoraMocPompy, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Rodzaj"), reference), 1, 0);
    g->addWidget(cmbRodzajOdniesiania, 1, 1);
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // RefreshMotorTab can set both boxes without calling their handlers.
    connect(cmbKtoraMocPompy, QOverload<int>::of(&QComboBox::activated), this,
            &TStoczYorvZadForm::cmbKtoraMocPompyClick);
    connect(cmbRodzajOdniesiania, QOverload<int>::of(&QComboBox::activated), this,
            &TStoczYorvZadForm::cmbRodzajOdniesianiaClick);

    auto* factors = new QGroupBox(QStringLiteral("Współczynniki zakresu"), panel);
    auto* f = new QHBoxLayout(factors);
    MinMPnEdit = new TEditN(factors);
    MinMPnEdit->setObjectName(QStringLiteral("MinMPnEdit"));
    MaxMPnEdit = new TEditN(factors);
    MaxMPnEdit->setObjectName(QStringLiteral("MaxMPnEdit"));
    for (TEditN* edit : {MinMPnEdit, MaxMPnEdit}) {
        edit->SetEditType(TEditN::etFloat);
        edit->SetPrecision(4);
        edit->setMaximumWidth(70);
    }
    SetNumberField(MinMPnEdit, {QStringLiteral("Współczynnik zakresu Min"), 0, 100, true});
    SetNumberField(MaxMPnEdit, {QStringLiteral("Współczynnik zakresu Max"), 0, 100, true});
    // Both accept handlers read the number from the edit itself, so they need only the flag passed
    // on.
    MinMPnEdit->OnAccept = [this](QObject*, bool& accept) { MinMPnEditAccept(accept); };
    MaxMPnEdit->OnAccept = [this](QObject*, bool& accept) { MaxMPnEditAccept(accept); };
    f->addWidget(new QLabel(QStringLiteral("Min"), factors));
    f->addWidget(MinMPnEdit);
    f->addWidget(new QLabel(QStringLiteral("Max"), factors));
    f->addWidget(MaxMPnEdit);

    auto* params = new QGroupBox(QStringLiteral("Parametry doboru"), panel);
    auto* p = new QGridLayout(params);
    labMPZnWart = new QLabel(params);
    labMPZnWart->setObjectName(QStringLiteral("labMPZnWart"));
    p->addWidget(new QLabel(QStringLiteral("P zn"), params), 0, 0);
    p->addWidget(labMPZnWart, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("[kW]"), params), 0, 2);
    p->addWidget(new QLabel(QStringLiteral("N zn"), params), 1, 0);
    labMNZnWart = new QLabel(params);
    labMNZnWart->setObjectName(QStringLiteral("labMNZnWart"));
    p->addWidget(labMNZnWart, 1, 1);
    p->addWidget(new QLabel(QStringLiteral("[obr/min]"), params), 1, 2);
    bbtnDobierzSilniki = new QPushButton(QStringLiteral("Dobierz silniki"), params);
    bbtnDobierzSilniki->setObjectName(QStringLiteral("bbtnDobierzSilniki"));
    connect(bbtnDobierzSilniki, &QPushButton::clicked, this, &TStoczYorvZadForm::bbtnDobierzSilnikiClick);
    p->addWidget(bbtnDobierzSilniki, 2, 0, 1, 3);
    v->addWidget(reference);
    v->addWidget(factors);
    v->addWidget(params);
    return panel;
}

QWidget* TStoczYorvZadForm::CreateSurroundingGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Otoczenie"), this);
    auto* v = new QVBoxLayout(group);
    // Adds a caption and a bar below it to the group. The minimum stays at the slider's default of
    // 0 unless the caller changes it, and the signals are left to the caller to connect.
    const auto bar = [&](const char* caption, const char* name, int max, int tick) {
        v->addWidget(new QLabel(QString::fromUtf8(caption), group));
        auto* slider = new QSlider(Qt::Horizontal, group);
        slider->setObjectName(QString::fromLatin1(name));
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(tick);
        slider->setMaximum(max);
        v->addWidget(slider);
        return slider;
    };
    trckMotTempOt = bar("Temperatura [°C]", "trckMotTempOt", 60, 5);
    trckMotTempOt->setMinimum(20);
    // The bar counts in steps of kAltitudeStep: 400 stands for 4000 m and a tick every 50 for 500
    // m.
    trckMotH_mnpm = bar("Wysokość [m npm]", "trckMotH_mnpm", 400, 50);
    // Connected only after the ranges are set: raising the minimum to 20 moves the bar from 0 and
    // emits valueChanged, which would call the handler while the form is still being built.
    connect(trckMotTempOt, &QSlider::valueChanged, this, &TStoczYorvZadForm::trckMotTempOtChange);
    connect(trckMotH_mnpm, &QSlider::valueChanged, this, &TStoczYorvZadForm::trckMotH_mnpmChange);
    v->addStretch(1);
    return group;
}

void TStoczYorvZadForm::CreateMotorGrid()
{
    M_DataSource = new TDataSource(items_.get());
    M_DBGrid = new TDBGridEx(this);
    M_DBGrid->setObjectName(QStringLiteral("M_DBGrid"));
    M_DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    M_DBGrid->SetDataSource(M_DataSource);
    // The unnamed field is the button column, which has no data of its own and is drawn by the
    // delegate. The last two columns are hidden but must stay, since RowNamesMotor reads them.
    M_DBGrid->SetColumns({{QStringLiteral("M_ID"), QStringLiteral("Silnik"), 120},
                          {QStringLiteral("M_PZN"), QStringLiteral("P zn [kW]"), 70},
                          {QStringLiteral("M_NZN"), QStringLiteral("N zn [obr/min]"), 90},
                          {QStringLiteral("NAP"), QStringLiteral("U [V]"), 60},
                          {QString(), QString::fromUtf8(kButtonColumn), 70},
                          {QStringLiteral("PROD"), QString(), 0, false},
                          {QStringLiteral("ID_NAZWA"), QString(), 0, false}});
    M_DBGrid->setItemDelegateForColumn(kButtonColumnIndex, new TMotorButtonDelegate(M_DBGrid, M_DBGrid));
    M_DBGrid->OnDblClick = [this](QObject*) { ShowMotorCard(); };
    connect(M_DBGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The cast relies on the delegate set for this column above; whoever replaces that
        // delegate has to change this line too. The delegate's own test decides here as well, so a
        // click counts just where a button is drawn.
        auto* buttons = static_cast<TMotorButtonDelegate*>(M_DBGrid->itemDelegateForColumn(kButtonColumnIndex));
        if (IsButtonColumn(index.column()) && buttons->RowNamesMotor(index.row()))
            ShowMotorCard();
    });
}

bool TStoczYorvZadForm::IsButtonColumn(int col) const { return col == kButtonColumnIndex; }

// ---- handlers ----

// The pump may have been chosen since the page was last shown: its power
// range is shown with its motors.
void TStoczYorvZadForm::DobSilnSheetShow()
{
    TStoczYorvZad* task = GetTask();
    // Without a task the grid is detached, so it keeps no rows of an earlier one.
    M_DataSource->SetDataSet(task ? task->MotorDataSet() : nullptr);
    RefreshView();
}

// Copies the task's motor settings into the page's controls. The task is used without a test, so
// the caller must pass one that is not null.
void TStoczYorvZadForm::RefreshMotorTab(TStoczYorvZad* task)
{
    MinMPnEdit->SetValue(task->GetMinMPnFak());
    MaxMPnEdit->SetValue(task->GetMaxMPnFak());
    // A chosen pump without a point for the present data has no power to
    // size its motor by.
    const TPompa* chosen = task->GetSelectedPompa();
    // With no pump chosen the range is still shown: limits of 11 and 15 kW read "(11.0 ... 15.0)".
    // Only a chosen pump without a working point gives "brak".
    labMPZnWart->setText(chosen && !chosen->HasWorkPoint()
                             ? QStringLiteral("brak")
                             : Format(QStringLiteral("(%.1f ... %.1f)"), task->GetMinMPn(), task->GetMaxMPn()));
    // The speeds the motor list takes for the chosen pump.
    double nLo = 0, nHi = 0;
    // The call fills nLo and nHi before Format reads them, as the condition is evaluated first.
    // When it returns false the limits are not used and the label says that any speed will do.
    labMNZnWart->setText(task->GetMotorSpeedRange(nLo, nHi) ? Format(QStringLiteral("(%.0f ... %.0f)"), nLo, nHi)
                                                             : QStringLiteral("(dowolna)"));
    cmbKtoraMocPompy->setCurrentIndex(int(task->GetMotKtoraMoc()));
    cmbRodzajOdniesiania->setCurrentIndex(int(task->GetMotRodzajZakr()));
    trckMotTempOt->setValue(task->GetTempOtocz());
    // The bar takes whole steps, so an altitude of 1234 m puts it at 123, which stands for 1230 m.
    trckMotH_mnpm->setValue(task->GetH_mnpm() / kAltitudeStep);
    // The lower factor can be edited only while the user's own settings are chosen.
    MinMPnEdit->setEnabled(task->GetMotRodzajZakr() == TStoczYorvZad::szrzUser);
    // The grid is bound to a changed motor set only while the page is in front; otherwise that
    // waits for DobSilnSheetShow.
    if (M_DataSource->DataSet() != task->MotorDataSet() && Zakladki->currentWidget() == DobSilnSheet)
        M_DataSource->SetDataSet(task->MotorDataSet());
}

void TStoczYorvZadForm::cmbKtoraMocPompyClick()
{
    if (TStoczYorvZad* task = GetTask()) {
        task->SetMotKtoraMoc(TStoczYorvZad::TStoczZadMotKtoraMoc(cmbKtoraMocPompy->currentIndex()));
        task->MarkChanged();
    }
    // The tooltip repeats the chosen entry in full, for when the box is too narrow for it.
    cmbKtoraMocPompy->setToolTip(cmbKtoraMocPompy->currentText());
    RefreshView();
}

void TStoczYorvZadForm::cmbRodzajOdniesianiaClick()
{
    if (TStoczYorvZad* task = GetTask()) {
        task->SetMotRodzajZakr(TStoczYorvZad::TStoczZadMotRodzZakr(cmbRodzajOdniesiania->currentIndex()));
        task->MarkChanged();
    }
    cmbRodzajOdniesiania->setToolTip(cmbRodzajOdniesiania->currentText());
    RefreshView();
}

// The factors' fields refuse 0 and less.
void TStoczYorvZadForm::MinMPnEditAccept(bool& accept)
{
    // Nothing is refused at this point, and the edit is accepted even when there is no task to
    // store the factor in.
    accept = true;
    if (TStoczYorvZad* task = GetTask()) {
        task->SetMinMPnFak(MinMPnEdit->Value());
        task->MarkChanged();
    }
}

void TStoczYorvZadForm::MaxMPnEditAccept(bool& accept)
{
    accept = true;
    if (TStoczYorvZad* task = GetTask()) {
        task->SetMaxMPnFak(MaxMPnEdit->Value());
        task->MarkChanged();
    }
}

void TStoczYorvZadForm::trckMotTempOtChange()
{
    TStoczYorvZad* task = GetTask();
    // setValue in RefreshMotorTab emits valueChanged too. Without the IsUpdating test a stored
    // temperature of 15, which the bar raises to its minimum of 20, would be written back as 20
    // and the task marked as changed.
    if (!task || IsUpdating())
        return;
    task->SetTempOtocz(trckMotTempOt->value());
    task->MarkChanged();
    RefreshView();
}

void TStoczYorvZadForm::trckMotH_mnpmChange()
{
    TStoczYorvZad* task = GetTask();
    // Here the test also protects the stored altitude from the bar's rounding: showing 1234 m
    // would otherwise write back 1230.
    if (!task || IsUpdating())
        return;
    task->SetH_mnpm(trckMotH_mnpm->value() * kAltitudeStep);
    task->MarkChanged();
    RefreshView();
}

void TStoczYorvZadForm::bbtnDobierzSilnikiClick()
{
    if (TStoczYorvZad* task = GetTask())
        task->ReopenMotors();
    // Detaching first makes the binding in DobSilnSheetShow a real change for the data source,
    // even when the task returns the same data set object as before.
    M_DataSource->SetDataSet(nullptr);
    DobSilnSheetShow();
}

// Opens the card of the motor that the grid's current record names. It is reached from a double
// click on the grid and from the button column, and does nothing when the data set is missing or
// closed or no motor is found.
void TStoczYorvZadForm::ShowMotorCard()
{
    TDataSet* motors = M_DataSource->DataSet();
    if (!motors || !motors->Active())
        return;
    TMotorElektr* motor = FindMotorOfMRecord(motors);
    if (!motor)
        return;
    // The reference keeps the motor alive while its card is created and shown. The early returns
    // come before AddRef, so it is matched by the one Release at the end.
    motor->AddRef();
    QObject* card = motor->CreateForm(this, QStringLiteral("/MDI"));
    // The cast gives null for a null card as well as for one that is not a widget; then nothing is
    // shown, but the reference is still released.
    if (auto* window = qobject_cast<QWidget*>(card))
        window->show();
    motor->Release();
}
