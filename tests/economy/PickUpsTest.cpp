#include "content/figures/props/PickUps.h"
#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "content/avatar/Avatar.h"
#include "content/facilities/CardPlacement.h"
#include "content/guide/GuideArrow.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "economy/boosts/BuffManager.h"
#include "economy/collection/CollectionInfoManager.h"
#include "economy/collection/CollectionPiece.h"
#include "economy/props/RandomDropPropPresenter.h"
#include "economy/props/RandomDropPropsManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SightLines.h"
#include "engine/render/View.h"
#include "engine/render/Visuals.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "hud/rewards/EventItemDialog.h"
#include "support/ParkTest.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowNavigationHelper.h"

#include <algorithm>
#include <functional>
#include <optional>

using namespace TWGame;

namespace {

class PickUpsTest : public ParkTest {
protected:
    void EnterWithProps(int level, const char* types) {
        EnterPark([=] {
            SaveLedger(0, level);
            Service<Assets>().SetText("Data/DropPropsTypeItems", types);
        });
    }

    static std::vector<RandomDropPropPresenter*> Props() { return Service<World>().FindAll<RandomDropPropPresenter>(); }
    static std::vector<Object*> Litter() { return Object::FindAllWithTag(TWConstant::RUBBISH_TAG); }

    /// Of the cards, bubbles and tags that the main camera draws over the park, the most that one is drawn larger than
    /// its own size on the canvas, and how many it draws.
    static std::pair<float, int> FloatingDrawn() {
        const Camera& camera = *Camera::Main();
        float most = 0;
        int drawn = 0;
        for (WorldCanvas* canvas : Service<World>().FindAll<WorldCanvas>()) {
            Object& object = canvas->GetObject();
            if (!object.IsActive() || (camera.cullingMask >> object.Layer() & 1) == 0)
                continue;
            const auto rect = Content::DrawnOnScreen(camera, object);
            const float units = Widget::Of(object).ArrangedRect().Size().x * ScreenCanvas::PixelsPerUnit();
            if (rect && units > 0) {
                most = std::max(most, rect->Size().x / units);
                ++drawn;
            }
        }
        return {most, drawn};
    }
};

constexpr char kOneWallet[] = R"({"Wallet": {"props": [{"meta_id": "Wallet", "percentage": 1}], "cd": 10,
                                             "max_count": 1, "create_positions": ["14,3,5"]}})";
constexpr float kSouthOfTheWallet = 1.3f; // where the avatar, coming up from the south, sets it off

constexpr char kWallets[] = R"({"Wallet": {"props": [{"meta_id": "Wallet", "percentage": 1}], "cd": 10, "max_count": 1,
                                           "create_positions": ["-14,3,5", "", "14,3,5", "0,3,53"]}})";

} // namespace

TEST_F(PickUpsTest, FromLevelFiveWalletsTakeTurnsOnOpenGroundAndOnlyTheFirstIsFree) {
    EnterWithProps(4, kWallets);
    Run(3);
    EXPECT_TRUE(Props().empty());

    EnterWithProps(5, kWallets);
    Run(3);
    ASSERT_EQ(Props().size(), 1U);
    const PropModel first = Props().front()->propModel;
    EXPECT_FALSE(first.NeedAD);
    EXPECT_EQ(first.MetaModel.RewardParameter, 150);

    RandomDropPropsManager::Instance().DialogOpened(first);
    RandomDropPropsManager::Instance().NeedRemove(first);
    Run(7);
    EXPECT_TRUE(Props().empty());
    Run(20);
    ASSERT_EQ(Props().size(), 1U);
    EXPECT_EQ(Props().front()->propModel.PositionIndex, 1 - first.PositionIndex);

    Relaunch(0, [] { Service<Assets>().SetText("Data/DropPropsTypeItems", kWallets); });
    Run(2);
    EXPECT_TRUE(Props().at(0)->propModel.NeedAD);
}

