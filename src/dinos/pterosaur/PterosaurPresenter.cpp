/*
 * Keeps the animal gliding about the avatar on an endless chain of cubic Bezier curves. Awake
 * switches the object off until StartFly; from then on Update advances Fly by the time passed and
 * lets the animal growl on a clock of its own. When a curve's time is up, GenNextFlyPath lays the
 * next one from the current position, in the direction kept in latestTangent_. The object itself
 * follows the curve, while its animated child is banked and held straight above it.
 */
#include "dinos/pterosaur/PterosaurPresenter.h"

#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "visitors/avatar/CharacterManager.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundTypes.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr float FLY_MIN_VELOCITY = 10;
constexpr float FLY_MAX_VELOCITY = 10;
constexpr float FLY_MIN_HEIGHT = 12;
constexpr float FLY_MAX_HEIGHT = 16;
constexpr float FLY_HORIZONTAL_MIN_DISTANCE = 40;
constexpr float FLY_HORIZONTAL_MAX_DISTANCE = 60;
constexpr float USER_MIN_HORIZONTAL_DISTANCE = 20;
constexpr float USER_MAX_HORIZONTAL_DISTANCE = 25;

constexpr int kFlyingState = 2;
constexpr int kLengthSegments = 10;
constexpr double kLongestFrameSeconds = 0.5;
constexpr float kLookAhead = 0.03f; // of the curve
constexpr float kLastLook = 0.99f;
constexpr float kLeastGrowlGap = 20; // seconds
constexpr float kLongestGrowlGap = 50;

constexpr int kGroundSamples = 12;   // along a curve, to find the highest ground under it
constexpr float kBankPerTurn = 0.7f; // degrees for each degree a second
constexpr float kSteepestBank = 35;
constexpr float kBankEasing = 3; // a second

// Counts down from the top: 12 to 16 with a draw of 0.25 gives 15. Equal bounds, as the two
// velocities have, give that bound.
float Between(float min, float max) {
    return max - (max - min) * Service<Random>().Value();
}

/// Either end as likely as any step between.
float FromTo(float min, float max) {
    // The shift leaves 24 bits, as many as a float holds exactly, so the largest draw divided by
    // kSteps is 1 and max itself can come up.
    constexpr float kSteps = (1 << 24) - 1;
    return min + (max - min) * static_cast<float>(Service<Random>().Bits() >> 40) / kSteps;
}

float RandomSign() {
    return Service<Random>().Range(0, 2) == 0 ? 1.0f : -1.0f;
}

float AltitudeOfGround(Vec3 at) {
    const GroundItemModel* ground =
        Park().groundManager->GroundItemModels().Find(GameHelper::InferGroundIDWithPosition(at)); // none over the sea
    return ground && ground->Altitude == GroundAltitude::Altitude2 ? kAltitudeStep : 0;
}

/// Of the highest ground that the curve passes over, or the avatar stands on.
float HighestGroundUnder(const PterosaurPresenter::Curve& curve, Vec3 avatar) {
    float highest = AltitudeOfGround(avatar);
    for (int sample = 0; sample <= kGroundSamples; ++sample) {
        const float t = static_cast<float>(sample) / kGroundSamples;
        highest = std::max(highest, AltitudeOfGround(PterosaurPresenter::BezierPoint(t, curve)));
    }
    return highest;
}

} // namespace

void PterosaurPresenter::Awake() {
    GetObject().SetActive(false);
}

void PterosaurPresenter::StartFly() {
    lift_ = animation->GetObject().LocalPosition().y;
    GetObject().SetActive(true);
    animation->SetInteger("state", kFlyingState);
    animation->SetTrigger("alive");
}

void PterosaurPresenter::Update() {
    const double now = Time::Now();
    // The timestamp moves on even when the frame is skipped, so after a stall of three seconds the
    // flight goes on from where it stood instead of leaping ahead.
    if (const double passed = now - std::exchange(latestJudgingTs_, now); passed <= kLongestFrameSeconds)
        Fly(static_cast<float>(passed));
    if (now >= nextGrowlTs_)
        Growl();
}

