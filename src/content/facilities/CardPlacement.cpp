#include "content/facilities/CardPlacement.h"

#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "content/facilities/Billboards.h"
#include "content/guide/GuideArrow.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/Frames.h"
#include "content/ui/layouts/Hud.h"
#include "content/world/BuildingTemplates.h"
#include "content/world/PriceTagMotion.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Content {

using namespace Engine;

namespace {

// Canvas units on the screen.
constexpr float kEdgeMargin = 8;      // from the edges of the screen
constexpr float kGuidedRoom = 150;    // around the place that the guide points at
constexpr float kPointerRoom = 40;    // around the guide's pointer over it
constexpr float kClearance = 20;      // around any other sight, for the badges that stick out of the HUD's tabs
constexpr float kTagRoom = 6;         // between a price tag and what pops up for a moment
constexpr float kAvatarRoom = 8;      // between the avatar and what pops up for a moment
constexpr int kOverPriceTimes = 3;    // what covering a price costs what pops up, of covering the rest
constexpr float kPoppedScale = 1.1f;  // as what pops up for a moment grows a tenth past its size
constexpr float kFarthest = 320;      // a card moves no farther than that, and only as far as its tail reaches home
constexpr float kFarthestDown = 480;  // what pops up for a moment moves no farther down than that
constexpr Vec2 kPopupReach{320, 760}; // a popup on the screen moves no farther aside, or up and down, than that
constexpr float kOwnMargin = 24;      // round a popup, for the rings and badges that stick out of its buttons
constexpr float kStep = 16;           // between the places it tries
constexpr float kGlideSpeed = 1400;   // units a second, so that a card never jumps while it shows
constexpr float kHurryOffAvatar = 3;  // times as fast, while a card glides over the avatar
/// Canvas units: how far down a card by a gate's arch may move, which spans the screen, so far as its tail still
/// reaches the gate.
constexpr float kFarthestBesideAGate = 400;
/// What passes over a sign for a moment: the sign reads through it as it goes on.
constexpr float kThinnedPassing = 0.3f;
constexpr float kThinningSpeed = 8;     // alpha a second: thin before a face that pops up over the avatar has grown
constexpr float kRingThinningSpeed = 5; // alpha a second, of a visitor's ring that has shown for a while
/// Under which a card, faded under a dialog or not yet popped up, hides nothing, and may still go at once where it is to
/// show: a card as faint as a tenth is seen, and glided from where it was seen there, as the main gate's coming back.
constexpr float kFadedAway = 0.07f;
/// Of its opacity, at which a card is seen whole, and may glide to a new place: fainter, it is a ghost of itself.
constexpr float kSeenWhole = 0.98f;
/// Alpha a second, as a card that has no place by its building clear of what must be seen hides, and comes back.
constexpr float kHidingSpeed = 8;
/// How long a place by its building must stay clear before a hidden card comes back, so that it does not blink while
/// the avatar or a drone passes along the edge of its room.
constexpr float kClearBeforeReturning = 0.5f;
/// Of what its building is made of that a card leaves whole where it can, as a gate's arch: as bad as covering the
/// avatar. Its place by its building is seldom clear of them all, and a card that hid there would never be read.
constexpr float kWholePartWeight = Sight::kStandingWeight;
/// Canvas units: how finely what a card keeps off as it is drawn is measured, as fine as the places that it tries.
constexpr float kShapeCell = kStep;
/// Of the guide's place and pointer.
constexpr float kGuidedWeight = Sight::kStandingWeight;
/// Of a gate's sign, under what pops up on the screen for a moment: words over its words read as neither.
constexpr float kSignWeight = Sight::kStandingWeight;
/// Of the HUD, under what pops up on the screen for a moment: worse than covering a price or a card.
constexpr float kOverHudWeight = 2 * Sight::kPriceWeight;
/// Of a dialog's title and buttons, under a toast shown over it: worse than all there is over the park.
constexpr float kDialogPartWeight = 100 * Sight::kPriceWeight;
/// Of what a popup acts on, which it stands beside.
constexpr float kSubjectWeight = Sight::kStandingWeight;
/// Of a building's height, what a card must leave in sight: the roof, and what stands on it.
constexpr float kBuildingTopShare = 0.4f;
/// Of the box round the avatar's figure, on each side, what is mostly empty: the corners beside its hat and its feet.
constexpr float kFigureInset = 0.15f;
/// The part of a shop's models that stands on its roof.
constexpr std::string_view kCrown = "Crown";

// Of a card's tail, in the card's own units: how far its middle stands out from the edge that it hangs on, how far its
// root and its tip lie from its middle, how wide its root is on each side, how near it comes to a corner, and how far
// it leans from straight out of its edge.
constexpr float kTailOut = 8;
constexpr float kTailRoot = 9.6f;
constexpr float kTailTip = 10.3f;
constexpr float kTailRootHalf = 19.25f;
constexpr float kTailCornerRoom = 46;
constexpr float kTailMostLean = 60; // degrees
/// How near its home the tip of a card's tail comes, at the most, where the card stands by its building.
constexpr float kTailNearHome = 6;
/// What a tail gives up of its stretch at a time, to stop short of what it would lie over.
constexpr float kTailShortening = 0.125f;

/// The price tags and the like, wherever they are.
std::vector<Ref<Sight>>& Sights() {
    static std::vector<Ref<Sight>> sights;
    return sights;
}

/// The buildings' cards that are switched on.
std::vector<Ref<CardPlacement>>& Cards() {
    static std::vector<Ref<CardPlacement>> cards;
    return cards;
}

std::vector<Ref<RoofGiant>>& Giants() {
    static std::vector<Ref<RoofGiant>> giants;
    return giants;
}

std::vector<Ref<BuildingBody>>& Bodies() {
    static std::vector<Ref<BuildingBody>> bodies;
    return bodies;
}

std::vector<Ref<WholePart>>& WholeParts() {
    static std::vector<Ref<WholePart>> parts;
    return parts;
}

std::vector<Ref<Landmark>>& Landmarks() {
    static std::vector<Ref<Landmark>> landmarks;
    return landmarks;
}

std::optional<Rect> Projected(const Camera& camera, std::span<const Vec3> corners) {
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : corners) {
        const Vec3 point = camera.WorldToScreen(corner);
        if (point.z <= camera.nearPlane)
            return std::nullopt;
        rect.min = glm::min(rect.min, Vec2(point));
        rect.max = glm::max(rect.max, Vec2(point));
    }
    return rect;
}

/// `popping`: as it will be once it has grown to its own size.
std::optional<Rect> CanvasOnScreen(const Camera& camera, Object& object, const WorldCanvas& canvas,
    bool popping = false) {
    const Mat4 placed = popping && object.Parent() ? object.Parent()->WorldMatrix() *
                                                         Compose(object.LocalPosition(), object.LocalRotation(), Vec3(1))
                                                   : object.WorldMatrix();
    const Mat4 toWorld = placed * Compose({}, kNoRotation, Vec3(canvas.unitLength));
    Widget& widget = Widget::Of(object);
    widget.EnsureLayout();
    const Rect rect = widget.ArrangedRect();
    std::array<Vec3, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 local{corner % 2 ? rect.max.x : rect.min.x, corner / 2 ? rect.max.y : rect.min.y};
        corners[corner] = toWorld * Vec4(local, 0, 1);
    }
    return Projected(camera, corners);
}

/// `topShare`: only so much of their height, from the top.
std::optional<Rect> ModelsOnScreen(const Camera& camera, const Object& root, float topShare = 1) {
    Bounds bounds;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (renderer->GetObject().IsActive() && renderer->IsEnabled())
            bounds.Include(renderer->LocalBounds().Transformed(renderer->GetObject().WorldMatrix()));
    }
    if (bounds.IsEmpty())
        return std::nullopt;
    bounds.min.y = bounds.max.y - bounds.Size().y * topShare;
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = {corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
            corner & 4 ? bounds.max.z : bounds.min.z};
    }
    return Projected(camera, corners);
}

/// A mesh's corners without the copies that its flat faces keep each, and its triangles by those: what its shape on
/// the screen is found from, a third of the corners to place.
struct Outline {
    std::weak_ptr<const Mesh> mesh;
    std::vector<Vec3> corners;
    std::vector<uint32_t> indices;
};

