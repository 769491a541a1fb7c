// The element editors as the pipeline window opens them (DajOkno "+ED"),
// and the element view the fittings list opens on a double click.
#include "SavedMakers.h"
#include "ArmDBFrm.h"
#include "CatalogueFixture.h"
#include "databases/DBArm.h"
#include "DbgEx.h"
#include "DiagFunction.h"
#include "DiagDescr.h"
#include "Diagram.h"
#include "EditN.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "makers/Producenci.h"
#include "ModalAnswers.h"
#include "pipeline/ArmElFrm.h"
#include "pipeline/KopDodElFrm.h"
#include "pipeline/KopDumElFrm.h"
#include "pipeline/KopFormFrm.h"
#include "pipeline/KopOporMiejscEdFormU.h"
#include "pipeline/KopPNFrm.h"
#include "Settings.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Water at 20 °C carrying 36 m3/h (0.01 m3/s).
struct TWater {
    // Has to stand before flow: members are built in this order, and flow's initialiser passes the
    // address of holder.
    TComponent holder;
    TCieczPlyw* flow = CreateCieczPlywH2O(&holder, 20, 36);
};

// Opens the element's editor and hands it the fluid, which may be null for an element that
// computes nothing. Gives null when the window is not a TForm, so callers assert before using it.
// The caller owns the form and declares the element first, so that the form is destroyed before
// the element it edits.
template <class TForm>
std::unique_ptr<TForm> EditorOf(TElemAbstract& elem, TCieczPlyw* flow)
{
    std::unique_ptr<TForm> form(qobject_cast<TForm*>(elem.DajOkno(QStringLiteral("+ED"))));
    if (form)
        form->SetCieczPlyw(flow);
    return form;
}

// Clears the edit and sends the text key by key, so the form reacts to each intermediate text as
// it does for a user. An empty text just leaves the edit cleared. Enter is not pressed; that is
// left to EnterAnsweringOk.
void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Presses Enter in edit and answers OK: the messages shown.
QStringList EnterAnsweringOk(QLineEdit* edit)
{
    // The answer has to be ready before Return is sent, because the message box is modal and holds
    // up keyClick until it is closed.
    TModalAnswers answers({Press(QMessageBox::Ok)});
    QTest::keyClick(edit, Qt::Key_Return);
    return answers.Messages;
}

TEST(KopEditors, DatabaseElementOpensWithOneAndTakesTheTypedLength)
{
    TWater water;
    TElement pipe;
    pipe.SetNazwa(QStringLiteral("Rura DN100"));
    pipe.Setd(0.1);
    auto form = EditorOf<TDodajElemForm>(pipe, water.flow);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Parametry Elementu");
    // The length was never set on the element; the editor proposes 1 by itself.
    EXPECT_EQ(form->LenEdit->text(), "1");
    EXPECT_EQ(form->Edit1->text(), "Rura DN100");
    // The element keeps metres and the edit shows millimetres: 0.1 becomes 100. Expected texts go
    // through FormatFloat so that they are formatted the way the form formats them.
    EXPECT_EQ(form->Edit3->text(), FormatFloat("0.0", 100));
    // 0.01 m3/s through a bore of 0.1 m, an area of 0.007854 m2, flows at 1.273 m/s.
    EXPECT_EQ(form->VEdit->text(), FormatFloat("0.00", 1.2732395447351627));
    EXPECT_TRUE(form->MaterialEdit->text().isEmpty());
    Type(form->LenEdit, QStringLiteral("25"));
    form->OKBtn->click();
    EXPECT_EQ(pipe.l(), 25);
}

