// A new player follows the guide, and then, for --minutes M, buys what it can afford up to level 5, as in the first
// minutes of a game. At every frame: no two price tags overlap, no tag, nor its tail, covers another board's pad on
// offer, a doorstep, a shop's roof giant or what can be dug, nor lays its tail over another tag, nor leans far from its
// own pad, no coin bubble, star toast, "+count" or visitor's ring covers a tag, nor a toast or "+count" a pad on offer,
// nor a bubble a doorstep, nor a "+count" or a card another building's doorstep, the guide's pointer sits on no tag but
// its goal's, nor under the HUD, nor off the screen, nor over the avatar, no tag lies under the HUD nor over the place
// that the guide points at, but its own, no bubble lies over the guide's chevrons or its pointer, no building's card
// lies under the guide's banner, over the avatar, a shop's roof giant or a drone bringing a dinosaur, nor lays its tail
// over the avatar, a tag or a pad on offer, nor stands away from its building with its tail pointing at nothing, and
// none is cut by the screen's edge, no tab at the side of the screen stands unthinned over a roof giant, nor a tab or a
// button in a bottom corner over a card, nor does a dialog cut across the banner, nor the banner across a counter of
// the HUD. Nor is a "+count" drawn over the avatar, or under a tab at the side of the screen, nor a price tag or a
// bubble that has not thinned out to let it show through, not even over her hat, nor a face over a visitor's head; no
// bubble is cut by the HUD, and no bubble or tag comes within the room kept round it; no visitor, dinosaur or pterosaur
// is drawn over a card or a tag. Nor does a "+count" stand over a building's card, nor the toast over a card or a tag
// while no dialog is up, nor the star toast over a dialog, nor the newcomers' "+count" beside the visitors' counter
// over either, nor an unthinned coin flying to the HUD, nor over the avatar, nor a visitor's unthinned ring over her;
// no tag, wherever it stands, lifted or hemmed in, is nearer another board's pad than its own, and the buttons in the
// bottom corners thin out over a pad on offer. Nor is a bubble drawn over the avatar's figure at all, thinned out or
// not, nor a tag or its tail unless thinned out, but one lifted over her head, nor what bursts or rises in the park,
// nearer the eye than she is, as a visitor's coins in the gate's lane. Nor does a tag move while the camera, the other
// tags and the HUD stand still. No bubble is seen under the HUD even as it glides by, and no side tab that shows, its
// badge too, over a roof giant, though its plate has thinned. No coin flying to the HUD is seen over a card, not even
// thinned, nor any piece over the level gauge's amounts, and the banner lies over no card even for a frame as it pops.
// Nor does the screen's edge cut a price tag, its tail or a bubble, nor do two tags come so near that the shadow under
// one falls on the other.
#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "content/facilities/CardPlacement.h"
#include "content/facilities/UnderDialogs.h"
#include "content/guide/GoalInFrame.h"
#include "content/guide/GuideArrow.h"
#include "content/island/GroundPlan.h"
#include "content/island/IslandPlan.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/layouts/Hud.h"
#include "content/world/BuildingTemplates.h"
#include "content/world/PriceTagMotion.h"
#include "dinos/nests/DronePresenter.h"
#include "dinos/nests/dialog/DinoNestedStarDialog.h"
#include "economy/collection/CollectionInfoManager.h"
#include "economy/collection/CountTip.h"
#include "economy/facilities/BusinessConsPresenter.h"
#include "economy/gates/GateDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"
#include "engine/render/Visuals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "hud/main/HidableButtonPresenter.h"
#include "hud/main/UIPanelPresenter.h"
#include "playtest/Player.h"
#include "playtest/career/Chores.h"
#include "playtest/career/Coins.h"
#include "playtest/career/Outings.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "visitors/npc/NPCUIPresenter.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/scene/ConstructionObjManager.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kGlanceSeconds = 0.8;
constexpr int kLastLevel = 5;
constexpr double kFrameSeconds = 0.05;
constexpr float kLeast = 2;           // pixels: what touches is not covered
constexpr int kFramesToGlide = 8;     // 0.4 s
constexpr int kFramesToHide = 2;      // 0.1 s: what must go at once is seen no longer
constexpr int kFramesToLean = 16;     // 0.8 s: what it takes the camera to lean the guide's goal clear of the HUD
constexpr float kOwnTag = 2.5f;       // how near the guide's goal a price board is when the goal is its own
constexpr float kGoalInside = 60;     // pixels from the screen's edges
constexpr float kRoomToMove = 40;     // pixels round a tag, clear of the edges and the HUD
constexpr float kFarFromPad = 0.1f;   // of the screen's width, past where it rests: three quarters of a tag's width
constexpr float kCutGive = 4;         // pixels of a tag's rounded rim that the screen's edge may shave off
constexpr float kTagShadow = 6;       // canvas units that the soft shadow under a tag is seen to reach round it
constexpr float kFadedOut = 0.01f;    // of a text's opacity: what no eye tells from nothing
constexpr float kTailReach = 0.6f;    // of a card's height: how far from its foot's place its tail reaches
constexpr float kTailAskew = 35;      // degrees off the way to where a card rests: its tail points elsewhere
constexpr float kFaint = 0.08f;       // of a card's opacity: what is first seen of it
constexpr float kGhostly = 0.6f;      // of a card's opacity: below it, the card is seen as a ghost of itself
constexpr float kGhostStep = 6;       // pixels a frame, of a card that glides
constexpr float kAvatarMiddle = 1.5f; // up from her feet
constexpr float kAvatarDepth = 0.4f;  // from her middle to her front, as the camera sees her

/// How opaque a world canvas is drawn, with the groups that it lies in.
float Opacity(Object& canvas) {
    float opacity = canvas.Get<WorldCanvas>() ? canvas.Get<WorldCanvas>()->alpha : 1;
    for (const Object* at = &canvas; at; at = at->Parent()) {
        if (const auto* fade = at->Get<CanvasGroup>())
            opacity *= fade->alpha;
    }
    return opacity;
}

bool Covers(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Size().x > kLeast && both.Size().y > kLeast;
}

/// The doorstep mat of what `object` is drawn for, if that has one: the first found going up from it.
const Object* OwnDoorstep(const Object& object) {
    for (const Object* up = object.Parent(); up; up = up->Parent()) {
        for (const Object* child : up->Children()) {
            if (child->Get<Content::DoorstepMat>())
                return child;
        }
    }
    return nullptr;
}

bool Shows(Object& object) {
    if (!object.IsActive())
        return false;
    // A sign over the park that has faded away under a dialog hides nothing.
    if (const auto* canvas = object.Get<WorldCanvas>(); canvas && canvas->alpha < 0.5f)
        return false;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* fade = at->Get<CanvasGroup>(); fade && fade->alpha < 0.5f)
            return false;
    }
    return true;
}

/// The canvases of the price tags that found no place by their pads clear of the others and the roof giants, as they
/// were placed on this frame: each stands whole where it covers least, and is held to no more than the rest of the tags
/// are where they overlap one another.
std::set<const Object*>& CrowdedTags() {
    static std::set<const Object*> crowded;
    return crowded;
}

/// Whether a price tag's canvas shows, and was placed by its pad.
bool StandsByItsPad(Object& canvas) {
    return Shows(canvas) && !CrowdedTags().contains(&canvas);
}

/// Whether something of the world may be drawn over a world canvas: one drawn among the meshes, or a mark on the ground
/// that the figures stand over. A card or a price tag is neither: nothing that walks or flies by hides it.
bool WorldMayCover(const Object& canvas) {
    const auto* drawn = canvas.Get<WorldCanvas>();
    return drawn && (!drawn->alwaysOnTop || drawn->liesUnderFigures);
}

/// Where the figures that walk and fly in the park are drawn on the screen, the visitors, the dinosaurs and the
/// pterosaur: all that stand over the marks on the ground but the avatar, whom the signs thin out over.
std::vector<Rect> FiguresOnScreen(const Camera& camera, Object& park, const Object& avatar) {
    std::vector<Rect> figures;
    for (const MeshRenderer* renderer : park.GetAllInChildren<MeshRenderer>()) {
        const Object& figure = renderer->GetObject();
        if (!renderer->standsOverMarks || !figure.IsActive() || figure.IsWithin(avatar))
            continue;
        if (const auto drawn = Content::ModelsDrawnOnScreen(camera, figure))
            figures.push_back(*drawn);
    }
    return figures;
}

