#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "content/facilities/CardPlacement.h"
#include "content/scene/KeepInSight.h"
#include "content/world/PriceTagMotion.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/relics/RelicFossilAnimationPresenter.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/relics/RelicPresenter.h"
#include "dinos/relics/SmashEggGamePresenter.h"
#include "dinos/research/BackpackManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "support/ParkTest.h"
#include "visitors/avatar/CharacterManager.h"
#include "world/grounds/GroundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace TWGame;

namespace {

constexpr char kEgg[] = "relic_2_0";
constexpr char kFossil[] = "relic_3_1";
// Beside the board that raises the nest of its ground; the ghost of the nest shows on the side of it towards the board.
constexpr char kEggByABoard[] = "relic_4_-2";
constexpr char kNestToRaise[] = "Ground_4_-2";
/// Where the board of the first nest's feeder, beside its egg, shows.
constexpr int kFeederLevel = 2;

/// Where its object was on the screen when it went.
class LastSeen : public Component {
public:
    explicit LastSeen(Vec2& at) : at_(at) {}

private:
    void OnDestroy() override { at_ = Widget::Of(GetObject()).ScreenRect().Center(); }

    Vec2& at_;
};

class RelicTest : public ParkTest {
protected:
    void SetUp() override {
        EnterPark([] {
            SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1", "Ground_3_1"});
            auto progress =
                Saved::Read<Table<GroundItemModel::RestrictionModel>>(GroundManager::Keys::RESTRICTION_MODELS_KEY);
            progress[kNestToRaise].level = GroundLevel::Level1;
            Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
        });
        Run(1);
    }

    static Object& Relic(const std::string& id) {
        return ViewPart("Ground" + id.substr(id.find('_')), "Surface/Relic/" + id);
    }
    static bool IsOpened(const char* id) { return Park().relicManager->IsRelicOpened(id); }
    static SmashEggGamePresenter* EggGame(const char* egg = kEgg) {
        return Relic(egg).Parent()->GetInChildren<SmashEggGamePresenter>();
    }

