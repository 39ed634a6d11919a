// The avatar walks the roads of a growing park and of the finished one, behind the gates, the shops and the trees, by
// the first nest's doorstep under the heads of the gate's long-necked statues, and from the gate onto the doorstep of
// a nest just raised. At every step, whatever solid the camera draws between itself and the avatar's head or feet, or
// over its shoes and rising past its knees, or over a real share of its figure from its knees to its head (all the
// meshes of a building together), or rising past its ankles over a real share of its legs and feet, or hanging high
// over them, must have faded, and the floor under its feet must not have. Nor may anything built
// and unfaded hide any of a price board's pad that asks for coins, its middle, its rim or its corners, where one is on
// the screen and the guide points at it. A figure that stands on such a pad, a dinosaur or a visitor, walks off by
// itself.
#include "engine/render/SightLines.h"
#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "content/island/IslandPlan.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoManager.h"
#include "engine/render/Camera.h"
#include "engine/render/FadesAsOne.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"
#include "engine/render/Visuals.h"
#include "engine/scene/World.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "playtest/career/Outings.h"
#include "world/constructions/ConstructionManager.h"
#include "world/constructions/ConstructionPriceBoardPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/PriceBoardPresenter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <span>

namespace Playtest {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr double kFrameSeconds = 0.1; // every frame is drawn, so fewer and longer ones
constexpr float kBelowTheTop = 0.3f;  // the avatar's head, from the top of its figure as it is posed
constexpr float kAnkles = 0.5f;       // its feet, above where it stands: a kerb is not in the way
constexpr float kSoles = 0.05f;   // and its shoes, over which only what rises past its knees is looked for, as a string
constexpr float kFigureReach = 2; // what is drawn this near the avatar's middle is part of it
constexpr float kKnees = 1;       // above where it stands: lower, a kerb beside the feet is drawn over them
// Below them its legs and feet are looked at across too, up to a little below where the game's knees are, for what
// rises past its ankles: a bush, or a visitor that walks before them. What lies wholly above its waist hangs over them,
// as bunting over a lane, and fades for less of them.
constexpr float kLegsFrom = 0.1f;
constexpr float kLegsTo = 0.5f;
constexpr float kWaist = 2.1f;
// Where a point of its legs is seen lies under a level top no higher than its knees, it is sunk into what that tops,
// as the heel of a stride into the raised turf at the edge of a road: no one sees it there, whatever stands before it.
// Of the points on its legs, over how many at least what hangs there is drawn where it hides a real share of them: a
// string that only grazes one of them hides too little of them to fade.
constexpr size_t kHungOverTheLegs = 2;
constexpr float kRowGap = 0.3f;     // between the heights at which the figure is looked at across
constexpr float kStepAcross = 0.1f; // between the points looked at across it at each: each stands for as much of it
// Of those points, what one thing drawn whole over them may hide at most: the game fades what hides a real share of the
// figure as it is drawn (`SightLines::kHidesAShare`), and these points tell that share a little less finely.
constexpr float kHidesTooMuch = 1.5f * SightLines::kHidesAShare;
constexpr float kHidesTooMuchAcross = 1.5f * SightLines::kStillHidesAShare; // a figure across her middle
constexpr float kSlab = 0.15f;      // of the figure, above and below a height: its outline there
constexpr float kInside = 0.1f;     // the points tested on its sides, in from its outline
constexpr float kBeyond = 0.05f;    // of a line to a side: the figure may be met a little past its point
constexpr float kFloorDepth = 0.5f; // below where the avatar stands: the floor under it
constexpr float kLevel = 0.9f;      // of a unit normal, up: what is walked on lies level
constexpr float kPadRim = 0.94f;    // of a pad's half width: its rim, from the middle
constexpr float kPadCorner = 0.82f; // and its rounded corners, along each axis
// Where something tall stands between the camera and the avatar: behind the first gate's arch, among the palms of the
// first nest, and on the roads behind the burger shop, with its giant on the roof, and the ice cream shop.
constexpr Vec3 kBehindTheGate{3.7f, 3, 19};
// At level 2, before the land beyond the gate is bought: its pads lie behind the gate's necks. North of the gate, where
// the bunting under its sign is drawn over the avatar's shoes.
constexpr Vec3 kBeforeTheGate{2, 3, 6};
constexpr Vec3 kUnderTheBunting{0, 3, 23.5f};
constexpr Vec3 kUnderTheBuntingsEnd{-1.5f, 3, 25};
constexpr Vec3 kAmongThePalms{7.1f, 3, 40.7f};
constexpr Vec3 kBehindTheBurgers{-13.6f, 3, 46.8f};
constexpr Vec3 kBehindTheIceCream{37.8f, 3, 27.4f};
// At level 3, south of the first nest's doorstep, where the heads of the gate's long-necked statues are drawn over the
// avatar's side.
constexpr char kNest[] = "nest_1";
constexpr Vec3 kUnderTheTealHead{2.5f, 0, -5.5f};
constexpr Vec3 kUnderTheOrangeHead{-2.5f, 0, -6};
// South of the gate's arch, and on the nest's doorstep north of it: in its middle, on its near rim and where the
// avatar's body is drawn over that rim.
constexpr Vec3 kFromTheGate{0, 0, -14};
constexpr Vec3 kOnTheDoorstep[] = {{0, 0, 0}, {0, 0, -1.3f}, {1.1f, 0, -1}, {-1.1f, 0, -1}, {0, 0, -2.8f}};
// In the finished park, north of the side gates, where their arches and crests are drawn over the avatar.
constexpr Vec3 kBehindTheBlueGate{18.85f, 3, 18};
constexpr Vec3 kBehindTheFossilGate{-18.8f, 3, 18};
// At level 4, with the land of level 2 open: west of the burger stand, whose giant stands before the pad beyond it.
constexpr Vec3 kBesideTheBurgers{-18.5f, 3, 43};
// Just north of its east end, where its frame stands before her middle and its roof over her side.
constexpr Vec3 kBehindTheBurgersEnd{-11, 3, 44.5f};
// In the finished park, behind the first nest's feeding trough, whose frame and awning stand before her.
constexpr Vec3 kBehindTheTrough{-5, 3, 43.8f};

struct Line {
    Vec3 from;
    Vec3 to;
};

/// Whether the box around the line overlaps the box: the exact test follows.
bool MayMeet(const Line& line, const Bounds& box) {
    return !glm::any(glm::lessThan(box.max, glm::min(line.from, line.to))) &&
           !glm::any(glm::greaterThan(box.min, glm::max(line.from, line.to)));
}

/// Where the line meets the triangle, short of both ends.
std::optional<Vec3> Piercing(const Line& line, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float fromSide = glm::dot(line.from - a, normal);
    const float toSide = glm::dot(line.to - a, normal);
    if (fromSide * toSide >= 0 || glm::dot(normal, normal) < 1e-12f)
        return std::nullopt;
    const Vec3 point = glm::mix(line.from, line.to, fromSide / (fromSide - toSide));
    const float ab = glm::dot(glm::cross(b - a, point - a), normal);
    const float bc = glm::dot(glm::cross(c - b, point - b), normal);
    const float ca = glm::dot(glm::cross(a - c, point - c), normal);
    if (ab < 0 || bc < 0 || ca < 0)
        return std::nullopt;
    return point;
}

std::vector<Vec3> Corners(const PlacedMesh& placed) {
    const Mesh& mesh = *placed.mesh;
    std::vector<Vec3> corners;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const bool posed = i < mesh.joints.size() && mesh.joints[i] < placed.pose.size();
        corners.emplace_back((posed ? placed.pose[mesh.joints[i]] : placed.matrix) * Vec4(mesh.positions[i], 1));
    }
    return corners;
}