const Outline& OutlineOf(const MeshPtr& mesh) {
    static std::unordered_map<const Mesh*, Outline> known;
    if (const auto found = known.find(mesh.get()); found != known.end() && found->second.mesh.lock() == mesh)
        return found->second;
    std::erase_if(known, [](const auto& each) { return each.second.mesh.expired(); });
    Outline made{mesh, {}, {}};
    std::map<std::array<uint32_t, 3>, uint32_t> at; // by the bits of the place, + 0 making -0 the same place as 0
    for (const uint32_t index : mesh->indices) {
        const Vec3 corner = mesh->positions[index] + Vec3(0);
        std::array<uint32_t, 3> bits{};
        std::memcpy(bits.data(), &corner, sizeof(bits));
        const auto [found, isNew] = at.try_emplace(bits, static_cast<uint32_t>(made.corners.size()));
        if (isNew)
            made.corners.push_back(corner);
        made.indices.push_back(found->second);
    }
    return known.insert_or_assign(mesh.get(), std::move(made)).first->second;
}

/// Where the models under `root` are drawn on the screen, in canvas units: the cells of `kShapeCell` that their
/// triangles fall in, joined along each row. A box round a gate's arch holds the opening under it, which hides none of
/// it: kept off that box, a card weighed a place over the open lanes as one over the beast.
std::vector<Rect> ShapeOnScreen(const Camera& camera, const Object& root) {
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const Vec2 screen = Service<Screen>().Size() / pixels;
    const int columns = static_cast<int>(std::ceil(screen.x / kShapeCell));
    const int rows = static_cast<int>(std::ceil(screen.y / kShapeCell));
    std::vector<bool> drawn(static_cast<size_t>(columns * rows), false);
    std::vector<Vec2> corners;
    std::vector<bool> isSeen;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->GetObject().IsActive() || !renderer->IsEnabled() || !renderer->mesh)
            continue;
        const Outline& mesh = OutlineOf(renderer->mesh);
        const Mat4 toWorld = renderer->GetObject().WorldMatrix();
        corners.resize(mesh.corners.size());
        isSeen.assign(mesh.corners.size(), false);
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec3 point = camera.WorldToScreen(Vec3(toWorld * Vec4(mesh.corners[i], 1)));
            corners[i] = Vec2(point) / pixels / kShapeCell;
            isSeen[i] = point.z > camera.nearPlane;
        }
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const std::array<uint32_t, 3> at{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
            if (!isSeen[at[0]] || !isSeen[at[1]] || !isSeen[at[2]])
                continue;
            const Vec2 a = corners[at[0]];
            const Vec2 b = corners[at[1]];
            const Vec2 c = corners[at[2]];
            const Vec2 low = glm::max(glm::floor(glm::min(glm::min(a, b), c)), Vec2(0));
            const Vec2 high = glm::min(glm::floor(glm::max(glm::max(a, b), c)), Vec2(columns - 1, rows - 1));
            const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
                return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
            };
            const float area = side(a, b, c);
            for (int row = static_cast<int>(low.y); row <= static_cast<int>(high.y); ++row) {
                for (int column = static_cast<int>(low.x); column <= static_cast<int>(high.x); ++column) {
                    // A cell that holds a corner, or whose middle the triangle covers: a thin one still counts.
                    const Vec2 middle(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
                    const bool holdsACorner = std::ranges::any_of(std::array{a, b, c}, [&](Vec2 corner) {
                        return static_cast<int>(corner.x) == column && static_cast<int>(corner.y) == row;
                    });
                    const float ab = side(a, b, middle);
                    const float bc = side(b, c, middle);
                    const float ca = side(c, a, middle);
                    const bool covers = area != 0 && (area > 0 ? ab >= 0 && bc >= 0 && ca >= 0
                                                               : ab <= 0 && bc <= 0 && ca <= 0);
                    if (holdsACorner || covers)
                        drawn[static_cast<size_t>(row * columns + column)] = true;
                }
            }
        }
    }
    std::vector<Rect> runs;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!drawn[static_cast<size_t>(row * columns + column)])
                continue;
            const int first = column;
            while (column + 1 < columns && drawn[static_cast<size_t>(row * columns + column + 1)])
                ++column;
            runs.push_back({Vec2(static_cast<float>(first), static_cast<float>(row)) * kShapeCell,
                Vec2(static_cast<float>(column + 1), static_cast<float>(row + 1)) * kShapeCell});
        }
    }
    return runs;
}

float Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.Size().x * both.Size().y;
}

/// Pixels to canvas units, so that it looks the same on any screen.
Rect InUnits(const Rect& rect) {
    const float pixels = ScreenCanvas::PixelsPerUnit();
    return {rect.min / pixels, rect.max / pixels};
}

/// The doorstep mat of what `object` belongs to, if that has one: the first found going up from it.
const Object* DoorstepOf(const Object& object) {
    for (const Object* up = object.Parent(); up; up = up->Parent()) {
        for (const Object* child : up->Children()) {
            if (child->Get<DoorstepMat>())
                return child;
        }
    }
    return nullptr;
}

/// Where the doorstep mats of the buildings and nests are drawn on the screen, in pixels, but for `own`: each shows her
/// where to stand to use its building, and stays in sight of what the buildings beside it show.
std::vector<Rect> OtherDoorstepsOnScreen(const Camera& camera, const Object* own) {
    std::vector<Rect> mats;
    for (const Ref<KeptFromTags>& kept : KeptFromTags::Shown()) {
        const Object& mat = kept->GetObject();
        if (&mat == own || !mat.Get<DoorstepMat>())
            continue;
        if (const auto rect = kept->OnScreen(camera))
            mats.push_back(*rect);
    }
    return mats;
}

struct Kept {
    Rect rect; ///< canvas units
    float weight = 1;
    /// What of it a card must not cover, but hide instead: all of it less the room it is kept with, if any.
    std::optional<Rect> mustShow = std::nullopt;
};

/// Kept with `room` round it, and never covered where it weighs as much as the avatar.
Kept KeptWithRoom(const Rect& rect, float room, float weight = 1) {
    return {rect.Expanded(room), weight, weight >= Sight::kStandingWeight ? std::optional(rect) : std::nullopt};
}

/// Everything that must stay in sight wherever a card or popup stands: the sights, the place that the guide points at
/// and its pointer, and the buttons that can be pressed, but for those of `own`.
std::vector<Kept> KeptOnScreen(const Camera& camera, const Object* own) {
    const float pixels = ScreenCanvas::PixelsPerUnit();
    std::vector<Kept> kept;
    for (const SightOnScreen& sight : SightsOnScreen(camera))
        kept.push_back(KeptWithRoom(InUnits(sight.rect), kClearance, sight.weight));
    if (const auto* guide = TWGame::ArrowGuiderPresenter::Find()) {
        if (const auto target = guide->Target()) {
            const Vec3 point = camera.WorldToScreen(*target);
            if (point.z > camera.nearPlane)
                kept.push_back(KeptWithRoom(Rect::FromCenter(Vec2(point) / pixels, Vec2(kGuidedRoom)), 0, kGuidedWeight));
        }
    }
    if (const auto pointer = GuidePointerRoom(camera)) {
        if (const auto rect = Projected(camera, *pointer))
            kept.push_back(KeptWithRoom(InUnits(*rect), kPointerRoom, kGuidedWeight));
    }
    for (const Pointer::Target& target : Service<Pointer>().PressableButtons()) {
        Object& button = target.button->GetObject();
        if (!own || !button.IsWithin(*own))
            kept.push_back({InUnits(Widget::Of(button).ScreenRect()).Expanded(kClearance)});
    }
    return kept;
}

struct Reach {
    float aside, up, down; ///< canvas units
};

/// Where a card or popup goes: the shift from where it rests, and whether it leaves all in sight there that must be.
struct Placing {
    Vec2 shift{0}; ///< canvas units
    bool isClear = true;
};

