#include "content/guide/GuideArrow.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "content/avatar/Avatar.h"
#include "content/facilities/CardPlacement.h"
#include "content/guide/Wayfinder.h"
#include "content/island/GroundPlan.h"
#include "content/kit/Models.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/layouts/Hud.h"
#include "content/world/BuildingTemplates.h"
#include "content/world/DoorstepReach.h"
#include "content/world/PriceBoards.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
#include <tuple>
#include <vector>

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr float kChevronGap = 1.9f;
// What a chevron takes up of the ground, from where it stands: behind, ahead and to each side.
constexpr float kChevronBack = 1.15f;
constexpr float kChevronAhead = 0.95f;
constexpr float kChevronHalfWidth = 1.15f;
// Of the trail, only its middle is kept in sight: the way that the avatar walks, which keeps clear of what it would
// bump into. So what stands tall over the way fades, but not a wall, a kiosk or a tree beside it that the chevrons'
// arms only reach to the foot of.
constexpr float kKeptWayHalfWidth = 0.35f;
// What rises higher than this over the chevrons, before them, and is drawn whole, hides them: a neck's head or a tree
// beside the way that stands before their arms. What is lower, a fence, a hedge or the rise of a bridge, they are drawn
// over, as over what is faded; so only what rises higher fades for them.
constexpr float kHiddenOverTheChevrons = 2;
constexpr float kKeptWayStep = 0.1f; // along the trail, in looking for where the chevrons are drawn
constexpr float kTrailLength = kGuideChevronsReach;
constexpr float kTrailSpeed = 3;     // units a second
constexpr float kTaperLength = 0.8f; // over which a chevron grows and shrinks at the ends of the trail
// The trail runs along the way that the avatar can walk, round what it would bump into and round the pads and doorsteps
// that are not its goal. The park changes now and then, when something is bought or opens; the way is found anew
// from where the avatar is in every frame, on meshes baked as often as this, and as soon as the avatar steps into a
// board's or a doorstep's volume that they keep out of.
constexpr double kBakeSeconds = 1;
// The patch of ground that the camera sees the avatar against: its half width, and how far north it reaches.
constexpr float kFigureRadius = 1.1f;
constexpr float kFigureReach = 3.4f;
// Where the way turns on that patch, as up a gate's lane from its doorstep and on past the kiosk at its end, what shows
// beyond her head points on past the turn, and whoever went by that alone would walk into the kiosk. There the row that
// she sets out on runs on from her feet the way she must set out, straight, until a chevron or more of it shows beyond
// her figure. None lies behind her: one behind her heels pointed up at her, and read as pointing back at her.
constexpr float kSetOut = 1.0f;                            // along the way, where she makes for as she sets out
constexpr float kSetOutShown = kChevronGap + kTaperLength; // of that row, beyond where it comes out from her figure
constexpr float kRowStep = kChevronGap / 2;
// It stops short of what stands before her there, a kiosk or a wall, which it would be drawn over. At this height a
// kerb does not stop it.
constexpr float kRowHeight = 0.5f;
// Where the way turns on that patch round the end of a wall that she stands against, the chevrons beside her beyond her
// figure point along the wall, and a drag their way runs her body into it: there, beside her, only the row that she
// sets out on shows, until a drag the way of the rest takes her on. Her body, as far as a short drag takes it, at her
// chest.
constexpr float kDragReach = 1.5f;
constexpr float kDragBody = kAvatarRadius - 0.1f;
constexpr float kChest = 1.5f;
constexpr float kSameWay = 0.9f; // the cosine between the two ways, over which they point alike
constexpr float kBesideHer = 4;  // of the patch that she is seen against: the chevrons that she goes by
// The rest of the way still shows beyond those that she goes by, farther from her feet than this: the row that she sets
// out on, all that showed in a nest's gateway with the way on east through the nest past the gate's post, read as
// pointing away from the pointer. With the way on in sight it reads as the way out of the gateway and on.
constexpr float kWayOnAfar = 8;
// Those beyond a fence from her she goes by as far off as the next but one: a row beside her, on the far side of a
// nest's fence, reads as the way on.
constexpr float kBesideHerOverAFence = kBesideHer + kChevronGap;
// Out of a gate by its post the way slants along the fence, and a row that points a little off it, along the fence,
// keeps her on its inside.
constexpr float kSameWayByAFence = 0.99f;
// Where the way comes back beside itself, as out of a nest by its gate and back along its fence outside, two rows of
// chevrons would lie side by side pointing opposite ways, and read as two ways: the chevrons end where it turns back,
// and show the rest once she has turned. Beside is nearer than two rows' width, and back is more than 120 degrees
// round from the way it ran there.
constexpr float kBesideItself = 4 * kChevronHalfWidth;
constexpr float kTurnedBack = -0.5f; // the cosine between the two ways
constexpr float kTurnBackStep = 0.25f;

constexpr float kRingRadius = kGuideRingRadius; // round a goal that is not a pad
constexpr float kRingHeight = 0.3f;
// Over a pad the ring lies along the pad's own rim, so that an avatar drawn over the ring is drawn over the pad, and
// pays. It lies just over the pad's face, and a little inside its edge: the camera draws it a little north of the
// pad's rim under it, and nowhere beyond the pad.
constexpr float kPadRingInset = 0.1f; // of its outer edge, from the pad's
constexpr float kPadRingWidth = 0.48f;
constexpr float kPadRingFace = 0.08f;  // how far inside the ring's edges its yellow face runs
constexpr float kPadRingLift = -0.06f; // from the ring's height: just over the pad's face, 0.23 up
constexpr float kOnItsPad = 0.3f;      // how near a pad's middle a goal is when the goal is the pad
constexpr float kRingSwell = 0.07f;
constexpr float kRingRim = kGuideRingRim;
constexpr float kRingThickness = 0.3f;
constexpr float kRingFaceThickness = 0.19f;
constexpr int kRingSides = 28;
constexpr float kAtTheRing = kRingRim + kFigureRadius; // from its middle: the avatar is drawn over the ring
// Over a pad the pointer stands round the ring, its tip as near the rim as the price tags and the HUD allow.
constexpr float kPointerHeight = 5.6f;   // where the view gives no way to tell: clears a tag
constexpr float kRimGap = 0.15f;         // between the tip and the ring's rim
constexpr float kFarthestPointer = 8.5f; // from the ring's middle, where nearer it would be covered
constexpr float kTagGap = 0.05f;         // between the pointer and a price tag, on the screen: just over it
// Over a doorstep, where nothing hovers: the camera looks 40 degrees down, so a tip higher than this would be drawn
// north of the ring, over what stands behind the doorstep, such as the inside of a nest.
constexpr float kDoorstepPointerHeight = 1.0f;
constexpr float kOnTheDoorstep = 0.5f; // how near the mat's middle a target is when it is the doorstep
constexpr float kPointerBounce = 0.9f;
constexpr float kBouncesPerSecond = 1.4f;
constexpr float kGrowthPerSecond = 5;
// Where the avatar stands behind the goal, the HUD is over it or another board's tag hangs above it, the pointer leans
// round the ring, still pointing at it, by one of these angles (radians, on the screen), the least that keeps it off
// the avatar and the price tags, under no counter or button of the HUD and on the screen.
constexpr std::array kLeans{0.0f, 0.6f, -0.6f, 1.2f, -1.2f, 1.8f, -1.8f, 2.4f, -2.4f, 2.8f, -2.8f};
constexpr float kLeanSpeed = 10;    // radians a second: a swing past a tag is brief
constexpr float kFigureRoom = 12;   // pixels kept between the pointer and the avatar
constexpr float kHudRoom = 10;      // and the HUD, in canvas units
constexpr float kLeanSettle = 0.1f; // of the pointer's area: less overlap than that gained is not worth a swing
constexpr float kTagRoom = 6;       // pixels kept between the pointer and a price tag
constexpr float kTagWeight = 0.3f;  // of what a tag hides of it, against the HUD or the avatar
// Where the goal is under the HUD or off the screen, the pointer stands in the clear part of the screen on the
// chevrons' way, where it goes out of sight, pointing along it; where no way leads there, at the screen's edge on the
// line from the goal to the middle of the screen (where the avatar is), pointing out at the goal.
constexpr float kEdgeRoom = 10;         // canvas units kept from the screen's edges
constexpr float kWayOutStep = 0.25f;    // along the way, between the places it tries
constexpr float kBesideButtonRoom = 90; // canvas units kept there from a button in a bottom corner of the HUD
constexpr float kBottomCorners = 0.25f; // of the screen's height, from its foot: where those buttons stand
constexpr float kEdgeStep = 4;          // pixels between the places it tries along that line
constexpr float kNearlyLevel = 0.05f;   // of the camera's view down: it would not meet the ground in sight
constexpr float kCrowded = 0.05f;       // of the pointer under the HUD or off the screen at the clearest lean