/// The level surface drawn under the avatar but for figures that lies nearest where it stands: the turf or the road
/// that it walks on, or the deck, and not a leaf of a tuft that it stands in.
struct Floor {
    float height = std::numeric_limits<float>::max();
    bool faded = false;
    std::string path;
};

void NearestCrossing(const PlacedMesh& placed, const Line& line, float standsAt, Floor& floor) {
    const Mesh& mesh = *placed.mesh;
    const std::vector<Vec3> corners = Corners(placed);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = corners[mesh.indices[i]];
        const Vec3 b = corners[mesh.indices[i + 1]];
        const Vec3 c = corners[mesh.indices[i + 2]];
        const Vec3 normal = glm::cross(b - a, c - a);
        const bool isLevel = normal.y > kLevel * glm::length(normal);
        const auto point = isLevel ? Piercing(line, a, b, c) : std::nullopt;
        if (point && std::abs(point->y - standsAt) < std::abs(floor.height - standsAt))
            floor = {point->y, placed.source->OpacityOf(i / 3) < 1, placed.source->GetObject().Path()};
    }
}

/// Where the line through its ends meets the triangle, from either side, as a share of the way from one to the other.
std::optional<float> Meets(const Line& line, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float along = glm::dot(line.to - line.from, normal);
    if (std::abs(along) < 1e-12f)
        return std::nullopt;
    const float share = glm::dot(a - line.from, normal) / along;
    const Vec3 point = glm::mix(line.from, line.to, share);
    const float ab = glm::dot(glm::cross(b - a, point - a), normal);
    const float bc = glm::dot(glm::cross(c - b, point - b), normal);
    const float ca = glm::dot(glm::cross(a - c, point - c), normal);
    if (ab < 0 || bc < 0 || ca < 0)
        return std::nullopt;
    return share;
}