/// Whether a sign drawn at `drawn` lies within the room kept round the HUD's counters, tabs and buttons, short of
/// being under one of them.
bool ByTheHud(const Rect& drawn, std::span<const Rect> hud) {
    const float room = Content::kClearOfHud * ScreenCanvas::PixelsPerUnit() - kLeast;
    return std::ranges::any_of(hud, [&](const Rect& each) { return Covers(drawn, each.Expanded(room)); });
}

/// Whether a tab at the side of the screen, or a button in a bottom corner, stands over what lies under it without
/// letting it show through.
bool HidesUnder(Object& button) {
    return Shows(button) && !Content::UnderDialogs::IsThinned(button);
}

std::optional<Vec3> ArrowTarget() {
    return Ref(ArrowGuiderPresenter::Find())->Target();
}

/// Whether the guide's pointer sits on a price tag that is not its goal's, as if it pointed at that one.
bool PointerOnAnotherTag(const Camera& camera, Object& park) {
    const auto room = Content::GuidePointerRoom(camera);
    const auto target = ArrowTarget();
    // Where its goal is off the screen, or at its edge, the pointer is seen as pointing out there.
    const Rect inside = Rect{Vec2(0), Service<Screen>().Size()}.Expanded(-kGoalInside);
    if (!room || !target || !inside.Contains(Vec2(camera.WorldToScreen(*target))))
        return false;
    Rect pointer{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : *room) {
        const Vec2 point(camera.WorldToScreen(corner));
        pointer = {glm::min(pointer.min, point), glm::max(pointer.max, point)};
    }
    for (Content::Sight* sight : park.GetAllInChildren<Content::Sight>()) {
        Object& canvas = sight->GetObject();
        if (sight->weight < Content::Sight::kPriceWeight || !canvas.Get<WorldCanvas>() || !canvas.Parent() ||
            !canvas.Parent()->Parent() || glm::length(Flat(canvas.Ancestor(2).Position() - *target)) < kOwnTag)
            continue;
        if (const auto tag = sight->OnScreen(camera); tag && Covers(pointer, *tag))
            return true;
    }
    return false;
}

/// Whether a price tag drawn at `tag`, of `board`, covers the place that the guide points at, where that is not its own
/// board's: what the player is sent to, such as a mound to dig, is hidden under another's price or lock. Its middle or
/// its ring: the "830" by the burger stand stood over the ring's side, and over the find that it rang.
bool OverTheGoal(const Camera& camera, const Rect& tag, const Object& board) {
    const auto target = ArrowTarget();
    if (!target || glm::length(Flat(board.Position() - *target)) < kOwnTag)
        return false;
    const Vec3 goal = camera.WorldToScreen(*target);
    if (goal.z <= camera.nearPlane)
        return false;
    Rect ring = Rect::FromCenter(Vec2(goal), Vec2(0));
    for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
        const Vec3 rim = camera.WorldToScreen(*target + way * Content::kGuideRingRadius);
        ring = {glm::min(ring.min, Vec2(rim)), glm::max(ring.max, Vec2(rim))};
    }
    return tag.Expanded(-kLeast).Contains(Vec2(goal)) || Covers(tag, ring);
}

/// The screen's rectangle round the guide's pointer, where it shows one.
std::optional<Rect> PointerOnScreen(const Camera& camera) {
    const auto room = Content::GuidePointerRoom(camera);
    if (!room)
        return std::nullopt;
    Rect pointer{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : *room) {
        const Vec2 point(camera.WorldToScreen(corner));
        pointer = {glm::min(pointer.min, point), glm::max(pointer.max, point)};
    }
    return pointer;
}

/// Whether the guide's pointer lies under the tag of the very board that it points at: the tags are drawn over the
/// world, and it was half hidden there. A tag drawn before the pointer lies under it.
bool PointerUnderItsTag(const Camera& camera, Object& park) {
    const auto pointer = PointerOnScreen(camera);
    const auto target = ArrowTarget();
    if (!pointer || !target)
        return false;
    // In the order that the camera draws them, looked up only for a tag that covers it.
    const auto drawnOver = [&camera](const Object& canvas) {
        const Drawable* look = Content::GuidePointerLook();
        if (!look || !look->alwaysOnTop || look->liesUnderFigures)
            return true;
        const View view{.worldToClip = camera.ProjectionMatrix(Service<Screen>().Aspect()) * camera.ViewMatrix(),
                        .eye = camera.GetObject().Position()};
        const std::vector<Drawable*> drawn =
            Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery).drawables;
        const auto place = [&](const Drawable* drawable) { return std::ranges::find(drawn, drawable) - drawn.begin(); };
        return place(canvas.Get<WorldCanvas>()) > place(look);
    };
    for (Content::Sight* sight : park.GetAllInChildren<Content::Sight>()) {
        Object& canvas = sight->GetObject();
        if (sight->weight < Content::Sight::kPriceWeight || !canvas.Get<WorldCanvas>() || !Shows(canvas) ||
            !canvas.Parent() || !canvas.Parent()->Parent() ||
            glm::length(Flat(canvas.Ancestor(2).Position() - *target)) >= kOwnTag)
            continue;
        if (const auto tag = Content::DrawnOnScreen(camera, canvas); tag && Covers(*pointer, *tag) && drawnOver(canvas))
            return true;
    }
    return false;
}

/// Whether the guide's pointer is drawn under the HUD's counters and buttons, or cut by the screen's edge.
bool PointerUnderTheHud(const Camera& camera) {
    const auto pointer = PointerOnScreen(camera);
    if (!pointer)
        return false;
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    return pointer->Intersection(screen.Expanded(kLeast)) != *pointer ||
           std::ranges::any_of(Content::HudRects(true), [&](const Rect& hud) { return Covers(*pointer, hud); });
}

/// Whether the guide's pointer is drawn over the avatar's figure: its tip on the hat is enough to seem to point at it.
bool PointerOverTheAvatar(const Camera& camera) {
    const auto pointer = PointerOnScreen(camera);
    const auto figure = Content::AvatarOnScreen(camera);
    return pointer && figure && Covers(*pointer, *figure);
}

/// How far apart two rects are drawn, 0 where they touch or overlap.
float Gap(const Rect& a, const Rect& b) {
    return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
}

/// Where the pads on offer, and those of the locked boards, whose tags show too, are drawn on the screen, by the board
/// that each belongs to: the squares of their faces.
std::map<const Object*, Rect> PadsByBoard(const Camera& camera) {
    std::map<const Object*, Rect> pads;
    const auto add = [&](const Object& object, float halfWidth) {
        Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
            const Vec3 at =
                object.Position() + kUp * Content::PadOnOffer::kTop + Vec3(corner.x, 0, corner.y) * halfWidth;
            const Vec2 point(camera.WorldToScreen(at));
            rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
        }
        pads[object.Parent()] = rect;
    };
    for (const Ref<const Content::PadOnOffer>& pad : Content::PadOnOffer::Shown())
        add(pad->GetObject(), pad->halfWidth);
    for (const Ref<const Content::LockedPad>& pad : Content::LockedPad::Shown())
        add(pad->GetObject(), pad->halfWidth);
    return pads;
}

