#include "content/facilities/CardPlacement.h"
#include "content/ui/layouts/Hud.h"
#include "content/world/PriceTagMotion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "hud/main/UIPanelPresenter.h"
#include "support/NestTest.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

using namespace TWGame;

namespace {

using PriceTagTest = NestTest;
using Content::PriceTagMotion;

std::vector<const PriceTagMotion*> TagsOnOffer() {
    std::vector<const PriceTagMotion*> tags;
    for (const PriceTagMotion* tag : Engine::Service<Engine::World>().FindAll<PriceTagMotion>()) {
        if (tag->OnScreen(*Camera::Main()))
            tags.push_back(tag);
    }
    return tags;
}

// A board by an edge of the screen would have its tag under a corner button or a counter of the HUD, or where the
// newcomers' "+count" pops up beside the visitors' counter: the tag slides clear, with the room kept round the HUD,
// no farther than it must, and back over its board once the board has left the edge.
TEST_F(PriceTagTest, NoTagOnTheScreenIsUnderTheHudNorTouchesIt) {
    EnterNest({{"triceratops"}});
    const Rect screen{Vec2(0), Engine::Service<Engine::Screen>().Size()};
    const float pixels = Engine::ScreenCanvas::PixelsPerUnit();
    const std::vector<const PriceTagMotion*> tags = TagsOnOffer();
    ASSERT_GE(tags.size(), 3U);
    // Where it pops up, as it has just faded away.
    UIPanelPresenter& hud = *Engine::Service<Engine::World>().FindAll<UIPanelPresenter>().front();
    hud.touristIncremental->SetText("+12");
    hud.touristIncremental->SetAlpha(0);
    for (const std::string_view part :
         {"DinoMapButton", "Map", "Visitors/Counter", "Visitors/Newcomers", "TopBar/Level"}) {
        SCOPED_TRACE(part);
        const Rect covering = HudPart(part);
        // The first board that the camera brings under that part. One whose own pad it brings under a button in a
        // bottom corner shows no tag, which would read as the button's label.
        const PriceTagMotion* covered = nullptr;
        bool isHidden = false;
        for (const PriceTagMotion* tag : tags) {
            // Where it rests over its board, neither slid nor leaning.
            const auto resting = [&] {
                const Rect shown = Content::RestingOnScreen(*Camera::Main(), tag->Canvas()).value_or(Rect{});
                return Rect{shown.min - tag->Slid() * pixels, shown.max - tag->Slid() * pixels};
            };
            // Once more, now that it is known how far the middle of the tag is from that point.
            const Vec3 board = tag->GetObject().Position();
            ShowAt(board, covering.Center());
            ShowAt(board, covering.Center() * 2.0f - resting().Center());
            Run(0.7);
            if (!tag->OnScreen(*Camera::Main())) {
                isHidden = true;
                continue;
            }
            if (!resting().Intersection(covering).IsEmpty()) {
                covered = tag;
                break;
            }
        }
        if (covered || !isHidden || (part != "Map" && part != "DinoMapButton")) {
            ASSERT_TRUE(covered) << "no board comes under it";
            EXPECT_GT(glm::length(covered->Slid()), 0.0f);
            EXPECT_LT(glm::length(covered->Slid()), 240.0f) << "it keeps by its board";
        }
        // Whether it slid or hid, every tag that shows keeps clear of the whole HUD.
        for (const PriceTagMotion* each : TagsOnOffer()) {
            const std::optional<Rect> rect = each->OnScreen(*Camera::Main());
            if (!rect || rect->Intersection(screen).IsEmpty())
                continue;
            for (const Rect& hud : Content::HudRects()) {
                const Rect room = hud.Expanded(Content::kClearOfHud * pixels - 1);
                EXPECT_TRUE(rect->Intersection(room).IsEmpty()) << each->GetObject().Path();
            }
        }
    }

    const PriceTagMotion& tag = *tags.front();
    ShowAt(tag.GetObject().Position(), screen.Center());
    Run(0.7);
    EXPECT_EQ(tag.Slid(), Vec2(0)) << "back over its board";
}

// A tag slid out of the HUD's way holds its place while the camera stands still, though it bobs: placed from where it
// bobbed to, it slid a little otherwise at each frame, and one with two ways out that cost much the same glided across
// the counters from one to the other. Placed from all that it covers as it bobs, it bobs clear of the HUD.
TEST_F(PriceTagTest, ASlidTagHoldsItsPlaceWhileTheCameraStandsStill) {
    EnterNest({{"triceratops"}});
    const float pixels = Engine::ScreenCanvas::PixelsPerUnit();
    const PriceTagMotion& tag = *TagsOnOffer().front();
    const Vec3 board = tag.GetObject().Position();
    for (const std::string_view part : {"Visitors/Counter", "Visitors/Newcomers", "TopBar/Level"}) {
        SCOPED_TRACE(part);
        ShowAt(board, HudPart(part).Center());
        Run(0.7);
        ASSERT_TRUE(tag.OnScreen(*Camera::Main()));
        const Vec2 slid = tag.Slid();
        ASSERT_GT(glm::length(slid), 0.0f) << "it slid out of the HUD's way";
        // Over a whole bob, there and back.
        float farthest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            farthest = std::max(farthest, glm::distance(tag.Slid(), slid));
            const Rect rect = *tag.OnScreen(*Camera::Main());
            for (const Rect& hud : Content::HudRects())
                EXPECT_TRUE(rect.Intersection(hud.Expanded(Content::kClearOfHud * pixels - 1)).IsEmpty()) << frame;
        }
        EXPECT_LT(farthest, 0.01f) << "it slid again";
    }
}

