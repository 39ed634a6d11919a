#include "app/Layers.h"
#include "app/Tags.h"
#include "content/guide/GuideArrow.h"
#include "content/scene/KeepInSight.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SightLines.h"
#include "engine/render/View.h"
#include "engine/render/Visuals.h"
#include "playtest/career/Outings.h"
#include "support/NestTest.h"
#include "world/constructions/ConstructionItemPresenter.h"

#include <algorithm>
#include <limits>
#include <vector>

using namespace TWGame;

namespace {

constexpr char kGate[] = "Constructions_1_damen1";
constexpr char kCart[] = "Constructions_ice_cream_1";
constexpr float kAboveTheKnees = 1.2f; // above where the avatar stands
constexpr float kChipSize = 0.05f;
// A triceratops' middle, from the avatar's, where its flank is a step from the avatar's side or back.
constexpr float kBesideTheAvatar = 2.5f;
constexpr float kBehindTheAvatar = 2.3f;
// A wall as high as the avatar's shoulders, just behind its hands: only the brim of its hat reaches back over it.
constexpr float kWallBehind = 1.15f; // of the avatar's middle
constexpr float kWallHalfWidth = 3;
constexpr float kWallHeight = 2.2f;
// A ground no wider than a building, so one part, with a cliff that rises from it along the camera's view through the
// avatar's right arm: the arm reaches into it, as a hand that swings into a cliff beside the road.
constexpr float kGroundHalfWidth = 3;
constexpr float kCliffHeight = 4;

// Far enough south of the guide's goal that its chevrons run between, and a wall just before it, higher than the way
// from the camera to the goal passes there.
constexpr float kSouthOfTheGoal = 9;
constexpr float kWallBeforeTheGoal = 2.5f;
constexpr float kGoalWallHeight = 3;
constexpr double kGuideShows = 5; // seconds, at most, before the guide points at the first pad in a new game

/// The ring round the guide's goal, while it is shown.
const Object* GuidesRing() {
    const Object* guider = Object::FindWithTag(TWConstant::ARROW_GUIDER_TAG);
    const Object* ring = guider ? guider->Find("Arrow/Ring") : nullptr;
    return ring && ring->IsActive() ? ring : nullptr;
}

/// Every corner of the avatar's figure as it is posed now.
std::vector<Vec3> FigureCorners(const Object& avatar) {
    std::vector<Vec3> corners;
    std::vector<Mat4> pose;
    for (const MeshRenderer* renderer : avatar.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->mesh)
            continue;
        pose.clear();
        if (const auto* figure = dynamic_cast<const JointedRenderer*>(renderer))
            figure->AppendPose(pose);
        const Mesh& mesh = *renderer->mesh;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const bool posed = i < mesh.joints.size() && mesh.joints[i] < pose.size();
            corners.emplace_back((posed ? pose[mesh.joints[i]] : renderer->GetObject().WorldMatrix()) *
                                 Vec4(mesh.positions[i], 1));
        }
    }
    return corners;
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

    /// As Look, for what keeps the avatar in sight only: no pad on offer about it.
    void LookAtTheAvatar(SightLines& sightLines, double seconds) {
        const Object* avatar = Object::FindWithTag(TWConstant::PLAYER_TAG);
        for (double now = 0; now < seconds; now += 0.05) {
            Step();
            const Camera& camera = *Camera::Main();
            std::vector<Camera::Sight> sights;
            std::ranges::copy_if(camera.keepInSight, std::back_inserter(sights),
                                 [&](const Camera::Sight& sight) { return sight.subject.Get() == avatar; });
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

    static bool IsFaded(const Object& object) {
        const auto& opacities = object.Require<MeshRenderer>().opacities;
        return std::ranges::any_of(opacities, [](float opacity) { return opacity < 1; });
    }

private:
    double looked_ = 0;
};

// South of the first nest's doorstep the heads of the gate's long-necked statues are drawn over the avatar's arm and
// the brim of its hat, not over its middle; on the doorstep nothing of the gate is drawn over it.
TEST_F(AvatarInSightTest, TheGatesStatueHeadsFadeWhereTheyAreDrawnOverTheAvatarsSide) {
    EnterPark([] {
        SaveNest({{"triceratops"}});
        SaveBuildings({kGate});
    });
    const Object& statues = ViewPart(kGate, "BuildingContainer/gate_1/Arch");
    const Vec3 doorstep = Playtest::NestDoorstep(kNest);
    SightLines sightLines;
    struct Case {
        const char* where;
        Vec3 offset;
        bool fades;
    };
    for (const auto& [where, offset, fades] :
         {Case{"under the teal head", {2.5f, 0, -5.5f}, true}, Case{"under the orange head", {-2.5f, 0, -6}, true},
          Case{"on the doorstep", {0, 0, 0}, false}}) {
        StandAt(doorstep + offset);
        Look(sightLines, 0.5);
        EXPECT_EQ(IsFaded(statues), fades) << where;
    }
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

// The brim of the hat reaches back beyond the avatar's middle, as a hand may. A chip in the way to the back of the
// brim, behind the middle but before the brim, is drawn over the figure and fades.
TEST_F(AvatarInSightTest, WhatIsDrawnOverAPartThatReachesBackFades) {
    EnterPark();
    Step();
    const Object& avatar = *Ref(Object::FindWithTag(TWConstant::PLAYER_TAG));
    const Vec3 eye = Camera::Main()->GetObject().Position();
    const Vec3 foot = avatar.Position();
    const Vec3 forward = glm::normalize(Flat(foot - eye));
    const auto depthOf = [&](Vec3 point) { return glm::dot(point - eye, forward); };
    Vec3 back = foot;
    for (const Vec3& corner : FigureCorners(avatar)) {
        if (corner.y > foot.y + kAboveTheKnees && depthOf(corner) > depthOf(back))
            back = corner;
    }
    ASSERT_GT(depthOf(back), depthOf(foot));
    const float halfway = (depthOf(foot) + depthOf(back)) / 2;
    Object& chip = Object::Create("Chip").SetPosition(eye + (back - eye) * (halfway / depthOf(back)));
    chip.SetLocalScale(Vec3(kChipSize));
    chip.Add<MeshRenderer>(std::make_shared<Mesh>(Mesh{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}},
                                                       .indices = {0, 1, 2, 2, 1, 3}}),
                           MakeMaterial({}));
    SightLines sightLines;
    Look(sightLines, 0.3);
    EXPECT_TRUE(IsFaded(chip));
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

// Only what is drawn over the avatar fades: a triceratops that the player walks up to, beside the avatar or just
// behind it, stays whole, where the figure's arms and hat leave room on the screen or its front is drawn over the
// dinosaur; so does a wall at its back. One that stands between the camera and the avatar fades.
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
        bool facesAway;
        bool fades;
    };
    for (const auto& [where, across, behind, facesAway, fades] :
         {Case{"beside the avatar", kBesideTheAvatar, 0, true, false},
          Case{"behind the avatar", 0, kBehindTheAvatar, false, false},
          Case{"between the camera and the avatar", 0, -kBehindTheAvatar, false, true}}) {
        Object& dino = Instantiate("Dinos/triceratops", nullptr, [&](Object& placed) {
            placed.SetPosition(foot + right * across + forward * behind);
            placed.SetLocalRotation(LookRotation(facesAway ? forward : right));
        });
        SightLines sightLines;
        LookAtTheAvatar(sightLines, 0.5);
        EXPECT_EQ(IsAnyFaded(dino), fades) << where;
        dino.Destroy();
        Step();
    }
    Object& wall = Wall(foot + forward * kWallBehind, kWallHalfWidth, kWallHeight);
    SightLines sightLines;
    LookAtTheAvatar(sightLines, 0.5);
    EXPECT_FALSE(IsFaded(wall)) << "a wall at the avatar's back";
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

