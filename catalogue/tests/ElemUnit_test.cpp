// Pipeline elements: head loss of each kind, the list's sum, the INI and
// stream forms, and elements made from a fittings database.
#include "CatalogueFixture.h"
#include "StreamedCopy.h"
#include "hydraulics/Ciecze.h"
#include "ComponentStream.h"
#include "databases/DBArm.h"
#include "hydraulics/ElemUnit.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "Settings.h"
#include "ZxMath.h"

#include <QHash>
#include <QBuffer>
#include <QtEndian>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr double Tol = 1e-9;

// A flow of a liquid with constant properties.
struct TFlow {
    // Takes the flow in m3/s, the kinematic viscosity in m2/s and the density in kg/m3. The
    // density matters to the pressure loss, which is Ro * 9.81 * dH.
    TFlow(double Q, double Ni, double Ro = 1000)
    {
        auto* kind = new TCieczConst;
        kind->SetNi(Ni);
        kind->SetRo(Ro);
        plyw.SetCiecz(kind);
        plyw.SetQ(Q);
    }
    TCieczPlyw* operator->() { return &plyw; }
    // Lets a TFlow be passed directly where an element expects a TCieczPlyw pointer. The pointer
    // leads into this object, so it is valid only while the TFlow lives.
    operator TCieczPlyw*() { return &plyw; }
    TCieczPlyw plyw;
};

// Q = 0.01 m3/s in d = 0.1 m gives v = 1.2732395 m/s; these viscosities
// give Re = 1000 and Re = 3000.
constexpr double NiRe1000 = 1.2732395447351627e-4;
// Re = v * d / Ni, so 1.2732395 * 0.1 / 4.2441318e-05 gives 3000.
constexpr double NiRe3000 = 4.2441318157838754e-05;

// Builds an element with its diameter and length set. The roughness k is applied only to types
// derived from TFormula; for other types the branch is not compiled and the argument is ignored.
template <class T>
std::unique_ptr<T> Make(double d, double l, double k = 0)
{
    auto e = std::make_unique<T>();
    e->Setd(d);
    e->Setl(l);
    if constexpr (std::is_base_of_v<TFormula, T>)
        e->Setk(k);
    return e;
}

TEST(ElemUnit, StdElemHeadLossOfTheWorkedExample)
{
    auto e = Make<TStdElem>(0.1, 2);
    e->SetLambdaVal(0.5);
    TFlow flow(0.01, 1e-6, 998);
    // v^2 / (2g) = 1.2732395^2 / 19.62 = 0.0826269 m, and lambda * l = 0.5 * 2 = 1, so the loss
    // equals one velocity head. The diameter acts only through the velocity here, which is why
    // WspZast below equals lambda instead of lambda / d.
    EXPECT_NEAR(e->dH(flow), 0.0826268572006832, Tol);
    EXPECT_NEAR(e->dP(flow), 998 * 9.81 * 0.0826268572006832, 1e-6);
    EXPECT_DOUBLE_EQ(e->lambda(flow), 0.5);
    EXPECT_DOUBLE_EQ(e->WspZast(flow), 0.5);
}

TEST(ElemUnit, FrictionLawPerPipeKind)
{
    struct TCase {
        const char* name;
        std::unique_ptr<TFormula> elem;
        double Ni, lambda, tol;
    };
    // The laminar value is 64 / Re = 64 / 1000 = 0.064. In the Altsul row, 1e-3 is k / d = 1e-4 /
    // 0.1 and 0.068 is 68 / Re. The Manning row passes k = 1.3e-5 to get n = 0.013, a factor of
    // 1000.
    TCase cases[] = {
        {"PN laminar", Make<TPNElem>(0.1, 10), NiRe1000, 0.064, 1e-12},
        {"PN transition", Make<TPNElem>(0.1, 10), NiRe3000, 0.03604661789145875, 1e-12},
        {"Nikuradse laminar, smooth", Make<TNikElem>(0.1, 10), NiRe1000, 0.064, 1e-12},
        {"Altsul", Make<TAltSulElem>(0.1, 10, 1e-4), NiRe1000, 0.11 * std::pow(1e-3 + 0.068, 0.25), 1e-12},
        {"Manning n = 0.013", Make<TManiElem>(0.1, 10, 1.3e-5), NiRe1000,
         19.62 * 0.013 * 0.013 / (std::pow(0.1, 0.33333) * std::pow(0.0625, 0.33333)), 1e-12},
        {"Hazen has no law", Make<THazenElem>(0.1, 10), NiRe1000, 0, 0},
        {"element by law (PN)", Make<TElement>(0.1, 10), NiRe1000, 0.064, 1e-12},
    };
    // Row 6 is the TElement, which follows a friction law only with this flag on. The table holds
    // TFormula pointers, so the flag is set by its Qt property name. The index must follow if the
    // rows are reordered.
    cases[6].elem->setProperty("IsFormula", true);
    for (TCase& c : cases) {
        TFlow flow(0.01, c.Ni);
        EXPECT_NEAR(c.elem->lambda(flow), c.lambda, c.tol) << c.name;
        // For pipes the coefficient is lambda / d. With d = 0.1 that is ten times lambda, so the
        // tolerance grows by the same factor.
        EXPECT_NEAR(c.elem->WspZast(flow), c.lambda / 0.1, c.tol * 10) << c.name;
    }
    // dH = lambda/d * l * 8 Q^2 / (g pi^2 d^4) with lambda = 0.064, l = 10
    TFlow flow(0.01, NiRe1000);
    EXPECT_NEAR(cases[0].elem->dH(flow), 0.5288118860843726, Tol);
}

