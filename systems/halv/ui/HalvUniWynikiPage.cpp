/*
 * Shows the outcome of a calculation: a list of read-only values for the delivery line above a
 * table with one column per pump unit. Refresh reads it all anew from the task and has to be
 * called with a task present. Calculated values pass through an optional, so when the task has no
 * current results they read "brak" instead of an old number. Tank levels, temperature and the
 * pressure heads skip that gate. Flow labels are rewritten each time, because the user's unit may
 * have changed.
 */
#include "HalvUniWynikiPage.h"

#include "PPZ_HalvFormU.h"

#include "FlowUnits.h"
#include "SysUtils.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace {

// Row numbers tie this table to kUnits and to the texts built in Refresh. Rows 0 and 1 are the
// name and state; from row 2 on, row r takes Results()[r - 2], so the efficiency in row 7 is value
// 5.
const char* const kRows[] = {"Nazwa pompy",         "Stan pracy pompy", "Wydajność pompy",     "Wysokość podnoszenia",
                             "Moc pobierana z sieci", "Wymagane NPSHr",  "Dyspozycyjne NPSHav", "Sprawność",
                             "Straty na ssaniu",    "Straty na tłoczeniu", "Energia jednostkowa"};

// The unit of each row; flows take the user's flow unit.
const char* const kUnits[] = {"", "", "flow", "[m]", "[kW]", "[m]", "[m]", "[-]", "[m]", "[m]", "[Wh/m3]"};

QString Num(double v, const char* mask = "0.00")
{
    return FormatFloat(QString::fromLatin1(mask), v);
}

// A result, "brak" where there is none.
QString Result(std::optional<double> v, const std::function<QString(double)>& text = [](double x) { return Num(x); })
{
    return v ? text(*v) : QStringLiteral("brak");
}

} // namespace

THalvUniWynikiPage::THalvUniWynikiPage(TPPZ_HalvForm* form, QWidget* page) : QObject(form), form_(form)
{
    auto* column = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("Rzeczywiste parametry pracy rurpciągu na tłoczeniu"), page);
    auto* layout = new QFormLayout(box);
    const auto row = [&](const QString& caption, const char* name, const QString& unit) {
        auto* e = new QLineEdit(box);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setFixedWidth(90);
        auto* r = new QHBoxLayout;
        r->addWidget(e);
        auto* label = new QLabel(unit, box);
        // An empty unit marks a flow row, whose label Refresh fills in. A quantity without a unit
        // must therefore pass some text, or it would be labelled as a flow.
        if (unit.isEmpty())
            flowLabels_ << label;
        r->addWidget(label, 1);
        layout->addRow(caption, r);
        return e;
    };
    const QString flow;
    Qrp = row(QStringLiteral("Rzeczywista całkowita wydajność pompowni   Qrp"), "WynQrp", flow);
    QrA = row(QStringLiteral("Natężenie przepływu w rurociągu 4-5A"), "WynQrA", flow);
    QrB = row(QStringLiteral("Natężenie przepływu w rurociągu 4-5B"), "WynQrB", flow);
    Straty34 = row(QStringLiteral("Rzeczywiste straty na odcinku 3-4"), "WynStraty34", QStringLiteral("[m]"));
    Straty45 = row(QStringLiteral("Rzeczywiste straty na odcinku 4-5"), "WynStraty45", QStringLiteral("[m]"));
    Straty56 = row(QStringLiteral("Rzeczywiste straty na odcinku 5-6"), "WynStraty56", QStringLiteral("[m]"));
    Zd = row(QStringLiteral("Wysokość energii w zbiorniku na ssaniu   Zd"), "WynZd", QStringLiteral("[m]"));
    Zg = row(QStringLiteral("Wysokość energii w zbiorniku na tłoczeniu   Zg"), "WynZg", QStringLiteral("[m]"));
    Temp = row(QStringLiteral("Temperatura wody"), "WynTemp", QStringLiteral("[°C]"));
    Pv = row(QStringLiteral("Ciśnienie prężności par"), "WynPv", QStringLiteral("[m]"));
    Pb = row(QStringLiteral("Ciśnienie barometryczne"), "WynPb", QStringLiteral("[m]"));
    Energia = row(QStringLiteral("Energia jednostkowa układu"), "WynEnergia", QStringLiteral("[Wh/m3]"));
    column->addWidget(box);
    auto* uklady = new QGroupBox(QStringLiteral("Układy"), page);
    auto* ukladyLayout = new QVBoxLayout(uklady);
    // The number of rows is fixed; the two columns are a start that Refresh adapts to the number
    // of units.
    Uklady = new QTableWidget(int(std::size(kRows)), 2, uklady);
    Uklady->setObjectName(QStringLiteral("Uklady"));
    Uklady->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Uklady->verticalHeader()->hide();
    ukladyLayout->addWidget(Uklady);
    column->addWidget(uklady, 1);
}

