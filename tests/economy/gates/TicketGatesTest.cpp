#include "app/Layers.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "content/buildings/Grandeur.h"
#include "content/facilities/Billboards.h"
#include "content/facilities/CardPlacement.h"
#include "content/gates/GateArches.h"
#include "content/ui/Ui.h"
#include "economy/boosts/BuffManager.h"
#include "economy/facilities/RevenueBillBord.h"
#include "economy/gates/GateBillboardPresenter.h"
#include "economy/gates/GateDialog.h"
#include "economy/gates/GatePresenter.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/management/ManagementCenterManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "playtest/PreparedPark.h"
#include "support/ParkTest.h"
#include "support/UiChecks.h"
#include "visitors/avatar/CharacterManager.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace TWGame {
namespace {

using Keys = TicketGateManager::Keys;

constexpr const char* kMain = TicketGateManager::kFirstGateID;
constexpr char kEast[] = "Constructions_gate_2";
constexpr char kWest[] = "Constructions_gate_3";
constexpr char kTable[] = "Data/TicketGateItems";
constexpr Vec3 kDoorstep{10.2f, 3, 6.9f}; // by the main gate's booth, east of its lanes
constexpr Vec3 kAway{0, 3, -3};

class TicketGatesTest : public ParkTest {
protected:
    /// Five levels, a fare of 10 a level. Ads earn levels 2, 3 and 5 at counts of 2, 3 and 3.
    static void UseShortTable() {
        Json table;
        for (const char* key : {"gate_1", "gate_2", "gate_3"}) {
            for (int level = 1; level <= 5; ++level) {
                table[key][std::to_string(level)] = ToJson(
                    TicketGateMetaModel{level, 20, level != 4, std::min(level, 3), 10 * level, 1000 * level, key});
            }
        }
        Service<Assets>().SetText(kTable, table.dump());
    }

    void EnterWithTwoGates(const std::function<void()>& more = [] {}) {
        EnterPark([&more] {
            UseShortTable();
            SaveGrounds({"Ground_1_0", "Ground_1_1"});
            SaveBuildings({kMain, kEast});
            more();
        });
    }

    /// The layers of what stops the avatar.
    static std::uint32_t AvatarMeets() {
        std::uint32_t solids = 0;
        for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) {
            if (Service<Physics>().layers.Meet(layer, Layers::kAvatar) && layer != Layers::kAvatar)
                solids |= 1U << layer;
        }
        return solids;
    }

    static int Level(const char* id) { return Gates().ItemMetaModel(id)->Level; }
    static GatePresenter& View() { return ViewPart(kMain, "BuildingContainer").Parent()->Require<GatePresenter>(); }
    static GateDialog& Dialog() { return Dialogs().GetGateDialog(); }

    void WatchAd() {
        const int before = Gates().WatchedADCount();
        Run(2);
        Gates().TryUpgradeTicketGateByWatchAD(kMain);
        ASSERT_TRUE(RunUntil([before] { return Gates().WatchedADCount() > before; }));
    }
};

TEST(TicketGateMetaModelTest, AFareIsWorkedOutInSinglePrecisionAndCut) {
    const TicketGateMetaModel level{.TicketBasicRates = 10};
    EXPECT_EQ(level.Fare(50), 15);
    EXPECT_EQ(level.Fare(50, 2, 2), 60);
    EXPECT_EQ(level.Fare(5, 2), 21) << "cut once, at the end";
    EXPECT_EQ(TicketGateMetaModel{.TicketBasicRates = 100}.Fare(5), 104) << "1.05f is a little short";
}

