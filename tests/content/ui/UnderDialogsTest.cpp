// While a dialog is up, nothing over the park lies half under it or peeks out beside its ribbon.
#include "content/facilities/UnderDialogs.h"

#include "app/NotificationCenter.h"
#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "content/facilities/Billboards.h"
#include "content/facilities/CardPlacement.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/Element.h"
#include "content/ui/layouts/Hud.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "support/NestTest.h"
#include "support/UiChecks.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "visitors/wharves/WharfDialog.h"

using namespace TWGame;

namespace {

using UnderDialogsTest = NestTest;

constexpr float kDepth = 40; // from the camera, about where the park's tags hang

/// A tag over the park, drawn with its middle at that point of the screen (pixels).
Engine::WorldCanvas& TagAt(Vec2 pixels) {
    const Camera& camera = *Camera::Main();
    const Ray ray = camera.ScreenToRay(pixels);
    Object& tag = Object::Create("Tag").SetPosition(ray.origin + ray.direction * kDepth);
    tag.SetRotation(camera.GetObject().Rotation());
    Content::Element().Size(150, 64).BuildOn(tag);
    return tag.Add<Engine::WorldCanvas>();
}

/// How much of the HUD's button shows: its plate, and the whole of it with its picture, text and badge.
struct ButtonSeen {
    float plate = 1;
    float whole = 1;
};

ButtonSeen SeenOf(const Object& button) {
    ButtonSeen seen;
    if (const auto* plate = button.Get<Engine::ImageView>())
        seen.plate = plate->color.a;
    if (const auto* group = button.Get<CanvasGroup>())
        seen.whole = group->alpha;
    return seen;
}

/// What shows through the button, while it still reads as one that can be pressed: a button thinned out whole, as a
/// disabled one is, was taken for one.
void ExpectSeenThrough(const Object& button) {
    const ButtonSeen seen = SeenOf(button);
    EXPECT_LT(seen.plate, 0.5f) << "what is under its plate shows through";
    EXPECT_GT(seen.plate, 0.2f) << "and the plate is still seen";
    EXPECT_EQ(seen.whole, 1) << "its picture, text and badge stay solid";
}

void ExpectSolid(const Object& button) {
    const ButtonSeen seen = SeenOf(button);
    EXPECT_EQ(seen.plate, 1);
    EXPECT_EQ(seen.whole, 1);
}

TEST_F(UnderDialogsTest, TagsBesideTheRibbonFadeWhileTheDialogIsUpAndThoseClearOfItStay) {
    EnterNest();
    Run(1);
    auto& nest = ViewPart("Ground_2_0", "Surface/Level2/nest_1").Require<NestPresenter>();
    nest.PlayerEnterManagerTrigger();
    DinoNestedDialog& dialog = Dialogs().GetDinoNestedDialog();
    Run(0.5);
    ASSERT_TRUE(dialog.IsShowing());

    const Rect ribbon = Widget::Of(*Ref(dialog.bgImageRect->FindDescendant("Ribbon"))).ScreenRect();
    const float unit = ScreenCanvas::PixelsPerUnit();
    // Like the two price tags that stood on either side of the ribbon, their feet hidden behind the panel.
    Engine::WorldCanvas& left = TagAt({ribbon.min.x - 60 * unit, ribbon.Center().y});
    Engine::WorldCanvas& right = TagAt({ribbon.max.x + 60 * unit, ribbon.min.y});
    Engine::WorldCanvas& clear = TagAt({ribbon.Center().x, ribbon.max.y + 200 * unit});
    Run(0.5);
    EXPECT_EQ(left.alpha, 0);
    EXPECT_EQ(right.alpha, 0);
    EXPECT_EQ(clear.alpha, 1);

    nest.PlayerExitManagerTrigger();
    ASSERT_TRUE(RunUntil([&] { return !dialog.canvas->IsActive(); }));
    Run(0.5);
    EXPECT_EQ(left.alpha, 1) << "back once the dialog has gone";
    EXPECT_EQ(right.alpha, 1);
}

// The wharf's dialog stands tall: its ribbon would cut across the banner's second line.
TEST_F(UnderDialogsTest, TheGuidesBannerFadesWhereADialogReachesItAndComesBackAsItCloses) {
    EnterPark([] {
        SaveGrounds({"Ground_1_0"});
        SaveBuildings({TicketGateManager::kFirstGateID});
    });
    Bus().PostNotification(Notification::GuideTipUpdated, "Buy more land\nbeyond the gate");
    Run(1);
    Object& banner = Ref(Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG))->Child("GuideBanner");
    const auto shown = [&banner] {
        const auto* group = banner.Get<CanvasGroup>();
        return group ? group->alpha : 1.0f;
    };
    ASSERT_EQ(shown(), 1);

