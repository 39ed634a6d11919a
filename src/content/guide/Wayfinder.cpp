#include "content/guide/Wayfinder.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "content/avatar/Avatar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

// The way shown keeps as far from every solid as the avatar's body reaches, and the bake grows each by up to a quarter
// more. Less would lead it into gaps that its body only just fits, where it sticks between two posts, as at the end of
// the east gate's lanes; much more would close the lanes between the gates' readers that it walks through, and the way
// would then lead round them, or from the avatar in one straight to the goal.
// It steps onto no more than four fifths of its radius.
const NavAgentType kShownAvatar{
    .name = "Avatar", .clearance = kAvatarRadius, .headroom = 3, .stepHeight = kAvatarRadius * 0.8f};
// The way walked at once hops fences, so it keeps wider of solids: hopping, the avatar stands in the fence.
const NavAgentType kWalkingAvatar{.name = "Avatar", .clearance = 1, .headroom = 3};
// A larger volume shows a billboard or a preview, 9 across, and does no harm. A dig reaches 7.3 along, over its mound
// and where the avatar is drawn over it, and a price pad's paying volume 8, to where the avatar's hat is drawn over it.
constexpr float kLargestAvoidedVolume = 8.5f;
// Across, in metres, of the largest solid that the meshes take as the box round it rather than facet by facet: no
// floor is as small.
constexpr float kSmallSolid = 2;
// A volume this near an end of the way counts as holding it.
constexpr float kEndMargin = 1.2f;
// A way shown is kept, as the avatar walks along it, until another is this much shorter: where two ways are nearly as
// long, as through either gate, the shorter changes with every step, and the chevrons would point one way and back.
constexpr float kKeptWayMargin = 3;
// The way kept is rejoined at one of its next corners: the avatar may have walked past the first.
constexpr std::size_t kCornersToRejoin = 3;
// It is kept only while she walks along it. One that she has left, as by a drag of her own into the gate's next lane,
// would be rejoined across the way that she has taken: the chevrons pointed west out of that lane while the goal lay
// straight up it.
constexpr float kStrayedFromTheWay = 1;
// Where she stands closer to a fence or a post than the way keeps, as just inside a nest's gate, the way starts from
// the nearest place it keeps to, and its first corner is one that she has as good as passed: a way that steps this far
// to it and turns sharply there shows chevrons behind her that point one way while those beyond her point another.
// She is drawn over the first stretch of the way anyway, and slides along the post.
constexpr float kCornerPassed = 1.2f;
constexpr float kTurnsAway = 0.5f; // the cosine of the turn there, under which the way runs on away from it
// Where she stands so close to what she bumps into that the way starts some way off, as wedged between the gate's
// booth and the foot of its statue, she makes for that start first whenever a straight walk from her to the next
// corner runs her into a solid: her knees, or her body at her chest. Nearer than this, it is where she stands.
constexpr float kStartsWhereSheIs = 0.1f;
constexpr std::array kLegHeights{0.6f, 1.5f};
// She walks there with her whole body, not along a line: a line from her beside the main gate's east plinth to the next
// corner passed its round column a third of a metre off, and she stuck on it. A little less than her width, as she
// slides along what she only grazes.
constexpr float kBodyWalking = kAvatarRadius - 0.1f;
// Standing in a fence, as she hops it, she is as good as on either side of it: the way sets out from whichever side
// leads there sooner, and not from the nearest point that keeps clear of it, which lay behind her as often as not, so
// that halfway over a nest's fence towards a pad inside the chevrons ran back along it outside to the nest's gate. The
// sides are looked for this far from her, past the fence's half width and the room kept along it.
constexpr float kOverTheFence = 1.3f;
constexpr float kSideFound = 0.4f; // how near to there the way must reach
constexpr int kSidesTried = 8;
constexpr float kFenceTop = 5; // above her feet, to look down into a fence from

