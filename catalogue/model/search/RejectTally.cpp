/*
 * Counts rejected rows by reason and turns the counts into one sentence for the user. A row's
 * reason is held in rowKind_ until CountRow books it, and Add merges another tally kind by kind.
 * Explain sorts the reasons and picks its headline by whether the duty point alone stopped the
 * selected pumps.
 */
#include "search/RejectTally.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Indexed by TRejectKind, so the texts must stay in the order of the enum and a new kind needs its
// text at the same place.
const char* const kLabels[rkCount] = {
    "inne przyczyny",
    "niepełne dane pompy w bazie",
    "rodzaj lub konstrukcja pompy inna niż wymagana",
    "temperatura cieczy poza zakresem pompy",
    "niedopuszczalna pompa regulowana średnicą",
    "niedopuszczalna pompa regulowana obrotami",
    "wymagana wydajność poza zakresem pompy",
    "brak punktu przecięcia charakterystyk rurociągu i pompy",
    "punkt pracy poza zakresem tolerancji",
    "punkt pracy za daleko od wydajności nominalnej",
    "za mała nadwyżka antykawitacyjna NPSH",
    "za mała wysokość podnoszenia pompy",
    "pompa lub silnik nie mieści się w studni",
    "zestaw większy niż potrzeba",
    "niestandardowa zabudowa zbiornika",
    "brak pliku konfiguracyjnego pompowni",
};

bool IsDutyPointKind(int kind)
{
    return kind == rkZakresQ || kind == rkBrakPunktu || kind == rkPunktPracy || kind == rkQn;
}

// Which pumps a search looks at all, before their duty point.
bool IsSelectionKind(int kind)
{
    return kind == rkDane || kind == rkFiltr || kind == rkTemperatura || kind == rkRegulacjaD || kind == rkRegulacjaN;
}

} // namespace

void TRejectTally::CountRow() { ++counts_[rowKind_]; }

void TRejectTally::Add(const TRejectTally& other)
{
    for (int kind = 0; kind < rkCount; ++kind)
        counts_[kind] += other.counts_[kind];
}

int TRejectTally::Total() const { return std::accumulate(counts_.begin(), counts_.end(), 0); }

QString TRejectTally::Explain() const
{
    if (Total() == 0)
        return {};
    std::array<int, rkCount> order;
    std::iota(order.begin(), order.end(), 0);
    // The reasons that only say which pumps were looked at come last.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        // false sorts before true, and the minus sign puts large counts first. With rkFiltr 50,
        // rkNPSH 3 and rkQn 7 the order is rkQn, rkNPSH, rkFiltr.
        return std::pair(IsSelectionKind(a), -counts_[a]) < std::pair(IsSelectionKind(b), -counts_[b]);
    });
    QStringList reasons;
    // The duty point is beyond every pump when each one selected failed on it.
    bool dutyFailed = false, otherFailed = false;
    for (int kind : order) {
        if (counts_[kind] == 0)
            continue;
        dutyFailed = dutyFailed || IsDutyPointKind(kind);
        otherFailed = otherFailed || !(IsDutyPointKind(kind) || IsSelectionKind(kind));
        reasons << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kLabels[kind])).arg(counts_[kind]);
    }
    // rkQn 7 with rkFiltr 50 still blames the duty point; a single rkNPSH row brings back the
    // plain headline.
    const QString headline = dutyFailed && !otherFailed
                                 ? QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp")
                                 : QStringLiteral("Nie znaleziono pomp");
    return headline + QStringLiteral(". Odrzucone: ") + reasons.join(QStringLiteral(", "));
}