/// The shift from `home` (canvas units) with the least covered, then the nearest, a little in favour of `now` and of
/// up, of those that `mayStand` allows, and where it is given, of those one that leaves in sight all that must be, if
/// there is one. `mayBeCut`: a place cut by the screen's edge may still win, as one that covers a price would.
Placing LeastCovered(const Rect& home, std::span<const Kept> kept, Vec2 now, Reach reach, bool mayBeCut,
    const std::function<bool(Vec2)>& mayStand = {}) {
    const Vec2 screen = Service<Screen>().Size() / ScreenCanvas::PixelsPerUnit();
    const Rect inside{Vec2(kEdgeMargin), screen - kEdgeMargin};
    // Where the camera has left its anchor near an edge, as when it watches something else for a while, the reach
    // starts from the nearest place that is wholly on the screen.
    const Vec2 inward = glm::max(inside.min - home.min, Vec2(0)) + glm::min(inside.max - home.max, Vec2(0));
    Placing best{now, false};
    float bestCost = std::numeric_limits<float>::max();
    for (float dy = inward.y - reach.down; dy <= inward.y + reach.up; dy += kStep) {
        for (float dx = inward.x - reach.aside; dx <= inward.x + reach.aside; dx += kStep) {
            const Rect placed{home.min + Vec2(dx, dy), home.max + Vec2(dx, dy)};
            const float cut = placed.Size().x * placed.Size().y - Overlap(placed, inside);
            if ((cut > 0 && !mayBeCut) || (mayStand && !mayStand({dx, dy})))
                continue;
            const bool isClear = cut <= 0 && std::ranges::none_of(kept, [&](const Kept& each) {
                return each.mustShow && Overlap(placed, *each.mustShow) > 0;
            });
            if (mayStand && best.isClear && !isClear)
                continue;
            // A card that is cut is as bad as one that covers a price.
            float covered = cut * Sight::kPriceWeight;
            for (const Kept& each : kept)
                covered += Overlap(placed, each.rect) * each.weight;
            const float cost = covered * 4 + std::abs(dx) * 1.2f + (dy < 0 ? -dy * 1.5f : dy) +
                               glm::length(Vec2(dx, dy) - now) * 0.3f;
            if (cost < bestCost || (mayStand && isClear && !best.isClear)) {
                bestCost = cost;
                best = {{dx, dy}, isClear};
            }
        }
    }
    return best;
}

/// How much of a building's card shows: its canvas, faded under a dialog, its group, and its bubble, hidden for want of
/// a clear place.
float OpacityOf(const Object& card, const WorldCanvas& canvas, const CanvasGroup* hiding) {
    const CanvasGroup* fade = card.Get<CanvasGroup>();
    return canvas.alpha * (fade ? fade->alpha : 1) * (hiding ? hiding->alpha : 1);
}

/// Moves `shift` towards `best`, at once when it was not shown.
void Glide(Vec2& shift, Vec2 best, bool& isShown, float speed = kGlideSpeed) {
    if (isShown) {
        const Vec2 way = best - shift;
        const float step = speed * Time::Delta();
        shift = glm::length(way) <= step ? best : shift + glm::normalize(way) * step;
    } else {
        shift = best;
        isShown = true;
    }
}

/// How a bubble's tail hangs: where on its edge, turned how far from pointing down, and stretched how long.
struct TailAim {
    Vec2 base;      ///< from the middle of the bubble, in its units
    float turn = 0; ///< degrees, anticlockwise
    float stretch = 1;

    /// Which way it points.
    Vec2 Way() const {
        const float radians = glm::radians(turn);
        return {std::sin(radians), -std::cos(radians)};
    }
    /// Where its tip lies, from the middle of the bubble.
    Vec2 Tip() const { return base + Way() * (kTailOut - kTailRoot + (kTailRoot + kTailTip) * stretch); }
};

/// Hangs a bubble's tail on the edge that faces `target`, and leans and stretches it towards there. `target` is the
/// point it is to reach, from the middle of the bubble, in the bubble's units.
TailAim AimOf(Vec2 halfSize, Vec2 target, float mostStretch = kTailMostStretch) {
    const bool onSide = std::abs(target.x) * halfSize.y > std::abs(target.y) * halfSize.x;
    const Vec2 normal = onSide ? Vec2(target.x >= 0 ? 1 : -1, 0) : Vec2(0, target.y > 0 ? 1 : -1);
    const Vec2 room = glm::max(halfSize - kTailCornerRoom, Vec2(0));
    const Vec2 base = onSide ? Vec2(normal.x * halfSize.x, std::clamp(target.y, -room.y, room.y))
                             : Vec2(std::clamp(target.x, -room.x, room.x), normal.y * halfSize.y);
    const float rootGap = kTailOut - kTailRoot;
    // The tail's picture points down; it turns anticlockwise, and stretches, about its root.
    const float straight = glm::degrees(std::atan2(normal.x, -normal.y));
    const Vec2 way = target - base;
    float lean = 0;
    float stretch = 1;
    if (const float reach = glm::length(way); reach > rootGap + kTailRoot + kTailTip) {
        lean = std::remainder(glm::degrees(std::atan2(way.x, -way.y)) - straight, 360.0f);
        lean = std::clamp(lean, -kTailMostLean, kTailMostLean);
        stretch = std::clamp((reach - rootGap) / (kTailRoot + kTailTip), 1.0f, mostStretch);
    }
    return {base, straight + lean, stretch};
}

void AimTail(Object& tail, Vec2 halfSize, Vec2 target, float mostStretch = kTailMostStretch) {
    const TailAim aim = AimOf(halfSize, target, mostStretch);
    Widget& widget = Widget::Of(tail);
    widget.EditPlacement().anchorMin = widget.EditPlacement().anchorMax = Anchor::kCenter;
    widget.SetAnchoredPosition(aim.base + aim.Way() * (kTailOut - kTailRoot + kTailRoot * aim.stretch));
    tail.SetLocalEuler({0, 0, aim.turn});
    tail.SetLocalScale({1, aim.stretch, 1});
}

/// Where the tip of a bubble's tail lies while the bubble rests, from its middle, in its units: over what it belongs to.
Vec2 HomeOfTail(Vec2 halfSize) {
    return {0, -halfSize.y - kTailOut - kTailTip};
}

/// Where the tail of a bubble that has moved by `shift` from where it rests points, from its middle, if it stands by
/// what it belongs to: over the place under its resting place, or where its tail reaches there, or else reaches the
/// nearest of `homes`, such as the top of its building. All in the bubble's units, from its middle as it rests.
std::optional<Vec2> TailTarget(Vec2 halfSize, Vec2 shift, std::span<const Rect> homes) {
    // Within the reach of its tail at rest, all round it, it stands on what it points at.
    const Vec2 reachAtRest = halfSize + (kTailOut + kTailTip);
    const auto reaches = [&](Vec2 target) {
        return (std::abs(target.x) <= reachAtRest.x && std::abs(target.y) <= reachAtRest.y) ||
               glm::distance(AimOf(halfSize, target).Tip(), target) <= kTailNearHome;
    };
    if (const Vec2 home = HomeOfTail(halfSize) - shift; reaches(home))
        return home;
    for (const Rect& each : homes) {
        if (const Vec2 target = glm::clamp(shift, each.min, each.max) - shift; reaches(target))
            return target;
    }
    return std::nullopt;
}

/// The avatar's figure on the screen, in pixels, without the mostly empty corners of the box round it.
std::optional<Rect> FigureOnScreen(const Camera& camera) {
    const auto figure = AvatarOnScreen(camera);
    if (!figure)
        return std::nullopt;
    const Vec2 inset = figure->Size() * kFigureInset;
    return Rect{figure->min + inset, figure->max - inset};
}

/// What a card's tail must not lie over, in pixels: the avatar, the price tags and the pads on offer.
std::vector<Rect> KeptFromTails(const Camera& camera) {
    const float room = kTagRoom * ScreenCanvas::PixelsPerUnit();
    std::vector<Rect> kept;
    for (const Rect& pad : PadsOnScreen(camera))
        kept.push_back(pad.Expanded(room));
    for (const SightOnScreen& tag : SightsOnScreen(camera, true))
        kept.push_back(tag.rect.Expanded(room));
    if (const auto figure = FigureOnScreen(camera))
        kept.push_back(*figure);
    return kept;
}