constexpr Color kFace = Palette::Yellow;
constexpr Color kEdge = Palette::Mud;

// Outlines that start at their tip, from which all of each can be seen. These are the right halves.
constexpr std::array<Vec2, 4> kChevronEdge{{{0, 0.95f}, {1.15f, -0.05f}, {1.15f, -1.15f}, {0, -0.3f}}};
constexpr std::array<Vec2, 4> kChevronFace{{{0, 0.72f}, {0.99f, -0.14f}, {0.99f, -0.81f}, {0, -0.08f}}};
constexpr std::array<Vec2, 5> kPointerEdge{{{0, 0}, {1.4f, 1.55f}, {0.62f, 1.55f}, {0.62f, 2.6f}, {0, 2.6f}}};
constexpr std::array<Vec2, 5> kPointerFace{{{0, 0.2f}, {1.1f, 1.42f}, {0.49f, 1.42f}, {0.49f, 2.47f}, {0, 2.47f}}};
constexpr float kPointerHalfWidth = 1.4f;
constexpr float kPointerLength = 2.6f;

/// The shortest turn from one lean to another, in radians.
float Turn(float from, float to) {
    return glm::radians(DeltaAngle(glm::degrees(from), glm::degrees(to)));
}

/// How far the ground is clear for chevrons from the avatar's feet this way, up to `reach`.
float ClearRow(Vec3 feet, Vec3 way, float reach) {
    const auto hit = Service<Physics>().Raycast({feet + kUp * kRowHeight, way}, reach, StandingSolids());
    return hit ? std::max(0.0f, glm::length(Flat(hit->point - feet)) - kChevronAhead) : reach;
}

/// Whether a short drag this way runs the avatar's body straight into something solid.
bool IsDragBlocked(Vec3 feet, Vec3 way) {
    return Service<Physics>()
        .SphereCast({feet + kUp * kChest, way}, kDragBody, kDragReach, StandingSolids())
        .has_value();
}

/// Whether a drag this way, as far as a chevron lies from her feet, runs her into a fence or leaves one between her and
/// it: she walks on beside its row on the wrong side, as west along the inside of a nest's fence where the way runs out
/// of its gate first and west along the fence outside.
bool IsRowAcrossAFence(Vec3 feet, Vec3 chevron, Vec3 way) {
    const RayFilter fences{.layers = Layers::Mask(Layers::kFence), .triggers = false};
    const float far = glm::length(Flat(chevron - feet));
    if (Service<Physics>().SphereCast({feet + kUp * kChest, way}, kDragBody, far, fences))
        return true;
    const Vec3 dragged = feet + way * far;
    const Vec3 across = Flat(chevron - dragged);
    return glm::length(across) > 0 &&
           Service<Physics>()
               .Raycast({dragged + kUp * kRowHeight, Normalized(across)}, glm::length(across), fences)
               .has_value();
}

/// A way on the ground, measured along its length.
class Trail {
public:
    Trail() = default;
    explicit Trail(std::vector<Vec3> points) : points_(std::move(points)) {
        for (std::size_t i = 1; i < points_.size(); ++i)
            lengths_.push_back(Length() + glm::length(Flat(points_[i] - points_[i - 1])));
    }

    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    const std::vector<Vec3>& Points() const { return points_; }

    /// The point this far along it; before its start or past its end, along its first or last leg.
    Vec3 At(float along) const {
        const std::size_t leg = Leg(along);
        const float start = leg == 0 ? 0 : lengths_[leg - 1];
        return points_[leg] + Ahead(along) * (along - start);
    }

    /// The way it runs this far along, level.
    Vec3 Ahead(float along) const {
        const std::size_t leg = Leg(along);
        const Vec3 way = Flat(points_[leg + 1] - points_[leg]);
        return glm::length(way) > 0 ? Normalized(way) : kForward;
    }

    /// How far along it first comes back beside a stretch of itself, running against it, as round the end of a fence:
    /// looking only from `from` on, and no further than `until`.
    std::optional<float> TurnsBack(float from, float until) const {
        for (float along = from; along <= until; along += kTurnBackStep) {
            const Vec3 here = Flat(At(along));
            const Vec3 way = Ahead(along);
            for (float before = from; before < along; before += kTurnBackStep) {
                if (glm::distance(Flat(At(before)), here) < kBesideItself && glm::dot(Ahead(before), way) < kTurnedBack)
                    return along;
            }
        }
        return std::nullopt;
    }

private:
    std::size_t Leg(float along) const {
        const auto past = std::ranges::upper_bound(lengths_, along);
        return std::min(static_cast<std::size_t>(past - lengths_.begin()), lengths_.size() - 1);
    }

    std::vector<Vec3> points_;
    std::vector<float> lengths_; ///< from the start to the end of each leg
};

/// Where a flat shape is drawn: its origin, and its axes at the size it should have.
struct Plane {
    Vec3 origin;
    Vec3 right;
    Vec3 up;
};

/// One half of a chevron's outline on the ground, seen from above, as x and z: each half is convex.
using HalfOutline = std::array<Vec2, kChevronEdge.size()>;

std::array<HalfOutline, 2> Halves(const Plane& chevron) {
    std::array<HalfOutline, 2> halves{};
    for (std::size_t i = 0; i < kChevronEdge.size(); ++i) {
        for (const std::size_t side : {0U, 1U}) {
            const float mirror = side == 0 ? 1.0f : -1.0f;
            const Vec3 corner =
                chevron.origin + chevron.right * kChevronEdge[i].x * mirror + chevron.up * kChevronEdge[i].y;
            halves[side][i] = {corner.x, corner.z};
        }
    }
    return halves;
}

/// Whether two convex outlines overlap: no line along an edge of either parts them.
bool Overlap(const HalfOutline& a, const HalfOutline& b) {
    const auto parted = [](const HalfOutline& edges, const HalfOutline& one, const HalfOutline& other) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const Vec2 edge = edges[(i + 1) % edges.size()] - edges[i];
            const Vec2 across(-edge.y, edge.x);
            const auto [oneMin, oneMax] =
                std::ranges::minmax(one | std::views::transform([&](Vec2 p) { return glm::dot(p, across); }));
            const auto [otherMin, otherMax] =
                std::ranges::minmax(other | std::views::transform([&](Vec2 p) { return glm::dot(p, across); }));
            if (oneMax <= otherMin || otherMax <= oneMin)
                return true;
        }
        return false;
    };
    return !parted(a, a, b) && !parted(b, a, b);
}

bool Overlap(const Plane& a, const Plane& b) {
    const auto ours = Halves(a);
    const auto theirs = Halves(b);
    return std::ranges::any_of(ours, [&](const HalfOutline& one) {
        return std::ranges::any_of(theirs, [&](const HalfOutline& other) { return Overlap(one, other); });
    });
}

Plane Scaled(Plane plane, float size) {
    plane.right *= size;
    plane.up *= size;
    return plane;
}

