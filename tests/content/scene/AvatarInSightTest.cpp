#include "app/Layers.h"
#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "content/gates/GateArches.h"
#include "content/gates/GateLanes.h"
#include "content/guide/GuideArrow.h"
#include "content/scene/KeepInSight.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SightLines.h"
#include "engine/render/View.h"
#include "engine/render/Visuals.h"
#include "playtest/FinishedPark.h"
#include "playtest/PreparedPark.h"
#include "playtest/career/Outings.h"
#include "support/NestTest.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/avatar/NormalCharacterController.h"
#include "world/constructions/ConstructionItemPresenter.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

using namespace TWGame;

namespace {

constexpr char kGate[] = "Constructions_1_damen1";
constexpr char kCart[] = "Constructions_ice_cream_1";
constexpr char kBurgers[] = "Constructions_burger_1";
constexpr char kBank[] = "Constructions_4_bank";
constexpr char kEastGate[] = "Constructions_gate_2";
// Just north of the burger stand's east end: its frame stands before her middle, and its roof over her side.
constexpr Vec3 kBehindTheBurgersEnd{-11, 3, 44.5f};
// North of the main gate, where the bunting under its sign is drawn over the avatar's shoes.
constexpr Vec3 kUnderTheBunting{0, 3, 23.5f};
constexpr Vec3 kUnderTheBuntingsEnd{-1.5f, 3, 25};
constexpr float kOverTheSoles = 0.05f;
// How far before a triceratops the avatar stands to care for it, and for how long, in seconds: it breathes and growls.
constexpr float kBeforeTheDino = 3.5f;
constexpr double kWhileCaredFor = 20;
constexpr float kAboveTheKnees = 1.2f; // above where the avatar stands
constexpr float kChipSize = 0.05f;
// A triceratops' middle, from the avatar's, where its flank is a step from the avatar's side or back; and where, turned
// to the side, its tail reaches behind the avatar's legs.
constexpr float kBesideTheAvatar = 2.2f;
constexpr float kBehindTheAvatar = 2.2f;
constexpr float kAStepBehind = 1;
constexpr float kTailsLength = 3;
// A wall as high as the avatar's shoulders, just behind its hands: only the brim of its hat reaches back over it.
constexpr float kWallBehind = 1.15f; // of the avatar's middle
constexpr float kWallHalfWidth = 3;
constexpr float kWallHeight = 2.2f;
constexpr float kWallBefore = 2; // of the avatar's middle, towards the camera
// A ground no wider than a building, so one part, with a bank that rises from it before the avatar's right side.
constexpr float kGroundHalfWidth = 3;

// Far enough south of the guide's goal that its chevrons run between, and a wall just before it, higher than the way
// from the camera to the goal passes there.
constexpr float kSouthOfTheGoal = 9;
constexpr float kWallBeforeTheGoal = 2.5f;
constexpr float kGoalWallHeight = 3;
// Across the view from the guide's goal, so that the chevrons run across it too; on their way, a wall beyond it as far
// aside as the chevrons' arms reach, where they are drawn, and a post standing on it farther on.
constexpr float kBesideTheGoal = 10;
constexpr float kToTheWall = 5.5f;
constexpr float kWallLength = 1.5f;
constexpr float kBesideTheWay = 0.9f;
constexpr float kToThePost = 7;
constexpr float kPostHalfWidth = 0.2f;
// There, a post on the way, and a wall before it towards the camera, high enough to hide the chevrons beyond it; nearer
// on the way, a hedge. The chevrons at the feet of the post and the hedge are drawn over them.
constexpr float kPostHeight = 3;
constexpr float kBeforeTheWay = 3;
constexpr float kHighWallHeight = 4.5f;
constexpr float kToTheHedge = 3.5f;
constexpr float kHedgeHeight = 1.5f;
constexpr float kAcrossTheView = 0.8f; // of the side of the way, along the view
// Before the corner of the pad that the avatar stands on, beside the avatar.
constexpr float kBesideThePad = 1.9f;
constexpr float kBeforeThePad = 2.2f;
constexpr float kPadWallHalfWidth = 0.5f;
constexpr double kGuideShows = 5; // seconds, at most, before the guide points at the first pad in a new game
// In the main gate's own space: about the foot of each long-necked statue, from its plinth up past its body, and about
// its head, which leans over the lanes.
constexpr float kStatueFootReach = 1.6f;
constexpr float kStatueFootHeight = 4.5f;
constexpr float kStatueHeadFrom = 9; // up
constexpr float kStatueHeadTop = 13;
constexpr float kStatueHeadLean = 2; // at least, from the middle of its foot towards the lanes
// North of the gate's arch, in its space: where the teal statue's neck stands before her, and a step east, where it
// lies against her side, and farther east, clear of it.
constexpr Vec2 kBehindTheTealNeck{8.5f, 6};
constexpr Vec2 kBesideTheTealNeck{9.5f, 6};
constexpr Vec2 kHalfAStepEast{0.5f, 0};
constexpr Vec2 kClearOfTheTealNeck{11, 6};
// About the gate's ticket booth, south-east of its lanes, and about the ticket reader east of the middle lane, whose
// top a mark on the guide's way behind it is seen past.
constexpr Vec3 kBooth{Content::kMainGateBooth.x, 0, Content::kMainGateBooth.y};
constexpr float kEastReader = 4.95f;
constexpr float kBoothReach = 1.1f;
constexpr float kBoothHeight = 4.5f;
constexpr float kReaderReach = 0.5f;
constexpr float kReaderTop = 1.3f;
constexpr float kMarkHeight = 0.1f;
// About a building on its plot, in its own space: where the fries stand by a front corner of the burger stand, against
// its side, and the middle of the harbour bank's hall, high under its roof, well inside its walls and above the steps
// round it.
constexpr Vec3 kBesideTheFries{2.24f, 0.75f, 0.96f};
constexpr Vec3 kInTheBanksHall{0, 3.6f, -1.5f};
constexpr float kBeforeThePlot = 7;  // where the avatar stands, before the middle of the front of the plot
constexpr float kPlotsFloor = 0.25f; // the top of its paving
// Inside the first nest, north of the west end of its south fence, by its doorstep: the fence there runs in bays from
// the corner to the gateway, and a bay along it from the one before the avatar stands well aside.
constexpr Vec3 kByTheSouthFence{-7, 0, -0.6f};
constexpr float kToTheFence = 1.46f; // south of the doorstep
constexpr float kFenceReach = 0.35f; // across the fence line
constexpr float kRailsFrom = 0.35f;  // above the doorstep, below which the turf and its tufts lie
constexpr float kRailsTo = 1.4f;
constexpr float kBeforeTheAvatar = 1; // along the fence, either way of the avatar
constexpr float kABayAlong = 3.5f;    // from the avatar to where a bay that is not before it begins
constexpr float kBayLength = 2;       // of what is looked at of that bay
// Beside the avatar on the hired board, as far as its wheel, and before that: high enough to be drawn over the top of
// the wheel.
constexpr float kBoardsWheel = 1;
constexpr float kBeforeTheWheel = 0.8f;
constexpr float kOverTheWheel = 1.6f;
// Just before the avatar, towards the camera: a post or a wall there is drawn over it where it stands on the screen.
constexpr float kJustBefore = 0.8f;
constexpr float kOffTheMiddle = 0.4f; // of the reach of its right hand: where a wall over its right side begins
constexpr float kHatHeight = 4.5f;    // higher than the tip of its hat
// About her feet: below the top of her shoes, and off her middle, where her left foot is; a kerb and a tuft before
// her toes; a bush before her left shin, too low to be drawn over her knees; a flag strung as high as the gate's
// bunting.
constexpr float kShoeTop = 0.3f;
constexpr float kOffTheSoles = 0.05f;
constexpr float kBeforeHerToes = 0.5f;
constexpr float kKerbHeight = 0.15f;
constexpr float kTuftAside = 0.25f;
constexpr float kTuftHalfWidth = 0.15f;
constexpr float kTuftHeight = 0.72f;
constexpr float kBushReach = 0.8f;
constexpr float kBushHeight = 1.1f;
constexpr float kFlagHeight = 10;
constexpr float kFlagHalfWidth = 0.1f;
constexpr float kFlagSize = 0.2f;
// Where a visitor and a triceratops that cross before her stand, towards the camera, and aside.
constexpr float kVisitorBefore = 2.5f;
constexpr float kVisitorAside = 0.6f;
constexpr float kDinoBefore = 3;
// And one that passes close before her, with its side before her left shin and shoe, as one did by the harbour bank.
constexpr float kVisitorCloseBefore = 1;
constexpr float kVisitorBesideHerLeg = 0.9f;
// And one pressed against that leg, no farther before it than what only touches the rest of her.
constexpr float kVisitorPressed = 0.15f;

/// The point that far along the line through the points, flat.
Vec3 Along(std::span<const Vec3> points, float distance) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = glm::length(Flat(points[i] - points[i - 1]));
        if (distance <= length)
            return glm::mix(points[i - 1], points[i], distance / length);
        distance -= length;
    }
    return points.back();
}