TEST(ElemUnit, LambdaOdReAndLimitRoughness)
{
    auto pn = Make<TPNElem>(0.1, 1, 1e-4);
    // LambdaOdRe takes the Reynolds number directly, so no flow is needed; 64 / 1000 is expected
    // from both laws.
    EXPECT_NEAR(pn->LambdaOdRe(1000), 0.064, 1e-12);
    auto nik = Make<TNikElem>(0.1, 1);
    EXPECT_NEAR(nik->LambdaOdRe(1000), 0.064, 1e-12);
    TFlow flow(0.01, NiRe1000);
    double Egr = 0;
    // The limit roughness comes back through the second argument. For Re = 1000 it is (18 * 3 -
    // 16.4) / 1000 = 0.0376.
    pn->LambdaEgr(flow, Egr);
    EXPECT_NEAR(Egr, (18 * std::log10(1000.0) - 16.4) / 1000, 1e-12);
}

TEST(ElemUnit, FailingLawGivesZeroExceptForPN)
{
    TFlow noFlow(0, 1e-6); // Re = 0: the laws raise "BŁĄD OBLICZEŃ"
    EXPECT_EQ(Make<TNikElem>(0.1, 1)->lambda(noFlow), 0);
    EXPECT_EQ(Make<TColWElem>(0.1, 1)->LambdaOdRe(0), 0);
    EXPECT_THROW(Make<TPNElem>(0.1, 1)->lambda(noFlow), EMathError);
    TFlow noViscosity(0.01, 0); // Reynolds itself fails, outside the guard
    EXPECT_THROW(Make<TNikElem>(0.1, 1)->lambda(noViscosity), EZeroDivide);
    auto std0 = Make<TStdElem>(0, 1);
    std0->SetLambdaVal(0.5);
    // The zero diameter causes this error, not the missing viscosity: an element with a fixed
    // coefficient works with zero viscosity, as the list test below shows.
    EXPECT_THROW(std0->dH(noViscosity), EZeroDivide);
}

TEST(ElemUnit, ListSumsCountingElementsAndSkipsFailingOnes)
{
    TFlow flow(0.01, 1e-6);
    TElemList list;
    // release() hands the element over to the list, and the test does not delete it afterwards.
    // The dummy has a length and a coefficient of 7, yet it must add nothing to the sum.
    auto* dummy = Make<TDummyElem>(0.1, 3).release();
    dummy->SetLambdaVal(7);
    list.Add(dummy);
    auto* constDH = new TElemConstDH;
    constDH->SetDHValue(2.5);
    list.Add(constDH);
    EXPECT_DOUBLE_EQ(list.dH(flow), 2.5);
    TFlow other(0.5, 1e-6);
    // A flow fifty times larger gives the same sum, because the constant element ignores the flow
    // and the dummy does not count.
    EXPECT_DOUBLE_EQ(list.dH(other), 2.5);

    auto* broken = Make<TStdElem>(0, 1).release(); // zero diameter
    broken->SetLambdaVal(1);
    list.Add(broken);
    list.Add(Make<TNikElem>(0.1, 1).release());
    TFlow noViscosity(0.01, 0);
    // Both new elements fail here, one on its zero diameter and the other on the Reynolds number
    // with zero viscosity. The list leaves them out and still returns the 2.5 of the constant
    // element.
    EXPECT_DOUBLE_EQ(list.dH(noViscosity), 2.5);

    auto* inner = new TElemList;
    auto* local = Make<TStdElem>(0.1, 2).release();
    local->SetLambdaVal(0.5);
    inner->Add(local);
    list.Insert(0, inner);
    // The nested list counts as one element that contributes its own sum. Its fixed coefficient
    // needs no viscosity, so 0.5 * 2 velocity heads, 0.0826, are added to 2.5.
    EXPECT_NEAR(list.dH(noViscosity), 2.5 + 0.0826268572006832, Tol);
    // A list has no friction coefficient of its own, so both coefficient calls answer 0 whatever
    // it holds.
    EXPECT_EQ(list.lambda(flow), 0);
    EXPECT_EQ(list.WspZast(flow), 0);
    EXPECT_EQ(list.Ident(), "");
}