/// The largest size, up to `size`, at which a chevron lies clear of those drawn before it: where the way turns sharply
/// it shrinks as it passes them rather than cross them.
float ClearSize(const Plane& chevron, float size, std::span<const Plane> drawn) {
    constexpr int kHalvings = 6;
    const auto isClear = [&](float each) {
        return std::ranges::none_of(drawn, [&](const Plane& other) { return Overlap(Scaled(chevron, each), other); });
    };
    if (size <= 0 || isClear(size))
        return size;
    float clear = 0;
    float crossing = size;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (clear + crossing) / 2;
        (isClear(middle) ? clear : crossing) = middle;
    }
    return clear;
}

void DrawMirrored(DrawList& list, const Plane& plane, std::span<const Vec2> half, Color color) {
    constexpr std::array<std::uint32_t, 3> kOneTriangle{0, 1, 2};
    for (const float side : {1.0f, -1.0f}) {
        const auto corner = [&](std::size_t i) {
            return DrawVertex{.position = plane.origin + plane.right * half[i].x * side + plane.up * half[i].y,
                              .color = color};
        };
        for (std::size_t i = 2; i < half.size(); ++i)
            list.Triangles(std::array{corner(0), corner(i - 1), corner(i)}, kOneTriangle);
    }
}

Model TargetRing() {
    Model model;
    model.Torus(kRingRadius, kRingThickness, kEdge, kRingSides, 4).Scale(1, 0.2f, 1);
    model.Torus(kRingRadius, kRingFaceThickness, kFace, kRingSides, 4).Scale(1, 0.3f, 1).At(0, 0.06f, 0);
    return model;
}

/// The ring over a pad: a band along the pad's rim, of flat pieces from its outer edge to its inner one.
Model PadRing() {
    Model model;
    const auto band = [&model](float outer, float inner, float height, Color color) {
        const std::vector<Vec2> out = PadOutline(outer);
        const std::vector<Vec2> in = PadOutline(inner);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const std::size_t next = (i + 1) % out.size();
            model.Slab({out[i], out[next], in[next], in[i]}, height, color).At(0, kPadRingLift, 0);
        }
    };
    band(kPadRingInset, kPadRingInset + kPadRingWidth, 0.015f, kEdge);
    band(kPadRingInset + kPadRingFace, kPadRingInset + kPadRingWidth - kPadRingFace, 0.025f, kFace);
    return model;
}

/// Draws the ring over whatever stands in front of it, such as the gate and its sign, but under the signs over the
/// park: the goal reads as the goal, even through a faded sign. The pointer and the chevrons are drawn apart.
class ArrowLook : public Drawable {
public:
    ArrowLook(const Object& target, MeshRenderer& ring, Object& pointer, const Object& carrier)
        : target_(target), ring_(ring.GetObject()), ringLook_(ring), pointer_(pointer), carrier_(carrier) {
        alwaysOnTop = true;
        liesUnderFigures = true;
    }

    void OnEnable() override {
        pointerSize_ = 0;
        heightFor_ = Vec3(std::numeric_limits<float>::quiet_NaN()); // what stands there may have changed meanwhile
        bakedFor_ = heightFor_;
    }

    void LateUpdate() override {
        seconds_ += Time::Delta();
        FindTheWay();
        if (const Vec3 target = target_.Position(); target != heightFor_) {
            heightFor_ = target;
            height_ = IsDoorstep(target) ? kDoorstepPointerHeight : kPointerHeight;
        }
        // The pointer makes room for the avatar and for what the place has to show once the avatar is there: where a
        // pad takes its coins, where a doorstep opens its dialog, or elsewhere where the avatar is drawn over the ring.
        // One paying from the pad's rim is at its goal, and a pointer that made way for it round the ring stood on the
        // hat, or off by the next pad; one beside a doorstep's dialog pointed where its hand already did.
        const PadOnOffer* pad = PadUnder();
        const bool arrived = pad ? InPayingReach(pad->GetObject(), GetObject().Position())
                                 : Distance() <= kAtTheRing || DoorstepReach::IsAvatarAt(target_.Position());
        // Where the chevrons end at a turn back, as out of a nest by its gate, the pointer would point on at the goal
        // beyond the fence that they lead round, against them: it waits until she has turned.
        const float growth = arrived || EndsAtATurnBack() ? -kGrowthPerSecond : kGrowthPerSecond;
        pointerSize_ = Clamp01(pointerSize_ + growth * Time::Delta());
        if (const bool isOverPad = pad != nullptr; isOverPad != isOverPad_) {
            isOverPad_ = isOverPad;
            ringLook_.mesh =
                pad ? SharedMesh("GuideArrow/PadRing", PadRing) : SharedMesh("GuideArrow/Ring", TargetRing);
        }
        ring_.SetPosition((pad ? pad->GetObject().Position() : Foot()) + kUp * kRingHeight)
            .SetRotation(pad ? pad->GetObject().Rotation() : kNoRotation)
            .SetLocalScale(1 - kRingSwell * Bounce());
        const Ref<Camera> camera = Camera::Main();
        if (camera)
            FindTags(*camera);
        edgeTip_ = camera ? AtTheEdge(*camera, false) : std::nullopt;
        // While it shrinks for an avatar that steps into the ring it keeps its lean, or it would swing onto the tag
        // of a neighbouring board.
        if (!edgeTip_ && camera && growth > 0) {
            aim_ = ClearLean(*camera);
            // Where every lean round the ring is covered, as in a corner crowded with tags under the HUD, or leaves
            // it on the tags that have slid out from under the HUD round its goal, it stands off in the clear instead,
            // on the way to the middle of the screen, pointing back at the ring: on a tag it seems to point at that
            // tag's board.
            if (leanCovered_ > kCrowded || leanOnTags_ > kCrowded)
                edgeTip_ = AtTheEdge(*camera, true);
        }
        if (edgeTip_)
            aim_ = edgeLean_;
        // The short way round: from one side of the ring's foot to the other it swings under the ring, not over the
        // top of it, past the tags.
        const float step = kLeanSpeed * Time::Delta();
        lean_ = std::remainder(lean_ + std::clamp(Turn(lean_, aim_), -step, step), 2 * kPi);
        pointer_->SetPosition(edgeTip_ ? *edgeTip_ : Foot() + kUp * kPointerHeight);
    }

    void Draw(DrawList& list) override { DrawRing(list); }

    /// The pointer, at its lean and bounce now.
    void DrawPointer(DrawList& list) const {
        if (pointerSize_ <= 0)
            return;
        const Plane pointer = Pointer(lean_, kPointerBounce * Bounce(), list.viewRight, list.viewUp, pointerSize_);
        DrawMirrored(list, pointer, kPointerEdge, kEdge);
        DrawMirrored(list, pointer, kPointerFace, kFace);
    }

    /// The chevrons, as the trail runs now.
    void DrawTrail(DrawList& list) const {
        for (const Plane& chevron : Chevrons()) {
            DrawMirrored(list, chevron, kChevronEdge, kEdge);
            DrawMirrored(list, chevron, kChevronFace, kFace);
        }
    }

    /// Each chevron as it is drawn now, at its size, from her feet on.
    std::vector<Plane> Chevrons() const {
        const float end = TrailEnd();
        const auto first = static_cast<float>(std::fmod(seconds_ * kTrailSpeed, kChevronGap));
        // From her feet on, each lies clear of those before it: round a sharp turn one shrinks as it passes another.
        std::vector<Plane> drawn;
        for (int i = 0; first + static_cast<float>(i) * kChevronGap < end; ++i) {
            const float along = first + static_cast<float>(i) * kChevronGap;
            const Plane chevron = ChevronAt(along);
            const float size = ClearSize(chevron, ChevronSize(along, end), drawn);
            if (size <= 0)
                continue;
            drawn.push_back(Scaled(chevron, size));
        }
        return drawn;
    }

    /// The faces over the middle of the trail where the chevrons are drawn, a stretch of it each, as they are drawn
    /// for an eye there: lifted towards it until they stand as high over the trail as what hides a chevron rises. So
    /// only what would otherwise hide a chevron fades for them, and not what they are drawn over anyway, nor what
    /// stands beside or behind them, such as the foot of a kiosk or a neck that the way passes.
    void AppendFaces(Vec3 eye, std::vector<Camera::Sight>& faces) const {
        for (Camera::Sight face : KeptWay()) {
            const float above = eye.y - face.from.y;
            if (above <= kHiddenOverTheChevrons)
                continue;
            const float share = 1 - (kHiddenOverTheChevrons / above); // of the way from the eye, the same all over
            face.from = eye + (face.from - eye) * share;
            face.to = eye + (face.to - eye) * share;
            face.across *= share;
            faces.push_back(face);
        }
    }

