// The "Dane" tab of the central-heating window: the installation drawing
// with the vessel's edits, the data edits, the vessel kind, the heat-demand
// dialog and the approximate calculation's values.
#include "CoZorvZadMainForm.h"

#include "CoZorvPiecForm.h"
#include "CoZorvRysunki.h"
#include "DecimalKeys.h"
#include "NumberEdit.h"
#include "PaintBox.h"
#include "SysUtils.h"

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
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The caption carries the edit's hint, as the tab's other captions do.
QWidget* LabelledEdit(QWidget* parent, const QString& caption, QLineEdit* edit)
{
    // The box sits on the drawing without a layout to size it, so adjustSize() fits it to the
    // caption and edit, and PlaceNaczynie moves it later.
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel(caption);
    label->setToolTip(edit->toolTip());
    label->setBuddy(edit);
    row->addWidget(label);
    row->addWidget(edit);
    box->adjustSize();
    return box;
}

} // namespace

// Builds the tab from the drawing, the data edits and the calculated values. It only creates and
// connects widgets; ShowDane fills them from a task.
QWidget* TCoZorvMForm::CreateDanePage()
{
    TabSheetDane = new QWidget;
    TabSheetDane->setObjectName(QStringLiteral("TabSheetDane"));
    auto* grid = new QGridLayout(TabSheetDane);
    auto* title = new QLabel(QStringLiteral(" Obliczenia orientacyjne "));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);
    Instalacja = new TPaintBox;
    Instalacja->setObjectName(QStringLiteral("Instalacja"));
    Instalacja->setFixedSize(kCoInstalacjaSize);
    // Runs at each repaint and asks for the task anew, so a change of vessel kind shows at the
    // next paint. Without a task nothing is drawn.
    Instalacja->OnPaint = [this](QPainter& p) {
        if (TCoZorvZad* task = Task())
            PaintCoInstalacja(p, task->NaczIndex == 1);
    };
    edHnaczynia = NewEdit("edHnaczynia", QStringLiteral("Wysokość lustra cieczy w naczyniu powyżej poziomu odniesienia"));
    edPnaczynia = NewEdit("edPnaczynia", QString());
    HnBox = LabelledEdit(Instalacja, QStringLiteral("Hn [m]"), edHnaczynia);
    PnBox = LabelledEdit(Instalacja, QStringLiteral("Pn [MPa]"), edPnaczynia);
    // The store functions use Task() without a test because EditExit, which calls them, has
    // already returned when there is no task. Hn may be negative, for a level below the reference;
    // Pn may not.
    BindEdit(edHnaczynia, {"Hn [m]", -FieldRange::kHeight, FieldRange::kHeight}, [this](double v) { Task()->H_NW = v; });
    BindEdit(edPnaczynia, {"Pn [MPa]", 0, FieldRange::kPressureMPa}, [this](double v) { Task()->P_NW = v; });
    grid->addWidget(Instalacja, 1, 0);
    grid->addWidget(CreateDaneEdits(), 1, 1);
    grid->addWidget(CreateParametry(), 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    return TabSheetDane;
}

// Creates an edit that takes part in the tab's key handling. Both the event filter and the entry
// in edits_ are needed: eventFilter gives KeyPress only the edits found in that list, and an edit
// made another way would accept letters.
QLineEdit* TCoZorvMForm::NewEdit(const char* name, const QString& hint)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->setFixedWidth(80);
    edit->setAlignment(Qt::AlignRight);
    edit->installEventFilter(this);
    edits_ << edit;
    return edit;
}