TEST_F(PickUpsTest, TwoVehiclesOnOneSpotOpenOneDialogAndRentingOneClearsThePark) {
    EnterWithProps(5, R"({"Vehicle": {"props": [{"meta_id": "BalanceCar", "percentage": 1}], "max_count": 2,
                                      "create_positions": ["14,3,5", "14,3,5"]}})");
    Run(3);
    ASSERT_EQ(Props().size(), 2U);
    StandAt({14, 3, 5});
    Run(1);
    Tap(*Dialogs().GetEventItemDialog().adButton);
    Run(5);

    EXPECT_TRUE(Park().characterManager->IsTouchActive());
    EXPECT_GT(Park().buffManager->CurrentRateFor(BuffModel::GrowthType::VehicleDriving), 1.01f);
    EXPECT_TRUE(Props().empty());
}

TEST_F(PickUpsTest, TheCloseUpOnAFindDrawsNothingThatFloatsOverTheParkOutsized) {
    EnterWithProps(5, R"({"Vehicle": {"props": [{"meta_id": "BalanceCar", "percentage": 1}], "max_count": 1,
                                      "create_positions": ["14,3,5"]}})");
    Run(3);
    ASSERT_GT(FloatingDrawn().second, 0);
    const float usual = FloatingDrawn().first;
    StandAt({14, 3, 5});
    Run(1);
    ASSERT_TRUE(Dialogs().GetEventItemDialog().IsShowing());
    EXPECT_LT(FloatingDrawn().first, usual * 1.5f);

    Tap(*Dialogs().GetEventItemDialog().closeButton);
    Run(1);
    EXPECT_GT(FloatingDrawn().second, 0);
}

// A find by a doorstep, as the teddy bear on the research centre's, asks its question over the doorstep's panel that
// opens as she stands there, with both its answers: that panel's close is the one that lies under it.
TEST_F(PickUpsTest, AFindAsksOverTheDoorstepPanelThatOpensUnderIt) {
    const auto pressable = [](const Ref<Button>& button) {
        return std::ranges::any_of(Service<Pointer>().PressableButtons(),
                                   [&](const Pointer::Target& target) { return target.button == button; });
    };
    EnterWithProps(5, kOneWallet);
    Run(3);
    ASSERT_EQ(Props().size(), 1U);
    StandAt(Props().front()->GetObject().Position() - kForward * kSouthOfTheWallet);
    Run(1);
    EventItemDialog& find = Dialogs().GetEventItemDialog();
    ASSERT_TRUE(find.IsShowing());
    ResearchCenterDialog& panel = Dialogs().GetResearchCenterDialog();
    panel.Show();
    Run(0.5);

    EXPECT_TRUE(pressable(find.closeButton));
    EXPECT_TRUE(pressable(find.adButton));
    EXPECT_FALSE(pressable(panel.closeButton));
    Tap(*find.closeButton);
    Run(1);
    EXPECT_TRUE(pressable(panel.closeButton));
}

// The camera comes down to a wallet that she walks into from the south, and leaves the visitors out of the picture,
// but not her: she is drawn beside the wallet, faded as she stands before it, and the wallet whole.
TEST_F(PickUpsTest, TheCloseUpOnAFindShowsTheAvatarFadedBeforeIt) {
    EnterWithProps(5, kOneWallet);
    Run(3);
    ASSERT_EQ(Props().size(), 1U);
    const Object& wallet = Props().front()->GetObject();
    StandAt(wallet.Position() - kForward * kSouthOfTheWallet);
    Run(1);
    ASSERT_TRUE(Dialogs().GetEventItemDialog().IsShowing());

    const Object& avatar = *Park().PlayerObject();
    SightLines sightLines;
    int drawn = 0;
    for (double now = 0.05; now < 0.5; now += 0.05) {
        Step();
        const Camera& camera = *Camera::Main();
        const Vec3 eye = camera.GetObject().Position();
        const View view{.worldToClip = camera.ProjectionMatrix(Service<Screen>().Aspect()) * camera.ViewMatrix(),
                        .eye = eye};
        Visuals visuals = Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery);
        drawn = static_cast<int>(std::ranges::count_if(visuals.meshes, [&](const PlacedMesh& placed) {
            return placed.inView && placed.source && placed.source->GetObject().IsWithin(avatar);
        }));
        sightLines.Apply(visuals, eye, camera.keepInSight, now);
    }
    const auto isFaded = [](const Object& root) {
        return std::ranges::any_of(root.GetAllInChildren<MeshRenderer>(), [](const MeshRenderer* renderer) {
            return std::ranges::any_of(renderer->opacities, [](float opacity) { return opacity < 1; });
        });
    };
    EXPECT_GT(drawn, 0) << "the avatar is in the picture";
    EXPECT_TRUE(isFaded(avatar)) << "she stands before the wallet";
    EXPECT_FALSE(isFaded(wallet));
}