void PterosaurPresenter::Fly(float seconds) {
    secondsLeft_ -= seconds;
    if (secondsLeft_ < 0 || !flyPoints_)
        GenNextFlyPath();

    // With 3 of 12 seconds left, progress is 0.75. It runs evenly in the curve's parameter, not in
    // distance, so the chosen velocity is only an average.
    const float progress = 1 - secondsLeft_ / currentPeriod_;
    Object& flyer = GetObject().SetPosition(BezierPoint(progress, *flyPoints_));
    Object& animal = animation->GetObject();
    // A frame that took no time would divide by zero in the turn below.
    if (progress < kLastLook && seconds > 0) {
        const float yawBefore = flyer.LocalEuler().y;
        // The point looked at may lie past the end, as 0.98 + 0.03 = 1.01 does; the formula simply
        // carries on there.
        flyer.LookAt(BezierPoint(progress + kLookAhead, *flyPoints_));
        const float turn = DeltaAngle(yawBefore, flyer.LocalEuler().y) / seconds;
        // Turning 20 degrees a second asks for a bank of 14 against the turn, and 60 for 42, cut
        // to 35. A frame of 0.02 seconds goes 6% of the way there.
        bank_ = Lerp(bank_, std::clamp(-turn * kBankPerTurn, -kSteepestBank, kSteepestBank), kBankEasing * seconds);
        animal.SetLocalEuler({0, 0, bank_});
    }
    // Straight above the point, however steeply it climbs or dives: tilted along, it would swing down to the heads.
    animal.SetPosition(flyer.Position() + kUp * lift_);
}

void PterosaurPresenter::GenNextFlyPath() {
    const Vec3 avatar = Park().characterManager->CurrentCharacterTransform().Position();
    const Vec3 start = GetObject().Position();
    const Vec3 heading = latestTangent_.value_or(Flat(Normalized(avatar - start)));
    const Vec3 outward = start + heading * Between(FLY_HORIZONTAL_MIN_DISTANCE, FLY_HORIZONTAL_MAX_DISTANCE);

    const float height = Between(FLY_MIN_HEIGHT, FLY_MAX_HEIGHT);
    const float distance = Between(USER_MIN_HORIZONTAL_DISTANCE, USER_MAX_HORIZONTAL_DISTANCE);
    const float eastShare = Service<Random>().Value();
    // The shares add up to 1: a distance of 20 with an eastShare of 0.25 is 5 along one axis and
    // 15 along the other.
    const float east = distance * RandomSign() * eastShare;
    const float north = distance * RandomSign() * (1 - eastShare);
    Vec3 pass(avatar.x + east, height, avatar.z + north);

    // The end lies beyond pass along this tangent, so the curve finishes in this direction. The
    // next one puts its second point along it too, which leaves no kink in plan where they join.
    latestTangent_ = Normalized(Flat(pass - outward));
    Vec3 end = pass + *latestTangent_ * Between(USER_MIN_HORIZONTAL_DISTANCE, USER_MAX_HORIZONTAL_DISTANCE);
    flyPoints_ = {start, outward, pass, end};

    // Wherever the curve crosses the highland, it keeps its height above that ground, or it would skim through the
    // heads and the shops up there. Its way up begins at once.
    if (const float altitude = HighestGroundUnder(*flyPoints_, avatar); altitude > 0) {
        // Only heights change, so the flat tangent still holds. The start stays put, or the animal
        // would jump.
        pass.y = end.y = altitude + height;
        flyPoints_ = {start, {outward.x, std::max(outward.y, altitude + FLY_MIN_HEIGHT), outward.z}, pass, end};
    }
    currentPeriod_ = BezierLength(kLengthSegments, *flyPoints_) / Between(FLY_MIN_VELOCITY, FLY_MAX_VELOCITY);
    secondsLeft_ = currentPeriod_;
}

void PterosaurPresenter::Growl() {
    nextGrowlTs_ = Time::Now() + FromTo(kLeastGrowlGap, kLongestGrowlGap);
    animation->SetTrigger("growl");
    audioSource->Play();
}

Vec3 PterosaurPresenter::BezierPoint(float t, const Curve& curve) {
    // At 0 this is the first point and at 1 the last; the middle two only pull the curve towards
    // them, with a weight of 3/8 each at the half.
    const float u = 1 - t;
    return u * u * u * curve[0] + 3 * u * u * t * curve[1] + 3 * u * t * t * curve[2] + t * t * t * curve[3];
}

float PterosaurPresenter::BezierLength(int pointCount, const Curve& curve) {
    if (pointCount < 2)
        return 0;
    const auto point = [&](int step) {
        return BezierPoint(static_cast<float>(step) / static_cast<float>(pointCount), curve);
    };
    float length = 0;
    // pointCount counts the chords: 10 of them join 11 points, and their sum is never longer than
    // the curve.
    for (int step = 0; step < pointCount; ++step)
        length += glm::distance(point(step), point(step + 1));
    return length;
}

} // namespace TWGame
