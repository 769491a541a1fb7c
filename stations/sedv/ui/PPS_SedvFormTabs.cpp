// The pump choice, tank, results, report and options tabs of the Sedv
// window, and the tank choice dialog.
#include "PPS_SedvForm.h"

#include "dxf/DXFDraws.h"
#include "PP_PompyZnalezFormU.h"
#include "pump/Pompa.h"
#include "StationRoutines.h"
#include "TankChoiceDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The drawing of the task's tank, shrunk to its proportions from the top-left.
class TTankDrawingBox : public QWidget {
public:
    // Keeps a plain pointer to the form and does not own it. The task is fetched from the form at
    // each paint, so a call to update is enough after a change.
    TTankDrawingBox(TPPS_SedvForm* form, QWidget* parent) : QWidget(parent), form_(form)
    {
        setObjectName(QStringLiteral("PaintBoxZbiornik"));
        setMinimumSize(300, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        TPPS_SedvZad* task = form_->Task();
        // Leaves the box unpainted as long as there is no task, no tank or no drawing.
        if (!task || !task->Zbiornik() || !task->Zbiornik()->Drawing())
            return;
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1));
        task->Zbiornik()->Drawing()->PaintTo(p, rect(), true, false);
    }

private:
    TPPS_SedvForm* form_;
};

// Formats in the user's locale and appends the tail as it stands. The tail must be empty where the
// text goes into an edit, as in FillOpcje.
QString Fixed(double v, int decimals, const char* tail = " ")
{
    return QLocale().toString(v, 'f', decimals) + QLatin1String(tail);
}

// Creates a right-aligned label for a figure, findable by its object name, and leaves the text to
// the fill methods.
QLabel* Value(QGridLayout* g, int row, int col, const QString& name)
{
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(l, row, col);
    return l;
}

const std::vector<TTankChoiceGroup>& SedvTankGroups()
{
    // Built once and handed out by reference, so it stays valid for the whole run. The second text
    // of each pair is the tank code; UpdateEditStates tests codes for the prefixes ZelBB and
    // ZelBS, so renaming one there changes which edits are locked.
    static const std::vector<TTankChoiceGroup> groups{
        {"GroupBoxZelBB", QStringLiteral("Żelbeton \"Betpol\""), "ZSedvBBmin.bmp",
         {{"D = 1000", "ZelBB1000"}, {"D = 1200", "ZelBB1200"}, {"D = 1600", "ZelBB1600"}, {"D = 2000", "ZelBB2000"}}},
        {"GroupBoxZelBS", QStringLiteral("Żelbeton BS"), "ZSedvBSmin.bmp",
         {{"D = 1000", "ZelBS1000"}, {"D = 1200", "ZelBS1200"}, {"D = 1500", "ZelBS1500"}}},
        {"GroupBoxPoli", QStringLiteral("Polimerobeton"), "ZSedvPolmin.bmp",
         {{"D = 1000", "Pol1000"}, {"D = 1200", "Pol1200"}, {"D = 1500", "Pol1500"}, {"D = 2000", "Pol2000"}}},
        {"GroupBoxStal", QStringLiteral("Stal"), "ZSedvStmin.bmp",
         {{"D = 1200", "Stal1200"}, {"D = 1400", "Stal1400"}, {"D = 1600", "Stal1600"}, {"D = 1800", "Stal1800"},
          {"D = 2000", "Stal2000"}, {"D = 2400", "Stal2400"}, {"D = 2500", "Stal2500"}, {"D = 3000", "Stal3000"}}},
    };
    return groups;
}

} // namespace