// An element whose head loss raises the given error.
template <class E>
class TRaisingElem : public TElemConstDH {
public:
    // The error is raised for whatever flow is passed, and E must be constructible from a string.
    double dH(TCieczPlyw*) override { throw E(QStringLiteral("awaria")); }
};

// Every floating-point error class of one element is swallowed (it adds
// nothing); any other error leaves the sum.
TEST(ElemUnit, ListSwallowsEveryMathErrorOfAnElementButNoOtherError)
{
    TFlow flow(0.01, 1e-6);
    TElemList list;
    auto* constDH = new TElemConstDH;
    constDH->SetDHValue(2.5);
    list.Add(constDH);
    list.Add(new TRaisingElem<EZeroDivide>);
    list.Add(new TRaisingElem<EInvalidOp>);
    list.Add(new TRaisingElem<EOverflow>);
    list.Add(new TRaisingElem<EMathError>);
    EXPECT_DOUBLE_EQ(list.dH(flow), 2.5);
    // This element goes in last because from here on the sum raises; the check of 2.5 has to come
    // before it.
    list.Add(new TRaisingElem<EConvertError>);
    EXPECT_THROW(list.dH(flow), EConvertError);
}

// The list goes from a, b to a, c, b after the insertion, back to a, b after Extract, and to b
// alone after Delete.
TEST(ElemUnit, ListAddInsertExtractDelete)
{
    TElemList list;
    auto* a = new TStdElem;
    auto* b = new TPNElem;
    auto* c = new TDummyElem;
    EXPECT_EQ(list.Add(a), 0);
    EXPECT_EQ(list.Add(b), 1);
    list.Insert(1, c);
    EXPECT_EQ(list.GetElem(1), c);
    // Extract returns the element to the caller, so a unique_ptr takes charge of it.
    std::unique_ptr<TElemAbstract> taken(list.Extract(1));
    EXPECT_EQ(taken.get(), c);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetElem(1), b);
    list.Delete(0);
    EXPECT_EQ(list.GetElem(0), b);
    // With one element left, index 1 is just past the end. It must raise as a negative index does,
    // not return null.
    EXPECT_THROW(list.GetElem(1), EListError);
    EXPECT_THROW(list.GetElem(-1), EListError);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ElemUnit, KindsAnswerIdentAndState)
{
    struct TCase {
        const char* cls;
        const char* ident;
        int state;
    };
    // TStdElem and TOporMiejscowyFormula share the ident STDELEM, so the ident alone does not
    // identify the class. The list has an empty ident.
    const TCase cases[] = {
        {"TElement", "ELEMENT", 0x7F},   {"TStdElem", "STDELEM", 0x6B},   {"TOporMiejscowyFormula", "STDELEM", 0x6B},
        {"TPNElem", "PN", 0x7F},         {"TNikElem", "Nikuradse", 0x7F}, {"TColWElem", "Colebrooke", 0x7F},
        {"TAltSulElem", "Altsul", 0x7F}, {"TManiElem", "Manning", 0x7F},  {"THazenElem", "Hazen", 0x7F},
        {"TDummyElem", "DUMMYELEM", 0x01}, {"TElemConstDH", "CONSTDH", 0x41}, {"TElemList", "", 0x40},
    };
    for (const TCase& c : cases) {
        std::unique_ptr<TComponent> comp(CreateComponent(c.cls)); // registered for streaming
        auto* elem = qobject_cast<TElemAbstract*>(comp.get());
        // A class that is not registered, or is no element, ends the whole test here, before the
        // pointer is used.
        ASSERT_NE(elem, nullptr) << c.cls;
        EXPECT_EQ(elem->Ident(), c.ident) << c.cls;
        EXPECT_EQ(elem->GetInfoState(), c.state) << c.cls;
    }
}