TEST_F(TicketGatesTest, AdsRaiseEveryGateUpToALevelThatOnlyDiamondsBuy) {
    EnterWithTwoGates([] { Saved::SetInt(Keys::UNLOCK_GATE_WATCHED_AD_COUNT_KEY, 1); });
    for (const int expected : {2, 3, 3}) {
        WatchAd();
        EXPECT_EQ(Level(kMain), expected);
        EXPECT_EQ(Level(kEast), expected);
    }

    Park().diamondManager->IncreaseDiamond(19);
    EXPECT_FALSE(Gates().TryUpgradeTicketGateWithDiamond(kMain));
    Park().diamondManager->IncreaseDiamond(21);
    EXPECT_TRUE(Gates().TryUpgradeTicketGateWithDiamond(kMain));
    EXPECT_EQ(Level(kMain), 5) << "the ads had earned the level after it";
    EXPECT_FALSE(Gates().TryUpgradeTicketGateWithDiamond(kMain));
    EXPECT_EQ(Park().diamondManager->Diamond(), 20);

    Relaunch(0, UseShortTable);
    EXPECT_EQ(Level(kMain), 5);
    EXPECT_EQ(Level(kEast), 3);
    EXPECT_EQ(Gates().WatchedADCount(), 4);
}

TEST_F(TicketGatesTest, SavedLevelsThatTheTableLacksAreDroppedAndThoseOfUnbuiltGatesKept) {
    EnterWithTwoGates([] { Saved::SetText(Keys::SAVED_LEVEL_KEY, R"({"gate_1":7,"gate_2":3,"gate_3":2,"moat":1})"); });
    EXPECT_FALSE(Gates().ItemMetaModel("Constructions_ice_cream_1"));
    EXPECT_EQ(Gates().CoinCapacity(Building(kEast)), 3000);
    EXPECT_EQ(Gates().CoinCapacity(Building(kWest)), 0);
    Gates().Save();
    EXPECT_EQ(Saved::Text(Keys::SAVED_LEVEL_KEY), R"({"gate_1":1,"gate_2":3,"gate_3":2})");

    for (const char* patch : {R"({"gate_3": null})", R"({"gate_1": {"2": null}})"}) {
        UseShortTable();
        PatchTable(kTable, patch);
        EXPECT_THROW(TicketGateManager().Awake(), TableError) << patch;
    }
}

TEST_F(TicketGatesTest, EveryLaneInPlayIsChosenAlike) {
    EnterWithTwoGates();
    std::map<float, int> draws;
    for (int i = 0; i < 7000; ++i) {
        const auto [name, spot] = Gates().OnJudgeNpcPrepareQueueDestinationModel();
        ASSERT_EQ(name, spot.x < 10 ? "TicketGateTag.Gate1" : "TicketGateTag.Gate2");
        ++draws[spot.x];
    }
    EXPECT_EQ(draws.size(), 7);
    for (const auto& [x, count] : draws)
        EXPECT_NEAR(count, 1000, 120) << x;
}

TEST_F(TicketGatesTest, TheBillboardShowsTheBoostedFareAndTheDialogTheBasicOne) {
    EnterWithTwoGates([] { PatchTable("Data/ManagementCenterMetaModelItems", R"({"2": {"unit_bonus": 50}})"); });
    ManagementCenterManager& abilities = *Park().managementCenterManager;
    Park().diamondManager->IncreaseDiamond(1000);
    abilities.UpgradeForNextLevel(abilities.CurrentBonus(AbilityType::NPCVisitSpeedRate));
    Dialog().Initialize(kMain);

    Park().buffManager->IncreaseDoubleCoinTime();
    Run(1.5);
    EXPECT_EQ(View().billboardPresenter->fareText->GetText(), "30");
    Park().buffManager->IncreaseDoubleNPCTime();
    Run(1.5);
    EXPECT_EQ(View().billboardPresenter->fareText->GetText(), "60");
    EXPECT_EQ(Dialog().visitPriceLabel->GetText(), "15");
    EXPECT_EQ(Dialog().visitPriceAdditionLabel->GetText(), "+15");
}

TEST_F(TicketGatesTest, EachOfTheFirstLevelsDressesTheGateGrander) {
    EnterWithTwoGates([] { Saved::SetText(Keys::SAVED_LEVEL_KEY, R"({"gate_1":2})"); });
    Park().diamondManager->IncreaseDiamond(1000);
    const auto tiersShown = [] {
        int shown = 0;
        while (const Object* tier = View().GetObject().FindDescendant(Content::Grandeur::TierName(shown + 1))) {
            if (!tier->IsActive())
                break;
            ++shown;
        }
        return shown;
    };
    Run(0.1);
    EXPECT_EQ(tiersShown(), 1) << "as saved";
    for (const int level : {3, 4, 5}) {
        ASSERT_TRUE(Gates().TryUpgradeTicketGateWithDiamond(kMain));
        Run(0.6);
        EXPECT_EQ(tiersShown(), std::min(level - 1, 3)) << level;
    }
    EXPECT_FALSE(ViewPart(kEast, "BuildingContainer").FindDescendant(Content::Grandeur::TierName(1))->IsActive());
}

