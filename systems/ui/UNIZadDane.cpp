// The "Dane" tab of the universal pump system window: the schematic with
// the edits of the two sides, the data edits with the pipeline buttons,
// the kinds of inlet and outlet and the derived heads.
#include "UNIZadMainForm.h"

#include "DecimalKeys.h"
#include "NumberEdit.h"
#include "PaintBox.h"
#include "pipeline/KopWindowModal.h"
#include "SysUtils.h"
#include "UNISchemat.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The position of a caption becomes the id of its radio button and, through KindClick, the value
// of SsaIndex or TloIndex. Reordering the list would change the meaning of stored tasks.
const QStringList kKinds{QStringLiteral("Otwarty"), QStringLiteral("Zamknięty"), QStringLiteral("Rurociąg")};

// Painting and placing the edits both take their input from here, so the drawing and the boxes on
// it follow the same kinds and heights.
TUNISchematSides Sides(const TUNIZad& task) { return {task.SsaIndex, task.TloIndex, task.Hzs, task.Hzt}; }

bool HasPressure(int kind) { return kind != TUNIZad::kOtwarty; }

} // namespace

QWidget* TUNIZadForm::CreateDanePage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(CreateSchemat(), 0, 0);
    grid->addWidget(CreateDataGroup(), 0, 1);
    grid->addWidget(CreateKindGroups(), 1, 0);
    grid->addWidget(CreateResultsGroup(), 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    return page;
}

// Registers the edit in edits_ as well as installing the event filter; eventFilter passes keys to
// KeyPress only for edits in that list, so an edit made elsewhere would get no key handling.
QLineEdit* TUNIZadForm::NewEdit(const QString& name, const QString& hint)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setToolTip(hint);
    edit->setFixedWidth(80);
    edit->setAlignment(Qt::AlignRight);
    edit->installEventFilter(this);
    edits_ << edit;
    return edit;
}

QWidget* TUNIZadForm::LabelledEdit(const QString& caption, QLineEdit* edit)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel(caption);
    label->setToolTip(edit->toolTip());
    row->addWidget(label);
    row->addWidget(edit);
    // The boxes lie on the schematic without a layout, so their size must be fixed here.
    // PlaceSchematEdits also needs the width to align the boxes of the discharge side.
    box->setFixedSize(box->sizeHint());
    return box;
}

QWidget* TUNIZadForm::CreateSchemat()
{
    Schemat = new TPaintBox;
    Schemat->setObjectName(QStringLiteral("Schemat"));
    Schemat->setMinimumSize(820, 340);
    // The filter catches the resizing of the schematic, after which the boxes on it have to be
    // moved.
    Schemat->installEventFilter(this);
    Schemat->OnPaint = [this](QPainter& p) {
        if (TUNIZad* task = Task())
            PaintUNISchemat(p, Schemat->size(), Sides(*task));
    };
    HzsEdit = NewEdit(QStringLiteral("HzsEdit"), QStringLiteral("Geometryczna wysokość ssania"));
    HztEdit = NewEdit(QStringLiteral("HztEdit"), QStringLiteral("Geometryczna wysokość tłoczenia"));
    PzsEdit = NewEdit(QStringLiteral("PzsEdit"), QString());
    PztEdit = NewEdit(QStringLiteral("PztEdit"), QString());
    HzsBox = LabelledEdit(QStringLiteral("Hzs [m]"), HzsEdit);
    HztBox = LabelledEdit(QStringLiteral("Hzt [m]"), HztEdit);
    PzsBox = LabelledEdit(QStringLiteral("Pzs [MPa]"), PzsEdit);
    PztBox = LabelledEdit(QStringLiteral("Pzt [MPa]"), PztEdit);
    // As children of the schematic the boxes lie on top of the drawing and are moved in its
    // coordinates.
    for (QWidget* box : {HzsBox, HztBox, PzsBox, PztBox})
        box->setParent(Schemat);
    using namespace FieldRange;
    BindEdit(HzsEdit, {"Hzs [m]", -kHeight, kHeight}, [this](double v) { Task()->Hzs = v; });
    BindEdit(HztEdit, {"Hzt [m]", -kHeight, kHeight}, [this](double v) { Task()->Hzt = v; });
    // The pressure is relative to the barometric one, so it may be negative: -0.1 MPa at 1013 hPa
    // leaves 101300 - 100000 = 1300 Pa.
    BindEdit(PzsEdit, {"Pzs [MPa]", -0.1, kPressureMPa}, [this](double v) { Task()->Pzs = v; });
    BindEdit(PztEdit, {"Pzt [MPa]", -0.1, kPressureMPa}, [this](double v) { Task()->Pzt = v; });
    return Schemat;
}

