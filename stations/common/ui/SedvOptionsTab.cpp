/*
 * Builds the options page, shows the task's and the host's values in its edits, and takes them
 * back when the page is left. FillOpcjePage must have a bound task, while LeaveOpcjePage copes
 * without one. Both pass the same format for an edit, once to show the value and once to read it
 * back, so a changed format has to change in both. The tank height does not wait for the leave
 * step: its own handler stores it. BuildOpcjePage has to run first, because it creates the edits
 * the other two use.
 */
#include "SedvOptionsTab.h"

#include "NumberEdit.h"
#include "StationFormParts.h"
#include "SysUtils.h"
#include "WeightBars.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The formats of "Opcje zadania": tolerances and depths, the energy price.
const QString kTol = QStringLiteral("0.00");
const QString kPrice = QStringLiteral("0.0");

} // namespace

QWidget* TSedvOptionsTab::BuildOpcjePage()
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    // Takes the member pointer by reference and returns it too, so one call sets the member and
    // hands the new edit on to the layout.
    const auto named = [](QLineEdit*& e, const char* name) {
        e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        return e;
    };
    // The tolerances as the inequalities they stand for.
    auto* tol = new QGroupBox(QStringLiteral("Tolerancja"));
    auto* t = new QGridLayout(tol);
    const auto inequality = [t](int row, QLineEdit* min, const char* between, QLineEdit* max, const char* end) {
        t->addWidget(min, row, 0);
        t->addWidget(new QLabel(QString::fromUtf8(between)), row, 1);
        t->addWidget(max, row, 2);
        t->addWidget(new QLabel(QString::fromUtf8(end)), row, 3);
    };
    inequality(0, named(QMin, "QMin"), "* Qw  <  Qr  <", named(QMax, "QMax"), "* Qw");
    inequality(1, named(HMin1, "HMin1"), "* Hw  <  Hr  <", named(HMax1, "HMax1"), "* Hw");
    g->addWidget(tol, 0, 0, 1, 2);
    const auto edit = [&](QLineEdit*& e, const char* name, int row, const char* label) {
        auto* l = new QLabel(QString::fromUtf8(label));
        l->setBuddy(named(e, name));
        g->addWidget(l, row, 0);
        g->addWidget(e, row, 1);
    };
    edit(H_Zamarzania, "H_Zamarzania", 3, "Głębokość przemarzania [m]");
    edit(EKosztJednostkowy, "EKosztJednostkowy", 4, "Koszt jednostkowy energii [PLN]");
    edit(EditQmin, "EditQmin", 5, "Minimalna wydajniść pompy [m3/h]");
    edit(MaxWysZbParEdit, "MaxWysZbParEdit", 6, "Maksymalna wysokość zbiornika [m]");
    StationForm::CheckSearchOptions(QMin, QMax, HMin1, HMax1, H_Zamarzania, EKosztJednostkowy);
    SetCheckedNumberField(EditQmin, {QStringLiteral("Minimalna wydajność pompy [m3/h]"), 0, FieldRange::kFlow});
    SetNumberField(MaxWysZbParEdit, {QStringLiteral("Maksymalna wysokość zbiornika [m]"), 0, 100});
    // The window as context ends the connection with the window, but the lambda holds this, so the
    // tab must live as long. FillingTabs keeps a value the window is just writing from being
    // stored as the user's.
    QObject::connect(MaxWysZbParEdit, &QLineEdit::editingFinished, host_.TabWindow(), [this] {
        double h = 0;
        if (host_.FamilyTask() && !host_.FillingTabs() && AcceptNumberEdit(MaxWysZbParEdit, h)) {
            host_.FamilyTask()->HzbMax = h;
            host_.RefreshTabs();
        }
    });
    auto* domyslne = new QPushButton(QStringLiteral("Domyślne"));
    domyslne->setToolTip(QStringLiteral("Wstawia domyślne Tolerancje"));
    QObject::connect(domyslne, &QPushButton::clicked, host_.TabWindow(), [this] {
        // The call gets the edits and not the task, so the defaults reach the task through
        // LeaveOpcjePage.
        StationForm::DefaultSearchOptions(QMin, QMax, HMin1, HMax1, H_Zamarzania, EKosztJednostkowy);
    });
    // The bars get a callback, not a pointer, so they can ask for the task that is bound at that
    // moment.
    Wagi = new TWeightBars([this]() -> TZadSzukPomp* { return host_.FamilyTask(); });
    g->addWidget(Wagi, 7, 0, 1, 2);
    g->addWidget(domyslne, 8, 0);
    g->setRowStretch(9, 1);
    g->setColumnStretch(2, 1);
    return page;
}

void TSedvOptionsTab::FillOpcjePage()
{
    TPPS_SedvFamilyZad* t = host_.FamilyTask();
    StationForm::ShowTolerances(QMin, QMax, HMin1, HMax1, *t);
    ShowNumber(H_Zamarzania, host_.HZamarzania(), FormatFloat(kTol, host_.HZamarzania()));
    ShowNumber(EKosztJednostkowy, t->K_energii, FormatFloat(kPrice, t->K_energii));
    ShowNumber(EditQmin, host_.MinQPompy(), FormatFloat(kTol, host_.MinQPompy()));
    ShowNumber(MaxWysZbParEdit, t->HzbMax, StationForm::Fixed(t->HzbMax, 0, ""));
    Wagi->Fill();
}

// Refused values are not stored (a tolerance of 0 would fail every pump).
bool TSedvOptionsTab::LeaveOpcjePage()
{
    TPPS_SedvFamilyZad* t = host_.FamilyTask();
    if (!t)
        return true;
    using namespace StationForm;
    // Everything that can be refused is read into locals first, so a refusal leaves both the task
    // and the host as they were.
    const TToleranceFactors tolerances = RetypedTolerances(QMin, QMax, HMin1, HMax1, *t);
    const double frost = HeldUnlessRetyped(H_Zamarzania, host_.HZamarzania(), kTol);
    if (!tolerances.Positive() || frost <= 0 || t->Ro_ciecz <= 0)
        return false;
    StoreTolerances(tolerances, *t);
    // The host returns a reference, so this assignment writes the station's own value. The price
    // and the least capacity below are stored without a check for being positive.
    host_.HZamarzania() = frost;
    t->K_energii = HeldUnlessRetyped(EKosztJednostkowy, t->K_energii, kPrice);
    host_.MinQPompy() = HeldUnlessRetyped(EditQmin, host_.MinQPompy(), kTol);
    return true;
}
