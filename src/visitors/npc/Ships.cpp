#include "visitors/npc/Ships.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "visitors/npc/GiveWay.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace TWGame::Ships {
namespace {

constexpr int kShipModels = 7;
constexpr Vec3 kPierToBerth{0, -3.5f, -4};
constexpr float kTurnSeconds = 1;
constexpr float kDepartureSeconds = 3;
/// Two ships nearer each other than this could be drawn through each other: twice the longest with its foam.
constexpr float kShipsApart = 16;
/// A ship keeps its berth from when it comes this near it until it is this far off again, so that while one lies at a
/// berth the next is still well out, and the two pass each other, if at all, away from it.
constexpr float kBerthApproach = 2 * kShipsApart;
constexpr float kBerthReach = kShipsApart;
constexpr float kBerthSlack = 0.15f; // seconds: a ship that waited sets out on the frame after its turn came

/// When each berth is next free. A ship keeps its berth from when it comes within reach of it until it is well away
/// again; a ship sent meanwhile waits for its turn, at sea or, leaving, still unseen, and then sails as it would have.
/// The turns are given in the order the ships are sent, so none waits for ever.
class Berths : public Component {
public:
    /// Books the berth for a ship that would come within reach of it `reachedIn` seconds from now and keep it for
    /// `held` seconds. Gives how long the ship must wait before it sets out.
    static float Book(Object& parent, Vec3 berth, float reachedIn, float held) {
        Berths* berths = parent.Get<Berths>();
        double& freeAt = (berths ? *berths : parent.Add<Berths>()).freeAt_[std::lround(berth.x)];
        const double now = Time::Now();
        const float wait = std::max(0.0f, static_cast<float>(freeAt - (now + reachedIn)));
        freeAt = now + wait + reachedIn + held + kBerthSlack;
        return wait;
    }

private:
    std::map<long, double> freeAt_; ///< by the berth's x
};

/// Of a move of `seconds` over `length`, eased out as every move is (quadratically): the seconds it spends within
/// `reach` of where it ends, or of where it starts.
float SecondsNearEnd(float length, float seconds, float reach) {
    return seconds * std::sqrt(std::min(1.0f, reach / length));
}
float SecondsNearStart(float length, float seconds, float reach) {
    return seconds * (1 - std::sqrt(std::max(0.0f, 1 - reach / length)));
}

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

int DrawModel() {
    return Service<Random>().Range(1, kShipModels + 1);
}

Object& Launch(Object& parent, const LinerCall& liner, int model) {
    Object& ship = Instantiate(fmt::format("Prefabs/Vehicle/ship{}", model), &parent);
    ship.Add<GiveWay>(liner, *ship.Children().at(0));
    return ship;
}

/// Runs `sail` now, or after `wait` seconds on the parent's clock.
void SetOut(Object& parent, float wait, std::function<void()> sail) {
    if (wait > 0)
        Tweens::After(parent, wait, std::move(sail));
    else
        sail();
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
    const int model = DrawModel();
    const Course course = DrawCourse();
    const float secondsIn = DrawSeconds(2);
    const float secondsToLanding = DrawSeconds(3);
    const float secondsOut = DrawSeconds(2);

    const Vec3 berth = wharfPoint + kPierToBerth;
    const Vec3 offing = berth - Vec3(course.west, 0, course.south);
    const float length = glm::distance(berth, offing);
    const float approachNear = SecondsNearEnd(length, secondsIn, kBerthApproach);
    const float wait =
        Berths::Book(parent, berth, secondsIn - approachNear,
                     approachNear + 2 * kTurnSeconds + SecondsNearStart(length, secondsOut, kBerthReach));
    SetOut(parent, wait,
           [&parent, &liner, model, course, secondsIn, secondsToLanding, secondsOut, berth, offing,
            land = std::move(land)]() mutable {
               Object& ship = Launch(parent, liner, model);
               const float approach = course.Inward() + course.Slant();
               ship.SetPosition(offing).SetLocalRotation(Heading(approach));
               Sequence(ship)
                   .Append(Tweens::Move(ship, berth, secondsIn))
                   .Append(Tweens::LocalRotate(ship, Heading(course.Inward()), kTurnSeconds))
                   .Append(Tweens::LocalRotate(ship, Heading(approach - 180), kTurnSeconds))
                   .Append(Tweens::Move(ship, offing, secondsOut))
                   .CallAt(secondsToLanding, std::move(land))
                   .OnComplete([&ship] { ship.Destroy(); });
           });
}

void Depart(Object& parent, const LinerCall& liner, Vec3 wharfPoint) {
    const int model = DrawModel();
    const Course course = DrawCourse();
    const Vec3 berth = wharfPoint + kPierToBerth;
    const Vec3 offing = wharfPoint + Vec3(-course.west, kPierToBerth.y, -course.south);
    const float wait =
        Berths::Book(parent, berth, 0,
                     kTurnSeconds + SecondsNearStart(glm::distance(berth, offing), kDepartureSeconds, kBerthReach));
    SetOut(parent, wait, [&parent, &liner, model, course, berth, offing] {
        Object& ship = Launch(parent, liner, model);
        ship.SetPosition(berth).SetLocalRotation(Heading(course.Outward()));
        Sequence(ship)
            .Append(Tweens::LocalRotate(ship, Heading(course.Outward() + course.Slant()), kTurnSeconds))
            .Append(Tweens::Move(ship, offing, kDepartureSeconds))
            .OnComplete([&ship] { ship.Destroy(); });
    });
}

} // namespace TWGame::Ships