QWidget* TUNIZadForm::CreateDataGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Dane"));
    auto* form = new QGridLayout(group);
    TempEdit = NewEdit(QStringLiteral("TempEdit"), QStringLiteral("Temperatura wody"));
    PbEdit = NewEdit(QStringLiteral("PbEdit"), QString());
    QwEdit = NewEdit(QStringLiteral("QwEdit"), QStringLiteral("Wydajność "));
    HssEdit = NewEdit(QStringLiteral("HssEdit"), QStringLiteral("Straty ssania"));
    HstEdit = NewEdit(QStringLiteral("HstEdit"), QStringLiteral("Straty tłoczenia "));
    QwBtn = new QPushButton(QStringLiteral("Qw"));
    HssBtn = new QPushButton(QStringLiteral("Hss"));
    HstBtn = new QPushButton(QStringLiteral("Hst"));
    QwBtn->setToolTip(QwEdit->toolTip());
    HssBtn->setToolTip(HssEdit->toolTip());
    HstBtn->setToolTip(HstEdit->toolTip());
    const struct {
        QWidget* caption;
        QLineEdit* edit;
        const char* unit;
    } rows[] = {{new QLabel(QStringLiteral("t [°C]")), TempEdit, ""},
                {new QLabel(QStringLiteral("Pb [hPa]")), PbEdit, ""},
                {QwBtn, QwEdit, "[m3/h]"},
                {HssBtn, HssEdit, "[m]"},
                {HstBtn, HstEdit, "[m]"}};
    int r = 0;
    for (const auto& row : rows) {
        form->addWidget(row.caption, r, 0);
        form->addWidget(row.edit, r, 1);
        form->addWidget(new QLabel(QString::fromUtf8(row.unit)), r, 2);
        ++r;
    }
    form->setRowStretch(r, 1);
    using namespace FieldRange;
    BindEdit(TempEdit, {"t [°C]", kLiquidTemperatureMin, kLiquidTemperatureMax}, [this](double v) { Task()->SetTemp(v); });
    BindEdit(PbEdit, {"Pb [hPa]", 500, 1100}, [this](double v) { Task()->Pbar = v; });
    // The loss fields are given as functions, not fixed ranges, because what they accept changes
    // with the flow and with the presence of a pipeline.
    BindEdit(HssEdit, [this] { return LossField(true); }, [this](double v) { Task()->SetHss(v); });
    BindEdit(HstEdit, [this] { return LossField(false); }, [this](double v) { Task()->SetHst(v); });
    // Qw is not bound like the other edits: it is stored only when the edit is finished. A new
    // flow changes both losses, so QwEditExit has to test the whole number, not the 2 and 20
    // passed on the way to 200.
    SetNumberField(QwEdit, {"Qw [m3/h]", 0, kFlow, true});
    connect(QwEdit, &QLineEdit::editingFinished, this, &TUNIZadForm::QwEditExit);
    connect(HssBtn, &QPushButton::clicked, this, [this] { KopBtnClick(true); });
    connect(HstBtn, &QPushButton::clicked, this, [this] { KopBtnClick(false); });
    return group;
}

QWidget* TUNIZadForm::CreateKindGroups()
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // The group box and button group come in as references to pointers, so the lambda fills the
    // members of the window. The suction flag is copied into the click handler and tells the two
    // sides apart later.
    const auto group = [&](const QString& caption, QGroupBox*& rg, QButtonGroup*& buttons, bool suction) {
        rg = new QGroupBox(caption);
        auto* col = new QHBoxLayout(rg);
        buttons = new QButtonGroup(rg);
        for (int i = 0; i < kKinds.size(); ++i) {
            auto* radio = new QRadioButton(kKinds[i]);
            buttons->addButton(radio, i);
            col->addWidget(radio);
        }
        // idClicked comes from the user's clicks and not from setChecked, so ShowEdits can set the
        // buttons without starting KindClick.
        connect(buttons, &QButtonGroup::idClicked, this, [this, suction](int id) { KindClick(suction, id); });
        row->addWidget(rg);
    };
    group(QStringLiteral("Typ wlotu"), ZbiornikSsaRG, SsaGroup, true);
    group(QStringLiteral("Typ wylotu"), ZbiornikTloRG, TloGroup, false);
    return box;
}