/// What a price tag does that it should not where it had room to move, not hemmed in by the screen's edge or the HUD:
/// it covers a pad on offer other than its own, or what can be dug, or a doorstep, or it leans so far from its own pad
/// that it no longer reads as that pad's. Hemmed in, it still keeps off a shop's roof giant.
std::set<std::string> TagsOffTheirPlaces(const Camera& camera, Object& park) {
    struct Mark {
        Rect rect;
        const Object* board = nullptr; ///< whose pad it is
        const char* what;
    };
    std::vector<Mark> marks;
    for (const auto& [board, rect] : PadsByBoard(camera))
        marks.push_back({rect, board, "tag-over-pad-or-dig"});
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const std::vector<Rect> hud = Content::HudRects(true);
    for (Content::KeptFromTags* kept : park.GetAllInChildren<Content::KeptFromTags>()) {
        if (const auto rect = kept->OnScreen(camera)) {
            const bool isDoorstep = kept->GetObject().Get<Content::DoorstepMat>() != nullptr;
            marks.push_back({*rect, nullptr, isDoorstep ? "tag-over-doorstep" : "tag-over-pad-or-dig"});
        }
    }
    const std::vector<Rect> giants = Content::RoofGiantsOnScreen(camera);
    for (const Rect& giant : giants)
        marks.push_back({giant, nullptr, "tag-over-giant"});
    std::set<std::string> found;
    for (Content::Sight* sight : park.GetAllInChildren<Content::Sight>()) {
        Object& canvas = sight->GetObject();
        if (sight->weight < Content::Sight::kPriceWeight || !canvas.Get<WorldCanvas>() || !StandsByItsPad(canvas) ||
            !canvas.Parent() || !canvas.Parent()->Parent())
            continue;
        const auto tag = sight->OnScreen(camera);
        if (!tag)
            continue;
        const Rect room = tag->Expanded(kRoomToMove);
        if (room.Intersection(screen) != room ||
            std::ranges::any_of(hud, [&](const Rect& rect) { return !room.Intersection(rect).IsEmpty(); })) {
            // Hemmed in by the edge or the HUD, it may stand over a pad, but not over a roof giant, which it slides
            // off as it does off the HUD: one slid in from the edge sat on the juice bar's giant. What shows of it.
            const Rect shown = tag->Intersection(screen);
            if (std::ranges::any_of(giants, [&](const Rect& giant) { return Covers(shown, giant); }))
                found.insert("tag-over-giant");
            continue;
        }
        // Its tail, which points at its own pad, too: what lies under it stands between the tag and its pad.
        const auto tail = Content::TailDrawnOnScreen(camera, canvas);
        for (const Mark& mark : marks) {
            if (mark.board != &canvas.Ancestor(2) &&
                (Covers(*tag, mark.rect) || (tail && tail->Meets(mark.rect.Expanded(-kLeast)))))
                found.insert(mark.what);
        }
        // How much farther from its own pad it is drawn than it rests, where that pad shows.
        const auto resting = Content::RestingOnScreen(camera, canvas);
        for (const Mark& mark : marks) {
            if (resting && mark.board == &canvas.Ancestor(2) &&
                Gap(*tag, mark.rect) > Gap(*resting, mark.rect) + kFarFromPad * screen.Size().x)
                found.insert("tag-far-from-its-pad");
        }
    }
    return found;
}

/// Whether a price tag that shows, wherever it stands, slid, leaning or lifted over the avatar, is drawn nearer another
/// board's pad than its own, where both are seen, on the screen and not under the HUD: it reads as that pad's price. A
/// tag lifted over the avatar's head reads as the pad that the avatar stands on, as near as the avatar's hat. A tag
/// whose own pad has no room round it, by the HUD or the screen's edge, is hemmed in and may stand where it can.
bool TagNearerAnotherPad(const Camera& camera, Object& park) {
    std::map<const Object*, Rect> pads = PadsByBoard(camera);
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const std::vector<Rect> hud = Content::HudRects(true);
    std::erase_if(pads, [&](const auto& pad) {
        const Vec2 middle = pad.second.Center();
        return !screen.Contains(middle) ||
               std::ranges::any_of(hud, [&](const Rect& rect) { return rect.Contains(middle); });
    });
    const auto hasRoom = [&](const Rect& pad) {
        const Rect room = pad.Expanded(kRoomToMove);
        return room.Intersection(screen) == room &&
               std::ranges::none_of(hud, [&](const Rect& rect) { return !room.Intersection(rect).IsEmpty(); });
    };
    std::vector<Rect> lifted;
    for (const Content::PriceTagMotion* tag : park.GetAllInChildren<Content::PriceTagMotion>()) {
        if (const auto shown = tag->IsLifted() ? tag->OnScreen(camera) : std::nullopt)
            lifted.push_back(*shown);
    }
    const auto figure = Content::AvatarOnScreen(camera);
    for (Content::Sight* sight : park.GetAllInChildren<Content::Sight>()) {
        Object& canvas = sight->GetObject();
        if (sight->weight < Content::Sight::kPriceWeight || !canvas.Get<WorldCanvas>() || !StandsByItsPad(canvas) ||
            !canvas.Parent() || !canvas.Parent()->Parent())
            continue;
        const auto tag = sight->OnScreen(camera);
        const auto own = pads.find(&canvas.Ancestor(2));
        if (!tag || own == pads.end() || !hasRoom(own->second))
            continue;
        float ownGap = Gap(*tag, own->second);
        if (figure && std::ranges::any_of(lifted, [&](const Rect& each) { return Covers(each, *tag); }))
            ownGap = std::min(ownGap, Gap(*tag, *figure));
        for (const auto& [board, pad] : pads) {
            if (board != own->first && Gap(*tag, pad) + kLeast < ownGap)
                return true;
        }
    }
    return false;
}

/// Whether a price tag that had room to move stands between another tag and that one's pad, across the line from the
/// other's middle to its pad's, so that it reads as that pad's.
bool TagBetweenAnotherAndItsPad(const Camera& camera, Object& park) {
    std::map<const Object*, Rect> pads; // by board
    for (const Ref<const Content::PadOnOffer>& pad : Content::PadOnOffer::Shown()) {
        const Object& object = pad->GetObject();
        const Vec2 middle(camera.WorldToScreen(object.Position() + kUp * Content::PadOnOffer::kTop));
        pads[object.Parent()] = Rect::FromCenter(middle, Vec2(0));
    }
    struct Tag {
        Rect rect;
        const Object* board;
        bool hadRoom;
    };
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const std::vector<Rect> hud = Content::HudRects(true);
    std::vector<Tag> tags;
    for (Content::Sight* sight : park.GetAllInChildren<Content::Sight>()) {
        Object& canvas = sight->GetObject();
        if (sight->weight < Content::Sight::kPriceWeight || !canvas.Get<WorldCanvas>() || !StandsByItsPad(canvas) ||
            !canvas.Parent() || !canvas.Parent()->Parent())
            continue;
        if (const auto rect = sight->OnScreen(camera)) {
            const Rect room = rect->Expanded(kRoomToMove);
            const bool hadRoom = room.Intersection(screen) == room && std::ranges::none_of(hud, [&](const Rect& each) {
                                     return !room.Intersection(each).IsEmpty();
                                 });
            tags.push_back({*rect, &canvas.Ancestor(2), hadRoom});
        }
    }
    constexpr int kSamples = 24;
    for (const Tag& other : tags) {
        const auto pad = pads.find(other.board);
        if (pad == pads.end())
            continue;
        const Vec2 from = other.rect.Center();
        const Vec2 to = pad->second.Center();
        for (const Tag& between : tags) {
            if (&between == &other || !between.hadRoom || between.board == other.board)
                continue;
            const Rect inner = between.rect.Expanded(-kLeast);
            for (int sample = 1; sample < kSamples; ++sample) {
                if (inner.Contains(glm::mix(from, to, static_cast<float>(sample) / kSamples)))
                    return true;
            }
        }
    }
    return false;
}

/// Whether the tail of a price tag, shown, lies over another tag (`tags`, where they show), as where one hangs under
/// the other with its tail up through it and the two read as one. A tag lifted over the avatar's head, on the board in
/// front of another's pad, may stand across that one's tail.
bool TailOnAnotherTag(const Camera& camera, Object& park, std::span<const Rect> tags) {
    std::vector<Rect> lifted;
    for (const Content::PriceTagMotion* tag : park.GetAllInChildren<Content::PriceTagMotion>()) {
        if (const auto shown = tag->IsLifted() ? tag->OnScreen(camera) : std::nullopt)
            lifted.push_back(*shown);
    }
    for (Content::Sight* sight : park.GetAllInChildren<Content::Sight>()) {
        Object& canvas = sight->GetObject();
        if (sight->weight < Content::Sight::kPriceWeight || !canvas.Get<WorldCanvas>() || !StandsByItsPad(canvas))
            continue;
        const auto own = sight->OnScreen(camera);
        const auto tail = Content::TailDrawnOnScreen(camera, canvas);
        if (!own || !tail)
            continue;
        for (const Rect& other : tags) {
            const bool isLifted = std::ranges::any_of(lifted, [&](const Rect& each) { return Covers(each, other); });
            if (!isLifted && !Covers(other, *own) && tail->Meets(other.Expanded(-kLeast)))
                return true;
        }
    }
    return false;
}