/// Of some triangles, how many are drawn faded and how many whole.
struct Fades {
    int faded = 0;
    int whole = 0;
};

/// Those drawn under `root` whose middles lie in the box, which is given in the space that `into` takes the world to.
Fades FadesWithin(const Object& root, const Bounds& box, const Mat4& into = Mat4(1)) {
    Fades fades;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->mesh)
            continue;
        const Mesh& mesh = *renderer->mesh;
        const Mat4 toSpace = into * renderer->GetObject().WorldMatrix();
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec3 middle = (mesh.positions[mesh.indices[i]] + mesh.positions[mesh.indices[i + 1]] +
                                 mesh.positions[mesh.indices[i + 2]]) /
                                3.0f;
            const Vec3 at(toSpace * Vec4(middle, 1));
            if (glm::any(glm::lessThan(at, box.min)) || glm::any(glm::greaterThan(at, box.max)))
                continue;
            ++(renderer->OpacityOf(i / 3) < 1 ? fades.faded : fades.whole);
        }
    }
    return fades;
}

Bounds Box(Vec3 min, Vec3 max) {
    Bounds box;
    box.Include(min);
    box.Include(max);
    return box;
}

/// The ring round the guide's goal, while it is shown.
const Object* GuidesRing() {
    const Object* guider = Object::FindWithTag(TWConstant::ARROW_GUIDER_TAG);
    const Object* ring = guider ? guider->Find("Arrow/Ring") : nullptr;
    return ring && ring->IsActive() ? ring : nullptr;
}

using Triangle = std::array<Vec3, 3>;

/// Every triangle of the avatar's figure as it is posed now.
std::vector<Triangle> FigureTriangles(const Object& avatar) {
    std::vector<Triangle> triangles;
    std::vector<Vec3> corners;
    for (const MeshRenderer* renderer : avatar.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->mesh)
            continue;
        const Mesh& mesh = *renderer->mesh;
        PlaceVertices(*renderer, corners);
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            triangles.push_back({corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]]});
    }
    return triangles;
}

/// Whether the line from the eye to the point meets the triangle short of the point.
bool IsBefore(Vec3 eye, Vec3 point, const Triangle& triangle) {
    constexpr float kShort = 0.999f; // of the way: the triangle that the point lies on does not hide it
    const Vec3 along = point - eye;
    const Vec3 ab = triangle[1] - triangle[0];
    const Vec3 ac = triangle[2] - triangle[0];
    const Vec3 p = glm::cross(along, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < 1e-12f)
        return false;
    const Vec3 fromA = eye - triangle[0];
    const float u = glm::dot(fromA, p) / determinant;
    const Vec3 q = glm::cross(fromA, ab);
    const float v = glm::dot(along, q) / determinant;
    const float share = glm::dot(ac, q) / determinant;
    return u >= 0 && v >= 0 && u + v <= 1 && share > 0 && share < kShort;
}

/// The point of the figure's surface that is seen farthest from the camera above its knees: the middle of a triangle
/// that nothing else of the figure is drawn before.
Vec3 FarthestSeen(std::span<const Triangle> figure, Vec3 eye, Vec3 foot, Vec3 forward) {
    const auto depthOf = [&](Vec3 point) { return glm::dot(point - eye, forward); };
    Vec3 farthest = foot;
    for (const Triangle& triangle : figure) {
        const Vec3 middle = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
        if (middle.y > foot.y + kAboveTheKnees && depthOf(middle) > depthOf(farthest) &&
            std::ranges::none_of(figure, [&](const Triangle& other) { return IsBefore(eye, middle, other); }))
            farthest = middle;
    }
    return farthest;
}

class AvatarInSightTest : public NestTest {
protected:
    /// Lets the main camera fade what is in the way of what it keeps in sight, as it does when it draws, for a while.
    void Look(SightLines& sightLines, double seconds) {
        for (double now = 0; now < seconds; now += 0.05) {
            Step();
            const Camera& camera = *Camera::Main();
            const Vec3 eye = camera.GetObject().Position();
            const View view{.worldToClip = camera.ProjectionMatrix(Service<Screen>().Aspect()) * camera.ViewMatrix(),
                            .eye = eye};
            Visuals visuals = Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery);
            sightLines.Apply(visuals, eye, camera.keepInSight, looked_ += 0.05);
        }
    }

    /// Where the avatar stands as the park opens, and the camera's way to her along the ground, and to her right.
    struct Facing {
        const Object& avatar;
        Vec3 eye;
        Vec3 foot;
        Vec3 forward;
        Vec3 right;
    };
    Facing EnterFacingTheAvatar() {
        EnterPark();
        Step();
        const Object& avatar = *Ref(Object::FindWithTag(TWConstant::PLAYER_TAG));
        const Vec3 eye = Camera::Main()->GetObject().Position();
        const Vec3 foot = avatar.Position();
        const Vec3 forward = glm::normalize(Flat(foot - eye));
        return {avatar, eye, foot, forward, glm::cross(kUp, forward)};
    }

    /// As Look, for what keeps the avatar in sight only: no pad on offer about it.
    void LookAtTheAvatar(SightLines& sightLines, double seconds) {
        const Object* avatar = Object::FindWithTag(TWConstant::PLAYER_TAG);
        LookFor(sightLines, seconds, [&](const Camera::Sight& sight) { return sight.subject.Get() == avatar; });
    }

    /// As Look, for the sights that are taken only.
    void LookFor(SightLines& sightLines, double seconds, const std::function<bool(const Camera::Sight&)>& takes) {
        for (double now = 0; now < seconds; now += 0.05) {
            Step();
            const Camera& camera = *Camera::Main();
            std::vector<Camera::Sight> sights;
            std::ranges::copy_if(camera.keepInSight, std::back_inserter(sights), takes);
            const Vec3 eye = camera.GetObject().Position();
            const View view{.worldToClip = camera.ProjectionMatrix(Service<Screen>().Aspect()) * camera.ViewMatrix(),
                            .eye = eye};
            Visuals visuals = Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery);
            sightLines.Apply(visuals, eye, sights, looked_ += 0.05);
        }
    }

    /// As Look, for the sights given only.
    void LookAt(SightLines& sightLines, double seconds, const std::vector<Camera::Sight>& sights) {
        for (double now = 0; now < seconds; now += 0.05) {
            Step();
            const Camera& camera = *Camera::Main();
            const Vec3 eye = camera.GetObject().Position();
            const View view{.worldToClip = camera.ProjectionMatrix(Service<Screen>().Aspect()) * camera.ViewMatrix(),
                            .eye = eye};
            Visuals visuals = Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery);
            sightLines.Apply(visuals, eye, sights, looked_ += 0.05);
        }
    }

    /// As Look, once, with a second fader that is given the sights but for those that keep only what they name.
    void LookBoth(SightLines& kept, SightLines& unkept) {
        Step();
        const Camera& camera = *Camera::Main();
        const Vec3 eye = camera.GetObject().Position();
        const View view{.worldToClip = camera.ProjectionMatrix(Service<Screen>().Aspect()) * camera.ViewMatrix(),
                        .eye = eye};
        std::vector<Camera::Sight> ways;
        std::ranges::copy_if(camera.keepInSight, std::back_inserter(ways),
                             [&](const Camera::Sight& sight) { return sight.from != eye || sight.to != eye; });
        looked_ += 0.05;
        Visuals visuals = Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery);
        unkept.Apply(visuals, eye, ways, looked_);
        const bool fadedUnkept = IsAnyFaded(*arriving_);
        ClearFades(*arriving_);
        visuals = Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery);
        kept.Apply(visuals, eye, camera.keepInSight, looked_);
        wouldFade_ = wouldFade_ || fadedUnkept;
    }

    static bool IsAnyFaded(const Object& root) {
        return std::ranges::any_of(root.GetAllInChildren<MeshRenderer>(), [](const MeshRenderer* renderer) {
            return std::ranges::any_of(renderer->opacities, [](float opacity) { return opacity < 1; });
        });
    }

    static void ClearFades(const Object& root) {
        for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
            renderer->opacities.clear();
    }

    Ref<Object> arriving_;
    bool wouldFade_ = false;

    /// An upright square of that half width, facing the camera, with its foot there.
    static Object& Wall(Vec3 foot, float halfWidth, float height) {
        const Vec3 eye = Camera::Main()->GetObject().Position();
        Object& wall = Object::Create("Wall").SetPosition(foot);
        wall.SetLocalRotation(LookRotation(glm::normalize(Flat(foot - eye))));
        wall.Add<MeshRenderer>(
            std::make_shared<Mesh>(Mesh{
                .positions = {{-halfWidth, 0, 0}, {-halfWidth, height, 0}, {halfWidth, 0, 0}, {halfWidth, height, 0}},
                .indices = {0, 1, 2, 2, 1, 3}}),
            MakeMaterial({}));
        return wall;
    }

    /// An upright oblong from one foot to the other.
    static Object& Wall(Vec3 from, Vec3 to, float height) {
        Object& wall = Object::Create("Wall");
        wall.Add<MeshRenderer>(
            std::make_shared<Mesh>(Mesh{.positions = {from, from + kUp * height, to, to + kUp * height},
                                        .indices = {0, 1, 2, 2, 1, 3, 0, 2, 1, 2, 3, 1}}),
            MakeMaterial({}));
        return wall;
    }

    static bool IsFaded(const Object& object) {
        const auto& opacities = object.Require<MeshRenderer>().opacities;
        return std::ranges::any_of(opacities, [](float opacity) { return opacity < 1; });
    }

