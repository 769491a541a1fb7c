// The Halv universal system's search on the sample HALV pumps: the
// construction keys of the impeller and material buttons, a pump whose
// curve the maker's table lacks and one of a pump class the program does
// not know.
#include "HalvSystemPumps.h"
#include "HalvUniSample.h"
#include "PPZ_HalvZad.h"
#include "SampleMainWindow.h"

#include "pump/Pompa.h"

#include <memory>

namespace {

class PPZ_HalvSearch : public HalvUniSampleTest {
protected:
    // The found pumps' names after a search of the new task with these keys.
    QStringList Search(const QStringList& keys, const QString& probe = {})
    {
        task_.SetKonstrukcje(keys);
        task_.ProbeName = probe;
        task_.Prepare();
        task_.Search();
        QStringList names;
        for (int i = 0; i < task_.GetPompaCount(); ++i)
            names << task_.GetPompa(i)->GetNazwa();
        return names;
    }

    TPPZ_HalvZad task_;
};

} // namespace

TEST_F(PPZ_HalvSearch, EachKeyFindsOnlyPumpsOfThatConstruction)
{
    const struct {
        QStringList keys;
        const char* series; // every found pump's name starts with one of these
    } cases[] = {
        {{"1kan"}, "HL1K"}, {{"2kan"}, "HL2K"}, {{"3kan"}, "HL3K"}, {{"vor"}, "HLV"},
        {{"vorS"}, "HLN"},  {{"roz"}, "HLR"},   {{"R"}, "HL1K HLV"},  {{"S"}, "HL2K HLN"},
        {{"Q"}, "HL3K HLR"}, {{"1kan", "R"}, "HL1K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.join(u'+').toStdString());
        const QStringList found = Search(c.keys);
        ASSERT_FALSE(found.isEmpty());
        const QStringList series = QString::fromLatin1(c.series).split(u' ');
        for (const QString& name : found)
            EXPECT_TRUE(series.contains(name.section(u' ', 0, 0))) << name.toStdString();
    }
    EXPECT_TRUE(Search({"1kan", "S"}).isEmpty()) << "no 1-channel impeller of that material";
}

TEST_F(PPZ_HalvSearch, APumpWithoutACurveIsNeverOfferedAndCannotBeCalculated)
{
    const QString name = QString::fromLatin1(HalvSystemPumps::NoCurveName);
    EXPECT_FALSE(Search({"1kan"}, name).contains(name));
    EXPECT_EQ(task_.RejectReason, QStringLiteral("Brak punktu przecięcia charakterystyk rurociągu i pompy"));
    // Stored anyway (as an older task file could hold it), the calculation names it.
    std::unique_ptr<TPompa> pump(SamplePump(QStringLiteral("HALV"), name));
    ASSERT_NE(pump, nullptr);
    task_.Unit(0)->GetPompU()->SetPompa(pump.release());
    EXPECT_FALSE(task_.Calculate());
    ASSERT_EQ(task_.CalcErrors.size(), 1);
    EXPECT_TRUE(task_.CalcErrors.front().startsWith(QStringLiteral("Błąd charakterystyki 0 w pompowni")))
        << task_.CalcErrors.front().toStdString();
    EXPECT_TRUE(task_.ResultsStale);
}

TEST_F(PPZ_HalvSearch, APumpOfAnUnknownClassIsSkippedAndTheProbeSaysWhyNotNoErrors)
{
    const QString name = QString::fromLatin1(HalvSystemPumps::UnknownKindName);
    EXPECT_EQ(SamplePump(QStringLiteral("HALV"), name), nullptr);
    const QStringList found = Search({"1kan"}, name);
    EXPECT_FALSE(found.contains(name));
    EXPECT_FALSE(found.isEmpty()) << "its plain twin is still found";
    // Guards the mend: the probe said " Brak blędów " of a pump never offered.
    EXPECT_EQ(task_.RejectReason, QStringLiteral("Nieznany rodzaj pompy REG_X"));
}