void THalvUniWynikiPage::Refresh()
{
    TPPZ_HalvZad* z = form_->Zad();
    const QString unit = GetFlowUnitLabel();
    for (QLabel* label : flowLabels_)
        label->setText(unit);
    const bool results = z->HasCurrentResults();
    // The argument is evaluated before the gate decides, so getters such as LossR4 are called even
    // without current results and have to cope with that.
    const auto result = [results](double v) { return results ? std::optional<double>(v) : std::nullopt; };
    Qrp->setText(Result(result(z->Qr_pompow), FlowResultText));
    QrA->setText(Result(result(z->GetRurT45A()->Qr), FlowResultText));
    const bool pipeB = z->LiRurTlocz == TPPZ_HalvZad::tDwieR;
    // With a single delivery pipe the flow of 4-5B reads "brak" even when results are current, and
    // pipe B is not asked for its flow.
    QrB->setText(Result(pipeB ? result(z->GetRurT45B()->Qr) : std::nullopt, FlowResultText));
    Straty34->setText(Result(result(z->LossR4())));
    Straty45->setText(Result(result(z->LossR5())));
    Straty56->setText(Result(result(z->LossR6())));
    Zd->setText(Num(z->GetZbiornikS()->RzLu));
    Zg->setText(Num(z->GetZbiornikT()->RzLu));
    Temp->setText(Num(z->GetTemp(), "0.0"));
    Pv->setText(Num(z->VapourHead()));
    Pb->setText(Num(z->BarometricHead()));
    Energia->setText(Result(result(z->EnergySum), [](double v) { return Num(v, "0.0"); }));

    // Deletes the old items but keeps the table's size and headers, so no cell can show a value
    // from the previous refresh.
    Uklady->clearContents();
    // One extra column holds the captions: three units give four columns, headed by a blank and
    // Układ 1 to 3.
    Uklady->setColumnCount(z->UnitCount() + 1);
    QStringList headers{QString()};
    for (int k = 1; k <= z->UnitCount(); ++k)
        headers << QStringLiteral("   Układ %1").arg(k);
    Uklady->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < int(std::size(kRows)); ++r) {
        // Row 2 carries a placeholder in kUnits, replaced by the current flow unit's label.
        const QString rowUnit = r == 2 ? unit : QString::fromLatin1(kUnits[r]);
        // Trimming removes the space left behind where a row has no unit. The table owns the item
        // once it is set.
        Uklady->setItem(r, 0, new QTableWidgetItem((QString::fromUtf8(kRows[r]) + QLatin1Char(' ') + rowUnit).trimmed()));
    }
    for (int k = 0; k < z->UnitCount(); ++k) {
        TBasePumpUnit* u = z->Unit(k);
        TPPZPompa* h = u->GetPompU();
        // A unit may have no pump chosen yet; the null pointer then gives "Brak pompy" as its
        // name.
        TPompa* p = h->GetPompa();
        const TBasePumpUnit::TResults values = u->Results();
        QStringList texts{p ? p->GetNazwa() : QStringLiteral("Brak pompy"),
                          h->Open ? QStringLiteral("Otwarta") : QStringLiteral("Zamknięta"),
                          Result(values[0], FlowResultText)};
        // Value 0, the flow, was converted above to the user's unit; the others are shown as they
        // come, with two decimals.
        for (size_t i = 1; i < values.size(); ++i)
            texts << Result(values[i]);
        for (int r = 0; r < int(std::size(kRows)); ++r)
            Uklady->setItem(r, k + 1, new QTableWidgetItem(texts.value(r)));
    }
    Uklady->resizeColumnsToContents();
}