// The play mark of an offer's tab stands out over the tab's corner: the tags keep clear of it with its tab.
TEST_F(PriceTagTest, WhatStandsOutOfATabOfTheHudIsKeptClearWithIt) {
    EnterNest({{"triceratops"}});
    const Rect screen{Vec2(0), Engine::Service<Engine::Screen>().Size()};
    const Rect mark = HudPart("DoubleNPC/PlayMark").Intersection(screen);
    ASSERT_FALSE(mark.IsEmpty());
    ASSERT_FALSE(HudPart("DoubleNPC").Intersection(mark) == mark) << "it stands out of its tab";
    const std::vector<Rect> hud = Content::HudRects();
    EXPECT_TRUE(std::ranges::any_of(hud, [&](const Rect& each) { return each.Intersection(mark) == mark; }));
}

// A board by the screen's edge would have its tag cut there: the tag slides wholly onto the screen, near its board. A
// board that is off the screen leaves its tag there.
TEST_F(PriceTagTest, NoTagIsCutByTheEdgeOfTheScreen) {
    EnterNest({{"triceratops"}});
    const Rect screen{Vec2(0), Engine::Service<Engine::Screen>().Size()};
    const PriceTagMotion& tag = *TagsOnOffer().front();
    const Vec3 board = tag.GetObject().Position();
    const float middle = screen.Center().y;
    for (const Vec2& at : {Vec2(screen.max.x - 4, middle), Vec2(screen.min.x + 4, middle)}) {
        SCOPED_TRACE(at.x);
        ShowAt(board, at);
        Run(0.7);
        const Rect shown = *tag.OnScreen(*Camera::Main());
        EXPECT_EQ(shown.Intersection(screen), shown) << "wholly on the screen";
        EXPECT_GT(glm::length(tag.Slid()), 0.0f);
        EXPECT_LT(glm::length(tag.Slid()), 240.0f) << "it keeps by its board";
    }
    ShowAt(board, Vec2(screen.max.x + screen.Size().x, middle));
    Run(0.7);
    EXPECT_EQ(tag.Slid(), Vec2(0)) << "off the screen with its board";
}

} // namespace