/// Shortens the tail of the card on `canvas`, aimed at `target` (from the middle of its bubble of `halfSize`, in its
/// units), until it lies over nothing of `kept`, and hides it where even its shortest would.
void KeepTailOff(const Camera& camera, Object& tail, Object& canvas, Vec2 halfSize, Vec2 target,
    std::span<const Rect> kept) {
    const auto liesOver = [&] {
        const auto drawn = TailDrawnOnScreen(camera, canvas);
        return drawn && std::ranges::any_of(kept, [&](const Rect& each) { return drawn->Meets(each); });
    };
    float stretch = tail.LocalScale().y;
    while (liesOver()) {
        if (stretch <= 1) {
            tail.SetLocalScale(Vec3(0));
            return;
        }
        stretch = std::max(stretch - kTailShortening, 1.0f);
        AimTail(tail, halfSize, target, stretch);
    }
}

/// What `look` sees of `models` once they stand where they are coming to, as a building does that pops up as it is
/// bought: a card that made way for them as they grow past their size and back would hop about.
template <typename Seen>
Seen AsTheyWillStand(const Object& models, const std::function<Seen()>& look) {
    for (const Object* at = &models; at; at = at->Parent()) {
        if (ClipPlayer* entrance = at->Get<ClipPlayer>(); entrance && entrance->IsPlaying()) {
            Seen seen;
            entrance->LookAtTheEnd([&] { seen = look(); });
            return seen;
        }
    }
    return look();
}

/// The dialogs on the screen but for the one that holds `own`.
std::vector<const TWGame::BaseDialog*> OtherDialogs(const Object& own) {
    std::vector<const TWGame::BaseDialog*> others;
    for (const TWGame::BaseDialog* dialog : TWGame::Dialogs().Shown()) {
        if (dialog->canvas && !own.IsWithin(*dialog->canvas))
            others.push_back(dialog);
    }
    return others;
}

/// Where the panels of `dialogs` are drawn, in pixels, with the ribbons and close buttons that stand out of them, as
/// they will be once they have popped up.
std::vector<Rect> PanelsOnScreen(std::span<const TWGame::BaseDialog* const> dialogs) {
    std::vector<Rect> panels;
    for (const TWGame::BaseDialog* dialog : dialogs) {
        if (!dialog->bgImageRect)
            continue;
        Object& panel = *dialog->bgImageRect;
        const Vec3 scale = panel.LocalScale();
        panel.SetLocalScale(Vec3(1));
        panels.push_back(Widget::Of(panel).ScreenRect());
        for (const char* part : {"Ribbon", "Close"}) {
            if (Object* each = panel.FindDescendant(part); each && each->IsActive())
                panels.push_back(Widget::Of(*each).ScreenRect());
        }
        panel.SetLocalScale(scale);
    }
    return panels;
}

/// What of `dialogs` a toast over them must leave free, at a weight that it never outweighs.
std::vector<SightOnScreen> DialogPartsKeptFree(std::span<const TWGame::BaseDialog* const> dialogs) {
    std::vector<SightOnScreen> kept;
    for (const TWGame::BaseDialog* dialog : dialogs) {
        for (const Rect& part : TWGame::WeakTipDialog::KeptFreeOf(*dialog))
            kept.push_back({part, kDialogPartWeight});
    }
    return kept;
}

} // namespace

std::optional<Rect> Sight::OnScreen(const Camera& camera) const {
    Object& object = GetObject();
    if (!object.IsActive())
        return std::nullopt;
    if (const CanvasGroup* fade = object.Get<CanvasGroup>(); fade && fade->alpha < 0.1f)
        return std::nullopt;
    if (const WorldCanvas* canvas = object.Get<WorldCanvas>())
        return CanvasOnScreen(camera, object, *canvas);
    if (object.Get<Widget>()) { // on the HUD
        const Rect drawn = Widget::Of(object).ScreenRect();
        const float grown = std::max(object.LocalScale().x, 1.0f);
        return atItsSize ? Rect::FromCenter(drawn.Center(), drawn.Size() / grown) : drawn;
    }
    return ModelsOnScreen(camera, object);
}

void Sight::OnEnable() {
    std::erase_if(Sights(), [this](const Ref<Sight>& sight) { return !sight || sight == this; });
    Sights().emplace_back(*this);
}

void RoofGiant::OnEnable() {
    std::erase_if(Giants(), [this](const Ref<RoofGiant>& giant) { return !giant || giant == this; });
    Giants().emplace_back(*this);
}

void RoofGiant::OnDisable() {
    std::erase_if(Giants(), [this](const Ref<RoofGiant>& giant) { return !giant || giant == this; });
}

std::optional<Rect> RoofGiant::OnScreen(const Camera& camera) const {
    std::optional<Rect> shown;
    for (const MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>()) {
        const Object& part = renderer->GetObject();
        if (part.Name() != kCrown || !part.IsActive() || !renderer->IsEnabled())
            continue;
        if (const auto rect = ModelsOnScreen(camera, part))
            shown = shown ? Rect{glm::min(shown->min, rect->min), glm::max(shown->max, rect->max)} : *rect;
    }
    return shown;
}

std::vector<Rect> GuideGoalOnScreen(const Camera& camera) {
    std::vector<Rect> shown;
    const float pixels = ScreenCanvas::PixelsPerUnit();
    if (const auto* guide = TWGame::ArrowGuiderPresenter::Find()) {
        if (const auto target = guide->Target()) {
            if (const Vec3 point = camera.WorldToScreen(*target); point.z > camera.nearPlane)
                shown.push_back(Rect::FromCenter(Vec2(point), Vec2(kGuidedRoom * pixels)));
        }
    }
    if (const auto pointer = GuidePointerRoom(camera)) {
        if (const auto rect = Projected(camera, *pointer))
            shown.push_back(*rect);
    }
    return shown;
}

std::optional<Rect> RoofGiant::SettledOnScreen(const Camera& camera) const {
    return AsTheyWillStand<std::optional<Rect>>(GetObject(), [&] { return OnScreen(camera); });
}

std::vector<Rect> RoofGiantsOnScreen(const Camera& camera, bool settled) {
    std::vector<Rect> shown;
    for (const Ref<RoofGiant>& giant : Giants()) {
        if (giant) {
            if (const auto rect = settled ? giant->SettledOnScreen(camera) : giant->OnScreen(camera))
                shown.push_back(*rect);
        }
    }
    return shown;
}

void WholePart::OnEnable() {
    std::erase_if(WholeParts(), [this](const Ref<WholePart>& part) { return !part || part == this; });
    WholeParts().emplace_back(*this);
}

void WholePart::OnDisable() {
    std::erase_if(WholeParts(), [this](const Ref<WholePart>& part) { return !part || part == this; });
}

void Landmark::OnEnable() {
    std::erase_if(Landmarks(), [this](const Ref<Landmark>& landmark) { return !landmark || landmark == this; });
    Landmarks().emplace_back(*this);
}

void Landmark::OnDisable() {
    std::erase_if(Landmarks(), [this](const Ref<Landmark>& landmark) { return !landmark || landmark == this; });
}

std::vector<Rect> LandmarksOnScreen(const Camera& camera) {
    std::vector<Rect> shown;
    for (const Ref<Landmark>& landmark : Landmarks()) {
        if (landmark) {
            if (const auto rect = ModelsOnScreen(camera, landmark->GetObject()))
                shown.push_back(*rect);
        }
    }
    return shown;
}

void BuildingBody::OnEnable() {
    std::erase_if(Bodies(), [this](const Ref<BuildingBody>& body) { return !body || body == this; });
    Bodies().emplace_back(*this);
}

void BuildingBody::OnDisable() {
    std::erase_if(Bodies(), [this](const Ref<BuildingBody>& body) { return !body || body == this; });
}