TEST(ElemUnit, AbstractOperationsRaise)
{
    // Both base classes can be instantiated, so an operation left without an implementation shows
    // itself only when called, as EAbstractError. GetInfoState is different: the base class
    // answers 0.
    TFormula formula;
    EXPECT_THROW(formula.Ident(), EAbstractError);
    TElemAbstract base;
    TFlow flow(0.01, 1e-6);
    EXPECT_THROW(base.lambda(flow), EAbstractError);
    EXPECT_EQ(base.GetInfoState(), 0);
}

TEST(ElemUnit, FittingsKeyRegistry)
{
    // The part after the dash decides the class: "R-C" gives a TElement that takes part in the
    // calculation, while "R" alone gives a dummy.
    const std::pair<const char*, const char*> cases[] = {
        {"R-C", "TElement"}, {"k-c", "TElement"},   {"RED-C", "TElement"}, {"CDH", "TElemConstDH"},
        {"STD", "TStdElem"}, {"R", "TDummyElem"},   {"NIELICZ", "TDummyElem"}, {"T-C", "TDummyElem"},
        {"T", "TDummyElem"}, {"K", "TDummyElem"},
    };
    for (const auto& [key, cls] : cases) {
        std::unique_ptr<TElemAbstract> e(CreateElemByIdent(key));
        ASSERT_NE(e, nullptr) << key;
        EXPECT_EQ(e->ClassName(), cls) << key;
        // The new element has no owner, so the caller must delete it.
        EXPECT_EQ(e->Owner(), nullptr);
    }
    // An unknown or empty key gives null, not an exception, so callers have to check the result.
    EXPECT_EQ(CreateElemByIdent("ZAWOR"), nullptr);
    EXPECT_EQ(CreateElemByIdent(""), nullptr);
}

// ---- INI form ----

class ElemIniTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Each call names the same file inside the temporary folder, which is new for each test.
    TIniFile NewIni() { return TIniFile(dir_.filePath("elem.ini")); }
    QTemporaryDir dir_;
};

TEST_F(ElemIniTest, PipeWritesFixedWidthNumbersAndReadsThemBack)
{
    TIniFile ini = NewIni();
    auto pn = Make<TPNElem>(0.1, 25.5, 0.0002);
    pn->SetNazwa("Rura stalowa Łódź");
    pn->Save(3, ini);
    // The number passed to Save becomes part of the section name, and the keys are expected in the
    // order they are written.
    EXPECT_EQ(ini.ReadSection("Element/3"), QStringList({"Ident", "Nazwa", "d", "l", "k"}));
    EXPECT_EQ(ini.ReadString("Element/3", "Ident", ""), "PN");
    EXPECT_EQ(ini.ReadString("Element/3", "l", ""), "25.500000000000"); // values are read trimmed
    EXPECT_EQ(ini.ReadString("Element/3", "d", ""), "0.100000000000");
    // The second TIniFile opens the same path, so the values must be on disk before it is created.
    ini.UpdateFile();

    const TIniFile again(ini.FileName());
    TPNElem back;
    back.Load(3, again);
    EXPECT_EQ(back.Nazwa(), "Rura stalowa Łódź");
    EXPECT_DOUBLE_EQ(back.d(), 0.1);
    EXPECT_DOUBLE_EQ(back.l(), 25.5);
    EXPECT_DOUBLE_EQ(back.k(), 0.0002);
}

TEST_F(ElemIniTest, ElementWritesLambdaAndIsFormula)
{
    TIniFile ini = NewIni();
    auto e = Make<TStdElem>(0.05, 2);
    e->SetLambdaVal(0.35);
    e->Save(0, ini);
    EXPECT_EQ(ini.ReadSection("Element/0"), QStringList({"Ident", "Nazwa", "d", "l", "k", "lambda", "IsFormula"}));
    TStdElem back;
    // The flag starts as true, so the false found after Load must have come from the file.
    back.SetIsFormula(true);
    back.Load(0, ini);
    EXPECT_DOUBLE_EQ(back.LambdaVal(), 0.35);
    EXPECT_FALSE(back.IsFormula());
    EXPECT_DOUBLE_EQ(back.d(), 0.05);
}

