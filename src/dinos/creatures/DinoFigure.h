#pragma once

#include "app/Prelude.h"
#include "dinos/registry/DinoMetadataModel.h"

namespace Engine {
class Animator;
class Collider;
class ImageView;
class ParticleEffect;
} // namespace Engine

namespace TWGame {

class DinoAgent;

/// The body of a dinosaur in a nest. It fits the container to whichever species has been loaded into it, and keeps
/// the model in step with the agent: feet keep pace with the ground, nothing moves off in the middle of a roar, and
/// flyers climb and bank.
class DinoFigure : public Component {
public:
    Ref<DinoAgent> agent;
    Ref<Object> overhead; ///< what floats over its head
    Ref<Object> face;     ///< where its feelings show
    Ref<ImageView> craving;
    Ref<ParticleEffect> dust; ///< kicked up at a run
    Ref<ParticleEffect> wake; ///< left by a swimmer

    /// `model` is a child of this object.
    void Wear(Object& model, const DinoMetadataModel& species);

    void Update() override;

    /// Whether `point` lies within its bulk, as the avatar's feet do once it has squeezed past.
    bool Holds(Vec3 point) const;

private:
    void AddBulk(Vec3 size, const DinoMetadataModel& species);
    void LetAvatarSqueezePast();
    void Stride();
    void Glide();

    Ref<Object> model_;
    Ref<Animator> animator_;
    Ref<Collider> solidBulk_;    ///< none for a flyer
    Ref<Collider> yieldingBulk_; ///< in its place, for the avatar's gaze
    Vec3 halfBulk_{};
    float leanedSeconds_ = 0;
    float flightLift_ = 0; ///< 0 for an animal that does not fly
    float lift_ = 0;
    float bank_ = 0;
};

} // namespace TWGame
