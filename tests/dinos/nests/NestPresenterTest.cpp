#include "dinos/nests/NestPresenter.h"

#include "app/helpers/GameHelper.h"
#include "app/ui/DialogManager.h"
#include "dinos/nests/DronePresenter.h"
#include "dinos/nests/NestTriggerPresenter.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "economy/facilities/RevenueBillBord.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/NestTest.h"
#include "visitors/avatar/CharacterManager.h"
#include "world/grounds/GroundManager.h"

namespace TWGame {
namespace {

class NestPresenterTest : public NestTest {
protected:
    static Object& View() { return ViewPart("Ground_2_0", "Surface/Level2/nest_1"); }
    static NestTriggerPresenter& Gateway() { return *View().GetInChildren<NestTriggerPresenter>(); }

    std::ptrdiff_t DialogsOpened() const {
        return std::ranges::count_if(log.Lines(),
                                     [](const std::string& line) { return line.find("nest_dialog") != line.npos; });
    }
};

TEST_F(NestPresenterTest, BubblesAndTheBillboardTellWhatTheNestHoldsAndWants) {
    EnterNest();
    const std::int64_t twentieth = Nests().NestModelForID(kNest).metadataModel.CoinCapacity / 20;
    for (const std::int64_t coins : {twentieth - 1, twentieth}) {
        Store().StoredCoin = coins;
        Run(1.1);
        EXPECT_EQ(Gateway().coinParticle->IsActive(), coins == twentieth);
    }
    EXPECT_FALSE(Gateway().dinoBubble->IsActive());
    const DinoModelPtr rare = Own("styracosaurus");
    EXPECT_TRUE(Gateway().dinoBubble->IsActive());

    StandAt(View().Position() - kForward * 4.0f);
    EXPECT_FALSE(Gateway().bubbles->IsActive());
    EXPECT_TRUE(Gateway().SettleDino->IsActive());
    EXPECT_EQ(Gateway().billBoard->title->GetText(), "Sunny Meadow");
    Nests().SettleDinoToNest(rare, kNest);
    EXPECT_FALSE(Gateway().SettleDino->IsActive());
    EXPECT_EQ(Gateway().billBoard->title->GetText(), "Styracosaurus Nest");
    Nests().SettleDinoToNest(Own("triceratops"), kNest);
    EXPECT_EQ(Gateway().billBoard->title->GetText(), "Triceratops Nest");
}

TEST_F(NestPresenterTest, TheDoorstepCollectsAndThenOpensTheDialogForAPlayerWhoStays) {
    EnterNest();
    const Vec3 outside = View().Position() - kForward * 7.0f;
    const std::int64_t before = Coins();
    for (const bool stays : {false, true}) {
        Store().StoredCoin = 500;
        StandAt(outside);
        StandAt(View().Position());
        EXPECT_EQ(Store().StoredCoin, 0);
        EXPECT_EQ(DialogsOpened(), 0);
        if (!stays)
            StandAt(outside);
        Run(4);
        EXPECT_EQ(DialogsOpened(), stays ? 1 : 0);
    }
    EXPECT_EQ(Coins(), before + 1000);

    StandAt(outside);
    StandAt(View().Position());
    EXPECT_EQ(DialogsOpened(), 2);
}

// With the nest's panel open on its doorstep, its card stayed up over the pen as well: two windows of one place, one
// of them with a close button. The card goes while the panel is up, once the coins have flown from it or at once, and
// comes back as she steps off the doorstep and the panel goes.
TEST_F(NestPresenterTest, TheCardGivesWayToTheNestsPanelWhileItIsOpen) {
    constexpr float kGone = 0.01f;
    EnterNest({{"triceratops"}});
    const Vec3 inFront = View().Position() + kRight * 3.5f; // by the card, off the doorstep
    const auto card = [] { return Ref(Ref(Gateway().billBoard->canvas)->Get<WorldCanvas>())->alpha; };
    for (const std::int64_t stored : {500, 0}) {
        SCOPED_TRACE(testing::Message() << stored << " coins stored");
        Store().StoredCoin = stored;
        StandAt(inFront);
        Run(1);
        ASSERT_TRUE(Ref(Gateway().billBoard->canvas)->IsActive());
        EXPECT_GT(card(), 1 - kGone) << "by the nest, its card shows";
        StandAt(View().Position());
        ASSERT_TRUE(RunUntil([] { return Dialogs().GetDinoNestedDialog().IsShowing(); }, 5));
        Run(0.5);
        EXPECT_LT(card(), kGone) << "beside the panel";
        StandAt(inFront);
        Run(1.5);
        EXPECT_FALSE(Dialogs().GetDinoNestedDialog().IsShowing());
        EXPECT_GT(card(), 1 - kGone) << "the panel gone, the card is back";
    }
}

// The guide rings the doorstep: a player who stops inside the ring or on it, out to its rim, coming from the path or
// from the pen, is on it. So is one drawn standing in it: the camera looks north and down, so the body is drawn north
// of the feet, which may stand south of the ring, as far as the shoulders are drawn in it. Beside the ring, or with
// only the head over it, the player is not.
TEST_F(NestPresenterTest, TheDialogOpensAtOnceWhereTheAvatarIsDrawnInsideTheGuidesRing) {
    EnterNest();
    const Vec3 outside = View().Position() - kForward * 7.0f;
    const struct {
        Vec3 offset;
        bool opens;
    } places[] = {
        {-kForward * 1.7f, true}, {kForward * 1.7f, true}, {-kForward * 3.4f, true}, {kRight * 2.0f, true},
        {-kRight * 2.0f, true},   {kForward * 2.0f, true}, {-kForward * 4.6f, true}, {-kForward * 5.0f, false},
        {kRight * 2.8f, false},   {-kRight * 2.8f, false},
    };
    for (const auto& [offset, opens] : places) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
        const std::ptrdiff_t before = DialogsOpened();
        StandAt(outside);
        StandAt(View().Position() + offset);
        EXPECT_EQ(DialogsOpened() - before, opens ? 1 : 0);
    }
}

TEST_F(NestPresenterTest, ANestBuiltInPlayOpensAndItsDinosaurSpreadsOntoEachNewGround) {
    EnterPark([] {
        Table<GroundItemModel::RestrictionModel> progress;
        for (const char* id : {"Ground_1_0", "Ground_2_0", "Ground_2_1"})
            progress[id].level = GroundLevel::Level1;
        Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
    });
    const auto upgrade = [this](const char* id) {
        const int completed = Store().NestGroundCompleteCount;
        StandAt(ViewPart(id, "Surface/Level1/UnlockToLv2").Position());
        EXPECT_TRUE(RunUntil([&] { return Store().NestGroundCompleteCount > completed; }));
        Run(0.8);
        StandAt({0, 3, 0});
    };
    Run(1);
    upgrade("Ground_2_0");
    Nests().SettleDinoToNest(Own("triceratops"), kNest);
    const auto isOnTheSecondGround = [] { return Views().at(0)->GetObject().Position().x > kTileSize / 2; };
    EXPECT_FALSE(RunUntil(isOnTheSecondGround, 30));
    EXPECT_EQ(Views().size(), 1U);
    EXPECT_FLOAT_EQ(Views().at(0)->GetObject().Position().y, 3);

    upgrade("Ground_2_1");
    EXPECT_TRUE(RunUntil(isOnTheSecondGround, 60));
}

// The nest stands on its ground's second level, which the avatar passing the board shows for a moment as a preview. A
// dinosaur already living there, as in a park whose nest's ground is still to raise, was put on points that had gone
// with the preview; it waits instead until the nest stands.
TEST_F(NestPresenterTest, ResidentsWaitForANestThatShowedOnlyAsAPreview) {
    EnterPark([] {
        Table<GroundItemModel::RestrictionModel> progress;
        for (const char* id : {"Ground_1_0", "Ground_2_0", "Ground_2_1"})
            progress[id].level = GroundLevel::Level1;
        Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
        DinoModel dino("triceratops");
        dino.unlocked = true;
        dino.nestedID = kNest;
        Saved::Write(DinoManager::Keys::DinoSavedKey, std::vector{dino});
    });
    const Vec3 board = ViewPart("Ground_2_0", "Surface/Level1/UnlockToLv2").Position();
    const Object& nest = ViewPart("Ground_2_0", "Surface/Level2");
    StandAt(board + kRight * 3.5f); // beside the pad, where the preview shows but nothing is paid
    ASSERT_TRUE(nest.IsActive()) << "no preview";
    StandAt({0, 3, 0});
    ASSERT_FALSE(nest.IsActive());
    Run(1.5);
    EXPECT_TRUE(Views().empty());

    StandAt(board);
    EXPECT_TRUE(RunUntil([] { return Views().size() == 1; }));
    EXPECT_EQ(Views().at(0)->CurrentModel()->nestedID, kNest);
}

TEST_F(NestPresenterTest, DronesDeliverNewcomersAndGiveTheCameraBackEvenWhenTheyOverlap) {
    EnterNest();
    const Object& camera = Camera::Main()->GetObject();
    const Vec3 offset = camera.LocalPosition();
    Nests().SettleDinoToNest(Own("triceratops"), kNest);
    Run(1.9);
    EXPECT_FALSE(Park().characterManager->IsTouchActive());
    EXPECT_LT(glm::distance(camera.Position(), Views().at(0)->GetObject().Position() + offset), 2);
    Run(0.2);
    EXPECT_TRUE(Park().characterManager->IsTouchActive());

    Nests().SettleDinoToNest(Own("protoceratops"), kNest);
    Run(3.35);
    EXPECT_FALSE(Views().at(0)->GetObject().IsActive());
    Run(0.2);
    EXPECT_TRUE(Views().at(0)->GetObject().IsActive());

    Run(6.2);
    EXPECT_EQ(camera.Parent(), Park().PlayerObject());
    EXPECT_EQ(camera.LocalPosition(), offset);
    EXPECT_TRUE(Park().characterManager->IsTouchActive());
    EXPECT_TRUE(Service<World>().FindAll<DronePresenter>().empty());
}

} // namespace
} // namespace TWGame