TEST_F(ElemIniTest, MissingOrDamagedValuesReadAsDefaults)
{
    TIniFile ini = NewIni();
    // The values cover an empty number, a word, "nan" and a number too large for a double. The
    // missing keys cover the name and the flag.
    ini.SetBytes("[Element/1]\r\nIdent=PN\r\nd=\r\nl=dwa\r\nk=nan\r\nlambda=1e999\r\n");
    TElement e;
    // k and the flag get values unlike the fallback of 1 before loading, which shows that Load
    // falls back to the current value for these two but to 1 for d, l and lambda.
    e.Setk(0.003);
    e.SetIsFormula(true);
    e.Load(1, ini);
    EXPECT_EQ(e.Nazwa(), "");
    EXPECT_EQ(e.d(), 1);
    EXPECT_EQ(e.l(), 1);
    EXPECT_EQ(e.k(), 0.003);   // the current k
    EXPECT_EQ(e.LambdaVal(), 1);
    EXPECT_TRUE(e.IsFormula()); // the current flag
    TPNElem none;
    none.Load(9, ini);         // no section at all
    EXPECT_EQ(none.d(), 1);
}

TEST_F(ElemIniTest, KindsOutsideTheCalculationWriteNothing)
{
    // Save leaves the file without a section for these kinds, so the INI form cannot restore them.
    // The stream form does carry constant elements and nested lists.
    TIniFile ini = NewIni();
    TDummyElem dummy;
    dummy.Save(0, ini);
    TElemConstDH constDH;
    constDH.Save(1, ini);
    TElemList list;
    list.Save(2, ini);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
}

// ---- stream form ----

// Offset of the block size of the property "List" (after its name and tag).
int ListProperty(const QByteArray& bytes)
{
    // The search pattern is the length byte 4, the name, and the type byte 0x0A that marks binary
    // data. These are six bytes, so the block size starts at name + 6.
    const int name = int(bytes.indexOf(QByteArray("\x04List\x0a", 6)));
    EXPECT_GE(name, 0);
    return name + 6;
}

TEST(ElemStream, FixedCoefficientIsStreamedOnlyWithoutLaw)
{
    TElement fixed;
    fixed.SetLambdaVal(0.7);
    fixed.Setd(0.08);
    EXPECT_TRUE(StreamedBytes(&fixed).contains("LambdaVal"));
    auto back = ReadStreamed(StreamedBytes(&fixed));
    auto* e = qobject_cast<TElement*>(back.get());
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->LambdaVal(), 0.7);
    EXPECT_FALSE(e->IsFormula());

    TElement byLaw;
    // The coefficient is set on purpose: its absence from the stream then follows from the flag,
    // not from an unset value. The element read back has 0, not 0.7.
    byLaw.SetLambdaVal(0.7);
    byLaw.SetIsFormula(true);
    byLaw.Setk(1e-4);
    const QByteArray bytes = StreamedBytes(&byLaw);
    EXPECT_FALSE(bytes.contains("LambdaVal"));
    EXPECT_TRUE(bytes.contains("IsFormula"));
    auto back2 = ReadStreamed(bytes);
    auto* e2 = qobject_cast<TElement*>(back2.get());
    ASSERT_NE(e2, nullptr);
    EXPECT_TRUE(e2->IsFormula());
    EXPECT_EQ(e2->LambdaVal(), 0);
    EXPECT_DOUBLE_EQ(e2->k(), 1e-4);
}

TEST(ElemStream, ListWithNestedListReadsBackWithTheSameHeadLoss)
{
    TElemList list;
    auto pn = Make<TPNElem>(0.1, 10, 1e-4);
    pn->SetNazwa("Rura Łódź");
    list.Add(pn.release());
    auto* constDH = new TElemConstDH;
    constDH->SetDHValue(1.25);
    list.Add(constDH);
    auto* inner = new TElemList;
    auto local = Make<TOporMiejscowyFormula>(0.1, 2);
    local->SetLambdaVal(0.5);
    inner->Add(local.release());
    list.Add(inner);
    list.Add(new TElemList); // an empty list is still written

    auto back = ReadStreamed(StreamedBytes(&list));
    auto* copy = qobject_cast<TElemList*>(back.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetCount(), 4);
    EXPECT_EQ(copy->GetElem(0)->Nazwa(), "Rura Łódź");
    EXPECT_EQ(copy->GetElem(2)->ClassName(), "TElemList");
    // The empty nested list must come back as a list with no elements, not disappear and shift the
    // count.
    EXPECT_EQ(qobject_cast<TElemList*>(copy->GetElem(3))->GetCount(), 0);
    TFlow flow(0.01, 1e-6);
    EXPECT_NEAR(copy->dH(flow), list.dH(flow), 1e-12);
    // Guards against two sums that agree only because elements were skipped. The constant 1.25 and
    // the nested list's 0.0826 already exceed this bound without the pipe.
    EXPECT_GT(list.dH(flow), 1.25 + 0.08);
}