/// Whether a triangle of the mesh that is drawn whole, and rises above `lowest`, lies across the line; with `hangs`,
/// one that lies wholly above it.
bool Blocks(const PlacedMesh& placed, const Line& line, float lowest = std::numeric_limits<float>::lowest(),
            bool hangs = false) {
    const Mesh& mesh = *placed.mesh;
    const std::vector<Vec3> corners = Corners(placed);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = corners[mesh.indices[i]];
        const Vec3 b = corners[mesh.indices[i + 1]];
        const Vec3 c = corners[mesh.indices[i + 2]];
        const float height = hangs ? std::min({a.y, b.y, c.y}) : std::max({a.y, b.y, c.y});
        if (placed.source->OpacityOf(i / 3) >= 1 && height > lowest && Piercing(line, a, b, c))
            return true;
    }
    return false;
}

bool IsSolid(const MeshRenderer& renderer) {
    return std::ranges::any_of(renderer.materials, [](const MaterialPtr& m) { return !m || !m->translucent; });
}

/// A pad that asks for coins, and the points of its face that must be seen.
struct PadOnOffer {
    const Object* board;
    std::string name;
    std::vector<Vec3> face;
};

/// Where the ring round the guide's goal lies, while it is shown.
std::optional<Vec3> GuidesGoal() {
    const Object* guider = Object::FindWithTag(TWConstant::ARROW_GUIDER_TAG);
    const Object* ring = guider ? guider->Find("Arrow/Ring") : nullptr;
    if (!ring || !ring->IsActive())
        return std::nullopt;
    return ring->Position();
}

/// Whether a pad, by the box round what is drawn of it, is the one that the guide points at.
bool IsKept(const Bounds& pad, std::optional<Vec3> goal) {
    return goal && glm::all(glm::lessThanEqual(Flat(pad.min), Flat(*goal))) &&
           glm::all(glm::lessThanEqual(Flat(*goal), Flat(pad.max)));
}

