/*
 * Builds the pages that describe the picked element and fills the one that matches the task's
 * SelectedElement code. The constructor creates the pages with their signals, and Refresh later
 * picks a page and has a Fill method set its titles, names and results. Editable ordinates are
 * passed to the form's BindEdit with a getter and a setter, while names are written to the task as
 * they are typed. The handlers look up the selected element when they run, so one page serves
 * every element of its kind. Results of the last calculation are replaced by "brak" when they are
 * not available.
 */
#include "HalvUniOpisPanel.h"

#include "PPZ_HalvFormU.h"
#include "PPZ_HalvPomForm.h"
#include "PPZ_HalvWezForm.h"
#include "PPZ_HalvZbioForm.h"
#include "HalvUniSchemaPage.h"

#include "FlowUnits.h"
#include "StationUiRoutines.h"
#include "hydraulics/ElemUnit.h"
#include "SysUtils.h"

#include <functional>
#include <optional>

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used for heads, losses, lengths and powers. Flows go through FlowResultText instead, because
// their unit label is looked up at each refresh.
QString Num(double v, const char* mask = "0.00")
{
    return FormatFloat(QString::fromLatin1(mask), v);
}

// A field with its caption and, unless empty, its unit beside it (the
// label made for it in unitLabel, when asked).
QLineEdit* Field(QWidget* page, QFormLayout* form, const QString& caption, const QString& unit, bool editable,
                 const QString& name = {}, QLabel** unitLabel = nullptr)
{
    auto* e = new QLineEdit(page);
    // A read-only field, unlike a disabled one, still lets the user select and copy its text.
    e->setReadOnly(!editable);
    e->setObjectName(name);
    auto* row = new QHBoxLayout;
    row->addWidget(e);
    // With an empty unit no label is made and unitLabel is left untouched, so a caller that wants
    // the label must pass some text, if only a space.
    if (!unit.isEmpty()) {
        auto* label = new QLabel(unit, page);
        row->addWidget(label);
        if (unitLabel)
            *unitLabel = label;
    }
    form->addRow(caption, row);
    return e;
}

// The label starts without text. The settings page sets it once, the other pages at each fill
// because their titles depend on the selection.
QLabel* Title(QWidget* page, QVBoxLayout* column)
{
    auto* title = new QLabel(page);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    column->addWidget(title);
    return title;
}

} // namespace

// The pages are created before they are added to the stack, and the name edits exist only after
// their pages do, so the order of these steps matters.
THalvUniOpisPanel::THalvUniOpisPanel(TPPZ_HalvForm* form) : QObject(form), form_(form)
{
    Panel = new QStackedWidget(form);
    Panel->setObjectName(QStringLiteral("OpisPanel"));
    Panel->setFixedWidth(330);
    PageOpisy = CreateOpisy();
    PageZbiornik = CreateZbiornik();
    PageRurociag = CreateRurociag();
    PageWezel = CreateWezel();
    PagePompa = CreatePompa();
    // A stacked widget shows the first page added to it, so the label settings are visible until
    // the first Refresh.
    for (QWidget* page : {PageOpisy, PageZbiornik, PageRurociag, PageWezel, PagePompa})
        Panel->addWidget(page);
    for (QLineEdit* name : {EditOpiOpiZb, EditOpiOpiRur, EditOpiOpiWez})
        MarkNameEdit(name);
}

// A typed name is the task's at once; the schematic writes it. The results
// do not depend on it.
void THalvUniOpisPanel::NameTyped()
{
    // The call just schedules a repaint. DataChanged is left out on purpose of the rule above: a
    // name is no input of the calculation.
    form_->Schemat->Schema->update();
}