    WharfDialog& dialog = Dialogs().GetWharfDialog();
    dialog.Initilaze("Constructions_0_matou0");
    dialog.Show();
    Run(0.5);
    const Rect plate = Widget::Of(banner.Child("GuideText")).ScreenRect();
    const Rect ribbon = Widget::Of(*Ref(dialog.bgImageRect->FindDescendant("Ribbon"))).ScreenRect();
    ASSERT_FALSE(ribbon.Expanded(Content::UnderDialogs::kClearance * ScreenCanvas::PixelsPerUnit())
                     .Intersection(plate)
                     .IsEmpty())
        << "the ribbon reaches up to the banner";
    EXPECT_EQ(shown(), 0);

    dialog.Dismiss();
    ASSERT_TRUE(RunUntil([&] { return !dialog.canvas->IsActive(); }));
    Run(0.5);
    EXPECT_EQ(shown(), 1);
}

// The orange tab at the right stood over the giant on the juice shop's roof, and hid all of it but an edge; the green
// one, which never leaves the screen, does as well, and its picture and play mark still stood over the ice-cream
// parlour's cones once its plate thinned there.
// Where the player is to walk shows through the plates of the HUD's buttons at the sides and in the corners, whose
// pictures stay solid; what the player knows a shop by has a tab step aside whole. Both come back once it has passed.
// The Map button over the burger diner's giant read as one turned off: a corner button stays solid over a giant.
TEST_F(UnderDialogsTest, TheHudsButtonsThinOutOverARoofGiantOrAPadOnOfferAndComeBackOnceItHasPassed) {
    EnterPark([] {
        SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_1_2"});
        SaveBuildings({"Constructions_1_damen1", "Constructions_ice_cream_1"});
    });
    Run(1);
    const auto* crown =
        Ref(ViewPart("Constructions_ice_cream_1", "BuildingContainer").FindDescendant("Crown"))->Get<MeshRenderer>();
    ASSERT_TRUE(crown);
    const Vec3 giant = crown->LocalBounds().Transformed(crown->GetObject().WorldMatrix()).Center();
    ASSERT_FALSE(Content::PadOnOffer::Shown().empty());
    const Vec3 pad = Content::PadOnOffer::Shown().front()->GetObject().Position();
    enum class Seen { Through, Solid, Aside };
    struct Case {
        const char* button;
        Vec3 under;
        Seen seen;
    };
    for (const Case& each :
         {Case{"DoubleNPC", giant, Seen::Aside}, Case{"Map", pad, Seen::Through}, Case{"Map", giant, Seen::Solid}}) {
        SCOPED_TRACE(each.button);
        Object& button = *Ref(Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Find(each.button));
        const Rect screen{Vec2(0), Service<Screen>().Size()};
        const Rect shown = Widget::Of(button).ScreenRect().Intersection(screen);
        ASSERT_FALSE(shown.IsEmpty());

        ShowAt(each.under, shown.Center());
        Run(0.5);
        if (each.seen == Seen::Through)
            ExpectSeenThrough(button);
        else if (each.seen == Seen::Solid)
            ExpectSolid(button);
        else
            EXPECT_EQ(SeenOf(button).whole, 0) << "its picture and badge go too";
        ShowAt(each.under, screen.Center());
        Run(0.5);
        ExpectSolid(button);
    }
}

// The burger stand's card lay under the tab at the right, which cut it ("25 per visito"), and another under the
// collection button. Where a card finds no place clear of them, their plates thin out over it; once it has gone they
// come back.
TEST_F(UnderDialogsTest, TheHudsButtonsThinOutOverACardThatHasNoOtherPlace) {
    EnterPark();
    Run(1);
    const Camera& camera = *Camera::Main();
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    // Too large to keep off them anywhere.
    Object& card = Object::Create("Card").SetPosition(camera.ScreenToWorld({screen.Center(), kDepth}));
    card.SetRotation(camera.GetObject().Rotation());
    Content::Element().Size(2400, 2400).BuildOn(card);
    card.Add<Engine::WorldCanvas>();
    card.Add<Content::CardPlacement>();
    Run(0.5);
    const Rect drawn = Content::DrawnOnScreen(camera, card).value();
    for (const char* name : {"DoubleNPC", "Map"}) {
        SCOPED_TRACE(name);
        Object& button = *Ref(Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Find(name));
        const Rect shown = Widget::Of(button).ScreenRect().Intersection(screen);
        ASSERT_FALSE(shown.Intersection(drawn).IsEmpty()) << "the card lies under it";
        ExpectSeenThrough(button);
    }
    card.Destroy();
    Run(0.5);
    for (const char* name : {"DoubleNPC", "Map"}) {
        SCOPED_TRACE(name);
        ExpectSolid(*Ref(Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Find(name)));
    }
}

