/*
 * Builds the well inputs on "Dane" and "Opcje", fills them from the task and puts the questions on
 * leaving "Dane". Edits and lists write to the task through its setters; RefreshDane goes the
 * other way, reading the task into the fields inside BeginUpdate and EndUpdate, and then has the
 * doubtful ones marked. The list handlers do nothing while IsUpdating() holds. The two tables
 * supply both the texts of the lists and the values a chosen row writes, so a list position is
 * also a table index. The constructor makes the fields of "Depresja" too, because RefreshDane
 * fills them along with its own.
 */
#include "StudVelmAbstrForm.h"

#include "EditN.h"
#include "ProgramTitle.h"
#include "StudVelmAbstrZad.h"
#include "SysUtils.h"
#include "VelmPanels.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>

// The row number is the position kept in the task's DStudComboPos, so moving or inserting a row
// changes what a kept position means. Row 0 carries no sizes and stands for a typed diameter; row
// 5 gives 178 outside and 164.0 inside.
const TVelmListItem kVelmCasings[15] = {
    {"INNA ŚREDNICA", 0, 0},           {"127 - 5\"  Rok", 127, 115.8},      {"140 - 5 1/2\"  Rok", 140, 127.3},
    {"152 - 6\"  Rok", 152, 140.4},     {"168 - 6 5/8\"  Rok", 168, 153.7},  {"178 - 7\"  Rok", 178, 164.0},
    {"194 - 7 5/8\"  Rok", 194, 178.5}, {"219 - 8 5/8\"  Rok", 219, 205.7},  {"245 - 9 5/8\"  Rok", 245, 228.7},
    {"273 - 10 3/4\"  Rok", 273, 258.9}, {"299 - 11 3/4\"  Rok", 299, 282.5}, {"356 - 14\"  Rok", 356, 339.4},
    {"406 - 16\"  Rok", 406, 387.4},    {"457 - 18\"  Rok", 457, 437.0},     {"508 - 20\"  Rok", 508, 485.8},
};

// The row number is the task's KGruntuComboPos, with row 0 for a typed value. Only A carries data
// here. The text repeats the number with a decimal comma, so a changed permeability has to be
// changed in both places.
const TVelmListItem kVelmSoils[14] = {
    {"INNE GRUNTY", 0, 0},
    {" 162 - Żwir czysty", 162, 0},
    {" 101 - Żwir z piaskiem", 101, 0},
    {" 72,5 - Piasek żwirowaty", 72.5, 0},
    {" 41,2 - Piasek gróboziarnisty", 41.2, 0},
    {" 17,1 - Piasek średnioziarnisty", 17.1, 0},
    {" 5,57 - Piasek drobnoziarnisty", 5.57, 0},
    {" 1,29 - Piasek drobny z gliną", 1.29, 0},
    {" 0,59 - Piasek gliniasty", 0.59, 0},
    {" 0,10 - Glina piaszczysta", 0.10, 0},
    {" 0,005 - Glina", 0.005, 0},
    {" 2,75 - Torf mało rozłożony", 2.75, 0},
    {" 0,575 - Torf średnio rozłożony", 0.575, 0},
    {" 0,08 - Torf dobrze rozłożony", 0.08, 0},
};

namespace {

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    return combo;
}

// Taking the array by reference lets the compiler supply N, so a list gets exactly one entry per
// table row, in the same order; the handlers rely on that when they index the table.
template <size_t N>
QStringList Texts(const TVelmListItem (&items)[N])
{
    QStringList texts;
    for (const TVelmListItem& item : items)
        texts << QString::fromUtf8(item.Text);
    return texts;
}

QLineEdit* ReadOnlyField(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(90);
    edit->setToolTip(hint);
    TStudZbiorVelmAbstrForm::SetEditEditable(edit, false);
    return edit;
}

} // namespace

