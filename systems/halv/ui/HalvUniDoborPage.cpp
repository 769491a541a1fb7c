/*
 * Runs the pump selection page in four steps: the station's data, the required values of one unit,
 * the keys for impeller and material, and the search with its results. The page keeps no values of
 * its own; it reads the form's task in Refresh and writes to it as the user types, clicks or
 * chooses. The view of found pumps is created on the first Show, so code that uses it must either
 * call Show or test found_. A chosen pump reaches the unit only through ZapiszPompe.
 */
#include "HalvUniDoborPage.h"

#include "PPZ_HalvFormU.h"

#include "FlowUnits.h"
#include "NumberEdit.h"
#include "search/PmpZnalFrm.h"
#include "search/PmpZnalFrmNoMDIWybP.h"
#include "SysUtils.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Adds a read-only field with its unit beside it. Callers whose unit can change pass unitLabel and
// get the label back to set its text later; the others give a fixed text.
QLineEdit* Row(QGroupBox* box, QFormLayout* form, const QString& caption, const QString& unit = {},
               QLabel** unitLabel = nullptr)
{
    auto* edit = new QLineEdit(box);
    edit->setReadOnly(true);
    edit->setFixedWidth(90);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    auto* label = new QLabel(unit, box);
    row->addWidget(label);
    if (unitLabel)
        *unitLabel = label;
    form->addRow(caption, row);
    return edit;
}

QString Num(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

} // namespace

// The object is a child of the form and goes with it, while the widgets belong to page. FoundPanel
// stays empty here until Show puts the view into it.
THalvUniDoborPage::THalvUniDoborPage(TPPZ_HalvForm* form, QWidget* page) : QObject(form), form_(form)
{
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(CreateStation(page));
    top->addWidget(CreateRequired(page));
    column->addLayout(top);
    auto* middle = new QHBoxLayout;
    middle->addWidget(CreateKeys(page));
    middle->addWidget(CreateSearch(page));
    column->addLayout(middle);
    FoundPanel = new QWidget(page);
    FoundPanel->setObjectName(QStringLiteral("FoundPanel"));
    column->addWidget(FoundPanel, 1);
}

QWidget* THalvUniDoborPage::CreateStation(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("1) Parametry pompowni"), page);
    auto* form = new QFormLayout(box);
    // The flow unit is left blank because it depends on the user's setting; Refresh fills it in.
    Qwp = Row(box, form, QStringLiteral("Wymagana wydajność pompowni   Qwp"), {}, &LabQwpJed);
    La = Row(box, form, QStringLiteral("Liczba aktywnych pomp   La"));
    Lp = Row(box, form, QStringLiteral("Liczba pomp w pompowni   Lp"));
    Hg = Row(box, form, QStringLiteral("Geometryczna wysokość podnoszenia   Hg"), QStringLiteral("[m]"));
    Hst = Row(box, form, QStringLiteral("Straty w rurociągu tłocznym   Hst"), QStringLiteral("[m]"));
    return box;
}

QWidget* THalvUniDoborPage::CreateRequired(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("2) Wymagane parametry układu"), page);
    auto* form = new QFormLayout(box);
    Qw = Row(box, form, QStringLiteral("Wymagana wydajność pompy   Qw=Qwp/La"), {}, &LabQwJed);
    Hsu = Row(box, form, QStringLiteral("Straty na ssaniu i tłoczaniu pompy   Hsu"), QStringLiteral("[m]"));
    Galaz = Row(box, form, QStringLiteral("Wybrana gałąź układu"));
    Hw = Row(box, form, QStringLiteral("Wymagana wysokość podnoszenia pompy   Hw"), QStringLiteral("[m]"));
    // The head the search looks for may be typed: taken as the field is
    // left.
    Hw->setReadOnly(false);
    SetNumberField(Hw, {QStringLiteral("Hw [m]"), 0, FieldRange::kHeight});
    connect(Hw, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field is left untouched. Without this test the
        // rounded text would replace the exact head: 12.346 is shown as 12.35 and would be stored
        // so. setText clears the modified flag, so only typing counts.
        if (!Hw->isModified())
            return;
        // Cleared before the number is checked, so a second editingFinished, sent if the focus
        // moves meanwhile, does nothing.
        Hw->setModified(false);
        double value = 0;
        // A number that is not accepted leaves the task's head as it was.
        if (!AcceptNumberEdit(Hw, value))
            return;
        form_->Zad()->SetHw(value);
        form_->RefreshView();
    });
    return box;
}