    /// Where the chevrons and the pointer show on the screen, in pixels: a box round each stretch of the trail, and
    /// one round the pointer.
    std::vector<Rect> OnScreen(const Camera& camera) const {
        std::vector<std::array<Vec3, 4>> shapes;
        for (const Camera::Sight& face : TrailStretches())
            shapes.push_back(
                {face.from - face.across, face.from + face.across, face.to - face.across, face.to + face.across});
        if (const auto room = PointerRoom(camera))
            shapes.push_back(*room);
        std::vector<Rect> shown;
        for (const std::array<Vec3, 4>& shape : shapes) {
            std::optional<Rect> box;
            for (const Vec3& corner : shape) {
                const Vec3 point = camera.WorldToScreen(corner);
                if (point.z > camera.nearPlane)
                    box = box ? Rect{glm::min(box->min, Vec2(point)), glm::max(box->max, Vec2(point))}
                              : Rect{Vec2(point), Vec2(point)};
            }
            if (box)
                shown.push_back(*box);
        }
        return shown;
    }

    /// The way that the chevrons run, from the avatar's feet to the goal.
    const Trail& Way() const { return trail_; }

    /// Which way the chevron that shows nearest the avatar's feet points.
    std::optional<Vec3> NearestChevron() const {
        const float end = TrailEnd();
        const Vec3 feet = GetObject().Position();
        std::optional<Plane> nearest;
        for (float along = 0; along < end; along += kKeptWayStep) {
            const Plane chevron = ChevronAt(along);
            if (ChevronSize(along, end) > 0 &&
                (!nearest || glm::length(Flat(chevron.origin - feet)) < glm::length(Flat(nearest->origin - feet))))
                nearest = chevron;
        }
        return nearest ? std::optional(nearest->up) : std::nullopt;
    }

    /// The corners of the room that the pointer takes over all of its bounce, or nothing while it is not shown.
    std::optional<std::array<Vec3, 4>> PointerRoom(const Camera& camera) const {
        if (pointerSize_ <= 0 || !IsRunning())
            return std::nullopt;
        return Room(camera, lean_, pointerSize_);
    }

private:
    /// The pointer's tip goes round the ring on the screen as it leans, as far from its middle as `Reach` has it.
    Plane Pointer(float lean, float bounce, Vec3 viewRight, Vec3 viewUp, float size) const {
        const float c = std::cos(lean);
        const float s = std::sin(lean);
        const float upShown = std::abs(glm::dot(kUp, viewUp)); // how long the world's up looks on the screen
        if (edgeTip_) {
            const Vec3 tip = *edgeTip_ + (viewUp * c + viewRight * s) * (bounce * upShown);
            return {tip, (viewRight * c - viewUp * s) * size, (viewUp * c + viewRight * s) * size};
        }
        const float height = Reach(lean, viewRight, viewUp) + bounce;
        const Vec3 tip = Foot() + kUp * (height * c / upStretch_) + viewRight * (height * s * upShown);
        return {tip, (viewRight * c - viewUp * s) * size, (viewUp * c + viewRight * s) * size};
    }

    /// How far the tip stands from the ring's middle, as a height over it, at the foot of the bounce. Over a doorstep
    /// it is drawn inside the ring. Over a pad it stands just off the rim, so that it plainly points at this pad and at
    /// nothing beside it, but clear of the price tags, the pad's own and its neighbours', and of the HUD: upright, it
    /// stands over the pad's tag.
    float Reach(float lean, Vec3 viewRight, Vec3 viewUp) const {
        if (height_ < kPointerHeight)
            return height_;
        const float upShown = std::abs(glm::dot(kUp, viewUp));
        const float flattened = std::abs(glm::dot(kUp, glm::cross(viewRight, viewUp))); // of the ring, up the screen
        if (upShown <= 0 || flattened <= 0)
            return height_;
        // On the screen, in the park's units at the ring: the tip lies `reach` along `way` from the ring's middle.
        const Vec2 way(std::sin(lean), std::cos(lean));
        const float rim = kRingRim + kRimGap;
        const Vec2 stretched(way.x / rim, way.y / (rim * flattened));
        float reach = 1 / glm::length(stretched);
        // What the pointer takes up on the screen with its tip at the ring's middle, over all of its bounce: from there
        // it moves `reach` along `way`, and whatever reach would bring it over a tag is ruled out.
        const Vec2 side = glm::abs(Vec2(way.y, -way.x)) * kPointerHalfWidth;
        const Vec2 top = way * kPointerLength;
        const Vec2 bounce = way * (kPointerBounce * upShown);
        const Rect room{glm::min(Vec2(0), top) - side + glm::min(bounce, Vec2(0)),
                        glm::max(Vec2(0), top) + side + glm::max(bounce, Vec2(0))};
        std::vector<std::pair<float, float>> ruledOut;
        for (const Rect& tag : tags_) {
            const Rect kept{tag.min - room.max - kTagGap, tag.max - room.min + kTagGap};
            float from = 0;
            float to = std::numeric_limits<float>::max();
            for (int axis = 0; axis < 2; ++axis) {
                if (std::abs(way[axis]) < 1e-4f) {
                    if (kept.min[axis] > 0 || kept.max[axis] < 0)
                        to = -1;
                    continue;
                }
                const float a = kept.min[axis] / way[axis];
                const float b = kept.max[axis] / way[axis];
                from = std::max(from, std::min(a, b));
                to = std::min(to, std::max(a, b));
            }
            if (from < to)
                ruledOut.emplace_back(from, to);
        }
        std::ranges::sort(ruledOut);
        const float nearest = reach;
        for (const auto& [from, to] : ruledOut) {
            if (from < reach && reach < to)
                reach = to;
        }
        // Upright, where its own pad's tag hangs over the ring, it may stand farther off to be seen whole, or else
        // where the least of it is covered. Leaning, it keeps its tip by the rim: farther off round the ring it would
        // seem to point at whatever lies there, a flag, a rock or the next pad. A tag there counts against the lean
        // instead.
        const float upright = Clamp01(1 - std::abs(lean) / kLeans[1]);
        const float farthest = nearest + std::max(kFarthestPointer * upShown - nearest, 0.0f) * upright;
        if (reach <= farthest)
            return reach / upShown;
        const auto covered = [&](float at) {
            const Rect placed{room.min + way * at, room.max + way * at};
            float area = 0;
            for (const Rect& tag : tags_) {
                if (const Rect both = placed.Intersection(tag); !both.IsEmpty())
                    area += both.Size().x * both.Size().y;
            }
            return area;
        };
        float best = nearest;
        float bestCovered = covered(nearest);
        for (const auto& [from, to] : ruledOut) {
            if (to > nearest && to <= farthest) {
                if (const float each = covered(to); each < bestCovered) {
                    best = to;
                    bestCovered = each;
                }
            }
        }
        return best / upShown;
    }