QWidget* TPPS_SedvForm::BuildDobor()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* tools = new QGridLayout;
    tools->addWidget(new QLabel(QStringLiteral("Wymagane parametry pompy:")), 0, 0, 1, 4);
    tools->addWidget(new QLabel(QStringLiteral("Qw=")), 1, 0);
    LabQw = new QLabel;
    tools->addWidget(LabQw, 1, 1);
    tools->addWidget(new QLabel(QStringLiteral("[  m3/h ]")), 1, 2);
    tools->addWidget(new QLabel(QStringLiteral("Hw=")), 2, 0);
    LabHw = new QLabel;
    tools->addWidget(LabHw, 2, 1);
    tools->addWidget(new QLabel(QStringLiteral("[ m ]")), 2, 2);
    SzukajBtn = new QPushButton(QStringLiteral("Szukaj"));
    connect(SzukajBtn, &QPushButton::clicked, this, &TPPS_SedvForm::SzukajBtnClick);
    tools->addWidget(SzukajBtn, 1, 3, 2, 1);
    tools->setColumnStretch(4, 1);
    v->addLayout(tools);
    SearchDockPanel = new QWidget;
    SearchDockPanel->setObjectName(QStringLiteral("SearchDockPanel"));
    // The layout installs itself on the panel passed as its parent, which is why the pointer is
    // not kept and the next line asks the panel for it.
    new QVBoxLayout(SearchDockPanel);
    SearchDockPanel->layout()->setContentsMargins(0, 0, 0, 0);
    v->addWidget(SearchDockPanel, 1);
    return page;
}

// Runs a whole search from one click: drop the old choice, show the results panel, prepare the
// task, search, then refresh the panel and the window.
void TPPS_SedvForm::SzukajBtnClick()
{
    TPPS_SedvZad* task = Task();
    // A click that arrives while a search is under way is ignored, so one search never starts
    // inside another.
    if (!task || task->Searching)
        return;
    // Resets the chosen pump number before the search, so that the old choice is not carried over
    // to the new results.
    task->SetNumerWybranejPompy(-1);
    CreatePompyZnalezPanel();
    // Started before the search so that the panel can be updated while it is running.
    PompyZnalez->AktualTimer->start();
    PompyZnalez->show();
    task->Prepare();
    PompyZnalez->RefreshView();
    task->Search();
    // Calls the tick handler by hand once the search has returned, so the final results do not
    // wait for the next tick.
    PompyZnalez->AktualTimerTimer();
    RefreshView();
}

QWidget* TPPS_SedvForm::BuildZbiornik()
{
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    auto* left = new QWidget;
    auto* g = new QGridLayout(left);
    TypZbiornika = Value(g, 0, 0, QStringLiteral("TypZbiornika"));
    const char* captions[] = {"Liczba pomp [szt.]", "Objętość retencyjna [m3]", "Wysokość dopływu [m]",
                              "Wysokość alarmowa [m]", "Wysokość retencyjna [m]", "Minimalny poziom cieczy [m]",
                              "Wysokość zbiornika", "Masa zbiornika [kg]"};
    // The three arrays are read in step, so entry i of each must describe the same row. A new row
    // needs an entry in all of them, a higher loop limit and a later start for the warnings below.
    QLabel** labels[] = {&LabLiPomp, &LabVRet, &LabZbHdopl, &LabZbHalarm, &LabZbHret, &LabZbHmin, &LabZbHZb,
                         &LabMasaZb};
    const char* names[] = {"Li_Pomp", "LabVRet", "LabZbHdopl", "LabZbHalarm", "LabZbHret", "LabZbHmin", "LabZbHZb",
                           "LabMasaZb"};
    for (int i = 0; i < 8; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(captions[i])), i + 1, 0);
        *labels[i] = Value(g, i + 1, 1, QLatin1String(names[i]));
    }
    LKomunikatHZB = new QLabel(QStringLiteral(" Przekroczona max. wysokości"));
    LKolizja1 = new QLabel(QStringLiteral(" Kolizja rurociągu dopływowego 1 "));
    LKolizja2 = new QLabel(QStringLiteral(" Kolizja rurociągu dopływowego 2 "));
    LKolizjaT = new QLabel(QStringLiteral(" Kolizja rurociągu tłocznego"));
    // Row 0 holds the tank name and rows 1 to 8 the figures, so the warnings begin at 9.
    int row = 9;
    // The warnings are all created here and take fixed rows; FillZbiornikTab shows or hides each
    // one.
    for (QLabel* l : {LKomunikatHZB, LKolizja1, LKolizja2, LKolizjaT}) {
        l->setStyleSheet(QStringLiteral("color: red;"));
        g->addWidget(l, row++, 0, 1, 2);
    }
    g->setRowStretch(row, 1);
    h->addWidget(left);
    PaintBoxZbiornik = new TTankDrawingBox(this, page);
    h->addWidget(PaintBoxZbiornik, 1);
    return page;
}