/// Whether a straight walk from `from` to `to` runs into something solid.
bool RunsIntoASolid(Vec3 from, Vec3 to) {
    const Vec3 way = Flat(to - from);
    if (glm::length(way) <= 0)
        return false;
    return std::ranges::any_of(kLegHeights, [&](float height) {
        return Service<Physics>()
            .Raycast({from + kUp * height, Normalized(way)}, glm::length(way), StandingSolids())
            .has_value();
    });
}

/// Whether a straight walk from `from` to `to` runs her body into something solid: at her knees, or anywhere across
/// her chest, well clear of the ground.
bool RunsHerIntoASolid(Vec3 from, Vec3 to) {
    const Vec3 way = Flat(to - from);
    if (glm::length(way) <= 0)
        return false;
    return RunsIntoASolid(from, to) || Service<Physics>()
                                           .SphereCast({from + kUp * kLegHeights[1], Normalized(way)}, kBodyWalking,
                                                       glm::length(way), StandingSolids())
                                           .has_value();
}

/// Whether she stands in a fence: it lies under her, seen from above.
bool IsInAFence(Vec3 feet) {
    const RayFilter fences{.layers = Layers::Mask(Layers::kFence), .triggers = false};
    return Service<Physics>().Raycast({feet + kUp * kFenceTop, -kUp}, kFenceTop, fences).has_value();
}

/// Whether a straight step from `from` to `to` leaves the fence that she stands in by a side with no other fence nor
/// anything solid on the way. A ray never hits the collider it starts in, so only another fence counts.
bool StepsOutOfTheFence(Vec3 from, Vec3 to) {
    const Vec3 way = Flat(to - from);
    if (glm::length(way) <= 0 || RunsIntoASolid(from, to))
        return false;
    const RayFilter fences{.layers = Layers::Mask(Layers::kFence), .triggers = false};
    return !Service<Physics>().Raycast({from + kUp * kLegHeights[0], Normalized(way)}, glm::length(way), fences);
}

/// Leaves out the corners at the start of a way, from `from`, that she has as good as passed: so near her that the
/// way turns away from them behind her.
void SkipCornersBehind(Vec3 from, std::vector<Vec3>& corners) {
    while (corners.size() >= 2) {
        const Vec3 there = Flat(corners[0] - from);
        const Vec3 on = Flat(corners[1] - corners[0]);
        if (glm::length(there) > kCornerPassed || glm::length(there) <= 0 || glm::length(on) <= 0 ||
            glm::dot(Normalized(there), Normalized(on)) >= kTurnsAway)
            return;
        corners.erase(corners.begin());
    }
}

// The box that a convex shape fills.
Vec3 SizeOf(const ColliderShape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return box->size;
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape))
        return {2 * capsule->radius, capsule->height, 2 * capsule->radius};
    return Vec3(2 * std::get<SphereShape>(shape).radius);
}

void AppendTriangles(const Collider& collider, std::vector<Vec3>& triangles) {
    Vec3 middle(0);
    Vec3 size(0);
    if (const auto* mesh = std::get_if<MeshShape>(&collider.Shape())) {
        Vec3 low(INFINITY);
        Vec3 high(-INFINITY);
        for (const Vec3& point : mesh->points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // A small solid, as the drum under a yard's shrub, is as good as the box round it to a walker who keeps wider
        // of it than that: a finished park has hundreds, and their every facet would swell the meshes' tiles.
        if (std::max(high.x - low.x, high.z - low.z) > kSmallSolid) {
            for (const std::uint32_t index : mesh->indices)
                triangles.push_back(collider.GetObject().ToWorld(collider.Center() + mesh->points[index]));
            return;
        }
        middle = (low + high) / 2.0f;
        size = high - low;
    } else {
        size = SizeOf(collider.Shape());
    }
    // Bits 0, 1 and 2 of a corner say east, up and north. The underside is left out, or it would count as a floor.
    constexpr std::array kTopAndSides{2, 3, 7, 2, 7, 6, 0, 1, 3, 0, 3, 2, 4, 5, 7,
                                      4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 5, 7, 1, 7, 3};
    for (const int corner : kTopAndSides) {
        const Vec3 point = middle + (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f) * size;
        triangles.push_back(collider.GetObject().ToWorld(collider.Center() + point));
    }
}

/// The box, standing square to the world, that a volume fills: a turned one, such as a capsule lying down, fills more.
Vec3 WorldSizeOf(const Collider& volume) {
    const Vec3 size = SizeOf(volume.Shape());
    const Quat turn = volume.GetObject().Rotation();
    return glm::abs(turn * kRight) * size.x + glm::abs(turn * kUp) * size.y + glm::abs(turn * kForward) * size.z;
}

/// The ground, seen from above, over which a volume counts as holding an end of the way.
Rect HoldingPatch(const Collider& volume) {
    const Vec3 size = WorldSizeOf(volume);
    const Vec3 middle = volume.WorldCenter();
    return Rect::FromCenter({middle.x, middle.z}, {size.x, size.z}).Expanded(kEndMargin);
}

bool IsWorthAvoiding(const Collider& volume, Vec3 from, Vec3 to) {
    if (volume.GetObject().Ancestor(1).Tag() == TWConstant::RUBBISH_TAG)
        return false;
    const Vec3 size = WorldSizeOf(volume);
    const Rect patch = HoldingPatch(volume);
    return std::max(size.x, size.z) <= kLargestAvoidedVolume && !patch.Contains({from.x, from.z}) &&
           !patch.Contains({to.x, to.z});
}

const NavAgentType& Agent(bool isShown) {
    return isShown ? kShownAvatar : kWalkingAvatar;
}

} // namespace