QWidget* THalvUniDoborPage::CreateKeys(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("3)"), page);
    auto* column = new QVBoxLayout(box);
    // Makes a row of buttons of which exactly one is down, the first at the start. The button's id
    // is its place in the list, and KeysChanged uses that id as an index, so the order here and in
    // its tables must agree.
    const auto group = [&](const QString& title, const QList<QPair<QString, QString>>& buttons) {
        column->addWidget(new QLabel(title, box));
        auto* row = new QHBoxLayout;
        auto* g = new QButtonGroup(this);
        for (int i = 0; i < buttons.size(); ++i) {
            auto* b = new QPushButton(buttons[i].first, box);
            b->setCheckable(true);
            b->setToolTip(buttons[i].second);
            b->setChecked(i == 0);
            g->addButton(b, i);
            row->addWidget(b);
        }
        column->addLayout(row);
        // idClicked comes from clicks and not from setChecked, so KeysChanged cannot run before
        // both Wirnik and Material are set.
        connect(g, &QButtonGroup::idClicked, this, [this] { KeysChanged(); });
        return g;
    };
    Wirnik = group(QStringLiteral("Konstrukcja wirnika"),
                   {{QStringLiteral("Dowolna"), QStringLiteral("Dowolna konstrukcja wirnika")},
                    {QStringLiteral("1K"), QStringLiteral("Wirnik 1- kanałpwy")},
                    {QStringLiteral("2K"), QStringLiteral("Wirnik 2- kabałowy")},
                    {QStringLiteral("3K"), QStringLiteral("Wirnik 3- kabałowy")},
                    {QStringLiteral("V"), QStringLiteral("Wirnik typu VORTEX")},
                    {QStringLiteral("N"), QStringLiteral("Wirnik typu NOVASWIRL")},
                    {QStringLiteral("Roz"), QStringLiteral("Wirnik z rozdrabniaczem")}});
    Material = group(QStringLiteral("Materiał wirnika"),
                     {{QStringLiteral("Dowlna"), QStringLiteral("Dowolny materiał wirnika")},
                      {QStringLiteral("R"), QStringLiteral("R - Wyłącznie materiały nierdzewne")},
                      {QStringLiteral("S"), QStringLiteral("S - Elementy hydrauliczne z materiałów nierdzewnych")},
                      {QStringLiteral("Q"), QStringLiteral("Q - Wirnik z materiałów nierdzewnych")}});
    return box;
}

QWidget* THalvUniDoborPage::CreateSearch(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("4)"), page);
    auto* column = new QVBoxLayout(box);
    SzukajBtn = new QPushButton(QStringLiteral("Szukaj pomp"), box);
    WybierzBtn = new QPushButton(QStringLiteral("Wybierz pompę"), box);
    // Created without text because its caption holds the number of the selected unit, which
    // Refresh writes.
    ZapiszBtn = new QPushButton(box);
    NazwaPompy = new QLabel(box);
    NazwaPompy->setObjectName(QStringLiteral("NazwaPompy"));
    for (QWidget* w : std::initializer_list<QWidget*>{SzukajBtn, WybierzBtn, ZapiszBtn, NazwaPompy})
        column->addWidget(w);
    connect(SzukajBtn, &QPushButton::clicked, this, [this] { Szukaj(); });
    connect(WybierzBtn, &QPushButton::clicked, this, [this] { WybierzPompe(); });
    connect(ZapiszBtn, &QPushButton::clicked, this, [this] { ZapiszPompe(); });
    return box;
}

void THalvUniDoborPage::KeysChanged()
{
    // Indexed by the ids of the buttons; nullptr stands for "any" and adds no key. With 2K (id 2)
    // and Q (id 3) the task gets "2kan" and "Q", and with both first buttons down an empty list. A
    // button added to a group needs its entry here at the same place.
    static const char* const impellers[] = {nullptr, "1kan", "2kan", "3kan", "vor", "vorS", "roz"};
    static const char* const materials[] = {nullptr, "R", "S", "Q"};
    QStringList keys;
    if (const char* key = impellers[Wirnik->checkedId()])
        keys << QString::fromLatin1(key);
    if (const char* key = materials[Material->checkedId()])
        keys << QString::fromLatin1(key);
    form_->Zad()->SetKonstrukcje(keys);
}

namespace {

// The page's "Wybierz pompę" stands for the view's own; the view's progress
// panel reads in three rows: the overall gauge with "Zakończ" beside it, the
// maker's gauge with the found count and its caption, the chosen pump.
void ArrangeFoundView(TPompyZnalezFrmNoMDIWybPompe* view)
{
    constexpr int kGaugeWidth = 240;
    constexpr int kPanelHeight = 80;
    view->WybPmpBtn->hide();
    auto* grid = qobject_cast<QGridLayout*>(view->ProgressPanel->layout());
    const struct {
        QWidget* widget;
        int row, column, span;
    } places[] = {{view->ProgressLab, 0, 0, 1},      {view->TotalProgressG, 0, 1, 1}, {view->PrzerwijBtn, 0, 2, 1},
                  {view->ProdLab, 1, 0, 1},          {view->ProdProgressG, 1, 1, 1},  {view->LiczZnalEdit, 1, 2, 1},
                  {view->Label1, 1, 3, 1},           {view->WybPompaCaption, 2, 0, 1}, {view->WybPompaLab, 2, 1, 3}};
    // The hidden button gives up its cell, and the others are all taken out before any is put
    // back, so no widget is in the grid twice. removeWidget only frees the cell; the widgets keep
    // their parent.
    grid->removeWidget(view->WybPmpBtn);
    for (const auto& p : places)
        grid->removeWidget(p.widget);
    for (const auto& p : places)
        grid->addWidget(p.widget, p.row, p.column, 1, p.span, Qt::AlignLeft | Qt::AlignVCenter);
    for (QProgressBar* gauge : {view->TotalProgressG, view->ProdProgressG})
        gauge->setFixedWidth(kGaugeWidth);
    grid->setColumnStretch(2, 0);
    // No widget stands in column 4. It takes all the spare width, which keeps the gauges and
    // captions together on the left.
    grid->setColumnStretch(4, 1);
    grid->setVerticalSpacing(2);
    // 80 is the least height. If the three rows need more, for instance 95 with a larger font, the
    // panel gets 95 and nothing is cut off.
    view->ProgressPanel->setFixedHeight(std::max(kPanelHeight, grid->sizeHint().height()));
}

} // namespace