private:
    double looked_ = 0;
};

// South of the first nest's doorstep the heads of the gate's long-necked statues are drawn over the avatar's arm and
// the brim of its hat, not over its middle: that is too little of it, and the statues stay whole there, their feet and
// their heads. On the doorstep nothing of the gate is drawn over the avatar.
TEST_F(AvatarInSightTest, TheGatesStatuesStayWholeWhereTheirHeadsAreDrawnOverOnlyTheAvatarsSide) {
    EnterPark([] {
        SaveNest({{"triceratops"}});
        SaveBuildings({kGate});
    });
    const Object& gate = ViewPart(kGate, "BuildingContainer/gate_1");
    const Vec3 doorstep = Playtest::NestDoorstep(kNest);
    const Mat4 intoTheGate = glm::inverse(gate.WorldMatrix());
    // The statues, not the name that they hold, nor its bunting.
    const auto ofTheStatues = [&](const Bounds& box) {
        Fades fades = FadesWithin(gate.Child("Arch"), box, intoTheGate);
        if (const Object* heads = gate.Find("Heads")) {
            const Fades more = FadesWithin(*heads, box, intoTheGate);
            fades = {fades.faded + more.faded, fades.whole + more.whole};
        }
        return fades;
    };
    const auto statue = [&](float east) {
        const float x = east * Content::kMainGateHalfSpan;
        const float leansTo = east * (Content::kMainGateHalfSpan - kStatueHeadLean);
        return std::pair{
            ofTheStatues(Box({x - kStatueFootReach, 0, -kStatueFootReach},
                             {x + kStatueFootReach, kStatueFootHeight, kStatueFootReach})),
            ofTheStatues(Box({0, kStatueHeadFrom, -kStatueFootReach}, {leansTo, kStatueHeadTop, kStatueFootReach}))};
    };
    SightLines sightLines;
    struct Case {
        const char* where;
        Vec3 offset;
    };
    for (const auto& [where, offset] :
         {Case{"under the teal head", {2.5f, 0, -5.5f}}, Case{"under the orange head", {-2.5f, 0, -6}},
          Case{"on the doorstep", {0, 0, 0}}}) {
        StandAt(doorstep + offset);
        Look(sightLines, 0.5);
        for (const float side : {1.0f, -1.0f}) {
            const auto [foot, head] = statue(side);
            ASSERT_GT(foot.whole + foot.faded, 0) << where;
            ASSERT_GT(head.whole + head.faded, 0) << where;
            EXPECT_EQ(foot.faded, 0) << where << ": the foot of the statue " << (side > 0 ? "east" : "west");
            EXPECT_EQ(head.faded, 0) << where << ": the head of the statue " << (side > 0 ? "east" : "west");
        }
    }
}

// North of the main gate at its second level, the mast of its west banner stands between the camera and her left arm
// and the brim of her hat, as it did across her arm: a strip that runs across her fades, though it hides little of
// her, wherever she stands behind it.
TEST_F(AvatarInSightTest, AMastThatRunsAcrossHerFades) {
    constexpr float kMastX = -(Content::kMainGateHalfSpan + 0.8f); // in the gate's space
    constexpr float kMastZ = 1.5f;
    constexpr float kMastReach = 0.2f;   // about its axis: more than its radius, less than its stripes' and its ball's
    constexpr float kMastTop = 9.5f;     // below its ball and its banner
    constexpr int kMoreThanASliver = 10; // of her triangles drawn behind it
    EnterPark([] {
        Playtest::SaveGroundsUpToLevel(2);
        SaveBuildings({kGate});
        Saved::SetText(TicketGateManager::Keys::SAVED_LEVEL_KEY, R"({"gate_1":2})");
        Playtest::SaveLevel(2, 0);
        Playtest::SaveGuideDone();
    });
    const Object& gate = ViewPart(kGate, "BuildingContainer/gate_1");
    const MeshRenderer& banners = gate.Child("Grandeur1").Require<MeshRenderer>();
    const Mat4 intoTheGate = glm::inverse(gate.WorldMatrix());
    const Mat4 toWorld = banners.GetObject().WorldMatrix();
    const Mesh& mesh = *banners.mesh;
    std::vector<std::pair<Triangle, size_t>> mast;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Triangle triangle{Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i]], 1)),
                                Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i + 1]], 1)),
                                Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i + 2]], 1))};
        const bool isOfTheMast = std::ranges::all_of(triangle, [&](Vec3 corner) {
            const Vec3 inGate(intoTheGate * Vec4(corner, 1));
            return std::abs(inGate.x - kMastX) < kMastReach && std::abs(inGate.z - kMastZ) < kMastReach &&
                   inGate.y < kMastTop;
        });
        if (isOfTheMast)
            mast.emplace_back(triangle, i / 3);
    }
    ASSERT_FALSE(mast.empty());
    const Object& avatar = *Ref(Object::FindWithTag(TWConstant::PLAYER_TAG));
    int looked = 0;
    for (const float north : {7.0f, 8.0f}) {
        for (float east = kMastX - 0.7f; east <= kMastX + 0.9f; east += 0.1f) {
            StandAt(gate.Position() + Vec3(east, 0, north));
            SightLines sightLines;
            ClearFades(banners.GetObject());
            LookAtTheAvatar(sightLines, 0.5);
            const Vec3 eye = Camera::Main()->GetObject().Position();
            int behind = 0;
            int whole = 0;
            for (const Triangle& triangle : FigureTriangles(avatar)) {
                const Vec3 middle = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
                const auto before =
                    std::ranges::find_if(mast, [&](const auto& each) { return IsBefore(eye, middle, each.first); });
                if (before != mast.end()) {
                    ++behind;
                    whole += banners.OpacityOf(before->second) < 1 ? 0 : 1;
                }
            }
            if (behind < kMoreThanASliver)
                continue;
            ++looked;
            EXPECT_EQ(whole, 0) << "with her " << east - kMastX << " east of the mast, " << north
                                << " north of the gate: " << behind << " of her triangles behind it";
        }
    }
    EXPECT_GT(looked, 0) << "the mast never stood before her";
}

// North of the main gate, where the teal statue's neck stands before her, the statue fades; a step east, where its neck
// only lies against her side, a step back and one farther east still, it stays faded, neck and head, rather than come
// back whole over her edge. Well clear of it, it is whole again.
TEST_F(AvatarInSightTest, TheGatesStatueStaysFadedWhileItsNeckLiesAgainstHer) {
    EnterPark([] {
        Playtest::SaveGroundsUpToLevel(2);
        SaveBuildings({kGate});
        Playtest::SaveLevel(3, 0);
        Playtest::SaveGuideDone();
    });
    const Object& gate = ViewPart(kGate, "BuildingContainer/gate_1");
    const Mat4 intoTheGate = glm::inverse(gate.WorldMatrix());
    const auto ofTheStatue = [&](const Bounds& box) {
        Fades fades = FadesWithin(gate.Child("Arch"), box, intoTheGate);
        const Fades more = FadesWithin(gate.Child("Heads"), box, intoTheGate);
        return Fades{fades.faded + more.faded, fades.whole + more.whole};
    };
    const float x = Content::kMainGateHalfSpan;
    const Bounds neck = Box({x - kStatueFootReach, kStatueFootHeight, -kStatueFootReach},
                            {x + kStatueFootReach, kStatueHeadFrom, kStatueFootReach});
    const Bounds head = Box({0, kStatueHeadFrom, -kStatueFootReach}, {x, kStatueHeadTop, kStatueFootReach});
    struct Case {
        const char* where;
        Vec2 at; // in the gate's space
        bool fades;
    };
    SightLines sightLines;
    for (const auto& [where, at, fades] :
         {Case{"behind its neck", kBehindTheTealNeck, true}, Case{"a step east", kBesideTheTealNeck, true},
          Case{"a step back", kBehindTheTealNeck + kHalfAStepEast, true},
          Case{"farther east", kBesideTheTealNeck + kHalfAStepEast / 2.0f, true},
          Case{"well clear of it", kClearOfTheTealNeck, false}}) {
        StandAt(gate.Position() + Vec3(at.x, 0, at.y));
        LookAtTheAvatar(sightLines, 0.5);
        for (const auto& [part, box] : {std::pair{"neck", neck}, std::pair{"head", head}}) {
            const Fades drawn = ofTheStatue(box);
            ASSERT_GT(drawn.faded + drawn.whole, 0) << part;
            if (fades)
                EXPECT_GT(drawn.faded, drawn.whole) << where << ": its " << part;
            else
                EXPECT_EQ(drawn.faded, 0) << where << ": its " << part;
        }
    }
}

