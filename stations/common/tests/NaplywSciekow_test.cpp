// The inflow estimation dialogs on the sample categories: adding, editing
// and deleting rows, the total and its format, the count limit message.
#include "PrzeplywFoTV.h"
#include "PrzeplywSzczegolyForm.h"

#include "ModalAnswers.h"
#include "OutputFiles.h"
#include "StationData.h"
#include "SysUtils.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// Each test gets a new dialog over a freshly written category table in its own temporary
// directory. The dialog is handed the address of qs_, the edit that OkHandsTheTotalToTheOwnerEdit
// reads the accepted total from.
class NaplywFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The format settings are shared beyond this fixture, so they are kept here and put back
        // in TearDown. The comma has to be set before the dialog writes any number: the expected
        // texts, such as "10,00", depend on it.
        saved_ = FormatSettings();
        FormatSettings().DecimalSeparator = u',';
        OutputFiles::WriteTable(StationData::Przeplyw(), dir_.path());
        form_ = std::make_unique<TFormNaplywSciekow>(&qs_, dir_.filePath("Przeplyw.dbf"));
    }
    void TearDown() override { FormatSettings() = saved_; }

    // Selects the category of that name in the tree.
    void Select(const QString& name)
    {
        // Categories lie below group nodes, hence the recursive search. The name must match
        // exactly one node. A failed ASSERT leaves only this helper, so Add would still go on to
        // its click.
        const auto found = form_->TreeView1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        form_->TreeView1->setCurrentItem(found[0]);
    }

    // The details dialog that comes up next takes count n and OK.
    void AnswerDetails(int n)
    {
        // RunDetails stands in for running the details dialog modally, so no event loop waits for
        // a user. The count is captured by value because the lambda runs after this helper has
        // returned. It stays installed until the next call, and serves EditRow as well as
        // DodajClick.
        form_->RunDetails = [n](QDialog& d) {
            auto& details = static_cast<TNaplywSciekow&>(d);
            details.Ilosc->setText(QString::number(n));
            details.OK->click();
            return d.result();
        };
    }

    // Adds the category with count n through its details dialog.
    void Add(const QString& name, int n)
    {
        // Both steps come before the click: DodajClick takes the category from the tree's current
        // item and runs the details dialog at once.
        Select(name);
        AnswerDetails(n);
        form_->DodajClick();
    }

    // Members are destroyed in reverse order, so form_ goes first, while the edit it points to and
    // the directory of its table still exist.
    QTemporaryDir dir_;
    QLineEdit qs_;
    TFormatSettings saved_;
    std::unique_ptr<TFormNaplywSciekow> form_;
};

} // namespace

TEST_F(NaplywFixture, AddingDemandAndCodedRowsSumsTheInflow)
{
    // With no rows the total is the starting inflow alone, 10; every row added later counts on top
    // of it.
    form_->SetRows({}, 10);
    EXPECT_EQ(form_->Naplyw->text(), "10,00");
    // The form is not shown in this test, so isVisible would be false for any child. isVisibleTo
    // asks whether the button would show with the form: not before a category is selected.
    EXPECT_FALSE(form_->Dodaj->isVisibleTo(form_.get()));
    Add("Mieszkanie z łazienką", 400);
    EXPECT_TRUE(form_->Dodaj->isVisibleTo(form_.get()));
    // 10 to start with and 6.25 for the 400 units give 16.25.
    EXPECT_NEAR(form_->Total(), 16.25, 1e-9);
    EXPECT_EQ(form_->Naplyw->text(), "16,250");
    EXPECT_EQ(form_->StringGrid1->item(0, 5)->text(), "6,25");
    // The grid keeps one row more than there are categories in it: two here after a single Add.
    EXPECT_EQ(form_->StringGrid1->rowCount(), 2);
    Add("Domy jednorodzinne", 100);
    EXPECT_NEAR(form_->Total(), 16.25 + 12.378, 1e-9);
    EXPECT_EQ(form_->StringGrid1->item(1, 3)->text(), ""); // coded rows have no demand
    EXPECT_EQ(form_->StringGrid1->item(1, 5)->text(), "12,378"); // a new row's inflow in full
}