TEST_F(TicketGatesTest, TheBubblePointsAtEarningsOrElseAtAnUpgrade) {
    EnterWithTwoGates([] { SaveLedger(0, 7); });
    Run(0.5);
    const GateBillboardPresenter& billboard = *View().billboardPresenter;
    Revenue().GainSingleGoodsFor(kMain, false);
    for (const auto& [coins, hasEarnings] : {std::pair(49, false), std::pair(1, true)}) {
        Revenue().IncreaseSingleGoods(&Building(kMain), coins, 0);
        View().RefreshResidentBubble();
        EXPECT_EQ(billboard.coinParticle->IsActiveSelf(), hasEarnings);
        EXPECT_EQ(billboard.upgradeParticle->IsActiveSelf(), !hasEarnings);
    }
}

/// Of a gate's card as it is drawn now, the share that lies over the gate's arch, sign or statues under `models` as
/// they are drawn, measured at points across it; none when the card does not show.
float ShareOverItsGate(Object& card, const Object& models) {
    constexpr float kApart = 4; // pixels, between the points
    const Camera& camera = *Camera::Main();
    const auto drawn = card.IsActive() ? Content::DrawnOnScreen(camera, card) : std::nullopt;
    if (!drawn)
        return 0;
    std::vector<std::array<Vec2, 3>> triangles;
    for (const char* part : {"Plinths", "Arch", "Back", "Crest", "Heads", "Bunting"}) {
        const Object* found = models.FindDescendant(part);
        for (const MeshRenderer* renderer :
             found ? found->GetAllInChildren<MeshRenderer>() : std::vector<MeshRenderer*>{}) {
            if (!renderer->IsRunning() || !renderer->mesh)
                continue;
            const Mesh& mesh = *renderer->mesh;
            const Mat4 toWorld = renderer->GetObject().WorldMatrix();
            const auto onScreen = [&](std::size_t i) {
                return Vec2(camera.WorldToScreen(Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i]], 1))));
            };
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
                triangles.push_back({onScreen(i), onScreen(i + 1), onScreen(i + 2)});
        }
    }
    const auto inside = [](const std::array<Vec2, 3>& t, Vec2 p) {
        const auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        const float ab = side(t[0], t[1]);
        const float bc = side(t[1], t[2]);
        const float ca = side(t[2], t[0]);
        return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    };
    int points = 0;
    int over = 0;
    for (float y = drawn->min.y + kApart / 2; y < drawn->max.y; y += kApart) {
        for (float x = drawn->min.x + kApart / 2; x < drawn->max.x; x += kApart) {
            ++points;
            over += std::ranges::any_of(triangles, [&](const auto& t) { return inside(t, {x, y}); }) ? 1 : 0;
        }
    }
    return static_cast<float>(over) / static_cast<float>(points);
}