TPompyZnalezFrm* THalvUniDoborPage::Found() const
{
    return found_;
}

void THalvUniDoborPage::Show()
{
    // The view is built and given the task only once. Later calls just refresh the form.
    if (!found_) {
        auto* view = new TPompyZnalezFrmNoMDIWybPompe(FoundPanel);
        TPompyZnalezFrm::EmbedInPanel(view, FoundPanel);
        ArrangeFoundView(view);
        found_ = view;
        found_->SetZadanie(form_->Zad());
    }
    form_->RefreshView();
}

void THalvUniDoborPage::Szukaj()
{
    // Show comes first because it creates found_, which the lines below use without testing it.
    Show();
    TPPZ_HalvZad* z = form_->Zad();
    // The search runs in this thread. Handling events whenever it calls back lets the window
    // repaint and take clicks meanwhile. Set before Prepare so that it is in place for the whole
    // run.
    z->Feedback.ProcessEvents = [](TZadSzukPomp*) { QCoreApplication::processEvents(); };
    z->Prepare();
    // Shows the state after Prepare before the search starts to add to it.
    found_->RefreshView();
    z->Search();
    // Called directly so that the view takes in the final state at once, without waiting for a
    // timer.
    found_->AktualTimerTimer();
    form_->RefreshView();
}

void THalvUniDoborPage::WybierzPompe()
{
    if (!found_)
        return;
    // With no current row in the grid the index is invalid and row() is -1, which is passed on as
    // it is.
    form_->Zad()->SetNumerWybranejPompy(found_->Grid->currentIndex().row());
    found_->RefreshView();
    form_->RefreshView();
}

void THalvUniDoborPage::ZapiszPompe()
{
    TPPZ_HalvZad* z = form_->Zad();
    TPompa* chosen = z->GetSelectedPompa();
    TBasePumpUnit* unit = z->SelectedUnit();
    // Nothing is saved without a chosen pump or into a unit that is switched off.
    if (!chosen || !unit->GetPompU()->Open)
        return;
    unit->GetPompU()->SetPompa(nullptr);
    // The unit gets a clone, so the chosen pump stays among the results and can be saved to
    // another unit as well.
    unit->GetPompU()->SetPompa(chosen->Clone());
    try {
        // Must follow SetPompa, as the curve is built for the pump the unit has now. If it throws,
        // the pump stays in the unit and DataChanged below still runs.
        unit->BuildBranchCurve();
    } catch (const std::exception&) {
        // A pump without a curve of Q: the calculation reports it.
    }
    form_->DataChanged();
}

void THalvUniDoborPage::Refresh()
{
    TPPZ_HalvZad* z = form_->Zad();
    // The unit labels are renewed together with the flows, so a changed flow unit cannot leave a
    // number beside the wrong unit.
    LabQwpJed->setText(GetFlowUnitLabel());
    LabQwJed->setText(GetFlowUnitLabel());
    Qwp->setText(FlowResultText(z->Qw_pompow));
    La->setText(QString::number(z->ActivePumpCount()));
    Lp->setText(QString::number(z->UnitCount()));
    Hg->setText(Num(z->GetHg()));
    Hst->setText(Num(z->StationLossesRequired()));
    Qw->setText(FlowResultText(z->GetQw()));
    Hsu->setText(Num(z->UnitLossesRequired()));
    Galaz->setText(QString::number(z->SelectedUnitNo));
    // Setting the text from code sends no editingFinished, so this refresh does not write the head
    // back to the task.
    Hw->setText(Num(z->GetHw()));
    ZapiszBtn->setText(QStringLiteral("Zapisz wybraną pompę do gałęzi %1").arg(z->SelectedUnitNo));
    // Depends on the chosen pump only; whether the unit is switched on is tested in ZapiszPompe.
    ZapiszBtn->setEnabled(z->GetSelectedPompa() != nullptr);
    // This is the pump already in the selected unit, not the one chosen among the results. The two
    // differ until the choice is saved.
    TPompa* pump = z->SelectedUnit()->GetPompU()->GetPompa();
    NazwaPompy->setText(QStringLiteral("Nazwa pompy: ") + (pump ? pump->GetNazwa() : QStringLiteral("Brak pompy")));
    // Before the first Show there is no view to refresh.
    if (found_)
        found_->RefreshView();
}