// The page's fields come first, since the line after the three builders and each refresh write to
// them. Setting the list index from code does not emit activated, so no soil value reaches a task
// here.
TStudVelmAbstrForm::TStudVelmAbstrForm(QWidget* parent) : TStudZbiorVelmAbstrForm(parent)
{
    CreateWellData();
    CreateDepresjaTab();
    CreateWellResults();
    Wsp_przep_Combo->setCurrentIndex(0);
    // The charts are filled only when their tab comes up; RefreshDane updates the tab's text
    // fields but leaves the charts alone.
    connect(this, &TStudZbiorVelmAbstrForm::PageShown, this, [this] {
        if (PageControl->currentWidget() == TabDepresja)
            TabDepresjaShow();
    });
}

// Null both when the window has no task and when the task is of another type, so callers test the
// result.
TStudVelmAbstrZad* TStudVelmAbstrForm::GetStudZad() const { return qobject_cast<TStudVelmAbstrZad*>(Zadanie()); }

void TStudVelmAbstrForm::CreateWellData()
{
    QWidget* page = DaneTab;
    // Looks the task up at each call instead of capturing a pointer, so the edits write to the
    // task the window holds at that moment.
    const auto well = [this] { return GetStudZad(); };
    Rz_wod_Edit = MakeVelmEdit(this, page, "Rz_wod_Edit", kVelmDigits5, [well](double v) {
        well()->SetRz_wod_podziem(v);
        return true;
    });
    Rz_wod_Edit->setToolTip(QStringLiteral("Rzędna wód podziemnych"));
    Qw_Edit->setToolTip(QStringLiteral("Wymagana wydajność układu"));
    EditRzPompy->setToolTip(QStringLiteral("Rzędna kołnierza pompy"));
    // Both ordinates receive the typed value: with 60 entered, the bottom and the impermeable
    // layer are both 60. MarkInvalidFields relies on this when it colours the bottom's edit by the
    // layer's ordinate.
    Rz_dna_Edit = MakeVelmEdit(this, page, "Rz_dna_Edit", kVelmDigits5, [well](double v) {
        // The impermeable layer is taken at the well's bottom.
        well()->BeginUpdate();
        well()->SetRz_warst_nieprzep(v);
        well()->EndUpdate();
        well()->SetRz_dna(v);
        return true;
    });
    Rz_dna_Edit->setToolTip(QStringLiteral("Rędna dna studni"));
    ComboDstud = MakeList(page, "ComboDstud", Texts(kVelmCasings));
    ComboDstud->setToolTip(QStringLiteral("Dostępne średnice studni"));
    // A value of zero or less is reported and answered with false before the setter is reached, so
    // the task keeps its former diameter. RefreshDane opens this edit only for row 0 of the casing
    // list.
    D_stud_Edit = MakeVelmEdit(this, page, "D_stud_Edit", kVelmDigits8, [this, well](double v) {
        if (v <= 0) {
            QMessageBox::information(this, ProgramTitle(), QStringLiteral("Średnica studni musi być większa od 0"));
            return false;
        }
        well()->SetD_inna_mm(v);
        return true;
    });
    D_stud_Edit->setToolTip(QStringLiteral("Średnica studni"));
    // The order of the items is the meaning of the task's RodzDep: 0 finds the depression from the
    // permit, 1 from the soil's permeability. RefreshDane and ZakladkiChanging test these numbers.
    ComboRodzDepresji = MakeList(page, "ComboRodzDepresji",
                                 {QStringLiteral("wg. pozwolenia wod.prawn."), QStringLiteral("wg. obliczeń k-gruntu")});
    Wsp_przep_Combo = MakeList(page, "Wsp_przep_Combo", Texts(kVelmSoils));
    Wsp_przep_Combo->setToolTip(QStringLiteral("Wartości wsp.przepuszczalności"));
    // Like the diameter, a value of zero or less leaves the task untouched. Typed values are in
    // m/d, the unit of the soil table.
    Wsp_przep_Edit = MakeVelmEdit(this, page, "Wsp_przep_Edit", {7, false}, [this, well](double v) {
        if (v <= 0) {
            QMessageBox::information(this, ProgramTitle(),
                                     QStringLiteral("Współczynnik przepuszczlności musi być większy od 0"));
            return false;
        }
        well()->SetK_z_gruntu_md(v);
        return true;
    });
    Wsp_przep_Edit->setToolTip(QStringLiteral("Współczynnik przepuszczalności gruntu"));
    Q_ujecia_Edit = MakeVelmEdit(this, page, "Q_ujecia_Edit", kVelmDigits5, [well](double v) {
        well()->SetQ_wod_praw(v);
        return true;
    });
    Q_ujecia_Edit->setToolTip(QStringLiteral("Maksymalna wydajność studni"));
    EditNDaneSstudni = MakeVelmEdit(this, page, "EditNDaneSstudni", kVelmDigits8, [well](double v) {
        well()->SetS_wod_praw(v);
        return true;
    });
    EditNDaneSstudni->setToolTip(QStringLiteral("Depresja studni (pozwolenie wodno-prawne)"));
    EditTemp = MakeVelmEdit(this, page, "EditTemp", kVelmDigits5, [well](double v) {
        well()->SetTempProp(v);
        return true;
    });
    EditTemp->setToolTip(QStringLiteral("Temperatura wody w studni"));
    Rz_lustra_Edit = ReadOnlyField(page, "Rz_lustra_Edit", QStringLiteral("Rzędna lustra dynamicznego"));
    EditHstud = ReadOnlyField(page, "EditHstud", QString());
    EditHrur = ReadOnlyField(page, "EditHrur", QString());
    EditGwod = ReadOnlyField(page, "EditGwod", QStringLiteral("Poziom lustra ststycznego"));
    EditDep = ReadOnlyField(page, "EditDep", QStringLiteral("Wielkość depresji S dla Wymaganej wydajności Qw"));
    EditHwod = ReadOnlyField(page, "EditHwod", QStringLiteral("Wysokość warstwy wodonośnej"));
    EditHg = ReadOnlyField(page, "EditHg", QStringLiteral("Geometryczna wysokość podnoszenia"));

    auto* studnia = new QGroupBox(QStringLiteral("Studnia"), page);
    auto* s = new QGridLayout(studnia);
    // Made apart from the rows below because RefreshDane hides this label together with its edit
    // when the permit decides the depression.
    Wsp_przep_Label = new QLabel(QStringLiteral("&k [m/d]"), studnia);
    Wsp_przep_Label->setBuddy(Wsp_przep_Edit);
    const struct {
        const char* caption;
        QWidget* field;
    } rows[] = {{"Rz &wod [m]", Rz_wod_Edit},  {"Rz &dna [m]", Rz_dna_Edit},     {"Średnica", ComboDstud},
                {"&D wew.stud. [mm]", D_stud_Edit}, {"Depresja", ComboRodzDepresji}, {"Grunt", Wsp_przep_Combo}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromUtf8(r.caption), studnia);
        label->setBuddy(r.field);
        s->addWidget(label, row, 0);
        s->addWidget(r.field, row++, 1);
        // Two captions are kept in members, found by the field they stand beside. Grunt_Label is
        // hidden and shown with the soil list, so a row taken out of the table would leave its
        // member unset.
        if (r.field == Wsp_przep_Combo)
            Grunt_Label = label;
        if (r.field == Rz_wod_Edit)
            Rz_wod_Label = label;
    }
    s->addWidget(Wsp_przep_Label, row, 0);
    s->addWidget(Wsp_przep_Edit, row++, 1);

    auto* pozwolenie = new QGroupBox(QStringLiteral("Pozwolenie Wodno-Prawne"), page);
    auto* p = new QGridLayout(pozwolenie);
    const struct {
        const char* caption;
        QWidget* field;
    } permit[] = {{"Q ujecia [m3/h]", Q_ujecia_Edit}, {"S studni [m]", EditNDaneSstudni}, {"Temp [°C]", EditTemp}};
    row = 0;
    for (const auto& r : permit) {
        p->addWidget(new QLabel(QString::fromUtf8(r.caption), pozwolenie), row, 0);
        p->addWidget(r.field, row++, 1);
    }

    auto* derived = new QGroupBox(QStringLiteral("Studnia przy Qw"), page);
    auto* d = new QGridLayout(derived);
    const struct {
        const char* caption;
        QLineEdit* field;
    } shown[] = {{"Rz lustra [m]", Rz_lustra_Edit}, {"H stud [m]", EditHstud}, {"H rur [m]", EditHrur},
                 {"G wody [m]", EditGwod},          {"Depresja [m]", EditDep}, {"H wody [m]", EditHwod},
                 {"Hg [m]", EditHg}};
    row = 0;
    for (const auto& r : shown) {
        auto* label = new QLabel(QString::fromUtf8(r.caption), derived);
        label->setBuddy(r.field);
        // The caption repeats the field's hint, so the explanation also appears over the label; a
        // field made with an empty hint gives its label none.
        label->setToolTip(r.field->toolTip());
        d->addWidget(label, row, 0);
        d->addWidget(r.field, row++, 1);
    }

    // The well's groups below the shared data and the schematic, the
    // concrete window's data right of them.
    const int below = DaneGrid->rowCount();
    // The schematic is taken out and put back in column 3 over the rows counted just before. The
    // count has to be read before the well's row is added, or the picture would reach down into
    // it.
    DaneGrid->removeWidget(DaneImg);
    DaneGrid->addWidget(DaneImg, 0, 3, below, 1);
    auto* wellRow = new QHBoxLayout;
    wellRow->addWidget(studnia, 0, Qt::AlignTop);
    wellRow->addWidget(pozwolenie, 0, Qt::AlignTop);
    wellRow->addWidget(derived, 0, Qt::AlignTop);
    wellRow->addStretch(1);
    // Spans columns 0 to 3, under both the shared data and the schematic.
    DaneGrid->addLayout(wellRow, below, 0, 1, 4);
    DaneExtra = new QGridLayout;
    // Column 4 runs beside all the rows, the well's row included, hence one row more than the
    // count.
    DaneGrid->addLayout(DaneExtra, 0, 4, below + 1, 1, Qt::AlignTop);
    // The activated signal comes only from a user's choice, not from setCurrentIndex, so filling
    // the lists in RefreshDane does not write back to the task.
    connect(ComboDstud, &QComboBox::activated, this, &TStudVelmAbstrForm::ComboDstudClick);
    connect(Wsp_przep_Combo, &QComboBox::activated, this, &TStudVelmAbstrForm::Wsp_przep_ComboChange);
    connect(ComboRodzDepresji, &QComboBox::activated, this, [this](int index) {
        if (GetStudZad() && !IsUpdating())
            GetStudZad()->SetRodzDep(index);
    });

    // Needs the base window to have given "Opcje" a grid layout already; the clearance goes into
    // the first free row of it.
    auto* opcje = qobject_cast<QGridLayout*>(OpcjeTab->layout());
    EditNOpLuz = MakeVelmEdit(this, OpcjeTab, "EditNOpLuz", kVelmDigits8, [well](double v) {
        // Through the setter, so the task counts as changed.
        well()->SetProcLuzuStudni(v);
        return true;
    });
    const int luzRow = opcje->rowCount();
    opcje->addWidget(new QLabel(QStringLiteral("Luz pompa-studnia [ % ]"), OpcjeTab), luzRow, 0);
    opcje->addWidget(EditNOpLuz, luzRow, 1);
    // Stretch on the earlier rows is cleared so that the empty row after the clearance takes all
    // the spare height and the options stay together at the top.
    for (int r = 0; r < luzRow; ++r)
        opcje->setRowStretch(r, 0);
    opcje->setRowStretch(luzRow + 1, 1);
}

