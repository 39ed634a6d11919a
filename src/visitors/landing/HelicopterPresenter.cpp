/*
 * Plays the two helicopter flights as tween sequences along the x axis: in from x 80 to the pad at
 * 0.18, then back out. Both start in BeginFlight, which ends any running flight and sets the
 * starting pose, so neither depends on where the last one left the helicopter.
 * LandingFieldPresenter allows eight seconds for each: 3 + 3 + 2 here for the landing and 4 + 4
 * for the take-off.
 */
#include "visitors/landing/HelicopterPresenter.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace TWGame {
namespace {

constexpr float kFarX = 80;
constexpr float kPadX = 0.18f;
constexpr float kHeight = 0.65f;
constexpr float kInboundHeading = -84.56f;
// Half a turn from the inbound heading: -84.56 + 180 = 95.44. The landing ends on it, so the
// take-off starts without a jump.
constexpr float kOutboundHeading = 95.44f;

constexpr float kApproachSeconds = 3;
constexpr float kDescentSeconds = 3;
constexpr float kSpinDownSeconds = 2;
constexpr float kClimbSeconds = 4;
constexpr float kDepartureSeconds = 4;

} // namespace

void HelicopterPresenter::Landing() {
    Object& helicopter = GetObject();
    BeginFlight(kFarX, kInboundHeading, "Fly");
    flight_ = Sequence(helicopter)
                  .Append(Tweens::LocalMoveX(helicopter, kPadX, kApproachSeconds))
                  .Call([this] { animator->SetTrigger("Landing"); })
                  .Append(Tweens::LocalRotate(helicopter, Vec3(0, kOutboundHeading, 0), kDescentSeconds))
                  .Wait(kSpinDownSeconds)
                  .Call([this] { audioSource->Stop(); });
}

void HelicopterPresenter::TakeOff() {
    Object& helicopter = GetObject();
    BeginFlight(kPadX, kOutboundHeading, "TakeOff");
    flight_ = Sequence(helicopter)
                  .Wait(kClimbSeconds)
                  .Append(Tweens::LocalMoveX(helicopter, kFarX, kDepartureSeconds))
                  .Call([this] { animator->SetTrigger("Stop"); })
                  .Call([this] { audioSource->Stop(); });
}

void HelicopterPresenter::BeginFlight(float fromX, float heading, const char* trigger) {
    // Comes first, or the old sequence would go on moving the helicopter and its last call would
    // stop the new flight's sound.
    flight_.Kill();
    Object& helicopter = GetObject().SetActive(true);
    helicopter.SetLocalPosition({fromX, kHeight, helicopter.LocalPosition().z}).SetLocalRotation(Euler(0, heading, 0));
    animator->SetTrigger(trigger);
    audioSource->Play();
}

} // namespace TWGame