QWidget* THalvUniOpisPanel::CreateOpisy()
{
    auto* page = new QWidget(Panel);
    page->setObjectName(QStringLiteral("Opisy"));
    auto* column = new QVBoxLayout(page);
    Title(page, column)->setText(QStringLiteral("Ustawienia wyświetlania"));
    // The two groups side by side: one above the other made the window
    // taller than a laptop's screen.
    auto* groups = new QHBoxLayout;
    column->addLayout(groups);
    // Each button's id is its position in the list of texts, and that id is the number stored in
    // the task as the label kind.
    const auto group = [&](const QString& title, const QStringList& texts, const QStringList& hints) {
        auto* box = new QGroupBox(title, page);
        auto* layout = new QVBoxLayout(box);
        auto* buttons = new QButtonGroup(this);
        for (int i = 0; i < texts.size(); ++i) {
            auto* b = new QRadioButton(texts[i], box);
            // QStringList::value returns an empty string beyond the end of the list, so a group
            // may pass fewer hints than texts, or none as the pipe group does.
            b->setToolTip(hints.value(i));
            buttons->addButton(b, i);
            layout->addWidget(b);
        }
        layout->addStretch(1);
        groups->addWidget(box);
        return buttons;
    };
    // The order of these texts fixes the meaning of NodeLabelKind: 0 is "Bez podglądu", 1 "Opis"
    // and 5 "Ciśnienie". A new kind belongs at the end, or stored numbers would select a different
    // label.
    NodeKinds = group(QStringLiteral("Węzeł"),
                      {QStringLiteral("Bez podglądu"), QStringLiteral("Opis"), QStringLiteral("Rzędna węzłą"),
                       QStringLiteral("Rędna terenu"), QStringLiteral("Wysokość"), QStringLiteral("Ciśnienie")},
                      {{}, {}, QStringLiteral("Rzędna węzła [m]"), QStringLiteral("Rzędna terenu [m]"),
                       QStringLiteral("Wysokość energii [m]"), QStringLiteral("Wysokość ciśnienia [m]")});
    // The same rule holds for PipeLabelKind, where the ids run from 0 to 7; "Długość", for
    // example, is 3.
    PipeKinds = group(QStringLiteral("Połączenie"),
                      {QStringLiteral("Bez podglądu"), QStringLiteral("Opis"), QStringLiteral("Średnica"),
                       QStringLiteral("Długość"), QStringLiteral("Natężenie przepływu"), QStringLiteral("Prędkość"),
                       QStringLiteral("Strata jednostkowa"), QStringLiteral("Strata całkowita")},
                      {});
    // The idClicked signal follows a user's click and not setChecked, so Refresh can set the
    // buttons without coming back here. Clicking the current choice does nothing, and a new one
    // needs just a view refresh because labels do not alter the data.
    connect(NodeKinds, &QButtonGroup::idClicked, this, [this](int id) {
        if (form_->Zad()->NodeLabelKind != id) {
            form_->Zad()->NodeLabelKind = quint8(id);
            form_->RefreshView();
        }
    });
    connect(PipeKinds, &QButtonGroup::idClicked, this, [this](int id) {
        if (form_->Zad()->PipeLabelKind != id) {
            form_->Zad()->PipeLabelKind = quint8(id);
            form_->RefreshView();
        }
    });
    column->addStretch(1);
    return page;
}