TEST(KopEditors, FormulaEditorsComputeAndChartLambdaFromReynolds200)
{
    TWater water;
    struct Case {
        const char* what;
        std::unique_ptr<TFormula> pipe;
    };
    Case cases[] = {{"PN", std::make_unique<TPNElem>()}, {"Nikuradse", std::make_unique<TNikElem>()}};
    for (Case& c : cases) {
        c.pipe->Setd(0.1);
        c.pipe->Setl(10);
        // 0.000125 m of roughness over a bore of 0.1 m is the relative roughness 0.00125 expected
        // below; two decimals would show it as 0.00.
        c.pipe->Setk(0.000125);
        auto form = EditorOf<TDodajFormulaElemForm>(*c.pipe, water.flow);
        ASSERT_NE(form, nullptr) << c.what;
        // A relative roughness of a few thousandths shows its digits, not 0.00.
        EXPECT_EQ(form->ChrWzglEd->text(), FormatFloat("0.00000", 0.00125)) << c.what;
        EXPECT_EQ(form->DEd->text(), FormatFloat("0.00", 100)) << c.what;
        EXPECT_EQ(form->QEd->text(), FormatFloat("0.00", 36)) << c.what;
        EXPECT_EQ(form->VEd->text(), FormatFloat("0.00", 1.2732395447351627)) << c.what;
        EXPECT_FALSE(form->DelHEd->text().isEmpty()) << c.what;
        form->WykresBtn->click();
        // Laminar lambda falls as Re grows, so the top of the chart is its value at the lowest
        // Reynolds number, 64 / 200 = 0.32.
        EXPECT_NEAR(form->LambdaFun->GetMaxYR(), 64.0 / 200, 1e-12) << c.what; // laminar 64/Re
        // Asks isHidden because the form itself is never shown here; isVisible would be false for
        // the panel whatever the button did.
        EXPECT_FALSE(form->CharPanel->isHidden()) << c.what;
        // Typed values reach the element: d in mm, l in m, the name.
        Type(form->DEd, QStringLiteral("80"));
        Type(form->LEd, QStringLiteral("12"));
        Type(form->NazwaEd, QStringLiteral("Rura"));
        // Neither Enter nor OK was pressed: this editor writes to the element while the user
        // types, 80 mm arriving as 0.08 m.
        EXPECT_DOUBLE_EQ(c.pipe->d(), 0.08) << c.what;
        EXPECT_DOUBLE_EQ(c.pipe->l(), 12) << c.what;
        EXPECT_EQ(c.pipe->Nazwa(), "Rura") << c.what;
    }
}

// The formula editors' "Wykres" as built: Lambda over the Reynolds number
// in green, both titled. Guards the mend: the curve was lime (0, 255, 0).
TEST(KopEditors, FormulaEditorsChartLambdaInGreenUnderItsTitles)
{
    TWater water;
    TPNElem pn;
    TNikElem nikuradse;
    for (TFormula* pipe : std::initializer_list<TFormula*>{&pn, &nikuradse}) {
        pipe->Setd(0.1);
        auto form = EditorOf<TDodajFormulaElemForm>(*pipe, water.flow);
        ASSERT_NE(form, nullptr);
        form->WykresBtn->click();
        EXPECT_EQ(form->LambdaFun->GetColor(), QColor(0, 128, 0));
        QStringList titles;
        // The diagram mixes curves and labels, so the cast picks out the labels. The comparison
        // also fixes their order, the Reynolds title before the Lambda title.
        for (int i = 0; i < form->CharDiag->ItemCount(); ++i)
            if (auto* label = qobject_cast<TDiagDescr*>(form->CharDiag->GetItem(i)))
                titles << label->Text();
        EXPECT_EQ(titles, QStringList({"Liczba Reynoldsa", "Współczynnik oporów Lambda"}));
    }
}

TEST(KopEditors, PNEditorWithoutDiameterComputesNothingThatNeedsIt)
{
    TWater water;
    TPNElem pipe;
    // The roughness is given but the diameter is not, so k / d has no value. The result fields
    // have to stay empty instead of showing a number.
    pipe.Setk(0.0001);
    auto form = EditorOf<TPNForm>(pipe, water.flow);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "PN 76/M-34034");
    EXPECT_TRUE(form->ChrWzglEd->text().isEmpty());
    EXPECT_TRUE(form->LaEd->text().isEmpty()); // Re = 0 stops the results
    EXPECT_TRUE(form->EgrEd->text().isEmpty());
    Type(form->DEd, QString()); // an empty field is 0
    EXPECT_EQ(pipe.d(), 0);
}