// Row 0 stores only the position and leaves the diameters as they were, ready to be typed over.
// Another row also writes both table values: index 5 sets 178 mm outside and 164.0 mm inside.
void TStudVelmAbstrForm::ComboDstudClick(int index)
{
    TStudVelmAbstrZad* task = GetStudZad();
    if (!task || IsUpdating())
        return;
    task->SetDStudComboPos(index);
    if (index >= 1) {
        task->SetD_stud_mm(kVelmCasings[index].A);
        task->SetD_stud_wew_mm(kVelmCasings[index].B);
    }
}

// Works as ComboDstudClick does: row 0 keeps the present permeability, while index 5, for example,
// writes 17.1 m/d.
void TStudVelmAbstrForm::Wsp_przep_ComboChange(int index)
{
    TStudVelmAbstrZad* task = GetStudZad();
    if (!task || IsUpdating())
        return;
    task->SetKGruntuComboPos(index);
    if (index >= 1)
        task->SetK_z_gruntu_md(kVelmSoils[index].A);
}

void TStudVelmAbstrForm::ClearModified(std::initializer_list<TEditN*> edits)
{
    for (TEditN* edit : edits)
        edit->ClearModified();
}

// The base window's fields are filled first and before the task is tested, so a window without a
// well task still gets its shared part refreshed.
void TStudVelmAbstrForm::RefreshDane()
{
    TStudZbiorVelmAbstrForm::RefreshDane();
    TStudVelmAbstrZad* task = GetStudZad();
    if (!task)
        return;
    // While the bracket is open, the handlers that test IsUpdating() ignore changes, so showing a
    // value is not taken for entering one.
    BeginUpdate();
    Rz_wod_Edit->SetValue(task->Rz_wod_podziem);
    Rz_dna_Edit->SetValue(task->Rz_dna);
    ComboDstud->setCurrentIndex(task->DStudComboPos);
    D_stud_Edit->SetValue(task->GetD_wew_mm());
    // Typing is open only in row 0; with a casing from the list, the edit merely shows that
    // casing's diameter.
    SetEditEditable(D_stud_Edit, task->DStudComboPos <= 0);
    ComboRodzDepresji->setCurrentIndex(task->RodzDep);
    Wsp_przep_Combo->setCurrentIndex(task->KGruntuComboPos);
    Wsp_przep_Edit->SetValue(task->GetWsp_przep_md());
    SetEditEditable(Wsp_przep_Edit, task->KGruntuComboPos <= 0);
    // The soil fields matter only when the depression is found from permeability, so for any other
    // RodzDep all four widgets disappear together.
    const bool soil = task->RodzDep == 1;
    Grunt_Label->setVisible(soil);
    Wsp_przep_Label->setVisible(soil);
    Wsp_przep_Edit->setVisible(soil);
    Wsp_przep_Combo->setVisible(soil);
    Q_ujecia_Edit->SetValue(task->Q_wod_praw);
    EditNDaneSstudni->SetValue(task->S_wod_praw);
    EditTemp->SetValue(task->Temp);
    // Tells whether the depression at Qw can be given at all. The level, the depression and the
    // lifting height depend on it and are shown through ShowVelmResult, which receives the flag
    // beside the value.
    const bool sKnown = task->IsSQwKnown();
    if (!sKnown || (task->GetWsp_przep() > 0 && task->D_stud > 0))
        ShowVelmResult(Rz_lustra_Edit, sKnown, task->GetRzLustra(task->QwM3s), kVelmDecimals2);
    ShowFixed2(EditHstud, task->GetHStudni());
    // Lengths are differences of ordinates: with the ground at 100, the pump at 70, the water at
    // 90 and the bottom at 60, the pipes show 30, the depth to water 10 and the water layer 30.
    ShowFixed2(EditHrur, task->Rz_ter - task->Rz_pompy);
    ShowFixed2(EditGwod, task->Rz_ter - task->Rz_wod_podziem);
    ShowVelmResult(EditDep, sKnown, task->GetSQw(), kVelmDecimals2);
    ShowFixed2(EditHwod, task->Rz_wod_podziem - task->Rz_dna);
    ShowVelmResult(EditHg, sKnown, task->GetHgeo(), kVelmDecimals2);
    EditNOpLuz->SetValue(task->ProcLuzuStudni);
    RefreshDepresja();
    RefreshWellResults();
    EndUpdate();
    ClearModified({Rz_wod_Edit, D_stud_Edit, Wsp_przep_Edit, EditTemp});
    // Runs last because it needs a task, which was tested above, and judges the values just shown.
    MarkInvalidFields();
}