// One page serves both tanks; FillZbiornik sets the title according to which of them is picked.
QWidget* THalvUniOpisPanel::CreateZbiornik()
{
    auto* page = new QWidget(Panel);
    page->setObjectName(QStringLiteral("Zbiornik"));
    auto* column = new QVBoxLayout(page);
    ZbTytul = Title(page, column);
    auto* form = new QFormLayout;
    column->addLayout(form);
    EditOpiOpiZb = Field(page, form, QStringLiteral("Nazwa:"), {}, true, QStringLiteral("EditOpiOpiZb"));
    ZbRzLu = Field(page, form, QStringLiteral("Rzędna lustra wody"), QStringLiteral("[m]"), true);
    ZbRzDna = Field(page, form, QStringLiteral("Rzędna dna"), QStringLiteral("[m]"), true);
    auto* chart = new QPushButton(QStringLiteral("Pokaż charakterystykę"), page);
    column->addWidget(chart);
    column->addStretch(1);
    connect(chart, &QPushButton::clicked, this, [this] { ShowChart(); });
    // The textEdited signal is not emitted by setText, so filling the page for another tank does
    // not write a name back to the task.
    connect(EditOpiOpiZb, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TZbiornik* t = form_->Zad()->SelectedTank()) {
            t->Nazwa = text;
            NameTyped();
        }
    });
    // The binding functions capture a copy of the form pointer and ask for the task and the tank
    // at each call, so they follow a change of selection.
    TPPZ_HalvForm* f = form_;
    // The getter gives 0 and the setter does nothing when no tank is selected, so both may be
    // called while another kind of element is picked.
    form_->BindEdit(
        ZbRzLu, {"Rzędna lustra wody [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, [f] { return f->Zad()->SelectedTank() ? f->Zad()->SelectedTank()->RzLu : 0; },
        [f](double v) {
            if (TZbiornik* tank = f->Zad()->SelectedTank())
                tank->RzLu = v;
        }, 2);
    // The bottom ordinate is the task's reference level and not a field of the tank, so both tanks
    // show and change the same number.
    form_->BindEdit(
        ZbRzDna, {"Rzędna dna [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, [f] { return f->Zad()->Rz_odniesienia; }, [f](double v) { f->Zad()->Rz_odniesienia = v; }, 2, false);
    return page;
}

// The required and real values here are read-only results; the name is the one field that can be
// typed, and the pipe's elements are changed through the form's EditSelectedPipe.
QWidget* THalvUniOpisPanel::CreateRurociag()
{
    auto* page = new QWidget(Panel);
    page->setObjectName(QStringLiteral("Rurociag"));
    auto* column = new QVBoxLayout(page);
    RurTytul = Title(page, column);
    auto* form = new QFormLayout;
    column->addLayout(form);
    EditOpiOpiRur = Field(page, form, QStringLiteral("Opis"), {}, true, QStringLiteral("EditOpiOpiRur"));
    // Flows and losses, as required and as they are, in two columns.
    auto* block = new QGridLayout;
    column->addLayout(block);
    block->addWidget(new QLabel(QStringLiteral("Wymagane"), page), 0, 1, Qt::AlignHCenter);
    block->addWidget(new QLabel(QStringLiteral("Rzeczywiste"), page), 0, 2, Qt::AlignHCenter);
    const auto value = [page](const char* name) {
        auto* e = new QLineEdit(page);
        e->setReadOnly(true);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    RurQw = value("RurQw");
    RurQr = value("RurQr");
    RurStratyW = value("RurStratyW");
    RurStratyR = value("RurStratyR");
    RurFlowUnit = new QLabel(page);
    // The table copies the widget pointers, so the fields and the unit label must be made before
    // it. The flow's unit label is kept as a member because its text can change, while "[m]" is
    // fixed.
    const struct {
        const char* caption;
        QLineEdit *required, *real;
        QLabel* unit;
    } rows[] = {{"Przepływ", RurQw, RurQr, RurFlowUnit},
                {"Straty całkowite", RurStratyW, RurStratyR, new QLabel(QStringLiteral("[m]"), page)}};
    // Row 0 holds the two column headings, so the flow goes to row 1 and the losses to row 2. The
    // increment stands in the last call of the loop, after the other cells have used the same row
    // number.
    int r = 1;
    for (const auto& row : rows) {
        // The captions are plain char strings with Polish letters, so they are decoded as UTF-8;
        // Latin-1 would garble "Przepływ".
        block->addWidget(new QLabel(QString::fromUtf8(row.caption), page), r, 0);
        block->addWidget(row.required, r, 1);
        block->addWidget(row.real, r, 2);
        block->addWidget(row.unit, r++, 3);
    }
    // The table starts without rows; FillRurociag sets their number from the picked pipe.
    RurElementy = new QTableWidget(0, 2, page);
    RurElementy->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("L [m]")});
    // The names take the room the lengths leave; a name is cut only where
    // the panel has no more room.
    RurElementy->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    RurElementy->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    RurElementy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The stretch factor gives the spare height to the table, so this page needs no stretch at its
    // end.
    column->addWidget(RurElementy, 1);
    auto* buttons = new QHBoxLayout;
    Kalkulator = new QPushButton(QStringLiteral("Kalkulator"), page);
    Kopiuj = new QPushButton(QStringLiteral("Kopiuj"), page);
    Kopiuj->setToolTip(QStringLiteral("Kopiuj rurociąg do schowka"));
    Wklej = new QPushButton(QStringLiteral("Wklej"), page);
    Wklej->setToolTip(QStringLiteral("Wklej rurociąg ze schowka"));
    for (QPushButton* b : {Kalkulator, Kopiuj, Wklej})
        buttons->addWidget(b);
    column->addLayout(buttons);
    // The three buttons call the form directly, so the panel keeps no copy of a pipe and has no
    // clipboard code of its own.
    connect(Kalkulator, &QPushButton::clicked, form_, &TPPZ_HalvForm::EditSelectedPipe);
    connect(Kopiuj, &QPushButton::clicked, form_, &TPPZ_HalvForm::CopyPipe);
    connect(Wklej, &QPushButton::clicked, form_, &TPPZ_HalvForm::PastePipe);
    connect(EditOpiOpiRur, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TPPZRura* r = form_->Zad()->SelectedPipe()) {
            r->SetNazwa(text);
            NameTyped();
        }
    });
    return page;
}

