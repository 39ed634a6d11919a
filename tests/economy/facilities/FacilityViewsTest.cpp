#include "app/ui/DialogManager.h"
#include "content/facilities/CardPlacement.h"
#include "economy/facilities/BankBillboardPresenter.h"
#include "economy/facilities/BankPresenter.h"
#include "economy/facilities/BusinessConsPresenter.h"
#include "economy/facilities/RevenueBillBord.h"
#include "economy/facilities/RevenueConstructionBillboardPresenter.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/offers/OneTimeGainGoodsDialog.h"
#include "support/ParkTest.h"
#include "support/UiChecks.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>
#include <optional>

namespace TWGame {
namespace {

constexpr char kShop[] = "Constructions_ice_cream_1";

class FacilityViewsTest : public ParkTest {
protected:
    void SetUp() override {
        EnterPark([] {
            // The shop makes nothing by itself, so its store holds just what a test puts in.
            PatchTable("Data/ConstructionFunctionalItems",
                       R"({"Constructions_ice_cream_1": {"unit_gains": 0, "max_gains": 2000}})");
            SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_1_2"});
            SaveBuildings({kShop, ConstructionManager::kBankID});
        });
        ASSERT_TRUE(RunUntil([] { return View<BusinessConsPresenter>(kShop) && Bank(); }));
    }