// North of the teal statue's foot, where its plinth stops her, by the wall along the water and west of that, the statue
// over the plinth fades for her, and the plinth stays plainly there: she was stopped at a foot that had faded with the
// rest, by nothing to be seen.
TEST_F(AvatarInSightTest, WhereTheStatuesPlinthStopsHerItStaysPlainlyThereWhileTheStatueFades) {
    EnterPark([] { SaveBuildings({kGate}); });
    const Object& gate = ViewPart(kGate, "BuildingContainer/gate_1");
    const Mat4 intoTheGate = glm::inverse(gate.WorldMatrix());
    const MeshRenderer& plinths = gate.Child("Plinths").Require<MeshRenderer>();
    const float x = Content::kMainGateHalfSpan;
    const Bounds body = Box({x - kStatueFootReach, 1.2f, -kStatueFootReach}, {x + kStatueFootReach, 4.5f, 1});
    struct Case {
        const char* where;
        Vec2 at; // in the gate's space
    };
    for (const auto& [where, at] : {Case{"by the wall", {x - 0.1f, 2.7f}}, Case{"by its middle", {x - 0.6f, 2.7f}},
                                    Case{"by its west edge", {x - 1.2f, 2.6f}}}) {
        SightLines sightLines;
        StandAt(gate.Position() + Vec3(at.x, 0, at.y));
        LookAtTheAvatar(sightLines, 0.5);
        EXPECT_GT(FadesWithin(gate.Child("Arch"), body, intoTheGate).faded, 0) << where << ": the statue over her";
        const auto palest = std::ranges::min(plinths.opacities.empty() ? std::vector<float>{1} : plinths.opacities);
        EXPECT_GE(palest, Content::kPlinthLeastOpacity - 1e-3f) << where << ": its plinth";
    }
}

// The pad that the guide points at lay behind the head of the teal statue: the head faded and the neck under it stood
// whole, a stub. Whatever of a neck fades, its head, or what it leans over, all of that neck fades with it; the
// statue's feet and the other statue stay whole.
TEST_F(AvatarInSightTest, AStatuesNeckFadesWholeWithItsHead) {
    constexpr Vec3 kTealHead{Content::kMainGateHalfSpan - 3.9f, 10.9f, -0.2f}; // in the gate's space
    EnterPark([] {
        SaveGrounds({"Ground_1_0"});
        SaveBuildings({kGate});
    });
    const Object& gate = ViewPart(kGate, "BuildingContainer/gate_1");
    StandAt(gate.Position() + Vec3(4, 0, -8));
    const Vec3 eye = Camera::Main()->GetObject().Position();
    const Vec3 head(gate.WorldMatrix() * Vec4(kTealHead, 1));
    const float floor = gate.Position().y + kMarkHeight;
    const Vec3 mark = eye + (head - eye) * ((eye.y - floor) / (eye.y - head.y));
    SightLines sightLines;
    LookAt(sightLines, 0.5, {Camera::Sight{.from = mark, .to = mark, .fadesFigures = false}});
    const Mat4 intoTheGate = glm::inverse(gate.WorldMatrix());
    const auto ofTheStatue = [&](const Bounds& box) {
        Fades fades = FadesWithin(gate.Child("Arch"), box, intoTheGate);
        const Fades more = FadesWithin(gate.Child("Heads"), box, intoTheGate);
        return Fades{fades.faded + more.faded, fades.whole + more.whole};
    };
    const auto parts = [](float east) {
        const float x = east * Content::kMainGateHalfSpan;
        return std::array{std::pair{"feet", Box({x - kStatueFootReach, 0, -kStatueFootReach},
                                                {x + kStatueFootReach, 2.5f, kStatueFootReach})}, // below the neck
                          std::pair{"neck", Box({x - kStatueFootReach, kStatueFootHeight, -kStatueFootReach},
                                                {x + kStatueFootReach, kStatueHeadFrom, kStatueFootReach})},
                          std::pair{"head", Box({std::min(0.0f, x), kStatueHeadFrom, -kStatueFootReach},
                                                {std::max(0.0f, x), kStatueHeadTop, kStatueFootReach})}};
    };
    for (const auto& [part, box] : parts(1)) {
        const Fades drawn = ofTheStatue(box);
        ASSERT_GT(drawn.faded + drawn.whole, 0) << part;
        if (std::string_view(part) == "feet")
            EXPECT_EQ(drawn.faded, 0) << "the teal statue's feet";
        else
            EXPECT_EQ(drawn.whole, 0) << "the teal statue's " << part;
    }
    for (const auto& [part, box] : parts(-1))
        EXPECT_EQ(ofTheStatue(box).faded, 0) << "the orange statue's " << part;
}

// The guide's chevrons run north through the gate's middle lane, behind the ticket readers beside it: a reader that
// stands before them fades, and the ticket booth by the lanes stays whole.
TEST_F(AvatarInSightTest, AReaderBeforeTheGuidesWayFadesWithoutTheGatesBooth) {
    constexpr Vec3 kSouthOfTheLanes{4, 0, -8};
    EnterPark([] {
        SaveGrounds({"Ground_1_0"});
        SaveBuildings({kGate});
    });
    const Object& gate = ViewPart(kGate, "BuildingContainer/gate_1");
    StandAt(gate.Position() + kSouthOfTheLanes);
    const Vec3 reader{kEastReader, 0, Content::kReaderOffset};
    const Vec3 eye = Camera::Main()->GetObject().Position();
    const Vec3 top(gate.WorldMatrix() * Vec4(reader + kUp * kReaderTop, 1));
    const float floor = gate.Position().y + kMarkHeight;
    const Vec3 mark = eye + (top - eye) * ((eye.y - floor) / (eye.y - top.y));
    SightLines sightLines;
    LookAt(sightLines, 0.5, {Camera::Sight{.from = mark, .to = mark, .fadesFigures = false}});
    const Mat4 intoTheGate = glm::inverse(gate.WorldMatrix());
    const Fades readers = FadesWithin(
        gate, Box(reader - Vec3(kReaderReach, 0, kReaderReach), reader + Vec3(kReaderReach, kReaderTop, kReaderReach)),
        intoTheGate);
    const Fades booths = FadesWithin(
        gate, Box(kBooth - Vec3(kBoothReach, 0, kBoothReach), kBooth + Vec3(kBoothReach, kBoothHeight, kBoothReach)),
        intoTheGate);
    ASSERT_GT(readers.faded, 0) << "the reader stands before the mark";
    ASSERT_GT(booths.whole, 0);
    EXPECT_EQ(booths.faded, 0);
}

// Inside the first nest, north of its south fence, the bay of the fence before the avatar's feet fades, and the fence
// a bay along it stays whole, up to the gateway.
TEST_F(AvatarInSightTest, OnlyTheBayOfAFenceBeforeTheAvatarFades) {
    EnterPark([] { SaveNest({{"triceratops"}}); });
    const Vec3 doorstep = Playtest::NestDoorstep(kNest);
    const Vec3 foot = doorstep + kByTheSouthFence;
    StandAt(foot);
    SightLines sightLines;
    LookAtTheAvatar(sightLines, 0.5);
    const Object& nest = ViewPart("Ground_2_0", "Surface");
    const auto fence = [&](float from, float to) {
        const Vec3 line{foot.x, doorstep.y, doorstep.z - kToTheFence};
        return FadesWithin(nest,
                           Box(line + Vec3(from, kRailsFrom, -kFenceReach), line + Vec3(to, kRailsTo, kFenceReach)));
    };
    const Fades before = fence(-kBeforeTheAvatar, kBeforeTheAvatar);
    ASSERT_GT(before.faded, 0) << "the fence before the avatar's feet";
    const Fades along = fence(kABayAlong, kABayAlong + kBayLength);
    ASSERT_GT(along.whole, 0);
    EXPECT_EQ(along.faded, 0);
}

// Riding the hired board, the avatar stands on it: a post before one of the board's wheels, beside the avatar and not
// drawn over it, stays whole.
TEST_F(AvatarInSightTest, WhatStandsBeforeOnlyTheBoardThatTheAvatarRidesStaysWhole) {
    EnterPark();
    TWGame::NormalCharacterController& rider = Park().characterManager->CurrentNormalCharacterController();
    rider.StartDriving();
    Step(3);
    ASSERT_TRUE(rider.balanceCarAnimator->GetObject().IsActive()) << "the board shows";
    const Vec3 foot = Ref(Object::FindWithTag(TWConstant::PLAYER_TAG))->Position();
    const Vec3 forward = glm::normalize(Flat(foot - Camera::Main()->GetObject().Position()));
    const Vec3 right = glm::cross(kUp, forward);
    Object& post = Wall(foot - right * kBoardsWheel - forward * kBeforeTheWheel, kPostHalfWidth, kOverTheWheel);
    SightLines sightLines;
    LookAtTheAvatar(sightLines, 0.5);
    EXPECT_FALSE(IsFaded(post));
}

