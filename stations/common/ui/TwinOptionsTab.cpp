/*
 * Builds the search options page of a twin station and moves its values between the edits and the
 * task. Show fills the edits from the task; Leave reads them back, checks them and stores them
 * together or not at all. The task is fetched through task_ at each use and may be null, so no
 * pointer to it is kept here.
 */
#include "TwinOptionsTab.h"

#include "PPS_TwinZad.h"
#include "WeightBars.h"
#include "StationFormParts.h"
#include "NumberEdit.h"
#include "StationRoutines.h"
#include "SysUtils.h"
#include "search/PumpProbeBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <variant>

namespace {

QLineEdit* NamedEdit(QWidget* parent, const char* name, const char* text)
{
    auto* e = new QLineEdit(QString::fromLatin1(text), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(60);
    return e;
}

// A row of the grid: edits stand where they are, texts become labels.
void Row(QGridLayout* grid, int row, std::initializer_list<std::variant<QLineEdit*, const char*>> items)
{
    int col = 0;
    for (const auto& item : items) {
        // A label's parent comes from the grid, so the grid must already be set on its box when
        // Row is called.
        QWidget* w = std::holds_alternative<QLineEdit*>(item)
                         ? static_cast<QWidget*>(std::get<QLineEdit*>(item))
                         : new QLabel(QString::fromUtf8(std::get<const char*>(item)), grid->parentWidget());
        grid->addWidget(w, row, col++);
    }
}

} // namespace

TTwinOptionsTab::TTwinOptionsTab(std::function<TPPS_TwinZad*()> task, QWidget* page)
    : QObject(page), task_(std::move(task))
{
    Layout = new QVBoxLayout(page);
    Layout->addWidget(BuildTolerance(page));
    Layout->addWidget(BuildParameters(page));
    // The six edits exist only once BuildTolerance and BuildParameters have run, so this and the
    // connections below must follow them.
    StationForm::CheckSearchOptions(QMin, QMax, HMin1, HMax1, H_Zamarzania, EKosztJednostkowy);
    // Leaving one edit runs the check over all of them, so one bad value holds back the storing of
    // the others too. The result of Leave is not used here; it matters to a caller that switches
    // tabs.
    for (QLineEdit* e : {QMin, QMax, HMin1, HMax1, H_Zamarzania, EKosztJednostkowy})
        connect(e, &QLineEdit::editingFinished, this, &TTwinOptionsTab::Leave);
    Wagi = new TWeightBars([this]() -> TZadSzukPomp* { return task_(); }, page);
    Layout->addWidget(Wagi);
    Probe = new TPumpProbeBox(page);
    // The probed name is kept in the task; without a task it is dropped.
    Probe->OnProbe = [this](const QString& name) {
        if (TPPS_TwinZad* t = task_())
            t->ProbeName = name;
    };
    Layout->addWidget(Probe);
    ButDomyslne = new QPushButton(QStringLiteral("Domyślne"), page);
    ButDomyslne->setObjectName(QStringLiteral("OpcjeDomyslne"));
    ButDomyslne->setToolTip(QStringLiteral("Wstawia domyślne Tolerancje"));
    Layout->addWidget(ButDomyslne, 0, Qt::AlignLeft);
    Layout->addStretch();
    connect(ButDomyslne, &QPushButton::clicked, this, [this] { Domyslne(); });
}

QWidget* TTwinOptionsTab::BuildTolerance(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Tolerancja"), page);
    auto* grid = new QGridLayout(box);
    QMin = NamedEdit(box, "QMin", "0.5");
    QMax = NamedEdit(box, "QMax", "1.5");
    HMin1 = NamedEdit(box, "HMin1", "0.5");
    HMax1 = NamedEdit(box, "HMax1", "1.5");
    Row(grid, 0, {QMin, "*", "Qw", "<", "Qr", "<", QMax, "*", "Qw"});
    Row(grid, 1, {HMin1, "*", "Hw", "<", "Hr", "<", HMax1, "*", "Hw"});
    // The nine items of a row fill columns 0 to 8; the empty column 9 takes the spare width and
    // keeps them together on the left.
    grid->setColumnStretch(9, 1);
    return box;
}

QWidget* TTwinOptionsTab::BuildParameters(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Parametry"), page);
    auto* grid = new QGridLayout(box);
    H_Zamarzania = NamedEdit(box, "H_Zamarzania", "");
    EKosztJednostkowy = NamedEdit(box, "EKosztJednostkowy", "");
    Row(grid, 0, {"Głębokość przemarzania", H_Zamarzania, "[ m ]"});
    Row(grid, 1, {"Koszt jednostkowy energii", EKosztJednostkowy, "[ PLN ]"});
    grid->setColumnStretch(3, 1);
    return box;
}

void TTwinOptionsTab::Show()
{
    TPPS_TwinZad* z = task_();
    if (!z)
        return;
    StationForm::ShowTolerances(QMin, QMax, HMin1, HMax1, *z);
    // The masks here and for the price below are the ones Leave passes to HeldUnlessRetyped;
    // change them in both places.
    ShowNumber(H_Zamarzania, z->H_Zamar, FormatFloat("0.00", z->H_Zamar));
    ShowNumber(EKosztJednostkowy, z->K_energii, FormatFloat("0.0", z->K_energii));
    Wagi->Fill();
    Probe->ShowReason(z->RejectReason);
}

bool TTwinOptionsTab::Leave()
{
    TPPS_TwinZad* z = task_();
    // With no task there is nothing to store, and the user may leave the tab.
    if (!z)
        return true;
    using namespace StationForm;
    // Everything checked is read into locals first, so a refusal leaves the task untouched. The
    // density has no edit on this tab, yet a value of 0 in the task refuses as well; the energy
    // price takes no part in the check.
    const TToleranceFactors tolerances = RetypedTolerances(QMin, QMax, HMin1, HMax1, *z);
    const double frost = HeldUnlessRetyped(H_Zamarzania, z->H_Zamar, QStringLiteral("0.00"));
    if (!tolerances.Positive() || frost <= 0 || z->Ro_ciecz <= 0)
        return false;
    StoreTolerances(tolerances, *z);
    z->H_Zamar = frost;
    z->K_energii = HeldUnlessRetyped(EKosztJednostkowy, z->K_energii, QStringLiteral("0.0"));
    return true;
}

void TTwinOptionsTab::Domyslne()
{
    // This call gets the edits but not the task; the task takes the values when Leave next runs.
    StationForm::DefaultSearchOptions(QMin, QMax, HMin1, HMax1, H_Zamarzania, EKosztJednostkowy);
    if (OnDomyslne)
        OnDomyslne();
}