/// The boards that show a price, as their presenters have them, with the face of each pad that is kept where it is on
/// the screen. `goal` is where the guide pointed a frame before: what the game keeps is settled before the guide
/// turns to another goal.
std::vector<PadOnOffer> PadsOnOffer(const Mat4& worldToClip, std::optional<Vec3> goal) {
    std::vector<const Object*> boards;
    for (const PriceBoardPresenter* board : Service<World>().FindAll<PriceBoardPresenter>()) {
        const bool asksForCoins = (board->coinSprite && board->coinSprite->IsActive()) ||
                                  (board->groundLv2Sprite && board->groundLv2Sprite->IsActive());
        if (asksForCoins)
            boards.push_back(&board->GetObject());
    }
    for (const ConstructionPriceBoardPresenter* board : Service<World>().FindAll<ConstructionPriceBoardPresenter>())
        boards.push_back(&board->GetObject());
    const auto onScreen = [&](Vec3 point) {
        const Vec4 clip = worldToClip * Vec4(point, 1);
        return clip.w > 0 && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
    };
    std::vector<PadOnOffer> pads;
    for (const Object* board : boards) {
        for (const MeshRenderer* pad : board->GetAllInChildren<MeshRenderer>()) {
            if (!pad->IsRunning() || !pad->mesh)
                continue;
            const Bounds bounds = pad->LocalBounds().Transformed(pad->GetObject().WorldMatrix());
            const Vec3 middle{bounds.Center().x, bounds.max.y, bounds.Center().z};
            if (!onScreen(middle) || !IsKept(bounds, goal))
                continue;
            PadOnOffer& offer = pads.emplace_back(board, pad->GetObject().Path());
            const Bounds local = pad->LocalBounds();
            const Vec3 half = local.Size() / 2.0f;
            for (const float x : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                for (const float z : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                    const float reach = std::abs(x) == 1 && std::abs(z) == 1 ? kPadCorner : kPadRim;
                    const Vec3 point{local.Center().x + x * half.x * reach, local.max.y,
                                     local.Center().z + z * half.z * reach};
                    offer.face.emplace_back(pad->GetObject().WorldMatrix() * Vec4(point, 1));
                }
            }
        }
    }
    return pads;
}

/// Points across the figure at each of these heights, from a little inside its far left to a little inside its far
/// right, evenly apart: what share of them a thing is drawn over is the share of the figure that it hides.
std::vector<Vec3> Across(std::span<const PlacedMesh> figure, std::span<const float> heights) {
    std::vector<Vec3> points;
    for (const float height : heights) {
        std::optional<Vec3> left;
        std::optional<Vec3> right;
        for (const PlacedMesh& part : figure) {
            for (const Vec3& corner : Corners(part)) {
                if (std::abs(corner.y - height) > kSlab)
                    continue;
                if (!left || corner.x < left->x)
                    left = corner;
                if (!right || corner.x > right->x)
                    right = corner;
            }
        }
        if (!left || !right)
            continue;
        const Vec3 from = *left + kRight * kInside;
        const Vec3 to = *right - kRight * kInside;
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / kStepAcross)));
        for (int step = 0; step <= steps; ++step)
            points.push_back(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    return points;
}

/// The heights at which the figure is looked at across, from `low` to `high`, at most `kRowGap` apart.
std::vector<float> Rows(float low, float high) {
    const int rows = std::max(1, static_cast<int>(std::ceil((high - low) / kRowGap)));
    std::vector<float> heights;
    for (int row = 0; row <= rows; ++row)
        heights.push_back(glm::mix(low, high, static_cast<float>(row) / static_cast<float>(rows)));
    return heights;
}