// The east gate's card rested over its back and hid half of its plated beast, and at its doorstep it hid for want of
// a place clear of what must be seen. Just bought, it lay over the beast's leg and tail: kept off a box round the whole
// arch, it saw no place by the gate that was less over it, and held to a shop's reach it stopped a few units short of
// the place below a side tab that was clear. On the pad where the east gate was bought, and at the doorsteps of the
// main and the east gates, the card shows beside its gate: hardly any of it over the arch, the sign or the statues, as
// they are drawn.
TEST_F(TicketGatesTest, AGatesCardStandsBesideItsGate) {
    constexpr float kMostOverTheGate = 0.1f; // of the card
    constexpr double kSettles = 3;           // seconds, for the card to find its place and glide there
    EnterPark([] {
        UseShortTable();
        // A newcomer's park at level 3, with the land by the east gate open and the first nest raised.
        Table<GroundItemModel::RestrictionModel> grounds;
        for (const char* id : {"Ground_0_0", "Ground_0_1", "Ground_0_-1", "Ground_1_0", "Ground_1_1"})
            grounds[id].level = GroundLevel::Level1;
        for (const char* id : {"Ground_2_0", "Ground_2_1"})
            grounds[id].level = GroundLevel::Level2;
        Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, grounds);
        SaveBuildings({kMain});
        SaveLedger(1000, 3);
        Playtest::SaveGuideDone();
    });
    const auto card = [](const char* id) -> Object& {
        const GatePresenter& gate = ViewPart(id, "BuildingContainer").Parent()->Require<GatePresenter>();
        return *gate.billboardPresenter->billBord->canvas;
    };
    const auto expectBeside = [&](const char* id) {
        Object& shown = card(id);
        ASSERT_TRUE(shown.IsActive());
        EXPECT_EQ(shown.Require<Content::CardPlacement>().Seen(), 1);
        EXPECT_LT(ShareOverItsGate(shown, ViewPart(id, "BuildingContainer")), kMostOverTheGate);
    };
    const Vec3 board = Park().constructionManager->PriceBoardObjectForItemModel(&Building(kEast))->Position();
    StandAt(board);
    ASSERT_TRUE(RunUntil([] { return Building(kEast).IsUnlocked(); }));
    // Where she stands on the pad as the gate comes in, and after.
    for (const Vec3& offset : {Vec3(-2, 0, -2), Vec3(0, 0, -2), Vec3(2, 0, -2), Vec3(0, 0, 0)}) {
        SCOPED_TRACE(testing::Message() << "on the pad at " << offset.x << ", " << offset.z);
        StandAt(board + offset);
        Run(kSettles);
        expectBeside(kEast);
    }
    for (const char* id : {kMain, kEast}) {
        SCOPED_TRACE(id);
        StandAt(kAway);
        Run(0.5);
        StandAt(ViewPart(id, "ConsFuncTriggerContainer/Doorstep").Position());
        Run(kSettles);
        expectBeside(id);
    }
}

// Its bubble hung under the arch over the lanes, and every visitor who came through walked on with it over the face.
// It hangs over the booth, clear of the faces of those in the lanes, from the queue to the plaza past the gate.
TEST_F(TicketGatesTest, TheBubbleHangsClearOfTheFacesOfThoseInTheLanes) {
    constexpr float kFace = 2.5f; // over the feet of a visitor about 3 tall
    constexpr float kStep = 0.25f;
    struct Lanes {
        float west, east;
    };
    constexpr std::array<Lanes, 2> kGates{{{1.25f, 6.1f}, {13.7f, 24}}};
    constexpr float kQueue = 8.2f;
    constexpr float kPlaza = 18;
    EnterWithTwoGates([] { SaveLedger(0, 7); });
    StandAt(kAway);
    Run(0.5);
    for (const char* id : {kMain, kEast}) {
        const GatePresenter& gate = ViewPart(id, "BuildingContainer").Parent()->Require<GatePresenter>();
        ASSERT_TRUE(gate.billboardPresenter->upgradeParticle->IsActive()) << id;
    }
    const Camera& camera = *Camera::Main();
    const std::vector<Rect> bubbles = Content::BubblesOnScreen(camera);
    std::optional<Vec2> covered;
    for (const Lanes& gate : kGates) {
        for (float x = gate.west; x <= gate.east; x += kStep) {
            for (float z = kQueue; z <= kPlaza && !covered; z += kStep) {
                const Vec2 face(camera.WorldToScreen({x, 3 + kFace, z}));
                if (std::ranges::any_of(bubbles, [&](const Rect& bubble) { return bubble.Contains(face); }))
                    covered = Vec2(x, z);
            }
        }
    }
    EXPECT_FALSE(covered) << "a face at x " << covered->x << ", z " << covered->y;
}