std::vector<Rect> OtherBuildingsOnScreen(const Camera& camera, const Object& card) {
    // Every card on the screen asks in every frame, of the same buildings.
    static long frame = -1;
    static const Camera* seenBy = nullptr;
    static std::vector<std::pair<Ref<BuildingBody>, Rect>> drawn;
    if (frame != Time::Frame() || seenBy != &camera) {
        frame = Time::Frame();
        seenBy = &camera;
        drawn.clear();
        for (const Ref<BuildingBody>& body : Bodies()) {
            if (!body)
                continue;
            const Object& models = body->GetObject();
            if (const auto rect =
                    AsTheyWillStand<std::optional<Rect>>(models, [&] { return ModelsOnScreen(camera, models); }))
                drawn.emplace_back(body, *rect);
        }
    }
    std::vector<Rect> shown;
    for (const auto& [body, rect] : drawn) {
        if (!body)
            continue;
        // Its own building holds the card, beside its models.
        if (const Object* building = body->GetObject().Parent(); !building || !card.IsWithin(*building))
            shown.push_back(rect);
    }
    return shown;
}

std::vector<Rect> PadsOnScreen(const Camera& camera) {
    std::vector<Rect> shown;
    for (const Ref<const PadOnOffer>& pad : PadOnOffer::Shown()) {
        std::array<Vec3, 4> corners;
        const Vec3 middle = pad->GetObject().Position() + kUp * PadOnOffer::kTop;
        for (int corner = 0; corner < 4; ++corner)
            corners[corner] = middle + Vec3(corner % 2 ? 1 : -1, 0, corner / 2 ? 1 : -1) * pad->halfWidth;
        if (const auto rect = Projected(camera, corners))
            shown.push_back(*rect);
    }
    return shown;
}

void CardPlacement::Start() {
    resting_ = GetObject().LocalPosition();
    if (Object* tail = GetObject().FindDescendant(kBubbleTail)) {
        tail_ = *tail;
        // The bubble hides by a fade of its own, apart from the card's popping up and from the dialogs'.
        if (Object* bubble = tail->Parent())
            hiding_ = bubble->Get<CanvasGroup>() ? *bubble->Get<CanvasGroup>() : bubble->Add<CanvasGroup>();
    }
}

float CardPlacement::Seen() const {
    return hiding_ ? hiding_->alpha : 1;
}

void CardPlacement::OnEnable() {
    std::erase_if(Cards(), [this](const Ref<CardPlacement>& card) { return !card || card == this; });
    Cards().emplace_back(*this);
}

void CardPlacement::OnDisable() {
    isShown_ = false;
    std::erase_if(Cards(), [this](const Ref<CardPlacement>& card) { return !card || card == this; });
}

std::vector<Rect> CardsOnScreen(const Camera& camera) {
    std::vector<Rect> shown;
    for (const Ref<CardPlacement>& card : Cards()) {
        if (!card)
            continue;
        Object& object = card->GetObject();
        const WorldCanvas* canvas = object.Get<WorldCanvas>();
        const CanvasGroup* fade = object.Get<CanvasGroup>();
        if (!canvas || canvas->alpha < kFadedAway || (fade && fade->alpha < kFadedAway) || card->Seen() < kFadedAway)
            continue;
        if (const auto rect = CanvasOnScreen(camera, object, *canvas))
            shown.push_back(*rect);
    }
    return shown;
}

namespace {

/// Whether any of `drawn` (pixels) lies under the HUD's counters, tabs, buttons or the guide's banner.
bool UnderTheHud(const Rect& drawn) {
    std::vector<Rect> hud = HudCounters();
    std::ranges::copy(HudButtons(), std::back_inserter(hud));
    if (const auto banner = GuideTextRect())
        hud.push_back(*banner);
    return std::ranges::any_of(hud, [&](const Rect& each) { return !drawn.Intersection(each).IsEmpty(); });
}

} // namespace

std::vector<Rect> DialogPanelsOnScreen() {
    const std::vector<TWGame::BaseDialog*> shown = TWGame::Dialogs().Shown();
    return PanelsOnScreen(std::vector<const TWGame::BaseDialog*>(shown.begin(), shown.end()));
}

void CardPlacement::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const WorldCanvas* canvas = GetObject().Get<WorldCanvas>();
    if (!camera || !canvas)
        return;
    Object& card = GetObject();
    card.SetLocalPosition(resting_);
    const auto resting = CanvasOnScreen(*camera, card, *canvas, true);
    if (!resting)
        return;

    const float pixels = ScreenCanvas::PixelsPerUnit();
    std::vector<Kept> kept = KeptOnScreen(*camera, nullptr);
    const Rect rest = InUnits(*resting);
    // Its tail is aimed in the bubble's own units, from the middle of the bubble as it rests.
    const Vec2 ownSize = Widget::Of(card).ArrangedRect().Size();
    const Vec2 perUnit = rest.Size().x > 0 && rest.Size().y > 0 ? ownSize / rest.Size() : Vec2(1);
    const Vec2 half = tail_ && tail_->Parent() ? Widget::Of(*tail_->Parent()).Size() / 2.0f : Vec2(0);
    const auto inOwnUnits = [&](const Rect& rect) {
        return Rect{(rect.min - rest.Center()) * perUnit, (rect.max - rest.Center()) * perUnit};
    };
    std::vector<Rect> homes; // what its tail may point at, but for the place under its resting place
    // The shop and its giant as they will stand, while they pop up.
    if (building) {
        if (const auto rect = AsTheyWillStand<std::optional<Rect>>(*building,
                [&] { return ModelsOnScreen(*camera, *building, kBuildingTopShare); })) {
            kept.push_back({InUnits(*rect)});
            homes.push_back(inOwnUnits(InUnits(*rect)));
        }
    }
    for (const Rect& giant : RoofGiantsOnScreen(*camera, true))
        kept.push_back({InUnits(giant), 1, InUnits(giant)});
    // The guide's chevrons, the way she is sent on, weighed as its place and pointer: the Burger Stand's card lay over
    // the way to the next pad. Where no place by its building leaves them whole, it covers as little of them as it can.
    for (const Rect& mark : GuideArrowOnScreen(*camera))
        kept.push_back({InUnits(mark), kGuidedWeight});
    // The buildings beside its own, which it covers no sooner than its own building's top: the Burger Diner's card lay
    // over nearly the whole of the Harbour Bank above it, and the main gate's over the east gate's arch.
    for (const Rect& other : OtherBuildingsOnScreen(*camera, card))
        kept.push_back({InUnits(other)});
    // The HUD is drawn over the park, so a card tucked under its counters is cut by them, as by the screen's edge: it
    // keeps the room round them that the tags and bubbles keep, or hides. What covering them costs, their sights say.
    for (const Rect& counter : HudCounters()) {
        const Rect room = InUnits(counter).Expanded(kClearOfHud);
        kept.push_back({room, 0, room});
    }
    // Nor does it run under a side tab or a corner button, which would cut its corner: it may stand beside one.
    for (const Rect& button : HudButtons())
        kept.push_back({InUnits(button), 0, InUnits(button)});
    if (doorstep && doorstep->IsActive()) {
        if (const auto rect = ModelsOnScreen(*camera, *doorstep))
            kept.push_back(KeptWithRoom(InUnits(*rect), kClearance, Sight::kStandingWeight));
    }
    // And those of the buildings beside it, as the Burger Diner's card lay over the mat of the bank next door, where
    // she stands for its Collect All.
    for (const Rect& mat : OtherDoorstepsOnScreen(*camera, doorstep ? doorstep.Get() : DoorstepOf(card)))
        kept.push_back(KeptWithRoom(InUnits(mat), kClearance, Sight::kStandingWeight));
    if (face && face->IsActive()) {
        if (const auto rect = ModelsOnScreen(*camera, *face))
            kept.push_back({InUnits(*rect)});
    }
    // Its own gate's arch, sign and statues, and those of the gates beside it, as they are drawn rather than as the box
    // round each, which counted every place by the east gate, the opening under its back too, as over its beast.
    bool hasWholeParts = false;
    for (const Ref<WholePart>& each : WholeParts()) {
        if (!each)
            continue;
        const Object& part = each->GetObject();
        const bool isOwn = building && part.IsWithin(*building);
        for (const Rect& run :
            AsTheyWillStand<std::vector<Rect>>(part, [&] { return ShapeOnScreen(*camera, part); })) {
            // Another gate's as the other buildings beside it: no sooner than its own building's top.
            kept.push_back({run, isOwn ? kWholePartWeight : 1});
            if (isOwn)
                homes.push_back(inOwnUnits(run)); // beside them, it points back at them
            hasWholeParts = hasWholeParts || isOwn;
        }
    }
    // It stands only where its tail still reaches its building, so that it is seen to be the building's.
    const std::function<bool(Vec2)> byItsBuilding = [&](Vec2 shift) {
        return !tail_ || TailTarget(half, shift * perUnit, homes).has_value();
    };
    // A gate spans the screen: beside its arch its card may stand farther down than a shop's, so far as its tail still
    // reaches the gate. Held to a shop's reach, the east gate's card lay over its beast for want of the few units that
    // took it clear of a side tab.
    const float down = hasWholeParts ? kFarthestBesideAGate : kFarthest;
    const Placing best = LeastCovered(rest, kept, shift_, {kFarthest, kFarthest, down}, true, byItsBuilding);
    const Rect now{resting->min + shift_ * pixels, resting->max + shift_ * pixels};
    // Where every place by its building would cover what must be seen, it hides until one is clear. Where the picture
    // has taken it in under the HUD, which is drawn over the park and cuts it as the screen's edge does, it is gone at
    // once rather than fade there: leaning up over the nest's panel took the nest's card in under the guide's banner.
    // So is one that is faint there as it comes back, as from beside a dialog, held where it was seen: it goes at once
    // to where it is to show, and fades in there.
    if (hiding_) {
        clearFor_ = best.isClear ? clearFor_ + Time::Delta() : 0;
        if (!best.isClear)
            isHiding_ = true;
        else if (clearFor_ >= kClearBeforeReturning)
            isHiding_ = false;
        const float seen = isHiding_ ? 0 : 1;
        const bool isGoneUnderHud = isShown_ && UnderTheHud(now) &&
                                    (isHiding_ || OpacityOf(card, *canvas, hiding_.Get()) < kSeenWhole);
        hiding_->alpha = isGoneUnderHud ? 0
                         : isShown_     ? MoveTowards(hiding_->alpha, seen, kHidingSpeed * Time::Delta())
                                        : seen;
    }
    // It is seen only where it stays: out of sight, it goes at once where it is to show, and while it is faint, under
    // a dialog or for want of a clear place, it stays where it was seen, rather than glide off as a ghost. So too as it
    // comes back before it has gone: half faded beside a dialog as the picture leant and shrank over the nest's panel,
    // the nest's card came back gliding after its place. It glides once it is seen whole, as past its full strength while
    // it settles from popping up.
    const float opacity = OpacityOf(card, *canvas, hiding_.Get());
    // Off the avatar it hurries, so that it is not seen to slide across it.
    if (opacity < kFadedAway)
        shift_ = best.shift;
    else if (!isShown_ || opacity >= kSeenWhole)
        Glide(shift_, best.shift, isShown_, HidesAvatar(*camera, now) ? kGlideSpeed * kHurryOffAvatar : kGlideSpeed);
    const Vec3 anchor = camera->WorldToScreen(card.Position());
    card.SetPosition(camera->ScreenToWorld({Vec2(anchor) + shift_ * pixels, anchor.z}));

    // Wherever the card has moved to, its tail points at the place below its resting place, over the building, or
    // else at the building.
    if (tail_ && half.x > 0 && half.y > 0) {
        const Vec2 shift = shift_ * perUnit;
        const Vec2 target = TailTarget(half, shift, homes).value_or(HomeOfTail(half) - shift);
        AimTail(*tail_, half, target);
        KeepTailOff(*camera, *tail_, card, half, target, KeptFromTails(*camera));
    }
}