/// The way from the eye to where it first sees the figure on its way to the point, if it does there, no lower than
/// `lowest` and no higher than `highest`, short of the figure by what only touches it: what lies on it is drawn over
/// the figure there. A point between its arms and its body is seen through, and the way may go on past it to a shin
/// behind: below its knees, only the line to its feet is looked along.
std::optional<Line> ToWhereItIsSeen(std::span<const PlacedMesh> figure, Vec3 eye, Vec3 point, float lowest,
                                    float highest = std::numeric_limits<float>::max()) {
    const Line line{eye, point};
    std::optional<float> nearest;
    for (const PlacedMesh& part : figure) {
        const std::vector<Vec3> corners = Corners(part);
        const std::vector<uint32_t>& indices = part.mesh->indices;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto share = Meets(line, corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]);
            if (share && *share > 0 && *share <= 1 + kBeyond && (!nearest || *share < *nearest))
                nearest = share;
        }
    }
    if (!nearest)
        return std::nullopt;
    const Vec3 seen = glm::mix(eye, point, *nearest);
    if (seen.y < lowest || seen.y > highest)
        return std::nullopt;
    return Line{eye, seen - (glm::normalize(seen - eye) * SightLines::kTouching)};
}

/// Whether a level face of the solid mesh, as it is drawn, lies over the point, and lower than `top`: the point is
/// inside what it tops.
bool IsSunkInto(const PlacedMesh& placed, Vec3 point, float top) {
    const Line up{point, {point.x, top, point.z}};
    if (!MayMeet(up, placed.bounds))
        return false;
    Floor over{.height = top};
    NearestCrossing(placed, up, point.y, over);
    return over.height < top;
}