// Does not test the task for null, so an override or a new caller must do so first. Each condition
// is worked out afresh, which also lets a mark go once the value is corrected.
void TStudVelmAbstrForm::MarkInvalidFields()
{
    TStudVelmAbstrZad* task = GetStudZad();
    SetEditColors(Rz_ter_Edit, task->Rz_ter < task->Rz_wod_podziem, true);
    SetEditColors(Rz_dna_Edit, task->Rz_warst_nieprzep >= task->Rz_ter, true);
    SetEditColors(Rz_wod_Edit, task->Rz_warst_nieprzep >= task->Rz_wod_podziem, true);
    // The liquid's ordinate must be at least 2 above the pump's: with the pump at 70, a level of
    // 71.5 is marked and 72 is not.
    SetEditColors(EditRzPompy, task->GetRz_cieczy() < task->Rz_pompy + 2, true);
    SetEditColors(EditHwod, task->Rz_wod_podziem - task->Rz_dna < 2, true);
    SetEditColors(Qw_Edit, task->Qw <= 0, true);
    // Without a permitted flow this marks the field for any positive Qw, although ZakladkiChanging
    // asks nothing in that case. A flow equal to the permitted one is not marked.
    SetEditColors(Q_ujecia_Edit, task->Qw > task->Q_wod_praw, true);
    SetEditColors(EditTemp, task->Temp > 25, true);
    Velocity->Fill(*task);
}