/// Whether a building's card, drawn at `drawn`, stands away from its building: farther from where it rests than its
/// tail reaches, or with its tail pointing elsewhere, so that it is not seen whose card it is. A tail whose tip lies
/// on the building's models, where they are known, points at the building.
bool PointsAtNothing(const Camera& camera, const Content::CardPlacement& card, const Rect& drawn,
                     const std::optional<Content::TailOnScreen>& tail) {
    const auto resting = Content::RestingOnScreen(camera, card.GetObject());
    if (!resting)
        return false;
    const auto building = card.building ? Content::ModelsDrawnOnScreen(camera, *card.building) : std::nullopt;
    if (tail && building && building->Expanded(kLeast).Contains(tail->corners[2]))
        return false;
    // What the tail points at while the card rests: the middle of its foot, over its building.
    const Vec2 home{resting->Center().x, resting->min.y};
    const Vec2 gap = glm::max(glm::max(drawn.min - home, home - drawn.max), Vec2(0));
    if (glm::length(gap) > kTailReach * resting->Size().y)
        return true;
    if (!tail || gap == Vec2(0))
        return false;
    const Vec2 root = (tail->corners[0] + tail->corners[1]) / 2.0f;
    const Vec2 way = tail->corners[2] - root;
    return glm::length(home - root) > glm::length(way) &&
           glm::dot(glm::normalize(way), glm::normalize(home - root)) < std::cos(glm::radians(kTailAskew));
}

/// Whether `piece`, drawn at `drawn` (pixels), lies over the amounts of the HUD's level gauge, on a layer that is drawn
/// over theirs.
bool IsDrawnOverTheAmounts(Object& hud, const Object& piece, const Rect& drawn) {
    for (const UIPanelPresenter* panel : hud.Root().GetAllInChildren<UIPanelPresenter>()) {
        Object& amounts = panel->expText->GetObject();
        const ScreenCanvas* theirs = amounts.GetInParents<ScreenCanvas>();
        const ScreenCanvas* its = piece.GetInParents<ScreenCanvas>();
        if (Shows(amounts) && theirs && its && its->sortingOrder >= theirs->sortingOrder &&
            Covers(drawn, Widget::Of(amounts).ScreenRect()))
            return true;
    }
    return false;
}

/// Counts the times that one thing covers another for longer than it takes to glide aside, and keeps a picture of
/// the first of each kind.
struct Overlaps {
    Player& player;
    std::map<std::string, int> times;
    std::map<std::string, int> running; ///< frames on end, up to this one
    std::set<std::string> seen;         ///< on this frame
    std::set<std::string> shot;
    std::map<const Content::CardPlacement*, Vec2> ghostShifts; ///< how far each card that shows stood from its rest
    /// How far each price tag that shows, and is not lifted over the avatar, stood from where it rests, by its canvas.
    std::map<const Object*, Vec2> tagShifts;
    struct Eye {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec2 lensShift{0};
        float lensZoom = 1;
        bool operator==(const Eye&) const = default;
    };
    std::optional<Eye> eye;
    int stillFrames = 0; ///< on end, with the camera where it was, the tags and the HUD as they were
    std::vector<Rect> hudWas;

    /// A picture of something that had to give way, once it has.
    void Note(const std::string& what) {
        if (!seen.insert(what).second)
            return;
        if (++running[what] == kFramesToGlide && shot.insert(what).second)
            player.Shot(what);
    }

    /// Something that may not be seen for `frames` frames on end.
    void Count(const std::string& what, int frames = kFramesToGlide) {
        if (!seen.insert(what).second)
            return;
        if (++running[what] != frames)
            return;
        ++times[what];
        if (shot.insert(what).second)
            player.Shot(what);
    }

    /// What stands on the screen over the park: the toast, the newcomers' "+count", the goods that fly to the HUD and
    /// its buttons.
    void MeasureTheScreen(Object& hud, const std::function<bool(const Rect&)>& onACardOrTag,
                          const std::vector<Rect>& pads) {
        // A toast over a dialog keeps to that dialog's title and buttons instead.
        WeakTipDialog& toast = Dialogs().GetWeakTipDialog();
        const std::vector<BaseDialog*> shown = Dialogs().Shown();
        const bool alone = std::ranges::all_of(shown, [&](const BaseDialog* dialog) { return dialog == &toast; });
        if (toast.IsShowing() && alone && toast.bgImageRect->LocalScale().x > 0.9f &&
            onACardOrTag(Widget::Of(*toast.bgImageRect).ScreenRect()))
            Count("toast-over-card-or-tag");
        for (const UIPanelPresenter* panel : hud.Root().GetAllInChildren<UIPanelPresenter>()) {
            const Text& newcomers = *panel->touristIncremental;
            if (Shows(newcomers.GetObject()) && newcomers.color.a > 0.5f &&
                newcomers.GetObject().LocalScale().x > 0.9f &&
                onACardOrTag(Widget::Of(newcomers.GetObject()).ScreenRect()))
                Count("newcomers-over-card-or-tag");
        }
        // Each piece flies by for a moment, but a stream of them stands over what it passes.
        Object& flights = CollectionInfoManager::Instance().FlightCanvas();
        const Ref<Camera> camera = Camera::Main();
        const std::vector<Rect> cards = camera ? Content::CardsOnScreen(*camera) : std::vector<Rect>{};
        for (Object* piece : std::vector(flights.Children())) {
            const ImageView* picture = piece->Get<ImageView>();
            if (!Shows(*piece) || !picture || picture->color.a <= kFadedOut)
                continue;
            const Rect drawn = Widget::Of(*piece).ScreenRect();
            // Thinned, a coin still lay over the words of a card.
            if (std::ranges::any_of(cards, [&](const Rect& card) { return Covers(drawn, card); }))
                Count("piece-over-card", kFramesToHide);
            // The experience flies in to the badge of the level gauge, past its amounts, which must read whole.
            if (IsDrawnOverTheAmounts(hud, *piece, drawn))
                Count("piece-over-amounts", 1);
            if (picture->color.a <= 0.5f)
                continue;
            if (onACardOrTag(drawn))
                Count("piece-over-card-or-tag");
            if (camera && Content::HidesAvatarFromAbove(*camera, drawn))
                Count("piece-over-avatar");
        }
        // Before that, they burst as models in the park, which are drawn over her unless they lie under the figures.
        for (Object* piece : std::vector(CollectionInfoManager::Instance().GetObject().Children())) {
            const MeshRenderer* model = piece->GetInChildren<MeshRenderer>();
            if (!camera || !piece->IsActive() || !model || model->liesUnderFigures || model->materials.empty() ||
                model->materials.front()->tint.a <= 0.5f)
                continue;
            if (const auto drawn = Content::ModelsDrawnOnScreen(*camera, *piece);
                drawn && Content::HidesAvatarFromAbove(*camera, *drawn))
                Count("piece-over-avatar");
        }
        for (const char* button : {"DinoMapButton", "Map"}) {
            Object* corner = hud.Find(button);
            if (!corner || !corner->IsActive())
                continue;
            const Rect drawn = Widget::Of(*corner).ScreenRect();
            if (std::ranges::any_of(pads, [&](const Rect& pad) { return Covers(drawn, pad); }))
                HidesUnder(*corner) ? Count("button-over-pad") : Note("button-thinned");
        }
    }