TEST(KopEditors, FormulaEditorRefusesWhatItsFieldsCannotTakeAndGivesTheElementItsValueBack)
{
    TWater water;
    struct Case {
        const char* typed;
        double followed; // d the text before the last character gives [m]; emptied is 0
    };
    // How d follows the keys: "1e4" is 10000 mm, the largest accepted, so d stays at 10 m through
    // "1e40" and "1e400". "2000" gives 2 m and "20000" is refused. "-" is no number and leaves the
    // 0 of the emptied field. "1" gives 0.001 m, which "1e" and "1e-" do not change.
    const Case cases[] = {{"1e400", 10}, {"-5", 0}, {"20000", 2}, {"1e-", 0.001}};
    for (const Case& c : cases) {
        TNikElem pipe;
        pipe.Setd(0.1);
        pipe.Setl(10);
        pipe.Setk(0.000125);
        auto form = EditorOf<TDodajFormulaElemForm>(pipe, water.flow);
        ASSERT_NE(form, nullptr);
        form->show();
        form->DEd->setFocus();
        const QString typed = QLatin1String(c.typed);
        // The last character is held back so that d can be checked just before and just after the
        // text becomes the one Enter will refuse.
        Type(form->DEd, typed.chopped(1));
        EXPECT_DOUBLE_EQ(pipe.d(), c.followed) << c.typed;
        QTest::keyClicks(form->DEd, typed.right(1));
        EXPECT_DOUBLE_EQ(pipe.d(), c.followed) << c.typed; // the refused number never reaches it
        EXPECT_EQ(EnterAnsweringOk(form->DEd),
                  QStringList{QStringLiteral("Wartość pola „Średnica wewnętrzna rury d [mm]” musi leżeć w przedziale od 0 do 10000.")})
            << c.typed;
        EXPECT_EQ(form->DEd->text(), FormatFloat("0.00", 100)) << c.typed;
        // What returns is the diameter from before the typing, not the last one followed: for
        // "20000" d went from 0.1 to 2 and is 0.1 again. The relative roughness is worked out anew
        // to match.
        EXPECT_DOUBLE_EQ(pipe.d(), 0.1) << c.typed;
        EXPECT_EQ(form->ChrWzglEd->text(), FormatFloat("0.00000", 0.00125)) << c.typed;
    }
}

TEST(KopEditors, ClosingTheEditorOfANewElementFreesIt)
{
    TNikElem pipe;
    // A QPointer, not a unique_ptr, because the window deletes itself once closed as the editor of
    // a new element; the pointer turns null when that happens.
    QPointer<TElemAbstPrzeplFrm> form(qobject_cast<TElemAbstPrzeplFrm*>(pipe.DajOkno(QStringLiteral("+ED"))));
    ASSERT_TRUE(form);
    form->SetNewElement(true);
    form->reject();
    // No event loop runs in the test, so the pending deletion has to be delivered by hand. The
    // same is done after closing the view in DoubleClickOnAnElementOpensItsView.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(KopEditors, DummyEditorSetsTheCount)
{
    TDummyElem dummy;
    dummy.SetNazwa(QStringLiteral("Trójnik"));
    dummy.Setl(2);
    // No fluid is passed, as this element has no loss to compute. Its count is kept in l, the
    // member that holds the length of a pipe.
    auto form = EditorOf<TDodajDummyElemForm>(dummy, nullptr);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->NazwaEd->text(), "Trójnik");
    EXPECT_EQ(form->IloscEd->text(), FormatFloat("0.0", 2));
    Type(form->IloscEd, QStringLiteral("5"));
    form->OKBtn->click();
    EXPECT_EQ(dummy.l(), 5);
}

TEST(KopEditors, LocalResistanceEditorShowsTheWorkedLoss)
{
    TWater water;
    TOporMiejscowyFormula opor;
    opor.SetLambdaVal(0.5);
    opor.Setd(0.1);
    opor.Setl(2);
    auto form = EditorOf<TOporMiejscEdForm>(opor, water.flow);
    ASSERT_NE(form, nullptr);
    // The velocity 1.273 m/s gives a velocity head of 1.621 / 19.62 = 0.0826 m; times the
    // coefficient 0.5 and the count 2 it stays 0.0826 m.
    EXPECT_NEAR(form->edDH->AsFloat(), 0.083, 1e-3);
    // A count being typed is taken by OK.
    form->show();
    // click() does not move the focus, so the count is still being edited when OK runs and OK
    // itself has to take the text.
    form->edIlosc->setFocus();
    Type(form->edIlosc, QStringLiteral("4"));
    form->OKBtn->click();
    EXPECT_EQ(opor.l(), 4);
}