// Puts up to three questions in turn. The first refusal stops the rest and keeps the user on the
// page; answers given before a refusal stay remembered in LeavingQuestions.
bool TStudVelmAbstrForm::ZakladkiChanging()
{
    TStudVelmAbstrZad* task = GetStudZad();
    if (!task)
        return true;
    // Without a permitted flow there is nothing to exceed; without any of
    // the permit (a new task) its results say "brak" with the reason, unasked.
    bool go = true;
    if (task->Q_wod_praw > 0 && task->Q_wod_praw < task->Qw)
        go = LeavingQuestions.Ask(this, QStringLiteral("Przekroczona wydajność wodno prawna"),
                                  {task->Q_wod_praw, task->Qw});
    // The text serves as both the test and the question: empty means no limit is met. As the text
    // is also the key of the remembered answer, a different limit is asked anew.
    const QString limit = task->DepressionLimit();
    if (go && !limit.isEmpty() && (task->RodzDep != 0 || task->HasPermitData()))
        go = LeavingQuestions.Ask(this, limit,
                                  {double(task->RodzDep), task->Q_wod_praw, task->S_wod_praw, task->Rz_wod_podziem,
                                   task->Rz_warst_nieprzep, task->D_stud, task->K_z_gruntu, task->Qw});
    // The clearance percentage is taken off the inner diameter and the motor must be strictly
    // smaller than the rest. With 10 % and 164 mm, 147.6 mm remain: a 145 mm motor passes, a 150
    // mm one brings the question.
    if (go && (1 - task->ProcLuzuStudni / 100) * task->D_stud_wew <= task->DSilnika)
        go = LeavingQuestions.Ask(this, QStringLiteral("Za mała średnica studni dla wybranej pompy"),
                                  {task->ProcLuzuStudni, task->D_stud_wew, task->DSilnika});
    return go;
}
