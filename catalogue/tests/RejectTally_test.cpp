// The answer of a search that found nothing: each rejected row counts once
// under its last reason, the reasons are named most frequent first (those
// that only say which pumps were looked at last), and the duty point is
// said to be beyond every pump when each pump the search looked at failed
// on it.
#include "search/RejectTally.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Builds a tally by replaying each pair as that many separate rows, so {rkBrakPunktu, 5},
// {rkZakresQ, 7} runs the StartRow, Note, CountRow sequence 12 times. Pairs are fed in the order
// given, which lets a case show that the answer's order does not come from the feeding order.
TRejectTally Tally(const std::vector<std::pair<TRejectKind, int>>& rows)
{
    TRejectTally tally;
    for (const auto& [kind, count] : rows)
        for (int i = 0; i < count; ++i) {
            tally.StartRow();
            tally.Note(kind);
            tally.CountRow();
        }
    return tally;
}

} // namespace

TEST(RejectTally, ExplainsTheReasonsMostFrequentFirst)
{
    // The rows are chosen to pin the ordering and the duty point sentence. With rkZakresQ 3,
    // rkFiltr 5 and rkRegulacjaN 1 the filter is named second despite its higher count, and the
    // sentence still appears; a single rkNPSH row beside rkZakresQ 3 removes it, while a rkDane
    // row does not. In the last case rkWymiary is fed first yet NPSH is named first, so a tie is
    // not settled by arrival.
    const struct {
        const char* name;
        std::vector<std::pair<TRejectKind, int>> rows;
        QString answer;
    } cases[] = {
        {"nothing rejected", {}, QString()},
        {"duty point beyond every pump",
         {{rkBrakPunktu, 5}, {rkZakresQ, 7}},
         QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: wymagana "
                        "wydajność poza zakresem pompy (7), brak punktu przecięcia charakterystyk rurociągu i pompy (5)")},
        {"working point outside the window",
         {{rkPunktPracy, 3}},
         QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: punkt pracy poza "
                        "zakresem tolerancji (3)")},
        {"rows with incomplete data beside a duty point beyond the rest",
         {{rkZakresQ, 4}, {rkDane, 1}},
         QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: wymagana "
                        "wydajność poza zakresem pompy (4), niepełne dane pompy w bazie (1)")},
        {"pumps the search does not look at beside a duty point beyond the rest",
         {{rkZakresQ, 3}, {rkFiltr, 5}, {rkRegulacjaN, 1}},
         QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: wymagana "
                        "wydajność poza zakresem pompy (3), rodzaj lub konstrukcja pompy inna niż wymagana (5), niedopuszczalna pompa "
                        "regulowana obrotami (1)")},
        {"a duty point some pumps meet, failing on NPSH",
         {{rkZakresQ, 3}, {rkNPSH, 1}},
         QStringLiteral("Nie znaleziono pomp. Odrzucone: wymagana wydajność poza zakresem pompy (3), za mała "
                        "nadwyżka antykawitacyjna NPSH (1)")},
        {"filter and NPSH",
         {{rkNPSH, 2}, {rkFiltr, 10}},
         QStringLiteral("Nie znaleziono pomp. Odrzucone: za mała nadwyżka antykawitacyjna NPSH (2), rodzaj lub konstrukcja pompy inna niż wymagana "
                        "(10)")},
        {"equal counts keep the order of the reasons",
         {{rkWymiary, 1}, {rkNPSH, 1}},
         QStringLiteral("Nie znaleziono pomp. Odrzucone: za mała nadwyżka antykawitacyjna NPSH (1), pompa lub silnik "
                        "nie mieści się w studni (1)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT, so one wrong answer does not hide the results of the cases
        // after it.
        EXPECT_EQ(Tally(c.rows).Explain(), c.answer);
    }
}

TEST(RejectTally, ARowCountsOnceUnderItsLastReasonAndTalliesAdd)
{
    TRejectTally tally;
    tally.StartRow();
    // No Note came between StartRow and CountRow, so the row must land under rkInne rather than be
    // lost from the total.
    tally.CountRow();  // a test that named no reason
    tally.StartRow();
    tally.Note(rkFiltr);
    // The second Note replaces the first: rkZakresQ gets the row and rkFiltr stays at 0.
    tally.Note(rkZakresQ);
    tally.CountRow();
    EXPECT_EQ(tally.Count(rkInne), 1);
    EXPECT_EQ(tally.Count(rkZakresQ), 1);
    EXPECT_EQ(tally.Count(rkFiltr), 0);

    TRejectTally other = Tally({{rkZakresQ, 2}, {rkNPSH, 1}});
    // Add sums kind by kind: rkZakresQ 1 + 2 = 3, rkNPSH 0 + 1 = 1, and with the one rkInne row
    // the total is 5.
    tally.Add(other);
    EXPECT_EQ(tally.Count(rkZakresQ), 3);
    EXPECT_EQ(tally.Count(rkNPSH), 1);
    EXPECT_EQ(tally.Total(), 5);
    tally.Clear();
    EXPECT_EQ(tally.Total(), 0);
    // A cleared tally answers like one that never counted a row, with no text at all.
    EXPECT_TRUE(tally.Explain().isEmpty());
}