// The local resistance editor's rows as built, in order, the name last.
// Guards the mend: "Nazwa" stood first.
TEST(KopEditors, LocalResistanceEditorListsItsRowsWithTheNameLast)
{
    TWater water;
    TOporMiejscowyFormula opor;
    opor.SetNazwa(QStringLiteral("Kolano"));
    opor.SetLambdaVal(0.5);
    opor.Setd(0.1);
    opor.Setl(2);
    auto form = EditorOf<TOporMiejscEdForm>(opor, water.flow);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Opór miejscowy"));
    auto* rows = qobject_cast<QFormLayout*>(form->layout());
    ASSERT_NE(rows, nullptr);
    // One entry per layout row, top to bottom. The expected loss is read from the edit itself, so
    // that row checks only the three-decimal format; its value is checked in
    // LocalResistanceEditorShowsTheWorkedLoss. The flow and the loss are the rows the user cannot
    // type into.
    const struct {
        const char* caption;
        TEditN* edit;
        QString value;
        bool readOnly;
    } expected[] = {
        {"Współczynnik  z", form->edLamda, FormatFloat("0.000", 0.5), false},
        {"Średnica  D [mm]", form->edD, FormatFloat("0.0", 100), false},
        {"Ilość", form->edIlosc, FormatFloat("0.0", 2), false},
        {"Przepływ  Q [m3/h]", form->edQ, FormatFloat("0.00", 36), true},
        {"Opór  dH [m]", form->edDH, FormatFloat("0.000", form->edDH->AsFloat()), true},
        {"Nazwa", form->edNazwa, QStringLiteral("Kolano"), false},
    };
    for (int r = 0; r < int(std::size(expected)); ++r) {
        SCOPED_TRACE(expected[r].caption);
        auto* label = qobject_cast<QLabel*>(rows->itemAt(r, QFormLayout::LabelRole)->widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(expected[r].caption));
        EXPECT_EQ(rows->itemAt(r, QFormLayout::FieldRole)->widget(), expected[r].edit);
        EXPECT_EQ(expected[r].edit->text(), expected[r].value);
        EXPECT_EQ(expected[r].edit->isReadOnly(), expected[r].readOnly);
    }
}

TEST(KopEditors, LocalResistanceEditorRefusesWhatItsFieldsCannotTakeAndKeepsTheElement)
{
    TWater water;
    struct Case {
        const char* edit;
        const char* typed;
        const char* message;
    };
    // One kind of refusal per field: a number too large for a double, a negative one, and 200000
    // where 100000 is the limit. The messages name the fields with single spaces, while the
    // captions on the form have two before the symbol.
    const Case cases[] = {
        {"edLamda", "1e400", "Wartość pola „Współczynnik z” musi leżeć w przedziale od 0 do 1000."},
        {"edD", "-5", "Wartość pola „Średnica D [mm]” musi leżeć w przedziale od 0 do 10000."},
        {"edIlosc", "2e5", "Wartość pola „Ilość” musi leżeć w przedziale od 0 do 100000."},
    };
    for (const Case& c : cases) {
        TOporMiejscowyFormula opor;
        opor.SetLambdaVal(0.5);
        opor.Setd(0.1);
        opor.Setl(2);
        auto form = EditorOf<TOporMiejscEdForm>(opor, water.flow);
        ASSERT_NE(form, nullptr);
        form->show();
        // Found by object name, so the names set on the edits have to stay equal to these strings.
        auto* edit = form->findChild<TEditN*>(QLatin1String(c.edit));
        ASSERT_NE(edit, nullptr) << c.edit;
        const QString shown = edit->text();
        edit->setFocus();
        Type(edit, QLatin1String(c.typed));
        EXPECT_EQ(EnterAnsweringOk(edit), QStringList{QString::fromUtf8(c.message)}) << c.edit;
        EXPECT_EQ(edit->text(), shown) << c.edit;
        EXPECT_EQ(opor.LambdaVal(), 0.5) << c.edit;
        EXPECT_EQ(opor.d(), 0.1) << c.edit;
        EXPECT_EQ(opor.l(), 2) << c.edit;
        // The loss has to match the restored values again, whatever was worked out while the
        // refused text was being typed.
        EXPECT_NEAR(form->edDH->AsFloat(), 0.083, 1e-3) << c.edit;
    }
}

// Guards the mend: opened again, the editor showed D 52,5 and Ilość 2,3 for
// 52,55 mm and 2,25, and a click into each and Tab, then OK, wrote those
// texts back: the loss moved from 3,46 to 3,56 kPa. Each opening with OK
// keeps the element's whole values.
TEST(KopEditors, AReopenedLocalResistanceKeepsItsWholeValuesThroughAClickTabAndOk)
{
    TWater water;
    TOporMiejscowyFormula opor;
    opor.SetLambdaVal(0.2345);
    opor.Setd(0.05255);
    opor.Setl(2.25);
    // Taken before the first opening, so both rounds are compared with the untouched element and a
    // small drift cannot add up unseen.
    const double loss = opor.dH(water.flow);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        auto form = EditorOf<TOporMiejscEdForm>(opor, water.flow);
        ASSERT_NE(form, nullptr);
        form->show();
        // Edits get focus events only in an active window, and leaving an edit is what this test
        // is about.
        QApplication::setActiveWindow(form.get());
        for (TEditN* edit : {form->edLamda, form->edD, form->edIlosc}) {
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        // Puts the count back into editing, so OK also meets a focused edit whose shown text is
        // shorter than its value.
        form->edIlosc->setFocus();
        form->OKBtn->click();
        // Exact comparisons on purpose: a value read back from the rounded text would differ only
        // in its last digits, and a tolerance could hide that.
        EXPECT_EQ(opor.LambdaVal(), 0.2345);
        EXPECT_EQ(opor.d(), 0.05255);
        EXPECT_EQ(opor.l(), 2.25);
        EXPECT_DOUBLE_EQ(opor.dH(water.flow), loss);
    }
}

