/*
 * Five times a second, keeps the ride's own tune playing and sets the volume of the park's music
 * by the avatar's distance. While the building does not stand, or has no audio source, it touches
 * neither.
 */
#include "economy/rides/BaseEntertainmentPresenter.h"

#include "app/GameCenter.h"
#include "app/audio/SoundPresenter.h"
#include "engine/audio/AudioSource.h"
#include "visitors/avatar/CharacterManager.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>
#include <cmath>

namespace TWGame {
namespace {

constexpr double kFirstTickSeconds = 1;
constexpr double kTickSeconds = 0.2;

} // namespace

void BaseEntertainmentPresenter::Start() {
    mainBGM_ = SoundPresenter::Instance().MainBGMAudioSource();
    Every(*this, kFirstTickSeconds, kTickSeconds, [this] { RefreshSound(); });
}

bool BaseEntertainmentPresenter::IsStanding() const {
    // The object's name serves as the construction id.
    return Park().constructionManager->GetSingleConstructionIDStatus(GetObject().Name()) ==
           ConstructionStatus::UnlockedAndDisplaying;
}

void BaseEntertainmentPresenter::RefreshSound() {
    if (!IsStanding() || !entertainmentAudioSource)
        return;
    if (!entertainmentAudioSource->IsPlaying())
        entertainmentAudioSource->Play();
    if (!mainBGM_)
        return;

    const Vec3 avatar = Park().characterManager->CurrentCharacterTransform().Position();
    const Vec3 away = avatar - entertainmentAudioSource->GetObject().Position();
    // Height is ignored, so only the distance over the ground counts.
    const float distance = std::hypot(away.x, away.z);
    // With the default distances of 10 and 100, an avatar 55 away gives (55 - 10) / 90, which is
    // half volume.
    mainBGM_->volume = std::clamp((distance - MinBGMDistance()) / (MaxBGMDistance() - MinBGMDistance()), 0.0f, 1.0f);
}

} // namespace TWGame