QWidget* TUNIZadForm::CreateResultsGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Wymagane parametry układu"));
    auto* grid = new QGridLayout(group);
    // The table holds the addresses of the label members because the labels do not exist yet; the
    // loop creates each one through its address.
    const struct {
        const char* caption;
        QLabel** value;
        const char* unit;
    } rows[] = {{"Ht   =", &HtLab, "[ m ]  Wysokość tłoczenia"},
                {"Hs   =", &HsLab, "[ m ]  Wysokość ssania"},
                {"Hw  =", &HwLab, "[ m ]  Wysokość podnoszenia"},
                {"Hg   =", &HgLab, "[ m ]  Geo. wysokość podnoszenia"},
                {"NPSHu =", &NPSHuLab, "[ m ]  Nadwyżka anrykawita. układu"}};
    int r = 0;
    for (const auto& row : rows) {
        auto* caption = new QLabel(QString::fromUtf8(row.caption));
        *row.value = new QLabel;
        (*row.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*row.value)->setMinimumWidth(70);
        auto* unit = new QLabel(QString::fromUtf8(row.unit));
        grid->addWidget(caption, r, 0);
        grid->addWidget(*row.value, r, 1);
        grid->addWidget(unit, r, 2);
        // The member was set through row.value just above, so the comparison holds in the NPSHu
        // row. Its three labels are kept together so that they can be treated as one.
        if (*row.value == NPSHuLab)
            NPSHuLabels = {caption, NPSHuLab, unit};
        ++r;
    }
    return group;
}

// ---- values ----

void TUNIZadForm::ShowEdits(TUNIZad& task)
{
    const struct {
        QLineEdit* edit;
        double value;
        const char* mask;
    } edits[] = {{TempEdit, task.Temp, "0.00"}, {PbEdit, task.Pbar, "0.00"},     {PzsEdit, task.Pzs, "0.000"},
                 {PztEdit, task.Pzt, "0.000"},  {HzsEdit, task.Hzs, "0.00"},     {HztEdit, task.Hzt, "0.00"},
                 {QwEdit, task.GetQw(), "0.00"}, {HssEdit, task.GetHss(), "0.00"}, {HstEdit, task.GetHst(), "0.00"}};
    // The edit with the focus is left alone, otherwise a refresh caused by each typed character
    // would reformat the text under the cursor: a typed "1" would turn into "1.00" at once.
    for (const auto& e : edits)
        if (!e.edit->hasFocus())
            ShowNumber(e.edit, e.value, FormatFloat(QString::fromLatin1(e.mask), e.value));
    // An index without a button gives null here, and the group then keeps its present state.
    for (auto [group, index] : {std::pair{SsaGroup, task.SsaIndex}, std::pair{TloGroup, task.TloIndex}})
        if (QAbstractButton* button = group->button(index))
            button->setChecked(true);
    // An open tank has no pressure of its own to enter, so its box is hidden; KindClick sets the
    // value behind it to zero.
    PzsBox->setVisible(HasPressure(task.SsaIndex));
    PztBox->setVisible(HasPressure(task.TloIndex));
    PlaceSchematEdits();
}

void TUNIZadForm::PlaceSchematEdits()
{
    TUNIZad* task = Task();
    if (!task)
        return;
    // The anchors depend on the size of the schematic and on the kinds and heights of both sides,
    // so this runs after a resize and after each ShowEdits.
    const TUNISchematAnchors a = UNISchematAnchors(Schemat->size(), Sides(*task));
    HzsBox->move(a.hzs);
    // On the discharge side the anchor marks the right edge of the box: with the anchor at x = 700
    // and a box 120 wide, the box starts at 580.
    HztBox->move(a.hzt - QPoint(HztBox->width(), 0));
    PzsBox->move(a.pzs);
    PztBox->move(a.pzt - QPoint(PztBox->width(), 0));
}