/// What stops the avatar and stays put: not the dinosaurs, which move on, nor the avatar itself.
RayFilter StandingSolids() {
    const Physics& physics = Service<Physics>();
    RayFilter solids{.layers = 0, .triggers = false};
    for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) {
        if (layer != Layers::kAvatar && layer != Layers::kCreature && physics.layers.Meet(layer, Layers::kAvatar))
            solids.layers |= Layers::Mask(layer);
    }
    return solids;
}

Wayfinder::Wayfinder(bool isShown)
    : isShown_(isShown), careful_(Agent(isShown)), fenced_(Agent(isShown)), direct_(Agent(isShown)) {}

std::vector<Vec3> Wayfinder::Find(Vec3 from, Vec3 to, bool roundDinosaurs) {
    Bake(from, to, roundDinosaurs);
    return Way(from, to);
}

void Wayfinder::Bake(Vec3 from, Vec3 to, bool roundDinosaurs) {
    solids_.clear();
    fences_.clear();
    avoided_.clear();
    std::vector<Vec3> everything;
    for (const Collider* collider : Service<World>().FindAll<Collider>()) {
        const int layer = collider->GetObject().Layer();
        const bool moves = layer == Layers::kAvatar || (layer == Layers::kCreature && !roundDinosaurs);
        const bool isFence = layer == Layers::kFence && isShown_;
        if (!collider->IsRunning() || moves || !(isFence || Service<Physics>().layers.Meet(layer, Layers::kAvatar)))
            continue;
        if (isFence)
            AppendTriangles(*collider, fences_);
        else if (!collider->IsTrigger())
            AppendTriangles(*collider, solids_);
        if (collider->IsTrigger() && !IsWorthAvoiding(*collider, from, to))
            continue;
        AppendTriangles(*collider, everything);
        if (collider->IsTrigger())
            avoided_.push_back(HoldingPatch(*collider));
    }
    // What the way shown runs past may have changed.
    if (careful_.Rebuild(everything) > 0)
        shown_.clear();
    isFencedBaked_ = false;
    isDirectBaked_ = false;
}