QWidget* TCoZorvMForm::CreateDaneEdits()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    edTza = NewEdit("edTza", QStringLiteral("Temperatura zasilania"));
    edTpo = NewEdit("edTpo", QStringLiteral("Temperatura powrotu"));
    edHzlad = NewEdit("edHzlad", QStringLiteral("Wysokość grawitacyjna"));
    edHpompy = NewEdit("edHpompy", QStringLiteral("Położenie pompy powyżej poziomu odniesienia"));
    edSumaL = NewEdit("edSumaL", QString());
    edMocKotla = NewEdit("edMocKotla", QStringLiteral("Moc cieplna kotła"));
    edPb = NewEdit("edPb", QString());
    // The table copies the edit pointers, so it has to come after the NewEdit calls above.
    const struct {
        const char* caption;
        const char* hint;
        QLineEdit* edit;
    } rows[] = {{"Tza [°C]", "Temperatura zasilania", edTza},
                {"Tpo [°C]", "Temperatura powrotu", edTpo},
                {"Hg [m]", "Wysokość grzejników (uśredniona) powyżej kotła", edHzlad},
                {"Hp [m]", "Położenie pompy powyżej poziomu odniesienia", edHpompy},
                {"Suma L [m]", "", edSumaL},
                {"Moc kotla [kW]", "Moc cieplna kotła", edMocKotla},
                {"Pb [hPa]", "", edPb}};
    int r = 0;
    for (const auto& row : rows) {
        auto* label = new QLabel(QString::fromUtf8(row.caption));
        label->setToolTip(QString::fromUtf8(row.hint));
        grid->addWidget(label, r, 0);
        grid->addWidget(row.edit, r, 1);
        ++r;
    }
    btnPiec = new QPushButton;
    btnPiec->setObjectName(QStringLiteral("btnPiec"));
    btnPiec->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnPiec->setToolTip(QStringLiteral("Wymagana moc cieplna kotła"));
    // Row 5 is the "Moc kotla" line of the table above. Inserting a row before it means changing
    // this number too, or the button lands beside another value.
    grid->addWidget(btnPiec, 5, 2);
    rgNaczynie = new QGroupBox(QStringLiteral("Naczynie"));
    auto* radios = new QHBoxLayout(rgNaczynie);
    NaczGroup = new QButtonGroup(rgNaczynie);
    // The ids are the values kept in NaczIndex: 0 for an open vessel, 1 for a closed one.
    // ShowDane, NaczynieClick and PlaceNaczynie rely on that.
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(i == 0 ? QStringLiteral("Otwarte") : QStringLiteral("Zamknięte"));
        NaczGroup->addButton(radio, i);
        radios->addWidget(radio);
    }
    grid->addWidget(rgNaczynie, r, 0, 1, 3);
    grid->setRowStretch(r + 1, 1);
    using namespace FieldRange;
    // The two temperatures go through their own functions because each is checked against the
    // other; the remaining edits have only their fixed range and store directly.
    BindEdit(edTza, {"Tza [°C]", 0, 150}, [this](double v) { TzaExit(v); });
    BindEdit(edTpo, {"Tpo [°C]", 0, 150}, [this](double v) { TpoExit(v); });
    BindEdit(edHzlad, {"Hg [m]", -kHeight, kHeight}, [this](double v) { Task()->H_zlad = v; });
    BindEdit(edHpompy, {"Hp [m]", -kHeight, kHeight}, [this](double v) { Task()->Hpompy = v; });
    BindEdit(edSumaL, {"Suma L [m]", 0, kLength}, [this](double v) { Task()->SumaL = v; });
    BindEdit(edPb, {"Pb [hPa]", 500, 1100}, [this](double v) { Task()->Pbar = v; });
    BindEdit(edMocKotla, {"Moc kotla [kW]", 0, kPower}, [this](double v) { Task()->MocCieplna = v; });
    connect(NaczGroup, &QButtonGroup::idClicked, this, &TCoZorvMForm::NaczynieClick);
    connect(btnPiec, &QPushButton::clicked, this, &TCoZorvMForm::BtnPiecClick);
    return box;
}