    /// A tag keeps the place it was given while the camera stands still: one that moves then, with nothing new beside
    /// it and the HUD as it was, reads as running off. Once the camera, the tags, the HUD and what the tags keep off
    /// have stood as they are for as long as a tag takes to glide to a new place, none may move.
    void MeasureTagsHoldStill(const Camera& camera, Object& park) {
        const Eye now{camera.GetObject().Position(), camera.GetObject().Rotation(), camera.lensShift, camera.lensZoom};
        // The counters, tabs and buttons, and what a tag keeps off in the park (the guide's banner breathes all the
        // while that it shows, and a tag keeps off a roof giant as it will stand once its shop has popped up).
        std::vector<Rect> hud = Content::HudRects();
        for (const auto& [board, pad] : PadsByBoard(camera))
            hud.push_back(pad);
        std::ranges::copy(Content::RoofGiantsOnScreen(camera, true), std::back_inserter(hud));
        std::ranges::copy(Content::GuideGoalOnScreen(camera), std::back_inserter(hud));
        for (const Ref<Content::KeptFromTags>& kept : Content::KeptFromTags::Shown()) {
            if (const auto rect = kept->OnScreen(camera))
                hud.push_back(*rect);
        }
        std::map<const Object*, Vec2> shifts;
        for (const Content::PriceTagMotion* tag : park.GetAllInChildren<Content::PriceTagMotion>()) {
            Object& canvas = tag->Canvas();
            if (!Shows(canvas) || tag->IsLifted())
                continue;
            const auto drawn = Content::DrawnOnScreen(camera, canvas);
            const auto resting = Content::RestingOnScreen(camera, canvas);
            if (drawn && resting)
                shifts[&canvas] = drawn->Center() - resting->Center();
        }
        const bool isSame =
            eye == now && hud == hudWas && std::ranges::equal(shifts | std::views::keys, tagShifts | std::views::keys);
        stillFrames = isSame ? stillFrames + 1 : 0;
        if (stillFrames > kFramesToGlide) {
            for (const auto& [canvas, shift] : shifts) {
                if (glm::distance(shift, tagShifts.at(canvas)) > kLeast)
                    Count("tag-moves-while-still", 1);
            }
        }
        tagShifts = std::move(shifts);
        eye = now;
        hudWas = hud;
    }

    /// A card seen faintly, as it fades in or away, is a ghost of itself: it may not lie over the HUD's counters, as
    /// the tabs and corner buttons thin out over a card, nor glide off the place where it was seen so.
    void MeasureGhosts(const Camera& camera, Object& park) {
        const std::vector<Rect> counters = Content::HudCounters();
        std::map<const Content::CardPlacement*, Vec2> shifts;
        for (const Content::CardPlacement* card : park.GetAllInChildren<Content::CardPlacement>()) {
            Object& shown = card->GetObject();
            const float opacity = Opacity(shown) * card->Seen();
            const auto drawn = Content::DrawnOnScreen(camera, shown);
            const auto resting = Content::RestingOnScreen(camera, shown);
            if (!shown.IsActive() || opacity < kFaint || !drawn || !resting)
                continue;
            const Vec2 shift = drawn->Center() - resting->Center();
            shifts[card] = shift;
            if (opacity > kGhostly)
                continue;
            if (std::ranges::any_of(counters, [&](const Rect& each) { return Covers(*drawn, each); }))
                Count("card-ghost-over-hud", 1);
            const auto before = ghostShifts.find(card);
            if (before != ghostShifts.end() && glm::length(shift - before->second) > kGhostStep)
                Count("card-ghost-glides", 1);
        }
        ghostShifts = std::move(shifts);
    }

    /// Nothing of the park's signs lies over the avatar's figure, from her hat down, unthinned: a bubble over a
    /// building or a nest moves off her, not even thinned out, and a price tag, with its tail, holds its place and
    /// thins out over her. One lifted over her head, on the board that she stands on, reads as that board's with its
    /// tail down at her.
    void MeasureSignsOverHer(const Camera& camera, Object& park) {
        const auto figure = Content::FigureFromAbove(camera);
        if (!figure)
            return;
        const auto over = [&](const Rect& drawn) { return Covers(drawn, *figure); };
        for (const Content::PriceTagMotion* tag : park.GetAllInChildren<Content::PriceTagMotion>()) {
            Object& canvas = tag->Canvas();
            if (!canvas.IsActive() || Opacity(canvas) < kFaint)
                continue;
            const auto drawn = Content::DrawnOnScreen(camera, canvas);
            // Lifted over her head, only its bubble may not come down over her: its tail points at her.
            if (tag->IsLifted()) {
                if (drawn && over(*drawn))
                    Shows(canvas) ? Count("sign-over-avatar") : Note("tag-thinned-over-avatar");
                continue;
            }
            const auto tail = Content::TailDrawnOnScreen(camera, canvas);
            if ((drawn && over(*drawn)) || (tail && tail->Meets(figure->Expanded(-kLeast))))
                Shows(canvas) ? Count("sign-over-avatar") : Note("tag-thinned-over-avatar");
        }
        for (WorldCanvas* canvas : park.GetAllInChildren<WorldCanvas>()) {
            const Object* parent = canvas->GetObject().Parent();
            if (canvas->sortingOrder >= 0 || !parent || parent->Name() != "Float" || !canvas->GetObject().IsActive() ||
                Opacity(canvas->GetObject()) < kFaint)
                continue;
            if (const auto bubble = Content::DrawnOnScreen(camera, canvas->GetObject()); bubble && over(*bubble))
                Count("sign-over-avatar");
        }
    }

    /// What bursts or rises in the park, as the coins that a visitor pays at the gate, those that rise from a till,
    /// or the hearts and stars over an animal that she strokes: where some of it is nearer the eye than she is and
    /// drawn over her figure, it hides her, unless it lies under the figures.
    void MeasureEffectsOverHer(const Camera& camera, Object& park, const Object& avatar) {
        const auto figure = Content::FigureFromAbove(camera);
        if (!figure || (camera.cullingMask & Layers::Mask(Layers::kAvatarFigure)) == 0)
            return;
        const float herDepth = camera.WorldToScreen(avatar.Position() + kUp * kAvatarMiddle).z - kAvatarDepth;
        for (const ParticleEffect* effect : park.GetAllInChildren<ParticleEffect>()) {
            if (effect->liesUnderFigures || effect->settings.flat || !effect->GetObject().IsActive())
                continue;
            for (const Bounds& particle : effect->DrawnParticles()) {
                const auto drawn = Content::BoundsOnScreen(camera, particle);
                if (!drawn || !Covers(*drawn, *figure) || camera.WorldToScreen(particle.Center()).z > herDepth)
                    continue;
                effect->settings.alpha < 0.5f ? Note("effect-thinned-over-avatar") : Count("effect-over-avatar");
                break;
            }
        }
    }