    /// Where the price tags and the HUD near the ring show, in the park's units on the screen from the ring's middle.
    void FindTags(const Camera& camera) {
        tags_.clear();
        upStretch_ = 1;
        if (height_ < kPointerHeight)
            return;
        const Vec3 foot = camera.WorldToScreen(Foot());
        const float across =
            glm::distance(Vec2(camera.WorldToScreen(Foot() + camera.GetObject().Rotation() * kRight)), Vec2(foot));
        if (foot.z <= camera.nearPlane || across <= 0)
            return;
        // The camera looks down on the pointer, so its tip, higher and nearer the eye, is drawn higher up the screen
        // than the world's up at the ring's foot has it: a tip meant to stand just over a tag stood far over it. Its
        // height is drawn shorter by as much.
        const Vec3 tip = camera.WorldToScreen(Foot() + kUp * height_);
        const float upShown = std::abs(glm::dot(kUp, camera.GetObject().Rotation() * kUp));
        if (tip.z > camera.nearPlane && upShown > 0)
            upStretch_ = std::max(glm::distance(Vec2(tip), Vec2(foot)) / (height_ * upShown * across), 0.5f);
        const Rect near = Rect::FromCenter(Vec2(foot), Vec2(2 * (kFarthestPointer + kPointerLength) * across));
        const auto keep = [&](const Rect& rect) {
            if (!rect.Intersection(near).IsEmpty())
                tags_.push_back({(rect.min - Vec2(foot)) / across, (rect.max - Vec2(foot)) / across});
        };
        // As much room round a tag as the lean keeps, or an upright pointer just clear of its pad's tag would count
        // as on it, and lean off round the ring, under the pad, for want of a few pixels.
        for (const SightOnScreen& tag : SightsOnScreen(camera, true))
            keep(tag.rect.Expanded(kTagRoom));
        for (const Rect& rect : HudRects(true))
            keep(rect.Expanded(kHudRoom * ScreenCanvas::PixelsPerUnit()));
    }

    /// Four corners round the pointer at the foot and at the top of its bounce.
    std::array<Vec3, 4> Room(const Camera& camera, float lean, float size) const {
        const Quat view = camera.GetObject().Rotation();
        const Plane low = Pointer(lean, 0, view * kRight, view * kUp, size);
        const Plane high = Pointer(lean, kPointerBounce, view * kRight, view * kUp, size);
        const Vec3 across = low.right * kPointerHalfWidth;
        const Vec3 top = high.origin + high.up * kPointerLength;
        return {low.origin - across, low.origin + across, top - across, top + across};
    }