QWidget* TCoZorvMForm::CreateParametry()
{
    auto* group = new QGroupBox(QStringLiteral("Parametry układu"));
    auto* grid = new QGridLayout(group);
    // The table holds the addresses of the label members, and the loop creates each label through
    // its address. ShowDane writes to these labels, so this page must be built before it is
    // called.
    const struct {
        const char* caption;
        QLabel** value;
        const char* unit;
    } rows[] = {{"Gęstość wody                     ro =", &labRo, "[kg/m3]"},
                {"Ciśnienie grawitacyjne       Hgr =", &labHgr, "[m]"},
                {"Wymagana wydajność      Qw =", &labQw, "[m3/h]"},
                {"Średnica rurociągu                d =", &labDrur, "[mm]"},
                {"Opory kotła                         Hk =", &labHk, "[m]"},
                {"Opory układu                      Hu =", &labHu, "[m]"},
                {"Wysokość podnoszenia      Hw =", &labHw, "[m]"},
                {"Zapas antykawiracyjny NPSHu =", &labNPSHu, "[m]"}};
    int r = 0;
    for (const auto& row : rows) {
        auto* caption = new QLabel(QString::fromUtf8(row.caption));
        *row.value = new QLabel;
        (*row.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*row.value)->setMinimumWidth(70);
        // Two columns of four rows.
        const int col = r / 4 * 4, line = r % 4;
        grid->addWidget(caption, line, col);
        grid->addWidget(*row.value, line, col + 1);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit)), line, col + 2);
        if (*row.value == labNPSHu)
            NPSHuLabels = {caption, labNPSHu};
        ++r;
    }
    // Column 3 holds no label; its width is the gap between the two halves.
    grid->setColumnMinimumWidth(3, 30);
    return group;
}

// ---- values ----