TEST(ElemStream, DamagedListStreamRaisesAndLeaksNothing)
{
    TElemList list;
    list.Add(Make<TNikElem>(0.1, 1).release());
    list.Add(Make<TStdElem>(0.1, 1).release());
    const QByteArray bytes = StreamedBytes(&list);
    // The cuts fall near the start, in the middle and two bytes before the end, so even a stream
    // that lacks only its last bytes must raise.
    for (int cut : {10, int(bytes.size()) / 2, int(bytes.size()) - 2})
        EXPECT_THROW(ReadStreamed(bytes.left(cut)), Exception) << cut;

    // a huge count with no data behind it
    const int at = ListProperty(bytes) + 4; // after the block size
    QByteArray huge = bytes;
    // The first four bytes of the block are the element count, stored low byte first. These bytes
    // make it 2147483647, and the reader has to raise when the data runs out.
    huge.replace(at, 4, QByteArray("\xff\xff\xff\x7f", 4));
    EXPECT_THROW(ReadStreamed(huge), Exception);
}

TEST(ElemStream, ListRefusesComponentsThatAreNoElements)
{
    // The foreign class must be registered, or reading would fail because the class is unknown and
    // would not reach the check for elements.
    ASSERT_NE(GetClass("TCieczConst"), nullptr);
    TCieczConst foreign;
    TComponentStreamableList items;
    items.Add(&foreign);
    QBuffer inner;
    inner.open(QIODevice::WriteOnly);
    items.SaveToStream(inner);
    TElemList list;
    QByteArray bytes = StreamedBytes(&list);
    // splice the foreign list in place of the empty one (its 4-byte count)
    const int at = ListProperty(bytes);
    QByteArray size(4, '\0');
    qToLittleEndian(qint32(inner.size()), size.data());
    // The 8 bytes replaced are the 4-byte block size and the 4-byte count of the empty list. The
    // new size must match the spliced data, or the reader would lose its place before it got to
    // the foreign component.
    bytes.replace(at, 8, size + inner.data());
    try {
        ReadStreamed(bytes);
        ADD_FAILURE() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_TRUE(e.Message().contains("TCieczConst nie jest elementem")) << e.what();
    }
}

// Stand-ins for the editor windows while it lives: a named object bound to
// the element. The real windows come back after it.
class TFakeWindows {
public:
    // RegisterElemWindow returns the factory it replaces; these are kept by form name so that the
    // destructor can put them back.
    TFakeWindows()
    {
        for (const char* form : {"TDodajFormulaElemForm", "TDodajElemForm", "TArmElemForm", "TPNForm",
                                 "TOporMiejscEdForm", "TDodajDummyElemForm"})
            real_.insert(form, RegisterElemWindow(form, [form](TElemAbstract* elem) {
                auto* window = new QObject;
                window->setObjectName(QLatin1String(form));
                // The element is stored as a plain QObject pointer so that Window can check that
                // the editor was opened for the right one.
                window->setProperty("element", QVariant::fromValue<QObject*>(elem));
                return window;
            }));
    }
    ~TFakeWindows()
    {
        for (auto it = real_.cbegin(); it != real_.cend(); ++it)
            RegisterElemWindow(it.key(), it.value());
    }
    // A copy would register the saved factories a second time, possibly while the fakes are still
    // needed, so copying is ruled out.
    TFakeWindows(const TFakeWindows&) = delete;
    TFakeWindows& operator=(const TFakeWindows&) = delete;

private:
    QHash<QString, TElemWindowFactory> real_;
};

// Asks the element for its window in the given mode and returns the form name, or "nil" if there
// is none. The window has no parent, so it is deleted here.
QString Window(TElemAbstract& elem, const char* mode)
{
    std::unique_ptr<QObject> window(elem.DajOkno(mode));
    if (!window)
        return "nil";
    EXPECT_EQ(window->property("element").value<QObject*>(), &elem);
    EXPECT_EQ(window->parent(), nullptr);
    return window->objectName();
}

// ---- elements from the fittings database ----

class ElemFromDBTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        WriteMaker(true);
    }

    // Writes the maker's folder, scans it and opens the fittings database. With withTypesK false
    // the types table has no roughness column K. A repeated call rewrites the same files and
    // replaces list_, so db_ must be released first.
    void WriteMaker(bool withTypesK)
    {
        const QDir folder(dir_.filePath("MK"));
        WriteTextFile(folder.filePath("armatura.ini"),
                      {"[MAIN]", "DriverId=PIPES", "[FILES]", "A=arm\\arm_a.dbf", "T=arm\\arm_t.dbf"});
        WriteMakerFile(folder.filePath("producent.vux"), {"Ident=MK", "ShortName=Armatura MK"},
                       {"[BASES]", "PIPES=armatura.ini"});
        const auto row = [](const char* obj, const char* element, double dn, double w, const char* typ) {
            return QVariantMap{{"AT1", "E"},      {"AT2", "1"},      {"ELEMENT", element}, {"SREDNICA", dn},
                               {"W_OPORU", w},    {"OBJ_ID", obj},   {"TYP_ID", typ}};
        };
        // Diameters are in millimetres. The rows cover two pipes, a local loss, a constant loss, a
        // dummy and a key that is not registered.
        MakeTable(folder.filePath("arm/arm_a.dbf"),
                  {{"AT1", ftString, 6}, {"AT2", ftString, 6}, {"ELEMENT", ftString, 30}, {"SREDNICA", ftFloat, 8, 1},
                   {"W_OPORU", ftFloat, 10, 4}, {"OBJ_ID", ftString, 8}, {"TYP_ID", ftString, 8}},
                  std::vector<QVariantMap>{row("R-C", "Rura stalowa DN100", 100, 0.02, "STAL"),
                                           row("R-C", "Rura gładka DN50", 50, 0.03, "PE"),
                                           row("STD", "Kolano 90", 80, 0.45, "PE"),
                                           row("CDH", "Filtr", 0, 1.5, "PE"),
                                           row("NIELICZ", "Uchwyt", 0, 0, "PE"),
                                           row("XYZ", "Nieznany", 10, 1, "PE")});
        std::vector<TFieldDef> typeDefs{{"TYP_ID", ftString, 8}};
        if (withTypesK)
            typeDefs.push_back({"K", ftFloat, 8, 3});
        MakeTable(folder.filePath("arm/arm_t.dbf"), typeDefs,
                  std::vector<QVariantMap>{{{"TYP_ID", "STAL"}, {"K", 0.2}}, {{"TYP_ID", "PE"}, {"K", 0.0}}});
        list_ = std::make_unique<TProducenci>();
        ScanMakers(dir_.path(), *list_);
        db_ = std::make_unique<TDBArmatura>(nullptr, list_->GetProducent(0));
    }

    // Moves table A to the row with this name and builds the element from that current row. Null
    // comes with a test failure if the row is missing, but without one if the row has an unknown
    // OBJ_ID.
    std::unique_ptr<TElemAbstract> ElementAt(const QString& name)
    {
        TTable* a = db_->GetA();
        for (a->First(); !a->Eof(); a->Next())
            if (a->FieldByName("ELEMENT")->AsString().trimmed() == name)
                return std::unique_ptr<TElemAbstract>(CreateElemFromDB(db_.get()));
        ADD_FAILURE() << name.toStdString();
        return nullptr;
    }

    QTemporaryDir dir_;
    std::unique_ptr<TProducenci> list_;
    // Declared after list_ so that it is destroyed first, since it was opened with a maker that
    // belongs to that list.
    std::unique_ptr<TDBArmatura> db_;
};

TEST_F(ElemFromDBTest, PipeWithRoughTypeCountsByLaw)
{
    auto e = ElementAt("Rura stalowa DN100");
    auto* elem = qobject_cast<TElement*>(e.get());
    ASSERT_NE(elem, nullptr);
    EXPECT_EQ(elem->Nazwa(), "Rura stalowa DN100");
    EXPECT_TRUE(elem->IsFormula());
    // K = 0.2 mm in the types table becomes k = 0.0002 m. A roughness above zero switches the
    // element to the friction law, and the 0.02 in the table is then not used.
    EXPECT_NEAR(elem->k(), 0.0002, 1e-12);
    EXPECT_NEAR(elem->d(), 0.1, 1e-12);
    EXPECT_EQ(elem->LambdaVal(), 0);
    ASSERT_NE(elem->Baza(), nullptr);
    // The element's database must stand on the row it was made from, not on the first row.
    EXPECT_EQ(elem->Baza()->GetA()->FieldByName("ELEMENT")->AsString().trimmed(), "Rura stalowa DN100");
    const TFakeWindows fakes;
    EXPECT_EQ(Window(*elem, "V"), "TArmElemForm"); // it has its database copy
}

TEST_F(ElemFromDBTest, SmoothTypeKeepsTheTableCoefficient)
{
    auto e = ElementAt("Rura gładka DN50");
    auto* elem = qobject_cast<TElement*>(e.get());
    ASSERT_NE(elem, nullptr);
    // The type PE has K = 0, so the element stays off the friction law and keeps W_OPORU as its
    // coefficient.
    EXPECT_FALSE(elem->IsFormula());
    EXPECT_DOUBLE_EQ(elem->LambdaVal(), 0.03);
    EXPECT_NEAR(elem->d(), 0.05, 1e-12);
}

