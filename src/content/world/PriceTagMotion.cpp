#include "content/world/PriceTagMotion.h"

#include "app/Tags.h"
#include "engine/core/Rect.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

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
constexpr float kThinnedAlpha = 0.62f;
constexpr float kFadeSpeed = 4;                      // alpha a second
constexpr Rect kBehindTag{{-2.6f, 1.5f}, {2.6f, 5}}; // x and z from the board

} // namespace

PriceTagMotion::PriceTagMotion(Object& tag, CanvasGroup& fade) : tag_(tag), fade_(fade) {}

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
    fade_->alpha = MoveTowards(fade_->alpha, HidesAvatar() ? kThinnedAlpha : 1, Time::Delta() * kFadeSpeed);
}

bool PriceTagMotion::HidesAvatar() const {
    const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG);
    if (!avatar || isStoodOn_)
        return false;
    const Vec3 offset = avatar->Position() - GetObject().Position();
    return kBehindTag.Contains({offset.x, offset.z});
}

} // namespace Content
