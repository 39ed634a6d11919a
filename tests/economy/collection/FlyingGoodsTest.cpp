#include "content/facilities/FlyingGoods.h"

#include "content/facilities/CardPlacement.h"
#include "content/ui/Element.h"
#include "economy/collection/CollectionInfoManager.h"
#include "economy/collection/CollectionPiece.h"
#include "economy/collection/CostAnimatorPresenter.h"
#include "economy/collection/CountTip.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "support/ParkTest.h"
#include "visitors/avatar/PlayerPresenter.h"

#include <set>

namespace TWGame {
namespace {

using Type = CollectionType;

constexpr std::int64_t kMostPieces = 50; // diamonds fly one a piece, up to this many

class FlyingGoodsTest : public ParkTest {
protected:
    void SetUp() override {
        EnterPark();
        flyer = Content::AddCollectionAnimation(Object::Create("Source"));
    }

    void Play(Type type, std::int64_t count) {
        flyer->Play(
            CollectionInfoManager::coinTemplate, Park().PlayerObject(), type, count, [this] { ++completions; }, false);
    }
    static std::size_t Pieces() { return Service<World>().FindAll<CollectionPiece>().size(); }

    Ref<CollectionAnimationPresenter> flyer;
    int completions = 0;
};

TEST(FlyingGoodsRulesTest, CoinsFlyByTheHundredAndDiamondsSinglyUpToFifty) {
    const std::tuple<Type, std::int64_t, int> cases[] = {{Type::Coin, 250, 2},
                                                         {Type::Coin, 99, 1},
                                                         {Type::Exp, 1'000'000, 50},
                                                         {Type::Diamond, 3, 3},
                                                         {Type::Diamond, 80, 50}};
    for (const auto& [type, count, pieces] : cases)
        EXPECT_EQ(CollectionAnimationPresenter::PieceCount(type, count), pieces) << count;
}

TEST(FlyingGoodsRulesTest, PayingThrowsCoinsEverFaster) {
    std::vector<int> ticks;
    for (int tick = 0; tick < 60; ++tick) {
        if (CostAnimatorPresenter::ThrowsAtTick(tick))
            ticks.push_back(tick);
    }
    EXPECT_EQ(ticks, (std::vector{0, 10, 20, 21, 28, 35, 42, 49, 51, 54, 57}));
}

TEST_F(FlyingGoodsTest, TheLastPieceShowsItsOwnCountAndCompletesAndNothingIsLeft) {
    Play(Type::Coin, 12'500);
    ASSERT_TRUE(RunUntil([] { return Pieces() == 50; }));
    Play(Type::Diamond, 0);
    EXPECT_EQ(completions, 1);
    Run(0.3);
    Play(Type::Custom, 1);
    ASSERT_TRUE(RunUntil([this] { return flyer->countTip->countTipGO->GetObject().IsActive(); }));
    EXPECT_EQ(flyer->countTip->countTipText->GetText(), "+12.5K");
    Run(2);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Pieces(), 0);
}

TEST_F(FlyingGoodsTest, PlaysThatOverlapCompleteOnceAndOneWithoutATargetNever) {
    flyer->Play(CollectionInfoManager::coinTemplate, nullptr, Type::Coin, 0, [this] { ++completions; });
    Play(Type::Coin, 1000);
    Play(Type::Coin, 1000);
    Run(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(FlyingGoodsTest, EveryBurstScattersItsOwnWay) {
    const Ref<CollectionAnimationPresenter> other = Content::AddCollectionAnimation(Object::Create("Other"));
    Play(Type::Diamond, 5);
    other->Play(CollectionInfoManager::coinTemplate, Park().PlayerObject(), Type::Diamond, 5, {}, false);
    Run(0.6);
    std::set<std::pair<float, float>> landings;
    for (const CollectionPiece* piece : Service<World>().FindAll<CollectionPiece>())
        landings.emplace(piece->GetObject().Position().x, piece->GetObject().Position().z);
    EXPECT_EQ(landings.size(), 10U);
}

TEST_F(FlyingGoodsTest, EveryPayerThrowsItsCoinsItsOwnWay) {
    std::vector<Timer> paying;
    for (const char* payer : {"One", "Two"})
        paying.push_back(Object::Create(payer).Add<CostAnimatorPresenter>().StartPlay({4, 0, 4}));
    Run(0.05);
    std::set<std::pair<float, float>> turns;
    for (const CollectionPiece* coin : Service<World>().FindAll<CollectionPiece>())
        turns.emplace(coin->GetObject().LocalEuler().y, coin->GetObject().LocalEuler().z);
    EXPECT_EQ(turns.size(), 2U);
    for (const Timer& each : paying)
        each.Cancel();
}

// Coins and diamonds flew to the HUD as pictures a little larger than their models had been drawn, and arrived the size
// of the counter's icon: nothing was seen to go into it. The picture takes over at the size the model is drawn, and
// shrinks on the way to well under the size of the icon.
TEST_F(FlyingGoodsTest, APieceFlyingToTheHudShrinksIntoItsCounter) {
    const Camera& camera = *Camera::Main();
    Object& canvas = CollectionInfoManager::Instance().FlightCanvas();
    for (const Type type : {Type::Coin, Type::Exp}) {
        flyer->PlayToHud(type, 100);
        float modelWidth = 0;
        ASSERT_TRUE(RunUntil([&] {
            for (const CollectionPiece* piece : Service<World>().FindAll<CollectionPiece>()) {
                if (const auto drawn = Content::ModelsDrawnOnScreen(camera, piece->GetObject());
                    drawn && piece->GetObject().IsActive())
                    modelWidth = drawn->Size().x;
            }
            return !canvas.Children().empty();
        }));
        const float leaving = Widget::Of(*canvas.Children().front()).ScreenRect().Size().x;
        Run(flyer->flySpeed * 0.9);
        ASSERT_FALSE(canvas.Children().empty());
        const float arriving = Widget::Of(*canvas.Children().front()).ScreenRect().Size().x;
        const float icon =
            Widget::Of(*CollectionInfoManager::Instance().TargetFor(type)->Parent()).ScreenRect().Size().x;
        // Its model is measured by the box round it, a little wider than the coin's face.
        EXPECT_GT(leaving, 0.6f * modelWidth) << "it takes over from its model at about its size";
        EXPECT_LT(leaving, 1.1f * modelWidth) << "it takes over from its model at about its size";
        EXPECT_LT(arriving, 0.6f * leaving);
        EXPECT_LT(arriving, 0.5f * icon);
        RunUntil([&] { return canvas.Children().empty(); });
    }
}

// A coin on its way to the HUD passes over what the player reads, a price tag here as large as the screen: it thins out
// while it is over one, so that the number reads through, and shows in full where it is not.
TEST_F(FlyingGoodsTest, APieceFlyingToTheHudThinsOutOverAPriceTag) {
    const Camera& camera = *Camera::Main();
    Object& tag = Object::Create("Tag")
                      .SetPosition(camera.GetObject().Position() + camera.GetObject().Rotation() * kForward * 40.0f)
                      .SetRotation(camera.GetObject().Rotation());
    Content::Element().Size(4000, 4000).BuildOn(tag);
    tag.Add<WorldCanvas>();
    tag.Add<Content::Sight>().weight = Content::Sight::kPriceWeight;
    const auto alphaInFlight = [this] {
        flyer->PlayToHud(Type::Coin, 100);
        Object& canvas = CollectionInfoManager::Instance().FlightCanvas();
        EXPECT_TRUE(RunUntil([&] { return !canvas.Children().empty(); }));
        Run(flyer->flySpeed / 2);
        return canvas.Children().empty() ? -1.0f : canvas.Children().front()->Require<ImageView>().color.a;
    };
    EXPECT_LT(alphaInFlight(), 0.5f);
    tag.SetActive(false);
    RunUntil([] { return CollectionInfoManager::Instance().FlightCanvas().Children().empty(); });
    EXPECT_EQ(alphaInFlight(), 1);
}

// After a level-up's claim, and as she collected at the bank, the pieces that burst from the avatar hovered over her
// body and crossed it on their way to the HUD. They burst from so high over her hat that no piece, as a model in the
// park or as a picture on its way, is drawn over her, however far towards the camera it hops; and the models pass
// behind her and whoever stands about her, should one still come her way.
TEST_F(FlyingGoodsTest, PiecesThatBurstFromTheAvatarKeepClearOfHerAndPassBehindHer) {
    const Camera& camera = *Camera::Main();
    Object& avatar = *Park().PlayerObject();
    avatar.Child("ExpAnimator/CollectionAnimation")
        .Require<CollectionAnimationPresenter>()
        .PlayToHud(Type::Diamond, kMostPieces);
    Object& flights = CollectionInfoManager::Instance().FlightCanvas();
    int models = 0;
    int pictures = 0;
    ASSERT_TRUE(RunUntil([] { return Pieces() > 0; }));
    RunUntil([&] {
        for (const CollectionPiece* piece : Service<World>().FindAll<CollectionPiece>()) {
            const Object& model = piece->GetObject();
            const auto drawn = Content::ModelsDrawnOnScreen(camera, model);
            if (!drawn || !model.IsActive())
                continue;
            ++models;
            const auto* renderer = model.Get<MeshRenderer>();
            EXPECT_TRUE(renderer && renderer->liesUnderFigures);
            EXPECT_FALSE(Content::HidesAvatarFromAbove(camera, *drawn)) << "a model over her";
        }
        for (Object* picture : flights.Children()) {
            ++pictures;
            EXPECT_FALSE(Content::HidesAvatarFromAbove(camera, Widget::Of(*picture).ScreenRect())) << "a picture";
        }
        return Pieces() == 0 && flights.Children().empty();
    });
    EXPECT_GT(models, 0);
    EXPECT_GT(pictures, 0);
}

TEST_F(FlyingGoodsTest, PiecesOutliveTheirSource) {
    Play(Type::Diamond, 3);
    Run(0.2);
    flyer->GetObject().Destroy();
    Run(2);
    EXPECT_EQ(Pieces(), 0);
}

TEST_F(FlyingGoodsTest, CoinsThrownAtABoardAreUsedAgain) {
    const Timer paying = Park().PlayerPresenter().PlayCostAnimation({3, 3, 0});
    Run(10);
    paying.Cancel();
    Run(1);
    const std::size_t idle = Park().PlayerPresenter().costAnimatorPresenter->GetObject().Children().size();
    EXPECT_GT(idle, 0);
    EXPECT_LE(idle, 22);
    EXPECT_LE(Pieces(), idle);
}

} // namespace
} // namespace TWGame