TEST_F(ElemFromDBTest, TypesTableWithoutRoughnessLeavesTheCoefficient)
{
    // WriteMaker rewrites the tables and replaces the maker list that this database was opened
    // with, so the database goes first.
    db_.reset();
    WriteMaker(false);
    auto e = ElementAt("Rura stalowa DN100");
    auto* elem = qobject_cast<TElement*>(e.get());
    ASSERT_NE(elem, nullptr);
    EXPECT_FALSE(elem->IsFormula());
    // The same pipe counted by law in the first test. Without the column K it falls back to its
    // W_OPORU of 0.02.
    EXPECT_DOUBLE_EQ(elem->LambdaVal(), 0.02);
}

TEST_F(ElemFromDBTest, OtherKindsReadTheirFields)
{
    auto local = ElementAt("Kolano 90");
    ASSERT_EQ(local->ClassName(), "TStdElem");
    EXPECT_DOUBLE_EQ(qobject_cast<TStdElem*>(local.get())->LambdaVal(), 0.45);
    EXPECT_NEAR(local->d(), 0.08, 1e-12);
    auto constDH = ElementAt("Filtr");
    ASSERT_EQ(constDH->ClassName(), "TElemConstDH");
    TFlow flow(0.02, 1e-6);
    // For a CDH row W_OPORU is the head loss itself, so the flow has no influence on the 1.5.
    EXPECT_DOUBLE_EQ(constDH->dH(flow), 1.5);
    auto dummy = ElementAt("Uchwyt");
    ASSERT_EQ(dummy->ClassName(), "TDummyElem");
    EXPECT_EQ(dummy->Nazwa(), "Uchwyt");
    EXPECT_EQ(ElementAt("Nieznany"), nullptr);
}

TEST_F(ElemFromDBTest, TableWithoutObjIdGivesNoElement)
{
    MakeTable(dir_.filePath("inna.dbf"), {{"ELEMENT", ftString, 10}, {"TYP_ID", ftString, 8}},
              std::vector<QVariantMap>{{{"ELEMENT", "x"}, {"TYP_ID", "PE"}}});
    // Replaces table A with one that has no OBJ_ID column. Without that key no class can be
    // chosen, so the result is null, as it is for a null database.
    db_->OpenA(dir_.path(), "inna.dbf");
    db_->GetA()->First();
    EXPECT_EQ(CreateElemFromDB(db_.get()), nullptr);
    EXPECT_EQ(CreateElemFromDB(nullptr), nullptr);
}

// ---- editor windows ----

TEST(ElemWindow, EachKindNamesItsEditor)
{
    // The fakes must exist before the first Window call and stay until the last, so that no real
    // editor opens during the test.
    const TFakeWindows fakes;
    TElement element;
    TStdElem local;
    TOporMiejscowyFormula opor;
    TPNElem pn;
    TNikElem nik;
    THazenElem hazen;
    TDummyElem dummy;
    TElemConstDH constDH;
    TElemList list;
    // The mode is matched without regard to case: "+ed", "+Ed" and "+ED" all ask for the editor,
    // and "v" works like "V".
    EXPECT_EQ(Window(element, "+ed"), "TDodajElemForm");
    EXPECT_EQ(Window(element, "V"), "nil"); // made by hand: no database copy
    EXPECT_EQ(Window(local, "+ED"), "TDodajElemForm");
    EXPECT_EQ(Window(local, "v"), "nil");
    EXPECT_EQ(Window(opor, "+ED"), "TOporMiejscEdForm");
    EXPECT_EQ(Window(pn, "+Ed"), "TPNForm");
    EXPECT_EQ(Window(nik, "+ED"), "TDodajFormulaElemForm");
    EXPECT_EQ(Window(hazen, "+ED"), "TDodajFormulaElemForm");
    EXPECT_EQ(Window(dummy, "+ED"), "TDodajDummyElemForm");
    EXPECT_EQ(Window(dummy, "v"), "TArmElemForm"); // even when made by hand
    EXPECT_EQ(Window(constDH, "+ED"), "TDodajElemForm");
    EXPECT_EQ(Window(constDH, "V"), "nil");
    EXPECT_EQ(Window(list, "+ED"), "nil");
    // An unknown mode opens nothing, even for a kind that has an editor.
    EXPECT_EQ(Window(pn, "X"), "nil");
}

} // namespace