void AimTailHome(Object& tail, Object& canvas, const Rect& resting, Vec2 shift, float mostStretch) {
    if (!tail.Parent())
        return;
    const Vec2 ownSize = Widget::Of(canvas).ArrangedRect().Size();
    const Vec2 drawnSize = InUnits(resting).Size();
    if (ownSize.x <= 0 || ownSize.y <= 0 || drawnSize.x <= 0 || drawnSize.y <= 0)
        return;
    const Vec2 half = Widget::Of(*tail.Parent()).Size() / 2.0f;
    AimTail(tail, half, HomeOfTail(half) - shift * ownSize / drawnSize, mostStretch);
}

std::optional<TailOnScreen> TailDrawnOnScreen(const Camera& camera, Object& canvas) {
    const WorldCanvas* world = canvas.Get<WorldCanvas>();
    Object* tail = canvas.FindDescendant(kBubbleTail);
    if (!world || !tail || !tail->IsActive() || tail->LocalScale().x <= 0 || tail->LocalScale().y <= 0)
        return std::nullopt;
    Widget::Of(canvas).EnsureLayout();
    Mat4 toCanvas(1);
    for (Object* each = tail; each != &canvas; each = each->Parent())
        toCanvas = Widget::Of(*each).LocalMatrix() * toCanvas;
    const Mat4 toWorld = canvas.WorldMatrix() * Compose({}, kNoRotation, Vec3(world->unitLength)) * toCanvas;
    const std::array<Vec2, 3> own{Vec2(-kTailRootHalf, kTailRoot), Vec2(kTailRootHalf, kTailRoot), Vec2(0, -kTailTip)};
    TailOnScreen drawn;
    for (std::size_t corner = 0; corner < own.size(); ++corner) {
        const Vec3 point = camera.WorldToScreen(toWorld * Vec4(own[corner], 0, 1));
        if (point.z <= camera.nearPlane)
            return std::nullopt;
        drawn.corners[corner] = Vec2(point);
    }
    return drawn;
}

bool TailOnScreen::Meets(const Rect& rect) const {
    if (rect.IsEmpty())
        return false;
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), corners[2]);
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), corners[2]);
    if (Rect{low, high}.Intersection(rect).IsEmpty())
        return false;
    // Apart where all of the rectangle lies beyond one of the tail's edges.
    const std::array<Vec2, 4> square{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const Vec2 from = corners[edge];
        const Vec2 along = corners[(edge + 1) % corners.size()] - from;
        const Vec2 across{-along.y, along.x};
        const float inward = glm::dot(corners[(edge + 2) % corners.size()] - from, across);
        if (std::ranges::none_of(square, [&](Vec2 point) { return glm::dot(point - from, across) * inward > 0; }))
            return false;
    }
    return true;
}

void AimTailAt(Object& tail, Object& canvas, const Rect& drawn, Vec2 target) {
    if (!tail.Parent())
        return;
    const Vec2 ownSize = Widget::Of(canvas).ArrangedRect().Size();
    if (ownSize.x <= 0 || ownSize.y <= 0 || drawn.Size().x <= 0 || drawn.Size().y <= 0)
        return;
    AimTail(tail, Widget::Of(*tail.Parent()).Size() / 2.0f, (target - drawn.Center()) * ownSize / drawn.Size());
}

void ScreenPlacement::OnDisable() {
    isShown_ = false;
}

void ScreenPlacement::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    Widget& widget = Widget::Of(GetObject());
    if (!isPlaced_) {
        resting_ = widget.AnchoredPosition();
        isPlaced_ = true;
    }
    widget.SetAnchoredPosition(resting_);
    widget.EnsureLayout();
    Rect home = InUnits(widget.ScreenRect()).Expanded(kOwnMargin);
    std::vector<Kept> kept = KeptOnScreen(*camera, &GetObject());
    for (const Rect& bubble : BubblesOnScreen(*camera))
        kept.push_back({InUnits(bubble)});
    // Over a gate's sign, the buttons read as part of it.
    for (const Rect& known : RoofGiantsOnScreen(*camera))
        kept.push_back({InUnits(known)});
    for (const Rect& known : LandmarksOnScreen(*camera))
        kept.push_back({InUnits(known)});
    // Under a popup, the guide's banner fades away, and with it what the player is to do next.
    if (const auto banner = GuideTextRect())
        kept.push_back({InUnits(*banner).Expanded(kClearance), Sight::kPriceWeight});
    Vec2 toSubject(0); // canvas units, from where it was put to over its subject
    if (const Object* models = subject ? subject() : nullptr) {
        if (const auto drawn = ModelsOnScreen(*camera, *models)) {
            const Rect seen = InUnits(*drawn);
            toSubject = seen.Center() - home.Center();
            home = {home.min + toSubject, home.max + toSubject};
            kept.push_back({seen, kSubjectWeight});
        }
    }
    const Vec2 best = toSubject + LeastCovered(home, kept, shift_ - toSubject,
                                      {kPopupReach.x, kPopupReach.y, kPopupReach.y}, false)
                                      .shift;
    Glide(shift_, best, isShown_);
    widget.SetAnchoredPosition(resting_ + shift_);
}