// The ice cream cart makes its entrance with the avatar just behind it, where the cart stands in the way to the
// avatar: while it arrives it shows whole, and once it stands it fades for the avatar again.
TEST_F(AvatarInSightTest, ABuildingShowsWholeWhileItArrives) {
    constexpr Vec3 kBehindTheCart{0, 0, 4.5f};
    EnterPark([] {
        SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1", "Ground_1_1", "Ground_1_2"});
        SaveBuildings({kGate, kCart});
    });
    arriving_ = ViewPart(kCart, "BuildingContainer");
    Object& view = *arriving_->Parent();
    StandAt(view.Position() + kBehindTheCart);
    view.Require<ConstructionItemPresenter>().DealUnlockedConsAnimation();
    const auto isArriving = [&] {
        const auto* clip = view.Get<ClipPlayer>();
        return clip && clip->IsPlaying();
    };
    SightLines kept;
    SightLines unkept;
    ASSERT_TRUE(isArriving());
    for (LookBoth(kept, unkept); isArriving(); LookBoth(kept, unkept))
        EXPECT_FALSE(IsAnyFaded(*arriving_));
    EXPECT_TRUE(wouldFade_) << "the cart stands in the way to the avatar";
    Look(kept, 0.3);
    EXPECT_TRUE(IsAnyFaded(*arriving_));
}

// Only what hides a real share of the avatar fades for its figure: a post before its hand alone, or a chip before the
// back of its hat's brim, which reaches back behind its middle, stays whole; a wall before all of its right side from
// its middle out, and a post before its body, fade.
TEST_F(AvatarInSightTest, OnlyWhatHidesARealShareOfTheAvatarFades) {
    const auto [avatar, eye, foot, forward, right] = EnterFacingTheAvatar();
    const std::vector<Triangle> figure = FigureTriangles(avatar);
    // Its right hand: what of it reaches farthest to the right above its knees.
    Vec3 hand = foot;
    for (const Triangle& triangle : figure) {
        for (const Vec3& corner : triangle) {
            if (corner.y > foot.y + kAboveTheKnees && glm::dot(corner - foot, right) > glm::dot(hand - foot, right))
                hand = corner;
        }
    }
    const float reach = glm::dot(hand - foot, right);
    ASSERT_GT(reach, kPostHalfWidth);
    const Vec3 before = foot - forward * kJustBefore;
    const auto depthOf = [&](Vec3 point) { return glm::dot(point - eye, forward); };
    const Vec3 back = FarthestSeen(figure, eye, foot, forward);
    ASSERT_GT(depthOf(back), depthOf(foot));
    const float halfway = (depthOf(foot) + depthOf(back)) / 2;
    const auto chip = [&]() -> Object& {
        Object& placed = Object::Create("Chip").SetPosition(eye + (back - eye) * (halfway / depthOf(back)));
        placed.SetLocalScale(Vec3(kChipSize));
        placed.Add<MeshRenderer>(
            std::make_shared<Mesh>(
                Mesh{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}}, .indices = {0, 1, 2, 2, 1, 3}}),
            MakeMaterial({}));
        return placed;
    };
    struct Case {
        const char* what;
        std::function<Object&()> place;
        bool fades;
    };
    for (const auto& [what, place, fades] :
         {Case{"a post before its hand",
               [&]() -> Object& {
                   return Wall(before + right * (reach + kPostHalfWidth / 2), kPostHalfWidth,
                               hand.y - foot.y + kPostHalfWidth);
               },
               false},
          Case{"a chip before the back of its brim", chip, false},
          Case{"a wall before its right side",
               [&]() -> Object& {
                   return Wall(before + right * (reach * kOffTheMiddle), before + right * (reach + 1), kHatHeight);
               },
               true},
          Case{"a post before its body", [&]() -> Object& { return Wall(before, kPostHalfWidth, kHatHeight); },
               true}}) {
        Object& placed = place();
        SightLines sightLines;
        LookAtTheAvatar(sightLines, 0.5);
        EXPECT_EQ(IsFaded(placed), fades) << what;
        placed.Destroy();
        Step();
    }
}

// What covers a real share of her legs or feet fades, though it stands off her middle and below her knees: a bush
// before her left shin, a visitor or a triceratops that walks before her legs, or before one leg, or is pressed
// against it, and a flag strung high over the lane that is drawn over her left shoe. A kerb across her toes and a tuft
// by her foot, which she stands among, stay whole.
TEST_F(AvatarInSightTest, WhatHidesHerLegsOrFeetFadesButNotWhatSheStandsAmong) {
    const auto [avatar, eye, foot, forward, right] = EnterFacingTheAvatar();
    // The nearest of her left shoe to the camera, drawn lowest on the screen.
    Vec3 toe = foot;
    for (const Triangle& triangle : FigureTriangles(avatar)) {
        for (const Vec3& corner : triangle) {
            if (corner.y < foot.y + kShoeTop && glm::dot(corner - foot, right) < -kOffTheSoles &&
                glm::dot(corner - foot, forward) < glm::dot(toe - foot, forward))
                toe = corner;
        }
    }
    ASSERT_LT(glm::dot(toe - foot, forward), 0) << "her shoe reaches towards the camera";
    const Vec3 flag = eye + (toe - eye) * ((eye.y - foot.y - kFlagHeight) / (eye.y - toe.y));
    const auto figure = [&](const char* name, float before, float aside) {
        return [=]() -> Object& {
            return Instantiate(name, nullptr, [&](Object& placed) {
                placed.SetPosition(foot - forward * before + right * aside);
                placed.SetLocalRotation(LookRotation(right));
            });
        };
    };
    struct Case {
        const char* what;
        std::function<Object&()> place;
        bool fades;
    };
    for (const auto& [what, place, fades] : {
             Case{"a kerb across her toes",
                  [&]() -> Object& {
                      return Wall(foot - forward * kBeforeHerToes - right, foot - forward * kBeforeHerToes + right,
                                  kKerbHeight);
                  },
                  false},
             Case{"a tuft by her left foot",
                  [&]() -> Object& {
                      return Wall(foot - forward * kBeforeHerToes - right * kTuftAside, kTuftHalfWidth, kTuftHeight);
                  },
                  false},
             Case{"a bush before her left shin",
                  [&]() -> Object& {
                      return Wall(foot - forward * kJustBefore - right * kBushReach,
                                  foot - forward * kJustBefore - right * kOffTheSoles, kBushHeight);
                  },
                  true},
             Case{"a flag high over her left shoe", [&]() -> Object& { return Wall(flag, kFlagHalfWidth, kFlagSize); },
                  true},
             Case{"a visitor before her legs", figure("Cat_B_Casual_C", kVisitorBefore, -kVisitorAside), true},
             Case{"a visitor close before her left leg alone",
                  figure("Cat_B_Casual_C", kVisitorCloseBefore, -kVisitorBesideHerLeg), true},
             Case{"a visitor pressed against her left leg",
                  figure("Cat_B_Casual_C", kVisitorPressed, -kVisitorBesideHerLeg), true},
             Case{"a triceratops before her legs", figure("Dinos/triceratops", kDinoBefore, 0), true},
         }) {
        Object& placed = place();
        SightLines sightLines;
        LookAtTheAvatar(sightLines, 0.5);
        EXPECT_EQ(IsAnyFaded(placed), fades) << what;
        placed.Destroy();
        Step();
    }
}

// Behind the east end of the burger stand, its frame before her middle fades, and so does its roof, which covers less
// of her side than a real share by itself: they are one building over her.
TEST_F(AvatarInSightTest, TheRoofOfABuildingFadesWithItsFrameOverHerSide) {
    EnterPark([] {
        Playtest::SaveGroundsUpToLevel(2);
        SaveBuildings({kGate, kBurgers});
        Playtest::SaveLevel(4, 0);
        Playtest::SaveGuideDone();
    });
    StandAt(kBehindTheBurgersEnd);
    SightLines sightLines;
    LookAtTheAvatar(sightLines, 0.5);
    const Object& stand = ViewPart(kBurgers, "BuildingContainer/burger_1");
    EXPECT_TRUE(IsFaded(stand.Child("Body"))) << "the frame";
    EXPECT_TRUE(IsFaded(stand.Child("Roof"))) << "the roof";
}

