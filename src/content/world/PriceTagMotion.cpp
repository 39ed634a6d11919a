#include "content/world/PriceTagMotion.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Content {

using namespace Engine;

namespace {

constexpr float kRestHeight = 1.9f;
constexpr float kLiftedHeight = 5.4f;
constexpr float kLiftSeconds = 0.18f;
constexpr float kPopSeconds = 0.35f;
constexpr float kBobHeight = 0.13f;
constexpr double kBobSpeed = 3; // radians a second

} // namespace

PriceTagMotion::PriceTagMotion(Object& tag) : tag_(tag) {}

void PriceTagMotion::OnEnable() {
    isStoodOn_ = false;
    Tweens::KillAll(*tag_);
    Tweens::Scale(tag_->SetLocalScale(0), 1, kPopSeconds).Eased(Ease::OutBack);
}

void PriceTagMotion::Update() {
    lift_ = MoveTowards(lift_, isStoodOn_ ? 1.0f : 0.0f, Time::Delta() / kLiftSeconds);
    const float height = Lerp(kRestHeight, kLiftedHeight, ApplyEase(Ease::InOutSine, lift_));
    // Where the board lies sets its phase, so that neighbours do not bob in step.
    const auto bob = static_cast<float>(std::sin(Time::Now() * kBobSpeed + GetObject().Position().x));
    tag_->SetLocalPosition(kUp * (height + kBobHeight * bob));
}

} // namespace Content