// Only the user's typing commits: a refresh rewrites the texts without
// marking them modified, so their rounded values never reach the task.
// What is typed is taken as it is typed when the field can take it; a
// value refused as the edit is left brings the old one back, to the task
// as well.
TNumberField TUNIZadForm::LossField(bool suction)
{
    // The ordinary field, from zero up to the height limit, is returned when there is no task or
    // when nothing stops the user from typing the loss.
    const TNumberField field{suction ? QStringLiteral("Hss [m]") : QStringLiteral("Hst [m]"), 0, FieldRange::kHeight};
    TUNIZad* task = Task();
    if (!task)
        return field;
    const QString side = suction ? QStringLiteral("Straty ssania Hss") : QStringLiteral("Straty tłoczenia Hst");
    QString reason;
    // With a pipeline the loss is calculated from it at the next read, so a typed value would not
    // last. Without one the loss is kept as a resistance, loss / Qw², which cannot be formed at
    // zero flow. The pipeline is tested first, so its message wins when both apply.
    if (suction ? task->HasKopS() : task->HasKopT())
        reason = side + QStringLiteral(" wyznacza rurociąg %1: zmień go przyciskiem „%2”.")
                            .arg(suction ? QStringLiteral("ssawny") : QStringLiteral("tłoczny"),
                                 suction ? QStringLiteral("Hss") : QStringLiteral("Hst"));
    else if (task->GetQw() <= 0)
        reason = side + QStringLiteral(" są pamiętane jako opór rurociągu przy wydajności Qw: "
                                       "najpierw podaj wydajność Qw większą od zera.");
    if (reason.isEmpty())
        return field;
    // Only the loss the task holds.
    const double held = suction ? task->GetHss() : task->GetHst();
    // Minimum and maximum are the same number, so a held loss of 40 m leaves 40 as the one
    // accepted value. The reason goes with the field to explain the refusal.
    return {field.caption, held, held, false, reason};
}

// Wraps a fixed range as a source that gives the same field each time, so both kinds of edit share
// one path.
void TUNIZadForm::BindEdit(QLineEdit* edit, const TNumberField& field, const std::function<void(double)>& store)
{
    BindEdit(edit, TNumberFieldSource([field] { return field; }), store);
}

// Stores at two moments: while the user types, if the text is already acceptable, and when the
// edit is finished. The lambdas copy store because they outlive this call.
void TUNIZadForm::BindEdit(QLineEdit* edit, TNumberFieldSource field, const std::function<void(double)>& store)
{
    SetNumberField(edit, std::move(field));
    connect(edit, &QLineEdit::textEdited, this, [this, edit, store] { CommitEdit(edit, store); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, store] {
        // Leaving an edit that was only looked at must store nothing, since its text is rounded: a
        // task value of 1.234 is shown as 1.23.
        if (!edit->isModified())
            return;
        double value = 0;
        // The callback commits the old value that a refusal puts back. It is needed because part
        // of the refused text may already have been stored: typing a number that is too large
        // passes through smaller, accepted ones.
        if (AcceptNumberEdit(edit, value, [this, edit, store] { CommitEdit(edit, store); }))
            CommitEdit(edit, store);
    });
}

// Text that cannot be read or lies outside the field is ignored without a message, because it may
// be a number still being typed. Nothing is stored while busy_ is set.
void TUNIZadForm::CommitEdit(QLineEdit* edit, const std::function<void(double)>& store)
{
    double value = 0;
    if (!Task() || busy_ || !ReadNumberField(edit->text(), NumberFieldOf(edit), value))
        return;
    store(value);
    // Reported after the value is stored, so whoever reacts to the change reads the new one.
    Task()->Changed();
}