// Guards the mend: the grid showed a row's number of units whole. Every
// number of a row reads with two decimals: a stored row, an added row and a
// row edited again alike.
TEST_F(NaplywFixture, GridShowsTheNumberOfUnitsWithTwoDecimals)
{
    form_->SetRows({}, 0);
    Add("Szkoła", 240);
    Add("Mieszkanie z łazienką", 1);
    // Row 1 was added with 1 unit and is edited to 12, so its cell shows that an edit formats the
    // number as adding does.
    AnswerDetails(12);
    form_->EditRow(1);
    const QStringList added{form_->StringGrid1->item(0, 2)->text(), form_->StringGrid1->item(1, 2)->text()};
    EXPECT_EQ(added, QStringList({"240,00", "12,00"}));
    // The rows as the station stored them, shown again.
    TTablicaRecList rows = form_->TakeRows();
    form_->SetRows(rows, 7.5);
    // The inflow of "Szkoła" is 25 x 2 x 240 / 24000 = 0.5, shown as "0,50".
    const struct {
        int row, column;
        const char* text;
    } cells[] = {{0, 0, "1"},    {0, 1, "Szkoła"}, {0, 2, "240,00"}, {0, 3, "25,00"},
                 {0, 5, "0,50"}, {1, 0, "2"},      {1, 2, "12,00"}};
    for (const auto& c : cells)
        EXPECT_EQ(form_->StringGrid1->item(c.row, c.column)->text(), QString::fromUtf8(c.text))
            << c.row << "," << c.column;
}

TEST_F(NaplywFixture, SameCategoryTwiceGivesIndependentRows)
{
    form_->SetRows({}, 0);
    Add("Szkoła", 100);
    Add("Szkoła", 200);
    // Only row 0 is edited. If both rows shared one record of the category, row 1 would turn to
    // 300 too.
    AnswerDetails(300);
    form_->EditRow(0);
    const TTablicaRecList rows = form_->TakeRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Ilosc, 300);
    EXPECT_EQ(rows[1]->Ilosc, 200);
}

TEST_F(NaplywFixture, DeletingTheMiddleRowRenumbersAndResums)
{
    form_->SetRows({}, 0);
    Add("Szkoła", 240);                // 25 x 2 x 240 / 24000 = 0.5
    Add("Mieszkanie z łazienką", 400); // 6.25
    Add("Szkoła", 480);                // 1.0
    // Grid rows count from 0, so this is the 400 unit row; the numbers in column 0 count from 1
    // and must close up to "1" and "2".
    form_->StringGrid1->selectRow(1);
    form_->DeleteSelectedRows();
    EXPECT_EQ(form_->StringGrid1->item(0, 0)->text(), "1");
    EXPECT_EQ(form_->StringGrid1->item(1, 0)->text(), "2");
    EXPECT_EQ(form_->StringGrid1->rowCount(), 3);
    EXPECT_NEAR(form_->Total(), 1.5, 1e-9);
    form_->StringGrid1->selectRow(1);
    form_->DeleteSelectedRows();
    // Only the 0.5 row is left. A total this small is written with an exponent, unlike the row's
    // own cell.
    EXPECT_EQ(form_->Naplyw->text(), "5,00E-01");
}

TEST_F(NaplywFixture, OkHandsTheTotalToTheOwnerEdit)
{
    form_->SetRows({}, 2);
    Add("Mieszkanie z łazienką", 400);
    // exec blocks until the dialog closes, so the click is queued beforehand and runs inside
    // exec's event loop. The total is 2 + 6.25 = 8.25.
    QTimer::singleShot(0, form_.get(), [this] { form_->OK->click(); });
    EXPECT_EQ(form_->exec(), QDialog::Accepted);
    EXPECT_EQ(qs_.text(), "8,250");
}

TEST(NaplywSciekow, CountAboveTheLimitIsReportedAndCut)
{
    // A record with a form id and zero demand and factors: its inflow comes from the coded form.
    // The test owns the record, and the dialog writes the result into it on OK.
    TTablicaRec dom("Domy jednorodzinne", "HALVR_DOM", "domów", 0, 0, 0);
    TNaplywSciekow d(nullptr, &dom);
    EXPECT_EQ(d.LIlosc->text(), "Podaj domów");
    EXPECT_FALSE(d.Panel1->isHidden());
    QString shown;
    // The message box opens inside setText below and holds it until closed, so the answer must be
    // queued first. The text is copied out before accept, while the box is still there.
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->windowTitle() + ": " + box->text();
            box->accept();
        }
    });
    d.Ilosc->setText("250");
    EXPECT_EQ(shown, "Błąd: Maksymalna ilość 200");
    EXPECT_EQ(d.Ilosc->text(), "200");
    d.Ilosc->setText("100");
    // The inflow follows the edit at once; the record is checked only after OKClick.
    EXPECT_NEAR(d.GetQObliczone(), 12.378, 1e-9);
    d.OKClick();
    EXPECT_EQ(dom.Ilosc, 100);
    EXPECT_NEAR(dom.Q, 12.378, 1e-9);
    d.grab(); // paints the chart
}