    /// The least lean that keeps the pointer off the avatar and the price tags and out from under the HUD, as the
    /// camera sees them.
    float ClearLean(const Camera& camera) {
        leanCovered_ = 0;
        leanOnTags_ = 0;
        if (pointerSize_ <= 0)
            return 0;
        std::vector<Rect> kept;
        std::optional<Rect> figure;
        for (const Sight* sight : carrier_.GetAllInChildren<Sight>()) {
            if (const auto rect = sight->OnScreen(camera))
                figure = figure ? Rect{glm::min(figure->min, rect->min), glm::max(figure->max, rect->max)} : *rect;
        }
        if (figure)
            figure = figure->Expanded(kFigureRoom);
        // Its goal's own tag hangs under it; another board's, over which it would seem to point at that one. Where
        // there is no other way, a tag is covered sooner than the HUD or the avatar.
        std::vector<Rect> tags;
        for (const SightOnScreen& tag : SightsOnScreen(camera, true))
            tags.push_back(tag.rect.Expanded(kTagRoom));
        const float hudRoom = kHudRoom * ScreenCanvas::PixelsPerUnit();
        for (const Rect& rect : HudRects(true))
            kept.push_back(rect.Expanded(hudRoom));
        const Rect screen{Vec2(0), Service<Screen>().Size()};
        const auto overlap = [](const Rect& a, const Rect& b) {
            const Rect both = a.Intersection(b);
            return both.IsEmpty() ? 0.0f : both.Size().x * both.Size().y;
        };
        // What is hidden of it, as a share of it: what the screen's edge cuts off counts as hidden.
        const auto covered = [&](float lean, float tagWeight, float figureWeight) {
            Rect shown{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            const std::array<Vec3, 4> room = Room(camera, lean, 1);
            for (const Vec3& corner : room) {
                const Vec2 point(camera.WorldToScreen(corner));
                shown = {glm::min(shown.min, point), glm::max(shown.max, point)};
            }
            const float area = shown.Size().x * shown.Size().y;
            if (area <= 0)
                return 0.0f;
            float hidden = area - overlap(shown, screen);
            for (const Rect& rect : kept)
                hidden += overlap(shown, rect);
            for (const Rect& rect : tags)
                hidden += overlap(shown, rect) * tagWeight;
            if (figure)
                hidden += overlap(shown, *figure) * figureWeight;
            // Its tip on the hat, however little of it that is, reads as pointing at the avatar: any lean clear of the
            // avatar is better.
            const float onFigure = figure && overlap(shown, *figure) > 0 ? figureWeight : 0.0f;
            return onFigure + hidden / area;
        };
        // Where it is going already, unless another lean is clearly clearer, or as clear and less, or clear of the
        // avatar where this is not: so it does not swing to and fro. Of the clear leans that it may go to from a
        // covered one, the nearest to where it is now, so that it does not swing across the ring, past the tags, to
        // the far side of it, to swing back as soon as that side is touched.
        float best = aim_;
        float bestCovered = covered(aim_, kTagWeight, 1);
        const bool isAimCovered = bestCovered > 0;
        const auto isNearer = [&](float lean) { return std::abs(Turn(lean_, lean)) < std::abs(Turn(lean_, best)); };
        for (const float lean : kLeans) {
            const float each = covered(lean, kTagWeight, 1);
            if (each < bestCovered - kLeanSettle || (each <= bestCovered && std::abs(lean) < std::abs(best)) ||
                (each <= 0 && (bestCovered > 0 || (isAimCovered && isNearer(lean))))) {
                best = lean;
                bestCovered = each;
            }
        }
        // Crowded is where the HUD or the screen's edge leave no lean, or where the clearest lies on the tags. Where
        // only a sliver of a tag or the hat is touched by a tip at its own ring, that is better than a pointer that
        // stands off, away from its goal.
        leanCovered_ = covered(best, 0, 0);
        leanOnTags_ = covered(best, 1, 0) - leanCovered_;
        return best;
    }

    /// Where the pointer's tip stands, in the world, while its goal is under the HUD or off the screen. Where the
    /// chevrons' way leads there, on that way, as near as it can to where the way goes out of sight, leaning along it:
    /// so it points on where the chevrons lead, round the fence that they go round, and not straight at the goal
    /// across it, which read as a second way. Where no way leads there, the nearest place to the goal on the line from
    /// there to the middle of the screen, leaning along that line, pointing out at the goal. All of the pointer shows
    /// in the clear over all of its bounce. Nothing where the goal is in the clear, or only its ring shows, at the
    /// screen's edge.
    std::optional<Vec3> AtTheEdge(const Camera& camera, bool isCrowded) {
        const Vec3 goal = camera.WorldToScreen(Foot());
        const Rect screen{Vec2(0), Service<Screen>().Size()};
        // It stands as far from the camera as the ground in the middle of the screen, where the avatar is, and as big
        // as it is drawn there, however near the camera the goal lies.
        const Ray ray = camera.ScreenToRay(screen.Center());
        if (ray.direction.y > -kNearlyLevel)
            return std::nullopt;
        const Vec3 ground = ray.origin + ray.direction * ((Foot().y - ray.origin.y) / ray.direction.y);
        const Vec3 middle = camera.WorldToScreen(ground);
        const Vec3 view = camera.GetObject().Rotation() * kRight;
        const float across = glm::distance(Vec2(camera.WorldToScreen(ground + view)), Vec2(middle));
        if (goal.z <= camera.nearPlane || middle.z <= camera.nearPlane || across <= 0)
            return std::nullopt;
        const float pixels = ScreenCanvas::PixelsPerUnit();
        const Rect inside = screen.Expanded(-kEdgeRoom * pixels);
        const std::vector<Rect> hud = HudRects(true);
        const Vec2 at(goal);
        // A goal just off the screen, whose ring shows at its edge, is pointed at as one on it is, by a pointer that
        // leans in round the ring: standing off on the way to the middle, it would stand short of it, over the
        // chevrons. Where it can lean nowhere on the screen, it is crowded.
        const Rect ringInSight = inside.Expanded(kRingRim * across);
        if (!isCrowded && ringInSight.Contains(at) &&
            std::ranges::none_of(hud, [&](const Rect& rect) { return rect.Contains(at); }))
            return std::nullopt;
        std::vector<Rect> kept;
        for (const Rect& rect : hud)
            kept.push_back(rect.Expanded(kHudRoom * pixels));
        // Parked right beside a button in a bottom corner, it read as pointing at that button, such as the dinosaur
        // book. The tabs at the side it may stand by: it points across them, out at the edge.
        for (const Rect& rect : HudButtons()) {
            if (rect.max.y < screen.Size().y * kBottomCorners)
                kept.push_back(rect.Expanded(kBesideButtonRoom * pixels));
        }
        // Nor over the avatar, which stands in the middle of the screen, on that line.
        if (const auto figure = AvatarOnScreen(camera))
            kept.push_back(figure->Expanded(kFigureRoom));
        const std::size_t hudCount = kept.size();
        for (const SightOnScreen& tag : SightsOnScreen(camera, true))
            kept.push_back(tag.rect.Expanded(kTagRoom));
        const float upShown = std::abs(glm::dot(kUp, camera.GetObject().Rotation() * kUp));
        const float length = (kPointerLength + kPointerBounce * upShown) * across;
        // Whether all of it shows in the clear with its tip here, its tail this way from it on the screen.
        const auto fits = [&](Vec2 tip, Vec2 tail, std::size_t keptCount) {
            const Vec2 side = glm::abs(Vec2(tail.y, -tail.x)) * (kPointerHalfWidth * across);
            const Rect room{glm::min(tip, tip + tail * length) - side, glm::max(tip, tip + tail * length) + side};
            return room.Intersection(inside) == room &&
                   std::none_of(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(keptCount),
                                [&](const Rect& rect) { return !room.Intersection(rect).IsEmpty(); });
        };
        const auto standAt = [&](Vec2 tip, Vec2 tail) {
            edgeLean_ = std::atan2(tail.x, tail.y);
            return camera.ScreenToWorld({tip, middle.z});
        };
        const Vec2 inward = screen.Center() - at;
        const float farthest = glm::length(inward);
        const std::optional<float> outOfSight = WayOutOfSight(camera, inside, hud, isCrowded);
        // Clear of the price tags too, on which it would seem to point at another board, where it can be.
        for (const std::size_t keptCount : {kept.size(), isCrowded ? kept.size() : hudCount}) {
            for (float along = outOfSight.value_or(-1); along >= 0; along -= kWayOutStep) {
                const Vec2 tip(camera.WorldToScreen(trail_.At(along)));
                const Vec2 back = Vec2(camera.WorldToScreen(trail_.At(along) - trail_.Ahead(along))) - tip;
                if (glm::length(back) > 0 && fits(tip, glm::normalize(back), keptCount))
                    return standAt(tip, glm::normalize(back));
            }
            if (farthest <= 0)
                continue;
            for (float along = 0; along < farthest; along += kEdgeStep) {
                const Vec2 tip = at + inward * (along / farthest);
                if (fits(tip, inward / farthest, keptCount))
                    return standAt(tip, inward / farthest);
            }
        }
        return std::nullopt;
    }

    /// How far along the chevrons' way it goes out of sight, off the screen or under the HUD, on its way to the goal;
    /// for a crowded pointer, whose goal is in sight, where it reaches the ring. Nothing where no way leads there.
    std::optional<float> WayOutOfSight(const Camera& camera, const Rect& inside, std::span<const Rect> hud,
                                       bool isCrowded) const {
        const std::vector<Vec3>& corners = trail_.Points();
        if (corners.size() < 2 || glm::length(Flat(corners.back() - Foot())) > kRingRadius)
            return std::nullopt;
        for (float along = 0; along < trail_.Length(); along += kWayOutStep) {
            const Vec3 point = camera.WorldToScreen(trail_.At(along));
            if (point.z <= camera.nearPlane || !inside.Contains(Vec2(point)) ||
                std::ranges::any_of(hud, [&](const Rect& rect) { return rect.Contains(Vec2(point)); }))
                return along;
        }
        return isCrowded ? std::optional(std::max(trail_.Length() - kRingRim, 0.0f)) : std::nullopt;
    }

    static bool IsDoorstep(Vec3 target) {
        const auto mats = Service<World>().FindAll<DoorstepMat>();
        return std::ranges::any_of(mats, [&](const DoorstepMat* mat) {
            return glm::length(Flat(mat->GetObject().Position() - target)) < kOnTheDoorstep;
        });
    }

    /// The pad on offer that the goal is, if it is one.
    const PadOnOffer* PadUnder() const {
        const Vec3 target = target_.Position();
        for (const Ref<const PadOnOffer>& pad : PadOnOffer::Shown()) {
            if (pad && glm::length(Flat(pad->GetObject().Position() - target)) < kOnItsPad)
                return pad.Get();
        }
        return nullptr;
    }

    float Distance() const { return glm::length(Flat(target_.Position() - GetObject().Position())); }
    float Bounce() const { return static_cast<float>(std::abs(std::sin(seconds_ * kBouncesPerSecond * kPi))); }

    /// The ground under the target, which may be the middle of a volume.
    Vec3 Foot() const {
        const Vec3 target = target_.Position();
        return {target.x, Island::kWalkHeight + (target.y > Island::kPlateauRise ? Island::kPlateauRise : 0), target.z};
    }

    float TrailEnd() const { return std::min({trail_.Length() - kRingRadius, kTrailLength, turnsBack_}); }
    /// Whether the chevrons end short of the goal where the way turns back.
    bool EndsAtATurnBack() const { return turnsBack_ < std::min(trail_.Length() - kRingRadius, kTrailLength); }
    /// Which way she sets out from her feet, level.
    Vec3 SetOut() const {
        const Vec3 setOut = Flat(trail_.At(kSetOut) - trail_.At(0));
        return glm::length(setOut) > 0 ? Normalized(setOut) : trail_.Ahead(0);
    }

    /// How far the row that she sets out on runs from her feet, straight, so that a chevron or more of it shows beyond
    /// her figure, short of what stands before her and of the end of the chevrons.
    float SetOutRow() const {
        const Vec3 feet = trail_.At(0);
        const Vec3 setOut = SetOut();
        float reach = kRowStep;
        while (reach < kTrailLength && OffFigure(feet + setOut * reach) <= kFigureRadius)
            reach += kKeptWayStep;
        return std::min(ClearRow(feet, setOut, reach + kSetOutShown), TrailEnd());
    }

    /// The way from the avatar's feet to the goal, round what stands between.
    void FindTheWay() {
        const Vec3 from = GetObject().Position();
        const Vec3 goal = Foot();
        if (goal != bakedFor_ || seconds_ - bakedAt_ >= kBakeSeconds || wayfinder_.IsAvoiding(from)) {
            wayfinder_.Bake(from, goal);
            bakedFor_ = goal;
            bakedAt_ = seconds_;
        }
        std::vector<Vec3> points{from};
        for (const Vec3& corner : wayfinder_.Way(from, goal))
            points.push_back({corner.x, from.y, corner.z});
        trail_ = Trail(std::move(points));
        // The last of them reaches no further than the turn, or it would point back round it.
        turnsBack_ = trail_.TurnsBack(kSetOut, kTrailLength).value_or(kTrailLength + kChevronAhead) - kChevronAhead;
        setsOutFirst_ = false; // asked of every chevron that would show
        setOutRow_ = 0;
        // Where the way turns under her figure, or a drag the way of those beside her would not take her on, the row
        // that she sets out on shows beside her in their place: ahead of her, from her feet, however the way runs
        // behind her. Setting out north, as up a gate's lane, it runs on past her head; setting out towards the
        // camera, as south out of the end of a gate's lane round the reader beside her, past her feet.
        setsOutFirst_ = TrailEnd() > 0 && (TurnsUnderHerFigure() || IsRowAheadBlocked());
        if (setsOutFirst_)
            setOutRow_ = SetOutRow();
    }

    /// Whether the first chevron that shows beyond her figure points another way than she must set out: the way
    /// turns on the patch of ground that she is seen against, as up a gate's lane from its doorstep.
    bool TurnsUnderHerFigure() const {
        const float end = TrailEnd();
        const Vec3 setOut = SetOut();
        for (float along = 0; along < end; along += kKeptWayStep) {
            if (ChevronSize(along, end) > 0)
                return glm::dot(ChevronAt(along).up, setOut) < kSameWay;
        }
        return false;
    }

    /// Whether a chevron that shows beside her, beyond her figure, points another way than she must set out, and a
    /// drag its way runs her into a solid, as round the end of a wall that she stands against, or on beside its row
    /// with a fence between, as inside a nest's fence where the way runs out of its gate first.
    bool IsRowAheadBlocked() const {
        const float end = TrailEnd();
        const Vec3 setOut = SetOut();
        for (float along = 0; along < end; along += kRowStep) {
            const Plane chevron = ChevronAt(along);
            if (ChevronSize(along, end) <= 0)
                continue;
            const Vec3 feet = GetObject().Position();
            const float off = OffFigure(chevron.origin);
            const float alike = glm::dot(chevron.up, setOut);
            if ((alike < kSameWay && off <= kBesideHer && IsDragBlocked(feet, chevron.up)) ||
                (alike < kSameWayByAFence && off <= kBesideHerOverAFence &&
                 IsRowAcrossAFence(feet, chevron.origin, chevron.up)))
                return true;
        }
        return false;
    }

    /// The stretches of the trail where chevrons are drawn, each as the face of the ground that they sweep over.
    std::vector<Camera::Sight> TrailStretches() const {
        std::vector<Camera::Sight> stretches;
        const float end = TrailEnd();
        for (float from = 0; from < end; from += kChevronGap) {
            const float to = std::min(from + kChevronGap, end);
            if (std::max(ChevronSize(from, end), ChevronSize(to, end)) <= 0)
                continue;
            const Vec3 start = ChevronAt(from).origin;
            const Vec3 stop = ChevronAt(to).origin;
            const Vec3 ahead =
                glm::length(Flat(stop - start)) > 0 ? Normalized(Flat(stop - start)) : ChevronAt(from).up;
            stretches.push_back({.from = start - ahead * kChevronBack,
                                 .to = stop + ahead * kChevronAhead,
                                 .subject = GetObject(),
                                 .across = glm::cross(kUp, ahead) * kChevronHalfWidth});
        }
        return stretches;
    }

    /// The middle of each stretch of the trail, from where chevrons are first drawn on it to where they are last: none
    /// on the patch of ground that the avatar is seen against, which is kept in sight with the avatar.
    std::vector<Camera::Sight> KeptWay() const {
        std::vector<Camera::Sight> stretches;
        const float end = TrailEnd();
        for (float from = 0; from < end; from += kChevronGap) {
            const float to = std::min(from + kChevronGap, end);
            std::optional<float> first;
            float last = from;
            for (float along = from;; along = std::min(along + kKeptWayStep, to)) {
                if (ChevronSize(along, end) > 0) {
                    first = first.value_or(along);
                    last = along;
                }
                if (along >= to)
                    break;
            }
            if (!first)
                continue;
            const Vec3 start = ChevronAt(*first).origin;
            const Vec3 stop = ChevronAt(last).origin;
            if (glm::length(Flat(stop - start)) < kKeptWayStep / 2)
                continue;
            stretches.push_back({.from = start,
                                 .to = stop,
                                 .subject = GetObject(),
                                 .across = glm::cross(kUp, Normalized(Flat(stop - start))) * kKeptWayHalfWidth});
        }
        return stretches;
    }

    /// How big a chevron is drawn this far along the trail, which stops at `end` (or where the row that she sets out on
    /// does, while only that shows beside her): none before her feet, none on the patch of ground that the avatar is
    /// seen against, and growing and shrinking at the ends.
    float ChevronSize(float along, float end) const {
        // Of the way on, past the row that she sets out on, only what lies beyond the chevrons she goes by.
        float afar = std::numeric_limits<float>::max();
        if (setsOutFirst_ && along >= setOutRow_)
            afar = glm::length(Flat(ChevronAt(along).origin - trail_.At(0))) - kWayOnAfar;
        else if (setsOutFirst_)
            end = std::min(end, setOutRow_);
        if (along >= end || afar <= 0)
            return 0;
        return Clamp01(std::min({OffFigure(ChevronAt(along).origin) - kFigureRadius, end - along, along, afar}) /
                       kTaperLength);
    }

    /// How far a point on the ground lies from the middle of the patch that the avatar is seen against.
    float OffFigure(Vec3 point) const {
        const Vec3 offset = Flat(point - GetObject().Position());
        return glm::distance(offset, kForward * std::clamp(offset.z, 0.0f, kFigureReach));
    }

    /// Where a chevron stands this far along the trail, and which way it points, as `Plane`'s origin and up.
    Plane ChevronAt(float along) const {
        if (along >= (setsOutFirst_ ? setOutRow_ : 0)) {
            // It lies along the way from its back to its tip, so that round a corner it turns as the way does rather
            // than all at once as its middle passes the corner.
            const Vec3 span = Flat(trail_.At(std::min(along + kChevronAhead, trail_.Length())) -
                                   trail_.At(std::max(along - kChevronBack, 0.0f)));
            const Vec3 ahead = glm::length(span) > 0 ? Normalized(span) : trail_.Ahead(along);
            return {trail_.At(along), glm::cross(kUp, ahead), ahead};
        }
        const Vec3 ahead = SetOut();
        return {trail_.At(0) + ahead * along, glm::cross(kUp, ahead), ahead};
    }

    /// The ring as it shows from above, flat, where the avatar is not seen against it: there it is the ring's own
    /// model, which the avatar stands in and in front of.
    void DrawRing(DrawList& list) const {
        if (pointerSize_ <= 0)
            return;
        const float scale = 1 - kRingSwell * Bounce();
        const Vec3 avatar = GetObject().Position();
        constexpr std::array<std::uint32_t, 6> kQuad{0, 1, 2, 2, 1, 3};
        const auto offTheFigure = [&avatar](Vec3 at, float margin) {
            const Vec3 offset = Flat(at - avatar);
            return glm::distance(offset, kForward * std::clamp(offset.z, 0.0f, kFigureReach)) >= kFigureRadius + margin;
        };
        if (const PadOnOffer* pad = PadUnder()) {
            // Along the pad's rim, as its model lies.
            const Object& board = pad->GetObject();
            const Vec3 middle = board.Position() + kUp * (kRingHeight + kPadRingLift + 0.03f);
            const Quat turn = board.Rotation();
            for (const auto& [from, to, color] :
                 {std::tuple{kPadRingInset, kPadRingInset + kPadRingWidth, kEdge},
                  {kPadRingInset + kPadRingFace, kPadRingInset + kPadRingWidth - kPadRingFace, kFace}}) {
                const std::vector<Vec2> out = PadOutline(from);
                const std::vector<Vec2> in = PadOutline(to);
                const auto at = [&](Vec2 point) {
                    return DrawVertex{.position = middle + turn * (Vec3(point.x, 0, point.y) * scale),
                                      .color = Color(color.r, color.g, color.b, color.a * pointerSize_)};
                };
                for (std::size_t i = 0; i < out.size(); ++i) {
                    const std::size_t next = (i + 1) % out.size();
                    if (!offTheFigure(at(out[i]).position, kPadRingWidth / 2))
                        continue;
                    list.Triangles(std::array{at(in[i]), at(out[i]), at(in[next]), at(out[next])}, kQuad);
                }
            }
            return;
        }
        const Vec3 middle = Foot() + kUp * (kRingHeight + 0.06f);
        for (int side = 0; side < kRingSides; ++side) {
            const float from = 2 * kPi * static_cast<float>(side) / kRingSides;
            const float to = 2 * kPi * static_cast<float>(side + 1) / kRingSides;
            const Vec3 way((std::cos(from) + std::cos(to)) / 2, 0, (std::sin(from) + std::sin(to)) / 2);
            if (!offTheFigure(middle + way * kRingRadius, kRingThickness))
                continue;
            for (const auto& [thickness, color] : {std::pair{kRingThickness, kEdge}, {kRingFaceThickness, kFace}}) {
                const auto at = [&](float angle, float radius) {
                    return DrawVertex{.position = middle + Vec3(std::cos(angle), 0, std::sin(angle)) * (radius * scale),
                                      .color = Color(color.r, color.g, color.b, color.a * pointerSize_)};
                };
                const float inner = kRingRadius - thickness;
                const float outer = kRingRadius + thickness;
                list.Triangles(std::array{at(from, inner), at(from, outer), at(to, inner), at(to, outer)}, kQuad);
            }
        }
    }

    const Object& target_;
    Object& ring_;
    MeshRenderer& ringLook_;
    bool isOverPad_ = false; ///< the ring is drawn along a pad's rim
    Ref<Object> pointer_;    ///< where the pointer stands among the signs over the park
    const Object& carrier_;
    double seconds_ = 0;
    float pointerSize_ = 0;
    float height_ = kPointerHeight; ///< of the pointer's tip over the ring, at the foot of its bounce
    Vec3 heightFor_{std::numeric_limits<float>::quiet_NaN()};
    float upStretch_ = 1;         ///< how much longer the world's up is drawn over the ring than at its foot
    std::vector<Rect> tags_;      ///< and the HUD, near the ring, in the park's units on the screen, from its middle
    float lean_ = 0;              ///< radians, clockwise on the screen
    std::optional<Vec3> edgeTip_; ///< where the tip stands while the goal is hidden
    float edgeLean_ = 0;          ///< and the lean that points out at it
    float leanCovered_ = 0;       ///< of the pointer, under the HUD or off the screen, at the clearest lean
    float leanOnTags_ = 0;        ///< of the pointer, over the price tags, at the clearest lean
    float aim_ = 0;               ///< the lean it is making for
    Wayfinder wayfinder_{true};
    Trail trail_;                    ///< along which the chevrons run
    float setOutRow_ = 0;            ///< from her feet on, the way that she must set out, while only that row shows
    float turnsBack_ = kTrailLength; ///< along the trail, where the chevrons end short of coming back beside themselves
    bool setsOutFirst_ = false;      ///< beside her only the row that she must set out on shows, from her feet on
    Vec3 bakedFor_{std::numeric_limits<float>::quiet_NaN()}; ///< the goal of the way that the meshes were baked for
    double bakedAt_ = 0;
};

/// Draws the chevrons over what is faded before them and over what stands low beside them, but under what else stands
/// before them: the middle of their way is kept in sight, and a neck's head or a tree that stands only before their
/// arms hides those.
class ChevronsLook : public Drawable {
public:
    explicit ChevronsLook(const ArrowLook& look) : look_(look) {
        alwaysOnTop = true;
        liesUnderFigures = true;
        hiddenByWhatRises = kHiddenOverTheChevrons;
        sortingOrder = -1;
    }

