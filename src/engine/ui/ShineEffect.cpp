/*
 * Derives a moving band of light from the clock alone: Play stores the start time, and Band works
 * out from it where the band stands.
 */
#include "engine/ui/ShineEffect.h"

#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

#include <cmath>

namespace Engine {
namespace {

const Vec2 kDirection{0.9f, -0.436f};
constexpr float kBandShare = 0.3f; // of the way from the middle to the farthest corner

} // namespace

void ShineEffect::OnAttach() {
    Widget::Of(GetObject()).parts.shine = this;
}

void ShineEffect::Play() {
    startTime_ = Time::Now();
}

bool ShineEffect::IsPlaying() const {
    return startTime_ && (loop || Time::Now() - *startTime_ < duration);
}

std::optional<Shine> ShineEffect::Band(const Rect& rect) const {
    if (!IsPlaying())
        return std::nullopt;
    // By default a cycle lasts 0.8 + 1.4 = 2.2 seconds; 1.2 seconds in, progress is 1.5, which
    // falls in the pause.
    const auto progress = static_cast<float>(std::fmod(Time::Now() - *startTime_, duration + pause)) / duration;
    if (progress >= 1)
        return std::nullopt;
    // Half the rectangle's extent along the sweep. Adding the band's half width lets it enter and
    // leave fully outside the corners.
    const float reach = glm::dot(rect.Size() / 2.0f, glm::abs(kDirection));
    const float halfWidth = reach * kBandShare;
    return Shine{kDirection, glm::dot(rect.Center(), kDirection) + (2 * progress - 1) * (reach + halfWidth), halfWidth};
}

} // namespace Engine
