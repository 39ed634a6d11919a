// A new player follows the guide and then earns by the first shops for a few minutes. At every frame: no two price tags
// overlap, no coin bubble and no star toast covers a tag, and no building's card lies under the guide's banner.
#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "content/facilities/CardPlacement.h"
#include "content/island/GroundPlan.h"
#include "content/island/IslandPlan.h"
#include "dinos/nests/dialog/DinoNestedStarDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"
#include "playtest/Player.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/scene/ConstructionObjManager.h"

#include <set>

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kGlanceSeconds = 0.8;
constexpr double kEarningMinutes = 4;
constexpr float kLeast = 2; // pixels: what touches is not covered
constexpr int kFramesToGlide = 20;

bool Covers(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Size().x > kLeast && both.Size().y > kLeast;
}

bool Shows(Object& object) {
    if (!object.IsActive())
        return false;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* fade = at->Get<CanvasGroup>(); fade && fade->alpha < 0.5f)
            return false;
    }
    return true;
}

/// Counts the times that one thing covers another for longer than it takes to glide aside, and keeps a picture of
/// the first of each kind.
struct Overlaps {
    Player& player;
    std::map<std::string, int> times;
    std::map<std::string, int> running; ///< frames on end, up to this one
    std::set<std::string> seen;         ///< on this frame
    std::set<std::string> shot;

    void Count(const std::string& what) {
        if (!seen.insert(what).second)
            return;
        if (++running[what] != kFramesToGlide)
            return;
        ++times[what];
        if (shot.insert(what).second)
            player.Shot(what);
    }

    void Measure() {
        std::erase_if(running, [&](const auto& each) { return !seen.contains(each.first); });
        seen.clear();
        const Ref<Camera> camera = Camera::Main();
        Object* avatar = Object::FindWithTag(TWConstant::PLAYER_TAG);
        Object* hud = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
        if (!camera || !avatar || !hud)
            return;
        std::vector<Rect> tags;
        for (const Content::SightOnScreen& sight : Content::SightsOnScreen(*camera, true))
            tags.push_back(sight.rect);
        for (std::size_t one = 0; one < tags.size(); ++one) {
            for (std::size_t other = one + 1; other < tags.size(); ++other) {
                if (Covers(tags[one], tags[other]))
                    Count("two-tags-overlap");
            }
        }
        Object* park = avatar;
        while (park->Parent())
            park = park->Parent();
        for (WorldCanvas* canvas : park->GetAllInChildren<WorldCanvas>()) {
            // The bubbles over buildings and nests float; the marks of what can be dug stay where it lies.
            const Object* parent = canvas->GetObject().Parent();
            if (canvas->sortingOrder >= 0 || !parent || parent->Name() != "Float" || !Shows(canvas->GetObject()))
                continue;
            const auto bubble = Content::DrawnOnScreen(*camera, canvas->GetObject());
            if (bubble && std::ranges::any_of(tags, [&](const Rect& tag) { return Covers(*bubble, tag); }))
                Count("bubble-over-tag");
        }
        DinoNestedStarDialog& toast = Dialogs().GetDinoNestedStarDialog();
        if (toast.IsShowing() && toast.bgImageRect->LocalScale().x > 0.9f) {
            const Rect drawn = Widget::Of(*toast.bgImageRect).ScreenRect();
            if (std::ranges::any_of(tags, [&](const Rect& tag) { return Covers(drawn, tag); }))
                Count("toast-over-tag");
            else if (shot.insert("toast").second)
                player.Shot("toast");
        }
        Object* banner = hud->FindDescendant("GuideText");
        if (!banner || !Shows(*banner))
            return;
        const Rect plate = Widget::Of(*banner).ScreenRect();
        for (Content::CardPlacement* card : park->GetAllInChildren<Content::CardPlacement>()) {
            if (!Shows(card->GetObject()))
                continue;
            if (const auto drawn = Content::DrawnOnScreen(*camera, card->GetObject()); drawn && Covers(*drawn, plate))
                Count("card-under-banner");
            else if (shot.insert("card").second)
                player.Shot("card");
        }
    }
};

std::optional<Vec3> ArrowTarget() {
    return Ref(ArrowGuiderPresenter::Find())->Target();
}

void AnswerTheScreen(Player& player) {
    for (const char* button : {"Egg", "Settle", "Close"}) {
        if (player.CanPress(button))
            return player.Press(button);
    }
}

void FollowArrowThrough(Player& player, std::string_view step) {
    const auto isDone = [step] { return Park().arrowGuideManager->IsShowed(step); };
    player.WaitUntil(fmt::format("the arrow of {}", step), [] { return ArrowTarget().has_value(); }, 3);
    do {
        player.Wait(kGlanceSeconds);
        AnswerTheScreen(player);
    } while (!Park().characterManager->IsTouchActive());
    player.WalkTo(ArrowTarget().value(), 1, isDone);
    while (!player.Await(isDone, kGlanceSeconds))
        AnswerTheScreen(player);
}

} // namespace

void PlayOverlays(Player& player) {
    Overlaps overlaps{player};
    player.runFrame = [&overlaps](const std::function<void()>& frame) {
        frame();
        overlaps.Measure();
    };
    player.onInterruption = [&player] { AnswerTheScreen(player); };
    player.Launch();
    for (const std::string_view step : ArrowGuideManager::GUIDE_ORDER) {
        if (step == ArrowGuideManager::GUIDE_3) {
            // Where the player reads the card of the gate that was just bought, under the guide's banner.
            const Vec3 gate = Park()
                                  .constructionManager->ObjManager
                                  ->ConstructionItemPresenterForConstructionID(TicketGateManager::kFirstGateID)
                                  ->GetObject()
                                  .Position();
            for (const Vec3& near : {Vec3(1.5f, 0, -5), Vec3(3, 0, -4), Vec3(-1.5f, 0, -5)}) {
                player.WalkTo(gate + near, 0.8f);
                player.Wait(1);
            }
        }
        FollowArrowThrough(player, step);
    }
    player.Idle(kEarningMinutes * 60 / 2);
    // The first nest's stars rise as its board is paid.
    const auto& grounds = Service<Content::Island::IslandPlan>().Grounds();
    const auto nest =
        std::ranges::find_if(grounds, [](const auto& ground) { return ground.nest && ground.nest->entrance; });
    if (nest != grounds.end()) {
        DinoNestedStarDialog& toast = Dialogs().GetDinoNestedStarDialog();
        player.WalkTo(nest->Origin() + nest->nest->upgradeBoard, 0.5f, [&] { return toast.IsShowing(); });
        player.Await([&] { return toast.IsShowing(); }, 10);
        player.Wait(1.5);
    }
    player.Idle(kEarningMinutes * 60 / 2);
    for (const auto& [what, count] : overlaps.times)
        player.notes[what] = count;
    player.Expect(overlaps.times.empty(), "nothing to cover a price tag or to lie under the guide's banner");
}

} // namespace Playtest