std::vector<SightOnScreen> SightsOnScreen(const Camera& camera, bool tagsOnly) {
    std::vector<SightOnScreen> shown;
    for (const Ref<Sight>& sight : Sights()) {
        if (!sight)
            continue;
        const bool isTag = sight->weight >= Sight::kPriceWeight && sight->GetObject().Get<WorldCanvas>();
        if (isTag || !tagsOnly) {
            if (const auto rect = sight->OnScreen(camera))
                shown.push_back({*rect, sight->weight, isTag});
        }
    }
    return shown;
}

std::optional<Rect> DrawnOnScreen(const Camera& camera, Object& canvas) {
    const WorldCanvas* world = canvas.Get<WorldCanvas>();
    return world ? CanvasOnScreen(camera, canvas, *world) : std::nullopt;
}

std::optional<Rect> ModelsDrawnOnScreen(const Camera& camera, const Object& root) {
    return ModelsOnScreen(camera, root);
}

std::optional<Rect> RestingOnScreen(const Camera& camera, Object& canvas) {
    return AtRest(canvas, [&] { return DrawnOnScreen(camera, canvas); });
}

Vec2 LeastWayOff(const Rect& rect, std::span<const Rect> kept, const std::optional<Rect>& screen, float reach) {
    return LeastWayOff(std::span(&rect, 1), kept, screen, reach);
}

Vec2 LeastWayOff(std::span<const Rect> rects, std::span<const Rect> kept, const std::optional<Rect>& screen,
    float reach) {
    const auto covered = [&](Vec2 shift) {
        float area = 0;
        for (const Rect& rect : rects) {
            const Rect placed{rect.min + shift, rect.max + shift};
            area += screen ? placed.Size().x * placed.Size().y - Overlap(placed, *screen) : 0;
            for (const Rect& each : kept)
                area += Overlap(placed, each);
        }
        return area;
    };
    if (covered(Vec2(0)) == 0)
        return Vec2(0);
    // Each way out past one side of one of them, and past one side of each of two.
    std::vector<float> across{0};
    std::vector<float> along{0};
    for (const Rect& rect : rects) {
        if (screen) {
            across.insert(across.end(), {screen->min.x - rect.min.x, screen->max.x - rect.max.x});
            along.insert(along.end(), {screen->min.y - rect.min.y, screen->max.y - rect.max.y});
        }
        for (const Rect& each : kept) {
            across.insert(across.end(), {each.min.x - rect.max.x, each.max.x - rect.min.x});
            along.insert(along.end(), {each.min.y - rect.max.y, each.max.y - rect.min.y});
        }
    }
    Vec2 best{0};
    float bestCovered = covered(best);
    for (const float dx : across) {
        for (const float dy : along) {
            Vec2 shift{dx, dy};
            // As far as it may go, that way.
            if (const float length = glm::length(shift); length > reach)
                shift *= reach / length;
            const float area = covered(shift);
            if (area < bestCovered - 0.01f ||
                (area <= bestCovered + 0.01f && glm::length(shift) < glm::length(best))) {
                best = shift;
                bestCovered = area;
            }
        }
    }
    return best;
}

void ShiftOnScreen(const Camera& camera, Object& canvas, Vec2 shift) {
    canvas.SetLocalPosition({});
    if (shift == Vec2(0))
        return;
    const Vec3 anchor = camera.WorldToScreen(canvas.Position());
    if (anchor.z > camera.nearPlane)
        canvas.SetPosition(camera.ScreenToWorld({Vec2(anchor) + shift, anchor.z}));
}

std::vector<Rect> KeptOffTags(const Camera& camera, const Rect& rect, float clearance, std::span<const Rect> others) {
    // Only those near enough to matter.
    const Rect near = rect.Expanded(std::max(rect.Size().x, rect.Size().y) * 2);
    std::vector<Rect> kept;
    const auto keep = [&](const Rect& each) {
        if (!each.Intersection(near).IsEmpty())
            kept.push_back(each.Expanded(clearance * ScreenCanvas::PixelsPerUnit()));
    };
    for (const SightOnScreen& sight : SightsOnScreen(camera, true))
        keep(sight.rect);
    for (const Rect& each : others)
        keep(each);
    return kept;
}

Vec2 WayOffTags(const Camera& camera, const Rect& rect, float clearance, std::span<const Rect> others) {
    return LeastWayOff(rect, KeptOffTags(camera, rect, clearance, others));
}

std::optional<Rect> AvatarOnScreen(const Camera& camera) {
    const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG);
    if (!avatar)
        return std::nullopt;
    std::optional<Rect> figure;
    for (const Sight* part : avatar->GetAllInChildren<Sight>()) {
        if (const auto rect = part->OnScreen(camera))
            figure = figure ? Rect{glm::min(figure->min, rect->min), glm::max(figure->max, rect->max)} : *rect;
    }
    return figure;
}

bool HidesAvatar(const Camera& camera, const Rect& rect) {
    const auto figure = FigureOnScreen(camera);
    return figure && !rect.Intersection(*figure).IsEmpty();
}

bool HidesAvatar(const Camera& camera, const TailOnScreen& tail) {
    const auto figure = FigureOnScreen(camera);
    return figure && tail.Meets(*figure);
}

std::optional<Rect> BoundsOnScreen(const Camera& camera, const Bounds& bounds) {
    if (bounds.IsEmpty())
        return std::nullopt;
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = {corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
            corner & 4 ? bounds.max.z : bounds.min.z};
    }
    return Projected(camera, corners);
}

std::optional<Rect> FigureFromAbove(const Camera& camera) {
    const auto figure = AvatarOnScreen(camera);
    if (!figure)
        return std::nullopt;
    const Vec2 inset = figure->Size() * kFigureInset;
    return Rect{{figure->min.x + inset.x, figure->min.y + inset.y}, {figure->max.x - inset.x, figure->max.y}};
}

bool HidesAvatarFromAbove(const Camera& camera, const Rect& rect) {
    const auto headToKnees = FigureFromAbove(camera);
    return headToKnees && !rect.Intersection(*headToKnees).IsEmpty();
}

void ThinOverAvatar::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    for (ParticleEffect* effect : GetObject().GetAllInChildren<ParticleEffect>()) {
        const auto onScreen = camera ? BoundsOnScreen(*camera, effect->DrawnBounds()) : std::nullopt;
        const bool overAvatar = onScreen && HidesAvatarFromAbove(*camera, *onScreen);
        effect->settings.alpha = MoveTowards(effect->settings.alpha, overAvatar ? kThinnedPassing : 1,
            Time::Delta() * kThinningSpeed);
    }
}

void UnderTags::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const auto drawn = camera ? DrawnOnScreen(*camera, GetObject()) : std::nullopt;
    const bool overTag = drawn && std::ranges::any_of(SightsOnScreen(*camera, true), [&](const SightOnScreen& tag) {
        return !drawn->Intersection(tag.rect).IsEmpty();
    });
    const bool overAvatar = drawn && HidesAvatarFromAbove(*camera, *drawn);
    const float alpha = overTag || overAvatar ? kThinnedPassing : 1;
    // As it pops up over a tag or the avatar, it is thin at once.
    fade->alpha = isShown_ ? MoveTowards(fade->alpha, alpha, Time::Delta() * kRingThinningSpeed) : alpha;
    isShown_ = true;
}