    void Draw(DrawList& list) override {
        if (look_)
            look_->DrawTrail(list);
    }

private:
    Ref<const ArrowLook> look_;
};

/// Draws the pointer among the signs over the park, as though it stood over its goal as high as over a pad: so over its
/// goal's own price tag, which hung over half of it while it swung round the ring, and over the tags of the boards
/// beyond, but under those of the boards before it. Its lean keeps it off the other tags.
class PointerLook : public Drawable {
public:
    explicit PointerLook(const ArrowLook& look) : look_(look) { alwaysOnTop = true; }

    void Draw(DrawList& list) override {
        if (look_)
            look_->DrawPointer(list);
    }

private:
    Ref<const ArrowLook> look_;
};

} // namespace

// It is on its carrier's layer, so a close-up that hides the avatar hides the arrow too.
Object& AddGuideArrow(Object& carrier) {
    Object& root = carrier.AddChild("ArrowGuider").SetTag(TWConstant::ARROW_GUIDER_TAG);
    auto& guider = root.Add<ArrowGuiderPresenter>();
    guider.arrowGuiderCollider = carrier.Ancestor(1).AddChild("ArrowTarget"); // stays put while the carrier moves
    guider.arrow = root.AddChild("Arrow").SetActive(false);

    Object& ring = guider.arrow->AddChild("Ring");
    MeshRenderer& renderer = AttachModel(ring, "GuideArrow/Ring", TargetRing);
    renderer.materials = {MakeMaterial({.shading = Shading::Unlit})};
    renderer.castsShadow = false;
    Object& pointer = guider.arrow->AddChild("Pointer");
    auto& look = guider.arrow->Add<ArrowLook>(*guider.arrowGuiderCollider, renderer, pointer, carrier);
    guider.arrow->Add<ChevronsLook>(look);
    pointer.Add<PointerLook>(look);
    // What is built between the camera and the ring, its pad or the chevrons fades, as it does over the avatar.
    if (auto* sight = carrier.GetInChildren<KeepInSight>()) {
        sight->WatchMark(ring);
        sight->WatchFaces(*guider.arrow, [look = Ref<const ArrowLook>(look)](const Camera& camera, auto& faces) {
            if (look)
                look->AppendFaces(camera.GetObject().Position(), faces);
        });
    }
    return root;
}

