// The pump-card registry: a pump opens the card of its own class, else of
// its nearest registered ancestor. TPompa's card is the program's pump card,
// registered before anything a test registers.
#include "Component.h"
#include "pump/Pompa.h"
#include "pump/PompaRegD.h"
#include "pump/PompaRegN.h"
#include "PumpFormRegistry.h"
#include "card/FormPompy.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stand-ins for card windows: they remember what the registry passed.
struct TCardArgs {
    QObject* Owner;
    int Mode;
    TPompa* Pump;
};

class TPlainCard : public QWidget {
public:
    TPlainCard(QObject* owner, int mode, TPompa* pump) : Args{owner, mode, pump} {}
    TCardArgs Args;
};

class TRegNCard : public TPlainCard {
public:
    using TPlainCard::TPlainCard;
};

const TPumpFormRegistration<TPompa, TPlainCard> registerPlain;
const TPumpFormRegistration<TPompaRegN, TRegNCard> registerRegN;

std::unique_ptr<QWidget> Card(TPompa* pump, QObject* owner = nullptr, int mode = 1)
{
    return std::unique_ptr<QWidget>(CreatePumpForm(pump, owner, mode));
}

TEST(PumpFormRegistry, EachClassGetsTheCardOfItselfOrItsNearestAncestor)
{
    TComponent owner;   // the pump card holds a reference: owned pumps outlive it
    auto* plain = new TPompa(&owner);
    auto* regD = new TPompaRegD(&owner);   // no card of its own, nor has TPompaReg
    auto* regN = new TPompaRegN(&owner);
    const auto plainCard = Card(plain);
    const auto regDCard = Card(regD);
    const auto regNCard = Card(regN);
    EXPECT_EQ(typeid(*plainCard), typeid(TFormPompy));
    EXPECT_EQ(typeid(*regDCard), typeid(TFormPompy));
    EXPECT_EQ(typeid(*regNCard), typeid(TRegNCard));
}

TEST(PumpFormRegistry, CardGetsOwnerModeAndPumpAndIsNotShown)
{
    TPompaRegN pump;
    QObject owner;
    for (const int mode : {0, 1}) {
        const auto card = Card(&pump, &owner, mode);
        const TCardArgs args = static_cast<TRegNCard*>(card.get())->Args;
        EXPECT_EQ(args.Owner, &owner);
        EXPECT_EQ(args.Mode, mode);
        EXPECT_EQ(args.Pump, &pump);
        EXPECT_FALSE(card->isVisible());
    }
}

TEST(PumpFormRegistry, LaterRegistrationOfARegisteredClassIsIgnoredWhateverItsCase)
{
    const TPumpFormFactory other = [](QObject*, int, TPompa*) -> QWidget* { return new QWidget; };
    RegisterPumpForm(QStringLiteral("TPompa"), other);
    RegisterPumpForm(QStringLiteral("tpomparegn"), other);
    TComponent owner;
    auto* plain = new TPompa(&owner);
    TPompaRegN regN;
    const auto plainCard = Card(plain);
    const auto regNCard = Card(&regN);
    EXPECT_EQ(typeid(*plainCard), typeid(TFormPompy));
    EXPECT_EQ(typeid(*regNCard), typeid(TRegNCard));
}

TEST(PumpFormRegistry, NoPumpGivesNoCard)
{
    EXPECT_EQ(CreatePumpForm(nullptr, nullptr, 1), nullptr);
}

} // namespace