void ClearOfAvatar::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    Object& canvas = GetObject();
    // Where it is as it pops up, at its largest.
    const Vec3 scale = canvas.LocalScale();
    canvas.SetLocalScale(Vec3(kPoppedScale));
    const auto home = RestingOnScreen(*camera, canvas);
    canvas.SetLocalScale(scale);
    if (!home)
        return;
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    // Far off, such as a building's whose takings are collected from afar, it is none of the player's concern.
    if (home->Intersection(screen).IsEmpty())
        return;
    const float pixels = ScreenCanvas::PixelsPerUnit();
    // Only what is near enough to matter.
    const Rect near = home->Expanded(std::max(home->Size().x, home->Size().y) * 2);
    std::vector<Rect> kept;
    // A price under it is hidden whole, where it only cuts into the rest: where it must cover something, it covers a
    // price last, as the "+167" of a shop's takings stood over the price of the land beside it.
    for (const SightOnScreen& tag : SightsOnScreen(*camera, true)) {
        if (!tag.rect.Intersection(near).IsEmpty())
            kept.insert(kept.end(), kOverPriceTimes, tag.rect.Expanded(kTagRoom * pixels));
    }
    for (const Rect& pad : PadsOnScreen(*camera)) {
        if (!pad.Intersection(near).IsEmpty())
            kept.push_back(pad.Expanded(kTagRoom * pixels));
    }
    // And the doorsteps of the buildings beside it, as the burger stand's "+182" lay over the mat of the bank next
    // door, where she stands for its Collect All. Over its own she stands as it rises, and it keeps off her.
    for (const Rect& mat : OtherDoorstepsOnScreen(*camera, DoorstepOf(canvas))) {
        if (!mat.Intersection(near).IsEmpty())
            kept.push_back(mat.Expanded(kTagRoom * pixels));
    }
    // And the place that the guide points at, with its pointer, such as what is to be dug up.
    std::ranges::copy(GuideGoalOnScreen(*camera), std::back_inserter(kept));
    if (const auto figure = AvatarOnScreen(*camera)) {
        // One that rises anywhere higher than the feet keeps out of all below the avatar too.
        const float bottom = home->max.y <= figure->min.y ? figure->min.y : screen.min.y;
        kept.push_back(Rect{{figure->min.x, bottom}, figure->max}.Expanded(kAvatarRoom * pixels));
    }
    if (building) {
        if (const auto top = ModelsOnScreen(*camera, *building, kBuildingTopShare))
            kept.push_back(*top);
    }
    if (card && card->IsActive()) {
        if (const auto drawn = DrawnOnScreen(*camera, *card))
            kept.push_back(*drawn);
    }
    // And every other card near, such as the gate's over the takings that its shop's neighbour hands over.
    for (const Rect& other : CardsOnScreen(*camera)) {
        if (!other.Intersection(near).IsEmpty())
            kept.push_back(other.Expanded(kTagRoom * pixels));
    }
    // And the HUD, which is drawn over the park: a "+count" under a tab at the side of the screen is cut by it.
    for (const Rect& hud : HudRects()) {
        if (!hud.Intersection(near).IsEmpty())
            kept.push_back(hud.Expanded(kTagRoom * pixels));
    }
    Glide(aside_, LeastWayOff(*home, kept, screen.Expanded(-kEdgeMargin * pixels), reach * pixels) / pixels, isShown_);
    ShiftOnScreen(*camera, canvas, aside_ * pixels);
}

void ClearOfSights::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !content)
        return;
    // A dialog that comes up while it shows is kept in sight as well: it is placed again.
    const std::vector<const TWGame::BaseDialog*> others = OtherDialogs(GetObject());
    if (isPlaced_ && others.size() <= dialogsPlacedBeside_) {
        dialogsPlacedBeside_ = others.size();
        return;
    }
    isPlaced_ = true;
    dialogsPlacedBeside_ = others.size();
    Widget& widget = Widget::Of(GetObject());
    if (!resting_)
        resting_ = widget.AnchoredPosition();
    widget.SetAnchoredPosition(*resting_);
    const bool overDialogs = besideDialogs && !others.empty();
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const Vec2 size = Widget::Of(*content).Size();
    // Over a dialog, the dialog's own rule may already have set the content off its usual place in the frame, clear of
    // that dialog's title and buttons: it is placed from there.
    const Rect home = overDialogs ? InUnits(Widget::Of(*content).ScreenRect())
                                  : Rect::FromCenter(widget.ScreenRect().Center() / pixels + Vec2(0, lift), size);
    const Vec2 screen = Service<Screen>().Size() / pixels;
    const Rect inside{Vec2(kEdgeMargin), screen - kEdgeMargin};
    std::vector<SightOnScreen> kept = SightsOnScreen(*camera);
    for (const Pointer::Target& target : Service<Pointer>().PressableButtons())
        kept.push_back({Widget::Of(target.button->GetObject()).ScreenRect()});
    // A card is read as a price is, and so is what another dialog shows, such as a nest's over which its stars rise.
    for (const Rect& card : CardsOnScreen(*camera))
        kept.push_back({card, Sight::kPriceWeight});
    for (const Rect& panel : PanelsOnScreen(others))
        kept.push_back({panel, Sight::kPriceWeight});
    // Where the player is led, and the giant that a shop is known by, as a card leaves them.
    for (const Rect& goal : GuideGoalOnScreen(*camera))
        kept.push_back({goal, kGuidedWeight});
    for (const Rect& giant : RoofGiantsOnScreen(*camera))
        kept.push_back({giant});
    // And the signs that the gates are known by: the name of a nest just built, risen over the park's own name on the
    // main gate, read as two words on top of each other.
    for (const Rect& sign : LandmarksOnScreen(*camera))
        kept.push_back({sign, kSignWeight});
    // Over the HUD's counters, as a dialog below takes the middle of the screen, it reads as a fault of the screen.
    for (const Rect& counter : HudCounters())
        kept.push_back({counter, kOverHudWeight});
    // Over a dialog, it leaves the park's signs in sight as it does over the park, and never covers that dialog's
    // title or buttons: "Not enough diamonds" lay over the price the guide pointed at, above the gate's panel.
    if (overDialogs)
        std::ranges::copy(DialogPartsKeptFree(others), std::back_inserter(kept));

    float best = 0;
    float bestCost = std::numeric_limits<float>::max();
    for (float dy = -kFarthestDown - kFarthest; dy <= kFarthestDown; dy += kStep) {
        const Rect placed{home.min + Vec2(0, dy), home.max + Vec2(0, dy)};
        float covered = (placed.Size().x * placed.Size().y - Overlap(placed, inside)) * Sight::kPriceWeight;
        for (const SightOnScreen& each : kept) {
            const Rect rect{each.rect.min / pixels, each.rect.max / pixels};
            covered += Overlap(placed, rect.Expanded(kClearance)) * each.weight;
        }
        const float cost = covered * 4 + std::abs(dy);
        if (cost < bestCost) {
            bestCost = cost;
            best = dy;
        }
    }
    widget.SetAnchoredPosition(*resting_ + Vec2(0, best));
}

void ThinOverSigns::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const std::vector<Rect> cards = CardsOnScreen(*camera);
    std::vector<Rect> tags;
    for (const SightOnScreen& tag : SightsOnScreen(*camera, true))
        tags.push_back(tag.rect);
    const auto meets = [](const Rect& drawn, std::span<const Rect> signs) {
        return std::ranges::any_of(signs, [&](const Rect& sign) { return !drawn.Intersection(sign).IsEmpty(); });
    };
    for (Object* each : GetObject().Children()) {
        ImageView* picture = each->Get<ImageView>();
        if (!picture)
            continue;
        const Rect drawn = Widget::Of(*each).ScreenRect();
        // It passes behind her as its model did in the park: what she picks up off the ground bursts from by her feet
        // and flies up past her.
        if (meets(drawn, cards) || HidesAvatarFromAbove(*camera, drawn))
            picture->SetAlpha(0);
        else
            picture->SetAlpha(meets(drawn, tags) ? kThinnedPassing : 1);
    }
}

void KeepDoorstepInSight(const Object& root, Object& doorstep) {
    for (CardPlacement* card : root.GetAllInChildren<CardPlacement>())
        card->doorstep = doorstep;
}

} // namespace Content