// Ordinates can be edited here, while the head and the pressure are read-only results that
// FillWezel writes.
QWidget* THalvUniOpisPanel::CreateWezel()
{
    auto* page = new QWidget(Panel);
    page->setObjectName(QStringLiteral("Wezel"));
    auto* column = new QVBoxLayout(page);
    WezTytul = Title(page, column);
    auto* form = new QFormLayout;
    column->addLayout(form);
    EditOpiOpiWez = Field(page, form, QStringLiteral("Opis"), {}, true, QStringLiteral("EditOpiOpiWez"));
    WezRz = Field(page, form, QStringLiteral("Rzędna węzła"), QStringLiteral("[m]"), true);
    WezRz->setToolTip(QStringLiteral("liczona od poziomu dna zbiornika dolnego"));
    WezRzTer = Field(page, form, QStringLiteral("Rzędna terenu"), QStringLiteral("[m]"), true);
    WezHead = Field(page, form, QStringLiteral("Wysokość"), QStringLiteral("[m]"), false);
    WezPressure = Field(page, form, QStringLiteral("Ciśnienie"), QStringLiteral("[m]"), false);
    auto* chart = new QPushButton(QStringLiteral("Pokaż charakterystykę"), page);
    column->addWidget(chart);
    column->addStretch(1);
    connect(chart, &QPushButton::clicked, this, [this] { ShowChart(); });
    connect(EditOpiOpiWez, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TWezel* w = form_->Zad()->SelectedNode()) {
            w->Nazwa = text;
            NameTyped();
        }
    });
    TPPZ_HalvForm* f = form_;
    // The node is looked up at each call instead of being stored, so the bindings below work for
    // whichever node is selected and fall back to 0 or do nothing when there is none.
    const auto node = [f] { return f->Zad()->SelectedNode(); };
    form_->BindEdit(
        WezRz, {"Rzędna węzła [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, [node] { return node() ? node()->Rz_wezla : 0; }, [node](double v) {
            if (node())
                node()->Rz_wezla = v;
        }, 2, false);
    form_->BindEdit(
        WezRzTer, {"Rzędna terenu [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, [node] { return node() ? node()->Rz_ter : 0; }, [node](double v) {
            if (node())
                node()->Rz_ter = v;
        }, 2, false);
    return page;
}