// The ground under the avatar never fades for what of the figure a cliff of it is drawn over, as over a hand that
// reaches into the cliff; the same cliff standing apart fades.
TEST_F(AvatarInSightTest, TheGroundUnderTheAvatarStaysWholeBesideACliffOfIt) {
    EnterPark();
    Step();
    const Object& avatar = *Ref(Object::FindWithTag(TWConstant::PLAYER_TAG));
    const Vec3 foot = avatar.Position();
    const Vec3 forward = glm::normalize(Flat(foot - Camera::Main()->GetObject().Position()));
    const Vec3 right = glm::cross(kUp, forward);
    float reach = 0;
    for (const Vec3& corner : FigureCorners(avatar)) {
        if (corner.y > foot.y + kAboveTheKnees)
            reach = std::max(reach, glm::dot(corner - foot, right));
    }
    ASSERT_GT(reach, 0);
    const Vec3 cliffFoot = foot + right * (reach / 2);
    const std::vector<Vec3> cliff{cliffFoot - forward * kGroundHalfWidth, cliffFoot + forward * kGroundHalfWidth,
                                  cliffFoot - forward * kGroundHalfWidth + kUp * kCliffHeight,
                                  cliffFoot + forward * kGroundHalfWidth + kUp * kCliffHeight};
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