// She stood on the rim of a scooter's ring and nothing happened: its volume reached only halfway out to the ring.
TEST_F(PickUpsTest, StandingAnywhereOnAFindsRingSetsItOffAndBeyondItNothing) {
    constexpr float kOnTheRing = Content::Figures::kFindRingRadius;
    constexpr float kBeyondTheRim = Content::Figures::kFindRingRim + Content::kAvatarRadius + 0.1f;
    const Vec3 diagonal = Normalized(kForward - kRight);
    const struct {
        const char* where;
        Vec3 offset;
        bool isFound;
    } cases[] = {
        {"on the ring, east", kRight * kOnTheRing, true},
        {"on the ring, north-west", diagonal * kOnTheRing, true},
        {"on the ring, south", -kForward * kOnTheRing, true},
        {"beyond its rim", kRight * kBeyondTheRim, false},
    };
    for (const auto& [where, offset, isFound] : cases) {
        SCOPED_TRACE(where);
        EnterWithProps(5, kOneWallet);
        Run(3);
        ASSERT_EQ(Props().size(), 1U);
        StandAt(Props().front()->GetObject().Position() + offset);
        Run(1);
        EXPECT_EQ(Dialogs().GetEventItemDialog().IsShowing(), isFound);
    }
}

// The chevrons past a scooter ran over its ring, and a newcomer took it for the guide's goal.
TEST_F(PickUpsTest, TheGuidesWayPastAFindKeepsHerOffItsRing) {
    EnterPark([] {
        SaveLedger(0, 5);
        Service<Assets>().SetText("Data/DropPropsTypeItems", kOneWallet);
        const auto& steps = ArrowGuideManager::GUIDE_ORDER;
        Saved::Write(ArrowGuideManager::Keys::GUIDE_KEY, std::vector<std::string>(steps.begin(), steps.end()));
    });
    Run(3);
    ASSERT_EQ(Props().size(), 1U);
    const Vec3 find = Props().front()->GetObject().Position();
    // Across the quay that it lies on, from north of it to south of it.
    StandAt(find + kForward * 3.4f);
    const Vec3 goal = find - kForward * 6.0f;
    ArrowNavigationHelper::TryDismissGuideToPosition();
    ArrowNavigationHelper::TryGuideToPosition(goal);
    Run(1.5);
    const std::vector<Vec3> trail = Content::GuideTrail();
    ASSERT_GE(trail.size(), 3U) << "round the find";
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const Vec3 start = Flat(trail[i - 1]);
        const Vec3 leg = Flat(trail[i]) - start;
        const float share =
            glm::dot(leg, leg) > 0 ? Clamp01(glm::dot(Flat(find) - start, leg) / glm::dot(leg, leg)) : 0;
        EXPECT_GE(glm::distance(start + leg * share, Flat(find)), Content::Figures::kFindRingRim) << "leg " << i;
    }
}