    void Measure() {
        std::erase_if(running, [&](const auto& each) { return !seen.contains(each.first); });
        seen.clear();
        const Ref<Camera> camera = Camera::Main();
        Object* avatar = Object::FindWithTag(TWConstant::PLAYER_TAG);
        Object* hud = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
        if (!camera || !avatar || !hud)
            return;
        // Only what shows of them: a tag beyond the screen's edge covers nothing that the player sees.
        const Rect screen{Vec2(0), Service<Screen>().Size()};
        std::vector<Rect> tags;
        for (const Content::SightOnScreen& sight : Content::SightsOnScreen(*camera, true)) {
            if (const Rect shown = sight.rect.Intersection(screen); !shown.IsEmpty())
                tags.push_back(shown);
        }
        // With the soft shadow under each: two that nearly touch read as one tucked under the other, as a "300" under
        // the "310" beside it.
        const float shadow = kTagShadow * ScreenCanvas::PixelsPerUnit();
        for (std::size_t one = 0; one < tags.size(); ++one) {
            for (std::size_t other = one + 1; other < tags.size(); ++other) {
                if (Covers(tags[one].Expanded(shadow), tags[other].Expanded(shadow)))
                    Count("two-tags-overlap");
            }
        }
        Object* park = avatar;
        while (park->Parent())
            park = park->Parent();
        CrowdedTags().clear();
        for (const Content::PriceTagMotion* tag : park->GetAllInChildren<Content::PriceTagMotion>()) {
            if (tag->IsCrowded())
                CrowdedTags().insert(&tag->Canvas());
        }
        if (TailOnAnotherTag(*camera, *park, tags))
            Count("tag-tail-over-tag");
        std::vector<Rect> resting;
        for (Content::Sight* sight : park->GetAllInChildren<Content::Sight>()) {
            if (sight->weight < Content::Sight::kPriceWeight || !sight->GetObject().Get<WorldCanvas>() ||
                !sight->OnScreen(*camera))
                continue;
            if (const auto rect = Content::RestingOnScreen(*camera, sight->GetObject()))
                resting.push_back(*rect);
        }
        for (std::size_t one = 0; one < resting.size(); ++one) {
            for (std::size_t other = one + 1; other < resting.size(); ++other) {
                if (Covers(resting[one], resting[other]))
                    Note("tags-lean-apart");
            }
        }
        // Only asked for where a sign lets the world be drawn over it.
        std::optional<std::vector<Rect>> figures;
        for (Content::Sight* sight : park->GetAllInChildren<Content::Sight>()) {
            Object& canvas = sight->GetObject();
            if (sight->weight < Content::Sight::kPriceWeight || !canvas.Get<WorldCanvas>() || !Shows(canvas))
                continue;
            // Over the head of an avatar that stands on its board, it is lifted clear.
            const auto tag = Content::DrawnOnScreen(*camera, canvas);
            if (tag && Content::HidesAvatar(*camera, *tag))
                Count("tag-over-avatar");
            // The HUD is drawn over the park: a tag under a counter or a button is cut by it, its level or its price.
            const std::vector<Rect> hudRects = Content::HudRects(true);
            if (tag && std::ranges::any_of(hudRects, [&](const Rect& hud) { return Covers(*tag, hud); }))
                Count("tag-under-hud");
            else if (tag && ByTheHud(*tag, hudRects))
                Count("tag-by-hud");
            // Nor does the window's edge cut it where it shows: "39" of "390" reads as a price of its own.
            // Its tail too, which ran out past the edge towards a pad beyond it, and the tag read as cut off there.
            const auto tail = tag ? Content::TailDrawnOnScreen(*camera, canvas) : std::nullopt;
            const bool isTailCut = tail && std::ranges::any_of(tail->corners, [&](const Vec2& corner) {
                                       return !screen.Expanded(kCutGive).Contains(corner);
                                   });
            if (const auto inner = tag ? std::optional(tag->Expanded(-kCutGive)) : std::nullopt;
                inner && !inner->Intersection(screen).IsEmpty() &&
                (inner->Intersection(screen).Size() != inner->Size() || isTailCut))
                Count("tag-cut-at-edge");
            if (tag && WorldMayCover(canvas)) {
                figures = figures ? figures : FiguresOnScreen(*camera, *park, *avatar);
                if (std::ranges::any_of(*figures, [&](const Rect& figure) { return Covers(*tag, figure); }))
                    Count("world-over-price");
            }
            if (tag && StandsByItsPad(canvas) && canvas.Parent() && canvas.Parent()->Parent() &&
                OverTheGoal(*camera, *tag, canvas.Ancestor(2)))
                Count("tag-over-goal");
        }
        for (Content::Sight* sight : park->GetAllInChildren<Content::Sight>()) {
            Object& canvas = sight->GetObject();
            const auto tag = Content::DrawnOnScreen(*camera, canvas);
            if (sight->weight >= Content::Sight::kPriceWeight && canvas.IsActive() && !Shows(canvas) && tag &&
                Content::HidesAvatar(*camera, *tag))
                Note("tag-thinned");
        }
        MeasureSignsOverHer(*camera, *park);
        // The place that the guide points at, its ring and its pad, is drawn clear of the HUD while it is on the
        // screen, where the player is to see it and walk to it.
        if (const auto goal = Content::GuideGoalFrame(*camera); goal && screen.Contains(goal->Center())) {
            const std::vector<Rect> hudRects = Content::HudRects(true);
            if (std::ranges::any_of(hudRects, [&](const Rect& hud) { return Covers(*goal, hud); }))
                Count("goal-under-hud", kFramesToLean);
            else if (ByTheHud(*goal, hudRects))
                Count("goal-by-hud", kFramesToLean);
        }
        const std::vector<Rect> guide = Content::GuideArrowOnScreen(*camera);
        const std::vector<Rect> padsShown = Content::PadsOnScreen(*camera);
        std::vector<Rect> doorsteps;
        std::vector<const Object*> doorstepMats; // whose each of them is
        for (const Ref<Content::KeptFromTags>& kept : Content::KeptFromTags::Shown()) {
            if (kept->GetObject().Get<Content::DoorstepMat>())
                if (const auto mat = kept->OnScreen(*camera)) {
                    doorsteps.push_back(*mat);
                    doorstepMats.push_back(&kept->GetObject());
                }
        }
        // Over the mat of a building that `rect` is not drawn for, as the burger stand's "+count" or card over the
        // bank's next door.
        const auto overAnotherDoorstep = [&](const Rect& rect, const Object* own) {
            for (std::size_t each = 0; each < doorsteps.size(); ++each) {
                if (doorstepMats[each] != own && Covers(rect, doorsteps[each]))
                    return true;
            }
            return false;
        };
        for (WorldCanvas* canvas : park->GetAllInChildren<WorldCanvas>()) {
            // The bubbles over buildings and nests float; the marks of what can be dug stay where it lies.
            const Object* parent = canvas->GetObject().Parent();
            if (canvas->sortingOrder >= 0 || !parent || parent->Name() != "Float" || !Shows(canvas->GetObject()))
                continue;
            const auto bubble = Content::DrawnOnScreen(*camera, canvas->GetObject());
            if (bubble && std::ranges::any_of(tags, [&](const Rect& tag) { return Covers(*bubble, tag); }))
                Count("bubble-over-tag");
            // Nor over the pad of a board on offer, which the player is to see and step on.
            if (bubble && std::ranges::any_of(padsShown, [&](const Rect& pad) { return Covers(*bubble, pad); }))
                Count("bubble-over-pad");
            // Nor over a doorstep, its own or a neighbour's, which shows her where to stand.
            if (bubble && std::ranges::any_of(doorsteps, [&](const Rect& mat) { return Covers(*bubble, mat); }))
                Count("bubble-over-doorstep");
            // It floats down onto her hat and head.
            if (bubble && Content::HidesAvatarFromAbove(*camera, *bubble))
                Count("bubble-over-avatar");
            if (bubble && std::ranges::any_of(guide, [&](const Rect& each) { return Covers(*bubble, each); }))
                Count("bubble-over-guide");
            // The HUD is drawn over the park, and cuts what passes under it.
            // Not even as it glides by: seen under a button, it is taken for a piece of it.
            const std::vector<Rect> hudRects = Content::HudRects();
            if (bubble && std::ranges::any_of(hudRects, [&](const Rect& hud) { return Covers(*bubble, hud); }))
                Count("bubble-under-hud", kFramesToHide);
            else if (bubble && ByTheHud(*bubble, hudRects))
                Count("bubble-by-hud");
            // Nor is it cut by the window's edge, as the gate's coins were beside the ticket lanes.
            if (const auto inner = bubble ? std::optional(bubble->Expanded(-kCutGive)) : std::nullopt;
                inner && !inner->Intersection(screen).IsEmpty() && inner->Intersection(screen).Size() != inner->Size())
                Count("bubble-cut-at-edge");
        }
        // The faces that pop up over the visitors' heads.
        for (const NPCUIPresenter* visitor : park->GetAllInChildren<NPCUIPresenter>()) {
            for (const Ref<ParticleEffect>& face : {visitor->angry, visitor->wtf, visitor->delight}) {
                const auto drawn = face ? Content::BoundsOnScreen(*camera, face->DrawnBounds()) : std::nullopt;
                if (drawn && Content::HidesAvatarFromAbove(*camera, *drawn))
                    face->settings.alpha < 0.5f ? Note("face-thinned") : Count("face-over-avatar");
            }
        }
        MeasureEffectsOverHer(*camera, *park, *avatar);
        for (WorldCanvas* canvas : park->GetAllInChildren<WorldCanvas>()) {
            const Object* parent = canvas->GetObject().Parent();
            if (canvas->sortingOrder >= 0 || !parent || parent->Name() != "Float" || !canvas->GetObject().IsActive() ||
                Shows(canvas->GetObject()))
                continue;
            if (const auto bubble = Content::DrawnOnScreen(*camera, canvas->GetObject());
                bubble && Content::HidesAvatarFromAbove(*camera, *bubble))
                Note("bubble-thinned");
            const auto home = Content::RestingOnScreen(*camera, canvas->GetObject());
            if (home && std::ranges::any_of(tags, [&](const Rect& tag) { return Covers(*home, tag); }))
                Note("bubble-aside");
        }
        const std::vector<Rect> pads = Content::PadsOnScreen(*camera);
        const auto onAPad = [&](const Rect& rect) {
            return std::ranges::any_of(pads, [&](const Rect& pad) { return Covers(rect, pad); });
        };
        std::vector<Rect> cards;
        for (Content::CardPlacement* card : park->GetAllInChildren<Content::CardPlacement>()) {
            Object& shown = card->GetObject();
            if (Shows(shown) && shown.Require<WorldCanvas>().alpha >= 0.5f && card->Seen() >= 0.5f)
                if (const auto drawn = Content::DrawnOnScreen(*camera, shown))
                    cards.push_back(*drawn);
        }
        const auto onACardOrTag = [&](const Rect& rect) {
            return std::ranges::any_of(cards, [&](const Rect& card) { return Covers(rect, card); }) ||
                   std::ranges::any_of(tags, [&](const Rect& tag) { return Covers(rect, tag); });
        };
        // The HUD is drawn over the park: what passes under its tabs and corner buttons is cut by them.
        std::vector<Rect> tabs;
        for (HidableButtonPresenter* tab : hud->GetAllInChildren<HidableButtonPresenter>()) {
            if (tab->GetObject().IsActive())
                tabs.push_back(Widget::Of(tab->GetObject()).ScreenRect());
        }
        for (const CountTip* tip : park->GetAllInChildren<CountTip>()) {
            Object& shown = tip->countTipGO->GetObject();
            if (!Shows(shown) || shown.LocalScale().x < 0.9f)
                continue;
            const auto drawn = Content::DrawnOnScreen(*camera, shown);
            if (drawn && std::ranges::any_of(tags, [&](const Rect& tag) { return Covers(*drawn, tag); }))
                Count("count-tip-over-tag");
            if (drawn && Content::HidesAvatar(*camera, *drawn))
                Count("count-tip-over-avatar");
            if (drawn && std::ranges::any_of(cards, [&](const Rect& card) { return Covers(*drawn, card); }))
                Count("count-tip-over-card");
            if (drawn && onAPad(*drawn))
                Count("count-tip-over-pad");
            if (drawn && overAnotherDoorstep(*drawn, OwnDoorstep(shown)))
                Count("count-tip-over-doorstep");
            if (drawn && std::ranges::any_of(tabs, [&](const Rect& tab) { return Covers(*drawn, tab); }))
                Count("count-tip-under-tab");
            else if (const auto home = Content::RestingOnScreen(*camera, shown); home && onAPad(*home))
                Note("count-tip-off-pad");
            if (const auto home = Content::RestingOnScreen(*camera, shown);
                home && Content::HidesAvatar(*camera, *home))
                Note("count-tip-aside");
            for (const Object* at = &shown; at; at = at->Parent()) {
                if (at->Get<BusinessConsPresenter>())
                    Note("count-tip-at-shop");
            }
        }
        if (PointerOnAnotherTag(*camera, *park))
            Count("pointer-on-another-tag");
        if (PointerUnderItsTag(*camera, *park))
            Count("pointer-under-its-tag");
        if (PointerUnderTheHud(*camera))
            Count("pointer-under-hud");
        if (PointerOverTheAvatar(*camera))
            Count("pointer-over-avatar");
        for (const std::string& what : TagsOffTheirPlaces(*camera, *park))
            Count(what);
        if (TagNearerAnotherPad(*camera, *park))
            Count("tag-nearer-another-pad");
        for (const Content::PriceTagMotion* tag : park->GetAllInChildren<Content::PriceTagMotion>()) {
            const auto drawn = tag->OnScreen(*camera);
            const auto resting = drawn ? Content::RestingOnScreen(*camera, tag->Canvas()) : std::nullopt;
            // Beside its own pad, at its height, where over it a neighbour's pad or a doorstep lies, or beside the
            // avatar on its pad.
            if (resting && drawn->max.y < resting->max.y - drawn->Size().y / 2)
                Note(tag->IsLifted() ? "lifted-tag-beside-avatar" : "tag-beside-its-pad");
        }
        // Seen, not yet failed on: where a tag rests over a neighbour's pad, just below the neighbour's tag, its lean
        // off that pad swings from one side to the other as the screen's edge comes near, and passes back over the
        // pad on the way.
        if (TagBetweenAnotherAndItsPad(*camera, *park))
            Note("tag-between-another-and-its-pad");
        const std::vector<Rect> giants = Content::RoofGiantsOnScreen(*camera);
        std::vector<Rect> deliveries; // the drone that brings a dinosaur, and its crate
        for (const DronePresenter* drone : park->GetAllInChildren<DronePresenter>()) {
            if (drone->GetObject().IsActive())
                if (const auto drawn = Content::ModelsDrawnOnScreen(*camera, drone->GetObject()))
                    deliveries.push_back(*drawn);
        }
        const auto onAGiant = [&](const Rect& rect) {
            return std::ranges::any_of(giants, [&](const Rect& giant) { return Covers(rect, giant); });
        };
        MeasureGhosts(*camera, *park);
        MeasureTagsHoldStill(*camera, *park);
        for (Content::CardPlacement* card : park->GetAllInChildren<Content::CardPlacement>()) {
            if (!Shows(card->GetObject()) || card->Seen() < 0.5f)
                continue;
            const auto drawn = Content::DrawnOnScreen(*camera, card->GetObject());
            if (drawn && drawn->Intersection(screen).Size() != drawn->Size())
                Count("card-cut-at-edge");
            // One that has faded under a dialog hides nothing.
            if (card->GetObject().Require<WorldCanvas>().alpha < 0.5f)
                continue;
            // Its tail is part of it: the tail too keeps off the avatar, and off the prices and pads on offer.
            const auto tail = Content::TailDrawnOnScreen(*camera, card->GetObject());
            if ((drawn && Content::HidesAvatar(*camera, *drawn)) || (tail && Content::HidesAvatar(*camera, *tail)))
                Count("card-over-avatar");
            const auto underTheTail = [&](const Rect& rect) { return tail && tail->Meets(rect.Expanded(-kLeast)); };
            if (std::ranges::any_of(tags, underTheTail) || std::ranges::any_of(pads, underTheTail))
                Count("card-tail-over-tag-or-pad");
            if (drawn && onAGiant(*drawn))
                Count("card-over-giant");
            if (drawn &&
                overAnotherDoorstep(*drawn, card->doorstep ? card->doorstep.Get() : OwnDoorstep(card->GetObject())))
                Count("card-over-doorstep");
            if (drawn && PointsAtNothing(*camera, *card, *drawn, tail))
                Count("card-points-at-nothing");
            if (drawn && WorldMayCover(card->GetObject())) {
                figures = figures ? figures : FiguresOnScreen(*camera, *park, *avatar);
                if (std::ranges::any_of(*figures, [&](const Rect& figure) { return Covers(*drawn, figure); }))
                    Count("world-over-card");
            }
        }
        // A tab's picture and badge stand over a giant whole, though its plate thins: one that shows may not lie on
        // one, its badge too.
        for (const HidableButtonPresenter* tab : hud->GetAllInChildren<HidableButtonPresenter>()) {
            Object& button = tab->GetObject();
            if (onAGiant(Content::UnderDialogs::DrawnWithBadge(button)))
                Shows(button) ? Count("tab-over-giant") : Note("tab-aside");
        }
        // The HUD is drawn over the park: a card under a tab or a corner button is cut by it unless it thins out.
        std::vector<Object*> overThePark;
        for (HidableButtonPresenter* tab : hud->GetAllInChildren<HidableButtonPresenter>())
            overThePark.push_back(&tab->GetObject());
        for (const char* button : {"DinoMapButton", "Map"}) {
            if (Object* corner = hud->FindDescendant(button))
                overThePark.push_back(corner);
        }
        for (Object* button : overThePark) {
            const Rect drawn = Widget::Of(*button).ScreenRect();
            if (button->IsActive() && std::ranges::any_of(cards, [&](const Rect& card) { return Covers(drawn, card); }))
                HidesUnder(*button) ? Count("button-over-card") : Note("button-thinned-over-card");
        }
        for (const NPCUIPresenter* visitor : park->GetAllInChildren<NPCUIPresenter>()) {
            Object& ring = *visitor->progressBarGO;
            const auto drawn = ring.IsActive() ? Content::DrawnOnScreen(*camera, ring) : std::nullopt;
            if (drawn && std::ranges::any_of(tags, [&](const Rect& tag) { return Covers(*drawn, tag); }))
                Shows(ring) ? Count("ring-over-tag") : Note("ring-thinned");
            // It floats over a head, as a bubble does, and meets the avatar's hat too.
            if (drawn && Content::HidesAvatarFromAbove(*camera, *drawn))
                Shows(ring) ? Count("ring-over-avatar") : Note("ring-thinned-over-avatar");
        }
        MeasureTheScreen(*hud, onACardOrTag, pads);
        DinoNestedStarDialog& toast = Dialogs().GetDinoNestedStarDialog();
        // Also as it fades away.
        if (toast.canvas->IsActive() && toast.canvasGroup->alpha > kFaint && toast.bgImageRect->LocalScale().x > 0.9f &&
            std::ranges::any_of(Content::HudCounters(), [&](const Rect& counter) {
                return Covers(Widget::Of(*toast.bgImageRect).ScreenRect(), counter);
            }))
            Count("toast-over-hud", 1);
        if (toast.IsShowing() && toast.bgImageRect->LocalScale().x > 0.9f) {
            const Rect drawn = Widget::Of(*toast.bgImageRect).ScreenRect();
            if (std::ranges::any_of(tags, [&](const Rect& tag) { return Covers(drawn, tag); }))
                Count("toast-over-tag");
            else if (onAPad(drawn))
                Count("toast-over-pad");
            else if (std::abs(Widget::Of(*toast.bgImageRect->Parent()).AnchoredPosition().y) > 1)
                Note("toast-aside");
            // Such as the nest's, which comes up as the nest's first stars are told.
            for (const BaseDialog* dialog : Dialogs().Shown()) {
                if (dialog == &toast || !dialog->bgImageRect)
                    continue;
                Covers(drawn, Widget::Of(*dialog->bgImageRect).ScreenRect()) ? Count("toast-over-dialog")
                                                                             : Note("toast-beside-dialog");
            }
        }
        Object* banner = hud->FindDescendant("GuideText");
        if (!banner || !Shows(*banner))
            return;
        const Rect plate = Widget::Of(*banner).ScreenRect();
        // Not even as it pops, at twice its size. The newcomers' "+count" that has faded out keeps its place and its
        // text, but no eye tells it from nothing: the banner glides back up over it.
        const auto seen = [](Object& counter) {
            const Graphic* graphic = counter.Get<Graphic>();
            return Shows(counter) && (!graphic || graphic->color.a > kFadedOut);
        };
        for (const char* row : {"TopBar", "Visitors"}) {
            Object* counters = hud->FindDescendant(row);
            for (Object* counter : counters ? counters->Children() : std::vector<Object*>{}) {
                if (counter->Name() != "Spacer" && seen(*counter) && Covers(plate, Widget::Of(*counter).ScreenRect()))
                    Count("banner-over-counter", 1);
            }
        }
        if (std::ranges::any_of(Content::UnderDialogs::Covered(),
                                [&](const Rect& dialog) { return Covers(plate, dialog); }))
            Count("dialog-over-banner");
        for (Content::CardPlacement* card : park->GetAllInChildren<Content::CardPlacement>()) {
            if (!Shows(card->GetObject()) || card->Seen() < 0.5f)
                continue;
            // Not even as it pops, at twice its size, over the card that the player walked up to read.
            if (const auto drawn = Content::DrawnOnScreen(*camera, card->GetObject()); drawn && Covers(*drawn, plate))
                Count("card-under-banner", 1);
            else if (shot.insert("card").second)
                player.Shot("card");
        }
    }
};