// The protoceratops nest's bubble lay half under the visitors' tab at the right, which cut it. A bubble glides out
// from under the HUD onto the screen, rather than out of it, and keeps the room kept round the HUD.
TEST_F(UnderDialogsTest, ABubbleGlidesOutFromUnderATabOntoTheScreen) {
    EnterPark();
    Run(1);
    // Away from the avatar, whom a bubble keeps off too.
    Object& nest = Object::Create("Nest").SetPosition({-12, 3, 6});
    Object& bubble = Content::AddBobbingBubble(nest, "coins", Content::Element().Size(80, 80)).SetActive(true);
    Object& drawn = bubble.GetInChildren<Engine::WorldCanvas>()->GetObject();
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const Rect tab = Widget::Of(*Ref(Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Find("DoubleNPC")))
                         .ScreenRect()
                         .Intersection(screen);
    // Wholly on the screen, by its edge, under the tab.
    ShowAt(nest.Position(), tab.Center());
    Run(0.05);
    const Rect resting = Content::RestingOnScreen(*Camera::Main(), drawn).value();
    const Vec2 under{screen.max.x - resting.Size().x / 2 - 2, tab.Center().y};
    ShowAt(nest.Position(), tab.Center() + under - resting.Center());
    Run(0.05);
    const Rect rest = Content::RestingOnScreen(*Camera::Main(), drawn).value();
    ASSERT_FALSE(rest.Intersection(tab).IsEmpty());
    ASSERT_EQ(rest.Intersection(screen), rest);
    Run(1);
    const Rect now = Content::DrawnOnScreen(*Camera::Main(), drawn).value();
    const Rect room = tab.Expanded(Content::kClearOfHud * Engine::ScreenCanvas::PixelsPerUnit() - 1);
    EXPECT_TRUE(now.Intersection(room).IsEmpty()) << "clear of the tab";
    EXPECT_EQ(now.Intersection(screen), now) << "and on the screen";
}

// The gate's coin bubble lay on the Map button as it glided out from under it, and its coins went on rising where it
// had been. A bubble that comes under the HUD's buttons hides there at once, and its coins go aside with it.
TEST_F(UnderDialogsTest, ABubbleHidesUnderTheMapButtonAndItsCoinsGoAsideWithIt) {
    EnterPark();
    Run(1);
    Object& store = Object::Create("Store").SetPosition({-12, 3, 6});
    Object& bubble = Content::AddEarningsBubble(store).SetActive(true);
    Object& drawn = bubble.GetInChildren<Engine::WorldCanvas>()->GetObject();
    const Object& coins = *Ref(bubble.Find("Coins"));
    const CanvasGroup& fade = *Ref(drawn.Get<CanvasGroup>());
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const Rect map = Widget::Of(*Ref(Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Find("Map")))
                         .ScreenRect()
                         .Intersection(screen);
    // Resting under the button, a quarter of it past the screen's edge.
    ShowAt(store.Position(), map.Center());
    Run(0.05);
    const Rect first = Content::RestingOnScreen(*Camera::Main(), drawn).value();
    const Vec2 fromItsFoot = map.Center() - Vec2(first.Center().x, first.min.y);
    ShowAt(store.Position(), Vec2(map.Center().x, screen.min.y - first.Size().y / 4) + fromItsFoot);
    int under = 0;
    RunUntil(
        [&] {
            const auto now = Content::DrawnOnScreen(*Camera::Main(), drawn);
            if (now && !now->Intersection(map).IsEmpty()) {
                ++under;
                EXPECT_LT(fade.alpha, 0.5f) << "seen under the button";
            }
            return false;
        },
        1);
    EXPECT_GT(under, 0) << "it never came under the button";
    const Camera& camera = *Camera::Main();
    const Rect resting = Content::RestingOnScreen(camera, drawn).value();
    const Rect moved = Content::DrawnOnScreen(camera, drawn).value();
    ASSERT_TRUE(moved.Intersection(map).IsEmpty()) << "it has moved off the button";
    const Vec2 coinsMoved = Vec2(camera.WorldToScreen(coins.Position()) - camera.WorldToScreen(bubble.Position()));
    EXPECT_NEAR(glm::distance(coinsMoved, moved.Center() - resting.Center()), 0, 2) << "its coins went with it";
}

// The tab at the right stood over the ice-cream cart's doorstep while the guide pointed at it.
TEST_F(UnderDialogsTest, ATabThinsOutOverTheDoorstepThatTheGuidePointsAt) {
    EnterPark([] {
        SaveNest();
        Saved::Write(ArrowGuideManager::Keys::GUIDE_KEY,
                     std::vector<std::string>{"guide_1", "guide_2", "guide_3", "guide_4", "guide_5"});
    });
    Own("triceratops");
    Run(2.5);
    const Vec3 doorstep = ViewPart("Ground_2_0", "Surface/Level2/nest_1").Position();
    ASSERT_EQ(ArrowGuiderPresenter::Find()->Target(), doorstep);
    Object& tab = *Ref(Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Find("DoubleNPC"));
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    ShowAt(doorstep, Widget::Of(tab).ScreenRect().Intersection(screen).Center());
    Run(0.5);
    ExpectSeenThrough(tab); // where the player is sent
}

} // namespace