    SmashEggGamePresenter& DigOutEgg() {
        StandAt(Relic(kEgg).Position());
        RunUntil([] { return EggGame() != nullptr; }, 4);
        Step(2);
        return *Ref(EggGame());
    }
};

TEST_F(RelicTest, AFossilTakesThreeUnbrokenSecondsAndIsFoundOnce) {
    const int& finds = CountPosts(Notification::FossilUnlocked);
    const Vec3 site = Relic(kFossil).Position();
    for (int visit = 0; visit < 2; ++visit) {
        StandAt(site - kForward * 8.0f);
        StandAt(site);
        Run(2.8);
        EXPECT_FALSE(IsOpened(kFossil));
    }
    Run(0.4);
    EXPECT_TRUE(IsOpened(kFossil));
    Park().relicManager->SetRelicOpenedFossil(kFossil, "ammonite");
    EXPECT_EQ(finds, 1);

    Park().TrySave(true);
    Relaunch();
    Run(1);
    EXPECT_EQ(Park().backpackManager->CurrentFossilModels().size(), 1U);
    EXPECT_FALSE(Relic(kFossil).IsActiveSelf());
}

// The camera looks north and down, so an avatar that stands south of a mound is drawn with its body over the mound and
// the guide's ring round it: it digs there, as it does where its body is drawn over a side of the ring. Further off,
// only its hat is drawn over the ring, and it digs nothing. So it is, too, by the board that raises the nest round an
// egg, where the egg showed its ring and took no one who stood there until the nest was built.
TEST_F(RelicTest, AnAvatarDrawnOverTheRingDigs) {
    struct Place {
        Vec3 offset;
        bool digs;
    };
    const std::vector<Place> inTheOpen{
        {{0, 0, -4.6f}, true},  {{0.8f, 0, -5.6f}, true}, {{0, 0, -6.4f}, false}, {{2.7f, 0, -1}, true},
        {{-3.2f, 0, 0}, false}, {{0, 0, 2.7f}, true},     {{0, 0, 3.2f}, false},
    };
    // The coast lies a little south of this one, and the board west of it.
    const std::vector<Place> byTheBoard{
        {{0, 0, -4.6f}, true}, {{0.8f, 0, -4.6f}, true}, {{-0.8f, 0, -4.6f}, true},
        {{2.7f, 0, -1}, true}, {{0, 0, 2.7f}, true},     {{0, 0, 3.2f}, false},
    };
    ASSERT_TRUE(ViewPart(kNestToRaise, "Surface/Level1/UnlockToLv2/PriceBoard").IsActive()) << "the nest is on offer";
    const struct {
        const char* relic;
        Vec3 away;
        const std::vector<Place>& places;
    } relics[] = {{kEgg, -kForward * 9.0f, inTheOpen}, {kEggByABoard, kForward * 6.0f, byTheBoard}};
    for (const auto& [id, away, places] : relics) {
        const Object& relic = Relic(id);
        const ImageView& progress = *relic.Require<RelicPresenter>().progress;
        for (const auto& [offset, digs] : places) {
            SCOPED_TRACE(testing::Message() << id << " at " << offset.x << ", " << offset.z);
            StandAt(relic.Position() + away);
            Run(0.3);
            StandAt(relic.Position() + offset);
            Run(0.5);
            EXPECT_EQ(progress.FillAmount() > 0, digs);
        }
    }
}

/// Where the pads of the price boards are drawn, in pixels: those on offer and those locked by the player's level.
std::vector<Rect> BoardPadsOnScreen(const Camera& camera) {
    std::vector<Rect> pads = Content::PadsOnScreen(camera);
    for (const Ref<const Content::LockedPad>& pad : Content::LockedPad::Shown()) {
        const Vec3 middle = pad->GetObject().Position() + kUp * Content::PadOnOffer::kTop;
        const Vec3 reach(pad->halfWidth, 0, pad->halfWidth);
        pads.push_back(*Content::BoundsOnScreen(camera, {middle - reach, middle + reach}));
    }
    return pads;
}

// The ring over the first nest's egg hung over the pad of the board beside the mound, where the nest's feeder is
// bought, and hid half of it. It leaves the pads in sight, still close by its mound.
TEST_F(RelicTest, TheRingOverAMoundLeavesThePadsBesideItInSight) {
    Relaunch(0, [coins = Coins()] { SaveLedger(coins, kFeederLevel); });
    Run(1);
    const Object& relic = Relic(kEgg);
    Object& ring = *Ref(relic.Find("RelicObj/Progress/Billboard"));
    StandAt(relic.Position() - kForward * 9.0f);
    Run(1);
    const Camera& camera = *Camera::Main();
    const Rect resting = *Content::RestingOnScreen(camera, ring);
    const Rect drawn = *Content::DrawnOnScreen(camera, ring);
    const std::vector<Rect> pads = BoardPadsOnScreen(camera);
    const auto meets = [&](const Rect& rect) {
        return [&rect](const Rect& pad) { return !pad.Intersection(rect).IsEmpty(); };
    };
    ASSERT_TRUE(std::ranges::any_of(pads, meets(resting))) << "a pad under where the ring would hang";
    EXPECT_TRUE(std::ranges::none_of(pads, meets(drawn)));
    EXPECT_LE(glm::distance(drawn.Center(), resting.Center()), std::max(resting.Size().x, resting.Size().y) + 1);
}

TEST_F(RelicTest, AnEggIsSavedAsBuriedUntilItHasHatched) {
    DigOutEgg();
    Park().TrySave(true);
    EXPECT_TRUE(IsOpened(kEgg));
    Relaunch();
    Run(1);
    ASSERT_FALSE(IsOpened(kEgg));

    const Ref<SmashEggGamePresenter> eggGame = DigOutEgg();
    EXPECT_NE(eggGame->babyIcon->GetSprite(), IconSprite("dino")) << "the bar ends in the species that will hatch";
    for (int tap = 0; tap < 6; ++tap) {
        eggGame->bgButton->Click();
        Run(0.2);
    }
    EXPECT_FLOAT_EQ(eggGame->progressFg->FillAmount(), 0.75f) << "every other tap came too soon";
    eggGame->bgButton->Click();
    Run(0.4);
    eggGame->bgButton->Click();
    Run(1);
    Park().TrySave(true);
    Relaunch();
    EXPECT_TRUE(IsOpened(kEgg));
    EXPECT_EQ(Park().dinoManager->UnlockedDinoModels.size(), 1U);
}

TEST_F(RelicTest, ADigWaitsForAStrokeGameToGiveTheCameraBack) {
    StandAt(Relic(kEgg).Position());
    DinoPresenter::isStrokingDino() = true;
    Run(4);
    EXPECT_FALSE(EggGame());
    DinoPresenter::isStrokingDino() = false;
    Run(0.2);
    EXPECT_TRUE(EggGame());
}

TEST_F(RelicTest, LeavingTheEggGameGivesTheRelicAndTheControlsBack) {
    for (const double secondsPlayed : {0.5, 2.5}) {
        SmashEggGamePresenter& eggGame = DigOutEgg();
        Run(secondsPlayed);
        eggGame.closeButton->Click();
        StandAt(Relic(kEgg).Position() + kForward * 6.0f);
        Run(2.5);
        EXPECT_FALSE(IsOpened(kEgg));
        EXPECT_TRUE(Relic(kEgg).IsActive());
        EXPECT_TRUE(Camera::Main());
        EXPECT_TRUE(Park().characterManager->IsTouchActive());
    }
    EXPECT_TRUE(Park().dinoManager->UnlockedDinoModels.empty());
}

// The close-up shows the egg as it lies: the ghost of the nest that may be raised about it, fences, trees and all,
// waits until the park's camera is back.
TEST_F(RelicTest, TheEggsCloseUpShowsNoGhostOfWhatMayBeBuiltBesideIt) {
    const Object& ghost = ViewPart(kNestToRaise, "Surface/Level2");
    // On the side of the mound towards the board, where the ghost shows.
    StandAt(Relic(kEggByABoard).Position() - kRight * 1.6f);
    ASSERT_TRUE(ghost.IsActive());
    ASSERT_TRUE(RunUntil([] { return EggGame(kEggByABoard) != nullptr; }, 4));
    Run(1.2);
    EXPECT_FALSE(ghost.IsActive());
    EggGame(kEggByABoard)->closeButton->Click();
    Run(1.2);
    EXPECT_TRUE(ghost.IsActive()) << "the avatar still stands within its reach";
}

TEST_F(RelicTest, EveryFossilBurstScattersItsOwnWay) {
    const std::string& shard = Relic(kFossil).Child("FossilBurst").Require<RelicFossilAnimationPresenter>().fossil3DObj;
    std::set<std::pair<float, float>> landings;
    for (const char* site : {"One", "Two"}) {
        Object& holder = Object::Create(site);
        auto& burst = holder.AddChild("Burst").Add<RelicFossilAnimationPresenter>();
        burst.fossil3DObj = shard;
        Step();
        burst.PlayOnce();
        Run(0.6);
        const Vec3 hop = holder.Children().back()->Position() - burst.GetObject().Position();
        landings.emplace(hop.x, hop.z);
    }
    EXPECT_EQ(landings.size(), 2U);
}

TEST_F(RelicTest, AFossilCopyHopsOutAndItsPictureFliesToTheDinosaurMap) {
    using Presenter = RelicFossilAnimationPresenter;
    const Vec3 from{1, 2, 3};
    const Vec3 to{5, 4, -1};
    EXPECT_EQ(Presenter::Parabola(from, to, 5, 0), from);
    EXPECT_EQ(Presenter::Parabola(from, to, 5, 0.25f), Vec3(2, 2.5f + 3.75f, 2));
    EXPECT_EQ(Presenter::Parabola(from, to, 5, 1), to);

    Object& relic = Relic(kFossil);
    auto& burst = relic.Child("FossilBurst").Require<Presenter>();
    const Vec3 start = burst.GetObject().Position();
    burst.PlayOnce();
    const Ref<Object> copy = relic.Children().back();
    Run(0.2);
    EXPECT_NEAR(copy->Position().y, start.y + 1 + 5, 0.2f) << "half-way up the first hop, 5 over its line";
    Run(0.5);
    const Vec3 hover = copy->Position();
    EXPECT_GT(hover.y, start.y + 1.5f);

    const Object& icons = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Child("CollectionIcons");
    ASSERT_TRUE(RunUntil([&] { return !icons.Children().empty(); }, 0.3));
    EXPECT_FALSE(copy);
    Object& picture = *icons.Children().front();
    const Vec2 seen(Camera::Main()->WorldToScreen(hover));
    EXPECT_LT(glm::distance(Widget::Of(picture).ScreenRect().Center(), seen), 2.0f);

    Vec2 landed{0};
    picture.Add<LastSeen>(landed);
    Run(0.25);
    EXPECT_TRUE(icons.Children().empty());
    Object& destination =
        Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Child("DinoMapButton/CollectionAnimationDestination");
    EXPECT_LT(glm::distance(landed, Widget::Of(destination).ScreenRect().Center()), 1.0f);
}

} // namespace