void AnswerTheScreen(Player& player) {
    for (const char* button : {"Egg", "Settle", "Close"}) {
        if (player.CanPress(button))
            return player.Press(button);
    }
}

/// Where a player stops beside a doorstep that the guide points at, before stepping on: on each side of its ring, just
/// off it, and farther off, where the chevrons run under the bubble over the building.
constexpr std::array kBesideTheDoorstep{Vec3(2.4f, 0, 0),      Vec3(-2.4f, 0, 0), Vec3(1.8f, 0, -1.8f),
                                        Vec3(-1.8f, 0, -1.8f), Vec3(0, 0, -2.6f), Vec3(3, 0, -6),
                                        Vec3(-3, 0, -6),       Vec3(0, 0, -8)};

void StandBesideTheGoal(Player& player, std::string_view step) {
    const auto isDone = [step] { return Park().arrowGuideManager->IsShowed(step); };
    player.WaitUntil(fmt::format("the arrow of {}", step), [] { return ArrowTarget().has_value(); }, 3);
    const Vec3 goal = ArrowTarget().value();
    for (const Vec3& beside : kBesideTheDoorstep) {
        if (isDone())
            return;
        player.WalkTo(goal + beside, 0.5f, isDone);
        player.Wait(1);
        player.Shot("beside-the-goal");
    }
}