// Copies the current state of the task into the labels; it computes no design of its own and needs
// a task to be present.
void TPPS_SedvForm::FillZbiornikTab()
{
    TPPS_SedvZad* t = Task();
    TypZbiornika->setText(t->GetNazwaZbiornika() + QLatin1Char(' '));
    LabLiPomp->setText(QString::number(t->Li_Pomp) + QStringLiteral("  "));
    LabVRet->setText(Fixed(t->GetVRet(), 2, "  "));
    LabZbHdopl->setText(Fixed(t->Hdop, 2, "  "));
    LabZbHalarm->setText(Fixed(t->Halarm, 2, "  "));
    LabZbHret->setText(Fixed(t->HRet, 2, "  "));
    LabZbHmin->setText(Fixed(t->GetHmin(), 2, "  "));
    LabZbHZb->setText(Fixed(t->Hzb, 2, "  "));
    // Without a tank the mass is shown as 0.
    LabMasaZb->setText(Fixed(t->Zbiornik() ? t->Zbiornik()->Masa : 0, 0, "  "));
    // A height equal to the maximum is still accepted; the warning appears only above it.
    LKomunikatHZB->setVisible(t->HzbMax < t->Hzb);
    LKolizja1->setVisible(t->Kolizje().doplyw1);
    LKolizja2->setVisible(t->Kolizje().doplyw2);
    LKolizjaT->setVisible(t->Kolizje().tlocz);
    // The drawing box holds no copy of the tank, so it has to be told to repaint after each fill.
    PaintBoxZbiornik->update();
}

// Lets the user pick the tank and the number of pumps. Cancelling returns before anything in the
// task is touched.
void TPPS_SedvForm::DialogZbiornik()
{
    TPPS_SedvZad* t = Task();
    TTankChoiceDialog dialog(SedvTankGroups(), 2, this);
    // A task with no tank code yet opens the dialog on the first tank of the first group.
    dialog.SetKodZbior(t->TypZbStr.isEmpty() ? QStringLiteral("ZelBB1000") : t->TypZbStr);
    dialog.SetPumpCount(t->Li_Pomp);
    if (dialog.exec() != QDialog::Accepted)
        return;
    t->Li_Pomp = dialog.PumpCount();
    // The tank is rebuilt only for a different code; a change in the number of pumps alone just
    // stores the number.
    if (dialog.KodZbior() != t->TypZbStr) {
        t->TypZbStr = dialog.KodZbior();
        // Goes back to the height entered by hand before the rebuild, so that the new tank does
        // not start from a value fitted to the previous one.
        t->Hdop = t->HdopRecz;
        t->RebuildZbiornik();
    }
    modified_ = true;
}