std::vector<Vec3> Wayfinder::Way(Vec3 from, Vec3 to) {
    // Through a volume only where there is no other way, as out of a nest by its doorstep, and over a fence only where
    // there is no way round it either.
    const NavMesh* mesh = &careful_;
    NavPath path = careful_.FindPath(from, to);
    if (!path.complete) {
        if (!std::exchange(isFencedBaked_, true)) {
            std::vector<Vec3> fenced = solids_;
            fenced.insert(fenced.end(), fences_.begin(), fences_.end());
            fenced_.Rebuild(fenced);
        }
        path = fenced_.FindPath(from, to);
        mesh = &fenced_;
    }
    if (!path.complete) {
        if (!std::exchange(isDirectBaked_, true))
            direct_.Rebuild(solids_, fences_);
        path = direct_.FindPath(from, to);
        mesh = &direct_;
    }
    if (isShown_ && IsInAFence(from))
        path = FromEitherSide(*mesh, from, to, std::move(path));
    if (isShown_ && path.complete) {
        if (std::optional<NavPath> kept = KeepToTheWayShown(*mesh, from, to, path)) {
            path = *std::move(kept);
        } else {
            shown_ = path.corners;
            shownOn_ = mesh;
            shownTo_ = to;
        }
    }
    std::optional<Vec3> start;
    if (!path.corners.empty()) {
        start = path.corners.front();
        path.corners.erase(path.corners.begin());
    }
    if (isShown_) {
        SkipCornersBehind(from, path.corners);
        if (start && glm::length(Flat(*start - from)) > kStartsWhereSheIs && !path.corners.empty() &&
            RunsHerIntoASolid(from, path.corners.front()))
            path.corners.insert(path.corners.begin(), *start);
    }
    // Where no mesh leads there, a way to be walked at once makes for the goal from where it ends, and the walker
    // pushes on; a way to be shown stops there, rather than run through whatever stands in between.
    if (path.complete || !isShown_ || path.corners.empty())
        path.corners.push_back(to);
    return path.corners;
}

std::optional<NavPath> Wayfinder::KeepToTheWayShown(const NavMesh& mesh, Vec3 from, Vec3 to,
                                                    const NavPath& found) const {
    if (shownOn_ != &mesh || shownTo_ != to || shown_.size() < 2)
        return std::nullopt;
    // The leg of it that she walks along, unless she has left it.
    std::size_t leg = 0;
    float off = INFINITY;
    for (std::size_t i = 0; i + 1 < shown_.size(); ++i) {
        const Vec3 start = Flat(shown_[i]);
        const Vec3 along = Flat(shown_[i + 1]) - start;
        const float share =
            glm::dot(along, along) > 0 ? Clamp01(glm::dot(Flat(from) - start, along) / glm::dot(along, along)) : 0.0f;
        if (const float away = glm::distance(Flat(from), start + along * share); away < off) {
            off = away;
            leg = i;
        }
    }
    if (off > kStrayedFromTheWay)
        return std::nullopt;
    std::optional<NavPath> kept;
    for (std::size_t corner = leg + 1; corner < std::min(shown_.size(), leg + 1 + kCornersToRejoin); ++corner) {
        NavPath there = mesh.FindPath(from, shown_[corner]);
        if (!there.complete)
            continue;
        there.corners.insert(there.corners.end(), shown_.begin() + static_cast<std::ptrdiff_t>(corner) + 1,
                             shown_.end());
        if (!kept || there.Length() < kept->Length())
            kept = std::move(there);
    }
    if (kept && kept->Length() <= found.Length() + kKeptWayMargin)
        return kept;
    return std::nullopt;
}

NavPath Wayfinder::FromEitherSide(const NavMesh& mesh, Vec3 from, Vec3 to, NavPath found) const {
    const auto length = [from](const NavPath& path) {
        return path.corners.empty() ? INFINITY : glm::length(Flat(path.corners.front() - from)) + path.Length();
    };
    float best = found.complete ? length(found) : INFINITY;
    for (int side = 0; side < kSidesTried; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kSidesTried;
        const std::optional<Vec3> there =
            mesh.Sample(from + Vec3(std::cos(angle), 0, std::sin(angle)) * kOverTheFence, kSideFound);
        if (!there || !StepsOutOfTheFence(from, *there))
            continue;
        NavPath path = mesh.FindPath(*there, to);
        if (!path.complete || length(path) >= best)
            continue;
        best = length(path);
        found = std::move(path);
    }
    return found;
}

bool Wayfinder::IsAvoiding(Vec3 point) const {
    return std::ranges::any_of(avoided_, [point](const Rect& patch) { return patch.Contains({point.x, point.z}); });
}

} // namespace Content