// Guards the mend: the count of an element not calculated showed one
// decimal, and OK took that text back: 2,25 became 2,3.
TEST(KopEditors, AnElementNotCalculatedKeepsItsWholeCountThroughOk)
{
    TDummyElem tee;
    tee.SetNazwa(QStringLiteral("Trójnik"));
    tee.Setl(2.25);
    auto form = EditorOf<TDodajDummyElemForm>(tee, nullptr);
    ASSERT_NE(form, nullptr);
    form->show();
    QTest::mouseClick(form->IloscEd, Qt::LeftButton);
    QTest::keyClick(form->IloscEd, Qt::Key_Tab);
    form->OKBtn->click();
    // Nothing was typed, so the text with fewer decimals must not replace the value, neither on
    // Tab nor on OK.
    EXPECT_EQ(tee.l(), 2.25);
}

class ArmElemViewTest : public ::testing::Test {
protected:
    // Gives the first maker that has a PIPES base, or null when there is none, in which case the
    // test skips itself. The list of makers is global and outlives a test, so the folder is
    // scanned only if it exists and none of its makers are loaded yet.
    static TProducent* FittingsMaker()
    {
        const QString folder = QStringLiteral(TARSIL_BINARY_DIR "/data");
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        if (QDir(folder).exists() && !HasMakersOf(folder))
            ScanMakers(folder, Producenci);
        for (int i = 0; i < Producenci.Count(); ++i)
            if (Producenci.GetProducent(i)->HasBase(QStringLiteral("PIPES")))
                return Producenci.GetProducent(i);
        return nullptr;
    }
};

TEST_F(ArmElemViewTest, DoubleClickOnAnElementOpensItsView)
{
    TProducent* maker = FittingsMaker();
    if (!maker)
        GTEST_SKIP() << "no sample fittings database";
    TArmDBForm list;
    list.SetProducent(maker);
    TTable* a = list.TableA();
    ASSERT_NE(a, nullptr);
    // The first row of the sample table is a group heading, which has no element to open.
    a->First();
    list.GridDblClick(); // a group row: nothing
    EXPECT_EQ(list.ElementEditor(), nullptr);
    ASSERT_TRUE(a->Locate(QStringLiteral("ELEMENT"), {QStringLiteral("Kolano 90° DN100")}));
    list.GridDblClick();
    TArmElemForm* view = list.ElementEditor();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NazwaEd->text(), "Kolano 90° DN100");
    ASSERT_NE(view->Element(), nullptr);
    EXPECT_EQ(view->Element()->l(), 1);
    // Up to 20 m/s in DN100, rounded up to a round step per cell.
    EXPECT_GE(view->CharDiag->GetMaxXR(), 0.01 * 226194.67105846511318 / 4);
    EXPECT_LE(view->CharDiag->GetMaxXR(), 1000);
    EXPECT_GT(view->FunDH->GetMaxYR(), 0);
    view->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The list must forget a view that was closed, or the next double click would work on a
    // deleted window.
    EXPECT_EQ(list.ElementEditor(), nullptr);
}

TEST_F(ArmElemViewTest, DummyElementMadeByHandHasAViewToo)
{
    TDummyElem dummy;
    dummy.SetNazwa(QStringLiteral("Trójnik"));
    // "v" asks for the view where "+ED" asks for the editor. The pointer owns the window through
    // its QObject base, and the cast below only gives access to its fields.
    std::unique_ptr<QObject> view(dummy.DajOkno(QStringLiteral("v")));
    auto* form = qobject_cast<TArmElemForm*>(view.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->NazwaEd->text(), "Trójnik");
    // The element was made in code and not read from a table, so the view has no database to refer
    // to and has to open without one.
    EXPECT_EQ(form->Baza(), nullptr);
}

} // namespace
