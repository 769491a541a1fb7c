// The Kvz risers and discharge pipes of the sample fittings maker ELEM_KVZ,
// taken from its groups as the station window does: a riser of the
// maker's table becomes the task's riser, a pipe counts in the discharge
// length, the bend among the pipes does not; the task designs with them.
#include "KvzSample.h"

#include "databases/DBArm.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "makers/Producenci.h"
#include "Zx_DB.h"

namespace {

class KvzElements : public KvzSampleTest {
protected:
    void SetUp() override
    {
        KvzSampleTest::SetUp();
        if (IsSkipped())
            return;
        TProducent* maker = Producenci.FindProducent(QStringLiteral("ELEM_KVZ"));
        ASSERT_NE(maker, nullptr);
        db_ = std::make_unique<TDBArmatura>(nullptr, maker);
    }

    // The element names of a group, in table order.
    QStringList Group(const char* number)
    {
        TTable* a = db_->GetA();
        a->SetFilterPredicate(PipeElementFilter(QLatin1String(number)));
        a->SetFiltered(true);
        QStringList names;
        for (a->First(); !a->Eof(); a->Next())
            names << GetFieldStr(a, QStringLiteral("ELEMENT"), {}).trimmed();
        a->SetFiltered(false);
        return names;
    }

    // The element of the row named name, l set.
    TElemAbstract* Element(const QString& name, double l)
    {
        EXPECT_TRUE(db_->GetA()->Locate(QStringLiteral("ELEMENT"), {name})) << qPrintable(name);
        TElemAbstract* e = CreateElemFromDB(db_.get());
        EXPECT_NE(e, nullptr) << qPrintable(name);
        if (e)
            e->Setl(l);
        return e;
    }

    std::unique_ptr<TDBArmatura> db_;
};

} // namespace

TEST_F(KvzElements, RisersFollowTheRiserCodesAndPipesCountInTheDischargeLength)
{
    const QStringList risers = Group("20");
    ASSERT_EQ(risers.size(), 8);
    EXPECT_EQ(risers.indexOf(QStringLiteral("Pion DN65")) + 1, 4) << "the riser code of DN65";
    const QStringList pipes = Group("21");
    EXPECT_TRUE(pipes.contains(QStringLiteral("Rura PE 110")));
    EXPECT_TRUE(pipes.contains(QStringLiteral("Kolano PE 110 90°")));

    task_->SetPionElem(Element(QStringLiteral("Pion DN65"), 1));
    EXPECT_EQ(task_->GetPionNazwa(), "Pion DN65");
    EXPECT_NEAR(task_->GetPionDw(), 0.0689, 1e-9);
    EXPECT_DOUBLE_EQ(task_->GetPionWsp(), 3) << "a fixed factor: the levels need no flow of the liquid";
    EXPECT_NO_THROW(task_->AutoDesign());
    TElemList* list = task_->GetKopTlocz()->ElList();
    list->Add(Element(QStringLiteral("Rura PE 110"), 50));
    list->Add(Element(QStringLiteral("Kolano PE 110 90°"), 2));
    EXPECT_EQ(task_->GetRuraNazwa(1), "Rura PE 110");
    EXPECT_NEAR(task_->GetRuraD(1), 0.0971, 1e-9);
    EXPECT_DOUBLE_EQ(task_->GetTloczDlug(), 50);
    EXPECT_NO_THROW(task_->AutoDesign());
    EXPECT_GT(task_->GetHst(), 0);
}
