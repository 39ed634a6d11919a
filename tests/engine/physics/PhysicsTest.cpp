/*
 * Moves a capsule-shaped walker through a scene of boxes, triggers and slopes and checks contacts,
 * casts and motion. The fixture lays a floor, lets the walker settle and attaches a Witness, which
 * records the events that reach the walker. Walk drives the body frame by frame, and the tests
 * then compare the recorded names and the final position. Changes to objects reach the physics
 * only as the scene runs, so the tests let some time pass before they look.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

// Enters and exits are kept by name in one list, so that their order shows; stays come too often
// for that and are only counted.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.GetObject().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.GetObject().Name()); }
    void OnCollisionEnter(const Collision& collision) override { bumps.push_back(collision.other.GetObject().Name()); }

    std::vector<std::string> events;
    std::vector<std::string> bumps;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        // Centred at -1 and 2 high, so the top of the floor is at y 0.
        Box("Floor", {0, -1, 0}, {200, 2, 200});
        // Raised by half its height of 3, so that the walker's position is at its feet.
        walker.Add<Collider>(CapsuleShape{0.7f, 3}, Vec3(0, 1.5f, 0));
        Run(0.2);
    }

    static Object& Box(std::string name, Vec3 center, Vec3 size, Collider::Kind kind = Collider::Kind::Solid) {
        Object& object = Object::Create(std::move(name)).SetPosition(center);
        object.Add<Collider>(BoxShape{size}, Vec3(0), kind);
        return object;
    }

    static Object& Volume(Vec3 center, Vec3 size = Vec3(4)) {
        return Box("Volume", center, size, Collider::Kind::Trigger);
    }

    void Walk(Vec3 velocity, double seconds, const std::function<void()>& everyFrame = [] {}) {
        // The half frame of margin keeps rounding in the sum from adding or dropping a step.
        for (double walked = 0; walked < seconds - kFrame / 2; walked += kFrame) {
            // Sets the horizontal speed anew each frame but keeps falling speed, and drops any
            // upward speed, so a slope cannot throw the body into the air. The y of the argument
            // is not used.
            body.velocity = {velocity.x, std::min(body.velocity.y, 0.0f), velocity.z};
            Step();
            everyFrame();
        }
        body.velocity = Vec3(0);
    }

    Physics& physics = Service<Physics>();
    Object& walker = Object::Create("Walker");
    RigidBody& body = walker.Add<RigidBody>();
    Witness& witness = walker.Add<Witness>();
};

TEST_F(PhysicsTest, BothObjectsHearOfATriggerAndStayGoesOnWhileStandingStill) {
    const Witness& volume = Volume({5, 1, 0}).Add<Witness>();
    Walk({5, 0, 0}, 1);
    // The walker now stands at x 5, in the middle of a volume from 3 to 7. Counting starts here,
    // so only stays while at rest are measured.
    witness.stays = 0;
    Run(10);
    // Ten seconds of 50 physics steps each; one more or less is allowed for where the frames fall.
    EXPECT_NEAR(witness.stays, 500, 1);
    Walk({5, 0, 0}, 1);
    EXPECT_THAT(witness.events, ElementsAre("enter Volume", "exit Volume"));
    EXPECT_THAT(volume.events, ElementsAre("enter Walker", "exit Walker"));
    EXPECT_GT(volume.stays, 500);
}

TEST_F(PhysicsTest, AVolumeThatAppearsGivesAnEnterAndOneThatGoesGivesNoExit) {
    Object& volume = Volume({0, 1, 0}, Vec3(50));
    Run(0.1);
    volume.SetActive(false);
    Run(0.1);
    volume.SetActive(true);
    Run(0.1);
    volume.Destroy();
    Run(0.1);
    // Two enters and no exit: neither switching the volume off nor destroying it reports one.
    EXPECT_THAT(witness.events, ElementsAre("enter Volume", "enter Volume"));
}

TEST_F(PhysicsTest, AVolumeSwitchedOffByAnEarlierEventOfTheStepIsNotReported) {
    struct Closer : Component {
        // The first enter switches off the parent of both volumes, so the second enter, due in the
        // same step, must be dropped.
        void OnTriggerEnter(Collider&) override { volumes->SetActive(false); }
        Ref<Object> volumes;
    };
    Object& volumes = Object::Create("Volumes");
    Volume({0, 1, 0}).SetParent(&volumes);
    Volume({0, 1, 0}).SetParent(&volumes);
    walker.Add<Closer>().volumes = volumes;
    Run(0.2);
    EXPECT_THAT(witness.events, ElementsAre("enter Volume"));
}

TEST_F(PhysicsTest, LayersThatDoNotMeetNeitherBlockNorTriggerButRaysStillHit) {
    physics.layers.Isolate(7);
    Volume({3, 1, 0}).SetLayer(7);
    Box("Fence", {6, 1, 0}, {1, 2, 10}).SetLayer(7);
    // Layer 7 meets no other layer, but the ray still finds both the trigger and the fence.
    EXPECT_EQ(physics.RaycastAll({{0, 1, 0}, kRight}, 10).size(), 2U);
    Walk({5, 0, 0}, 2);
    // Two seconds at speed 5, straight through the fence at x 6.
    EXPECT_NEAR(walker.Position().x, 10, 0.2f);
    EXPECT_THAT(witness.events, ElementsAre());
}

TEST_F(PhysicsTest, CollidersFollowTheirObjects) {
    Object& box = Box("Box", {10, 5, 0}, Vec3(2));
    Object& carrier = Object::Create("Carrier").SetPosition({10, 0, 0});
    // Finds the left face of the box with a ray at height 5, which passes over the walker, and
    // gives -1 for no hit.
    const auto face = [&] {
        Run(0.05);
        const auto hit = physics.Raycast({{0, 5, 0}, kRight}, 100);
        return hit ? hit->point.x : -1;
    };
    EXPECT_NEAR(face(), 9, 0.02f);
    box.SetPosition({20, 5, 0});
    EXPECT_NEAR(face(), 19, 0.02f);
    box.SetLocalScale(3);
    // Half of 2 times 3 is 3, so the face moves from 19 to 17.
    EXPECT_NEAR(face(), 17, 0.02f);
    box.SetParent(&carrier, false);
    // The box keeps its local x of 20 under a carrier at 10, so it sits at 30 with its face at 27.
    EXPECT_NEAR(face(), 27, 0.02f);
    carrier.SetLocalScale(0);
    // A scale of zero leaves no shape to hit, and the next check wants it back once the scale is.
    EXPECT_EQ(face(), -1);
    carrier.SetLocalScale(1);
    EXPECT_NEAR(face(), 27, 0.02f);
    box.Require<Collider>().SetEnabled(false);
    EXPECT_EQ(face(), -1);
}

TEST_F(PhysicsTest, CastsSkipWhatTheyStartInAndHitTriggersUnlessToldNotTo) {
    Volume({5, 1, 0}, Vec3(2));
    Box("Wall", {10, 1, 0}, Vec3(2)).SetLayer(3);
    const Ray fromInsideWalker{{0, 1, 0}, kRight};
    const auto name = [](const std::optional<RayHit>& hit) { return hit ? hit->collider->GetObject().Name() : ""; };
    EXPECT_EQ(name(physics.Raycast(fromInsideWalker, 20)), "Volume");
    EXPECT_EQ(name(physics.Raycast(fromInsideWalker, 20, {.triggers = false})), "Wall");
    EXPECT_EQ(name(physics.Raycast(fromInsideWalker, 20, {.layers = 1 << 3})), "Wall");
    // The volume's near face is at x 4, just out of reach.
    EXPECT_EQ(name(physics.Raycast(fromInsideWalker, 3.9f)), "");

    const auto ball = physics.SphereCast(fromInsideWalker, 0.5f, 20, {.triggers = false});
    ASSERT_EQ(name(ball), "Wall");
    // The ball touches when its centre is half a unit short of the wall's face at 9.
    EXPECT_NEAR(ball->distance, 8.5f, 0.02f);
    EXPECT_NEAR(ball->normal.x, -1, 0.01f);
}

TEST_F(PhysicsTest, ABodySlidesAlongAWallAtFullSpeedAndHearsOfTheBump) {
    Box("Wall", {2, 2, 0}, {0.5f, 4, 100});
    Walk({18, 0, 6}, 2);
    // The wall's face is at 2 - 0.25 = 1.75, and the capsule's radius of 0.7 keeps the centre at
    // 1.05.
    EXPECT_NEAR(walker.Position().x, 1.05f, 0.05f);
    EXPECT_NEAR(walker.Position().y, 0, 0.02f);
    // Two seconds at 6: pushing against the wall must not slow the movement along it.
    EXPECT_NEAR(walker.Position().z, 12, 0.2f);
    // The contact lasts for most of the walk but may be reported only once.
    EXPECT_THAT(witness.bumps, testing::Contains("Wall").Times(1));
}

TEST_F(PhysicsTest, ABodyClimbsASlopeRestsOnItAndKeepsToItGoingDown) {
    Object::Create("Slope").Add<Collider>(
        MeshShape{{{-5, 0, 2}, {5, 0, 2}, {5, 10, 22}, {-5, 10, 22}}, {0, 1, 2, 0, 2, 3}});
    Walk({0, 0, 9}, 2);
    Run(0.1);
    const Vec3 stand = walker.Position();
    EXPECT_GT(stand.y, 5);
    Run(5);
    // Five seconds at rest must not let the body creep downhill.
    EXPECT_LT(glm::distance(walker.Position(), stand), 0.02f);
    Walk({0, 0, -9}, 2, [&] {
        const Vec3 position = walker.Position();
        // The slope starts at z 2 and rises one for every two, so at z 12 the height is 5. A body
        // that flew off on the way down would be above that.
        EXPECT_NEAR(position.y, std::max(position.z - 2, 0.0f) / 2, 0.15f);
    });
}

TEST_F(PhysicsTest, ABodyMovesEvenlyFromFrameToFrameAndFallsWhereItIsPut) {
    // Brings the body up to speed first, so that the start does not disturb the comparison of
    // frames.
    Walk({9, 0, 0}, 0.2);
    float last = walker.Position().x;
    Walk({9, 0, 0}, 1, [&] {
        EXPECT_NEAR(walker.Position().x - last, 9 * kFrame, 0.002);
        last = walker.Position().x;
    });
    walker.SetPosition({-20, 5, 0});
    Step();
    // The new place must show at once, without gliding there from the old one.
    EXPECT_LT(glm::distance(walker.Position(), Vec3(-20, 5, 0)), 0.01f);
    Run(2);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(-20, 0, 0)), 0.02f);
}

} // namespace
} // namespace Engine