/// What the main camera draws solid and unfaded in the way to the avatar's head or feet, or to the face of a pad that
/// asks for coins, and the floor under the avatar's feet if that is drawn faded.
std::vector<std::string> InTheWay(glm::ivec2 screen, int& padsSeen, std::optional<Vec3> goal) {
    const Ref<Camera> camera = Camera::Main();
    Object* avatar = Object::FindWithTag(TWConstant::PLAYER_TAG);
    if (!camera || !avatar)
        return {};
    const Vec3 middle = avatar->Position();
    Bounds figure;
    std::vector<PlacedMesh> parts;
    for (PlacedMesh& part : Visuals::Below(*avatar).meshes) {
        if (glm::length(Flat(part.bounds.Center() - middle)) < kFigureReach) {
            figure.Include(part.bounds);
            parts.push_back(std::move(part));
        }
    }
    if (figure.IsEmpty())
        return {};
    const Vec3 eye = camera->GetObject().Position();
    const std::array lines{Line{eye, {middle.x, figure.max.y - kBelowTheTop, middle.z}},
                           Line{eye, middle + kUp * kAnkles}};
    const float knees = middle.y + kKnees;
    const Line toTheSoles{eye, middle + kUp * kSoles};
    std::vector<Line> across;
    for (const Vec3& point : Across(parts, Rows(knees, figure.max.y - kBelowTheTop))) {
        if (const auto line = ToWhereItIsSeen(parts, eye, point, knees - kSlab))
            across.push_back(*line);
    }
    const auto tooMuch = static_cast<size_t>(std::ceil(kHidesTooMuch * static_cast<float>(across.size())));
    // Its legs and feet, below the lowest row of the rest: each point stands for as much of them.
    std::vector<Line> legs;
    // Of those, the points seen on the legs themselves: one seen on its hand or its pack, which hang before them, is
    // looked at with the rest of it, and what hangs over it there does not hang over its legs.
    std::vector<bool> onTheLegs;
    for (const Vec3& point : Across(parts, Rows(middle.y + kLegsFrom, middle.y + kLegsTo))) {
        if (const auto line = ToWhereItIsSeen(parts, eye, point, middle.y)) {
            legs.push_back(*line);
            onTheLegs.push_back(ToWhereItIsSeen(parts, eye, point, middle.y, knees).has_value());
        }
    }
    std::vector<bool> sunk(legs.size()); // of the points on its legs, those sunk into the ground
    const Line down{middle + kUp * kAnkles, middle - kUp * kFloorDepth};
    Floor floor;

    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    const View view{.worldToClip = camera->ProjectionMatrix(aspect) * camera->ViewMatrix(), .eye = eye};
    const std::vector<PadOnOffer> pads = PadsOnOffer(view.worldToClip, goal);
    padsSeen += static_cast<int>(pads.size());
    std::vector<std::string> found;
    // What of the figure each thing hides, all its meshes together, as a building's frame, roof and giant.
    struct Hides {
        std::string path;
        std::vector<bool> lines;
        std::vector<bool> legs;
        bool crossesTheMiddle = false; // of a figure, which then fades for a smaller share of her
        std::vector<bool> hangsOverTheLegs;
    };
    std::map<const void*, Hides> byThing;
    for (const PlacedMesh& placed : Visuals::InWorld(view, camera->cullingMask, Viewers::InWorld().scenery).meshes) {
        const MeshRenderer* renderer = placed.source;
        if (!placed.inView || !renderer || !IsSolid(*renderer))
            continue;
        const Object& object = renderer->GetObject();
        if (object.IsWithin(*avatar))
            continue;
        const auto blocks = [&](const Line& line) { return MayMeet(line, placed.bounds) && Blocks(placed, line); };
        // A dinosaur or a visitor fades by what it hides of her figure, by less of it while it stands across her
        // middle: the horn of one beside her that comes and goes over her ankles hides too little of her.
        const bool isAFigure = !placed.pose.empty() || IsOfAFigure(object);
        const auto line = std::ranges::find_if(lines, blocks);
        if (!isAFigure && line != lines.end())
            found.push_back(fmt::format("{} (to {:.1f} up)", object.Path(), line->to.y - middle.y));
        else if (!isAFigure && MayMeet(toTheSoles, placed.bounds) && Blocks(placed, toTheSoles, knees))
            found.push_back(fmt::format("{} (over the shoes)", object.Path()));
        else {
            const FadesAsOne* whole = object.GetInParents<FadesAsOne>();
            Hides& hides = byThing[FadesAsOne::WholeOf(*renderer)];
            if (hides.path.empty()) {
                hides = {whole ? whole->GetObject().Path() : object.Path(), std::vector<bool>(across.size()),
                         std::vector<bool>(legs.size()), false, std::vector<bool>(legs.size())};
            }
            hides.crossesTheMiddle = hides.crossesTheMiddle || line != lines.end();
            for (size_t each = 0; each < across.size(); ++each)
                hides.lines[each] = hides.lines[each] || blocks(across[each]);
            for (size_t each = 0; each < legs.size(); ++each) {
                const bool mayMeet = MayMeet(legs[each], placed.bounds);
                hides.legs[each] = hides.legs[each] || (mayMeet && Blocks(placed, legs[each], middle.y + kAnkles));
                // A dinosaur or a visitor walks on the ground, however high its head: it hangs over nothing.
                hides.hangsOverTheLegs[each] =
                    hides.hangsOverTheLegs[each] || (!isAFigure && onTheLegs[each] && mayMeet &&
                                                     Blocks(placed, legs[each], middle.y + kWaist, /*hangs=*/true));
            }
        }
        if (placed.pose.empty() && MayMeet(down, placed.bounds))
            NearestCrossing(placed, down, middle.y, floor);
        if (placed.pose.empty() && !IsOfAFigure(object)) {
            for (size_t each = 0; each < legs.size(); ++each) {
                const Vec3 seen = legs[each].to + (glm::normalize(legs[each].to - eye) * SightLines::kTouching);
                sunk[each] = sunk[each] || IsSunkInto(placed, seen, middle.y + kKnees);
            }
        }
        for (const PadOnOffer& pad : pads) {
            if (object.IsWithin(*pad.board) || !placed.pose.empty() || IsOfAFigure(object))
                continue;
            const bool hides = std::ranges::any_of(pad.face, [&](Vec3 point) {
                const Line line{eye, point};
                return MayMeet(line, placed.bounds) && Blocks(placed, line);
            });
            if (hides)
                found.push_back(fmt::format("{} (over {})", object.Path(), pad.name));
        }
    }
    const auto tooMuchAcross = static_cast<size_t>(std::ceil(kHidesTooMuchAcross * static_cast<float>(across.size())));
    const auto seenOfTheLegs = static_cast<size_t>(std::ranges::count(sunk, false));
    const auto tooMuchOfTheLegs = static_cast<size_t>(std::ceil(kHidesTooMuch * static_cast<float>(seenOfTheLegs)));
    const auto tooMuchHungOverTheLegs =
        static_cast<size_t>(std::ceil(1.5f * SightLines::kHangsAShare * static_cast<float>(seenOfTheLegs)));
    // Only what it hides of the legs where they are seen counts.
    const auto countSeen = [&](const std::vector<bool>& points) {
        size_t count = 0;
        for (size_t each = 0; each < points.size(); ++each)
            count += points[each] && !sunk[each] ? 1 : 0;
        return count;
    };
    for (const auto& [thing, hides] : byThing) {
        if (const auto hidden = static_cast<size_t>(std::ranges::count(hides.lines, true));
            hidden >= std::max<size_t>(hides.crossesTheMiddle ? tooMuchAcross : tooMuch, 1))
            found.push_back(fmt::format("{} (over {} of {} of the figure)", hides.path, hidden, across.size()));
        if (const size_t hidden = countSeen(hides.legs); hidden >= std::max<size_t>(tooMuchOfTheLegs, 1))
            found.push_back(fmt::format("{} (over {} of {} of the legs)", hides.path, hidden, seenOfTheLegs));
        if (const size_t hung = countSeen(hides.hangsOverTheLegs);
            hung >= std::max<size_t>(tooMuchHungOverTheLegs, kHungOverTheLegs))
            found.push_back(fmt::format("{} (hanging over {} of {} of the legs)", hides.path, hung, seenOfTheLegs));
    }
    if (floor.faded)
        found.push_back(fmt::format("{}, faded under the feet", floor.path));
    return found;
}

