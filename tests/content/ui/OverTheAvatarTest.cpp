// What pops up or floats over the park leaves the avatar in sight, in the park as it is built.
#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "content/facilities/CardPlacement.h"
#include "content/guide/GoalInFrame.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/Element.h"
#include "economy/collection/CountTip.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"
#include "playtest/career/Outings.h"
#include "support/NestTest.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <algorithm>
#include <vector>

using namespace TWGame;

namespace {

using OverTheAvatarTest = NestTest;

Rect AvatarOnScreen() {
    return Content::AvatarOnScreen(*Camera::Main()).value();
}

/// The price tags in the park, as drawn.
std::vector<Object*> Tags() {
    std::vector<Object*> tags;
    for (Content::Sight* sight : Service<World>().FindAll<Content::Sight>()) {
        Object& canvas = sight->GetObject();
        if (sight->weight >= Content::Sight::kPriceWeight && canvas.Get<WorldCanvas>() && canvas.Get<CanvasGroup>())
            tags.push_back(&canvas);
    }
    return tags;
}

TEST_F(OverTheAvatarTest, TheCoinsCollectedAtANestsDoorstepRiseClearOfTheAvatar) {
    EnterPark([] {
        SaveNest({{"triceratops"}});
        Table<NestModel::StorageModel> stores;
        stores[kNest] = {.StoredCoin = 480, .NestGroundCompleteCount = 2, .SettledDinoType = 1};
        Saved::Write(NestManager::Keys::NEST_SAVED_KEY, stores);
    });
    StandAt(Playtest::NestDoorstep(kNest));
    int shown = 0;
    ASSERT_TRUE(RunUntil([&] {
        for (const CountTip* tip : Service<World>().FindAll<CountTip>()) {
            Object& toast = tip->countTipGO->GetObject();
            if (!toast.IsActive() || tip->countTipGO->alpha < 0.5f)
                continue;
            ++shown;
            const Rect drawn = Content::DrawnOnScreen(*Camera::Main(), toast).value();
            EXPECT_TRUE(drawn.Intersection(AvatarOnScreen()).IsEmpty()) << toast.Path();
            for (const Content::SightOnScreen& tag : Content::SightsOnScreen(*Camera::Main(), true))
                EXPECT_TRUE(drawn.Intersection(tag.rect).IsEmpty()) << toast.Path();
        }
        return Store().StoredCoin == 0 && shown > 0 &&
               std::ranges::none_of(Service<World>().FindAll<CountTip>(),
                                    [](const CountTip* tip) { return tip->countTipGO->GetObject().IsActive(); });
    }));
}

// The "+6" of experience for what had been dug up rose onto the pad of the land beside it.
TEST_F(OverTheAvatarTest, WhatPopsUpOverThePadOfABoardOnOfferMovesOffIt) {
    EnterNest();
    ASSERT_FALSE(Content::PadOnOffer::Shown().empty());
    const Object& pad = Content::PadOnOffer::Shown().front()->GetObject();
    const Vec3 face = pad.Position() + kUp * Content::PadOnOffer::kTop;
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    ShowAt(face, screen.Center());
    const Camera& camera = *Camera::Main();
    const auto padOnScreen = [&] {
        for (const Rect& each : Content::PadsOnScreen(camera)) {
            if (each.Contains(Vec2(camera.WorldToScreen(face))))
                return each;
        }
        return Rect{};
    };
    ASSERT_FALSE(padOnScreen().IsEmpty());

    Object& count = Object::Create("Count").SetPosition(face).AddChild("Tip");
    count.SetRotation(camera.GetObject().Rotation());
    Content::Element().Size(150, 64).BuildOn(count);
    count.Add<Engine::WorldCanvas>();
    count.Add<Content::ClearOfAvatar>();
    Run(0.5);
    EXPECT_TRUE(Content::DrawnOnScreen(camera, count).value().Intersection(padOnScreen()).IsEmpty());
}

// The "+30" of a gate's takings rose under the coin tab at the side of the screen, which the HUD draws over it.
TEST_F(OverTheAvatarTest, WhatPopsUpKeepsClearOfTheTabsAndButtonsOfTheHud) {
    EnterNest();
    Run(1); // the tabs slide to where they stay
    const Camera& camera = *Camera::Main();
    Object* hud = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
    ASSERT_TRUE(hud);
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const float depth = camera.WorldToScreen(Playtest::NestDoorstep(kNest)).z;
    for (const char* button : {"DoubleNPC", "Map"}) {
        SCOPED_TRACE(button);
        Object* pressed = hud->Find(button);
        ASSERT_TRUE(pressed);
        const Rect drawn = Widget::Of(*pressed).ScreenRect().Intersection(screen);
        ASSERT_FALSE(drawn.IsEmpty()) << "on the screen";
        Object& count = Object::Create("Count").SetPosition(camera.ScreenToWorld({drawn.Center(), depth}));
        Object& tip = count.AddChild("Tip");
        tip.SetRotation(camera.GetObject().Rotation());
        Content::Element().Size(150, 64).BuildOn(tip);
        tip.Add<Engine::WorldCanvas>();
        tip.Add<Content::ClearOfAvatar>();
        Run(0.5);
        EXPECT_TRUE(Content::DrawnOnScreen(camera, tip).value().Intersection(drawn).IsEmpty());
        count.Destroy();
        Run(0.05);
    }
}

// Just north of a pad, short of where it pays, the avatar stands behind the board's tag. It holds its place, since a
// tag that moved off her as she came read as running away from her, and thins out over her.
TEST_F(OverTheAvatarTest, APriceTagHoldsItsPlaceAndThinsOutOverTheAvatarBehindIt) {
    EnterNest();
    const Camera& camera = *Camera::Main();
    int behind = 0;
    for (Object* tag : Tags()) {
        if (!tag->IsActive())
            continue;
        const Vec3 board = tag->Ancestor(2).Position();
        StandAt(board + kForward * 3.2f);
        Run(1);
        const Rect figure = Content::FigureFromAbove(camera).value();
        const auto resting = Content::RestingOnScreen(camera, *tag);
        if (!resting || resting->Intersection(figure).IsEmpty())
            continue;
        ++behind;
        SCOPED_TRACE(tag->Ancestor(2).Name());
        EXPECT_FALSE(Content::DrawnOnScreen(camera, *tag).value().Intersection(figure).IsEmpty());
        EXPECT_LT(tag->Get<CanvasGroup>()->alpha, 0.5f);
    }
    EXPECT_GT(behind, 0) << "no tag rests over the avatar behind it";
}

// The toast that sent the player to a new dinosaur's nest lay over the giant cone on the ice cream cart's roof. A
// toast leaves in sight, where it can, the giant that a shop is known by and the place that the guide points at, as
// it leaves the avatar.
TEST_F(OverTheAvatarTest, AToastLeavesAShopsGiantAndTheGuidesGoalInSight) {
    EnterPark([] {
        SaveNest();
        SaveGrounds({"Ground_1_1", "Ground_1_2"});
        SaveBuildings({"Constructions_1_damen1", "Constructions_ice_cream_1"});
        Saved::Write(ArrowGuideManager::Keys::GUIDE_KEY,
                     std::vector<std::string>{"guide_1", "guide_2", "guide_3", "guide_4", "guide_5"});
    });
    Own("triceratops");
    Run(2.5);
    const Camera& camera = *Camera::Main();
    WeakTipDialog& toast = Dialogs().GetWeakTipDialog();
    const auto showToast = [&] {
        toast.SetDescribe("collection_arrow_to_nest").Show();
        Run(0.3);
        return Widget::Of(*toast.bgImageRect).ScreenRect();
    };
    const auto awaitGone = [&] { ASSERT_TRUE(RunUntil([&] { return !toast.canvas->IsActive(); })); };
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    Object& view = Camera::Main()->GetObject();
    const Vec3 usual = view.LocalPosition();
    ShowAt({0, 3, -60}, screen.Center()); // over the sea, where nothing is in its way
    const Rect resting = showToast();
    awaitGone();
    view.SetLocalPosition(usual); // back behind the avatar, from where the camera is moved to show each

    const auto* crown =
        Ref(ViewPart("Constructions_ice_cream_1", "BuildingContainer").FindDescendant("Crown"))->Get<MeshRenderer>();
    ASSERT_TRUE(crown);
    const std::optional<Vec3> goal = ArrowGuiderPresenter::Find()->Target();
    ASSERT_TRUE(goal);
    const Vec3 giant = crown->LocalBounds().Transformed(crown->GetObject().WorldMatrix()).Center();
    const auto giantOnScreen = [&] { return Content::RoofGiantsOnScreen(camera).at(0); };
    const auto goalOnScreen = [&] { return Content::GuideGoalFrame(camera).value(); };
    struct Case {
        const char* what;
        Vec3 place;
        std::function<Rect()> onScreen;
    };
    for (const Case& each : {Case{"the giant", giant, giantOnScreen}, Case{"the goal", *goal, goalOnScreen}}) {
        SCOPED_TRACE(each.what);
        ShowAt(each.place, resting.Center());
        ASSERT_FALSE(resting.Intersection(each.onScreen()).IsEmpty()) << "where the toast rests";
        EXPECT_TRUE(showToast().Intersection(each.onScreen()).IsEmpty());
        awaitGone();
    }
}

} // namespace