// Qn, Hn and Pn come from the pump itself, Qr, Hr and Pr from the unit's results, and the ordinate
// is the only value that can be edited on this page.
QWidget* THalvUniOpisPanel::CreatePompa()
{
    auto* page = new QWidget(Panel);
    page->setObjectName(QStringLiteral("Pompa"));
    auto* column = new QVBoxLayout(page);
    PompTytul = Title(page, column);
    auto* form = new QFormLayout;
    column->addLayout(form);
    PompNazwa = Field(page, form, QStringLiteral("Nazwa "), {}, false, QStringLiteral("PompNazwa"));
    // The single space makes Field create the unit label; FillPompa later writes the current flow
    // unit into it. The Qr field below uses the same method.
    PompQn = Field(page, form, QStringLiteral("Qn"), QStringLiteral(" "), false, {}, &PompQnUnit);
    PompHn = Field(page, form, QStringLiteral("Hn"), QStringLiteral("[m]"), false);
    PompPn = Field(page, form, QStringLiteral("Pn"), QStringLiteral("[kW]"), false);
    PompQr = Field(page, form, QStringLiteral("Qr"), QStringLiteral(" "), false, QStringLiteral("PompQr"), &PompQrUnit);
    PompHr = Field(page, form, QStringLiteral("Hr"), QStringLiteral("[m]"), false);
    PompPr = Field(page, form, QStringLiteral("Pr"), QStringLiteral("[kW]"), false);
    PompRz = Field(page, form, QStringLiteral("Rzędna pompy"), QStringLiteral("[m]"), true);
    PompWykres = new QPushButton(QStringLiteral("Pokaż charakterystykę"), page);
    Kasuj = new QPushButton(QStringLiteral("Kasuj pompę"), page);
    WlaczWylacz = new QPushButton(QStringLiteral("Wyłącz/Włacz pompę"), page);
    for (QPushButton* b : {PompWykres, Kasuj, WlaczWylacz})
        column->addWidget(b);
    column->addStretch(1);
    connect(PompWykres, &QPushButton::clicked, this, [this] { ShowChart(); });
    // Only the pump is taken out of the unit's holder. The unit stays in the task, and the page
    // then shows "Brak pompy" for it.
    connect(Kasuj, &QPushButton::clicked, this, [this] {
        form_->Zad()->SelectedUnit()->GetPompU()->SetPompa(nullptr);
        form_->DataChanged();
    });
    connect(WlaczWylacz, &QPushButton::clicked, this, [this] {
        // The switch is a flag of the holder, so the chosen pump stays in place while it is off.
        // It is reported as changed data, as removing a pump is.
        TPPZPompa* holder = form_->Zad()->SelectedUnit()->GetPompU();
        holder->Open = !holder->Open;
        form_->DataChanged();
    });
    TPPZ_HalvForm* f = form_;
    // The selected unit is used without a null test, here and in the two buttons above, so
    // SelectedUnit must return a unit whenever these functions run.
    form_->BindEdit(
        PompRz, {"Rzędna pompy [m]", -FieldRange::kOrdinate, FieldRange::kOrdinate}, [f] { return f->Zad()->SelectedUnit()->RzPompy; },
        [f](double v) { f->Zad()->SelectedUnit()->RzPompy = v; }, 2);
    return page;
}

// The chart buttons of the tank, node and pump pages share this method. The tank and the node are
// recognised by a non-null pointer, the pump by its element code 3; for a pipe or an empty
// selection nothing opens.
void THalvUniOpisPanel::ShowChart()
{
    TPPZ_HalvZad* z = form_->Zad();
    if (TZbiornik* t = z->SelectedTank())
        ShowTankChart(*z, *t);
    else if (TWezel* w = z->SelectedNode())
        ShowNodeChart(*z, *w);
    else if (z->SelectedElement == 3)
        ShowPumpChart(*z, *z->SelectedUnit());
}

// Codes follow the water's path: 0 is the suction tank, 12 the delivery tank, 3 the pump, the
// other odd codes up to 11 are pipes and the even ones from 2 to 10 are nodes. Any other value
// shows the label settings.
void THalvUniOpisPanel::Refresh()
{
    TPPZ_HalvZad* z = form_->Zad();
    // The lookup by id returns null for an unknown id, so the stored kinds must stay within the
    // ids made in CreateOpisy.
    NodeKinds->button(z->NodeLabelKind)->setChecked(true);
    PipeKinds->button(z->PipeLabelKind)->setChecked(true);
    switch (z->SelectedElement) {
    case 0:
    case 12:
        FillZbiornik();
        break;
    case 1:
    case 5:
    case 7:
    case 9:
    case 11:
        FillRurociag();
        break;
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
        FillWezel();
        break;
    case 3:
        FillPompa();
        break;
    default:
        Panel->setCurrentWidget(PageOpisy);
    }
}

