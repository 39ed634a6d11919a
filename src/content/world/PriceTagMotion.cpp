#include "content/world/PriceTagMotion.h"

#include "app/Tags.h"
#include "content/facilities/CardPlacement.h"
#include "engine/core/Rect.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
constexpr float kTagGap = 6;                         // canvas units between neighbouring tags
constexpr float kLeanSpeed = 900;                    // canvas units a second, so that a tag glides aside

std::vector<Ref<PriceTagMotion>>& Tags() {
    static std::vector<Ref<PriceTagMotion>> tags;
    return tags;
}

/// Which way of the two `mine` gives way along one axis: away from the other, and by where they stand in a tie.
float Away(float mine, float theirs, float mineInWorld, float theirsInWorld) {
    if (mine != theirs)
        return mine > theirs ? 1 : -1;
    return mineInWorld >= theirsInWorld ? 1 : -1;
}

} // namespace

PriceTagMotion::PriceTagMotion(Object& tag, CanvasGroup& fade) : tag_(tag), fade_(fade) {}

void PriceTagMotion::OnEnable() {
    std::erase_if(Tags(), [this](const Ref<PriceTagMotion>& tag) { return !tag || tag == this; });
    Tags().emplace_back(*this);
    isStoodOn_ = false;
    lean_ = Vec2(0);
    Tweens::KillAll(*tag_);
    Tweens::Scale(tag_->SetLocalScale(0), 1, kPopSeconds).Eased(Ease::OutBack);
}

void PriceTagMotion::OnDisable() {
    std::erase_if(Tags(), [this](const Ref<PriceTagMotion>& tag) { return !tag || tag == this; });
}

void PriceTagMotion::Update() {
    lift_ = MoveTowards(lift_, isStoodOn_ ? 1.0f : 0.0f, Time::Delta() / kLiftSeconds);
    const float height = Lerp(kRestHeight, kLiftedHeight, ApplyEase(Ease::InOutSine, lift_));
    // Where the board lies sets its phase, so that neighbours do not bob in step.
    const auto bob = static_cast<float>(std::sin(Time::Now() * kBobSpeed + GetObject().Position().x));
    tag_->SetLocalPosition(kUp * (height + kBobHeight * bob));
    fade_->alpha = MoveTowards(fade_->alpha, HidesAvatar() ? kThinnedAlpha : 1, Time::Delta() * kFadeSpeed);
}

// Two tags that would overlap each give way by half, along the shorter way out, so that both stay near their boards.
void PriceTagMotion::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    Object& canvas = fade_->GetObject();
    const auto mine = camera ? RestingOnScreen(*camera, canvas) : std::nullopt;
    if (!mine)
        return;
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const Vec3 place = GetObject().Position();
    Vec2 apart{0};
    for (const Ref<PriceTagMotion>& other : Tags()) {
        if (!other || other == this || !other->fade_->GetObject().IsActive())
            continue;
        const auto theirs = RestingOnScreen(*camera, other->fade_->GetObject());
        if (!theirs)
            continue;
        const Rect both = mine->Expanded(kTagGap * pixels / 2).Intersection(theirs->Expanded(kTagGap * pixels / 2));
        if (both.IsEmpty())
            continue;
        const Vec3 otherPlace = other->GetObject().Position();
        if (both.Size().x < both.Size().y)
            apart.x += Away(mine->Center().x, theirs->Center().x, place.x, otherPlace.x) * both.Size().x / 2;
        else // the screen's up is the park's north
            apart.y += Away(mine->Center().y, theirs->Center().y, place.z, otherPlace.z) * both.Size().y / 2;
    }
    const Vec2 way = apart / pixels - lean_;
    const float step = kLeanSpeed * Time::Delta();
    lean_ = glm::length(way) <= step ? lean_ + way : lean_ + glm::normalize(way) * step;
    ShiftOnScreen(*camera, canvas, lean_ * pixels);
}

bool PriceTagMotion::HidesAvatar() const {
    const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG);
    if (!avatar || isStoodOn_)
        return false;
    const Vec3 offset = avatar->Position() - GetObject().Position();
    return kBehindTag.Contains({offset.x, offset.z});
}

} // namespace Content