void TCoZorvMForm::ShowDane(TCoZorvZad& task)
{
    // setChecked does not emit idClicked, so showing a task does not run NaczynieClick and change
    // it. An index without a button leaves the choice as it was.
    if (QAbstractButton* button = NaczGroup->button(task.NaczIndex))
        button->setChecked(true);
    // Each edit gets the value itself and its text under the mask, so the rounding to one or two
    // decimals is a matter of display.
    const struct {
        QLineEdit* edit;
        double value;
        const char* mask;
    } edits[] = {{edTza, task.T_za, "0.0"},       {edTpo, task.T_po, "0.0"},       {edHzlad, task.H_zlad, "0.0"},
                 {edHnaczynia, task.H_NW, "0.00"}, {edHpompy, task.Hpompy, "0.00"}, {edSumaL, task.SumaL, "0.0"},
                 {edMocKotla, task.MocCieplna, "0.00"}, {edPb, task.Pbar, "0.0"}, {edPnaczynia, task.P_NW, "0.00"}};
    for (const auto& e : edits)
        ShowNumber(e.edit, e.value, FormatFloat(QString::fromLatin1(e.mask), e.value));
    const auto show = [](QLabel* label, double value, const char* mask) {
        label->setText(FormatFloat(QString::fromLatin1(mask), value));
    };
    show(labQw, task.QwCO, "0.00");
    QPalette pal = labQw->palette();
    // The normal colour is taken from the form and not from the label, whose own palette may still
    // be red from the refresh before.
    pal.setColor(QPalette::WindowText, task.QwCOError() ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    labQw->setPalette(pal);
    show(labRo, task.GetRo_Wody(), "0.0");
    show(labHgr, task.GetH_gra(), "0.00");
    show(labNPSHu, task.NPSHu, "0.00");
    show(labDrur, task.D_rur, "0.0");
    show(labHk, task.Hkot, "0.00");
    show(labHu, task.Hst, "0.00");
    show(labHw, task.HwCO, "0.00");
    PlaceNaczynie(task.NaczIndex == 1);
}

// Moves the two edit boxes to the anchor points of the drawing for this vessel kind. Pn is offered
// for a closed vessel alone; NaczynieClick sets the pressure to 0 for an open one.
void TCoZorvMForm::PlaceNaczynie(bool zamkniete)
{
    const TCoInstalacjaAnchors a = CoInstalacjaAnchors(zamkniete);
    HnBox->move(a.hNaczynia);
    PnBox->move(a.pNaczynia);
    PnBox->setVisible(zamkniete);
}

// Only text the user changed since the last refresh is taken.
void TCoZorvMForm::BindEdit(QLineEdit* edit, const TNumberField& field, const std::function<void(double)>& store)
{
    SetNumberField(edit, field);
    // The lambda keeps its own copy of store, which is why callers may pass a temporary.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, store] { EditExit(edit, store); });
}

// Takes an edit's text into the task. It does nothing without a task, during a refresh (busy_), or
// when the user has not typed: setText clears the modified flag, so values put there by the
// program are not read back in their rounded form.
void TCoZorvMForm::EditExit(QLineEdit* edit, const std::function<void(double)>& store)
{
    double value = 0;
    if (!Task() || busy_ || !edit->isModified())
        return;
    // Cleared before the text is examined, because editingFinished can come twice for one entry,
    // from Enter and then from loss of focus. The second call then stops at the test above.
    edit->setModified(false);
    if (!AcceptNumberEdit(edit, value))
        return;
    // The assignment runs inside ChangeData, and Changed() follows once the value is in place.
    ChangeData([&] { store(value); });
    Task()->Changed();
}

void TCoZorvMForm::TzaExit(double value)
{
    // Equal temperatures are refused as well: with a return of 70, a supply of 70 is turned down
    // and 71 is taken. To go from 90/70 to 60/40 the return has to be entered first, since 60 is
    // not above 70.
    if (value <= Task()->T_po) {
        ShowMessage(QStringLiteral("Temperatura zasilania musi być wyższa od temperatury powrotu"),
                    QStringLiteral("Błąd"));
        return;
    }
    Task()->T_za = value;
}

void TCoZorvMForm::TpoExit(double value)
{
    // The mirror of the test in TzaExit, so neither edit can close the gap between the two
    // temperatures. With a supply of 90, a return of 90 is refused and 89 is taken.
    if (value >= Task()->T_za) {
        ShowMessage(QStringLiteral("Temperatura powrotu musi być niższa od temperatury zasilania"),
                    QStringLiteral("Błąd"));
        return;
    }
    Task()->SetT_po(value);
}

// Stores the vessel kind the user clicked. Choosing the open vessel also clears its pressure, so a
// value typed for a closed vessel does not stay behind in an edit that is hidden.
void TCoZorvMForm::NaczynieClick(int index)
{
    TCoZorvZad* task = Task();
    if (!task || busy_)
        return;
    ChangeData([&] {
        if (index == 0)
            task->P_NW = 0;
        task->NaczIndex = index;
    });
    task->Changed();
}

// Runs the heat-demand dialog on its own copy of the data: Fill reads the task, and Store writes
// back after an accepted dialog. A cancel therefore leaves the task untouched, though the view is
// refreshed in both cases.
void TCoZorvMForm::BtnPiecClick()
{
    TCoZorvZad* task = Task();
    if (!task)
        return;
    TPiecForm dialog(this);
    dialog.Fill(*task);
    if (ExecDialog(dialog)) {
        ChangeData([&] { dialog.Store(*task); });
        task->Changed();
    }
    RefreshView();
}

// ---- keys ----

bool TCoZorvMForm::eventFilter(QObject* watched, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Keys of edits outside the list, and other events, go on to the base class.
    if (edit && e->type() == QEvent::KeyPress && edits_.contains(edit))
        return KeyPress(edit, static_cast<QKeyEvent*>(e));
    return TZadForm::eventFilter(watched, e);
}

// Enter leaves the edit's value; digits, "+", "-" and the decimal separator
// ("," and "." give it) are typed; other characters are dropped. Editing
// keys (Backspace, Delete, arrows) keep working.
bool TCoZorvMForm::KeyPress(QLineEdit* edit, QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The key is swallowed, so the edit would not emit this itself. Emitting it by hand runs
        // EditExit and keeps Enter from travelling on to the window.
        Q_EMIT edit->editingFinished();
        return true;
    }
    if (TypeDecimalSeparator(edit, key))
        return true;
    const QString text = key->text();
    // Returning false hands the key to the edit. Arrows have no text and Backspace gives a control
    // character, so both pass here.
    if (text.size() != 1 || !text.at(0).isPrint())
        return false;
    const QChar c = text.at(0);
    const QChar separator = FormatSettings().DecimalSeparator;
    // True drops the character: "7" and "-" reach the edit, "e" and a space do not. The text as a
    // whole is checked later, in EditExit.
    return !c.isDigit() && c != u'+' && c != u'-' && c != separator;
}