/// Opens the gate's dialog, which the player reads under the guide's banner, and closes it.
void ReadTheGateDialog(Player& player) {
    ConstructionManager& buildings = *Park().constructionManager;
    player.WalkTo(*Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(TicketGateManager::kFirstGateID))));
    player.WaitUntil("the gate's dialog opens", [] { return Dialogs().GetGateDialog().IsShowing(); });
    player.Wait(1);
    player.Shot("gate-dialog");
    AnswerTheScreen(player);
    player.WaitUntil("the gate's dialog closes", [] { return Park().characterManager->IsTouchActive(); });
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
    player.onInterruption = [&player] {
        AnswerTheScreen(player);
        AttendToInterruptions(player);
    };
    player.frameSeconds = kFrameSeconds;
    player.Launch();
    for (const std::string_view step : ArrowGuideManager::GUIDE_ORDER) {
        if (step == ArrowGuideManager::GUIDE_3) {
            // Where the player reads the card of the gate that was just bought, under the guide's banner.
            const Vec3 gate = Park()
                                  .constructionManager->ObjManager
                                  ->ConstructionItemPresenterForConstructionID(TicketGateManager::kFirstGateID)
                                  ->GetObject()
                                  .Position();
            for (const Vec3& near : {Vec3(1.5f, 0, -5), Vec3(3, 0, -4), Vec3(-1.5f, 0, -5), Vec3(2, 0, -7),
                                     Vec3(0, 0, -8), Vec3(4, 0, -6)}) {
                player.WalkTo(gate + near, 0.8f);
                player.Wait(1);
                player.Shot("by-the-gate");
            }
            ReadTheGateDialog(player);
        }
        if (step == ArrowGuideManager::GUIDE_9 || step == ArrowGuideManager::GUIDE_10)
            StandBesideTheGoal(player, step);
        FollowArrowThrough(player, step);
    }
    // With --minutes, on to level 5: whatever can be paid for, else digging, settling and collecting, as a careful
    // player does.
    const std::optional<double> minutes = player.GetOptions().minutes;
    const double ends = player.SecondsPlayed() + minutes.value_or(0) * 60;
    std::vector<Purchase> left = PurchasesLeft();
    while (Park().levelManager->Level() < kLastLevel && player.SecondsPlayed() < ends) {
        std::erase_if(left, [](const Purchase& purchase) { return purchase.isMade(); });
        const Purchase* next = CheapestOnOffer(left);
        if (next && next->owed() <= Park().coinManage->CurrentCoin())
            Pay(player, *next);
        else if (!Dig(player) && !Settle(player))
            CollectTakings(player);
        player.Wait(kFrameSeconds);
        AttendToInterruptions(player);
    }
    player.notes["level"] = Park().levelManager->Level();
    for (const auto& [what, count] : overlaps.times)
        player.notes[what] = count;

    player.Expect(overlaps.times.empty(),
                  "nothing to cover a price tag or the avatar, or to lie under the guide's banner");
}

} // namespace Playtest