// The camera looks north and down, so an avatar whose feet stand just south of the doorstep is drawn on it, and
// collects there. Beside the doorstep, or with only its head drawn over it, it collects nothing.
TEST_F(TicketGatesTest, TheTakingsAreCollectedWhereTheAvatarIsDrawnOnTheDoorstep) {
    EnterWithTwoGates();
    Run(0.5);
    const struct {
        Vec3 offset;
        bool collects;
    } places[] = {
        {{0, 0, 0}, true}, {{0, 0, 1.7f}, true}, {{0, 0, -3.4f}, true}, {{0, 0, -5}, false}, {{-2.8f, 0, 0}, false},
    };
    for (const auto& [offset, collects] : places) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
        StandAt(kAway);
        Revenue().IncreaseSingleGoods(&Building(kMain), 500, 0);
        const std::int64_t before = Coins();
        StandAt(kDoorstep + offset);
        EXPECT_EQ(Coins() >= before + 500, collects);
        Revenue().GainSingleGoodsFor(kMain, false);
    }
}

// Whoever walks straight through a gate, up or down any of its lanes or the main gate's way out, from the quay to the
// plaza, passes every gate's doorstep by: she neither takes the takings in passing nor, with the till empty, has a
// gate's dialog open over the way on. The side gates' doorsteps lay in the mouths of their east lanes.
TEST_F(TicketGatesTest, AWalkThroughAnyLaneOfAnyGatePassesTheDoorstepsBy) {
    struct Walk {
        const char* gate;
        std::vector<float> lanes;
        float quay; // where she sets out from, or comes back to
    };
    const std::array kWalks{
        Walk{kMain, {-3.6f, 1.45f, 3.76f, 6.1f}, 0},
        Walk{kEast, {13.7f, 17.13f, 20.53f, 24}, 4}, // on the quay road, clear of the lawn south of it
        Walk{kWest, {-23.95f, -20.52f, -17.12f, -13.65f}, 4},
    };
    constexpr float kPlaza = 16;    // past the lanes, and short of the boards beyond them
    constexpr float kStride = 0.2f; // each physics step, about as fast as she walks
    EnterPark([] {
        UseShortTable();
        SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_0_1", "Ground_1_-1", "Ground_0_-1"});
        SaveBuildings({kMain, kEast, kWest});
    });
    Run(0.5);
    const auto emptyTills = [] {
        for (const char* gate : {kMain, kEast, kWest})
            Revenue().GainSingleGoodsFor(gate, false);
    };
    for (const Walk& walk : kWalks) {
        for (const float x : walk.lanes) {
            for (const bool north : {true, false}) {
                for (const std::int64_t till : {500, 0}) {
                    SCOPED_TRACE(
                        fmt::format("{}: x {}, {}, {} in each till", walk.gate, x, north ? "north" : "south", till));
                    StandAt(kAway);
                    emptyTills();
                    for (const char* gate : {kMain, kEast, kWest})
                        Revenue().IncreaseSingleGoods(&Building(gate), till, 0);
                    const std::int64_t before = Coins();
                    const float from = north ? walk.quay : kPlaza;
                    const float stride = north ? kStride : -kStride;
                    const int strides = static_cast<int>((kPlaza - walk.quay) / kStride);
                    bool opened = false; // if only while she passed
                    for (int i = 0; i <= strides; ++i) {
                        Park().PlayerObject()->SetPosition({x, 3, from + stride * static_cast<float>(i)});
                        Step();
                        opened = opened || Dialog().IsShowing();
                    }
                    Run(1);
                    EXPECT_EQ(Coins(), before);
                    EXPECT_FALSE(opened || Dialog().IsShowing());
                }
            }
        }
    }
    // Each doorstep still takes its gate's takings from one who stands on it.
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.gate);
        StandAt(kAway);
        emptyTills();
        Revenue().IncreaseSingleGoods(&Building(walk.gate), 500, 0);
        const std::int64_t before = Coins();
        StandAt(ViewPart(walk.gate, "ConsFuncTriggerContainer/Doorstep").Position());
        EXPECT_GE(Coins(), before + 500);
    }
}