TEST_F(PickUpsTest, ACrowdOfFiveLittersUpToTwoPiecesAGroundAndEachPiecePays) {
    EnterPark([] { SaveLedger(0); });
    const auto addVisitor = [] { Object::Create("Visitor").SetTag(TWConstant::NPC_TAG).SetPosition({14, 3, 5}); };
    for (int i = 0; i < 4; ++i)
        addVisitor();
    Run(3);
    EXPECT_TRUE(Litter().empty());

    addVisitor();
    Run(12);
    EXPECT_EQ(Litter().size(), 1U);
    Run(100);
    ASSERT_EQ(Litter().size(), 6U);

    StandAt({14, 3, 5});
    EXPECT_TRUE(Litter().empty());
    EXPECT_GE(Coins(), 6 * 60);
    EXPECT_LE(Coins(), 6 * 200);
}

// After a lost wallet was kept the coins burst out high over the avatar's hat, far up the screen from the wallet at her
// feet. What she picks up off the ground, litter or a wallet, pays out of where it lay, and its coins pass behind her:
// nothing of them is drawn over her on their way up to the HUD, as a model in the park or as a picture.
TEST_F(PickUpsTest, WhatSheFindsOnTheGroundPaysOutOfWhereItLayAndPassesBehindHer) {
    const struct {
        const char* what;
        std::function<std::optional<Vec3>()> pickUp; ///< where it lay, once she has it
    } cases[] = {
        {"litter",
         [&]() -> std::optional<Vec3> {
             EnterPark([] { SaveLedger(0); });
             for (int i = 0; i < 5; ++i)
                 Object::Create("Visitor").SetTag(TWConstant::NPC_TAG).SetPosition({14, 3, 5});
             if (!RunUntil([] { return !Litter().empty(); }, 30))
                 return std::nullopt;
             const Vec3 lay = Litter().front()->Position();
             StandAt(lay - kForward * 0.5f);
             return lay;
         }},
        {"wallet",
         [&]() -> std::optional<Vec3> {
             // A park that earns, so that the wallet holds coins.
             EnterPark([] {
                 SaveLedger(0, 5);
                 SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_1_2"});
                 SaveBuildings({"Constructions_1_damen1", "Constructions_ice_cream_1"});
                 Service<Assets>().SetText("Data/DropPropsTypeItems", kOneWallet);
             });
             Run(3);
             if (Props().size() != 1)
                 return std::nullopt;
             const Vec3 lay = Props().front()->GetObject().Position();
             StandAt(lay - kForward * kSouthOfTheWallet);
             Run(1);
             EventItemDialog& find = Dialogs().GetEventItemDialog();
             if (!find.IsShowing())
                 return std::nullopt;
             Tap(*find.adButton); // the first wallet is kept without an ad
             return lay;
         }},
    };
    for (const auto& [what, pickUp] : cases) {
        SCOPED_TRACE(what);
        const std::optional<Vec3> lay = pickUp();
        ASSERT_TRUE(lay);
        const Camera& camera = *Camera::Main();
        Object& flights = CollectionInfoManager::Instance().FlightCanvas();
        std::optional<Vec3> hovered; // where a piece was last seen in the park, as it hovered before its flight
        int pictures = 0;
        RunUntil([&] {
            for (const CollectionPiece* piece : Service<World>().FindAll<CollectionPiece>()) {
                if (piece->GetObject().IsActive())
                    hovered = piece->GetObject().Position();
            }
            for (Object* picture : flights.Children()) {
                ++pictures;
                if (Content::HidesAvatarFromAbove(camera, Widget::Of(*picture).ScreenRect()))
                    EXPECT_EQ(picture->Require<ImageView>().color.a, 0) << "a picture over her";
            }
            return hovered && Service<World>().FindAll<CollectionPiece>().empty() && flights.Children().empty();
        });
        ASSERT_TRUE(hovered);
        // A piece hovers 2 over where it burst from, within 5 of it each way along the ground.
        EXPECT_NEAR(hovered->y - lay->y, 2, 0.5f) << "it burst from the ground, not from over her hat";
        EXPECT_LT(glm::length(Flat(*hovered - *lay)), 7.5f);
        EXPECT_GT(pictures, 0);
    }
}
