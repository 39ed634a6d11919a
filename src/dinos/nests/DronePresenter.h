#pragma once

#include "app/Prelude.h"

#include <functional>

namespace Engine {
class Animator;
class AudioSource;
class ParticleEffect;
} // namespace Engine

namespace TWGame {

/// The drone that flies a newly settled dinosaur in, in a crate. The camera leaves the avatar to watch the drop, and
/// returns when the avatar moves or the drone climbs away. The drone then destroys itself.
class DronePresenter : public Component {
public:
    Ref<Animator> droneAnimator;
    Ref<Animator> ContainerAnimator;
    Ref<ParticleEffect> particle;
    Ref<AudioSource> audioSource;

    /// Delivers at `parent`, and calls back when the crate opens.
    void Play(std::function<void()> onCompleted, Object& parent);

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void OpenCrate();
    void BorrowCamera(Object& dropPoint);
    void ReturnCamera();

    bool playerMayMove_ = false;
};

} // namespace TWGame