// Where she is held, what holds her stays plainly there, though it fades for her or for the pad beyond it: in the
// corner that the burger stand's west wall makes with the crates against it, and south of the main gate's east post,
// where the teal statue stands on its plinth. Faded to a fifth, the stand and the statue were gone, and a player
// pushed on into what looked like open ground.
TEST_F(AvatarInSightTest, WhatHoldsHerStaysPlainlyThereThoughItFadesForHerOrThePadBeyond) {
    struct Case {
        const char* where;
        Vec3 held;
        const char* id;
        const char* part;
        std::optional<Vec3> padBeyond;
    };
    constexpr Vec3 kInTheStandsCorner{-16.23f, 3, 39.88f};
    constexpr Vec3 kSouthOfTheGatesPost{7.3f, 3, 9.5f};
    const std::array cases{
        Case{"in the stand's corner", kInTheStandsCorner, kBurgers, "BuildingContainer/burger_1", std::nullopt},
        Case{"there, with a pad beyond", kInTheStandsCorner, kBurgers, "BuildingContainer/burger_1",
             Vec3(-13.6f, 3.05f, 47)},
        Case{"by the gate's post, with a pad beyond", kSouthOfTheGatesPost, kGate, "BuildingContainer/gate_1/Arch",
             Vec3(8, 3.05f, 17)}};
    EnterPark([] {
        Playtest::SaveGroundsUpToLevel(2);
        SaveBuildings({kGate, kBurgers});
        Playtest::SaveLevel(4, 0);
        Playtest::SaveGuideDone();
    });
    const Object* avatar = Object::FindWithTag(TWConstant::PLAYER_TAG);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        StandAt(each.held);
        const Object& holds = ViewPart(each.id, each.part);
        ClearFades(holds);
        std::vector<Camera::Sight> sights;
        std::ranges::copy_if(Camera::Main()->keepInSight, std::back_inserter(sights),
                             [&](const Camera::Sight& sight) { return sight.subject.Get() == avatar; });
        if (each.padBeyond)
            sights.push_back({.from = *each.padBeyond, .to = *each.padBeyond, .fadesFigures = false});
        SightLines sightLines;
        LookAt(sightLines, 0.6, sights);
        ASSERT_TRUE(IsAnyFaded(holds)) << "it stands in the way";
        for (const MeshRenderer* renderer : holds.GetAllInChildren<MeshRenderer>()) {
            for (const float opacity : renderer->opacities)
                EXPECT_GE(opacity, SightLines::kStopsHerOpacity) << renderer->GetObject().Name();
        }
    }
}

// Where the guide's way runs over a shop's plot behind the fries at its corner, the plot and its yard fade for it and
// the shop's walls and roof stay whole; where it runs behind the bank, the walls fade and the steps round them, which
// are not in the way, stay whole.
TEST_F(AvatarInSightTest, OnlyWhatStandsBeforeTheGuidesWayOfABuildingsPlotFades) {
    struct Case {
        const char* id;
        const char* model;
        Vec3 seenPast; // in the building's space: the way lies behind it as the camera sees it
        bool wallsFade;
        bool yardFades;
    };
    const std::array cases{Case{kBurgers, "burger_1", kBesideTheFries, false, true},
                           Case{kBank, "bank_1", kInTheBanksHall, true, false}};
    EnterPark([] {
        Playtest::SaveGroundsUpToLevel(2);
        SaveBuildings({kGate, kBurgers, kBank});
        Playtest::SaveLevel(4, 0);
        Playtest::SaveGuideDone();
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        const Object& building = ViewPart(each.id, std::string("BuildingContainer/") + each.model);
        StandAt(building.Position() + Flat(building.Forward()) * kBeforeThePlot);
        const Vec3 eye = Camera::Main()->GetObject().Position();
        const Vec3 past(building.WorldMatrix() * Vec4(each.seenPast, 1));
        const float floor = building.Position().y + kPlotsFloor + kMarkHeight;
        const Vec3 mark = eye + (past - eye) * ((eye.y - floor) / (eye.y - past.y));
        SightLines sightLines;
        LookAt(sightLines, 0.5, {Camera::Sight{.from = mark, .to = mark, .fadesFigures = false}});
        const Object& body = building.Child("Body");
        EXPECT_EQ(IsFaded(body), each.wallsFade) << "the walls";
        if (!each.wallsFade)
            EXPECT_FALSE(IsFaded(building.Child("Roof"))) << "the roof";
        const Object* yard = body.Find("Yard");
        ASSERT_NE(yard, nullptr) << "the plot and its yard are drawn apart from the walls";
        EXPECT_EQ(IsFaded(*yard), each.yardFades) << "the plot and its yard";
    }
}

// On the lawn by the north-east road of a grown park, the leaves of a plant that stands before her, high above her
// waist, are drawn over her ankle and shoe: a sliver of her legs, but what hangs there is plainly in the way, and it
// fades, whichever way she faces.
TEST_F(AvatarInSightTest, WhatHangsOverASliverOfHerLegsFades) {
    constexpr Vec3 kOnTheLawn{37.3f, 3, 107.3f};
    constexpr float kWaist = 2.1f;    // above where she stands
    constexpr float kLegsFrom = 0.1f; // of what of her legs is looked at
    constexpr float kLegsTo = 0.5f;
    EnterPark([] {
        Playtest::SaveCompleteGrounds();
        SaveBuildings({kGate, kCart, kBurgers, kBank});
        Playtest::SaveGuideDone();
    });
    const Object& avatar = *Ref(Object::FindWithTag(TWConstant::PLAYER_TAG));
    Object& character = Park().characterManager->CurrentNormalCharacterController().GetObject();
    const MeshRenderer& land = ViewPart("Ground_6_2", "Land/Land").Require<MeshRenderer>();
    const Mesh& mesh = *land.mesh;
    const Mat4 toWorld = land.GetObject().WorldMatrix();
    for (const Vec3& facing : {glm::normalize(Vec3(1, 0, 1)), glm::normalize(Vec3(-1, 0, -1))}) {
        StandAt(kOnTheLawn);
        character.SetLocalRotation(LookRotation(facing));
        SightLines sightLines;
        ClearFades(land.GetObject());
        LookAtTheAvatar(sightLines, 0.5);
        const Vec3 eye = Camera::Main()->GetObject().Position();
        const Vec3 foot = avatar.Position();
        int hung = 0;
        int whole = 0;
        for (const Triangle& triangle : FigureTriangles(avatar)) {
            const Vec3 middle = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
            if (middle.y < foot.y + kLegsFrom || middle.y > foot.y + kLegsTo)
                continue;
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const Triangle over{Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i]], 1)),
                                    Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i + 1]], 1)),
                                    Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i + 2]], 1))};
                if (std::min({over[0].y, over[1].y, over[2].y}) > foot.y + kWaist && IsBefore(eye, middle, over)) {
                    ++hung;
                    whole += land.OpacityOf(i / 3) < 1 ? 0 : 1;
                    break;
                }
            }
        }
        ASSERT_GT(hung, 0) << "the leaves hang over her legs";
        EXPECT_EQ(whole, 0) << hung << " of her legs' triangles behind them, facing " << facing.x << ", " << facing.z;
    }
}

// North of the main gate the bunting under its sign, high over the lane, is drawn over the avatar's shoes, below where
// its middle was kept from: it fades, as what stands over the rest of her middle does.
TEST_F(AvatarInSightTest, AStringHighOverTheLaneDrawnOverHerShoesFades) {
    EnterPark([] {
        SaveBuildings({kGate});
        Playtest::SaveLevel(2, 0);
        Playtest::SaveGuideDone();
    });
    for (const Vec3& place : {kUnderTheBunting, kUnderTheBuntingsEnd}) {
        StandAt(place);
        SightLines sightLines;
        LookAtTheAvatar(sightLines, 0.5);
        const Vec3 eye = Camera::Main()->GetObject().Position();
        const Vec3 shoes = Ref(Object::FindWithTag(TWConstant::PLAYER_TAG))->Position() + kUp * kOverTheSoles;
        int over = 0;
        int whole = 0;
        // The sign and its flags, which are models apart.
        for (const char* part : {"Crest", "Bunting"}) {
            const MeshRenderer& sign =
                ViewPart(kGate, std::string("BuildingContainer/gate_1/") + part).Require<MeshRenderer>();
            const Mesh& mesh = *sign.mesh;
            const Mat4 toWorld = sign.GetObject().WorldMatrix();
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const Triangle triangle{Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i]], 1)),
                                        Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i + 1]], 1)),
                                        Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i + 2]], 1))};
                if (IsBefore(eye, shoes, triangle)) {
                    ++over;
                    whole += sign.OpacityOf(i / 3) < 1 ? 0 : 1;
                }
            }
        }
        ASSERT_GT(over, 0) << place.x << ", " << place.z << ": the bunting is drawn over her shoes";
        EXPECT_EQ(whole, 0) << place.x << ", " << place.z;
    }
}