    template <typename Presenter>
    static Ref<Presenter> View(const char* id) {
        return Park().constructionManager->ObjManager->PresenterForConstructionID<Presenter>(id);
    }
    static Ref<BankPresenter> Bank() { return View<BankPresenter>(ConstructionManager::kBankID); }
    static auto& ShopSigns() { return *View<BusinessConsPresenter>(kShop)->billboardPresenter; }
    static void Give(std::int64_t coins, std::int64_t diamonds = 0) {
        Revenue().IncreaseSingleGoods(&Building(kShop), coins, diamonds);
    }
    /// The card of the shop or the bank.
    static Object& CardOf(const char* id) {
        if (const auto bank = View<BankPresenter>(id))
            return *bank->billBoardPresenter->billBord->canvas;
        return *View<BusinessConsPresenter>(id)->billboardPresenter->billBord->canvas;
    }
    /// Where the giant on its roof is drawn.
    static std::optional<Rect> CrownOnScreen(const char* id) {
        const Object* crown = ViewPart(id, "BuildingContainer").FindDescendant("Crown");
        return crown ? Content::ModelsDrawnOnScreen(*Camera::Main(), *crown) : std::nullopt;
    }
};

TEST_F(FacilityViewsTest, AShopsBubbleShowsFromAFullTwentiethAndTheBanksJustAbove) {
    struct Case {
        int coinsAdded;
        bool shop;
        bool bank;
    };
    for (const Case& step : {Case{99, false, false}, Case{1, true, false}, Case{1, true, true}}) {
        Give(step.coinsAdded);
        Run(5.1);
        EXPECT_EQ(ShopSigns().coinParticle->IsActive(), step.shop);
        EXPECT_EQ(Bank()->billBoardPresenter->coinParticle->IsActive(), step.bank);
    }
}

TEST_F(FacilityViewsTest, WalkingUpShowsTheStoreAndWalkingInEmptiesIt) {
    Give(500, 3);
    const std::int64_t before = Coins();
    const Vec3 counter = ViewPart(kShop, "ConsFuncTriggerContainer/InteractionTrigger").Position() - kUp * 1.5f;
    RevenueBillBord& billboard = *ShopSigns().billBord;
    StandAt(counter + Vec3(-4, 0, 0));
    EXPECT_TRUE(billboard.canvas->IsActive());
    EXPECT_EQ(billboard.coinCapacity.slider->Value(), 0.25f);
    EXPECT_TRUE(billboard.diamondCapacity.IsShown());
    EXPECT_EQ(UnreadableTexts(billboard.GetObject()), std::vector<std::string>());
    EXPECT_EQ(Coins(), before);

    StandAt(counter);
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_EQ(Park().diamondManager->Diamond(), 3);
    Run(1.1);
    EXPECT_EQ(billboard.coinCapacity.text->GetText(), "0");
    EXPECT_FALSE(billboard.diamondCapacity.IsShown());

    StandAt({0, 3, 0});
    Run(0.2);
    EXPECT_FALSE(billboard.canvas->IsActive());
    EXPECT_FALSE(ShopSigns().coinParticle->IsActive());
}

TEST_F(FacilityViewsTest, ABankIsSilentUntilSomethingWaits) {
    const Object& panel = *Bank()->billBoardPresenter->billBord->canvas;
    Bank()->OnInfoTriggerEntered();
    EXPECT_FALSE(panel.IsActive());
    Give(0, 1);
    Bank()->OnInfoTriggerEntered();
    EXPECT_TRUE(panel.IsActive());
}

// The bank's card lay over the giant coin on its roof, though a shop's card keeps off its giant. Called up over the
// shop and over the bank, each card shows clear of the giant on its own roof.
TEST_F(FacilityViewsTest, TheCardsOfAShopAndOfTheBankLeaveTheGiantsOnTheirRoofsInSight) {
    Give(500, 1); // so that the bank has something waiting, and shows its card
    const Vec2 middle = Service<Screen>().Size() / 2.0f;
    for (const char* id : {kShop, ConstructionManager::kBankID}) {
        SCOPED_TRACE(id);
        const Vec3 doorstep = ViewPart(id, "ConsFuncTriggerContainer/Doorstep").Position();
        ShowAt(doorstep, middle);
        View<BaseConsFunctionPresenter>(id)->OnInfoTriggerEntered();
        Run(1.5);
        const auto crown = CrownOnScreen(id);
        ASSERT_TRUE(crown) << "its giant is in sight";
        EXPECT_TRUE(std::ranges::any_of(Content::RoofGiantsOnScreen(*Camera::Main()), [&](const Rect& giant) {
            return giant.Contains(crown->Center());
        })) << "known as a giant, which the tags and toasts keep off too";
        Object& card = CardOf(id);
        ASSERT_TRUE(card.IsActive());
        const auto drawn = Content::DrawnOnScreen(*Camera::Main(), card);
        ASSERT_TRUE(drawn);
        if (card.Require<Content::CardPlacement>().Seen() > 0.5f)
            EXPECT_TRUE(drawn->Intersection(*crown).IsEmpty()) << "over its giant";
    }
}

// Just south of the bank's doorstep a coin rising from its bubble, which had glided off her hat to beside her head,
// was drawn over her face. What rises from the bubbles of the shop and of the bank passes behind her
// and whoever stands in front of the building.
TEST_F(FacilityViewsTest, WhatRisesFromTheBubblesPassesBehindTheAvatar) {
    Give(2000);
    Run(5.1);
    const Object* bubbles[] = {ShopSigns().coinParticle.Get(), Bank()->billBoardPresenter->coinParticle.Get()};
    for (const Object* bubble : bubbles) {
        ASSERT_TRUE(bubble);
        const auto rising = bubble->GetAllInChildren<ParticleEffect>();
        EXPECT_FALSE(rising.empty()) << bubble->Path();
        for (const ParticleEffect* effect : rising)
            EXPECT_TRUE(effect->liesUnderFigures) << effect->GetObject().Path();
    }
}

// With the bank's Collect All panel up on its doorstep, the picture leant and shrank over the panel, and the bank's
// card, moving aside from what it had come to lie over, stood over the price of the land beside the bank. It says less
// than the panel: it goes while the panel is up, and comes back as she steps off the doorstep and the panel goes.
TEST_F(FacilityViewsTest, TheBanksCardGivesWayToItsPanelWhileItIsOpen) {
    constexpr float kGone = 0.01f;
    Give(500);
    const auto card = [] { return Ref(CardOf(ConstructionManager::kBankID).Get<WorldCanvas>())->alpha; };
    Bank()->OnInfoTriggerEntered();
    Run(1);
    ASSERT_TRUE(CardOf(ConstructionManager::kBankID).IsActive());
    EXPECT_GT(card(), 1 - kGone) << "by the bank, its card shows";
    Bank()->OnInteractionTriggerEntered();
    ASSERT_TRUE(RunUntil([] { return Dialogs().GetOneTimeGainGoodsDialog().IsShowing(); }, 2));
    Run(0.5);
    EXPECT_LT(card(), kGone) << "beside the panel";
    Bank()->OnInteractionTriggerExited();
    ASSERT_TRUE(RunUntil([] { return !Dialogs().GetOneTimeGainGoodsDialog().IsShowing(); }, 3));
    Run(0.5);
    EXPECT_GT(card(), 1 - kGone) << "the panel gone, the card is back";
}

} // namespace
} // namespace TWGame