// Tests both losses at the flow the task holds now, so the caller must set the trial flow first
// and must have a task. An empty result means that both fit; otherwise the text names the first
// side that fails, suction before discharge.
QString TUNIZadForm::LossOutOfField()
{
    TUNIZad* task = Task();
    for (const bool suction : {true, false}) {
        const TNumberField field{suction ? QStringLiteral("Hss [m]") : QStringLiteral("Hst [m]"), 0,
                                 FieldRange::kHeight};
        // Without a pipeline the loss grows with the square of the flow: a resistance of 0.1 gives
        // 40 m at Qw 20 but 4000 m at Qw 200.
        const double loss = suction ? task->GetHss() : task->GetHst();
        if (loss < field.min || loss > field.max)
            return QStringLiteral("Przy tej wydajności Qw %1 wyniosłyby %2 m. ")
                       .arg(suction ? QStringLiteral("straty ssania Hss") : QStringLiteral("straty tłoczenia Hst"),
                            FormatFloat(QStringLiteral("0.00"), loss)) +
                NumberFieldMessage(field);
    }
    return {};
}

// Sets the new flow on trial, asks LossOutOfField about the losses it causes, and either keeps it
// and reports the change or goes back to the held flow.
void TUNIZadForm::QwEditExit()
{
    TUNIZad* task = Task();
    double value = 0;
    if (!task)
        return;
    if (QwEdit->isModified() && AcceptNumberEdit(QwEdit, value)) {
        const double held = task->GetQw();
        task->SetQw(value);
        if (const QString refusal = LossOutOfField(); !refusal.isEmpty()) {
            // The task and the edit are put back before the message appears, so a repaint while it
            // is open already finds the old flow.
            task->SetQw(held);
            ShowNumber(QwEdit, held, FormatFloat(QStringLiteral("0.00"), held));
            ShowMessage(refusal);
        } else {
            task->Changed();
        }
    }
    // Enter and the later loss of focus can both end the editing; clearing the mark keeps the
    // second one from handling the same text again.
    QwEdit->setModified(false);
    RefreshView();
}

void TUNIZadForm::KindClick(bool suction, int index)
{
    TUNIZad* task = Task();
    if (!task)
        return;
    // The pressure box is hidden for an open tank, so a value left behind would go on counting
    // unseen: 0.1 MPa is about 10.2 m of head. Changing to another kind keeps the pressure.
    if (index == TUNIZad::kOtwarty)
        (suction ? task->Pzs : task->Pzt) = 0;
    (suction ? task->SsaIndex : task->TloIndex) = index;
    task->Changed();
}

// The pipeline window is opened at the flow Qw, so without a positive flow the button does
// nothing.
void TUNIZadForm::KopBtnClick(bool suction)
{
    TUNIZad* task = Task();
    if (!task || task->GetQw() <= 0)
        return;
    task->ShowSideKop(suction, [task](TKopZad& kop) { ShowKopWindowModal(kop, task->GetQw()); });
    // Editing the pipeline can change the loss of this side, so the change is reported once
    // ShowSideKop has returned.
    task->Changed();
}

// ---- keys ----

bool TUNIZadForm::eventFilter(QObject* watched, QEvent* e)
{
    // The filter sees events of the edits and of the schematic; the cast gives null for the
    // schematic, which then skips the key branch.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && e->type() == QEvent::KeyPress && edits_.contains(edit))
        return KeyPress(edit, static_cast<QKeyEvent*>(e));
    // The resize is only noted here and still goes on to the base class, so the schematic gets it
    // as well.
    if (watched == Schemat && e->type() == QEvent::Resize)
        PlaceSchematEdits();
    return TZadForm::eventFilter(watched, e);
}

// Enter moves on; "," and "." give the decimal separator; other printable
// characters than digits, "-" and the separator are dropped.
bool TUNIZadForm::KeyPress(QLineEdit* edit, QKeyEvent* key)
{
    // A true result swallows the key, so Enter moves the focus without reaching the edit; the edit
    // is then finished by losing the focus.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    if (TypeDecimalSeparator(edit, key))
        return true;
    const QString text = key->text();
    // Keys without a single character of text, such as the arrows, go on to the edit unchanged.
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    const QChar separator = FormatSettings().DecimalSeparator;
    const bool printable = c.unicode() >= 32 && c.unicode() <= 127;
    // True drops the character: "a" is swallowed, while "7" and "-" reach the edit. Control
    // characters such as Backspace lie below 32 and pass too. Only single characters are judged
    // here; whether the whole text is a number is decided when it is read.
    return printable && !c.isDigit() && c != u'-' && c != u',' && c != u'.' && c != separator;
}