// From inside the park, walking along under the gate's sign, the player saw its letters fade one by one near her, so
// that it read "IA WICK", and the flags over it cross her hat half faded, the third level's string whole among the
// sign's own faded one. A sign is one thing: its board, every letter and the gilded crest behind them fade together and
// come back together, and each string of flags does, strung apart from the others.
TEST_F(AvatarInSightTest, TheGatesSignAndItsFlagsFadeWhole) {
    EnterPark([] {
        SaveBuildings({kGate});
        Saved::SetText(TicketGateManager::Keys::SAVED_LEVEL_KEY, R"({"gate_1":3})");
        Playtest::SaveLevel(2, 0);
        Playtest::SaveGuideDone();
    });
    const Object& gate = ViewPart(kGate, "BuildingContainer/gate_1");
    const Mat4 intoTheGate = glm::inverse(gate.WorldMatrix());
    struct Piece {
        const char* what;
        Bounds box; // in the gate's space, clear of the others
        bool faded = false;
    };
    Piece pieces[] = {
        {"the sign", Box({-4.65f, 6.4f, -1.8f}, {4.65f, 9.4f, 0.3f})},
        {"the flags over it", Box({-3.4f, 10.55f, -0.4f}, {3.4f, 11.1f, 0.1f})},
        {"the flags that its third level strings higher", Box({-3.45f, 11.2f, 0.05f}, {3.45f, 12.5f, 0.45f})},
        {"the flags west of it", Box({-7.7f, 6, -1.5f}, {-5.1f, 7.7f, -0.8f})},
        {"the flags east of it", Box({5.1f, 6, -1.5f}, {7.7f, 7.7f, -0.8f})},
    };
    // Along the promenade north of the gate, where the sign comes between the camera and her, and past its ends.
    SightLines sightLines;
    for (float north = 6; north <= 10; north += 1) {
        for (float east = -8; east <= 8; east += 1) {
            StandAt(gate.Position() + Vec3(east, 0, north));
            LookAtTheAvatar(sightLines, 0.5);
            for (Piece& piece : pieces) {
                Fades fades;
                for (const char* part : {"Crest", "Bunting", "Grandeur2"}) {
                    if (const Object* models = gate.Find(part)) {
                        const Fades more = FadesWithin(*models, piece.box, intoTheGate);
                        fades.faded += more.faded;
                        fades.whole += more.whole;
                    }
                }
                ASSERT_GT(fades.faded + fades.whole, 0) << piece.what << " is not where it was looked for";
                EXPECT_TRUE(fades.faded == 0 || fades.whole == 0)
                    << piece.what << " with her at " << east << ", " << north << " north of the gate: " << fades.faded
                    << " faded, " << fades.whole << " whole";
                piece.faded = piece.faded || fades.faded > 0;
            }
        }
    }
    EXPECT_TRUE(pieces[0].faded) << "the sign never came between the camera and her";
    EXPECT_TRUE(pieces[1].faded) << "nor the flags over it";
}

// Under the east gate the beast's back faded for her while the plates that stand on it stayed whole round her hat, and
// where the plates faded its back stood whole under them. The back with its plates and the badge on its flank is one
// thing: where she stands under it, north of the arch, it fades whole or not at all.
TEST_F(AvatarInSightTest, TheEastGatesBackFadesWithItsPlates) {
    EnterPark([] {
        SaveBuildings({kGate, kEastGate});
        Playtest::SaveLevel(3, 0);
        Playtest::SaveGuideDone();
    });
    const Object& gate = ViewPart(kEastGate, "BuildingContainer/gate_2");
    const Mat4 intoTheGate = glm::inverse(gate.WorldMatrix());
    // In the gate's space: between its legs and above their knees, where the back bends over the lanes.
    const Bounds overTheLanes = Box({-5.5f, 4.5f, -3}, {5.5f, 12, 3});
    SightLines sightLines;
    bool anyFaded = false;
    for (const Vec2& place : {Vec2(-5, 3), Vec2(-4, 4), Vec2(-3, 5), Vec2(0, 3), Vec2(1, 4), Vec2(2, 4), Vec2(3, 5)}) {
        StandAt(gate.Position() + Vec3(place.x, 0, place.y));
        LookAtTheAvatar(sightLines, 0.5);
        Fades fades;
        for (const Object* part : gate.Children()) {
            const Fades more = FadesWithin(*part, overTheLanes, intoTheGate);
            fades = {fades.faded + more.faded, fades.whole + more.whole};
        }
        EXPECT_TRUE(fades.faded == 0 || fades.whole == 0)
            << "with her at " << place.x << ", " << place.y << " north of the gate: " << fades.faded << " faded, "
            << fades.whole << " whole";
        anyFaded = anyFaded || fades.faded > 0;
    }
    EXPECT_TRUE(anyFaded) << "the back never came between the camera and her";
}

// A close-up of a prop on the ground leaves the people out of the picture, the avatar too: then nothing fades for the
// avatar, and the cart before it, faded while the whole park was seen, shows whole again.
TEST_F(AvatarInSightTest, NothingFadesForTheAvatarWhileACloseUpLeavesItOut) {
    constexpr Vec3 kBehindTheCart{0, 0, 4.5f};
    EnterPark([] {
        SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1", "Ground_1_1", "Ground_1_2"});
        SaveBuildings({kGate, kCart});
    });
    const Object& cart = ViewPart(kCart, "BuildingContainer");
    StandAt(cart.Parent()->Position() + kBehindTheCart);
    SightLines sightLines;
    Look(sightLines, 0.5);
    ASSERT_TRUE(IsAnyFaded(cart)) << "the cart stands in the way to the avatar";
    Camera::Main()->cullingMask &= ~Layers::kCloseUpMask;
    Look(sightLines, 0.5);
    EXPECT_FALSE(IsAnyFaded(cart));
}

// Only what is drawn over the avatar fades: a triceratops that the player walks up to, beside the avatar or a step
// behind it, stays whole, where the figure's arms and hat leave room on the screen, or its front is drawn over the
// dinosaur, or the dinosaur only lies before what the figure's body hides of it, as a tail behind its legs, or touches
// its hand; so does a wall at its back. A triceratops or a wall that stands between the camera and the avatar fades.
TEST_F(AvatarInSightTest, OnlyWhatIsDrawnOverTheAvatarFades) {
    EnterPark();
    Step();
    const Object& avatar = *Ref(Object::FindWithTag(TWConstant::PLAYER_TAG));
    const Vec3 foot = avatar.Position();
    const Vec3 forward = glm::normalize(Flat(foot - Camera::Main()->GetObject().Position()));
    const Vec3 right = glm::cross(kUp, forward);
    struct Case {
        const char* where;
        float across; // of the triceratops' middle from the avatar's, to the right on the screen
        float behind; // and away from the camera
        Vec3 facing;
        bool fades;
    };
    for (const auto& [where, across, behind, facing, fades] :
         {Case{"beside the avatar", kBesideTheAvatar, 0, forward, false},
          Case{"behind the avatar", 0, kBehindTheAvatar, right, false},
          Case{"its tail behind the avatar's legs", kTailsLength, kAStepBehind, right, false},
          Case{"beside the avatar, a step behind", -kBesideTheAvatar, kAStepBehind, forward, false},
          Case{"behind the avatar's left", -kBesideTheAvatar, kBehindTheAvatar, right, false},
          Case{"between the camera and the avatar", 0, -kBehindTheAvatar, right, true}}) {
        Object& dino = Instantiate("Dinos/triceratops", nullptr, [&](Object& placed) {
            placed.SetPosition(foot + right * across + forward * behind);
            placed.SetLocalRotation(LookRotation(facing));
        });
        SightLines sightLines;
        LookAtTheAvatar(sightLines, 0.5);
        EXPECT_EQ(IsAnyFaded(dino), fades) << where;
        dino.Destroy();
        Step();
    }
    struct WallCase {
        const char* where;
        float behind; // of the avatar's middle, away from the camera
        bool fades;
    };
    for (const auto& [where, behind, fades] :
         {WallCase{"a wall at the avatar's back", kWallBehind, false},
          WallCase{"a wall between the camera and the avatar", -kWallBefore, true}}) {
        Object& wall = Wall(foot + forward * behind, kWallHalfWidth, kWallHeight);
        SightLines sightLines;
        LookAtTheAvatar(sightLines, 0.5);
        EXPECT_EQ(IsFaded(wall), fades) << where;
        wall.Destroy();
        Step();
    }
}

// A triceratops that she stands before, with its Feed and Stroke buttons showing, at her front right: as it breathes
// its frill and horn come and go about her legs, too little of her to fade, and it stays whole, or at least steady.
TEST_F(AvatarInSightTest, ADinosaurThatSheCaresForDoesNotFlicker) {
    EnterNest({{"triceratops"}});
    Object& dino = Views()[0]->GetObject();
    Object& character = Park().characterManager->CurrentNormalCharacterController().GetObject();
    const Vec3 toTheDino = glm::normalize(Vec3(1, 0, -1)); // south-east, towards the camera and to its right
    character.SetLocalRotation(LookRotation(toTheDino));
    StandAt(dino.Position() - toTheDino * kBeforeTheDino);
    character.SetLocalRotation(LookRotation(toTheDino));
    ASSERT_TRUE(RunUntil([] { return Dialogs().GetDinoInteractionDialog().IsShowing(); }, 1.5));
    SightLines sightLines;
    int changes = 0;
    bool wasFaded = false;
    for (double looked = 0; looked < kWhileCaredFor; looked += 0.05) {
        LookAtTheAvatar(sightLines, 0.05);
        ASSERT_TRUE(Dialogs().GetDinoInteractionDialog().IsShowing());
        const bool isFaded = IsAnyFaded(dino);
        changes += isFaded != wasFaded ? 1 : 0;
        wasFaded = isFaded;
    }
    EXPECT_LE(changes, 1);
}