// Creates only the lasting parts of the tab: the pump name, the two headings and the two
// out-of-range notes. The other rows come from FillWyniki, which relies on the row numbers used
// here.
QWidget* TPPS_SedvForm::BuildWyniki()
{
    auto* scroll = new QScrollArea;
    auto* page = new QWidget;
    WynikiGrid = new QGridLayout(page);
    TypPompy = Value(WynikiGrid, 0, 1, QStringLiteral("TypPompy"));
    WynikiGrid->addWidget(new QLabel(QStringLiteral("Typ pompy")), 0, 0);
    PanelPompy1 = new QLabel(QStringLiteral("1 Pompa"));
    PanelPompy2 = new QLabel(QStringLiteral("2 Pompy"));
    Panel_brak1 = new QLabel(QStringLiteral("1 pompa\nPoza\nparametrami\npracy"));
    Panel_brak2 = new QLabel(QStringLiteral("2 pompy\nPoza\nparametrami\npracy"));
    WynikiGrid->addWidget(PanelPompy1, 10, 1);
    WynikiGrid->addWidget(PanelPompy2, 10, 2);
    // The notes span rows 11 to 16 of their columns, the place where the figures of one and two
    // pumps begin.
    WynikiGrid->addWidget(Panel_brak1, 11, 1, 6, 1);
    WynikiGrid->addWidget(Panel_brak2, 11, 2, 6, 1);
    // The stretch sits just past the rows 1 to 39 that FillWyniki clears, so it pushes the figures
    // up without being in their way.
    WynikiGrid->setRowStretch(40, 1);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    return scroll;
}

// Clears rows 1 to 39 apart from the four lasting panels, then writes them anew. Removed widgets
// go through deleteLater, so they are destroyed only when control is back in the event loop. Row 0
// is outside the range, which keeps TypPompy alive.
void TPPS_SedvForm::FillWyniki()
{
    TPPS_SedvZad* t = Task();
    const TPompa* pump = t->GetSelectedPompa();
    // Rows are rebuilt: caption, value, unit per row.
    for (int r = 1; r < 40; ++r)
        for (int c = 0; c < 4; ++c)
            if (QLayoutItem* item = WynikiGrid->itemAtPosition(r, c))
                if (QWidget* w = item->widget(); w && w != PanelPompy1 && w != PanelPompy2 && w != Panel_brak1 &&
                                                 w != Panel_brak2)
                    w->deleteLater(), WynikiGrid->removeWidget(w);
    int row = 1;
    // Adds one row and moves on to the next, so after the call the row just written is row - 1;
    // pair depends on this.
    const auto line = [&](const char* caption, const QString& value, const char* unit, int col = 1) {
        auto* l = new QLabel(QString::fromUtf8(caption));
        WynikiGrid->addWidget(l, row, 0);
        auto* v = new QLabel(value);
        v->setAlignment(Qt::AlignRight);
        WynikiGrid->addWidget(v, row, col);
        WynikiGrid->addWidget(new QLabel(QString::fromUtf8(unit)), row, 3);
        ++row;
    };
    TypPompy->setText(pump ? pump->GetNazwa() : QStringLiteral("#.###"));
    const QString none = QStringLiteral("#.###");
    line("Wydajność nominalna", pump ? Fixed(pump->GetQn(), 2) : none, "[ m3/h ]");
    line("Wysokość podnoszenia nominalna", pump ? Fixed(pump->GetHn(), 2) : none, "[ m ]");
    line("Nominalna moc silnika", pump ? Fixed(pump->GetPn(), 2) : none, "[ kW ]");
    line("Prędkość obrotowa", pump ? Fixed(pump->GetN(), 0) : none, "[ 1/min. ]");
    // The filling time is in hours and shown in minutes: 0.25 gives 15.00.
    line("Czas napełniania", pump ? Fixed(t->GetCzasNapelniania() * 60, 2) : none, "[ min ]");
    line("Dopuszczalna liczba włączeń pompy", pump ? Fixed(t->GetLwDop(pump->GetPn()), 2) : none, "[ 1/h ]");
    line("Max. liczba włączeń pompy w przepompowni", pump ? Fixed(t->GetLwPompowni(), 2) : none, "[ 1/h ]");
    const TSedvWyniki& w = t->Wyniki();
    // A flow above zero marks a usable result. The result of two pumps counts only if the station
    // has two, so with one pump column 2 shows neither its heading nor its note.
    const bool one = pump && w.one.Q > 0, two = pump && t->Li_Pomp == 2 && w.two.Q > 0;
    PanelPompy1->setVisible(one);
    Panel_brak1->setVisible(pump && !one);
    PanelPompy2->setVisible(two);
    Panel_brak2->setVisible(pump && t->Li_Pomp == 2 && !two);
    // With no pump chosen the tab ends here, showing the seven rows above with placeholders and
    // all four panels hidden.
    if (!pump)
        return;
    row = 11;
    // The caption and unit appear even if one pump has no result; its value is then left empty, so
    // a result for two pumps still has a described row.
    const auto pair = [&](const char* caption, double a, double b, const char* unit, int decimals = 2) {
        line(caption, one ? Fixed(a, decimals) : QString(), unit, 1);
        if (two) {
            auto* v = new QLabel(Fixed(b, decimals));
            v->setAlignment(Qt::AlignRight);
            WynikiGrid->addWidget(v, row - 1, 2);
        }
    };
    // Turns hours into minutes, 0.5 into 30, and gives -1 for a time that is not above zero.
    const auto czas = [](double cz) { return cz > 0 ? cz * 60 : -1; };
    pair("Wydajność rzeczywista pompy", w.one.Q, w.two.Q, "[ m3/h ]");
    pair("Wysokość podnoszenia rzeczywista", w.one.H, w.two.H, "[ m ]");
    pair("Pobór mocy przez pompę", w.one.P, w.two.P, "[ kW ]");
    pair("Moc elektryczna pobierana z sieci", w.one.Pel, w.two.Pel, "[ kW ]");
    pair("Sprawność pompy", w.one.EtaP, w.two.EtaP, "[ - ]");
    pair("Sprawność agregatu", w.one.EtaA, w.two.EtaA, "[ - ]");
    pair("Wydajność całkowita przepompowni", w.one.Qc, w.two.Qc, "[ m3/h ]");
    pair("Całkowita moc pobierana z sieci", w.one.MocC, w.two.MocC, "[ kW ]");
    pair("Czas pompowania", czas(w.CzP1), czas(w.CzP2), "[ min ]");
    // Four decimals, because amounts per cubic metre are small: 0.0375 would read 0.04 with two.
    pair("Zużycie jednostkowe energii", w.one.Ejed, w.two.Ejed, "[ kWh/m3 ]", 4);
    pair("Koszt jednostkowy ", w.one.Kjed, w.two.Kjed, "[ PLN/m3 ]", 4);
    // Shows a word instead of a number when there are no starts for the design inflow.
    const auto starts = [](double v) { return v > 0 ? Fixed(v, 2) : QStringLiteral("brak "); };
    line("Maksymalna liczba włączeń pompy", Fixed(w.LwMax1, 2), "[ 1/h ]");
    line("Liczba włączeń dla dopływu obliczeniowego", starts(w.LwObl1), "[ 1/h ]");
}

