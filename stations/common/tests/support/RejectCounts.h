#pragma once
// A station search that finds nothing, checked against the same station's
// search that found pumps: the tests that ran before the failing one reject
// the same rows as then, and every row they let through is counted under
// the failing test's reasons, none under "inne przyczyny".
#include "search/ZadPompSzuk.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// The rejected rows of one search by reason.
using TRejectCounts = std::array<int, rkCount>;

inline TRejectCounts RejectCountsOf(const TZadSzukPomp& task)
{
    TRejectCounts counts{};
    for (int kind = 0; kind < rkCount; ++kind)
        counts[kind] = task.Rejects.Count(TRejectKind(kind));
    return counts;
}

// before: the reasons of the tests that run before the failing one; failing:
// the reasons the failing test names.
inline void ExpectRowsCountedUnder(TZadSzukPomp& task, const TRejectCounts& found,
                                   const std::vector<TRejectKind>& before, const std::vector<TRejectKind>& failing)
{
    EXPECT_EQ(task.GetPompaCount(), 0);
    TRejectCounts expected{};
    int reached = task.TotalRows;
    for (TRejectKind kind : before) {
        expected[kind] = found[kind];
        reached -= found[kind];
    }
    TRejectCounts counts = RejectCountsOf(task);
    int failed = 0;
    for (TRejectKind kind : failing) {
        failed += counts[kind];
        counts[kind] = expected[kind] = 0;
    }
    EXPECT_GT(failed, 0);
    EXPECT_EQ(failed, reached) << "every row the earlier tests let through";
    EXPECT_EQ(counts, expected) << task.Rejects.Explain().toStdString();
}

template <class Task>
struct TEmptySearchCase {
    const char* name;
    std::function<void(Task&)> change;  // makes the station one no pump suits
    std::vector<TRejectKind> before, failing;
    const char* answer;                 // how the answer under the list starts
};

// Each case on a new station that search designs and searches (it finds
// pumps), changed by the case and searched again.
template <class Task>
void ExpectEmptySearches(const std::function<void(Task&)>& search, const std::vector<TEmptySearchCase<Task>>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Task task;
        search(task);
        ASSERT_GT(task.GetPompaCount(), 0);
        const TRejectCounts found = RejectCountsOf(task);
        c.change(task);
        task.Search();
        ExpectRowsCountedUnder(task, found, c.before, c.failing);
        const QString answer = task.Rejects.Explain();
        EXPECT_TRUE(answer.startsWith(QString::fromUtf8(c.answer))) << answer.toStdString();
    }
}

// A twin station (Dorv, Halv) that may look for its standard stations under
// another maker.
template <class Zad>
class TOfMaker : public Zad {
public:
    QString makerKey;

protected:
    QString MakerKey() const override { return makerKey.isEmpty() ? Zad::MakerKey() : makerKey; }
};

// The cases both twin stations share.
template <class Task>
std::vector<TEmptySearchCase<Task>> TwinEmptySearchCases()
{
    return {
        {"a siphon top above every pump's head",
         [](Task& t) {
             t.CzyLewar = true;
             t.Rz_TloMax = t.Rz_kolt + 100;
         },
         {rkFiltr, rkZakresQ, rkZabudowa}, {rkWysokosc},
         "Nie znaleziono pomp. Odrzucone: za mała wysokość podnoszenia pompy ("},
        {"a maker without the file of its standard stations", [](Task& t) { t.makerKey = QStringLiteral("BRAK"); },
         {rkFiltr, rkZakresQ}, {rkKonfiguracja}, "Nie znaleziono pomp. Odrzucone: brak pliku konfiguracyjnego pompowni ("},
    };
}

// The cases of the Sedv family (Sedv, Pelv): only the duty point stops them.
template <class Task>
std::vector<TEmptySearchCase<Task>> SedvFamilyEmptySearchCases()
{
    return {
        {"an inflow beyond every pump",
         [](Task& t) {
             t.Qs = 1e5;
             t.AutoDesign(true);
         },
         {rkFiltr}, {rkZakresQ},
         "Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: wymagana wydajność poza "
         "zakresem pompy ("},
        {"a collector far above every pump",
         [](Task& t) {
             t.Rz_kolt = 1000;
             t.AutoDesign(true);
         },
         {rkFiltr, rkZakresQ, rkRegulacjaN}, {rkBrakPunktu, rkPunktPracy},
         "Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: "},
    };
}