// The guide keeps its goal and its way in sight against what is built: a wall before the pad that it points at fades,
// but a triceratops that stands on that pad and a visitor on the chevrons stay whole, as they walk off by themselves.
TEST_F(AvatarInSightTest, OnlyWhatIsBuiltFadesBeforeTheGuidesGoalAndItsWay) {
    EnterPark();
    for (double waited = 0; waited < kGuideShows && !GuidesRing(); waited += 0.1)
        Run(0.1);
    const Object* ring = GuidesRing();
    ASSERT_NE(ring, nullptr);
    const auto goal = std::ranges::find_if(Content::PadOnOffer::Shown(),
                                           [&](const auto& pad) { return pad->Holds(ring->Position()); });
    ASSERT_NE(goal, Content::PadOnOffer::Shown().end()) << "the guide points at a pad on offer";
    const Vec3 pad = (*goal)->GetObject().Position();
    const Vec3 forward = glm::normalize(Flat(pad - Camera::Main()->GetObject().Position()));
    StandAt(pad - forward * kSouthOfTheGoal);
    Step(3);
    const std::vector<Vec3> way = Content::GuideTrail();
    ASSERT_FALSE(way.empty()) << "the chevrons run to the goal";
    Object& dino = Instantiate("Dinos/triceratops", nullptr, [&](Object& placed) { placed.SetPosition(pad); });
    Object& visitor =
        Instantiate("Cat_B_Casual_C", nullptr, [&](Object& placed) { placed.SetPosition(way[way.size() / 2]); });
    Object& wall = Wall(pad - forward * kWallBeforeTheGoal, kWallHalfWidth, kGoalWallHeight);
    SightLines sightLines;
    Look(sightLines, 0.5);
    EXPECT_TRUE(IsFaded(wall)) << "a wall before the goal";
    EXPECT_FALSE(IsAnyFaded(dino)) << "a triceratops on the goal's pad";
    EXPECT_FALSE(IsAnyFaded(visitor)) << "a visitor on the chevrons";
}

// The guide keeps the middle of its way in sight where its chevrons are drawn, as they are drawn: only what would hide
// them there fades, a wall before the way that rises over it. A wall beside the way, as the front of a shop that the
// chevrons run along, stays whole, though their arms reach to its foot; and so do a hedge and a post on the way, which
// the chevrons at their feet are drawn over.
TEST_F(AvatarInSightTest, OnlyWhatStandsOnTheGuidesWayFadesForIt) {
    EnterPark();
    for (double waited = 0; waited < kGuideShows && !GuidesRing(); waited += 0.1)
        Run(0.1);
    const Object* ring = GuidesRing();
    ASSERT_NE(ring, nullptr);
    const Vec3 goal = ring->Position();
    const Vec3 forward = glm::normalize(Flat(goal - Camera::Main()->GetObject().Position()));
    StandAt(goal + glm::cross(kUp, forward) * kBesideTheGoal);
    Step(3);
    const std::vector<Vec3> way = Content::GuideTrail();
    ASSERT_FALSE(way.empty()) << "the chevrons run to the goal";
    const Vec3 from = Along(way, kToTheWall);
    const Vec3 to = Along(way, kToTheWall + kWallLength);
    Vec3 aside = glm::cross(kUp, glm::normalize(Flat(to - from)));
    aside *= glm::dot(aside, forward) < 0 ? -1.0f : 1.0f;
    ASSERT_GT(glm::dot(aside, forward), kAcrossTheView) << "the way runs across the view, the wall beyond it";
    Object& wall = Wall(from + aside * kBesideTheWay, to + aside * kBesideTheWay, kWallHeight);
    Object& post = Wall(Along(way, kToThePost), kPostHalfWidth, kPostHeight);
    Object& before = Wall(Along(way, kToThePost) - forward * kBeforeTheWay, kPadWallHalfWidth, kHighWallHeight);
    Object& hedge = Wall(Along(way, kToTheHedge), kPostHalfWidth, kHedgeHeight);
    const Object* arrow = GuidesRing()->Parent();
    SightLines sightLines;
    LookFor(sightLines, 0.5, [&](const Camera::Sight& sight) { return sight.subject.Get() == arrow; });
    EXPECT_FALSE(IsFaded(wall)) << "a wall beside the way";
    EXPECT_TRUE(IsFaded(before)) << "a high wall before the way";
    EXPECT_FALSE(IsFaded(post)) << "a post on the way";
    EXPECT_FALSE(IsFaded(hedge)) << "a hedge on the way";
}

// Only the pad that the guide points at is kept in sight: on another pad on offer, a tree or a wall before its corner,
// beside the avatar and not drawn over it, stays whole.
TEST_F(AvatarInSightTest, APadThatTheGuideDoesNotPointAtKeepsNothingInSight) {
    EnterPark([] {
        SaveGrounds({"Ground_1_0", "Ground_2_0"});
        SaveBuildings({kGate});
    });
    Run(kGuideShows);
    const Object* ring = GuidesRing();
    const auto other = std::ranges::find_if(Content::PadOnOffer::Shown(),
                                            [&](const auto& pad) { return !ring || !pad->Holds(ring->Position()); });
    ASSERT_NE(other, Content::PadOnOffer::Shown().end()) << "a pad on offer that the guide does not point at";
    const Vec3 pad = (*other)->GetObject().Position();
    StandAt(pad);
    Step(3);
    const Vec3 foot = Ref(Object::FindWithTag(TWConstant::PLAYER_TAG))->Position();
    const Vec3 forward = glm::normalize(Flat(foot - Camera::Main()->GetObject().Position()));
    const Vec3 right = glm::cross(kUp, forward);
    Object& wall = Wall(foot - right * kBesideThePad - forward * kBeforeThePad, kPadWallHalfWidth, kGoalWallHeight);
    // Not the guide's chevrons, which may run by the wall from the avatar's feet.
    const Object* arrow = ring ? ring->Parent() : nullptr;
    SightLines sightLines;
    LookFor(sightLines, 0.5, [&](const Camera::Sight& sight) { return sight.subject.Get() != arrow; });
    EXPECT_FALSE(IsFaded(wall));
}

// The ground under the avatar never fades for what of the figure a bank of it is drawn over, as a bank that rises just
// before its right side, off its middle; the same bank standing apart fades.
TEST_F(AvatarInSightTest, TheGroundUnderTheAvatarStaysWholeBesideACliffOfIt) {
    EnterPark();
    Step();
    const Object& avatar = *Ref(Object::FindWithTag(TWConstant::PLAYER_TAG));
    const Vec3 foot = avatar.Position();
    const Vec3 forward = glm::normalize(Flat(foot - Camera::Main()->GetObject().Position()));
    const Vec3 right = glm::cross(kUp, forward);
    float reach = 0;
    for (const Triangle& triangle : FigureTriangles(avatar)) {
        for (const Vec3& corner : triangle) {
            if (corner.y > foot.y + kAboveTheKnees)
                reach = std::max(reach, glm::dot(corner - foot, right));
        }
    }
    ASSERT_GT(reach, 0);
    // Facing the camera from both sides, so that its front is drawn.
    const Vec3 inner = foot - forward * kJustBefore + right * (reach * kOffTheMiddle);
    const Vec3 outer = inner + right * kGroundHalfWidth;
    const std::vector<Vec3> cliff{inner, outer, inner + kUp * kHatHeight, outer + kUp * kHatHeight,
                                  outer, inner, outer + kUp * kHatHeight, inner + kUp * kHatHeight};
    const std::vector<Vec3> floor{
        foot - (right + forward) * kGroundHalfWidth, foot + (right - forward) * kGroundHalfWidth,
        foot + (forward - right) * kGroundHalfWidth, foot + (right + forward) * kGroundHalfWidth};
    const auto place = [](const char* name, std::vector<Vec3> positions) -> Object& {
        std::vector<uint32_t> indices;
        for (uint32_t quad = 0; quad < positions.size(); quad += 4)
            indices.insert(indices.end(), {quad, quad + 2, quad + 1, quad + 1, quad + 2, quad + 3});
        Object& placed = Object::Create(name);
        placed.Add<MeshRenderer>(std::make_shared<Mesh>(Mesh{.positions = std::move(positions), .indices = indices}),
                                 MakeMaterial({}));
        return placed;
    };
    std::vector<Vec3> both = floor;
    both.insert(both.end(), cliff.begin(), cliff.end());
    Object& ground = place("Ground", both);
    SightLines sightLines;
    LookAtTheAvatar(sightLines, 0.5);
    EXPECT_FALSE(IsFaded(ground)) << "a cliff of the ground it stands on";
    ground.Destroy();
    Step();
    Object& apart = place("Cliff", cliff);
    SightLines apartLines;
    LookAtTheAvatar(apartLines, 0.5);
    EXPECT_TRUE(IsFaded(apart)) << "a cliff apart";
}

} // namespace
