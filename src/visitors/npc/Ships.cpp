#include "visitors/npc/Ships.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "visitors/npc/GiveWay.h"

#include <cmath>

namespace TWGame::Ships {
namespace {

constexpr int kShipModels = 7;
constexpr Vec3 kPierToBerth{0, -3.5f, -4};
constexpr float kTurnSeconds = 1;
constexpr float kDepartureSeconds = 3;

/// Where the far end of a ship's course lies.
struct Course {
    bool liesWest = false;
    float west = 0; ///< negative to the east
    float south = 0;

    /// The headings along the quay. 0 is east, and they count anticlockwise.
    float Inward() const { return liesWest ? 0 : 180; }
    float Outward() const { return 180 - Inward(); }
    float Slant() const { return std::atan(south / west) * 180 / kPi; }
};

/// The models are built lying on their backs.
Quat Heading(float degrees) {
    return Euler(-90, -degrees, 0);
}

Object& Launch(Object& parent, const LinerCall& liner) {
    const int model = Service<Random>().Range(1, kShipModels + 1);
    Object& ship = Instantiate(fmt::format("Prefabs/Vehicle/ship{}", model), &parent);
    ship.Add<GiveWay>(liner, *ship.Children().at(0));
    return ship;
}

Course DrawCourse() {
    Random& random = Service<Random>();
    const bool liesWest = random.Range(0, 2) == 0;
    const int across = random.Range(30, 100);
    const int out = random.Range(45, 60);
    return {liesWest, static_cast<float>(liesWest ? across : -across), static_cast<float>(out)};
}

float DrawSeconds(float least) {
    return least + 2 * Service<Random>().Value();
}

} // namespace

void Arrive(Object& parent, const LinerCall& liner, Vec3 wharfPoint, std::function<void()> land) {
    Object& ship = Launch(parent, liner);
    const Course course = DrawCourse();
    const float secondsIn = DrawSeconds(2);
    const float secondsToLanding = DrawSeconds(3);
    const float secondsOut = DrawSeconds(2);

    const Vec3 berth = wharfPoint + kPierToBerth;
    const Vec3 offing = berth - Vec3(course.west, 0, course.south);
    const float approach = course.Inward() + course.Slant();
    ship.SetPosition(offing).SetLocalRotation(Heading(approach));
    Sequence(ship)
        .Append(Tweens::Move(ship, berth, secondsIn))
        .Append(Tweens::LocalRotate(ship, Heading(course.Inward()), kTurnSeconds))
        .Append(Tweens::LocalRotate(ship, Heading(approach - 180), kTurnSeconds))
        .Append(Tweens::Move(ship, offing, secondsOut))
        .CallAt(secondsToLanding, std::move(land))
        .OnComplete([&ship] { ship.Destroy(); });
}

void Depart(Object& parent, const LinerCall& liner, Vec3 wharfPoint) {
    Object& ship = Launch(parent, liner);
    const Course course = DrawCourse();
    const Vec3 offing = wharfPoint + Vec3(-course.west, kPierToBerth.y, -course.south);
    ship.SetPosition(wharfPoint + kPierToBerth).SetLocalRotation(Heading(course.Outward()));
    Sequence(ship)
        .Append(Tweens::LocalRotate(ship, Heading(course.Outward() + course.Slant()), kTurnSeconds))
        .Append(Tweens::Move(ship, offing, kDepartureSeconds))
        .OnComplete([&ship] { ship.Destroy(); });
}

} // namespace TWGame::Ships