TEST(NaplywSciekow, DemandAndFactorsRefuseValuesTheyCannotTakeAndKeepTheirOwn)
{
    // The last three values are the demand 25, the daily factor 3 and the hourly factor 2, as the
    // checks at the end read them.
    TTablicaRec szkola("Szkoła", "", "uczniów", 25, 3, 2);
    TNaplywSciekow d(nullptr, &szkola);
    struct Case {
        QLineEdit* edit;
        const char* typed;
        const char* message;
    };
    // One value too large for a double, one below the range and one that is no number; each must
    // give the range message of its own field.
    const Case cases[] = {
        {d.Zapotrzebowanie, "1e400", "Wartość pola „Zapotrzebowanie [l/dobę]” musi leżeć w przedziale od 0 do 10000000."},
        {d.WDobowy, "-5", "Wartość pola „Współczynnik nierównomierności dobowej” musi leżeć w przedziale od 0 do 100."},
        {d.WGodzinowy, "nan", "Wartość pola „Współczynnik nierównomierności godzinowej” musi leżeć w przedziale od 0 do 100."},
    };
    for (const Case& c : cases) {
        const QString kept = c.edit->text();
        // The answers must be in place before the value is committed, since the message waits for
        // one. Typing alone does not finish the edit, so editingFinished is emitted by hand.
        TModalAnswers answers({Press(QMessageBox::Ok)});
        c.edit->selectAll();
        QTest::keyClicks(c.edit, QLatin1String(c.typed));
        Q_EMIT c.edit->editingFinished();
        EXPECT_EQ(answers.Messages, QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_EQ(c.edit->text(), kept) << c.typed;
    }
    d.Ilosc->setText("240");
    d.OKClick();
    EXPECT_EQ(szkola.Zapotrzebowanie, 25);
    EXPECT_EQ(szkola.NDobowe, 3);
    EXPECT_EQ(szkola.NGodzinowe, 2);
    // The daily factor does not enter the product: with its 3 the result would be 1.5.
    EXPECT_NEAR(szkola.Q, 0.5, 1e-9); // 25 x 2 x 240 / 24000
}

// The tree shows folders for its groups, closed until opened, and the
// picture of each category's kind (coded by a form, or by demand).
TEST_F(NaplywFixture, TreeShowsFolderAndCategoryPictures)
{
    using P = TFormNaplywSciekow::TNodePicture;
    // QIcon has no comparison of its own, so icons are compared by their rendered pixels.
    const auto image = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    int groups = 0, coded = 0, byDemand = 0;
    // Opening the whole tree opens its folders only.
    form_->TreeView1->expandAll();
    // Every folder is closed again so that the loop meets each one in its closed state.
    form_->TreeView1->collapseAll();
    for (QTreeWidgetItemIterator it(form_->TreeView1); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const bool group = item->childCount() > 0;
        if (group) {
            ++groups;
            EXPECT_EQ(image(item->icon(0)), image(form_->NodePicture(P::ClosedGroup))) << item->text(0).toStdString();
            form_->TreeView1->expandItem(item);
            EXPECT_EQ(image(item->icon(0)), image(form_->NodePicture(P::OpenGroup)));
            form_->TreeView1->collapseItem(item);
            EXPECT_EQ(image(item->icon(0)), image(form_->NodePicture(P::ClosedGroup)));
            continue;
        }
        // The tree carries the record as a void pointer, so the cast is right only while the form
        // stores a TTablicaRec pointer under this role.
        const auto* row = static_cast<TTablicaRec*>(item->data(0, Qt::UserRole + 1).value<void*>());
        ASSERT_NE(row, nullptr) << item->text(0).toStdString();
        const P kind = row->FormId.isEmpty() ? P::DemandCategory : P::CodedCategory;
        ++(kind == P::CodedCategory ? coded : byDemand);
        EXPECT_EQ(image(item->icon(0)), image(form_->NodePicture(kind))) << item->text(0).toStdString();
    }
    // Without these counts an empty tree, or one lacking a kind, would pass the loop unchecked.
    EXPECT_GT(groups, 0);
    EXPECT_GT(coded, 0);
    EXPECT_GT(byDemand, 0);
    // If both kinds had the same picture, the comparisons in the loop could not tell them apart.
    EXPECT_NE(image(form_->NodePicture(P::CodedCategory)), image(form_->NodePicture(P::DemandCategory)));
}