/// The awkward places, then the road points of the open land in an order of the seed's.
std::vector<Vec3> Route(const Player& player, std::span<const Vec3> awkward) {
    std::vector<Vec3> roads;
    for (const Content::Island::GroundPlan& ground : Service<Content::Island::IslandPlan>().Grounds()) {
        if (!Park().groundManager->IsGroundUnlocked(ground.id))
            continue;
        for (const Vec3& point : ground.roadPoints)
            roads.push_back(ground.Origin() + point);
    }
    std::mt19937_64 chance(player.GetOptions().seed);
    std::ranges::shuffle(roads, chance);
    roads.insert(roads.begin(), awkward.begin(), awkward.end());
    return roads;
}

/// A triceratops lives in the first nest, whose grounds are both raised.
void SaveTriceratopsInTheFirstNest() {
    DinoModel dino("triceratops");
    dino.unlocked = true;
    dino.nestedID = kNest;
    Saved::Write(DinoManager::Keys::DinoSavedKey, std::vector{dino});
    Table<NestModel::StorageModel> nests;
    nests[kNest] = {.NestGroundCompleteCount = 2, .SettledDinoType = 1};
    Saved::Write(NestManager::Keys::NEST_SAVED_KEY, nests);
}

/// The park of a player at level 3: the gate, and the first nest with a triceratops.
void SaveFirstNest() {
    SaveGroundsUpToLevel(2);
    SaveBuildings({"Constructions_1_damen1", "Constructions_burger_1"});
    SaveLevel(3, 0);
    SaveGuideDone();
    SaveTriceratopsInTheFirstNest();
}

/// The park of a player at level 3 who has just raised the first nest's ground, where the guide led.
void SaveNewNest() {
    SaveGroundsUpToLevel(2);
    Table<GroundItemModel::RestrictionModel> progress =
        Saved::Read<Table<GroundItemModel::RestrictionModel>>(GroundManager::Keys::RESTRICTION_MODELS_KEY);
    progress[GroundManager::GROUND_2_0_ID].level = GroundLevel::Level2;
    Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
    SaveBuildings({"Constructions_1_damen1"});
    SaveLevel(3, 0);
    SaveGuideDone();
}