// Needs a selected tank, which Refresh grants by calling it for codes 0 and 12. The two ordinates
// are not set here because they belong to BindEdit.
void THalvUniOpisPanel::FillZbiornik()
{
    TPPZ_HalvZad* z = form_->Zad();
    TZbiornik* t = z->SelectedTank();
    Panel->setCurrentWidget(PageZbiornik);
    ZbTytul->setText(z->SelectedElement == 0 ? QStringLiteral("ZBIORNIK NA SSANIU")
                                             : QStringLiteral("ZBIORNIK NA TŁOCZENIU"));
    EditOpiOpiZb->setText(t->Nazwa);
}

// Each case picks a title, a required and a real flow, and the loss at each of them; the common
// part below writes them out. The pipes of one unit, codes 1 and 5, take the flow of a single
// pump, while codes 7 and 11 take that of the whole station.
void THalvUniOpisPanel::FillRurociag()
{
    TPPZ_HalvZad* z = form_->Zad();
    TPPZRura* r = z->SelectedPipe();
    TBasePumpUnit* unit = z->SelectedUnit();
    Panel->setCurrentWidget(PageRurociag);
    const QString no = QString::number(z->SelectedUnitNo);
    double qw = 0, qr = 0, lossW = 0, lossR = 0;
    switch (z->SelectedElement) {
    case 1:
        RurTytul->setText(QStringLiteral("RUROCIĄG SSAWNY ") + no);
        qw = z->GetQw(), qr = unit->Qr;
        lossW = unit->SuctionLossAt(qw), lossR = unit->SuctionLoss();
        break;
    case 5:
        RurTytul->setText(QStringLiteral("RUROCIĄG TŁOCZNY ") + no);
        qw = z->GetQw(), qr = unit->Qr;
        lossW = unit->DeliveryLossAt(qw), lossR = unit->DeliveryLoss();
        break;
    case 7:
        RurTytul->setText(QStringLiteral("RUROCIĄG TŁOCZNY 3-4"));
        qw = z->Qw_pompow, qr = z->Qr_pompow;
        lossW = z->LossR4At(qw), lossR = z->LossR4();
        break;
    // Both branches of the split share code 9, so the pipe pointer tells them apart: the pipe
    // returned by GetRurT45B is 3B, the other one 3A.
    case 9:
        RurTytul->setText(r == z->GetRurT45B() ? QStringLiteral("RUROCIĄG TŁOCZNY 3B")
                                               : QStringLiteral("RUROCIĄG TŁOCZNY 3A"));
        // Called for its effect on the pipes and not for a result; it must come before r->Qw is
        // read.
        z->StationLossesRequired();  // the pipes' own required flows
        qw = r->Qw, qr = r->Qr;
        // SplitR5 is given the whole station's flow, although the flows shown are those of the
        // picked branch alone.
        lossW = z->SplitR5(z->Qw_pompow), lossR = z->SplitR5(z->Qr_pompow);
        break;
    // Refresh calls this method for codes 1, 5, 7, 9 and 11, so what remains here is 11.
    default:
        RurTytul->setText(QStringLiteral("RUROCIĄG TŁOCZNY 5-6"));
        qw = z->Qw_pompow, qr = z->Qr_pompow;
        lossW = z->LossR6At(qw), lossR = z->LossR6();
    }
    EditOpiOpiRur->setText(r->GetNazwa());
    RurFlowUnit->setText(GetFlowUnitLabel());
    RurQw->setText(FlowResultText(qw));
    // The flow and loss of the last calculation, as "Wyniki" has them.
    const bool current = z->HasCurrentResults();
    RurQr->setText(current ? FlowResultText(qr) : QStringLiteral("brak"));
    RurStratyW->setText(Num(lossW));
    RurStratyR->setText(current ? Num(lossR) : QStringLiteral("brak"));
    // A pipe may have no current variant or the variant no list. The row count is then 0, which
    // also clears the rows of the pipe shown before.
    const TKopZad* kop = r->CurrentKop();
    TElemList* list = kop ? kop->ElList() : nullptr;
    RurElementy->setRowCount(list ? list->GetCount() : 0);
    for (int i = 0; list && i < list->GetCount(); ++i) {
        // The table takes ownership of each new item and deletes the one that stood in the cell,
        // so repeated fills need no clean-up here.
        RurElementy->setItem(i, 0, new QTableWidgetItem(list->GetElem(i)->Nazwa()));
        RurElementy->setItem(i, 1, new QTableWidgetItem(Num(list->GetElem(i)->l())));
    }
}