QWidget* TPPS_SedvForm::BuildRaport()
{
    PanelDoWst = new QLabel(QStringLiteral("Nie wybrano pompy"));
    PanelDoWst->setObjectName(QStringLiteral("PanelDoWst"));
    // PanelDoWst is declared with a more general type, so the alignment needs the cast; it holds
    // because the label was created just above.
    static_cast<QLabel*>(PanelDoWst)->setAlignment(Qt::AlignCenter);
    return PanelDoWst;
}

QWidget* TPPS_SedvForm::BuildOpcje()
{
    TabOpcje = new QWidget;
    auto* g = new QGridLayout(TabOpcje);
    // The label goes into the column before the edit, so col must be at least 1.
    const auto edit = [&](QLineEdit*& e, int row, int col, const char* label) {
        e = new QLineEdit;
        if (*label)
            g->addWidget(new QLabel(QString::fromUtf8(label)), row, col - 1);
        g->addWidget(e, row, col);
    };
    g->addWidget(new QLabel(QStringLiteral("Tolerancja")), 0, 0);
    // Each tolerance row reads as a range of factors: with Qw 40 and the factors 0.50 and 1.50, Qr
    // may lie between 20 and 60.
    edit(QMin, 1, 1, "Qw *");
    edit(QMax, 1, 3, "< Qr <");
    edit(HMin1, 2, 1, "Hw *");
    edit(HMax1, 2, 3, "< Hr <");
    edit(H_Zamarzania, 3, 1, "Głębokość przemarzania [m]");
    edit(EKosztJednostkowy, 4, 1, "Koszt jednostkowy energii [PLN]");
    edit(EditQmin, 5, 1, "Minimalna wydajniść pompy [m3/h]");
    edit(MaxWysZbParEdit, 6, 1, "Maksymalna wysokość zbiornika [m]");
    // This limit is stored as soon as the edit is finished, and the window is refreshed with it.
    // The other options wait for LeaveOpcje, which therefore does not read this edit.
    connect(MaxWysZbParEdit, &QLineEdit::editingFinished, this, [this] {
        if (Task() && !IsUpdating()) {
            Task()->HzbMax = StrToFloatZero(MaxWysZbParEdit->text());
            RefreshView();
        }
    });
    auto* domyslne = new QPushButton(QStringLiteral("Domyślne"));
    domyslne->setToolTip(QStringLiteral("Wstawia domyślne Tolerancje"));
    // Only fills in the edits; the task receives the values when LeaveOpcje accepts them. The
    // minimum flow and the maximum tank height keep what they had.
    connect(domyslne, &QPushButton::clicked, this, [this] {
        QMax->setText(QStringLiteral("1.50"));
        HMax1->setText(QStringLiteral("1.50"));
        QMin->setText(QStringLiteral("0.50"));
        HMin1->setText(QStringLiteral("0.50"));
        H_Zamarzania->setText(QStringLiteral("1.20"));
        EKosztJednostkowy->setText(QStringLiteral("1"));
    });
    g->addWidget(domyslne, 7, 1);
    g->setRowStretch(8, 1);
    g->setColumnStretch(4, 1);
    return TabOpcje;
}