/// For --minutes M, M minutes of walking; else only the awkward places.
void WalkRoads(Player& player, std::string_view park, std::initializer_list<Vec3> awkward) {
    const std::optional<double> minutes = player.GetOptions().minutes;
    const double ends = player.SecondsPlayed() + minutes.value_or(0) * 60;
    int walked = 0;
    for (const Vec3& point : Route(player, awkward)) {
        if (minutes ? player.SecondsPlayed() >= ends : walked >= std::ssize(awkward))
            break;
        player.WalkTo(point, 1);
        if (walked++ < std::ssize(awkward))
            player.Shot(fmt::format("{}-behind", park));
    }
    player.notes[std::string(park)] = walked;
}

} // namespace

void PlaySightlines(Player& player) {
    player.frameSeconds = kFrameSeconds;
    player.drawsEveryFrame = true;
    int looks = 0;
    int padsSeen = 0;
    std::optional<Vec3> goal; // of the guide, at the last look
    player.runFrame = [&](const std::function<void()>& frame) {
        frame();
        const std::vector<std::string> hiders = InTheWay(player.GetOptions().screenSize, padsSeen, goal);
        goal = GuidesGoal();
        player.Expect(hiders.empty(),
                      fmt::format("nothing to hide the avatar or a pad on offer, but for {}", fmt::join(hiders, ", ")));
        ++looks;
    };

    player.Launch([] {
        SaveBuildings({"Constructions_1_damen1"});
        SaveLevel(2, 0);
        SaveGuideDone();
    });
    WalkRoads(player, "opening", {kBeforeTheGate, kBehindTheGate, kUnderTheBunting, kUnderTheBuntingsEnd});

    player.Launch(SaveFirstNest);
    const Vec3 doorstep = NestDoorstep(kNest);
    for (const Vec3& near : {Vec3(0), kUnderTheTealHead, kUnderTheOrangeHead}) {
        player.WalkTo(doorstep + near, 0.2f);
        player.Wait(0.5);
        player.Shot("by-the-nest");
    }

    // As a newcomer finds the nest: its first ground raised and the second still to raise. The avatar comes up from
    // the gate onto the doorstep and stops on its near rim, and where its body is drawn over that.
    player.Launch(SaveNewNest);
    for (const Vec3& near : kOnTheDoorstep) {
        player.WalkTo(doorstep + kFromTheGate, 0.5f);
        player.WalkTo(doorstep + near, 0.2f);
        player.Wait(0.5);
        player.CloseTopDialog();
    }
    player.Shot("on-the-doorstep");

    player.Launch([] {
        SaveGroundsUpToLevel(2);
        SaveBuildings({"Constructions_1_damen1", "Constructions_burger_1"});
        SaveLevel(4, 0);
        SaveGuideDone();
        // The first nest's ground is not raised, so nothing lives in it yet.
        Saved::Remove(DinoManager::Keys::DinoSavedKey);
        Saved::Remove(NestManager::Keys::NEST_SAVED_KEY);
    });
    WalkRoads(player, "level4", {kBesideTheBurgers, kBehindTheBurgers, kBehindTheBurgersEnd});

    player.Launch([] {
        SaveCompleteGrounds();
        SaveBuildings({"Constructions_1_damen1", "Constructions_ice_cream_1", "Constructions_burger_1",
                       ConstructionManager::kBankID});
        SaveGuideDone();
        SaveTriceratopsInTheFirstNest();
    });
    WalkRoads(player, "growing", {kBehindTheGate, kAmongThePalms, kBehindTheBurgers});

    player.Launch([] { SaveFinishedPark(GroundPartType::Part3); });
    WalkRoads(player, "finished",
              {kBehindTheBurgers, kBehindTheIceCream, kBehindTheBlueGate, kBehindTheFossilGate, kBehindTheTrough});
    player.notes["looks"] = looks;
    player.notes["pads_seen"] = padsSeen; // over all looks
}

} // namespace Playtest