TEST_F(TicketGatesTest, TheDialogWaitsForTheCollectionAndFollowsTheLevel) {
    EnterWithTwoGates([] { Saved::SetText(Keys::SAVED_LEVEL_KEY, R"({"gate_1":3})"); });
    Run(0.5);
    const std::int64_t before = Coins();
    Revenue().IncreaseSingleGoods(&Building(kMain), 500, 0);
    StandAt(kDoorstep);
    EXPECT_GE(Coins(), before + 500);
    StandAt(kAway);
    Run(3);
    EXPECT_FALSE(Dialog().IsShowing()) << "the avatar left while the coins flew";

    Revenue().GainSingleGoodsFor(kMain, false);
    StandAt(kDoorstep);
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_FALSE(Dialog().levelUpADButton->GetObject().IsActive());
    Run(0.5);
    Park().diamondManager->IncreaseDiamond(40);
    Tap(*Dialog().levelUpButton);
    EXPECT_EQ(Dialog().levelUpADButtonText->GetText(), "0 / 3");
    Run(0.5);
    Tap(*Dialog().levelUpButton);
    EXPECT_EQ(Dialog().levelLabel->GetText(), "lv.5");
    EXPECT_EQ(View().billboardPresenter->billBord->levelText->GetText(), "lv.5") << "the card behind the dialog";
    EXPECT_TRUE(Dialog().maxLevelButtonGroup->IsActive());
    EXPECT_FALSE(Dialog().levelUpButton->GetObject().IsActive());

    StandAt(kAway);
    Run(0.4);
    EXPECT_TRUE(Dialog().canvas->IsActive());
    Run(0.4);
    EXPECT_FALSE(Dialog().canvas->IsActive());
}

// Standing on the main gate's doorstep, a player had its dialog come up over her and over the pad that the guide
// pointed at next. It rises at the foot of the screen, below her, as the nest's panel does.
TEST_F(TicketGatesTest, TheDialogLeavesTheAvatarInSightAboveIt) {
    EnterWithTwoGates();
    Run(0.5);
    StandAt(kDoorstep);
    ASSERT_TRUE(Dialog().IsShowing());
    Run(2.5); // the park leans up over the panel
    EXPECT_EQ(PanelPartsOverHer(Dialog()), std::vector<std::string>{});
}

// Standing on the main gate's doorstep to collect, a player had its panel come up under her, and her next drag, begun
// on it, did not walk her. A finger that comes down on its ribbon or its plate walks her as one on the park does; a tap
// on its button still upgrades the gate.
TEST_F(TicketGatesTest, ADragFromThePanelWalksHerAndATapOnItsButtonStillUpgrades) {
    EnterWithTwoGates();
    Run(0.5);
    const auto rectOf = [](Object& part) { return Widget::Of(part).ScreenRect(); };
    const auto open = [this] {
        Revenue().GainSingleGoodsFor(kMain, false);
        StandAt(kDoorstep);
        EXPECT_TRUE(RunUntil([] { return Dialog().IsShowing(); }));
        Run(0.5);
    };
    const auto walksFrom = [&](const std::function<Vec2()>& where) {
        open();
        return DragFromWalksHer(where());
    };
    EXPECT_TRUE(walksFrom([&] { return rectOf(*Ref(Dialog().bgImageRect->FindDescendant("Ribbon"))).Center(); }));
    EXPECT_TRUE(walksFrom([&] {
        const Rect plate = rectOf(*Dialog().bgImageRect);
        return Vec2(plate.Center().x, plate.min.y + 8);
    })) << "the plate's rim below its buttons";

    open();
    Park().diamondManager->IncreaseDiamond(40);
    Tap(*Dialog().levelUpButton);
    EXPECT_EQ(Level(kMain), 2);
    EXPECT_TRUE(Dialog().IsShowing());
}