std::optional<std::array<Vec3, 4>> GuidePointerRoom(const Camera& camera) {
    const ArrowGuiderPresenter* guider = ArrowGuiderPresenter::Find();
    if (!guider || !guider->arrow || !guider->arrow->IsActive())
        return std::nullopt;
    const ArrowLook* look = guider->arrow->Get<ArrowLook>();
    return look ? look->PointerRoom(camera) : std::nullopt;
}

const Drawable* GuidePointerLook() {
    const ArrowGuiderPresenter* guider = ArrowGuiderPresenter::Find();
    if (!guider || !guider->arrow || !guider->arrow->IsActive())
        return nullptr;
    const Object* pointer = guider->arrow->Find("Pointer");
    return pointer ? pointer->Get<PointerLook>() : nullptr;
}

std::vector<Vec3> GuideTrail() {
    const ArrowGuiderPresenter* guider = ArrowGuiderPresenter::Find();
    if (!guider || !guider->arrow || !guider->arrow->IsActive())
        return {};
    const ArrowLook* look = guider->arrow->Get<ArrowLook>();
    return look ? look->Way().Points() : std::vector<Vec3>{};
}

std::optional<Vec3> GuideNearestChevron() {
    const ArrowGuiderPresenter* guider = ArrowGuiderPresenter::Find();
    if (!guider || !guider->arrow || !guider->arrow->IsActive())
        return std::nullopt;
    const ArrowLook* look = guider->arrow->Get<ArrowLook>();
    return look ? look->NearestChevron() : std::nullopt;
}

std::vector<GuideChevron> GuideChevrons() {
    const ArrowGuiderPresenter* guider = ArrowGuiderPresenter::Find();
    if (!guider || !guider->arrow || !guider->arrow->IsActive())
        return {};
    const ArrowLook* look = guider->arrow->Get<ArrowLook>();
    if (!look)
        return {};
    std::vector<GuideChevron> chevrons;
    for (const Plane& plane : look->Chevrons()) {
        GuideChevron& chevron =
            chevrons.emplace_back(GuideChevron{.at = plane.origin, .pointing = Normalized(plane.up)});
        // From the tip down its right side, through the notch and up its left.
        for (std::size_t i = 0; i < kChevronEdge.size(); ++i)
            chevron.outline.push_back(plane.origin + plane.right * kChevronEdge[i].x + plane.up * kChevronEdge[i].y);
        for (std::size_t i = kChevronEdge.size() - 2; i > 0; --i)
            chevron.outline.push_back(plane.origin - plane.right * kChevronEdge[i].x + plane.up * kChevronEdge[i].y);
    }
    return chevrons;
}

std::vector<Rect> GuideArrowOnScreen(const Camera& camera) {
    const ArrowGuiderPresenter* guider = ArrowGuiderPresenter::Find();
    if (!guider || !guider->arrow || !guider->arrow->IsActive())
        return {};
    const ArrowLook* look = guider->arrow->Get<ArrowLook>();
    return look ? look->OnScreen(camera) : std::vector<Rect>{};
}

} // namespace Content
