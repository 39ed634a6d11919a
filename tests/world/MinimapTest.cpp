/*
 * Tests which grounds and buildings the minimap singles out, and how the opened map treats the
 * avatar and touch. The first two tests question MinimapRules in a park whose tables and saves are
 * prepared by the function given to EnterPark. The last one builds the presenter itself and closes
 * it with a tap.
 */
#include "app/storage/Saved.h"
#include "dinos/nests/NestManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "support/ParkTest.h"
#include "visitors/avatar/CharacterManager.h"
#include "world/minimap/MinimapPresenter.h"
#include "world/minimap/MinimapRules.h"

#include <gmock/gmock.h>

using namespace TWGame;
using MinimapRules::BuildingMark;
using ZOLM::TWGame::PlayRoom::MinimapPresenter;

using MinimapTest = ParkTest;

TEST_F(MinimapTest, TheCheapestGroundsAreSingledOut) {
    EnterPark([] {
        PatchTable("Data/GroundItems", R"({"Ground_1_0": {"unlock_price": 500}, "Ground_1_1": {"unlock_price": 300},
                                           "Ground_1_-1": {"unlock_price": 300}})");
    });
    // A tie is not cut down to one: both grounds at 300 come back, in the order they were passed
    // in.
    EXPECT_THAT(MinimapRules::ClosestToCompletion({"Ground_1_1", "Ground_1_0", "Ground_1_-1"}),
                testing::ElementsAre("Ground_1_1", "Ground_1_-1"));
}

TEST_F(MinimapTest, AShopShinesWhileItIsOnOfferAndFromAnEleventhFull) {
    const auto markWith = [this](int coins) {
        EnterPark([coins] {
            PatchTable("Data/ConstructionFunctionalItems", R"({"Constructions_ice_cream_1": {"max_gains": 1000}})");
            SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_1_2"});
            SaveBuildings({"Constructions_ice_cream_1"});
            Saved::SetText(ConsFunctionManager::Keys::STORAGE_KEY,
                           fmt::format(R"({{"ice_cream":{{"coin":{}}}}})", coins));
        });
        // The question names stage 3 while the save holds stage 1 and files the coins under
        // ice_cream, so the mark must not depend on the exact stage owned.
        return MinimapRules::MarkOfBuilding("Constructions_ice_cream_3");
    };
    // An eleventh of 1000 is 90.9, so 90 coins fall short and 91 pass. Each call enters the park
    // anew; the checks further down run in the one with 91 coins.
    EXPECT_EQ(markWith(90), BuildingMark::Icon);
    EXPECT_EQ(markWith(91), BuildingMark::IconAndShine);
    EXPECT_EQ(MinimapRules::MarkOfBuilding("Constructions_1_damen1"), BuildingMark::IconAndShine);
    EXPECT_EQ(MinimapRules::MarkOfBuilding("Constructions_gem_3"), BuildingMark::None);

    NestModel& nest = Park().nestManager->NestModelForID("nest_1");
    // Exactly a tenth of the capacity is not yet enough, one coin more is.
    nest.CurrentStorageModel.StoredCoin = nest.metadataModel.CoinCapacity / 10;
    EXPECT_FALSE(MinimapRules::NestNeedsPlayer("nest_1"));
    ++nest.CurrentStorageModel.StoredCoin;
    EXPECT_TRUE(MinimapRules::NestNeedsPlayer("nest_1"));
    EXPECT_FALSE(MinimapRules::NestNeedsPlayer("no_such_nest"));
}

TEST_F(MinimapTest, TheMapMarksTheAvatarAndHoldsTouchUntilItIsClosed) {
    EnterPark();
    StandAt({17.78f, 3, 0});
    const Ref<MinimapPresenter> map = Instantiate(MinimapPresenter::kTemplate).Require<MinimapPresenter>();
    EXPECT_NEAR(map->currentUserImageObj->Require<Widget>().AnchoredPosition().x, 46, 3);
    EXPECT_TRUE(map->groundFrontContainer->Child("Ground_0_1/Ground").IsActive());
    EXPECT_FALSE(map->groundFrontContainer->Child("Ground_1_0/Ground").IsActive());
    EXPECT_FALSE(Park().characterManager->IsTouchActive());

    Tap(*map->closeButton);
    // A Ref turns false once its object is gone, so the tap has destroyed the map.
    EXPECT_FALSE(map);
    EXPECT_TRUE(Park().characterManager->IsTouchActive());
}