// Pressing the gate's upgrade for more diamonds than she had, a player was told so by a toast that lay over the price
// of the land that the guide pointed at, above the panel. Over the dialog, the toast leaves a price over the park in
// sight as it does with no dialog up, and the panel's title and buttons free.
TEST_F(TicketGatesTest, ARefusalOverTheDialogLeavesAPriceOverTheParkInSight) {
    EnterWithTwoGates();
    Run(0.5);
    Revenue().GainSingleGoodsFor(kMain, false);
    StandAt(kDoorstep);
    ASSERT_TRUE(RunUntil([] { return Dialog().IsShowing(); }));
    Run(2.5); // the park leans up over the panel
    ASSERT_EQ(Park().diamondManager->Diamond(), 0);
    WeakTipDialog& toast = Dialogs().GetWeakTipDialog();
    const auto refused = [&] {
        Tap(*Dialog().levelUpButton);
        Run(0.3);
        EXPECT_EQ(Level(kMain), 1);
        EXPECT_TRUE(toast.IsShowing());
        return Widget::Of(*toast.bgImageRect).ScreenRect();
    };
    const Rect first = refused();
    ASSERT_TRUE(RunUntil([&] { return !toast.canvas->IsActive(); }));

    // A price tag in the park, facing the camera, just where the toast stood.
    const Camera& camera = *Camera::Main();
    const float depth = camera.WorldToScreen(Park().PlayerObject()->Position()).z;
    Object& tag = Object::Create("Tag")
                      .SetPosition(camera.ScreenToWorld({first.Center(), depth}))
                      .SetRotation(camera.GetObject().Rotation());
    Content::Element().Size(150, 64).Pivot(Anchor::kCenter).BuildOn(tag);
    tag.Add<WorldCanvas>();
    tag.Add<Content::Sight>().weight = Content::Sight::kPriceWeight;
    Run(0.1);
    const Rect price = tag.Get<Content::Sight>()->OnScreen(camera).value();
    ASSERT_FALSE(first.Intersection(price).IsEmpty());

    const Rect second = refused();
    EXPECT_TRUE(second.Intersection(price).IsEmpty()) << "the toast from " << second.min.y << " to " << second.max.y
                                                      << ", the price from " << price.min.y << " to " << price.max.y;
    for (const Rect& part : WeakTipDialog::KeptFreeOf(Dialog()))
        EXPECT_TRUE(second.Intersection(part).IsEmpty()) << part.min.y << " to " << part.max.y;
    EXPECT_GE(second.min.y, 0);
}

// One dialog serves every gate: opened at a second gate, it shows that gate's level and rows, and the ad count that all
// gates share.
TEST_F(TicketGatesTest, TheDialogShowsTheGateItWasOpenedFor) {
    EnterWithTwoGates([] {
        Saved::SetText(Keys::SAVED_LEVEL_KEY, R"({"gate_1":2})");
        Saved::SetInt(Keys::UNLOCK_GATE_WATCHED_AD_COUNT_KEY, 1);
    });
    const struct {
        const char* gate;
        const char *level, *fare, *adCount;
    } gates[] = {{kMain, "lv.2", "20", "1 / 3"}, {kEast, "lv.1", "10", "1 / 2"}, {kMain, "lv.2", "20", "1 / 3"}};
    for (const auto& [gate, level, fare, adCount] : gates) {
        SCOPED_TRACE(gate);
        Dialog().Initialize(gate);
        EXPECT_EQ(Dialog().levelLabel->GetText(), level);
        EXPECT_EQ(Dialog().visitPriceLabel->GetText(), fare);
        EXPECT_EQ(Dialog().levelUpADButtonText->GetText(), adCount);
    }
}

TEST_F(TicketGatesTest, TheWayStraightThroughTheMiddleOfEachGateIsOpen) {
    constexpr float kAvatarRadius = 0.7f;
    constexpr float kWaist = 1.5f;
    constexpr float kEitherSide = 6;
    EnterPark([] {
        SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_1_-1"});
        SaveBuildings({kMain, kEast, kWest});
    });
    const std::uint32_t solids = AvatarMeets();
    for (const float x : {0.0f, 18.85f, -18.8f}) {
        const Vec3 south{x, 3 + kWaist, 12 - kEitherSide};
        const auto hit = Service<Physics>().SphereCast({south, kForward}, kAvatarRadius, 2 * kEitherSide,
                                                       {.layers = solids, .triggers = false});
        EXPECT_FALSE(hit) << "the gate at x " << x << " stops a walk north at z " << (hit ? hit->point.z : 0);
    }
}