// Most of these texts are read back by LeaveOpcje, so they are written as bare numbers with an
// empty tail.
void TPPS_SedvForm::FillOpcje()
{
    TPPS_SedvZad* t = Task();
    QMin->setText(Fixed(t->GetQMinTol(), 2, ""));
    QMax->setText(Fixed(t->GetQMaxTol(), 2, ""));
    HMin1->setText(Fixed(t->GetHMinTol(), 2, ""));
    HMax1->setText(Fixed(t->GetHMaxTol(), 2, ""));
    H_Zamarzania->setText(Fixed(t->SedvHZamarzania, 2, ""));
    EKosztJednostkowy->setText(Fixed(t->K_energii, 1, ""));
    EditQmin->setText(Fixed(t->SedvMinQPompy, 2, ""));
    MaxWysZbParEdit->setText(Fixed(t->HzbMax, 0, ""));
}

// Returns false if the options are refused and true if they are stored or there is no task. All
// values are read and checked before the first one is stored, so a refusal leaves the task
// unchanged.
bool TPPS_SedvForm::LeaveOpcje()
{
    TPPS_SedvZad* t = Task();
    if (!t)
        return true;
    const double qMin = StrToFloatZero(QMin->text()), qMax = StrToFloatZero(QMax->text());
    const double hMin = StrToFloatZero(HMin1->text()), hMax = StrToFloatZero(HMax1->text());
    // The check that follows also covers Ro_ciecz, which has no edit on this tab but must be above
    // zero too.
    const double frost = StrToFloatZero(H_Zamarzania->text());
    // Refused values are not stored (a tolerance of 0 would fail every pump).
    if (qMin <= 0 || qMax <= 0 || hMin <= 0 || hMax <= 0 || frost <= 0 || t->Ro_ciecz <= 0)
        return false;
    t->SetQMinTol(qMin);
    t->SetQMaxTol(qMax);
    t->SetHMinTol(hMin);
    t->SetHMaxTol(hMax);
    t->SedvHZamarzania = frost;
    // The energy price and the minimum flow are not part of the check, so a zero is stored for
    // them as entered.
    t->K_energii = StrToFloatZero(EKosztJednostkowy->text());
    t->SedvMinQPompy = StrToFloatZero(EditQmin->text());
    return true;
}