// Needs a selected node. It sets the name and the results; the two ordinates come through their
// bindings.
void THalvUniOpisPanel::FillWezel()
{
    TPPZ_HalvZad* z = form_->Zad();
    TWezel* w = z->SelectedNode();
    Panel->setCurrentWidget(PageWezel);
    const int code = z->SelectedElement;
    // Half of the code is the node's number. Codes 6, 8 and 10 are common nodes 3, 4 and 5, while
    // 2 and 4 belong to one unit and carry its number first: code 4 in unit 2 gives "WĘZEŁ 2/2".
    WezTytul->setText(code > 5 ? QStringLiteral("WĘZEŁ %1").arg(code / 2)
                               : QStringLiteral("WĘZEŁ %1/%2").arg(z->SelectedUnitNo).arg(code / 2));
    EditOpiOpiWez->setText(w->Nazwa);
    // The node's head is a result of the last calculation.
    const bool current = z->HasCurrentResults();
    WezHead->setText(current ? Num(w->Head()) : QStringLiteral("brak"));
    WezPressure->setText(current ? Num(w->Pressure()) : QStringLiteral("brak"));
}

// The holder is taken from the unit without a test, but the pump in it may be null, and each value
// below allows for that.
void THalvUniOpisPanel::FillPompa()
{
    TPPZ_HalvZad* z = form_->Zad();
    TBasePumpUnit* unit = z->SelectedUnit();
    TPPZPompa* holder = unit->GetPompU();
    TPompa* p = holder->GetPompa();
    Panel->setCurrentWidget(PagePompa);
    PompTytul->setText(QStringLiteral("POMPA Nr %1").arg(z->SelectedUnitNo));
    PompNazwa->setText(p ? p->GetNazwa() : QStringLiteral("Brak pompy"));
    // The labels are written at each fill so that they agree with the unit FlowResultText uses for
    // the numbers.
    for (QLabel* label : {PompQnUnit, PompQrUnit})
        label->setText(GetFlowUnitLabel());
    // The argument is evaluated before the lambda can test the pump, so the callers below need
    // their own check and pass 0 as a filler that is never shown.
    const auto value = [p](double v) { return p ? Num(v) : QStringLiteral("Brak"); };
    PompQn->setText(p ? FlowResultText(p->GetQn()) : QStringLiteral("Brak"));
    PompHn->setText(value(p ? p->GetHn() : 0));
    PompPn->setText(value(p ? p->GetPn() : 0));
    // The duty point where the unit has one, as "Wyniki" shows it.
    const TBasePumpUnit::TResults results = unit->Results();
    // The pump is tested first: "Brak" means that there is no pump, and "brak" that the pump has
    // no duty point value. The three results are flow, head and power, in that order.
    const auto result = [p](const std::optional<double>& v, const std::function<QString(double)>& text) {
        return !p ? QStringLiteral("Brak") : v ? text(*v) : QStringLiteral("brak");
    };
    PompQr->setText(result(results[0], FlowResultText));
    PompHr->setText(result(results[1], [](double v) { return Num(v); }));
    PompPr->setText(result(results[2], [](double v) { return Num(v); }));
}