// The towers of the main gate's fourth level stand behind its statues: a walk south past a statue's tail meets the
// tower's wall once it is shown, and before that walks on to the statue's plinth.
TEST_F(TicketGatesTest, TheMainGatesTowersStopTheAvatarAtTheirWallsOnceTheyAreShown) {
    constexpr float kAvatarRadius = 0.7f;
    constexpr float kWaist = 1.5f;
    constexpr float kFrom = 4; // north of the tower's middle
    EnterWithTwoGates([] { Saved::SetText(Keys::SAVED_LEVEL_KEY, R"({"gate_1":3})"); });
    Park().diamondManager->IncreaseDiamond(1000);
    Run(0.1);
    for (const bool towers : {false, true}) {
        if (towers) {
            ASSERT_TRUE(Gates().TryUpgradeTicketGateWithDiamond(kMain));
            Run(0.6);
        }
        const Object& gate = View().GetObject();
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("towers {}, side {}", towers, side));
            const Vec2 tower{side * Content::kLongNeckTower.x, Content::kLongNeckTower.y};
            const Vec3 north = gate.ToWorld({tower.x, kWaist, tower.y + kFrom});
            const auto hit = Service<Physics>().SphereCast({north, -kForward}, kAvatarRadius, 2 * kFrom,
                                                           {.layers = AvatarMeets(), .triggers = false});
            ASSERT_TRUE(hit) << "the statue's plinth stops it in any case";
            const float wall = hit->point.z - gate.ToWorld({0, 0, tower.y}).z;
            if (towers)
                EXPECT_NEAR(wall, Content::kTowerRadius, 0.02f) << "met north of the tower's middle";
            else
                EXPECT_LT(wall, -Content::kTowerRadius) << "met south of where the tower stands";
        }
    }
}

// "Collect the gate's ticket money" sends her to the doorstep south-east of the booth. Out of the east lane, from
// the statue's foot, and from between the booth, the foot and the rail along the water, one straight drag at the
// doorstep walks her onto it: she slides past what she meets, and nothing there holds her in a pocket.
TEST_F(TicketGatesTest, OneStraightDragAtTheDoorstepReachesItFromByTheBooth) {
    // A newcomer's park, with the land east of the gate still under water, and one where it is open, with its gate.
    for (const bool eastOpen : {false, true}) {
        EnterPark([eastOpen] {
            if (eastOpen) {
                SaveGrounds({"Ground_1_0", "Ground_1_1"});
                SaveBuildings({kMain, kEast});
            } else {
                SaveGrounds({"Ground_1_0"});
                SaveBuildings({kMain});
            }
        });
        Run(0.5);
        ASSERT_TRUE(Park().characterManager->IsTouchActive());
        Input& input = Service<Input>();
        const Vec2 thumb = Service<Screen>().Size() * Vec2(0.5f, 0.4f);
        for (const Vec2& from : {Vec2{6.1f, 9.5f}, Vec2{7.2f, 9.3f}, Vec2{8.0f, 9.4f}, Vec2{8.2f, 8.9f},
                                 Vec2{7.6f, 8.8f}, Vec2{8.5f, 8.3f}, Vec2{6.6f, 8.2f}, Vec2{5.8f, 9.2f}}) {
            SCOPED_TRACE(fmt::format("east open {}, from ({}, {})", eastOpen, from.x, from.y));
            StandAt(kAway); // where the dialog that the doorstep opened closes
            Run(1);
            Revenue().GainSingleGoodsFor(kMain, false);
            ASSERT_FALSE(Dialog().IsShowing());
            StandAt({from.x, 3, from.y});
            input.Press(0, thumb);
            Step();
            // The till is empty: the gate's dialog opens as she steps onto the doorstep, and the touches go to it.
            const auto onIt = [] { return Dialog().IsShowing(); };
            const bool reached = RunUntil(
                [&] {
                    const Vec3 feet = Park().PlayerObject()->Position();
                    input.Move(0, thumb + glm::normalize(Vec2(kDoorstep.x - feet.x, kDoorstep.z - feet.z)) * 60.0f);
                    return onIt();
                },
                3);
            const Vec3 feet = Park().PlayerObject()->Position();
            EXPECT_TRUE(reached) << "held at (" << feet.x << ", " << feet.z << ")";
            input.Release(0);
            Run(0.2);
        }
    }
}

} // namespace
} // namespace TWGame
